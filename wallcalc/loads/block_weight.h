// The weight and the buoyancy below the residual water level of every block
// slot, as the block routines of the wall-weight step leave them; read by the
// vertical-force, inertia and buoyancy sums at the check points. Also the
// few facts about a slot that every block routine asks: its letter, whether it
// is empty or in use, its length along the wall.
#pragma once

#include "common/block_vertex.h"
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_table.h"

// One half of a block's record: half 0 the weight, half 1 the buoyancy below
// R.W.L. Per metre of wall for polygon, rectangle, given-weight and catalogue
// blocks and for the caisson's buoyancy; for the whole block length wl[0] for
// the caisson's weight and for cellular and L-shaped blocks.
struct BlockWeightHalf {
    double w;    // weight (half 0) or buoyancy (half 1)
    double xg;   // x of the centroid or centre of buoyancy, absolute (m)
    double yg;   // its elevation (m)
    double wx;   // sum of part weight x part centroid x
    double wy;   // sum of part weight x part centroid elevation
    double vol;  // volume of concrete and fill (caisson, cellular and L-shaped blocks)
};

struct BlockWeight {
    BlockWeightHalf half[2];
};

// Indexed by block slot. Zero at start and never cleared as a whole: each
// routine refills the half it computes, so a seismic case that follows its
// ordinary case finds the ordinary case's values.
extern BlockWeight blk_wt[20];

// The mode argument of the block routines.
enum { MODE_WEIGHT = 0, MODE_BUOYANCY = 1 };

// The centre of a half from its sums: the moments over the weight, rounded to
// 0.001; none (0, 0) when the weight rounds to zero.
void set_centre_from_moments(BlockWeightHalf &h);

// The block letter of reports: 'A' plus the slot's order position.
char block_letter(int slot);

// The slots in calculation order; slots that share a position go in slot
// order, and a slot whose position lies outside 0 to 19 is not calculated.
std::vector<int> slots_in_order(void);


// Caisson, cellular and L-shaped blocks: their dimensions and fill layers.
const CellularHead &block_cells(int slot);

// The weight or buoyancy w of a whole block per metre of wall, rounded: w
// divided by the block length wl[0]. A zero length stops the run with a
// message naming the block.
double per_metre_of_block(int slot, double w);

// Stops the run with a message that names the block and the reason (CP932).
[[noreturn]] void stop_on_block(int slot, const char *reason);
// Stops the run: a dimension of the block that a formula divides by is zero
// (or negative). what names the dimension (CP932).
[[noreturn]] void stop_on_block_dimension(int slot, const char *what);

// The two lines of a block that takes no buoyancy, and the buoyancy half of
// its record set to none (w, wx, wy 0; the centre keeps its last value).
void write_no_buoyancy(FILE *fp, int slot);
