// The report data file (.PDT) that the report composer prints, and the
// generated form file (.PFM) that an engine writes and names in its report.
// Every report of every engine is written through these lines. Texts are CP932
// bytes; columns count bytes.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// Creates the report, writes the title line and, in wallcalc's layout, the run
// stamp line. A report that cannot be created stops the run.
FILE *begin_report(const char *name, const char *title);

// "$M<level> <text>": a heading (0 case, 1 chapter, 2 section, 3 ground section).
void pdt_heading(FILE *f, int level, const char *text);
// "$N<level> <text>": the title of a table-only report or of a chapter's drawings.
void pdt_figure_title(FILE *f, int level, const char *text);
// "$<digit>  <form>": places a form alone.
void pdt_place(FILE *f, int digit, const char *form);
// "$<digit>  <form> /F": a row form that closes a table without a total row.
void pdt_place_closing(FILE *f, int digit, const char *form);
// "$<digit>  <form padded to column 21><drawing>": a form and a drawing.
void pdt_place_with_drawing(FILE *f, int digit, const char *form, const char *drawing);
// "$<digit>" + 18 blanks + drawing: a drawing placed alone, its name from column 21.
void pdt_place_drawing(FILE *f, int digit, const char *drawing);
// "NN  <text>": fills field NN of the form placed last; printf-style text.
// A number that is not finite, or too large for any field of a report, stops
// the run with a message naming the report and the field: a fault upstream is
// never printed as a result.
void pdt_field(FILE *f, int number, const char *format, ...) __attribute__((format(printf, 3, 4)));

// Largest magnitude a report or drawing text prints: far beyond any result of
// a wall, small enough that "%.3f" stays within about 16 characters.
constexpr double kMaxPrintedMagnitude = 1.0e12;
// Checks the floating-point arguments that format (printf-style) will print:
// true when every one is finite and within kMaxPrintedMagnitude; otherwise
// false with the first offending value in *bad.
bool printed_values_are_sane(const char *format, va_list ap, double *bad);
// "$R  <rows>": reserves the rows of a block that must not be split.
void pdt_reserve(FILE *f, int rows);
// "$R  <rows>" with the count right-aligned in two columns ("$R   9").
void pdt_reserve_2d(FILE *f, int rows);
// "$H  <form>": registers the form just placed as the head of a table.
void pdt_table_head(FILE *f, const char *form);
// "$H  ": closes a registered table after its last row.
void pdt_table_end(FILE *f);
// "$E": the end line.
void pdt_end(FILE *f);

// Writes a generated form file: its own name, the number of body lines, the body.
void write_generated_form(const char *name, const std::vector<std::string> &body);
