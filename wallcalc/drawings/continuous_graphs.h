// The graphs of the continuous calculation: per check point and surcharge
// variant, the sliding and overturning safety factors of the ordinary and
// seismic cases against the studied water level ("M_GRP%02d%1d.PZK"), and the
// report data file that places them ("VOKTRSG.PDT").
#pragma once
#include <cstdio>

// One axis of a graph: it runs from bottom to top in `divisions` steps of
// `step`, with `units` drawing units per unit of the value.
struct GrpAxis {
    double top, bottom, step;
    int divisions;
    double units;
};

// The scaling of the graph being written: [0] sliding (bottom edge of the
// data box), [1] overturning (top edge), and the water level (left edge).
struct GrpAxes {
    GrpAxis factor[2];
    GrpAxis level;
};
extern GrpAxes grp_axis;

// A safety-factor axis over 2800 drawing units enclosing smallest..largest.
GrpAxis fit_factor_axis(double largest, double smallest);
// The level axis over 2000 drawing units for the levels first..last (the
// lowest and highest level studied).
GrpAxis fit_level_axis(double first, double last);

int draw_grp(int j, FILE *report, int v);
int draw_grp_frame(int j, FILE *f, int v);
int scale_grp_axes(int j, int v);
int draw_grp_ticks(int j, FILE *f, int v);
int draw_grp_curves(int j, FILE *f, int v);
