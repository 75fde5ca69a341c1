// The dynamic water pressure and negative wave pressure drawings: the curve
// that ends on the intensities the report gives, the uplift that the drawing
// leaves out when the uplift of the tide level is switched off, block letters
// at the size the driver sets whatever came before, and a layout that gives up
// on a section it cannot scale instead of dividing by nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "support/drawing_reader.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/water_drawings.h"
#include "wallcalc/loads/load_steps.h"
#include "water_loads_fixture.h"

namespace {

// The water-load wall with one rectangle block, 0..10 across and -12..+3 up,
// taking part at every check point.
class WaterDrawings : public WaterLoads {
protected:
    void SetUp() override {
        WaterLoads::SetUp();
        kept_blocks_.assign(block_table, block_table + 20);
        kept_order_.assign(block_order, block_order + 20);
        for (BlockRec &b : block_table) b.shape = -1;
        BlockRec &r = block_table[0];
        r.shape = 1;
        const double xs[4] = {0, 0, 10, 10}, ys[4] = {-12, 3, 3, -12};
        for (int k = 0; k < 4; k++) {
            r.poly.vx[10 + k] = xs[k];
            r.poly.vy[10 + k] = ys[k];
        }
        r.label_x = 5.0;
        r.label_y = -3.0;
        block_order[0] = 0;
    }
    void TearDown() override {
        std::copy(kept_blocks_.begin(), kept_blocks_.end(), block_table);
        std::copy(kept_order_.begin(), kept_order_.end(), block_order);
        WaterLoads::TearDown();
    }
    void relate_block(void) {
        for (int i = 0; i < check_point_count; i++) check_points[i].related_blocks[0] = 1;
    }

    std::vector<BlockRec> kept_blocks_;
    std::vector<int> kept_order_;
};

std::vector<PzkCommand> texts_of(const std::string &name) {
    PzkDrawing d;
    EXPECT_TRUE(pzk_is_valid(name));
    EXPECT_TRUE(read_pzk(name, &d));
    return pzk_commands(d, 'K');
}

bool has_text(const std::vector<PzkCommand> &ks, const std::string &text, int angle) {
    for (const PzkCommand &k : ks) {
        if (k.text == text && k.fields[4] == angle) return true;
    }
    return false;
}

TEST(DynamicWaterCurve, EndsOnTheReportedIntensities) {
    // k 0.15, gw 10.1: 7/8 k gw = 1.325625. W 0, H = y = 12: the report gives
    // p = 1.325625 x 12 = 15.9075 -> 15.908 at -12; a crown at -1.0 lies 1 m
    // under water: p_top = 1.325625 x 3.464102 = 4.592100 -> 4.592.
    DsaPlane s{};
    s.state = 2;
    s.y = 12.0;
    s.depth = 12.0;
    s.p = 15.908;
    s.p_top = 4.592;
    s.y_diff = 11.0;
    std::vector<CurvePoint> c = dsu_curve(s, 0.0, -1.0, 0.15, 10.1);
    ASSERT_GE(c.size(), 3u);
    EXPECT_DOUBLE_EQ(c.front().z, -1.0);
    EXPECT_DOUBLE_EQ(c.front().p, 4.592);
    EXPECT_DOUBLE_EQ(c.back().z, -12.0);
    EXPECT_DOUBLE_EQ(c.back().p, 15.908);
    // The traced points in between follow the parabola unrounded: at -1.0
    // 4.592100, and 11 m of 0.01 m steps give 1100 points (one more when the
    // repeated subtraction stays just above -12).
    EXPECT_NEAR(c[1].p, 4.592100, 1e-6);
    EXPECT_GE(c.size(), 1102u);
    EXPECT_LE(c.size(), 1103u);
    for (size_t k = 1; k + 1 < c.size(); k++) EXPECT_GT(c[k].z, -12.0);

    // The crown above the water: the curve starts at W with no intensity.
    s.state = 1;
    c = dsu_curve(s, 0.0, 3.0, 0.15, 10.1);
    EXPECT_DOUBLE_EQ(c.front().z, 0.0);
    EXPECT_DOUBLE_EQ(c.front().p, 0.0);
    EXPECT_DOUBLE_EQ(c.back().p, 15.908);
    s.state = 0;
    EXPECT_TRUE(dsu_curve(s, 0.0, 3.0, 0.15, 10.1).empty());
}

TEST_F(WaterDrawings, DynamicWaterDrawingShowsTheReportedValuesAndLettersAtSeventy) {
    // The L.W.L. seismic case, W 0, ground -12, crown -1 (submerged): values
    // 4.592 at the crown and 15.908 at the bottom. The character sizes start
    // at 0, as before any other section drawing of a run.
    tide_index = 0;
    seismic_index = 1;
    dsa_at_lwl = 1;
    set_wall(-1.0, -12.0);
    set_planes({-12.0});
    relate_block();
    pzk_char_size[0] = pzk_char_size[1] = 0;
    calc_dsa();
    std::vector<PzkCommand> ks = texts_of("M_DSU1A.PZK");
    EXPECT_TRUE(has_text(ks, "  4.592 kN/m\\U2", 90));
    EXPECT_TRUE(has_text(ks, " 15.908 kN/m\\U2", 90));
    EXPECT_TRUE(has_text(ks, "11.000", 180));  // the height below the crown
    bool letter = false;
    for (const PzkCommand &k : ks) {
        if (k.text != "A") continue;
        letter = true;
        EXPECT_EQ(k.fields[2], 70);
        EXPECT_EQ(k.fields[3], 70);
    }
    EXPECT_TRUE(letter);
}

TEST_F(WaterDrawings, UpliftSwitchedOffLeavesTheTriangleOut) {
    // Breaking wave H 5 at S 0: uplift 25.25 at the front toe (x 0), none at
    // the rear toe (x 10), under the plane -10.
    struct Case {
        int uplift_off;
        bool shown;
    } cases[] = {{0, true}, {1, false}};
    for (const Case &c : cases) {
        set_wave(0.0, 5.0, 8.0, -8.0);
        wave_conditions.uplift_off[0] = c.uplift_off;
        set_wall(3.0, -10.0);
        set_planes({-10.0});
        relate_block();
        toe_points[0].x[0] = 0.0;
        toe_points[0].y[0] = -10.0;
        toe_points[0].x[1] = 10.0;
        toe_points[0].y[1] = -10.0;
        calc_hat();
        std::vector<PzkCommand> ks = texts_of("M_ZHAT4A.PZK");
        EXPECT_EQ(has_text(ks, " 25.250 kN/m\\U2", 180), c.shown) << c.uplift_off;
        EXPECT_EQ(zhat_uplift_shown(0) > 0.0, c.shown);
        // Without the uplift the lowest elevation of the section stands at
        // page x 3800; with it the triangle below ends there.
        if (c.shown) {
            EXPECT_LT(pres_origin_x, 3800);
        } else {
            EXPECT_EQ(pres_origin_x, 3800);
        }
    }
}

TEST_F(WaterDrawings, SegmentHeightsOfNarrowSegmentsKeepACharacterApart) {
    // Page frame: elevation z at page x 3800 - (z + 10) x 100, the zero line
    // at page y 5000, the dimensions at 5000 - trunc(1.8 x 70) = 4874. Three
    // constant segments below the plane: 0 .. -1.0, .. -2.5, .. -8.0, page x
    // 2800, 2900, 3050, 3600.
    pres_origin_x = 3800;
    sec_min_y = -10.0;
    pzk_scale = 100.0;
    pres_base_y = 5000;
    pres_max = 10.0;
    pres_scale = 10.0;
    pzk_char_size[0] = 70;
    wave_tide_index = 0;
    wave_conditions.tide_level[0] = -20.0;
    HatPlane &h = ha[0];
    h.n = 3;
    h.n_above = 0;
    const double z[4] = {0.0, -1.0, -2.5, -8.0};
    for (int s = 0; s < 3; s++) {
        h.kind[s] = 4;
        h.z[s][0] = z[s];
        h.z[s][1] = z[s + 1];
        h.p[s][0] = h.p[s][1] = 10.0;
    }
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    draw_zhat_pressure(0, f);
    fclose(f);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    auto has = [&](char kind, const std::vector<int> &fields, const std::string &text) {
        for (const PzkCommand &k : pzk_commands(d, kind)) {
            if (k.fields == fields && (kind != 'K' || k.text == text)) return true;
        }
        return false;
    };
    // Heights of segments narrower than their text (175) stand in the row
    // beyond the dimension, 4874 - 91 = 4783: "1.000" at 2900 + 75 / 2 =
    // 2937, ink x 2762..2937; "1.500" at 3050 + 25 / 2 = 3062 would have its
    // ink (2887..3062) run 50 into it. It moves out a row, 70, with a leader
    // from its dimension's middle (2975, 4874) to its cell (2975, 4783).
    EXPECT_TRUE(has('K', {2937, 4783, 70, 70, 180, 2}, "1.000"));
    EXPECT_TRUE(has('K', {3062, 4713, 70, 70, 180, 2}, "1.500"));
    EXPECT_TRUE(has('L', {2975, 4874, 2975, 4783, 0, 1}, ""));
    // The wide segment's height between the dimension and the zero line,
    // 4874 + 21, at 3600 - 375 / 2.
    EXPECT_TRUE(has('K', {3413, 4895, 70, 70, 180, 2}, "5.500"));
}

TEST_F(WaterDrawings, SectionThatCannotBeScaledIsLeftOut) {
    // No block takes part: the box keeps its start values; the drawing is its
    // frame and title only, and stays a valid drawing.
    tide_index = 1;
    seismic_index = 1;
    water_levels[0] = 1.0;
    set_wall(3.0, -10.0);
    set_planes({-10.0});
    calc_dsa();
    PzkDrawing d;
    ASSERT_TRUE(pzk_is_valid("M_DSU3A.PZK"));
    ASSERT_TRUE(read_pzk("M_DSU3A.PZK", &d));
    EXPECT_EQ(d.commands.size(), 6u);  // four frame lines, the title strip and the title
    EXPECT_EQ(pres_layout_usable, 0);

    // A box of no extent and no pressure gives no scale either.
    sec_min_x = sec_max_x = 5.0;
    sec_min_y = sec_max_y = 1.0;
    pres_max = 0.0;
    pres_uplift = 0.0;
    EXPECT_EQ(layout_pressure(2.0, 6.0), -1);
    EXPECT_EQ(pres_layout_usable, 0);
    // No height, but a width: the scale is the width's.
    pres_max = 10.0;
    EXPECT_EQ(layout_pressure(2.0, 6.0), 0);
    EXPECT_DOUBLE_EQ(pzk_scale, pres_fit_w / 5.0);
}

}  // namespace
