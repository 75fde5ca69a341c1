// The continuous calculation holds the files that every level rewrites in
// memory and writes them once: the folder it leaves must be the one that
// writing every level to disk leaves, byte for byte (the run stamp aside).
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using ContinuousOutput = ScratchFolder;

// Runs an example with the continuous calculation at the pitch in a
// sub-folder, holding the levels or writing every one. Line 226 of the
// condition file is the continuous calculation's switch and pitch.
std::map<std::string, std::string> run_levels(const std::string &example, const std::string &dir, const char *pitch,
                                              bool every_level) {
    EXPECT_EQ(system(("mkdir " + dir).c_str()), 0);
    EXPECT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
    std::vector<std::string> lines = read_crlf_lines("vokjkn.cal");
    EXPECT_GE(lines.size(), 226u);
    EXPECT_TRUE(lines[225].rfind("0,", 0) == 0 || lines[225].rfind("1,", 0) == 0) << lines[225];
    lines[225] = std::string("1,") + pitch;
    write_bytes("vokjkn.cal", lines_text(lines));
    if (every_level) setenv("WALL_WRITE_EVERY_LEVEL", "1", 1);
    EngineRun run = run_engine(ENGINE_PATH);
    unsetenv("WALL_WRITE_EVERY_LEVEL");
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(chdir(".."), 0);
    return folder_files(dir);
}

TEST_F(ContinuousOutput, HeldLevelsLeaveTheFilesThatEveryLevelOnDiskLeaves) {
    // Pitches that give 2, 5 and 38 levels from L.W.L. 0.0 to H.W.L. +1.8 of
    // the caisson quay; the partial surcharge zones, whose conversion
    // drawings come and go with the level, and the other walls at one pitch.
    struct Case {
        const char *example;
        const char *pitch;
    } cases[] = {{"caisson-quay", "1.8"},
                 {"caisson-quay", "0.4"},
                 {"caisson-quay", "0.048"},
                 {"caisson-partial-surcharge", "0.1"},
                 {"block-wall-lblock", "0.25"},
                 {"cellular-wave", "0.3"}};
    for (const Case &c : cases) {
        std::string tag = std::string(c.example) + "-" + c.pitch;
        std::map<std::string, std::string> held = run_levels(c.example, "held-" + tag, c.pitch, false);
        std::map<std::string, std::string> every = run_levels(c.example, "every-" + tag, c.pitch, true);
        ASSERT_GT(held.size(), 20u) << tag;
        ASSERT_EQ(held.size(), every.size()) << tag;
        for (const auto &[name, bytes] : every) {
            ASSERT_TRUE(held.count(name)) << tag << ": " << name;
            EXPECT_TRUE(held[name] == bytes) << tag << ": " << name << " differs";
        }
    }
}

}  // namespace
