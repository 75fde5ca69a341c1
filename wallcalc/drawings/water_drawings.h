// The pressure drawings of the water-side load steps: the dynamic water
// pressure of a seismic case and the negative wave pressure of a receding wave,
// one drawing per check point, each placed into the step's open report.
#pragma once
#include <cstdio>

// "M_DSU%1d%c.PZK" per check point, from the dynamic water pressure of the case.
int draw_dsu_all(FILE *report);
// "M_ZHAT%1d%c.PZK" per check point with a negative wave pressure force.
int draw_zhat_all(FILE *report);
