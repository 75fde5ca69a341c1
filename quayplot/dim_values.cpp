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
#include "common/label_apart.h"
#include "common/label_review.h"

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
};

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
    return !label_is_clear(a.f, a.text, x, y, a.size, a.size, a.angle, apart, true);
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

// Free by the drawing's label rule (no text under it, no line through it).
// The rule's own test, not whether the rule would move the text: with the
// frame as the labels' room, a walk can find no place, and a text that is
// not free then stays unmoved.
bool is_free(const TextAsk &a, int x, int y) {
    return label_is_clear(a.f, a.text, x, y, a.size, a.size, a.angle, drawing_label_rule(a.size), false);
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
        (is_free(a, x, y) && !runs_into_text(a, x, y, a.size / 4) &&
         !label_runs_into_text(a.f, a.text, x, y, a.size, a.size, a.angle) &&
         pzk_box_inside(ink_at(a, x, y), kValueRoom))) {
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
    return place_label(a.f, a.text, x, y, a.size, a.size, a.angle, a.out_dx, a.out_dy);
}

// The value of a dimension at a place: whether it stands over its own
// interval or beyond the chain's ends, and, moved, within reach of its mark
// (a leader of at most kLabelReachHeights of its size).
bool value_stands_well(const TextAsk &a, const KzmDimension &d, LabelSpot spot) {
    const PzkBox b = ink_at(a, spot.x, spot.y);
    if (value_strays_from_interval(d.interval, d.chain, b)) return false;
    return !spot.moved || distance_to_box(b, d.mark_x, d.mark_y) <= kLabelReachHeights * a.size;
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

// A value whose middle, its anchor cut to whole units, stands half a unit
// off an interval a unit or two long: moved by a unit along the page where
// that puts it over its interval.
void nudge_onto_interval(const TextAsk &a, const KzmDimension &d, int *x, int *y) {
    if (!value_strays_from_interval(d.interval, d.chain, ink_at(a, *x, *y))) return;
    for (int dx : {-1, 1, 0}) {
        for (int dy : {-1, 1, 0}) {
            if (!value_strays_from_interval(d.interval, d.chain, ink_at(a, *x + dx, *y + dy))) {
                *x += dx;
                *y += dy;
                return;
            }
        }
    }
}

// A value asked for where the chain's rules put it, but with its middle over
// the next or the previous interval (an interval shorter than half the
// value, its value begun at its first tick or ended at its last): it is
// asked for centred over its own interval instead, moved along its chain.
void centre_on_interval(const TextAsk &a, const KzmDimension &d, int *x, int *y) {
    const PzkBox b = ink_at(a, *x, *y);
    const ChainAxis c = axis_of(d);
    if (!value_strays_from_interval(d.interval, d.chain, b) || c.length <= 0.0) return;
    const double t = (along(c, d.interval.x1, d.interval.y1) + along(c, d.interval.x2, d.interval.y2)) / 2.0 -
                     along(c, (b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0);
    *x += trunc_unit(t * c.ux);
    *y += trunc_unit(t * c.uy);
    nudge_onto_interval(a, d, x, y);
}

// Where the chains of the block being drawn run (set_kzm_chain_runs).
std::vector<PzkBox> kzm_chain_runs;

// The lines of what the drawing shows (outlines) that a leader runs across.
int outlines_crossed(const PzkSegment &l) {
    int n = 0;
    for (const PzkStroke &s : drawing_labels.strokes) {
        if (s.line_kind != PZK_SUBJECT) continue;
        double px, py;
        if (intersect_lines(l.x1, l.y1, l.x2, l.y2, s.x1, s.y1, s.x2, s.y2, &px, &py) == 0) n++;
    }
    return n;
}

// The texts the leader to a value at spot runs through: the number of
// dimension values, or -1 where it runs through another text (a view's
// title), which no leader may cross.
int texts_crossed(const TextAsk &a, const KzmDimension &d, LabelSpot spot) {
    const PzkSegment l = label_leader(a.text, spot, a.size, a.size, a.angle, d.mark_x, d.mark_y);
    int n = 0;
    for (const PzkWrittenText &t : drawing_labels.written) {
        if (t.ink < 0 || !pzk_line_crosses(drawing_labels.texts[t.ink].box, l.x1, l.y1, l.x2, l.y2)) continue;
        if (!t.dimension) return -1;
        n++;
    }
    return n;
}

// True when a value at spot stands square out from its mark: the mark lies
// along the chain within the length of its text.
bool in_line_with_mark(const TextAsk &a, const KzmDimension &d, LabelSpot spot) {
    const ChainAxis c = axis_of(d);
    const PzkBox b = ink_at(a, spot.x, spot.y);
    const double half = pzk_text_width(a.text, a.size) / 2.0;
    return std::fabs(along(c, (b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0) - along(c, d.mark_x, d.mark_y)) <= half;
}

// A place a crowded value is weighed at: its anchor and its leader's length.
struct RowPlace {
    double cost;
    int x, y;
};

// The place of a value whose chain is too crowded for it where it was asked
// for (at (x, y) at size `asked`, centred over its own interval), at the
// size a.size: over its interval (slid along it by at most half its length)
// or beyond the chain's ends, in the row it was asked for (its ink as far
// from the chain's line), the same row on the other side of the chain, or a
// row further out on either side by 1.2 times its size at a time, within
// reach of its mark. Of the places that are free, off the other views and
// off every chain's run (set_kzm_chain_runs), and whose leader runs through
// no text but dimension values, the one with the shortest leader, a leader
// that runs through a value or across an outline counted two sizes longer
// for each. False where none is.
bool find_row_place(const TextAsk &a, const KzmDimension &d, int x, int y, int asked, LabelSpot *spot) {
    const ChainAxis c = axis_of(d);
    if (c.length <= 0.0) return false;
    const int size = a.size, reach = kLabelReachHeights * size;
    const PzkBox ask = pzk_text_box(a.text, x, y, asked, asked, a.angle);
    const double ax = (ask.x0 + ask.x1) / 2.0, ay = (ask.y0 + ask.y1) / 2.0;
    // Square to the chain toward the side asked for, and the gap between the
    // chain's line and the near edge of the text's ink there.
    double nx = -c.uy, ny = c.ux;
    double across = (ax - c.x) * nx + (ay - c.y) * ny;
    if (across < 0.0) nx = -nx, ny = -ny, across = -across;
    const double gap = across - asked / 2.0;
    // The anchor of the text at this size, from the middle of its ink.
    const PzkBox own = ink_at(a, 0, 0);
    const double ox = (own.x0 + own.x1) / 2.0, oy = (own.y0 + own.y1) / 2.0;
    const double half = pzk_text_width(a.text, size) / 2.0;
    // Where the text's middle goes along the chain: over its own interval,
    // and beyond either end by half its size and more.
    double lo = along(c, d.interval.x1, d.interval.y1), hi = along(c, d.interval.x2, d.interval.y2);
    if (lo > hi) std::swap(lo, hi);
    std::vector<double> places_along;
    const double step = std::max(1, size / 10);
    const double mid = (lo + hi) / 2.0;
    places_along.push_back(mid);
    for (double t = step; mid - t >= lo; t += step) {
        places_along.push_back(mid - t);
        places_along.push_back(mid + t);
    }
    for (double t = size / 2.0; t <= reach; t += size / 2.0) {
        places_along.push_back(c.length + t + half);
        places_along.push_back(-t - half);
    }
    // How far the text's middle stands out from the chain's line: rows on
    // the side asked for (positive) and on the other side.
    const double pitch = size + size / 5;
    std::vector<double> rows;
    for (double k = 0; gap + k * pitch <= reach; k++) {
        rows.push_back(gap + size / 2.0 + k * pitch);
        rows.push_back(-(gap + size / 2.0 + k * pitch));
    }
    std::vector<RowPlace> places;
    for (double r : rows) {
        for (double s : places_along) {
            int px = trunc_unit(c.x + s * c.ux + r * nx - ox), py = trunc_unit(c.y + s * c.uy + r * ny - oy);
            nudge_onto_interval(a, d, &px, &py);
            const PzkBox b = ink_at(a, px, py);
            const double leader = distance_to_box(b, d.mark_x, d.mark_y);
            if (leader > reach || value_strays_from_interval(d.interval, d.chain, b)) continue;
            places.push_back({leader, px, py});
        }
    }
    // Among places as near, the one tried first: on the side asked for, in
    // the nearer row, over the middle of its interval.
    std::stable_sort(places.begin(), places.end(),
                     [](const RowPlace &p, const RowPlace &q) { return p.cost < q.cost; });
    bool found = false;
    RowPlace best{0.0, 0, 0};
    for (const RowPlace &p : places) {
        // A place whose leader alone is as long as the best so far, its
        // crossings counted, cannot be better.
        if (found && p.cost >= best.cost) break;
        const PzkBox b = ink_at(a, p.x, p.y);
        if (!pzk_box_inside(b, kValueRoom) || off_limits(b, a.view, a.within, true)) continue;
        bool on_run = false;
        for (const PzkBox &run : kzm_chain_runs) on_run = on_run || pzk_boxes_cover(b, run);
        if (on_run || runs_into_text(a, p.x, p.y, size / 2) || !is_free(a, p.x, p.y)) continue;
        const LabelSpot here{p.x, p.y, true};
        const PzkSegment l = label_leader(a.text, here, size, size, a.angle, d.mark_x, d.mark_y);
        const int texts = texts_crossed(a, d, here);
        if (texts < 0) continue;
        const double cost = p.cost + 2.0 * size * (texts + outlines_crossed(l));
        if (!found || cost < best.cost) {
            best = {cost, p.x, p.y};
            found = true;
        }
    }
    if (found) *spot = {best.x, best.y, true};
    return found;
}

}  // namespace

void set_kzm_chain_runs(const std::vector<PzkBox> &runs) { kzm_chain_runs = runs; }

void keep_kzm_values_clear(FILE *f) {
    keep_drawing_lines(f);
    keep_moved_labels_clear(f);
}

LabelSpot place_kzm_text(FILE *f, const char *text, int x, int y, int size, int angle, int out_dx, int out_dy,
                         const KzmView *view, bool within) {
    return place_asked_text(TextAsk{f, text, size, angle, out_dx, out_dy, view, within}, x, y);
}

void write_kzm_value(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                     const KzmView *view, bool within, const KzmDimension &d) {
    const int u = kzm_text_unit;
    TextAsk a{f, text, u, angle, out_dx, out_dy, view, within};
    LabelSpot spot = place_asked_text(a, x, y);
    if (f == drawing_labels.file && !value_stands_well(a, d, spot)) {
        // Over another interval, or too far from what it measures: centred
        // over its own interval in its row where that is free, else in a
        // row of its own further out, at its size or, where the chain is too
        // crowded for that, smaller, a tenth at a time down to half.
        centre_on_interval(a, d, &x, &y);
        if (is_free(a, x, y) && !runs_into_text(a, x, y, u / 4) &&
            !label_runs_into_text(f, text, x, y, u, u, angle) && pzk_box_inside(ink_at(a, x, y), kValueRoom)) {
            spot = {x, y, false};
        } else {
            for (int tenths = 10; tenths >= kLabelLeastTenths; tenths--) {
                TextAsk smaller = a;
                smaller.size = u * tenths / 10;
                LabelSpot row;
                if (!find_row_place(smaller, d, x, y, u, &row)) continue;
                // Set out in line with the middle of its interval beyond a
                // value nearer the chain, it reads as that interval's without
                // a leader, which would run through the nearer value.
                if (in_line_with_mark(smaller, d, row) && texts_crossed(smaller, d, row) > 0) row.moved = false;
                a = smaller;
                spot = row;
                break;
            }
        }
    }
    // Still in its row beside the middle of what it measures, a value needs
    // no leader to it.
    const PzkBox b = ink_at(a, spot.x, spot.y);
    const bool beside = out_dx == 0 ? spot.y == y && b.x0 <= d.mark_x && d.mark_x <= b.x1
                                    : spot.x == x && b.y0 <= d.mark_y && d.mark_y <= b.y1;
    if (beside) spot.moved = false;
    write_label(f, text, spot, a.size, a.size, angle, d.mark_x, d.mark_y);
    note_dimension_value(f, d.interval, d.chain);
}
