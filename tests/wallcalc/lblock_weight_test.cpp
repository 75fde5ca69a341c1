// L-shaped blocks with a vertical and with an inclined front wall: weight,
// buoyancy below R.W.L., the backfill slices and the check file. Expected
// numbers are hand calculations; where the unit weights of concrete and
// backfill below R.W.L. are equal, the buoyancy must also equal that unit
// weight times the block's volume below R.W.L.
#include <gtest/gtest.h>

#include "wallcalc/loads/wall_weight.h"
#include "weight_fixture.h"

namespace {

class LBlocks : public WeightFixture {
protected:
    // No footing (subtype 4), two counterforts 0.4 thick, slab 3.0 x 0.5,
    // front wall 0.5 thick, counterfort top 0.5 long falling 4.0 to a 0.5 m
    // rear face, length 5.0, no haunches; concrete 24 / 14 kN/m3; one backfill
    // layer 4.5 m of 18 wet, 20 saturated, 10 submerged.
    void SetUp() override {
        WeightFixture::SetUp();
        CellularHead &c = set_lblock(4, "LBLK", 10.0, -5.0);
        c.cells_across = 2;
        c.wb[0] = 3.0;
        c.wb[1] = 0.5;
        c.wb[2] = 0.5;
        c.wh[0] = 5.0;
        c.wh[1] = 0.5;
        c.wh[2] = 0.5;
        c.wl[0] = 5.0;
        c.wl[1] = 0.4;
        c.layer_count = 1;
        snprintf(c.layer_name[0], sizeof c.layer_name[0], "BACKFILL");
        c.layer_t[0] = 4.5;
        c.layer_gamma[0] = 18.0;
        c.layer_gamma_sat[0] = 20.0;
        c.layer_gamma_sub[0] = 10.0;
        water_levels[2] = -6.0;
    }
};

TEST_F(LBlocks, WeightOfConcreteAndBackfill) {
    // xf 0.5, B' 2.5, Bt 2.0, Ht 4.0; origin (10, -5).
    //   slab 3 x 5 x 0.5 = 7.5 -> 180 at (11.5, -4.75)
    //   front wall 0.5 x 5 x 4.5 = 11.25 -> 270 at (10.25, -2.25)
    //   counterfort 0.5 x 0.4 x 4.5 x 2 = 1.8 -> 43.2 at (10.75, -2.25)
    //   sloping piece 2.0 x 0.4 x 4.0 / 2 x 2 = 3.2 -> 76.8 at (11.667, -2.667)
    //   rear piece 2.0 x 0.4 x 0.5 x 2 = 0.8 -> 19.2 at (12.0, -4.25)
    //   concrete 24.55 m3, 589.2 kN, centroid (10.910, -3.133)
    // Backfill slice 4.5 m, wholly above R.W.L.: za 1.0, zh 0.5, c1 0.5, c2
    // 2.5 (capped), a 4.0, b 0.5; top in zone 1, bottom (0.5) in zone 3.
    //   2.5 x 5 x 4.5 = 56.25 -> 1012.5 less 1.8, 3.2 and 0.8 of counterfort:
    //   50.45 m3, 908.1 kN, centroid (11.787, -2.192)
    // Total 75 m3 (3 x 5 x 5), 1497.3 kN, xg 17132.082 / 1497.3 = 11.442,
    // yg -3836.532 / 1497.3 = -2.562.
    EXPECT_EQ(calc_lblock_weight(0, report_, 0), 0);
    EXPECT_NEAR(weight(0).vol, 75.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 1497.3, 1e-9);
    EXPECT_NEAR(weight(0).wx, 17132.082, 1e-9);
    EXPECT_NEAR(weight(0).xg, 11.442, 1e-9);
    EXPECT_NEAR(weight(0).yg, -2.562, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_TRUE(has_line(l, "01  扶  壁  （三角）"));
    EXPECT_TRUE(has_line(l, "02   2.000× 0.400× 4.000×1/2"));
    EXPECT_TRUE(has_line(l, "04  * -3.133"));
    EXPECT_TRUE(has_line(l, "03  * 11.787"));
    EXPECT_TRUE(has_line(l, "01  合  計    "));
    // The deductions print their kind as |k| and negative volumes.
    EXPECT_TRUE(has_line(l, "04    -3.200"));
}

TEST_F(LBlocks, BuoyancyOfTheBlockCutAtResidualWaterLevel) {
    // Origin (10, 0), R.W.L. 4.0: bc = 2.0 / 4.0 x 1.0 + 0.5 = 1.000, be 1.5,
    // ht 3.0, hr 0.5, hf 3.5. Concrete at 24 - 14 = 10, backfill below R.W.L.
    // (3.5 of the 4.5 m layer) at 20 - 10 = 10: the buoyancy is 10 x the
    // 3 x 5 x 4 box below R.W.L., 600.000, centred at (11.5, 2.0).
    block_table[0].y0 = 0.0;
    water_levels[2] = 4.0;
    EXPECT_EQ(calc_lblock_weight(0, report_, 1), 0);
    EXPECT_NEAR(buoyancy(0).vol, 60.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).w, 600.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 11.5, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 2.0, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_TRUE(has_line(l, "02   1.000× 0.400× 3.500     "));  // the counterfort at the cut
    EXPECT_TRUE(has_line(l, "02     浮力の算定 "));
    EXPECT_TRUE(has_line(l, "01  γ-γ'"));
    // Per metre at a check point below R.W.L.: 600 / 5 = 120.000.
    relate(0, {0}, 10.0, 0.0);
    write_wf_section(report_);
    EXPECT_NEAR(g[0].fw, 120.0, 1e-9);
    EXPECT_NEAR(g[0].mfw, 180.0, 1e-9);  // arm 1.5

    // R.W.L. at the block bottom: no buoyancy.
    water_levels[2] = 0.0;
    EXPECT_EQ(calc_lblock_weight(0, report_, 1), -1);
    EXPECT_EQ(buoyancy(0).w, 0.0);
    EXPECT_EQ(report_lines().back(), sj("01    《A:LBLK》 浮力は作用しない"));
}

TEST_F(LBlocks, ResidualWaterLevelInsideTheSlabTakesTheSlabUpToIt) {
    // R.W.L. 0.2 above the bottom, inside the 0.5 slab: the front wall, the
    // counterforts and the haunches on the slab stand wholly above it and no
    // backfill lies below; the slab buoys over 0.2 only: 3 x 5 x 0.2 = 3.0 m3,
    // 30.000 at (11.5, 0.1). Listed: the slab and the subtotal (2 + 6 rows).
    block_table[0].y0 = 0.0;
    block_table[0].lblock.ws[0] = 0.3;
    water_levels[2] = 0.2;
    calc_lblock_weight(0, report_, 1);
    EXPECT_NEAR(buoyancy(0).vol, 3.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).w, 30.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 0.1, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[0], "$R  8");
    EXPECT_TRUE(has_line(l, "02   3.000× 5.000× 0.200     "));
    EXPECT_FALSE(has_line(l, "01  前  壁          "));
    EXPECT_FALSE(has_line(l, "01  水平ハンチ横断側"));
}

TEST_F(LBlocks, FootingHaunchIsTakenUpToResidualWaterLevel) {
    // A sloped footing (subtype 2) 0.8 long and 0.3 thick before the slab,
    // its haunch rising 0.4 over the whole footing; R.W.L. 0.4 above the
    // bottom crosses the slab and the haunch 0.1 above the footing:
    //   slab 3 x 5 x 0.4 = 6.0, footing 0.8 x 5 x 0.3 = 1.2
    //   haunch below R.W.L.: the triangle 0.8 x 0.1 / 0.4 = 0.2 long and 0.1
    //   high, 0.2 x 5 x 0.1 / 2 = 0.05 at x 10 + 2 x 0.2 / 3 = 10.133, and
    //   the rectangle 0.6 x 5 x 0.1 = 0.3 beside it at x 10 + 0.8 - 0.3 =
    //   10.5, y 0.35
    // 7.55 m3 = 5 x (3 x 0.4 + 0.8 x 0.3 + 0.8 x 0.1 - 0.8 x 0.01 / 0.8), the
    // section below R.W.L.; buoyancy 75.5.
    BlockRec &b = block_table[0];
    b.y0 = 0.0;
    b.subtype = 2;
    b.lblock.wb[3] = 0.8;
    b.lblock.wh[3] = 0.3;
    b.lblock.ws[1] = 0.4;
    water_levels[2] = 0.4;
    calc_lblock_weight(0, report_, 1);
    EXPECT_NEAR(buoyancy(0).vol, 7.55, 1e-9);
    EXPECT_NEAR(buoyancy(0).w, 75.5, 1e-9);
    std::vector<std::string> l = report_lines();
    int at = line_index(l, "01  フーチングハンチ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(l[static_cast<size_t>(at + 1)], sj("02   0.200× 5.000× 0.100×1/2"));
    EXPECT_EQ(l[static_cast<size_t>(at + 3)], "04     0.050");
    EXPECT_EQ(l[static_cast<size_t>(at + 6)], "$0  VOK_BK11.PFM");
    EXPECT_EQ(l[static_cast<size_t>(at + 7)], "01                  ");  // the same haunch, continued
    EXPECT_EQ(l[static_cast<size_t>(at + 8)], sj("02   0.600× 5.000× 0.100     "));
    EXPECT_TRUE(has_line(l, "03    10.133"));
    EXPECT_TRUE(has_line(l, "04     0.350"));
}

TEST_F(LBlocks, HaunchesAreTakenOutOfTheBackfillOnce) {
    // Haunches 0.3 and R.W.L. 0.6 above the bottom, inside the haunch height
    // (0.5 up to 0.8): the backfill splits into 4.4 m wet and 0.1 m saturated,
    // both ending among the haunches. The horizontal and corner haunches are
    // taken out once, cut at R.W.L.: with s = (0.8 - 0.6) / 0.3 = 2/3 of their
    // height above it, the prisms keep s^2 = 4/9 above and the corner
    // pyramids s^3 = 8/27; the 3 x 5 x 5 = 75 m3 box stays whole:
    //   concrete 7.5 + 11.25 + 5.8 + haunches 0.81 + 0.396 + 0.135 + 0.036
    //   upper slice 55 - 1.76 - 3.2 - 0.64 (counterforts) - 0.792 (vertical
    //   haunches) - 0.396 x 4/9 = 0.176 - 0.135 x 4/9 = 0.06 - 0.036 x 8/27 =
    //   0.0107 -> 0.011
    //   lower slice 1.25 - 0.2 - 0.018 - 0.22 - 0.075 - 0.0253 -> 0.025
    // Weight: concrete 180 + 270 + 139.2 + 33.048 = 622.248; upper slice at
    // 18: 990 - 31.68 - 57.6 - 11.52 - 14.256 - 3.168 - 1.08 - 0.198 =
    // 870.498; lower at 20: 25 - 4 - 0.36 - 4.4 - 1.5 - 0.5 = 14.24; total
    // 1506.986 (taking the haunches whole out of the lower slice would weigh
    // their part above R.W.L. saturated: 1506.492).
    block_table[0].lblock.ws[0] = 0.3;
    water_levels[2] = -5.0 + 0.6;
    calc_lblock_weight(0, report_, 0);
    EXPECT_NEAR(weight(0).vol, 75.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 1506.986, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_TRUE(has_line(l, "02   2.200× 0.300× 0.133×1/2"));  // above R.W.L.: 0.3 x 4/9
    EXPECT_TRUE(has_line(l, "02   2.200× 0.300× 0.167×1/2"));  // below: 0.3 x 5/9
}

class InclinedLBlocks : public WeightFixture {
protected:
    // Subtype 3 at the origin: height 6.0, slab 0.5, vertical face up to 2.0,
    // then leaning 3.0 over the 4.0 up to the top (sin 0.6, cos 0.8, tan
    // 0.75); front wall 1.0 thick, block 8.0 wide, one counterfort 0.5 thick,
    // length 4.0, no haunches, no counterfort deduction; concrete 24 / 14;
    // one backfill layer 4.9 m (counterfort top 5.4 down to the slab) of 18
    // wet, 20 saturated, 10 submerged.
    void SetUp() override {
        WeightFixture::SetUp();
        CellularHead &c = set_lblock(3, "SLANT", 0.0, 0.0);
        c.cells_across = 1;
        c.wh[0] = 6.0;
        c.wh[1] = 0.5;
        c.wh[2] = 2.0;
        c.wb[0] = 8.0;
        c.wb[1] = 1.0;
        c.wb[2] = 3.0;
        c.wl[0] = 4.0;
        c.wl[1] = 0.5;
        c.layer_count = 1;
        snprintf(c.layer_name[0], sizeof c.layer_name[0], "FILL");
        c.layer_t[0] = 4.9;
        c.layer_gamma[0] = 18.0;
        c.layer_gamma_sat[0] = 20.0;
        c.layer_gamma_sub[0] = 10.0;
        water_levels[2] = -1.0;
    }
};

TEST_F(InclinedLBlocks, WeightFromTheOutlinePieces) {
    // Points: 1 (0, 2), 2 (3, 6), 3 = 4 (3.8, 5.4), 5 (8, 5.4), 7 (8, 0.5),
    // 11 (3.8 - 0.75 x 4.9 = 0.125, 0.5), 13 (2.55, 5.4), 14 = 3.
    // Concrete (x 4.0 along, gamma 24):
    //   front wall 1: 1.0 x 4.25 (|1-13|) -> 17.0, 408 at (1.9, 3.7)
    //   front wall 2: 1.0 x 0.75 / 2 -> 1.5, 36 at (3.117, 5.6)
    //   front wall 3: 0.125 x 1.5 / 2 -> 0.375, 9 at (0.042, 1.0)
    //   front wall 4: 1.25 x 1.5 / 2 -> 3.75, 90 at (0.458, 1.5)
    //   slab 8 x 0.5 -> 16, 384 at (4, 0.25)
    //   counterfort 4.2 x 0.5 x 4.9 -> 10.29, 246.96 at (5.9, 2.95)
    //   counterfort triangle 3.675 x 0.5 x 4.9 / 2 = 4.501875 -> 4.502,
    //   108.048 at (2.575, 2.133)
    // Backfill slice 4.9 (wet 18) from (3.8, 5.4)/(8, 5.4) down to (0.125, 0.5)/(8, 0.5):
    //   3.675 x 4 x 4.9 / 2 = 36.015 -> 648.27 at (2.575, 2.133)
    //   4.2 x 4 x 4.9 = 82.32 -> 1481.76 at (5.9, 2.95)
    //   less the counterfort 4.502 -> 81.036 and 10.29 -> 185.22
    // vol 53.417 + 103.543 = 156.96 = 4.0 x (5.65625 + 4 + 29.58375), the
    // section's area; w 1282.008 + 1863.774 = 3145.782;
    // wx 4200.298 + 9110.213 = 13310.511 -> 4.231; wy 2910.198 + 5034.703 =
    // 7944.901 -> 2.526.
    EXPECT_EQ(calc_lblock_weight(0, report_, 0), 0);
    EXPECT_NEAR(weight(0).vol, 156.96, 1e-9);
    EXPECT_NEAR(weight(0).w, 3145.782, 1e-9);
    EXPECT_NEAR(weight(0).wx, 13310.511, 1e-9);
    EXPECT_NEAR(weight(0).xg, 4.231, 1e-9);
    EXPECT_NEAR(weight(0).wy, 7944.901, 1e-9);
    EXPECT_NEAR(weight(0).yg, 2.526, 1e-9);

    // The check file: 25 points, 15 lengths, 16 concrete rows and the subtotal.
    std::vector<std::string> f = read_crlf_lines("CHECK_L.CSV");
    ASSERT_EQ(f.size(), 62u);
    EXPECT_EQ(f[0], ",xdmy,ydmy");
    EXPECT_EQ(f[3], "2,3.0000000000,6.0000000000");
    EXPECT_EQ(f[12], "11,0.1250000000,0.5000000000");
    EXPECT_EQ(f[26], "");
    EXPECT_EQ(f[27], ",wh[i],wb[i],wl[i],ws[i]");
    EXPECT_EQ(f[31], "3,4.0000000000,3.6750000000,0.0000000000,0.0000000000");
    EXPECT_EQ(f[33], "5,4.2500000000,7.8750000000,0.0000000000,0.0000000000");
    EXPECT_EQ(f[43], "");
    EXPECT_EQ(f[44], sj("名称,B,L,H,係数,個数,V,X,Y"));
    EXPECT_EQ(f[49], sj("底  版          ,8.0000000000,4.0000000000,0.5000000000,1,1,,4.0000000000,0.2500000000"));
    EXPECT_EQ(f[61], sj("    小  計,0.0000000000,0.0000000000,0.0000000000,0,1,,0.0000000000,0.0000000000"));
}

TEST_F(InclinedLBlocks, BuoyancyWithResidualWaterLevelOnTheInclinedFace) {
    // R.W.L. 3.0 (between point 1 at 2.0 and the counterfort top 5.4): front
    // wall 1 is cut along the face at (0.75, 3): 1.0 x 1.25 x 4 = 5.0 centred
    // at (1.0, 2.5); front wall 2 drops out; the counterfort is cut at
    // (2.0, 3): 6.0 x 0.5 x 2.5 = 7.5 and 1.875 x 0.5 x 2.5 / 2 = 1.172; the
    // backfill below R.W.L. is 2.5 m: 9.375 + 60 - 1.172 - 7.5 = 60.703.
    // With every unit weight below R.W.L. 10, the buoyancy is 10 x the
    // 94.5 m3 below R.W.L. (4.0 x (2.28125 + 4 + 17.34375)):
    // wx 3836.239 -> 4.060, wy 1399.969 -> 1.481.
    water_levels[2] = 3.0;
    EXPECT_EQ(calc_lblock_weight(0, report_, 1), 0);
    EXPECT_NEAR(buoyancy(0).vol, 94.5, 1e-9);
    EXPECT_NEAR(buoyancy(0).w, 945.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 4.06, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, 1.481, 1e-9);
    std::vector<std::string> f = read_crlf_lines("CHECK_L.CSV");
    ASSERT_EQ(f.size(), 62u);
    EXPECT_EQ(f[18], "17,0.7500000000,3.0000000000");  // the face crossed at R.W.L.
    EXPECT_EQ(f[45], sj("前  壁  １      ,1.0000000000,4.0000000000,1.2500000000,1,1,,1.0000000000,2.5000000000"));
    // Front wall 2 lies above R.W.L.: its count is 0 (the sixth column).
    std::string row = f[46];
    for (int k = 0; k < 5; k++) row = row.substr(row.find(',') + 1);
    EXPECT_EQ(row.substr(0, row.find(',')), "0");
}

TEST_F(InclinedLBlocks, BuoyancyWithResidualWaterLevelBelowTheTopOfTheVerticalFace) {
    // R.W.L. 1.2, between the slab top 0.5 and the top of the vertical face
    // 2.0: of the front wall only its foot below 1.2 is under water, between
    // the face x = 0 and the back, which runs from 0.125 at the slab top to
    // 0.125 + 0.75 x 0.7 = 0.65 at R.W.L.; its two triangles are
    // 0.125 x 4 x 0.7 / 2 = 0.175 and 0.65 x 4 x 0.7 / 2 = 0.91. The
    // counterfort and the backfill are cut at 1.2 too, the front wall above
    // the vertical face is not listed. With the slab (16.0) the volume is the
    // 8.0 x 1.2 x 4.0 = 38.4 m3 below R.W.L.
    water_levels[2] = 1.2;
    EXPECT_EQ(calc_lblock_weight(0, report_, 1), 0);
    EXPECT_NEAR(buoyancy(0).vol, 38.4, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_FALSE(has_line(l, "01  前  壁  １      "));
    EXPECT_FALSE(has_line(l, "01  前  壁  ２      "));
    EXPECT_TRUE(has_line(l, "02   0.125× 4.000× 0.700×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.650× 4.000× 0.700×1/2"));
    EXPECT_TRUE(has_line(l, "04     0.910"));
}

}  // namespace
