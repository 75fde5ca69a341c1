// The one line reader and number parser of every input file: the condition,
// block, check point and given-earth-pressure files, the switch files, the data
// path file, the drawing option file and the trial-wedge input.
#include "common/line_reader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

int strip_newlines(char *buffer, int length) {
    for (int i = 0; i < length; i++) {
        if (buffer[i] == '\n') buffer[i] = '\0';
    }
    buffer[length - 1] = '\0';
    return 0;
}

bool read_line(FILE *f, char *buffer, int size) {
    int n = 0;
    int c = EOF;
    bool any = false;
    while ((c = getc(f)) != EOF) {
        any = true;
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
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

// A decimal integer at *p (after white space); advances *p past it.
bool take_int(const char **p, long long *out) {
    const char *s = *p;
    while (is_space(*s)) s++;
    const char *start = s;
    if (*s == '+' || *s == '-') s++;
    if (!is_digit(*s)) return false;
    while (is_digit(*s)) s++;
    std::string token(start, s);
    errno = 0;
    long long v = strtoll(token.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    *out = v;
    *p = s;
    return true;
}

// A decimal real at *p (after white space): sign, digits with an optional
// point, an optional exponent; advances *p past it.
bool take_real(const char **p, double *out) {
    const char *s = *p;
    while (is_space(*s)) s++;
    const char *start = s;
    if (*s == '+' || *s == '-') s++;
    int digits = 0;
    while (is_digit(*s)) {
        s++;
        digits++;
    }
    if (*s == '.') {
        s++;
        while (is_digit(*s)) {
            s++;
            digits++;
        }
    }
    if (digits == 0) return false;
    if (*s == 'e' || *s == 'E') {
        const char *e = s + 1;
        if (*e == '+' || *e == '-') e++;
        if (is_digit(*e)) {
            while (is_digit(*e)) e++;
            s = e;
        }
    }
    // A hexadecimal float ("0x1p3") is not a decimal number: it does not
    // convert at all, rather than reading as its leading 0.
    if ((*s == 'x' || *s == 'X') && digits == 1 && s[-1] == '0') return false;
    std::string token(start, s);
    double v = strtod(token.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    *out = v;
    *p = s;
    return true;
}

}  // namespace

int scan_values(const char *line, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int converted = scan_values_v(line, format, ap, nullptr);
    va_end(ap);
    return converted;
}

int scan_values_v(const char *line, const char *format, va_list ap, size_t *stop) {
    const char *s = line;
    int converted = 0;
    for (const char *f = format; *f != '\0'; f++) {
        if (is_space(*f)) {
            while (is_space(*s)) s++;
            continue;
        }
        if (*f != '%') {
            if (*s != *f) break;
            s++;
            continue;
        }
        f++;
        if (f[0] == 'd') {
            long long v;
            if (!take_int(&s, &v) || v < INT_MIN || v > INT_MAX) break;
            *va_arg(ap, int *) = static_cast<int>(v);
        } else if (f[0] == 'h' && f[1] == 'd') {
            f++;
            long long v;
            if (!take_int(&s, &v) || v < SHRT_MIN || v > SHRT_MAX) break;
            *va_arg(ap, short *) = static_cast<short>(v);
        } else if (f[0] == 'l' && f[1] == 'f') {
            f++;
            double v;
            if (!take_real(&s, &v)) break;
            *va_arg(ap, double *) = v;
        } else if (f[0] == 'f') {
            double v;
            if (!take_real(&s, &v) || std::fabs(v) > 3.4028234663852886e38) break;
            *va_arg(ap, float *) = static_cast<float>(v);
        } else {
            break;  // no other conversion is used by the readers
        }
        converted++;
    }
    if (stop != nullptr) *stop = static_cast<size_t>(s - line);
    return converted;
}

int parse_int_prefix(const char *text) {
    long long v;
    if (!take_int(&text, &v)) return 0;
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

double parse_double_prefix(const char *text) {
    double v;
    if (!take_real(&text, &v)) return 0.0;
    return v;
}
