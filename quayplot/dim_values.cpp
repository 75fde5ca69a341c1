// The values of the dimension drawings placed by the drawing's label rule.
// Narrow walls, small haunches, footings and many cells crowd a chain's
// values: one that would print over another, run into it end to end or lie
// on a line takes the nearest place that is free within the page frame, as a
// drafter moves a value that does not fit its span beside it or out to a row
// of its own. A value always stands over its own interval or beyond its
// chain's ends, never over the next interval, where it would read as that
// one's: where its chain is too crowded for that in its own row, it stands
// in a row further out, over its interval, with a leader to it.
#include "quayplot/dim_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/label_review.h"
#include "common/leader_reading.h"

namespace {

// The page frame below the title band: no value may leave it.
constexpr PzkBox kValueRoom = {100, 500, 4000, 6200};

// A text asked for on the drawing: its drawing, text, size and angle, the
// side it steps out to, its view and whether it may stand within it.
struct TextAsk {
    FILE *f;
    const char *text;
    int size, angle, out_dx, out_dy;
    const KzmView *view;
    bool within;
    LabelSubject subject;  // a dimension's interval; a view's title names nothing
};

// The request for the text at (x, y) by a rule: what it names, and what it
// keeps clear of.
LabelRequest ask_request(const TextAsk &a, int x, int y, const LabelRule &rule, bool named) {
    LabelRequest r = label_request(a.text, x, y, a.size, a.size, a.angle, named ? a.subject : LabelSubject());
    r.rule = rule;
    return r;
}

PzkBox view_box(const KzmView &v) { return {v.origin_x, view_top(v), view_right(v), v.origin_y}; }

// Where the chains of a view run, drawn yet or not: their lines 2u and 4.2u
// below and above it, 2.4u and 4.6u right of it and 2u left of it, each with
// the reach of its end ticks (0.3u) to either side.
std::vector<PzkBox> chain_runs(const KzmView &v) {
    const int reach = kzm_offset(0.3);
    const int left = v.origin_x, right = view_right(v), top = view_top(v), bottom = v.origin_y;
    std::vector<PzkBox> runs;
    for (double k : {2.0, 4.2}) {
        for (int line : {bottom + kzm_offset(k), top - kzm_offset(k)}) {
            runs.push_back({left - reach, line - reach, right + reach, line + reach});
        }
    }
    for (int line : {right + kzm_offset(2.4), right + kzm_offset(4.6), left - kzm_offset(2.0)}) {
        runs.push_back({line - reach, top - reach, line + reach, bottom + reach});
    }
    return runs;
}

// True when the value at (x, y) stands over a text already on the drawing,
// or in line with one closer than `room` end to end: the two would read as
// one number.
bool runs_into_text(const TextAsk &a, int x, int y, int room) {
    LabelRule apart;
    apart.spacing = room;
    apart.apart = true;
    return !label_fits(a.f, ask_request(a, x, y, apart, false), x, y, true);
}

// Around a view its chains and their values: 5.6u below it and above it
// (the plan has no chain above it), 6u right of it and 3.4u left of it.
PzkBox view_zone(const KzmView &v) {
    PzkBox z = view_box(v);
    z.x0 -= kzm_offset(3.4);
    z.x1 += kzm_offset(6.0);
    if (&v != &kzm_plan) z.y0 -= kzm_offset(5.6);
    z.y1 += kzm_offset(5.6);
    return z;
}

// Where a moved value may not stand: on a view (but its own where it may
// stand within it), where it would read as a part of the block, and, unless
// the page leaves it no other place, among another view's chains, where it
// would read as one of theirs.
bool off_limits(const PzkBox &b, const KzmView *view, bool within, bool zones) {
    for (const KzmView *v : {&kzm_section, &kzm_side, &kzm_plan}) {
        if (v == view && within) continue;
        if (pzk_boxes_cover(b, v != view && zones ? view_zone(*v) : view_box(*v))) return true;
    }
    return false;
}

// A moved value keeps off the runs of the chains: a chain drawn after it
// would strike it through.
bool on_a_chain_run(const PzkBox &b) {
    for (const KzmView *v : {&kzm_section, &kzm_side, &kzm_plan}) {
        for (const PzkBox &run : chain_runs(*v)) {
            if (pzk_boxes_cover(b, run)) return true;
        }
    }
    return false;
}

PzkBox ink_at(const TextAsk &a, int x, int y) { return pzk_text_box(a.text, x, y, a.size, a.size, a.angle); }

// Free by the drawing's label rule (no text under it, no line through it)
// and, a value, over no tick of its chain in the chain's row and over no
// other interval. The rule's own test, not whether the rule would move the
// text: with the frame as the labels' room, a walk can find no place, and a
// text that is not free then stays unmoved.
bool is_free(const TextAsk &a, int x, int y) {
    return label_fits(a.f, ask_request(a, x, y, drawing_label_rule(a.size), true), x, y, false);
}

// The nearest place around (x, y) where a moved text may stand: slid along
// its row by i steps of its size, no more than `slide` steps, and stepped
// out by j, in its own row first among equals. It keeps a one-byte
// character from the texts in line with it and off the runs of the chains.
// Stepping out ends at the frame and where the text may not stand: beyond
// there its leader would cross a view or another view's chains. False when
// no such place is left.
bool find_place(const TextAsk &a, int x, int y, int slide, bool zones, LabelSpot *spot) {
    const int step = a.size;
    const int along_dx = a.out_dx == 0 ? 1 : 0, along_dy = a.out_dx == 0 ? 0 : 1;
    std::vector<bool> ended(2 * slide + 1, false);
    for (int d = 1; std::find(ended.begin(), ended.end(), false) != ended.end(); d++) {
        for (int j = 0; j <= d; j++) {
            const int along = d - j;
            if (along > slide) continue;
            for (int i : {along, -along}) {
                if (ended[i + slide]) continue;
                const int cx = x + (i * along_dx + j * a.out_dx) * step, cy = y + (i * along_dy + j * a.out_dy) * step;
                const PzkBox b = ink_at(a, cx, cy);
                if (!pzk_box_inside(b, kValueRoom) || off_limits(b, a.view, a.within, zones)) {
                    ended[i + slide] = true;
                } else if (!on_a_chain_run(b) && !runs_into_text(a, cx, cy, a.size / 2) && is_free(a, cx, cy)) {
                    *spot = {cx, cy, true};
                    return true;
                }
                if (i == 0) break;
            }
        }
    }
    return false;
}


// The place of a text asked for at (x, y): there when it is free, else the
// nearest free place the walks find, else the rule's own.
LabelSpot place_asked_text(const TextAsk &a, int x, int y) {
    // Two texts less than half a one-byte character apart end to end read
    // as one; further apart they read as two. A value keeps a quarter of its
    // size off the texts along its row, and runs into none in line with it
    // by the writer's own measure: 12 units between two values of size 50
    // still read as one ("2.352.35").
    if (a.f != drawing_labels.file ||
        (is_free(a, x, y) && !runs_into_text(a, x, y, a.size / 4) && pzk_box_inside(ink_at(a, x, y), kValueRoom))) {
        return {x, y, false};
    }
    // A text slides by no more than its own length: further on it would
    // stand over its neighbour's span and push the next one on, down the
    // whole row; it steps out to a row of its own instead. Only where the
    // frame holds no such place (a view squeezed small beside a long one)
    // does it slide on along the row, and then, last, stand among another
    // view's chains.
    LabelSpot spot;
    // A text standing within its view (an inclined dimension of the
    // section) steps out along its dimension only: sideways it would stand
    // on its own arrow.
    const int own = a.within ? 0 : pzk_text_width(a.text, a.size) / a.size;
    const int row = a.within ? 0 : (drawing_labels.sheet_width + drawing_labels.sheet_height) / a.size;
    if (find_place(a, x, y, own, true, &spot) || find_place(a, x, y, row, true, &spot) ||
        find_place(a, x, y, row, false, &spot)) {
        return spot;
    }
    // No place in the frame: the rule's own next free place out, beyond it,
    // rather than over another text.
    LabelRequest r = ask_request(a, x, y, drawing_label_rule(a.size), false);
    label_way(r, a.out_dx, a.out_dy);
    return place_label(a.f, r);
}

// A dimension's chain as a direction on the page: its first end, the unit
// vector along it and its length.
struct ChainAxis {
    double x, y, ux, uy, length;
};

ChainAxis axis_of(const KzmDimension &d) {
    const double dx = static_cast<double>(d.chain.x2) - d.chain.x1, dy = static_cast<double>(d.chain.y2) - d.chain.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0) return {static_cast<double>(d.chain.x1), static_cast<double>(d.chain.y1), 1.0, 0.0, 0.0};
    return {static_cast<double>(d.chain.x1), static_cast<double>(d.chain.y1), dx / length, dy / length, length};
}

double along(const ChainAxis &c, double x, double y) { return (x - c.x) * c.ux + (y - c.y) * c.uy; }

// Where the chains of the block being drawn run (set_kzm_chain_runs).
std::vector<PzkBox> kzm_chain_runs;

// The ticks of d's chain as places along it: those given, else its
// interval's ends.
std::vector<double> ticks_of(const KzmDimension &d) {
    if (!d.ticks.empty()) return d.ticks;
    return {along_chain(d.chain, d.interval.x1, d.interval.y1), along_chain(d.chain, d.interval.x2, d.interval.y2)};
}

// The values of d's chain written so far: their intervals and inks.
struct ChainValue {
    PzkSegment interval;
    PzkBox ink;
};
std::vector<ChainValue> values_written(const KzmDimension &d) {
    std::vector<ChainValue> values;
    for (const PzkWrittenText &t : drawing_labels.written) {
        if (!t.dimension || t.ink < 0) continue;
        if (t.chain.x1 != d.chain.x1 || t.chain.y1 != d.chain.y1 || t.chain.x2 != d.chain.x2 ||
            t.chain.y2 != d.chain.y2) {
            continue;
        }
        values.push_back({t.interval, drawing_labels.texts[t.ink].box});
    }
    return values;
}

// True when a value of d at ink b, of size s, reads as its interval's in its
// chain: over its own interval or beyond the chain's ends, over no tick in
// the chain's row, and in the order of the intervals against the values
// written before it.
bool reads_in_chain(const KzmDimension &d, const std::vector<double> &ticks, const std::vector<ChainValue> &earlier,
                    const PzkBox &b, int s) {
    if (value_strays_from_interval(d.interval, d.chain, b)) return false;
    if (value_straddles_tick(d.chain, b, s, ticks.data(), static_cast<int>(ticks.size()))) return false;
    for (const ChainValue &v : earlier) {
        if (values_out_of_order(d.chain, v.interval, v.ink, d.interval, b, s)) return false;
    }
    return true;
}

// The texts the leader from d's mark to a value at ink b (its angle given,
// of size s) runs through, or -1 where it lies along a line: none where the
// value stands within a text height of its mark and needs no leader.
int leader_crossings(const KzmDimension &d, const PzkBox &b, int angle, int s) {
    return label_leader_crossings(b, angle, s, d.mark_x, d.mark_y, nullptr);
}

// True when a value of the ask at (x, y) stands where a moved value may: in
// the frame, off the views and every chain's run, free by the drawing's rule
// and a character apart from the texts in line with it.
bool free_for_value(const TextAsk &a, int x, int y) {
    const PzkBox b = ink_at(a, x, y);
    if (!pzk_box_inside(b, kValueRoom) || off_limits(b, a.view, a.within, true)) return false;
    for (const PzkBox &run : kzm_chain_runs) {
        if (pzk_boxes_cover(b, run)) return false;
    }
    return !runs_into_text(a, x, y, a.size / 2) && is_free(a, x, y);
}

// A place a value is weighed at: its anchor and what taking it costs (its
// distance from its mark, two sizes more for each text its leader crosses).
struct ValuePlace {
    double cost;
    int x, y;
};

// The places of a value of the ask at its size (a.size) whose middle is
// (m_along, m_across) in the chain's axes (across: along the normal (nx, ny)).
void add_place(const TextAsk &a, const ChainAxis &c, double nx, double ny, double m_along, double m_across,
               const KzmDimension &d, int reach, std::vector<ValuePlace> *places) {
    const PzkBox own = ink_at(a, 0, 0);
    const double ox = (own.x0 + own.x1) / 2.0, oy = (own.y0 + own.y1) / 2.0;
    const int px = trunc_unit(c.x + m_along * c.ux + m_across * nx - ox);
    const int py = trunc_unit(c.y + m_along * c.uy + m_across * ny - oy);
    const double leader = distance_to_box(ink_at(a, px, py), d.mark_x, d.mark_y);
    if (leader <= reach) places->push_back({leader, px, py});
}

// The places a value wider than its interval may take, at the ask's size:
// in rows further out than three quarters of its size from the chain's line
// on either side, 1.2 sizes apart, its middle over its interval's middle (or
// slid along it by tenths of its size); and past the chain's end nearer its
// interval, a quarter of its size and more beyond it, in the chain's own row
// and the rows further out. The side asked for (the side of (x, y)) first.
std::vector<ValuePlace> places_out(const TextAsk &a, const KzmDimension &d, int x, int y, int reach) {
    std::vector<ValuePlace> places;
    const ChainAxis c = axis_of(d);
    if (c.length <= 0.0) return places;
    const int s = a.size;
    const PzkBox ask = ink_at(a, x, y);
    double nx = -c.uy, ny = c.ux;
    if ((ask.x0 + ask.x1) / 2.0 * nx + (ask.y0 + ask.y1) / 2.0 * ny < c.x * nx + c.y * ny) nx = -nx, ny = -ny;
    const double half = pzk_text_width(a.text, s) / 2.0;
    double lo = along(c, d.interval.x1, d.interval.y1), hi = along(c, d.interval.x2, d.interval.y2);
    if (lo > hi) std::swap(lo, hi);
    const double mid = (lo + hi) / 2.0;
    std::vector<double> over{mid};
    const double step = std::max(1, s / 10);
    for (double t = step; mid - t >= lo; t += step) {
        over.push_back(mid - t);
        over.push_back(mid + t);
    }
    // Rows: the ink's near edge as far from the chain's line.
    const double row0 = std::floor(0.75 * s) + 2.0, pitch = s + s / 5;
    const double near_end = mid < c.length / 2.0 ? 0.0 : c.length, out = near_end == 0.0 ? -1.0 : 1.0;
    for (double gap = row0; gap <= reach; gap += pitch) {
        for (double side : {1.0, -1.0}) {
            for (double t : over) add_place(a, c, side * nx, side * ny, t, gap + s / 2.0, d, reach, &places);
        }
    }
    // Past the end only the end's own interval and the next one in: the
    // leader of one further in would run past the ticks of those between,
    // and the values of those would have to stand further out still.
    int between = 0;
    for (double t : ticks_of(d)) {
        const double at = t * c.length;
        if (near_end == 0.0 ? at < lo - 0.5 : at > hi + 0.5) between++;
    }
    for (double gap : {row0, row0 + pitch}) {
        for (double side : {1.0, -1.0}) {
            for (double t = s / 4.0; t <= reach && between <= 2; t += s / 2.0) {
                add_place(a, c, side * nx, side * ny, near_end + out * (t + half), gap + s / 2.0, d, reach, &places);
            }
        }
    }
    // Among places as near, the one tried first.
    std::stable_sort(places.begin(), places.end(),
                     [](const ValuePlace &p, const ValuePlace &q) { return p.cost < q.cost; });
    return places;
}

// The best place among the ask's places out where its value reads as its
// interval's and is free: the nearest whose leader crosses no text (and,
// with crossing, where none is, the nearest counting two sizes for each
// text its leader runs through); none whose leader lies along a line.
bool best_place_out(const TextAsk &a, const KzmDimension &d, int x, int y, int reach, bool crossing,
                    LabelSpot *spot) {
    const std::vector<double> ticks = ticks_of(d);
    const std::vector<ChainValue> earlier = values_written(d);
    bool found = false;
    double best = 0.0;
    for (const ValuePlace &p : places_out(a, d, x, y, reach)) {
        if (found && p.cost >= best) break;
        const PzkBox b = ink_at(a, p.x, p.y);
        if (!reads_in_chain(d, ticks, earlier, b, a.size) || !free_for_value(a, p.x, p.y)) continue;
        const int n = leader_crossings(d, b, a.angle, a.size);
        if (n < 0 || (n > 0 && !crossing)) continue;
        const double cost = p.cost + 2.0 * a.size * n;
        if (!found || cost < best) {
            *spot = {p.x, p.y, true};
            best = cost;
            found = true;
        }
    }
    return found;
}

// The subject of d's value.
LabelSubject value_subject(const KzmDimension &d) { return subject_interval(d.interval, d.chain); }

// The value written at the spot at the ask's size, with its leader from d's
// mark where it stands a text height or more from it.
void write_value(const TextAsk &a, const KzmDimension &d, LabelSpot spot) {
    LabelRequest r = label_request(a.text, spot.x, spot.y, a.size, a.size, a.angle, value_subject(d));
    label_mark(r, d.mark_x, d.mark_y);
    write_label(a.f, r, spot);
}

// The place of a value wider than its interval, or of one that reads
// nowhere in its row: its places out at its size, then smaller, a tenth at
// a time down to seven tenths, then at its size with a leader through a
// value. False where none is.
bool place_out(TextAsk *a, const KzmDimension &d, int x, int y, LabelSpot *spot) {
    const int u = a->size, reach = kLabelReachHeights * u;
    for (bool crossing : {false, true}) {
        for (int tenths = 10; tenths >= kReadableTenths; tenths--) {
            TextAsk smaller = *a;
            smaller.size = u * tenths / 10;
            if (best_place_out(smaller, d, x, y, reach, crossing, spot)) {
                *a = smaller;
                return true;
            }
            if (crossing) break;
        }
    }
    return false;
}

}  // namespace

void set_kzm_chain_runs(const std::vector<PzkBox> &runs) { kzm_chain_runs = runs; }

void keep_kzm_values_clear(FILE *f) {
    keep_drawing_lines(f);
    keep_moved_labels_clear(f);
}

LabelSpot place_kzm_text(FILE *f, const char *text, int x, int y, int size, int angle, int out_dx, int out_dy,
                         const KzmView *view, bool within) {
    return place_asked_text(TextAsk{f, text, size, angle, out_dx, out_dy, view, within, LabelSubject()}, x, y);
}

void write_kzm_value(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                     const KzmView *view, bool within, const KzmDimension &d) {
    TextAsk a{f, text, kzm_text_unit, angle, out_dx, out_dy, view, within, value_subject(d)};
    LabelSpot spot = place_asked_text(a, x, y);
    if (f == drawing_labels.file) {
        const PzkBox b = ink_at(a, spot.x, spot.y);
        const bool reads = reads_in_chain(d, ticks_of(d), values_written(d), b, a.size) &&
                           (!spot.moved || distance_to_box(b, d.mark_x, d.mark_y) <= kLabelReachHeights * a.size);
        if (!reads && !place_out(&a, d, x, y, &spot)) spot = {x, y, false};
    }
    write_value(a, d, spot);
}

void write_kzm_value_out(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                         const KzmView *view, const KzmDimension &d) {
    TextAsk a{f, text, kzm_text_unit, angle, out_dx, out_dy, view, false, value_subject(d)};
    LabelSpot spot{x, y, false};
    if (f == drawing_labels.file && !place_out(&a, d, x, y, &spot)) spot = place_asked_text(a, x, y);
    write_value(a, d, spot);
}
