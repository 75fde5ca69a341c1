// The water-side loads in whole runs of wallcalc: the seismic cases report the
// dynamic water pressure, each studied wave tide level the negative wave
// pressure and uplift, and the cases keep their force and moment pairs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/run_driver.h"

namespace {

using WaterLoadsRun = ScratchFolder;

// The default wall (a 10 m body from -10.0 to +2.5, ground at its bottom,
// k 0.15, gw 10.1) built of two blocks meeting at -5.0, with a check plane
// there besides the one at the bottom.
WallInput two_plane_wall() {
    WallInput in;
    in.blocks[0].height = 5.0;
    BlockSpec top;
    top.y0 = -5.0;
    top.height = 7.5;
    in.blocks.push_back(top);
    CheckSpec upper;
    upper.y = -5.0;
    upper.related = {1};
    upper.ep_y = {2.5, -5.0};
    in.check_points[0].related = {0, 1};
    in.check_points.push_back(upper);
    return in;
}

// Two wave tide levels: slot 0 S 0.0, H 2, T 8 s over -12 (standing); slot 1
// S 0.5, H 5, T 8 s over -8 (h' 8.5 <= 10, breaking). Toes at x 0 and 10.
WallInput wave_wall() {
    WallInput in = two_plane_wall();
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.tide_used[1] = 1;
    in.tide_level[1] = 0.5;
    in.wave_height[0] = 2.0;
    in.wave_height[1] = 5.0;
    in.period[0] = in.period[1] = 8.0;
    in.bed_level[0] = -12.0;
    in.bed_level[1] = -8.0;
    return in;
}

struct Pair {
    double force, moment;
};

// Runs the batch in a child process and returns, for each case 0..6 and check
// point 0..1, the pairs of one force column.
std::vector<Pair> run_and_collect(int column) {
    std::vector<Pair> out;
    EXPECT_EXIT(
        {
            run_batch();
            FILE *fp = fopen("pairs.txt", "w");
            for (int k = 0; k < 7; k++) {
                for (int j = 0; j < 2; j++) {
                    const CaseResult &r = case_results[k];
                    fprintf(fp, "%.6f %.6f\n", r.index < 0 ? -1.0 : r.force[column][j], r.moment[column][j]);
                }
            }
            fclose(fp);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    FILE *fp = fopen("pairs.txt", "r");
    if (fp == nullptr) return out;
    Pair p;
    while (fscanf(fp, "%lf %lf", &p.force, &p.moment) == 2) out.push_back(p);
    fclose(fp);
    return out;
}

TEST_F(WaterLoadsRun, SeismicCasesReportTheDynamicWaterPressure) {
    write_wall_input(two_plane_wall());
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_FALSE(file_exists("VOK02DSA.PDT"));
    EXPECT_FALSE(file_exists("VOK22DSA.PDT"));
    // L.W.L. 0.0 over the bottom -10: H = 10. Plane -10 (y 10): p = 1.325625 x
    // 10 = 13.25625; P = 0.88375 x 100 = 88.375; arm 4; M 353.5.
    // Plane -5 (y 5): p = 1.325625 x 7.071068 = 9.37358; P = 0.88375 x
    // 3.162278 x 11.180340 = 31.24528; arm 2; M = 62.490.
    std::vector<std::string> low = read_utf8_lines("VOK12DSA.PDT");
    ASSERT_FALSE(low.empty());
    EXPECT_EQ(low[0], "動水圧　　　　　 〈地震時 L.W.L.〉");
    for (const char *line : {"05  10.000", "00  a点 < -10.000m 面 >", "06   13.256", "07   88.375", "08    4.000",
                             "09   353.500", "00  b点 <  -5.000m 面 >", "06    9.374", "07   31.245", "09    62.490"}) {
        EXPECT_TRUE(has_line(low, line)) << line;
    }
    // H.W.L. 1.8: H = 11.8. Plane -10: p = 1.325625 x 11.8 = 15.64238;
    // P = 0.88375 x 139.24 = 123.05335; arm 4.72; M = 580.81016.
    std::vector<std::string> high = read_utf8_lines("VOK32DSA.PDT");
    ASSERT_FALSE(high.empty());
    EXPECT_EQ(high[0], "動水圧　　　　　 〈地震時 H.W.L.〉");
    for (const char *line : {"05  11.800", "06   15.642", "07  123.053", "08    4.720", "09   580.810"}) {
        EXPECT_TRUE(has_line(high, line)) << line;
    }
    EXPECT_EQ(high.back(), "$E");
}

TEST_F(WaterLoadsRun, SeismicCasesKeepTheDynamicWaterPairs) {
    write_wall_input(two_plane_wall());
    std::vector<Pair> p = run_and_collect(COL_PDW);
    ASSERT_EQ(p.size(), 14u);
    // Ordinary cases 0 and 2: none.
    EXPECT_EQ(p[0].force, 0.0);
    EXPECT_EQ(p[4].force, 0.0);
    // Case 1 (L.W.L.), planes -10 and -5; case 3 (H.W.L.) plane -5: y 6.8,
    // P = 0.88375 x 3.435113 x 17.732456 = 53.83117; arm 2.72; M = 146.42032.
    EXPECT_NEAR(p[2].force, 88.375, 1e-6);
    EXPECT_NEAR(p[2].moment, 353.5, 1e-6);
    EXPECT_NEAR(p[3].force, 31.245, 1e-6);
    EXPECT_NEAR(p[3].moment, 62.49, 1e-6);
    EXPECT_NEAR(p[6].force, 123.053, 1e-6);
    EXPECT_NEAR(p[6].moment, 580.81, 1e-6);
    EXPECT_NEAR(p[7].force, 53.831, 1e-6);
    EXPECT_NEAR(p[7].moment, 146.42, 1e-6);
}

TEST_F(WaterLoadsRun, EachWaveTideLevelReportsItsNegativePressureAndUplift) {
    write_wall_input(wave_wall());
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_FALSE(file_exists("VOK62HAT.PDT"));
    std::vector<std::string> first = read_utf8_lines("VOK42HAT.PDT");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], "負圧及び負の揚圧力[引波時 TIDE1]");
    // Standing wave (see the profile tests): plane -10 pn 147.902, M 705.124;
    // uplift 14.813 over 10 m: 74.065 at 3.333, M 246.858645.
    for (const char *line : {"$M2 波圧強度  (重複波 h=12.000m ＞ 2H= 4.000m)", "00   75.800", "01     147.902",
                             "02       705.124", "01  1/2×  14.813× 10.000 ", "02      74.065", "04     246.859"}) {
        EXPECT_TRUE(has_line(first, line)) << line;
    }
    std::vector<std::string> second = read_utf8_lines("VOK52HAT.PDT");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0], "負圧及び負の揚圧力[引波時 TIDE2]");
    // Breaking wave from S 0.5: triangle 31.562 at 0.5 - 5/3 + 10 = 8.833
    // (M 278.787), rectangle -2..-10: 8 x 25.25 = 202 at 4 (M 808): 233.562, 1086.787.
    for (const char *line : {"$M2 波圧強度  (砕波 h= 8.500m ≦ 2H=10.000m)", "01     233.562", "02      1086.787",
                             "02     126.250", "04     420.791"}) {
        EXPECT_TRUE(has_line(second, line)) << line;
    }
}

TEST_F(WaterLoadsRun, WaveCasesKeepTheirPairs) {
    write_wall_input(wave_wall());
    std::vector<Pair> pn = run_and_collect(COL_PN);
    std::vector<Pair> pun = run_and_collect(COL_PUN);
    ASSERT_EQ(pn.size(), 14u);
    ASSERT_EQ(pun.size(), 14u);
    // Case 4, plane -10: as reported above. Plane -5 splits the second segment
    // at 16.469: 16.036 at 5 - 1.188 = 3.812 (M 61.129), 17.998 x 0.5 x 3.218 =
    // 28.959 at 2.145 (M 62.117), 16.469 x 0.5 x 3.218 = 26.499 at 1.073
    // (M 28.433): 71.494, 151.679; uplift 10 x 0.5 x 16.469 = 82.345 at 3.333
    // (M 274.456).
    EXPECT_NEAR(pn[8].force, 147.902, 1e-6);
    EXPECT_NEAR(pn[8].moment, 705.124, 1e-6);
    EXPECT_NEAR(pn[9].force, 71.494, 1e-6);
    EXPECT_NEAR(pn[9].moment, 151.679, 1e-6);
    EXPECT_NEAR(pun[8].force, 74.065, 1e-6);
    EXPECT_NEAR(pun[8].moment, 246.859, 1e-6);
    EXPECT_NEAR(pun[9].force, 82.345, 1e-6);
    EXPECT_NEAR(pun[9].moment, 274.456, 1e-6);
    // Case 5, plane -5: triangle at 0.5 - 5/3 + 5 = 3.833 (M 120.977),
    // rectangle -2..-5: 3 x 25.25 = 75.75 at 1.5 (M 113.625): 107.312, 234.602.
    EXPECT_NEAR(pn[10].force, 233.562, 1e-6);
    EXPECT_NEAR(pn[10].moment, 1086.787, 1e-6);
    EXPECT_NEAR(pn[11].force, 107.312, 1e-6);
    EXPECT_NEAR(pn[11].moment, 234.602, 1e-6);
    EXPECT_NEAR(pun[11].force, 126.25, 1e-6);
    EXPECT_NEAR(pun[11].moment, 420.791, 1e-6);
    // Case 6 not studied.
    EXPECT_EQ(pn[12].force, -1.0);
}

TEST_F(WaterLoadsRun, WaveDataWithoutPeriodStopTheRun) {
    WallInput in = wave_wall();
    in.period[1] = 0.0;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("TIDE2 (潮位 +0.500m)"), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("T = 0.000s"), std::string::npos) << run.messages;
}

}  // namespace
