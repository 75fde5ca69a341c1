// Writes complete condition files for the reader's tests. Every value tells
// where it stands, so that a value read from the wrong line or place shows at
// once. Line numbers are those of a file with one embankment layer (the
// embankment layer lines take their own numbers 220, 221, ...):
//   a double at place k (0-based) of line L is L + k/100   (line 8: 8.00,8.01,...)
//   an int at place k of line L is 10 L + k                 (line 6: 60)
//   a text line L is "T" and L                              (line 2: "T2")
// except the values that must stay in range: the seismic coefficients in use
// and the replacement ratios, below 1, are L/1000 + k/100000 (line 11: 0.011,
// 0.01101, 0.01102), and the counts, taken from JknCounts.
#pragma once
#include <string>
#include <vector>

struct JknCounts {
    int sections = 5;                       // line 18
    int check_points = 15;                  // line 20
    int old_force_counts[3] = {3, 2, 1};    // line 21
    int outline_points = 16;                // line 94
    int dim_counts[5] = {50, 3, 0, 7, 50};  // lines 103 and 187
    int old_wave_force_count = 3;           // line 172
    int layers = 1;                         // line 219, and that many layer lines
    int rwl_decimals = 3;                   // line 222, sixth value
    int force_counts[5] = {10, 9, 8, 2, 1}; // line 229
};

// The lines of a complete current-layout file (339 + layers lines), without
// their line ends.
std::vector<std::string> make_jkn_lines(const JknCounts &counts = JknCounts());

// The first n lines joined with the line end eol; the last line gets one too
// unless final_eol is false.
std::string join_lines(const std::vector<std::string> &lines, size_t n, const char *eol = "\r\n",
                       bool final_eol = true);
