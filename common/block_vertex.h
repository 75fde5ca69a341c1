// One way to walk the outline of any block whatever its shape: the index range
// of its vertices and each vertex in absolute section coordinates (x across
// the wall, y elevation, metres). Also the wall bottom, the lowest vertex of
// the blocks that take part at any check point, found once per run.
#pragma once

// Elevation of the wall bottom (m), set once by calc_wall_bottom; 999.999 when
// no block takes part anywhere.
extern double wall_bottom_y;

// Writes the half-open range [*first, *end) of the vertex indices of block
// slot b by its shape; empty for an empty slot and for a code that names no
// shape. Returns 0.
int blk_vertex_range(int b, int *first, int *end);

// Writes the absolute coordinates of vertex k of block slot b (k from its
// range). Caisson and cellular block vertices are rounded to 0.001 m, since
// their outline is kept in single precision. Returns 0.
int blk_vertex(int b, int k, double *x, double *y);

// 1 when slot b has no outline to weigh or trace: shape -1, a code that names
// no shape (the reader leaves such a slot zero, a polygon of no vertex), or a
// polygon of fewer than 3 vertices.
int block_slot_empty(int b);

// 1 when block slot b is not empty and at least one of the check points in use
// relates to it (value 1): the block takes part in the wall.
int block_takes_part(int b);

// Sets wall_bottom_y: the lowest vertex of every block that at least one of
// the check points in use relates to. Returns 0.
int calc_wall_bottom(void);
