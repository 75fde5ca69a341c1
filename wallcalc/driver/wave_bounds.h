// The wave-receding inputs that only the wall itself can bound: the R.W.L.
// that "SETRWL.DAT" gives a tide level, and the toe points of the negative
// uplift of every check point.
#pragma once
#include <vector>

// Stops the run, naming the file, the line and the value, when a studied wave
// tide level's given R.W.L. lies outside the height of the wall, or a toe
// point of a check point with an uplift width lies off the blocks above its
// plane. Called once, before the first case, with the case numbers the run
// computes (4 to 6 the wave-receding tide levels).
void check_wave_bounds(const std::vector<int> &cases);
