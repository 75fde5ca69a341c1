// The check that a caisson, cellular block or L-shaped block read from the block
// file is one block. The file gives such a block twice: by its dimensions, from
// which its weight, buoyancy, checklist and dimension drawings come, and by its
// outer outline, from which the base width, eccentricity, ground reaction,
// hand-over reaction width and section drawings come. Where the two describe
// different blocks every result would mix them, so the reading stops there.
#pragma once

// Stops the run (message box "error", status -1) when block slot `slot`, just
// read, is a caisson, cellular block or L-shaped block whose outer outline does
// not stand where its dimensions put it (bottom, height, width at the bottom,
// top corners, the bottom's front end, the top of each footing, the height and
// width of the haunch on it), or whose walls and cells do not add up to its
// width and length. first_line is the file line of the block's type line, from
// which the message counts the lines it names; file names the block file
// (CP932). Half a millimetre is agreement, widened by the step of single
// precision where a caisson's or cellular block's outline lies far from the
// origin. Any other shape passes.
void check_block_agreement(int slot, int first_line, const char *file);
