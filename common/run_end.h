// The ending of a run: the status flag file "mode.flg" and the exit code that
// the front end reads, the one fatal-error path, and the stops that end the
// process without touching the status flag file.
#pragma once
#include <cstdio>

// Removes a status flag file of an earlier run, so that a stop which writes
// none cannot be read as that run's success. Called first by every engine
// that writes "mode.flg".
void begin_run(void);

// Makes this process an engine that never writes "mode.flg" (the trial-wedge
// engine): finish_run, and so every stop of the shared code, then ends the
// process with its exit code alone.
void run_without_status_file(void);

// Writes "mode.flg" with the code and ends the process: exit code 0 for 0, else 1.
[[noreturn]] void finish_run(int code);

// Shows the message (CP932 bytes) in a box captioned "error" and ends the run
// with status -1.
[[noreturn]] void fatal_error(const char *text);

// As fatal_error, with a caption of the caller's (the cohesive bearing stops).
[[noreturn]] void fatal_error_captioned(const char *text, const char *caption);

// Ends the process with exit code 1 and leaves "mode.flg" alone: the block
// division limits and a warning answered so that the calculation stops.
[[noreturn]] void end_run_without_status(void);

// Creates (replaces) an output text file; a file that cannot be created stops
// the run with a message naming it.
FILE *create_text_file(const char *name);
// Closes an output file made by create_text_file; a file whose bytes did not
// all reach the disk stops the run with a message naming it, so that a cut
// file is never followed by a status of success.
void close_text_file(FILE *f, const char *name);
// The stop for an output file that cannot be created or written whole.
[[noreturn]] void fatal_cannot_create(const char *name);
