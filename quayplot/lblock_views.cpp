// The dimension drawing of an L-shaped block (a front wall on a base slab,
// stiffened behind by counterforts) with a level or sloped toe or none: all
// three views built from the block's dimensions, their outlines and their
// dimension chains with arrowheads. The extents and the placement serve the
// block with an inclined front wall too.
#include <vector>

#include "common/block_table.h"
#include "quayplot/block_views.h"
#include "quayplot/dim_chain.h"
#include "quayplot/kzm_frame.h"
#include "quayplot/lblock_chains.h"

namespace {

void set_point(std::vector<double> &x, std::vector<double> &y, int k, double px, double py) {
    x.at(k) = px;
    y.at(k) = py;
}

}  // namespace

namespace {

// The clear distance after the last counterfort: what is left of the block
// length (the whole length when there is no counterfort).
double last_clear_distance(const LBlockBody &c) {
    double rest = c.wl[0];
    for (int i = 0; i < c.cells_across; i++) rest -= c.cell_w_along[i] + c.wl[1];
    return rest;
}

// The counterforts of the side view (o = 0) or the plan (o = 2, its points
// numbered two on): the run of counterfort outlines, the closing line of
// each counterfort, and the haunch line along the front wall between them
// (the whole length without a counterfort).
void draw_counterfort_lines(FILE *f, const KzmView &view, const std::vector<double> &x, const std::vector<double> &y,
                            int n, int o) {
    for (int k = 4 + o; k < 6 * n + 5 + o; k++) draw_array_line(f, view, x, y, k, k + 1);
    for (int i = 0; i < n; i++) {
        draw_array_line(f, view, x, y, 6 * n + 6 + o + 2 * i, 6 * i + 5 + o);
        draw_array_line(f, view, x, y, 6 * n + 7 + o + 2 * i, 6 * i + 10 + o);
    }
    if (n == 0) {
        draw_array_line(f, view, x, y, 6 + o, 7 + o);
    } else {
        draw_array_line(f, view, x, y, 8 * n + 6 + o, 6 + o);
        for (int i = 0; i <= n - 2; i++) draw_array_line(f, view, x, y, 6 * i + 9 + o, 6 * i + 12 + o);
        draw_array_line(f, view, x, y, 8 * n + 7 + o, 6 * n + 3 + o);
    }
}

}  // namespace

std::vector<double> lblock_side_bottom_chain(const LBlockBody &c) {
    const int n = c.cells_across;
    const double e = c.ws[0];
    std::vector<double> v;
    for (int i = 0; i < n; i++) {
        double f = i == 0 ? 0.0 : 1.0;
        v.insert(v.end(), {c.cell_w_along[i] - e - f * e, e, c.wl[1], e});
    }
    // The haunch before the end of the block belongs to the last counterfort.
    v.push_back(n > 0 ? last_clear_distance(c) - e : c.wl[0]);
    return v;
}

std::vector<double> lblock_side_top_chain(const LBlockBody &c) {
    const int n = c.cells_across;
    std::vector<double> v;
    for (int i = 0; i < n; i++) v.insert(v.end(), {c.cell_w_along[i], c.wl[1]});
    v.push_back(last_clear_distance(c));
    return v;
}

void build_lblock_outlines(int slot) {
    const BlockRec &b = block_table[slot];
    const LBlockBody &c = b.lblock;
    const int n = c.cells_across;
    const double e = c.ws[0];

    // Cross-section through a counterfort: toe, front wall, counterfort, slab
    // and the haunch corners.
    d_x.assign(14, 0.0);
    d_y.assign(14, 0.0);
    const double face = c.wb[3], back = c.wb[3] + c.wb[1], heel = c.wb[3] + c.wb[0];
    set_point(d_x, d_y, 0, 0.0, 0.0);
    set_point(d_x, d_y, 1, 0.0, c.wh[3]);
    set_point(d_x, d_y, 2, b.subtype == 1 ? c.wb[3] - c.ws[1] : 0.0, c.wh[3]);
    set_point(d_x, d_y, 3, face, c.wh[3] + c.ws[1]);
    set_point(d_x, d_y, 4, face, c.wh[0]);
    set_point(d_x, d_y, 5, back, c.wh[0]);
    set_point(d_x, d_y, 6, back + c.wb[2], c.wh[0]);
    set_point(d_x, d_y, 7, heel, c.wh[1] + c.wh[2]);
    set_point(d_x, d_y, 8, heel, c.wh[1]);
    set_point(d_x, d_y, 9, heel, 0.0);
    set_point(d_x, d_y, 10, back, c.wh[1] + e);
    set_point(d_x, d_y, 11, back + e, c.wh[1]);
    set_point(d_x, d_y, 12, back + e, c.wh[0]);
    set_point(d_x, d_y, 13, heel, c.wh[1] + e);

    // Side view along the wall: the slab top walks over the counterforts.
    s_x.assign(8 * n + 8, 0.0);
    s_y.assign(8 * n + 8, 0.0);
    const double slab = c.wh[1], haunch_top = c.wh[1] + e, top = c.wh[0];
    set_point(s_x, s_y, 0, 0.0, 0.0);
    set_point(s_x, s_y, 1, 0.0, top);
    set_point(s_x, s_y, 2, c.wl[0], top);
    set_point(s_x, s_y, 3, c.wl[0], 0.0);
    set_point(s_x, s_y, 4, 0.0, slab);
    for (int i = 0; i < n; i++) {
        const int k = 6 * i + 5;
        const double f = i == 0 ? 0.0 : 1.0;
        set_point(s_x, s_y, k, s_x[k - 1] + c.cell_w_along[i] - e - f * e, slab);
        set_point(s_x, s_y, k + 1, s_x[k] + e, haunch_top);
        set_point(s_x, s_y, k + 2, s_x[k + 1], top);
        set_point(s_x, s_y, k + 3, s_x[k + 2] + c.wl[1], top);
        set_point(s_x, s_y, k + 4, s_x[k + 3], haunch_top);
        set_point(s_x, s_y, k + 5, s_x[k + 4] + e, slab);
    }
    set_point(s_x, s_y, 6 * n + 5, c.wl[0], slab);
    for (int i = 0; i < n; i++) {
        set_point(s_x, s_y, 6 * n + 6 + 2 * i, s_x[6 * i + 5], top);
        set_point(s_x, s_y, 6 * n + 7 + 2 * i, s_x[6 * i + 10], top);
    }
    set_point(s_x, s_y, 8 * n + 6, 0.0, haunch_top);
    set_point(s_x, s_y, 8 * n + 7, c.wl[0], haunch_top);

    // Plan: the counterfort walk runs from the far end of the block downward.
    const int h_count = 8 * n + 10 + (b.subtype == 1 ? 2 : 0);
    h_x.assign(h_count, 0.0);
    h_y.assign(h_count, 0.0);
    set_point(h_x, h_y, 0, 0.0, 0.0);
    set_point(h_x, h_y, 1, 0.0, c.wl[0]);
    set_point(h_x, h_y, 2, heel, c.wl[0]);
    set_point(h_x, h_y, 3, heel, 0.0);
    set_point(h_x, h_y, 4, face, c.wl[0]);
    set_point(h_x, h_y, 5, face, 0.0);
    set_point(h_x, h_y, 6, back, c.wl[0]);
    for (int i = 0; i < n; i++) {
        const int k = 6 * i + 7;
        const double f = i == 0 ? 0.0 : 1.0;
        set_point(h_x, h_y, k, h_x[k - 1], h_y[k - 1] - (c.cell_w_along[i] - e - f * e));
        set_point(h_x, h_y, k + 1, h_x[k] + e, h_y[k] - e);
        set_point(h_x, h_y, k + 2, h_x[k] + c.wb[0] - c.wb[1], h_y[k + 1]);
        set_point(h_x, h_y, k + 3, h_x[k + 2], h_y[k + 2] - c.wl[1]);
        set_point(h_x, h_y, k + 4, h_x[k + 1], h_y[k + 3]);
        set_point(h_x, h_y, k + 5, h_x[k], h_y[k + 4] - e);
    }
    set_point(h_x, h_y, 6 * n + 7, h_x[6 * n + 6], 0.0);
    for (int i = 0; i < n; i++) {
        set_point(h_x, h_y, 6 * n + 8 + 2 * i, h_x[2], h_y[6 * i + 7]);
        set_point(h_x, h_y, 6 * n + 9 + 2 * i, h_x[2], h_y[6 * i + 12]);
    }
    set_point(h_x, h_y, 8 * n + 8, back + e, c.wl[0]);
    set_point(h_x, h_y, 8 * n + 9, back + e, 0.0);
    if (b.subtype == 1) {
        set_point(h_x, h_y, 8 * n + 10, c.wb[3] - c.ws[1], c.wl[0]);
        set_point(h_x, h_y, 8 * n + 11, c.wb[3] - c.ws[1], 0.0);
    }
}

void measure_lblock_extents(int slot) {
    (void)slot;
    measure_view(&kzm_section, d_x.data(), d_y.data(), static_cast<int>(d_x.size()));
    measure_view(&kzm_side, s_x.data(), s_y.data(), static_cast<int>(s_x.size()));
    measure_view(&kzm_plan, h_x.data(), h_y.data(), static_cast<int>(h_x.size()));
}

void place_lblock_views(int slot) {
    (void)slot;
    place_views(lblock_placement());
}

void draw_lblock_outlines(int slot, FILE *f) {
    const BlockRec &b = block_table[slot];
    const int n = b.lblock.cells_across;

    // Cross-section: the outline, then the haunch lines.
    for (int k = 0; k < 10; k++) draw_array_line(f, kzm_section, d_x, d_y, k, (k + 1) % 10);
    const int inner[5][2] = {{5, 10}, {10, 11}, {11, 8}, {12, 11}, {10, 13}};
    for (const auto &p : inner) draw_array_line(f, kzm_section, d_x, d_y, p[0], p[1]);

    // Side view.
    for (int k = 0; k < 4; k++) draw_array_line(f, kzm_side, s_x, s_y, k, (k + 1) % 4);
    draw_counterfort_lines(f, kzm_side, s_x, s_y, n, 0);

    // Plan.
    for (int k = 0; k < 4; k++) draw_array_line(f, kzm_plan, h_x, h_y, k, (k + 1) % 4);
    draw_array_line(f, kzm_plan, h_x, h_y, 4, 5);
    draw_counterfort_lines(f, kzm_plan, h_x, h_y, n, 2);
    if (b.subtype == 1) draw_array_line(f, kzm_plan, h_x, h_y, 8 * n + 10, 8 * n + 11);
}

void draw_lblock_views(int slot, FILE *f) {
    const BlockRec &b = block_table[slot];
    const LBlockBody &c = b.lblock;
    const int subtype = b.subtype;
    const double e = c.ws[0];
    auto chain = [](const KzmView &view, const ChainPlace &place, const std::vector<double> &v, int flip) {
        return dim_chain_spec(CHAIN_ARROWS, view, place, v, flip);
    };

    // 1: toe, front wall, haunch, rest of the base. The section draws a toe
    // of length wb[3] for every subtype, so the chain measures it for every
    // subtype, or the front wall's interval would start at the toe's edge (a
    // block without toe has wb[3] = 0, and its interval draws nothing).
    std::vector<double> v;
    if (subtype == 1) {
        v = {c.wb[3] - c.ws[1], c.ws[1]};
    } else {
        v = {c.wb[3], 0.0};
    }
    v.insert(v.end(), {c.wb[1], e, c.wb[0] - c.wb[1] - e});
    std::vector<DimChainSpec> section = {chain(kzm_section, kLBelowNear, v, -1)};
    // 2: front wall, haunch, counterfort top, falling back edge.
    section.push_back(chain(kzm_section, kLAboveNear, {c.wb[1], e, c.wb[2] - e, c.wb[0] - c.wb[1] - c.wb[2]}, -1));
    section.back().start_x += kzm_trunc(c.wb[3] * kzm_scale);
    // 3: toe, front wall, rest of the base.
    section.push_back(chain(kzm_section, kLAboveFar, {c.wb[3], c.wb[1], c.wb[0] - c.wb[1]}, 1));
    // 4: slab, haunch, counterfort back end, rest of the height.
    section.push_back(chain(kzm_section, kLRightNear, {c.wh[1], e, c.wh[2] - e, c.wh[0] - c.wh[1] - c.wh[2]}, -1));
    // 5: toe thickness and toe haunch, left of the section.
    section.push_back(chain(kzm_section, kLLeft, {c.wh[3], c.ws[1]}, -1));

    const std::vector<DimChainSpec> side = {
        chain(kzm_side, kLBelowNear, lblock_side_bottom_chain(c), -1),           // 6
        chain(kzm_side, kLAboveNear, lblock_side_top_chain(c), -1),              // 7
        chain(kzm_side, kLAboveFar, {c.wl[0]}, 1),                               // 8
        chain(kzm_side, kLRightNear, {c.wh[1], e, c.wh[0] - c.wh[1] - e}, -1),  // 9
        chain(kzm_side, kLRightFar, {c.wh[0]}, -1),                              // 10
    };

    std::vector<DimChainSpec> plan;
    // 11: toe and base, for the blocks with a toe.
    if (subtype < 3) plan.push_back(chain(kzm_plan, kLBelowNear, {c.wb[3], c.wb[0]}, 1));
    // 12: the whole width; the block without toe has it next to the plan.
    if (subtype == 4) {
        plan.push_back(chain(kzm_plan, kLBelowNear, {c.wb[0] + c.wb[3]}, 1));
    } else {
        plan.push_back(chain(kzm_plan, kLBelowFar, {c.wb[0] + c.wb[3]}, -1));
    }
    // 13: block length.
    plan.push_back(chain(kzm_plan, kLRightNear, {c.wl[0]}, 1));

    plan_view_chains(section, side, plan);
    place_view_chains(f, KZM_SECTION, section);
    place_view_chains(f, KZM_SIDE, side);
    place_view_chains(f, KZM_PLAN, plan);
}
