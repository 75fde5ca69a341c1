// Labels of the section drawings that stand among lines (dimension ticks,
// soil boundaries, the ground line and its load): the rule they are placed
// by, whose moved label also keeps off the lines the drawing names, those it
// draws after the label included, and inside the page frame; a label asked
// for outside that room is brought into it first. A column of labels pushed
// apart along the page is held inside the frame. The marks a drawing draws
// (filled angle marks, force dots, arrowheads) count as texts placed ahead.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/drawing_file.h"
#include "wallcalc/drawings/label_apart.h"
#include "wallcalc/drawings/section_drawing.h"

LabelRule section_label_rule(int c, const std::vector<PzkSegment> *lines, const PzkBox &room) {
    LabelRule rule;
    rule.glyph_area = true;
    rule.spacing = c / 2;
    rule.lines = lines;
    rule.marks = true;
    rule.room = room;
    // Past as many steps as the frame is long no place lies inside the room;
    // the walk tries one more.
    rule.steps = (PZK_LABEL_ROOM.x1 + PZK_LABEL_ROOM.y1) / c + 2;
    return rule;
}

void write_label_among(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                       std::vector<PzkSegment> *lines) {
    write_label(f, text, spot, w, h, angle, mark_x, mark_y);
    if (spot.moved && lines != nullptr) lines->push_back(label_leader(text, spot, w, h, angle, mark_x, mark_y));
}

void hold_column_in_frame(int *at, const int *gap, int n, int lowest, int highest) {
    if (n <= 0 || at[n - 1] <= lowest) return;
    at[n - 1] = lowest;
    for (int i = n - 2; i >= 0; i--) at[i] = std::min(at[i], at[i + 1] - gap[i]);
    if (at[0] >= highest) return;
    // More labels than the frame holds apart: spread evenly from the top.
    const int span = lowest - highest;
    for (int i = 0; i < n; i++) at[i] = n == 1 ? lowest : highest + static_cast<int>(static_cast<long long>(span) * i / (n - 1));
}

namespace {

// The least shift along one page axis that brings [lo, hi] inside [from, to];
// a span longer than the room keeps its start edge at the room's.
int shift_into(int lo, int hi, int from, int to) {
    if (lo < from || hi - lo > to - from) return from - lo;
    return hi > to ? to - hi : 0;
}

}  // namespace

namespace {

// The place asked for brought into the rule's room by the least shift along
// the page.
void hold_in_room(const char *text, int *x, int *y, int w, int h, int angle, const LabelRule &rule) {
    const PzkBox cell = pzk_text_box(text, *x, *y, w, h, angle);
    const PzkBox &room = rule.room;
    if (room.x0 >= room.x1 || room.y0 >= room.y1) return;
    *x += shift_into(cell.x0, cell.x1, room.x0, room.x1);
    *y += shift_into(cell.y0, cell.y1, room.y0, room.y1);
}

}  // namespace

LabelSpot walk_label_in_room(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                             int n, const LabelRule &rule) {
    int hx = x, hy = y;
    hold_in_room(text, &hx, &hy, w, h, angle, rule);
    LabelSpot spot{hx, hy, hx != x || hy != y};
    long long best = -1;
    for (int k = 0; k < n; k++) {
        const int dx = ways[k].dx > 0 ? 1 : (ways[k].dx < 0 ? -1 : 0), dy = ways[k].dy > 0 ? 1 : (ways[k].dy < 0 ? -1 : 0);
        int sx = hx + dx * h, sy = hy + dy * h;
        if (!find_label_place_apart(f, text, &sx, &sy, w, h, angle, dx, dy, rule)) continue;
        const long long far = std::llabs(static_cast<long long>(sx) - hx) + std::llabs(static_cast<long long>(sy) - hy);
        if (best < 0 || far < best) {
            spot = LabelSpot{sx, sy, true};
            best = far;
        }
    }
    return spot;
}

LabelSpot place_label_in_room(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                              int n, const LabelRule &rule) {
    int hx = x, hy = y;
    hold_in_room(text, &hx, &hy, w, h, angle, rule);
    if (label_is_clear(f, text, hx, hy, w, h, angle, rule, false) && !label_runs_into_text(f, text, hx, hy, w, h, angle)) {
        return LabelSpot{hx, hy, hx != x || hy != y};
    }
    return walk_label_in_room(f, text, x, y, w, h, angle, ways, n, rule);
}

PzkTextInk triangle_mark(int x1, int y1, int x2, int y2, int x3, int y3) {
    return mark_ink({std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3})});
}

std::vector<FilledTriangle> marks_ahead;

bool text_covers_marks_ahead(const char *text, int x, int y, int w, int h, int angle) {
    for (const FilledTriangle &t : marks_ahead) {
        if (text_covers_triangle(text, x, y, w, h, angle, t)) return true;
    }
    return false;
}

std::vector<PzkTextInk> marks_ahead_inks(void) {
    std::vector<PzkTextInk> inks;
    for (const FilledTriangle &t : marks_ahead) inks.push_back(triangle_mark(t));
    return inks;
}

PzkTextInk triangle_mark(const FilledTriangle &t) { return triangle_mark(t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]); }

bool text_covers_triangle(const char *text, int x, int y, int w, int h, int angle, const FilledTriangle &t) {
    const PzkBox b = pzk_text_box(text, x, y, w, h, angle);
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return false;
    for (int k = 0; k < 3; k++) {
        const int n = (k + 1) % 3;
        if (pzk_point_inside(b, t.x[k], t.y[k]) || pzk_line_crosses(b, t.x[k], t.y[k], t.x[n], t.y[n])) return true;
    }
    // A box wholly inside the triangle: its centre on the inner side of
    // every edge.
    const double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
    bool below = false, above = false;
    for (int k = 0; k < 3; k++) {
        const int n = (k + 1) % 3;
        const double side = (t.x[n] - t.x[k]) * (cy - t.y[k]) - (t.y[n] - t.y[k]) * (cx - t.x[k]);
        below = below || side < 0;
        above = above || side > 0;
    }
    return !(below && above);
}

void spread_label_column(const int *x, int *at, int n, int push, int lowest, int highest) {
    std::vector<int> gap(n > 0 ? static_cast<size_t>(n) : 0, push);
    int p = 0;
    for (int i = 0; i < n; i++) {
        // A label closer than the push to the one before is pushed on.
        at[i] = x[i] - p < push ? p + push : x[i];
        p = at[i];
    }
    hold_column_in_frame(at, gap.data(), n, lowest, highest);
}

namespace {

// True when a label at (x, y) of size s is clear by the section rule for its
// size and runs into no text end to end.
bool section_label_fits(FILE *f, const char *text, int x, int y, int s, int angle,
                        const std::vector<PzkSegment> *lines) {
    const LabelRule rule = section_label_rule(s, lines);
    return label_is_clear(f, text, x, y, s, s, angle, rule, true) && !label_runs_into_text(f, text, x, y, s, s, angle);
}

}  // namespace

bool place_on_level_line(FILE *f, const char *text, int line_x, int x, int y, int c, int from, int to,
                         const std::vector<PzkSegment> *lines, LabelSpot *spot, int *size) {
    if (!drawing_is_recorded(f) || c <= 0) return false;
    const int gap = line_x - x;
    for (int tenths = 10; tenths >= kLabelLeastTenths; tenths--) {
        const int s = std::max(1, c * tenths / 10);
        // The same gap from the line on either side: above it the glyphs
        // rise from the baseline at x, below it they rise to the line.
        const int xs[2] = {x, line_x + gap + s};
        const int step = std::max(1, s / 4);
        for (int k = 0;; k++) {
            bool inside = false;
            for (int sign : {1, -1}) {
                if (k == 0 && sign < 0) continue;
                const int ay = y + sign * k * step;
                const PzkBox ink = pzk_text_box(text, x, ay, s, s, 90);
                if (ink.y0 < from || ink.y1 > to) continue;
                inside = true;
                for (int ax : xs) {
                    if (!section_label_fits(f, text, ax, ay, s, 90, lines)) continue;
                    *spot = LabelSpot{ax, ay, false};
                    *size = s;
                    return true;
                }
            }
            if (!inside && k > 0) break;
        }
    }
    return false;
}
