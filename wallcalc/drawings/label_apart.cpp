// The label rule of the ground reaction drawings and the graphs, with the
// room a label keeps from the texts in line with it and from the marks
// beside it.
#include "wallcalc/drawings/label_apart.h"

#include <algorithm>
#include <cstdlib>

#include "platform/shift_jis.h"

namespace {

int direction(int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// Whether the first and the last character of a text's ink are one-byte
// ones: a two-byte character keeps its own room about its glyph, and a text
// ending in one is not read with the next.
void narrow_ends(const char *text, bool *first_narrow, bool *last_narrow) {
    bool seen = false;
    *first_narrow = *last_narrow = false;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c != 0; c++) {
        bool narrow = true;
        if (is_cp932_lead_byte(*c)) {
            narrow = false;
            if (c[1] == 0) break;
            c++;
        } else if (*c == '\\' && (c[1] == 'U' || c[1] == 'D')) {
            c++;
            continue;
        } else if (*c == ' ') {
            continue;
        }
        if (!seen) *first_narrow = narrow;
        *last_narrow = narrow;
        seen = true;
    }
}

// True when a label (its ink, its text) and a text on the page stand in line
// (the same way along the page, sharing half the smaller height across) with
// less than `spacing` between their inks along it, the label's character
// that meets the text a one-byte one.
bool in_line_closer_than(const PzkTextInk &a, const char *text, int angle, const PzkTextInk &b, int spacing) {
    if (a.along_x != b.along_x) return false;
    const bool x = a.along_x;
    int across = x ? std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0)
                   : std::min(a.box.x1, b.box.x1) - std::max(a.box.x0, b.box.x0);
    if (2 * across < std::min(a.h, b.h)) return false;
    int a0 = x ? a.box.x0 : a.box.y0, b0 = x ? b.box.x0 : b.box.y0;
    int gap = x ? std::max(a.box.x0, b.box.x0) - std::min(a.box.x1, b.box.x1)
                : std::max(a.box.y0, b.box.y0) - std::min(a.box.y1, b.box.y1);
    if (gap >= spacing) return false;
    // The label's end toward the text: its low end along the page when the
    // text lies before it. A text at 0 or 270 degrees runs toward the high
    // end, at 90 or 180 toward the low one.
    bool first_narrow, last_narrow;
    narrow_ends(text, &first_narrow, &last_narrow);
    int q = pzk_text_quarter(angle);
    bool forward = q == 0 || q == 3;
    bool low_narrow = forward ? first_narrow : last_narrow, high_narrow = forward ? last_narrow : first_narrow;
    return b0 < a0 ? low_narrow : high_narrow;
}

}  // namespace

int apart_spacing(int w) { return (w + 3) / 4; }

PzkTextInk mark_ink(const PzkBox &box) {
    // Less a unit on every side: a mark that only reaches a text's edge (an
    // angle mark's tip at the foot of a value) leaves it alone.
    PzkTextInk ink;
    ink.box = box;
    if (box.x1 - box.x0 > 2 && box.y1 - box.y0 > 2) ink.box = {box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    return ink;
}

bool label_stands_apart(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, const LabelRule &rule,
                        const std::vector<PzkTextInk> *marks, const std::vector<PzkSegment> *outlines) {
    if (!drawing_is_recorded(f)) return true;
    if (!label_is_clear(f, text, spot.x, spot.y, w, h, angle, rule, spot.moved)) return false;
    if (outlines != nullptr) {
        const PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
        for (const PzkSegment &l : *outlines) {
            if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return false;
        }
    }
    // The marks as the texts are where a label is asked for: its cell alone,
    // no spacing; a mark beside a label is no text it could be read with.
    LabelRule off_marks;
    off_marks.ahead = marks;
    off_marks.lines_where_asked = false;
    if (!label_is_clear(f, text, spot.x, spot.y, w, h, angle, off_marks, false)) return false;
    const PzkTextInk ink = pzk_text_ink(text, spot.x, spot.y, w, h, angle);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (in_line_closer_than(ink, text, angle, t, apart_spacing(w))) return false;
    }
    return true;
}

LabelSpot place_label_apart(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                            int n, const LabelRule &rule, const std::vector<PzkTextInk> *marks,
                            const std::vector<PzkSegment> *outlines) {
    LabelSpot spot{x, y, false};
    if (!drawing_is_recorded(f) || label_stands_apart(f, text, spot, w, h, angle, rule, marks, outlines)) return spot;
    long long best = -1;
    for (int k = 0; k < n; k++) {
        const int dx = direction(ways[k].dx), dy = direction(ways[k].dy);
        int sx = x + dx * h, sy = y + dy * h;
        // The walk of the rule, on past each place it finds where the label
        // would cover a mark or stand end to end with a text in line.
        while (find_label_place(f, text, &sx, &sy, w, h, angle, dx, dy, rule)) {
            if (label_stands_apart(f, text, LabelSpot{sx, sy, true}, w, h, angle, rule, marks, outlines)) {
                long long far = std::llabs(static_cast<long long>(sx) - x) + std::llabs(static_cast<long long>(sy) - y);
                if (best < 0 || far < best) {
                    best = far;
                    spot = LabelSpot{sx, sy, true};
                }
                break;
            }
            sx += dx * h;
            sy += dy * h;
        }
    }
    return spot;
}
