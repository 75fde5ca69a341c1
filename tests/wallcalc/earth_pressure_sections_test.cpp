// The intensity and force sections of the earth-pressure report: a two-layer
// profile with surcharge computed by hand through intensities, triangle forces
// and their components, the report lines they print, and the sums that a
// section owns being cleared before it adds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "earth_pressure_fixture.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/earth_pressure_sections.h"
#include "wallcalc/loads/surcharge_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

using EarthPressureSections = EarthPressureTest;

// Wall back (10, 2) - (10, 0) - (10, -4), check point (0, -4), R.W.L. 0 at the
// middle point. Layer 0: phi 30, delta 15, wet 18 (gh 2 x 18 = 36); layer 1:
// phi 35, delta 15, submerged 10 (gh 4 x 10 = 40). Uniform surcharge 10.
//   Ka(30, 15) = 0.3014; Ka(35, 15) = cos2 35 / (cos 15 (1 + sqrt(sin 50 sin 35 / cos 15))^2)
//   = 0.67101 / (0.965926 x (1 + 0.675867)^2) = 0.24777 -> 0.2478
void two_layer_profile(void) {
    set_wall_back(0, {10, 10, 10}, {2, 0, -4}, 0, -4);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    set_layer_soil(0, 1, 35, 15, 15, 18, 10, 20);
    water_levels[2] = 0.0;
    set_zone(0, 0, 999, 10);
    prep_dk_layers();
    calc_dk_normal();
}

// Runs a writer on a scratch report and returns its lines.
std::vector<std::string> section_lines(int (*writer)(int, FILE *), int a, int *result) {
    FILE *f = fopen("section.txt", "wb");
    *result = writer(a, f);
    fclose(f);
    std::vector<std::string> lines;
    FILE *in = fopen("section.txt", "rb");
    char buf[512];
    while (fgets(buf, sizeof buf, in) != nullptr) {
        std::string s = buf;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        lines.push_back(s);
    }
    fclose(in);
    return lines;
}

TEST_F(EarthPressureSections, LayeredIntensityProfileWithSurcharge) {
    two_layer_profile();
    ASSERT_DOUBLE_EQ(d[0].ka[0][0], 0.3014);
    ASSERT_DOUBLE_EQ(d[0].ka[1][0], 0.2478);
    int r;
    section_lines(calc_dkk, 0, &r);
    ASSERT_EQ(r, 0);
    // p = (sum of gh above + w) x Ka:
    //   layer 0 top    (0 + 10) x 0.3014 = 3.014
    //   layer 0 bottom (36 + 10) x 0.3014 = 13.8644 -> 13.864
    //   layer 1 top    (36 + 10) x 0.2478 = 11.3988 -> 11.399
    //   layer 1 bottom (76 + 10) x 0.2478 = 21.3108 -> 21.311
    EXPECT_DOUBLE_EQ(d[0].p[0][0], 3.014);
    EXPECT_DOUBLE_EQ(d[0].p[0][1], 13.864);
    EXPECT_DOUBLE_EQ(d[0].p[1][0], 11.399);
    EXPECT_DOUBLE_EQ(d[0].p[1][1], 21.311);

    // Triangles P = p h / 2 at arms one and two thirds down each layer above
    // the plane at -4:
    //   3.014 x 2 / 2 = 3.014   at 2 - 2/3 + 4 = 5.333:  16.074
    //   13.864                  at 2 - 4/3 + 4 = 4.667:  64.703
    //   11.399 x 4 / 2 = 22.798 at 0 - 4/3 + 4 = 2.667:  60.802
    //   21.311 x 2 = 42.622     at 0 - 8/3 + 4 = 1.333:  56.815
    // sums 82.298 and 198.394.
    section_lines(calc_dat_force, 0, &r);
    EXPECT_DOUBLE_EQ(d[0].ptri[1][0], 22.798);
    EXPECT_NEAR(g[0].ph, 82.298, 1e-9);
    EXPECT_NEAR(g[0].mph, 198.394, 1e-9);

    // Horizontal components with c = cos 15 = 0.966 (to 0.001):
    //   2.912 x 5.333 = 15.530, 13.393 x 4.667 = 62.505,
    //   22.023 x 2.667 = 58.735, 41.173 x 1.333 = 54.884: 79.501 and 191.654.
    section_lines(calc_dhv_horizontal, 0, &r);
    EXPECT_NEAR(g[0].ph, 79.501, 1e-9);
    EXPECT_NEAR(g[0].mph, 191.654, 1e-9);

    // Vertical with s = sin 15 = 0.259 at the arm 10 from the check point:
    //   0.781, 3.591, 5.905, 11.039: 21.316 and 213.160.
    section_lines(calc_dhv_vertical, 0, &r);
    EXPECT_NEAR(g[0].pv, 21.316, 1e-9);
    EXPECT_NEAR(g[0].mpv, 213.160, 1e-9);
}

TEST_F(EarthPressureSections, ReportLinesOfTheForceSection) {
    two_layer_profile();
    int r;
    section_lines(calc_dkk, 0, &r);
    std::vector<std::string> lines = section_lines(calc_dat_force, 0, &r);
    // Four triangles: "$R" with 4 + 5; each layer's two rows in the two-row form.
    std::vector<std::string> expected = {
        "$R  9",
        sj("$0  3行.PFM"),
        sj("02    a点 <  -4.000m 面 >"),
        "$0  VOK_DAT1.PFM",
        "$0  VOK_DAT2.PFM",
        "01  1",
        sj("02  1/2 ×    3.014 ×    2.000"),
        "03     3.014",
        "04     5.333",
        "05     16.074",
        "06  2",
        sj("07  1/2 ×   13.864 ×    2.000"),
        "08    13.864",
        "09     4.667",
        "10     64.703",
        "$0  VOK_DAT2.PFM",
        "01  3",
        sj("02  1/2 ×   11.399 ×    4.000"),
        "03    22.798",
        "04     2.667",
        "05     60.802",
        "06  4",
        sj("07  1/2 ×   21.311 ×    4.000"),
        "08    42.622",
        "09     1.333",
        "10     56.815",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(EarthPressureSections, SumsAreClearedEvenWithNothingToReport) {
    // A check point whose intensities are all zero (no surcharge, Ka 0 as if
    // the inclination question was answered yes) after a case that left
    // forces at it: the writers report nothing and the pairs become 0.
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    d[0].h[0] = 10.0;
    g[0].ph = 50.0;
    g[0].mph = 60.0;
    g[0].pv = 7.0;
    g[0].mpv = 8.0;
    int r;
    EXPECT_TRUE(section_lines(calc_dat_force, 0, &r).empty());
    EXPECT_EQ(r, -1);
    section_lines(calc_dhv_horizontal, 0, &r);
    EXPECT_EQ(r, -1);
    section_lines(calc_dhv_vertical, 0, &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g[0].ph, 0.0);
    EXPECT_EQ(g[0].mph, 0.0);
    EXPECT_EQ(g[0].pv, 0.0);
    EXPECT_EQ(g[0].mpv, 0.0);
}

TEST_F(EarthPressureSections, NegativeSinIgnoredByTheOption) {
    // psi -20 with delta 15: s = sin(-5 deg) = -0.0872 -> -0.087. One triangle
    // of P 10 at the bottom end; with the option the layer adds nothing and
    // shows the ignore note in the one-row form.
    set_wall_back(0, {10, 6.36}, {0, -10}, 0, -10);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    d[0].psi[0] = -20.0;
    d[0].h[0] = 10.0;
    d[0].p[0][1] = 2.0;
    d[0].ptri[0][1] = 10.0;
    ep_negative_sin_zero = 1;
    int r;
    std::vector<std::string> lines = section_lines(calc_dhv_vertical, 0, &r);
    EXPECT_EQ(g[0].pv, 0.0);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[4], "$0  VOK_DHV8.PFM");
    EXPECT_EQ(lines[7], "03     -0.087");
    EXPECT_EQ(cp932_to_utf8(lines[8]), "04  sin(ψ+δ)<0のため土圧を無視する");
    // Without the option the negative vertical force counts: -0.087 x 10 =
    // -0.870 at x = 10 + 2/3 x (6.36 - 10) - 0 = 7.573: -6.589.
    ep_negative_sin_zero = 0;
    section_lines(calc_dhv_vertical, 0, &r);
    EXPECT_NEAR(g[0].pv, -0.870, 1e-9);
    EXPECT_NEAR(g[0].mpv, -6.589, 1e-9);
}

}  // namespace
