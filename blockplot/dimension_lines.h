// The dimension chains of the block-division drawings, from the dimension
// points of the conditions: sets 0 (top) and 1 (bottom) along x above and
// below the blocks, sets 2 (inner) and 3 (outer) along the elevation to the
// right of them.
#pragma once
#include <cstdio>

// Sorts n points into ascending v (x[] when by_elevation is 0, z[] else), the
// two coordinates of a point kept together, by a comb sort (gaps shrinking by
// 1.3, a gap of 9 or 10 taken as 11). Returns the number of exchanges.
int comb_sort_points(double *x, double *z, int n, int by_elevation);

// The chain along x of set 0 or 1; -1 when the set has fewer than two points
// (nothing drawn), else 0. The set is sorted in place.
int draw_side_dims(FILE *f, int set);
// The chain along the elevation of set 2 or 3; -1 when the set has fewer than
// two points, else 0. The set is sorted in place.
int draw_end_dims(FILE *f, int set);
