// Caissons and cellular blocks: the cell types, the caisson's weight table with
// its fill layers, the caisson's buoyancy with its generated form, and the
// cellular block's weight and buoyancy. Expected numbers are hand calculations.
#include <gtest/gtest.h>

#include "wallcalc/loads/wall_weight.h"
#include "weight_fixture.h"

namespace {

TEST(CellTypes, DistinctWidthsAndTheirPairs) {
    // 3.5, 3.5, 4.0 across and 4.5, 4.5 along: across 3.5 (x2), 4.0 (x1);
    // along 4.5 (x2); types (3.5, 4.5, x4), (4.0, 4.5, x2).
    double across[3] = {3.5, 3.5, 4.0}, along[2] = {4.5, 4.5};
    double da[8], db[8], ta[64], tb[64];
    int ma[8], mb[8], tm[64], na, nb, nt;
    group_distinct_widths(across, 3, da, ma, &na);
    group_distinct_widths(along, 2, db, mb, &nb);
    combine_cell_types(da, ma, na, db, mb, nb, ta, tb, tm, &nt);
    ASSERT_EQ(nt, 2);
    EXPECT_EQ(ta[0], 3.5);
    EXPECT_EQ(tb[0], 4.5);
    EXPECT_EQ(tm[0], 4);
    EXPECT_EQ(ta[1], 4.0);
    EXPECT_EQ(tm[1], 2);
    // Within 0.0001 counts as one width (keeping the first value); 0.0002 apart does not.
    double near[2] = {3.5, 3.50005}, apart[2] = {3.5, 3.5002};
    group_distinct_widths(near, 2, da, ma, &na);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(ma[0], 2);
    EXPECT_EQ(da[0], 3.5);
    group_distinct_widths(apart, 2, da, ma, &na);
    EXPECT_EQ(na, 2);
}

class Caissons : public WeightFixture {
protected:
    // Subtype 5 (no footing, body at x0), 2 x 2 cells of 3.5 across and 4.5
    // along, height 10 with a 0.5 slab, width 8.0 with 0.4 walls and a 0.2
    // partition, length 10.0 with 0.4 end walls and a 0.2 partition, concrete
    // 24 kN/m3, one fill layer 9.5 m of 20 kN/m3, origin (0, -10).
    void SetUp() override {
        WeightFixture::SetUp();
        BlockRec &b = block_table[0];
        b.shape = 2;
        b.subtype = 5;
        snprintf(b.name, sizeof b.name, "KESON");
        b.y0 = -10.0;
        b.gamma = 24.0;
        CellularHead &c = b.caisson;
        c.cells_across = 2;
        c.cells_along = 2;
        c.wh[0] = 10.0;
        c.wh[1] = 0.5;
        c.wb[0] = 8.0;
        c.wb[2] = 0.4;
        c.wb[3] = 0.2;
        c.wl[0] = 10.0;
        c.wl[1] = 0.4;
        c.wl[2] = 0.2;
        c.cell_w_across[0] = c.cell_w_across[1] = 3.5;
        c.cell_w_along[0] = c.cell_w_along[1] = 4.5;
        c.layer_count = 1;
        snprintf(c.layer_name[0], sizeof c.layer_name[0], "SAND");
        c.layer_t[0] = 9.5;
        c.layer_gamma_sat[0] = 20.0;
    }
};

TEST_F(Caissons, WeightOfConcreteAndFill) {
    // Hw = 9.5, Wi = 8 - 0.8 - 0.2 = 7.0; cell centres 0.4 + 1.75 = 2.15 and
    // 0.4 + 3.5 + 0.2 + 1.75 = 5.85, all mean positions 4.0.
    //   slab 8 x 10 x 0.5 = 40 -> 960 at y -9.75
    //   walls along 0.4 x 10 x 9.5 x 2 = 76 -> 1824; partition 0.2 x 10 x 9.5 = 19 -> 456
    //   end walls 7 x 0.4 x 9.5 x 2 = 53.2 -> 1276.8; partition 7 x 0.2 x 9.5 = 13.3 -> 319.2
    //   concrete 201.5 m3, 4836 kN, y (-9360 - 8664 - 2166 - 6064.8 - 1516.2) / 4836 = -5.743
    //   fill 3.5 x 4.5 x 9.5 x 4 = 598.5 -> 11970 at y -4.75
    // vol 800 (the 8 x 10 x 10 box), w 16806, xg 4.000, yg -84628.5 / 16806 = -5.036.
    calc_caisson_weight(0, report_);
    EXPECT_NEAR(weight(0).vol, 800.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 16806.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 4.0, 1e-9);
    EXPECT_NEAR(weight(0).yg, -5.036, 1e-9);
    EXPECT_NEAR(weight(0).wy, -84628.5, 1e-9);
    std::vector<std::string> l = report_lines();
    // Listed: 5 concrete rows, subtotal, 1 fill row, subtotal: 8 + 6.
    EXPECT_EQ(l[0], "$R  14");
    EXPECT_EQ(l[2], sj("01    《A:KESON》"));
    EXPECT_EQ(l[3], sj("02     重量の算定 "));
    EXPECT_EQ(l[7], "$0  VOK_BK05.PFM");
    EXPECT_EQ(l[8], sj("01  底  版          "));
    EXPECT_EQ(l[9], sj("02   8.000×10.000× 0.500     "));
    EXPECT_EQ(l[10], "03    1");
    EXPECT_EQ(l[11], "04     40.000");
    EXPECT_TRUE(has_line(l, "04  * -5.743"));
    EXPECT_TRUE(has_line(l, "01  SAND            "));
    EXPECT_TRUE(has_line(l, "04  * -5.036"));
}

TEST_F(Caissons, HaunchesOfEqualSizeKeepTheBoxVolume) {
    // ws0 = ws1 = 0.3: concrete gains 0.3 x 0.3 x 9.5 / 2 x 16 = 6.840,
    // (7.0 - 1.2) x 0.09 / 2 x 4 = 1.044, 0.3 x (9.0 - 1.2) x 0.3 / 2 x 4 =
    // 1.404 and 0.027 / 3 x 16 = 0.144 m3; the fill loses (3.5 - 0.6) x 0.09 /
    // 2 x 8 = 1.044, 0.3 x 3.9 x 0.3 / 2 x 8 = 1.404, 6.840 and 0.144. The
    // volume stays 800; the weight gains 9.432 x (24 - 20) = 37.728.
    for (int flag = 0; flag <= 1; flag++) {
        keson_flag = flag;  // moves the corner haunch centroid only
        block_table[0].caisson.ws[0] = 0.3;
        block_table[0].caisson.ws[1] = 0.3;
        calc_caisson_weight(0, report_);
        EXPECT_NEAR(weight(0).vol, 800.0, 1e-9);
        EXPECT_NEAR(weight(0).w, 16843.728, 1e-9);
    }
}

TEST_F(Caissons, HaunchesOfDifferentSizeKeepTheBoxVolume) {
    // Vertical haunches 0.5, horizontal 0.2: the horizontal haunches run
    // between the 0.5 corner squares, and in each square the fillet under the
    // plane x + y + z = 0.7 (from the two walls and the slab) joins them to
    // the vertical haunch. Beside the vertical haunch's own prism it holds
    // the integral of 0.25 - (0.3 + z)^2 / 2 - 0.125 over z from 0 to 0.2,
    // 0.04 x 1.3 / 6 = 0.2 x 0.2 x 0.65 / 3. Concrete gains
    //   vertical 0.5 x 0.5 x 9.5 / 2 x 16 = 19.0
    //   across (7.0 - 2 x 2 x 0.5) x 0.2 x 0.2 / 2 x 4 = 0.4
    //   along 0.2 x (9.0 - 2 x 2 x 0.5) x 0.2 / 2 x 4 = 0.56
    //   corners 0.2 x 0.2 x 0.65 / 3 x 16 = 0.13867 -> 0.139
    // and the fill loses the same: (3.5 - 1.0) x 0.2 x 0.2 / 2 x 8, 0.2 x
    // (4.5 - 1.0) x 0.2 / 2 x 8, the vertical and the corner rows. The volume
    // stays 800; the weight gains 20.099 x (24 - 20) = 80.396.
    block_table[0].caisson.ws[0] = 0.5;
    block_table[0].caisson.ws[1] = 0.2;
    calc_caisson_weight(0, report_);
    EXPECT_NEAR(weight(0).vol, 800.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 16886.396, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_TRUE(has_line(l, "02   5.000× 0.200× 0.200×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.200× 7.000× 0.200×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.200× 0.200× 0.650×1/3"));
    EXPECT_TRUE(has_line(l, "02   2.500× 0.200× 0.200×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.200× 3.500× 0.200×1/2"));

    // Horizontal haunches alone (0.3): they are concrete, not fill, and the
    // corners are the fillet under x + y + z = 0.6 over 0.3 x 0.3 squares;
    // the vertical haunch is taken that wide within their height:
    //   0.3 x 0.3 x 0.3 / 2 x 16 = 0.216, across (7.0 - 1.2) x 0.09 / 2 x 4
    //   = 1.044, along 0.3 x 7.8 x 0.3 / 2 x 4 = 1.404, corners 0.027 / 3 x
    //   16 = 0.144: 2.808 m3 more concrete, 11.232 more weight.
    block_table[0].caisson.ws[0] = 0.0;
    block_table[0].caisson.ws[1] = 0.3;
    calc_caisson_weight(0, report_);
    EXPECT_NEAR(weight(0).vol, 800.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 16817.232, 1e-9);
}

TEST_F(Caissons, ThinLastLayerReducesItsFillAndHaunches) {
    // ws0 = ws1 = 0.5, layers 9.2 and 0.3: the last layer is thin (e = 0.2).
    CellularHead &c = block_table[0].caisson;
    c.ws[0] = c.ws[1] = 0.5;
    c.layer_count = 2;
    c.layer_t[0] = 9.2;
    c.layer_t[1] = 0.3;
    c.layer_gamma_sat[1] = 20.0;
    snprintf(c.layer_name[1], sizeof c.layer_name[1], "BOTTOM");
    calc_caisson_weight(0, report_);
    std::vector<std::string> l = report_lines();
    // Fill of the thin layer: (3.5 - 1.0 + 0.6) x (4.5 - 1.0 + 0.6) x 0.3.
    EXPECT_TRUE(has_line(l, "02   3.100× 4.100× 0.300     "));
    // Its haunches at 0.3: across (3.5 - 1.0) x 0.3 x 0.3, along 0.3 x 3.5 x
    // 0.3, vertical and corner 0.3 x 0.3 x 0.3.
    EXPECT_TRUE(has_line(l, "02   2.500× 0.300× 0.300×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.300× 3.500× 0.300×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.300× 0.300× 0.300×1/3"));
    // The layer above: haunch rows of 0.2 and the corner rows A (0.2, 0.2/√2,
    // 0.2/√2; 8 x 2 x 2 = 32 of them) and B (0.2, 0.141, √2 x 0.5 - 0.4/√2 = 0.424).
    EXPECT_TRUE(has_line(l, "02   2.500× 0.200× 0.200×1/2"));
    EXPECT_TRUE(has_line(l, "02   0.200× 3.500× 0.200×1/2"));
    int a = line_index(l, "01     隅角部ハンチA");
    ASSERT_GE(a, 0);
    EXPECT_EQ(l[static_cast<size_t>(a + 1)], sj("02   0.200× 0.141× 0.141×1/3"));
    EXPECT_EQ(l[static_cast<size_t>(a + 2)], "03   32");
    int bb = line_index(l, "01     隅角部ハンチB");
    ASSERT_GE(bb, 0);
    EXPECT_EQ(l[static_cast<size_t>(bb + 1)], sj("02   0.200× 0.141× 0.424×1/2"));
}

TEST_F(Caissons, BuoyancyBelowResidualWaterLevel) {
    // Subtype 1 (level footing both sides) at (0, -10): height 12, footing 1.0
    // thick and 1.0 wide, haunch 0.5, body 10.0 wide; gamma_w 10.1; R.W.L. +1.0
    // lies between the haunch top -8.5 and the top 2.0: state 1, body 11 m.
    //   body 10 x 11 x 10.1 = 1111.000 at (6, -4.5)
    //   footing 1 x 1 x 10.1 x 2 = 20.200 at (6, -9.5)
    //   haunch 0.5 x 0.5 x 10.1 / 2 x 2 = 2.525 at (6, -10 + 1 + 0.5/3 = -8.833)
    //   w 1133.725; wy -4999.5 - 191.9 - 22.303 = -5213.703 -> yg -4.599.
    BlockRec &b = block_table[0];
    b.subtype = 1;
    CellularHead &c = b.caisson;
    c.wh[0] = 12.0;
    c.wh[2] = 1.0;
    c.ws[2] = 0.5;
    c.wb[0] = 10.0;
    c.wb[1] = 1.0;
    water_unit_weight = 10.1;
    water_levels[2] = 1.0;
    EXPECT_EQ(calc_caisson_buoyancy(0, report_), 0);
    EXPECT_NEAR(buoyancy(0).w, 1133.725, 1e-9);
    EXPECT_NEAR(buoyancy(0).wx, 6802.35, 1e-9);
    EXPECT_NEAR(buoyancy(0).wy, -5213.703, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 6.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, -4.599, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[0], "$R  15");  // three pieces: 2 x 3 + 9
    EXPECT_TRUE(has_line(l, "02   1.000× 1.000×10.100     "));
    EXPECT_TRUE(has_line(l, "03   2"));
    EXPECT_TRUE(has_line(l, "02   0.500× 0.500×10.100×1/2"));

    // R.W.L. exactly at the haunch top: state 2 with a cut depth 0; four
    // pieces listed, haunch B of width 0.
    water_levels[2] = -8.5;
    calc_caisson_buoyancy(0, report_);
    l = report_lines();
    EXPECT_TRUE(has_line(l, "$R  17"));
    EXPECT_TRUE(has_line(l, "01  フーチングハンチB"));
}

TEST_F(Caissons, BodyAloneTakesTheShortForm) {
    // No footing (subtype 5): R.W.L. -2 puts 8 m of the 8.0 wide body under
    // water: 8 x 8 x 10 = 640.000 at (4.0, -6.0), in the one-row form.
    water_levels[2] = -2.0;
    EXPECT_EQ(calc_caisson_buoyancy(0, report_), 0);
    EXPECT_NEAR(buoyancy(0).w, 640.0, 1e-9);
    std::vector<std::string> l = report_lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "$R  5");
    EXPECT_EQ(l[3], "$0  VOK_BK16.PFM");
    EXPECT_EQ(l[4], sj("01   8.000× 8.000×10.000"));
    EXPECT_EQ(l[5], "03     640.000");
    EXPECT_EQ(l[6], "04     4.000");
    EXPECT_EQ(l[7], "05    -6.000");
}

TEST_F(Caissons, NoBuoyancyWritesTheGeneratedForm) {
    // The second wave-receding level (case 5), caisson in slot 3, R.W.L. at its bottom.
    block_table[3] = block_table[0];
    wave_mode = 1;
    wave_tide_index = 1;
    water_levels[2] = -10.0;
    blk_wt[3].half[1] = {5.0, 4.0, -6.0, 20.0, -30.0, 0.0};
    EXPECT_EQ(calc_caisson_buoyancy(3, report_), -1);
    // Only w is cleared; the centre and the moments of the last case stay.
    EXPECT_EQ(buoyancy(3).w, 0.0);
    EXPECT_EQ(buoyancy(3).xg, 4.0);
    EXPECT_EQ(buoyancy(3).yg, -6.0);
    EXPECT_EQ(buoyancy(3).wx, 20.0);
    EXPECT_EQ(buoyancy(3).wy, -30.0);
    EXPECT_EQ(report_lines().back(), "$0  FKVV_503.PFM");
    std::vector<std::string> form = read_crlf_lines("FKVV_503.PFM");
    ASSERT_EQ(form.size(), 4u);
    EXPECT_EQ(form[0], "FKVV_503.PFM");
    EXPECT_EQ(form[1], "2");
    EXPECT_EQ(form[2], "");
    EXPECT_EQ(form[3], sj("    《D:KESON》 浮力は作用しない"));
}

class CellularBlocks : public WeightFixture {
protected:
    // Subtype 5 (no footing): two cells of 3.0 across, one of 4.0 along, walls
    // and partition 0.4, width 7.2, length 5.0 with 0.5 end walls, height 10;
    // concrete 23 / 13 kN/m3; one fill layer 10 m of 18 wet, 20 saturated,
    // 10 submerged; bottom at -10.
    void SetUp() override {
        WeightFixture::SetUp();
        BlockRec &b = block_table[0];
        b.shape = 3;
        b.subtype = 5;
        snprintf(b.name, sizeof b.name, "CELL");
        b.y0 = -10.0;
        b.gamma = 23.0;
        b.gamma_sub = 13.0;
        CellularHead &c = b.caisson;
        c.cells_across = 2;
        c.cells_along = 1;
        c.wh[0] = 10.0;
        c.wb[0] = 7.2;
        c.wb[2] = 0.4;
        c.wb[3] = 0.4;
        c.wl[0] = 5.0;
        c.wl[1] = 0.5;
        c.cell_w_across[0] = c.cell_w_across[1] = 3.0;
        c.cell_w_along[0] = 4.0;
        c.layer_count = 1;
        snprintf(c.layer_name[0], sizeof c.layer_name[0], "FILL");
        c.layer_t[0] = 10.0;
        c.layer_gamma[0] = 18.0;
        c.layer_gamma_sat[0] = 20.0;
        c.layer_gamma_sub[0] = 10.0;
        water_levels[2] = -2.0;
    }
};

TEST_F(CellularBlocks, BuoyancyBelowResidualWaterLevel) {
    // R.W.L. -2: state 1, 8 m below. Concrete at 23 - 13 = 10: walls along
    // 0.4 x 5 x 8 x 2 = 32 -> 320, partition 16 -> 160, walls across
    // (7.2 - 0.8 - 0.4) x 0.5 x 8 x 2 = 48 -> 480; fill below R.W.L. at 20 - 10:
    // 3 x 4 x 8 x 2 = 192 -> 1920. All at x 3.6, y -6: w 2880 = 10 x 7.2 x 5 x 8.
    EXPECT_EQ(calc_cellular_weight(0, report_, 1), 0);
    EXPECT_NEAR(buoyancy(0).w, 2880.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).vol, 288.0, 1e-9);
    EXPECT_NEAR(buoyancy(0).xg, 3.6, 1e-9);
    EXPECT_NEAR(buoyancy(0).yg, -6.0, 1e-9);
    std::vector<std::string> l = report_lines();
    EXPECT_EQ(l[3], sj("02     浮力の算定 "));
    EXPECT_EQ(l[5], sj("01  γ-γ'"));
    EXPECT_TRUE(has_line(l, "01  側 壁   縦断側  "));

    // At the check point (0, -10) the buoyancy per metre is 2880 / 5 = 576.000,
    // arm 3.600, moment 2073.600.
    relate(0, {0}, 0.0, -10.0);
    write_wf_section(report_);
    EXPECT_NEAR(g[0].fw, 576.0, 1e-9);
    EXPECT_NEAR(g[0].mfw, 2073.6, 1e-9);
    EXPECT_TRUE(has_line(report_lines(), "03      2880.000 /  5.000    576.000"));

    // R.W.L. at the bottom: no buoyancy.
    water_levels[2] = -10.0;
    EXPECT_EQ(calc_cellular_weight(0, report_, 1), -1);
    EXPECT_EQ(buoyancy(0).w, 0.0);
}

TEST_F(CellularBlocks, WeightSplitsTheFillAtResidualWaterLevel) {
    // Concrete at 23 over the full 10 m: 40 -> 920, 20 -> 460, 60 -> 1380 at
    // y -5. Fill above R.W.L. (2 m, 18): 48 -> 864 at y -1; below (8 m, 20):
    // 192 -> 3840 at y -6. w 7464; wy -13800 - 864 - 23040 = -37704 -> -5.051.
    calc_cellular_weight(0, report_, 0);
    EXPECT_NEAR(weight(0).vol, 360.0, 1e-9);
    EXPECT_NEAR(weight(0).w, 7464.0, 1e-9);
    EXPECT_NEAR(weight(0).xg, 3.6, 1e-9);
    EXPECT_NEAR(weight(0).yg, -5.051, 1e-9);
    std::vector<std::string> l = report_lines();
    // Listed: 3 concrete rows and their subtotal, then two fill parts of a
    // row and a subtotal each: 8 + 6. The partition across (one cell along)
    // and the haunch and footing rows have count 0 and are not listed.
    EXPECT_EQ(l[0], "$R  14");
    EXPECT_FALSE(has_line(l, "01  隔 壁   横断側  "));
    EXPECT_EQ(line_index(l, "01  FILL            ") >= 0, true);
    int first = line_index(l, "01  FILL            ");
    EXPECT_GE(line_index(l, "01  FILL            ", first + 1), 0);
}

}  // namespace
