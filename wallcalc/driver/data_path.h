// The data path file "DT_PATH" that the front end writes: its first line is
// the folder and base name under which wallcalc leaves its hand-over files
// for the other design programs.
#pragma once
#include <cstdio>

// Creates the hand-over file base + suffix for writing. message is the CP932
// text shown when the file cannot be created, with "%s" for its full name. A
// missing data path file, an empty base name, or a name that does not fit in
// 512 bytes with its suffix stops the run with the data path message (a
// missing one naming the folder it was looked for in).
FILE *open_handover_file(const char *suffix, const char *message);
// Stops the run, before any case is computed, when "DT_PATH" cannot name the
// hand-over file base + suffix (the longest suffix the run will write) or the
// folder of that name does not exist or takes no new file.
void check_data_path(const char *suffix);
// Removes the hand-over file base + suffix of an earlier run; nothing when
// the data path file names none (the run stops later, where it needs one).
void remove_handover_file(const char *suffix);
