// The ground reaction detail of a section whose reaction spreads through the
// rubble foundation to its bottom: one sketch of the wall, the foundation
// standing on or sunk into the surrounding ground and its trench, the base
// reaction p1/p2 and its spread at 30 deg + theta to p1'/p2' at the bottom.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/drawings/ground_reaction_drawings.h"
#include "wallcalc/drawings/reaction_detail.h"

namespace {

constexpr int kPoints = 23;
constexpr double kPageHeight = 5300.0;
// The points of the level marks: the wall bottom, the foundation bottom and
// the surrounding ground.
constexpr int kLevelPoints[3] = {4, 8, 6};

void set_point(int i, double x, double y) {
    jzm_geom.pt_x[i] = x;
    jzm_geom.pt_y[i] = y;
}

// The value of an ordinate beside it, never higher than one character below
// the top of the ordinate (top, bottom: its page y at the plane and at the
// diagram's edge).
int value_text_y(int top, int bottom) {
    int c = jzm_char_size;
    return std::max((top + bottom) / 2 + c / 2, top + c);
}

// A value beside its ordinate (from (mark_x, top) down to its edge). Where
// the spread edge from the ordinate's top runs through it, or it would print
// over a text, it steps outward, away from the diagram, to the first place
// clear of the outlines and texts, with a leader back to the ordinate's
// middle.
void write_value(FILE *f, int mark_x, bool left, int y, int mark_y, const char *prefix, double p, int prefix_room,
                 const std::vector<PzkSegment> *later) {
    int c = jzm_char_size;
    char value[32], text[64];
    snprintf(value, sizeof value, "%1.3f", p);
    snprintf(text, sizeof text, "%s%s kN/m\\U2", prefix, value);
    int len = static_cast<int>(strlen(value));
    int x = left ? mark_x - ((len + prefix_room) * c) / 2 : mark_x + c / 2;
    // It names its ordinate, at the ordinate's middle.
    const LabelRequest r = reaction_request(text, x, y, 0, subject_point(LABEL_MARKER, mark_x, mark_y), mark_x, mark_y);
    write_label(f, r, place_value(f, r, left ? -1 : 1, 0, false, later));
}

// The two values of a diagram from its left (il top, il_edge bottom) and
// right (ir, ir_edge) ordinates; mirrored cases show P2 on the left. The
// outlines drawn after them (`later`, none when null) count for them too.
void write_diagram_values(FILE *f, int il, int il_edge, int ir, int ir_edge, double v1, double v2, bool mirrored,
                          bool primed, int prefix_room, const std::vector<PzkSegment> *later) {
    const JzmGeom &g = jzm_geom;
    const char *p1 = primed ? "p\\D1'=" : "p\\D1=";
    const char *p2 = primed ? "p\\D2'=" : "p\\D2=";
    int yl = value_text_y(g.pt_py[il], g.pt_py[il_edge]);
    int yr = value_text_y(g.pt_py[ir], g.pt_py[ir_edge]);
    int ml = (g.pt_py[il] + g.pt_py[il_edge]) / 2, mr = (g.pt_py[ir] + g.pt_py[ir_edge]) / 2;
    write_value(f, g.pt_px[il], true, yl, ml, mirrored ? p2 : p1, mirrored ? v2 : v1, prefix_room, later);
    write_value(f, g.pt_px[ir], false, yr, mr, mirrored ? p1 : p2, mirrored ? v1 : v2, prefix_room, later);
}

}  // namespace

int calc_jzm_mound_b(int s, const BearingWork &a) {
    clear_jzm_geom();
    const GroundSection &gs = ground_sections[s];
    double k = detail_intensity_scale(a, s);
    double big_b = a.width;
    double ds1 = a.ds1[s], ds2 = a.ds2[s];
    double yb = check_points[jzm_last_point].y;
    double yg = yb - ds1 + ds2;
    bool mirrored = a.reaction_case >= 3;

    set_point(0, big_b, yb);
    set_point(1, 0.0, yb);
    set_point(2, big_b / 2.0, yb);
    set_point(3, big_b / 2.0 - a.e, yb);
    set_point(6, big_b + gs.tl2 + gs.ts2, yg);
    set_point(7, -gs.tl1 - gs.ts1, yg);
    set_point(8, big_b + gs.tl2, yb - ds1);
    set_point(9, -gs.tl1, yb - ds1);
    set_point(10, big_b, wall_crown_y);
    set_point(11, 0.0, wall_crown_y);
    double x12 = mirrored ? big_b - a.b : 0.0;
    double x13 = mirrored ? big_b : a.b;
    set_point(12, x12, yb);
    set_point(13, x13, yb);
    set_point(14, x13, yb - (mirrored ? a.p1 : a.p2) / k);
    set_point(15, x12, yb - (mirrored ? a.p2 : a.p1) / k);
    // The front of the spread at the angle the bearing step used.
    double x16 = x12 - std::tan(a.ang_front[s]) * ds1;
    double x17 = x16 + a.b_mound[s];
    double y16 = yb - ds1;
    set_point(16, x16, y16);
    set_point(17, x17, y16);
    set_point(18, x17, y16 - (mirrored ? a.p1_mound[s] : a.p2_mound[s]) / k);
    set_point(19, x16, y16 - (mirrored ? a.p2_mound[s] : a.p1_mound[s]) / k);
    set_point(22, big_b / 2.0 - a.e_reaction, yb);

    JzmGeom &g = jzm_geom;
    if (ds2 >= 0.0001 && ds1 <= ds2) {
        // Sunk into its trench: the shoulders lie on the trench slopes at the
        // wall bottom, and the slope feet on the shoulders.
        double t = ds1 / (yg - (yb - ds1));
        set_point(4, g.pt_x[8] + (g.pt_x[6] - g.pt_x[8]) * t, yb);
        set_point(5, g.pt_x[9] + (g.pt_x[7] - g.pt_x[9]) * t, yb);
        set_point(20, g.pt_x[4], yb);
        set_point(21, g.pt_x[5], yb);
    } else {
        set_point(4, big_b + gs.l2, yb);
        set_point(5, -gs.l1, yb);
        set_point(20, big_b + gs.l2 + gs.s2, yg);
        set_point(21, -gs.l1 - gs.s1, yg);
        if (ds2 < 0.0001) {
            // No trench: its outline runs along the ground between the slope feet.
            set_point(6, g.pt_x[20], g.pt_y[20]);
            set_point(8, g.pt_x[20], g.pt_y[20]);
            set_point(7, g.pt_x[21], g.pt_y[21]);
            set_point(9, g.pt_x[21], g.pt_y[21]);
        }
    }
    fit_jzm_geom(kPoints, kPageHeight);
    return 0;
}

int draw_jzm_mound_b(FILE *f, int s, const BearingWork &a) {
    jzm_char_size = 70;
    int c = jzm_char_size;
    const JzmGeom &g = jzm_geom;
    const int *px = g.pt_px;
    const int *py = g.pt_py;
    const GroundSection &gs = ground_sections[s];
    int rc = a.reaction_case;
    bool mirrored = rc >= 3;
    double ds1 = a.ds1[s], ds2 = a.ds2[s];
    for (int pass = 0; pass < 100; pass++) {
        map_jzm_geom(kPoints, 140);
        // The foot: the values beside the ordinates, the width under the
        // foundation-bottom diagram and the trench row under that.
        DetailReach r{detail_top(kPoints, py[11], a, kLevelPoints, 3), 0};
        for (int i = 0; i < kPoints; i++) r.foot = std::max(r.foot, py[i] + c);
        int under = std::max(py[18], py[19]);
        r.foot = std::max(r.foot, under + 3 * c / 2 + 3 * c / 10);
        if (ds2 > 0.0001) r.foot = std::max(r.foot, under + 4 * (3 * c / 2) + 3 * c / 10);
        if (!refit_detail(r)) break;
    }
    double yb = check_points[jzm_last_point].y;

    // The dimension chains stand among the foundation's lines: a text
    // moved along its row keeps off them and a character apart from the
    // next text, so that two widths never read as one number.
    keep_moved_labels_clear(f);
    keep_load_direction_mark(a);
    const int level_y[3] = {py[kLevelPoints[0]], py[kLevelPoints[1]], py[kLevelPoints[2]]};
    const double levels[3] = {yb, yb - ds1, yb - (ds1 - ds2)};
    const int n_levels = ds1 != ds2 ? 3 : 2;
    const size_t level_marks = keep_detail_levels(px[6], n_levels, level_y, levels);
    geom_line(f, 0, 1);
    geom_line(f, 1, 11);
    geom_line(f, 11, 10);
    geom_line(f, 10, 0);
    geom_line(f, 7, 9);
    geom_line(f, 9, 8);
    geom_line(f, 8, 6);
    geom_line(f, 21, 5);
    geom_line(f, 5, 4);
    geom_line(f, 4, 20);
    draw_ground_ticks(f, 7, 6);

    // A foundation bottom too close under the base on the page to show apart
    // is drawn as no depth: the base diagram stands for its spread.
    const bool bottom_shown = shows_apart(py[16] - py[12]);
    if (bottom_shown) {
        geom_line(f, 12, 16);
        geom_line(f, 13, 17);
    }
    geom_line(f, 12, 15);
    geom_line(f, 15, 14);
    geom_line(f, 14, 13);
    fill_arrows_across(px[12], px[13], py[12], py[15], py[14], 100, f);
    // The diagram at the foundation's bottom, drawn next, may hang close
    // under the base's: the base's values keep off it.
    std::vector<PzkSegment> bottom;
    if (bottom_shown) {
        for (const auto &[i, j] : {std::pair<int, int>{16, 17}, {16, 19}, {19, 18}, {18, 17}}) {
            bottom.push_back({px[i], py[i], px[j], py[j]});
        }
        for (const PzkSegment &l : fill_arrow_lines(px[16], px[17], py[16], py[19], py[18], 100)) bottom.push_back(l);
    }
    write_diagram_values(f, 12, 15, 13, 14, a.p1, a.p2, mirrored, false, 9, &bottom);

    if (bottom_shown) {
        geom_line(f, 16, 17);
        geom_line(f, 16, 19);
        geom_line(f, 19, 18);
        geom_line(f, 18, 17);
        fill_arrows_across(px[16], px[17], py[16], py[19], py[18], 100, f);
        write_diagram_values(f, 16, 19, 17, 18, a.p1_mound[s], a.p2_mound[s], mirrored, true, 10, nullptr);
        int y_width = std::max(py[18], py[19]) + 3 * c / 2;
        dim_length(f, px[19], px[18], y_width, a.b_mound[s], px[19], px[18]);
        pzk_line(f, px[19], py[19] + 3 * c / 10, px[19], y_width + 3 * c / 10, 0, 2, PZK_DIMENSION);
        pzk_line(f, px[18], py[18] + 3 * c / 10, px[18], y_width + 3 * c / 10, 0, 2, PZK_DIMENSION);
    }

    int centre_top = centre_line_top(py[11], a);
    pzk_line(f, px[2], centre_top, px[2], py[2], 3, 2, PZK_DIMENSION);
    pzk_line(f, px[3], (py[0] + py[11]) / 2, px[3], py[3], 1, 2, PZK_DIMENSION);

    // A foundation standing above the ground shows its shoulders and slopes
    // on either side of B.
    const bool shoulders = ds1 - ds2 > 0.0001;
    int yd = draw_base_dimensions(f, a, 22, 22, 12, 13, shoulders ? px[21] : px[1], shoulders ? px[20] : px[0]);
    if (shoulders) {
        const int parts[4][3] = {{21, 5, 21}, {5, 1, 5}, {0, 4, 4}, {4, 20, 20}};
        const double lengths[4] = {gs.s1, gs.l1, gs.l2, gs.s2};
        for (int i = 0; i < 4; i++) note_interval(f, {px[parts[i][0]], px[parts[i][1]], px[21], px[20], yd});
        for (int i = 0; i < 4; i++) dim_length(f, px[parts[i][0]], px[parts[i][1]], yd, lengths[i], px[21], px[20]);
        for (int o : {21, 5, 4, 20}) {
            pzk_line(f, px[o], py[o] - 3 * c / 10, px[o], yd - 3 * c / 10, 0, 2, PZK_DIMENSION);
        }
    }

    if (ds2 > 0.0001) {
        int yt = std::max(py[18], py[19]) + 4 * (3 * c / 2);
        const int parts[5][2] = {{7, 9}, {9, 1}, {1, 0}, {0, 8}, {8, 6}};
        const double widths[5] = {gs.ts1, gs.tl1, a.width, gs.tl2, gs.ts2};
        for (int i = 0; i < 5; i++) note_interval(f, {px[parts[i][0]], px[parts[i][1]], px[7], px[6], yt});
        for (int i = 0; i < 5; i++) dim_length(f, px[parts[i][0]], px[parts[i][1]], yt, widths[i], px[7], px[6]);
        for (int i : {7, 9, 8, 6}) pzk_line(f, px[i], py[i] + 3 * c / 10, px[i], yt + 3 * c / 10, 0, 2, PZK_DIMENSION);
        for (int i : {1, 0}) pzk_line(f, px[i], yt - 3 * c / 2, px[i], yt + 3 * c / 10, 0, 2, PZK_DIMENSION);
        if (ds1 < ds2) {
            // Sunk: the widths between the shoulders and the trench bottom corners.
            yt -= (3 * (3 * c / 2)) / 2;
            note_interval(f, {px[8], px[20], px[21], px[20], yt});
            dim_length(f, px[21], px[9], yt, g.pt_x[9] - g.pt_x[21], px[21], px[20]);
            dim_length(f, px[8], px[20], yt, g.pt_x[20] - g.pt_x[8], px[21], px[20]);
            for (int i : {21, 20}) pzk_line(f, px[i], py[i] + 3 * c / 10, px[i], yt + 3 * c / 10, 0, 2, PZK_DIMENSION);
        }
    }

    draw_load_direction(f, a);
    drop_kept_marks(level_marks);
    draw_detail_levels(f, px[6], n_levels, level_y, levels);
    draw_centre_mark(f, px[2], centre_top);
    return 0;
}
