// The ending of a run: the status flag file "mode.flg" and the exit code that
// the front end reads, the one fatal-error path, and the stops that end the
// process without touching the status flag file.
#pragma once
#include <cstdio>
#include <string>

// Removes a status flag file of an earlier run, so that a stop which writes
// none cannot be read as that run's success. Called first by every engine
// that writes "mode.flg".
void begin_run(void);

// Makes this process an engine that never writes "mode.flg" (the trial-wedge
// engine): finish_run, and so every stop of the shared code, then ends the
// process with its exit code alone.
void run_without_status_file(void);

// Keeps the message (CP932) of a finished stage of the run, shown in a box
// captioned "END" only when the whole run ends normally: after every file of
// the run, the status flag file last, is written whole. A stage's normal end
// is never told before a later file of the run fails.
void note_stage_end(const char *text);

// Keeps a text (UTF-8) for the stream, shown when the whole run ends normally,
// after the finished stages' messages: what the run found (on standard output)
// or took without asking anyone (on standard error), so that the last lines of
// the run say it. Texts are shown in the order kept.
void note_run_close(FILE *stream, const std::string &text);

// Writes "mode.flg" with the code and ends the process: exit code 0 for 0, else
// 1. With 0 the finished stages' messages are shown, in their order, then the
// texts kept for the close.
[[noreturn]] void finish_run(int code);

// Shows the message (CP932 bytes) in a box captioned "error" and ends the run
// with status -1.
[[noreturn]] void fatal_error(const char *text);

// As fatal_error, with a caption of the caller's (the cohesive bearing stops).
[[noreturn]] void fatal_error_captioned(const char *text, const char *caption);

// Ends the process with exit code 1 and leaves "mode.flg" alone: the block
// division limits and a warning answered so that the calculation stops.
[[noreturn]] void end_run_without_status(void);

// Every output file of the engines is created or appended to, written and
// closed through these three, so that a file that cannot be created or
// written whole (a full disk) stops the run with a message naming it and a
// cut file is never followed by a status of success.
// Creates (replaces) an output text file; a file that cannot be created stops
// the run naming it, or with message (CP932) when one is given.
FILE *create_text_file(const char *name, const char *message = nullptr);
// Opens an output text file for appending, creating it when absent.
FILE *append_text_file(const char *name);
// Closes an output file; one whose bytes did not all reach the disk stops the run.
void close_text_file(FILE *f);
// The stops for an output file that cannot be created or written whole.
[[noreturn]] void fatal_cannot_create(const char *name);
[[noreturn]] void fatal_cannot_write(const char *name);
