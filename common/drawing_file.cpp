// Drawing command files: the command layouts, the frame and title strip of
// the full-page drawings, the opening and closing of a drawing (its label
// record and the break pass), and the turn of landscape drawings for
// printers that feed them the other way round ("ZUMEN.DAT").
#include "common/drawing_file.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/input_lines.h"
#include "common/drawing_rewrite.h"
#include "common/label_review.h"
#include "common/line_breaks.h"
#include "common/sheet_clip.h"
#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

FILE *begin_drawing(const char *name, const char *size_line) {
    FILE *f = create_text_file(name);
    fprintf(f, "%s\n%s\n", name, size_line);
    int width = 0, height = 0;
    scan_values(size_line, "%d %d", &width, &height);
    // A full page is a drawn result table until its page frame is drawn.
    PzkBox room = {0, 0, width * 100, height * 100};
    if (strcmp(size_line, PZK_FULL_PAGE) == 0) room = PZK_TABLE_ROOM;
    if (strcmp(size_line, PZK_GRAPH) == 0) room = PZK_GRAPH_ROOM;
    open_drawing_labels(f, name, width, height, room);
    return f;
}

void end_drawing(FILE *f) {
    if (!drawing_is_recorded(f)) {
        close_text_file(f);
        return;
    }
    DrawingChanges changes = open_drawing_changes();
    review_drawing_labels(&changes);
    keep_drawing_in_frame(&changes);
    bool broken = false;
    std::vector<std::vector<PzkStroke>> pieces =
        strokes_broken_at_texts(drawing_labels.strokes, drawing_labels.texts, changes.stroke_dropped, &broken);
    std::string name = drawing_labels.name;
    std::vector<PzkStroke> strokes = std::move(drawing_labels.strokes);
    std::vector<PzkWrittenText> written = std::move(drawing_labels.written);
    drawing_labels.file = nullptr;
    drawing_labels.strokes.clear();
    drawing_labels.written.clear();
    close_text_file(f);
    rewrite_drawing(name, strokes, pieces, written, changes, broken || changes.changed);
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

void write_line(FILE *f, const PzkStroke &s) {
    put_command(f, 'L', {{s.x1, 4}, {s.y1, 4}, {s.x2, 4}, {s.y2, 4}, {s.a, s.a_width}, {s.b, s.b_width}});
}

void write_arrow(FILE *f, const PzkStroke &s) {
    put_command(f, 'Y',
                {{s.x1, 4}, {s.y1, 4}, {s.x2, 4}, {s.y2, 4}, {s.a, s.a_width}, {s.b, s.b_width}, {s.heads, 1}});
}

}  // namespace

void write_stroke(FILE *f, const PzkStroke &s) {
    if (s.kind == 'Y') {
        write_arrow(f, s);
    } else {
        write_line(f, s);
    }
}

void write_text_command(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                        int pen_width, bool on_lines) {
    // A drawing whose writing is dropped places nothing that anyone reads.
    if (output_discarded(f)) return;
    PzkTextInk ink = pzk_text_ink(text, x, y, w, h, angle);
    ink.on_lines = on_lines;
    PzkWrittenText t;
    t.text = text;
    t.x = t.mark_x = x;
    t.y = t.mark_y = y;
    t.w = w;
    t.h = t.asked_h = h;
    t.angle = angle;
    t.angle_width = angle_width;
    t.pen_width = pen_width;
    t.on_lines = on_lines;
    record_written_text(f, t, ink);
    write_text_record(f, t);
}

void write_text_record(FILE *f, const PzkWrittenText &t) {
    put_command(f, 'K', {{t.x, 4}, {t.y, 4}, {t.w, 4}, {t.h, 4}, {t.angle, t.angle_width}, {2, t.pen_width}});
    if (output_discarded(f)) return;
    fputs(t.text.c_str(), f);
    fputc('\n', f);
}

void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, PzkLineKind kind) {
    pzk_line_fields(f, x1, y1, x2, y2, type, weight, 1, 1, kind);
}

void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width,
                     PzkLineKind kind) {
    PzkStroke s{'L', x1, y1, x2, y2, type, weight, 0, type_width, weight_width, kind};
    write_line(f, s);
    record_stroke(f, s);
}

void pzk_text_on_lines(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    write_text_command(f, x, y, w, h, angle, text, 4, 1, true);
}

void pzk_triangle(FILE *f, int x1, int y1, int x2, int y2, int x3, int y3) {
    put_command(f, 'P', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}}, " 2");
    record_mark(f, PzkMark{'P', {x1, x2, x3}, {y1, y2, y3}, 0});
}

void pzk_arrow(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads,
               PzkLineKind kind) {
    PzkStroke s{'Y', x1, y1, x2, y2, head_length, head_width, heads, 4, 4, kind};
    write_arrow(f, s);
    record_stroke(f, s);
}

void pzk_arrow_compact(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads,
                       PzkLineKind kind) {
    PzkStroke s{'Y', x1, y1, x2, y2, head_length, head_width, heads, 1, 1, kind};
    write_arrow(f, s);
    record_stroke(f, s);
}

void pzk_circle(FILE *f, int x, int y, int r, int pen) {
    put_command(f, 'A', {{x, 4}, {y, 4}, {r, 4}, {pen, 1}});
    record_mark(f, PzkMark{'A', {x, 0, 0}, {y, 0, 0}, r});
}

void pzk_circle_wide(FILE *f, int x, int y, int r, int pen) {
    put_command(f, 'A', {{x, 4}, {y, 4}, {r, 4}, {pen, 4}});
    record_mark(f, PzkMark{'A', {x, 0, 0}, {y, 0, 0}, r});
}

void pzk_dot(FILE *f, int x, int y) {
    for (int r = 10; r >= 2; r -= 2) pzk_circle(f, x, y, r, 1);
}

void pzk_level_leader(FILE *f, int x, int x2, int b, int c, int y3) {
    if (x2 == x) {
        pzk_line(f, x, b, x2, y3, 0, 2, PZK_LEADER);
    } else {
        pzk_line(f, x, b, x, b + c / 2, 0, 2, PZK_LEADER);
        pzk_line(f, x, b + c / 2, x2, b + c, 0, 2, PZK_LEADER);
        pzk_line(f, x2, b + c, x2, y3, 0, 2, PZK_LEADER);
    }
}

void pzk_comment(FILE *f, const char *text) { fprintf(f, "#%s\n", text); }

namespace {

// A line of the page frame, title strip or title band (weight 3). No line
// break touches it: a text across it is out of its room, a fault of its
// placing that breaking the frame would only hide.
void frame_line(FILE *f, int x1, int y1, int x2, int y2) {
    PzkStroke s{'L', x1, y1, x2, y2, 0, 3, 0, 1, 1, PZK_FRAME};
    write_line(f, s);
    record_stroke(f, s);
}

}  // namespace

void pzk_page_frame(FILE *f) {
    const PzkBox &p = PZK_PAGE_FRAME;
    frame_line(f, p.x0, p.y0, p.x1, p.y0);
    frame_line(f, p.x1, p.y0, p.x1, p.y1);
    frame_line(f, p.x1, p.y1, p.x0, p.y1);
    frame_line(f, p.x0, p.y1, p.x0, p.y0);
    narrow_drawing_room(f, p);
    set_drawing_frame(f, p);
}

void pzk_title_strip(FILE *f, const char *title, bool small_title) {
    frame_line(f, PZK_TITLE_STRIP_X, PZK_PAGE_FRAME.y0, PZK_TITLE_STRIP_X, PZK_PAGE_FRAME.y1);
    narrow_drawing_room(f, {PZK_TITLE_STRIP_X, 0, INT_MAX, INT_MAX});
    if (small_title) {
        pzk_text(f, 310, 6000, 120, 120, 90, title);
    } else {
        pzk_text(f, 325, 6000, 150, 150, 90, title);
    }
}

void pzk_title_band(FILE *f, int y) {
    frame_line(f, PZK_PAGE_FRAME.x0, y, PZK_PAGE_FRAME.x1, y);
    narrow_drawing_room(f, {0, y, INT_MAX, INT_MAX});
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

// The layout notes beside a turned drawing (drawing_rewrite.h), turned with
// it: the points its texts label and their dimensions' intervals and chains.
void turn_layout_notes(const char *name, const Turn &t) {
    const std::string notes = pzk_layout_name(name);
    FILE *in = open_text_read(notes.c_str());
    if (in == nullptr) return;
    std::string turned;
    char line[256];
    while (read_line(in, line, sizeof line)) {
        strip_newlines(line, sizeof line);
        int v[13];
        if (line[0] != 'K' || scan_values(line + 1, " %d %d %d %d %d %d %d %d %d %d %d %d %d", &v[0], &v[1], &v[2],
                                          &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                                          &v[12]) != 13) {
            turned += line;
            turned += '\n';
            continue;
        }
        for (int p : {1, 5, 7, 9, 11}) t.point(v[p], v[p + 1], &v[p], &v[p + 1]);
        char out[200];
        snprintf(out, sizeof out, "K %d %d %d %d %d %d %d %d %d %d %d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5],
                 v[6], v[7], v[8], v[9], v[10], v[11], v[12]);
        turned += out;
    }
    fclose(in);
    FILE *out = create_text_file(notes.c_str());
    fwrite(turned.data(), 1, turned.size(), out);
    close_text_file(out);
}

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
    } else {
        turn_layout_notes(name, t);
    }
    return 0;
}
