// Engine runs for the engine-level tests.
#include "support/run_engine.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "support/scratch_folder.h"

EngineRun run_engine(const std::string &program, const std::string &answers) {
    std::string cmd;
    if (answers.empty()) {
        cmd = "env -u MSGBOX_ANSWERS '" + program + "' </dev/null 2>engine_stderr.txt >/dev/null";
    } else {
        cmd = "env MSGBOX_ANSWERS='" + answers + "' '" + program + "' </dev/null 2>engine_stderr.txt >/dev/null";
    }
    EngineRun run;
    int status = system(cmd.c_str());
    if (status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    run.messages = read_bytes("engine_stderr.txt");
    remove("engine_stderr.txt");
    return run;
}
