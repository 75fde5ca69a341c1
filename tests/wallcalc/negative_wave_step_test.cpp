// The negative wave pressure and uplift step: partial triangles and rectangles
// above each check plane, the uplift triangle under it, and the report
// "VOK%1d2HAT.PDT" of one small case.
#include <gtest/gtest.h>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/load_steps.h"
#include "wallcalc/loads/negative_wave_step.h"
#include "wallcalc/loads/wave_profile.h"
#include "water_loads_fixture.h"

namespace {

using NegativeWave = WaterLoads;

// Runs the wave data and the profile of the case, then the forces of every
// plane into a scratch report.
void compute_forces() {
    calc_hat_wave();
    calc_hat_profile();
    FILE *f = fopen("scratch.PDT", "w");
    for (int i = 0; i < check_point_count; i++) calc_hat_force(i, f);
    for (int i = 0; i < check_point_count; i++) calc_hat_uplift(i, f);
    fclose(f);
}

TEST_F(NegativeWave, StandingWaveTrianglesAboveThePlane) {
    // The standing wave S 0, H 2, T 8, bed -12 (see the profile tests): S (0)
    // to -1.782 (17.998), then to -10 (14.094). Plane -10:
    //  S..Zt, bottom end only: 17.998 x 0.5 x 1.782 = 16.03622, arm
    //   0 - 2 x 1.782 / 3 + 10 = 8.812, M = 141.3092;
    //  Zt..-10 (h 8.218), top end: 17.998 x 0.5 x 8.218 = 73.95378, arm
    //   -1.782 - 8.218 / 3 + 10 = 5.47867 -> 5.479, M = 405.1938;
    //  bottom end: 14.094 x 0.5 x 8.218 = 57.91225, arm 2.73933 -> 2.739, M = 158.6210.
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    compute_forces();
    const HatPlane &h = ha[0];
    EXPECT_EQ(h.f[0][0], 0.0);  // no intensity at S
    EXPECT_NEAR(h.f[0][1], 16.036, 1e-9);
    EXPECT_NEAR(h.f[1][0], 73.954, 1e-9);
    EXPECT_NEAR(h.f[1][1], 57.912, 1e-9);
    // 16.036 + 73.954 + 57.912; 141.309 + 405.194 + 158.621.
    EXPECT_NEAR(g[0].pn, 147.902, 1e-9);
    EXPECT_NEAR(g[0].mpn, 705.124, 1e-9);
}

TEST_F(NegativeWave, BreakingWaveTriangleAndRectangle) {
    // H 5 breaking: S (0) to -2.5 (25.25), constant 25.25 to -10. Plane -10:
    //  triangle 25.25 x 0.5 x 2.5 = 31.5625, a half going to the even 31.562;
    //   arm 10 - 5 / 3 = 8.333, M = 8.333 x 31.562 = 263.0061;
    //  rectangle 7.5 x 25.25 = 189.375, arm (-2.5 - 10) / 2 + 10 = 3.75, M = 710.15625.
    // A plane at -5 cuts the rectangle: 2.5 x 25.25 = 63.125 at 1.25 (M 78.906),
    //  the triangle's arm 5 - 5/3 = 3.333 (M 105.196).
    set_wave(0.0, 5.0, 8.0, -8.0);
    set_wall(3.0, -10.0);
    set_planes({-10.0, -5.0});
    compute_forces();
    EXPECT_NEAR(g[0].pn, 220.937, 1e-9);
    EXPECT_NEAR(g[0].mpn, 973.162, 1e-9);
    EXPECT_NEAR(ha[0].f[1][0], 189.375, 1e-9);
    // 31.562 + 63.125; 3.333 x 31.562 = 105.19615, 1.25 x 63.125 = 78.90625 -> 78.906.
    EXPECT_NEAR(g[1].pn, 94.687, 1e-9);
    EXPECT_NEAR(g[1].mpn, 184.102, 1e-9);
}

TEST_F(NegativeWave, UpliftTriangleUnderThePlane) {
    // Breaking wave: uplift 25.25 at the front toe, 0 at the rear toe.
    set_wave(0.0, 5.0, 8.0, -8.0);
    set_wall(3.0, -10.0);
    set_planes({-10.0, -10.0, -10.0, 1.0});
    const double toes[4][2] = {{0.0, 10.0}, {10.0, 0.0}, {4.0, 4.00005}, {0.0, 10.0}};
    for (int i = 0; i < 4; i++) {
        toe_points[i].x[0] = toes[i][0];
        toe_points[i].x[1] = toes[i][1];
    }
    compute_forces();
    // b = 10: Pu = 10 x 0.5 x 25.25 = 126.25; arm 10 / 3 = 3.333; M = 420.79125.
    EXPECT_NEAR(g[0].pun, 126.250, 1e-9);
    EXPECT_NEAR(g[0].mpun, 420.791, 1e-9);
    // Rear toe on the other side (b = -10): the same triangle, its centroid a
    // third of the way from the front toe at 10: arm 10 - 3.333 = 6.667;
    // M = 6.667 x 126.25 = 841.70875. Never a negative (downward) uplift.
    EXPECT_NEAR(g[1].pun, 126.250, 1e-9);
    EXPECT_NEAR(g[1].mpun, 841.709, 1e-9);
    // No toe width: no uplift, and the plane's intensity is cleared.
    EXPECT_EQ(g[2].pun, 0.0);
    EXPECT_EQ(ha[2].pu, 0.0);
    // Above S: no intensity, no uplift.
    EXPECT_EQ(g[3].pun, 0.0);
    EXPECT_EQ(g[3].mpun, 0.0);
}

TEST_F(NegativeWave, UpliftSwitchedOffKeepsTheIntensity) {
    set_wave(0.0, 5.0, 8.0, -8.0);
    wave_conditions.uplift_off[0] = 1;
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    toe_points[0].x[1] = 10.0;
    calc_hat();
    EXPECT_EQ(g[0].pun, 0.0);
    EXPECT_EQ(g[0].mpun, 0.0);
    EXPECT_NEAR(ha[0].pu, 25.25, 1e-9);
    std::vector<std::string> body = report_body("VOK42HAT.PDT");
    std::vector<std::string> tail = {"$M2 揚圧力及びモーメント", "$0  1行.PFM", "$0  1行.PFM",
                                     "00     揚圧力は考慮しない。", "$N2 波圧強度図",
                                     "$1                  M_ZHAT4A.PZK", "$E"};
    ASSERT_GE(body.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(body.end() - static_cast<long>(tail.size()), body.end()), tail);
}

TEST_F(NegativeWave, ReportOfOneSmallCase) {
    // Breaking wave H 5 over h = h' = 8 (T 8 s: L = 64.864, since
    // 2 pi 8 / 64.86365 = 0.774941, tanh 0.649797, x 99.82198 = 64.8636);
    // planes -10 and +1 (above S), toes 0 and 10.
    set_wave(0.0, 5.0, 8.0, -8.0);
    set_wall(3.0, -10.0);
    set_planes({-10.0, 1.0});
    for (int i = 0; i < 2; i++) toe_points[i].x[1] = 10.0;
    calc_hat();
    EXPECT_EQ(report_title("VOK42HAT.PDT"), "負圧及び負の揚圧力[引波時 TIDE1]");
    std::vector<std::string> expected = {
        "$M1 負の波圧及び揚圧力の算定",
        "$1  1行.PFM",
        "$M2 波  長",
        "$0  WUP_HT01.PFM",
        "00   64.864",
        "01   8.000",
        "02   8.000",
        "$M2 設計波高",
        "$0  WUP_HT03.PFM",
        "00   5.000",
        "$M2 波圧強度  (砕波 h= 8.000m ≦ 2H=10.000m)",
        "$0  WUP_HT18.PFM",
        "00  10.100",
        "01   5.000",
        "02   25.250",
        "$R  8",
        "$M2 波圧合力及びモーメント",
        "$0  1行.PFM",
        "$0  1行Z.PFM",
        "00    a点 < -10.000m 面 >",
        "$0  WUP_HT19.PFM",
        "$0  WUP_HT20.PFM",
        "01   1",
        "02  1/2×  25.250×  2.500 ",
        "03      31.562",
        "04     8.333",
        "05       263.006",
        "$0  WUP_HT20.PFM",
        "01   2",
        "02         25.250×  7.500 ",
        "03     189.375",
        "04     3.750",
        "05       710.156",
        "$0  WUP_HT21.PFM",
        "01     220.937",
        "02       973.162",
        "$0  2行Z.PFM",
        "01    b点 <  +1.000m 面 >    この検討面で波圧は作用しない",
        "$0  2行.PFM",
        "$M2 揚圧力強度",
        "$0  WUP_HT29.PFM",
        "01  10.100",
        "02   5.000",
        "03   25.250",
        "$0  2行.PFM",
        "$R  6",
        "$M2 揚圧力及びモーメント",
        "$0  1行.PFM",
        "$0  1行Z.PFM",
        "00    a点 < -10.000m 面 >",
        "$0  WUP_HT36.PFM",
        "01  1/2×  25.250× 10.000 ",
        "02     126.250",
        "03     3.333",
        "04     420.791",
        "$0  2行Z.PFM",
        "00    b点 <  +1.000m 面 >    この検討面で負の揚圧力は作用しない",
        "$N2 波圧強度図",
        // Only plane a carries a negative wave pressure force.
        "$1                  M_ZHAT4A.PZK",
        "$E",
    };
    EXPECT_EQ(report_body("VOK42HAT.PDT"), expected);
}

TEST_F(NegativeWave, StandingWaveSectionsOfTheReport) {
    // The standing wave with a given wavelength: its sections name the fixed
    // figure from column 25 and the trough values.
    set_wave(0.0, 2.0, 8.0, -12.0);
    wave_conditions.wavelength_given[0] = 1;
    wave_conditions.wavelength[0] = 75.8;
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    calc_hat();
    std::vector<std::string> body = report_body("VOK42HAT.PDT");
    std::vector<std::string> head = {
        "$M1 負の波圧及び揚圧力の算定",
        "$1  1行.PFM",
        "$M2 波  長",
        "$0  WUP_HT02.PFM",
        "00   75.800",
        "$M2 設計波高",
        "$0  WUP_HT03.PFM",
        "00   2.000",
        "$M2 波圧強度  (重複波 h=12.000m ＞ 2H= 4.000m)",
        "$0  WUP_HT17.PFM        WUP_HT17.PZK",
        "00  10.100",
        "01  12.000",
        "02   2.000",
        "03   75.800",
        "04   0.218",
        "05   17.998",
        "06   13.144",
        "$R  9",
    };
    ASSERT_GE(body.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + static_cast<long>(head.size())), head);
    // Uplift intensity section: S - Zb = 10, pu 14.81288 printed unrounded.
    std::vector<std::string> uplift = {"$M2 揚圧力強度", "$0  WUP_HT28.PFM", "01  10.100", "02   2.000",
                                       "03  10.000",    "04   75.800",       "05   14.813"};
    auto at = std::find(body.begin(), body.end(), uplift[0]);
    ASSERT_NE(at, body.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(uplift.size())), uplift);
}

}  // namespace
