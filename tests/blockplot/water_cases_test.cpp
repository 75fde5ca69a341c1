// blockplot as a program: which water cases it draws with which R.W.L., the
// files of an earlier run, the drawing option, and the stops (a missing input,
// a drawing that cannot be created, a division beyond its limits), each with
// the status a front end reads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "blockplot/blockplot_fixture.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using BlockplotRun = ScratchFolder;

const char *const kAllOutputs[] = {"M_BLKDV0.PZK", "M_FRKDV0.PZK", "M_BLKDV1.PZK", "M_FRKDV1.PZK",
                                   "M_BLKDV2.PZK", "M_FRKDV2.PZK", "M_BLKDV3.PZK", "M_FRKDV3.PZK",
                                   "M_BLKDV4.PZK", "M_FRKDV4.PZK", "VOK_DVL0.CSV", "VOK_DVL1.CSV"};

std::vector<std::string> outputs_present(void) {
    std::vector<std::string> present;
    for (const char *name : kAllOutputs) {
        if (file_exists(name)) present.push_back(name);
    }
    return present;
}

// The text line of the level column entry that starts with label.
std::string level_text(const std::string &drawing, const std::string &label) {
    for (const std::string &l : read_crlf_lines(drawing)) {
        if (l.rfind(label, 0) == 0) return l;
    }
    return "";
}

TEST_F(BlockplotRun, DrawsTheWaterCasesItsSwitchesAsk) {
    struct Case {
        int switches[4];
        int tide_used[3];
        std::vector<std::string> drawn;
        const char *why;
    } cases[] = {
        {{0, 0, 0, 0}, {2, 2, 2}, {}, "nothing studied: nothing drawn"},
        {{0, 1, 0, 0}, {2, 2, 2}, {"M_BLKDV0.PZK", "M_FRKDV0.PZK"}, "the seismic switch alone draws L.W.L."},
        {{0, 0, 0, 1}, {2, 2, 2}, {"M_BLKDV1.PZK", "M_FRKDV1.PZK"}, "the seismic switch alone draws H.W.L."},
        {{0, 0, 0, 0}, {2, 2, 1}, {"M_BLKDV4.PZK", "M_FRKDV4.PZK"}, "wave slot 2 is water case 4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        ScratchFolder::TearDown();
        ScratchFolder::SetUp();
        WallInput in = two_block_wall();
        for (int k = 0; k < 4; k++) in.case_switches[k] = c.switches[k];
        for (int k = 0; k < 3; k++) in.tide_used[k] = c.tide_used[k];
        in.receding_on = 2;  // the slots are drawn whatever the study switch
        write_two_block_wall(in);
        // Files of an earlier run that drew every case.
        for (const char *name : kAllOutputs) write_bytes(name, "OLD\r\n");
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
        std::vector<std::string> expected = c.drawn;
        if (!expected.empty()) {
            expected.push_back("VOK_DVL0.CSV");
            expected.push_back("VOK_DVL1.CSV");
        }
        EXPECT_EQ(outputs_present(), expected);
        for (const std::string &name : c.drawn) EXPECT_TRUE(pzk_is_valid(name)) << name;
    }
}

// H.W.L. +1.8, R.W.L. read +0.6. The H.W.L. case draws with R.W.L. at
// H.W.L.; the wave cases then start from the read +0.6: with no rule (4) and
// no decimal (0) slot 0 rounds it to +1 m, and slot 1 keeps the +1 of slot 0.
TEST_F(BlockplotRun, RwlOfTheHwlAndWaveCases) {
    WallInput in = two_block_wall();
    in.tide_used[0] = 1;
    in.tide_used[1] = 1;
    in.tide_used[2] = 1;
    in.tide_level[0] = 0.9;
    in.tide_level[1] = 0.3;
    in.tide_level[2] = 0.0;  // at L.W.L.
    in.wave_rwl_rule = 4;
    in.rwl_decimals = 0;
    write_two_block_wall(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(level_text("M_BLKDV0.PZK", "R.W.L"), "R.W.L  +0.600");
    EXPECT_EQ(level_text("M_FRKDV1.PZK", "R.W.L"), "R.W.L  +1.800");
    EXPECT_EQ(level_text("M_BLKDV2.PZK", "R.W.L"), "R.W.L  +1.000");
    EXPECT_EQ(level_text("M_BLKDV3.PZK", "R.W.L"), "R.W.L  +1.000");
    // The tide levels are listed by their names (TIDE1, TIDE2).
    EXPECT_EQ(level_text("M_BLKDV2.PZK", "TIDE1"), "TIDE1  +0.900");
    EXPECT_EQ(level_text("M_FRKDV3.PZK", "TIDE2"), "TIDE2  +0.300");
    // A tide level at L.W.L. is not listed a second time.
    EXPECT_EQ(level_text("M_BLKDV4.PZK", "TIDE3"), "");
    EXPECT_EQ(level_text("M_BLKDV4.PZK", "L.W.L"), "L.W.L  +0.000");
    std::vector<std::string> lines = read_crlf_lines("M_BLKDV2.PZK");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], "\x81\x73 \x83\x75\x83\x8d\x83\x62\x83\x4e\x95\xaa\x8a\x84\x90\x7d  "
                        "\x88\xf8\x82\xab\x94\x67\x8e\x9e TIDE1 \x81\x74");  // 《 ブロック分割図  引き波時 TIDE1 》
    // The buoyant part's wave title has "時" after the tide name and two
    // blanks before the closing bracket.
    lines = read_crlf_lines("M_FRKDV3.PZK");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], sj("《 ブロック浮力部分 分割図  引き波時 TIDE2時  》"));
    EXPECT_TRUE(file_exists("VOK_DVL1.CSV"));
}

TEST_F(BlockplotRun, DrawingOptionTurnsEveryDrawing) {
    write_two_block_wall(two_block_wall());
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::string plain = read_bytes("M_FRKDV1.PZK");
    write_bytes("TURNED.PZK", plain);
    turn_pzk_180("TURNED.PZK", 100, 3900, 300, 5900);
    write_bytes("ZUMEN.DAT", "0001\r\n");
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    // The turned file keeps its own name on line 1.
    EXPECT_EQ(read_bytes("M_FRKDV1.PZK"), read_bytes("TURNED.PZK"));
    EXPECT_NE(read_bytes("M_FRKDV1.PZK"), plain);
    EXPECT_TRUE(pzk_is_valid("M_FRKDV1.PZK"));
}

// No block takes part at the check point: nothing to scale, so each drawing
// holds its frame and title alone and the division point files their heads.
TEST_F(BlockplotRun, SectionWithoutBlocksDrawsFrameAndTitleOnly) {
    WallInput in = two_block_wall();
    in.check_points[0].related = {};
    write_two_block_wall(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (const char *name : {"M_BLKDV0.PZK", "M_FRKDV1.PZK"}) {
        EXPECT_TRUE(pzk_is_valid(name)) << name;
        // Name, size, four frame lines, the title strip, its text command and title.
        EXPECT_EQ(read_crlf_lines(name).size(), 9u) << name;
    }
    EXPECT_EQ(read_crlf_lines("VOK_DVL1.CSV").size(), 2u);
}

TEST_F(BlockplotRun, MissingCheckPointFileStops) {
    write_two_block_wall(two_block_wall());
    remove("vokknt.cal");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_TRUE(outputs_present().empty());
}

TEST_F(BlockplotRun, DrawingThatCannotBeCreatedStopsNamingIt) {
    write_two_block_wall(two_block_wall());
    mkdir("M_FRKDV0.PZK", 0755);
    write_bytes("M_FRKDV0.PZK/keep", "x");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("M_FRKDV0.PZK"), std::string::npos) << run.messages;
    remove("M_FRKDV0.PZK/keep");
    rmdir("M_FRKDV0.PZK");
}

// A sawtooth of 57 teeth (117 vertices) is cut into more than 100 pieces:
// the division stops without a status, and the "0" of an earlier run is gone.
TEST_F(BlockplotRun, DivisionBeyondItsLimitLeavesNoEarlierStatus) {
    WallInput in = two_block_wall();
    BlockSpec saw;
    saw.shape = 0;
    saw.name = "SAW";
    saw.x0 = 0.0;
    saw.y0 = 1.0;
    saw.vx = {0.0, 0.0};
    saw.vy = {0.0, 1.0};
    for (int i = 0; i < 57; i++) {
        saw.vx.push_back(0.1 * i + 0.05);
        saw.vy.push_back(2.0);
        saw.vx.push_back(0.1 * (i + 1));
        saw.vy.push_back(1.0);
    }
    saw.vx.push_back(5.7);
    saw.vy.push_back(0.0);
    in.blocks[1] = saw;
    write_two_block_wall(in);
    write_bytes("mode.flg", "0\r\n");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_FALSE(file_exists("mode.flg"));
    EXPECT_NE(run.messages.find("error blk_dv"), std::string::npos) << run.messages;
}

// A polygon of 118 vertices, all but one below R.W.L.: its part below the
// water line has 117 vertices and 2 crossings, more than an outline of 100
// points. It is divided, drawn and listed in full.
TEST_F(BlockplotRun, PolygonOf118VerticesCutByTheWaterLine) {
    WallInput in = two_block_wall();
    BlockSpec big;
    big.shape = 0;
    big.name = "BIG";
    big.x0 = 0.0;
    big.y0 = -3.0;
    big.gamma = 22.0;
    big.gamma_sat = 23.0;
    // Up the left side in 58 steps to +0.5 (relative 3.5), over a peak at
    // (2.0, +2.0), down the right side in 58 steps, back along the bottom.
    for (int i = 0; i < 58; i++) {
        big.vx.push_back(0.0);
        big.vy.push_back(3.5 * i / 57.0);
    }
    big.vx.push_back(2.0);
    big.vy.push_back(5.0);
    for (int i = 0; i < 58; i++) {
        big.vx.push_back(4.0);
        big.vy.push_back(3.5 * (57 - i) / 57.0);
    }
    big.vx.push_back(2.0);
    big.vy.push_back(0.0);
    ASSERT_EQ(big.vx.size(), 118u);
    in.blocks = {big};
    in.check_points[0].related = {0};
    in.check_points[0].y = -3.0;
    write_two_block_wall(in);
    // The two-block wall's dimension points lie beyond this narrower block.
    set_input_line("vokjkn.cal", 103, "0,0");
    set_input_line("vokjkn.cal", 187, "0,0,0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(pzk_is_valid("M_BLKDV0.PZK"));
    EXPECT_TRUE(pzk_is_valid("M_FRKDV0.PZK"));
    // All 118 vertices head the block's points, division points after them.
    std::vector<std::string> csv = read_crlf_lines("VOK_DVL1.CSV");
    ASSERT_GT(csv.size(), 2u + 118u);
    EXPECT_EQ(csv[2], "A,1,0.0000,-3.0000");
    EXPECT_EQ(csv[2 + 58], "A,59,2.0000,2.0000");
}

}  // namespace
