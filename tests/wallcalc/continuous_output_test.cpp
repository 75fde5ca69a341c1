// The continuous calculation draws each file only at the last level that
// writes it and holds the files in memory until they are written once: the
// folder it leaves must be the one that writing every level to disk leaves,
// byte for byte (the run stamp aside), also when an earlier level holds the
// last version of a drawing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/varied_inputs.h"
#include "support/wall_input.h"

namespace {

using ContinuousOutput = ScratchFolder;

// The files a run leaves and the messages it showed.
struct LevelsRun {
    std::map<std::string, std::string> files;
    std::string messages;
};

// Runs an example with lines of its input files set (InputLine: file, line
// from 1, text), holding the levels or writing every one, in a sub-folder;
// a drawing option of 1 turns the landscape drawings.
LevelsRun run_levels(const std::string &example, const std::string &dir, const std::vector<InputLine> &set,
                     bool turned, bool every_level) {
    EXPECT_EQ(system(("mkdir " + dir).c_str()), 0);
    EXPECT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
    for (const InputLine &l : set) set_input_line(l.file, l.line, l.text);
    if (turned) write_bytes("ZUMEN.DAT", "1\r\n");
    if (every_level) setenv("WALL_WRITE_EVERY_LEVEL", "1", 1);
    EngineRun run = run_engine(ENGINE_PATH);
    unsetenv("WALL_WRITE_EVERY_LEVEL");
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(chdir(".."), 0);
    return {folder_files(dir), run.messages};
}

TEST_F(ContinuousOutput, HeldLevelsLeaveTheFilesThatEveryLevelOnDiskLeaves) {
    // The continuous calculation's switch and pitch are line 226 of the
    // condition file (227 with the embankment), the tide levels line 8.
    const std::string jkn = "vokjkn.cal";
    // Pitches that give 2, 5 and 38 levels from L.W.L. 0.0 to H.W.L. +1.8 of
    // the caisson quay; the partial surcharge zones and the other walls at
    // one pitch. Then levels whose set of conversion drawings shrinks: from
    // L.W.L. +1.8 to H.W.L. +3.6 at a pitch of 0.3 (7 levels) R.W.L. is
    // L + (3.6 - L) / 3, 2.4 at the first level, 2.8 at the third (L +2.4)
    // and 3.0 at the fourth (L +2.7): there it reaches the top of the
    // backfill of check point a, and from then on the layer between R.W.L.
    // and the top is gone, with the drawings of its layer end (M_JSK0A2,
    // M_MRD0A2 of case 0): the third level's drawings stay. The same with
    // the drawings turned (ZUMEN.DAT 1), through the turn's work file. And
    // the caisson quay on ground rising at 20 degrees (line 31, and line 13
    // of each check point's record, 23 lines apart), where every level asks
    // twice whether to go on past a square root of a negative number: the
    // levels computed again to write what they keep ask nothing more: a
    // pitch of 0.6 gives 4 levels of cases 0 and 1, and the normal run adds
    // cases 0 to 3, 12 cases of two questions each, each quoted once more in
    // the run's closing lines.
    struct Case {
        const char *example;
        std::vector<InputLine> lines;
        bool turned;
        const char *earlier;  // a drawing that the last level does not draw, or null
        const char *last;     // one that it draws beside it
    } cases[] = {{"caisson-quay", {{jkn, 226, "1,1.8"}}, false, nullptr, nullptr},
                 {"caisson-quay", {{jkn, 226, "1,0.4"}}, false, nullptr, nullptr},
                 {"caisson-quay", {{jkn, 226, "1,0.048"}}, false, nullptr, nullptr},
                 {"caisson-partial-surcharge", {{jkn, 226, "1,0.1"}}, false, nullptr, nullptr},
                 {"block-wall-lblock", {{jkn, 226, "1,0.25"}}, false, nullptr, nullptr},
                 {"cellular-wave", {{jkn, 226, "1,0.3"}}, false, nullptr, nullptr},
                 {"caisson-partial-surcharge", {{jkn, 8, "3.6,1.8,0.6,0.0,0.0,0.0,0.0,0.0"}, {jkn, 226, "1,0.3"}}, false,
                  "M_JSK0A2.PZK", "M_JSK0A1.PZK"},
                 {"caisson-partial-surcharge", {{jkn, 8, "3.6,1.8,0.6,0.0,0.0,0.0,0.0,0.0"}, {jkn, 226, "1,0.3"}}, true,
                  "M_JSK0A2.PZK", "M_JSK0A1.PZK"},
                 {"caisson-embankment", {{jkn, 8, "3.6,1.8,0.6,0.0,0.0,0.0,0.0,0.0"}, {jkn, 227, "1,0.3"}}, false,
                  "M_MRD0A2.PZK", "M_MRD0A1.PZK"},
                 {"caisson-quay",
                  {{jkn, 31, "20.0"}, {"vokknt.cal", 13, "20.0"}, {"vokknt.cal", 36, "20.0"}, {jkn, 226, "1,0.6"}},
                  false, nullptr, nullptr}};
    int n = 0;
    for (const Case &c : cases) {
        std::string tag = std::string(c.example) + "-" + std::to_string(n++);
        LevelsRun held_run = run_levels(c.example, "held-" + tag, c.lines, c.turned, false);
        LevelsRun every_run = run_levels(c.example, "every-" + tag, c.lines, c.turned, true);
        // The same boxes and progress lines, questions and answers alike.
        EXPECT_EQ(held_run.messages, every_run.messages) << tag;
        std::map<std::string, std::string> &held = held_run.files, &every = every_run.files;
        ASSERT_GT(held.size(), 20u) << tag;
        ASSERT_EQ(held.size(), every.size()) << tag;
        for (const auto &[name, bytes] : every) {
            ASSERT_TRUE(held.count(name)) << tag << ": " << name;
            EXPECT_TRUE(held[name] == bytes) << tag << ": " << name << " differs";
        }
        if (c.lines[0].line == 31) {
            size_t questions = 0;
            for (size_t at = 0; (at = held_run.messages.find("続行しますか", at)) != std::string::npos; at++) {
                questions++;
            }
            // 24 boxes, and the run's closing lines quote each of the two
            // distinct questions answered by default once.
            EXPECT_EQ(questions, 26u) << held_run.messages;
        }
        if (c.earlier != nullptr) {
            // Kept from an earlier level: the last level's report of case 0
            // places the drawings of its own layer ends only.
            EXPECT_TRUE(held.count(c.earlier)) << tag;
            EXPECT_EQ(held["VOK02DAT.PDT"].find(c.earlier), std::string::npos) << tag;
            EXPECT_NE(held["VOK02DAT.PDT"].find(c.last), std::string::npos) << tag;
        }
    }
}

}  // namespace
