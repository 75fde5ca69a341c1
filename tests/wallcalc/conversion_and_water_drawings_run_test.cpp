// wallcalc on the examples with partial surcharge zones, an embankment, dynamic
// water pressure and a wave-receding study: the conversion sections stand in
// the earth-pressure reports, every drawing a report places exists and reads
// as a valid drawing, and one drawing of each kind equals the file checked by
// eye when it was first drawn.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using DrawingExamples = ScratchFolder;

std::vector<std::string> files_ending(const std::string &suffix) {
    std::vector<std::string> names;
    DIR *dir = opendir(".");
    for (dirent *e = dir ? readdir(dir) : nullptr; e != nullptr; e = readdir(dir)) {
        std::string n = e->d_name;
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
            names.push_back(n);
        }
    }
    if (dir) closedir(dir);
    return names;
}

// Runs the example and checks every "$1" drawing placement of the reports of
// the earth-pressure, dynamic water and negative wave steps: the drawing
// exists and is valid. Returns the names placed.
std::vector<std::string> run_and_check_placements(const std::string &example) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    std::vector<std::string> placed;
    std::vector<std::string> reports;
    for (const char *kind : {"2DAT.PDT", "2DSA.PDT", "2HAT.PDT"}) {
        for (const std::string &r : files_ending(kind)) reports.push_back(r);
    }
    EXPECT_FALSE(reports.empty());
    for (const std::string &report : reports) {
        for (const std::string &line : read_crlf_lines(report)) {
            if (line.rfind("$1", 0) != 0 || line.size() <= 20 || line.compare(2, 18, std::string(18, ' ')) != 0) {
                continue;
            }
            std::string name = line.substr(20);
            placed.push_back(name);
            EXPECT_TRUE(file_exists(name)) << report << " places " << name;
            if (file_exists(name)) {
                EXPECT_TRUE(pzk_is_valid(name)) << name;
            }
        }
    }
    return placed;
}

bool placed_has(const std::vector<std::string> &placed, const std::string &name) {
    for (const std::string &n : placed) {
        if (n == name) return true;
    }
    return false;
}

bool has_utf8_line(const std::string &file, const std::string &line) { return has_line(read_utf8_lines(file), line); }

// A drawing as it was first drawn and looked at.
std::string golden(const std::string &name) { return read_bytes(std::string(FIXTURE_DIR) + "/drawings/" + name); }

TEST_F(DrawingExamples, PartialSurchargeZonesAreConvertedAndDrawnPerLayerEnd) {
    std::vector<std::string> placed = run_and_check_placements("caisson-partial-surcharge");
    // Point b (x -1.0, -12.0) has the layer ends +1.8 / +1.0 / -12.0 at
    // H.W.L. (R.W.L. at H.W.L. splits the top layer), so ends 1 to 3.
    for (const char *n : {"M_JSK2B1.PZK", "M_JSK2B2.PZK", "M_JSK2B3.PZK", "M_JSK3B3.PZK", "M_JSK0A1.PZK"}) {
        EXPECT_TRUE(placed_has(placed, n)) << n;
    }
    EXPECT_TRUE(has_utf8_line("VOK22DAT.PDT", "$M2 上載荷重の算定"));
    EXPECT_TRUE(has_utf8_line("VOK22DAT.PDT", "$N2 上載荷重換算図"));
    EXPECT_EQ(read_bytes("M_JSK2B3.PZK"), golden("M_JSK2B3.PZK"));
}

TEST_F(DrawingExamples, EmbankmentIsConvertedAndDrawnPerLayerEnd) {
    std::vector<std::string> placed = run_and_check_placements("caisson-embankment");
    for (const char *n : {"M_MRD2B3.PZK", "M_MRD3B3.PZK", "M_MRD0A1.PZK"}) EXPECT_TRUE(placed_has(placed, n)) << n;
    EXPECT_TRUE(has_utf8_line("VOK32DAT.PDT", "$0  VOK_MR01.PFM    VOK_JK01.PZK"));
    EXPECT_TRUE(has_utf8_line("VOK32DAT.PDT", "$N2 盛土荷重換算図"));
    EXPECT_EQ(read_bytes("M_MRD2B3.PZK"), golden("M_MRD2B3.PZK"));
}

TEST_F(DrawingExamples, DynamicWaterDrawingsWithLettersAtTheirOwnSize) {
    std::vector<std::string> placed = run_and_check_placements("caisson-quay");
    for (const char *n : {"M_DSU1A.PZK", "M_DSU1B.PZK", "M_DSU3A.PZK", "M_DSU3B.PZK"}) {
        EXPECT_TRUE(placed_has(placed, n)) << n;
    }
    // The block letters of every dynamic water drawing are 70 units, as its
    // driver sets them.
    for (const char *n : {"M_DSU1A.PZK", "M_DSU3B.PZK"}) {
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(n, &d));
        int letters = 0;
        for (const PzkCommand &k : pzk_commands(d, 'K')) {
            if (k.text == "A" || k.text == "B") {
                EXPECT_EQ(k.fields[2], 70) << n;
                EXPECT_EQ(k.fields[3], 70) << n;
                letters++;
            }
        }
        EXPECT_EQ(letters, 2) << n;
    }
    EXPECT_EQ(read_bytes("M_DSU3B.PZK"), golden("M_DSU3B.PZK"));
}

TEST_F(DrawingExamples, NegativeWaveDrawingsOfTheWaveRecedingStudy) {
    std::vector<std::string> placed = run_and_check_placements("cellular-wave");
    EXPECT_TRUE(placed_has(placed, "M_ZHAT4C.PZK"));
    EXPECT_EQ(read_bytes("M_ZHAT4C.PZK"), golden("M_ZHAT4C.PZK"));
}

TEST_F(DrawingExamples, DrawingThatCannotBeWrittenStopsTheRun) {
    // Each drawing kind is written through a device that takes no byte: the
    // run stops with the error status and names the drawing, instead of
    // placing a drawing that holds nothing.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    struct Case {
        const char *example, *drawing;
    } cases[] = {
        {"caisson-partial-surcharge", "M_JSK0A1.PZK"},
        {"caisson-embankment", "M_MRD0A1.PZK"},
        {"caisson-partial-surcharge", "M_DSU1A.PZK"},
        {"cellular-wave", "M_ZHAT4C.PZK"},
    };
    for (const Case &c : cases) {
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + c.example);
        ASSERT_EQ(symlink("/dev/full", c.drawing), 0) << c.drawing;
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1) << c.drawing;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n") << c.drawing;
        EXPECT_NE(run.messages.find(c.drawing), std::string::npos) << run.messages;
        unlink(c.drawing);
    }
}

}  // namespace
