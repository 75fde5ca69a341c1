// The trial wedge's own rounding and geometry: ties to even, values that are
// not finite, parities beyond 32 bits, parallel lines, the area by the
// coordinate method and the split of the wedge at the water line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wedgecalc/kusabi_geometry.h"
#include "wedgecalc/round_to_decimals.h"

namespace {

TEST(RoundToDecimals, TiesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.0005, 3, 2.000},    // 2000.5 (stored just below): a half, 2000 is even
        {2.0015, 3, 2.002},    // 2001.5: a half, 2001 is odd -> 2002
        {-1.23456, 3, -1.235}, // 1234.56 -> 1235, sign kept apart
        {0.0, 3, 0.0},
        {28.8704, 3, 28.870},  // 28870.4 -> 28870
        // atan(0.2) = 11.3099325 degrees -> 11.310
        {std::atan(0.2) / KUSABI_DEGREE, 3, 11.310},
        // Area terms at 6 decimals beyond 2^31 units: 2500000001.5 is a half
        // with an odd whole part -> 2500000002; 2500000002.5 stays at
        // 2500000002. An int parity would overflow here.
        {2500.0000015, 6, 2500.000002},
        {2500.0000025, 6, 2500.000002},
        {-2500.0000015, 6, -2500.000002},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(round_to_decimals(c.value, c.decimals), c.expected, 1e-9) << c.value;
    }
}

TEST(RoundToDecimals, ValuesThatAreNotFiniteComeBackUnchanged) {
    // A trial whose force polygon does not close gives NaN or infinity; the
    // rounding must not turn it into a number.
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(round_to_decimals(std::nan(""), 3)));
    EXPECT_EQ(round_to_decimals(inf, 3), inf);
    EXPECT_EQ(round_to_decimals(-inf, 6), -inf);
    // 1e305 * 10^6 overflows to infinity: the value is given back as it is.
    EXPECT_EQ(round_to_decimals(1e305, 6), 1e305);
}

TEST(IntersectLinesKusabi, CrossingsCodesAndParallelLines) {
    double x = 7.0, y = 7.0;
    // Parallel lines: -1 and the point set to (0, 0).
    EXPECT_EQ(intersect_lines_kusabi(0, 0, 4, 0, 0, 1, 4, 1, &x, &y), -1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    // The diagonals of the square (0,0)-(4,4) cross at (2, 2), inside both.
    EXPECT_EQ(intersect_lines_kusabi(0, 0, 4, 4, 0, 4, 4, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    // y = 0 from x 0..1 against x = 3 from y -1..1: the point (3, 0) lies
    // beyond p2 (t = 3): bit 0.
    EXPECT_EQ(intersect_lines_kusabi(0, 0, 1, 0, 3, -1, 3, 1, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 3.0);
    // x = 3 from y 1..2 against y = 0 from x 0..4: outside p1p2 (t = -1), inside p3p4.
    EXPECT_EQ(intersect_lines_kusabi(3, 1, 3, 2, 0, 0, 4, 0, &x, &y), 1);
    // y = 0 from x 0..4 against x = 3 from y 1..2: outside p3p4 only: bit 1.
    EXPECT_EQ(intersect_lines_kusabi(0, 0, 4, 0, 3, 1, 3, 2, &x, &y), 2);
    // An end point counts as inside: (4, 0) is the end of both segments.
    EXPECT_EQ(intersect_lines_kusabi(0, 0, 4, 0, 4, -2, 4, 0, &x, &y), 0);
}

TEST(WedgeArea, CoordinateMethodWithItsTerms) {
    // Triangle P1 (0,0), cut (5.774,0), heel (0,-10): the only non-zero term
    // is (x1 - x0) * y2 = 5.774 * -10 = -57.74; area 57.74 / 2 = 28.87.
    double x[] = {0.0, 5.774, 0.0};
    double y[] = {0.0, 0.0, -10.0};
    EXPECT_EQ(calc_area_term(x, y, 3, 0), 0.0);
    EXPECT_EQ(calc_area_term(x, y, 3, 1), 0.0);
    EXPECT_DOUBLE_EQ(calc_area_term(x, y, 3, 2), -57.74);
    EXPECT_DOUBLE_EQ(polygon_area_centroid_kusabi(x, y, 3), 28.87);
    EXPECT_EQ(polygon_area_centroid_kusabi(x, y, 2), 0.0);
}

TEST(WedgeArea, SplitAtTheWaterLineKeepsEveryCorner) {
    // A wedge (0,0) (4,0) (4,-2) (4,-4) (0,-4): 16 m2. The water line lies at
    // y = -2.00005, so the corner (4,-2) is 0.00005 above it. It belongs to
    // both parts, and the crossing next to it (4,-2.00005) is not added a
    // second time. Above: (0,0) (4,0) (4,-2) (0,-2.000) = 4 * 2 = 8 m2.
    // Below: (4,-2) (4,-4) (0,-4) (0,-2.000) = 8 m2. Nothing is lost: 8 + 8 = 16.
    double x[] = {0, 4, 4, 4, 0};
    double y[] = {0, 0, -2, -4, -4};
    double ax[100], ay[100], bx[100], by[100];
    int an = 0, bn = 0;
    split_wedge_at_water(x, y, 5, -2.00005, 100, ax, ay, &an, bx, by, &bn);
    ASSERT_EQ(an, 4);
    ASSERT_EQ(bn, 4);
    EXPECT_EQ(ay[2], -2.0);
    EXPECT_EQ(ay[3], -2.0);  // the crossing on the back, rounded to 3 decimals
    EXPECT_NEAR(polygon_area_centroid_kusabi(ax, ay, an), 8.0, 1e-9);
    EXPECT_NEAR(polygon_area_centroid_kusabi(bx, by, bn), 8.0, 1e-9);

    // The same wedge with the water line at y = -1.99995 (the corner 0.00005
    // below it): again both parts take the corner, 8 m2 each.
    split_wedge_at_water(x, y, 5, -1.99995, 100, ax, ay, &an, bx, by, &bn);
    EXPECT_NEAR(polygon_area_centroid_kusabi(ax, ay, an), 8.0, 1e-9);
    EXPECT_NEAR(polygon_area_centroid_kusabi(bx, by, bn), 8.0, 1e-9);
}

}  // namespace
