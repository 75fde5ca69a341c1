// wallcalc's external-force summary and check-conditions drawings in whole
// runs: the drawings of every computed case and check point, each one a valid
// drawing on its page; the turned drawings of "ZUMEN.DAT"; the drawings the
// continuous calculation leaves; and a small section whose drawings are
// compared byte for byte with files checked once by eye.
#include <gtest/gtest.h>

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
            if (file_exists(name)) EXPECT_TRUE(pzk_is_valid(name));
        }
        if (computed) EXPECT_TRUE(pzk_is_valid(gzm_name(k, '0')));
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
