// The error ending of the trial-wedge engine: a message box captioned "error",
// then exit code 1. This engine never writes the status flag file "mode.flg"
// and never removes one.
#pragma once
#include <cstdio>

// Shows the message (CP932 bytes) and ends the process with exit code 1.
[[noreturn]] void stop_kusabi(const char *text);

// Creates (replaces) an output text file; a file that cannot be created stops
// the run with "[name]がオープンできません。".
FILE *create_kusabi_output(const char *name);

// Makes sure an output file can be created before a shared writer creates it,
// so that a file that cannot be is named in this engine's own message.
void check_kusabi_output(const char *name);
