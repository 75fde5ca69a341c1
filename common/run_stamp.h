// The date and time of the run and the data set name, printed in line 2 of
// every report data file. The condition file reader fills both; every engine's
// driver then overwrites the stamp with the time of the run.
#pragma once
#include <cstdio>

// Two-digit year, month, day, hour, minute, second.
extern int run_stamp[6];
// The data set name of the condition file (line 2), up to 255 bytes.
extern char data_file_name[256];

// Sets run_stamp from the current local date and time.
void set_run_stamp_now(void);

// Writes line 2 of a report data file: "%4d%4d%4d%4d%4d%4d        %s".
int write_run_stamp_line(FILE *report);
