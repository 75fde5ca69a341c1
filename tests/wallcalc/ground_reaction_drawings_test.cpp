// The ground reaction drawings: which variants and sections are drawn, the
// base diagram of the trapezoid and triangle reactions (mirrored for the heel
// cases), the spread that follows the bearing step's angle, the foundation
// outlines of the spread detail, the arrow fill, degenerate inputs, and one
// drawing of each kind byte for byte against a file checked by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bearing_fixture.h"
#include "drawing_marks.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/text_clashes.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/ground_reaction_drawings.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/reaction_detail.h"

namespace {

// Every point of a drawing's commands (line and arrow ends, triangle
// corners, text inks) inside the page frame, 100..4000 by 300..6200; one
// entry per command that leaves it.
std::vector<std::string> off_the_frame(const PzkDrawing &d) {
    std::vector<std::string> out;
    auto inside = [](int x, int y) { return x >= 100 && x <= 4000 && y >= 300 && y <= 6200; };
    for (const PzkCommand &c : d.commands) {
        const std::vector<int> &f = c.fields;
        bool in = true;
        if (c.kind == 'L' || c.kind == 'Y') in = inside(f[0], f[1]) && inside(f[2], f[3]);
        if (c.kind == 'P') in = inside(f[0], f[1]) && inside(f[2], f[3]) && inside(f[4], f[5]);
        if (c.kind == 'K') {
            PzkBox b = pzk_text_box(c.text.c_str(), f[0], f[1], f[2], f[3], f[4]);
            in = inside(b.x0, b.y0) && inside(b.x1, b.y1);
        }
        if (!in) out.push_back("line " + std::to_string(c.line));
    }
    return out;
}

class ReactionDrawing : public BearingFixture {
protected:
    void SetUp() override {
        BearingFixture::SetUp();
        wall_crown_y = 3.0;
        areas[0] = areas[1] = BearingWork{};
    }
    // A reaction set by hand: B 10, P1 250 and P2 100 (kN/m2), theta 10.
    static BearingWork hand_trapezoid(int reaction_case) {
        BearingWork a{};
        a.width = a.b = 10.0;
        a.p1 = 250.0;
        a.p2 = 100.0;
        a.x = reaction_case >= 3 ? 5.5 : 4.5;
        a.e = 5.0 - a.x;
        a.e_reaction = a.e;
        a.x_rev = 10.0 - a.x;
        a.theta = 10.0;
        a.reaction_case = reaction_case;
        a.computed = 1;
        return a;
    }
    // A triangle reaction by hand on the same base: the resultant x from the
    // toe, the reaction 3 x wide at the toe (case 1) or 3 (B - x) at the
    // heel (case 4), e = B / 2 - x, P2 0.
    static BearingWork hand_triangle(int reaction_case, double x) {
        BearingWork a = hand_trapezoid(reaction_case);
        a.x = x;
        a.x_rev = 10.0 - x;
        a.b = 3.0 * (reaction_case == 4 ? a.x_rev : x);
        a.e = a.e_reaction = 5.0 - x;
        a.p2 = 0.0;
        return a;
    }
    // The hand trapezoid over section A of sandy ground ds1 deep, its spread
    // b1 wide with P1' = p11 at the plane.
    static BearingWork sandy_spread(double ds1, double b1, double p11) {
        GroundSection &gs = ground_sections[0];
        gs.ground_type = 1;
        gs.ds[0] = ds1;
        BearingWork a = hand_trapezoid(0);
        a.b1[0] = b1;
        a.p11[0] = p11;
        return a;
    }
    // Text lines of a drawing in UTF-8.
    static std::vector<std::string> texts(const std::string &name) {
        PzkDrawing d;
        EXPECT_TRUE(read_pzk(name, &d));
        std::vector<std::string> out;
        for (const PzkCommand &c : pzk_commands(d, 'K')) out.push_back(cp932_to_utf8(c.text));
        return out;
    }
    static bool has_command(const std::string &name, char kind, const std::vector<int> &fields) {
        PzkDrawing d;
        EXPECT_TRUE(read_pzk(name, &d));
        for (const PzkCommand &c : pzk_commands(d, kind)) {
            if (c.fields == fields) return true;
        }
        return false;
    }
    // Draws the reaction drawings of areas and reads `name` back: nothing of
    // it leaves the frame and no text prints over another.
    void draw_legibly(const std::string &name, PzkDrawing *d) {
        draw_jzm_all(areas);
        ASSERT_TRUE(read_pzk(name, d));
        EXPECT_EQ(off_the_frame(*d), std::vector<std::string>{});
        EXPECT_EQ(pzk_text_clashes(*d), std::vector<std::string>{});
    }
    BearingWork areas[2];
};

// Without a ground section W = D = max(b, B) = 10: the scale is the smaller
// of 2840 / 10 = 284 and 5100 / 10 = 510, the intensity scale 500 / 250 = 2;
// x0 = 105 + 300 = 405, the wall bottom at page y 1800.
TEST_F(ReactionDrawing, BaseDiagramsWithoutSectionMirroredForTheHeelCases) {
    section_count = 0;
    struct Row {
        const char *what;
        BearingWork a;
        std::vector<int> left, slope;  // the left ordinate and the sloping edge
        std::vector<int> resultant;    // the resultant's arrow
        const char *x_text;
    };
    // Triangle at the heel: x = 8, x' = B - x = 2, b = 3 x' = 6, e = -3, P2 0.
    BearingWork heel = hand_triangle(4, 8.0);
    // Triangle at the toe: x = 2, b = 6, e = 3, P2 0.
    BearingWork toe = hand_triangle(1, 2.0);
    const Row rows[] = {
        // P1 at the toe: 250 x 2 = 500 units, P2 200; xr = 405 + 2840 = 3245;
        // the resultant at 405 + 4.5 x 284 = 1683, its arrow 4c = 280 above.
        {"trapezoid", hand_trapezoid(0), {405, 1800, 405, 2300, 0, 2}, {405, 2300, 3245, 2000, 0, 2},
         {1683, 1520, 405, 1520, 35, 17, 2}, "x= 4.500m"},
        // Mirrored: P2 on the left (200), P1 at the heel (500); x = 5.5 -> 1967.
        {"mirrored trapezoid", hand_trapezoid(3), {405, 1800, 405, 2000, 0, 2}, {405, 2000, 3245, 2300, 0, 2},
         {1967, 1520, 405, 1520, 35, 17, 2}, "x= 5.500m"},
        // Toe triangle over 6 x 284 = 1704: xr = 2109; x = 2 -> 405 + 568 = 973.
        {"toe triangle", toe, {405, 1800, 405, 2300, 0, 2}, {405, 2300, 2109, 1800, 0, 2},
         {973, 1520, 405, 1520, 35, 17, 2}, "x= 2.000m"},
        // Heel triangle: nothing on the left, 500 at xr = 2109; the resultant
        // measured from the heel: 2109 - 2 x 284 = 1541, arrow to xr.
        {"heel triangle", heel, {405, 1800, 405, 1800, 0, 2}, {405, 1800, 2109, 2300, 0, 2},
         {1541, 1520, 2109, 1520, 35, 17, 2}, "x'= 2.000m"},
    };
    for (const Row &r : rows) {
        areas[0] = r.a;
        draw_jzm_all(areas);
        ASSERT_TRUE(pzk_is_valid("M_JZM000.PZK")) << r.what;
        EXPECT_FALSE(file_exists("M_JZM001.PZK")) << r.what;
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'L', r.left)) << r.what;
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'L', r.slope)) << r.what;
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'Y', r.resultant)) << r.what;
        std::vector<std::string> t = texts("M_JZM000.PZK");
        EXPECT_TRUE(has_line(t, r.x_text)) << r.what;
        EXPECT_TRUE(has_line(t, "《 地盤反力図 》")) << r.what;
        EXPECT_TRUE(has_line(t, "250.000 kN/m\\U2")) << r.what;
    }
}

TEST_F(ReactionDrawing, VariantsAndTheirTitles) {
    section_count = 0;
    bearing_with_wall_surch = 1;
    jk[0].n = 1;
    areas[0] = hand_trapezoid(0);
    areas[1] = hand_trapezoid(0);
    draw_jzm_all(areas);
    EXPECT_TRUE(has_line(texts("M_JZM000.PZK"), "《 地盤反力図 》 壁体上の上載荷重を考慮しない場合"));
    EXPECT_TRUE(has_line(texts("M_JZM001.PZK"), "《 地盤反力図 》 壁体上の上載荷重を考慮した場合"));

    // A variant whose reaction came out negative was cancelled: not drawn.
    remove("M_JZM000.PZK");
    remove("M_JZM001.PZK");
    areas[1].p2 = -3.0;
    draw_jzm_all(areas);
    EXPECT_TRUE(file_exists("M_JZM000.PZK"));
    EXPECT_FALSE(file_exists("M_JZM001.PZK"));

    // No surcharge piece on the wall: only variant 0, without a suffix.
    remove("M_JZM000.PZK");
    jk[0].n = 0;
    areas[1] = hand_trapezoid(0);
    draw_jzm_all(areas);
    EXPECT_FALSE(file_exists("M_JZM001.PZK"));
    EXPECT_TRUE(has_line(texts("M_JZM000.PZK"), "《 地盤反力図 》"));

    // No check point: nothing at all.
    remove("M_JZM000.PZK");
    check_point_count = 0;
    EXPECT_EQ(draw_jzm_all(areas), -1);
    EXPECT_FALSE(file_exists("M_JZM000.PZK"));
    check_point_count = 1;
}

// The bearing step's worked trapezoid (B = b = 10, theta 14.9) on the sandy
// section A (DS1 2): b1 = (tan 44.9 + tan 15.1) x 2 + 10 = (0.996515 +
// 0.269821) x 2 + 10 = 12.533; scale min(2840 / 12.533, 5100 / 2) = 226.6018.
// The base stands tan 44.9 x 2 x 226.6018 = 451.6 -> 451 units right of the
// spread's left end 405, where the front spread edge meets it.
TEST_F(ReactionDrawing, SpreadFollowsTheBearingStepsAngle) {
    set_trapezoid(&area);
    check_bearing_sections(open_report(), 0, &area, 0);
    close_report();
    ASSERT_EQ(area.judge[0], 0);
    ASSERT_NEAR(area.b1[0], 12.533, 1e-9);
    areas[0] = area;
    draw_jzm_all(areas);
    ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
    // The base's left ordinate starts at (856, 1800); the spread plane lies
    // trunc(2 x 226.6018) = 453 lower, and its front edge runs up to the base
    // (from (405, 2253), 451 across and 453 up, about 639 long; broken where
    // the base's intensity is written over it, each piece within a unit of
    // the edge: |cross product| <= 639).
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_JZM0A0.PZK", &d));
    std::vector<PzkCommand> lines = pzk_commands(d, 'L');
    auto on_edge = [](int x, int y) { return std::abs((x - 405) * (1800 - 2253) - (y - 2253) * (856 - 405)) <= 639; };
    bool base_left = false, edge_from = false, edge_to = false;
    for (const PzkCommand &c : lines) {
        const std::vector<int> &f = c.fields;
        if (f[0] == 856 && f[1] == 1800 && f[2] == 856 && f[3] > 1800) base_left = true;
        if (f[0] == 405 && f[1] == 2253 && on_edge(f[2], f[3]) && f[3] < 2253) edge_from = true;
        if (f[2] == 856 && f[3] == 1800 && on_edge(f[0], f[1]) && f[1] > 1800) edge_to = true;
    }
    EXPECT_TRUE(base_left);
    EXPECT_TRUE(edge_from);
    EXPECT_TRUE(edge_to);
    std::vector<std::string> t = texts("M_JZM0A0.PZK");
    EXPECT_TRUE(has_line(t, "《 地盤反力図 》〈 Ａ断面 〉"));
    EXPECT_TRUE(has_line(t, "12.533 m"));
    // Levels: the wall bottom -5.000 and the spread plane 2 m lower.
    EXPECT_TRUE(has_line(t, "  -5.000"));
    EXPECT_TRUE(has_line(t, "  -7.000"));
}

TEST_F(ReactionDrawing, TwoLayerSectionStacksTwoSpreads) {
    ground_sections[0].ground_type = 2;
    set_trapezoid(&area);
    check_bearing_sections(open_report(), 0, &area, 0);
    close_report();
    areas[0] = area;
    draw_jzm_all(areas);
    ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
    std::vector<std::string> t = texts("M_JZM0A0.PZK");
    // Three levels: the wall bottom, DS1 = 2 and DS1 + DN1 = 5 below it.
    EXPECT_TRUE(has_line(t, "  -5.000"));
    EXPECT_TRUE(has_line(t, "  -7.000"));
    EXPECT_TRUE(has_line(t, " -10.000"));
}

// A sandy layer over a cohesive one (type 2), theta 0 (spread at 30 deg, tan
// 30 = 0.57735), B = b = 10, P1 250, P2 100; first plane DS1 = 2 below with
// b1 12, P1' 200, P2' 90, second plane DN1 lower with b2 14, 150, 80. W = 14:
// scale 2840 / 14 = 202.857 (5100 / (2 + DN1) is larger). Intensity scale
// trunc(0.8 x 202.857 x 2) / 250 = 324 / 250 = 1.296, unless the first spread's
// trunc(0.8 x 202.857 x DN1) / 200 is smaller. The first plane lies at
// 1800 + trunc(405.71) = 2205, its P1' ordinate 200 x 1.296 = 259.2 -> 259
// lower (2464); the second plane trunc(DN1 x 202.857) below 2205. The first
// spread starts trunc(DN1 x 0.57735 x 202.857) right of 405 and is
// trunc(12 x 202.857) = 2434 wide.
TEST_F(ReactionDrawing, UpperSpreadWidthBetweenThePlanes) {
    GroundSection &gs = ground_sections[0];
    gs.ground_type = 2;
    gs.ds[0] = 2.0;
    struct Row {
        const char *what;
        double dn1;
        int xa, yd;
    };
    const Row rows[] = {
        // DN1 3: the second plane at 2205 + 608 = 2813, more than 2.5c = 175
        // below 2464: the dimension 2c lower, at 2604; xa 405 + 351.
        {"room for 2.5 characters", 3.0, 756, 2604},
        // DN1 2: the plane at 2205 + 405 = 2610, 146 below: 1.2c = 84 lower,
        // at 2548; xa 405 + 234.
        {"between 1.6 and 2.5", 2.0, 639, 2548},
        // DN1 1.6: the intensity scale is trunc(0.8 x 324.57) / 200 = 1.295, the
        // ordinate 259 again; the plane at 2205 + 324 = 2529, 65 below (< 1.6c
        // = 112): squeezed half-way, (2464 + 2529) / 2 = 2496; xa 405 + 187.
        {"squeezed", 1.6, 592, 2496},
    };
    for (const Row &r : rows) {
        gs.dn[0] = r.dn1;
        BearingWork a = hand_trapezoid(0);
        a.x = 5.0;
        a.e = a.e_reaction = 0.0;
        a.theta = 0.0;
        a.b1[0] = 12.0;
        a.p11[0] = 200.0;
        a.p21[0] = 90.0;
        a.b2[0] = 14.0;
        a.p12[0] = 150.0;
        a.p22[0] = 80.0;
        areas[0] = a;
        draw_jzm_all(areas);
        ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK")) << r.what;
        EXPECT_TRUE(has_command("M_JZM0A0.PZK", 'Y', {r.xa, r.yd, r.xa + 2434, r.yd, 35, 17, 2})) << r.what;
    }
}

// The intensity scale's room under the base is trunc(0.8 x scale x DS1),
// multiplied from the left. Sandy section, b1 11.36, DS1 1.15: the scale is
// min(2840 / 11.36, 5100 / 1.15) = 250 exactly; 0.8 x 250 = 200 exactly, and
// 1.15 is stored just below itself (1.14999...), so 200 x 1.15 = 229.999...
// cuts to 229, the unit below the room of 230 that 0.8 x (250 x 1.15) gives.
// With P1 229 the base candidate is 229 / 229 = 1; the one under the plane,
// trunc(0.8 x (4700 - 287.5)) / 100 = 35.3, is larger.
TEST_F(ReactionDrawing, IntensityRoomIsCutFromTheLeftProduct) {
    jzm_char_size = 70;
    BearingWork a = sandy_spread(1.15, 11.36, 100.0);
    a.p1 = 229.0;
    layout_jzm(0, a);
    EXPECT_DOUBLE_EQ(pzk_scale, 250.0);
    EXPECT_DOUBLE_EQ(jzm_pres_scale, 1.0);
}

TEST_F(ReactionDrawing, ArrowFillIsCentredAndSkipsShortSpans) {
    jzm_char_size = 70;
    FILE *f = begin_drawing("FILL.PZK", PZK_FULL_PAGE);
    // 140 < trunc(1.5 x 100): nothing.
    EXPECT_EQ(fill_arrows_across(1000, 1140, 2000, 2100, 2100, 100, f), -1);
    // Span 350, rest 50: first at 1000 + (50 + 100) / 2 = 1075, then 1175 and
    // 1275. The edge falls from 2200 to 2000: at 1075 it is 2200 - trunc(75 x
    // 200 / 350) = 2158, at 1275 2200 - trunc(157.1) = 2043; every one stands
    // more than c/2 = 35 below the base, so all three are arrows.
    EXPECT_EQ(fill_arrows_across(1000, 1350, 2000, 2200, 2000, 100, f), 0);
    // An edge only 20 under the base gets plain lines.
    EXPECT_EQ(fill_arrows_across(1000, 1200, 2000, 2020, 2020, 100, f), 0);
    fclose(f);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("FILL.PZK", &d));
    std::vector<PzkCommand> arrows = pzk_commands(d, 'Y');
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_EQ(arrows[0].fields, (std::vector<int>{1075, 2000, 1075, 2158, 35, 17, 1}));
    EXPECT_EQ(arrows[2].fields, (std::vector<int>{1275, 2000, 1275, 2043, 35, 17, 1}));
    // Span 200, rest 0: one line at 1100 (the next, 1200, is the end).
    std::vector<PzkCommand> lines = pzk_commands(d, 'L');
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].fields, (std::vector<int>{1100, 2000, 1100, 2020, 0, 2}));
}

// The spread detail's foundation outline, section A with the shoulders l 5,
// slopes s 6 and the trench bottom 3 wide with 4 m slopes on both sides; the
// wall bottom Yb = -5, B = 10.
TEST_F(ReactionDrawing, SpreadDetailOutlines) {
    GroundSection &gs = ground_sections[0];
    gs.tl2 = 3.0;
    gs.ts2 = 4.0;
    struct Row {
        const char *what;
        double ds1, ds2;
        double x4, x5, x20, y20, x21, y21;  // shoulders and slope feet
        double x6, y6, x8, y8;              // trench top and bottom, harbour side
        bool shoulder_dims, trench_dims, sunk_dims;
    };
    const Row rows[] = {
        // Sunk (DS1 1 <= DS2 2): ground Yg = -5 - 1 + 2 = -4; the trench corners
        // 8 (13, -6), 6 (17, -4); the shoulder at DS1 / DS2 = 0.5 up the slope:
        // x4 = 13 + 4 x 0.5 = 15, x5 = -3 - 4 x 0.5 = -5, the feet on them.
        {"sunk", 1.0, 2.0, 15.0, -5.0, 15.0, -5.0, -5.0, -5.0, 17.0, -4.0, 13.0, -6.0, false, true, true},
        // Standing (DS1 2 > DS2 1): Yg = -6, shoulders at B + l2 = 15 and -l1 =
        // -5, feet 6 further out at -6; the trench 13 / 17 from -7 to -6.
        {"standing", 2.0, 1.0, 15.0, -5.0, 21.0, -6.0, -11.0, -6.0, 17.0, -6.0, 13.0, -7.0, true, true, false},
        // No trench (DS2 0): Yg = -7; the trench points lie on the slope feet.
        {"no trench", 2.0, 0.0, 15.0, -5.0, 21.0, -7.0, -11.0, -7.0, 21.0, -7.0, 21.0, -7.0, true, false, false},
    };
    for (const Row &r : rows) {
        BearingWork a = hand_trapezoid(0);
        a.ds1[0] = r.ds1;
        a.ds2[0] = r.ds2;
        a.ds_diff[0] = r.ds1 - r.ds2;
        a.judge[0] = 1;
        a.method[0] = 0;
        a.ang_front[0] = kPi6 + 10.0 * kPi / 180.0;
        a.b_mound[0] = a.b1[0] = 12.0;
        a.p1_mound[0] = a.p11[0] = 200.0;
        a.p2_mound[0] = a.p21[0] = 90.0;
        jzm_last_point = 0;
        jzm_char_size = 70;
        calc_jzm_mound_b(0, a);
        const JzmGeom &g = jzm_geom;
        EXPECT_NEAR(g.pt_x[4], r.x4, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_x[5], r.x5, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_x[20], r.x20, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_y[20], r.y20, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_x[21], r.x21, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_y[21], r.y21, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_x[6], r.x6, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_y[6], r.y6, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_x[8], r.x8, 1e-9) << r.what;
        EXPECT_NEAR(g.pt_y[8], r.y8, 1e-9) << r.what;
        // The front of the spread: x16 = 0 - tan 40 x DS1.
        EXPECT_NEAR(g.pt_x[16], -std::tan(40.0 * kPi / 180.0) * r.ds1, 1e-9) << r.what;

        areas[0] = a;
        draw_jzm_all(areas);
        ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK")) << r.what;
        std::vector<std::string> t = texts("M_JZM0A0.PZK");
        // Shoulder and slope widths on the "b=" row: l 5.000m, s 6.000m.
        EXPECT_EQ(has_line(t, "6.000m"), r.shoulder_dims) << r.what;
        // Trench widths: 4.000m slopes, 3.000m bottom shoulders.
        EXPECT_EQ(has_line(t, "3.000m"), r.trench_dims) << r.what;
        // Sunk: x9 - x21 = -3 - (-5) = 2.000m between shoulder and corner.
        EXPECT_EQ(has_line(t, "2.000m"), r.sunk_dims) << r.what;
        EXPECT_TRUE(has_line(t, "p\\D1=250.000 kN/m\\U2")) << r.what;
        EXPECT_TRUE(has_line(t, "p\\D2'=90.000 kN/m\\U2")) << r.what;
        remove("M_JZM0A0.PZK");
    }
}

// Mirrored cases: the heel ordinate carries P1. With k = (250 / 2) / 0.9 =
// 138.889, P1 250 is 1.8 m and P2 100 is 0.72 m of drawing.
TEST_F(ReactionDrawing, SpreadDetailMirrorsTheOrdinates) {
    for (int rc : {0, 3}) {
        BearingWork a = hand_trapezoid(rc);
        a.ds1[0] = 2.0;
        a.ds2[0] = 1.0;
        a.judge[0] = 1;
        a.ang_front[0] = kPi6;
        a.b_mound[0] = 12.0;
        a.p1_mound[0] = 200.0;
        a.p2_mound[0] = 90.0;
        jzm_last_point = 0;
        jzm_char_size = 70;
        calc_jzm_mound_b(0, a);
        const JzmGeom &g = jzm_geom;
        double left = rc >= 3 ? 0.72 : 1.8, right = rc >= 3 ? 1.8 : 0.72;
        EXPECT_NEAR(g.pt_y[15], -5.0 - left, 1e-9) << rc;   // at x12 = 0
        EXPECT_NEAR(g.pt_y[14], -5.0 - right, 1e-9) << rc;  // at x13 = 10
        // The bottom: P1' 200 is 1.44 m, P2' 90 0.648 m.
        double bl = rc >= 3 ? 0.648 : 1.44, br = rc >= 3 ? 1.44 : 0.648;
        EXPECT_NEAR(g.pt_y[19], -7.0 - bl, 1e-9) << rc;
        EXPECT_NEAR(g.pt_y[18], -7.0 - br, 1e-9) << rc;
    }
}

class FiniteDetail : public ReactionDrawing {
protected:
    void SetUp() override {
        ReactionDrawing::SetUp();
        design_standard = 2;
        ground_sections[0].method = 1;
        bearing_once = 1;
        set_trapezoid(&area);
    }
};

TEST_F(FiniteDetail, ThreeSketchesStayOnThePage) {
    check_bearing_sections(open_report(), 0, &area, 0);
    close_report();
    ASSERT_EQ(area.judge[0], 1);
    ASSERT_EQ(area.method[0], 1);
    areas[0] = area;
    draw_jzm_all(areas);
    ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
    std::vector<std::string> t = texts("M_JZM0A0.PZK");
    // The worked values of the bearing step: q 173.090, q' 133.940 over
    // 6.326 + 4.873, qR 20 over 13 + 13, qG 133.501 over 7.933 + 7.198.
    EXPECT_TRUE(has_line(t, "ｑ=173.090 kN/m\\U2"));
    EXPECT_TRUE(has_line(t, "ｑ'=133.940 kN/m\\U2"));
    EXPECT_TRUE(has_line(t, "ｑ\\DR=20.000 kN/m\\U2"));
    EXPECT_TRUE(has_line(t, "ｑ\\DG=133.501 kN/m\\U2"));
    EXPECT_TRUE(has_line(t, "7.933m"));
    EXPECT_TRUE(has_line(t, "7.198m"));
    // The third sketch stands 1300 below where its levels put it, the second 700.
    int h = static_cast<int>((jzm_geom.max_y - jzm_geom.min_y) * pzk_scale);
    auto plain_y = [&](int i) { return 700 + static_cast<int>(h - (jzm_geom.pt_y[i] - jzm_geom.min_y) * pzk_scale); };
    EXPECT_EQ(jzm_geom.pt_py[14] - plain_y(14), 700);
    EXPECT_EQ(jzm_geom.pt_py[33] - plain_y(33), 1300);
    EXPECT_EQ(jzm_geom.pt_py[28] - plain_y(28), 0);
}

TEST_F(FiniteDetail, NoFoundationDepthStillDrawsOnThePage) {
    check_bearing_sections(open_report(), 0, &area, 0);
    close_report();
    areas[0] = area;
    // A foundation without depth: intensities are drawn as if DS1 were 1 m.
    areas[0].ds1[0] = 0.0;
    areas[0].ds2[0] = 0.0;
    draw_jzm_all(areas);
    EXPECT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
    areas[0].method[0] = 0;
    draw_jzm_all(areas);
    EXPECT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
    // Without a toe intensity the diagrams keep finite heights.
    BearingWork a = areas[0];
    a.p1 = 0.0;
    for (int detail = 0; detail < 2; detail++) {
        if (detail == 0) calc_jzm_mound_a(0, a);
        if (detail == 1) calc_jzm_mound_b(0, a);
        for (int i = 0; i < static_cast<int>(jzm_geom.point_count); i++) {
            EXPECT_TRUE(std::isfinite(jzm_geom.pt_y[i])) << detail << " " << i;
        }
        EXPECT_TRUE(std::isfinite(pzk_scale)) << detail;
    }
}

TEST_F(ReactionDrawing, ZeroDepthsAndIntensitiesDrawNoWildCoordinates) {
    set_trapezoid(&area);
    areas[0] = area;
    areas[0].b1[0] = 10.0;
    areas[0].p11[0] = 0.0;
    areas[0].p21[0] = 0.0;
    for (int type : {1, 2, 3}) {
        ground_sections[0].ground_type = type;
        ground_sections[0].ds[0] = 0.0;
        ground_sections[0].dn[0] = 0.0;
        draw_jzm_all(areas);
        EXPECT_TRUE(pzk_is_valid("M_JZM0A0.PZK")) << type;
    }
}

// The texts a drawing writes a second time at one place.
std::vector<std::string> repeated_texts(const std::string &name) {
    PzkDrawing d;
    EXPECT_TRUE(read_pzk(name, &d));
    return pzk_repeated_texts(d);
}

// A section checked at the wall bottom itself: the bearing step spreads the
// reaction over no depth, so at the plane it finds the base reaction again
// (b' = b = 10, P1' 250, P2' 100). There is no spread to draw: the base once,
// at the size of the drawing without a section, 2840 / max(b, B) = 284 units
// per metre and 500 / P1 = 2 per kN/m2 (the front ordinate 1800 to 2300, the
// width to 405 + 2840 = 3245), the same commands but the title.
TEST_F(ReactionDrawing, SectionWithoutDepthDrawsTheBaseOnce) {
    BearingWork a = hand_trapezoid(0);
    a.b1[0] = a.b2[0] = 10.0;
    a.p11[0] = a.p12[0] = 250.0;
    a.p21[0] = a.p22[0] = 100.0;
    areas[0] = a;
    section_count = 0;
    draw_jzm_all(areas);
    std::vector<std::string> bare = read_crlf_lines("M_JZM000.PZK");
    ASSERT_GT(bare.size(), 9u);
    EXPECT_TRUE(has_command("M_JZM000.PZK", 'L', {405, 1800, 405, 2300, 0, 2}));
    EXPECT_TRUE(has_command("M_JZM000.PZK", 'L', {405, 2300, 3245, 2000, 0, 2}));
    section_count = 1;
    struct Row {
        int type;
        double ds1, dn1;
    };
    // Type 3 is checked at DN1 below the wall bottom, the others at DS1
    // (types 2 and 4 at DN1 below that too).
    for (Row r : {Row{1, 0.0, 3.0}, Row{5, 0.0, 3.0}, Row{3, 2.0, 0.0}, Row{2, 0.0, 0.0}, Row{4, 0.0, 0.0}}) {
        SCOPED_TRACE(r.type);
        ground_sections[0].ground_type = r.type;
        ground_sections[0].ds[0] = r.ds1;
        ground_sections[0].dn[0] = r.dn1;
        draw_jzm_all(areas);
        ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
        std::vector<std::string> drawn = read_crlf_lines("M_JZM0A0.PZK");
        ASSERT_EQ(drawn.size(), bare.size());
        // Name, size line, frame of five lines, title command and title.
        EXPECT_EQ(std::vector<std::string>(drawn.begin() + 9, drawn.end()),
                  std::vector<std::string>(bare.begin() + 9, bare.end()));
        EXPECT_TRUE(repeated_texts("M_JZM0A0.PZK").empty());
    }
    // Kept as looked at: the sandy section at the wall bottom.
    ground_sections[0].ground_type = 1;
    ground_sections[0].ds[0] = 0.0;
    draw_jzm_all(areas);
    EXPECT_EQ(read_bytes("M_JZM0A0.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/drawings/M_JZM0A0_no_depth.PZK"));
}

// A two-layer section with one layer of no depth draws the spread of the
// other alone, hanging from the base: a sandy layer of 2 m over clay at its
// foot (DN1 0), and clay right under the wall bottom (DS1 0) 3 m thick.
// Each value, width and level is written once: the levels are the wall
// bottom -5.000 and the one plane 2 or 3 m below, the values two of the base
// and two of the spread.
TEST_F(ReactionDrawing, TwoLayerSectionWithALayerOfNoDepth) {
    struct Row {
        double ds1, dn1;
        const char *plane;
    };
    for (Row r : {Row{2.0, 0.0, "  -7.000"}, Row{0.0, 3.0, "  -8.000"}}) {
        SCOPED_TRACE(r.plane);
        GroundSection &gs = ground_sections[0];
        gs.ground_type = 2;
        gs.ds[0] = r.ds1;
        gs.dn[0] = r.dn1;
        BearingWork a = hand_trapezoid(0);
        // Over no depth a plane keeps the reaction above it.
        a.b1[0] = r.ds1 > 0.0 ? 12.0 : 10.0;
        a.p11[0] = r.ds1 > 0.0 ? 200.0 : 250.0;
        a.p21[0] = r.ds1 > 0.0 ? 90.0 : 100.0;
        a.b2[0] = r.dn1 > 0.0 ? 14.0 : a.b1[0];
        a.p12[0] = r.dn1 > 0.0 ? 150.0 : a.p11[0];
        a.p22[0] = r.dn1 > 0.0 ? 80.0 : a.p21[0];
        areas[0] = a;
        draw_jzm_all(areas);
        ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
        EXPECT_TRUE(repeated_texts("M_JZM0A0.PZK").empty());
        std::vector<std::string> t = texts("M_JZM0A0.PZK");
        EXPECT_TRUE(has_line(t, "  -5.000"));
        EXPECT_TRUE(has_line(t, r.plane));
        // Two diagrams, each with its two values.
        int values = 0;
        for (const std::string &l : t) values += l.find(" kN/m\\U2") != std::string::npos ? 1 : 0;
        EXPECT_EQ(values, 4);
    }
}

// The level texts of a reaction drawing down the page: its upright texts
// that read as a level at or below the wall bottom (-5.000), with their page y.
struct LevelText {
    double level;
    int y;
};
std::vector<LevelText> level_texts(const std::string &name) {
    PzkDrawing d;
    EXPECT_TRUE(read_pzk(name, &d));
    std::vector<LevelText> out;
    for (const PzkCommand &c : pzk_commands(d, 'K')) {
        char *end = nullptr;
        double v = std::strtod(c.text.c_str(), &end);
        bool number = end != c.text.c_str() && (*end == '\0' || std::string(end) == " m");
        if (c.fields[4] == 0 && number && v <= -5.0 + 1e-9) out.push_back({v, c.fields[1]});
    }
    std::sort(out.begin(), out.end(), [](const LevelText &a, const LevelText &b) { return a.y < b.y; });
    return out;
}

// Foundations from nothing to 0.2 m under the 10 m wall of the worked
// trapezoid (theta 14.9): the spread is b' = 10 + DS1 (tan 44.9 + tan 15.1)
// = 10 + 1.266 DS1 wide, so the simple drawing takes 2840 / b' = 277 units
// a metre. 0.1 m comes to 27 units on the page, less than half a character
// (35), and is drawn as no depth, the same drawing as the section at the
// wall bottom itself; 0.2 m comes to 55, is drawn, and its level text, which
// would reach into the wall bottom's (c = 70), stands under its line. Sandy,
// cohesive and two-layer ground, the simple drawing and the two details:
// every level is printed once, down the page in the order of the levels,
// each text clear of the one above it.
TEST_F(ReactionDrawing, ThinFoundationsPrintEachLevelOnceAndApart) {
    const GroundSection fixture_section = ground_sections[0];
    struct Kind {
        const char *name;
        int type;
        int standard;     // 2 with the fishing port method: a detail drawing
        bool thin_lower;  // two-layer: the cohesive layer thin under 2 m of sand
    } kinds[] = {{"sandy", 1, 1, false},          {"cohesive", 3, 1, false},
                 {"two-layer, thin sand", 2, 1, false}, {"two-layer, thin clay", 2, 1, true},
                 {"sandy, detail", 1, 2, false},  {"cohesive, detail", 3, 2, false}};
    const double depths[] = {0.0, 0.0001, 0.0002, 0.001, 0.1, 0.2};
    std::string at_wall_bottom;
    for (const Kind &k : kinds) {
        for (double depth : depths) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(depth));
            GroundSection &gs = ground_sections[0];
            gs = fixture_section;
            gs.ground_type = k.type;
            gs.ds[1] = gs.dn[1] = 0.0;
            if (k.type == 3) {
                gs.dn[0] = depth;
            } else if (k.thin_lower) {
                gs.ds[0] = 2.0;
                gs.dn[0] = depth;
            } else {
                gs.ds[0] = depth;
            }
            design_standard = k.standard;
            gs.method = k.standard == 2 ? 1 : 0;
            bearing_once = 1;
            BearingWork a{};
            set_trapezoid(&a);
            check_bearing_sections(open_report(), 0, &a, 0);
            close_report();
            ASSERT_EQ(a.judge[0] != 0, k.standard == 2);
            areas[0] = a;
            draw_jzm_all(areas);
            ASSERT_TRUE(pzk_is_valid("M_JZM0A0.PZK"));
            EXPECT_TRUE(repeated_texts("M_JZM0A0.PZK").empty());
            std::vector<LevelText> levels = level_texts("M_JZM0A0.PZK");
            ASSERT_FALSE(levels.empty());
            for (size_t i = 1; i < levels.size(); i++) {
                EXPECT_LT(levels[i].level, levels[i - 1].level) << i;
                EXPECT_GE(levels[i].y - levels[i - 1].y, 70) << i;
            }
            if (k.type != 1 || k.standard != 1) continue;
            if (depth == 0.0) at_wall_bottom = read_bytes("M_JZM0A0.PZK");
            if (depth <= 0.1) {
                EXPECT_EQ(read_bytes("M_JZM0A0.PZK"), at_wall_bottom);
            } else {
                // Wall bottom at page y 1800, its text 21 above; the plane
                // 55 lower, its text 21 + 70 under its line.
                ASSERT_EQ(levels.size(), 2u);
                EXPECT_EQ(levels[1].level, -5.2);
                EXPECT_EQ(levels[0].y, 1779);
                EXPECT_EQ(levels[1].y, 1855 + 91);
            }
        }
    }
}

// Sand over clay, both thin under the worked trapezoid: the two spread
// diagrams hang close under the base, each value a little further out than
// the one above it, so that without the label rule the values of two
// diagrams print over each other, and (heel cases) the width squeezed
// between the planes over a value. Every value is printed once, clear of the
// others. Sand 0.3 and clay 0.5, toe case: the lower diagram's right end is
// (3245, 2031), the upper one's 3209; its value "88.523 kN/m\U2" (12
// one-byte characters, 420 along) is asked for at max(3209 + 105, 3245) +
// 35 + 70 = 3419, inking 3349..3419 by 1604..2024, where the upper value
// (3398, inking 3328..3398 by 1476..1896) stands. One step of 70 out, 3489
// (ink 3419..3489), it would stand across the level lines from 3450 on,
// kept ahead of their drawing; beside its ordinate, nothing hanging under
// the lowest diagram, it goes down by 70 at a time until its ink clears the
// upper value's foot 1896: five steps, 2374 (ink 1954..2374). Its leader
// runs from the ordinate's end (3245, 2031) to the ink's side along its
// baseline, (3349, 2031).
TEST_F(ReactionDrawing, TwoThinSpreadsPrintTheirValuesApart) {
    const GroundSection fixture_section = ground_sections[0];
    struct Row {
        int reaction_case;
        double ds1, dn1;
    } rows[] = {{0, 0.3, 0.5}, {0, 0.15, 0.15}, {0, 0.5, 0.95}, {3, 0.3, 0.5}, {3, 0.8, 0.8}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.reaction_case) + " " + std::to_string(r.ds1) + " " + std::to_string(r.dn1));
        GroundSection &gs = ground_sections[0];
        gs = fixture_section;
        gs.ground_type = 2;
        gs.ds[0] = r.ds1;
        gs.dn[0] = r.dn1;
        gs.ds[1] = gs.dn[1] = 0.0;
        design_standard = 1;
        gs.method = 0;
        bearing_once = 1;
        BearingWork a{};
        set_trapezoid(&a);
        if (r.reaction_case == 3) {
            a.reaction_case = 3;
            std::swap(a.p1, a.p2);
        }
        check_bearing_sections(open_report(), 0, &a, 0);
        close_report();
        areas[0] = a;
        draw_jzm_all(areas);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("M_JZM0A0.PZK", &d));
        EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
        EXPECT_TRUE(repeated_texts("M_JZM0A0.PZK").empty());
        int values = 0;
        for (const std::string &l : texts("M_JZM0A0.PZK")) values += l.find(" kN/m\\U2") != std::string::npos ? 1 : 0;
        EXPECT_EQ(values, 6);  // the base and the two spreads, two each
        if (r.reaction_case == 0 && r.ds1 == 0.3) {
            std::vector<std::string> lines = read_crlf_lines("M_JZM0A0.PZK");
            auto at = std::find(lines.begin(), lines.end(), "88.523 kN/m\\U2");
            ASSERT_TRUE(at != lines.end() && at != lines.begin() && lines.end() - at >= 2);
            EXPECT_EQ(std::vector<std::string>(at - 1, at + 2),
                      (std::vector<std::string>{"K 3419 2374   70   70   90 2", "88.523 kN/m\\U2", "L 3245 2031 3349 2031 0 1"}));
        }
    }
}

// A resultant far outside the base, with the reaction still drawn (behind
// the heel the reaction is taken as uniform when the eccentricity is not
// reversed; before the toe only a hand-set reaction reaches the drawing).
// Without a section the scale is 2840 / 10 = 284, x0 405, the centre xe =
// 405 + 5 x 284 = 1825; the resultant lies tens of metres out, so x and e
// are cut at the drawing's edge, 3930 or 170 (the frame less a character),
// with one head on their true end and a zigzag at the cut (its first stroke
// from 35 above the line to 11 left, 11 above it); the load direction,
// standing at the resultant, is left out.
TEST_F(ReactionDrawing, ResultantFarOutsideTheBaseStaysOnThePage) {
    section_count = 0;
    struct Row {
        const char *what;
        int reaction_case;
        double x;
        std::vector<int> x_arrow, e_arrow, break_stroke;
        const char *x_text, *e_text;
        std::vector<int> x_at, e_at;  // text anchors
    };
    const Row rows[] = {
        // 60 m behind the toe, uniform: x on y0 - 4c = 1520, e on y0 - 5c +
        // c/2 = 1485. x is written over its part between the toe and the
        // centre, (405 + 1825) / 2 - 9 x 70 / 4 = 958; e left of the cut,
        // 3930 - 11 x 35 = 3545, 21 above its line.
        {"behind the heel", 2, 60.0, {3930, 1520, 405, 1520, 35, 17, 1}, {3930, 1485, 1825, 1485, 35, 17, 1},
         {3930, 1450, 3919, 1474, 0, 1}, "x=60.000m", "e=-55.000m", {958, 1499}, {3545, 1464}},
        // 40 m before the toe: x and e on one row, 1520; x over 405..1825,
        // 1115 - 10 x 70 / 4 = 940; e right of the cut, 170 + 35.
        {"before the toe", 1, -40.0, {170, 1520, 405, 1520, 35, 17, 1}, {170, 1520, 1825, 1520, 35, 17, 1},
         {170, 1485, 159, 1509, 0, 1}, "x=-40.000m", "e=45.000m", {940, 1499}, {205, 1499}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        BearingWork a = hand_trapezoid(r.reaction_case);
        a.x = r.x;
        a.e = a.e_reaction = 5.0 - r.x;
        a.p2 = r.reaction_case == 2 ? a.p1 : 0.0;
        areas[0] = a;
        PzkDrawing d;
        draw_legibly("M_JZM000.PZK", &d);
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'Y', r.x_arrow));
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'Y', r.e_arrow));
        EXPECT_TRUE(has_command("M_JZM000.PZK", 'L', r.break_stroke));
        std::vector<int> x_at = r.x_at, e_at = r.e_at;
        bool x_found = false, e_found = false, theta = false;
        for (const PzkCommand &c : pzk_commands(d, 'K')) {
            std::vector<int> at(c.fields.begin(), c.fields.begin() + 2);
            if (c.text == r.x_text) x_found = at == x_at;
            if (c.text == r.e_text) e_found = at == e_at;
            if (cp932_to_utf8(c.text).rfind("θ", 0) == 0) theta = true;
        }
        EXPECT_TRUE(x_found);
        EXPECT_TRUE(e_found);
        EXPECT_FALSE(theta);
        EXPECT_TRUE(pzk_commands(d, 'P').empty());
    }
}

// A load inclined so far (theta -75) that the front spread line leans back
// under the base: tan(30 - 75) = -1, so over a sandy layer 2 m deep the base
// (b 10) stands 2 m left of the spread (b1 9 wide) and the drawing reaches
// from -2 to 9 m. The scale for the spread alone, min(2840 / 9, 5100 / 2) =
// 315.556, would put the base's left end at 405 - trunc(631.1) = -226, off
// the frame. The whole reach of 11 m takes the spread's width instead: 2840 /
// 11 = 258.182; the drawing starts at the base's left end, 405, so the
// spread's left end is 405 + trunc(2 x 258.182) = 921 and the plane 1800 +
// 516 = 2316; the base ends at 405 + trunc(10 x 258.182) = 2986 and the
// spread at 921 + trunc(9 x 258.182) = 3244.
TEST_F(ReactionDrawing, SpreadLeaningBackUnderTheBaseStaysOnThePage) {
    section_count = 1;
    BearingWork a = sandy_spread(2.0, 9.0, 120.0);
    a.theta = -75.0;
    a.p21[0] = 60.0;
    jzm_char_size = 70;
    layout_jzm(0, a);
    EXPECT_NEAR(pzk_scale, 2840.0 / 11.0, 1e-9);
    EXPECT_EQ(jzm_left_x, 921);
    areas[0] = a;
    PzkDrawing d;
    draw_legibly("M_JZM0A0.PZK", &d);
    bool base_left = false, spread_left = false, base_right = false, spread_right = false;
    for (const PzkCommand &c : pzk_commands(d, 'L')) {
        const std::vector<int> &f = c.fields;
        if (f[0] == 405 && f[1] == 1800 && f[2] == 405 && f[3] > 1800) base_left = true;
        if (f[0] == 2986 && f[1] == 1800) base_right = true;
        if ((f[0] == 921 && f[1] == 2316) || (f[2] == 921 && f[3] == 2316)) spread_left = true;
        if ((f[0] == 3244 && f[1] == 2316) || (f[2] == 3244 && f[3] == 2316)) spread_right = true;
    }
    EXPECT_TRUE(base_left);
    EXPECT_TRUE(base_right);
    EXPECT_TRUE(spread_left);
    EXPECT_TRUE(spread_right);
}

// A sandy foundation 30 m deep under a wall 1 m wide, the reaction uniform
// (V 150 at the centre, H 7.5: theta 2.9): the spread is b' = 35.760 wide,
// the scale 2840 / 35.760 = 79.418 and the plane 1800 + trunc(30 x 79.418) =
// 4182; P1' with the weight of the foundation is 304.195. The last diagram
// takes trunc(0.8 x (4700 - 2382.55)) = 1853 units (P1 150 would take
// 1906 / 150 x 150 = 1906), which puts it to 6035 and its width arrow 2c
// lower, its extension lines to 6210, past the frame (6200). It takes 0.8 of
// the room above the frame's foot with the dimension instead: trunc(0.8 x
// (6165 - 1800 - 175 - 2382.55)) = 1445, the ordinate ending at 5627 (5626
// where the division leaves it a hair short).
TEST_F(ReactionDrawing, DeepFoundationEndsAboveTheFrame) {
    GroundSection &gs = ground_sections[0];
    gs.ground_type = 1;
    gs.ds[0] = 30.0;
    set_loads(150.0, 7.5, 97.5, 22.5, 1.0);
    BearingWork a{};
    calc_base_reaction(&a, 0, open_report());
    close_report();
    ASSERT_EQ(a.reaction_case, 2);
    areas[0] = a;
    PzkDrawing d;
    draw_legibly("M_JZM0A0.PZK", &d);
    std::vector<std::string> t = texts("M_JZM0A0.PZK");
    EXPECT_TRUE(has_line(t, "35.760 m"));
    EXPECT_TRUE(has_line(t, "304.195 kN/m\\U2"));
    int lowest = 0;
    for (const PzkCommand &c : pzk_commands(d, 'L')) {
        if (c.fields[0] == 405 && c.fields[1] == 4182 && c.fields[2] == 405) lowest = c.fields[3];
    }
    EXPECT_GE(lowest, 5626);
    EXPECT_LE(lowest, 5627);
}

// The texts of a drawing that leave its frame under the title band, 100..4000
// by 600..6200 (the title aside): one entry per text.
std::vector<std::string> texts_off_the_frame(const PzkDrawing &d) {
    std::vector<std::string> out;
    bool title = true;
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        PzkBox b = pzk_text_box(k.text.c_str(), k.fields[0], k.fields[1], k.fields[2], k.fields[3], k.fields[4]);
        if (!title && !pzk_box_inside(b, PzkBox{100, 600, 4000, 6200})) {
            out.push_back("line " + std::to_string(k.line) + " " + cp932_to_utf8(k.text));
        }
        title = false;
    }
    return out;
}

// The three lines from a text's command on, as written.
std::vector<std::string> text_and_next(const std::string &name, const std::string &command) {
    std::vector<std::string> lines = read_crlf_lines(name);
    auto at = std::find(lines.begin(), lines.end(), command);
    if (lines.end() - at < 3) return {};
    return std::vector<std::string>(at, at + 3);
}

// Texts where the page leaves them no room at the place asked for. Each row's
// moved text, derived by hand; every text of the drawing inside the frame
// under the title band, off the angle mark and clear of the others.
//  - A load inclined 50 deg toward the sea over the sandy section A (DS1 2,
//    spread b' 12 by hand, P1' 180, P2' 60), the trapezoid B = b = 10, x 4.5:
//    the front spread tan(30 - 50) = -0.36397 leans back, the scale
//    min(2840 / 12, 5100 / 2) = 236.667 puts the base trunc(-0.36397 x 2 x
//    236.667) = -172 left of the spread's 405, at 233, and its P1 value
//    (ink 128..198) by the frame. The intensity scale is trunc(0.8 x 236.667
//    x 2) / 250 = 378 / 250 = 1.512; the plane lies at 1800 + 473 = 2273, P1'
//    reaches 2273 + trunc(180 x 1.512) = 2545. Its value "180.000 kN/m\U2" (13
//    halves, 455 along) asked for at min(405, 233 - 105) - 35 = 93, y 2538,
//    would ink 23..93, past the frame; brought in to 170 (ink 100..170 by
//    2083..2538) it stands on the base's value (1716..2171). Nothing hangs
//    under the last diagram: down two steps of 70, at 2678 (2223..2678), it
//    is clear (up it would take twelve), led from (405, 2545).
//  - In the same drawing the angle mark of theta -50 at the resultant 233 +
//    trunc(4.5 x 236.667) = 1298 points to the sea: (1298 - trunc(sin 50 x
//    140), 1800 - trunc(cos 50 x 140)) = (1191, 1711). "θ=-50.0°" (10 halves,
//    350) asked for beside its tip, at (1226, 1746), lies on it: along the
//    row toward the sea it clears the mark at 806 (six steps), away from it
//    at 1366 (two), up at 1606 (two): the earlier way, 1366, led from the
//    mark's side at the resultant (1298, 1711) to the ink's edge along its
//    baseline nearest it: x 1366, the top 1676 (the mark 35 from top and
//    foot alike, the top first), never beside a character at mid-height,
//    where the stroke reads as a minus.
//  - The toe triangle x 0.9, b 2.7 without a section (scale 284): the
//    resultant at 405 + 255 = 660; "x= 0.900m" (315 long) is wider than its
//    interval 405..660 and leaves its row, and "e= 4.100m" asked for at 660
//    + 35 = 695 (ink 695..1010) stands over its own interval 660..1825 with
//    no text in line: it stays there, the direction's arrow next.
TEST_F(ReactionDrawing, TextsWithoutRoomWhereAskedMoveInsideTheFrameOffTheMarks) {
    struct Row {
        const char *what;
        bool section;
        BearingWork a;
        const char *name;
        std::vector<std::string> moved;  // the moved text's command, its text, its leader
    };
    BearingWork seaward = hand_trapezoid(0);
    seaward.theta = -50.0;
    seaward.b1[0] = 12.0;
    seaward.p11[0] = 180.0;
    seaward.p21[0] = 60.0;
    BearingWork toe = hand_triangle(1, 0.9);
    // A pulled wall, x 7.0 and e -5.0 in the trapezoid case 2 (scale 284):
    // xs = 405 + 1988 = 2393, xe = 405 + trunc(2.0 x 284) = 973; e's chain
    // on its own row at 1800 - 350 + 35 = 1485, half a height over x's at
    // 1520. "x= 7.000m" (315 long) asked centred over x's interval, at
    // (405 + 2393) / 2 - 157 = 1242 (ink 1242..1557 by 1429..1499), would
    // stand over e's line and break it; the stretch of x's line beside e's,
    // 405..973, holds it: centred there, at (405 + 973) / 2 - 157 = 532,
    // the extension line at xe next, and e's line drawn whole.
    BearingWork pulled = hand_trapezoid(2);
    pulled.x = 7.0;
    pulled.e = pulled.e_reaction = -5.0;
    const Row rows[] = {
        {"spread value", true, seaward, "M_JZM0A0.PZK",
         {"K  170 2678   70   70   90 2", "180.000 kN/m\\U2", "L  405 2545  170 2545 0 1"}},
        {"angle", true, seaward, "M_JZM0A0.PZK",
         {"K 1366 1746   70   70    0 2", sj("θ=-50.0°"), "L 1298 1711 1366 1676 0 1"}},
        {"e beside x", false, toe, "M_JZM000.PZK",
         {"K  695 1499   70   70    0 2", "e= 4.100m", "Y  697 1590  660 1800   35   17 1"}},
        {"x beside e's row", false, pulled, "M_JZM000.PZK",
         {"K  532 1499   70   70    0 2", "x= 7.000m", "L  973 1800  973 1450 0 2"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        section_count = r.section ? 1 : 0;
        areas[0] = r.a;
        PzkDrawing d;
        draw_legibly(r.name, &d);
        EXPECT_EQ(texts_off_the_frame(d), std::vector<std::string>{});
        EXPECT_EQ(texts_on_marks(d), std::vector<std::string>{});
        EXPECT_EQ(text_and_next(r.name, r.moved[0]), r.moved);
    }
    EXPECT_TRUE(has_command("M_JZM000.PZK", 'Y', {973, 1485, 2393, 1485, 35, 17, 2}));
}

// The faults of labels that left what they label, each on a page of its
// own at c = 70 with the lines of what the drawing shows (drawn whole) that
// put it in the way, and each label's place derived by hand:
//  - a chain 1.000 | 0.500 beside the wall's rear face (x 1000, from 1300
//    down to 2100), its line at y 2000 from 500 (the base's front end) to
//    1212: the 0.500 m shoulder (1000..1071) and the 1.000 m slope
//    (1071..1212). "0.500m" (210 long) asked centred, at 1035 - 105 = 930
//    (ink 930..1140 by 1923..1993), lies on the face; one step (70) along
//    its row away from the wall it is free but over the slope's interval
//    (its middle 1105 > 1071), where it would read as the slope's. Over its
//    own interval (middle within 1000..1071, so starting 895..966) every
//    place on the row and up to the face's top crosses the face, up past it
//    (10 rows, ink foot 1293) beyond a leader's reach of 560 from the
//    interval's middle (1035, 2000); three rows down (2203, ink 2133..2203)
//    it is past the face's foot: there it stands, led from (1035, 2000) to
//    its ink at (1035, 2133). "1.000m" (210) is wider than its interval
//    (141): centred over it, at 1141 - 105 = 1036, it stands a row further
//    out (ChainValuesReadInTheChainsOrder).
//  - x = 0.352 m over 1000..1100 of the base 1000..2000 at y 2000, the
//    base's front end a line from 1300 to 2100 at x 1000: "x=0.352m" (280
//    long) asked centred at 1050 - 140 = 910 lies on the base's end and
//    over both ends of its interval (100 across), in its chain's row. Along
//    the row it stays on a tick or strays over the base's rest; beyond the
//    front end (ink 685..965) it stands 85 from its interval's middle, a
//    leader's length, on its chain's line; up, the end's line crosses it to
//    1300. Three steps down, at 2203 (ink 2133..2203), it is past the line's
//    foot, centred over its interval, out of the chain's row: led from
//    (1050, 2000) to (1050, 2133).
//  - the front intensity "250.000 kN/m\U2" (455 long, upright) of a
//    diagram whose ordinate runs from (1000, 2000) down to (1000, 2500),
//    asked at (1000 - 35, 2500 - 7) = (965, 2493), ink 895..965 by
//    2038..2493, with a line of the drawing at x 930 from 1500 down to 2600
//    through it: climbing beside the ordinate it would be free only with its
//    foot above 1500, 15 steps of 70 up (1443), 1057 from the ordinate's
//    foot (2500). Within half a character of the foot, the places on a grid
//    of 7 through the place asked for keep off the line at 930 and the
//    ordinate at 1000 only with their ink between them, 930..1000 (x 1000);
//    nearest the foot and then the place asked for: its foot at the
//    ordinate's foot, (1000, 2500), 35 and 7 from where it was asked. There
//    it stands beside its ordinate, no leader.
//  - the level "-7.000 m" (280 long) of its line at y 2000 (3450..3800)
//    asked over it at (3485, 1979), where a value (3300..3860 by
//    1909..1979) stands: along its line it would leave the frame (3485 + 6
//    x 70 + 280 > 4000), one step down (ink 1979..2049) it stands on its
//    line, and two steps up or down (ink 1839..1909, 2049..2119) it leaves
//    the band of 1.5 c = 105 about its line, where it reads as the next
//    level's. It goes to the other side of its line, as far from it: ink
//    2021..2091, baseline 2 x 2000 - 1979 + 70 = 2091.
TEST_F(ReactionDrawing, LabelsStayWithWhatTheyLabel) {
    enum Kind { kDimension, kValue, kLevel };
    struct Row {
        const char *what;
        std::vector<PzkSegment> outlines;
        const char *obstacle;  // a text already there, at (obstacle_x, obstacle_y)
        int obstacle_x, obstacle_y;
        Kind kind;
        const char *text;
        int x, y;                 // asked for
        int mark_x, mark_y;       // the point it labels
        DimensionSpan span;       // kDimension
        std::vector<std::string> expected;  // its command, text and leader (or the next command)
    };
    const Row rows[] = {
        {"chain 1.000 | 0.500", {{1000, 1300, 1000, 2100}}, nullptr, 0, 0, kDimension, "0.500m", 930, 1993, 1035,
         2000, {1000, 1071, 500, 1212, 2000}, {"K  930 2203   70   70    0 2", "0.500m", "L 1035 2000 1035 2133 0 1"}},
        {"x past the resultant", {{1000, 1300, 1000, 2100}}, nullptr, 0, 0, kDimension, "x=0.352m", 910, 1993, 1050,
         2000, {1000, 1100, 1000, 2000, 2000}, {"K  910 2203   70   70    0 2", "x=0.352m", "L 1050 2000 1050 2133 0 1"}},
        {"intensity", {{1000, 2000, 1000, 2500}, {930, 1500, 930, 2600}}, nullptr, 0, 0, kValue,
         "250.000 kN/m\\U2", 965, 2493, 1000, 2500, {}, {"K 1000 2500   70   70   90 2", "250.000 kN/m\\U2",
                                                         "K 1000 1000   70   70    0 2"}},
        {"level", {{3450, 2000, 3800, 2000}}, "p\\D2=106.942 kN/m\\U2", 3300, 1979, kLevel, "-7.000 m", 3485, 1979,
         3485, 2000, {},
         {"K 3485 2091   70   70    0 2", "-7.000 m", "K 1000 1000   70   70    0 2"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        jzm_char_size = 70;
        clear_reaction_outlines();
        FILE *f = begin_drawing("LABELS.PZK", PZK_FULL_PAGE);
        pzk_page_frame(f);
        for (const PzkSegment &l : r.outlines) outline_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
        if (r.obstacle != nullptr) pzk_text(f, r.obstacle_x, r.obstacle_y, 70, 70, 0, r.obstacle);
        if (r.kind == kDimension) {
            dimension_label(f, r.text, r.x, r.y, 1, r.mark_x, r.mark_y, true, r.span);
        } else if (r.kind == kValue) {
            const LabelRequest req = reaction_request(r.text, r.x, r.y, 90,
                                                      subject_point(LABEL_MARKER, r.mark_x, r.mark_y), r.mark_x,
                                                      r.mark_y);
            write_label(f, req, place_value(f, req, 0, -1, false));
        } else {
            level_label(f, r.text, r.x, r.y, r.mark_x, r.outlines[0]);
        }
        // A text far from the rest closes the page, so that a label without
        // a leader is followed by it.
        pzk_text(f, 1000, 1000, 70, 70, 0, "END");
        end_drawing(f);
        EXPECT_EQ(text_and_next("LABELS.PZK", r.expected[0]), r.expected);
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("LABELS.PZK", &d));
        EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
    }
}

// The chain of the first row above: "1.000m" after "0.500m", centred over
// the slope's interval at 1141 - 105 = 1036 (ink 1036..1246), would stand
// over both its ticks (1071, 1212) in the chain's row: one row up, at 1923
// (ink 1853..1923, 77 over the line), it is out of the row, led from the
// interval's middle (1141, 2000) to (1141, 1923). Nothing else is in its
// way, and the two read in the chain's order (1105 before 1141).
TEST_F(ReactionDrawing, ChainValuesReadInTheChainsOrder) {
    jzm_char_size = 70;
    clear_reaction_outlines();
    FILE *f = begin_drawing("LABELS.PZK", PZK_FULL_PAGE);
    pzk_page_frame(f);
    outline_line(f, 1000, 1300, 1000, 2100, 0, 2);
    dimension_label(f, "0.500m", 930, 1993, 1, 1035, 2000, true, {1000, 1071, 500, 1212, 2000});
    dimension_label(f, "1.000m", 1036, 1993, 1, 1141, 2000, true, {1071, 1212, 500, 1212, 2000});
    pzk_text(f, 1000, 1000, 70, 70, 0, "END");
    end_drawing(f);
    EXPECT_EQ(text_and_next("LABELS.PZK", "K 1036 1923   70   70    0 2"),
              (std::vector<std::string>{"K 1036 1923   70   70    0 2", "1.000m", "L 1141 2000 1141 1923 0 1"}));
}

// The angle of a load inclined 60 degrees, the hand trapezoid without a
// section (scale 284, the resultant at 405 + trunc(4.5 x 284) = 1683 on the
// wall bottom 1800): the direction arrow runs from (1683 + trunc(tan 60 x
// 210) = 2046, 1590) down to (1683, 1800), 1.7286 across a unit up; the angle
// mark's tip is (1683 + trunc(sin 60 x 140) = 1804, 1800 - 70 = 1730).
// "θ=60.0°" (315 long) asked beside the tip at (1839, 1765), ink 1839..2154
// by 1695..1765, lies on the arrow (at the ink's top it passes 1683 + 1.7286
// x 105 = 1864.5). The arrow is drawn whole, and the angle moves to the
// nearest place beside its mark (within half a character of the mark's box
// 1683..1804 by 1660..1800), on a grid of 7 through the place asked for: the
// ink starting at the tip's x, 1804, touches the mark and keeps off the
// arrow once its top is at 1730, where the arrow passes 1683 + 1.7286 x 70 =
// 1804: its corner. So (1804, 1800), its foot on the wall bottom, 35 left
// and 35 down of where it was asked, without a leader.
TEST_F(ReactionDrawing, AngleStaysBesideItsMarkOffTheDirection) {
    section_count = 0;
    BearingWork a = hand_trapezoid(0);
    a.theta = 60.0;
    areas[0] = a;
    PzkDrawing d;
    draw_legibly("M_JZM000.PZK", &d);
    EXPECT_TRUE(has_command("M_JZM000.PZK", 'Y', {2046, 1590, 1683, 1800, 35, 17, 1}));
    // The angle is the drawing's last text: nothing, no leader, follows it.
    std::vector<std::string> lines = read_crlf_lines("M_JZM000.PZK");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"K 1804 1800   70   70    0 2", sj("θ=60.0°")}));
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
}

struct GoldenCase {
    const char *file;
    int method;  // -1: no upper-layer judgement
};

// The checked files, each looked at beside the drawing before it:
//  - simple: the front base value (ink 751..821 across, 455 high) asked at
//    (821, 2155) has the spread edge from (856, 1800) to (405, 2253) across
//    it. Climbing beside its ordinate, to 1805, its leader from the
//    ordinate's foot (856, 2162) ran 35 across over 357 up, along the
//    diagram's front edge x = 856 it starts on: it stands out past that
//    edge instead, at (668, 1985), its leader leaving the edge at 47
//    degrees (188 across, 177 up). The rear value at (3227, 1948) (ink
//    3157..3227 by 420) meets the edge from (3122, 1800) to (3245, 2253) at
//    1929 and rises once, to 1878.
//  - e = 0.667 m over its interval 1837..1989 (152 across): "e= 0.667m",
//    315 long, wider than its interval, stood over its end tick at 1989,
//    which was broken for it; it stands past the chain's end, led from the
//    interval's middle (1913, 1520), and the tick is whole (1616..1450).
//    The same for e in the finite and spread details (interval 64 and 84
//    across): past the chain's end, 1760 + 35 = 1795, no leader.
//  - spread: P1 (ink 576..1136 by 1897..1967) has the spread's front edge
//    through it; its leader ran down the wall's front face x = 1136 to the
//    ordinate's middle (1136, 1932), along that face: it stands at (542,
//    1814), led off the face's line.
//  - finite: q is led from the middle of its diagram's edge (2109, 1627) to
//    (2212, 1832), under the ground line, clear of the foundation's rear
//    slope. The level "-7.000 m" over its line at 1747 (ink 1670..1740)
//    stood 7 from it and 18 from the line of -6.000 at 1652, nearer its own
//    by less than a quarter of its height (17.5): under its line, ink
//    1755..1825, 8 from it and 103 from the next, it reads as its own.
TEST_F(FiniteDetail, EachKindMatchesTheCheckedFile) {
    for (GoldenCase c : {GoldenCase{"M_JZM0A0_simple.PZK", -1}, GoldenCase{"M_JZM0A0_finite.PZK", 1},
                         GoldenCase{"M_JZM0A0_spread.PZK", 0}}) {
        // A trench on both sides; the spread detail's foundation sunk 1 m
        // deeper than its thickness (DS1 2 < DS2 3), which the finite-layer
        // method leaves to the spread to the foundation bottom.
        GroundSection &gs = ground_sections[0];
        gs.method = c.method < 0 ? 0 : 1;
        gs.tl2 = 3.0;
        gs.ts2 = 4.0;
        gs.ds[1] = c.method == 0 ? 3.0 : 1.0;
        design_standard = c.method < 0 ? 1 : 2;
        BearingWork a{};
        set_trapezoid(&a);
        check_bearing_sections(open_report(), 0, &a, 0);
        close_report();
        EXPECT_EQ(a.judge[0] != 0, c.method >= 0) << c.file;
        EXPECT_EQ(a.method[0], c.method < 0 ? 0 : c.method) << c.file;
        areas[0] = a;
        draw_jzm_all(areas);
        EXPECT_TRUE(pzk_is_valid("M_JZM0A0.PZK")) << c.file;
        std::string golden = read_bytes(std::string(FIXTURE_DIR) + "/drawings/" + c.file);
        EXPECT_FALSE(golden.empty()) << c.file;
        EXPECT_EQ(read_bytes("M_JZM0A0.PZK"), golden) << c.file;
    }
}

}  // namespace

namespace {

// Narrow shoulders and slopes of the foundation and thin trench widths give
// dimensions of a few units on their rows, whose texts, centred on them,
// would print over one another ("1.000m" over "0.500m"); a wide wall on a
// wide trench makes the detail so small that its dimension rows rise over
// the crown into the title strip. Every text of the finite-layer detail and
// of the spread detail stays clear of the others and inside the frame, each
// width printed once at its place.
TEST_F(FiniteDetail, CrowdedDimensionRowsStayApartAndInsideTheFrame) {
    const GroundSection fixture_section = ground_sections[0];
    struct Row {
        const char *what;
        double l, s, tl, ts;  // shoulder and slope, trench shoulder and slope, both sides
        double load;          // the wall's width scales the loads
    } rows[] = {{"narrow shoulders", 0.5, 1.0, 0.5, 1.0, 1.0},
                {"no shoulders", 0.0, 0.0, 3.0, 4.0, 1.0},
                {"wide wall", 20.0, 30.0, 3.0, 4.0, 6.0}};
    for (const Row &r : rows) {
        // The foundation 1 m in its trench is checked as a finite layer; sunk
        // 1 m deeper than its thickness, by its spread to the bottom.
        for (double embed : {1.0, 3.0}) {
            SCOPED_TRACE(std::string(r.what) + (embed < 2.0 ? ", finite" : ", spread"));
            GroundSection &gs = ground_sections[0];
            gs = fixture_section;
            gs.ds[1] = embed;
            gs.l1 = gs.l2 = r.l;
            gs.s1 = gs.s2 = r.s;
            gs.tl1 = gs.tl2 = r.tl;
            gs.ts1 = gs.ts2 = r.ts;
            bearing_once = 1;
            set_loads(1500.0 * r.load, 400.0 * r.load, 9000.0 * r.load * r.load, 2500.0 * r.load, 10.0 * r.load);
            BearingWork a{};
            calc_base_reaction(&a, 0, open_report());
            close_report();
            ASSERT_NE(a.judge[0], 0);
            ASSERT_EQ(a.method[0], embed < 2.0 ? 1 : 0);
            areas[0] = a;
            PzkDrawing d;
            draw_legibly("M_JZM0A0.PZK", &d);
            EXPECT_TRUE(repeated_texts("M_JZM0A0.PZK").empty());
        }
    }
}

}  // namespace
