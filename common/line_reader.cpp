// The one line reader and number parser of every input file: the condition,
// block, check point and given-earth-pressure files, the switch files, the data
// path file, the drawing option file and the trial-wedge input. Every line of
// an input file is checked here as it is read, for the bytes a C string or a
// two-byte character cannot carry.
#include "common/line_reader.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/input_lines.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

int strip_newlines(char *buffer, int length) {
    for (int i = 0; i < length; i++) {
        if (buffer[i] == '\n') buffer[i] = '\0';
    }
    buffer[length - 1] = '\0';
    return 0;
}

namespace {

bool is_control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A byte as a message shows it where it would not print: "<NUL>", "<CR>",
// "<TAB>", else its code, "<0x1B>".
std::string visible_byte(unsigned char c) {
    switch (c) {
    case '\0':
        return "<NUL>";
    case '\r':
        return "<CR>";
    case '\t':
        return "<TAB>";
    default: {
        char text[8];
        snprintf(text, sizeof text, "<0x%02X>", c);
        return text;
    }
    }
}

// A control byte as a message names it: "<CR> (0x0D)", "<0x1B>".
std::string control_byte_name(unsigned char c) {
    char code[8];
    snprintf(code, sizeof code, "0x%02X", c);
    if (c == '\0' || c == '\r' || c == '\t') return visible_byte(c) + " (" + code + ")";
    return visible_byte(c);
}

// Whether the bytes at text[i] (of n) are a whole two-byte character that the
// code page assigns.
bool is_two_byte_character(const char *text, size_t i, size_t n) {
    return i + 1 < n && is_cp932_character(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]));
}

// The length of text without its trailing blanks and tabs.
size_t length_without_trailing_blanks(const char *text, size_t n) {
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) n--;
    return n;
}

// Whether a line's bytes, taken one by one, are UTF-8 with a character of
// three or four bytes in it: the Japanese of a file saved as UTF-8. A line of
// two-byte sequences alone is not taken for one: half-width katakana of CP932
// ("ﾃｽ", 0xC3 0xBD) can pair into them.
struct Utf8Shape {
    int need = 0;       // continuation bytes still due
    bool valid = true;  // no byte so far breaks UTF-8
    bool wide = false;  // a sequence of three or four bytes began

    void take(int c) {
        if (need > 0) {
            if ((c & 0xC0) == 0x80) {
                need--;
                return;
            }
            valid = false;
            need = 0;
        }
        if (c < 0x80) return;
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1;
        } else if (c >= 0xE0 && c <= 0xF4) {
            need = c <= 0xEF ? 2 : 3;
            wide = true;
        } else {
            valid = false;
        }
    }
    bool looks_utf8() const { return valid && need == 0 && wide; }
};

// The stop on an input file saved as UTF-8, where every input is CP932: its
// names would be read as other characters, or stop at a byte that is none.
[[noreturn]] void stop_on_utf8(const InputNote &note, bool bom) {
    std::string text(512 + note.title.size(), '\0');
    if (bom) {
        snprintf(&text[0], text.size(), sj("%s の先頭に UTF-8 の BOM (0xEF 0xBB 0xBF) があり、UTF-8 で保存されているようです。"),
                 note.title.c_str());
    } else {
        snprintf(&text[0], text.size(), sj("%s の %d 行目は UTF-8 で書かれているようです。"), note.title.c_str(),
                 note.lines);
    }
    std::string message = text.c_str();
    message += sj("入力ファイルは Shift-JIS (CP932) で保存してください。UTF-8 のファイルは "
                  "iconv -f UTF-8 -t CP932 in > out で変換できます（in が UTF-8 のファイル、out が変換後のファイル）。");
    fatal_error(message.c_str());
}

// Stops the run on an input line that holds a NUL byte (nul_at, its byte
// counted from 1; 0 for none), that is UTF-8 (utf8) or begins the file with a
// UTF-8 byte order mark, or that ends inside a two-byte character (lead, the
// byte left without its second byte; -1 for none).
void check_input_line(const InputNote &note, const char *buffer, int n, long nul_at, bool utf8, int lead) {
    if (nul_at > 0) {
        std::string quoted = quote_input_text(buffer, static_cast<size_t>(n));
        std::string text(512 + note.title.size() + quoted.size(), '\0');
        snprintf(&text[0], text.size(),
                 sj("%s の %d 行目の %ld バイト目に NUL 文字 (0x00) があります。数値にも名前にも使えない文字です（行の内容「%s」）。"),
                 note.title.c_str(), note.lines, nul_at, quoted.c_str());
        fatal_error(text.c_str());
    }
    if (note.lines == 1 && n >= 3 && memcmp(buffer, "\xEF\xBB\xBF", 3) == 0) stop_on_utf8(note, true);
    if (utf8) stop_on_utf8(note, false);
    if (lead >= 0) {
        std::string text(512 + note.title.size(), '\0');
        snprintf(&text[0], text.size(),
                 sj("%s の %d 行目が 2 バイト文字の途中で終わっています（行末のバイト 0x%02X の次のバイトがありません）。"
                    "別のエディタで文字が切れていないか確かめてください。"),
                 note.title.c_str(), note.lines, lead);
        fatal_error(text.c_str());
    }
}

}  // namespace

std::string quote_input_text(const char *text, size_t length) {
    size_t n = 0;
    while (n < length && text[n] != '\n') n++;
    n = length_without_trailing_blanks(text, n);
    std::string quoted;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (is_two_byte_character(text, i, n)) {
            quoted.append(text + i, 2);
            i++;
        } else if (is_control_byte(c) || is_cp932_lead_byte(c)) {
            quoted += visible_byte(c);
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted;
}

std::string text_line_fault(const char *title, int number, const char *line, TextLineKind kind) {
    const size_t length = strlen(line);
    size_t n = length_without_trailing_blanks(line, length);
    for (size_t i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (is_two_byte_character(line, i, n)) {
            i++;  // its second byte may be 0x5C or 0x7C: part of the character
            continue;
        }
        // A ":" right after a first letter is a drive, which the data path
        // refuses with a message of its own.
        bool drive = c == ':' && i == 1 && ((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= 'a' && line[0] <= 'z'));
        bool forbidden = kind == kFileNameLine && strchr("*?\"<>|:", c) != nullptr && !drive;
        // A byte that begins no CP932 character: a lead byte whose next byte
        // makes no character with it, a second byte out of range or a pair
        // the code page does not assign (a next byte that is a control byte
        // inside the text is named as that on the next turn; a trailing
        // blank or tab leaves the lead byte alone, to be dropped with them;
        // a lead byte that ends the line is the cut of a long line by its
        // buffer, or the line's own cut, which its reading stops on), and the
        // bytes that stand for nothing alone. A name holding one would make
        // every output that shows it no valid Shift-JIS. (The data path is
        // turned into a file name, which refuses them with its own message.)
        const unsigned char next = i + 1 < length ? static_cast<unsigned char>(line[i + 1]) : 0;
        bool lone_lead = is_cp932_lead_byte(c) && i + 1 < length && (i + 1 >= n || !is_control_byte(next));
        bool no_character = kind == kNameLine && (lone_lead || c == 0x80 || c == 0xA0 || c >= 0xFD);
        if (!is_control_byte(c) && !forbidden && !no_character) continue;
        std::string quoted = quote_input_text(line, strlen(line));
        std::string text(512 + strlen(title) + quoted.size(), '\0');
        if (no_character) {
            // A pair of a lead and a second byte is named whole.
            char bytes[16];
            if (lone_lead && is_cp932_trail_byte(next)) {
                snprintf(bytes, sizeof bytes, "0x%02X 0x%02X", c, next);
            } else {
                snprintf(bytes, sizeof bytes, "0x%02X", c);
            }
            snprintf(&text[0], text.size(),
                     sj("%s の %d 行目の %zu バイト目 (%s) は Shift-JIS の文字になりません。名前や表題には使えない文字です（行の内容「%s」）。"),
                     title, number, i + 1, bytes, quoted.c_str());
        } else if (forbidden) {
            snprintf(&text[0], text.size(),
                     sj("%s の %d 行目の %zu バイト目の「%c」は Windows のファイル名に使えない文字です（行の内容「%s」）。"),
                     title, number, i + 1, c, quoted.c_str());
        } else {
            std::string what = control_byte_name(c);
            snprintf(&text[0], text.size(),
                     sj("%s の %d 行目の %zu バイト目に制御文字 %s があります。名前や表題には使えない文字です（行の内容「%s」）。%s"),
                     title, number, i + 1, what.c_str(), quoted.c_str(),
                     c == '\r' ? sj("行末が CR CR LF になっていないか（改行の変換が二度されていないか）確かめてください。") : "");
        }
        text.resize(strlen(text.c_str()));
        return text;
    }
    return std::string();
}

bool read_line(FILE *f, char *buffer, int size) {
    InputNote *note = input_note(f);
    if (note != nullptr) note->lines++;
    const bool checked = note != nullptr && !note->title.empty();
    int n = 0;
    int c = EOF;
    bool any = false;
    long column = 0;  // bytes of the line read so far, past the buffer too
    long nul_at = 0;
    int lead = -1;    // a lead byte still waiting for its second byte
    Utf8Shape shape;
    while ((c = getc(f)) != EOF) {
        any = true;
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
        column++;
        if (c == '\0' && nul_at == 0) nul_at = column;
        // An input line with a NUL stops the run: once the buffer holds what
        // the message quotes, nothing more of the line is read (a damaged
        // file may be one line of gigabytes).
        if (checked && nul_at > 0 && n == size - 1) break;
        shape.take(c);
        if (lead >= 0) {
            lead = -1;  // c is the second byte of the character
        } else if (is_cp932_lead_byte(c)) {
            lead = c;
        }
    }
    buffer[n] = '\0';
    if (checked && c == EOF && ferror(f)) {
        errno = note->read_error;
        fatal_error(unreadable_input_text(note->title.c_str(), kReadError).c_str());
    }
    if (any && checked) check_input_line(*note, buffer, n, nul_at, shape.looks_utf8(), lead);
    return any;
}

bool read_text_line(FILE *f, char *buffer, int size) {
    bool any = read_line(f, buffer, size);
    for (int i = 0; buffer[i] != '\0'; i++) {
        if (buffer[i] == '\n') {
            buffer[i] = '\0';
            break;
        }
    }
    return any;
}

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The kinds of field a format converts.
enum FieldKind { kIntField, kShortField, kDoubleField, kFloatField, kNoField };

// The conversion at f (just past its "%"); *length is the number of format
// characters it takes.
FieldKind field_kind(const char *f, int *length) {
    *length = 1;
    if (f[0] == 'd') return kIntField;
    if (f[0] == 'f') return kFloatField;
    *length = 2;
    if (f[0] == 'h' && f[1] == 'd') return kShortField;
    if (f[0] == 'l' && f[1] == 'f') return kDoubleField;
    return kNoField;  // no other conversion is used by the readers
}

// The character that ends a field of the format: its first separator, a
// blank for blank-separated fields, a comma for a format of one field.
char field_separator(const char *format) {
    bool after_field = false;
    for (const char *f = format; *f != '\0'; f++) {
        if (*f == '%') {
            int length;
            field_kind(f + 1, &length);
            f += length;
            after_field = true;
        } else if (!is_space(*f)) {
            return *f;
        } else if (after_field) {
            return ' ';
        }
    }
    return ',';
}

bool ends_field(char c, char separator) { return c == separator || (separator == ' ' && is_space(c)); }

// The text [begin, end) as one decimal number: sign, digits with an optional
// point, an optional exponent, and nothing else.
bool parse_number(const char *begin, const char *end, double *out) {
    const char *s = begin;
    if (s < end && (*s == '+' || *s == '-')) s++;
    int digits = 0;
    while (s < end && is_digit(*s)) {
        s++;
        digits++;
    }
    if (s < end && *s == '.') {
        s++;
        while (s < end && is_digit(*s)) {
            s++;
            digits++;
        }
    }
    if (digits == 0) return false;
    if (s < end && (*s == 'e' || *s == 'E')) {
        s++;
        if (s < end && (*s == '+' || *s == '-')) s++;
        if (!(s < end && is_digit(*s))) return false;
        while (s < end && is_digit(*s)) s++;
    }
    if (s != end) return false;
    double v = strtod(std::string(begin, end).c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Stores v into the next argument of its kind; false when the field cannot
// hold it (a fraction or a value beyond the type of an integer field, a
// float beyond its range).
bool store_number(FieldKind kind, double v, va_list *ap) {
    switch (kind) {
    case kIntField:
        if (v != std::trunc(v) || v < INT_MIN || v > INT_MAX) return false;
        *va_arg(*ap, int *) = static_cast<int>(v);
        return true;
    case kShortField:
        if (v != std::trunc(v) || v < SHRT_MIN || v > SHRT_MAX) return false;
        *va_arg(*ap, short *) = static_cast<short>(v);
        return true;
    case kFloatField:
        if (std::fabs(v) > FLT_MAX) return false;
        *va_arg(*ap, float *) = static_cast<float>(v);
        return true;
    case kDoubleField:
        *va_arg(*ap, double *) = v;
        return true;
    default:
        return false;
    }
}

// True when only blanks and separators stand from s to the end of the line.
bool only_separators(const char *s, char separator) {
    for (; *s != '\0'; s++) {
        if (!is_space(*s) && *s != separator) return false;
    }
    return true;
}

}  // namespace

ScanResult scan_line(const char *line, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    ScanResult r = scan_line_v(line, format, ap);
    va_end(ap);
    return r;
}

int scan_values(const char *line, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    ScanResult r = scan_line_v(line, format, ap);
    va_end(ap);
    return r.converted;
}

ScanResult scan_line_v(const char *line, const char *format, va_list ap) {
    va_list args;
    va_copy(args, ap);
    const char separator = field_separator(format);
    ScanResult r = {0, kScanComplete, 0, 0, 0};
    const char *s = line;
    auto finish = [&](ScanEnd end, const char *text_begin, const char *text_end) {
        r.end = end;
        r.text_begin = static_cast<size_t>(text_begin - line);
        r.text_end = static_cast<size_t>(text_end - line);
        va_end(args);
        return r;
    };
    for (const char *f = format; *f != '\0'; f++) {
        if (is_space(*f)) {
            while (is_space(*s)) s++;
            continue;
        }
        if (*f != '%') {
            if (*s == *f) {
                s++;
                continue;
            }
            // The line ended before the format: the fields left keep their values.
            r.stop = static_cast<size_t>(s - line);
            if (only_separators(s, separator)) return finish(kScanEarlyEnd, s, s);
            return finish(kScanMalformed, s, s);
        }
        int length;
        FieldKind kind = field_kind(f + 1, &length);
        f += length;
        const char *begin = s;
        while (is_space(*begin)) begin++;
        const char *end = begin;
        while (*end != '\0' && !ends_field(*end, separator)) end++;
        const char *last = end;
        while (last > begin && is_space(last[-1])) last--;
        r.stop = static_cast<size_t>(begin - line);
        if (last == begin) {
            // An empty field: the end of a line that an older layout ends
            // early, or of one with trailing separators; with a value after
            // it the empty field would silently drop that value.
            if (only_separators(begin, separator)) return finish(kScanEarlyEnd, begin, begin);
            return finish(kScanMalformed, begin, begin);
        }
        double v;
        if (!parse_number(begin, last, &v) || !store_number(kind, v, &args)) {
            return finish(kScanMalformed, begin, last);
        }
        r.converted++;
        r.stop = static_cast<size_t>(last - line);
        s = end;
    }
    const char *rest = s;
    while (is_space(*rest)) rest++;
    if (only_separators(rest, separator)) return finish(kScanComplete, rest, rest);
    const char *rest_end = rest + strlen(rest);
    while (rest_end > rest && is_space(rest_end[-1])) rest_end--;
    return finish(kScanMoreValues, rest, rest_end);
}
