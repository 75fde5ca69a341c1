// The top surface of the section for the surcharge of the current case: traced
// over the tops of the wall's blocks to the top of the wall back, continued over
// the ground behind it, and cut into the loaded level runs that the surcharge
// conversion and the surcharge on the wall work from.
#pragma once

struct SurfaceProfile {
    int n;
    double x[128], y[128];
    double q[128];  // intensity of the segment from point i to i + 1; -1.0 unloaded
};

struct SurchargeRuns {
    int n;
    double *xs, *ys, *xe, *ye, *q;
};

extern SurfaceProfile surface_profile;
extern SurchargeRuns jsk_runs;

// Builds surface_profile and jsk_runs for the current case and sizes the
// surcharge-piece arrays of every check point.
int collect_jsk_runs(void);
int trace_surface_profile(int p);
int find_profile_start(int *block, int *next, double *x, double *y);
int extend_surface_profile(int p);
