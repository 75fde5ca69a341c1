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

}  // namespace
