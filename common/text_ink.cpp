// The ink of texts on a drawing's page and the tests that the label rule and
// the line breaks make with it: lengths along a baseline, ink boxes, texts
// over texts, boxes within boxes and lines through boxes.
#include "common/text_ink.h"

#include <algorithm>
#include <climits>

namespace {

// The half-widths of a text along its baseline: a one-byte character is one,
// a two-byte one two; "\U" and "\D" take none. *lead counts the one-byte
// blanks before the first other character and *ink the half-widths up to the
// last other character (both 0 for a text of blanks only).
long long count_halves(const char *text, long long *lead, long long *ink) {
    long long halves = 0, first = -1, last = 0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c != 0; c++) {
        // A CP932 lead byte takes its trail byte along; the trail may be 0x5C,
        // which is then part of the character, not a mark.
        if ((*c >= 0x81 && *c <= 0x9F) || (*c >= 0xE0 && *c <= 0xFC)) {
            if (first < 0) first = halves;
            halves += 2;
            last = halves;
            if (c[1] == 0) break;
            c++;
        } else if (*c == '\\' && (c[1] == 'U' || c[1] == 'D')) {
            c++;
        } else {
            if (*c != ' ') {
                if (first < 0) first = halves;
                last = halves + 1;
            }
            halves += 1;
        }
    }
    if (lead != nullptr) *lead = first < 0 ? 0 : first;
    if (ink != nullptr) *ink = last;
    return halves;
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
    ink.along_x = !pzk_text_upright(angle);
    return ink;
}

namespace {

// The run along a text's baseline that another must share with it to hide
// it: two one-byte characters (its full width w), or its whole length when
// it is shorter; and half its height across.
int least_run(const PzkTextInk &t) {
    int length = t.along_x ? t.box.x1 - t.box.x0 : t.box.y1 - t.box.y0;
    return std::min(t.w, length);
}

int least_across(const PzkTextInk &t) { return t.h / 2; }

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

bool pzk_boxes_cover(const PzkBox &a, const PzkBox &b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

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
    double t0, t1;
    if (!pzk_clip_line(b, x1, y1, x2, y2, &t0, &t1) || t0 >= t1) return false;
    // A line that enters the box at all has the middle of its part inside
    // the box strictly inside it, unless it only runs along an edge.
    double tm = (t0 + t1) / 2.0;
    return pzk_point_inside(b, x1 + (x2 - x1) * tm, y1 + (y2 - y1) * tm);
}
