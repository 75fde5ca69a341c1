// The dimension drawing of an L-shaped block with an inclined front wall: the
// cross-section is the 17-point outline the block file stores, the side view
// and the plan are built from the dimensions and some of those points; the
// section gets two dimensions square to the front wall (its thickness and the
// haunch beyond it) besides its chains.
#include <cmath>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/drawing_file.h"
#include "quayplot/block_views.h"
#include "quayplot/dim_chain.h"
#include "quayplot/dim_values.h"
#include "quayplot/kzm_frame.h"
#include "quayplot/lblock_chains.h"

namespace {

const int kStoredPoints = 17;

void set_point(std::vector<double> &x, std::vector<double> &y, int k, double px, double py) {
    x.at(k) = px;
    y.at(k) = py;
}

// Stored point k relative to the block's origin.
double px(int k) { return d_x.at(k); }
double py(int k) { return d_y.at(k); }

// The wall thickness and the haunch, measured square to the front face. The
// face is the one drawn, from P1 (top of its vertical part) to P2 (its top),
// so the dimensions stand square to the wall the drawing shows; a vertical
// face draws them level. (The run wb[2] over the height above the base slab
// is not the face's lean once the vertical part rises above the slab.)
void draw_inclined_dimensions(FILE *f, const LBlockBody &c) {
    const int u = kzm_text_unit;
    const double theta = std::atan2(px(2) - px(1), py(2) - py(1));
    const double cs = std::cos(theta), sn = std::sin(theta);
    const int angle = 360 - kzm_trunc(theta * 180.0 / M_PI);

    const double mx = (px(1) + px(2)) / 2.0, my = (py(1) + py(2)) / 2.0;
    const double ex = mx + c.wb[1] * cs, ey = my - c.wb[1] * sn;
    const int m_page_x = map_x(kzm_section, mx), m_page_y = map_y(kzm_section, my);
    const int e_page_x = map_x(kzm_section, ex), e_page_y = map_y(kzm_section, ey);
    pzk_arrow_compact(f, m_page_x, m_page_y, e_page_x, e_page_y, 35, 20, 2, PZK_DIMENSION);

    std::string label = format_dim_label(c.wb[1], 2);
    int lw = kzm_trunc(label.size() * u * 0.5);
    double mid_x = (m_page_x + e_page_x) / 2.0, mid_y = (m_page_y + e_page_y) / 2.0;
    int tx = kzm_trunc(mid_x + 0.2 * u * sn - 0.5 * lw * cs);
    int ty = kzm_trunc(mid_y - 0.2 * u * cs - 0.5 * lw * sn);
    // A value that does not fit the wall's thickness, or would print over
    // another, goes on along the dimension beyond the wall (inside the
    // section), or beside it, with a leader to the dimension's middle.
    const double fx = ex + c.ws[0] * cs, fy = ey - c.ws[0] * sn;
    const int f_page_x = map_x(kzm_section, fx), f_page_y = map_y(kzm_section, fy);
    // The two dimensions are one chain from the face through the wall to the
    // haunch's end.
    const PzkSegment chain = {m_page_x, m_page_y, f_page_x, f_page_y};
    write_kzm_value(f, label.c_str(), tx, ty, angle, 1, 0, &kzm_section, true,
                    {{m_page_x, m_page_y, e_page_x, e_page_y}, chain, kzm_trunc(mid_x), kzm_trunc(mid_y), {}});

    pzk_line(f, e_page_x, e_page_y, f_page_x, f_page_y, 0, 1, PZK_DIMENSION);

    label = format_dim_label(c.ws[0], 2);
    lw = kzm_trunc(label.size() * u * 0.5);
    int t_page_x = f_page_x + kzm_trunc((lw + 45) * cs);
    int t_page_y = f_page_y + kzm_trunc((lw + 45) * sn);
    pzk_arrow_compact(f, t_page_x, t_page_y, f_page_x, f_page_y, 35, 20, 1, PZK_DIMENSION);
    tx = kzm_trunc(40.0 * cs + 0.2 * u * sn + f_page_x);
    ty = kzm_trunc(40.0 * sn + f_page_y - 0.2 * u * cs);
    write_kzm_value(f, label.c_str(), tx, ty, angle, 1, 0, &kzm_section, true,
                    {{e_page_x, e_page_y, f_page_x, f_page_y}, chain, f_page_x, f_page_y, {}});
}

}  // namespace

void build_lblock_outlines_inclined(int slot) {
    const BlockRec &b = block_table[slot];
    const LBlockBody &c = b.lblock;
    const int n = c.cells_across;
    const double e = c.ws[0];

    d_x.assign(kStoredPoints, 0.0);
    d_y.assign(kStoredPoints, 0.0);
    for (int k = 0; k < kStoredPoints; k++) set_point(d_x, d_y, k, c.ox[k] - b.x0, c.oy[k] - b.y0);

    // Side view: each counterfort rises to the level of P4 at its faces, and
    // its haunches to P3's, the back top edge of the front wall.
    s_x.assign(8 * n + 10, 0.0);
    s_y.assign(8 * n + 10, 0.0);
    const double slab = c.wh[1], haunch_top = c.wh[1] + e, y3 = py(3), y4 = py(4);
    set_point(s_x, s_y, 0, 0.0, 0.0);
    set_point(s_x, s_y, 1, 0.0, c.wh[0]);
    set_point(s_x, s_y, 2, c.wl[0], c.wh[0]);
    set_point(s_x, s_y, 3, c.wl[0], 0.0);
    set_point(s_x, s_y, 4, 0.0, slab);
    for (int i = 0; i < n; i++) {
        const int k = 8 * i + 5;
        const double f = i == 0 ? 0.0 : 1.0;
        set_point(s_x, s_y, k, s_x[k - 1] + c.cell_w_along[i] - e - f * e, slab);
        set_point(s_x, s_y, k + 1, s_x[k] + e, haunch_top);
        set_point(s_x, s_y, k + 2, s_x[k + 1], y4);
        set_point(s_x, s_y, k + 3, s_x[k], y3);
        set_point(s_x, s_y, k + 4, s_x[k + 2] + c.wl[1] + e, y3);
        set_point(s_x, s_y, k + 5, s_x[k + 4] - e, y4);
        set_point(s_x, s_y, k + 6, s_x[k + 5], haunch_top);
        set_point(s_x, s_y, k + 7, s_x[k + 4], slab);
    }
    set_point(s_x, s_y, 8 * n + 5, c.wl[0], slab);
    // The back top edge of the front wall at both ends of the block: at the
    // level of P3 (the level of the first counterfort's haunch corner).
    set_point(s_x, s_y, 8 * n + 6, 0.0, y3);
    set_point(s_x, s_y, 8 * n + 7, c.wl[0], y3);
    set_point(s_x, s_y, 8 * n + 8, 0.0, haunch_top);
    set_point(s_x, s_y, 8 * n + 9, c.wl[0], haunch_top);

    // Plan: the counterfort walk runs from the near end of the block upward.
    h_x.assign(8 * n + 8, 0.0);
    h_y.assign(8 * n + 8, 0.0);
    set_point(h_x, h_y, 0, 0.0, 0.0);
    set_point(h_x, h_y, 1, 0.0, c.wl[0]);
    set_point(h_x, h_y, 2, c.wb[0], c.wl[0]);
    set_point(h_x, h_y, 3, c.wb[0], 0.0);
    set_point(h_x, h_y, 4, px(2), 0.0);
    set_point(h_x, h_y, 5, px(2), c.wl[0]);
    set_point(h_x, h_y, 6, px(3), 0.0);
    for (int i = 0; i < n; i++) {
        const int k = 6 * i + 7;
        const double f = i == 0 ? 0.0 : 1.0;
        set_point(h_x, h_y, k, h_x[k - 1], h_y[k - 1] + c.cell_w_along[i] - e - f * e);
        set_point(h_x, h_y, k + 1, px(4), h_y[k] + e);
        set_point(h_x, h_y, k + 2, c.wb[0], h_y[k + 1]);
        set_point(h_x, h_y, k + 3, c.wb[0], h_y[k + 2] + c.wl[1]);
        set_point(h_x, h_y, k + 4, px(4), h_y[k + 3]);
        set_point(h_x, h_y, k + 5, h_x[k], h_y[k + 4] + e);
    }
    set_point(h_x, h_y, 6 * n + 7, h_x[6 * n + 6], c.wl[0]);
    for (int i = 0; i < n; i++) {
        set_point(h_x, h_y, 6 * n + 8 + 2 * i, c.wb[0], h_y[6 * i + 7]);
        set_point(h_x, h_y, 6 * n + 9 + 2 * i, c.wb[0], h_y[6 * i + 12]);
    }
}

void draw_lblock_outlines_inclined(int slot, FILE *f) {
    const int n = block_table[slot].lblock.cells_across;

    // Cross-section: the outline with the counterfort's cut corner (P15, P16),
    // then the back face of the wall, the haunch lines and the slab top.
    const int outline[10] = {0, 1, 2, 3, 4, 15, 16, 6, 7, 8};
    for (int k = 0; k < 10; k++) draw_array_line(f, kzm_section, d_x, d_y, outline[k], outline[(k + 1) % 10]);
    const int inner[5][2] = {{3, 9}, {9, 6}, {4, 10}, {10, 7}, {9, 10}};
    for (const auto &p : inner) draw_array_line(f, kzm_section, d_x, d_y, p[0], p[1]);

    // Side view: the counterforts' outlines, open at their tops between the
    // two upper haunch corners.
    for (int k = 0; k < 4; k++) draw_array_line(f, kzm_side, s_x, s_y, k, (k + 1) % 4);
    int from = 4;
    for (int i = 0; i < n; i++) {
        const int k = 8 * i + 5;
        for (int q = k; q <= k + 7; q++) {
            if (q != k + 4) draw_array_line(f, kzm_side, s_x, s_y, from, q);
            from = q;
        }
    }
    draw_array_line(f, kzm_side, s_x, s_y, from, 8 * n + 5);
    if (n == 0) {
        // No counterfort: the back top edge of the wall and the haunch line
        // run the whole length of the block.
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 6, 8 * n + 7);
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 8, 8 * n + 9);
    } else {
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 6, 8);
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 7, 8 * n + 1);
        for (int i = 0; i <= n - 2; i++) draw_array_line(f, kzm_side, s_x, s_y, 8 * i + 9, 8 * i + 16);
        for (int i = 0; i < n; i++) {
            draw_array_line(f, kzm_side, s_x, s_y, 8 * i + 8, 8 * i + 5);
            draw_array_line(f, kzm_side, s_x, s_y, 8 * i + 9, 8 * i + 12);
        }
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 8, 6);
        draw_array_line(f, kzm_side, s_x, s_y, 8 * n + 9, 8 * n + 3);
        for (int i = 0; i <= n - 2; i++) draw_array_line(f, kzm_side, s_x, s_y, 8 * i + 11, 8 * i + 14);
    }

    // Plan.
    for (int k = 0; k < 4; k++) draw_array_line(f, kzm_plan, h_x, h_y, k, (k + 1) % 4);
    draw_array_line(f, kzm_plan, h_x, h_y, 4, 5);
    for (int k = 6; k < 6 * n + 7; k++) draw_array_line(f, kzm_plan, h_x, h_y, k, k + 1);
    for (int i = 0; i < n; i++) {
        draw_array_line(f, kzm_plan, h_x, h_y, 6 * n + 8 + 2 * i, 6 * i + 7);
        draw_array_line(f, kzm_plan, h_x, h_y, 6 * n + 9 + 2 * i, 6 * i + 12);
    }
}

void draw_lblock_views_inclined(int slot, FILE *f) {
    const LBlockBody &c = block_table[slot].lblock;
    const double e = c.ws[0];
    auto chain = [](const KzmView &view, const ChainPlace &place, const std::vector<double> &v, int flip) {
        return dim_chain_spec(CHAIN_ARROWS, view, place, v, flip);
    };

    // 1: the whole width.
    std::vector<DimChainSpec> section = {chain(kzm_section, kLBelowNear, {c.wb[0]}, -1)};
    // 2: along the top: face run, wall, haunch, counterfort top (and its cut).
    std::vector<double> v = {c.wb[2], px(3) - px(2), px(4) - px(3)};
    if (std::fabs(px(5) - px(15)) < 0.0001) {
        v.push_back(px(5) - px(4));
    } else {
        v.insert(v.end(), {px(15) - px(4), px(5) - px(15)});
    }
    section.push_back(chain(kzm_section, kLAboveNear, v, -1));
    // 3: at the heel: slab, haunch, counterfort back end (and its cut).
    v = {c.wh[1], e};
    if (std::fabs(py(5) - py(16)) < 0.0001) {
        v.push_back(py(5) - py(6));
    } else {
        v.insert(v.end(), {py(16) - py(6), py(5) - py(16)});
    }
    section.push_back(chain(kzm_section, kLRightNear, v, -1));
    // 4: in front: the vertical part of the face and the inclined part.
    section.push_back(chain(kzm_section, kLLeft, {c.wh[2], c.wh[0] - c.wh[2]}, -1));

    const std::vector<DimChainSpec> side = {
        chain(kzm_side, kLBelowNear, lblock_side_bottom_chain(c), -1),  // 5
        chain(kzm_side, kLAboveNear, lblock_side_top_chain(c), -1),     // 6
        chain(kzm_side, kLAboveFar, {c.wl[0]}, 1),                      // 7
        chain(kzm_side, kLRightNear, {c.wh[1], e, py(5) - py(6), py(3) - py(5), py(2) - py(3)}, -1),  // 8
        chain(kzm_side, kLRightFar, {c.wh[0]}, -1),                     // 9
    };
    const std::vector<DimChainSpec> plan = {
        chain(kzm_plan, kLBelowNear, {c.wb[2], c.wb[0] - c.wb[2]}, 1),  // 10
        chain(kzm_plan, kLBelowFar, {c.wb[0]}, -1),                     // 11
        chain(kzm_plan, kLRightNear, {c.wl[0]}, 1),                     // 12
    };

    plan_view_chains(section, side, plan);
    place_view_chains(f, KZM_SECTION, section);
    draw_inclined_dimensions(f, c);
    place_view_chains(f, KZM_SIDE, side);
    place_view_chains(f, KZM_PLAN, plan);
}
