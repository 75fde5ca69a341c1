// The values of the dimension drawings placed by the drawing's label rule.
// Narrow walls, small haunches, footings and many cells crowd a chain's
// values: one that would print over another, run into it end to end or lie
// on a line takes the nearest place that is free within the page frame, as a
// drafter moves a value that does not fit its span beside it or out to a row
// of its own.
#include "quayplot/dim_values.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/drawing_file.h"
#include "common/label_apart.h"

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

}  // namespace

void keep_kzm_values_clear(FILE *f) {
    keep_drawing_lines(f);
    keep_moved_labels_clear(f);
}

LabelSpot place_kzm_text(FILE *f, const char *text, int x, int y, int size, int angle, int out_dx, int out_dy,
                         const KzmView *view, bool within) {
    const TextAsk a{f, text, size, angle, out_dx, out_dy, view, within};
    // Two texts less than half a one-byte character apart end to end read
    // as one; further apart they read as two. A value keeps a quarter of its
    // size off the texts along its row, and runs into none in line with it
    // by the writer's own measure: 12 units between two values of size 50
    // still read as one ("2.352.35").
    if (f != drawing_labels.file ||
        (is_free(a, x, y) && !runs_into_text(a, x, y, size / 4) &&
         !label_runs_into_text(f, text, x, y, size, size, angle) && pzk_box_inside(ink_at(a, x, y), kValueRoom))) {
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
    const int own = within ? 0 : pzk_text_width(text, size) / size;
    const int row = within ? 0 : (drawing_labels.sheet_width + drawing_labels.sheet_height) / size;
    if (find_place(a, x, y, own, true, &spot) || find_place(a, x, y, row, true, &spot) ||
        find_place(a, x, y, row, false, &spot)) {
        return spot;
    }
    // No place in the frame: the rule's own next free place out, beyond it,
    // rather than over another text.
    return place_label(f, text, x, y, size, size, angle, out_dx, out_dy);
}

void write_kzm_value(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                     const KzmView *view, bool within, int mark_x, int mark_y) {
    const int u = kzm_text_unit;
    LabelSpot spot = place_kzm_text(f, text, x, y, u, angle, out_dx, out_dy, view, within);
    // Still in its row beside the middle of what it measures, a value needs
    // no leader to it.
    const PzkBox b = pzk_text_box(text, spot.x, spot.y, u, u, angle);
    const bool beside = out_dx == 0 ? spot.y == y && b.x0 <= mark_x && mark_x <= b.x1
                                    : spot.x == x && b.y0 <= mark_y && mark_y <= b.y1;
    if (beside) spot.moved = false;
    write_label(f, text, spot, u, u, angle, mark_x, mark_y);
}
