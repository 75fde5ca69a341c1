// Runs one checklist writer in the test process on records set by the test
// and gives back what it wrote, line by line in UTF-8.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Sets every input record back to zero, as at program start, with every
// block slot empty.
void clear_checklist_inputs(void);

// The lines (UTF-8, without line ends) that writer wrote into its file.
std::vector<std::string> capture_lines(void (*writer)(FILE *));
// The raw CP932 bytes the writer wrote.
std::string capture_bytes(void (*writer)(FILE *));
// As capture_lines for the block pages, which close their report themselves.
std::vector<std::string> capture_block_pages(void);
