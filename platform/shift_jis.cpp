// Conversions between the UTF-8 of the sources and terminal and the CP932 of
// the files, through glibc iconv.
#include "platform/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include <string>
#include <unordered_map>

namespace {

// The two converters, opened once: opening one looks up the code pages'
// modules, which cost more than a line's conversion.
iconv_t converter(const char *to, const char *from) {
    static iconv_t to_cp932 = reinterpret_cast<iconv_t>(-1);
    static iconv_t to_utf8 = reinterpret_cast<iconv_t>(-1);
    iconv_t &cd = strcmp(to, "CP932") == 0 ? to_cp932 : to_utf8;
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open(to, from);
    return cd;
}

std::string convert(const std::string &in, const char *to, const char *from) {
    iconv_t cd = converter(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the initial shift state
    std::string out;
    char buf[1024];
    char *src = const_cast<char *>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char *dst = buf;
        size_t room = sizeof buf;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte sequence without a form in the target code: skip one
            // byte of the source and show "?" in its place.
            out.push_back('?');
            src++;
            left--;
            if (strcmp(from, "UTF-8") == 0) {
                while (left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
                    src++;
                    left--;
                }
            }
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

}  // namespace

std::string cp932_to_utf8(const std::string &cp932) { return convert(cp932, "UTF-8", "CP932"); }

std::string utf8_to_cp932(const std::string &utf8) { return convert(utf8, "CP932", "UTF-8"); }

const char *sj(const char *utf8) {
    static std::unordered_map<std::string, std::string> cache;
    auto it = cache.find(utf8);
    if (it == cache.end()) it = cache.emplace(utf8, utf8_to_cp932(utf8)).first;
    return it->second.c_str();
}

bool is_cp932_lead_byte(int c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool is_cp932_trail_byte(int c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

bool is_cp932_character(int lead, int trail) {
    if (!is_cp932_lead_byte(lead) || !is_cp932_trail_byte(trail)) return false;
    // Each pair is asked of the table once: 0 not yet, 1 assigned, 2 not.
    static unsigned char known[256][256];
    unsigned char &k = known[lead][trail];
    if (k == 0) {
        iconv_t cd = converter("UTF-8", "CP932");
        // Without the table every pair of the two ranges is taken.
        bool assigned = cd == reinterpret_cast<iconv_t>(-1);
        if (!assigned) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char out[8];
            char *src = in, *dst = out;
            size_t left = sizeof in, room = sizeof out;
            assigned = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1) && left == 0;
        }
        k = assigned ? 1 : 2;
    }
    return k == 1;
}

std::string cut_cp932(const char *text, int max_bytes) {
    size_t n = strlen(text);
    size_t limit = max_bytes > 0 ? static_cast<size_t>(max_bytes) : 0;
    size_t i = 0;
    while (i < n) {
        size_t width = is_cp932_lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + width > n || i + width > limit) break;
        i += width;
    }
    return std::string(text, i);
}
