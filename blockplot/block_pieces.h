// The division layer of the block-division drawings: every used block cut into
// the rectangles and right triangles the weight and buoyancy are summed from,
// the pieces numbered, and the points of the division of every polygon block
// listed in "VOK_DVL0.CSV" (whole blocks) or "VOK_DVL1.CSV" (buoyant part).
#pragma once
#include <cstdio>
#include <vector>

#include "common/block_division.h"

// The whole layer of drawing kind 0 or 1, with its division point file.
int draw_block_division(FILE *f, int kind);
// The division point file of a drawing without any block to divide: its two
// head lines.
void write_empty_division_points(int kind);

// A rectangle block: 1 when it has nothing to show in this kind (the buoyant
// part of a block wholly above R.W.L.), else 0.
int draw_rect_block_pieces(FILE *f, int slot, int kind);
// Where R.W.L. stands against a rectangle in a drawing of this kind: 0 the
// block is under water, 1 R.W.L. cuts it (the drawing splits it there), 2 it
// is dry. The whole-block drawing takes the weight's rule: cut when R.W.L. is
// above the bottom and at or below the top, without allowance, but not a
// block of one unit weight (within 0.0001). The buoyant-part drawing takes
// the buoyancy's: within 0.0001 m of the top the block counts as under
// water, within 0.0001 m of the bottom as dry.
int rect_water_state(int slot, int kind);
// Any other shape: the line where R.W.L. crosses its outline. 1 when it does
// not cross at two distinct points (nothing drawn), else 0.
int draw_block_waterline(FILE *f, int slot, int kind);
// The number of a piece centred on (x, z), metres, its corners those given.
int draw_piece_number(FILE *f, double x, double z, const BlkDvPiece &piece, int number);

// The division points of a polygon block: its vertices, then the ends of the
// division lines that are not already listed (within 0.0001 m in x and z).
void collect_division_points(const std::vector<double> &vx, const std::vector<double> &vz,
                             const std::vector<double> &lx1, const std::vector<double> &lz1,
                             const std::vector<double> &lx2, const std::vector<double> &lz2,
                             std::vector<double> &px, std::vector<double> &pz);
