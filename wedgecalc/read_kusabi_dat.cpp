// "KUSABI.DAT", the input that the front end writes for the trial-wedge run:
// line 1 a title, lines 2-11 one condition each, lines 12-41 the heel, the
// top of the back and the ground surface as "x,y,q", unused points "0,0,0".
#include "wedgecalc/read_kusabi_dat.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/input_lines.h"
#include "common/line_reader.h"
#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"

namespace {

constexpr int kLineSize = 256;
constexpr int kLineCount = 1 + 10 + KUSABI_POINTS_READ;

// Reads line `number` of the file; a file that ends before it, or a line that
// does not fit the line buffer, stops the run.
void read_kusabi_line(FILE *f, int number, char *line) {
    char text[300];
    if (!read_line(f, line, kLineSize)) {
        snprintf(text, sizeof text, sj("KUSABI.DAT の行が足りません。（%d 行目がありません。%d 行必要です）"), number,
                 kLineCount);
        stop_kusabi(text);
    }
    size_t length = strlen(line);
    // A cut line would be read as a different number; the title alone may be long.
    if (number > 1 && length == static_cast<size_t>(kLineSize - 1) && line[length - 1] != '\n') {
        snprintf(text, sizeof text, sj("KUSABI.DAT の %d 行目が長すぎます。"), number);
        stop_kusabi(text);
    }
}

// A line whose values do not all convert is a bad input: left at zero, a
// mistyped height or point would silently change the wedge.
void stop_bad_value(int number, const char *item) {
    char text[300];
    snprintf(text, sizeof text, sj("KUSABI.DAT の %d 行目（%s）の数値が読めません。"), number, item);
    stop_kusabi(text);
}

// Line `number`, one value of its kind. A text that is no number, more
// values than one, or a value beyond its kind of field stops the run naming
// the line and the text; an empty line stops it naming the item.
void read_real(FILE *f, int number, const char *item, const char *format, double *value) {
    char line[kLineSize];
    read_kusabi_line(f, number, line);
    if (convert_input_line("KUSABI.DAT", number, line, format, value) != 1) stop_bad_value(number, item);
}

}  // namespace

int read_kusabi_dat(void) {
    FILE *f = open_input_file("KUSABI.DAT", "KUSABI.DAT");
    if (f == nullptr) stop_kusabi(missing_input_text("KUSABI.DAT", nullptr).c_str());

    KusabiInput &in = kusabi_input;
    char line[kLineSize];
    read_kusabi_line(f, 1, line);  // title, not used
    // A title is a text like any name of the inputs: a control byte in it is
    // the trace of a damaged file.
    strip_newlines(line, kLineSize);
    std::string fault = text_line_fault("KUSABI.DAT", 1, line, kNameLine);
    if (!fault.empty()) stop_kusabi(fault.c_str());
    // "%lf" a length, level or coefficient, "%Af" the inclination of the back,
    // "%Lf" a wall friction angle, "%Pf" an angle of internal friction, "%Wf" a
    // unit weight, "%Kf" a seismic coefficient (common/input_lines.h).
    read_real(f, 2, "H", "%lf", &in.h);
    read_real(f, 3, "B", "%lf", &in.b);
    read_real(f, 4, sj("α"), "%Af", &in.alpha);
    read_real(f, 5, sj("δ"), "%Lf", &in.delta);
    read_kusabi_line(f, 6, line);
    if (convert_input_line("KUSABI.DAT", 6, line, "%d", &in.virtual_back) != 1) stop_bad_value(6, sj("仮想背面"));
    read_real(f, 7, sj("φ"), "%Pf", &in.phi);
    read_real(f, 8, sj("γ"), "%Wf", &in.gamma);
    read_real(f, 9, sj("γ'"), "%Wf", &in.gamma_sub);
    read_real(f, 10, "Hw", "%lf", &in.hw);
    read_real(f, 11, "Kh", "%Kf", &in.kh);
    for (int i = 0; i < KUSABI_POINTS_READ; i++) {
        int number = 12 + i;
        read_kusabi_line(f, number, line);
        if (convert_input_line("KUSABI.DAT", number, line, "%lf,%lf,%lf", &in.x[i], &in.y[i], &in.q[i]) != 3) {
            char item[64];
            snprintf(item, sizeof item, sj("点%d の x,y,q"), i);
            stop_bad_value(number, item);
        }
    }
    fclose(f);

    // A virtual back stands in the soil: it has no inclination of its own, and
    // its friction angle is found for every trial from the wedge's shape.
    if (in.virtual_back == 1) {
        in.alpha = 0.0;
        in.delta = 0.0;
    }
    return 0;
}
