// The wave of a wave-receding case: the wavelength by the dispersion relation,
// the standing (Sainflou trough) and breaking profiles with their crown cases,
// the cut level, the split at each check plane and the uplift intensity there,
// and the stops on wave data that give no wave.
#include <gtest/gtest.h>

#include <cmath>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/wave_profile.h"
#include "water_loads_fixture.h"

namespace {

TEST(WaveLength, SolvesTheDispersionRelation) {
    // L = L0 tanh(2 pi h / L), L0 = 9.8 T^2 / 2 pi; each value checked by
    // putting it back: 2 pi h / L, its tanh, times L0.
    const struct {
        double t, h, length;
    } table[] = {
        // L0 = 9.8 x 64 / 6.283185 = 99.82198; 2 pi 12 / 75.80047 = 0.994702,
        // tanh 0.759357, x 99.82198 = 75.8005.
        {8.0, 12.0, 75.80047},
        // Deep water: tanh(2 pi 1000 / 99.8) = 1, L = L0 = 1.5597 T^2 = 99.82198.
        {8.0, 1000.0, 99.82198},
        // L0 = 56.14986; 2 pi 5 / 38.06632 = 0.825292, tanh 0.677942, x L0 = 38.0663.
        {6.0, 5.0, 38.06632},
        // Shallow water: near T sqrt(g h) = 31.305 and a little shorter:
        // L0 = 155.97184; 2 pi / 31.09463 = 0.202068, tanh 0.199358, x L0 = 31.0946.
        {10.0, 1.0, 31.09463},
    };
    for (const auto &row : table) {
        double l = calc_wave_length(row.t, row.h);
        EXPECT_NEAR(l, row.length, 0.00005) << row.t << " " << row.h;
        double l0 = 9.8 * row.t * row.t / 6.283185307179586;
        EXPECT_NEAR(l, l0 * std::tanh(6.283185307179586 * row.h / l), 1e-6 * l);
    }
}

TEST(WaveLength, NoWaveLengthWithoutPositivePeriodAndDepth) {
    EXPECT_EQ(calc_wave_length(0.0, 12.0), -1.0);
    EXPECT_EQ(calc_wave_length(-8.0, 12.0), -1.0);
    EXPECT_EQ(calc_wave_length(8.0, 0.0), -1.0);
    EXPECT_EQ(calc_wave_length(8.0, -3.0), -1.0);
    EXPECT_EQ(calc_wave_length(std::nan(""), 12.0), -1.0);
    EXPECT_EQ(calc_wave_length(8.0, INFINITY), -1.0);
    // A depth of 1e-300 m would need about 500 halvings of the distance to its
    // root: the step limit ends the search instead of looping on.
    EXPECT_EQ(calc_wave_length(1.0, 1e-300), -1.0);
}

using WaveProfile = WaterLoads;

// The standing wave of the examples: S 0, H 2, T 8 s, sea bed -12 (h = h' = 12
// > 2H), gw 10.1. L = 75.800; x = 2 pi 12 / 75.8 = 0.994699;
// delta0 = pi 4 / 75.8 / tanh x = 0.16578 / 0.75937 = 0.21832 -> 0.218;
// p2 = 20.2 / cosh x = 20.2 / 1.53688 = 13.14357 -> 13.144;
// p1 = (2 - 0.218) 10.1 = 17.9982 -> 17.998; trough Zt = -1.782;
// at the wall bottom -10 on the line Zt..bed: 17.998 + (-8.218)(-4.854)/(-10.218)
// = 14.09407 -> 14.094; uplift 20.2 / cosh(2 pi 10 / 75.8) = 14.81288.
struct Segment {
    int kind;
    double top, p_top, bottom, p_bottom;
};

void expect_segments(const HatPlane &h, const std::vector<Segment> &want) {
    ASSERT_EQ(h.n, static_cast<int>(want.size()));
    for (int k = 0; k < h.n; k++) {
        const Segment &s = want[static_cast<size_t>(k)];
        EXPECT_EQ(h.kind[k], s.kind) << k;
        EXPECT_NEAR(h.z[k][0], s.top, 1e-9) << k;
        EXPECT_NEAR(h.p[k][0], s.p_top, 1e-9) << k;
        EXPECT_NEAR(h.z[k][1], s.bottom, 1e-9) << k;
        EXPECT_NEAR(h.p[k][1], s.p_bottom, 1e-9) << k;
        EXPECT_GE(h.z[k][0], h.z[k][1]) << "segment " << k << " upside down";
    }
}

TEST_F(WaveProfile, StandingWaveTroughProfile) {
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    calc_hat_wave();
    calc_hat_profile();
    EXPECT_EQ(hat_wave.state, 0);
    EXPECT_NEAR(hat_wave.length, 75.800, 1e-9);
    EXPECT_NEAR(hat_wave.depth_h, 12.0, 1e-12);
    EXPECT_NEAR(hat_wave.delta0, 0.218, 1e-9);
    EXPECT_NEAR(hat_wave.p_bed, 13.144, 1e-9);
    EXPECT_NEAR(hat_wave.p_trough, 17.998, 1e-9);
    EXPECT_NEAR(hat_wave.pu, 14.81288, 0.000005);  // kept unrounded
    expect_segments(ha[0], {{3, 0.0, 0.0, -1.782, 17.998}, {3, -1.782, 17.998, -10.0, 14.094}});
    EXPECT_EQ(ha[0].n_above, 2);
    // The plane at the wall bottom takes the uplift of the wave data.
    EXPECT_NEAR(ha[0].pu, 14.813, 1e-9);
}

TEST_F(WaveProfile, StandingWaveCrownCases) {
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_planes({-10.0});
    const struct {
        double crown;
        std::vector<Segment> segments;
    } table[] = {
        // Crown between the trough and S: 1.0 x 17.998 / 1.782 = 10.09989.
        {-1.0, {{3, -1.0, 10.100, -1.782, 17.998}, {3, -1.782, 17.998, -10.0, 14.094}}},
        // Crown below the trough: one segment, the crown taking p1 itself.
        {-3.0, {{3, -3.0, 17.998, -10.0, 14.094}}},
        // Crown at S within 0.0001 counts as above it.
        {0.00005, {{3, 0.0, 0.0, -1.782, 17.998}, {3, -1.782, 17.998, -10.0, 14.094}}},
    };
    for (const auto &row : table) {
        set_wall(row.crown, -10.0);
        calc_hat_wave();
        calc_hat_profile();
        SCOPED_TRACE(row.crown);
        expect_segments(ha[0], row.segments);
    }
}

TEST_F(WaveProfile, WallBottomAboveTheTroughEndsTheProfileThere) {
    // Zt = -1.782 lies below the wall bottom -1.0: the face meets only the line
    // from S (0) to the trough (17.998), down to -1.0: 1.0 x 17.998 / 1.782 =
    // 10.09989 -> 10.100; with the crown at -0.5: 0.5 x 17.998 / 1.782 = 5.04994.
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_planes({-1.0});
    set_wall(3.0, -1.0);
    calc_hat_wave();
    calc_hat_profile();
    expect_segments(ha[0], {{3, 0.0, 0.0, -1.0, 10.100}});
    // Uplift at the bottom: 20.2 / cosh(2 pi 1 / 75.8) = 20.13080.
    EXPECT_NEAR(ha[0].pu, 20.131, 1e-9);
    set_wall(-0.5, -1.0);
    calc_hat_profile();
    expect_segments(ha[0], {{3, -0.5, 5.050, -1.0, 10.100}});
}

TEST_F(WaveProfile, WallNotReachingBelowStillWaterHasNoProfile) {
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_planes({-0.5});
    set_wall(3.0, 0.5);  // bottom above S
    calc_hat_wave();
    calc_hat_profile();
    EXPECT_EQ(ha[0].n, 0);
    EXPECT_EQ(ha[0].n_above, 0);
    set_wall(-6.0, -5.0);  // crown below the bottom
    calc_hat_profile();
    EXPECT_EQ(ha[0].n, 0);
}

TEST_F(WaveProfile, BreakingWaveForms) {
    // H 5 over h' = 8 <= 2H = 10: breaking. p = 0.5 x 10.1 x 5 = 25.25 from
    // H/2 = 2.5 below S down; linear above.
    set_planes({-10.0});
    const struct {
        double crown, bottom;
        std::vector<Segment> segments;
    } table[] = {
        {3.0, -10.0, {{3, 0.0, 0.0, -2.5, 25.25}, {4, -2.5, 25.25, -10.0, 25.25}}},
        // Crown between H/2 and S: 1.0 x 25.25 / 2.5 = 10.1.
        {-1.0, -10.0, {{3, -1.0, 10.100, -2.5, 25.25}, {4, -2.5, 25.25, -10.0, 25.25}}},
        // Crown below H/2: one constant segment.
        {-4.0, -10.0, {{4, -4.0, 25.25, -10.0, 25.25}}},
        // Bottom less than H/2 below S: one line, 25.25 / 2.5 x 2 = 20.2 at -2.
        {3.0, -2.0, {{3, 0.0, 0.0, -2.0, 20.200}}},
        // ... with the crown below S: 25.25 / 2.5 x 1 = 10.1 at the crown.
        {-1.0, -2.0, {{3, -1.0, 10.100, -2.0, 20.200}}},
    };
    set_wave(0.0, 5.0, 8.0, -8.0);
    for (const auto &row : table) {
        set_wall(row.crown, row.bottom);
        check_points[0].y = row.bottom;
        calc_hat_wave();
        calc_hat_profile();
        SCOPED_TRACE(row.crown);
        EXPECT_EQ(hat_wave.state, 1);
        EXPECT_NEAR(hat_wave.p_break, 25.25, 1e-9);
        EXPECT_NEAR(hat_wave.pu, 25.25, 1e-9);
        expect_segments(ha[0], row.segments);
    }
}

TEST_F(WaveProfile, StandingOrBreakingJudgement) {
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    const struct {
        int formula;
        double height, bed;
        int state;
    } table[] = {
        {1, 2.0, -12.0, 0},     // h' 12 > 4
        {0, 2.0, -12.0, 1},     // formula 0: always breaking
        {1, 4.0, -8.0, 1},      // h' = 2H
        {1, 4.0, -8.00005, 1},  // within 0.0001 of 2H
        {1, 4.0, -8.0002, 0},   // beyond it
    };
    for (const auto &row : table) {
        set_wave(0.0, row.height, 8.0, row.bed, row.formula);
        calc_hat_wave();
        EXPECT_EQ(hat_wave.state, row.state) << row.formula << " " << row.bed;
    }
    // formula 0 with H 2: 0.5 x 10.1 x 2 = 10.1.
    set_wave(0.0, 2.0, 8.0, -12.0, 0);
    calc_hat_wave();
    calc_hat_profile();
    EXPECT_NEAR(hat_wave.p_break, 10.1, 1e-9);
}

TEST_F(WaveProfile, GivenWavelengthIsNotIterated) {
    // Period 0 would stop the iteration; the given 75.8004 rounds to 75.800 and
    // h = 12 still enters the trough formulas (delta0 0.218 as above).
    set_wave(0.0, 2.0, 0.0, -12.0);
    wave_conditions.wavelength_given[0] = 1;
    wave_conditions.wavelength[0] = 75.8004;
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    calc_hat_wave();
    calc_hat_profile();
    EXPECT_NEAR(hat_wave.length, 75.800, 1e-9);
    EXPECT_NEAR(hat_wave.delta0, 0.218, 1e-9);
    EXPECT_NEAR(hat_wave.p_trough, 17.998, 1e-9);
}

TEST_F(WaveProfile, CutLevel) {
    sethatlv_flag = 1;
    set_planes({-10.0});
    // Standing: -5 inside the second segment: 17.998 + (-5 + 1.782)(14.094 -
    // 17.998)/(-10 + 1.782) = 17.998 - 1.52874 = 16.46926.
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_wall(3.0, -10.0);
    sethatlv_value = -5.0;
    calc_hat_wave();
    calc_hat_profile();
    expect_segments(ha[0], {{3, 0.0, 0.0, -1.782, 17.998}, {3, -1.782, 17.998, -5.0, 16.469}});
    EXPECT_EQ(ha[0].n_above, 2);  // the plane lies below the cut profile

    // Breaking, cut exactly at the boundary -2.5: the profile ends there.
    set_wave(0.0, 5.0, 8.0, -8.0);
    const struct {
        double level;
        std::vector<Segment> segments;
    } table[] = {
        {-2.5, {{3, 0.0, 0.0, -2.5, 25.25}}},
        {-6.0, {{3, 0.0, 0.0, -2.5, 25.25}, {4, -2.5, 25.25, -6.0, 25.25}}},
        {1.0, {{3, 0.0, 0.0, -2.5, 25.25}, {4, -2.5, 25.25, -10.0, 25.25}}},    // above the profile
        {-11.0, {{3, 0.0, 0.0, -2.5, 25.25}, {4, -2.5, 25.25, -10.0, 25.25}}},  // below it
    };
    for (const auto &row : table) {
        sethatlv_value = row.level;
        calc_hat_wave();
        calc_hat_profile();
        SCOPED_TRACE(row.level);
        expect_segments(ha[0], row.segments);
    }
}

TEST_F(WaveProfile, SplitAtTheCheckPlaneAndItsUplift) {
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_wall(3.0, -10.0);
    // Planes: inside the second segment, on the trough boundary, at the bottom,
    // at S and above it.
    set_planes({-5.0, -1.782, -10.0, 0.0, 1.0});
    const struct {
        int mode;
        double pu[3];
    } table[] = {
        // Mode 0: the profile at the plane, the wave data's 14.813 at the bottom.
        {0, {16.469, 17.998, 14.813}},
        // Mode 1: the wave data's everywhere.
        {1, {14.813, 14.813, 14.813}},
        // Mode 2: the profile at the plane everywhere (14.094 at the bottom).
        {2, {16.469, 17.998, 14.094}},
    };
    for (const auto &row : table) {
        wave_uplift_mode = row.mode;
        calc_hat_wave();
        calc_hat_profile();
        SCOPED_TRACE(row.mode);
        // -5: 17.998 + (14.094 - 17.998) / (-8.218) x (-3.218) = 16.46926.
        expect_segments(ha[0], {{3, 0.0, 0.0, -1.782, 17.998},
                                {3, -1.782, 17.998, -5.0, 16.469},
                                {3, -5.0, 16.469, -10.0, 14.094}});
        EXPECT_EQ(ha[0].n_above, 2);
        EXPECT_EQ(ha[1].n, 2);  // a plane on a boundary splits nothing
        EXPECT_EQ(ha[1].n_above, 1);
        EXPECT_EQ(ha[2].n_above, 2);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(ha[i].pu, row.pu[i], 1e-9) << i;
        for (int i : {3, 4}) {
            EXPECT_EQ(ha[i].n, 0) << i;
            EXPECT_EQ(ha[i].n_above, 0) << i;
            EXPECT_EQ(ha[i].pu, 0.0) << i;
        }
    }
}

TEST_F(WaveProfile, PlaneAtOrAboveASubmergedCrownHasNoSegmentAbove) {
    // Crown -1.0 below S: a plane at the crown lies at the top of the first
    // segment and one at -0.5 above the whole profile. Neither has a segment
    // above it; the profile intensity at the plane is the top's 10.100 and
    // nothing above the profile.
    set_wave(0.0, 2.0, 8.0, -12.0);
    set_wall(-1.0, -10.0);
    set_planes({-1.0, -0.5});
    wave_uplift_mode = 2;
    calc_hat_wave();
    calc_hat_profile();
    EXPECT_EQ(ha[0].n_above, 0);
    EXPECT_NEAR(ha[0].pu, 10.100, 1e-9);
    EXPECT_EQ(ha[1].n_above, 0);
    EXPECT_EQ(ha[1].pu, 0.0);
}

// Wave data that give no wave stop the run with a message naming the tide level.
TEST_F(WaveProfile, StopsOnWaveDataThatGiveNoWave) {
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    const struct {
        double period, bed, height;
        int given;
        double length;
        const char *pattern;
    } table[] = {
        {0.0, -12.0, 2.0, 0, 0.0, "TIDE1 \\(潮位 \\+0\\.000m\\).*T = 0\\.000s"},
        {-8.0, -12.0, 2.0, 0, 0.0, "TIDE1.*T = -8\\.000s"},
        {8.0, 0.0, 2.0, 0, 0.0, "TIDE1.*h = 0\\.000m"},
        {8.0, 3.0, 2.0, 0, 0.0, "TIDE1.*h = -3\\.000m"},
        {8.0, -12.0, 2.0, 1, 0.0, "TIDE1.*L = 0\\.000m"},
        {8.0, -12.0, 2.0, 1, -50.0, "TIDE1.*L = -50\\.000m"},
        {8.0, -12.0, -1.0, 0, 0.0, "TIDE1.*H = -1\\.000m"},
    };
    for (const auto &row : table) {
        set_wave(0.0, row.height, row.period, row.bed);
        wave_conditions.wavelength_given[0] = row.given;
        wave_conditions.wavelength[0] = row.length;
        EXPECT_EXIT(calc_hat_wave(), ::testing::ExitedWithCode(1), row.pattern);
    }
    // A given wavelength with a standing wave still needs the depth h: the
    // judgement takes h' from its own sea bed.
    set_wave(0.0, 2.0, 8.0, -12.0);
    wave_conditions.bed_level_h[0] = 0.0;
    wave_conditions.wavelength_given[0] = 1;
    wave_conditions.wavelength[0] = 75.8;
    EXPECT_EXIT(calc_hat_wave(), ::testing::ExitedWithCode(1), "TIDE1.*h = 0\\.000m");
}

TEST_F(WaveProfile, StopsWhenTheTroughLeavesTheWater) {
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    // A 20 m wave of 3 s over 50 m (h' 50 > 2H, standing): L = 9.8 x 9 / 2 pi
    // = 14.037 (deep water); delta0 = pi 400 / 14.037 = 89.5 > H: the trough
    // would stand above S.
    set_wave(0.0, 20.0, 3.0, -50.0);
    calc_hat_wave();
    EXPECT_EXIT(calc_hat_profile(), ::testing::ExitedWithCode(1), "TIDE1");
    // A wave of 0.5 mm over 0.5 mm (h' 12 from its own bed keeps it standing),
    // L given 75.8: delta0 = pi 2.5e-7 / (75.8 tanh(4.1446e-5)) = 0.00025 -> 0,
    // so the trough -0.0005 meets the sea bed -0.0005.
    set_wave(0.0, 0.0005, 8.0, -12.0);
    wave_conditions.bed_level_h[0] = -0.0005;
    wave_conditions.wavelength_given[0] = 1;
    wave_conditions.wavelength[0] = 75.8;
    calc_hat_wave();
    EXPECT_EQ(hat_wave.state, 0);
    EXPECT_EXIT(calc_hat_profile(), ::testing::ExitedWithCode(1), "TIDE1.*-0\\.001m");
}

}  // namespace
