// wallcalc on the examples with partial surcharge zones, an embankment, dynamic
// water pressure and a wave-receding study: the conversion sections stand in
// the earth-pressure reports, every drawing a report places exists and reads
// as a valid drawing, and one drawing of each kind equals the file checked by
// eye when it was first drawn.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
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

// The lines of a drawing (in UTF-8) that follow the line `first`, itself
// included, n in all; none when it has no such line.
std::vector<std::string> lines_from(const std::string &file, const std::string &first, size_t n) {
    std::vector<std::string> lines = read_utf8_lines(file);
    for (size_t k = 0; k < lines.size(); k++) {
        if (lines[k] == first) return std::vector<std::string>(lines.begin() + k, lines.begin() + std::min(lines.size(), k + n));
    }
    return {};
}

// Every text of every drawing in the folder that prints over another.
std::vector<std::string> clashes_of_all_drawings() {
    std::vector<std::string> found;
    for (const std::string &n : files_ending(".PZK")) {
        PzkDrawing d;
        EXPECT_TRUE(read_pzk(n, &d)) << n;
        for (const std::string &c : pzk_text_clashes(d)) found.push_back(n + ": " + c);
    }
    return found;
}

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

// Runs caisson-partial-surcharge with its two zones moved to x 15.5 .. 16.0
// and 15.8 .. the rear, carrying the loads "q1,q2" in the ordinary cases
// (and the wave-receding one) and "q1,q2" seismic.
void run_overlapping_zones(const std::string &ordinary, const std::string &seismic) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-partial-surcharge");
    set_input_line("vokjkn.cal", 27, "15.5,15.8,0.0,0.0");
    set_input_line("vokjkn.cal", 28, "16.0,999.0,0.0,0.0");
    set_input_line("vokjkn.cal", 29, ordinary + ",0.0,0.0");
    set_input_line("vokjkn.cal", 30, seismic + ",0.0,0.0");
    set_input_line("vokjkn.cal", 180, ordinary + ",0.0");
    set_input_line("vokjkn.cal", 181, seismic + ",0.0");
    set_input_line("vokjkn.cal", 182, ordinary + ",0.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
}

TEST_F(DrawingExamples, OverlappingZonesConvertEveryPieceTheEarthPressureUsed) {
    // The caisson wall under 30 kN/m2 (15 seismic) from x 15.5 to 16.0 and
    // 20 (10 seismic) from 15.8 to the rear: the second starts inside the
    // first and runs past its end.
    ASSERT_NO_FATAL_FAILURE(run_overlapping_zones("30.0,20.0", "15.0,10.0"));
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
    // The widths of point b, layer end -12.0, H.W.L. ordinary, at 150 units
    // a metre: pieces 0.3 (page y 2715..2670), 0.2 (2670..2640) and 8.7934
    // (2640..1324) on the line at 1003, values 14 above it at 989, each 245
    // long, centred 122 past the middle. Centred, 0.3 and 0.2 stand across
    // their own extension lines, and stepped along the line over the 8.7934
    // m stretch. 0.3 goes beyond the chain's start, past the extension line
    // of the total at the wall back (2790): 2715 + 3 x 35 + 245 = 3065. 0.2
    // takes the row above, 84 further out (905), over its middle 2655 + 122.
    // 8.7934 centred: 1982 + 122. The total 9.7934 m over 2790..1324 keeps
    // above that row: 1053 - 170 - 84 = 799.
    // Under the chain the loads, the ground at page x 1403, 50 (the
    // largest) drawn 200 long: 30 on 2715..2670, trunc(30 x 200 / 50) = 120,
    // top 1283; 50 on 2670..2640, top 1203; 20 on, 80, top 1323. The label
    // of 30 (560 long), asked for 14 above its top at (1269, 2692 + 280 =
    // 2972), inks 1199..1269 by 2412..2972, across the block of 50. A row
    // up (1199) it would stand 4 from the top of 50 and 84 from its own, and
    // so every row further up; along the ground to the rear, clear of that
    // block from 2622 (ink to 2622), the top of 50 lies 18 off, its own 50,
    // and further on the top of 20 stays 54 off as its own draws away.
    // Toward the wall, 70 at a time, its ink clears the block of 50 at the
    // fourth step: 3252, ink 2692..3252, 14 from its own top and 22 from
    // that of 50, where it reads as naming the load of 50 (22 < 14 + 70 / 4
    // = 31.5); the drawing's close moves it on by a quarter height to 3269,
    // ink from 2709, 39 from the block of 50 (to page y 2670), and a text
    // height short of its top it has no leader. The
    // label of 50 then stands where asked, 14 above its top at (1189, 2655
    // + 280 = 2935), ink 1119..1189, clear of the label of 30 (from 1199)
    // and 66 short of the chain's extension lines, which run whole from
    // 1053.
    const std::vector<std::string> jsk = read_utf8_lines("M_JSK2B3.PZK");
    for (const char *line : {"K  989 3065   70   70   90 2", "K  905 2777   70   70   90 2", "L 1003 2655  905 2655 0 1",
                             "K  989 2104   70   70   90 2", "Y  799 2790  799 1324   35   17 2",
                             "K  785 2179   70   70   90 2", "K 1269 3269   70   70   90 2",
                             "K 1189 2935   70   70   90 2", "L 1053 2715  973 2715 0 2", "L 1053 2790  779 2790 0 2"}) {
        EXPECT_TRUE(has_line(jsk, line)) << line;
    }
    EXPECT_EQ(read_bytes("M_JSK2B3.PZK"), golden("M_JSK2B3_overlap.PZK"));
    EXPECT_EQ(read_bytes("M_GZM20.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/gzm/M_GZM20_overlap.PZK"));
}

TEST_F(DrawingExamples, EmbankmentIsConvertedAndDrawnPerLayerEnd) {
    std::vector<std::string> placed = run_and_check_placements("caisson-embankment");
    for (const char *n : {"M_MRD2B3.PZK", "M_MRD3B3.PZK", "M_MRD0A1.PZK"}) EXPECT_TRUE(placed_has(placed, n)) << n;
    EXPECT_TRUE(has_utf8_line("VOK32DAT.PDT", "$0  VOK_MR01.PFM    VOK_JK01.PZK"));
    EXPECT_TRUE(has_utf8_line("VOK32DAT.PDT", "$N2 盛土荷重換算図"));
    // H.W.L. ordinary, point b: R.W.L. +1.8 lies 1.2 m under the ground +3.0,
    // page x 2333 against 2246, and the ground's mark stands at the far end
    // (x 2246..2296, y 460..720). Its label, asked for 14 above its line at
    // y 400 + 35 x 16 = 960, is on the hatching there, and slid along clear
    // of it (to 1240) it covers its own water mark at (2333, 1070). It takes
    // the far side of its line, 14 + 70 below it: 2417. Its line and the
    // mark's triangle are drawn whole. The width 9.7934 m, asked for under
    // the ground at 2246 + 91 = 2337, has the R.W.L. line through it: a fifth
    // of a character up, 2323, it stands between the two lines.
    const std::vector<std::string> mrd = read_utf8_lines("M_MRD2B3.PZK");
    for (const char *line : {"K 2417  960   70   70   90 2", "L 2333 4022 2333  400 0 2", "L 2333 1070 2283 1095 0 2",
                             "L 2283 1095 2283 1045 0 2", "L 2283 1045 2333 1070 0 2", "K 2323 3788   70   70   90 2"}) {
        EXPECT_TRUE(has_line(mrd, line)) << line;
    }
    EXPECT_EQ(read_bytes("M_MRD2B3.PZK"), golden("M_MRD2B3.PZK"));
}

// Point b, layer end +0.600 (the R.W.L.), L.W.L. ordinary: the failure line
// crosses two thin layers, from P1 = (2421, 4022) at the layer end to
// P1' = (2392, 4003) and on to the wall-back top level T = (2246, 3908); the
// wall-back top W = (2246, 4022). Every label of the drawing stays where the
// layout puts it but these two:
// - The angle labels, "ζ=56°51′35.34″" (four two-byte and ten one-byte
//   characters: 4 x 70 + 10 x 35 = 630 along), asked for at P1 less
//   (35, 97). The upper one, placed first, stays at (2357, 3906): ink 2287..
//   2357 by 3276..3906. The lower one at (2386, 3925), ink 2316..2386 by
//   3295..3925, covers it and steps down the page by 70: at 2456 its ink
//   2386..2456 is crossed by the R.W.L. line x 2421 and its own horizontal
//   reference (2421, 4022)-(2421, 3902); at 2526 (ink 2456..2526) nothing
//   runs through it. Leader from P1 to the ink's nearest point (2456, 3925).
// - The conversion width "1.5669m" (7 x 35 = 245 along), asked for at
//   (2246 + trunc(1.3 x 70), (3908 + 4022) / 2 + trunc(7 x 70 / 4)) =
//   (2337, 4087), ink 2267..2337 by 3842..4087, covers the upper angle label
//   (2287..2337 by 3842..3906) and slides along its arrow toward the wall by
//   70: at 4157 and 4227 (ink from 3912 and 3982) the rear face of block A,
//   y 4022 from x 2246 to 2392, runs through it; at 4297 (ink 4052..4297) it
//   is free. Leader from the arrow's middle (2196, 3965) to (2267, 4052).
// - The same width on the chain above, from 4022 to 3908 (114 units) at
//   page x 1628: its value, 245 long, cannot stand in its interval without
//   reaching over both ticks. It stands a row further out, 1628 - 14 - 84 =
//   1530, centred over its interval (3965 + 122 = 4087), its leader from
//   the interval's middle (1628, 3965) to its edge (1530, 3965), and the
//   tick at 3908 is drawn whole from 1603.
TEST_F(DrawingExamples, ThinLayerLabelsStepOffOneAnother) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-embankment");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(lines_from("M_MRD0B2.PZK", "K 2357 3906   70   70   90 2", 2),
              (std::vector<std::string>{"K 2357 3906   70   70   90 2", "ζ=56°51′35.34″"}));
    EXPECT_EQ(lines_from("M_MRD0B2.PZK", "K 2526 3925   70   70   90 2", 3),
              (std::vector<std::string>{"K 2526 3925   70   70   90 2", "ζ=56°51′35.34″", "L 2421 4022 2456 3925 0 1"}));
    EXPECT_EQ(lines_from("M_MRD0B2.PZK", "K 2337 4297   70   70   90 2", 3),
              (std::vector<std::string>{"K 2337 4297   70   70   90 2", "1.5669m", "L 2196 3965 2267 4052 0 1"}));
    EXPECT_EQ(lines_from("M_MRD0B2.PZK", "K 1530 4087   70   70   90 2", 3),
              (std::vector<std::string>{"K 1530 4087   70   70   90 2", "1.5669m", "L 1628 3965 1530 3965 0 1"}));
    EXPECT_TRUE(has_line(read_utf8_lines("M_MRD0B2.PZK"), "L 1603 3908 1653 3908 0 2"));
    EXPECT_EQ(read_bytes("M_MRD0B2.PZK"), golden("M_MRD0B2.PZK"));
    EXPECT_EQ(clashes_of_all_drawings(), std::vector<std::string>{});
}

// Two zones overlapping in short runs: 30 kN/m2 from x 15.5 to 16.0 and 5
// from 15.8 to the rear, so 30 on 15.5..15.8, 35 on 15.8..16.0 and 5 beyond
// (seismic 15, 18 and 3). At 150 units a metre the two loaded runs are 45
// and 30 units wide, their labels 560 long ("ω =" 2 x 35 + 70, " 30.000" 7 x
// 35, "kN/m" 4 x 35, "2" 35). In the surcharge conversion drawing of point
// b, layer end +1.0, L.W.L. ordinary, the ground lies at page x 1403 and the
// runs start at page y 2715, 2670 and 2640. The largest load, 35, is drawn
// 200 long and 30 trunc(30 x 200 / 35) = 171: block tops 1203 and 1232,
// both blocks drawn whole. The label of 30, asked for at (1232 - 14, (2715
// + 2670) / 2 + 280) = (1218, 2972), inks 1148..1218 by 2412..2972, across
// the block of 35. Moved up it would stand over the top of 35 (55 off it at
// one row, its own top 84 off), and so along the ground to the rear (from
// 2622 on, the top of 35 at 18, its own at 50); toward the wall its ink
// clears the block of 35 at the fourth step of 70: 3252, ink 2692..3252,
// 14 from its own top, 22 from that of 35. There it still reads as the
// load of 35's (22 < 14 + 70 / 4 = 31.5): the drawing's close moves it on
// toward the wall by a quarter height, 17, to 3269, ink from 2709, 39 from
// the top of 35 (its block ends at page y 2670). Within a text height of
// its own top it takes no leader: a stroke 14 long beside its first
// character would read as a sign. The label of 35, asked for at (1189, 2655 + 280 =
// 2935), would ink 1119..1189 by 2375..2935, over that of 30; one step up
// by 70, to 1119 (ink 1049..1119), is free, 84 from its own top, 113 from
// that of 30; along the ground it would have to go 4 steps, to 2655, its
// ink ending 37 short of the other label's start 2692. It takes the nearer,
// up, with its leader from the middle of its top (1203, 2655), whole. The
// chain of the pieces, asked for with its line at 1003 and its extension
// lines from 1053 to 973, would have that label's ink (from 1049) over the
// feet of its ticks: it steps up half a character (35) at a time until its
// strip and a row of values under its line (1053 + 84 = 1137 at no lift)
// clear the label, 1137 - 1049 = 88, three steps: 105. Its line at 898, its
// extension lines from 948 to 868, whole.
TEST_F(DrawingExamples, NarrowRunsOfOverlappingZonesLabelEachLoadApart) {
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(run_overlapping_zones("30.0,5.0", "15.0,3.0"));
    unsetenv("PZK_LAYOUT_NOTES");
    const std::vector<std::string> lines = read_utf8_lines("M_JSK0B2.PZK");
    for (const char *line : {"L 1403 2715 1232 2715 0 2", "L 1232 2715 1232 2670 0 2", "L 1403 2670 1203 2670 0 2",
                             "L 1203 2670 1203 2640 0 2", "L 1203 2640 1403 2640 0 2", "Y  898 2715  898 2670   35   17 2",
                             "Y  898 2670  898 2640   35   17 2", "L  948 2715  868 2715 0 2", "L  948 2670  868 2670 0 2"}) {
        EXPECT_TRUE(has_line(lines, line)) << line;
    }
    EXPECT_EQ(lines_from("M_JSK0B2.PZK", "K 1218 3269   70   70   90 2", 3),
              (std::vector<std::string>{"K 1218 3269   70   70   90 2", "ω = 30.000kN/m\\U2", "L 1403 2670 1203 2670 0 2"}));
    EXPECT_EQ(lines_from("M_JSK0B2.PZK", "K 1119 2935   70   70   90 2", 3),
              (std::vector<std::string>{"K 1119 2935   70   70   90 2", "ω = 35.000kN/m\\U2", "L 1203 2655 1119 2655 0 1"}));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_JSK0B2.PZK", &d));
    EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
    // No value of any drawing of the run, the conversion drawings with their
    // narrow widths and the check-conditions drawings among them, prints over
    // another.
    EXPECT_EQ(clashes_of_all_drawings(), std::vector<std::string>{});
}

// The width chain of a surcharge conversion drawing keeps every interval,
// as a table of the inputs that broke it (point b, layer end -12.0, L.W.L.
// ordinary, M_JSK0B3; the wall back at x 15, the ground at page x 1403):
// - zones stacked in short runs: 10 kN/m2 on 14.6..15.5, 20 on 14.9..15.8,
//   30 on 15.2..16.1 and 5 from 15.5 on. From the wall back the loaded runs
//   give pieces of 0.2 (15.0..15.2), 0.3, 0.3 and 0.3 (to 16.1): four
//   intervals, 30, 45, 45 and 45 units. Their labels, each pushed up over
//   the one before, reach the chain's place: a label stood on the chain
//   line, the chain was broken at it and its ticks and arrows were lost.
//   The chain now steps up above them: five whole arrows on one line, every
//   label of the load under the feet of its ticks (line + 50).
// - three overlapping zones (the varied input conversion-crowded-chain):
//   pieces 2.0 | 1.0 | 1.0 | 4.0 | 1.7934 at 150 units a metre, a 1.0 m piece
//   150 units wide under the middle arrow of its load (arrows 80 apart from
//   the run's start, the middle one at the interval's middle). A value of
//   245 takes a row further out with a leader from its interval, and a
//   leader from the middle ran on in line with that arrow, reading as the
//   load's: each leader now starts more than a pen's width (6) off every
//   arrow of the load (here the chain stands over the labels of the load,
//   five arrows on its line).
TEST_F(DrawingExamples, WidthChainKeepsEveryInterval) {
    struct Case {
        const char *name, *example;
        std::vector<std::pair<int, std::string>> lines;  // input lines set
        size_t pieces;
    } cases[] = {
        {"zones stacked in short runs", "caisson-quay",
         {{27, "14.6,14.9,15.2,15.5"}, {28, "15.5,15.8,16.1,999.0"}, {29, "10.0,20.0,30.0,5.0"},
          {30, "5.0,10.0,15.0,2.5"}, {180, "10.0,20.0,30.0"}, {181, "5.0,10.0,15.0"}, {182, "10.0,20.0,30.0"}},
         4},
        {"three overlapping zones", "caisson-partial-surcharge",
         {{27, "13.0,17.0,19.0,0.0"}, {28, "18.0,23.0,999.0,0.0"}, {29, "10.0,20.0,5.0,0.0"}, {30, "5.0,10.0,2.5,0.0"},
          {180, "10.0,20.0,5.0"}, {181, "5.0,10.0,2.5"}, {182, "10.0,20.0,5.0"}},
         5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + c.example);
        for (const auto &[line, text] : c.lines) set_input_line("vokjkn.cal", line, text);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("M_JSK0B3.PZK", &d));
        // The pieces' chain: the line along page y holding the most arrows
        // with two heads; each arrow whole, one per interval.
        std::vector<std::pair<int, size_t>> chains;
        for (const PzkCommand &k : d.commands) {
            if (k.kind != 'Y' || k.fields[0] != k.fields[2] || k.fields[6] != 2) continue;
            auto it = std::find_if(chains.begin(), chains.end(), [&](const auto &p) { return p.first == k.fields[0]; });
            if (it == chains.end()) chains.push_back({k.fields[0], 1});
            else it->second++;
        }
        ASSERT_FALSE(chains.empty());
        const auto chain = *std::max_element(chains.begin(), chains.end(),
                                             [](const auto &a, const auto &b) { return a.second < b.second; });
        EXPECT_EQ(chain.second, c.pieces);
        // The arrows of the load (one head, along page x), and the leaders
        // that start on the chain line.
        std::vector<int> arrows;
        for (const PzkCommand &k : d.commands) {
            if (k.kind == 'Y' && k.fields[1] == k.fields[3] && k.fields[6] == 1) arrows.push_back(k.fields[1]);
        }
        for (const PzkCommand &k : d.commands) {
            if (k.kind == 'K' && k.text.rfind(std::string("\x83\xd6"), 0) == 0) {
                EXPECT_GT(k.fields[0] - k.fields[3], chain.first + 50) << "load label over the chain, line " << k.line;
            }
            if (k.kind != 'L' || k.fields[0] != chain.first || k.fields[5] != 1 || k.fields[4] != 0) continue;
            for (int y : arrows) EXPECT_GT(std::abs(k.fields[1] - y), 6) << "leader in line with an arrow, line " << k.line;
        }
    }
}

// The caisson walls with H.W.L. raised to +2.5: at H.W.L. R.W.L. is +2.5,
// half a metre under the ground +3.0. Asked for above its line, its label
// would lie across the ground line, its mark and the load on it. It stands
// by its own line: on the far side of it, 14 + 70 below (the partial
// surcharge), or above it where the line steps down past the ground's mark
// to the label's place in the column at the far end (the embankment, whose
// ground level is one of that column); and the ground line, its mark and
// the load stay whole. Under the partial zones (10 and 20
// kN/m2 at H.W.L., 5 and 10 seismic, the largest 20 drawn 200 long) every
// arrow ends on the ground line, 100 or 200 long ordinary, 50 or 100
// seismic; on the embankment (10 kN/m2, the largest) every arrow is 200.
TEST_F(DrawingExamples, RwlHalfAMetreUnderTheGroundLeavesGroundMarkAndLoadWhole) {
    struct Case {
        const char *example, *drawing;
        std::vector<int> lengths;
        bool on_ground;
    } cases[] = {
        {"caisson-partial-surcharge", "M_JSK2B3.PZK", {100, 200}, true},
        {"caisson-partial-surcharge", "M_JSK3B3.PZK", {50, 100}, true},
        {"caisson-embankment", "M_MRD2B3.PZK", {200}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drawing);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + c.example);
        set_input_line("vokjkn.cal", 8, "2.5,0.0,0.6,0.0,0.0,0.0,0.0,0.0");
        setenv("PZK_LAYOUT_NOTES", "1", 1);
        EngineRun run = run_engine(ENGINE_PATH);
        unsetenv("PZK_LAYOUT_NOTES");
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(c.drawing, &d));
        // No line of the subject cut or lost, no label far from its place.
        EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
        const PzkCommand *label = nullptr;
        for (const PzkCommand &k : d.commands) {
            if (k.kind == 'K' && k.text.rfind("R.W.L", 0) == 0) label = &k;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "R.W.L   +2.500");
        // Its own level line, 84 above its baseline or 14 below it, runs on
        // to the far end past the label's ink (14 characters, 490 long).
        int far_end = -1;
        for (const PzkCommand &k : d.commands) {
            const bool by_label = k.fields[0] == label->fields[0] - 84 || k.fields[0] == label->fields[0] + 14;
            if (k.kind == 'L' && by_label && k.fields[2] == k.fields[0] && k.fields[3] < label->fields[1] - 490) {
                far_end = k.fields[3];
            }
        }
        ASSERT_GE(far_end, 0);
        std::vector<int> ends;
        for (const PzkCommand &k : d.commands) {
            if (k.kind != 'Y' || k.fields[4] != 35 || k.fields[6] != 1) continue;
            const int length = k.fields[2] - k.fields[0];
            EXPECT_TRUE(std::find(c.lengths.begin(), c.lengths.end(), length) != c.lengths.end()) << length;
            ends.push_back(k.fields[2]);
        }
        ASSERT_FALSE(ends.empty());
        if (!c.on_ground) continue;
        // Every arrow ends at the page x of the ground line, drawn whole from
        // the wall back to the far end.
        bool ground = false;
        for (const PzkCommand &k : d.commands) {
            if (k.kind == 'L' && k.fields[0] == ends[0] && k.fields[2] == ends[0] && k.fields[3] == far_end) ground = true;
        }
        EXPECT_TRUE(ground);
        for (int x : ends) EXPECT_EQ(x, ends[0]);
    }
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
