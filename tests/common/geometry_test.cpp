// Plane geometry of the section: line intersection with its outside-segment
// code, the cross product, the coordinate-method area and the vertex mean
// that leaves out the middle of level runs.
#include <gtest/gtest.h>

#include <vector>

#include "common/geometry.h"

namespace {

struct LinePair {
    const char *name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int code;
    double px, py;
};

TEST(Geometry, IntersectsLinePairs) {
    const double kUntouched = -77.0;
    const LinePair cases[] = {
        // Same direction (1, 1): cross product 1*1 - 1*1 = 0.
        {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, -1, kUntouched, kUntouched},
        // Cross product 1 * 5e-11 - 0 = 5e-11 < 1e-10: counts as parallel
        // although the lines meet at the origin.
        {"nearly parallel", 0, 0, 1, 0, 0, 0, 1, 5e-11, -1, kUntouched, kUntouched},
        // 2e-10 is not below 1e-10: t = u = 0, the origin.
        {"just not parallel", 0, 0, 1, 0, 0, 0, 1, 2e-10, 0, 0, 0},
        // D = 2*(-2) - 2*2 = -8; t = (2*(-2) - 2*2)/-8 = 1, u = 0: both end
        // points, inside.
        {"touching end points", 0, 0, 2, 2, 2, 2, 4, 0, 0, 2, 2},
        // x axis 0..1 against x = 2, -1..1: D = 2, t = (2*2)/2 = 2,
        // u = (0 - 1*1)/(0 - 2*1) = 0.5: beyond p2, on p3p4.
        {"beyond p2", 0, 0, 1, 0, 2, -1, 2, 1, 1, 2, 0},
        // The same pair swapped: t = 0.5, u = 2.
        {"beyond p4", 2, -1, 2, 1, 0, 0, 1, 0, 2, 2, 0},
        // x axis 0..1 against x = 3, 1..2: t = 3, u = (0 + 1)/(0 - 1) = -1.
        {"on neither", 0, 0, 1, 0, 3, 1, 3, 2, 3, 3, 0},
        // Crossing at the middle of both: t = u = 0.5, (1, 0).
        {"both halves", 0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0},
    };
    for (const LinePair &c : cases) {
        SCOPED_TRACE(c.name);
        double px = kUntouched, py = kUntouched;
        EXPECT_EQ(intersect_lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &px, &py), c.code);
        EXPECT_DOUBLE_EQ(px, c.px);
        EXPECT_DOUBLE_EQ(py, c.py);
    }
}

TEST(Geometry, InterpolatesAlongTheLineWithTheSmallerParameter) {
    // Horizontal p1p2 from x = 0.1 to 0.7 at y = 0; vertical line at x = 0.4.
    // Interpolated along the vertical line the point has x = 0.4 to the last
    // bit, along the horizontal one y = 0 to the last bit; along the other
    // line that coordinate would come out off in its last bits.
    double px = 0, py = 0;
    // Vertical from y = -0.3 to 0.7: t = 0.5, u = 0.3 -> along p3p4.
    EXPECT_EQ(intersect_lines(0.1, 0, 0.7, 0, 0.4, -0.3, 0.4, 0.7, &px, &py), 0);
    EXPECT_EQ(px, 0.4);
    EXPECT_NEAR(py, 0.0, 1e-15);
    // Vertical from y = -0.9 to 0.1: u = 0.9 >= t = 0.5 -> along p1p2.
    EXPECT_EQ(intersect_lines(0.1, 0, 0.7, 0, 0.4, -0.9, 0.4, 0.1, &px, &py), 0);
    EXPECT_EQ(py, 0.0);
    EXPECT_NEAR(px, 0.4, 1e-15);
}

TEST(Geometry, CrossProductSign) {
    // x axis then y axis: counter-clockwise, 1*1 - 0*0 = 1.
    EXPECT_EQ(cross2(0, 0, 1, 0, 0, 0, 0, 1), 1.0);
    EXPECT_EQ(cross2(0, 0, 0, 1, 0, 0, 1, 0), -1.0);
    // (2, 1) x (-1, 3) = 2*3 - 1*(-1) = 7, from any start points.
    EXPECT_EQ(cross2(1, 1, 3, 2, 5, 5, 4, 8), 7.0);
    EXPECT_EQ(cross2(0, 0, 2, 2, 5, 5, 6, 6), 0.0);
}

TEST(Geometry, PolygonAreaByCoordinateMethod) {
    double cx, cy, abs_sum;
    double terms[5];
    // Rectangle 4 x 2 listed clockwise: terms (x[i-1] - x[i+1]) * y[i] =
    // 0, (0-4)*2, (0-4)*2, 0; sum -16, area 8; mean (2, 1).
    const double rx[] = {0, 0, 4, 4}, ry[] = {0, 2, 2, 0};
    EXPECT_EQ(polygon_area_centroid(rx, ry, 4, &cx, &cy, terms, &abs_sum), 8.0);
    EXPECT_EQ(terms[0], 0.0);
    EXPECT_EQ(terms[1], -8.0);
    EXPECT_EQ(terms[2], -8.0);
    EXPECT_EQ(terms[3], 0.0);
    EXPECT_EQ(abs_sum, 16.0);
    EXPECT_EQ(cx, 2.0);
    EXPECT_EQ(cy, 1.0);
    // With (2, 2) in the middle of the top: terms 0, (0-2)*2, (0-4)*2,
    // (2-4)*2, 0; the same area; the plain mean counts the extra vertex:
    // (0+0+2+4+4)/5 = 2, (0+2+2+2+0)/5 = 1.2.
    const double mx[] = {0, 0, 2, 4, 4}, my[] = {0, 2, 2, 2, 0};
    EXPECT_EQ(polygon_area_centroid(mx, my, 5, &cx, &cy, terms, &abs_sum), 8.0);
    EXPECT_EQ(terms[1], -4.0);
    EXPECT_EQ(terms[2], -8.0);
    EXPECT_EQ(terms[3], -4.0);
    EXPECT_EQ(abs_sum, 16.0);
    EXPECT_EQ(cx, 2.0);
    EXPECT_DOUBLE_EQ(cy, 1.2);
    // Counter-clockwise: the same area, terms of the other sign.
    const double ccx[] = {0, 4, 4, 0}, ccy[] = {0, 0, 2, 2};
    EXPECT_EQ(polygon_area_centroid(ccx, ccy, 4, &cx, &cy, terms, &abs_sum), 8.0);
    EXPECT_EQ(abs_sum, 16.0);
    // Three points on a line: terms 0, (0-2)*1, (1-0)*2, area 0, centre 0.
    const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    EXPECT_EQ(polygon_area_centroid(lx, ly, 3, &cx, &cy, terms, &abs_sum), 0.0);
    EXPECT_EQ(cx, 0.0);
    EXPECT_EQ(cy, 0.0);
}

TEST(Geometry, PolygonOfTwoVerticesLeavesTermsAlone) {
    double cx = 5, cy = 5, abs_sum = 99;
    double terms[2] = {99, 99};
    const double x[] = {0, 4}, y[] = {0, 2};
    EXPECT_EQ(polygon_area_centroid(x, y, 2, &cx, &cy, terms, &abs_sum), 0.0);
    EXPECT_EQ(cx, 0.0);
    EXPECT_EQ(cy, 0.0);
    EXPECT_EQ(terms[0], 99.0);
    EXPECT_EQ(terms[1], 99.0);
    EXPECT_EQ(abs_sum, 99.0);
}

struct VertexMeanCase {
    const char *name;
    std::vector<double> x, y;
    double mx, my;
};

TEST(Geometry, VertexMeanLeavesOutMiddleOfLevelRuns) {
    const std::vector<VertexMeanCase> cases = {
        // The 4 x 2 rectangle with (2, 2) in the middle of the top: the
        // corners only, (2, 1).
        {"mid-top vertex", {0, 0, 2, 4, 4}, {0, 2, 2, 2, 0}, 2, 1},
        // The same outline starting at the middle vertex: its level
        // neighbours are the last and the second vertex.
        {"run over the start", {2, 4, 4, 0, 0}, {2, 2, 0, 0, 2}, 2, 1},
        {"run over the end", {4, 4, 0, 0, 2}, {2, 0, 0, 2, 2}, 2, 1},
        // 0.00005 off the level still counts as level.
        {"nearly level", {0, 0, 2, 4, 4}, {0, 2, 2.00005, 2, 0}, 2, 1},
        // 0.0002 off is a corner: (0+0+2+4+4)/5, (0+2+2.0002+2+0)/5.
        {"low corner", {0, 0, 2, 4, 4}, {0, 2, 2.0002, 2, 0}, 2, 1.20004},
        // A triangle keeps every vertex: (0+3+6)/3, (0+3+0)/3.
        {"triangle", {0, 3, 6}, {0, 3, 0}, 3, 1},
        // Every vertex at one level keeps none; the plain mean stands in
        // (never 0/0): (0+2+4)/3.
        {"all level", {0, 2, 4}, {1, 1, 1}, 2, 1},
    };
    for (const VertexMeanCase &c : cases) {
        SCOPED_TRACE(c.name);
        double mx = -1, my = -1;
        EXPECT_EQ(average_polygon_vertices(c.x.data(), c.y.data(), static_cast<int>(c.x.size()), &mx, &my), 0);
        EXPECT_NEAR(mx, c.mx, 1e-12);
        EXPECT_NEAR(my, c.my, 1e-12);
    }
}

}  // namespace
