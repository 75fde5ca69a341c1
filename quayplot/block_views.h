// The views of each block kind on its dimension drawing: build the outline
// arrays, measure and place the three views, draw the outlines, then the view
// titles with their dimension chains. Called in this order per drawn block.
#pragma once
#include <cstdio>

// Caissons (shape 2) and cellular blocks (shape 3).
void build_keson_outlines(int slot);
void measure_keson_extents(int slot);
void place_keson_views(int slot);
void draw_keson_outlines(int slot, FILE *f);
void draw_keson_views(int slot, FILE *f);

// L-shaped blocks (shape 5) with a level or sloped toe or none (every subtype
// but 3).
void build_lblock_outlines(int slot);
void measure_lblock_extents(int slot);
void place_lblock_views(int slot);
void draw_lblock_outlines(int slot, FILE *f);
void draw_lblock_views(int slot, FILE *f);

// L-shaped blocks with an inclined front wall (subtype 3); their extents and
// placement are those of the other L-shaped blocks.
void build_lblock_outlines_inclined(int slot);
void draw_lblock_outlines_inclined(int slot, FILE *f);
void draw_lblock_views_inclined(int slot, FILE *f);

// Stops the run, naming the block and the item, when a block to be drawn has
// a cell or counterfort count or an outline count its views cannot draw, or a
// dimension that is not a number.
void check_drawn_block(int slot);
