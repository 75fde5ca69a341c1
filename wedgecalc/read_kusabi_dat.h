// Reading of the trial-wedge input "KUSABI.DAT", written by the front end,
// into the process-wide record kusabi_input.
#pragma once

// Reads the 41 lines of "KUSABI.DAT" (title, ten conditions, 30 points) and
// applies the virtual-back rule (alpha and delta become 0). A missing file, a
// file that ends early, an over-long line, a line without all its values, a
// text that is no number or a line with more values than its layout stops
// the run with its message.
int read_kusabi_dat(void);
