// The ink of texts on a drawing's page and the tests that the label rule and
// the line breaks make with it: lengths along a baseline, ink boxes, texts
// over texts, boxes within boxes and lines through boxes.
#include "common/text_ink.h"

#include <algorithm>
#include <string>
#include <cstring>
#include <climits>
#include <initializer_list>
#include <cmath>

namespace {

// The half-widths of a text, counted: a one-byte character is one, a
// two-byte one two; "\U" and "\D" take none. Also the places of the first
// and last other than a blank and whether they are one-byte ones (all set
// to start afresh by the caller).
void count_each_half(const char *text, long long *halves_out, long long *first_out, long long *last_out,
                     bool *narrow_first_out, bool *narrow_last_out) {
    long long &halves = *halves_out, &first = *first_out, &last = *last_out;
    bool &narrow_first = *narrow_first_out, &narrow_last = *narrow_last_out;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c != 0; c++) {
        // A CP932 lead byte takes its trail byte along; the trail may be 0x5C,
        // which is then part of the character, not a mark.
        if ((*c >= 0x81 && *c <= 0x9F) || (*c >= 0xE0 && *c <= 0xFC)) {
            if (first < 0) first = halves;
            halves += 2;
            last = halves;
            narrow_last = false;
            if (c[1] == 0) break;
            c++;
        } else if (*c == '\\' && (c[1] == 'U' || c[1] == 'D')) {
            c++;
        } else {
            if (*c != ' ') {
                if (first < 0) {
                    first = halves;
                    narrow_first = true;
                }
                last = halves + 1;
                narrow_last = true;
            }
            halves += 1;
        }
    }
}

// The half-widths of a text along its baseline (count_each_half). *lead
// counts the one-byte blanks before the first other character and *ink the
// half-widths up to the last other character (both 0 for a text of blanks
// only); *first_narrow and *last_narrow tell whether those two characters
// are one-byte ones.
long long count_halves(const char *text, long long *lead, long long *ink, bool *first_narrow = nullptr,
                       bool *last_narrow = nullptr) {
    // A label's search measures one text at many places: the last text's
    // count is kept.
    static struct {
        bool kept = false;
        std::string text;
        long long halves = 0, first = -1, last = 0;
        bool narrow_first = false, narrow_last = false;
    } seen;
    if (!seen.kept || std::strcmp(text, seen.text.c_str()) != 0) {
        seen.kept = true;
        seen.text = text;
        seen.halves = 0;
        seen.first = -1;
        seen.last = 0;
        seen.narrow_first = seen.narrow_last = false;
        count_each_half(text, &seen.halves, &seen.first, &seen.last, &seen.narrow_first, &seen.narrow_last);
    }
    const long long first = seen.first, last = seen.last;
    if (lead != nullptr) *lead = first < 0 ? 0 : first;
    if (ink != nullptr) *ink = last;
    if (first_narrow != nullptr) *first_narrow = first >= 0 && seen.narrow_first;
    if (last_narrow != nullptr) *last_narrow = first >= 0 && seen.narrow_last;
    return seen.halves;
}

int clamp_int(long long v) { return static_cast<int>(std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX)); }

}  // namespace

int pzk_text_width(const char *text, int w) {
    long long width = (count_halves(text, nullptr, nullptr) * w + 1) / 2;
    return width > INT_MAX ? INT_MAX : static_cast<int>(width);
}

int fit_text_size(const char *text, int size, int room) {
    int s = size;
    while (s > 1 && pzk_text_width(text, s) > room) s--;
    return s;
}

PzkBox pzk_text_box(const char *text, int x, int y, int w, int h, int angle) {
    long long lead = 0, ink = 0;
    count_halves(text, &lead, &ink);
    // The ink starts at the start of its first character and ends at the end
    // of its last, rounded outward.
    long long a0 = lead * w / 2;
    long long a1 = (ink * w + 1) / 2;
    if (ink == 0) a1 = a0;
    long long bx = x, by = y;
    PzkBox b;
    switch (pzk_text_quarter(angle)) {
        case 1:
            b = {clamp_int(bx - h), clamp_int(by - a1), x, clamp_int(by - a0)};
            break;
        case 2:
            b = {clamp_int(bx - a1), y, clamp_int(bx - a0), clamp_int(by + h)};
            break;
        case 3:
            b = {x, clamp_int(by + a0), clamp_int(bx + h), clamp_int(by + a1)};
            break;
        default:
            b = {clamp_int(bx + a0), clamp_int(by - h), clamp_int(bx + a1), y};
            break;
    }
    return b;
}

int pzk_text_quarter(int angle) { return ((angle % 360 + 360) % 360 + 45) / 90 % 4; }

bool pzk_text_upright(int angle) { return pzk_text_quarter(angle) % 2 == 1; }

PzkTextInk pzk_text_ink(const char *text, int x, int y, int w, int h, int angle) {
    PzkTextInk ink;
    ink.box = pzk_text_box(text, x, y, w, h, angle);
    ink.w = w;
    ink.h = h;
    ink.quarter = pzk_text_quarter(angle);
    ink.along_x = !pzk_text_upright(angle);
    bool first = false, last = false;
    count_halves(text, nullptr, nullptr, &first, &last);
    // At 0 and 270 degrees the text runs toward larger page coordinates, its
    // first character at the lower end; at 90 and 180 the other way.
    bool forward = ink.quarter == 0 || ink.quarter == 3;
    ink.narrow_low = forward ? first : last;
    ink.narrow_high = forward ? last : first;
    return ink;
}

namespace {

// The run along a text's baseline that another must share with it to hide
// part of it: more than a one-byte character (half its width w), or its
// whole length when it is shorter; and across, more than the tenth of its
// height that a cell leaves empty above its glyphs.
int least_run(const PzkTextInk &t) {
    int length = t.along_x ? t.box.x1 - t.box.x0 : t.box.y1 - t.box.y0;
    return std::min(t.w / 2 + 1, length);
}

int least_across(const PzkTextInk &t) { return t.h / 10 + 1; }

}  // namespace

bool pzk_texts_clash(const PzkTextInk &a, const PzkTextInk &b) {
    int share_x = std::min(a.box.x1, b.box.x1) - std::max(a.box.x0, b.box.x0);
    int share_y = std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0);
    if (share_x <= 0 || share_y <= 0) return false;
    // What each text needs shared along page x and along page y to be
    // unreadable; of the two texts the smaller need counts.
    int need_x = std::min(a.along_x ? least_run(a) : least_across(a), b.along_x ? least_run(b) : least_across(b));
    int need_y = std::min(a.along_x ? least_across(a) : least_run(a), b.along_x ? least_across(b) : least_run(b));
    return share_x >= need_x && share_y >= need_y;
}

bool pzk_texts_run_together(const PzkTextInk &a, const PzkTextInk &b) {
    if (a.quarter != b.quarter) return false;
    const bool x = a.along_x;
    // Across: the two must stand in line, sharing half the smaller height.
    const int across = x ? std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0)
                         : std::min(a.box.x1, b.box.x1) - std::max(a.box.x0, b.box.x0);
    if (2 * across < std::min(a.h, b.h)) return false;
    // Along: the earlier along the page, then the later.
    const int a0 = x ? a.box.x0 : a.box.y0, a1 = x ? a.box.x1 : a.box.y1;
    const int b0 = x ? b.box.x0 : b.box.y0, b1 = x ? b.box.x1 : b.box.y1;
    const bool a_first = a0 < b0 || (a0 == b0 && a1 <= b1);
    const PzkTextInk &early = a_first ? a : b, &late = a_first ? b : a;
    const int e0 = a_first ? a0 : b0, e1 = a_first ? a1 : b1, l0 = a_first ? b0 : a0, l1 = a_first ? b1 : a1;
    // End to end: the later begins past the middle of the earlier and ends
    // past its end (one over the other is a clash, not a run).
    if (2 * (l0 - e0) < e1 - e0 || l1 <= e1) return false;
    if (4 * (l0 - e1) >= std::min(a.w, b.w)) return false;
    return early.narrow_high && late.narrow_low;
}

bool pzk_texts_read_on(const PzkTextInk &a, const PzkTextInk &b) {
    if (a.quarter != b.quarter || pzk_texts_run_together(a, b)) return false;
    const bool x = a.along_x;
    const int lo = x ? std::max(a.box.y0, b.box.y0) : std::max(a.box.x0, b.box.x0);
    const int hi = x ? std::min(a.box.y1, b.box.y1) : std::min(a.box.x1, b.box.x1);
    if (4 * (hi - lo) < std::min(a.h, b.h)) return false;
    PzkTextInk a2 = a, b2 = b;
    for (PzkTextInk *t : {&a2, &b2}) {
        int &t0 = x ? t->box.y0 : t->box.x0, &t1 = x ? t->box.y1 : t->box.x1;
        t0 = x ? std::min(a.box.y0, b.box.y0) : std::min(a.box.x0, b.box.x0);
        t1 = x ? std::max(a.box.y1, b.box.y1) : std::max(a.box.x1, b.box.x1);
    }
    return pzk_texts_run_together(a2, b2);
}

namespace {

// The separation of a box and a triangle along one direction (nx, ny): true
// when their projections on it overlap by no more than nothing.
bool apart_along(double nx, double ny, const double bx[4], const double by[4], const int x[3], const int y[3]) {
    double b0 = 1e300, b1 = -1e300, t0 = 1e300, t1 = -1e300;
    for (int k = 0; k < 4; k++) {
        double p = nx * bx[k] + ny * by[k];
        b0 = std::min(b0, p);
        b1 = std::max(b1, p);
    }
    for (int k = 0; k < 3; k++) {
        double p = nx * x[k] + ny * y[k];
        t0 = std::min(t0, p);
        t1 = std::max(t1, p);
    }
    return b1 <= t0 || t1 <= b0;
}

}  // namespace

bool pzk_triangle_covers(const PzkBox &b, const int x[3], const int y[3]) {
    // The box less a unit on every side: a triangle that only reaches its
    // edge, as an arrowhead drawn to a value's foot does, leaves it alone.
    const double bx[4] = {b.x0 + 1.0, b.x1 - 1.0, b.x1 - 1.0, b.x0 + 1.0};
    const double by[4] = {b.y0 + 1.0, b.y0 + 1.0, b.y1 - 1.0, b.y1 - 1.0};
    if (bx[0] >= bx[1] || by[0] >= by[2]) return false;
    // Two convex figures share an inside unless the axes of the box or a
    // normal of a side of the triangle hold them apart.
    if (apart_along(1, 0, bx, by, x, y) || apart_along(0, 1, bx, by, x, y)) return false;
    for (int k = 0; k < 3; k++) {
        const int j = (k + 1) % 3;
        if (apart_along(static_cast<double>(y[j]) - y[k], static_cast<double>(x[k]) - x[j], bx, by, x, y)) return false;
    }
    return true;
}

bool pzk_circle_crosses(const PzkBox &b, int cx, int cy, int r) {
    // Nearest and farthest points of the box from the centre: the
    // circumference runs through the box when it lies between them.
    const double nx = std::max<double>(b.x0, std::min<double>(cx, b.x1)) - cx;
    const double ny = std::max<double>(b.y0, std::min<double>(cy, b.y1)) - cy;
    const double fx = std::max(std::abs(static_cast<double>(b.x0) - cx), std::abs(static_cast<double>(b.x1) - cx));
    const double fy = std::max(std::abs(static_cast<double>(b.y0) - cy), std::abs(static_cast<double>(b.y1) - cy));
    const double rr = static_cast<double>(r) * r;
    return nx * nx + ny * ny < rr && rr < fx * fx + fy * fy;
}

bool pzk_boxes_cover(const PzkBox &a, const PzkBox &b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool pzk_boxes_meet(const PzkBox &a, const PzkBox &b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool pzk_box_empty(const PzkBox &b) { return b.x0 >= b.x1 || b.y0 >= b.y1; }

bool pzk_box_inside(const PzkBox &b, const PzkBox &room) {
    return b.x0 >= room.x0 && b.y0 >= room.y0 && b.x1 <= room.x1 && b.y1 <= room.y1;
}

bool pzk_point_inside(const PzkBox &b, double x, double y) { return b.x0 < x && x < b.x1 && b.y0 < y && y < b.y1; }

PzkBox pzk_box_lengthened(PzkBox b, int angle, int m) {
    if (pzk_text_upright(angle)) {
        b.y0 = clamp_int(static_cast<long long>(b.y0) - m);
        b.y1 = clamp_int(static_cast<long long>(b.y1) + m);
    } else {
        b.x0 = clamp_int(static_cast<long long>(b.x0) - m);
        b.x1 = clamp_int(static_cast<long long>(b.x1) + m);
    }
    return b;
}

PzkBox pzk_box_grown(PzkBox b, int m) {
    return {clamp_int(static_cast<long long>(b.x0) - m), clamp_int(static_cast<long long>(b.y0) - m),
            clamp_int(static_cast<long long>(b.x1) + m), clamp_int(static_cast<long long>(b.y1) + m)};
}

bool pzk_clip_line(const PzkBox &b, double x1, double y1, double x2, double y2, double *t0, double *t1) {
    double dx = x2 - x1, dy = y2 - y1;
    double lo = 0.0, hi = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.x0, b.x1 - x1, y1 - b.y0, b.y1 - y1};
    for (int k = 0; k < 4; k++) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        double r = q[k] / p[k];
        if (p[k] < 0.0) {
            lo = std::max(lo, r);
        } else {
            hi = std::min(hi, r);
        }
    }
    if (lo > hi) return false;
    *t0 = lo;
    *t1 = hi;
    return true;
}

bool pzk_line_crosses(const PzkBox &b, int x1, int y1, int x2, int y2) {
    // A line wholly to one side of the box's inside never runs through it.
    if (std::max(x1, x2) <= b.x0 || std::min(x1, x2) >= b.x1 || std::max(y1, y2) <= b.y0 ||
        std::min(y1, y2) >= b.y1) {
        return false;
    }
    double t0, t1;
    if (!pzk_clip_line(b, x1, y1, x2, y2, &t0, &t1) || t0 >= t1) return false;
    // A line that enters the box at all has the middle of its part inside
    // the box strictly inside it, unless it only runs along an edge.
    double tm = (t0 + t1) / 2.0;
    return pzk_point_inside(b, x1 + (x2 - x1) * tm, y1 + (y2 - y1) * tm);
}
