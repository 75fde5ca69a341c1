// The earth-pressure step of a case: the report of each earth-pressure input
// mode, the residual water rules of the case, and wallcalc runs on a complete
// input folder: a report per computed case, the earth-pressure and residual
// water sums of ordinary and seismic cases, and the warning answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "common/read_condition.h"
#include "earth_pressure_fixture.h"
#include "support/run_engine.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/load_steps.h"

namespace {

using EarthPressureStep = EarthPressureTest;

std::vector<std::string> lines_after(const std::vector<std::string> &lines, const std::string &marker) {
    auto it = std::find(lines.begin(), lines.end(), marker);
    if (it == lines.end()) return {};
    return std::vector<std::string>(it + 1, lines.end());
}

TEST_F(EarthPressureStep, GivenForcesWriteOnlyTheResidualWaterSection) {
    // Case 0 (L.W.L. ordinary), forces given for the check point; R.W.L. 0.6
    // over L.W.L. 0 acts: triangle 10.1 x 0.6 = 6.06 over 0.6 -> 1.818 at
    // 10 + 0.2 = 10.2: 18.5436 -> 18.544; rectangle 6.06 x 10 = 60.600 at 5: 303.000.
    set_wall_back(0, {10, 10}, {2.5, -10}, 0, -10);
    ep_input_mode = 2;
    dap_cases[0][0].given = 1;
    dap_cases[0][0].ph = 120.5;
    dap_cases[0][0].pv = 30.25;
    dap_cases[0][0].mh = 400.0;
    dap_cases[0][0].mv = 250.0;
    water_levels[0] = 1.8;
    water_levels[1] = 0.0;
    water_levels[2] = 0.6;
    calc_dat();
    EXPECT_DOUBLE_EQ(g[0].ph, 120.5);
    EXPECT_DOUBLE_EQ(g[0].pv, 30.25);
    EXPECT_DOUBLE_EQ(g[0].mph, 400.0);
    EXPECT_DOUBLE_EQ(g[0].mpv, 250.0);
    EXPECT_NEAR(g[0].pw, 62.418, 1e-9);
    EXPECT_NEAR(g[0].mpw, 321.544, 1e-9);
    std::vector<std::string> lines = read_utf8_lines("VOK02DAT.PDT");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[2], "$M0 常  時 (L.W.L. +0.000m) 安定計算");
    EXPECT_EQ(lines[3], "$1  1行.PFM");
    EXPECT_EQ(lines[4], "$M1 土圧及び水圧の算定");
    EXPECT_EQ(lines[5], "$0  1行.PFM");
    EXPECT_EQ(lines[6], "$M2 残留水圧及びモーメント");
    EXPECT_EQ(lines[7], "$0  VOK_ZSU.PFM");
    EXPECT_EQ(lines.back(), "$E");
    dap_cases[0][0] = DapPoint{};
}

TEST_F(EarthPressureStep, GivenIntensitiesStartAtTheForces) {
    // Intensities 0 and 20 over the 12.5 m layer (R.W.L. -12 below the wall,
    // above the front level -13): one triangle 0.5 x 20 x 12.5 = 125.000 at
    // 2.5 - 2 x 12.5 / 3 + 10 = 4.167: 520.875.
    set_wall_back(0, {10, 10}, {2.5, -10}, 0, -10);
    ep_input_mode = 1;
    ep_coeff_mode = 1;
    dap_cases[0][0].given = 1;
    dap_cases[0][0].interval_count = 1;
    dap_cases[0][0].level[0][0] = 2.5;
    dap_cases[0][0].level[0][1] = -10.0;
    dap_cases[0][0].p[0][1] = 20.0;
    water_levels[1] = -13.0;
    water_levels[2] = -12.0;
    calc_dat();
    EXPECT_DOUBLE_EQ(d[0].p[0][1], 20.0);
    EXPECT_NEAR(g[0].ph, 125.0, 1e-9);
    EXPECT_NEAR(g[0].mph, 520.875, 1e-9);
    std::vector<std::string> lines = read_utf8_lines("VOK02DAT.PDT");
    std::vector<std::string> after = lines_after(lines, "$0  1行.PFM");
    ASSERT_GE(after.size(), 3u);
    // No coefficient or intensity section; the plain force heading even with
    // the horizontal-intensity option.
    EXPECT_EQ(after[0], "$M2 土  圧");
    EXPECT_EQ(after[1], "$0  VOK_DAT.PFM");
    EXPECT_EQ(after[2], "00   PG");
    // R.W.L. below the wall bottom: no residual water at any point.
    EXPECT_EQ(zsu[0].state, 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01    残留水位が堤体底面より下に位置するため残留水圧は作用しない"), lines.end());
    dap_cases[0][0] = DapPoint{};
}

TEST_F(EarthPressureStep, ResidualWaterRulesOfTheCase) {
    const struct {
        int wave, tide, off;
        double rwl, front;
        int state;
        std::string line;
    } table[] = {
        {1, 0, 1, 1.0, 0.0, 0, "01    残留水圧は考慮しない"},
        {0, 1, 0, 1.8, 0.0, 0, "01    H.W.L.時は水位差0.0のため、残留水圧は作用しない"},
        // 0.0004 above the front level rounds to no difference.
        {0, 0, 0, 0.6004, 0.6, 1, "02      R.W.L. =  +0.600    前面水位 =  +0.600"},
        {0, 0, 0, 0.6006, 0.6, 3, "$0  VOK_ZSU1.PFM"},
        // At the wall bottom the pressure still acts (and reaches nothing).
        {0, 0, 0, -10.0, -11.0, 2, "02    a点 < -10.000m 面 >  この検討面で残留水圧は作用しない"},
        {0, 0, 0, -10.5, -11.0, 2, "01    残留水位が堤体底面より下に位置するため残留水圧は作用しない"},
    };
    for (const auto &row : table) {
        reset_earth_pressure_records();
        set_wall_back(0, {10, 10}, {2.5, -10}, 0, -10);
        ep_input_mode = 2;
        wave_mode = row.wave;
        tide_index = row.wave ? 2 : row.tide;
        dap_cases[case_number()][0].given = 1;
        wave_conditions.resid_water_off[0] = row.off;
        water_levels[0] = 1.8;
        water_levels[1] = row.front;
        water_levels[2] = row.rwl;
        g[0].pw = 99.0;
        calc_dat();
        EXPECT_EQ(zsu[0].state, row.state) << row.line;
        if (row.state != 3) {
            EXPECT_EQ(g[0].pw, 0.0) << row.line;
        }
        char name[16];
        snprintf(name, sizeof name, "VOK%d2DAT.PDT", row.wave ? 4 : 2 * row.tide);
        std::vector<std::string> lines = read_utf8_lines(name);
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << row.line;
    }
    for (DapCase &c : dap_cases) c[0] = DapPoint{};
}

// The default wall of the input writer: a 12.5 m vertical wall back at x 10
// from +2.5 to -10, check point (0, -10), phi 30, delta 15, wet 18, submerged
// 10; surcharge 10 (ordinary) and 5 (seismic) from x 10; R.W.L. 0.6 over
// L.W.L. 0; k' given 0.15.
//   ordinary: Ka 0.3014; layers 2.5..0.6 (gh 34.2) and 0.6..-10 (gh 106.0):
//     p 3.014, 13.322 (44.2 x 0.3014 = 13.3219), 13.322, 45.270 (150.2 x 0.3014 = 45.2703)
//     P 2.863, 12.656, 70.607, 239.931; x cos 15 = 0.966: 2.766, 12.226, 68.206, 231.773
//     ph = 314.971; x sin 15 = 0.259: 0.742, 3.278, 18.287, 62.142: pv = 84.449, mpv = 844.490
//   seismic: theta 8.53, Ka 0.4073, w 5:
//     p 2.036 (2.0365, a half to even), 15.966, 15.966, 59.140 (145.2 x 0.4073 = 59.13996)
//     P 1.934, 15.168, 84.620, 313.442; x 0.966: 1.868, 14.652, 81.743, 302.785: ph = 401.048
//   residual water in both L.W.L. cases: pw 62.418, mpw 321.544
TEST_F(EarthPressureStep, SeismicCaseReplacesTheOrdinaryCaseForces) {
    write_wall_input(WallInput{});
    EXPECT_EXIT(
        {
            read_jkn_cal();
            read_blk_cal();
            read_knt_cal();
            save_restore_inputs(0);
            wall_crown_y = crown_level_input;
            calc_wall_bottom();
            tide_index = 0;
            seismic_index = 0;
            prepare_surcharge_zones();
            calc_dat();
            FILE *out = fopen("sums.txt", "w");
            fprintf(out, "%.3f %.3f %.3f %.3f %.3f\n", g[0].ph, g[0].pv, g[0].mpv, g[0].pw, g[0].mpw);
            // The seismic case of the same tide level: no clearing between.
            seismic_index = 1;
            save_restore_inputs(1);
            calc_dat();
            fprintf(out, "%.3f %.3f %.3f\n", g[0].ph, g[0].pw, g[0].mpw);
            fclose(out);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_bytes("sums.txt"), "314.971 84.449 844.490 62.418 321.544\n401.048 62.418 321.544\n");
}

TEST_F(EarthPressureStep, WallcalcWritesTheReportOfEveryComputedCase) {
    WallInput in;
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.tide_level[0] = 1.0;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    const char *titles[5] = {"土圧及び残留水圧 〈常  時 L.W.L.〉", "土圧及び残留水圧 〈地震時 L.W.L.〉",
                             "土圧及び残留水圧 〈常  時 H.W.L.〉", "土圧及び残留水圧 〈地震時 H.W.L.〉",
                             "土圧及び残留水圧　[引波時 TIDE1]"};
    for (int k = 0; k < 5; k++) {
        char name[16];
        snprintf(name, sizeof name, "VOK%d2DAT.PDT", k);
        std::vector<std::string> lines = read_utf8_lines(name);
        ASSERT_FALSE(lines.empty()) << name;
        EXPECT_EQ(lines[0], titles[k]);
        EXPECT_EQ(lines.back(), "$E") << name;
    }
    std::vector<std::string> lwl = read_utf8_lines("VOK02DAT.PDT");
    std::vector<std::string> total = lines_after(lwl, "$0  VOK_DHV4.PFM");
    ASSERT_GE(total.size(), 2u);
    EXPECT_EQ(total[0], "01   314.971");
    EXPECT_EQ(read_utf8_lines("VOK42DAT.PDT")[2], "$M0 引き波時(TIDE1 +1.000m) 安定計算");
}

TEST_F(EarthPressureStep, WarningAnswersOfARun) {
    // A wall back leaning far over its toe, from (10, 2.5) to (-17, -10):
    // psi = atan2(-12.5, -27) + 90 = -65.16 -> -65.2, and phi 30 >= 90 - 65.2: the two
    // ordinary cases ask (the seismic ones, with theta 8.53, stay in range).
    WallInput in;
    in.check_points[0].ep_x = {10.0, -17.0};
    write_wall_input(in);
    EngineRun yes = run_engine(ENGINE_PATH, "yes,yes");
    EXPECT_EQ(yes.exit_code, 0) << yes.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    // Ka taken as 0.0: no intensity at all in the ordinary L.W.L. case.
    std::vector<std::string> lines = read_utf8_lines("VOK02DAT.PDT");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "06  0.0000"), lines.end());

    EngineRun no = run_engine(ENGINE_PATH, "no,no");
    EXPECT_EQ(no.exit_code, 0) << no.messages;

    EngineRun cancel = run_engine(ENGINE_PATH, "cancel");
    EXPECT_EQ(cancel.exit_code, 1);
    EXPECT_FALSE(file_exists("mode.flg"));
    EXPECT_NE(cancel.messages.find("壁面が傾斜しすぎているためψ=-65.20"), std::string::npos) << cancel.messages;
}

}  // namespace
