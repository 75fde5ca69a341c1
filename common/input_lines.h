// The line-by-line reading of the fixed-layout input files (condition, block,
// check point and given-earth-pressure files): one 256-byte line per read, one
// formatted conversion per line (scan_line, common/line_reader.h). A line may
// end before its layout does, or with trailing separators: the fields it does
// not give keep their values, as the older, shorter layouts rely on. A field
// whose text is no number, an empty field with values after it, and a line
// with more values than its layout reads (no layout of these files holds more
// values on a line than its reader takes) stop the run, naming the file, the
// line and the text. Every line read here must be in the file: a file that
// ends before it stops the run, naming the file and the line; only the
// end-of-file tests of the older layouts (read_values_unless_end) accept an
// end. Every number converted must lie in the range of its kind of field
// (common/value_bounds.h), or the run stops naming the file, line and value.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/value_bounds.h"
#include "platform/text_file.h"

// Size of the line buffer of every input file line.
constexpr int kInputLineSize = 256;

// The largest input file read: 4 MiB. The largest input any front end can
// write is a block file of 20 caissons and a full catalogue of 20 shapes,
// 6344 lines, at most 256 bytes each with its line end: 1.6 MB; the condition
// file holds some 340 lines, the check point file 375, a given-earth-pressure
// file of all 8 cases with 16 check points of 17 action points 2201, the
// switch, option, data path and trial-wedge files a few dozen. A file past the
// bound is another file under an input's name or a damaged one, and reading
// it whole would only take time and memory before the run stops anyway.
constexpr long long kInputFileBytes = 4LL << 20;

// Opens an input file of the current folder in text mode and makes it the file
// whose lines the readers below count; title names it in messages (CP932, e.g.
// "ブロックファイル (VOKBLK.CAL)"). nullptr when there is no such file. A name
// that is there but cannot be read (a folder, a named pipe, a file without
// the permission to read it) stops the run with that reason: an input the
// user put there is never taken for one left out. A file larger than
// kInputFileBytes stops the run at once, naming the file and its size, before
// any of it is read. Every line read from the file is checked by read_line
// (common/line_reader.h).
FILE *open_input_file(const char *name, const char *title);
// As open_input_file for a file the run cannot do without: when it cannot be
// opened the run stops with missing_input_text(name, words).
FILE *open_required_input(const char *name, const char *title, const char *words);
// The message of an input file that is not there (CP932): its name as the
// user writes it and the full path of the folder searched, then the file's
// own words (CP932, may be empty) on the lines below.
std::string missing_input_text(const char *name, const char *words);
// The message of an input file that is there but cannot be read (CP932), with
// title naming it and the reason; the installation is not to blame.
std::string unreadable_input_text(const char *title, ReadFailure failure);

// Reads and ignores one line.
void skip_input_line(FILE *f);

// The number, counted from 1, of the line last read from the input file opened
// last: a reader that checks values after reading them names their lines from it.
int last_input_line(void);

// Reads the next line and converts it with one formatted conversion: the
// conversions of scan_values ("%d", "%hd", "%lf", "%f"), where a double may
// name the kind of its field (common/value_bounds.h) by a letter: "%Ff" a
// force or moment, "%Wf" a unit weight, "%Df" an embedment depth or shoulder
// width, "%Pf" an angle of internal friction, "%Lf" a wall friction angle,
// "%Bf" a ground slope, "%Af" a wall-back inclination, "%Cf" a cohesion, "%Gf"
// its growth with depth, "%Kf" a seismic coefficient, "%Rf" a replacement
// ratio, "%Nf" a safety factor or another coefficient that is never negative
// ("%lf" and "%f" are lengths, levels, pressures and other coefficients). Returns the number of
// fields converted. A line longer than the buffer is cut at 255 bytes like
// any other; when the cut falls among the values the format still asks for (a
// number split, or values lost past it) the run stops with a message naming
// the file and the line, since a cut number is a wrong number.
int read_values(FILE *f, const char *format, ...);
// As read_values for a line at which an older, shorter layout of the file may
// end: when the read reached the end of the file (no line, or a last line
// without its line end) nothing is converted and the result is false.
bool read_values_unless_end(FILE *f, const char *format, ...);

// One line of count values joined by commas ("%d,%d,...", "%lf,%lf,...",
// "%f,%f,..."), count at most 20, into values[0..count-1].
void read_int_line(FILE *f, int *values, int count);
void read_float_line(FILE *f, float *values, int count);
// As read_int_line for 16-bit fields: each value converts as "%d" and the field
// keeps its low 16 bits.
void read_int16_line(FILE *f, int16_t *values, int count);
// One line of count doubles of one kind into first[0], first[stride],
// first[2 stride] ...: stride 1 for a plain list, the row length for one
// column of a table.
void read_double_line(FILE *f, double *first, int count, int stride = 1, ValueKind kind = kMeasure);

// Whole-line conversions: the line read as one number, 0 when it is blank.
void read_whole_int(FILE *f, int *value);
void read_whole_double(FILE *f, double *value);

// The same conversions for a line that its engine reads on its own (the
// switch files, the drawing option file, the trial-wedge input): title names
// the file in the messages (CP932) and number is the line, counted from 1.
int convert_input_line(const char *title, int number, const char *line, const char *format, ...);
void convert_whole_int(const char *title, int number, const char *line, int *value);
void convert_whole_double(const char *title, int number, const char *line, double *value);

// A text line (a name or a title) without its line end and its trailing
// blanks and tabs, cut to cut bytes (the field holds cut + 1) before the first
// two-byte character that does not fit whole. A line holding a control byte
// anywhere else (a CR, a TAB, an escape) stops the run naming the file, the
// line and the byte (text_line_fault, common/line_reader.h).
void read_text_field(FILE *f, char *field, int cut);
