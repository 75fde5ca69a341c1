// wallcalc on the examples with partial surcharge zones, an embankment, dynamic
// water pressure and a wave-receding study: the conversion sections stand in
// the earth-pressure reports, every drawing a report places exists and reads
// as a valid drawing, and one drawing of each kind equals the file checked by
// eye when it was first drawn.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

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

// One row of a surcharge conversion block: its pieces' q x b and the closing
// width, sum and converted load.
struct ConversionRow {
    std::vector<double> qb;
    double width = 0, sum_qb = 0, w = 0;
};

// The conversion blocks of an earth-pressure report, in order.
std::vector<ConversionRow> conversion_rows(const std::string &report) {
    std::vector<ConversionRow> rows;
    std::string form;
    for (const std::string &line : read_crlf_lines(report)) {
        if (line.rfind("$0  ", 0) == 0) {
            form = line.substr(4);
            if (form == "VOK_JK05.PFM") rows.emplace_back();
            continue;
        }
        if (line.rfind("$", 0) == 0) form.clear();
        if (rows.empty() || (form != "VOK_JK06.PFM" && form != "VOK_JK07.PFM") || line.size() < 4) continue;
        const int field = std::stoi(line.substr(0, 2));
        const double v = std::stod(line.substr(4));
        if (form == "VOK_JK06.PFM" && field == 3) rows.back().qb.push_back(v);
        if (form == "VOK_JK07.PFM") {
            (field == 0 ? rows.back().width : field == 1 ? rows.back().sum_qb : rows.back().w) = v;
        }
    }
    return rows;
}

TEST_F(DrawingExamples, OverlappingZonesConvertEveryPieceTheEarthPressureUsed) {
    // The caisson wall under 30 kN/m2 (15 seismic) from x 15.5 to 16.0 and
    // 20 (10 seismic) from 15.8 to the rear: the second starts inside the
    // first and runs past its end.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-partial-surcharge");
    set_input_line("vokjkn.cal", 27, "15.5,15.8,0.0,0.0");
    set_input_line("vokjkn.cal", 28, "16.0,999.0,0.0,0.0");
    set_input_line("vokjkn.cal", 29, "30.0,20.0,0.0,0.0");
    set_input_line("vokjkn.cal", 30, "15.0,10.0,0.0,0.0");
    set_input_line("vokjkn.cal", 180, "30.0,20.0,0.0");
    set_input_line("vokjkn.cal", 181, "15.0,10.0,0.0");
    set_input_line("vokjkn.cal", 182, "30.0,20.0,0.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    int past_the_first = 0;
    bool hand_row = false;
    for (int k = 0; k < 4; k++) {
        const std::string report = "VOK" + std::to_string(k) + "2DAT.PDT";
        std::vector<ConversionRow> rows = conversion_rows(report);
        ASSERT_FALSE(rows.empty()) << report;
        for (const ConversionRow &r : rows) {
            // The pieces add up to the sum, and the sum over the width is the
            // load the earth pressure used (each printed to 4 or 5 places).
            double sum = 0;
            for (double qb : r.qb) sum += qb;
            EXPECT_NEAR(sum, r.sum_qb, 0.0001 * r.qb.size()) << report;
            ASSERT_GT(r.width, 0.0) << report;
            EXPECT_NEAR(r.sum_qb / r.width, r.w, 0.0002) << report;
            if (r.qb.size() == 3) past_the_first++;
            // Layer end +1.0 of point a, L.W.L. ordinary: the failure line
            // rises 0.65289 m back per metre, so B = 2 x 0.65289 = 1.30578;
            // pieces 0.3 x 30 = 9.0, 0.2 x 50 = 10.0 and 0.30578 x 20 =
            // 6.1157; w = 25.1157 / 1.30578 = 19.2342, as the earth pressure
            // had it from the zones: (0.5 x 30 + 0.50578 x 20) / 1.30578.
            if (k == 0 && std::fabs(r.width - 1.30578) < 0.00001) {
                hand_row = true;
                ASSERT_EQ(r.qb.size(), 3u);
                EXPECT_NEAR(r.qb[0], 9.0, 0.0001);
                EXPECT_NEAR(r.qb[1], 10.0, 0.0001);
                EXPECT_NEAR(r.qb[2], 6.1157, 0.0001);
                EXPECT_NEAR(r.w, 19.2342, 0.0001);
            }
        }
    }
    EXPECT_TRUE(hand_row);
    // A failure line that reaches the ground beyond x 16.0 cuts three pieces
    // (30, 30 + 20 and 20), where the second zone used to end with the first.
    EXPECT_GT(past_the_first, 0);
    EXPECT_EQ(read_bytes("M_JSK2B3.PZK"), golden("M_JSK2B3_overlap.PZK"));
    EXPECT_EQ(read_bytes("M_GZM20.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/gzm/M_GZM20_overlap.PZK"));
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
