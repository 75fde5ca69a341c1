// Residual water pressure diagrams of a check point in the three groups of
// levels (R.W.L. below the crown, the crown between the front level and
// R.W.L., the crown below the front level) and on a plane it does not reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "earth_pressure_fixture.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/residual_water.h"

namespace {

using ResidualWater = EarthPressureTest;

struct Part {
    int kind;
    double p, f, arm, m;
};

// Levels of the case: R.W.L., front (L.W.L.), crown; the check plane and the
// wall back at -10 unless given. gw 10.1.
void levels(double rwl, double front, double crown) {
    water_levels[2] = rwl;
    water_levels[1] = front;
    wall_crown_y = crown;
    set_wall_back(0, {10, 10}, {2.5, -10}, 0, -10);
}

std::vector<std::string> run_zsu(void) {
    FILE *f = fopen("zsu.txt", "wb");
    calc_zsu(0, f);
    fclose(f);
    std::vector<std::string> lines;
    FILE *in = fopen("zsu.txt", "rb");
    char buf[512];
    while (fgets(buf, sizeof buf, in) != nullptr) {
        std::string s = buf;
        s.pop_back();
        lines.push_back(cp932_to_utf8(s));
    }
    fclose(in);
    return lines;
}

void expect_parts(const std::vector<Part> &parts) {
    const ZsuPlane &z = zsu[0];
    ASSERT_EQ(z.state, 3);
    ASSERT_EQ(z.npart, static_cast<int>(parts.size()));
    double sum_f = 0.0, sum_m = 0.0;
    for (size_t k = 0; k < parts.size(); k++) {
        EXPECT_EQ(z.part_kind[k], parts[k].kind) << k;
        EXPECT_DOUBLE_EQ(z.part_p[k], parts[k].p) << k;
        EXPECT_DOUBLE_EQ(z.part_f[k], parts[k].f) << k;
        EXPECT_DOUBLE_EQ(z.part_arm[k], parts[k].arm) << k;
        EXPECT_DOUBLE_EQ(z.part_m[k], parts[k].m) << k;
        sum_f += parts[k].f;
        sum_m += parts[k].m;
    }
    EXPECT_NEAR(g[0].pw, sum_f, 1e-9);
    EXPECT_NEAR(g[0].mpw, sum_m, 1e-9);
}

TEST_F(ResidualWater, ResidualLevelBelowTheCrown) {
    // R 1.5, F 0.5, crown 3.0, plane -10: a triangle from R to F and a
    // rectangle from F to the plane, p = 10.1 x 1.0 = 10.1.
    //   triangle: 0.5 x 1.0 x 10.1 = 5.050 at 10.5 + 1/3 = 10.833: 54.707
    //   rectangle: 10.5 x 10.1 = 106.050 at 10.5 / 2 = 5.250: 556.7625, a
    //   half, to the even 556.762
    levels(1.5, 0.5, 3.0);
    std::vector<std::string> lines = run_zsu();
    expect_parts({{0, 10.1, 5.05, 10.833, 54.707}, {1, 10.1, 106.05, 5.25, 556.762}});
    EXPECT_NEAR(g[0].pw, 111.1, 1e-9);
    EXPECT_NEAR(g[0].mpw, 611.469, 1e-9);
    const ZsuPlane &z = zsu[0];
    ASSERT_EQ(z.nseg, 2);
    EXPECT_EQ(z.seg_kind[0], 0);
    EXPECT_DOUBLE_EQ(z.seg_ztop[0], 1.5);
    EXPECT_DOUBLE_EQ(z.seg_ptop[0], 0.0);
    EXPECT_DOUBLE_EQ(z.seg_pbot[0], 10.1);
    EXPECT_EQ(z.seg_kind[1], 1);
    EXPECT_DOUBLE_EQ(z.seg_zbot[1], -10.0);
    const std::vector<std::string> expected = {
        "$R  8",
        "$0  3行.PFM",
        "02    a点 < -10.000m 面 >",
        "$0  VOK_ZSU1.PFM",
        "$0  VOK_ZSU2.PFM",
        "01  1",
        "02  1/2× 10.100×  1.000",
        "03     5.050",
        "04    10.833",
        "05    54.707",
        "$0  VOK_ZSU2.PFM",
        "01  2",
        "02        10.100× 10.500",
        "03   106.050",
        "04     5.250",
        "05   556.762",
        "$0  VOK_ZSU3.PFM",
        "01   111.100",
        "02   611.469",
    };
    EXPECT_EQ(lines, expected);

    // Down to the lowest earth-pressure point 0.9 (above the front level):
    // one triangle 10.1 x 0.6 = 6.06, 0.5 x 0.6 x 6.06 = 1.818 at
    // 0.9 + 10 + 0.6 / 3 = 11.100: 20.1798 -> 20.180.
    rwp_bottom_mode = 1;
    set_wall_back(0, {10, 10}, {2.5, 0.9}, 0, -10);
    run_zsu();
    expect_parts({{0, 6.06, 1.818, 11.1, 20.18}});
}

TEST_F(ResidualWater, CrownBetweenFrontLevelAndResidualLevel) {
    // R 2.0, crown 1.0, F 0.0, plane -10:
    //   triangle 10.1 x (2 - 1) over 1.0: 5.050 at 10 + 2/3 = 10.667: 53.86835 -> 53.868
    //   triangle 10.1 x (2 - 0) = 20.2 over 1.0: 10.100 at 10 + 1/3 = 10.333: 104.363
    //   rectangle 20.2 over 10.0: 202.000 at 5.000: 1010.000
    levels(2.0, 0.0, 1.0);
    run_zsu();
    expect_parts({{0, 10.1, 5.05, 10.667, 53.868}, {0, 20.2, 10.1, 10.333, 104.363}, {1, 20.2, 202.0, 5.0, 1010.0}});
    ASSERT_EQ(zsu[0].nseg, 2);
    EXPECT_EQ(zsu[0].seg_kind[0], 2);
    EXPECT_DOUBLE_EQ(zsu[0].seg_ptop[0], 10.1);
    EXPECT_DOUBLE_EQ(zsu[0].seg_pbot[0], 20.2);
}

TEST_F(ResidualWater, CrownBelowTheFrontLevel) {
    // R 2.0, F 0.0, crown -1.0: a constant 10.1 x 2 = 20.2 from the crown down
    // to the plane -10: 9 x 20.2 = 181.800 at 4.500: 818.100.
    levels(2.0, 0.0, -1.0);
    run_zsu();
    expect_parts({{1, 20.2, 181.8, 4.5, 818.1}});
}

TEST_F(ResidualWater, PlaneAboveTheResidualLevelCarriesNone) {
    levels(1.5, 0.5, 3.0);
    check_points[0].y = 2.0;
    g[0].pw = 99.0;
    std::vector<std::string> lines = run_zsu();
    EXPECT_EQ(zsu[0].state, 2);
    EXPECT_EQ(zsu[0].npart, 0);
    EXPECT_EQ(g[0].pw, 0.0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "02    a点 <  +2.000m 面 >  この検討面で残留水圧は作用しない");
}

TEST_F(ResidualWater, FrontLevelOfTheWaveRecedingRun) {
    water_levels[1] = 0.0;
    wave_conditions.tide_level[1] = 1.2;
    wave_mode = 1;
    wave_tide_index = 1;
    const struct {
        int rule;
        double front;
    } table[] = {{0, 1.2}, {1, 1.2}, {2, 0.0}, {3, 0.0}};
    for (const auto &row : table) {
        wave_rwl_rule = row.rule;
        EXPECT_DOUBLE_EQ(front_water_level(), row.front) << row.rule;
    }
    wave_mode = 0;
    EXPECT_DOUBLE_EQ(front_water_level(), 0.0);
}

}  // namespace
