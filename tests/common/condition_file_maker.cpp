// Complete condition files for the reader's tests, written line by line in the
// order of the file's line groups, each value coded by its line and place.
#include "condition_file_maker.h"

#include <cstdio>

namespace {

struct Maker {
    std::vector<std::string> lines;
    int line = 1;  // number of the next line in a file with one embankment layer

    void add(const std::string &text) {
        lines.push_back(text);
        line++;
    }
    std::string double_at(int k) const {
        char b[32];
        snprintf(b, sizeof b, "%d.%02d", line, k);
        return b;
    }
    std::string int_at(int k) const { return std::to_string(10 * line + k); }
    std::string fraction_at(int k) const {
        char b[32];
        snprintf(b, sizeof b, "0.%03d%02d", line, k);
        return b;
    }
    void doubles(int count) {
        std::string s;
        for (int k = 0; k < count; k++) s += (k > 0 ? "," : "") + double_at(k);
        add(s);
    }
    void ints(int count) {
        std::string s;
        for (int k = 0; k < count; k++) s += (k > 0 ? "," : "") + int_at(k);
        add(s);
    }
    void text() { add("T" + std::to_string(line)); }
    void force_pairs(int pairs) {
        for (int i = 0; i < pairs; i++) {
            text();
            doubles(4);
        }
    }
};

std::string int_list(const int *values, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += (i > 0 ? "," : "") + std::to_string(values[i]);
    return s;
}

}  // namespace

std::vector<std::string> make_jkn_lines(const JknCounts &c) {
    Maker m;
    // 1 to 41: general conditions
    m.ints(1);     // 1 spare, whole line
    m.text();      // 2 data set name
    m.ints(3);     // 3 run stamp date
    m.ints(3);     // 4 run stamp time
    m.text();      // 5 project name
    m.ints(1);     // 6 design standard
    m.ints(1);     // 7 dynamic water applicable
    m.doubles(8);  // 8 water levels
    m.ints(1);     // 9
    m.ints(1);     // 10
    // 11 seismic coefficients, below 1, then five spare values
    m.add(m.fraction_at(0) + "," + m.fraction_at(1) + "," + m.fraction_at(2) + ",11.03,11.04,11.05,11.06,11.07");
    m.ints(1);     // 12 backfill single
    m.ints(1);     // 13 spare
    m.ints(1);     // 14
    m.doubles(1);  // 15 water unit weight
    m.ints(1);     // 16 spare
    m.doubles(1);  // 17 spare
    m.add(std::to_string(c.sections));          // 18
    m.ints(1);                                  // 19 spare
    m.add(std::to_string(c.check_points));      // 20
    m.add(int_list(c.old_force_counts, 3));     // 21
    for (int i = 0; i < 5; i++) m.doubles(2);   // 22 to 26 safety factors
    for (int i = 0; i < 4; i++) m.doubles(4);   // 27 to 30 surcharge zones
    m.doubles(1);                               // 31 beta
    for (int i = 0; i < 10; i++) m.doubles(8);  // 32 to 41 backfill layers

    // 42 to 81: ground sections
    for (int s = 0; s < 5; s++) {
        m.ints(1);
        for (int i = 0; i < 4; i++) m.doubles(2);
        std::string mixed;
        for (int k = 0; k < 5; k++) mixed += m.double_at(k) + ",";
        m.add(mixed + m.int_at(5));
        m.doubles(2);
        std::string scp = m.fraction_at(0);  // the replacement ratio, at most 1
        for (int k = 1; k < 7; k++) scp += "," + m.double_at(k);
        m.add(scp);
    }

    m.force_pairs(6);  // 82 to 93 older forces of cases 0 and 1

    m.add(std::to_string(c.outline_points));   // 94
    for (int i = 0; i < 8; i++) m.doubles(8);  // 95 to 102

    m.add(std::to_string(c.dim_counts[0]) + "," + std::to_string(c.dim_counts[1]));  // 103
    for (int i = 0; i < 20; i++) m.doubles(10);  // 104 to 123

    // 124 to 146: wave-receding conditions
    m.ints(1);  // 124
    m.ints(1);  // 125
    m.ints(4);  // 126
    m.doubles(4);  // 127
    for (int i = 0; i < 4; i++) m.text();  // 128 to 131
    m.doubles(4);  // 132
    m.doubles(1);  // 133 whole-line double
    m.ints(1);     // 134 whole-line int
    for (int i = 0; i < 4; i++) m.text();      // 135 to 138
    for (int i = 0; i < 3; i++) m.ints(4);     // 139 to 141
    for (int i = 0; i < 5; i++) m.doubles(4);  // 142 to 146

    for (int i = 0; i < 15; i++) m.doubles(4);  // 147 to 161 toe points
    for (int i = 0; i < 5; i++) m.doubles(2);   // 162 to 166 cover unit weights

    m.ints(1);     // 167
    m.doubles(2);  // 168
    m.doubles(2);  // 169
    m.doubles(8);  // 170
    m.doubles(8);  // 171
    m.add(std::to_string(c.old_wave_force_count));  // 172
    m.force_pairs(3);                               // 173 to 178
    m.add(m.int_at(0) + "," + m.double_at(1));      // 179
    for (int i = 0; i < 3; i++) m.doubles(3);       // 180 to 182
    m.ints(1);     // 183
    m.doubles(1);  // 184
    m.doubles(5);  // 185
    m.doubles(5);  // 186

    m.add(int_list(&c.dim_counts[2], 3));        // 187
    for (int i = 0; i < 30; i++) m.doubles(10);  // 188 to 217

    m.ints(1);                             // 218 embankment shape mode
    m.add(std::to_string(c.layers));       // 219
    for (int i = 0; i < c.layers; i++) {   // 220 ... each layer its own number
        m.line = 220 + i;
        m.doubles(3);
    }
    m.line = 221;

    m.ints(5);  // 221
    std::string l222;
    for (int k = 0; k < 7; k++) l222 += (k > 0 ? "," : "") + (k == 5 ? std::to_string(c.rwl_decimals) : m.int_at(k));
    m.add(l222);  // 222
    m.ints(4);    // 223
    m.ints(2);    // 224
    m.ints(1);    // 225
    m.ints(1);    // 226
    m.add(m.int_at(0) + "," + m.double_at(1));  // 227
    m.ints(1);                                  // 228

    m.add(int_list(c.force_counts, 5));  // 229
    m.force_pairs(50);                   // 230 to 329
    m.ints(1);                           // 330
    for (int s = 0; s < 5; s++) {        // 331 to 335
        std::string l = m.int_at(0);
        for (int k = 1; k < 5; k++) l += "," + m.double_at(k);
        m.add(l);
    }
    for (int s = 0; s < 5; s++) {  // 336 to 340
        std::string l;
        for (int k = 0; k < 4; k++) l += m.double_at(k) + ",";
        m.add(l + m.int_at(4));
    }
    return m.lines;
}

std::string join_lines(const std::vector<std::string> &lines, size_t n, const char *eol, bool final_eol) {
    std::string s;
    for (size_t i = 0; i < n && i < lines.size(); i++) {
        s += lines[i];
        if (i + 1 < n || final_eol) s += eol;
    }
    return s;
}
