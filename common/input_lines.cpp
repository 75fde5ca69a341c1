// Reading the fixed-layout input files line by line: the conversion of a line
// of comma-separated values with one formatted conversion, as the front end's
// files are laid out, and the stop on a numeric line cut short by the buffer.
#include "common/input_lines.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

constexpr int kMaxValues = 20;

// The input file being read, for the message about a line that is too long.
const char *input_title = "";
int input_line_number = 0;

// Reads the next line into buffer (kInputLineSize bytes); an absent line gives
// an empty buffer, which converts nothing. Returns false when nothing was read.
bool read_input_line(FILE *f, char *buffer) {
    input_line_number++;
    return read_line(f, buffer, kInputLineSize);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int count_conversions(const char *format) {
    int n = 0;
    for (const char *p = format; *p != '\0'; p++) n += *p == '%';
    return n;
}

// A line that filled the buffer without its line end ran on past 254 bytes.
// The cut does no harm when the conversion ended before it (every value taken,
// or a field that is no number either way); it does when the last value
// reaches the cut, or when only blanks stand between the conversion's end and
// the cut, so that the next value lay beyond it.
bool cut_changes_values(const char *line, size_t stop, bool complete) {
    size_t n = strlen(line);
    if (n < static_cast<size_t>(kInputLineSize - 1) || line[n - 1] == '\n') return false;
    if (complete) return stop >= n;
    for (size_t i = stop; i < n; i++) {
        if (!is_blank(line[i])) return false;
    }
    return true;
}

int convert_line_v(const char *line, const char *format, va_list ap) {
    size_t stop = 0;
    int converted = scan_values_v(line, format, ap, &stop);
    if (cut_changes_values(line, stop, converted == count_conversions(format))) {
        char text[512];
        snprintf(text, sizeof text, sj("%s の %d 行目が長すぎます (254 バイトまで)。"), input_title,
                 input_line_number);
        fatal_error(text);
    }
    return converted;
}

int convert_line(const char *line, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int converted = convert_line_v(line, format, ap);
    va_end(ap);
    return converted;
}

// The format "%x,%x,...,%x" with count conversions.
std::string list_format(const char *conversion, int count) {
    std::string format;
    for (int i = 0; i < count; i++) {
        if (i > 0) format += ',';
        format += conversion;
    }
    return format;
}

// One line of count values of one conversion into first[0], first[stride] ...;
// the pointers past count are passed and not used by the format.
template <typename T>
void read_list(FILE *f, const char *conversion, T *first, int count, int stride) {
    T spare[kMaxValues];
    T *p[kMaxValues];
    if (count > kMaxValues) count = kMaxValues;
    for (int i = 0; i < kMaxValues; i++) p[i] = i < count ? first + i * stride : &spare[i];
    std::string format = list_format(conversion, count);
    read_values(f, format.c_str(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11],
                p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[19]);
}

}  // namespace

FILE *open_input_file(const char *name, const char *title) {
    input_title = title;
    input_line_number = 0;
    return open_text_read(name);
}

FILE *open_required_input(const char *name, const char *title, const char *missing) {
    FILE *f = open_input_file(name, title);
    if (f == nullptr) fatal_error(missing);
    return f;
}

void skip_input_line(FILE *f) {
    char line[kInputLineSize];
    read_input_line(f, line);
}

int read_values(FILE *f, const char *format, ...) {
    char line[kInputLineSize];
    if (!read_input_line(f, line)) return -1;
    va_list ap;
    va_start(ap, format);
    int converted = convert_line_v(line, format, ap);
    va_end(ap);
    return converted;
}

bool read_values_unless_end(FILE *f, const char *format, ...) {
    char line[kInputLineSize];
    read_input_line(f, line);
    if (feof(f)) return false;
    va_list ap;
    va_start(ap, format);
    convert_line_v(line, format, ap);
    va_end(ap);
    return true;
}

void read_int_line(FILE *f, int *values, int count) { read_list(f, "%d", values, count, 1); }
void read_float_line(FILE *f, float *values, int count) { read_list(f, "%f", values, count, 1); }
void read_double_line(FILE *f, double *first, int count, int stride) { read_list(f, "%lf", first, count, stride); }

void read_int16_line(FILE *f, int16_t *values, int count) {
    int wide[kMaxValues];
    if (count > kMaxValues) count = kMaxValues;
    for (int i = 0; i < count; i++) wide[i] = values[i];
    read_int_line(f, wide, count);
    // The field is 16 bits wide: it keeps the low 16 bits of what was read.
    for (int i = 0; i < count; i++) values[i] = static_cast<int16_t>(static_cast<uint16_t>(wide[i] & 0xFFFF));
}

void read_whole_int(FILE *f, int *value) {
    char line[kInputLineSize];
    if (!read_input_line(f, line)) return;
    int scratch = 0;
    convert_line(line, "%d", &scratch);  // only for the cut test
    *value = parse_int_prefix(line);
}

void read_whole_double(FILE *f, double *value) {
    char line[kInputLineSize];
    if (!read_input_line(f, line)) return;
    double scratch = 0;
    convert_line(line, "%lf", &scratch);  // only for the cut test
    *value = parse_double_prefix(line);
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
