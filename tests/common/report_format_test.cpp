// The report field formatter must print what the C library's printf prints,
// byte for byte: reports are compared against stored files, and a tie that
// rounds the other way changes a printed verdict.
#include "common/report_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string library(const char *format, double v) {
    char buf[512];
    snprintf(buf, sizeof buf, format, v);
    return buf;
}

TEST(ReportFormat, FixedPointAsTheLibraryPrintsIt) {
    // Ties of the binary value: 0.125 and 2.5 are exact and go to the even
    // neighbour; 0.0005 and 1.0005 are not exact and go the way their binary
    // value lies. Tiny negatives keep their sign ("-0.000").
    const double values[] = {0.0,     -0.0,    0.125,   0.375,     2.5,        3.5,         0.0005,
                             1.0005,  -1.0005, 0.00049, -0.0001,   -0.0004999, 123456.7895, 999.9995,
                             1e14,    9.99e14, 1e15,    -1e300,    1e-300,     5e-324,      52751.584,
                             -52751.584, 600.0, 7.0 / 3, HUGE_VAL, -HUGE_VAL, NAN};
    const char *formats[] = {"%6.3f", "%7.3f", "%10.3f", "%5.1f", "%3.0f", "%6.4f", "%4.2f",
                             "%-8.3f", "%+7.3f", "% 7.3f", "%07.3f", "%#.0f", "%.3f", "%f", "%1.3f"};
    for (const char *f : formats) {
        for (double v : values) EXPECT_EQ(formatted_text(f, v), library(f, v)) << f << " of " << v;
    }
}

TEST(ReportFormat, RandomValuesAtEveryPrecisionMatchTheLibrary) {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-6, 14);
    const char *formats[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%9.3f"};
    for (int i = 0; i < 200000; i++) {
        double v = unit(rng) * std::pow(10.0, exponent(rng));
        // Values that sit on a tie of the printed unit, as rounded results do.
        if (i % 3 == 0) v = std::round(v * 2000.0) / 2000.0;
        const char *f = formats[i % 6];
        ASSERT_EQ(formatted_text(f, v), library(f, v)) << f << " of " << v;
    }
}

TEST(ReportFormat, TextIntegersAndMixedFields) {
    EXPECT_EQ(formatted_text("%s", "abc"), "abc");
    EXPECT_EQ(formatted_text("%-16s|", "ab"), "ab              |");
    EXPECT_EQ(formatted_text("%2d %3d %d %c", 5, -7, 123456, 'A'), " 5  -7 123456 A");
    EXPECT_EQ(formatted_text("%7.3f  %s  %6.3f %%", 1.5, "kN", -0.25), "  1.500  kN  -0.250 %");
    EXPECT_EQ(formatted_text("%ld|%s", 12L, "x"), "12|x");  // a length modifier goes to the library whole
    EXPECT_EQ(formatted_text("no conversions"), "no conversions");
}

}  // namespace
