// The command line of the engines. Every engine reads its fixed input files
// from the current folder and takes no arguments; "--help" (or "-h") shows
// what it reads, writes and how it ends, and runs nothing.
#pragma once

// With no argument, returns. With "--help" or "-h" alone, prints usage to
// standard output and ends the process with exit code 0; with anything else,
// prints usage and a line saying that name takes no arguments to standard
// error and ends with exit code 2. Either way no file is touched: call it
// before the run begins.
void check_command_line(int argc, char **argv, const char *name, const char *usage);
