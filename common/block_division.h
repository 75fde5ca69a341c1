// Division of a block section into rectangles and triangles with a vertical
// side, whose weights and centroids the weight and buoyancy steps of wallcalc
// sum and whose pieces and division lines blockplot draws and lists.
// Outlines are in metres, listed clockwise with y upward.
#pragma once

// Room the callers give for the result.
#define BLK_DV_MAX_PIECES 100
#define BLK_DV_MAX_LINES 300
// Longest outline that can be divided.
#define BLK_DV_MAX_VERTICES 200

// Divides the closed outline of n vertices (x[i], y[i]) into pieces and
// division lines. x and y are working storage: on return they hold no useful
// outline, so callers pass copies.
//   cx, cy, w, h, kind (BLK_DV_MAX_PIECES entries): centroid, sizes and kind of
//     each piece: 4 a rectangle (w its width, h its height), 3 a triangle with a
//     vertical side whose area is w*h/2 (a right triangle: w the horizontal, h
//     the vertical leg; otherwise w the vertical side, h the horizontal distance
//     of the opposite vertex from it). Sorted by the left x of the strip each
//     piece was cut from; at the same left x the higher centroid first.
//   lx1, ly1, lx2, ly2 (BLK_DV_MAX_LINES entries): the division lines, in the
//     order they were made.
//   *np, *nl: the number of pieces and lines.
// Every output entry is cleared first; fewer than 3 vertices give nothing.
// Returns 0. Does not return when the outline cannot be divided (message
// " ERROR:ブロック分割 ", status -1), when it has more than
// BLK_DV_MAX_VERTICES vertices (status -1), or when a 101st piece or a 301st
// line would be stored (message box "error blk_dv", exit code 1, no status).
int blk_dv(double *x, double *y, int n, double *cx, double *cy, double *w, double *h, double *lx1, double *ly1,
           double *lx2, double *ly2, int *kind, int *np, int *nl);

// The corners of each piece of the division blk_dv made last (metres, in
// the order of its pieces): a rectangle's four, a triangle's three, in turn
// round the piece.
struct BlkDvPiece {
    int n;
    double x[4], y[4];
};
extern BlkDvPiece blk_dv_pieces[BLK_DV_MAX_PIECES];

// Where v lies against the range lo..hi (millimetres): 1 at lo, else 3 at hi
// (each within 0.0001), else 0 below lo, 4 above hi, 2 between.
int classify_in_range(double lo, double hi, double v);
