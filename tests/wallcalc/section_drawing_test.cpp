// The base of the section drawings and the two case drawings built on it:
// the band layouts, the level column's order and push, the surcharge arrow
// fill, the rear-face search, and the drawings of sections that give no
// scale, no check point or no pressure diagram.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/block_vertex.h"
#include "common/drawing_file.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
#include "wallcalc/drawings/check_conditions_drawing.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/external_force_drawing.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_setup.h"
#include "stability_fixture.h"

namespace {

using SectionDrawing = ScratchFolder;

// The stability fixture's state with a 10 x 12.5 rectangle (x 0..10, -10.0 to
// +2.5) in slot 0 at check point a, water levels 1.8 / 0.0 / 0.6, the crown
// +2.5, no zones, no embankment, no dimension points.
void reset_drawing_state() {
    reset_stability_state();
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    block_table[0].label_x = 5.0;
    block_table[0].label_y = -4.0;
    block_order[0] = 0;
    check_points[0].related_blocks[0] = 1;
    water_levels[0] = 1.8;
    water_levels[1] = 0.0;
    water_levels[2] = 0.6;
    wall_crown_y = 2.5;
    wall_bottom_y = -10.0;
    surcharge_zones = SurchargeZones{};
    embank_shape_mode = 0;
    embank_outline = EmbankOutline{};
    embank_layer_count = 0;
    dim_points = DimPoints{};
    ep_input_mode = 0;
    backfill_single = 1;
    backfill = BackfillSoil{};
    for (int &a : surch_zone_active) a = 0;
    for (int i = 0; i < 2; i++) {
        d[i] = DkPlane{};
        zsu[i] = ZsuPlane{};
    }
}

template <class Fn>
PzkDrawing draw(Fn fn) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    fn(f);
    fclose(f);
    PzkDrawing out;
    EXPECT_TRUE(read_pzk("T.PZK", &out));
    EXPECT_TRUE(pzk_is_valid("T.PZK"));
    return out;
}

// Check point a's wall back for the earth-pressure diagram, drawn at 100
// units per metre with elevation -10.0 at page x 3800 (page x 3800 - (z + 10)
// x 100): the action points ys, and per layer its intensities at top and
// bottom and its thickness; the diagram's scale from them.
void set_earth_pressure_layers(const std::vector<double> &ys, const std::vector<std::vector<double>> &p,
                               const std::vector<double> &h) {
    reset_drawing_state();
    set_gzm_layout();  // the diagram's base line at pzk_band_pos[5] = 2835
    pzk_scale = 100.0;
    sec_min_y = -10.0;
    CheckPoint &cp = check_points[0];
    cp.ep_count = static_cast<int>(ys.size());
    for (size_t k = 0; k < ys.size(); k++) cp.ep_y[k] = ys[k];
    for (size_t k = 0; k < h.size(); k++) {
        d[0].p[k][0] = p[k][0];
        d[0].p[k][1] = p[k][1];
        d[0].h[k] = h[k];
    }
    scale_gzm_pressure(0);
}

TEST(ExternalForceLayout, BandsFollowFromTheCharacterSizes) {
    set_gzm_layout();
    // Widths: 19 x 70 / 2 + 150 = 815; 30; 200; trunc(3.2 x 70) + 40 = 264;
    // 800; 16 x 70 / 2 = 560; 200; 350; 15 x 70 / 2 = 525; the section the
    // rest of 5700: 5700 - 3744 = 1956.
    const int widths[10] = {815, 30, 1956, 200, 264, 800, 560, 200, 350, 525};
    const int positions[10] = {6100, 5285, 5255, 3299, 3099, 2835, 2035, 1475, 1275, 925};
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(pzk_band_width[i], widths[i]) << i;
        EXPECT_EQ(pzk_band_pos[i], positions[i]) << i;
    }
    EXPECT_EQ(pzk_band_pos[9] - pzk_band_width[9], 400);
}

struct Gzm0Case {
    const char *what;
    double right;     // x of the block's rear face
    double zone_end;  // a surcharge zone from 10 to here (0: none)
    int widths[5];
    int positions[5];
};

TEST(CheckConditionsLayout, TheTwoLayouts) {
    ensure_plane_work();
    const Gzm0Case cases[] = {
        // 10 x 12.5 (+2.5 .. -10.0): 2790 / 10 = 279 > 2800 / 12.5 = 224, so
        // 224 per metre; recentred: 815 + 200 + 2240 + 1225 + 805 = 5285,
        // 6100 - (5700 - 5285) / 2 = 6100 - 207 = 5893.
        {"compact, height decides", 10.0, 0.0, {815, 200, 2240, 1225, 805}, {5893, 5078, 4878, 2638, 1413}},
        // 20 x 12.5: 2790 / 20 = 139.5 < 224: the section fills its 2790 and
        // the stack of 5835 stands 135 / 2 = 67 beyond 6100.
        {"compact, width decides", 20.0, 0.0, {815, 200, 2790, 1225, 805}, {6167, 5352, 5152, 2362, 1137}},
        // A zone to x 30 behind the 10 m wall: fixed bands, no soil band,
        // the section 5700 - 815 - 100 - 770 = 4015.
        {"zone behind the wall", 10.0, 30.0, {815, 100, 4015, 0, 770}, {6100, 5285, 5185, 1170, 1170}},
    };
    for (const Gzm0Case &c : cases) {
        reset_drawing_state();
        set_rectangle(0, 0.0, -10.0, c.right, 2.5);
        if (c.zone_end > 0) {
            surcharge_zones.x_from[0] = 10.0;
            surcharge_zones.x_to[0] = c.zone_end;
            surcharge_zones.q[0][0] = 10.0;
        }
        calc_section_bbox(1);
        ASSERT_EQ(layout_gzm0(), 0) << c.what;
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(pzk_band_width[i], c.widths[i]) << c.what << " band " << i;
            EXPECT_EQ(pzk_band_pos[i], c.positions[i]) << c.what << " band " << i;
        }
    }
}

TEST(SectionBox, EveryLoadedZoneShowsOnItsGround) {
    // The 10 m wall (x 0..10) and one zone 0, loaded in one load case.
    struct Row {
        const char *what;
        double from, to;
        int load_case;  // -1: no load in any case
        double max_x;
    };
    const Row rows[] = {
        {"zone behind the wall", 12.0, 30.0, 0, 30.0},
        // Its start 22 and 5 m of it: 27.
        {"open zone beyond the wall", 22.0, 999.0, 0, 27.0},
        {"open zone from the quay face", 0.0, 999.0, 0, 10.0},
        {"zone loaded only at H.W.L.", 12.0, 30.0, 2, 30.0},
        {"open zone loaded only in the seismic L.W.L. case", 22.0, 999.0, 1, 27.0},
        {"zone without load", 12.0, 30.0, -1, 10.0},
    };
    for (const Row &r : rows) {
        reset_drawing_state();
        surcharge_zones.x_from[0] = r.from;
        surcharge_zones.x_to[0] = r.to;
        if (r.load_case >= 0) surcharge_zones.q[0][r.load_case] = 20.0;
        calc_section_bbox(1);
        EXPECT_DOUBLE_EQ(sec_max_x, r.max_x) << r.what;
        EXPECT_DOUBLE_EQ(sec_min_x, 0.0) << r.what;
        EXPECT_DOUBLE_EQ(wall_max_x, 10.0) << r.what;
    }
}

TEST_F(SectionDrawing, SlopingGroundLineStaysOnTheSheet) {
    // Section band from page y 5000, 100 units per metre, elevation -10.0 at
    // page x 3800; the ground line from (1000, 4000) toward page y 1500.
    // Highest page x it may reach: the title strip 400, a label gap
    // trunc(0.2 x 70) = 14, the label 70, 14 again and the longest arrow
    // 200: 698. Lowest: 3900.
    pzk_char_size[1] = 70;
    pzk_band_pos[2] = 5000;
    pzk_scale = 100.0;
    sec_min_x = 0.0;
    sec_min_y = -10.0;
    EXPECT_EQ(ground_line_ceiling(), 698);
    struct Row {
        double beta;  // degrees
        int gx;
        int end_x, end_y;
    };
    const Row rows[] = {
        {0.0, 1000, 1000, 1500},
        // tan 5 deg x 2500 = 218.7: 1000 - 218 = 782, below 698: whole.
        {5.0, 1000, 782, 1500},
        // tan 20 deg x 2500 = 909.9 would end at 91: cut where it reaches
        // 698, trunc(302 / 0.36397) = 829 units along, 1000 - trunc(301.7)
        // = 699 at page y 4000 - 829 = 3171.
        {20.0, 1000, 699, 3171},
        // Falling from 1000 by 909 to 1909: whole.
        {-20.0, 1000, 1909, 1500},
        // Falling 30 deg from 3000 would pass 3900 (3000 + 1443): cut after
        // trunc(900 / 0.57735) = 1558 units, at 3000 + trunc(899.5) = 3899.
        {-30.0, 3000, 3899, 2442},
    };
    for (const Row &r : rows) {
        const double beta = r.beta * 3.141592653589793 / 180.0;
        GroundEnd end{};
        PzkDrawing dr = draw([&](FILE *f) { end = draw_ground_line(f, r.gx, 4000, 1500, beta); });
        EXPECT_EQ(end.x, r.end_x) << r.beta;
        EXPECT_EQ(end.y, r.end_y) << r.beta;
        std::vector<PzkCommand> lines = pzk_commands(dr, 'L');
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].fields, (std::vector<int>{r.gx, 4000, r.end_x, r.end_y, 0, 2})) << r.beta;
        // The far end in metres: x = (5000 - end y) / 100, elevation
        // (3800 - end x) / 100 - 10.
        EXPECT_NEAR(ground_end_x, (5000 - r.end_y) / 100.0, 1e-9) << r.beta;
        EXPECT_NEAR(ground_end_y, (3800 - r.end_x) / 100.0 - 10.0, 1e-9) << r.beta;
        // The line and its ground mark stay between the title strip and the
        // frame's lower edge.
        for (const PzkCommand &l : lines) {
            for (int k : {0, 2}) {
                EXPECT_GE(l.fields[k], 400) << r.beta;
                EXPECT_LE(l.fields[k], 4000) << r.beta;
            }
        }
    }
}

TEST(LevelColumn, EqualLevelsEndInReverseListingOrder) {
    reset_drawing_state();
    // Point a on -10.0 (the bottom is not listed again), R.W.L. = L.W.L. = 0.
    water_levels[2] = 0.0;
    LevelEntry e[LEVEL_COLUMN_ROOM];
    int n = list_level_column(0, e);
    // Listed H.W.L., R.W.L., L.W.L., the plane, the crown; sorted by the
    // exchange rule: crown, H.W.L., then L.W.L. before R.W.L., the plane.
    ASSERT_EQ(n, 5);
    const char *labels[5] = {"     ", "H.W.L", "L.W.L", "R.W.L", nullptr};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(e[i].label, labels[i]) << i;
    EXPECT_EQ(e[4].kind, 0);
    EXPECT_EQ(e[4].elevation, -10.0);
}

TEST_F(SectionDrawing, CloseLevelsArePushedApartAlongThePage) {
    reset_drawing_state();
    pzk_char_size[0] = 70;
    pzk_band_pos[1] = 5285;
    pzk_scale = 100.0;
    sec_min_y = -10.0;
    water_levels[0] = 1.0;
    wall_crown_y = 4.0;
    dim_points.count[4] = 3;
    dim_points.y[4][0] = 0.5;
    dim_points.y[4][1] = 0.45;
    dim_points.y[4][2] = 0.4;
    PzkDrawing dr = draw([](FILE *f) { draw_level_column(-1, f); });
    // Page x 3800 - (z + 10) x 100: crown 2400, H.W.L. 2700, 0.5 2750,
    // 0.45 2755, 0.4 2760, L.W.L. 2800, bottom 3800. A leader closer than
    // trunc(1.6 x 70) = 112 to the one before moves to 112 past it: 2812,
    // 2924, 3036, and L.W.L. 3148. Labels stand 14 (0.2 x 70) before them.
    std::vector<PzkCommand> texts = pzk_commands(dr, 'K');
    ASSERT_EQ(texts.size(), 7u);
    const int label_x[7] = {2386, 2686, 2798, 2910, 3022, 3134, 3786};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(texts[i].fields[0], label_x[i]) << i;
        // Labels at page y B + c + (c / 2) x 15 = 5285 + 70 + 525.
        EXPECT_EQ(texts[i].fields[1], 5880) << i;
    }
    // "%s %+8.3f": the five-blank label, a blank, "  +0.500".
    EXPECT_EQ(texts[2].text, "        +0.500");
    EXPECT_EQ(texts[5].text, "L.W.L   +0.000");
    // The pushed 0.5 reaches its label by three lines: (2750, 5285) -
    // (2750, 5320) - (2812, 5355) - (2812, 5355 + 35 x 11 = 5740).
    bool found = false;
    for (const PzkCommand &l : pzk_commands(dr, 'L')) {
        if (l.fields == std::vector<int>{2750, 5320, 2812, 5355, 0, 2}) found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(SectionDrawing, ALevelFarBelowTheSectionIsDrawnFromTheFrameEdge) {
    reset_drawing_state();
    pzk_char_size[0] = 70;
    pzk_band_pos[1] = 5285;
    pzk_scale = 100.0;
    sec_min_y = -10.0;
    // A dimension point a million kilometres down: (z + 10) x 100 is about
    // -1e11 units, far below the page. Its level is drawn from the frame's
    // lower edge (4000), never wrapped round to the upper side, and its
    // label, held inside the frame, gives its true elevation.
    dim_points.count[4] = 1;
    dim_points.y[4][0] = -1.0e9;
    PzkDrawing dr = draw([](FILE *f) { draw_level_column(-1, f); });
    // Levels 3800 - (z + 10) x 100: crown +2.5 at 2550, H.W.L. +1.8 at 2620,
    // pushed to 2550 + 112 = 2662, L.W.L. at 2800, the bottom at 3800, the
    // point at the edge 4000; its leader end would pass the lowest a label
    // column reaches, 3970, and is held there (3800 stays 170 above it).
    std::vector<PzkCommand> texts = pzk_commands(dr, 'K');
    ASSERT_EQ(texts.size(), 5u);
    const int label_x[5] = {2536, 2648, 2786, 3786, 3956};
    for (int i = 0; i < 5; i++) EXPECT_EQ(texts[i].fields[0], label_x[i]) << i;
    EXPECT_EQ(texts[4].text, "      -1000000000.000");
    // Its leader steps from the edge up to the label: (4000, 5285) - (4000,
    // 5320) - (3970, 5355) - (3970, 5355 + 35 x 11 = 5740).
    std::vector<PzkCommand> lines = pzk_commands(dr, 'L');
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3].fields, (std::vector<int>{4000, 5285, 4000, 5320, 0, 2}));
    EXPECT_EQ(lines[lines.size() - 2].fields, (std::vector<int>{4000, 5320, 3970, 5355, 0, 2}));
    EXPECT_EQ(lines.back().fields, (std::vector<int>{3970, 5355, 3970, 5740, 0, 2}));
}

TEST_F(SectionDrawing, ArrowFillOfAFlatOrNarrowBlock) {
    pzk_char_size[1] = 70;
    // A top from page y 1000 to 1000 has no span: nothing, no division.
    PzkDrawing flat = draw([](FILE *f) { fill_arrows_along(2000, 2000, 1000, 1000, 100, 80, f); });
    EXPECT_TRUE(flat.commands.empty());
    // 1000 to 880 (120 < 1.5 x 80): the first arrow at 920 would need
    // 920 >= 880 + 40: it stands; the next at 840 does not.
    PzkDrawing narrow = draw([](FILE *f) { fill_arrows_along(2000, 2060, 1000, 880, 100, 80, f); });
    ASSERT_EQ(narrow.commands.size(), 1u);
    // g = 60 / -120 = -0.5; X = 2000 + trunc(-80 x -0.5) = 2040; head 35, 17.
    EXPECT_EQ(narrow.commands[0].fields, (std::vector<int>{2040, 920, 2140, 920, 35, 17, 1}));
    // An arrow no longer than half a character is a plain line.
    PzkDrawing short_one = draw([](FILE *f) { fill_arrows_along(2000, 2000, 1000, 800, 35, 80, f); });
    ASSERT_EQ(short_one.commands.size(), 2u);
    EXPECT_EQ(short_one.commands[0].kind, 'L');
}

TEST(SectionFace, FindsTheRearFaceFarFromTheOriginAndPastManyCrossings) {
    reset_drawing_state();
    // The rectangle moved 1000 m out: its rear face at x 1010.
    set_rectangle(0, 1000.0, -10.0, 1010.0, 2.5);
    double x = 0;
    ASSERT_EQ(find_section_face_x(0.0, &x), 0);
    EXPECT_DOUBLE_EQ(x, 1010.0);
    // A level above the block meets nothing.
    EXPECT_EQ(find_section_face_x(5.0, &x), 1);
    EXPECT_EQ(x, 0.0);

    // Two zigzag polygons of 118 vertices between -1 and +1, crossing the
    // level 0 about 117 times each (more than 128 together); the largest
    // crossing is on the second one's last rising edge, x = 200 + 116.5.
    for (int b = 1; b <= 2; b++) {
        BlockRec &r = block_table[b];
        r = BlockRec{};
        r.shape = 0;
        r.x0 = 100.0 * b;
        r.poly.n = 118;
        for (int k = 0; k < 118; k++) {
            r.poly.vx[k] = k;
            r.poly.vy[k] = k % 2 == 0 ? -1.0 : 1.0;
        }
        check_points[0].related_blocks[b] = 1;
    }
    ASSERT_EQ(find_section_face_x(0.0, &x), 0);
    EXPECT_DOUBLE_EQ(x, 1010.0);
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    ASSERT_EQ(find_section_face_x(0.0, &x), 0);
    EXPECT_DOUBLE_EQ(x, 316.5);
}

TEST(SectionBox, NoBlockOrNoExtentGivesNoScale) {
    reset_drawing_state();
    set_gzm_layout();
    calc_section_bbox(0);
    EXPECT_EQ(fit_section_scale(0), 0);
    EXPECT_EQ(sec_box_usable, 1);
    // 1956 / 10 = 195.6 < 3200 / 12.5 = 256.
    EXPECT_DOUBLE_EQ(pzk_scale, 195.6);

    check_points[0].related_blocks[0] = 0;  // no block in use
    calc_section_bbox(0);
    EXPECT_EQ(fit_section_scale(0), -1);
    EXPECT_EQ(sec_box_usable, 0);
    EXPECT_EQ(pzk_scale, 0.0);

    // A block of no width.
    check_points[0].related_blocks[0] = 1;
    set_rectangle(0, 5.0, -10.0, 5.0, 2.5);
    calc_section_bbox(0);
    EXPECT_EQ(fit_section_scale(0), -1);
}

TEST_F(SectionDrawing, WithoutUsableSectionTheDrawingsKeepFrameAndTitle) {
    reset_drawing_state();
    check_points[0].related_blocks[0] = 0;
    draw_gzm_all();
    draw_gzm0();
    for (const char *name : {"M_GZM0A.PZK", "M_GZM00.PZK"}) {
        ASSERT_TRUE(pzk_is_valid(name)) << name;
        PzkDrawing dr;
        ASSERT_TRUE(read_pzk(name, &dr));
        EXPECT_EQ(pzk_commands(dr, 'L').size(), 5u) << name;  // the frame and the title strip
        EXPECT_EQ(pzk_commands(dr, 'K').size(), 1u) << name;  // the title
    }
}

TEST_F(SectionDrawing, NoCheckPointGivesAnEmptyCheckConditionsDrawing) {
    reset_drawing_state();
    check_point_count = 0;
    draw_gzm_all();
    EXPECT_FALSE(file_exists("M_GZM0A.PZK"));
    draw_gzm0();
    ASSERT_TRUE(pzk_is_valid("M_GZM00.PZK"));
    PzkDrawing dr;
    ASSERT_TRUE(read_pzk("M_GZM00.PZK", &dr));
    EXPECT_EQ(dr.commands.size(), 6u);
}

TEST_F(SectionDrawing, NoPressureDiagramWithoutAPositiveIntensity) {
    reset_drawing_state();
    // Layers +2.5 / 0.0 / -10.0 with intensities 5 .. 20 | 20 .. 60.
    CheckPoint &cp = check_points[0];
    cp.ep_count = 3;
    cp.ep_y[0] = 2.5;
    cp.ep_y[1] = 0.0;
    cp.ep_y[2] = -10.0;
    d[0].p[0][0] = 5.0;
    d[0].p[0][1] = 20.0;
    d[0].p[1][0] = 20.0;
    d[0].p[1][1] = 60.0;
    scale_gzm_pressure(0);
    EXPECT_EQ(gzm_pres_max, 60.0);
    EXPECT_DOUBLE_EQ(gzm_pres_scale, 800.0 / 60.0);
    // Given forces: the intensities are not the case's; no diagram.
    ep_input_mode = 2;
    scale_gzm_pressure(0);
    EXPECT_EQ(gzm_pres_scale, 0.0);
    PzkDrawing given = draw([](FILE *f) { draw_gzm_earth_pressure(0, f); });
    EXPECT_TRUE(given.commands.empty());
    // Computed pressures that are all zero: no diagram either.
    ep_input_mode = 0;
    d[0] = DkPlane{};
    scale_gzm_pressure(0);
    EXPECT_EQ(gzm_pres_scale, 0.0);
    PzkDrawing zero = draw([](FILE *f) { draw_gzm_earth_pressure(0, f); });
    EXPECT_TRUE(zero.commands.empty());
    // A residual water diagram acting with no positive intensity.
    zsu[0].state = 3;
    zsu[0].nseg = 1;
    PzkDrawing water = draw([](FILE *f) { draw_gzm_residual_water(0, f); });
    EXPECT_TRUE(water.commands.empty());
}

TEST_F(SectionDrawing, ASectionFarFromTheOriginDrawsItsLevelsAsOneNearIt) {
    // The wall 0..10 m with an embankment rising from the wall top (10, 2.5)
    // to (14, 4.5) and on to 30 m; one embankment layer topped at +3.5, which
    // crosses the rising edge at x 12. Drawn once as it is and once moved
    // 1000 m out: the level lines start at the wall face and at the
    // embankment edge in both, so every command is the same.
    auto levels = [](double shift) {
        reset_drawing_state();
        set_rectangle(0, shift, -10.0, shift + 10.0, 2.5);
        check_points[0].x += shift;
        check_points[0].ep_x[0] += shift;
        check_points[0].ep_x[1] += shift;
        embank_shape_mode = 1;
        embank_outline.count = 3;
        const double ox[3] = {10.0, 14.0, 30.0}, oy[3] = {2.5, 4.5, 4.5};
        for (int j = 0; j < 3; j++) {
            embank_outline.x[j] = ox[j] + shift;
            embank_outline.y[j] = oy[j];
        }
        embank_layer_count = 1;
        embank_layers[0].top = 3.5;
        embank_layers[0].gamma = 18.0;
        embank_layers[0].gamma_sub = 10.0;
        backfill.gamma[0][0] = 18.0;
        backfill.gamma[0][1] = 10.0;
        backfill.phi[0] = 30.0;
        calc_section_bbox(1);
        EXPECT_EQ(layout_gzm0(), 0);
        return draw([](FILE *f) { draw_gzm0_levels(0, f); });
    };
    PzkDrawing near = levels(0.0);
    PzkDrawing far = levels(1000.0);
    ASSERT_EQ(near.commands.size(), far.commands.size());
    for (size_t i = 0; i < near.commands.size(); i++) {
        EXPECT_EQ(near.commands[i].fields, far.commands[i].fields) << i;
    }
    // The embankment layer line starts where +3.5 crosses the embankment
    // edge (x 12, page y B2 - 12 x scale), not at the far end of the band.
    const int start = pzk_band_pos[2] - static_cast<int>(12.0 * pzk_scale);
    bool found = false;
    for (const PzkCommand &l : pzk_commands(far, 'L')) found = found || (l.fields[1] == start && l.fields[4] == 1);
    EXPECT_TRUE(found);
}

TEST_F(SectionDrawing, EarthPressureNumbersValuesAndThicknessRows) {
    // Layers +2.0 / +1.0 / +0.5 / -3.0, page x 2600, 2700, 2750, 3100.
    // Intensities 0 .. 10 | 10 .. 12 | 20 .. 40, so the scale is 800 / 40 =
    // 20 units per kN/m2.
    set_earth_pressure_layers({2.0, 1.0, 0.5, -3.0}, {{0.0, 10.0}, {10.0, 12.0}, {20.0, 40.0}}, {1.0, 0.5, 3.5});
    PzkDrawing dr = draw([](FILE *f) { draw_gzm_earth_pressure(0, f); });

    // Triangle numbers (size 60): the zero top of layer 0 gets none, so its
    // lower triangle is 1, at ((2600 + 2 x 2700) / 3 + 30,
    // (2835 + 2635 + 2835) / 3 + 60 / 4) = (2696, 2783); 2 to 5 follow.
    // Values (size 70, at 90 degrees): leader end E = 2835 - 800 - 105 = 1930,
    // texts at E - 70 = 1860. Top of layer 0 at 2600 - 14 = 2586 (q = 2586);
    // its bottom at X1 = 2700 (2700 - 2586 = 114 is not closer than 112);
    // layer 1's equal top gets no text; its bottom at 2750 is 50 from 2700,
    // so it is pushed to 2700 + 112 = 2812 (text 2798); layer 2's top 20
    // differs from 12 and stands beside it at 2812 + 84 = 2896; its bottom
    // at 3100 (204 from 2896), text 3086.
    // Thicknesses (at 180 degrees, width 5 x 70 / 2 = 175): anchors
    // 2700 - (100 - 175) / 2 = 2737 in row 2835 + 70 + 40 = 2945, where the
    // ticks at 2600 (the chain's end, reaching 2835 + 274 = 3109) and 2700
    // (reaching 2835 + 155 = 2990) run through its cell 2562..2737; the end
    // tick runs through the next row too, so it moves out past the chain's
    // top in that row, 2945 + 84 = 3029, by 70 at a time until its cell
    // clears 2600: 2737 - 140 = 2597;
    // 2750 - (50 - 175) / 2 = 2812, whose far end 2812 - 175 - 35 = 2602
    // does not pass 2737, so one row out at 3029, clear of the first;
    // 3100 - (350 - 175) / 2 = 3013 (3013 - 210 = 2803 passes 2737): 2945.
    struct Text {
        int x, y, size, angle;
        const char *text;
    };
    const Text expected[] = {
        {2696, 2783, 60, 90, "1"},
        {2586, 1860, 70, 90, "  0.000 kN/m\\U2"},
        {2686, 1860, 70, 90, " 10.000 kN/m\\U2"},
        {2597, 3029, 70, 180, "1.000"},
        {2798, 1860, 70, 90, " 12.000 kN/m\\U2"},
        {2812, 3029, 70, 180, "0.500"},
        {2896, 1860, 70, 90, " 20.000 kN/m\\U2"},
        {3086, 1860, 70, 90, " 40.000 kN/m\\U2"},
        {3013, 2945, 70, 180, "3.500"},
    };
    std::vector<PzkCommand> texts = pzk_commands(dr, 'K');
    ASSERT_EQ(texts.size(), 13u);  // the 9 above and the numbers 2 to 5
    for (const Text &t : expected) {
        bool found = false;
        for (const PzkCommand &k : texts) {
            found = found || (k.fields == std::vector<int>{t.x, t.y, t.size, t.size, t.angle, 2} && k.text == t.text);
        }
        EXPECT_TRUE(found) << t.text << " at " << t.x << ", " << t.y;
    }
    // Layer 0 (100 units) is too short for a two-headed arrow; layer 1 too;
    // layer 2 (350) gets one.
    EXPECT_EQ(pzk_commands(dr, 'Y').size(), 1u);
    // Layer 1's bottom leader starts clear of layer 2's larger top:
    // 2835 - 20 x 20 - 70 = 2365, and bends to the pushed 2812.
    bool bent = false, cleared = false;
    for (const PzkCommand &l : pzk_commands(dr, 'L')) {
        cleared = cleared || l.fields == std::vector<int>{2750, 2365, 2750, 1930, 0, 1};
        bent = bent || l.fields == std::vector<int>{2750, 1930, 2812, 1895, 0, 1};
    }
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(bent);
}

// The text command of the given text at page point (x, y), if any.
bool has_text(const PzkDrawing &dr, int x, int y, const char *text) {
    for (const PzkCommand &k : pzk_commands(dr, 'K')) {
        if (k.fields[0] == x && k.fields[1] == y && k.text == text) return true;
    }
    return false;
}

bool has_line(const PzkDrawing &dr, std::vector<int> fields) {
    for (const PzkCommand &l : pzk_commands(dr, 'L')) {
        if (l.fields == fields) return true;
    }
    return false;
}

TEST_F(SectionDrawing, ThinLayersMoveTheirNumbersAndThicknessesOffOneAnother) {
    // Base line B = 2835, leader end E = 2835 - 800 - 105 = 1930. Layers
    // +2.0 / +1.0 / +0.9 / +0.8 / -3.0 at page x 2600, 2700, 2710, 2720, 3100:
    // a 1 m layer, two of 0.1 m, then 3.8 m. Intensities 0 .. 10 | 10 .. 10 |
    // 10 .. 10 | 10 .. 40, 20 units per kN/m2 (p = 10 at page y 2635, 40 at
    // 2035).
    set_earth_pressure_layers({2.0, 1.0, 0.9, 0.8, -3.0}, {{0.0, 10.0}, {10.0, 10.0}, {10.0, 10.0}, {10.0, 40.0}},
                              {1.0, 0.1, 0.1, 3.8});
    PzkDrawing dr = draw([](FILE *f) { draw_gzm_earth_pressure(0, f); });
    EXPECT_TRUE(pzk_text_clashes(dr).empty());

    // Triangle numbers (size 60, their ink 6 inside the cell at the top and
    // both ends). 1, the lower triangle of layer 0, at ((2600 + 2 x 2700) / 3
    // + 30, (2835 + 2635 + 2835) / 3 + 15) = (2696, 2783), cell x 2636..2696.
    // 2, the upper one of layer 1, at (8110 / 3 + 30, 8305 / 3 + 15) =
    // (2733, 2783), ink x 2679..2733: over 1. It moves along its sliver by
    // 60 to page y 2723 (ink y 2699..2717 and half a character, 30, of room
    // from texts in line: 2669..2747, clear of 1's 2753..2783), a leader
    // from its centroid (2703, 2768) to its cell's edge at 2723.
    EXPECT_TRUE(has_text(dr, 2696, 2783, "1"));
    EXPECT_TRUE(has_text(dr, 2733, 2723, "2"));
    EXPECT_TRUE(has_line(dr, {2703, 2768, 2703, 2723, 0, 1}));
    // 3, the lower one of layer 1, at ((2700 + 5420) / 3 + 30, (2635 + 2635 +
    // 2835) / 3 + 15) = (2736, 2716): over 2's cell (y 2693..2723); 60 on at
    // 2656 its room 2602..2680 is clear.
    EXPECT_TRUE(has_text(dr, 2736, 2656, "3"));

    // Thicknesses at 180 degrees, 175 long, rows 2945 and 2945 + 84 = 3029;
    // ticks at the chain's ends (2600, 3100) reach 2835 + 274 = 3109, those
    // between the layers (2700, 2710, 2720) 2835 + 155 = 2990, across the
    // first row only. Against texts, their ink lies 7 inside the cell at the
    // ends, and a moved one keeps 35 of room from texts in line.
    // "1.000" of the first layer at 2700 - (100 - 175) / 2 = 2737, cell x
    // 2562..2737: the ticks at 2600 and 2700 run through it, and the end tick
    // through the second row too. It moves out past the chain's top in the
    // second row: by 70 (2492..2667) the end tick still runs through it, by
    // 140 (2422..2597) it is clear; a leader from the middle of its
    // dimension (2650, 2835 + 70) to the cell's corner (2597, 3029).
    EXPECT_TRUE(has_text(dr, 2597, 3029, "1.000"));
    EXPECT_TRUE(has_line(dr, {2650, 2905, 2597, 3029, 0, 1}));
    // Layer 1's "0.100" at 2710 + 82 = 2792 would end within 35 of 2737
    // (the first layer's place asked for): the second row, where its ink
    // 2624..2785 is clear of "1.000" (up to 2597) and no tick reaches.
    EXPECT_TRUE(has_text(dr, 2792, 3029, "0.100"));
    // Layer 2's "0.100" at 2720 + 82 = 2802, second row, ink 2634..2795 over
    // layer 1's text (2617..2792). Along the column it would stand over
    // another layer's interval and read as that layer's: it goes past an
    // end of the chain, in the second row, keeping 35 from texts in line,
    // its cell's middle 87 before its anchor. Past the top (2600), from
    // 2600 + 87 - 1 = 2686 up by 70: 2686, 2616, 2546, 2476 and 2406 (its
    // glyphs and room 2203..2434) reach "1.000" (2422..2597), 2336 is clear,
    // its middle 2249 is 466 from the interval's 2715. Past the bottom
    // (3100), from 3188 down: the end tick runs through 3188 and 3258, 3328
    // is clear, its middle 3241 is 526 away. The top: its leader from
    // (2715, 2905) to the cell's corner (2336, 3029), 399 long.
    EXPECT_TRUE(has_text(dr, 2336, 3029, "0.100"));
    EXPECT_TRUE(has_line(dr, {2715, 2905, 2336, 3029, 0, 1}));
    // "3.800" at 3100 - (380 - 175) / 2 = 2998 ends past 2737 + 35: first
    // row, where no tick stands but its own at its ends.
    EXPECT_TRUE(has_text(dr, 2998, 2945, "3.800"));
}

TEST_F(SectionDrawing, ResidualWaterValuesCloseTogetherArePushedApart) {
    reset_drawing_state();
    set_gzm_layout();  // the diagram's base line at pzk_band_pos[8] = 1275
    pzk_scale = 100.0;
    sec_min_y = -10.0;
    // R.W.L. +0.6 over L.W.L. 0.0 and a plane 2 cm lower: the triangle to
    // 6.06 kN/m2 at 0.0 (page x 2800), the constant part down to -0.02 (2802).
    ZsuPlane &z = zsu[0];
    z.state = 3;
    z.nseg = 2;
    const int kind[2] = {0, 1};
    const double top[2] = {0.6, 0.0}, bottom[2] = {0.0, -0.02}, p_top[2] = {0.0, 6.06}, p_bottom[2] = {6.06, 6.06};
    for (int j = 0; j < 2; j++) {
        z.seg_kind[j] = kind[j];
        z.seg_ztop[j] = top[j];
        z.seg_zbot[j] = bottom[j];
        z.seg_ptop[j] = p_top[j];
        z.seg_pbot[j] = p_bottom[j];
    }
    PzkDrawing dr = draw([](FILE *f) { draw_gzm_residual_water(0, f); });
    EXPECT_TRUE(pzk_text_clashes(dr).empty());
    // Values at page y 1275 - 350 - 105 = 820. The bottom of the triangle at
    // 2800 - 14 on its straight leader; the constant part's equal top has
    // none; its bottom at 2802 is 2 from 2800, closer than 112: pushed to
    // 2912 (text 2898), its leader from 70 beyond the diagram's edge (page y
    // 1275 - 350 - 70 = 855) bent over 35 to 2912 and on to 1275 - 350 - 560.
    EXPECT_TRUE(has_text(dr, 2786, 820, "  6.060 kN/m\\U2"));
    EXPECT_TRUE(has_text(dr, 2898, 820, "  6.060 kN/m\\U2"));
    EXPECT_TRUE(has_line(dr, {2802, 855, 2912, 820, 0, 2}));
    EXPECT_TRUE(has_line(dr, {2912, 820, 2912, 365, 0, 2}));
}

// The external-force summary's page with the section drawn at 100 units a
// metre: x 0 at page y pzk_band_pos[2] = 5255, elevation -10.0 at page x 3800.
void set_force_page(void) {
    reset_drawing_state();
    set_gzm_layout();
    pzk_scale = 100.0;
    sec_min_x = 0.0;
    sec_min_y = -10.0;
}

// Horizontal forces of the L.W.L. ordinary case (name, h, x, elevation)
// drawn on the force page; no text prints over another.
struct HorizontalForce {
    const char *name;
    double h, x, y;
};
PzkDrawing draw_horizontal_forces(const std::vector<HorizontalForce> &forces) {
    set_force_page();
    force_counts[0] = static_cast<int>(forces.size());
    for (size_t k = 0; k < forces.size(); k++) {
        set_force(static_cast<int>(k), 0, forces[k].name, 0.0, forces[k].h, forces[k].x, forces[k].y);
    }
    PzkDrawing dr = draw([](FILE *f) { draw_other_forces(f); });
    EXPECT_TRUE(pzk_text_clashes(dr).empty());
    return dr;
}

TEST_F(SectionDrawing, ForcesAtOnePointStackTheirValuesAboveEachOther) {
    // Two forces at (2.0, 0.0): page x 3800 - 1000 = 2800, page y 5255 -
    // 200 = 5055.
    PzkDrawing dr = draw_horizontal_forces({{"F1", 10.0, 2.0, 0.0}, {"F2", 20.0, 2.0, 0.0}});
    // Size 50, a character 25 along the line. F1's value (12 characters,
    // the first a blank) asked at (2800, 5055 + 300), its ink x 2750..2800,
    // y 5055..5330, ends on the centre of the forces' dot (radius 10): it
    // moves up by 50, ink 2700..2750, clear of the dot, a leader from the
    // point to its ink's corner (2750, 5055). Its name with it at (2800 - 60
    // - 50, 5055 + 25 x 3), ink x 2640..2690.
    EXPECT_TRUE(has_text(dr, 2750, 5355, " 10.000 kN/m"));
    EXPECT_TRUE(has_line(dr, {2800, 5055, 2750, 5055, 0, 1}));
    EXPECT_TRUE(has_text(dr, 2690, 5130, "F1"));
    // F2's value asked at the same place moves up by 50 at a time: at 2750
    // it covers F1's value, at 2700 and 2650 its glyphs (5 inside the cell
    // at the top, a half character on at either end) meet F1's name, at
    // 2600 it is free; a leader along the cells' edges from the point to
    // (2600, 5055); its name 200 up with it, at (2540, 5130).
    EXPECT_TRUE(has_text(dr, 2600, 5355, " 20.000 kN/m"));
    EXPECT_TRUE(has_line(dr, {2800, 5055, 2600, 5055, 0, 1}));
    EXPECT_TRUE(has_text(dr, 2540, 5130, "F2"));
}

TEST_F(SectionDrawing, NegativeIntensityIsDrawnToTheScaleOfTheLargestMagnitude) {
    // Layers +2.0 / +1.0 / -3.0 (page x 2600, 2700, 3100) with 10 .. 20 |
    // 20 .. -40: the largest magnitude 40 sets the scale, 800 / 40 = 20 units
    // per kN/m2, and the negative bottom is drawn 800 beyond the base line,
    // 2835 + 800 = 3635, inside the frame.
    set_earth_pressure_layers({2.0, 1.0, -3.0}, {{10.0, 20.0}, {20.0, -40.0}}, {1.0, 4.0});
    EXPECT_EQ(gzm_pres_max, 40.0);
    EXPECT_DOUBLE_EQ(gzm_pres_scale, 20.0);
    PzkDrawing dr = draw([](FILE *f) { draw_gzm_earth_pressure(0, f); });
    EXPECT_TRUE(has_line(dr, {3100, 3635, 3100, 2835, 0, 1}));
    EXPECT_EQ(pzk_commands_off_sheet(dr), std::vector<std::string>{});
}

TEST_F(SectionDrawing, ForceTextsBesideTheTitleStripComeInsideTheFrame) {
    // A force of 10 at (2.0, +23.75): page x 3800 - 3375 = 425, page y 5255
    // - 200 = 5055, its arrow 200 long toward larger page y.
    PzkDrawing dr = draw_horizontal_forces({{"F1", 10.0, 2.0, 23.75}});
    // Its value, asked at (425, 5355) with its cell x 375..425, would reach
    // over the title strip's edge at 400 and ends on its dot (radius 10 at
    // (425, 5055)); brought in by 25 (cell 400..450) it still meets the dot.
    // One step (50) on, down the page (cell 450..500, the dot 25 off) or
    // along it (cell y 5105..5380, the dot 50 off), it is free: down the page
    // is tried first. A leader from the point to its cell's corner.
    EXPECT_TRUE(has_text(dr, 500, 5355, " 10.000 kN/m"));
    EXPECT_TRUE(has_line(dr, {425, 5055, 450, 5055, 0, 1}));
    // Its name beside it, asked at (365 + 75, 5055 + 25 x 3), cell x
    // 390..440: brought in to 450 (cell 400..450, y 5080..5130) it is free,
    // 25 off the dot and beside the value, not in line with it. A leader
    // from the point to its cell's edge (425, 5080).
    EXPECT_TRUE(has_text(dr, 450, 5130, "F1"));
    EXPECT_TRUE(has_line(dr, {425, 5055, 425, 5080, 0, 1}));
}

TEST_F(SectionDrawing, CheckPointNamesInANarrowGapTakeASmallerSize) {
    reset_drawing_state();
    // The section's nearest x at page y 5185, the level column's band from
    // 5285: 100 units between them (the layout with the soil texts behind
    // the wall). Elevation z at page x 3800 - (z + 10) x 100.
    pzk_band_pos[2] = 5185;
    pzk_band_pos[1] = 5285;
    pzk_scale = 100.0;
    sec_min_x = 0.0;
    sec_min_y = -10.0;
    pzk_char_size[0] = 70;
    point_label_mode = 1;
    snprintf(point_prefix, sizeof point_prefix, "Sec.");
    // Three planes 0.25 m apart, their marks at x 0.55: page y 5130, page x
    // 2800, 2825, 2850.
    check_point_count = 3;
    for (int i = 0; i < 3; i++) {
        check_points[i] = check_points[0];
        check_points[i].x = 0.55;
        check_points[i].y = -0.25 * i;
    }
    PzkDrawing dr = draw([](FILE *f) { draw_check_point_table(f); });
    EXPECT_TRUE(pzk_text_clashes(dr).empty());
    // "Sec.1" at 70 ends at 5130 + 196 = 5326, past 5285; it starts at
    // 5326 - 175 = 5151. The largest size that ends by 5285: (5s + 1) / 2
    // <= 134, s = 53, ending at 5151 + 133 = 5284, across at 2800 + 26.
    EXPECT_TRUE(has_text(dr, 2826, 5284, "Sec.1"));
    // "Sec.2" at 2851 covers it (its glyphs from 2803, "Sec.1" to 2826): out
    // to sea there is no room, down the page by 53 it is free at 2904; its
    // leader from its mark to its cell's corner (2851, 5151).
    EXPECT_TRUE(has_text(dr, 2904, 5284, "Sec.2"));
    EXPECT_TRUE(has_line(dr, {2825, 5130, 2851, 5151, 0, 1}));
    // "Sec.3" at 2876 and at 2929 covers "Sec.2" (to 2904): free at 2982.
    EXPECT_TRUE(has_text(dr, 2982, 5284, "Sec.3"));
    EXPECT_TRUE(has_line(dr, {2850, 5130, 2929, 5151, 0, 1}));
}

TEST_F(SectionDrawing, BackfillGroupsAndTheirLabelsClearOfTheResidualWaterLevel) {
    reset_drawing_state();
    calc_section_bbox(1);
    // 10 x 12.5 m: 224 units per metre, the stack recentred (band 2 at 4878,
    // band 4 at 1413), elevation -10.0 at page x 3800.
    ASSERT_EQ(layout_gzm0(), 0);
    backfill_single = 0;
    CheckPoint &cp = check_points[0];
    cp.ep_count = 5;
    const double ys[5] = {2.5, 1.0, 1.0, -2.0, -10.0};
    for (int k = 0; k < 5; k++) {
        cp.ep_x[k] = 10.0;
        cp.ep_y[k] = ys[k];
    }
    // Layers 0 and 2 the same soil (layer 1 has no thickness and is passed
    // over), layer 3 another.
    const double phi[5] = {30, 99, 30, 35, 35}, wet[5] = {18, 99, 18, 19, 19}, sub[5] = {10, 99, 10, 10, 10};
    for (int k = 0; k < 5; k++) {
        cp.backfill.phi[k] = phi[k];
        cp.backfill.gamma[k][0] = wet[k];
        cp.backfill.gamma[k][1] = sub[k];
    }
    PzkDrawing dr = draw([](FILE *f) { draw_gzm0_levels(0, f); });
    // R.W.L. +0.6 at 3800 - trunc(10.6 x 224) = 1426: labels keep out of
    // 1426 - 112 = 1314 .. 1426 + 84 + 30 = 1540.
    // Group +2.5 .. -2.0: its middle +0.25 at 3800 - 2296 = 1504, label
    // 1504 + 35 = 1539, inside; R.W.L. - zb = 2.6 is not below zt - R.W.L.
    // = 1.9, so it moves to (0.6 - 2.0) / 2 = -0.7: 3800 - trunc(9.3 x 224)
    // = 1717, label 1752. Group -2.0 .. -10.0: middle -6.0 at 3800 - 896 =
    // 2904, label 2939. Both at page y 1413 + 35 x 35 = 2638.
    // Boundaries (type 1) from the wall's rear face x 10 (page y 4878 - 2240
    // = 2638) out to band 4: at -2.0 (page x 3800 - 1792 = 2008) and -10.0.
    std::vector<std::vector<int>> boundaries;
    for (const PzkCommand &l : pzk_commands(dr, 'L')) {
        if (l.fields[4] == 1) boundaries.push_back(l.fields);
    }
    const std::vector<std::vector<int>> expected_boundaries = {{2008, 2638, 2008, 1413, 1, 2},
                                                               {3800, 2638, 3800, 1413, 1, 2}};
    EXPECT_EQ(boundaries, expected_boundaries);
    std::vector<PzkCommand> labels;
    for (const PzkCommand &k : pzk_commands(dr, 'K')) {
        if (k.fields[1] == 2638) labels.push_back(k);
    }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].fields[0], 1752);
    EXPECT_EQ(labels[0].text, std::string(sj("     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ")));
    EXPECT_EQ(labels[1].fields[0], 2939);
    EXPECT_EQ(labels[1].text, std::string(sj("     γ= 19.00,γ'= 10.00,φ= 35.00ﾟ")));
}

TEST_F(SectionDrawing, ThinSoilGroupsAndCloseCheckPointsKeepTheirLabelsApart) {
    reset_drawing_state();
    calc_section_bbox(1);
    // 10 x 12.5 m: 224 units per metre, band 2 at 4878 (x 0), band 1 at
    // 5078, band 4 at 1413; elevation z at page x 3800 - trunc((z + 10) x 224).
    ASSERT_EQ(layout_gzm0(), 0);
    // Check points a (0, 0.0) and b (0, -0.05), 5 cm apart.
    check_point_count = 2;
    check_points[1] = check_points[0];
    check_points[0].x = check_points[1].x = 0.0;
    check_points[0].y = 0.0;
    check_points[1].y = -0.05;
    // Four soils: +2.5 .. 0.0, two of 5 cm below it, then down to -10.0.
    backfill_single = 0;
    CheckPoint &cp = check_points[1];
    cp.ep_count = 5;
    const double ys[5] = {2.5, 0.0, -0.05, -0.1, -10.0};
    for (int k = 0; k < 5; k++) {
        cp.ep_x[k] = 10.0;
        cp.ep_y[k] = ys[k];
        cp.backfill.phi[k] = 30.0 + k;
        cp.backfill.gamma[k][0] = 18.0;
        cp.backfill.gamma[k][1] = 10.0;
    }
    PzkDrawing dr = draw([](FILE *f) {
        draw_check_point_table(f);
        draw_gzm0_levels(1, f);
    });
    EXPECT_TRUE(pzk_text_clashes(dr).empty());

    // Marks at page x 3800 - 2240 = 1560 and 3800 - 2228 = 1572, page y
    // 4878. Letter a at (1560 + 17, 4878 + 91); b's at (1589, 4969) would
    // print over it (ink x 1526..1589): it moves out to sea by 70 to 5039
    // (half a character, 35, clear of a along the line; its cell ends at
    // 5039, short of the level column's band at 5078), its leader from its
    // mark up to its cell at 5004 (broken where it passes a).
    EXPECT_TRUE(has_text(dr, 1577, 4969, "a"));
    EXPECT_TRUE(has_text(dr, 1589, 5039, "b"));
    EXPECT_TRUE(has_line(dr, {1572, 4969, 1572, 5004, 0, 1}));

    // Soil labels at page y 1413 + 35 x 35 = 2638, their ink x from 7 below
    // the cell's top to the baseline. R.W.L. +0.6 at 1426 keeps them out of
    // 1314 .. 1540.
    // +2.5 .. 0.0: middle +1.25 at 1280, label 1315, inside: the larger part
    // above R.W.L. gives (2.5 + 0.6) / 2 = 1.55 at 3800 - 2587 = 1213, label
    // 1248, clear of every line (ground 1000, R.W.L. 1426, boundaries 1560).
    EXPECT_TRUE(has_text(dr, 1248, 2638, sj("     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ")));
    // 0.0 .. -0.05: middle at 3800 - 2234 = 1566, label 1601, ink 1538 ..
    // 1601 crossed by the boundaries at 1560 and 1572: down by 70 from
    // there (below the label before, 1248) to 1671, ink 1608 .. 1671, clear
    // of the boundary at -0.1 (1583); a leader from the group's middle at
    // the wall's end of the room (1566, 2638) to the cell's corner (1601,
    // 2638 - 175).
    EXPECT_TRUE(has_text(dr, 1671, 2638, sj("     γ= 18.00,γ'= 10.00,φ= 31.00ﾟ")));
    EXPECT_TRUE(has_line(dr, {1566, 2638, 1601, 2463, 0, 1}));
    // -0.05 .. -0.1: middle 1577, label 1612 on the boundaries: down from
    // below the label before, 1671 + 70 = 1741.
    EXPECT_TRUE(has_text(dr, 1741, 2638, sj("     γ= 18.00,γ'= 10.00,φ= 32.00ﾟ")));
    EXPECT_TRUE(has_line(dr, {1577, 2638, 1671, 2463, 0, 1}));
    // -0.1 .. -10.0: middle -5.05 at 3800 - 1108 = 2692, label 2727, free.
    EXPECT_TRUE(has_text(dr, 2727, 2638, sj("     γ= 18.00,γ'= 10.00,φ= 33.00ﾟ")));
    // R.W.L.'s text above its far end, free: (1426 - 14, 1413 + 560).
    EXPECT_TRUE(has_text(dr, 1412, 1973, "R.W.L   +0.600"));
}

TEST_F(SectionDrawing, LevelLabelKeepsToItsLine) {
    // A level line at page x 2000 from page y 3000 out to 1000, its label
    // "R.W.L   +1.800" (14 characters, 490 long at size 70) asked for above
    // its far end at (2000 - 14, 1560): cell x 1916..1986, y 1070..1560.
    // The line a label must keep off, and where the label then stands.
    struct Case {
        const char *what;
        PzkSegment obstacle;
        int x, y, size;
    };
    const Case cases[] = {
        // A line running down across the level line at page y 1300 passes
        // through the cell on both sides of the line; along the line a
        // quarter height (17) at a time, either way: the cell must begin
        // at 1300 or after (its baseline at 1790 or more) or end there, and
        // stay on the line (from 1000 on, so baseline 1490 or more): toward
        // the wall 1560 + 17k >= 1790 first at k = 14, above the line at
        // 1798.
        {"a ground line across it", {1800, 1300, 2200, 1300}, 1986, 1798, 70},
        // A line above it only (page x 1950 all along): across the line at
        // the same gap of 14, its glyphs rising to it: baseline 2000 + 14 +
        // 70 = 2084.
        {"a ground line just above it", {1950, 900, 1950, 3100}, 2084, 1560, 70},
        // Lines at 1960 and 2040 all along: 14 from the line, even half the
        // size (cells 1951..1986 above, 2014..2049 below) reaches them: no
        // place on the line.
        {"lines close on both sides", {1960, 900, 1960, 3100}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset_drawing_state();
        LabelSpot spot;
        int size = 0;
        bool found = false;
        draw([&](FILE *f) {
            std::vector<PzkSegment> lines = {{2000, 3000, 2000, 1000}, c.obstacle};
            if (c.size == 0) lines.push_back({2040, 900, 2040, 3100});
            for (const PzkSegment &l : lines) pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
            found = place_on_level_line(f, "R.W.L   +1.800", 2000, 1986, 1560, 70, 1000, 3000, &lines, &spot, &size);
        });
        EXPECT_EQ(found, c.size != 0);
        if (c.size == 0) continue;
        EXPECT_EQ(spot.x, c.x);
        EXPECT_EQ(spot.y, c.y);
        EXPECT_FALSE(spot.moved);
        EXPECT_EQ(size, c.size);
    }
}

TEST_F(SectionDrawing, ListCountsBeyondTheirTablesAreHeldToThem) {
    reset_drawing_state();
    set_gzm_layout();
    calc_section_bbox(0);
    ASSERT_EQ(fit_section_scale(0), 0);
    // 80 dimension points where the table holds 50, each a level of its own.
    dim_points.count[4] = 80;
    for (int k = 0; k < 50; k++) dim_points.y[4][k] = -9.0 + 0.2 * k;
    LevelEntry e[LEVEL_COLUMN_ROOM];
    // H.W.L. 1.8, R.W.L. 0.6, L.W.L. 0.0, the plane -10.0 and the crown 2.5
    // (the bottom is the plane's level), then the 50 points -9.0, -8.8, ...,
    // +0.8 of the table, less 0.0 and 0.6, which are listed already: 53.
    int n = list_level_column(0, e);
    EXPECT_EQ(n, 5 + 50 - 2);
    // 30 forces where the case holds 10: only the ten are drawn.
    force_counts[0] = 30;
    for (int k = 0; k < 10; k++) set_force(k, 0, "F", 0.0, 10.0, 5.0, 0.0);
    PzkDrawing forces = draw([](FILE *f) { draw_other_forces(f); });
    EXPECT_EQ(pzk_commands(forces, 'Y').size(), 10u);
}

}  // namespace
