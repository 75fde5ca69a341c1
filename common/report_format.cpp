// Report fields formatted without the general machinery of vfprintf: the
// continuous calculation writes millions of fixed-point fields, and the
// general decimal conversion dominated its time. A double times 10^p (p <= 4)
// is exact in the x87 extended format (53 + 10 bits of mantissa fit in 64),
// so rounding that product to an integer, ties to even, gives the digits the
// C library prints; anything outside that range goes to vsnprintf.
#include "common/report_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr long double kPow10[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};

// Pads body to width as printf does: left-justified with '-', zeros after
// the sign with '0', else blanks in front.
void append_padded(std::string *out, const char *sign, const char *digits, size_t ndigits, const char *flags,
                   int width) {
    size_t len = strlen(sign) + ndigits;
    size_t pad = width > 0 && static_cast<size_t>(width) > len ? static_cast<size_t>(width) - len : 0;
    bool left = strchr(flags, '-') != nullptr;
    bool zero = !left && strchr(flags, '0') != nullptr;
    if (!left && !zero) out->append(pad, ' ');
    out->append(sign);
    if (zero) out->append(pad, '0');
    out->append(digits, ndigits);
    if (left) out->append(pad, ' ');
}

// Appends one conversion through snprintf (the general path).
template <typename T>
void append_one(std::string *out, const char *spec, T value) {
    char buf[512];
    int n = snprintf(buf, sizeof buf, spec, value);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof buf) {
        out->append(buf, static_cast<size_t>(n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    snprintf(&big[0], big.size(), spec, value);
    out->append(big.data(), static_cast<size_t>(n));
}

}  // namespace

void append_fixed(std::string *out, double value, const char *flags, int width, int precision) {
    double mag = std::fabs(value);
    if (precision < 0 || precision > 4 || !(mag < 1e15)) {
        std::string spec = std::string("%") + flags + (width >= 0 ? std::to_string(width) : "") + "." +
                           std::to_string(precision < 0 ? 6 : precision) + "f";
        append_one(out, spec.c_str(), value);
        return;
    }
    long double scaled = static_cast<long double>(mag) * kPow10[precision];
    // Round half to even by hand (the product and its fraction are exact).
    unsigned long long q = static_cast<unsigned long long>(scaled);
    long double frac = scaled - static_cast<long double>(q);
    if (frac > 0.5L || (frac == 0.5L && (q & 1) != 0)) q++;
    // Digits, least significant first, then turned: the integer part has at
    // least one digit, the fraction exactly `precision`.
    char rev[32];
    size_t n = 0;
    for (int k = 0; k < precision; k++) {
        rev[n++] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    bool point = precision > 0 || strchr(flags, '#') != nullptr;
    if (point) rev[n++] = '.';
    do {
        rev[n++] = static_cast<char>('0' + q % 10);
        q /= 10;
    } while (q != 0);
    char digits[32];
    for (size_t k = 0; k < n; k++) digits[k] = rev[n - 1 - k];
    const char *sign = std::signbit(value) ? "-" : strchr(flags, '+') ? "+" : strchr(flags, ' ') ? " " : "";
    append_padded(out, sign, digits, n, flags, width);
}

void append_formatted(std::string *out, const char *format, va_list ap) {
    const char *p = format;
    while (*p != '\0') {
        const char *pct = strchr(p, '%');
        if (pct == nullptr) {
            out->append(p);
            return;
        }
        out->append(p, static_cast<size_t>(pct - p));
        const char *q = pct + 1;
        char flags[8];
        size_t nf = 0;
        while (*q != '\0' && strchr("-+ 0#", *q) != nullptr) {
            if (nf + 1 < sizeof flags) flags[nf++] = *q;
            q++;
        }
        flags[nf] = '\0';
        int width = -1;
        if (*q >= '0' && *q <= '9') {
            width = 0;
            while (*q >= '0' && *q <= '9') width = width * 10 + (*q++ - '0');
        }
        int precision = -1;
        if (*q == '.') {
            q++;
            precision = 0;
            while (*q >= '0' && *q <= '9') precision = precision * 10 + (*q++ - '0');
        }
        std::string spec(pct, static_cast<size_t>(q - pct) + 1);
        switch (*q) {
            case 'f':
                append_fixed(out, va_arg(ap, double), flags, width, precision);
                break;
            case 'd':
            case 'i':
            case 'c':
                append_one(out, spec.c_str(), va_arg(ap, int));
                break;
            case 'u':
            case 'x':
            case 'X':
                append_one(out, spec.c_str(), va_arg(ap, unsigned));
                break;
            case 'e':
            case 'E':
            case 'g':
            case 'G':
                append_one(out, spec.c_str(), va_arg(ap, double));
                break;
            case 's':
                if (precision < 0 && width < 0 && nf == 0) {
                    out->append(va_arg(ap, const char *));
                } else {
                    append_one(out, spec.c_str(), va_arg(ap, const char *));
                }
                break;
            case '%':
                out->push_back('%');
                break;
            default: {
                // A conversion this writer does not take apart (a length
                // modifier, a '*' width): the rest goes to vsnprintf whole.
                va_list copy;
                va_copy(copy, ap);
                int n = vsnprintf(nullptr, 0, pct, copy);
                va_end(copy);
                if (n > 0) {
                    std::string rest(static_cast<size_t>(n) + 1, '\0');
                    vsnprintf(&rest[0], rest.size(), pct, ap);
                    out->append(rest.data(), static_cast<size_t>(n));
                }
                return;
            }
        }
        if (*q == '\0') return;
        p = q + 1;
    }
}

std::string formatted_text(const char *format, ...) {
    std::string text;
    va_list ap;
    va_start(ap, format);
    append_formatted(&text, format, ap);
    va_end(ap);
    return text;
}
