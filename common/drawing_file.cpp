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
    drawing_labels.file = f;
    drawing_labels.sheet_width = width * 100;
    drawing_labels.sheet_height = height * 100;
    drawing_labels.keep_lines = false;
    drawing_labels.moves_keep_clear = false;
    drawing_labels.texts.clear();
    drawing_labels.lines.clear();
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

void keep_line(FILE *f, int x1, int y1, int x2, int y2) {
    if (f == drawing_labels.file && (drawing_labels.keep_lines || drawing_labels.moves_keep_clear) &&
        !output_discarded(f)) {
        drawing_labels.lines.push_back({x1, y1, x2, y2});
    }
}

}  // namespace

void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight) {
    put_command(f, 'L', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {type, 1}, {weight, 1}});
    keep_line(f, x1, y1, x2, y2);
}

void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width) {
    put_command(f, 'L', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {type, type_width}, {weight, weight_width}});
    keep_line(f, x1, y1, x2, y2);
}

void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    // A drawing whose writing is dropped places nothing that anyone reads.
    if (output_discarded(f)) return;
    if (f == drawing_labels.file) {
        PzkBox b = pzk_text_box(text, x, y, w, h, angle);
        if (b.x0 < b.x1 && b.y0 < b.y1) drawing_labels.texts.push_back(b);
    }
    put_command(f, 'K', {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, 4}}, " 2");
    fputs(text, f);
    fputc('\n', f);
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
    for (const PzkBox &t : drawing_labels.texts) {
        if (pzk_boxes_cover(b, t)) return false;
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
    for (const PzkBox &t : drawing_labels.texts) {
        if (pzk_boxes_cover(room, t)) return false;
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

LabelSpot pzk_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy, int mark_x,
                    int mark_y) {
    LabelSpot spot = place_label(f, text, x, y, w, h, angle, dx, dy);
    write_label(f, text, spot, w, h, angle, mark_x, mark_y);
    return spot;
}

void write_label(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y) {
    size_t before = drawing_labels.texts.size();
    pzk_text(f, spot.x, spot.y, w, h, angle, text);
    if (!spot.moved) return;
    PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
    int ex = std::min(std::max(mark_x, b.x0), b.x1);
    int ey = std::min(std::max(mark_y, b.y0), b.y1);
    // The stretches of the leader inside the texts written before the label
    // (those over the mark, and any it would run through on its way) are
    // left out, so that it strikes through none of them.
    std::vector<std::pair<double, double>> inside;
    for (size_t k = 0; k < before && k < drawing_labels.texts.size(); k++) {
        const PzkBox &t = drawing_labels.texts[k];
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

int fit_text_size(const char *text, int size, int room) {
    int s = size;
    while (s > 1 && pzk_text_width(text, s) > room) s--;
    return s;
}

void pzk_triangle(FILE *f, int x1, int y1, int x2, int y2, int x3, int y3) {
    put_command(f, 'P', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}}, " 2");
}

void pzk_arrow(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads) {
    put_command(f, 'Y', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {head_length, 4}, {head_width, 4}, {heads, 1}});
}

void pzk_arrow_compact(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads) {
    put_command(f, 'Y', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {head_length, 1}, {head_width, 1}, {heads, 1}});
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
