// Line kinds of the report data file and the layout of the generated form:
// the composer finds forms from column 5 and drawings from column 21.
#include "common/report_file.h"

#include <cstdarg>

#include "common/report_format.h"
#include "common/run_end.h"
#include "common/run_stamp.h"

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

void pdt_place_with_drawing(FILE *f, int digit, const char *form, const char *drawing) {
    fprintf(f, "$%d  %-16s%s\n", digit, form, drawing);
}

void pdt_place_drawing(FILE *f, int digit, const char *drawing) { fprintf(f, "$%d%18s%s\n", digit, "", drawing); }

void pdt_field(FILE *f, int number, const char *format, ...) {
    static std::string line;
    line.assign(1, static_cast<char>('0' + number / 10 % 10));
    if (number >= 100 || number < 0) {
        line = std::to_string(number);
    } else {
        line.push_back(static_cast<char>('0' + number % 10));
    }
    line.append("  ");
    va_list ap;
    va_start(ap, format);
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

void write_generated_form(const char *name, const std::vector<std::string> &body) {
    FILE *f = create_text_file(name);
    fprintf(f, "%s\n", name);
    fprintf(f, "%d\n", static_cast<int>(body.size()));
    for (const std::string &line : body) fprintf(f, "%s\n", line.c_str());
    fclose(f);
}
