// Weight and buoyancy of the simple block shapes: rectangle, polygon divided
// into pieces, block of given weight and catalogue block. Every expected number
// is a hand calculation, rounded to 0.001 where the routine rounds.
#include <gtest/gtest.h>

#include <vector>

#include "wallcalc/loads/wall_weight.h"
#include "weight_fixture.h"

namespace {

using SimpleBlocks = WeightFixture;

void set_rectangle(int slot, double x0, double y0, double width, double height, double gamma, double gamma_sat,
                   double gamma_sub) {
    BlockRec &b = block_table[slot];
    b.shape = 1;
    snprintf(b.name, sizeof b.name, "RECT");
    b.x0 = x0;
    b.y0 = y0;
    b.poly.vx[0] = width;
    b.poly.vy[0] = height;
    b.gamma = gamma;
    b.gamma_sat = gamma_sat;
    b.gamma_sub = gamma_sub;
}

void set_polygon(int slot, const std::vector<double> &x, const std::vector<double> &y, double gamma,
                 double gamma_sat, double gamma_sub) {
    BlockRec &b = block_table[slot];
    b.shape = 0;
    snprintf(b.name, sizeof b.name, "POLY");
    b.poly.n = static_cast<int16_t>(x.size());
    for (size_t i = 0; i < x.size(); i++) {
        b.poly.vx[i] = x[i];
        b.poly.vy[i] = y[i];
    }
    b.gamma = gamma;
    b.gamma_sat = gamma_sat;
    b.gamma_sub = gamma_sub;
}

TEST_F(SimpleBlocks, RectangleIsSplitAtResidualWaterLevel) {
    // 2.0 x 3.0 at the origin, gamma 23, gamma_sat 24.
    struct Case {
        double rwl;
        double w, xg, yg;
        int rows;
    } cases[] = {
        // R 1.0: 2 x 2 x 23 = 92 at y 1 + 1 = 2, and 2 x 1 x 24 = 48 at y 0.5;
        // yg = (184 + 24) / 140 = 1.4857 -> 1.486; 2 x 2 pieces + 4 + 1 rows.
        {1.0, 140.0, 1.0, 1.486, 9},
        // R at the top: the upper piece has height 0 and weighs 0; the lower
        // one is 2 x 3 x 24 = 144 at y 1.5, so yg = 216 / 144 = 1.5.
        {3.0, 144.0, 1.0, 1.5, 9},
        // R above: one piece 2 x 3 x 24 = 144 at (1, 1.5).
        {3.5, 144.0, 1.0, 1.5, 6},
        // R at the bottom: one piece 2 x 3 x 23 = 138.
        {0.0, 138.0, 1.0, 1.5, 6},
    };
    for (const Case &c : cases) {
        set_rectangle(0, 0.0, 0.0, 2.0, 3.0, 23.0, 24.0, 14.0);
        water_levels[2] = c.rwl;
        calc_rect_weight(0, report_);
        EXPECT_NEAR(weight(0).w, c.w, 1e-9) << c.rwl;
        EXPECT_NEAR(weight(0).xg, c.xg, 1e-9) << c.rwl;
        EXPECT_NEAR(weight(0).yg, c.yg, 1e-9) << c.rwl;
    }
    fclose(report_);
    report_ = fopen("weight.pdt", "w");
    water_levels[2] = 1.0;
    calc_rect_weight(0, report_);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[0], "$R  9");
    EXPECT_EQ(l[2], sj("01    《A:RECT》 "));
    EXPECT_EQ(l[4], sj("01        底辺 × 高さ ×  γ"));
    EXPECT_EQ(l[7], "$0  VOK_BK01.PFM");
    EXPECT_EQ(l[9], sj("02        2.000× 2.000×23.000"));
    EXPECT_EQ(l[10], "03  =   92.000");
    EXPECT_TRUE(has_line(l, "03  *  1.486"));
}

TEST_F(SimpleBlocks, RectangleWithEqualUnitWeightsIsOnePiece) {
    // gamma and gamma_sat within 0.0001: one piece 2 x 3 x 23 = 138 whatever R is.
    set_rectangle(0, 0.0, 0.0, 2.0, 3.0, 23.0, 23.00005, 13.0);
    water_levels[2] = 1.0;
    calc_rect_weight(0, report_);
    EXPECT_NEAR(weight(0).w, 138.0, 1e-9);
    EXPECT_EQ(report_lines()[0], "$R  6");
}

TEST_F(SimpleBlocks, LShapedPolygonThroughBlockDivision) {
    // The clockwise L (0,0) (0,8) (2,8) (2,3) (6,3) (6,0) divides into 2 x 8 at
    // (1, 4) and 4 x 3 at (4, 1.5).
    std::vector<double> x = {0, 0, 2, 2, 6, 6}, y = {0, 8, 8, 3, 3, 0};
    // One unit weight 20: W = 320 + 240 = 560; wx = 320 + 960 = 1280 -> xg =
    // 2.2857 -> 2.286; wy = 1280 + 360 = 1640 -> yg = 2.9286 -> 2.929.
    set_polygon(0, x, y, 20.0, 20.0, 10.0);
    relate(0, {0}, 0.0, 0.0);
    water_levels[2] = 2.0;
    calc_blk_weights(report_);
    EXPECT_NEAR(weight(0).w, 560.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 2.286, 1e-9);
    EXPECT_NEAR(weight(0).yg, 2.929, 1e-9);

    // gamma 18 above R.W.L. 2.0, gamma_sat 20 below: the upper list (0,2)
    // (0,8) (2,8) (2,3) (6,3) (6,2) gives 2 x 6 at (1, 5) and 4 x 1 at
    // (4, 2.5); the lower list (0,0) (0,2) (6,2) (6,0) gives 6 x 2 at (3, 1).
    // W = 216 + 72 + 240 = 528; wx = 216 + 288 + 720 = 1224 -> 2.3182 -> 2.318;
    // wy = 1080 + 180 + 240 = 1500 -> 2.8409 -> 2.841.
    set_polygon(0, x, y, 18.0, 20.0, 10.0);
    calc_blk_weights(report_);
    EXPECT_NEAR(weight(0).w, 528.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 2.318, 1e-9);
    EXPECT_NEAR(weight(0).yg, 2.841, 1e-9);
    std::vector<std::string> l = report_lines();
    // Three pieces: 2 x 3 + 4 + 1 rows; the piece lines name their unit weights.
    EXPECT_TRUE(has_line(l, "$R  11"));
    EXPECT_TRUE(has_line(l, "02        2.000× 6.000×18.000"));
    EXPECT_TRUE(has_line(l, "02        6.000× 2.000×20.000"));
    EXPECT_EQ(l.back(), "$0  VOK_BXY.PFM");

    // Buoyancy below R.W.L. 2.0: the 6 x 2 piece at (3, 1) with gamma_sat -
    // gamma_sub = 10: 120.000, its centre the piece's own.
    calc_blk_buoyancy(report_);
    EXPECT_NEAR(buoyancy(0).w, 120.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 3.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 1.0, 1e-9);
}

TEST_F(SimpleBlocks, TriangleCountsHalfAndPolygonAboveWaterHasNoBuoyancy) {
    // The clockwise right triangle (0,0) (0,1.5) (2,0): one piece of kind 3,
    // 2.000 x 1.500 x 1/2 x 20 = 30.000, its centroid (0.667, 0.5) as passed.
    set_polygon(0, {0, 0, 2}, {0, 1.5, 0}, 20.0, 20.0, 10.0);
    relate(0, {0}, 0.0, 0.0);
    water_levels[2] = -1.0;
    calc_blk_weights(report_);
    EXPECT_NEAR(weight(0).w, 30.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 2.0 / 3.0, 1e-9);
    calc_blk_buoyancy(report_);
    std::vector<std::string> l = report_lines();
    EXPECT_TRUE(has_line(l, "02  1/2× 2.000× 1.500×20.000"));
    EXPECT_TRUE(has_line(l, "01    《A:POLY》 浮力は作用しない"));
    EXPECT_EQ(buoyancy(0).w, 0.0);
}

TEST_F(SimpleBlocks, PolygonVertexOnResidualWaterLevelBelongsToBothParts) {
    // The 3 x 4 rectangle (0,0) (0,4) (3,4) (3,0) with R.W.L. at its top:
    // the top corners enter the lower list as vertices and as crossings, the
    // duplicates fall away in the division, and the whole block buoys:
    // 3 x 4 x (20 - 10) = 120.000 at (1.5, 2.0).
    set_polygon(0, {0, 0, 3, 3}, {0, 4, 4, 0}, 18.0, 20.0, 10.0);
    relate(0, {0}, 0.0, 0.0);
    water_levels[2] = 4.0;
    calc_blk_buoyancy(report_);
    EXPECT_NEAR(buoyancy(0).w, 120.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 1.5, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 2.0, 1e-9);
    // For the weight the upper list holds only the top edge: no upper piece;
    // the lower part weighs 3 x 4 x 20 = 240.
    calc_blk_weights(report_);
    EXPECT_NEAR(weight(0).w, 240.0, 1e-9);
}

TEST_F(SimpleBlocks, PolygonWithTooFewVerticesIsAnEmptySlot) {
    set_polygon(0, {0, 0}, {0, 1}, 20.0, 20.0, 10.0);
    relate(0, {0}, 0.0, 0.0);
    blk_wt[0].half[0].w = 7.0;
    calc_blk_weights(report_);
    std::vector<std::string> l = report_lines();
    ASSERT_EQ(l.size(), 3u);  // the heading, its blank form and the closing form
    EXPECT_EQ(weight(0).w, 7.0);
}

TEST_F(SimpleBlocks, RectangleBuoyancyStates) {
    // 3 x 4 at (2, -10), gamma_sat 21, gamma_sub 11: gamma_sat - gamma_sub = 10.
    struct Case {
        double rwl, w, yg;
        int result;
    } cases[] = {
        {-7.5, 75.0, -8.75, 0},        // 3 x 2.5 x 10 = 75 at -10 + 1.25
        {-6.00005, 120.0, -8.0, 0},    // top within 0.0001: full 3 x 4 x 10 = 120 at -8
        {0.0, 120.0, -8.0, 0},         // above the top: full
        {-9.99995, 0.0, 0.0, -1},      // bottom within 0.0001: none
        {-11.0, 0.0, 0.0, -1},         // below the bottom: none
    };
    for (const Case &c : cases) {
        set_rectangle(0, 2.0, -10.0, 3.0, 4.0, 20.0, 21.0, 11.0);
        blk_wt[0].half[1] = BlockWeightHalf{};
        water_levels[2] = c.rwl;
        EXPECT_EQ(calc_rect_buoyancy(0, report_), c.result) << c.rwl;
        EXPECT_NEAR(buoyancy(0).w, c.w, 1e-9) << c.rwl;
        if (c.result == 0) {
            EXPECT_NEAR(buoyancy(0).xg, 3.5, 1e-9);
            EXPECT_NEAR(buoyancy(0).yg, c.yg, 1e-9);
        }
    }
}

TEST_F(SimpleBlocks, GivenWeightBlockDerivesItsUnitWeights) {
    BlockRec &b = block_table[0];
    b.shape = 4;
    snprintf(b.name, sizeof b.name, "GIVEN");
    b.y0 = 0.0;
    b.solid_volume = 40.0;
    b.gx = 1.0;
    b.gy = 1.5;
    b.given.w_total = 1200.0;
    b.given.b = 2.0;
    b.given.h = 3.0;
    b.given.l = 10.0;
    water_unit_weight = 10.1;
    water_levels[2] = 1.5;
    // Vb = 2 x 3 x 10 = 60: gamma = 1200 / 60 = 20.000, gamma_sub = (1200 -
    // 10.1 x 40) / 60 = 13.2667 -> 13.267. Weight per metre 2 x 3 x 20 = 120.
    calc_given_weight_block(0, report_, 0);
    EXPECT_NEAR(b.gamma, 20.0, 1e-9);
    EXPECT_NEAR(b.gamma_sub, 13.267, 1e-9);
    EXPECT_NEAR(weight(0).w, 120.0, 1e-9);
    EXPECT_NEAR(weight(0).wx, 120.0, 1e-9);
    // 1.5 m below R.W.L.: 2 x 1.5 x (20 - 13.267) = 20.199 at the given centroid.
    EXPECT_EQ(calc_given_weight_block(0, report_, 1), 0);
    EXPECT_NEAR(buoyancy(0).w, 20.199, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 1.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 1.5, 1e-9);
    // The top within 0.0001 below R.W.L.: wholly below, full height:
    // 2 x 3 x 6.733 = 40.398.
    water_levels[2] = 3.00005;
    calc_given_weight_block(0, report_, 1);
    EXPECT_NEAR(buoyancy(0).w, 40.398, 1e-9);
    // Wholly above: no buoyancy.
    water_levels[2] = 0.0;
    EXPECT_EQ(calc_given_weight_block(0, report_, 1), -1);
    EXPECT_EQ(buoyancy(0).w, 0.0);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[0], "$R  6");
    EXPECT_EQ(l[4], sj("01        底辺 × 高さ × γ   "));
    EXPECT_EQ(l[8], "01  1");
    EXPECT_EQ(l[9], sj("02        2.000× 3.000×20.000"));
    EXPECT_TRUE(has_line(l, "01        底辺 × 高さ ×γ-γ'"));
}

class CatalogBlocks : public WeightFixture {
protected:
    void SetUp() override {
        WeightFixture::SetUp();
        CatalogShape &s = catalog_shapes[0];
        s = CatalogShape{};
        s.b = 3.0;
        s.l = 2.0;
        s.h = 2.0;
        s.xg = 1.2;
        s.yg = 1.0;
        s.v = 6.0;
        s.level_count = 3;
        s.level_h[0] = 0.5;
        s.level_vol[0] = 1.0;
        s.level_h[1] = 1.0;
        s.level_vol[1] = 2.5;
        s.level_h[2] = 2.0;
        s.level_vol[2] = 6.0;
        catalog_count = 1;
        BlockRec &b = block_table[0];
        b.shape = 8;
        snprintf(b.name, sizeof b.name, "CAT");
        b.x0 = 10.0;
        b.y0 = 0.0;
        b.gamma = 23.0;
        b.catalog.catalog_index = 0;
        b.catalog.facing = 1;
    }
    void TearDown() override {
        catalog_shapes[0] = CatalogShape{};
        catalog_count = 0;
        WeightFixture::TearDown();
    }
};

TEST_F(CatalogBlocks, WeightAndBuoyancyFromTheHeightTable) {
    // Weight: 6.0 x 23 / 2.0 = 69.000; right-facing: x = 10 + (3.0 - 1.2) = 11.8.
    calc_catalog_block(0, report_, 0);
    EXPECT_NEAR(weight(0).w, 69.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 11.8, 1e-9);
    EXPECT_NEAR(weight(0).yg, 1.0, 1e-9);
    block_table[0].catalog.facing = 0;
    calc_catalog_block(0, report_, 0);
    EXPECT_NEAR(weight(0).xg, 11.2, 1e-9);

    // Buoyancy with gamma_w 10, per metre V x 10 / 2.
    struct Case {
        double rwl, w;
    } cases[] = {
        {1.0, 12.5},     // on the row at 1.0: V 2.5
        {1.00005, 12.5}, // within 0.0001 of that row
        {0.25, 2.5},     // below the first row: 0 + 1.0 x 0.25 / 0.5 = 0.5
        {1.5, 21.25},    // 2.5 + 3.5 x 0.5 / 1.0 = 4.25
        {2.5, 30.0},     // wholly below: the whole volume 6.0
    };
    for (const Case &c : cases) {
        water_levels[2] = c.rwl;
        EXPECT_EQ(calc_catalog_block(0, report_, 1), 0) << c.rwl;
        EXPECT_NEAR(buoyancy(0).w, c.w, 1e-9) << c.rwl;
    }
    water_levels[2] = 0.0;
    EXPECT_EQ(calc_catalog_block(0, report_, 1), -1);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[4], sj("01      Ｖ  ×  γ  ／  Ｌ"));
    EXPECT_EQ(l[9], sj("02     6.000×23.000／ 2.000"));
    EXPECT_TRUE(has_line(l, "01      Ｖ  ×  γw ／  Ｌ"));
}

TEST_F(CatalogBlocks, TableShortOfTheSubmergedHeightEndsAtTheShapeTop) {
    // Rows up to 1.0 m only; at hs 1.5 the volume runs on from (1.0, 2.5) to
    // the shape's top (2.0, 6.0): 2.5 + 3.5 x 0.5 = 4.25, W = 21.250 rather
    // than no buoyancy.
    catalog_shapes[0].level_count = 2;
    water_levels[2] = 1.5;
    calc_catalog_block(0, report_, 1);
    EXPECT_NEAR(buoyancy(0).w, 21.25, 1e-9);
}

}  // namespace
