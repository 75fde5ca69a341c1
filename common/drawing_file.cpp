// Drawing command files: the command layouts, the frame of the full-page
// drawings, the label rule that keeps a label off the texts already drawn,
// and the turn of landscape drawings for printers that feed them the other way
// round ("ZUMEN.DAT").
#include "common/drawing_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/input_lines.h"
#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

DrawingLabels drawing_labels;

FILE *begin_drawing(const char *name, const char *size_line) {
    FILE *f = create_text_file(name);
    fprintf(f, "%s\n%s\n", name, size_line);
    int width = 0, height = 0;
    scan_values(size_line, "%d %d", &width, &height);
    // A drawing whose writing is dropped keeps no record: nothing placed on
    // it is read, and none of its lines is broken.
    drawing_labels.file = output_discarded(f) ? nullptr : f;
    drawing_labels.name = name;
    drawing_labels.sheet_width = width * 100;
    drawing_labels.sheet_height = height * 100;
    drawing_labels.keep_lines = false;
    drawing_labels.moves_keep_clear = false;
    drawing_labels.texts.clear();
    drawing_labels.lines.clear();
    drawing_labels.strokes.clear();
    return f;
}

void keep_drawing_lines(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.keep_lines = true;
}

void keep_moved_labels_clear(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.moves_keep_clear = true;
}

namespace {

// A command line of integers, each right-aligned in its width as "%<w>d"
// prints it: the drawings are millions of such lines in a long continuous
// calculation, so they are put together without the general printf.
void put_command(FILE *f, char letter, std::initializer_list<std::pair<int, int>> values, const char *tail = "") {
    if (output_discarded(f)) return;
    char line[160];
    size_t n = 0;
    line[n++] = letter;
    for (auto [v, width] : values) {
        char digits[12];
        int nd = 0;
        unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        do {
            digits[nd++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (v < 0) digits[nd++] = '-';
        line[n++] = ' ';
        for (int k = nd; k < width; k++) line[n++] = ' ';
        while (nd > 0) line[n++] = digits[--nd];
    }
    size_t t = strlen(tail);
    memcpy(line + n, tail, t);
    n += t;
    line[n++] = '\n';
    fwrite(line, 1, n, f);
}

}  // namespace

namespace {

bool recording(FILE *f) { return f == drawing_labels.file && f != nullptr; }

void record_stroke(FILE *f, const PzkStroke &s) {
    if (!recording(f)) return;
    drawing_labels.strokes.push_back(s);
    if (s.kind == 'L' && (drawing_labels.keep_lines || drawing_labels.moves_keep_clear)) {
        drawing_labels.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
}

void write_line(FILE *f, const PzkStroke &s) {
    put_command(f, 'L', {{s.x1, 4}, {s.y1, 4}, {s.x2, 4}, {s.y2, 4}, {s.a, s.a_width}, {s.b, s.b_width}});
}

void write_arrow(FILE *f, const PzkStroke &s) {
    put_command(f, 'Y',
                {{s.x1, 4}, {s.y1, 4}, {s.x2, 4}, {s.y2, 4}, {s.a, s.a_width}, {s.b, s.b_width}, {s.heads, 1}});
}

void write_text(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width, int pen_width,
                bool on_lines) {
    // A drawing whose writing is dropped places nothing that anyone reads.
    if (output_discarded(f)) return;
    if (f == drawing_labels.file) {
        PzkTextInk ink = pzk_text_ink(text, x, y, w, h, angle);
        ink.on_lines = on_lines;
        if (ink.box.x0 < ink.box.x1 && ink.box.y0 < ink.box.y1) drawing_labels.texts.push_back(ink);
    }
    put_command(f, 'K', {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, angle_width}, {2, pen_width}});
    fputs(text, f);
    fputc('\n', f);
}

}  // namespace

void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight) {
    pzk_line_fields(f, x1, y1, x2, y2, type, weight, 1, 1);
}

void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width) {
    PzkStroke s{'L', x1, y1, x2, y2, type, weight, 0, type_width, weight_width};
    write_line(f, s);
    record_stroke(f, s);
}

void pzk_text_on_lines(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    write_text(f, x, y, w, h, angle, text, 4, 1, true);
}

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
    switch (((angle % 360 + 360) % 360 + 45) / 90 % 4) {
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

PzkTextInk pzk_text_ink(const char *text, int x, int y, int w, int h, int angle) {
    PzkTextInk ink;
    ink.box = pzk_text_box(text, x, y, w, h, angle);
    ink.w = w;
    ink.h = h;
    ink.along_x = ((angle % 360 + 360) % 360 + 45) / 90 % 2 == 0;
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

namespace {

// The part of the line from (x1, y1) to (x2, y2) within the closed box, as
// the parameters t0 <= t1 along it (0 at the start, 1 at the end); false when
// the line misses the box.
bool clip_to_box(const PzkBox &b, double x1, double y1, double x2, double y2, double *t0, double *t1) {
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

bool point_inside(const PzkBox &b, double x, double y) { return b.x0 < x && x < b.x1 && b.y0 < y && y < b.y1; }

}  // namespace

bool pzk_line_crosses(const PzkBox &b, int x1, int y1, int x2, int y2) {
    double t0, t1;
    if (!clip_to_box(b, x1, y1, x2, y2, &t0, &t1) || t0 >= t1) return false;
    // A line that enters the box at all has the middle of its part inside
    // the box strictly inside it, unless it only runs along an edge.
    double tm = (t0 + t1) / 2.0;
    return point_inside(b, x1 + (x2 - x1) * tm, y1 + (y2 - y1) * tm);
}

namespace {

// With lines false the kept lines are passed over.
bool label_is_free(const PzkBox &b, bool lines) {
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(b, t.box)) return false;
    }
    if (!lines) return true;
    for (const PzkSegment &l : drawing_labels.lines) {
        if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    return true;
}

bool on_sheet(const PzkBox &b) {
    return b.x0 >= 0 && b.y0 >= 0 && b.x1 <= drawing_labels.sheet_width && b.y1 <= drawing_labels.sheet_height;
}

int direction(int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// The box lengthened by m at both ends of the baseline of a text at the
// given angle.
PzkBox lengthened(PzkBox b, int angle, int m) {
    if (((angle % 360 + 360) % 360 + 45) / 90 % 2 == 1) {
        b.y0 = clamp_int(static_cast<long long>(b.y0) - m);
        b.y1 = clamp_int(static_cast<long long>(b.y1) + m);
    } else {
        b.x0 = clamp_int(static_cast<long long>(b.x0) - m);
        b.x1 = clamp_int(static_cast<long long>(b.x1) + m);
    }
    return b;
}

// A moved label's place on a drawing whose moved labels keep clear: free of
// the lines and of every text, with a one-byte character's room between it
// and the texts in line with it, so that two labels moved end to end never
// read as one number.
bool moved_label_is_free(const PzkBox &b, int angle, int w) {
    if (!drawing_labels.moves_keep_clear) return label_is_free(b, drawing_labels.keep_lines);
    PzkBox room = lengthened(b, angle, w / 2);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t.box)) return false;
    }
    return label_is_free(b, true);
}

}  // namespace

LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy) {
    LabelSpot spot;
    spot.x = x;
    spot.y = y;
    if (f == nullptr || f != drawing_labels.file || output_discarded(f)) return spot;
    if (label_is_free(pzk_text_box(text, x, y, w, h, angle), drawing_labels.keep_lines)) return spot;
    dx = direction(dx);
    dy = direction(dy);
    if (h <= 0 || (dx == 0 && dy == 0)) return spot;
    // Every step moves the label by its height; past as many steps as the
    // sheet is long, no place along the way is on the sheet any more.
    long long steps = (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 1; k <= steps; k++) {
        long long nx = x + k * dx * h, ny = y + k * dy * h;
        if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
        PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
        if (!on_sheet(b)) continue;
        if (moved_label_is_free(b, angle, w)) {
            spot.x = static_cast<int>(nx);
            spot.y = static_cast<int>(ny);
            spot.moved = true;
            return spot;
        }
    }
    return spot;
}

bool label_place_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle) {
    if (!recording(f)) return false;
    PzkBox b = pzk_text_box(text, x, y, w, h, angle);
    PzkBox room = lengthened(b, angle, w / 2);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t.box)) return false;
    }
    for (const PzkStroke &s : drawing_labels.strokes) {
        if (pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return false;
    }
    return true;
}

LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps) {
    if (recording(f) && !label_place_is_clear(f, text, x, y, w, h, angle)) {
        int sx = direction(dx), sy = direction(dy);
        for (int k = 1; k <= max_steps && (sx != 0 || sy != 0); k++) {
            long long nx = x + static_cast<long long>(k) * sx * h, ny = y + static_cast<long long>(k) * sy * h;
            if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
            PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
            if (!on_sheet(b)) continue;
            if (label_place_is_clear(f, text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle)) {
                return LabelSpot{static_cast<int>(nx), static_cast<int>(ny), true};
            }
        }
    }
    return place_label(f, text, x, y, w, h, angle, dx, dy);
}

LabelSpot pzk_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy, int mark_x,
                    int mark_y, bool on_lines) {
    LabelSpot spot = place_label(f, text, x, y, w, h, angle, dx, dy);
    write_label(f, text, spot, w, h, angle, mark_x, mark_y, on_lines);
    return spot;
}

namespace {

void write_label_fields(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                        int angle_width, int pen_width, bool on_lines) {
    size_t before = drawing_labels.texts.size();
    write_text(f, spot.x, spot.y, w, h, angle, text, angle_width, pen_width, on_lines);
    if (!spot.moved) return;
    PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
    int ex = std::min(std::max(mark_x, b.x0), b.x1);
    int ey = std::min(std::max(mark_y, b.y0), b.y1);
    // The stretches of the leader inside the texts written before the label
    // (those over the mark, and any it would run through on its way) are
    // left out, so that it strikes through none of them.
    std::vector<std::pair<double, double>> inside;
    for (size_t k = 0; k < before && k < drawing_labels.texts.size(); k++) {
        const PzkBox &t = drawing_labels.texts[k].box;
        double t0, t1;
        if (!point_inside(t, mark_x, mark_y) && !pzk_line_crosses(t, mark_x, mark_y, ex, ey)) continue;
        if (clip_to_box(t, mark_x, mark_y, ex, ey, &t0, &t1)) inside.push_back({t0, t1});
    }
    std::sort(inside.begin(), inside.end());
    auto at = [&](double t, int *x, int *y) {
        *x = t >= 1.0 ? ex : trunc_unit(mark_x + (ex - mark_x) * t);
        *y = t >= 1.0 ? ey : trunc_unit(mark_y + (ey - mark_y) * t);
    };
    auto draw_stretch = [&](double from, double to) {
        int sx, sy, tx, ty;
        at(from, &sx, &sy);
        at(to, &tx, &ty);
        if (sx != tx || sy != ty) pzk_line(f, sx, sy, tx, ty, 0, 1);
    };
    double from = 0.0;
    for (const auto &[t0, t1] : inside) {
        if (t0 > from) draw_stretch(from, t0);
        from = std::max(from, t1);
    }
    if (from < 1.0) draw_stretch(from, 1.0);
}

}  // namespace

void write_label(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                 bool on_lines) {
    write_label_fields(f, text, spot, w, h, angle, mark_x, mark_y, 4, 1, on_lines);
}

namespace {

// The nearest free place on the sheet for a text that would print over a
// text already on its drawing: steps of its height, k = 1, 2, ... each
// tried across its baseline first, on the side its glyphs rise and then on
// the other, then along its baseline forward and back. Across is tried
// first because one height there clears a neighbour of its size, where
// along it the text must pass the neighbour's whole length; the rising
// side first because a text that stands on its line then stays on the same
// side of it. A place is free when it covers no text at all. Where none is
// free on the sheet the text stays where it was asked for.
LabelSpot free_spot(const char *text, int x, int y, int w, int h, int angle) {
    LabelSpot spot{x, y, false};
    if (h <= 0) return spot;
    int quarter = ((angle % 360 + 360) % 360 + 45) / 90 % 4;
    static const int kRise[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    static const int kAlong[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const int ways[4][2] = {{kRise[quarter][0], kRise[quarter][1]},
                            {-kRise[quarter][0], -kRise[quarter][1]},
                            {kAlong[quarter][0], kAlong[quarter][1]},
                            {-kAlong[quarter][0], -kAlong[quarter][1]}};
    long long steps = (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 1; k <= steps; k++) {
        for (const auto &way : ways) {
            long long nx = x + k * way[0] * h, ny = y + k * way[1] * h;
            if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) continue;
            PzkBox b = pzk_text_box(text, static_cast<int>(nx), static_cast<int>(ny), w, h, angle);
            if (!on_sheet(b) || !label_is_free(b, false)) continue;
            return LabelSpot{static_cast<int>(nx), static_cast<int>(ny), true};
        }
    }
    return spot;
}

// A text written as asked for, unless there it would print over a text
// already on its drawing: then at the nearest free place, with a short
// leader back to where it was asked for. Every text of every drawing keeps
// to the label rule so, also one whose writer placed it itself.
void write_plain_text(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                      int pen_width) {
    if (recording(f)) {
        PzkTextInk ink = pzk_text_ink(text, x, y, w, h, angle);
        for (const PzkTextInk &t : drawing_labels.texts) {
            if (!pzk_texts_clash(ink, t)) continue;
            LabelSpot spot = free_spot(text, x, y, w, h, angle);
            if (spot.moved) {
                write_label_fields(f, text, spot, w, h, angle, x, y, angle_width, pen_width, false);
                return;
            }
            break;
        }
    }
    write_text(f, x, y, w, h, angle, text, angle_width, pen_width, false);
}

}  // namespace

void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    write_plain_text(f, x, y, w, h, angle, text, 4, 1);
}

void pzk_text_fields(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                     int pen_width) {
    write_plain_text(f, x, y, w, h, angle, text, angle_width, pen_width);
}

namespace {

// The stretches of a stroke that stand clear of the texts it runs through,
// as parameters along it (0 at its start, 1 at its end), into *keep; false
// when it runs through none and stays whole.
bool clear_stretches(const PzkStroke &s, std::vector<std::pair<double, double>> *keep) {
    std::vector<std::pair<double, double>> cut;
    const int lx0 = std::min(s.x1, s.x2), lx1 = std::max(s.x1, s.x2);
    const int ly0 = std::min(s.y1, s.y2), ly1 = std::max(s.y1, s.y2);
    for (const PzkTextInk &t : drawing_labels.texts) {
        // Most texts lie well away from a given line: its extent alone
        // tells them apart before the line is clipped to the text.
        if (lx1 <= t.box.x0 || lx0 >= t.box.x1 || ly1 <= t.box.y0 || ly0 >= t.box.y1) continue;
        if (t.on_lines || !pzk_line_crosses(t.box, s.x1, s.y1, s.x2, s.y2)) continue;
        int gap = std::max(kLineBreakLeastGap, t.h / kLineBreakGapPerHeight);
        PzkBox clear{clamp_int(static_cast<long long>(t.box.x0) - gap), clamp_int(static_cast<long long>(t.box.y0) - gap),
                     clamp_int(static_cast<long long>(t.box.x1) + gap), clamp_int(static_cast<long long>(t.box.y1) + gap)};
        double t0, t1;
        if (clip_to_box(clear, s.x1, s.y1, s.x2, s.y2, &t0, &t1)) cut.push_back({t0, t1});
    }
    keep->clear();
    if (cut.empty()) return false;
    std::sort(cut.begin(), cut.end());
    double from = 0.0;
    for (const auto &[t0, t1] : cut) {
        if (t0 > from) keep->push_back({from, t0});
        from = std::max(from, t1);
    }
    if (from < 1.0) keep->push_back({from, 1.0});
    return true;
}

// The pieces of a stroke broken at the texts it runs through, as the
// commands that replace it. A piece keeps the stroke's own layout; of an
// arrow, the first and last pieces keep the heads that stood at its ends
// (each piece drawn toward its head), the pieces between are thin solid
// lines.
std::vector<PzkStroke> broken_pieces(const PzkStroke &s, const std::vector<std::pair<double, double>> &keep) {
    auto at = [&](double t, int *x, int *y) {
        if (t <= 0.0) {
            *x = s.x1;
            *y = s.y1;
        } else if (t >= 1.0) {
            *x = s.x2;
            *y = s.y2;
        } else {
            *x = static_cast<int>(std::lround(s.x1 + (static_cast<double>(s.x2) - s.x1) * t));
            *y = static_cast<int>(std::lround(s.y1 + (static_cast<double>(s.y2) - s.y1) * t));
        }
    };
    std::vector<PzkStroke> pieces;
    for (const auto &[t0, t1] : keep) {
        PzkStroke p = s;
        at(t0, &p.x1, &p.y1);
        at(t1, &p.x2, &p.y2);
        if (std::hypot(static_cast<double>(p.x2) - p.x1, static_cast<double>(p.y2) - p.y1) < 1.0) continue;
        pieces.push_back(p);
    }
    if (s.kind != 'Y') return pieces;
    for (size_t k = 0; k < pieces.size(); k++) {
        PzkStroke &p = pieces[k];
        bool head_end = k + 1 == pieces.size();           // the head at the arrow's end
        bool head_start = k == 0 && s.heads == 2;         // and, with two, the one at its start
        if (head_end && head_start) continue;             // one piece: both heads stay
        if (head_end || head_start) {
            if (head_start) {
                std::swap(p.x1, p.x2);
                std::swap(p.y1, p.y2);
            }
            p.heads = 1;
        } else {
            p = PzkStroke{'L', p.x1, p.y1, p.x2, p.y2, 0, 1, 0, 1, 1};
        }
    }
    return pieces;
}

// The pieces of a stroke broken at the texts it runs through, each piece
// itself clear of every text: a piece's ends are whole units, and rounding
// them can tilt it onto the corner of a text the stroke passed just clear
// of; such a piece is broken again (a few times at most: each round only
// shortens pieces).
std::vector<PzkStroke> clear_pieces(const PzkStroke &s, const std::vector<std::pair<double, double>> &keep,
                                    int depth = 0) {
    std::vector<PzkStroke> out;
    for (const PzkStroke &p : broken_pieces(s, keep)) {
        std::vector<std::pair<double, double>> again;
        if (depth < 3 && clear_stretches(p, &again)) {
            std::vector<PzkStroke> sub = clear_pieces(p, again, depth + 1);
            out.insert(out.end(), sub.begin(), sub.end());
        } else {
            out.push_back(p);
        }
    }
    return out;
}

// The whole text of a file read back, and where each of its lines starts
// and ends (without the newline).
struct ReadBack {
    std::string text;
    std::vector<std::pair<size_t, size_t>> lines;
};

ReadBack read_back(const char *name) {
    ReadBack r;
    FILE *in = open_text_read(name);
    if (in == nullptr) return r;
    char chunk[1 << 14];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, in)) > 0) r.text.append(chunk, n);
    fclose(in);
    size_t from = 0;
    while (from < r.text.size()) {
        size_t nl = r.text.find('\n', from);
        if (nl == std::string::npos) nl = r.text.size();
        r.lines.push_back({from, nl});
        from = nl + 1;
    }
    return r;
}

// True when the command line (starting at p, its letter) holds the stroke's
// two ends: its first four numbers, each blanks, an optional minus sign and
// digits, as the writer itself printed them.
bool line_holds(const char *p, const PzkStroke &s) {
    p++;
    for (int want : {s.x1, s.y1, s.x2, s.y2}) {
        while (*p == ' ') p++;
        bool minus = *p == '-';
        if (minus) p++;
        if (*p < '0' || *p > '9') return false;
        long long v = 0;
        while (*p >= '0' && *p <= '9' && v <= INT_MAX) v = v * 10 + (*p++ - '0');
        if ((minus ? -v : v) != want) return false;
    }
    return true;
}

}  // namespace

void end_drawing(FILE *f) {
    if (!recording(f)) {
        close_text_file(f);
        return;
    }
    // The pieces of every stroke that runs through a text, by its place
    // among the drawing's lines and arrows.
    std::vector<std::vector<PzkStroke>> pieces(drawing_labels.strokes.size());
    bool broken = false;
    for (size_t k = 0; k < drawing_labels.strokes.size(); k++) {
        const PzkStroke &s = drawing_labels.strokes[k];
        std::vector<std::pair<double, double>> keep;
        if (!clear_stretches(s, &keep)) continue;
        pieces[k] = clear_pieces(s, keep);
        broken = true;
        pieces[k].insert(pieces[k].begin(), s);  // the stroke itself first, to find its line
    }
    std::string name = drawing_labels.name;
    std::vector<PzkStroke> strokes = std::move(drawing_labels.strokes);
    drawing_labels.file = nullptr;
    drawing_labels.strokes.clear();
    close_text_file(f);
    if (!broken) return;

    ReadBack back = read_back(name.c_str());
    const size_t count = back.lines.size();
    // The k-th line or arrow command of the file is the k-th stroke written;
    // a file that does not hold them so (a command written past the writer)
    // is left as it stands.
    std::vector<size_t> at(strokes.size());
    size_t k = 0;
    for (size_t n = 2; n < count; n++) {
        const char *p = back.text.c_str() + back.lines[n].first;
        char c = back.lines[n].second > back.lines[n].first ? *p : '\0';
        if (c == 'K') {
            n++;  // its text line, whatever it begins with
        } else if (c == 'L' || c == 'Y') {
            if (k >= strokes.size() || c != strokes[k].kind || !line_holds(p, strokes[k])) return;
            at[k++] = n;
        }
    }
    if (k != strokes.size()) return;
    // The file as read, but for the broken commands: the text between two
    // of them goes over in one piece.
    FILE *out = create_text_file(name.c_str());
    size_t from = 0;
    for (size_t j = 0; j < strokes.size(); j++) {
        if (pieces[j].empty()) continue;
        const std::pair<size_t, size_t> &l = back.lines[at[j]];
        fwrite(back.text.data() + from, 1, l.first - from, out);
        for (size_t p = 1; p < pieces[j].size(); p++) {
            const PzkStroke &piece = pieces[j][p];
            if (piece.kind == 'Y') {
                write_arrow(out, piece);
            } else {
                write_line(out, piece);
            }
        }
        from = std::min(l.second + 1, back.text.size());
    }
    fwrite(back.text.data() + from, 1, back.text.size() - from, out);
    close_text_file(out);
}

int fit_text_size(const char *text, int size, int room) {
    int s = size;
    while (s > 1 && pzk_text_width(text, s) > room) s--;
    return s;
}

void pzk_triangle(FILE *f, int x1, int y1, int x2, int y2, int x3, int y3) {
    put_command(f, 'P', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}}, " 2");
}

void pzk_arrow(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads) {
    PzkStroke s{'Y', x1, y1, x2, y2, head_length, head_width, heads, 4, 4};
    write_arrow(f, s);
    record_stroke(f, s);
}

void pzk_arrow_compact(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads) {
    PzkStroke s{'Y', x1, y1, x2, y2, head_length, head_width, heads, 1, 1};
    write_arrow(f, s);
    record_stroke(f, s);
}

void pzk_circle(FILE *f, int x, int y, int r, int pen) { put_command(f, 'A', {{x, 4}, {y, 4}, {r, 4}, {pen, 1}}); }

void pzk_circle_wide(FILE *f, int x, int y, int r, int pen) { put_command(f, 'A', {{x, 4}, {y, 4}, {r, 4}, {pen, 4}}); }

void pzk_dot(FILE *f, int x, int y) {
    for (int r = 10; r >= 2; r -= 2) pzk_circle(f, x, y, r, 1);
}

void pzk_level_leader(FILE *f, int x, int x2, int b, int c, int y3) {
    if (x2 == x) {
        pzk_line(f, x, b, x2, y3, 0, 2);
    } else {
        pzk_line(f, x, b, x, b + c / 2, 0, 2);
        pzk_line(f, x, b + c / 2, x2, b + c, 0, 2);
        pzk_line(f, x2, b + c, x2, y3, 0, 2);
    }
}

void pzk_comment(FILE *f, const char *text) { fprintf(f, "#%s\n", text); }

void pzk_page_frame(FILE *f) {
    pzk_line(f, 100, 300, 4000, 300, 0, 3);
    pzk_line(f, 4000, 300, 4000, 6200, 0, 3);
    pzk_line(f, 4000, 6200, 100, 6200, 0, 3);
    pzk_line(f, 100, 6200, 100, 300, 0, 3);
}

void pzk_title_strip(FILE *f, const char *title, bool small_title) {
    pzk_line(f, 400, 300, 400, 6200, 0, 3);
    if (small_title) {
        pzk_text(f, 310, 6000, 120, 120, 90, title);
    } else {
        pzk_text(f, 325, 6000, 150, 150, 90, title);
    }
}

int rotate_point(double x, double y, double cx, double cy, double c, double s, double k, double nx, double ny,
                 double *ox, double *oy) {
    double dx = x - cx;
    double dy = y - cy;
    double u = dx * c + dy * s;
    double v = dy * c - dx * s;
    *ox = u * k + nx;
    *oy = v * k + ny;
    return 0;
}

int read_drawing_option(void) {
    const char *title = sj("図面オプションファイル (ZUMEN.DAT)");
    FILE *f = open_input_file("ZUMEN.DAT", title);
    if (f == nullptr) return 0;
    char line[64];
    if (!read_line(f, line, sizeof line)) line[0] = '\0';
    fclose(f);
    line[4] = '\0';  // only the first four characters count
    int option = 0;
    convert_whole_int(title, 1, line, &option);
    return option;
}

int trunc_unit(double v) {
    // Held well inside the int range: an input level or vertex at an absurd
    // distance would otherwise wrap the page coordinate (3800 less the
    // smallest int) onto the far side of the page.
    constexpr double kFarOff = 100000000.0;
    if (std::isnan(v)) return 0;
    if (v >= kFarOff) return static_cast<int>(kFarOff);
    if (v <= -kFarOff) return -static_cast<int>(kFarOff);
    return static_cast<int>(v);
}

namespace {

struct Turn {
    double cx, cy, c, s;
    void point(double x, double y, int *ox, int *oy) const {
        double tx, ty;
        rotate_point(x, y, cx, cy, c, s, 1.0, cx, cy, &tx, &ty);
        // A coordinate beyond the int range comes only from a damaged drawing.
        *ox = trunc_unit(tx);
        *oy = trunc_unit(ty);
    }
};

}  // namespace

int turn_pzk_180(const char *name, int x0, int width, int y0, int height) {
    Turn t;
    t.cx = x0 + width / 2;
    t.cy = y0 + height / 2;
    // The angle literal is that of the drawings' own turn, not the double
    // nearest pi: the small sine it leaves decides a unit here and there.
    t.c = cos(3.14159265358972);
    t.s = sin(3.14159265358972);

    FILE *in = open_text_read(name);
    if (in == nullptr) return 0;
    static const char *const kWork = "ZUMEN.TMP";
    FILE *out = create_text_file(kWork);

    char line[256];
    for (int k = 0; k < 2; k++) {
        if (!read_line(in, line, sizeof line)) line[0] = '\0';
        strip_newlines(line, sizeof line);
        fprintf(out, "%s\n", line);
    }
    while (read_line(in, line, sizeof line)) {
        strip_newlines(line, sizeof line);
        double x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
        int a = 0, b = 0, n = 0, p = 0;
        int tx[3], ty[3];
        switch (line[0]) {
            case 'L':
                scan_values(line + 1, " %lf %lf %lf %lf %d %d", &x[0], &y[0], &x[1], &y[1], &a, &b);
                t.point(x[0], y[0], &tx[0], &ty[0]);
                t.point(x[1], y[1], &tx[1], &ty[1]);
                fprintf(out, "L %4d %4d %4d %4d %1d %1d\n", tx[0], ty[0], tx[1], ty[1], a, b);
                break;
            case 'Y':
                scan_values(line + 1, " %lf %lf %lf %lf %d %d %d", &x[0], &y[0], &x[1], &y[1], &a, &b, &n);
                t.point(x[0], y[0], &tx[0], &ty[0]);
                t.point(x[1], y[1], &tx[1], &ty[1]);
                fprintf(out, "Y %4d %4d %4d %4d %4d %4d %1d\n", tx[0], ty[0], tx[1], ty[1], a, b, n);
                break;
            case 'P':
                scan_values(line + 1, " %lf %lf %lf %lf %lf %lf %d", &x[0], &y[0], &x[1], &y[1], &x[2], &y[2], &p);
                for (int k = 0; k < 3; k++) t.point(x[k], y[k], &tx[k], &ty[k]);
                fprintf(out, "P %4d %4d %4d %4d %4d %4d %1d\n", tx[0], ty[0], tx[1], ty[1], tx[2], ty[2], p);
                break;
            case 'K': {
                int angle = 0;
                scan_values(line + 1, " %lf %lf %d %d %d %d", &x[0], &y[0], &a, &b, &angle, &p);
                t.point(x[0], y[0], &tx[0], &ty[0]);
                angle += 180;
                if (angle >= 360) angle -= 360;
                fprintf(out, "K %4d %4d %4d %4d %4d %1d\n", tx[0], ty[0], a, b, angle, p);
                // The text line is copied as it stands, whatever it begins with.
                if (!read_line(in, line, sizeof line)) line[0] = '\0';
                strip_newlines(line, sizeof line);
                fprintf(out, "%s\n", line);
                break;
            }
            case 'A':
                // Circles (force points, check point marks, piece numbers)
                // keep their radius and pen; only the centre turns.
                scan_values(line + 1, " %lf %lf %d %d", &x[0], &y[0], &a, &p);
                t.point(x[0], y[0], &tx[0], &ty[0]);
                fprintf(out, "A %4d %4d %4d %1d\n", tx[0], ty[0], a, p);
                break;
            default:
                break;  // comment lines are not carried over
        }
    }
    bool read_failed = ferror(in) != 0;
    fclose(in);
    close_text_file(out);
    // The turned file replaces the drawing in one step, and only when it was
    // written whole: a failed turn never loses the drawing.
    if (read_failed) {
        remove_file(kWork);
    } else if (rename_file(kWork, name) != 0) {
        // The drawing would stay unturned while the option asks for the turn.
        remove_file(kWork);
        fatal_cannot_write(name);
    }
    return 0;
}
