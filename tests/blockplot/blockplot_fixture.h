// Input folders of the blockplot tests: a small wall of a rectangle and a
// polygon whose unit weights differ above and below R.W.L., with dimension
// points, and the drawing check every test that runs the engine makes.
#pragma once
#include <string>

#include "support/wall_input.h"

// Rectangle A, 8.0 x 2.0 from (0.0, -1.0), gamma 23 / gamma_sat 24; polygon
// B on it, (0, 1) (0, 3) (5, 3) (8, 1), gamma 22.6 / gamma_sat 23.0; one check
// point at -1.0 taking both. H.W.L. +1.8, L.W.L. 0.0, R.W.L. +0.6, crown +3.0.
WallInput two_block_wall(void);

// Writes the input folder of the wall, with its block letters placed inside
// the blocks and these dimension points: top x 0, 5, 8; bottom x 0, 8; inner
// right elevations -1, 1, 3; outer right -1, 3; level column -0.5 and 3.0.
void write_two_block_wall(const WallInput &in);

// The folder of the golden files of the blockplot tests.
std::string blockplot_fixture(const std::string &name);
