// The wall-weight step as the run driver calls it: the report's sections by
// case, the vertical force, seismic inertia and buoyancy sums at the check
// points, the seismic case that reuses its ordinary case's weights, the stops
// on block sizes that a formula divides by, and a whole run of the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/read_condition.h"
#include "support/run_engine.h"
#include "support/wall_input.h"
#include "wallcalc/loads/load_steps.h"
#include "wallcalc/loads/wall_weight.h"
#include "weight_fixture.h"

namespace {

using WallWeightStep = WeightFixture;

// A caisson of 12000 kN over 20 m with its centroid at (13.5, -2.5), as an
// ordinary case would have left it.
void set_weighed_caisson(int slot) {
    BlockRec &b = block_table[slot];
    b.shape = 2;
    snprintf(b.name, sizeof b.name, "KESON");
    b.caisson.wl[0] = 20.0;
    blk_wt[slot].half[0].w = 12000.0;
    blk_wt[slot].half[0].xg = 13.5;
    blk_wt[slot].half[0].yg = -2.5;
}

void set_rectangle(int slot, const char *name, double x0, double y0, double width, double height) {
    BlockRec &b = block_table[slot];
    b.shape = 1;
    snprintf(b.name, sizeof b.name, "%s", name);
    b.x0 = x0;
    b.y0 = y0;
    b.poly.vx[0] = width;
    b.poly.vy[0] = height;
    b.gamma = b.gamma_sat = 20.0;
    b.gamma_sub = 10.0;
}

TEST_F(WallWeightStep, VerticalForceAndInertiaAtACheckPoint) {
    set_weighed_caisson(0);
    relate(0, {0}, 5.0, -10.0);
    seismic_coeffs[2] = 0.15;
    // Wm = 12000 / 20 = 600.000; arm 13.5 - 5.0 = 8.500; moment 5100.000.
    write_wv_section(report_);
    EXPECT_NEAR(g[0].w, 600.0, 1e-9);
    EXPECT_NEAR(g[0].mw, 5100.0, 1e-9);
    // H = 600 x 0.15 = 90.000; arm -2.5 - (-10) = 7.500; moment 675.000.
    write_inertia_section(report_);
    EXPECT_NEAR(g[0].wh, 90.0, 1e-9);
    EXPECT_NEAR(g[0].mwh, 675.0, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[0], sj("$M2 壁体鉛直力及びモーメント"));
    EXPECT_EQ(l[1], sj("$1  1行.PFM"));
    EXPECT_EQ(l[2], "$R  5");
    EXPECT_EQ(l[3], sj("$0  1行Z.PFM"));
    EXPECT_EQ(l[4], sj("00    a点 < -10.000m 面 >"));
    EXPECT_EQ(l[6], sj("01     重     量                Wv"));
    EXPECT_EQ(l[9], "01  A");
    EXPECT_EQ(l[10], "02  KESON");
    EXPECT_EQ(l[11], "03     12000.000 / 20.000    600.000");
    EXPECT_EQ(l[12], "04     8.500");
    EXPECT_EQ(l[13], "05    5100.000");
    EXPECT_TRUE(has_line(l, "$M2 慣性力及びモーメント"));
    EXPECT_TRUE(has_line(l, "04  0.150"));
    EXPECT_TRUE(has_line(l, "05      90.000"));
    EXPECT_TRUE(has_line(l, "07     675.000"));
}

TEST_F(WallWeightStep, PointsWithoutBlocksAndNumberedLabels) {
    set_weighed_caisson(0);
    // A block name of 14 letters and a double-byte character (16 bytes) keeps
    // 14 bytes in the 15-byte field: the character is not cut in two.
    std::string name = std::string("ABCDEFGHIJKLMN") + sj("ブ");
    snprintf(block_table[0].name, sizeof block_table[0].name, "%s", name.c_str());
    relate(0, {}, 0.0, -5.0);
    relate(1, {}, 0.0, -6.0);
    relate(2, {0}, 0.0, -7.0);
    point_label_mode = 1;
    write_wv_section(report_);
    std::vector<std::string> l = report_lines();
    // The first point has no block: 0 + 4 rows, the head, and totals of 0.
    EXPECT_EQ(l[2], "$R  4");
    EXPECT_EQ(l[4], sj("00    Sec.1 <  -5.000m 面 >"));
    EXPECT_EQ(l[9], "01       0.000");
    // Later points reserve one row more and take the two-line blank form.
    EXPECT_TRUE(has_line(l, "$0  2行Z.PFM"));
    EXPECT_TRUE(has_line(l, "00    Sec.3 <  -7.000m 面 >"));
    EXPECT_TRUE(has_line(l, "02  ABCDEFGHIJKLMN"));
    EXPECT_EQ(g[0].w, 0.0);
    EXPECT_NEAR(g[2].w, 600.0, 1e-9);
}

TEST_F(WallWeightStep, BuoyancyActsOnlyBelowResidualWaterLevel) {
    set_rectangle(0, "R", 0.0, -10.0, 4.0, 8.0);
    relate(0, {0}, 1.0, -10.0);
    relate(1, {0}, 1.0, -5.0);
    water_levels[2] = -5.0;
    calc_blk_buoyancy(report_);
    // 4 x 5 x 10 = 200.000 at x 2.000: per metre 200, arm 1.000, moment 200.
    write_wf_section(report_);
    EXPECT_NEAR(g[0].fw, 200.0, 1e-9);
    EXPECT_NEAR(g[0].mfw, 200.0, 1e-9);
    // R.W.L. exactly at the second plane: no buoyancy there.
    EXPECT_EQ(g[1].fw, 0.0);
    EXPECT_TRUE(has_line(report_lines(), "01    b点 <  -5.000m 面 >   この検討面で浮力は作用しない"));
}

TEST_F(WallWeightStep, OrdinaryCaseReportSections) {
    set_rectangle(0, "R", 0.0, -10.0, 4.0, 8.0);
    set_rectangle(1, "UNUSED", 0.0, -2.0, 4.0, 1.0);
    relate(0, {0}, 0.0, -10.0);
    water_levels[2] = -5.0;
    blk_wt[1].half[0].w = 9.0;
    calc_blk();
    std::vector<std::string> l = read_crlf_lines("VOK03BLK.PDT");
    EXPECT_EQ(l[0], sj("壁体重量及び浮力 CASE0"));
    const char *order[] = {"$M1 壁体重量の算定", "$M2 各ブロックの重量、重心", "$0  VOK_BXY.PFM", "$N2 分割図",
                           "$1                  M_BLKDV0.PZK", "$M2 壁体鉛直力及びモーメント",
                           "$M2 各ブロックの残留水位以下の浮力、浮心", "$0  VOK_FXY.PFM", "$N2 分割図(浮力部分)",
                           "$1                  M_FRKDV0.PZK", "$M2 浮力及びモーメント", "$E"};
    int at = 0;
    for (const char *text : order) {
        int next = line_index(l, text, at);
        EXPECT_GT(next, at - 1) << text;
        if (next >= 0) at = next;
    }
    EXPECT_EQ(l.back(), "$E");
    // A block related at no check point is neither reported nor touched.
    EXPECT_LT(line_index(l, "01    《B:UNUSED》 "), 0);
    EXPECT_EQ(blk_wt[1].half[0].w, 9.0);
    // 4 x 8 x 20 = 640 and 4 x 5 x 10 = 200.
    EXPECT_NEAR(g[0].w, 640.0, 1e-9);
    EXPECT_NEAR(g[0].fw, 200.0, 1e-9);
    EXPECT_EQ(g[0].wh, 0.0);
}

TEST_F(WallWeightStep, SeismicCaseAfterItsOrdinaryCaseReportsInertiaAlone) {
    set_weighed_caisson(0);
    relate(0, {0}, 5.0, -10.0);
    seismic_coeffs[2] = 0.15;
    tide_index = 1;
    seismic_index = 1;
    case_switches[2] = 1;
    // What the ordinary case left must stay.
    g[0].w = 600.0;
    g[0].mw = 5100.0;
    g[0].fw = 111.0;
    g[0].mfw = 222.0;
    water_levels[2] = 5.0;
    calc_blk();
    std::vector<std::string> l = read_crlf_lines("VOK33BLK.PDT");
    EXPECT_EQ(l[0], sj("壁体重量及び浮力 CASE3"));
    EXPECT_EQ(l[2], sj("$M1 地震時の慣性力の算定"));
    EXPECT_EQ(l[3], sj("$1  1行.PFM"));
    EXPECT_EQ(l[4], sj("$M2 慣性力及びモーメント"));
    EXPECT_EQ(l.back(), "$E");
    EXPECT_LT(line_index(l, "$M2 各ブロックの重量、重心"), 0);
    EXPECT_NEAR(g[0].wh, 90.0, 1e-9);
    EXPECT_EQ(g[0].w, 600.0);
    EXPECT_EQ(g[0].fw, 111.0);
    EXPECT_EQ(g[0].mfw, 222.0);
    EXPECT_EQ(blk_wt[0].half[0].w, 12000.0);
}

TEST_F(WallWeightStep, SeismicCaseAloneComputesEverything) {
    set_rectangle(0, "R", 0.0, -10.0, 4.0, 8.0);
    relate(0, {0}, 0.0, -10.0);
    seismic_coeffs[2] = 0.2;
    seismic_index = 1;  // L.W.L., ordinary case switched off
    water_levels[2] = -5.0;
    calc_blk();
    std::vector<std::string> l = read_crlf_lines("VOK13BLK.PDT");
    int wv = line_index(l, "$M2 壁体鉛直力及びモーメント");
    int inertia = line_index(l, "$M2 慣性力及びモーメント");
    int buoy = line_index(l, "$M2 各ブロックの残留水位以下の浮力、浮心");
    EXPECT_GT(wv, line_index(l, "$1                  M_BLKDV0.PZK"));
    EXPECT_GT(inertia, wv);
    EXPECT_GT(buoy, inertia);
    // 640 x 0.2 = 128.000; arm -6 - (-10) = 4.000; moment 512.000.
    EXPECT_NEAR(g[0].wh, 128.0, 1e-9);
    EXPECT_NEAR(g[0].mwh, 512.0, 1e-9);
    EXPECT_NEAR(g[0].fw, 200.0, 1e-9);
}

TEST_F(WallWeightStep, WaveRecedingCaseNamesItsLevelAndDrawings) {
    set_rectangle(0, "R", 0.0, -10.0, 4.0, 8.0);
    relate(0, {0}, 0.0, -10.0);
    wave_mode = 1;
    tide_index = 2;
    wave_tide_index = 1;
    snprintf(wave_conditions.tide_name[1], sizeof wave_conditions.tide_name[1], "TIDE2");
    calc_blk();
    std::vector<std::string> l = read_crlf_lines("VOK53BLK.PDT");
    EXPECT_EQ(l[0], sj("壁体重量及び浮力　[引波時 TIDE2]"));
    EXPECT_TRUE(has_line(l, "$1                  M_BLKDV3.PZK"));
    EXPECT_TRUE(has_line(l, "$1                  M_FRKDV3.PZK"));
    wave_conditions.tide_name[1][0] = '\0';
}

TEST_F(WallWeightStep, SlotsSharingAnOrderPositionGoInSlotOrder) {
    set_rectangle(0, "LAST", 0.0, -10.0, 1.0, 1.0);
    set_rectangle(1, "FIRST", 0.0, -10.0, 1.0, 1.0);
    set_rectangle(2, "SECOND", 0.0, -10.0, 1.0, 1.0);
    block_order[0] = 5;
    block_order[1] = 0;
    block_order[2] = 0;
    relate(0, {0, 1, 2}, 0.0, -10.0);
    water_levels[2] = -20.0;
    calc_blk_weights(report_);
    std::vector<std::string> l = report_lines();
    int first = line_index(l, "01    《A:FIRST》 ");
    int second = line_index(l, "01    《A:SECOND》 ");
    int last = line_index(l, "01    《F:LAST》 ");
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(last, second);
}

// The stops on a block size that a formula divides by: message naming the
// block, status -1, exit code 1.
TEST_F(WallWeightStep, ZeroBlockLengthStops) {
    set_weighed_caisson(0);
    block_table[0].caisson.wl[0] = 0.0;
    relate(0, {0}, 0.0, -10.0);
    EXPECT_EXIT(write_wv_section(report_), ::testing::ExitedWithCode(1), "ブロックA（KESON）: ブロック長");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(WallWeightStep, CellularBlockWithoutCellsAcrossStops) {
    BlockRec &b = block_table[0];
    b.shape = 3;
    snprintf(b.name, sizeof b.name, "CELL");
    b.caisson.cells_along = 1;
    b.caisson.wl[0] = 5.0;
    EXPECT_EXIT(calc_cellular_weight(0, report_, 0), ::testing::ExitedWithCode(1), "ブロックA（CELL）: 横断方向の隔室数");
}

TEST_F(WallWeightStep, SlopedFootingWithoutHaunchHeightStops) {
    BlockRec &b = block_table[0];
    b.shape = 2;
    b.subtype = 2;
    snprintf(b.name, sizeof b.name, "KESON");
    b.caisson.wh[0] = 10.0;
    b.caisson.wb[0] = 8.0;
    b.caisson.wb[1] = 1.0;
    water_levels[2] = 5.0;
    EXPECT_EXIT(calc_caisson_buoyancy(0, report_), ::testing::ExitedWithCode(1), "台形フーチングのハンチ高さ");
}

TEST_F(WallWeightStep, GivenWeightBlockOfNoVolumeStops) {
    BlockRec &b = block_table[0];
    b.shape = 4;
    snprintf(b.name, sizeof b.name, "GIVEN");
    b.given.w_total = 100.0;
    b.given.b = 2.0;
    b.given.h = 3.0;
    EXPECT_EXIT(calc_given_weight_block(0, report_, 0), ::testing::ExitedWithCode(1), "ブロックA（GIVEN）: 寸法");
}

TEST_F(WallWeightStep, InclinedFrontWallWithoutInclinedPartStops) {
    BlockRec &b = block_table[0];
    b.shape = 5;
    b.subtype = 3;
    snprintf(b.name, sizeof b.name, "SLANT");
    b.lblock.wh[0] = 4.0;
    b.lblock.wh[2] = 4.0;
    EXPECT_EXIT(calc_lblock_weight(0, report_, 0), ::testing::ExitedWithCode(1), "前壁傾斜部の高さ");
}

TEST_F(WallWeightStep, PolygonCrossingResidualWaterLevelBeyondTheCutLineStops) {
    // A polygon from x 150 to 160 crossing R.W.L.: the weight's cut line ends
    // at x = 100, so its crossings would be lost and its weight with them.
    BlockRec &b = block_table[0];
    b.shape = 0;
    snprintf(b.name, sizeof b.name, "FAR");
    b.poly.n = 4;
    double vx[4] = {150, 150, 160, 160}, vy[4] = {0, 10, 10, 0};
    for (int i = 0; i < 4; i++) {
        b.poly.vx[i] = vx[i];
        b.poly.vy[i] = vy[i];
    }
    b.gamma = 18.0;
    b.gamma_sat = 20.0;
    relate(0, {0}, 0.0, 0.0);
    water_levels[2] = 5.0;
    EXPECT_EXIT(calc_blk_weights(report_), ::testing::ExitedWithCode(1), "ブロックA（FAR）: 外形が残留水位で切る範囲");
    // The buoyancy's cut line reaches 1000 m: the part below is 10 x 5 x
    // (20 - 10) = 500 at (155, 2.5).
    b.gamma_sub = 10.0;
    calc_blk_buoyancy(report_);
    EXPECT_NEAR(buoyancy(0).w, 500.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 155.0, 1e-9);
}

// The default input: a rectangle 10 x 12.5 from (0, -10), gamma = gamma_sat
// 23, gamma_sub 12.9, one check point at (0, -10), R.W.L. 0.6 at L.W.L. and
// the H.W.L. 1.8 in the H.W.L. cases, kh 0.15, gamma_w 10.1.
TEST_F(WallWeightStep, ReadInputsFillTheForceSummary) {
    write_wall_input(WallInput());
    read_jkn_cal();
    read_blk_cal();
    read_knt_cal();
    // Weight 10 x 12.5 x 23 = 2875.000 at (5, -3.75): arm 5, moment 14375.
    // Buoyancy 10 x (0.6 + 10) x (23 - 12.9) = 1070.600 at x 5: moment 5353.
    calc_blk();
    EXPECT_NEAR(g[0].w, 2875.0, 1e-9);
    EXPECT_NEAR(g[0].mw, 14375.0, 1e-9);
    EXPECT_NEAR(g[0].fw, 1070.6, 1e-9);
    EXPECT_NEAR(g[0].mfw, 5353.0, 1e-9);
    // The seismic case: H = 2875 x 0.15 = 431.250, arm 6.250, moment
    // 2695.3125, a half that goes to the even neighbour: 2695.312.
    seismic_index = 1;
    case_switches[0] = 1;
    calc_blk();
    EXPECT_NEAR(g[0].wh, 431.25, 1e-9);
    EXPECT_NEAR(g[0].mwh, 2695.312, 1e-9);
    EXPECT_NEAR(g[0].fw, 1070.6, 1e-9);
}

TEST_F(WallWeightStep, EngineWritesTheWeightReportOfEveryCase) {
    write_wall_input(WallInput());
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    std::vector<std::string> l0 = read_crlf_lines("VOK03BLK.PDT");
    ASSERT_FALSE(l0.empty());
    EXPECT_TRUE(has_line(l0, "03  = 2875.000"));
    EXPECT_TRUE(has_line(l0, "03  = 1070.600"));
    EXPECT_EQ(l0.back(), "$E");
    std::vector<std::string> l1 = read_crlf_lines("VOK13BLK.PDT");
    EXPECT_EQ(l1[2], sj("$M1 地震時の慣性力の算定"));
    EXPECT_TRUE(has_line(l1, "05     431.250"));
    EXPECT_TRUE(has_line(l1, "07    2695.312"));
    // H.W.L.: R.W.L. 1.8, buoyancy 10 x 11.8 x 10.1 = 1191.800 at y -4.1.
    std::vector<std::string> l2 = read_crlf_lines("VOK23BLK.PDT");
    EXPECT_TRUE(has_line(l2, "03  = 1191.800"));
    EXPECT_TRUE(has_line(l2, "05    -4.100"));
    EXPECT_TRUE(has_line(l2, "$1                  M_FRKDV1.PZK"));
    EXPECT_TRUE(file_exists("VOK33BLK.PDT"));
}

}  // namespace
