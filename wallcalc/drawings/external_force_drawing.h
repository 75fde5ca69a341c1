// The layers of the external-force summary drawings, open to the tests: the
// band layout, the earth-pressure scale and diagram, the residual water
// pressure diagram and the other external forces of the case.
#pragma once
#include <cstdio>

extern double gzm_pres_max;    // largest earth-pressure intensity of the point drawn
extern double gzm_pres_scale;  // drawing units per kN/m2 of its diagram; 0 when none is drawn

// Character sizes and the ten bands of the drawing.
void set_gzm_layout(void);
int scale_gzm_pressure(int point);
int draw_gzm_earth_pressure(int point, FILE *f);
int draw_gzm_residual_water(int point, FILE *f);
int draw_other_forces(FILE *f);
