// The slip-angle search against closed forms of the active earth pressure
// (Coulomb, Coulomb with water, surcharge and wall friction, Mononobe-Okabe,
// inclined back with a sloping surface), the virtual back, the end angle, the
// angles whose slip line misses the ground surface and those past the angle
// where the force polygon stops closing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/wedge_search.h"

namespace {

struct Point {
    double x, y, q;
};

struct Conditions {
    double h, alpha, delta;
    int virtual_back;
    double phi, gamma, gamma_sub, hw, kh;
};

// Fills kusabi_input as the reader would (B = 5; unused points stay 0,0,0).
void set_input(const Conditions &c, const std::vector<Point> &points) {
    clear_kusabi_records();
    KusabiInput &in = kusabi_input;
    in.h = c.h;
    in.b = 5.0;
    in.alpha = c.alpha;
    in.delta = c.delta;
    in.virtual_back = c.virtual_back;
    in.phi = c.phi;
    in.gamma = c.gamma;
    in.gamma_sub = c.gamma_sub;
    in.hw = c.hw;
    in.kh = c.kh;
    for (size_t i = 0; i < points.size(); i++) {
        in.x[i] = points[i].x;
        in.y[i] = points[i].y;
        in.q[i] = points[i].q;
    }
    if (c.virtual_back == 1) {
        in.alpha = 0.0;
        in.delta = 0.0;
    }
}

const WedgeTrial *find_trial(int omega) {
    for (int i = 0; i < kusabi_trial_count; i++) {
        if (kusabi_trials[i].omega == omega) return &kusabi_trials[i];
    }
    return nullptr;
}

// Every case: H = 10 m, phi = 30 deg, gamma = 18 kN/m3, heel P0 below P1.
//
// How close the method comes to the closed form: slip angles are whole
// degrees, and near the peak the thrust falls by about 0.26 kN/m per degree
// squared (case 1: 300.026 at 60 deg against 299.776 and 299.751 at 59 and
// 61), so a critical angle half a degree off a whole one costs at most
// 0.26 * 0.5^2 = 0.065. The cut point is rounded to 1 mm: the wedge area
// moves by at most H * 0.0005 / 2 = 0.0025 m2, the weight by 18 * 0.0025 +
// q * 0.0005 = 0.05 kN/m, the thrust by 0.05 * 0.6 = 0.03. Areas and thrust
// rounded to 3 decimals add < 0.006. Together < 0.1 kN/m.
constexpr double kMethodTolerance = 0.1;

struct ClosedFormCase {
    const char *name;
    Conditions c;
    std::vector<Point> points;
    int omega;          // adopted slip angle
    double pa;          // the trial at that angle, by hand
    double closed_form; // the textbook thrust
};

std::vector<ClosedFormCase> closed_form_cases() {
    return {
        // Coulomb, delta = 0, vertical back, level ground: Ka = tan^2(45 - 15)
        // = 1/3, Pa = Ka * 18 * 10^2 / 2 = 300.000. Trial at 60 deg: cut at
        // x = 10 cot 60 = 5.7735 -> 5.774; area 5 * 5.774 = 28.870;
        // W = 519.660; Pa = 519.66 * tan 30 = 300.0258 -> 300.026.
        {"coulomb",
         {10, 0, 0, 0, 30, 18, 10, 0, 0},
         {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}},
         60,
         300.026,
         300.000},
        // Coulomb with delta = 15, water 4 m above the heel (gamma' = 10) and
        // q = 10 kN/m2. Everything scales with cot(omega), so
        // Pa = Ka * [18 (10^2 - 4^2) / 2 + 10 * 4^2 / 2 + 10 * 10] = Ka * 936,
        // Ka = cos^2 30 / (cos 15 (1 + sqrt(sin 45 sin 30 / cos 15))^2)
        //    = 0.75 / (0.965926 * (1 + 0.605000)^2) = 0.301417 -> 282.126.
        // Trial at 57 deg: cut 10 cot 57 = 6.494076 -> 6.494; water crossing
        // on the slip line at 0.4 * 6.494 = 2.5976 -> 2.598; above water
        // 3 (6.494 + 2.598) = 27.276 m2, below 2 * 2.598 = 5.196 m2;
        // Q = 64.940; W = 27.276 * 18 + 64.94 + 5.196 * 10 = 607.868;
        // Pa = 607.868 sin 27 / cos 12 = 282.1315 -> 282.132.
        {"coulomb with water, surcharge and delta",
         {10, 0, 15, 0, 30, 18, 10, 4, 0},
         {{0, -10, 0}, {0, 0, 0}, {50, 0, 10}},
         57,
         282.132,
         282.126},
        // Mononobe-Okabe, delta = 0, Kh = 0.2: theta = atan 0.2 = 11.310;
        // K = cos^2(30 - 11.31) / (cos 11.31 cos 11.31 (1 + sqrt(sin 30
        //   sin 18.69 / cos 11.31))^2) = 0.473266; 18 * 100 / 2 * K = 425.939.
        // Trial at 50 deg: cut 10 cot 50 = 8.3910 -> 8.391; area 41.955;
        // W = 755.190; Pa = 755.19 sin 31.31 / (cos 11.31 cos 20) = 425.906.
        {"mononobe-okabe",
         {10, 0, 0, 0, 30, 18, 10, 0, 0.2},
         {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}},
         50,
         425.906,
         425.939},
        // Mononobe-Okabe with delta = 15: K = cos^2 18.69 / (cos 11.31
        // cos 26.31 (1 + sqrt(sin 45 sin 18.69 / cos 26.31))^2) = 0.452033;
        // 900 K = 406.830. Trial at 45 deg: cut 10.000, area 50.000,
        // W = 900.000; Pa = 900 sin 26.31 / (cos 11.31 cos 0) = 406.805.
        {"mononobe-okabe with delta",
         {10, 0, 15, 0, 30, 18, 10, 0, 0.2},
         {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}},
         45,
         406.805,
         406.830},
        // Back inclined alpha = 10 deg (heel at x = 10 tan 10 = 1.763270),
        // delta = 15, surface rising at beta = 10 deg (50 m, 8.816349 m).
        // General Coulomb: K = cos^2(30 - 10) / (cos^2 10 cos 25 (1 +
        // sqrt(sin 45 sin 20 / (cos 25 cos 0)))^2) = 0.436784; 900 K = 393.106.
        // Trial at 57 deg: cut (9.325151, 1.644276) -> (9.325, 1.644); area
        // terms 0, (0 - 1.76327) * 1.644 = -2.898816, 9.325 * -10 = -93.25;
        // area 48.074; W = 865.332; Pa = 865.332 sin 27 / cos 2 = 393.092.
        {"inclined back and sloping surface",
         {10, 10, 15, 0, 30, 18, 10, 0, 0},
         {{1.763270, -10, 0}, {0, 0, 0}, {50, 8.816349, 0}},
         57,
         393.092,
         393.106},
    };
}

TEST(WedgeSearch, AdoptedThrustAgainstClosedForms) {
    for (const ClosedFormCase &k : closed_form_cases()) {
        SCOPED_TRACE(k.name);
        set_input(k.c, k.points);
        search_kusabi_wedges();
        EXPECT_EQ(kusabi_max.omega, k.omega);
        EXPECT_NEAR(kusabi_max.pa, k.pa, 0.0005);
        EXPECT_NEAR(kusabi_max.pa, k.closed_form, kMethodTolerance);
        // Every angle 25..89 reaches the 50 m surface (10 cot 25 = 21.4 m).
        EXPECT_EQ(kusabi_trial_count, 65);
        EXPECT_EQ(kusabi_pa_by_angle[k.omega], kusabi_max.pa);
    }
}

TEST(WedgeSearch, WeightAndAreasOfTheAdoptedTrial) {
    // Case 2 at 57 deg (derivation above): W1 27.276, W2 5.196, Q 64.940,
    // W 607.868; the parts above and below water as the report lists them.
    set_input({10, 0, 15, 0, 30, 18, 10, 4, 0}, {{0, -10, 0}, {0, 0, 0}, {50, 0, 10}});
    search_kusabi_wedges();
    EXPECT_NEAR(kusabi_max.w1, 27.276, 1e-9);
    EXPECT_NEAR(kusabi_max.w2, 5.196, 1e-9);
    EXPECT_NEAR(kusabi_max.q, 64.940, 1e-9);
    EXPECT_NEAR(kusabi_max.w, 607.868, 1e-9);
    EXPECT_EQ(kusabi_max.n, 3);
    // Above: P1, cut, crossing on the slip line, crossing on the back.
    ASSERT_EQ(kusabi_max.above_n, 4);
    EXPECT_EQ(kusabi_max.above_x[2], 2.598);
    EXPECT_EQ(kusabi_max.above_y[3], -6.0);
    // Below: crossing on the slip line, heel, crossing on the back.
    ASSERT_EQ(kusabi_max.below_n, 3);
    EXPECT_EQ(kusabi_max.below_y[1], -10.0);
    EXPECT_NEAR(kusabi_max.cut_x, 6.494076, 1e-6);
}

TEST(WedgeSearch, VirtualBackFindsDeltaPerTrialAndKeepsTheAdoptedOne) {
    // alpha 7 and delta 20 are read but a virtual back uses 0 and finds
    // beta' per trial. Surface: P1, (2,0) with q 10, (52,10) with q 10.
    // At 55 deg the slip line y = -10 + x tan 55 cuts y = (x - 2) / 5 at
    // x = 9.6 / (tan 55 - 0.2) = 7.816647, y = 1.163329 -> (7.817, 1.163).
    // beta': a = 2 + (7.816647 - 2) / 2 = 4.908324, b = 1.163329,
    // atan(b / a) = 13.334 deg. Q = 2 * 10 + sqrt(5.817^2 + 1.163^2) * 10
    // = 79.321; area terms 0, 0, 2 * 1.163 = 2.326, 7.817 * -10 = -78.17 ->
    // 37.922 m2; W = 37.922 * 18 + 79.321 = 761.917;
    // Pa = 761.917 sin 25 / cos(55 - 30 - 13.334) = 328.792
    // (54 deg: 328.781, 56 deg: 328.325).
    set_input({10, 7, 20, 1, 30, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {2, 0, 10}, {52, 10, 10}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_end_angle, 90);  // alpha read as 7 but used as 0
    EXPECT_EQ(kusabi_max.omega, 55);
    EXPECT_NEAR(kusabi_max.pa, 328.792, 0.0005);
    EXPECT_NEAR(kusabi_max.delta, 13.334, 1e-9);
    EXPECT_NEAR(kusabi_max.q, 79.321, 1e-9);
    EXPECT_NEAR(kusabi_pa_by_angle[54], 328.781, 0.0005);
    EXPECT_NEAR(kusabi_pa_by_angle[56], 328.325, 0.0005);
    // The last trial (89 deg) cuts the first segment at the level of P1:
    // b = 0, beta' = 0. That is what stays in the input record.
    EXPECT_NEAR(kusabi_input.delta, 0.0, 1e-9);
}

TEST(WedgeSearch, SurchargeAlongTheSurfaceAndNoneOnAVerticalStep) {
    // P1, (4,0) q 10, a vertical step to (4,-1) q 10, then a surface falling
    // 1 in 10 to (50,-5.6) q 10. At 60 deg the slip line misses the level
    // part (10 cot 60 = 5.77 > 4) and the step (it is at y = -3.07 at x = 4),
    // and cuts the falling part: -10 + 1.732051 x = -1 - 0.1 (x - 4) ->
    // x = 9.4 / 1.832051 = 5.130862, y = -1.113086 -> (5.131, -1.113).
    // Q = 4 * 10 + 0 + sqrt(1.131^2 + 0.113^2) * 10 = 40 + 11.366 = 51.366
    // (the cut part carries its load along the slope, as whole segments do).
    set_input({10, 0, 0, 0, 30, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {4, 0, 10}, {4, -1, 10}, {50, -5.6, 10}});
    search_kusabi_wedges();
    const WedgeTrial *t = find_trial(60);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->q, 51.366, 1e-9);
}

TEST(WedgeSearch, AnglesWhoseSlipLineMissesTheSurfaceTakeNoPart) {
    // Surface given only to x = 8: 10 cot 51 = 8.098 misses, 10 cot 52 =
    // 7.813 cuts. Angles 25..51 are left out (no row, no thrust); 52..89
    // are tried, and the maximum of case 1 (60 deg, 300.026) is found.
    set_input({10, 0, 0, 0, 30, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {8, 0, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_surface_end, 3);
    EXPECT_EQ(kusabi_trial_count, 89 - 52 + 1);
    EXPECT_EQ(kusabi_trials[0].omega, 52);
    EXPECT_EQ(kusabi_angle_state[51], ANGLE_MISSES_SURFACE);
    EXPECT_EQ(kusabi_pa_by_angle[51], 0.0);
    EXPECT_EQ(kusabi_angle_state[52], ANGLE_VALID);
    EXPECT_EQ(kusabi_max.omega, 60);
    EXPECT_NEAR(kusabi_max.pa, 300.026, 0.0005);
}

TEST(WedgeSearch, LargestThrustNextToAnAngleThatMissesTheSurface) {
    // Surface (0,0) (2,0) (4,1), then unused points. The first segment is
    // cut for 10 cot omega <= 2 (79..89 deg); the second, y = (x - 2) / 2,
    // at x = 9 / (tan omega - 0.5) within 2..4 for tan omega >= 2.75 (71..78).
    // At 70 deg (tan 2.7475) the slip line passes above (4,1) and meets no
    // ground: no wedge. The thrust falls with the angle above 60 deg, so the
    // largest is at 71, next to the missed 70 (the run refuses it).
    set_input({10, 0, 0, 0, 30, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {2, 0, 0}, {4, 1, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_angle_state[70], ANGLE_MISSES_SURFACE);
    EXPECT_EQ(kusabi_angle_state[71], ANGLE_VALID);
    EXPECT_EQ(kusabi_trial_count, 89 - 71 + 1);
    EXPECT_EQ(kusabi_max.omega, 71);
}

TEST(WedgeSearch, AnglesPastTheClosingLimitAreNoWedge) {
    // delta -31.3 on level ground: omega - phi - delta = omega + 1.3 reaches
    // 90.3 at 89 deg, where the divisor cos 90.3 = -0.005236 would turn the
    // thrust negative. 89 takes no part (no row, no thrust); 25..88 do, and
    // 88 (89.3) is the largest.
    set_input({10, 0, -31.3, 0, 30, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_angle_state[89], ANGLE_NO_FORCE_CLOSURE);
    EXPECT_EQ(kusabi_pa_by_angle[89], 0.0);
    EXPECT_EQ(kusabi_delta_by_angle[89], -31.3);
    EXPECT_EQ(kusabi_trial_count, 88 - 25 + 1);
    EXPECT_EQ(kusabi_max.omega, 88);
}

TEST(WedgeSearch, EndAngleAndSeismicAngle) {
    EXPECT_EQ(calc_end_angle(3.0), 90);
    EXPECT_EQ(calc_end_angle(0.0), 90);
    EXPECT_EQ(calc_end_angle(-5.5), 85);   // angles 25..84
    EXPECT_EQ(calc_end_angle(-64.9), 26);  // only 25
    EXPECT_EQ(calc_end_angle(-65.0), 25);  // none
    EXPECT_EQ(calc_end_angle(-1e12), 25);  // none, without an integer overflow

    // Kh = 0.0001 is the ordinary case (theta 0): the thrust of case 1.
    set_input({10, 0, 0, 0, 30, 18, 10, 0, 0.0001}, {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_theta, 0.0);
    EXPECT_NEAR(kusabi_max.pa, 300.026, 0.0005);
    // alpha = -5.5 tries 25..84.
    set_input({10, -5.5, 0, 0, 30, 18, 10, 0, 0}, {{-0.963, -10, 0}, {0, 0, 0}, {50, 0, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_trials[kusabi_trial_count - 1].omega, 84);
    EXPECT_EQ(kusabi_angle_state[85], ANGLE_NOT_TRIED);
}

TEST(WedgeSearch, NothingAdoptedWhenEveryThrustIsZeroOrLess) {
    // phi = 89: sin(omega - 89) <= 0 for every omega <= 89.
    set_input({10, 0, 0, 0, 89, 18, 10, 0, 0}, {{0, -10, 0}, {0, 0, 0}, {50, 0, 0}});
    search_kusabi_wedges();
    EXPECT_EQ(kusabi_trial_count, 65);
    EXPECT_EQ(kusabi_max.omega, 0);
    EXPECT_EQ(kusabi_max.pa, 0.0);
}

}  // namespace
