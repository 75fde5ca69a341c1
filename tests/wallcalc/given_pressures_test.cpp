// Given earth pressures on the check points: given intensities act at the
// levels where the file gives them, whatever layers the split of the wall back
// at R.W.L. makes; intervals that leave part of the wall back without pressure,
// and a computed case or check point that the file does not give, stop the run
// instead of taking no earth pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "earth_pressure_fixture.h"
#include "support/run_engine.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/load_steps.h"

namespace {

using GivenPressures = EarthPressureTest;

// A vertical wall back at x 10 through the given levels, check point (0, -10),
// every layer phi 30, delta 15; case 0 (L.W.L. ordinary, L.W.L. 0) with the
// given R.W.L.; the given-earth-pressure file of the text read in the mode
// (1 intensities, 2 forces).
void given_case(const std::vector<double> &levels, double rwl, const std::string &dap, int mode = 1) {
    reset_earth_pressure_records();
    set_wall_back(0, std::vector<double>(levels.size(), 10.0), levels, 0.0, -10.0);
    for (int k = 0; k < 3; k++) set_layer_soil(0, k, 30.0, 15.0, 15.0, 18.0, 10.0, 20.0);
    water_levels[0] = 1.8;
    water_levels[1] = 0.0;
    water_levels[2] = rwl;
    write_bytes("VOKDAP.CAL", dap);
    ep_input_mode = mode;
    read_dap_cal();
}

// One interval from +2.0 to -10.0 with 4 -> 75 kN/m2, and the same diagram as
// two intervals broken at -3.0 (4 -> 40 -> 75).
const char *const kOneInterval = "H\n0\n1\n2\n2.0,-10.0,4,75\nEND\n";
const char *const kTwoIntervals = "H\n0\n1\n3\n2.0,-3.0,4,40\n-3.0,-10.0,40,75\nEND\n";

TEST_F(GivenPressures, IntensitiesActWhereTheyAreGivenWhateverTheSplitAtRwl) {
    // The components take cos(psi + delta) = cos 15 = 0.966 (rounded).
    // One interval: the diagram's force is (4 + 75) / 2 x 12 = 474, horizontal
    // 474 x 0.966 = 457.884, its moment about -10: triangles 1/2 x 4 x 12 = 24 at
    // 8 and 1/2 x 75 x 12 = 450 at 4: 1992 x 0.966 = 1924.272.
    //   R.W.L. +0.5 inside: layers +2.0..+0.5 and +0.5..-10.0, p at +0.5 =
    //   4 + 71 x 1.5 / 12 = 12.875; triangles 3.000, 9.656, 67.594, 393.750 (474.000)
    //   x 0.966: 2.898, 9.328, 65.296, 380.362 (380.3625 a half, to even) = 457.884.
    // Two intervals: (4 + 40) / 2 x 5 + (40 + 75) / 2 x 7 = 110 + 402.5 = 512.5,
    // horizontal 495.075; moment 10 x 10.333 + 100 x 8.667 + 140 x 4.667 + 262.5 x
    // 2.333 = 2235.833, x 0.966 = 2159.815.
    //   R.W.L. +0.5 in the upper: p at +0.5 = 4 + 36 x 1.5 / 5 = 14.8; triangles
    //   3.000, 11.100, 25.900, 70.000, 140.000, 262.500 (512.500) x 0.966:
    //   2.898 + 10.723 + 25.019 + 67.620 + 135.240 + 253.575 = 495.075.
    // The moments' arms are rounded to 0.001 m, so a moment lies within 0.0005 x
    // the force of the diagram's (0.3 for these); an interval on the wrong layer
    // is off by hundreds.
    const struct {
        const char *what;
        std::vector<double> levels;
        double rwl;
        const char *dap;
        double ph, mph;
    } rows[] = {
        {"R.W.L. above the interval", {2.0, -10.0}, 3.0, kOneInterval, 457.884, 1924.272},
        {"R.W.L. inside the interval", {2.0, -10.0}, 0.5, kOneInterval, 457.884, 1924.272},
        {"intervals already split at R.W.L.", {2.0, -10.0}, 0.5,
         "H\n0\n1\n3\n2.0,0.5,4,12.875\n0.5,-10.0,12.875,75\nEND\n", 457.884, 1924.272},
        {"R.W.L. at the boundary of two intervals", {2.0, -3.0, -10.0}, -3.0, kTwoIntervals, 495.075, 2159.815},
        {"R.W.L. inside the upper of two intervals", {2.0, -3.0, -10.0}, 0.5, kTwoIntervals, 495.075, 2159.815},
        // A wall back of no height needs no interval and carries nothing.
        {"no wall back, no interval", {2.0, 2.0}, 0.5, "H\n0\n1\n1\nEND\n", 0.0, 0.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        given_case(row.levels, row.rwl, row.dap);
        calc_dat();
        EXPECT_NEAR(g[0].ph, row.ph, 1e-9);
        EXPECT_NEAR(g[0].mph, row.mph, 0.3);
    }
    // The layer below R.W.L. starts from the diagram's value there.
    given_case({2.0, -10.0}, 0.5, kOneInterval);
    calc_dat();
    EXPECT_EQ(check_points[0].ep_count, 3);
    EXPECT_DOUBLE_EQ(d[0].p[0][1], 12.875);
    EXPECT_DOUBLE_EQ(d[0].p[1][0], 12.875);
    EXPECT_DOUBLE_EQ(d[0].p[1][1], 75.0);
}

TEST_F(GivenPressures, IntervalsThatDoNotCoverTheWallBackStop) {
    const struct {
        const char *what;
        std::vector<double> levels;
        const char *intervals;  // the check point's count line and interval lines
        const char *message;
        double rwl = 0.5;
    } rows[] = {
        {"gap", {2.0, -10.0}, "3\n2.0,-3.0,4,40\n-4.0,-10.0,45,75\n",
         "-3.000～-4.000m に土圧強度の区間がありません。"},
        {"overlap", {2.0, -10.0}, "3\n2.0,-4.0,4,45\n-3.0,-10.0,40,75\n",
         "-3.000～-4.000m で土圧強度の区間が重なっています。"},
        {"above the wall back", {2.0, -10.0}, "2\n3.0,-10.0,0,75\n",
         "区間の高さ \\+3.000m が壁面 \\+2.000～-10.000m の外にあります。"},
        {"no interval", {2.0, -10.0}, "1\n", "壁面 \\+2.000～-10.000m に土圧強度の区間がありません。"},
        // The layer's two triangles cannot carry the break of the diagram.
        {"break inside a layer", {2.0, -10.0}, "3\n2.0,-3.0,4,40\n-3.0,-10.0,40,75\n",
         "壁面の層 \\+0.500～-10.000m の中に区間の境 -3.000m があります。"},
        // The levels are compared within 0.0001 m and printed so that they
        // differ: the layer below R.W.L. +0.5004 begins above the break +0.5.
        {"break just below R.W.L.", {2.0, -10.0}, "3\n2.0,0.5,4,13\n0.5,-10.0,13,75\n",
         "壁面の層 \\+0.5004～-10.000m の中に区間の境 \\+0.500m があります。", 0.5004},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        given_case(row.levels, row.rwl, std::string("H\n0\n1\n") + row.intervals + "END\n");
        remove("mode.flg");
        EXPECT_EXIT(calc_dat(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の ケース0 .*、a点 < -10\\.000m 面 > "
                                "の土圧強度が壁面を覆っていません。\n") +
                        row.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(GivenPressures, ACaseOrCheckPointTheFileLeavesOutStops) {
    const struct {
        const char *what;
        int mode;
        int seismic;
        int points;
        const char *dap;
        const char *message;
    } rows[] = {
        {"intensities, case 1 missing", 1, 1, 1, kOneInterval, "ケース1 .* の土圧がありません。"},
        {"forces, case 1 missing", 2, 1, 1, "H\n0\n1\n10,50,-30,200\nEND\n", "ケース1 .* の土圧がありません。"},
        {"forces, check point b missing", 2, 0, 2, "H\n0\n1\n10,50,-30,200\nEND\n",
         "ケース0 .* に b点 < -10\\.000m 面 > の土圧がありません。"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        given_case({2.0, -10.0}, 0.5, row.dap, row.mode);
        set_wall_back(1, {10.0, 10.0}, {2.0, -10.0}, 0.0, -10.0);
        check_point_count = row.points;
        seismic_index = row.seismic;
        remove("mode.flg");
        EXPECT_EXIT(calc_dat(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の ") + row.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

// The whole run: wallcalc on a wall whose back runs from +2.0 to -10.0, R.W.L.
// +0.5, the given-earth-pressure file as written.
EngineRun run_given(int mode, const int switches[4], const std::string &dap) {
    WallInput in;
    in.check_points[0].ep_y = {2.0, -10.0};
    in.rwl = 0.5;
    in.ep_input_mode = mode;
    for (int k = 0; k < 4; k++) in.case_switches[k] = switches[k];
    write_wall_input(in);
    write_bytes("VOKDAP.CAL", dap);
    remove("mode.flg");
    return run_engine(ENGINE_PATH);
}

TEST_F(GivenPressures, WallcalcTakesTheSplitIntervalWholeAndNeverEndsNormallyWithoutACase) {
    // The one interval +2.0..-10.0 split by R.W.L.: PH = 457.884 as derived above.
    const int lwl_ordinary[4] = {1, 0, 0, 0};
    EngineRun run = run_given(1, lwl_ordinary, "GIVEN\r\n0\r\n1\r\n2\r\n2.0,-10.0,4,75\r\nEND\r\n");
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_NE(run.messages.find("正常終了"), std::string::npos) << run.messages;
    std::vector<std::string> lines = read_utf8_lines("VOK02DAT.PDT");
    auto total = std::find(lines.begin(), lines.end(), "$0  VOK_DHV4.PFM");
    ASSERT_NE(total, lines.end());
    EXPECT_EQ(*(total + 1), "01   457.884");

    // Case 1 (L.W.L. seismic) is computed, the file holds case 0 only.
    const int lwl_both[4] = {1, 1, 0, 0};
    const struct {
        int mode;
        const char *dap;
    } missing[] = {
        {1, "GIVEN\r\n0\r\n1\r\n2\r\n2.0,-10.0,4,75\r\nEND\r\n"},
        {2, "GIVEN\r\n0\r\n1\r\n120,450,600,1900\r\nEND\r\n"},
    };
    for (const auto &m : missing) {
        SCOPED_TRACE(m.mode);
        EngineRun stop = run_given(m.mode, lwl_both, m.dap);
        EXPECT_EQ(stop.exit_code, 1) << stop.messages;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_NE(stop.messages.find("[error] 土圧入力ファイル (VOKDAP.CAL) の ケース1 〈地震時 L.W.L.〉 の土圧がありません。"),
                  std::string::npos)
            << stop.messages;
        EXPECT_EQ(stop.messages.find("正常終了"), std::string::npos) << stop.messages;
    }
}

}  // namespace
