// The residual water level of a wave-receding tide level: a third or two
// thirds of the way between the tide level and H.W.L. or L.W.L., rounded to
// the decimals the conditions ask for. wallcalc's wave cases and blockplot's
// wave drawings take it from here, so both stand on the same level.
#pragma once

// R.W.L. for the tide level tide by rule (0: tide + (hwl - tide) / 3,
// 1: tide + 2 (hwl - tide) / 3, 2: lwl + (tide - lwl) / 3,
// 3: lwl + 2 (tide - lwl) / 3, any other: current), rounded to 1 / 10^decimals
// (decimals 0..9, checked when the conditions are read).
double wave_rwl_level(int rule, double tide, double hwl, double lwl, double current, int decimals);
