// Reading the input files line by line into fixed buffers, and the strict
// number conversions that every reader uses. Numbers are decimal only, as the
// Windows C library reads them: "nan", "inf" and hexadecimal floats do not
// convert, and a field that does not convert keeps its value.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Ends a line read into buffer at its first newline: every "\n" among the first
// length bytes becomes NUL, then the byte at length - 1 becomes NUL.
int strip_newlines(char *buffer, int length);

// Reads one physical line into buffer (size bytes, NUL-terminated, the newline
// kept when it fits, as fgets keeps it). A line longer than the buffer is cut at
// the buffer's end and the rest of that line is skipped, so that it cannot be
// taken for the following lines. Returns false when nothing was read (end of
// file). As with fgets, feof(f) is set afterwards when the read reached the end
// of the file, also for a last line without a newline.
bool read_line(FILE *f, char *buffer, int size);

// Reads one line as read_line does and strips its newline; an absent line
// leaves an empty buffer. Returns false when nothing was read.
bool read_text_line(FILE *f, char *buffer, int size);

// Formatted conversion of one line: the format holds conversions "%d", "%hd",
// "%lf" (double), "%f" (float), blanks (which skip any white space of the line)
// and other characters (which must stand next in the line). White space may
// precede a number. Conversion stops at the first field that does not convert;
// that field and every later one keep their values. Returns the number of fields
// converted.
int scan_values(const char *line, const char *format, ...);
// scan_values with its argument list given; *stop (when stop is not null) is
// the offset in line where the conversion ended: just past the last field
// converted, or where the field or character that did not match begins.
int scan_values_v(const char *line, const char *format, va_list ap, size_t *stop);

// Whole-line conversions (atoi, atof): leading white space, then a decimal
// number; text that does not start with a number gives 0.
int parse_int_prefix(const char *text);
double parse_double_prefix(const char *text);
