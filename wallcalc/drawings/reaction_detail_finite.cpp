// The ground reaction detail of a section checked as a finite upper layer:
// three stacked sketches of the wall base, the rubble foundation and its
// trench, with (1) the base reaction, the equivalent uniform load q over 2x'
// and its spread to the foundation bottom (q'), (2) the foundation's load
// between the shoulder lines (qR) and (3) the reaction on the boundary of the
// two-layer ground (qG).
#include <algorithm>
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

constexpr int kPoints = 58;
constexpr double kPageHeight = 4000.0;
// The second and third sketches stand this far below where their levels
// put them, so that each sketch's diagram has room above the next one.
constexpr int kSecondDrop = 700;
constexpr int kThirdDrop = 1300;
// The points of the level marks: the wall bottom, the foundation bottom and
// the surrounding ground.
constexpr int kLevelPoints[3] = {4, 39, 6};

void set_point(int i, double x, double y) {
    jzm_geom.pt_x[i] = x;
    jzm_geom.pt_y[i] = y;
}

bool in_second_sketch(int i) { return (i >= 14 && i <= 19) || i == 30 || i == 31 || (i >= 44 && i <= 49); }
bool in_third_sketch(int i) { return (i >= 20 && i <= 25) || i == 32 || i == 33 || (i >= 50 && i <= 55); }

// A load's value, naming its load diagram (the points block[0..3]), asked
// for at (x, y) beside it (mark_x, mark_y): where an outline (the spread of
// q, a foundation slope) runs through it or it would print over a text, it
// steps in (dx, dy) to the first place clear of both, with a leader back to
// the diagram.
void write_load_text(FILE *f, int x, int y, const char *name, double q, const int block[4], int dx, int dy,
                     int mark_x, int mark_y, const std::vector<PzkSegment> *later = nullptr) {
    const JzmGeom &g = jzm_geom;
    char text[64];
    snprintf(text, sizeof text, "%s=%1.3f kN/m\\U2", name, q);
    const int bx[4] = {g.pt_px[block[0]], g.pt_px[block[1]], g.pt_px[block[2]], g.pt_px[block[3]]};
    const int by[4] = {g.pt_py[block[0]], g.pt_py[block[1]], g.pt_py[block[2]], g.pt_py[block[3]]};
    const LabelRequest r = reaction_request(text, x, y, 0, subject_polygon(LABEL_FORCE, bx, by, 4), mark_x, mark_y);
    write_label(f, r, place_value(f, r, dx, dy, true, later));
}

// A uniform load diagram b[0]-b[1] (top) down to b[3]-b[2] with its arrows.
void draw_load_block(FILE *f, const int b[4]) {
    const JzmGeom &g = jzm_geom;
    geom_line(f, b[0], b[1]);
    geom_line(f, b[1], b[2]);
    geom_line(f, b[2], b[3]);
    geom_line(f, b[3], b[0]);
    fill_arrows_across(g.pt_px[b[0]], g.pt_px[b[1]], g.pt_py[b[0]], g.pt_py[b[3]], g.pt_py[b[2]], 100, f);
}

// The two widths of a spread load diagram (the points block[0..3]) under it
// (its left foot to the middle x_mid, the middle to its right foot) and the
// load's name and value below them.
void draw_split_widths(FILE *f, const int block[4], int x_mid, double w_left, double w_right, const char *name,
                       double q, int extra_x, int extra_from) {
    const JzmGeom &g = jzm_geom;
    int c = jzm_char_size;
    const int i_left = block[3], i_right = block[2];
    int yd = std::max(g.pt_py[i_left], g.pt_py[i_right]) + 3 * c / 2;
    int xl = g.pt_px[i_left], xr = g.pt_px[i_right];
    note_interval(f, {x_mid, xr, xl, xr, yd});
    dim_length(f, xl, x_mid, yd, w_left, xl, xr);
    pzk_line(f, xl, g.pt_py[i_left] + 3 * c / 10, xl, yd + 3 * c / 10, 0, 2, PZK_DIMENSION);
    dim_length(f, x_mid, xr, yd, w_right, xl, xr);
    pzk_line(f, xr, g.pt_py[i_right] + 3 * c / 10, xr, yd + 3 * c / 10, 0, 2, PZK_DIMENSION);
    if (extra_x >= 0) pzk_line(f, extra_x, extra_from + 3 * c / 10, extra_x, yd + 3 * c / 10, 0, 2, PZK_DIMENSION);
    write_load_text(f, xl, yd + 3 * c / 10 + c, name, q, block, 0, 1, xl, yd);
}

}  // namespace

int calc_jzm_mound_a(int s, const BearingWork &a) {
    clear_jzm_geom();
    const GroundSection &gs = ground_sections[s];
    double k = detail_intensity_scale(a, s);
    double big_b = a.width, e = a.e;
    double ds1 = a.ds1[s], ds2 = a.ds2[s];
    double yb = check_points[jzm_last_point].y;
    double xc = big_b / 2.0 - a.e_reaction;
    double y6 = yb - (ds1 - ds2);
    double y10 = y6 - ds2;
    bool mirrored = a.reaction_case >= 3;
    double x8 = mirrored ? big_b - 2.0 * a.x_eff : 0.0;
    double x9 = mirrored ? big_b : 2.0 * a.x_eff;
    double x10 = xc - a.w_front[s], x11 = xc + a.w_rear[s];
    double x18 = big_b / 2.0 - a.shoulder_front[s], x19 = big_b / 2.0 + a.shoulder_rear[s];
    double x24 = xc - a.l1[s], x25 = xc + a.l2[s];
    double y14 = y10 - a.q_red[s] / k;
    double y16 = y14 - (ds1 - ds2);
    double y18 = y16 - ds2;
    double y20 = y18 - a.overburden[s] / k;
    double y22 = y20 - (ds1 - ds2);
    double y24 = y22 - ds2;

    set_point(0, big_b, yb);
    set_point(1, 0.0, yb);
    set_point(2, big_b / 2.0, yb);
    set_point(3, big_b / 2.0 - e, yb);
    set_point(4, big_b + gs.l2, yb);
    set_point(5, -gs.l1, yb);
    set_point(6, big_b + gs.l2 + gs.s2, y6);
    set_point(7, -gs.l1 - gs.s1, y6);
    set_point(8, x8, yb);
    set_point(9, x9, yb);
    set_point(10, x10, y10);
    set_point(11, x11, y10);
    set_point(12, big_b, wall_crown_y);
    set_point(13, 0.0, wall_crown_y);
    set_point(14, -gs.l1, y14);
    set_point(15, big_b + gs.l2, y14);
    set_point(16, big_b + gs.l2 + gs.s2, y16);
    set_point(17, -gs.l1 - gs.s1, y16);
    set_point(18, x18, y18);
    set_point(19, x19, y18);
    set_point(20, -gs.l1, y20);
    set_point(21, big_b + gs.l2, y20);
    set_point(22, big_b + gs.l2 + gs.s2, y22);
    set_point(23, -gs.l1 - gs.s1, y22);
    set_point(24, x24, y24);
    set_point(25, x25, y24);
    set_point(26, x8, yb - a.q / k);
    set_point(27, x9, yb - a.q / k);
    set_point(28, x10, y14);
    set_point(29, x11, y14);
    set_point(30, x18, y20);
    set_point(31, x19, y20);
    set_point(32, x24, y24 - a.qg[s] / k);
    set_point(33, x25, y24 - a.qg[s] / k);
    double x34 = mirrored ? x9 - a.b : x8;
    double x35 = mirrored ? x9 : x8 + a.b;
    set_point(34, x34, yb);
    set_point(35, x35, yb);
    set_point(36, x35, yb - (mirrored ? a.p1 : a.p2) / k);
    set_point(37, x34, yb - (mirrored ? a.p2 : a.p1) / k);
    // The trench in each sketch; without one its lines lie on the ground line.
    double tx[6] = {-gs.tl1 - gs.ts1, -gs.tl1, 0.0, big_b, big_b + gs.tl2, big_b + gs.tl2 + gs.ts2};
    bool trench = ds2 > 0.0001;
    if (!trench) {
        tx[0] = tx[1] = jzm_geom.pt_x[7];
        tx[4] = tx[5] = jzm_geom.pt_x[6];
    }
    double sketch_top[3] = {y6, y16, y22};
    for (int r = 0; r < 3; r++) {
        for (int i = 0; i < 6; i++) {
            bool edge = i == 0 || i == 5;
            double y = edge || !trench ? sketch_top[r] : sketch_top[r] - ds2;
            set_point(38 + 6 * r + i, tx[i], y);
        }
    }
    set_point(56, xc, y10);
    set_point(57, xc, y24);
    fit_jzm_geom(kPoints, kPageHeight);
    return 0;
}

int draw_jzm_mound_a(FILE *f, int s, const BearingWork &a) {
    jzm_char_size = 70;
    int c = jzm_char_size;
    JzmGeom &g = jzm_geom;
    const int *px = g.pt_px;
    const int *py = g.pt_py;
    const GroundSection &gs = ground_sections[s];
    double ds1 = a.ds1[s], ds2 = a.ds2[s];
    for (int pass = 0; pass < 100; pass++) {
        map_jzm_geom(kPoints, 2 * c);
        for (int i = 0; i < kPoints; i++) {
            if (in_second_sketch(i)) g.pt_py[i] += kSecondDrop;
            if (in_third_sketch(i)) g.pt_py[i] += kThirdDrop;
        }
        // The foot: the resultant line under the third sketch, the load
        // text under its widths, and the trench row of the first sketch.
        DetailReach r{detail_top(kPoints, py[13], a, kLevelPoints, 3), 0};
        for (int i = 0; i < kPoints; i++) r.foot = std::max(r.foot, py[i]);
        r.foot = std::max({r.foot, py[33] + 3 * c, std::max(py[32], py[33]) + 3 * c / 2 + 3 * c / 10 + c});
        if (ds2 > 0.0001) r.foot = std::max(r.foot, std::max(py[28], py[29]) + 4 * (3 * c / 2) + 3 * c / 10);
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
    const int n_levels = ds1 != ds1 - ds2 ? 3 : 2;
    const size_t level_marks = keep_detail_levels(px[6], n_levels, level_y, levels);
    geom_line(f, 0, 1);
    geom_line(f, 1, 13);
    geom_line(f, 13, 12);
    geom_line(f, 12, 0);
    // The three sketches of the foundation, its trench and the ground.
    static const int sketch[3][5] = {{7, 5, 4, 6, 38}, {17, 14, 15, 16, 44}, {23, 20, 21, 22, 50}};
    for (int r = 0; r < 3; r++) {
        const int *p = sketch[r];
        geom_line(f, p[0], p[1]);
        geom_line(f, p[1], p[2]);
        geom_line(f, p[2], p[3]);
        geom_line(f, p[4], p[4] + 1);
        geom_line(f, p[4] + 1, p[4] + 4);
        geom_line(f, p[4] + 4, p[4] + 5);
        geom_line(f, p[3], p[0], 1, 2);
        draw_ground_ticks(f, p[0], p[3]);
        if (r == 0) {
            geom_line(f, 8, 9);
            geom_line(f, 9, 11);
            geom_line(f, 11, 10);
            geom_line(f, 10, 8);
        }
    }
    geom_line(f, 34, 35, 1, 1);
    geom_line(f, 35, 36, 1, 1);
    geom_line(f, 36, 37, 1, 1);
    geom_line(f, 37, 34, 1, 1);

    static const int load_q[4] = {8, 9, 27, 26}, load_q_reduced[4] = {10, 11, 29, 28};
    static const int load_r[4] = {18, 19, 31, 30}, load_g[4] = {24, 25, 33, 32};
    draw_load_block(f, load_q);
    // The spread of q, drawn next, hangs right under it: q keeps off it.
    std::vector<PzkSegment> spread_of_q;
    for (const auto &[i, j] : {std::pair<int, int>{10, 11}, {11, 29}, {29, 28}, {28, 10}}) {
        spread_of_q.push_back({px[i], py[i], px[j], py[j]});
    }
    write_load_text(f, (px[9] + px[27]) / 2 + c / 2, (py[9] + py[27]) / 2 + c / 2, sj("ｑ"), a.q, load_q, 1, 0,
                    (px[9] + px[27]) / 2, (py[9] + py[27]) / 2, &spread_of_q);
    draw_load_block(f, load_q_reduced);
    draw_split_widths(f, load_q_reduced, px[56], a.w_front[s], a.w_rear[s], sj("ｑ'"), a.q_red[s], -1, 0);
    draw_load_block(f, load_r);
    draw_split_widths(f, load_r, px[2], a.shoulder_front[s], a.shoulder_rear[s], sj("ｑ\\DR"), a.overburden[s], -1, 0);
    draw_load_block(f, load_g);
    draw_split_widths(f, load_g, px[57], a.l1[s], a.l2[s], sj("ｑ\\DG"), a.qg[s], px[3] != px[57] ? px[57] : -1,
                      py[33]);

    int centre_top = centre_line_top(py[13], a);
    pzk_line(f, px[2], centre_top, px[2], (py[16] + py[22]) / 2, 3, 2, PZK_DIMENSION);
    pzk_line(f, px[3], (py[0] + py[13]) / 2, px[3], py[33] + 3 * c, 1, 2, PZK_DIMENSION);

    // Dimension rows above the base, upward from the resultant's x'.
    int yd = draw_base_dimensions(f, a, 56, 57, 34, 35, px[7], px[6]);
    const int parts[4][3] = {{7, 5, 7}, {5, 1, 5}, {0, 4, 4}, {4, 6, 6}};
    const double lengths[4] = {gs.s1, gs.l1, gs.l2, gs.s2};
    // Every interval of a chain is known before its first value: none of
    // them stands on a tick of the chain.
    for (int i = 0; i < 4; i++) note_interval(f, {px[parts[i][0]], px[parts[i][1]], px[7], px[6], yd});
    for (int i = 0; i < 4; i++) {
        dim_length(f, px[parts[i][0]], px[parts[i][1]], yd, lengths[i], px[7], px[6]);
        int o = parts[i][2];
        pzk_line(f, px[o], py[o] - 3 * c / 10, px[o], yd - 3 * c / 10, 0, 2, PZK_DIMENSION);
    }

    if (ds2 > 0.0001) {
        int yt = std::max(py[28], py[29]) + 4 * (3 * c / 2);
        const double widths[5] = {gs.ts1, gs.tl1, a.width, gs.tl2, gs.ts2};
        for (int i = 0; i < 5; i++) note_interval(f, {px[38 + i], px[39 + i], px[38], px[43], yt});
        for (int i = 0; i < 5; i++) dim_length(f, px[38 + i], px[39 + i], yt, widths[i], px[38], px[43]);
        for (int i : {38, 39, 42, 43}) {
            pzk_line(f, px[i], py[i] + 3 * c / 10, px[i], yt + 3 * c / 10, 0, 2, PZK_DIMENSION);
        }
        for (int i : {40, 41}) pzk_line(f, px[i], yt - 3 * c / 2, px[i], yt + 3 * c / 10, 0, 2, PZK_DIMENSION);
    }

    draw_load_direction(f, a);
    drop_kept_marks(level_marks);
    draw_detail_levels(f, px[6], n_levels, level_y, levels);
    draw_centre_mark(f, px[2], centre_top);
    return 0;
}
