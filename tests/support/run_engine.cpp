// Engine runs for the engine-level tests.
#include "support/run_engine.h"

#include <sys/resource.h>
#include <sys/wait.h>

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

EngineRun run_engine(const std::string &program, const std::string &answers, long file_size_limit,
                     long address_space_limit) {
    std::string cmd;
    if (answers.empty()) {
        cmd = "env -u MSGBOX_ANSWERS '" + program + "' </dev/null 2>&1 >/dev/null";
    } else {
        cmd = "env MSGBOX_ANSWERS='" + answers + "' '" + program + "' </dev/null 2>&1 >/dev/null";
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
    EngineRun run;
    if (pipe == nullptr) return run;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.messages.append(chunk, n);
    int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
}

void expect_run_stops(const std::string &program, const std::string &message) {
    EngineRun run = run_engine(program);
    EXPECT_EQ(run.exit_code, 1) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("[error] "), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find(message), std::string::npos) << run.messages;
    EXPECT_EQ(run.messages.find("正常終了"), std::string::npos) << run.messages;
}
