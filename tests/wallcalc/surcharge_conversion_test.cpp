// The conversion of surcharge zones and of an embankment into one uniform
// load per layer end, ordinary and seismic, and the seismic iteration: its
// convergence to a fixed point and its stop when the surcharge keeps jumping.
#include <gtest/gtest.h>

#include <cmath>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "earth_pressure_fixture.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/apparent_seismic_coefficient.h"
#include "wallcalc/loads/earth_pressure_sections.h"
#include "wallcalc/loads/seismic_iteration.h"
#include "wallcalc/loads/surcharge_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

using SurchargeConversion = EarthPressureTest;

// One vertical 10 m layer from (10, 0) to (10, -10), phi 30, delta 15,
// wholly above R.W.L.: zeta = 56.8598 deg, tan zeta = 1.53165, so the failure
// line from the bottom reaches the top level at x_e = 10 + 10 / 1.53165 = 16.5289.
void ten_metre_layer(void) {
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    water_levels[2] = -20.0;
}

TEST_F(SurchargeConversion, ZonePiecesAgainstTheFailureLine) {
    // Zones 12..15 (q 10) and 5..11 (q 4) against x0 10 and X 13: the second
    // starts before the wall back (10..11), the first is cut at X (12..13).
    set_zone(0, 12, 15, 10);
    set_zone(1, 5, 11, 4);
    EXPECT_DOUBLE_EQ(sum_zone_pieces(10, 13, 0, nullptr), 1 * 10 + 1 * 4);
    // A zone wholly beyond X gives nothing; one over X whole, its full width.
    EXPECT_DOUBLE_EQ(sum_zone_pieces(10, 11.5, 0, nullptr), 4.0);
    EXPECT_DOUBLE_EQ(sum_zone_pieces(10, 20, 0, nullptr), 3 * 10 + 1 * 4);
}

TEST_F(SurchargeConversion, PartialZoneAveragedOverTheWedgeWidth) {
    ten_metre_layer();
    // Zone x0 + 2 .. x0 + 5, q 10: w = 10 x 3 / 6.5289 = 4.5949 at the bottom;
    // the top of the first layer has no zone over it: 0.
    set_zone(0, 12, 15, 10);
    prep_dk_layers();
    calc_dk_normal();
    EXPECT_EQ(surch_partial_n, 1);
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 0.0);
    EXPECT_NEAR(d[0].w[0][1], 4.5949, 0.0001);
    EXPECT_NEAR(d[0].x_end[0], 16.5289, 0.0001);
    EXPECT_DOUBLE_EQ(d[0].ka[0][1], 0.3014);
    EXPECT_NEAR(d[0].zeta[0][1], 56.86, 0.005);
    // Zone x0 + 8 .. x0 + 12 lies beyond the failure line: w = 0.
    set_zone(0, 18, 22, 10);
    calc_dk_normal();
    EXPECT_DOUBLE_EQ(d[0].w[0][1], 0.0);
    // One zone over the whole ground: uniform, w = q at both ends.
    set_zone(0, 0, 999, 10);
    calc_dk_normal();
    EXPECT_EQ(surch_partial_n, 0);
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 10.0);
    EXPECT_DOUBLE_EQ(d[0].w[0][1], 10.0);
}

TEST_F(SurchargeConversion, ZonesOverlappingOverTheWallBackTopAdd) {
    ten_metre_layer();
    // Two zones open to the rear over the wall-back top x0 = 10: 10 + 5 at
    // both ends of the layer, ordinary and seismic alike.
    set_zone(0, 0, 999, 10);
    set_zone(1, 5, 999, 5);
    prep_dk_layers();
    calc_dk_normal();
    EXPECT_EQ(surch_partial_n, 0);
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 15.0);
    EXPECT_DOUBLE_EQ(d[0].w[0][1], 15.0);
    seismic_index = 1;
    calc_dk_seismic();
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 15.0);
    EXPECT_DOUBLE_EQ(d[0].w[0][1], 15.0);
    // The first ending at x 12: its end is partial. The top still carries
    // 10 + 5; the bottom the pieces 10..12 at 10 and 10..16.5289 at 5 over
    // the width 6.5289: (20 + 32.6445) / 6.5289 = 8.0633.
    seismic_index = 0;
    set_zone(0, 0, 12, 10);
    calc_dk_normal();
    EXPECT_EQ(surch_partial_n, 1);
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 15.0);
    EXPECT_NEAR(d[0].w[0][1], 8.0633, 0.0001);
}

TEST_F(SurchargeConversion, EveryLayerTakesTheCheckPlaneValueUnderRuleOne) {
    // Two layers of 5 m; zone 12..15: the bottom of the second layer sees
    // w = 30 / 6.5289 = 4.5949 (the same line as one 10 m layer), and under
    // rule 1 every end of the check point carries it.
    set_wall_back(0, {10, 10, 10}, {0, -5, -10}, 0, -10);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    set_layer_soil(0, 1, 30, 15, 15, 18, 10, 20);
    water_levels[2] = -20.0;
    set_zone(0, 12, 15, 10);
    surch_w_rule = 1;
    prep_dk_layers();
    calc_dk_normal();
    for (int k = 0; k < 2; k++) {
        for (int t = 0; t < 2; t++) EXPECT_NEAR(d[0].w[k][t], 4.5949, 0.0001) << k << t;
    }
}

// Embankment outline from the wall-back top (10, 0) up to (12, 2), then level
// to (30, 2); the failure ray from (16.5289, 0) at 56.86 deg reaches the top
// at x = 16.5289 + 2 / 1.53165 = 17.8347. Polygon (10,0) (12,2) (17.8347,2)
// (16.5289,0): a trapezoid of area (6.5289 + 5.8347) / 2 x 2 = 12.3636.
// Surcharge 10 from x 10 on: 10 x 7.8347 = 78.347 over the ray's reach.
void embankment_section(void) {
    ten_metre_layer();
    set_zone(0, 10, 999, 10);
    embank_shape_mode = 1;
    embank_outline.count = 3;
    const double x[3] = {10, 12, 30}, y[3] = {0, 2, 2};
    for (int v = 0; v < 3; v++) {
        embank_outline.x[v] = x[v];
        embank_outline.y[v] = y[v];
    }
}

TEST_F(SurchargeConversion, EmbankmentWeighedOverTheFailureWedge) {
    embankment_section();
    embank_layer_count = 1;
    embank_layers[0] = {2.0, 18.0, 10.0, 0.0};
    prep_dk_layers();
    calc_dk_normal();
    // w = (12.3636 x 18 + 78.347) / 6.5289 = (222.545 + 78.347) / 6.5289 = 46.086
    const MrdConv &m = mrd_conv[0][0][1];
    ASSERT_EQ(m.npoly, 1);
    EXPECT_EQ(m.npts[0], 4);
    EXPECT_NEAR(m.area[0], 12.3636, 0.0001);
    EXPECT_NEAR(m.sum_area_gam, 222.545, 0.001);
    EXPECT_NEAR(m.ray_x, 17.8347, 0.0001);
    EXPECT_NEAR(m.sum_qb, 78.347, 0.001);
    EXPECT_NEAR(m.width, 6.5289, 0.0001);
    EXPECT_NEAR(d[0].w[0][1], 46.086, 0.001);
    EXPECT_DOUBLE_EQ(m.left_x[0], 10.0);
    EXPECT_NEAR(m.right_x[0], 16.5289, 0.0001);
    // The top of the first layer takes the zone over the wall-back top.
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 10.0);
    // A second conversion of the same layer (the next case) weighs the
    // embankment once, not on top of the first.
    calc_dk_normal();
    EXPECT_NEAR(mrd_conv[0][0][1].sum_area_gam, 222.545, 0.001);
    EXPECT_NEAR(d[0].w[0][1], 46.086, 0.001);
}

TEST_F(SurchargeConversion, EmbankmentCutAtItsSoilLayers) {
    // Layers 2..1 (gamma 18) and 1..0 (gamma 16): the polygon is cut at y = 1
    // at (11, 1) and (16.5289 + 1 / 1.53165, 1) = (17.1818, 1):
    //   upper (11,1) (12,2) (17.8347,2) (17.1818,1): (6.1818 + 5.8347) / 2 = 6.0083
    //   lower (10,0) (11,1) (17.1818,1) (16.5289,0): (6.5289 + 6.1818) / 2 = 6.3554
    // w = (6.0083 x 18 + 6.3554 x 16 + 78.347) / 6.5289 = 288.181 / 6.5289 = 44.139
    embankment_section();
    embank_layer_count = 2;
    embank_layers[0] = {2.0, 18.0, 10.0, 0.0};
    embank_layers[1] = {1.0, 16.0, 9.0, 0.0};
    prep_dk_layers();
    calc_dk_normal();
    const MrdConv &m = mrd_conv[0][0][1];
    ASSERT_EQ(m.npoly, 2);
    EXPECT_NEAR(m.area[0], 6.0083, 0.0001);
    EXPECT_NEAR(m.area[1], 6.3554, 0.0001);
    EXPECT_DOUBLE_EQ(m.gam[1], 16.0);
    EXPECT_NEAR(d[0].w[0][1], 44.139, 0.001);
}

// The seismic case below R.W.L. with the simple formula: one layer 0..-10
// wholly submerged (R.W.L. 1 above its top), gh 10 x 10 = 100, hw at the bottom
// 10 m measured from the top: k' = 0.15 (100 + w + 101) / (100 + w). Zone
// 12..15 with q 10 behind the wall.
void submerged_seismic_section(double k, double x_from, double x_to, double q) {
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    water_levels[2] = 1.0;
    seismic_coeffs[0] = k;
    apparent_kh_mode = 2;
    seismic_index = 1;
    set_zone(0, x_from, x_to, q);
    prep_dk_layers();
}

TEST_F(SurchargeConversion, SeismicIterationConvergesToTheFixedPoint) {
    // pass 1: w 0      k' 0.3015   zeta 37.726  x_e 22.9264  w = 30 / 12.9264 = 2.32084
    // pass 2: w 2.32084 k' 0.298064 zeta 38.007  x_e 22.7963  w = 2.34443
    // pass 3: w 2.34443 k' 0.298030              x_e 22.7950  w = 2.34466
    // pass 4: w 2.34466 (change below 0.0001): the bottom keeps pass 3's 2.34466.
    // Final: bottom k' = 0.15 x 203.3447 / 102.3447 = 0.29803 -> 0.30,
    // theta = atan 0.30 = 16.699 -> 16.70, Ka(theta 16.70) = 0.5626; the top is
    // evaluated with the same w at no overburden: k' = k = 0.15, theta 8.53, Ka 0.4073.
    submerged_seismic_section(0.15, 12, 15, 10);
    calc_dk_seismic();
    const DkPlane &dk = d[0];
    EXPECT_NEAR(dk.w[0][1], 2.34466, 0.00001);
    EXPECT_DOUBLE_EQ(dk.w[0][0], 0.0);
    EXPECT_NEAR(dk.x_end[0], 22.7950, 0.0001);
    EXPECT_DOUBLE_EQ(dk.kh[0][1], 0.30);
    EXPECT_DOUBLE_EQ(dk.theta[0][1], 16.70);
    EXPECT_DOUBLE_EQ(dk.ka[0][1], 0.5626);
    EXPECT_DOUBLE_EQ(dk.kh[0][0], 0.15);
    EXPECT_DOUBLE_EQ(dk.theta[0][0], 8.53);
    EXPECT_DOUBLE_EQ(dk.ka[0][0], 0.4073);
    // The failure angles of the last pass stay in radians for the drawings.
    EXPECT_NEAR(dk.zeta_tab[0][0], 38.0095 * 3.141592653589793 / 180.0, 0.0001);
}

TEST_F(SurchargeConversion, SeismicCoefficientTableAndSimpleFormulaDetail) {
    // The case above: top k' 0.15, theta 8.53, Ka 0.4073; bottom 0.30, 16.70,
    // 0.5626: the layer varies and takes the two-row form. The simple
    // formula's detail: sum of gh 100.000, gw hw = 10.1 x 10 = 101.000,
    // w 2.34466 -> 2.345, k 0.15, k' 0.30.
    submerged_seismic_section(0.15, 12, 15, 10);
    calc_dk_seismic();
    FILE *f = open_text_write("tables.txt");
    write_dks_seismic(0, f);
    write_shi_table(f);
    fclose(f);
    std::vector<std::string> lines = read_utf8_lines("tables.txt");
    const std::vector<std::string> expected = {
        "$R  7",
        "$0  3行.PFM",
        "02    a点 < -10.000m 面 >",
        "$0  VOK_DKS4.PFM",
        "$0  VOK_DKS6.PFM",
        "01    0.000～",
        "02    0.0",
        "03   30.0",
        "04   15.0",
        "05    0.0",
        "06    0.15",
        "07    8.53",
        "08  0.4073",
        "09  -10.000",
        "10    0.30",
        "11   16.70",
        "12  0.5626",
        "$0  VOK_SHI4.PFM",
        "00  a点 <-10.000m 面 >     土層 -10.000 m",
        "01  100.000",
        "02  101.000",
        "03    2.345",
        "04   0.15",
        "05   0.30",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(SurchargeConversion, SeismicUniformSurchargeNeedsNoIteration) {
    // One zone over the whole ground: w = q at both ends, above R.W.L. k' = k.
    ten_metre_layer();
    seismic_index = 1;
    set_zone(0, 0, 999, 5);
    prep_dk_layers();
    calc_dk_seismic();
    EXPECT_DOUBLE_EQ(d[0].w[0][0], 5.0);
    EXPECT_DOUBLE_EQ(d[0].w[0][1], 5.0);
    EXPECT_DOUBLE_EQ(d[0].kh[0][0], 0.15);
    EXPECT_DOUBLE_EQ(d[0].theta[0][1], 8.53);
    EXPECT_DOUBLE_EQ(d[0].ka[0][1], 0.4073);
}

TEST_F(SurchargeConversion, SeismicIterationThatKeepsJumpingStops) {
    // k 0.2, zone 25..999 with q 1000:
    //   w 0:      k' = 0.2 x 201 / 100 = 0.402, zeta 28.61, x_e 28.331 beyond 25:
    //             w = 1000 x 3.331 / 18.331 = 181.72
    //   w 181.72: k' = 0.2 x 382.72 / 281.72 = 0.2717, zeta 40.8, x_e 21.875 short of 25: w = 0
    // and so on: the bottom value alternates and never settles.
    submerged_seismic_section(0.2, 25, 999, 1000);
    EXPECT_EXIT(calc_dk_seismic(), ::testing::ExitedWithCode(1), "収束できません");
    EXPECT_FALSE(file_exists("mode.flg"));
}

}  // namespace
