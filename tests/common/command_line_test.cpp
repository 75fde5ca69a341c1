// The command line of every engine: "--help" and "-h" print the usage and run
// nothing; any other argument is refused with the usage; no argument runs as
// ever. The folder holds inputs a run would read and the status of an earlier
// run, so that a run started by mistake would show in the files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using CommandLine = ScratchFolder;

struct EngineUsage {
    const char *engine;
    std::vector<const char *> names;  // what its usage must name: inputs, outputs, the ending
};

const EngineUsage kEngines[] = {
    {"wallcalc", {"vokjkn.cal", "vokblk.cal", "vokknt.cal", "DT_PATH", "ASSUMED.TXT", "mode.flg", "MSGBOX_ANSWERS"}},
    {"quayplot", {"vokjkn.cal", "vokblk.cal", "vokknt.cal", "VOKKESON.PDT", "M_KZM<nn>.PZK", "mode.flg"}},
    {"blockplot", {"vokjkn.cal", "vokblk.cal", "vokknt.cal", "M_BLKDV<n>.PZK", "VOK_DVL<n>.CSV", "mode.flg"}},
    {"inputlist", {"vokjkn.cal", "vokblk.cal", "vokknt.cal", "VOKZINDT.PDT", "CHKLST<n>.PFM", "mode.flg"}},
    {"wedgecalc", {"KUSABI.DAT", "KUSABI.ANS", "KUSABI.PDT", "KUSABI1.PZK", "No status file mode.flg"}},
};

TEST_F(CommandLine, HelpRunsNothingAndAnyOtherArgumentIsRefused) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    copy_folder_files(std::string(EXAMPLES_DIR) + "/wedge-deep-mixing");
    write_bytes("mode.flg", "0\r\n");
    const std::map<std::string, std::string> before = folder_files(".");

    struct Arguments {
        const char *words;
        int exit_code;
    } arguments[] = {{"--help", 0}, {"-h", 0}, {"--version", 2}, {"caisson-quay", 2}, {"--help extra", 2}};
    for (const EngineUsage &e : kEngines) {
        for (const Arguments &a : arguments) {
            SCOPED_TRACE(std::string(e.engine) + " " + a.words);
            EngineRun run = run_engine_with_arguments(std::string(ENGINE_DIR) + "/" + e.engine, a.words);
            EXPECT_EQ(run.exit_code, a.exit_code);
            // The usage goes to standard output when asked for, else to
            // standard error with the reason; nothing else is said.
            const std::string &usage = a.exit_code == 0 ? run.output : run.messages;
            EXPECT_EQ(usage.rfind(std::string("usage: ") + e.engine + " [--help]\n", 0), 0u) << usage;
            for (const char *name : e.names) EXPECT_NE(usage.find(name), std::string::npos) << name;
            if (a.exit_code == 0) {
                EXPECT_EQ(run.messages, "");
            } else {
                EXPECT_EQ(run.output, "");
                EXPECT_NE(run.messages.find(std::string(e.engine) + " takes no arguments"), std::string::npos);
            }
            EXPECT_EQ(folder_files("."), before);
        }
    }
}

// Without an argument the engine runs: the example's status comes back 0
// after the run removed the one that stood there.
TEST_F(CommandLine, NoArgumentRunsTheEngine) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    write_bytes("mode.flg", "older\r\n");
    EngineRun run = run_engine(std::string(ENGINE_DIR) + "/quayplot");
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_TRUE(file_exists("VOKKESON.PDT"));
}

}  // namespace
