// The line-by-line reading of the fixed-layout input files (block, check point
// and given-earth-pressure files): one 256-byte line per read, one formatted
// conversion per line, a value that does not convert (or a line the file does
// not hold) leaving its field as it was.
#pragma once
#include <cstdint>
#include <cstdio>

// Size of the line buffer of every input file line.
constexpr int kInputLineSize = 256;

// Reads the next line into buffer (kInputLineSize bytes); an absent line gives
// an empty buffer, which converts nothing. Returns false when nothing was read.
bool read_input_line(FILE *f, char *buffer);
// Reads and ignores one line.
void skip_input_line(FILE *f);

// One line of count values joined by commas ("%d,%d,...", "%lf,%lf,...",
// "%f,%f,..."), count at most 20, into values[0..count-1].
void read_int_line(FILE *f, int *values, int count);
void read_double_line(FILE *f, double *values, int count);
void read_float_line(FILE *f, float *values, int count);
// As read_int_line for 16-bit fields: each value converts as "%d" and the field
// keeps its low 16 bits.
void read_int16_line(FILE *f, int16_t *values, int count);
// One line of count doubles joined by commas into fields that need not lie
// next to one another.
void read_double_fields(FILE *f, double *const *fields, int count);

// A text line without its line end, cut to cut bytes (the field holds cut + 1);
// a line the file does not hold leaves the field as it was.
void read_text_field(FILE *f, char *field, int cut);
