// The dimension chains: inner ticks, arrowheads and the labels of every
// interval, each label placed in its interval or, when it does not fit, beside
// it by a fixed order of rules. The label rules judge the room before an
// interval from the third interval on only, and the vertical chain with
// arrowheads draws inner ticks of 10 units like the plain ones: drawings kept
// from earlier runs look so, and new ones must match them.
#include "quayplot/dim_chain.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "quayplot/dim_values.h"

namespace {

struct ChainWriter {
    bool vertical;
    int tick_half;   // half-length of an inner tick
    bool arrows;     // arrowheads in intervals of 100 units or more
    int decimals;    // decimals of the labels
};

// Room of interval i with the interval `step` away (drawing units): the
// neighbour's length when there is one, else 200.
int room_after(const double *intervals, int n, int i, int w, int step) {
    if (i + step <= n - 1) return w + kzm_trunc(kzm_scale * intervals[i + step]);
    return w + 200;
}

// Room before: the interval `step` before is counted only from interval
// step + 1 on (so the second interval sees 200 before it).
int room_before(const double *intervals, int i, int w, int step) {
    if (i >= step + 1) return w + kzm_trunc(kzm_scale * intervals[i - step]);
    return w + 200;
}

void draw_arrowheads(FILE *f, const ChainWriter &c, int line, int tick, int w) {
    if (!c.vertical) {
        int a = tick - w, b = tick;
        pzk_line(f, a, line, a + 35, line - 10, 0, 2, PZK_DIMENSION);
        pzk_line(f, a, line, a + 35, line + 10, 0, 2, PZK_DIMENSION);
        pzk_line(f, b, line, b - 35, line - 10, 0, 2, PZK_DIMENSION);
        pzk_line(f, b, line, b - 35, line + 10, 0, 2, PZK_DIMENSION);
    } else {
        int a = tick + w, b = tick;
        pzk_line(f, line, a, line - 10, a - 35, 0, 2, PZK_DIMENSION);
        pzk_line(f, line, a, line + 10, a - 35, 0, 2, PZK_DIMENSION);
        pzk_line(f, line, b, line - 10, b + 35, 0, 2, PZK_DIMENSION);
        pzk_line(f, line, b, line + 10, b + 35, 0, 2, PZK_DIMENSION);
    }
}

// Plain chains (two decimals) and chains with arrowheads (three decimals);
// the vertical chain with arrowheads keeps the plain chain's ticks.
ChainWriter plain_writer(bool vertical) { return {vertical, kzm_offset(0.2), false, 2}; }
ChainWriter arrows_writer(bool vertical) { return {vertical, kzm_offset(vertical ? 0.2 : 0.3), true, 3}; }

// Every tick of a chain of n intervals, `length` units long, as a place
// along it (0 its first end, 1 its last): a value in the chain's row stands
// over none of them. An absent part has no tick.
std::vector<double> chain_ticks(int n, const double *intervals, int length) {
    std::vector<double> ticks{0.0};
    double reached = 0.0;
    for (int i = 0; i < n; i++) {
        reached += intervals[i];
        if (intervals[i] <= 0.0) continue;
        ticks.push_back(length == 0 ? 0.0 : static_cast<double>(kzm_trunc(reached * kzm_scale)) / length);
    }
    return ticks;
}

// The chain's values belong to `view` (none for a chain written alone) and
// step out to the side `outward` of the chain, away from the view.
int write_chain(const ChainWriter &c, int start_x, int start_y, int n, const double *intervals, int flip, FILE *f,
                const KzmView *view, int outward) {
    const int u = kzm_text_unit;
    const int line = c.vertical ? start_x : start_y;
    const int start = c.vertical ? start_y : start_x;
    int side = 1;
    int last_tick = start;
    double sum = 0.0;
    double total = 0.0;
    for (int i = 0; i < n; i++) total += intervals[i];
    const int end = c.vertical ? start - kzm_trunc(total * kzm_scale) : start + kzm_trunc(total * kzm_scale);
    const PzkSegment chain = c.vertical ? PzkSegment{line, start, line, end} : PzkSegment{start, line, end, line};
    const std::vector<double> ticks = chain_ticks(n, intervals, std::abs(end - start));
    for (int i = 0; i < n; i++) {
        sum += intervals[i];
        if (intervals[i] <= 0.0) continue;  // an absent part: no tick, no label
        int w = kzm_trunc(kzm_scale * intervals[i]);
        int reach = kzm_trunc(sum * kzm_scale);
        int tick = c.vertical ? start - reach : start + reach;

        if (i < n - 1) {
            if (c.vertical) {
                pzk_line(f, line - c.tick_half, tick, line + c.tick_half, tick, 0, 2, PZK_DIMENSION);
            } else {
                pzk_line(f, tick, line - c.tick_half, tick, line + c.tick_half, 0, 2, PZK_DIMENSION);
            }
        }
        if (c.arrows && w >= 100) draw_arrowheads(f, c, line, tick, w);

        std::string label = format_dim_label(intervals[i], c.decimals);
        int lw = static_cast<int>(label.size() / 2) * u;
        int next = room_after(intervals, n, i, w, 1);
        int prev = room_before(intervals, i, w, 1);
        int next2 = room_after(intervals, n, i, w, 2);
        int prev2 = room_before(intervals, i, w, 2);
        int p = 0;
        switch (choose_label_place(w, lw, next, prev, next2, prev2, u)) {
        case LABEL_CENTRED:
            p = c.vertical ? (last_tick + tick) / 2 + lw / 2 : (last_tick + tick) / 2 - lw / 2;
            break;
        case LABEL_AT_START:
            p = last_tick;
            break;
        case LABEL_AT_END:
            p = c.vertical ? tick + lw : tick - lw;
            break;
        }
        int q = side > 0 ? line - kzm_offset(0.4) : line + kzm_offset(1.4);
        // A value that collides steps out away from the view or slides along
        // its row, with a leader back to the middle of its interval; one
        // wider than its interval, which in the row would stand over its
        // ticks, stands in a row further out or past the chain's end.
        int mark = (last_tick + tick) / 2;
        const KzmDimension d = c.vertical ? KzmDimension{{line, last_tick, line, tick}, chain, line, mark, ticks}
                                          : KzmDimension{{last_tick, line, tick, line}, chain, mark, line, ticks};
        const int x = c.vertical ? q : p, y = c.vertical ? p : q;
        const int out_dx = c.vertical ? outward : 0, out_dy = c.vertical ? 0 : outward;
        if (w > lw) {
            write_kzm_value(f, label.c_str(), x, y, c.vertical ? 90 : 0, out_dx, out_dy, view, false, d);
        } else {
            write_kzm_value_out(f, label.c_str(), x, y, c.vertical ? 90 : 0, out_dx, out_dy, view, d);
        }
        side *= flip;
        last_tick = tick;
    }
    return 0;
}

}  // namespace

std::string format_dim_label(double value, int decimals) {
    int size = snprintf(nullptr, 0, "%1.*f", decimals, value);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    snprintf(&text[0], text.size(), "%1.*f", decimals, value);
    text.resize(static_cast<size_t>(size));
    return text;
}

LabelPlace choose_label_place(int w, int lw, int next, int prev, int next2, int prev2, int u) {
    if (w > lw) return LABEL_CENTRED;
    if (next > lw + u / 2) return LABEL_AT_START;
    if (prev > lw + u / 2) return LABEL_AT_END;
    if (next + prev - w > lw) return LABEL_CENTRED;
    if (prev2 > next2) return LABEL_AT_END;
    if (prev2 < next2) return LABEL_AT_START;
    return LABEL_CENTRED;
}

int draw_dim_chain_h(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f) {
    return write_chain(plain_writer(false), start_x, start_y, n, intervals, flip, f, nullptr, 1);
}

int draw_dim_chain_v(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f) {
    return write_chain(plain_writer(true), start_x, start_y, n, intervals, flip, f, nullptr, 1);
}

int draw_dim_chain_h3(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f) {
    return write_chain(arrows_writer(false), start_x, start_y, n, intervals, flip, f, nullptr, 1);
}

int draw_dim_chain_v3(int start_x, int start_y, int n, const double *intervals, int flip, FILE *f) {
    return write_chain(arrows_writer(true), start_x, start_y, n, intervals, flip, f, nullptr, 1);
}

void place_dim_chain(FILE *f, ChainStyle style, const KzmView &view, const ChainPlace &place,
                     const std::vector<double> &intervals, int flip) {
    place_dim_chain_from(f, style, view, place, view.origin_x, intervals, flip);
}

void place_dim_chain_from(FILE *f, ChainStyle style, const KzmView &view, const ChainPlace &place, int start_x,
                          const std::vector<double> &intervals, int flip) {
    double total = 0.0;
    for (double v : intervals) total += v;
    const int n = static_cast<int>(intervals.size());
    const int reach = kzm_trunc(total * kzm_scale);
    if (place.side == CHAIN_BELOW || place.side == CHAIN_ABOVE) {
        int edge = place.side == CHAIN_BELOW ? view.origin_y : view_top(view);
        int dir = place.side == CHAIN_BELOW ? 1 : -1;
        int line = edge + dir * place.line;
        int ya = edge + dir * place.tick_a, yb = edge + dir * place.tick_b;
        int x0 = start_x, x1 = start_x + reach;
        pzk_line(f, x0, ya, x0, yb, 0, 2, PZK_DIMENSION);
        pzk_line(f, x1, ya, x1, yb, 0, 2, PZK_DIMENSION);
        pzk_line(f, x0, line, x1, line, 0, 2, PZK_DIMENSION);
        const ChainWriter w = style == CHAIN_PLAIN ? plain_writer(false) : arrows_writer(false);
        write_chain(w, x0, line, n, intervals.data(), flip, f, &view, dir);
    } else {
        int edge = place.side == CHAIN_RIGHT ? view_right(view) : view.origin_x;
        int dir = place.side == CHAIN_RIGHT ? 1 : -1;
        int line = edge + dir * place.line;
        int xa = edge + dir * place.tick_a, xb = edge + dir * place.tick_b;
        int y0 = view.origin_y, y1 = view.origin_y - reach;
        pzk_line(f, xa, y0, xb, y0, 0, 2, PZK_DIMENSION);
        pzk_line(f, xa, y1, xb, y1, 0, 2, PZK_DIMENSION);
        pzk_line(f, line, y0, line, y1, 0, 2, PZK_DIMENSION);
        const ChainWriter w = style == CHAIN_PLAIN ? plain_writer(true) : arrows_writer(true);
        write_chain(w, line, y0, n, intervals.data(), flip, f, &view, dir);
    }
}

DimChainSpec dim_chain_spec(ChainStyle style, const KzmView &view, const ChainPlace &place,
                            const std::vector<double> &intervals, int flip) {
    return {style, &view, place, view.origin_x, intervals, flip};
}

void plan_dim_chains(const std::vector<DimChainSpec> &chains) {
    std::vector<PzkBox> runs;
    for (const DimChainSpec &c : chains) {
        double total = 0.0;
        for (double v : c.intervals) total += v;
        const int reach = kzm_trunc(total * kzm_scale);
        const int near = std::min(c.place.tick_a, c.place.tick_b), far = std::max(c.place.tick_a, c.place.tick_b);
        const KzmView &v = *c.view;
        switch (c.place.side) {
        case CHAIN_BELOW:
            runs.push_back({c.start_x, v.origin_y + near, c.start_x + reach, v.origin_y + far});
            break;
        case CHAIN_ABOVE:
            runs.push_back({c.start_x, view_top(v) - far, c.start_x + reach, view_top(v) - near});
            break;
        case CHAIN_RIGHT:
            runs.push_back({view_right(v) + near, v.origin_y - reach, view_right(v) + far, v.origin_y});
            break;
        case CHAIN_LEFT:
            runs.push_back({v.origin_x - far, v.origin_y - reach, v.origin_x - near, v.origin_y});
            break;
        }
    }
    set_kzm_chain_runs(runs);
}

void place_dim_chains(FILE *f, const std::vector<DimChainSpec> &chains) {
    for (const DimChainSpec &c : chains) {
        place_dim_chain_from(f, c.style, *c.view, c.place, c.start_x, c.intervals, c.flip);
    }
}

void plan_view_chains(const std::vector<DimChainSpec> &section, const std::vector<DimChainSpec> &side,
                      const std::vector<DimChainSpec> &plan) {
    std::vector<DimChainSpec> every = section;
    every.insert(every.end(), side.begin(), side.end());
    every.insert(every.end(), plan.begin(), plan.end());
    plan_dim_chains(every);
}

void place_view_chains(FILE *f, KzmViewKind kind, const std::vector<DimChainSpec> &chains) {
    draw_view_title(f, kind);
    place_dim_chains(f, chains);
}
