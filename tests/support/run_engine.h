// Runs a built engine in the current folder and collects what it shows.
#pragma once
#include <string>

struct EngineRun {
    int exit_code = -1;       // exit status, or -1 when it did not exit normally
    std::string messages;     // what it wrote to standard error (message boxes, progress)
    std::string output;       // what it wrote to standard output
};

// Runs the program with standard input closed; answers are the value of
// MSGBOX_ANSWERS for its questions (empty: none given). A file_size_limit in
// bytes makes every write of the engine past it fail as on a full disk (the
// limit's signal ignored); 0 sets none. An address_space_limit in KiB (as
// "ulimit -v" takes it) makes every allocation of the engine past it fail;
// 0 sets none. A sanitized build runs without it: its shadow memory alone
// reserves more address space than any such limit allows.
EngineRun run_engine(const std::string &program, const std::string &answers = "", long file_size_limit = 0,
                     long address_space_limit = 0);

// Runs the program with the arguments (words for the shell, quoted as
// needed) and no answers, as run_engine does.
EngineRun run_engine_with_arguments(const std::string &program, const std::string &arguments);

// Runs the program in the current folder and expects the run's error ending:
// exit code 1, status "-1", an error box whose text holds message, and no
// message of a normal end.
void expect_run_stops(const std::string &program, const std::string &message);
