// Engine runs for the engine-level tests.
#include "support/run_engine.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/scratch_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

namespace {

// Runs the command line (the program with its arguments) in the current
// folder as run_engine describes. Standard output goes to a file of the
// system's temporary folder, never the current one, whose files the tests
// read as the run's.
EngineRun run_command(const std::string &command, const std::string &answers, long file_size_limit,
                      long address_space_limit) {
    char output_name[] = "/tmp/engine-output-XXXXXX";
    int output_fd = mkstemp(output_name);
    EngineRun run;
    if (output_fd < 0) return run;
    close(output_fd);
    std::string cmd;
    if (answers.empty()) {
        cmd = "env -u MSGBOX_ANSWERS " + command + " </dev/null 2>&1 >'" + output_name + "'";
    } else {
        cmd = "env MSGBOX_ANSWERS='" + answers + "' " + command + " </dev/null 2>&1 >'" + output_name + "'";
    }
    // The shell sets the limit for itself and the engine it starts; this
    // process keeps its own.
    if (address_space_limit > 0 && !kSanitized) cmd = "ulimit -v " + std::to_string(address_space_limit) + " && " + cmd;
    // The engine inherits the limit and the ignored signal; this process
    // takes its own back at once. Its messages come through a pipe, which
    // no file-size limit cuts.
    struct rlimit old_limit;
    void (*old_handler)(int) = SIG_DFL;
    if (file_size_limit > 0) {
        getrlimit(RLIMIT_FSIZE, &old_limit);
        struct rlimit limit = {static_cast<rlim_t>(file_size_limit), old_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        old_handler = signal(SIGXFSZ, SIG_IGN);
    }
    FILE *pipe = popen(cmd.c_str(), "r");
    if (file_size_limit > 0) {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        signal(SIGXFSZ, old_handler);
    }
    if (pipe != nullptr) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.messages.append(chunk, n);
        int status = pclose(pipe);
        if (status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    }
    run.output = read_bytes(output_name);
    remove(output_name);
    return run;
}

}  // namespace

EngineRun run_engine(const std::string &program, const std::string &answers, long file_size_limit,
                     long address_space_limit) {
    return run_command("'" + program + "'", answers, file_size_limit, address_space_limit);
}

EngineRun run_engine_with_arguments(const std::string &program, const std::string &arguments) {
    return run_command("'" + program + "' " + arguments, "", 0, 0);
}

void expect_run_stops(const std::string &program, const std::string &message) {
    EngineRun run = run_engine(program);
    EXPECT_EQ(run.exit_code, 1) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("[error] "), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find(message), std::string::npos) << run.messages;
    EXPECT_EQ(run.messages.find("正常終了"), std::string::npos) << run.messages;
}
