// The point table and page pieces the two ground reaction details share: the
// wall, foundation and diagram points in metres, their extent and scale on
// the portrait page, and the dimension, level, direction and centre marks.
#pragma once
#include <cstdio>

#include "wallcalc/driver/bearing_work.h"
#include "wallcalc/drawings/ground_reaction_drawings.h"

struct JzmGeom {
    double point_count;  // 58 for the finite-layer detail, 23 for the spread
    double pt_x[256];    // m; 0 at the front end of the wall base, sea side negative
    double pt_y[256];    // elevation, m
    double page_width;   // width available on the page
    double page_height;  // height available
    double scale_x;      // page_width over the horizontal extent
    int pt_px[256];
    int pt_py[256];
    double min_x, max_x, min_y, max_y;  // extent of the points, 1 m added on every side
    double mid_x;                       // the middle of the points across, m
    int top_y;                          // page y of the top of the extent (700)
};
extern JzmGeom jzm_geom;

// Clears the four point arrays.
void clear_jzm_geom(void);
// The metres of drawing per kN/m2: the toe intensity takes 0.9 of the
// foundation depth (1 m stands in for a foundation without depth).
double detail_intensity_scale(const BearingWork &a, int s);
// The extent of points 0..count-1 (from 0, 1 m added on every side) and the
// scale that fits it into page_width by page_height; sets pzk_scale.
void fit_jzm_geom(int count, double page_height);
// Page points of points 0..count-1, their left edge at x_origin.
void map_jzm_geom(int count, int x_origin);
// The page y of the top and the foot of a detail as mapped, its marks and
// dimension rows with it.
struct DetailReach {
    int top, foot;
};
// Where a detail's reach leaves the frame below its title strip (a low wall
// under a wide foundation puts the dimension rows over its crown into the
// title; a deep foundation sunk in its trench puts the trench row under the
// frame), moves the detail down or up the page, or where it is taller than
// the frame holds, draws it smaller, centred across; true when it changed
// the layout and the detail is to be mapped again.
bool refit_detail(DetailReach r);
// The page y of the row of each dimension over the base of a detail, from
// the x' row up (x', e, b' for the triangle cases, B), and the top of the
// texts of the last row.
struct BaseRows {
    int x_row, e_row, b_prime_row, b_prime_tick, b_row;
    int top;
};
BaseRows base_rows(const BearingWork &a);
// The top of the centre line over the wall (crown the page y of the
// crown): 50 above the crown, or above the dimension rows where they rise
// over the crown of a low wall.
int centre_line_top(int crown, const BearingWork &a);
// The top of a detail: its points, its dimension rows, its centre mark and
// the texts over the level marks at points levels[0..n_levels-1].
int detail_top(int count, int crown, const BearingWork &a, const int *levels, int n_levels);

void geom_line(FILE *f, int i, int j, int type = 0, int weight = 2);
// The surrounding ground's ticks, 100 out from its front end (point
// front) and its rear end (point rear), stopping at the frame.
void draw_ground_ticks(FILE *f, int front, int rear);
// A dimension's text asked for at (x, y): where it would print over a text
// written before (the short dimensions of a thin layer or a narrow
// shoulder), it slides along its row away from the wall's centre line to the
// first free place, or off its row (down only with `descend`: not from the
// row over the base, under which the reaction hangs), with a leader from its
// mark on the dimension line; never over another interval of its chain
// (dimension_label).
void dim_text(FILE *f, const char *text, int x, int y, int mark_x, int mark_y, bool descend,
              const DimensionSpan &span);
// A dimension's interval on its chain, noted before the values of the
// chain are written: a value written before the interval's own keeps off
// its ticks too.
void note_interval(FILE *f, const DimensionSpan &span);
// A dimension: an arrow with both heads from xa to xb at yd and its text,
// on the chain from page x chain_a to chain_b.
void dim_arrow(FILE *f, int xa, int xb, int yd, const char *text, int chain_a, int chain_b);
// The dimension rows over the base of a detail, upward: x' from the base end
// to point x_front (reaction cases 0-2) or from point x_rear to the heel
// (cases 3, 4), e, b' between points bl and br with its extension line (the
// triangle cases 1 and 4), and B, on a chain from page x b_front to b_rear
// (the foundation's shoulders and slopes on either side of it); returns the
// page y of the last row.
int draw_base_dimensions(FILE *f, const BearingWork &a, int x_front, int x_rear, int bl, int br, int b_front,
                         int b_rear);
// The same with the length written "%1.3fm".
void dim_length(FILE *f, int xa, int xb, int yd, double length, int chain_a, int chain_b);
// The load direction at the resultant (point 3), for |theta| > 0.00001.
void draw_load_direction(FILE *f, const BearingWork &a);
// Its angle mark kept ahead, before the detail's texts that are written
// first: they keep off it.
void keep_load_direction_mark(const BearingWork &a);
// The n level marks right of the foundation (x_right the page x of its slope
// foot), each at page y[i] for level[i], written in that order; each level is
// printed once, and texts that would stand over each other stand apart.
void draw_detail_levels(FILE *f, int x_right, int n, const int *y, const double *level);
// The same level marks kept ahead of their drawing: their lines as outlines
// and the places their texts are asked for as marks, so that the values
// written before them keep off both. Returns the count of marks kept before
// them, for drop_kept_marks to give their places back to the levels' texts.
size_t keep_detail_levels(int x_right, int n, const int *y, const double *level);
// The centre-line mark "CL" over the top of the centre line.
void draw_centre_mark(FILE *f, int x, int line_top);
