// The design cases that a wallcalc run computes, by case number: the
// continuous calculation's levels (as cases 0 and 1), the ordinary and seismic
// cases at L.W.L. and H.W.L. switched on, and the wave-receding tide levels
// studied. inputlist asks the same, so that it checks the inputs of exactly
// the cases wallcalc would compute.
#pragma once
#include <vector>

// The most levels a continuous calculation may have: a pitch that would need
// more is taken for a wrong input rather than computed for hours.
constexpr int kMaxContinuousLevels = 10000;

// The number of levels of the continuous calculation, L.W.L. up to H.W.L. at
// the given pitch (0 when H.W.L. lies two pitches or more below L.W.L.); a
// pitch that cannot step there stops the run.
int continuous_level_count(void);

// The case numbers computed, in increasing order: 0 and 1 when the
// continuous calculation has a level, 0 to 3 switched on, 4 to 6 the
// wave-receding tide levels studied.
std::vector<int> computed_cases(void);
