// The dimension drawing of a caisson or cellular block: the cross-section from
// the outline the block file stores, the side view through the cells and the
// plan with the cells cut by their corner haunches, built from the block's
// dimensions, and the dimension chains around the three views.
#include <vector>

#include "common/block_table.h"
#include "quayplot/block_views.h"
#include "quayplot/dim_chain.h"
#include "quayplot/kzm_frame.h"

namespace {

// Chain places of the caisson and cellular block views (drawing units from
// the view's edge): line, then the two ends of the end ticks.
constexpr ChainPlace kBelowNear = {CHAIN_BELOW, 100, 90, 110};
constexpr ChainPlace kBelowFar = {CHAIN_BELOW, 210, 200, 220};
constexpr ChainPlace kAboveNear = {CHAIN_ABOVE, 100, 90, 110};
constexpr ChainPlace kAboveFar = {CHAIN_ABOVE, 210, 200, 220};
constexpr ChainPlace kRightNear = {CHAIN_RIGHT, 120, 110, 130};
// trunc(4.6u) = 229 for u = 50, not 230.
constexpr ChainPlace kRightFar = {CHAIN_RIGHT, 229, 220, 240};

// Footing points of the plan by subtype, after the cells.
int footing_point_count(int subtype) {
    switch (subtype) {
    case 1:
        return 8;
    case 2:
    case 3:
    case 6:
        return 4;
    case 4:
    case 7:
        return 2;
    default:
        return 0;
    }
}

void set_point(std::vector<double> &x, std::vector<double> &y, int k, double px, double py) {
    x.at(k) = px;
    y.at(k) = py;
}

// Stored cross-section point k (single precision in the block file).
double section_x(const CaissonBody &c, int k) { return static_cast<double>(c.ox[k]); }
double section_y(const CaissonBody &c, int k) { return static_cast<double>(c.oy[k]); }

// The front (left) footing of chain 1: footing, then footing haunch.
void add_left_footing(std::vector<double> &v, int subtype, const CaissonBody &c) {
    if (subtype == 2 || subtype == 4) {
        v.insert(v.end(), {c.wb[1], 0.0});
    } else if (subtype == 1 || subtype == 3) {
        v.insert(v.end(), {c.wb[1] - c.ws[2], c.ws[2]});
    } else {
        v.insert(v.end(), {0.0, 0.0});
    }
}

// The rear (right) footing of chain 1: haunch, then footing.
void add_right_footing(std::vector<double> &v, int subtype, const CaissonBody &c) {
    if (subtype == 1 || subtype == 6) {
        v.insert(v.end(), {c.ws[2], c.wb[1] - c.ws[2]});
    } else if (subtype == 2 || subtype == 7) {
        v.insert(v.end(), {0.0, c.wb[1]});
    } else {
        v.insert(v.end(), {0.0, 0.0});
    }
}

// Subtypes 1 to 4 stand on a front footing. Any other value, 0 and negative
// ones included, has none in the plan or in the section's lower chain, so no
// chain may count one either: it would run past the drawn body.
bool has_front_footing(int subtype) { return subtype >= 1 && subtype <= 4; }

// Footing, body and footing across the wall (chains 3 and 10).
std::vector<double> overall_width(int subtype, const CaissonBody &c) {
    bool left = has_front_footing(subtype);
    bool right = subtype == 1 || subtype == 2 || subtype == 6 || subtype == 7;
    return {left ? c.wb[1] : 0.0, c.wb[0], right ? c.wb[1] : 0.0};
}

}  // namespace

void build_keson_outlines(int slot) {
    const BlockRec &b = block_table[slot];
    const CaissonBody &c = b.caisson;
    const int na = c.cells_across, nl = c.cells_along;

    // Side view: the outside from the bottom left, then back from the right
    // end through the cells, the last cell first.
    const int s_count = 6 * nl + 4;
    s_x.assign(s_count, 0.0);
    s_y.assign(s_count, 0.0);
    const double top = c.wh[0], slab = c.wh[1], haunch_top = c.wh[1] + c.ws[1];
    set_point(s_x, s_y, 0, 0.0, 0.0);
    set_point(s_x, s_y, 1, c.wl[0], 0.0);
    set_point(s_x, s_y, 2, c.wl[0], top);
    set_point(s_x, s_y, 3, c.wl[0] - c.wl[1], top);
    set_point(s_x, s_y, 4, s_x[3], haunch_top);
    set_point(s_x, s_y, 5, s_x[4] - c.ws[0], slab);
    for (int i = 0; i <= nl - 2; i++) {
        int k = 6 * i + 6;
        set_point(s_x, s_y, k, s_x[k - 1] - (c.cell_w_along[nl - 1 - i] - 2.0 * c.ws[0]), slab);
        set_point(s_x, s_y, k + 1, s_x[k] - c.ws[0], haunch_top);
        set_point(s_x, s_y, k + 2, s_x[k + 1], top);
        set_point(s_x, s_y, k + 3, s_x[k + 2] - c.wl[2], top);
        set_point(s_x, s_y, k + 4, s_x[k + 3], haunch_top);
        set_point(s_x, s_y, k + 5, s_x[k + 4] - c.ws[0], slab);
    }
    const int k = 6 * nl;
    set_point(s_x, s_y, k, s_x[k - 1] - (c.cell_w_along[0] - 2.0 * c.ws[0]), slab);
    set_point(s_x, s_y, k + 1, c.wl[1], haunch_top);
    set_point(s_x, s_y, k + 2, c.wl[1], top);
    set_point(s_x, s_y, k + 3, 0.0, top);

    // Plan: the body, every cell as an octagon, then the footing lines.
    const int h_count = 8 * na * nl + 4 + footing_point_count(b.subtype);
    h_x.assign(h_count, 0.0);
    h_y.assign(h_count, 0.0);
    set_point(h_x, h_y, 0, 0.0, 0.0);
    set_point(h_x, h_y, 1, c.wb[0], 0.0);
    set_point(h_x, h_y, 2, c.wb[0], c.wl[0]);
    set_point(h_x, h_y, 3, 0.0, c.wl[0]);
    const double e = c.ws[0];
    for (int i = 0; i < nl; i++) {
        double y = c.wl[1];
        for (int q = 0; q < i; q++) y += c.cell_w_along[q] + c.wl[2];
        for (int j = 0; j < na; j++) {
            double x = c.wb[2];
            for (int q = 0; q < j; q++) x += c.cell_w_across[q] + c.wb[3];
            const double a = c.cell_w_across[j], bl = c.cell_w_along[i];
            const int m = 8 * na * i + 4 + 8 * j;
            set_point(h_x, h_y, m, x, y + e);
            set_point(h_x, h_y, m + 1, x + e, y);
            set_point(h_x, h_y, m + 2, x + a - e, y);
            set_point(h_x, h_y, m + 3, x + a, y + e);
            set_point(h_x, h_y, m + 4, x + a, y + bl - e);
            set_point(h_x, h_y, m + 5, x + a - e, y + bl);
            set_point(h_x, h_y, m + 6, x + e, y + bl);
            set_point(h_x, h_y, m + 7, x, y + bl - e);
        }
    }
    const double l = -c.wb[1], r = c.wb[0] + c.wb[1], hl = -c.ws[2], hr = c.wb[0] + c.ws[2], len = c.wl[0];
    std::vector<double> fx, fy;
    switch (b.subtype) {
    case 1:
        fx = {l, l, r, r, hl, hl, hr, hr};
        break;
    case 2:
        fx = {l, l, r, r};
        break;
    case 3:
        fx = {l, l, hl, hl};
        break;
    case 4:
        fx = {l, l};
        break;
    case 6:
        fx = {r, r, hr, hr};
        break;
    case 7:
        fx = {r, r};
        break;
    default:
        break;
    }
    const int m0 = 8 * na * nl + 4;
    for (size_t q = 0; q < fx.size(); q++) set_point(h_x, h_y, m0 + static_cast<int>(q), fx[q], q % 2 == 0 ? 0.0 : len);
}

void measure_keson_extents(int slot) {
    const CaissonBody &c = block_table[slot].caisson;
    std::vector<double> x(c.outline_n), y(c.outline_n);
    for (int k = 0; k < c.outline_n; k++) {
        x[k] = section_x(c, k);
        y[k] = section_y(c, k);
    }
    measure_view(&kzm_section, x.data(), y.data(), c.outline_n);
    measure_view(&kzm_side, s_x.data(), s_y.data(), static_cast<int>(s_x.size()));
    measure_view(&kzm_plan, h_x.data(), h_y.data(), static_cast<int>(h_x.size()));
}

void place_keson_views(int slot) {
    (void)slot;
    place_views(keson_placement());
}

void draw_keson_outlines(int slot, FILE *f) {
    const BlockRec &b = block_table[slot];
    const CaissonBody &c = b.caisson;
    const int n = c.outline_n, na = c.cells_across, nl = c.cells_along;

    // Cross-section: the outline, then the cell walls of every cell across.
    for (int k = 0; k < n; k++) {
        int q = (k + 1) % n;
        draw_view_line(f, kzm_section, section_x(c, k), section_y(c, k), section_x(c, q), section_y(c, q));
    }
    for (int i = 0; i < na; i++) {
        if (b.shape == 2) {
            int first = n + 6 * i;
            for (int k = first; k < first + 5; k++) {
                draw_view_line(f, kzm_section, section_x(c, k), section_y(c, k), section_x(c, k + 1),
                               section_y(c, k + 1));
            }
        } else {
            int first = n + 4 * i;
            draw_view_line(f, kzm_section, section_x(c, first), section_y(c, first), section_x(c, first + 1),
                           section_y(c, first + 1));
            draw_view_line(f, kzm_section, section_x(c, first + 2), section_y(c, first + 2), section_x(c, first + 3),
                           section_y(c, first + 3));
        }
    }

    // Side view: the walk closed, then the top line over the cells.
    const int s_count = static_cast<int>(s_x.size());
    for (int k = 0; k < s_count; k++) draw_array_line(f, kzm_side, s_x, s_y, k, (k + 1) % s_count);
    draw_array_line(f, kzm_side, s_x, s_y, 3, s_count - 1);

    // Plan: the body, the cells, the footings of the subtype.
    for (int k = 0; k < 4; k++) draw_array_line(f, kzm_plan, h_x, h_y, k, (k + 1) % 4);
    for (int cell = 0; cell < na * nl; cell++) {
        int m = 4 + 8 * cell;
        for (int k = 0; k < 8; k++) draw_array_line(f, kzm_plan, h_x, h_y, m + k, m + (k + 1) % 8);
    }
    const int m0 = 8 * na * nl + 4;
    // The footing points stand in the order of the subtype's list; the lines
    // join a footing's two corners to the body's and draw its haunch line.
    auto left_lines = [&](int p) {
        draw_array_line(f, kzm_plan, h_x, h_y, 0, p);
        draw_array_line(f, kzm_plan, h_x, h_y, p + 1, p);
        draw_array_line(f, kzm_plan, h_x, h_y, p + 1, 3);
    };
    auto right_lines = [&](int p) {
        draw_array_line(f, kzm_plan, h_x, h_y, 1, p);
        draw_array_line(f, kzm_plan, h_x, h_y, p + 1, p);
        draw_array_line(f, kzm_plan, h_x, h_y, p + 1, 2);
    };
    auto haunch_line = [&](int p) { draw_array_line(f, kzm_plan, h_x, h_y, p, p + 1); };
    switch (b.subtype) {
    case 1:
        left_lines(m0);
        right_lines(m0 + 2);
        haunch_line(m0 + 4);
        haunch_line(m0 + 6);
        break;
    case 2:
        left_lines(m0);
        right_lines(m0 + 2);
        break;
    case 3:
        left_lines(m0);
        haunch_line(m0 + 2);
        break;
    case 4:
        left_lines(m0);
        break;
    case 6:
        right_lines(m0);
        haunch_line(m0 + 2);
        break;
    case 7:
        right_lines(m0);
        break;
    default:
        break;
    }
}

void draw_keson_views(int slot, FILE *f) {
    const BlockRec &b = block_table[slot];
    const CaissonBody &c = b.caisson;
    const int na = c.cells_across, nl = c.cells_along, subtype = b.subtype;
    const double e = c.ws[0];
    auto chain = [](const KzmView &view, const ChainPlace &place, const std::vector<double> &v, int flip) {
        return dim_chain_spec(CHAIN_PLAIN, view, place, v, flip);
    };

    // 1: footings, walls, haunches and cells across the bottom of the section.
    std::vector<double> v;
    add_left_footing(v, subtype, c);
    v.insert(v.end(), {c.wb[2], e, c.cell_w_across[0] - 2.0 * e});
    for (int j = 1; j < na; j++) v.insert(v.end(), {e, c.wb[3], e, c.cell_w_across[j] - 2.0 * e});
    v.insert(v.end(), {e, c.wb[2]});
    add_right_footing(v, subtype, c);
    std::vector<DimChainSpec> section = {chain(kzm_section, kBelowNear, v, -1)};
    // 2: walls and cells across the top, from the body's front face.
    v = {c.wb[2], c.cell_w_across[0]};
    for (int j = 1; j < na; j++) v.insert(v.end(), {c.wb[3], c.cell_w_across[j]});
    v.push_back(c.wb[2]);
    section.push_back(chain(kzm_section, kAboveNear, v, -1));
    section.back().start_x += has_front_footing(subtype) ? kzm_trunc(kzm_scale * c.wb[1]) : 0;
    // 3: overall width.
    section.push_back(chain(kzm_section, kAboveFar, overall_width(subtype, c), 1));
    // 4: footing, footing haunch, rest of the height.
    section.push_back(chain(kzm_section, kRightNear, {c.wh[2], c.ws[2], c.wh[0] - c.wh[2] - c.ws[2]}, -1));

    // 5: end walls, haunches, partitions and cells along the bottom.
    v = {c.wl[1], e, c.cell_w_along[0] - 2.0 * e};
    for (int i = 1; i < nl; i++) v.insert(v.end(), {e, c.wl[2], e, c.cell_w_along[i] - 2.0 * e});
    v.insert(v.end(), {e, c.wl[1]});
    std::vector<DimChainSpec> side = {chain(kzm_side, kBelowNear, v, -1)};
    // 6: walls and cells along the top.
    v = {c.wl[1], c.cell_w_along[0]};
    for (int i = 1; i < nl; i++) v.insert(v.end(), {c.wl[2], c.cell_w_along[i]});
    v.push_back(c.wl[1]);
    side.push_back(chain(kzm_side, kAboveNear, v, -1));
    // 7: block length.
    side.push_back(chain(kzm_side, kAboveFar, {c.wl[0]}, 1));
    // 8: bottom slab, haunch, rest of the height.
    side.push_back(chain(kzm_side, kRightNear, {c.wh[1], c.ws[1], c.wh[0] - c.wh[1] - c.ws[1]}, -1));
    // 9: the caisson's whole height.
    if (b.shape == 2) side.push_back(chain(kzm_side, kRightFar, {c.wh[0]}, -1));

    // 10: overall width.
    std::vector<DimChainSpec> plan = {chain(kzm_plan, kBelowNear, overall_width(subtype, c), 1)};
    // 11: width over the footings as one interval.
    if (subtype != 5) {
        double width = c.wb[0];
        if (subtype == 1 || subtype == 2) {
            width = 2.0 * c.wb[1] + c.wb[0];
        } else if (subtype == 3 || subtype == 4 || subtype == 6 || subtype == 7) {
            width = c.wb[0] + c.wb[1];
        }
        plan.push_back(chain(kzm_plan, kBelowFar, {width}, -1));
    }
    // 12: block length.
    plan.push_back(chain(kzm_plan, kRightNear, {c.wl[0]}, 1));

    plan_view_chains(section, side, plan);
    place_view_chains(f, KZM_SECTION, section);
    place_view_chains(f, KZM_SIDE, side);
    place_view_chains(f, KZM_PLAN, plan);
}
