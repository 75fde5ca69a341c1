// Line kinds of the report data file and the layout of the generated form:
// the composer finds forms from column 5 and drawings from column 21.
#include "common/report_file.h"

#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "common/report_format.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

// Writes report and form files as text lines, one small function per line kind. begin_report opens
// a report, and the pdt_ functions then append to it in call order, a placed form coming before
// the fields that fill it. pdt_field alone takes computed values: it checks them on a copy of its
// argument list before formatting from the list itself. write_generated_form stands apart, opening
// and closing its own file.
bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }

}  // namespace

// Walks the format as printf would, taking each argument with the type its conversion implies,
// because one wrong type or skipped argument would misread those after it. The walk ends at the
// first bad value.
bool printed_values_are_sane(const char *format, va_list ap, double *bad) {
    va_list args;
    va_copy(args, ap);
    bool sane = true;
    for (const char *p = format; *p != '\0' && sane; p++) {
        if (*p != '%') continue;
        p++;
        if (*p == '%') continue;
        while (is_flag(*p)) p++;
        // A '*' width or precision consumes an int of its own, ahead of the value.
        if (*p == '*') {
            va_arg(args, int);
            p++;
        }
        while (*p >= '0' && *p <= '9') p++;
        if (*p == '.') {
            p++;
            if (*p == '*') {
                va_arg(args, int);
                p++;
            }
            while (*p >= '0' && *p <= '9') p++;
        }
        int longs = 0;
        bool long_double = false, size = false;
        for (;; p++) {
            if (*p == 'l') {
                longs++;
            } else if (*p == 'L') {
                long_double = true;
            } else if (*p == 'z' || *p == 'j' || *p == 't') {
                size = true;
            } else if (*p != 'h') {
                break;
            }
        }
        switch (*p) {
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            double v = long_double ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            // The negated comparison also catches NaN, which compares false with everything;
            // exactly 1.0e12 still passes.
            if (!(std::fabs(v) <= kMaxPrintedMagnitude)) {
                *bad = v;
                sane = false;
            }
            break;
        }
        // char and short arrive promoted to int, so the 'h' skipped above needs no record.
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
            if (size || longs >= 2) {
                va_arg(args, long long);
            } else if (longs == 1) {
                va_arg(args, long);
            } else {
                va_arg(args, int);
            }
            break;
        case 's': case 'p': case 'n':
            va_arg(args, void *);
            break;
        default:
            break;
        }
        // The format ended inside a conversion; the loop's p++ would step past the terminator.
        if (*p == '\0') break;
    }
    va_end(args);
    return sane;
}

// The caller must close the returned file, as pdt_end only writes the end line.
FILE *begin_report(const char *name, const char *title) {
    FILE *f = create_text_file(name);
    fprintf(f, "%s\n", title);
    write_run_stamp_line(f);
    return f;
}

void pdt_heading(FILE *f, int level, const char *text) { fprintf(f, "$M%d %s\n", level, text); }

void pdt_figure_title(FILE *f, int level, const char *text) { fprintf(f, "$N%d %s\n", level, text); }

void pdt_place(FILE *f, int digit, const char *form) { fprintf(f, "$%d  %s\n", digit, form); }

void pdt_place_closing(FILE *f, int digit, const char *form) { fprintf(f, "$%d  %s /F\n", digit, form); }

// "$", one digit, two blanks and 16 columns make 20, so the drawing starts at column 21 unless the
// form name exceeds 16 bytes.
void pdt_place_with_drawing(FILE *f, int digit, const char *form, const char *drawing) {
    fprintf(f, "$%d  %-16s%s\n", digit, form, drawing);
}

void pdt_place_drawing(FILE *f, int digit, const char *drawing) { fprintf(f, "$%d%18s%s\n", digit, "", drawing); }

void pdt_field(FILE *f, int number, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    double bad = 0.0;
    // Checked before the discard test, so a bad value stops the run even when the output is
    // discarded.
    if (!printed_values_are_sane(format, ap, &bad)) {
        std::string name = utf8_to_cp932(output_name(f));
        char text[512];
        snprintf(text, sizeof text, sj("レポート %s の欄 %02d に出力できない値 (%g) が計算されました。処理を中止します。"),
                 name.c_str(), number, bad);
        fatal_error(text);
    }
    if (output_discarded(f)) {
        va_end(ap);
        return;
    }
    // Static to keep its capacity between fields, so calls must not overlap across threads.
    static std::string line;
    // 7 gives "07" and 42 gives "42"; for 123 the "2" set here is replaced by "123" below.
    line.assign(1, static_cast<char>('0' + number / 10 % 10));
    if (number >= 100 || number < 0) {
        line = std::to_string(number);
    } else {
        line.push_back(static_cast<char>('0' + number % 10));
    }
    line.append("  ");
    append_formatted(&line, format, ap);
    va_end(ap);
    line.push_back('\n');
    fwrite(line.data(), 1, line.size(), f);
}

void pdt_reserve(FILE *f, int rows) { fprintf(f, "$R  %d\n", rows); }

void pdt_reserve_2d(FILE *f, int rows) { fprintf(f, "$R  %2d\n", rows); }

void pdt_table_head(FILE *f, const char *form) { fprintf(f, "$H  %s\n", form); }

void pdt_table_end(FILE *f) { fputs("$H  \n", f); }

void pdt_end(FILE *f) { fputs("$E\n", f); }

// Each body element must be a single line without a line end, or the count written would be too
// small.
void write_generated_form(const char *name, const std::vector<std::string> &body) {
    FILE *f = create_text_file(name);
    fprintf(f, "%s\n", name);
    fprintf(f, "%d\n", static_cast<int>(body.size()));
    for (const std::string &line : body) fprintf(f, "%s\n", line.c_str());
    close_text_file(f);
}
