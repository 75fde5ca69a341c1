// Dynamic water pressure of the seismic cases: the Westergaard parabola and its
// resultant, the depth limited at the ground in front of the wall, the part
// above a submerged crown, and the report "VOK%1d2DSA.PDT".
#include <gtest/gtest.h>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/dynamic_water_pressure.h"
#include "wallcalc/loads/load_steps.h"
#include "water_loads_fixture.h"

namespace {

// k = 0.15 and gw = 10.1 throughout: 7/8 k gw = 1.325625, 7/12 k gw = 0.88375.
// The resultant is the integral of p = 7/8 k gw sqrt(H t) over 0..y:
// 7/8 k gw sqrt(H) 2/3 y^1.5 = 7/12 k gw sqrt(H) y^1.5; its moment about the
// depth y is 7/8 k gw sqrt(H) (2/3 - 2/5) y^2.5, so the arm is
// (7/8 . 4/15) / (7/12) y = 0.4 y.
TEST(Westergaard, IntensityAndResultantOfTheParabola) {
    const struct {
        double depth, y, p, pf;
    } table[] = {
        // H = y = 11: p = 1.325625 x 11 = 14.581875; P = 0.88375 x 11^2 = 106.93375.
        {11.0, 11.0, 14.582, 106.934},
        // H 11, y 6: p = 1.325625 sqrt(66) = 1.325625 x 8.124038 = 10.76943;
        // P = 0.88375 x 3.316625 x 14.696938 = 43.07771.
        {11.0, 6.0, 10.769, 43.078},
        // H 12, y 1: p = 1.325625 x 3.464102 = 4.592133; P = 0.88375 x 3.464102 = 3.061400.
        {12.0, 1.0, 4.592, 3.061},
        // H 10, y 5: p = 1.325625 x 7.071068 = 9.373584; P = 0.88375 x 3.162278 x 11.180340 = 31.24528.
        {10.0, 5.0, 9.374, 31.245},
    };
    for (const auto &row : table) {
        EXPECT_NEAR(westergaard_intensity(0.15, 10.1, row.depth, row.y), row.p, 1e-9) << row.depth << " " << row.y;
        EXPECT_NEAR(westergaard_resultant(0.15, 10.1, row.depth, row.y), row.pf, 1e-9) << row.depth << " " << row.y;
    }
}

using DynamicWater = WaterLoads;

TEST_F(DynamicWater, EachPlaneTakesTheParabolaDownToTheGround) {
    // H.W.L. +1.0, wall bottom -10.0 (the ground level), crown +3.0: H = 11.
    water_levels[0] = 1.0;
    dsa_at_lwl = 0;
    set_wall(3.0, -10.0);
    set_planes({-10.0, -12.0, -5.0, 1.0, 2.0, -10.00005});
    calc_dsa_planes();
    const struct {
        int state;
        double y, offset, p, pf, arm, m;
    } expected[] = {
        // y = 11: arm 0.4 x 11 = 4.4; M = 106.934 x 4.4 = 470.5096.
        {1, 11.0, 0.0, 14.582, 106.934, 4.400, 470.510},
        // 2 m below the ground: y held at 11, the arm rises by 2: 6.4; M = 684.3776.
        {1, 11.0, 2.0, 14.582, 106.934, 6.400, 684.378},
        // y = 6: arm 2.4, M = 43.078 x 2.4 = 103.3872.
        {1, 6.0, 0.0, 10.769, 43.078, 2.400, 103.387},
    };
    for (int i = 0; i < 3; i++) {
        const DsaPlane &s = dsu[i];
        EXPECT_EQ(s.state, expected[i].state) << i;
        EXPECT_DOUBLE_EQ(s.depth, 11.0);
        EXPECT_NEAR(s.y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(s.offset, expected[i].offset, 1e-9) << i;
        EXPECT_NEAR(s.p, expected[i].p, 1e-9) << i;
        EXPECT_NEAR(s.pf, expected[i].pf, 1e-9) << i;
        EXPECT_NEAR(s.arm, expected[i].arm, 1e-9) << i;
        EXPECT_NEAR(s.m, expected[i].m, 1e-9) << i;
        EXPECT_NEAR(g[i].pdw, expected[i].pf, 1e-9) << i;
        EXPECT_NEAR(g[i].mpdw, expected[i].m, 1e-9) << i;
    }
    // At and above the water level: no pressure.
    for (int i : {3, 4}) {
        EXPECT_EQ(dsu[i].state, 0) << i;
        EXPECT_EQ(dsu[i].p, 0.0);
        EXPECT_EQ(g[i].pdw, 0.0);
        EXPECT_EQ(g[i].mpdw, 0.0);
    }
    // Less than 0.0001 below the ground: no offset, y stays W - Y = 11.00005;
    // p = 1.325625 sqrt(11 x 11.00005) = 14.58191.
    EXPECT_EQ(dsu[5].state, 1);
    EXPECT_EQ(dsu[5].offset, 0.0);
    EXPECT_NEAR(dsu[5].y, 11.00005, 1e-9);
    EXPECT_NEAR(dsu[5].p, 14.582, 1e-9);
}

TEST_F(DynamicWater, SubmergedCrownTakesOffThePartAboveIt) {
    // H.W.L. +2.0, crown +1.0, bottom -10.0: H = y = 12, crown depth 1.
    water_levels[0] = 2.0;
    set_wall(1.0, -10.0);
    set_planes({-10.0});
    calc_dsa_planes();
    const DsaPlane &s = dsu[0];
    EXPECT_EQ(s.state, 2);
    // p = 1.325625 x 12 = 15.9075, a half that goes to the even 15.908;
    // P = 0.88375 x 144 = 127.26; arm 4.8; M = 610.848.
    EXPECT_NEAR(s.p, 15.908, 1e-9);
    EXPECT_NEAR(s.pf, 127.260, 1e-9);
    EXPECT_NEAR(s.arm, 4.800, 1e-9);
    EXPECT_NEAR(s.m, 610.848, 1e-9);
    // Crown part over 1 m: p 4.592, P 3.061, acting 0.4 + (12 - 1) = 11.4
    // above the plane: M = 3.061 x 11.4 = 34.8954.
    EXPECT_NEAR(s.y_top, 1.0, 1e-12);
    EXPECT_NEAR(s.y_diff, 11.0, 1e-12);
    EXPECT_NEAR(s.p_top, 4.592, 1e-9);
    EXPECT_NEAR(s.pf_top, 3.061, 1e-9);
    EXPECT_NEAR(s.arm_top, 11.400, 1e-9);
    EXPECT_NEAR(s.m_top, 34.895, 1e-9);
    // Net: 127.260 - 3.061 = 124.199; 610.848 - 34.895 = 575.953.
    EXPECT_NEAR(g[0].pdw, 124.199, 1e-9);
    EXPECT_NEAR(g[0].mpdw, 575.953, 1e-9);
}

TEST_F(DynamicWater, GroundLevelAndWaterLevelFollowTheSwitches) {
    // L.W.L. +1.0 picked by dsa_at_lwl 1 (H.W.L. 5.0 ignored); the given ground
    // level -12.0 lies below the wall bottom: H = 13, plane -10: y = 11.
    water_levels[0] = 5.0;
    water_levels[1] = 1.0;
    dsa_at_lwl = 1;
    dyn_ground_mode = 1;
    dyn_ground_level = -12.0;
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    calc_dsa_planes();
    // p = 1.325625 sqrt(143) = 15.85217; P = 0.88375 x 3.605551 x 36.482873 =
    // 116.24924; arm 4.4; M = 116.249 x 4.4 = 511.4956.
    EXPECT_DOUBLE_EQ(dsu[0].depth, 13.0);
    EXPECT_NEAR(dsu[0].p, 15.852, 1e-9);
    EXPECT_NEAR(g[0].pdw, 116.249, 1e-9);
    EXPECT_NEAR(g[0].mpdw, 511.496, 1e-9);
}

TEST_F(DynamicWater, NoWaterDepthGivesNoPressure) {
    // No block in use leaves the wall bottom at 999.999: the ground lies above
    // the water, and no plane may take the root of a negative depth.
    water_levels[0] = 1.0;
    set_wall(3.0, 999.999);
    set_planes({-10.0});
    g[0].pdw = 7.0;  // left by an earlier case of the tide level
    calc_dsa_planes();
    EXPECT_EQ(dsu[0].state, 0);
    EXPECT_EQ(g[0].pdw, 0.0);
    // A ground 0.00005 above the water and a plane 0.00002 below it: the depth
    // is not held (the two differ by less than 0.0001), yet H y < 0.
    set_wall(3.0, 1.00005);
    set_planes({0.99998});
    calc_dsa_planes();
    EXPECT_EQ(dsu[0].state, 0);
    EXPECT_EQ(g[0].pdw, 0.0);
}

TEST_F(DynamicWater, ReportOfFullDepthAndDryPlanes) {
    // The H.W.L. seismic case (case 3): W +1.0, ground -10.0, crown +3.0.
    tide_index = 1;
    seismic_index = 1;
    water_levels[0] = 1.0;
    set_wall(3.0, -10.0);
    set_planes({-12.0, 2.0});
    calc_dsa();
    EXPECT_EQ(report_title("VOK32DSA.PDT"), "動水圧　　　　　 〈地震時 H.W.L.〉");
    std::vector<std::string> expected = {
        "$M1 動水圧の算定",
        "$0  1行.PFM",
        "$M2 動水圧",
        "$0  VOK_DS0.PFM     VOK_DS0.PZK",
        "03   0.150",
        "04  10.100",
        "05  11.000",
        "$M2 動水圧の合力及び作用点",
        "$0  VOK_DS1.PFM     VOK_DS1.PZK",
        "$M2 動水圧合力及びモーメント",
        "$0  VOK_DS2.PFM     VOK_DS2.PZK",
        "00  a点 < -12.000m 面 >",
        "02   0.150",
        "03  10.100",
        "04  11.000",
        "05  11.000",
        "06   14.582",
        "07  106.934",
        "08    6.400",
        "09   684.378",
        "10  +  2.000",
        "$0  3行.PFM",
        "01    b点 <  +2.000m 面 >",
        "02      この検討面で動水圧は作用しない",
        "$N2 動水圧図",
        "$1                  M_DSU3A.PZK",
        "$1                  M_DSU3B.PZK",
        "$E",
    };
    EXPECT_EQ(report_body("VOK32DSA.PDT"), expected);
}

TEST_F(DynamicWater, ReportOfSubmergedCrownWithNumberedPlanes) {
    tide_index = 1;
    seismic_index = 1;
    point_label_mode = 1;
    water_levels[0] = 2.0;
    set_wall(1.0, -10.0);
    set_planes({-10.0});
    calc_dsa();
    std::vector<std::string> body = report_body("VOK32DSA.PDT");
    std::vector<std::string> expected = {
        "$0  VOK_DS3.PFM     VOK_DS3.PZK",
        "00  Sec.1 < -10.000m 面 >",
        "02   0.150",
        "03  10.100",
        "04  12.000",
        "05  12.000",
        "06   15.908",
        "07  127.260",
        "08    4.800",
        "09   610.848",
        "10   1.000",
        "11    4.592",
        "12    3.061",
        "13   11.400",
        "14    34.895",
        "15  124.199",
        "16   575.953",
        "17  11.000",
        "$N2 動水圧図",
        "$1                  M_DSU3A.PZK",
        "$E",
    };
    ASSERT_GE(body.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(body.end() - static_cast<long>(expected.size()), body.end()), expected);
}

}  // namespace
