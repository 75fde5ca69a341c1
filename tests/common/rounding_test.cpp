// The rounding rule: the worked cases and the edges of the tie band.
#include <gtest/gtest.h>

#include <cmath>

#include "common/rounding.h"
#include "support/scratch_folder.h"

namespace {

struct RoundCase {
    double value, unit;
    int mode;
    double expected;
};

TEST(RoundToUnit, TableOfCases) {
    const RoundCase cases[] = {
        // Nearest: ties to the even neighbour, including the stored forms of
        // decimal halves that fall just below or above the half.
        {0.0125, 0.001, 0, 0.012},
        {0.0135, 0.001, 0, 0.014},
        {2.5, 1, 0, 2},
        {3.5, 1, 0, 4},
        {-2.5, 1, 0, -2},
        {1.0014999, 0.001, 0, 1.002},  // 1001.4999 lies inside the band, 1001 is odd
        {1.00049, 0.001, 0, 1.000},
        {12.34, 0.1, 0, 12.3},
        {0.12355, 0.0001, 0, 0.1236},
        {0.12345, 0.0001, 0, 0.1234},
        {-0.0135, 0.001, 0, -0.014},
        {1.2344, 0.001, 0, 1.234},
        {1.2346, 0.001, 0, 1.235},
        // Band edges with unit 1: fractional parts 0.49989 and 0.50011 lie
        // outside the band and round half-up; 0.49991 and 0.50009 count as halves.
        {2.49989, 1, 0, 2},
        {2.49991, 1, 0, 2},
        {3.49989, 1, 0, 3},
        {3.49991, 1, 0, 4},
        {2.50009, 1, 0, 2},
        {2.50011, 1, 0, 3},
        {3.50009, 1, 0, 4},
        // Toward zero, with an allowance of 0.001 unit.
        {1.2349, 0.001, 1, 1.234},
        {1.2349995, 0.001, 1, 1.235},
        {-1.2349, 0.001, 1, -1.234},
        {2.9999, 1, 1, 3},
        {2.998, 1, 1, 2},
        // Away from zero, with an allowance of 0.001 unit.
        {1.0004, 0.001, 2, 1.001},
        {1.0000005, 0.001, 2, 1.000},
        {3.0, 0.001, 2, 3.0},
        {-1.0004, 0.001, 2, -1.001},
        {2.0005, 1, 2, 2},
        {2.002, 1, 2, 3},
        // Zero in every mode; mode 9 leaves the value alone.
        {0.0, 0.001, 0, 0.0},
        {0.0, 0.001, 1, 0.0},
        {0.0, 0.001, 2, 0.0},
        {1.23456789, 0.001, 9, 1.23456789},
    };
    for (const RoundCase &c : cases) {
        EXPECT_DOUBLE_EQ(round_to_unit(c.value, c.unit, c.mode), c.expected)
            << "value " << c.value << " unit " << c.unit << " mode " << c.mode;
    }
}

using RoundToUnitStop = ScratchFolder;

TEST_F(RoundToUnitStop, NotANumberStopsTheRunLoudly) {
    EXPECT_EXIT(round_to_unit(std::nan(""), 0.001, 0), ::testing::ExitedWithCode(1), "error");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_EXIT(round_to_unit(HUGE_VAL, 0.001, 1), ::testing::ExitedWithCode(1), "error");
    EXPECT_EXIT(round_to_unit(1.0, 0.0, 0), ::testing::ExitedWithCode(1), "error");
    EXPECT_EXIT(round_to_unit(1.0, 0.001, 3), ::testing::ExitedWithCode(1), "error");
}

}  // namespace

namespace {

TEST(RoundToUnitRange, AnyFiniteValueRoundsWithoutOverflow) {
    // 1e308 / 0.001 would overflow to infinity: a value of 2^52 units or more
    // has no fraction of the unit and comes back as it is, in every mode.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(round_to_unit(1e308, 0.001, mode), 1e308);
        EXPECT_EQ(round_to_unit(-1.7e308, 0.0001, mode), -1.7e308);
        EXPECT_EQ(round_to_unit(5e12, 0.001, mode), 5e12);  // 5e15 units
    }
    // Well below 2^52 units the rule still rounds: 123456789.0004 is
    // 123456789000.4 units, nearest and toward zero ...000, away ...001.
    EXPECT_DOUBLE_EQ(round_to_unit(123456789.0004, 0.001, 0), 123456789.0);
    EXPECT_DOUBLE_EQ(round_to_unit(123456789.0004, 0.001, 1), 123456789.0);
    EXPECT_DOUBLE_EQ(round_to_unit(123456789.0004, 0.001, 2), 123456789.001);
}

}  // namespace
