// Plane geometry shared by the calculation steps: line intersection, the cross
// product, the polygon area by the coordinate method and the vertex mean that
// serves as the centroid of the embankment-load conversion polygons.
// Coordinates are metres in the section plane (x across the wall, y up); no
// result is rounded here.
#pragma once
#include <cmath>

// Two levels or lengths closer than this (m) are one: every comparison of
// levels and sizes allows it, so that sizes equal in decimals compare equal
// whatever their binary forms (3.3 - 0.6 - 2.7 is -4.4e-16 in binary), and a
// layer or piece thinner than it is none.
constexpr double kLevelTolerance = 0.0001;

inline bool same_level(double a, double b) { return std::fabs(a - b) < kLevelTolerance; }

// Cross product (z component) of p1->p2 and p3->p4.
double cross2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Intersection of the line p1p2 with the line p3p4. -1 when the lines count as
// parallel (|cross| < 1e-10; *px, *py untouched); otherwise the point, and a
// code with bit 0 set when it lies outside the segment p1p2 and bit 1 when
// outside p3p4 (end points count as inside).
int intersect_lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *px, double *py);

// Area of the closed polygon of n vertices (either winding); the per-vertex
// terms (x[i-1] - x[i+1]) * y[i], the absolute value of their sum and the
// plain vertex mean. For n < 3: area 0, mean 0, terms and abs_sum untouched.
double polygon_area_centroid(const double *x, const double *y, int n, double *cx, double *cy, double *terms,
                             double *abs_sum);

// Mean of the vertices of the closed polygon, leaving out every vertex in the
// middle of a level run. When no vertex is kept (a polygon all at one level)
// the mean of all vertices is returned instead.
int average_polygon_vertices(const double *x, const double *y, int n, double *mx, double *my);
