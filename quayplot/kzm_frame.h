// The common frame of every dimension drawing: the text unit, the three views
// (cross-section, side view, plan) with their extents, scale and page origins,
// the outline point arrays of the block being drawn, the mapping from metres to
// drawing units and the view titles. The block views fill the arrays and draw
// through this frame into the open "M_KZM%02d.PZK".
#pragma once
#include <cstdio>
#include <vector>

// One view of a dimension drawing: extents in metres, origin in drawing units
// (the page point where (min_x, min_y) is drawn; page y grows downward).
struct KzmView {
    double min_x, max_x, min_y, max_y;
    double width, height;
    int origin_x, origin_y;
};

// The text and spacing unit of the dimension drawings (50).
extern int kzm_text_unit;
// Drawing units per metre for all three views of the current block.
extern double kzm_scale;
extern KzmView kzm_section, kzm_side, kzm_plan;
// Slot and drawing of the block being drawn, for the messages of a stop.
extern int kzm_slot;
extern char kzm_drawing_name[16];

// Outline points of the current block, metres, block-relative: side view,
// plan and (L-shaped blocks) cross-section. The count of each is its size.
extern std::vector<double> s_x, s_y, h_x, h_y, d_x, d_y;

// Page layout of a block kind: the horizontal budget of section and side view
// together, the section's left origin and the gap between section and side view.
struct KzmPlacement {
    int budget_x;
    int section_x;
    int side_gap;
};
// Caisson and cellular block: 3600 - 12u, 200, trunc(6u) + 100.
KzmPlacement keson_placement(void);
// L-shaped blocks: 3600 - 18u, 6u + 100, trunc(6u) + 200.
KzmPlacement lblock_placement(void);

// Metres (or any real page offset) to whole drawing units, cut toward zero. A
// value that cannot be a page coordinate stops the run naming the block.
int kzm_trunc(double v);
// trunc(k * u), computed in double precision: 2.3u is 114, 4.6u is 229.
int kzm_offset(double k);

// Extents of a view over n points (minima from 9999.9, maxima from -9999.9,
// widened only by strictly smaller or larger values).
void measure_view(KzmView *view, const double *x, const double *y, int n);
// The scale from the budgets and the origins of the three views. A view with
// no extent stops the run with a message naming the block and the view.
void place_views(const KzmPlacement &layout);

// Page point of a view's point (metres).
int map_x(const KzmView &view, double x);
int map_y(const KzmView &view, double y);
// An outline line of a view between two of its points: line type 0, weight 2.
void draw_view_line(FILE *f, const KzmView &view, double x1, double y1, double x2, double y2);
// The same between points a and b of a pair of outline arrays.
void draw_array_line(FILE *f, const KzmView &view, const std::vector<double> &x, const std::vector<double> &y,
                     int a, int b);

// The view's title under it: "断  面  図", "側  面  図" or "平  面  図".
enum KzmViewKind { KZM_SECTION, KZM_SIDE, KZM_PLAN };
void draw_view_title(FILE *f, KzmViewKind kind);

// Page edges of a view: its bottom (origin_y), top and right edge.
int view_top(const KzmView &view);
int view_right(const KzmView &view);
