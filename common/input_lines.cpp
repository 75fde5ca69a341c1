// Reading the fixed-layout input files line by line: the conversion of a line
// of comma-separated values with one formatted conversion, as the front end's
// files are laid out.
#include "common/input_lines.h"

#include <cstring>
#include <string>

#include "common/line_reader.h"

namespace {

constexpr int kMaxValues = 20;

// The format "%x,%x,...,%x" with count conversions.
std::string list_format(const char *conversion, int count) {
    std::string format;
    for (int i = 0; i < count; i++) {
        if (i > 0) format += ',';
        format += conversion;
    }
    return format;
}

// One conversion of the whole line: the pointers past count are passed and
// not used by the format.
template <typename T>
void scan_list(const char *line, const char *conversion, T *const *fields, int count) {
    T spare[kMaxValues];
    T *p[kMaxValues];
    if (count > kMaxValues) count = kMaxValues;
    for (int i = 0; i < kMaxValues; i++) p[i] = i < count ? fields[i] : &spare[i];
    std::string format = list_format(conversion, count);
    scan_values(line, format.c_str(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11],
                p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[19]);
}

template <typename T>
void read_list(FILE *f, const char *conversion, T *values, int count) {
    char line[kInputLineSize];
    read_input_line(f, line);
    T *fields[kMaxValues];
    for (int i = 0; i < count && i < kMaxValues; i++) fields[i] = &values[i];
    scan_list(line, conversion, fields, count);
}

}  // namespace

bool read_input_line(FILE *f, char *buffer) { return read_line(f, buffer, kInputLineSize); }

void skip_input_line(FILE *f) {
    char line[kInputLineSize];
    read_input_line(f, line);
}

void read_int_line(FILE *f, int *values, int count) { read_list(f, "%d", values, count); }
void read_double_line(FILE *f, double *values, int count) { read_list(f, "%lf", values, count); }
void read_float_line(FILE *f, float *values, int count) { read_list(f, "%f", values, count); }

void read_int16_line(FILE *f, int16_t *values, int count) {
    int wide[kMaxValues];
    if (count > kMaxValues) count = kMaxValues;
    for (int i = 0; i < count; i++) wide[i] = values[i];
    read_int_line(f, wide, count);
    // The field is 16 bits wide: it keeps the low 16 bits of what was read.
    for (int i = 0; i < count; i++) values[i] = static_cast<int16_t>(static_cast<uint16_t>(wide[i] & 0xFFFF));
}

void read_double_fields(FILE *f, double *const *fields, int count) {
    char line[kInputLineSize];
    read_input_line(f, line);
    scan_list(line, "%lf", fields, count);
}

void read_text_field(FILE *f, char *field, int cut) {
    char line[kInputLineSize] = {};
    if (!read_input_line(f, line)) return;
    strip_newlines(line, kInputLineSize);
    // Cut in bytes: a name longer than its field keeps its first cut bytes.
    size_t n = strlen(line);
    if (n > static_cast<size_t>(cut)) n = static_cast<size_t>(cut);
    memcpy(field, line, n);
    field[n] = '\0';
}
