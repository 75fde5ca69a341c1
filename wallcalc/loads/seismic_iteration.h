// The seismic case's coefficients of every wall-back layer: the apparent
// seismic coefficient, the seismic angle, the failure angle, Ka in the
// Mononobe-Okabe form and the converted surcharge, found by iterating the
// surcharge conversion of each layer to a fixed point.
#pragma once

// The most passes of one layer's iteration before the run stops.
constexpr int kSeismicPasses = 50;

int calc_dk_seismic(void);
int conv_jsk_seismic(int i, int k, int t, double *w, double *x_end);
