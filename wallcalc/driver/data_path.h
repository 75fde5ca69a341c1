// The data path file "DT_PATH" that the front end writes: its first line is
// the folder and base name under which wallcalc leaves its hand-over files
// for the other design programs.
#pragma once
#include <cstdio>
#include <vector>

// Creates the hand-over file base + suffix (".SIN", ".KSN", ".KL2",
// "_TRH.CSV" or "_TRV.CSV") for writing. A missing data path file, an empty
// base name, a drive letter, a first line longer than 511 bytes (blanks
// included), or a name that does not fit in 512 bytes with its suffix stops
// the run with the data path message (a missing one naming the folder it was
// looked for in); a control byte other than trailing blanks and tabs, or a
// character Windows forbids in a file name (* ? " < > | and a ":" past a
// drive letter), stops it naming the line and the byte; a file that cannot be
// created stops it with the file's own message and the reason.
FILE *open_handover_file(const char *suffix);
// Stops the run, before any case is computed, when "DT_PATH" cannot name
// every hand-over file base + suffix the run will write, or one of them could
// not be written then: its folder is missing or takes no new file, or its
// name is taken by a folder, a pipe or a file that may not be written.
// Nothing is created, truncated or removed.
void check_handover_files(const std::vector<const char *> &suffixes);
// Removes the hand-over file base + suffix of an earlier run, a plain file
// only; nothing when the data path file names none (the run stops later,
// where it needs one). A line holding a control byte or a character Windows
// forbids stops the run here already.
void remove_handover_file(const char *suffix);
