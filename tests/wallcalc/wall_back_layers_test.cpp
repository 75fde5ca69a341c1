// Wall-back layers at the residual water level and the apparent seismic
// coefficient: the split at R.W.L., inclination, thickness and weights, the
// layer table of the averaged formula, the embankment layers, the refusals of
// counts that leave no room for the split, and k' in its forms.
#include <gtest/gtest.h>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "earth_pressure_fixture.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/apparent_seismic_coefficient.h"
#include "wallcalc/loads/seismic_iteration.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

using WallBackLayers = EarthPressureTest;

void same_soil(int i, int layers) {
    for (int k = 0; k < layers; k++) set_layer_soil(i, k, 30, 15, 15, 18, 10, 20);
}

TEST_F(WallBackLayers, SplitAtResidualWaterLevelWithWeights) {
    // (10, 2.5) to (10, -10) with R.W.L. 0.6: a point at 0.6; 1.9 m wet above
    // (1.9 x 18 = 34.2), 10.6 m below: gh 10.6 x 10 = 106.0, gsat_h 10.6 x 20 =
    // 212.0, gsub_h (20 - 10) x 10.6 = 106.0; running sum 34.2, 140.2.
    set_wall_back(0, {10, 10}, {2.5, -10}, 0, -10);
    same_soil(0, 1);
    water_levels[2] = 0.6;
    prep_dk_layers();
    const CheckPoint &p = check_points[0];
    ASSERT_EQ(p.ep_count, 3);
    EXPECT_DOUBLE_EQ(p.ep_y[1], 0.6);
    EXPECT_DOUBLE_EQ(p.ep_x[1], 10.0);
    EXPECT_DOUBLE_EQ(p.backfill.gamma[1][1], 10.0);
    const DkPlane &dk = d[0];
    EXPECT_DOUBLE_EQ(dk.h[0], 1.9);
    EXPECT_DOUBLE_EQ(dk.h[1], 10.6);
    EXPECT_DOUBLE_EQ(dk.gh[0], 34.2);
    EXPECT_DOUBLE_EQ(dk.gsat_h[0], 34.2);
    EXPECT_DOUBLE_EQ(dk.gh[1], 106.0);
    EXPECT_DOUBLE_EQ(dk.gsat_h[1], 212.0);
    EXPECT_DOUBLE_EQ(dk.gsub_h[1], 106.0);
    EXPECT_DOUBLE_EQ(dk.sum_gh[1], 140.2);
    EXPECT_DOUBLE_EQ(dk.psi[0], 0.0);
}

TEST_F(WallBackLayers, InclinedBackAndSoilOfTheLayersBelowTheSplit) {
    // (0, 0) to (1, -10), then (1, -12) with a second soil; R.W.L. -4 cuts the
    // first layer at x = 1 / -10 x -4 = 0.4. psi = atan2(-10, 1) + 90 deg =
    // 5.71 -> 5.7; the lower half keeps the first soil, the last layer its own.
    set_wall_back(0, {0, 1, 1}, {0, -10, -12}, 0, -12);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    set_layer_soil(0, 1, 35, 20, 20, 19, 11, 21);
    water_levels[2] = -4.0;
    prep_dk_layers();
    const CheckPoint &p = check_points[0];
    ASSERT_EQ(p.ep_count, 4);
    EXPECT_NEAR(p.ep_x[1], 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(p.backfill.phi[1], 30.0);
    EXPECT_DOUBLE_EQ(p.backfill.phi[2], 35.0);
    EXPECT_DOUBLE_EQ(d[0].psi[0], 5.7);
    EXPECT_DOUBLE_EQ(d[0].psi[1], 5.7);
    EXPECT_DOUBLE_EQ(d[0].psi[2], 0.0);
    // A segment from (0, 0) to (0.5, -10): 2.862 deg -> 2.9.
    set_wall_back(0, {0, 0.5}, {0, -10}, 0, -10);
    water_levels[2] = 5.0;
    prep_dk_layers();
    EXPECT_DOUBLE_EQ(d[0].psi[0], 2.9);
}

TEST_F(WallBackLayers, ResidualWaterLevelAtAnActionPoint) {
    // R.W.L. 0 at the middle point: no split; the upper layer (bottom at R.W.L.)
    // is weighed wet, the lower (top at R.W.L.) submerged.
    set_wall_back(0, {10, 10, 10}, {2, 0, -4}, 0, -4);
    same_soil(0, 2);
    water_levels[2] = 0.0;
    prep_dk_layers();
    EXPECT_EQ(check_points[0].ep_count, 3);
    EXPECT_DOUBLE_EQ(d[0].gh[0], 36.0);
    EXPECT_DOUBLE_EQ(d[0].gh[1], 40.0);
}

TEST_F(WallBackLayers, LayerTableOfTheAveragedFormula) {
    // Layers 4..2, 2..0 of one soil merge; 0..-4 meets them at R.W.L. 0 and
    // starts an entry; -4..-6 has another soil.
    //   entry 0: 4..0 above, 4 x 18 = 72 in every column, cum1 72
    //   entry 1: 0..-4 first below: col1 4 x 10 = 40, col2 4 x 20 = 80,
    //            col3 (20 - 10) x 4 = 40, cum1 72, cum2 = cum3 = 0, below 2
    //   entry 2: -4..-6 below: col1 2 x 9 = 18, col2 2 x 19 = 38, col3 2 x 9 = 18,
    //            cum1 72, cum2 80, cum3 40, below 1
    set_wall_back(0, {10, 10, 10, 10, 10}, {4, 2, 0, -4, -6}, 0, -6);
    same_soil(0, 3);
    set_layer_soil(0, 3, 30, 15, 15, 18, 9, 19);
    water_levels[2] = 0.0;
    prep_dk_layers();
    const AyLayerTable &t = ay_table;
    ASSERT_EQ(t.n, 3);
    const double col1[3] = {72, 40, 18}, col2[3] = {72, 80, 38}, col3[3] = {72, 40, 18};
    const double cum1[3] = {72, 72, 72}, cum2[3] = {0, 0, 80}, cum3[3] = {0, 0, 40};
    const int below[3] = {0, 2, 1};
    for (int j = 0; j < 3; j++) {
        EXPECT_DOUBLE_EQ(t.col1[j], col1[j]) << j;
        EXPECT_DOUBLE_EQ(t.col2[j], col2[j]) << j;
        EXPECT_DOUBLE_EQ(t.col3[j], col3[j]) << j;
        EXPECT_DOUBLE_EQ(t.cum1[j], cum1[j]) << j;
        EXPECT_DOUBLE_EQ(t.cum2[j], cum2[j]) << j;
        EXPECT_DOUBLE_EQ(t.cum3[j], cum3[j]) << j;
        EXPECT_EQ(t.below[j], below[j]) << j;
    }
    EXPECT_EQ(ardsB[0].n, 3);

    // k' = k (2 (B + w) + col2[J]) / (2 (C + w) + col3[J]), k 0.15, w 10:
    //   layer 3 (top -4): J = 2, B = 72 + 80, C = 72 + 40:
    //     0.15 x (2 x 162 + 38) / (2 x 122 + 18) = 0.15 x 362 / 262 = 0.207252
    //   layer 2 (top 0): J = 1, B = C = 72: 0.15 x 244 / 204 = 0.179412
    //   layer 0 (above R.W.L.): k itself
    apparent_kh_mode = 3;
    double kh = 0.0;
    calc_kh_layer(0, 3, 1, 10.0, &kh, 1);
    EXPECT_NEAR(kh, 0.207252, 1e-6);
    EXPECT_EQ(d[0].layer_idx[3], 2);
    calc_kh_layer(0, 2, 0, 10.0, &kh, 1);
    EXPECT_NEAR(kh, 0.179412, 1e-6);
    calc_kh_layer(0, 0, 1, 10.0, &kh, 1);
    EXPECT_DOUBLE_EQ(kh, 0.15);
}

TEST_F(WallBackLayers, SimpleFormulaGivenValueAndItsLimitAtZeroOverburden) {
    // 3..2 wet (1 x 16 = 16), 2..0 submerged (2 x 10 = 20), R.W.L. 2: at the
    // bottom S = 36, hw = 2 - 0 = 2, w 10, gw 10.1:
    // k' = 0.15 x (36 + 10 + 20.2) / (36 + 10) = 0.15 x 66.2 / 46 = 0.215870.
    set_wall_back(0, {10, 10, 10}, {3, 2, 0}, 0, 0);
    set_layer_soil(0, 0, 30, 15, 15, 16, 10, 20);
    set_layer_soil(0, 1, 30, 15, 15, 18, 10, 20);
    water_levels[2] = 2.0;
    prep_dk_layers();
    apparent_kh_mode = 2;
    double kh = 0.0;
    calc_kh_layer(0, 1, 1, 10.0, &kh, 1);
    EXPECT_NEAR(kh, 0.215870, 1e-6);
    EXPECT_NEAR(d[0].water_term[1], 20.2, 1e-12);
    // The given method takes the given k' below R.W.L. whatever the surcharge.
    apparent_kh_mode = 1;
    seismic_coeffs[1] = 0.25;
    calc_kh_layer(0, 1, 1, 10.0, &kh, 1);
    EXPECT_DOUBLE_EQ(kh, 0.25);

    // R.W.L. 1 above a wall back from 0 to -10: at the top with no surcharge
    // both S + w and gw hw are 0; the ratio tends to the submerged layer's
    // (10 + 10.1) / 10, k' = 0.15 x 2.01 = 0.3015 (never 0/0). At the bottom,
    // hw is measured from the top: 0.15 x (100 + 101) / 100 = 0.3015 too.
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    water_levels[2] = 1.0;
    prep_dk_layers();
    apparent_kh_mode = 2;
    calc_kh_layer(0, 0, 0, 0.0, &kh, 1);
    EXPECT_NEAR(kh, 0.3015, 1e-12);
    calc_kh_layer(0, 0, 1, 0.0, &kh, 1);
    EXPECT_NEAR(kh, 0.3015, 1e-12);
}

TEST_F(WallBackLayers, EmbankmentLayersSplitAtResidualWaterLevel) {
    // Embankment layers 3..1 and 1..0 (the wall-back top at 0).
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    same_soil(0, 1);
    embank_shape_mode = 1;
    embank_layer_count = 2;
    embank_layers[0] = {3.0, 18.0, 10.0, 0.0};
    embank_layers[1] = {1.0, 17.0, 9.0, 0.0};
    const struct {
        double rwl;
        int n;
        double top[3], bottom[3];
        int below[3];
    } table[] = {
        // R.W.L. 2 cuts the upper layer: wet above, submerged below.
        {2.0, 3, {3, 2, 1}, {2, 1, 0}, {0, 1, 1}},
        // R.W.L. 1 at the upper layer's bottom: that layer lies wholly above
        // the water and is weighed wet.
        {1.0, 2, {3, 1}, {1, 0}, {0, 1}},
        {-5.0, 2, {3, 1}, {1, 0}, {0, 0}},
    };
    for (const auto &row : table) {
        water_levels[2] = row.rwl;
        prep_dk_layers();
        const MrdLayers &m = mrd_layers[0];
        ASSERT_EQ(m.n, row.n) << row.rwl;
        for (int e = 0; e < row.n; e++) {
            EXPECT_DOUBLE_EQ(m.top[e], row.top[e]) << row.rwl;
            EXPECT_DOUBLE_EQ(m.bottom[e], row.bottom[e]) << row.rwl;
            EXPECT_EQ(m.below[e], row.below[e]) << row.rwl;
        }
    }
}

TEST_F(WallBackLayers, CountsWithoutRoomForTheSplitAreRefused) {
    // Sixteen action points and R.W.L. inside a layer: no room for a 17th.
    std::vector<double> x(16, 10.0), y;
    for (int k = 0; k < 16; k++) y.push_back(-1.0 * k);
    set_wall_back(0, x, y, 0, -15);
    same_soil(0, 15);
    water_levels[2] = -3.5;
    EXPECT_EXIT(prep_dk_layers(), ::testing::ExitedWithCode(1), "検討点a の土圧作用点が 16 点");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    // At an action point nothing is split and the sixteen points stay.
    water_levels[2] = -3.0;
    prep_dk_layers();
    EXPECT_EQ(check_points[0].ep_count, 16);

    // Five embankment layers, one cut by R.W.L.: a sixth entry has no room.
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    embank_shape_mode = 1;
    embank_layer_count = 5;
    for (int l = 0; l < 5; l++) embank_layers[l] = {5.0 - l, 18.0, 10.0, 0.0};
    water_levels[2] = 2.5;
    EXPECT_EXIT(prep_dk_layers(), ::testing::ExitedWithCode(1), "検討点a: 残留水位で分割すると盛土の土層が 6 層");
}

TEST_F(WallBackLayers, AveragedFormulaNeedsATableEntryBelowTheLayer) {
    // Check point a reaches to -10, the last check point b only to -4. Without
    // ARAYOKO.DAT every point uses b's table, which has no entry below -4:
    // the run stops instead of reading past the table. With it, a uses its own.
    check_point_count = 2;
    set_wall_back(0, {10, 10, 10}, {0, -4, -10}, 0, -10);
    set_wall_back(1, {10, 10}, {0, -4}, 0, -4);
    same_soil(0, 2);
    same_soil(1, 1);
    water_levels[2] = 1.0;
    apparent_kh_mode = 3;
    prep_dk_layers();
    double kh = 0.0;
    EXPECT_EXIT(calc_kh_layer(0, 1, 1, 0.0, &kh, 1), ::testing::ExitedWithCode(1), "検討点a の土層 2");
    arayoko_flag = 1;
    // Own table: one merged entry 0..-10 below R.W.L., J = 0, B = C = 0:
    // k' = 0.15 x 200 / 100 = 0.3 (col2 10 x 20, col3 (20 - 10) x 10).
    calc_kh_layer(0, 1, 1, 0.0, &kh, 1);
    EXPECT_NEAR(kh, 0.3, 1e-12);
}

TEST_F(WallBackLayers, RepeatedLastPointUnderTheAveragedFormulaDoesNotStop) {
    // 0..-4 and -4..-10 of one soil below R.W.L. 1, then the last point
    // repeated: one table entry 0..-10 (col2 10 x 20 = 200, col3 10 x 10 =
    // 100), and no entry lies below the top -10 of the layer of no thickness.
    // It stands on that entry: B = C = 0, no surcharge,
    // k' = 0.15 x 200 / 100 = 0.30 at its top and bottom, as for the layer above.
    set_wall_back(0, {10, 10, 10, 10}, {0, -4, -10, -10}, 0, -10);
    same_soil(0, 3);
    water_levels[2] = 1.0;
    apparent_kh_mode = 3;
    seismic_index = 1;
    prep_dk_layers();
    ASSERT_EQ(ay_table.n, 1);
    calc_dk_seismic();
    EXPECT_DOUBLE_EQ(d[0].kh[1][1], 0.30);
    EXPECT_DOUBLE_EQ(d[0].kh[2][0], 0.30);
    EXPECT_DOUBLE_EQ(d[0].kh[2][1], 0.30);
    EXPECT_EQ(d[0].layer_idx[2], 0);
}

}  // namespace
