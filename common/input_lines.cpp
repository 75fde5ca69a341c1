// Reading the fixed-layout input files line by line: the conversion of a line
// of comma-separated values with one formatted conversion, as the front end's
// files are laid out, the range check of every number read, and the stops on a
// file that ends before a line it must hold, on a numeric line cut short by
// the buffer, and on a line whose text is no number or more values than its
// layout.
#include "common/input_lines.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

#include "common/line_reader.h"
#include "common/run_end.h"
#include "common/value_bounds.h"
#include "platform/folder.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

constexpr int kMaxValues = 20;

// The input file being read, for the messages about its lines.
std::string input_title;
int input_line_number = 0;

// Reads the next line into buffer (kInputLineSize bytes). Returns false, with
// an empty buffer, when the file holds no further line.
bool read_input_line(FILE *f, char *buffer) {
    input_line_number++;
    return read_line(f, buffer, kInputLineSize);
}

// Reads the next line, which the file must hold: a file that ends inside a
// line group or a record, or before the lines its counts announce, would leave
// the fields of the missing lines at the values of the lines before them, so
// the run stops naming the file and the missing line.
void take_input_line(FILE *f, char *buffer) {
    if (read_input_line(f, buffer)) return;
    char text[512];
    snprintf(text, sizeof text, sj("%s の %d 行目がありません（ファイルが途中で終わっています）。"),
             input_title.c_str(), input_line_number);
    fatal_error(text);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One conversion of a reader's format: what scan_values stores and, for a
// number, the kind of field whose range it must lie in.
enum FieldType { kInt, kShort, kDouble, kFloat };
struct Field {
    FieldType type;
    ValueKind kind;
};

// The kind of field that a double's letter in a reader's format names
// ("%Ff" a force): F force, W unit weight, D depth or shoulder width, P angle
// of internal friction, L wall friction angle, B ground slope, A wall-back
// inclination, C cohesion, G its growth with depth, K seismic coefficient, R
// replacement ratio, N safety factor or other coefficient that is never
// negative; "l" (and a float's "%f") a length, level, pressure or coefficient.
constexpr struct {
    char letter;
    ValueKind kind;
} kKindLetters[] = {{'F', kForce},          {'W', kUnitWeight}, {'D', kDepth},      {'P', kFriction},
                    {'L', kWallFriction},   {'B', kGroundSlope}, {'A', kBackSlope}, {'C', kCohesion},
                    {'G', kCohesionGrowth}, {'K', kSeismic},    {'R', kRatio},      {'N', kFactor}};

ValueKind kind_of_letter(char letter) {
    for (const auto &k : kKindLetters) {
        if (k.letter == letter) return k.kind;
    }
    return kMeasure;
}

// Splits a reader's format into the plain format of scan_values and its
// fields: "%lf" and the lettered "%Ff", "%Pf" ... are doubles, "%f" floats.
std::string plain_format(const char *format, Field *fields, int *count) {
    std::string plain;
    *count = 0;
    for (const char *p = format; *p != '\0'; p++) {
        if (*p != '%') {
            plain += *p;
            continue;
        }
        Field field = {kDouble, kMeasure};
        const char *conversion = "%lf";
        if (p[1] == 'd') {
            field.type = kInt;
            conversion = "%d";
            p += 1;
        } else if (p[1] == 'h' && p[2] == 'd') {
            field.type = kShort;
            conversion = "%hd";
            p += 2;
        } else if (p[1] == 'f') {
            field.type = kFloat;
            conversion = "%f";
            p += 1;
        } else {
            field.kind = kind_of_letter(p[1]);
            p += 2;  // "%lf" or a lettered double
        }
        plain += conversion;
        if (*count < kMaxValues) fields[(*count)++] = field;
    }
    return plain;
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

// Stops the run on a line whose conversion did not end as its layout allows:
// a field that holds no number of its kind, an empty field with values after
// it, or values past the last one the layout reads.
[[noreturn]] void stop_on_line(const char *title, int number, const char *line, const ScanResult &r,
                               const Field *fields, int count) {
    std::string quoted = quote_input_text(line, strlen(line));
    std::string text(1024 + quoted.size() * 2, '\0');
    if (r.end == kScanMoreValues) {
        std::string rest = quote_input_text(line + r.text_begin, r.text_end - r.text_begin);
        // A line left out above puts every later line one place up: the
        // first line that then holds more values than its layout shows it.
        snprintf(&text[0], text.size(),
                 sj("%s の %d 行目は値が %d 個の行ですが、その後ろに「%s」があります（行の内容「%s」）。%s"
                    "この行より上で行が抜けていると、後の行が 1 行ずつずれて読まれます。上の行が抜けていないか確かめてください。"),
                 title, number, count, rest.c_str(), quoted.c_str(),
                 count == 1 ? sj("小数点は「,」でなく「.」で書きます。") : "");
    } else if (r.text_begin == r.text_end) {
        snprintf(&text[0], text.size(), sj("%s の %d 行目の %d 番目の値が空で、その後ろの値が読めません（行の内容「%s」）。"),
                 title, number, r.converted + 1, quoted.c_str());
    } else {
        std::string field = quote_input_text(line + r.text_begin, r.text_end - r.text_begin);
        bool whole = r.converted < count && (fields[r.converted].type == kInt || fields[r.converted].type == kShort);
        // The line is quoted too when it holds more than the field.
        std::string context = field == quoted ? "" : sj("（行の内容「") + quoted + sj("」）");
        snprintf(&text[0], text.size(), sj("%s の %d 行目の %d 番目の値「%s」は%sとして読めません%s。"), title, number,
                 r.converted + 1, field.c_str(), whole ? sj("整数") : sj("数値"), context.c_str());
    }
    fatal_error(text.c_str());
}

// Converts line with the reader's format, stops the run on a line that is cut
// among its values, holds what is no number or more values than the format
// reads, then checks every number converted against the range of its kind.
int convert_line_v(const char *title, int number, const char *line, const char *format, va_list ap) {
    Field fields[kMaxValues];
    int count = 0;
    std::string plain = plain_format(format, fields, &count);
    va_list values;
    va_copy(values, ap);
    ScanResult r = scan_line_v(line, plain.c_str(), ap);
    if (cut_changes_values(line, r.stop, r.converted == count)) {
        char text[512];
        snprintf(text, sizeof text, sj("%s の %d 行目が長すぎます (254 バイトまで)。"), title, number);
        fatal_error(text);
    }
    if (r.end == kScanMalformed || r.end == kScanMoreValues) stop_on_line(title, number, line, r, fields, count);
    for (int i = 0; i < r.converted && i < count; i++) {
        switch (fields[i].type) {
        case kInt:
            va_arg(values, int *);
            break;
        case kShort:
            va_arg(values, short *);
            break;
        case kDouble:
            check_input_value(*va_arg(values, double *), fields[i].kind, title, number, count > 1 ? i + 1 : 0);
            break;
        case kFloat:
            check_input_value(*va_arg(values, float *), fields[i].kind, title, number, count > 1 ? i + 1 : 0);
            break;
        }
    }
    va_end(values);
    return r.converted;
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

// The reader's conversion of a double of the kind.
std::string double_conversion(ValueKind kind) {
    for (const auto &k : kKindLetters) {
        if (k.kind == kind) return std::string("%") + k.letter + "f";
    }
    return "%lf";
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
    ReadFailure failure = kReadAbsent;
    FILE *f = open_text_read(name, &failure);
    if (f == nullptr) {
        if (failure != kReadAbsent) fatal_error(unreadable_input_text(title, failure).c_str());
        return nullptr;
    }
    InputNote *note = input_note(f);
    if (note->size > kInputFileBytes) {
        long long size = note->size;
        fclose(f);
        std::string text(512 + strlen(title), '\0');
        snprintf(&text[0], text.size(),
                 sj("%s の大きさが %lld バイトあります。入力ファイルは %lld バイト (4 MB) までです。"
                    "別のファイルがこの名前で置かれていないか確かめてください。"),
                 title, size, kInputFileBytes);
        fatal_error(text.c_str());
    }
    // Its note makes read_line check every line of it.
    note->title = title;
    return f;
}

std::string unreadable_input_text(const char *title, ReadFailure failure) {
    switch (failure) {
    case kReadFolder:
        return std::string(title) + sj(" がフォルダになっていて、ファイルとして読めません。");
    case kReadNotFile:
        return std::string(title) + sj(" は通常のファイルでなく（名前付きパイプ、デバイスなど）、読めません。");
    case kReadDenied:
        return std::string(title) + sj(" を読む権限がありません。");
    default:
        return std::string(title) + sj(" を読めません（") + strerror(errno) + sj("）。");
    }
}

FILE *open_required_input(const char *name, const char *title, const char *words) {
    FILE *f = open_input_file(name, title);
    if (f == nullptr) fatal_error(missing_input_text(name, words).c_str());
    return f;
}

std::string missing_input_text(const char *name, const char *words) {
    // An engine started in the wrong folder finds none of its inputs: the
    // folder it looked in tells the user so at once.
    std::string folder = utf8_to_cp932(current_folder_path());
    char text[160];
    snprintf(text, sizeof text, sj("入力ファイル %s が見つかりません（探したフォルダ: "), name);
    std::string message = text + folder + sj("）。");
    if (words != nullptr && words[0] != '\0') message += std::string("\n") + words;
    return message;
}

int last_input_line(void) { return input_line_number; }

void skip_input_line(FILE *f) {
    char line[kInputLineSize];
    take_input_line(f, line);
}

int read_values(FILE *f, const char *format, ...) {
    char line[kInputLineSize];
    take_input_line(f, line);
    va_list ap;
    va_start(ap, format);
    int converted = convert_line_v(input_title.c_str(), input_line_number, line, format, ap);
    va_end(ap);
    return converted;
}

bool read_values_unless_end(FILE *f, const char *format, ...) {
    char line[kInputLineSize];
    read_input_line(f, line);
    if (feof(f)) return false;
    va_list ap;
    va_start(ap, format);
    convert_line_v(input_title.c_str(), input_line_number, line, format, ap);
    va_end(ap);
    return true;
}

void read_int_line(FILE *f, int *values, int count) { read_list(f, "%d", values, count, 1); }
void read_float_line(FILE *f, float *values, int count) { read_list(f, "%f", values, count, 1); }
void read_double_line(FILE *f, double *first, int count, int stride, ValueKind kind) {
    read_list(f, double_conversion(kind).c_str(), first, count, stride);
}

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
    take_input_line(f, line);
    convert_whole_int(input_title.c_str(), input_line_number, line, value);
}

void read_whole_double(FILE *f, double *value) {
    char line[kInputLineSize];
    take_input_line(f, line);
    convert_whole_double(input_title.c_str(), input_line_number, line, value);
}

int convert_input_line(const char *title, int number, const char *line, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int converted = convert_line_v(title, number, line, format, ap);
    va_end(ap);
    return converted;
}

// A blank line gives 0, as the whole-line conversion of a text without a
// number always did; any other text must be one number.
void convert_whole_int(const char *title, int number, const char *line, int *value) {
    int v = 0;
    convert_input_line(title, number, line, "%d", &v);
    *value = v;
}

void convert_whole_double(const char *title, int number, const char *line, double *value) {
    double v = 0.0;
    convert_input_line(title, number, line, "%lf", &v);
    *value = v;
}

void read_text_field(FILE *f, char *field, int cut) {
    char line[kInputLineSize] = {};
    take_input_line(f, line);
    strip_newlines(line, kInputLineSize);
    std::string fault = text_line_fault(input_title.c_str(), input_line_number, line, kNameLine);
    if (!fault.empty()) fatal_error(fault.c_str());
    // Trailing blanks and tabs are no part of the name; a name longer than
    // its field keeps the characters that fit whole in its first cut bytes.
    size_t n = strlen(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) n--;
    line[n] = '\0';
    std::string name = cut_cp932(line, cut);
    memcpy(field, name.data(), name.size());
    field[name.size()] = '\0';
}
