// The residual water pressure on the wall back: the difference between the
// residual water level behind the wall and the water level in front of it,
// from the top of the pressure down to the check plane or the lowest
// earth-pressure point.
#pragma once
#include <cstdio>

// The water level in front of the wall for the residual water pressure: L.W.L.,
// or in the wave-receding run the tide level when its R.W.L. is taken from it.
double front_water_level(void);

// Diagram, parts, forces and moments of check point a into zsu[a] and the
// pw/mpw pair of g[a], with its report section; returns 0.
int calc_zsu(int a, FILE *f);
