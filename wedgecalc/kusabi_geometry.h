// Plane geometry of the trial wedge: the crossing of two lines, the area of
// the wedge polygon by the coordinate method with its printed area terms, and
// the split of the wedge at the water line. Coordinates in metres, y upward.
#pragma once

// Crossing of the line p1p2 with the line p3p4. The point is set to (0, 0)
// first; -1 when the lines count as parallel (|cross| < 1e-10); otherwise the
// point, taken from the parameter of smaller magnitude, and a code with bit 0
// set when it lies outside the segment p1p2 and bit 1 when outside p3p4
// (end points count as inside).
int intersect_lines_kusabi(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double *px, double *py);

// The area term of vertex i of the closed polygon: (x[i-1] - x[i+1]) * y[i],
// the neighbours taken cyclically, rounded to 6 decimals.
double calc_area_term(const double *x, const double *y, int n, int i);

// Area of the closed polygon of n vertices: |sum of the area terms| / 2; 0
// when n < 3.
double polygon_area_centroid_kusabi(const double *x, const double *y, int n);

// Inclination of the ground segment from (x1, y1) to (x2, y2) in degrees,
// rounded to 3 decimals: positive rising, negative falling, whichever way the
// segment runs in x; +-90 for a vertical step, 0 for a segment of no length.
double calc_ground_slope(double x1, double y1, double x2, double y2);

// Splits the wedge polygon (n vertices, first vertex P1) at the water level
// water_y into the part above and the part below water, each at most room
// vertices. A vertex within 0.0001 of the water level belongs to both parts;
// a crossing of an edge with the water line is added, rounded to 3 decimals,
// unless it lies within 0.0001 of an end of that edge.
void split_wedge_at_water(const double *x, const double *y, int n, double water_y, int room, double *above_x,
                          double *above_y, int *above_n, double *below_x, double *below_y, int *below_n);
