// The guard on every count and index read from an input file: a value outside
// the table it will index stops the run with a message that names the file and
// the item, before anything is read into the table.
#pragma once

// Stops the run (message box "error", status -1) unless low <= value <= high.
// file names the input file (CP932, e.g. "ブロックファイル (VOKBLK.CAL)"); item is a
// printf format in CP932 for the item's name, with its arguments.
void check_input_count(int value, int low, int high, const char *file, const char *item, ...);
