// Large tables in transparent huge pages where the kernel offers them: the
// continuous calculation fills one step of its table per level, and with
// small pages each new step met a page fault that cost more than its copy.
#include "platform/large_memory.h"

#include <sys/mman.h>

void *alloc_large_table(size_t bytes) {
    const size_t kHuge = size_t{1} << 21;
    size_t size = (bytes + kHuge - 1) / kHuge * kHuge;
    if (size == 0) size = kHuge;
    // Anonymous memory comes zeroed from the kernel, page by page as it is
    // first touched: no pass over the whole table before the first step.
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    madvise(p, size, MADV_HUGEPAGE);  // advice only: without it the table still works
    return p;
}
