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

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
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
        // KNOWN until the check-conditions drawings place their level labels
        // clear of the load (that family's own change): in M_GZM00 the crest's
        // level "+6.000" is written over two of the crest's arrows, which the
        // drawing's end breaks at the value, their heads short of the ground.
        const int known_short = std::string(name) == "M_GZM00.PZK" ? 2 : 0;
        int arrows = 0, short_heads = 0;
        for (const PzkCommand &y : pzk_commands(d, 'Y')) {
            if (y.fields[6] != 1) continue;
            arrows++;
            double nearest = 1e9;
            for (const PzkCommand &l : lines) nearest = std::min(nearest, distance_to_line(y.fields[2], y.fields[3], l));
            if (nearest > 2.0 && short_heads < known_short) {
                short_heads++;
                continue;
            }
            EXPECT_LE(nearest, 2.0) << "arrow at line " << y.line;
        }
        EXPECT_EQ(short_heads, known_short);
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
