// wallcalc's external-force summary and check-conditions drawings in whole
// runs: the drawings of every computed case and check point, each one a valid
// drawing on its page; the turned drawings of "ZUMEN.DAT"; the drawings the
// continuous calculation leaves; and a small section whose drawings are
// compared byte for byte with files checked once by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
#include "support/wall_input.h"

namespace {

using CaseDrawings = ScratchFolder;

std::string gzm_name(int k, char p) { return std::string("M_GZM") + std::to_string(k) + p + ".PZK"; }

// Every computed case (its stability report written) has its check-conditions
// drawing and one external-force summary per check point, and no more.
void expect_case_drawings(int points) {
    for (int k = 0; k < 7; k++) {
        bool computed = file_exists("VOK" + std::to_string(k) + "5ANT.PDT");
        EXPECT_EQ(file_exists(gzm_name(k, '0')), computed) << k;
        for (int i = 0; i < 15; i++) {
            std::string name = gzm_name(k, static_cast<char>('A' + i));
            EXPECT_EQ(file_exists(name), computed && i < points) << name;
            if (file_exists(name)) {
                EXPECT_TRUE(pzk_is_valid(name));
            }
        }
        if (computed) {
            EXPECT_TRUE(pzk_is_valid(gzm_name(k, '0')));
        }
    }
}

TEST_F(CaseDrawings, EveryExampleDrawsEveryCaseAndCheckPoint) {
    struct Example {
        const char *folder;
        int points;
    };
    for (const Example &ex : {Example{"caisson-quay", 2}, Example{"block-wall-lblock", 4}, Example{"cellular-wave", 3}}) {
        SCOPED_TRACE(ex.folder);
        TearDown();
        SetUp();
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + ex.folder);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        expect_case_drawings(ex.points);
    }
}

TEST_F(CaseDrawings, DrawingOptionTurnsThemByHalf) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    write_bytes("ZUMEN.DAT", "1\r\n");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_case_drawings(2);
    for (const std::string name : {"M_GZM0A.PZK", "M_GZM30.PZK"}) {
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        // The title (325, 6000) at 90 degrees turns about (2050, 3250) to
        // (3775, 500) at 270; the small sine of the turn may cost a unit.
        std::vector<PzkCommand> texts = pzk_commands(d, 'K');
        ASSERT_FALSE(texts.empty());
        EXPECT_NEAR(texts[0].fields[0], 3775, 1) << name;
        EXPECT_NEAR(texts[0].fields[1], 500, 1) << name;
        EXPECT_EQ(texts[0].fields[4], 270) << name;
        // The page frame turns onto itself, within the unit the sine costs.
        const std::vector<int> frame = pzk_commands(d, 'L')[0].fields;
        const int turned[4] = {4000, 6200, 100, 6200};
        for (int j = 0; j < 4; j++) EXPECT_NEAR(frame[j], turned[j], 1) << name;
    }
    // The check point marks are kept through the turn.
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GZM00.PZK", &d));
    EXPECT_EQ(pzk_commands(d, 'A').size(), 2u);
}

TEST_F(CaseDrawings, ContinuousCalculationLeavesTheLastLevelsDrawings) {
    WallInput in;
    in.case_switches[0] = in.case_switches[1] = 0;
    in.cont_calc_flag = 1;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    // Cases 0 and 1 are switched off, yet every level of the continuous
    // calculation draws them; the last level is H.W.L. +1.8, which stands in
    // place of L.W.L. in the level column.
    for (const char *name : {"M_GZM00.PZK", "M_GZM0A.PZK", "M_GZM10.PZK", "M_GZM1A.PZK"}) {
        ASSERT_TRUE(pzk_is_valid(name)) << name;
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        bool level = false;
        for (const PzkCommand &k : pzk_commands(d, 'K')) level = level || k.text == "L.W.L   +1.800";
        EXPECT_TRUE(level) << name;
    }
    EXPECT_TRUE(file_exists("M_GZM20.PZK"));
}

// Every point of a full-page drawing inside the page frame, 100..4000 by
// 300..6200; with strip set, also clear of the title strip (page x 400 and
// more) but for the frame and the title.
void expect_inside_frame(const std::string &name, bool strip) {
    PzkDrawing d;
    ASSERT_TRUE(read_pzk(name, &d)) << name;
    int drawn = 0;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == '#') continue;
        // The page frame (4 lines), the title strip's line and the title.
        const int low_x = strip && drawn >= 6 ? 400 : 100;
        drawn++;
        const size_t points = c.kind == 'P' ? 3 : (c.kind == 'L' || c.kind == 'Y' ? 2 : 1);
        for (size_t k = 0; k < points; k++) {
            EXPECT_GE(c.fields[2 * k], low_x) << name << " line " << c.line;
            EXPECT_LE(c.fields[2 * k], 4000) << name << " line " << c.line;
            EXPECT_GE(c.fields[2 * k + 1], 300) << name << " line " << c.line;
            EXPECT_LE(c.fields[2 * k + 1], 6200) << name << " line " << c.line;
        }
    }
}

TEST_F(CaseDrawings, OpenZoneBeyondTheWallIsDrawnOnItsGround) {
    // The 20 kN/m2 zone (10 seismic) from x 22 m to the rear behind the
    // caisson, whose ground would otherwise end before it.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-partial-surcharge");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (int k = 0; k < 4; k++) {
        const std::string name = gzm_name(k, '0');
        SCOPED_TRACE(name);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        // The scale from the check point marks a (0.0, +1.0) and b (-1.0,
        // -12.0): b stands one metre further along page y.
        std::vector<PzkCommand> marks = pzk_commands(d, 'A');
        ASSERT_EQ(marks.size(), 2u);
        const int a_y = marks[0].fields[1];
        const int metre = marks[1].fields[1] - a_y;
        ASSERT_GT(metre, 0);
        // x 22 lies at page y a_y - 22 metres; the zone's arrows stand beyond
        // it. The largest intensity of all load cases, 20, is drawn 200
        // units long: the zone's 20 in the ordinary cases, its 10 at 100 in
        // the seismic ones.
        const int zone_start = a_y - 22 * metre;
        const int length = k % 2 == 0 ? 200 : 100;
        int arrows = 0;
        for (const PzkCommand &y : pzk_commands(d, 'Y')) {
            if (y.fields[1] < zone_start - 1 && y.fields[2] - y.fields[0] == length) arrows++;
        }
        // Five metres of the zone at 80 units apart: at least four arrows.
        EXPECT_GE(arrows, 4);
        expect_inside_frame(name, true);
    }
    EXPECT_EQ(read_bytes("M_GZM00.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/gzm/M_GZM00_open_zone.PZK"));
}

TEST_F(CaseDrawings, SlopingGroundStaysOnTheSheet) {
    // The block wall with its backfill sloping at 20 degrees instead of 5:
    // in the condition file and at each of the four check points.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    set_input_line("vokjkn.cal", 31, "20.0");
    for (int line : {13, 36, 59, 82}) set_input_line("vokknt.cal", line, "20.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    int drawings = 0;
    for (const char *prefix : {"M_GZM", "M_DSU", "M_JZM"}) {
        for (int k = 0; k < 4; k++) {
            for (char p : std::string("0ABCD")) {
                for (const std::string &tail : {std::string(".PZK"), std::string("0.PZK"), std::string("1.PZK")}) {
                    const std::string name = prefix + std::to_string(k) + p + tail;
                    if (!file_exists(name)) continue;
                    drawings++;
                    // The check-conditions drawings carry the ground line
                    // and its load: they keep clear of the title strip too.
                    expect_inside_frame(name, std::string(prefix) == "M_GZM" && p == '0');
                }
            }
        }
    }
    EXPECT_GE(drawings, 4 + 16 + 8 + 8);
    EXPECT_EQ(read_bytes("M_GZM00.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/gzm/M_GZM00_slope20.PZK"));
}

// A wall whose levels crowd together: the default 10 m body (+2.5 to
// -10.0) with the given wall back, each layer of its own soil (phi 30, 31,
// ...), and R.W.L. +0.6 between H.W.L. +1.8 and L.W.L. 0.0.
struct Crowded {
    const char *what;
    std::vector<std::vector<double>> backs;  // per check point: the action point elevations, its plane last
    double hwl, lwl, rwl;
    std::vector<double> dims;                // elevation dimension points
};

void write_crowded(const Crowded &c) {
    WallInput in;
    in.hwl = c.hwl;
    in.lwl = c.lwl;
    in.rwl = c.rwl;
    in.backfill_single = 2;
    in.check_points.clear();
    for (const std::vector<double> &back : c.backs) {
        CheckSpec p;
        p.y = back.back();
        p.ep_y = back;
        p.ep_x.assign(back.size(), 10.0);
        in.check_points.push_back(p);
    }
    write_wall_input(in);
    // A soil of its own for every layer: phi lines 14 and 15 of each point.
    for (size_t i = 0; i < c.backs.size(); i++) {
        for (int line : {14, 15}) set_input_line("vokknt.cal", line + 23 * static_cast<int>(i), "30,31,32,33,34,35,36,37");
    }
    if (!c.dims.empty()) {
        // Group 4's count (line 187) and elevations (lines 213 and 214).
        set_input_line("vokjkn.cal", 187, "0,0," + std::to_string(c.dims.size()));
        for (size_t k = 0; k < c.dims.size(); k += 10) {
            std::string row;
            for (size_t j = k; j < c.dims.size() && j < k + 10; j++) row += (j > k ? "," : "") + number_text(c.dims[j]);
            set_input_line("vokjkn.cal", 213 + static_cast<int>(k / 10), row);
        }
    }
}

TEST_F(CaseDrawings, CrowdedLevelsAndThinLayersPrintEveryTextApartOnTheSheet) {
    const Crowded cases[] = {
        // Layer boundaries a few centimetres from H.W.L., R.W.L. and L.W.L.,
        // and thin layers between them: thickness texts, triangle numbers
        // and soil labels of neighbouring layers would print over one
        // another, and R.W.L.'s text over a soil label.
        {"thin layers at the water levels",
         {{2.5, 1.82, 1.8, 1.78, 0.62, 0.6, 0.58, 0.02, 0.0, -0.03, -10.0}}, 1.8, 0.0, 0.6, {}},
        // Water levels a centimetre or two apart, on a layer boundary.
        {"water levels on top of one another", {{2.5, 0.55, 0.53, 0.5, -10.0}}, 0.55, 0.5, 0.53, {}},
        // Four check planes 3 cm apart: their letters by their marks.
        {"check planes close together",
         {{2.5, 0.0}, {2.5, 0.0, -0.03}, {2.5, 0.0, -0.03, -0.06}, {2.5, 0.0, -0.03, -0.06, -10.0}}, 1.8, 0.0, 0.6, {}},
        // A check plane 2 cm below L.W.L.: the residual water values at 0.0
        // and -0.02.
        {"residual water values close together", {{2.5, 0.0, -0.02}, {2.5, 0.0, -0.02, -10.0}}, 1.8, 0.0, 0.6, {}},
        // Thirteen layers of 2.5 cm at the foot of the wall: the pressure
        // values pushed on past the frame's lower edge are held inside it.
        {"thin layers at the foot",
         {{2.5, 0.0, -9.7, -9.725, -9.75, -9.775, -9.8, -9.825, -9.85, -9.875, -9.9, -9.925, -9.95, -9.975, -10.0}},
         1.8, 0.0, 0.6, {}},
        // Twelve dimension points 1 cm apart at the foot: the level column
        // held inside the frame.
        {"levels crowded at the foot", {{2.5, -10.0}}, 1.8, 0.0, 0.6,
         {-9.89, -9.9, -9.91, -9.92, -9.93, -9.94, -9.95, -9.96, -9.97, -9.98, -9.99, -9.995}},
    };
    for (const Crowded &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        write_crowded(c);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        int drawings = 0;
        for (const std::string &name : folder_names()) {
            if (name.rfind("M_GZM", 0) != 0) continue;
            drawings++;
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(name, &d)) << name;
            for (const std::string &clash : pzk_text_clashes(d)) ADD_FAILURE() << name << ": " << clash;
            expect_inside_frame(name, true);
        }
        EXPECT_EQ(drawings, 4 * (1 + static_cast<int>(c.backs.size())));
    }
}

TEST_F(CaseDrawings, EmbankmentTextsKeepOffTheLoadAndTheGround) {
    // caisson-embankment at H.W.L.: R.W.L. +1.8 lies 1.2 m (79 units)
    // below the ground line at +3.0, and the crest at +6.0 carries the load.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-embankment");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GZM20.PZK", &d));
    EXPECT_TRUE(pzk_text_clashes(d).empty());
    auto at = [&](const std::string &text) {
        for (const PzkCommand &k : pzk_commands(d, 'K')) {
            if (k.text == text) return std::vector<int>{k.fields[0], k.fields[1]};
        }
        return std::vector<int>{};
    };
    // R.W.L. at page x 2354, the ground line at 2275 with its mark 300 back
    // from its end at page y 1170 (strokes to x 2325). Its text asked at
    // (2354 - 14, 1170 + 560), cell x 2270..2340, lies under the mark: it
    // keeps to its line, across it at the same gap of 14, its glyphs rising
    // to the line: baseline 2354 + 14 + 70 = 2438, cell 2368..2438, page y
    // 1730 - 14 x 35 = 1240 to 1730, short of the water mark's bars (page y
    // 1170 + 670 - 75 = 1765 on). It reads as the line's: no leader.
    EXPECT_EQ(at("R.W.L   +1.800"), (std::vector<int>{2438, 1730}));
    for (const PzkCommand &l : pzk_commands(d, 'L')) {
        EXPECT_FALSE(l.fields[1] == 1730 && l.fields[3] == 1730 && l.fields[4] == 0 && l.fields[5] == 1)
            << "a leader at " << l.line;
    }
    // The crest's elevation asked above its line's end at page y 1170 + 350,
    // cell y 1240..1450, stands among the load's arrows (80 apart, 200
    // long over the crest at 2077): along its line, 70 at a time, its cell
    // first clears the load where it ends at 1170: 1520 - 4 x 70 = 1240.
    EXPECT_EQ(at("  +6.000"), (std::vector<int>{2063, 1240}));
}

TEST_F(CaseDrawings, ResidualWaterTextKeepsToItsLine) {
    // The caisson quay under its load of 10 kN/m2, R.W.L. just under the
    // ground at +3.0: the section x -1..16, -12.0..+3.0, fits 2790 / 17 =
    // 164.12 units per metre (2800 / 15 is more), a third of the spare
    // height below: sec_min_y = -12 - (2800 - 15 x 164.12) / 3 / 164.12 =
    // -12.687; recentred, band 4 at 1137. Elevation z at page x 3800 -
    // trunc((z + 12.687) x 164.12): the ground +3.0 at 1226. The text asked
    // for at (X - 14, 1137 + 560), its cell 490 long (page y 1207..1697);
    // its water mark at (X, 1137 + 670), bars below the line at page x X +
    // 10, 20, 30 from page y 1732, 1757, 1782 to 1882, 1857, 1832; the
    // ground mark from page y 1437 on, reaching 50 under the ground (1276).
    struct Case {
        const char *drawing;
        int x, y;
    };
    const Case cases[] = {
        // R.W.L. +2.5 (L.W.L. ordinary) at 3800 - 2492 = 1308: the cell
        // above, 1224..1294, takes the ground line; across the line at the
        // same gap, baseline 1308 + 14 + 70 = 1392, cell 1322..1392, clear.
        {"M_GZM00.PZK", 1392, 1697},
        // R.W.L. = H.W.L. +2.8 (H.W.L. ordinary) at 3800 - 2541 = 1259: above,
        // the ground line at 1226 runs through every cell 1175..1245; below,
        // cell 1273..1343, the ground mark (to 1276) reaches the place asked
        // for and the bars at 1279 and 1289 reach down to 1857: the cell must
        // begin past 1857, at 1697 + 17k - 490 > 1857, k = 39: 2360.
        {"M_GZM20.PZK", 1343, 2360},
    };
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    set_input_line("vokjkn.cal", 8, "2.8,0.0,2.5,0.0,0.0,0.0,0.0,0.0");  // H.W.L., L.W.L., R.W.L.
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drawing);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(c.drawing, &d));
        bool found = false;
        for (const PzkCommand &k : pzk_commands(d, 'K')) {
            if (k.text.rfind("R.W.L", 0) != 0) continue;
            found = true;
            EXPECT_EQ(k.fields[0], c.x);
            EXPECT_EQ(k.fields[1], c.y);
        }
        EXPECT_TRUE(found);
        // On its line it reads as the line's: no leader to it.
        for (const PzkCommand &l : pzk_commands(d, 'L')) EXPECT_NE(l.fields[5], 1) << "a leader at line " << l.line;
    }
}

TEST_F(CaseDrawings, SoilLabelStaysInItsLayerUnderFallingGround) {
    // The block wall under a backfill falling at 20 degrees, R.W.L. +1.711:
    // its upper soil (phi 30) from the wall-back top +3.0 down to +0.5, the
    // lower (phi 40) from +0.5 to -7.0. The section, x 0..7 and -7.0..+3.0,
    // 280 units per metre (2800 / 10 m), the stack recentred: band 2 at
    // 4738, band 4 at 1553; elevation z at page x 3800 - trunc((z + 7) x
    // 280), x at page y 4738 - trunc(280 x). The ground line from the
    // wall-back top (1000, 3898) falls to page x 1000 + trunc(tan 20 x
    // 2345) = 1853 at 1553.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    set_input_line("vokjkn.cal", 8, "2.0,-0.5,1.711,0.0,0.0,0.0,0.0,0.0");
    set_input_line("vokjkn.cal", 31, "-20.0");
    for (int line : {13, 36, 59, 82}) set_input_line("vokknt.cal", line, "-20.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    // At L.W.L. (R.W.L. +1.711 at page x 1361) the upper label, out of
    // R.W.L.'s way at the middle of the layer's larger part, (3.0 + 1.711)
    // / 2, stands at (1181 + 35, 2778), its 1260 long ink (page y 1518 ..
    // 2603) wholly above the ground and its load (the ground at page x
    // 1471 .. 1853 there, the load's top 200 above it): in the air. At
    // H.W.L. (R.W.L. +2.0) it is asked for at (1490 + 35, 2778), across the
    // ground line. Either way it keeps to its layer: the nearest place
    // toward the wall, a quarter of its height (17) at a time from the place
    // asked for and from page x 1000 + 70, whose ink lies below the ground
    // (7 clear of it) and above the boundary at +0.5 (page x 1700, 7 clear).
    // Its ink x0 = x - 70 must clear the ground at the ink's far end y - 1260,
    // x - 77 >= 1000 + 853 (5158 - y) / 2345, and x <= 1693: the nearest such
    // place lies at the corner x = 1682 (1070 + 36 x 17), where y >= 3494.8:
    // 2778 + 43 x 17 = 3509 (at 3492 the ground at page y 2232 is 1606, one
    // unit short). In its layer it reads as the layer's: no leader.
    for (const char *name : {"M_GZM00.PZK", "M_GZM20.PZK"}) {
        SCOPED_TRACE(name);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        std::vector<std::vector<int>> at30, at40;
        for (const PzkCommand &k : pzk_commands(d, 'K')) {
            if (k.text == sj("     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ")) at30.push_back(k.fields);
            if (k.text == sj("     γ= 18.00,γ'= 10.00,φ= 40.00ﾟ")) at40.push_back(k.fields);
        }
        EXPECT_EQ(at30, (std::vector<std::vector<int>>{{1682, 3509, 70, 70, 90, 2}}));
        // The lower label at its place: the middle of -7.0 .. +0.5 at 3800 -
        // 1050 = 2750, + 35.
        EXPECT_EQ(at40, (std::vector<std::vector<int>>{{2785, 2778, 70, 70, 90, 2}}));
        for (const PzkCommand &l : pzk_commands(d, 'L')) {
            EXPECT_FALSE(l.fields[2] == 1682 && l.fields[5] == 1) << "a leader at line " << l.line;
        }
    }
}

TEST_F(CaseDrawings, ZoneLabelLeavesTheNextZonesArrowsWhole) {
    // The cellular wall under 5 kN/m2 from x 10.4 m to the rear and 30 more
    // from 18.6 to 28.9: 35 over the overlap, drawn 200 long (the largest
    // load of all cases), 5 alone trunc(5 x 200 / 35) = 28 long, no longer
    // than half a character (35): plain lines. The last run of 5, from
    // 28.9 to the ground line's end, is too short for its label, which
    // stood over the tails of the overlap's arrows and cut them.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
    set_input_line("vokjkn.cal", 27, "10.4,18.6,0.0,0.0");
    set_input_line("vokjkn.cal", 28, "999.0,28.9,0.0,0.0");
    set_input_line("vokjkn.cal", 29, "5.0,30.0,0.0,0.0");
    set_input_line("vokjkn.cal", 30, "2.5,15.0,0.0,0.0");
    for (int line : {180, 182}) set_input_line("vokjkn.cal", line, "5.0,30.0,0.0");
    set_input_line("vokjkn.cal", 181, "2.5,15.0,0.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GZM00.PZK", &d));
    int arrows = 0;
    for (const PzkCommand &y : pzk_commands(d, 'Y')) {
        if (y.fields[4] != 35 || y.fields[5] != 17) continue;
        arrows++;
        EXPECT_EQ(y.fields[2] - y.fields[0], 200) << "line " << y.line;
        EXPECT_EQ(y.fields[1], y.fields[3]) << "line " << y.line;
        EXPECT_EQ(y.fields[6], 1) << "line " << y.line;
    }
    // 10.3 m of overlap, one arrow every 80 units: at least a dozen.
    EXPECT_GE(arrows, 12);
    // No thin piece of a broken arrow on any arrow's row, no text under a
    // line, the two labels of 5 kN/m2 each within its reach.
    for (const PzkCommand &l : pzk_commands(d, 'L')) {
        for (const PzkCommand &y : pzk_commands(d, 'Y')) {
            const bool on_row = l.fields[1] == y.fields[1] && l.fields[3] == y.fields[1];
            const bool within = std::min(l.fields[0], l.fields[2]) >= y.fields[0] &&
                                std::max(l.fields[0], l.fields[2]) <= y.fields[2];
            EXPECT_FALSE(y.fields[4] == 35 && on_row && within) << "line " << l.line << " on the arrow of line " << y.line;
        }
    }
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
    EXPECT_EQ(pzk_labels_far_from_marks(d), std::vector<std::string>{});
}

// Distance in drawing units from page point (x, y) to the line command l.
double distance_to_line(int x, int y, const PzkCommand &l) {
    const double x1 = l.fields[0], y1 = l.fields[1], dx = l.fields[2] - x1, dy = l.fields[3] - y1;
    double t = dx == 0.0 && dy == 0.0 ? 0.0 : ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

TEST_F(CaseDrawings, SteepEmbankmentCarriesItsLoadOnItsOwnLines) {
    // The embankment of caisson-embankment, its crest at +6.0 from x 24 to
    // 60 m, under a backfill slope of 40 degrees (in the condition file and
    // at both check points): the sloping ground line from the wall-back top
    // is cut where it would leave the sheet, above the crest and short of its
    // end. The load of 10 kN/m2 stands on the wall top, the embankment slope
    // and the crest out to its end, each arrow's head on a drawn line (the
    // trace of the head along the load's top is cut to whole units: 2 units
    // of play), none toward the cut ground line in the air.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-embankment");
    set_input_line("vokjkn.cal", 31, "40.0");
    for (int line : {13, 36}) set_input_line("vokknt.cal", line, "40.0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (const char *name : {"M_GZM00.PZK", "M_GZM30.PZK", "M_MRD0B3.PZK", "M_MRD3A1.PZK"}) {
        SCOPED_TRACE(name);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        const std::vector<PzkCommand> lines = pzk_commands(d, 'L');
        int arrows = 0;
        for (const PzkCommand &y : pzk_commands(d, 'Y')) {
            if (y.fields[6] != 1) continue;
            arrows++;
            double nearest = 1e9;
            for (const PzkCommand &l : lines) nearest = std::min(nearest, distance_to_line(y.fields[2], y.fields[3], l));
            EXPECT_LE(nearest, 2.0) << "arrow at line " << y.line;
        }
        EXPECT_GE(arrows, 30);
        expect_inside_frame(name, std::string(name).find("GZM") != std::string::npos);
    }
    // The crest's load reaches its end: with the marks of check points a
    // (0.0, +1.0) and b (-1.0, -12.0) one metre apart along page y, an arrow
    // stands beyond x 55 m.
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GZM00.PZK", &d));
    std::vector<PzkCommand> marks = pzk_commands(d, 'A');
    ASSERT_EQ(marks.size(), 2u);
    const int a_y = marks[0].fields[1];
    const int metre = marks[1].fields[1] - a_y;
    int beyond = 0;
    for (const PzkCommand &y : pzk_commands(d, 'Y')) beyond += y.fields[1] < a_y - 55 * metre ? 1 : 0;
    EXPECT_GE(beyond, 1);
}

// Two blocks, two check points, a surcharge zone from 10 to 15 m before an
// open one, and a bollard force in the L.W.L. cases.
WallInput small_section() {
    WallInput in;
    BlockSpec base;
    base.name = "BASE";
    base.x0 = 0.0;
    base.y0 = -10.0;
    base.width = 8.0;
    base.height = 9.0;
    BlockSpec crown;
    crown.name = "CROWN";
    crown.x0 = 0.0;
    crown.y0 = -1.0;
    crown.width = 10.0;
    crown.height = 3.5;
    in.blocks = {base, crown};
    CheckSpec a;
    a.x = 0.0;
    a.y = -1.0;
    a.related = {1};
    a.ep_x = {10.0, 10.0};
    a.ep_y = {2.5, -1.0};
    CheckSpec b;
    b.x = 0.0;
    b.y = -10.0;
    b.related = {0, 1};
    b.ep_x = {10.0, 10.0, 8.0};
    b.ep_y = {2.5, -1.0, -10.0};
    in.check_points = {a, b};
    in.x_from[0] = 10.0;
    in.x_to[0] = 15.0;
    in.x_from[1] = 15.0;
    in.x_to[1] = 999.0;
    for (int c = 0; c < 5; c++) {
        in.q[0][c] = 10.0;
        in.q[1][c] = 5.0;
    }
    in.case_switches[2] = in.case_switches[3] = 0;
    in.dyn_water_consider = 0;
    in.force_counts[0] = in.force_counts[1] = 1;
    for (int c = 0; c < 2; c++) in.forces[c][0] = ForceSpec{"BOLLARD", 50.0, -30.0, 2.0, 2.5};
    return in;
}

const char *const kGolden[] = {"M_GZM0A.PZK", "M_GZM0B.PZK", "M_GZM00.PZK", "M_GZM1B.PZK", "M_GZM10.PZK"};

void write_small_section() {
    write_wall_input(small_section());
    // Block letters at the middle of each block.
    set_input_line("vokblk.cal", 11, "4,-5.5");
    set_input_line("vokblk.cal", 11 + 37, "5,0.75");
}

TEST_F(CaseDrawings, SmallSectionDrawsAsCheckedByEye) {
    write_small_section();

    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (const char *name : kGolden) {
        ASSERT_TRUE(pzk_is_valid(name)) << name;
        EXPECT_EQ(read_bytes(name), read_bytes(std::string(FIXTURE_DIR) + "/gzm/" + name)) << name;
    }
}

}  // namespace
