// blockplot's drawings and division point files compared byte for byte with
// files checked once by eye: a rectangle cut by R.W.L. with its unit weights
// differing, a polygon crossing R.W.L. with gamma != gamma_sat, and the caisson
// quay; then every bundled example run by wallcalc and blockplot in one folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockplot/blockplot_fixture.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using BlockplotDrawings = ScratchFolder;

const char *const kOutputs[] = {"M_BLKDV0.PZK", "M_FRKDV0.PZK", "M_BLKDV1.PZK",
                                "M_FRKDV1.PZK", "VOK_DVL0.CSV", "VOK_DVL1.CSV"};

void expect_same_as_golden(const std::string &folder) {
    for (const char *name : kOutputs) {
        std::string golden = read_bytes(folder + "/" + name);
        ASSERT_FALSE(golden.empty()) << name;
        EXPECT_EQ(read_bytes(name), golden) << name;
        if (std::string(name).find(".PZK") != std::string::npos) {
            EXPECT_TRUE(pzk_is_valid(name)) << name;
        }
    }
}

// Scale of the two-block wall: box x 0..8, elevation -1..3 (H.W.L. +1.8
// inside), so 4190 / 8 = 523.75 beats 2600 / 4 = 650; the box is lowered by
// (2600 - 4 x 523.75) / 3 / 523.75 = 0.3214 m, and origin y = 5900 - 710 =
// 5190 (the section fills the band). Elevation 3.0 lies at page x
// 3600 - trunc(4.3214 x 523.75) = 1337; the rectangle's upper piece at
// L.W.L. (R.W.L. +0.6, top +1.0) is centred at +0.8: 3600 - trunc(2.1214 x
// 523.75) + 25 = 2514, and x 4.0 at 5190 - 2095 + 12 = 3107.
TEST_F(BlockplotDrawings, TwoBlockWallMatchesItsCheckedFiles) {
    write_two_block_wall(two_block_wall());
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    std::vector<std::string> lines = read_crlf_lines("M_BLKDV0.PZK");
    EXPECT_TRUE(has_line(lines, "L 1337 5340 1337 5795 0 2"));  // the crown's leader
    EXPECT_TRUE(has_line(lines, "K 2514 3107   50   50   90 2"));
    expect_same_as_golden(blockplot_fixture("two-block"));
    // No drawing of a case that is not studied.
    EXPECT_FALSE(file_exists("M_BLKDV2.PZK"));
}

TEST_F(BlockplotDrawings, CaissonQuayMatchesItsCheckedFiles) {
    copy_folder_files(blockplot_fixture("caisson-quay/input"));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_same_as_golden(blockplot_fixture("caisson-quay/golden"));
    // The crown block A is one piece whose centre is the block's letter's
    // place: the letter (size 70) at (1209, 3112) inks 1139..1209 by
    // 3077..3112, the number 1 (size 50) asked for at (1199, 3107) would ink
    // 1149..1199 by 3082..3107, over the letter. The block holds it at its
    // size a little further along: at (1163, 3143), three steps of 12 (a
    // quarter of its size) across and along, it would ink 1113..1163 by
    // 3118..3143, 6 past the letter's end and 24 of its 50 across beside
    // it: raised against the letter by less than its height, it reads on
    // with it ("A1"). At (1199, 3155), four steps along, it inks 1149..1199
    // by 3130..3155, in line with the letter and 18 past its end, more than
    // a quarter of its character (12.5): the two read apart. It stands 35
    // from the piece's centre (1174, 3095), under a text height (50): it
    // needs no leader.
    for (const char *name : {"M_BLKDV0.PZK", "M_BLKDV1.PZK"}) {
        std::vector<std::string> lines = read_crlf_lines(name);
        EXPECT_TRUE(has_line(lines, "K 1209 3112   70   70   90 2")) << name;
        EXPECT_TRUE(has_line(lines, "K 1199 3155   50   50   90 2")) << name;
        EXPECT_FALSE(has_line(lines, "L 1174 3077 1174 3057 0 1")) << name;
    }
    // A caisson is not divided: no division points, only the head lines.
    EXPECT_EQ(read_crlf_lines("VOK_DVL0.CSV").size(), 2u);
}

// The drawings wallcalc's weight reports place exist once both engines have
// run in the example's folder, and every drawing blockplot wrote reads clean.
TEST_F(BlockplotDrawings, ExamplesGiveTheDrawingsTheWeightReportsName) {
    std::string bin = ENGINE_PATH;
    std::string wallcalc = bin.substr(0, bin.rfind('/') + 1) + "wallcalc";
    for (const char *example : {"caisson-quay", "block-wall-lblock", "cellular-wave"}) {
        SCOPED_TRACE(example);
        ScratchFolder::TearDown();
        ScratchFolder::SetUp();
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
        EngineRun calc = run_engine(wallcalc);
        ASSERT_EQ(calc.exit_code, 0) << calc.messages;
        EngineRun plot = run_engine(ENGINE_PATH);
        ASSERT_EQ(plot.exit_code, 0) << plot.messages;
        int named = 0;
        for (int k = 0; k < 7; k++) {
            std::string report = "VOK" + std::to_string(k) + "3BLK.PDT";
            if (!file_exists(report)) continue;
            for (const std::string &l : read_crlf_lines(report)) {
                size_t at = l.find("M_BLKDV");
                if (at == std::string::npos) at = l.find("M_FRKDV");
                if (at == std::string::npos) continue;
                std::string name = l.substr(at);
                named++;
                EXPECT_TRUE(file_exists(name)) << report << " names " << name;
                EXPECT_TRUE(pzk_is_valid(name)) << name;
            }
        }
        EXPECT_GT(named, 0);
    }
}

// The two-block wall with R.W.L. at the rectangle's top (+1.0). Its weight
// is taken in two pieces, 8.0 x (1.0 - 1.0) x 23 above R.W.L. and 8.0 x
// (1.0 - (-1.0)) x 24 below; its buoyancy, the top within 0.0001 of R.W.L.,
// in one, 8.0 x 2.0. The whole-block drawing numbers A's pieces as the weight
// report does: 1 at the top (page x 3600 - trunc(2.3214 x 523.75) + 25 =
// 2410), 2 at 0.0 (3600 - trunc(1.3214 x 523.75) + 25 = 2933), both at x 4.0
// (page y 3107, as above), with R.W.L. drawn along the top at page x 2385
// from x 0 (5190) to x 8 (1000); the buoyant part is one piece 1 at 0.0.
TEST_F(BlockplotDrawings, RectangleWithItsTopOnRwlIsNumberedAsItsWeightIs) {
    WallInput in = two_block_wall();
    in.rwl = 1.0;
    write_two_block_wall(in);
    std::string bin = ENGINE_PATH;
    std::string wallcalc = bin.substr(0, bin.rfind('/') + 1) + "wallcalc";
    EngineRun calc = run_engine(wallcalc);
    ASSERT_EQ(calc.exit_code, 0) << calc.messages;
    EngineRun plot = run_engine(ENGINE_PATH);
    ASSERT_EQ(plot.exit_code, 0) << plot.messages;
    std::string report = lines_text(read_utf8_lines("VOK03BLK.PDT"), "\n");
    EXPECT_NE(report.find("01  1\n02        8.000× 0.000×23.000\n"), std::string::npos);
    EXPECT_NE(report.find("01  2\n02        8.000× 2.000×24.000\n"), std::string::npos);
    EXPECT_NE(report.find("$0  VOK_BK03.PFM\n01  1\n02        8.000× 2.000×11.100\n"), std::string::npos);
    std::string whole = lines_text(read_crlf_lines("M_BLKDV0.PZK"), "\n");
    EXPECT_NE(whole.find("K 2410 3107   50   50   90 2\n1\nK 2933 3107   50   50   90 2\n2\n"
                         "L 2385 5190 2385 1000 1 1\n"),
              std::string::npos);
    std::string buoyant = lines_text(read_crlf_lines("M_FRKDV0.PZK"), "\n");
    EXPECT_NE(buoyant.find("B\nK 2933 3107   50   50   90 2\n1\nL 1175"), std::string::npos);
    for (const char *name : {"M_BLKDV0.PZK", "M_FRKDV0.PZK"}) {
        EXPECT_TRUE(pzk_is_valid(name)) << name;
        EXPECT_EQ(read_bytes(name), read_bytes(blockplot_fixture("rect-top-on-rwl/") + name)) << name;
    }
}

}  // namespace
