// Large tables in transparent huge pages where the kernel offers them: the
// continuous calculation fills one step of its table per level, and with
// small pages each new step met a page fault that cost more than its copy.
#include "platform/large_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

void *alloc_large_table(size_t bytes) {
    const size_t kHuge = size_t{1} << 21;
    size_t size = (bytes + kHuge - 1) / kHuge * kHuge;
    if (size == 0) size = kHuge;
    void *p = aligned_alloc(kHuge, size);
    if (p == nullptr) return nullptr;
    madvise(p, size, MADV_HUGEPAGE);  // advice only: without it the table still works
    memset(p, 0, size);
    return p;
}
