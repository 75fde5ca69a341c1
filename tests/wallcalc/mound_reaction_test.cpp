// The spread of the base reaction through the rubble mound at 30 degrees
// +/- theta, the soil column split at the residual water level, and the second
// layer of a two-layer ground from the first layer or from the base.
//
// Base (fixture): trapezoid b = 10, P1 210.030, P2 89.970, theta 14.9 degrees,
// wall bottom y = -5, DS1 = 2 (z1 = -7), DN1 = 3 (z2 = -10), R.W.L. +1.
// T = tan(30 + 14.9) + tan(30 - 14.9) = 0.996515 + 0.269821 = 1.266336.
#include <gtest/gtest.h>

#include <cmath>

#include "bearing_fixture.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_steps.h"

namespace {

using MoundReaction = BearingFixture;

TEST_F(MoundReaction, SpreadAt30DegreesPlusMinusTheta) {
    const struct {
        const char *what;
        int rear_mode, spread_mode, rc;
        double p1, p2;
        double b1, p11, p21;
        bool inclination_shown;
    } rows[] = {
        // b1 = 1.266336 x 2 + 10 = 12.533; mound submerged: w = 2 x 10 = 20;
        // P1' = 10/12.533 x 210.030 + 20 = 187.5816 -> 187.582 (away from zero),
        // P2' = 10/12.533 x 89.970 + 20 = 91.7865 -> 91.787.
        {"30 +/- theta", 0, 0, 0, 210.03, 89.97, 12.533, 187.582, 91.787, true},
        // Rear side at 30 degrees: T = 0.996515 + tan 30 = 1.573866,
        // b1 = 13.148, P1' = 10/13.148 x 210.03 + 20 = 179.7428 -> 179.743,
        // P2' = 88.4285 -> 88.429.
        {"rear at 30", 1, 0, 0, 210.03, 89.97, 13.148, 179.743, 88.429, true},
        // Uniform reaction under the 30-degree option: T = 2 tan 30 = 1.154701,
        // b1 = 12.309, P' = 10/12.309 x 150 + 20 = 141.8621 -> 141.863.
        {"uniform, 30 both sides", 0, 1, 2, 150.0, 150.0, 12.309, 141.863, 141.863, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        rear_spread_mode = row.rear_mode;
        ecc_spread_mode = row.spread_mode;
        area = BearingWork{};
        set_trapezoid(&area);
        area.reaction_case = row.rc;
        area.p1 = row.p1;
        area.p2 = row.p2;
        EXPECT_EQ(calc_mound_reaction(open_report(), 0, 0, &area, 0), 0);
        std::vector<std::string> lines = close_report();
        EXPECT_NEAR(area.b1[0], row.b1, 1e-9);
        EXPECT_NEAR(area.p11[0], row.p11, 1e-9);
        EXPECT_NEAR(area.p21[0], row.p21, 1e-9);
        EXPECT_EQ(area.b_mound[0], area.b1[0]);
        EXPECT_EQ(area.p1_mound[0], area.p11[0]);
        EXPECT_EQ(area.p2_mound[0], area.p21[0]);
        double theta = row.inclination_shown ? 14.9 * M_PI / 180.0 : 0.0;
        EXPECT_NEAR(area.ang_front[0], M_PI / 6.0 + theta, 1e-12);
        EXPECT_NEAR(area.ang_rear[0], M_PI / 6.0 - (row.rear_mode == 1 ? 0.0 : theta), 1e-12);
        EXPECT_TRUE(has_line(lines, row.inclination_shown ? "$0  VOK_JBS2.PFM    VOK_JBS2.PZK" : "$0  VOK_JBS8.PFM"));
        EXPECT_EQ(has_line(lines, "02   400.000"), row.inclination_shown);
        if (row.inclination_shown) {
            EXPECT_TRUE(has_line(lines, "04   14.9"));
            EXPECT_TRUE(has_line(lines, row.rear_mode == 1 ? "13    0.0" : "13   14.9"));
        }
    }
}

TEST_F(MoundReaction, ReportLinesOfTheMound) {
    set_trapezoid(&area);
    calc_mound_reaction(open_report(), 0, 0, &area, 0);
    std::vector<std::string> expected = {
        "$0  VOK_JBS2.PFM    VOK_JBS2.PZK",
        "00   -7.000",
        "01  [砂質土地盤]",
        "02   400.000",
        "03  1500.000",
        "04   14.9",
        "13   14.9",
        "05  10.000",
        "06   2.000",
        "07  12.533",
        "08  210.030",
        "09  10.000× 2.000",
        "10  187.582",
        "11   89.970",
        "12   91.787",
    };
    EXPECT_EQ(close_report(), expected);
}

TEST_F(MoundReaction, SoilColumnSplitAtTheResidualWaterLevel) {
    const struct {
        double rwl;
        double p11, p21;
        const char *line;
    } rows[] = {
        // R.W.L. -6 inside the mound (y -5, z1 -7): 1 m dry, 1 m submerged,
        // w = 18 + 10 = 28: P1' = 167.5816 + 28 -> 195.582, P2' = 71.7865 + 28 -> 99.787.
        {-6.0, 195.582, 99.787, "09  18.000× 1.000 + 10.000× 1.000"},
        // R.W.L. -8 below the mound: w = 2 x 18 = 36.
        {-8.0, 203.582, 107.787, "09  18.000× 2.000"},
        // R.W.L. at the wall bottom: split with nothing dry, the same 20 as submerged.
        {-5.0, 187.582, 91.787, "09  18.000× 0.000 + 10.000× 2.000"},
    };
    for (const auto &row : rows) {
        water_levels[2] = row.rwl;
        area = BearingWork{};
        set_trapezoid(&area);
        calc_mound_reaction(open_report(), 0, 0, &area, 0);
        std::vector<std::string> lines = close_report();
        EXPECT_NEAR(area.p11[0], row.p11, 1e-9);
        EXPECT_NEAR(area.p21[0], row.p21, 1e-9);
        EXPECT_TRUE(has_line(lines, row.line)) << row.rwl;
    }
}

TEST_F(MoundReaction, SecondLayerFromFirstLayerOrFromBase) {
    ground_sections[0].ground_type = 2;
    const struct {
        const char *what;
        int mode;
        double rwl;
        double b2, p12, p22;
        std::vector<std::string> column;
    } rows[] = {
        // From the first layer: b2 = 1.266336 x 3 + 12.533 = 16.332; w = 3 x 8 = 24;
        // P1'' = 12.533/16.332 x 187.582 + 24 = 167.9484 -> 167.949,
        // P2'' = 12.533/16.332 x 91.787 + 24 = 94.4364 -> 94.437.
        {"from the first layer", 0, 1.0, 16.332, 167.949, 94.437, {"09   8.000× 3.000"}},
        // From the base over DS1 + DN1 = 5: b2 = 1.266336 x 5 + 10 = 16.332;
        // w = 2 x 10 + 3 x 8 = 44; P1'' = 10/16.332 x 210.03 + 44 = 172.6003 -> 172.601,
        // P2'' = 10/16.332 x 89.97 + 44 = 99.0882 -> 99.089.
        {"from the base", 1, 1.0, 16.332, 172.601, 99.089, {"09  10.000× 2.000 +  8.000× 3.000"}},
        // From the base, R.W.L. -6 inside the mound, gamma_a' != gamma_b':
        // w = 1 x 18 + 1 x 10 + 3 x 8 = 52; 10/16.332 x 210.03 = 128.6003,
        // P1'' = 180.6003 -> 180.601 (away from zero); 10/16.332 x 89.97 = 55.0881,
        // P2'' = 107.0881 -> 107.089.
        {"from the base, water in the mound", 1, -6.0, 16.332, 180.601, 107.089,
         {"09  18.000× 1.000 + 10.000× 1.000", "14  +  8.000× 3.000"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        second_layer_mode = row.mode;
        water_levels[2] = row.rwl;
        area = BearingWork{};
        set_trapezoid(&area);
        area.b1[0] = 12.533;
        area.p11[0] = 187.582;
        area.p21[0] = 91.787;
        if (row.mode == 0) {
            calc_layer2_reaction(open_report(), 0, 0, &area, 0);
        } else {
            calc_layer2_reaction_base(open_report(), 0, 0, &area, 0);
        }
        std::vector<std::string> lines = close_report();
        EXPECT_NEAR(area.b2[0], row.b2, 1e-9);
        EXPECT_NEAR(area.p12[0], row.p12, 1e-9);
        EXPECT_NEAR(area.p22[0], row.p22, 1e-9);
        EXPECT_TRUE(has_line(lines, "00  -10.000"));
        EXPECT_TRUE(has_line(lines, "01  [粘性土地盤]"));
        for (const std::string &l : row.column) EXPECT_TRUE(has_line(lines, l)) << l;
    }
}

TEST_F(MoundReaction, CohesiveGroundTakesItsDepthFromDn) {
    // Type 3: DS1 := DN1 = 3, z1 = -8; b1 = 1.266336 x 3 + 10 = 13.799;
    // w = 3 x 10 = 30; P1' = 10/13.799 x 210.03 + 30 = 182.2066 -> 182.207.
    // The second-layer values the cohesive check reads are the first layer's.
    ground_sections[0].ground_type = 3;
    set_trapezoid(&area);
    calc_mound_reaction(open_report(), 0, 0, &area, 0);
    std::vector<std::string> lines = close_report();
    EXPECT_EQ(ground_sections[0].ds[0], 3.0);
    EXPECT_EQ(ground_sections[0].ds[1], 4.0);
    EXPECT_NEAR(area.b1[0], 13.799, 1e-9);
    EXPECT_NEAR(area.p11[0], 182.207, 1e-9);
    EXPECT_EQ(area.b2[0], area.b1[0]);
    EXPECT_EQ(area.p12[0], area.p11[0]);
    EXPECT_EQ(area.p22[0], area.p21[0]);
    EXPECT_TRUE(has_line(lines, "00   -8.000"));
    EXPECT_TRUE(has_line(lines, "01  [粘性土地盤]"));
}

TEST_F(MoundReaction, SpreadWidthOfZeroOrLessStopsTheRun) {
    // With no base width and no depth to spread over, b1 = t x 0 + 0 = 0: the
    // intensity b / b1 x P1 would be 0/0; with a base of -1 (a fault upstream)
    // b1 = -1 would turn the reaction negative. Both stop, naming the section.
    for (double base : {0.0, -1.0}) {
        SCOPED_TRACE(base);
        area = BearingWork{};
        set_trapezoid(&area);
        area.b = base;
        ground_sections[0].ds[0] = 0.0;
        remove("mode.flg");
        EXPECT_EXIT(calc_mound_reaction(open_report(), 0, 0, &area, 0), ::testing::ExitedWithCode(1),
                    "\\[error\\] Ａ断面の支持力検討：荷重の分散幅が .* \\(m\\) になり、地盤反力を分散できません");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(MoundReaction, LoadInclinedSoFarThatTheSpreadRunsLevelStopsTheRun) {
    // At a load inclination of 60 degrees the front spread line leaves the
    // base at 30 + 60 = 90 degrees: b1 = (tan 90 + tan -30) x DS1 + b is no
    // width of any ground (tan 90 is 1.6e16 in floating point). The run stops
    // naming the section and the inclination, not a report field.
    set_trapezoid(&area);
    area.theta = 60.0;
    remove("mode.flg");
    EXPECT_EXIT(calc_mound_reaction(open_report(), 0, 0, &area, 0), ::testing::ExitedWithCode(1),
                "\\[error\\] Ａ断面の支持力検討：荷重の傾斜角 θ = 60\\.0° では荷重の分散線が水平になり、");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(MoundReaction, SpreadLineRunningLevelStopsEveryMethodOfTheSection) {
    // H = +-1500 tan 60 = +-2598.076 over V = 1500 gives theta = atan(+-1.732051)
    // = +-60.0 to a tenth of a degree: at +60 the front line leaves the base at 30 + 60
    // = 90 degrees, at -60 the rear one at 30 - (-60). The older method
    // spreads through the mound; the newer one first judges the upper layer,
    // sandy or cohesive, from the same lines (the cohesive judgement printed
    // r = 4.7e15 and stopped on the report field). Each stops naming the
    // section and the inclination before any step uses the lines.
    const struct {
        int standard, type;
        double h;
        const char *theta;
    } rows[] = {
        {1, 1, 2598.076, "60\\.0"},
        {0, 1, -2598.076, "-60\\.0"},
        {0, 3, -2598.076, "-60\\.0"},
        {0, 3, 2598.076, "60\\.0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        area = BearingWork{};
        set_trapezoid(&area);
        set_loads(1500.0, row.h, 9000.0, 2500.0, 10.0);
        design_standard = row.standard;
        ground_sections[0].ground_type = row.type;
        remove("mode.flg");
        EXPECT_EXIT(check_bearing_sections(open_report(), 0, &area, 0), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] Ａ断面の支持力検討：荷重の傾斜角 θ = ") + row.theta +
                        "° では荷重の分散線が水平になり、");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
    // Just short of it, at 59.9 degrees either way, the lines still spread.
    for (double theta : {59.9, -59.9}) {
        area.theta = theta;
        check_spread_lines(0, &area);
    }
}

}  // namespace
