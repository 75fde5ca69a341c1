// The stability step at a check point: the factors with their rounding, the
// eccentricity of the road and river standard, the surcharge pieces on the
// wall, the other external forces and totals, the buoyancy sign and the base
// width with its stop. Expected values are worked by hand next to each case.
#include <gtest/gtest.h>

#include <cmath>

#include "support/scratch_folder.h"
#include "tests/wallcalc/stability_fixture.h"
#include "wallcalc/driver/stability.h"

namespace {

struct Totals {
    double v, h, mv, mh;
};

// Totals without (variant 0) and with (variant 1) the surcharge on the wall.
void set_totals(int i, Totals t0, Totals t1) {
    g[i].tot0_v = t0.v;
    g[i].tot0_h = t0.h;
    g[i].tot0_mv = t0.mv;
    g[i].tot0_mh = t0.mh;
    g[i].tot_v = t1.v;
    g[i].tot_h = t1.h;
    g[i].tot_mv = t1.mv;
    g[i].tot_mh = t1.mh;
}

TEST(StabilityFactors, SlidingAndOverturningAreTruncated) {
    const struct {
        Totals t;
        double slide, turn;
    } table[] = {
        // 0.6 x 1000 / 300 = 2 exactly; 4000 / 2000 = 2.
        {{1000, 300, 4000, 2000}, 2.000, 2.000},
        // 600 / 310 = 1.93548.. -> 1.935; 5000 / 1500 = 3.3333.. -> 3.333.
        {{1000, 310, 5000, 1500}, 1.935, 3.333},
        // A zero divisor gives 0 without a message.
        {{1000, 0, 5000, 0}, 0.000, 0.000},
        // 1234.9995 / 1000 = 1.2349995: within 0.001 unit of 1.235, taken as it.
        {{1000, 400, 1234.9995, 1000}, 1.500, 1.235},
        // Both ratios negative: truncated toward zero. 0.6 x 1000 / -310 = -1.93548.. -> -1.935.
        {{1000, -310, 5000, -1500}, -1.935, -3.333},
    };
    for (const auto &row : table) {
        reset_stability_state();
        // Variant 1 adds 100 kN of surcharge: 0.6 x (V + 100) / H gives its own factor.
        set_totals(0, {0, 1, 0, 1}, row.t);
        calc_ant_factors(0);
        EXPECT_NEAR(f[0].fs_slide[1], row.slide, 1e-12) << row.t.h;
        EXPECT_NEAR(f[0].fs_turn[1], row.turn, 1e-12) << row.t.mh;
        EXPECT_EQ(f[0].fs_slide[0], 0.0);  // 0.6 x 0 / 1
        // Standards 1 and 2 leave the eccentricity untouched.
        EXPECT_EQ(f[0].xr[1], 0.0);
        EXPECT_EQ(f[0].ecc_limit[1], 0.0);
    }
}

TEST(StabilityFactors, EccentricityUnderTheRoadAndRiverStandard) {
    const struct {
        double width;
        Totals t;
        int seismic;
        double xr, ecc, limit;
    } table[] = {
        // (4000 - 0) / 1000 = 4.0; e = 10/2 - 4 = 1.0; 10/6 = 1.6667 truncated.
        {10.0, {1000, 300, 4000, 0}, 0, 4.000, 1.000, 1.666},
        // Seismic case: limit 10/3 = 3.3333 -> 3.333.
        {10.0, {1000, 300, 4000, 0}, 1, 4.000, 1.000, 3.333},
        // (5001.9 - 1000) / 1000 = 4.0019 -> 4.002; e = 0.998.
        {10.0, {1000, 300, 5001.9, 1000}, 0, 4.002, 0.998, 1.666},
        // 4.00149 -> 4.001 (nearest); e = 0.999.
        {10.0, {1000, 300, 4001.49, 0}, 0, 4.001, 0.999, 1.666},
        // B = 10.0003: e = 5.00015 - 4 = 1.00015, away from zero 1.001; 1.666717 -> 1.666.
        {10.0003, {1000, 300, 4000, 0}, 0, 4.000, 1.001, 1.666},
        // Resultant behind the middle: e = 5.00085 - 6 = -0.99915, away from zero -1.000.
        {10.0017, {1000, 300, 6000, 0}, 0, 6.000, -1.000, 1.666},
        // V = 0: x = 0 without a message, e = B/2.
        {10.0, {0, 300, 4000, 0}, 0, 0.000, 5.000, 1.666},
    };
    for (const auto &row : table) {
        reset_stability_state();
        design_standard = 3;
        seismic_index = row.seismic;
        f[0].width[0] = f[0].width[1] = row.width;
        f[0].fs_turn[0] = f[0].fs_turn[1] = 7.0;
        set_totals(0, row.t, row.t);
        calc_ant_factors(0);
        for (int v = 0; v < 2; v++) {
            EXPECT_NEAR(f[0].xr[v], row.xr, 1e-12) << row.width << " " << row.t.mv;
            EXPECT_NEAR(f[0].ecc[v], row.ecc, 1e-12) << row.width << " " << row.t.mv;
            EXPECT_NEAR(f[0].ecc_limit[v], row.limit, 1e-12) << row.width;
            EXPECT_EQ(f[0].fs_turn[v], 7.0);  // not written under this standard
        }
    }
}

// Runs of one section whose wall back tops at x 10, the check plane at -10:
// a run too weak to count, one wholly on the wall, a sloped one crossing the
// back line and one starting exactly at it.
void set_section_runs() {
    set_runs({{0.0, 2.5, 2.0, 2.5, 0.00005},
              {2.0, 2.5, 6.0, 2.5, 20.0},
              {6.0, 2.5, 13.0, 4.5, 10.0},
              {10.0, 3.643, 20.0, 3.643, 10.0}});
}

TEST(SurchargeOnWall, PiecesLeftOfTheBackLineInTheOrdinaryCase) {
    reset_stability_state();
    set_section_runs();
    calc_jsk_forces(0);
    const SurchargeOnWall &w = jk[0];
    ASSERT_EQ(w.n, 2);
    // Piece 1: b = 6 - 2 = 4, V = 4 x 20 = 80, x = (6 + 2)/2 - 0 = 4, M = 320.
    EXPECT_DOUBLE_EQ(w.q[0], 20.0);
    EXPECT_DOUBLE_EQ(w.b[0], 4.0);
    EXPECT_DOUBLE_EQ(w.v[0], 80.0);
    EXPECT_DOUBLE_EQ(w.xv[0], 4.0);
    EXPECT_DOUBLE_EQ(w.mv[0], 320.0);
    // Piece 2, cut at the back line: b = 10 - 6 = 4, V = 40, x = (10 + 6)/2 = 8, M = 320.
    EXPECT_DOUBLE_EQ(w.b[1], 4.0);
    EXPECT_DOUBLE_EQ(w.v[1], 40.0);
    EXPECT_DOUBLE_EQ(w.xv[1], 8.0);
    EXPECT_DOUBLE_EQ(w.mv[1], 320.0);
    EXPECT_DOUBLE_EQ(w.sum_v, 120.0);
    EXPECT_DOUBLE_EQ(w.sum_mv, 640.0);
    // No inertia in the ordinary case.
    EXPECT_EQ(w.h[0], 0.0);
    EXPECT_EQ(w.mh[1], 0.0);
    EXPECT_EQ(w.sum_h, 0.0);
    EXPECT_EQ(w.sum_mh, 0.0);
}

TEST(SurchargeOnWall, InertiaOfThePiecesInTheSeismicCase) {
    reset_stability_state();
    seismic_index = 1;
    set_section_runs();
    calc_jsk_forces(0);
    const SurchargeOnWall &w = jk[0];
    ASSERT_EQ(w.n, 2);
    // Piece 1: H = 0.15 x 80 = 12 at (2.5 + 2.5)/2 + 10 = 12.5 above the plane, M = 150.
    EXPECT_DOUBLE_EQ(w.h[0], 12.0);
    EXPECT_DOUBLE_EQ(w.yh[0], 12.5);
    EXPECT_DOUBLE_EQ(w.mh[0], 150.0);
    // Piece 2 ends at the back line at y = 2.5 + 2/7 x 4 = 3.642857 -> 3.643;
    // H = 0.15 x 40 = 6 at (3.643 + 2.5)/2 + 10 = 13.0715, a half, to the even 13.072;
    // M = 6 x 13.072 = 78.432.
    EXPECT_DOUBLE_EQ(w.h[1], 6.0);
    EXPECT_NEAR(w.yh[1], 13.072, 1e-12);
    EXPECT_NEAR(w.mh[1], 78.432, 1e-12);
    EXPECT_NEAR(w.sum_h, 18.0, 1e-12);
    EXPECT_NEAR(w.sum_mh, 228.432, 1e-12);
    EXPECT_DOUBLE_EQ(w.sum_v, 120.0);
}

TEST(SurchargeOnWall, NoRunLeftOfTheBackLineLeavesEqualTotals) {
    reset_stability_state();
    set_runs({{10.0, 2.5, 999.0, 2.5, 10.0}});
    g[0].w = 1000.0;
    g[0].ph = 300.0;
    calc_jsk_forces(0);
    sum_point_forces(0);
    EXPECT_EQ(jk[0].n, 0);
    EXPECT_EQ(g[0].tot_v, g[0].tot0_v);
    EXPECT_EQ(g[0].tot_mv, g[0].tot0_mv);
    EXPECT_EQ(f[0].fs_slide[0], f[0].fs_slide[1]);
}

TEST(OtherForces, ForcesOfTheCaseActingOnEachPlane) {
    reset_stability_state();
    check_point_count = 2;
    check_points[0].y = 0.0;  // an upper plane at 0, the lower one at -10
    tide_index = 1;           // H.W.L. ordinary: force case 3
    force_counts[3] = 5;
    set_force(0, 3, "F0", 0.0, 50.0, 0.0, -10.00005);  // 0.00005 below the lower plane
    set_force(1, 3, "F1", 0.0, 50.0, 0.0, -10.001);    // 0.001 below it
    set_force(2, 3, "F2", 100.0, 0.0, 3.25, -20.0);    // vertical, applied below both planes
    set_force(3, 3, "F3", 0.0, 20.0, 0.0, 0.0001);     // 0.0001 above the upper plane
    set_force(4, 3, "F4", 0.0, 0.0, 0.0, 0.0);
    force_counts[0] = 1;
    set_force(0, 0, "L.W.L.", 999.0, 999.0, 0.0, 0.0);  // another case's force

    for (int i = 0; i < 2; i++) sum_point_forces(i);

    const OtherForceSet &lo = sg[1];
    // F0 acts on the plane it nearly stands on: arm rnd(-0.00005) = 0.
    EXPECT_EQ(lo.h[0], 50.0);
    EXPECT_EQ(lo.yh[0], 0.0);
    EXPECT_EQ(lo.mh[0], 0.0);
    // F1 lies below the plane: nothing.
    EXPECT_EQ(lo.h[1], 0.0);
    EXPECT_EQ(lo.yh[1], 0.0);
    EXPECT_EQ(lo.mh[1], 0.0);
    // F2: V = 100 at x = 3.25, M = 325, on every plane.
    EXPECT_EQ(lo.v[2], 100.0);
    EXPECT_EQ(lo.xv[2], 3.25);
    EXPECT_EQ(lo.mv[2], 325.0);
    EXPECT_EQ(sg[0].mv[2], 325.0);
    // F3: 20 at 10.0001 above the lower plane -> arm 10.000, M = 200.
    EXPECT_EQ(lo.h[3], 20.0);
    EXPECT_EQ(lo.yh[3], 10.0);
    EXPECT_EQ(lo.mh[3], 200.0);
    // Exactly 0.0001 above the upper plane it still acts there (arm rnd(0.0001) = 0);
    // F0 and F1, ten metres below, do not.
    EXPECT_EQ(sg[0].h[3], 20.0);
    EXPECT_EQ(sg[0].yh[3], 0.0);
    EXPECT_EQ(sg[0].h[0], 0.0);
    EXPECT_EQ(sg[0].h[1], 0.0);
    // Sums at the lower plane: V 100, H 50 + 20 = 70, Mv 325, Mh 200.
    EXPECT_EQ(g[1].tot0_v, 100.0);
    EXPECT_EQ(g[1].tot0_h, 70.0);
    EXPECT_EQ(g[1].tot0_mv, 325.0);
    EXPECT_EQ(g[1].tot0_mh, 200.0);
}

TEST(OtherForces, TotalsWithAndWithoutTheSurchargeOnTheWall) {
    reset_stability_state();
    ForceSummary &s = g[0];
    s.pv = 10;
    s.mpv = 20;
    s.ph = 200;
    s.mph = 600;
    s.pw = 30;
    s.mpw = 60;
    s.w = 1000;
    s.mw = 5000;
    s.fw = -100;  // already an upward force
    s.mfw = -500;
    s.pn = 7;  // left from a wave-receding level: cleared in this case
    s.mpn = 11;
    s.pun = 5;
    s.mpun = 9;
    s.pdw = 40;  // dynamic water counts only in a seismic case
    s.mpdw = 80;
    force_counts[0] = 1;
    set_force(0, 0, "CRANE", 100.0, 0.0, 3.25, 2.5);
    set_runs({{6.0, 2.5, 999.0, 2.5, 10.0}});
    calc_jsk_forces(0);  // one piece: V = 4 x 10 = 40 at x 8, M = 320
    sum_point_forces(0);
    EXPECT_EQ(s.pn, 0.0);
    EXPECT_EQ(s.mpun, 0.0);
    // V = 10 + 1000 - 100 + 100 = 1010; H = 200 + 30 = 230;
    // Mv = 20 + 5000 - 500 + 325 = 4845; Mh = 600 + 60 = 660.
    EXPECT_EQ(s.tot0_v, 1010.0);
    EXPECT_EQ(s.tot0_h, 230.0);
    EXPECT_EQ(s.tot0_mv, 4845.0);
    EXPECT_EQ(s.tot0_mh, 660.0);
    EXPECT_EQ(s.tot_v, 1050.0);
    EXPECT_EQ(s.tot_h, 230.0);
    EXPECT_EQ(s.tot_mv, 5165.0);
    EXPECT_EQ(s.tot_mh, 660.0);
    // 0.6 x 1010 / 230 = 2.63478 -> 2.634; 0.6 x 1050 / 230 = 2.73913 -> 2.739;
    // 4845 / 660 = 7.34090 -> 7.340; 5165 / 660 = 7.82575 -> 7.825.
    EXPECT_NEAR(f[0].fs_slide[0], 2.634, 1e-12);
    EXPECT_NEAR(f[0].fs_slide[1], 2.739, 1e-12);
    EXPECT_NEAR(f[0].fs_turn[0], 7.340, 1e-12);
    EXPECT_NEAR(f[0].fs_turn[1], 7.825, 1e-12);

    // The seismic case adds the dynamic water pressure where it is considered:
    // H = 230 + 40 (the wall's inertia is 0 here), Mh = 660 + 80.
    seismic_index = 1;
    dyn_water_consider = 1;
    force_counts[1] = 0;
    sum_point_forces(0);
    EXPECT_EQ(s.tot0_h, 270.0);
    EXPECT_EQ(s.tot0_mh, 740.0);
    EXPECT_EQ(s.tot0_v, 910.0);  // no other force in force case 1
}

TEST(Buoyancy, TurnedUpwardOncePerTideLevel) {
    const struct {
        int tide, seismic, wave, ordinary_on;
        double before, after;
    } table[] = {
        {0, 0, 0, 1, 120.5, -120.5},   // ordinary case: the buoyancy step left it positive
        {0, 1, 0, 1, -120.5, -120.5},  // seismic after its ordinary case: kept as turned
        {1, 1, 0, 0, 120.5, -120.5},   // seismic case alone at its tide level: turned
        {2, 0, 1, 1, 120.5, -120.5},   // wave-receding case
    };
    for (const auto &row : table) {
        reset_stability_state();
        tide_index = row.tide;
        seismic_index = row.seismic;
        wave_mode = row.wave;
        case_switches[0] = case_switches[2] = row.ordinary_on;
        g[0].fw = row.before;
        g[0].mfw = 2.0 * row.before;
        turn_buoyancy_sign(0);
        EXPECT_EQ(g[0].fw, row.after) << row.tide << row.seismic;
        EXPECT_EQ(g[0].mfw, 2.0 * row.after) << row.tide << row.seismic;
    }
    // A wall above R.W.L. has no buoyancy: it stays +0 and prints as 0.000.
    reset_stability_state();
    turn_buoyancy_sign(0);
    EXPECT_FALSE(std::signbit(g[0].fw));
}

using BaseWidth = ScratchFolder;

TEST_F(BaseWidth, WidthOfTheBlocksOnThePlane) {
    reset_stability_state();
    check_point_count = 2;
    set_rectangle(0, 2.0, -10.0, 9.5, 2.5);
    set_rectangle(1, -3.0, -10.0, 20.0, -12.0);  // not related: ignored
    check_points[0].y = -5.0;                      // no vertex on this plane
    check_points[0].related_blocks[0] = 1;
    check_points[1].related_blocks[0] = 1;
    calc_base_width(0);
    calc_base_width(1);
    // Under the port standard an upper plane without a vertex keeps
    // -9999.999 - 9999.999 and the run goes on.
    EXPECT_DOUBLE_EQ(f[0].width[0], -19999.998);
    EXPECT_DOUBLE_EQ(f[1].width[0], 7.5);  // 9.5 - 2.0
    EXPECT_DOUBLE_EQ(f[1].width[1], 7.5);

    // "TOLV" gives every plane its width, whatever the blocks give.
    base_width_flag = 1;
    base_width_value = 12.345;
    calc_base_width(0);
    calc_base_width(1);
    EXPECT_DOUBLE_EQ(f[0].width[1], 12.345);
    EXPECT_DOUBLE_EQ(f[1].width[0], 12.345);
}

TEST_F(BaseWidth, NoWidthAtTheLastPlaneOrUnderTheRoadStandardStops) {
    const struct {
        int standard, point;
    } table[] = {{1, 1}, {3, 0}};
    for (const auto &row : table) {
        reset_stability_state();
        check_point_count = 2;
        set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
        check_points[0].related_blocks[0] = 1;
        check_points[0].y = -5.0;
        check_points[1].y = -6.0;
        check_points[1].related_blocks[0] = 1;
        design_standard = row.standard;
        remove("mode.flg");
        EXPECT_EXIT(calc_base_width(row.point), ::testing::ExitedWithCode(1),
                    "\\[error\\] 底面幅が計算できません。処理を中止します。");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

}  // namespace
