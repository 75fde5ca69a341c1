// Large zeroed tables that a long calculation fills one step at a time.
#pragma once
#include <cstddef>

// Zeroed memory of the given size for a table that lives until the process
// ends; NULL when there is none. Asks the kernel for large pages, so filling
// the table does not stop at every 4 KiB page it touches first.
void *alloc_large_table(size_t bytes);
