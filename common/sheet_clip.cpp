// The frame as the last bound of a drawing's geometry. Most drawings choose
// a scale that holds what they draw; a typo in an input (a block letter's
// place, a vertex, a level metres off) can still carry a line past the page
// frame, beyond what the report composer prints. Such a line is cut where it
// leaves the frame and marked there as broken, the way a draughtsman stops a
// long member; what lies wholly beyond is left out.
#include "common/sheet_clip.h"

#include <algorithm>
#include <cmath>

#include "common/line_breaks.h"
#include "common/text_ink.h"

namespace {

bool point_within(const PzkBox &b, int x, int y) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; }

int clamp_to(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// The point at t along the stroke, rounded to a unit and held within the frame.
void point_at(const PzkStroke &s, double t, const PzkBox &fr, int *x, int *y) {
    *x = clamp_to(static_cast<int>(std::lround(s.x1 + (static_cast<double>(s.x2) - s.x1) * t)), fr.x0, fr.x1);
    *y = clamp_to(static_cast<int>(std::lround(s.y1 + (static_cast<double>(s.y2) - s.y1) * t)), fr.y0, fr.y1);
}

// The break mark at a cut end (x, y) of a line running inward along (ux,
// uy): a zigzag across it, a sixth of its size inside the cut, its three
// strokes held within the frame.
void add_break_mark(DrawingChanges *c, size_t k, int x, int y, double ux, double uy, const PzkBox &fr) {
    const double m = kFrameBreakMark;
    const double px = x + ux * (m / 6 + 1), py = y + uy * (m / 6 + 1);
    const double nx = -uy, ny = ux;
    const double pts[4][2] = {{px - nx * m / 2, py - ny * m / 2},
                              {px - ux * m / 6 - nx * m / 6, py - uy * m / 6 - ny * m / 6},
                              {px + ux * m / 6 + nx * m / 6, py + uy * m / 6 + ny * m / 6},
                              {px + nx * m / 2, py + ny * m / 2}};
    int q[4][2];
    for (int i = 0; i < 4; i++) {
        q[i][0] = clamp_to(static_cast<int>(std::lround(pts[i][0])), fr.x0, fr.x1);
        q[i][1] = clamp_to(static_cast<int>(std::lround(pts[i][1])), fr.y0, fr.y1);
    }
    for (int i = 0; i < 3; i++) {
        add_stroke_after_stroke(c, PzkStroke{'L', q[i][0], q[i][1], q[i + 1][0], q[i + 1][1], 0, 1, 0, 1, 1}, k);
    }
}

bool mark_within(const PzkMark &m, const PzkBox &fr) {
    if (m.kind == 'A') {
        return m.x[0] - m.r >= fr.x0 && m.x[0] + m.r <= fr.x1 && m.y[0] - m.r >= fr.y0 && m.y[0] + m.r <= fr.y1;
    }
    for (int i = 0; i < 3; i++) {
        if (!point_within(fr, m.x[i], m.y[i])) return false;
    }
    return true;
}

}  // namespace

void keep_drawing_in_frame(DrawingChanges *c) {
    const PzkBox fr = drawing_labels.frame;
    std::vector<PzkStroke> &strokes = drawing_labels.strokes;
    const size_t n = c->first_new_stroke, all = strokes.size();
    for (size_t k = 0; k < all; k++) {
        PzkStroke s = strokes[k];
        if (c->stroke_dropped[k]) continue;
        if (s.line_kind == PZK_FRAME || (point_within(fr, s.x1, s.y1) && point_within(fr, s.x2, s.y2))) continue;
        // A stroke as written is found in the file by its ends; one added at
        // the close (a leader to a mark beyond the frame) is not in it yet.
        if (k < n && c->as_written.empty()) c->as_written.assign(strokes.begin(), strokes.begin() + static_cast<long>(n));
        c->changed = true;
        double t0 = 0.0, t1 = 1.0;
        if (!pzk_clip_line(fr, s.x1, s.y1, s.x2, s.y2, &t0, &t1) || t1 <= t0) {
            c->stroke_dropped[k] = true;
            c->beyond_frame[k] = true;
            continue;
        }
        const bool cut_start = t0 > 0.0, cut_end = t1 < 1.0;
        const double len = std::hypot(static_cast<double>(s.x2) - s.x1, static_cast<double>(s.y2) - s.y1);
        const double ux = (s.x2 - s.x1) / len, uy = (s.y2 - s.y1) / len;
        PzkStroke cut = s;
        point_at(s, t0, fr, &cut.x1, &cut.y1);
        point_at(s, t1, fr, &cut.x2, &cut.y2);
        // An arrow keeps only the heads that are still on the page: a head
        // at a cut end would point at nothing.
        if (s.kind == 'Y') cut = arrow_piece(cut, s.heads == 2 && !cut_start, !cut_end);
        strokes[k] = cut;
        int x, y;
        if (cut_start) {
            point_at(s, t0, fr, &x, &y);
            add_break_mark(c, k, x, y, ux, uy, fr);
        }
        if (cut_end) {
            point_at(s, t1, fr, &x, &y);
            add_break_mark(c, k, x, y, -ux, -uy, fr);
        }
    }
    for (size_t m = 0; m < drawing_labels.marks.size(); m++) {
        if (!mark_within(drawing_labels.marks[m], fr)) {
            c->mark_dropped[m] = true;
            c->changed = true;
        }
    }
}
