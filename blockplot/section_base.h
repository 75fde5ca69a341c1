// The section base of the block-division drawings: the layout state (box,
// scale, origins, character sizes, block extents), the mapping from metres to
// page units, the level column with its water marks and the block outlines
// with their letters. The division and dimension layers draw in this frame.
#pragma once
#include <cstdio>

#include "common/block_outline.h"

// Layout state, rebuilt by every drawing.
extern double bdv_min_x, bdv_max_x;  // x extent of the drawn section (m)
extern double bdv_min_y, bdv_max_y;  // its elevation extent (m); the fit lowers bdv_min_y
extern double bdv_scale;             // drawing units per metre
extern int bdv_origin_x;             // page x of elevation bdv_min_y (3600)
extern int bdv_origin_y;             // page y of x = bdv_min_x
extern int bdv_char_size[2];         // [0] block letters and levels, [1] piece numbers
extern double bdv_blk_min_x, bdv_blk_max_x, bdv_blk_bottom, bdv_blk_top;  // extents of the blocks' vertices (m)
extern double bdv_crown_y;           // crown elevation of the level column (m), set once per run

// The frame of the current drawing for the shared block outlines.
SectionFrame bdv_frame(void);

// Page x of elevation z and page y of x, truncated toward zero.
int bdv_page_x(double z);
int bdv_page_y(double x);

// The box of the used blocks' outlines, widened in elevation by H.W.L.,
// L.W.L. and R.W.L. Returns 0.
int calc_section_bbox_blkdv(void);
// The scale and origins that fit the box into the page beside the level
// column. Returns 0, or -1 when the box gives no usable scale (no block in
// use, or a section of no width and no height): the drawing then shows its
// frame and title only.
int fit_section_scale_blkdv(void);
// The extents of the used blocks' vertices as blk_vertex gives them. Returns 0.
int measure_related_blocks(void);

// The column of levels beside the section for water case w (>= 2: a
// wave-receding case, its tide level listed). Returns 0.
int draw_level_column_blkdv(FILE *f, int water_case);
// The water-level mark with its tip at (X, Y), turned for the landscape page.
int draw_water_mark_blkdv(FILE *f, int X, int Y);
// The outlines and letters of the used blocks. Returns 0.
int draw_section_blocks_blkdv(FILE *f);
// One section line from (x1, z1) to (x2, z2) in metres, weight 1.
int write_pzk_line(FILE *f, double x1, double z1, double x2, double z2, int line_type);
