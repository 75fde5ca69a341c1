// The wall-back layers of every check point for the earth pressure of a case:
// the wall back split at the residual water level, each layer's inclination,
// thickness and effective weight in DkPlane, the layer tables of the averaged
// apparent seismic coefficient and the embankment layers split at R.W.L.
#pragma once

#include "common/check_points.h"

// Splits, fills d, ay_table, ardsB and mrd_layers; returns 0. A wall back with
// no room for the point at R.W.L., or an embankment with no room for the layer
// that R.W.L. cuts, stops the run with a message naming the check point.
int prep_dk_layers(void);

// Wall-back layer k of a check point counts when it is at least 0.0001 m
// thick; thinner layers carry no soil wedge and are never printed.
inline bool layer_counts(const CheckPoint &p, int k) {
    double dy = p.ep_y[k] - p.ep_y[k + 1];
    return dy >= 0.0001 || dy <= -0.0001;
}
