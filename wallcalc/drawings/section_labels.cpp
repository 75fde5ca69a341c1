// Labels of the section drawings that stand among lines (dimension ticks,
// soil boundaries, the ground line and its load): the label rule of the
// drawing writer, whose moved label also keeps off the lines the drawing
// names, those it draws after the label included, and inside the page frame.
// A column of labels pushed apart along the page is held inside the frame.
#include <algorithm>
#include <cstdlib>

#include "common/drawing_file.h"
#include "platform/text_file.h"
#include "wallcalc/drawings/section_drawing.h"

namespace {

bool inside(const PzkBox &b, const PzkBox &room) {
    return b.x0 >= room.x0 && b.y0 >= room.y0 && b.x1 <= room.x1 && b.y1 <= room.y1;
}

// The ink of a label within the cell that pzk_text_box gives: its glyphs
// stand on the baseline, but keep a tenth of their size clear of the cell's
// top and of both its ends. Two cells that only touch at a corner do not put
// one text over the other.
PzkBox ink_of(const char *text, int x, int y, int w, int h, int angle) {
    PzkBox b = pzk_text_box(text, x, y, w, h, angle);
    const int m = h / 10;
    if (b.x1 - b.x0 <= 2 * m || b.y1 - b.y0 <= 2 * m) return b;
    switch (((angle % 360 + 360) % 360 + 45) / 90 % 4) {
        case 1:  // glyphs toward smaller x, the text toward smaller y
            return {b.x0 + m, b.y0 + m, b.x1, b.y1 - m};
        case 2:  // glyphs toward larger y, the text toward smaller x
            return {b.x0 + m, b.y0, b.x1 - m, b.y1 - m};
        case 3:  // glyphs toward larger x, the text toward larger y
            return {b.x0, b.y0 + m, b.x1 - m, b.y1 - m};
        default:  // glyphs toward smaller y, the text toward larger x
            return {b.x0 + m, b.y0 + m, b.x1 - m, b.y1};
    }
}

// Free of the texts on the drawing, tested with `room` (the label's ink or
// more), and of the lines, tested with the label's whole cell: the writer
// breaks a line at every cell it runs through, so a label keeps its cell off
// the lines.
bool free_of(const PzkBox &room, const PzkBox &cell, const std::vector<PzkSegment> &lines) {
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t.box)) return false;
    }
    for (const PzkSegment &l : lines) {
        if (pzk_line_crosses(cell, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    return true;
}

// The ink lengthened by m at both ends of the baseline.
PzkBox lengthened(PzkBox b, int angle, int m) {
    if (((angle % 360 + 360) % 360 + 45) / 90 % 2 == 1) return {b.x0, b.y0 - m, b.x1, b.y1 + m};
    return {b.x0 - m, b.y0, b.x1 + m, b.y1};
}

// Labels are placed only on the drawing whose texts the writer records, and
// not on one whose writing is dropped.
bool records_labels(FILE *f) { return f != nullptr && f == drawing_labels.file && !output_discarded(f); }

}  // namespace

bool label_fits(FILE *f, const char *text, int x, int y, int w, int h, int angle, const std::vector<PzkSegment> &lines) {
    return !records_labels(f) || free_of(ink_of(text, x, y, w, h, angle), pzk_text_box(text, x, y, w, h, angle), lines);
}

bool find_free_place(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                     const std::vector<PzkSegment> &lines, const PzkBox &room) {
    if (!records_labels(f) || h <= 0 || (dx == 0 && dy == 0)) return false;
    dx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    dy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    // Every step moves the label by its height; past as many steps as the
    // page is long, no place along the way lies inside the room. A moved label
    // keeps a one-byte character's room from the texts in line with it, so
    // that two labels end to end never read as one.
    const int steps = (LABEL_ROOM.x1 + LABEL_ROOM.y1) / h + 1;
    for (int k = 0; k <= steps; k++) {
        const int nx = *x + k * dx * h, ny = *y + k * dy * h;
        const PzkBox cell = pzk_text_box(text, nx, ny, w, h, angle);
        if (!inside(cell, room) || !free_of(lengthened(ink_of(text, nx, ny, w, h, angle), angle, w / 2), cell, lines)) {
            continue;
        }
        *x = nx;
        *y = ny;
        return true;
    }
    return false;
}

LabelSpot place_label_among(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                            const std::vector<PzkSegment> &lines, const PzkBox &room) {
    LabelSpot spot;
    spot.x = x;
    spot.y = y;
    if (label_fits(f, text, x, y, w, h, angle, lines)) return spot;
    int nx = x + (dx > 0 ? h : (dx < 0 ? -h : 0)), ny = y + (dy > 0 ? h : (dy < 0 ? -h : 0));
    if (find_free_place(f, text, &nx, &ny, w, h, angle, dx, dy, lines, room)) {
        spot.x = nx;
        spot.y = ny;
        spot.moved = true;
    }
    return spot;
}

LabelSpot place_label_nearer(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                             const std::vector<PzkSegment> &lines, const PzkBox &room) {
    LabelSpot ahead = place_label_among(f, text, x, y, w, h, angle, dx, dy, lines, room);
    LabelSpot back = place_label_among(f, text, x, y, w, h, angle, -dx, -dy, lines, room);
    if (!back.moved) return ahead;
    if (!ahead.moved) return back;
    // Of the two free places the one less far from the place asked for; the
    // first direction where they lie as far.
    auto far = [&](const LabelSpot &s) { return std::abs(s.x - x) + std::abs(s.y - y); };
    return far(back) < far(ahead) ? back : ahead;
}

void write_label_among(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                       std::vector<PzkSegment> *lines) {
    write_label(f, text, spot, w, h, angle, mark_x, mark_y);
    if (!spot.moved || lines == nullptr) return;
    // The leader as write_label draws it, from the mark to the nearest point
    // of the label (its breaks at texts aside).
    const PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
    lines->push_back({mark_x, mark_y, std::min(std::max(mark_x, b.x0), b.x1), std::min(std::max(mark_y, b.y0), b.y1)});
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
