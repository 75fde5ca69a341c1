// Where a block stands against the residual water level: the cut of a polygon
// outline at a level line, and the position of a block with a level top and
// bottom against it, for its buoyancy and for its weight. The weight and
// buoyancy step of wallcalc and the block-division drawings of blockplot
// share them, so that the drawn pieces and buoyant part are those printed.
#pragma once
#include <vector>

// A polygon outline (absolute, clockwise) cut by the level line from x = -span
// to x = +span: the points at or above the level (below = 0) or at or below it
// (below = 1), with the crossings of the edges, in outline order. A vertex on
// the level belongs to both parts. Returns -1 when an edge crosses the level
// beyond the span (its crossing would be missing from the list), else 0.
int cut_outline_at_level(const double *x, const double *y, int n, double level, double span, int below,
                         std::vector<double> &out_x, std::vector<double> &out_y);

// Where a block of level bottom and top lies against the level. A top within
// 0.0001 m of the level counts as wholly below, then a bottom within 0.0001 m
// as wholly above, so a block whose top and bottom are both that close counts
// as wholly below.
enum { WHOLLY_BELOW, PARTLY_BELOW, WHOLLY_ABOVE };
int position_against_level(double bottom, double top, double level);

// Where a block of level bottom and top lies against the level for its
// weight, which takes the part above with gamma and the part below with
// gamma_sat: cut when bottom < level <= top, with no allowance, so a top on
// the level leaves an upper part of no height; a cut block whose two unit
// weights agree within 0.0001 is weighed whole with gamma, as wholly above.
int weighed_position_against_level(double bottom, double top, double level, double gamma, double gamma_sat);
