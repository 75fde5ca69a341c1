// The backfill of an L-shaped block cut into slices at R.W.L.: each layer is
// one slice, or two of the same name where R.W.L. crosses it, weighed wet
// above R.W.L. and saturated below; only the slices below R.W.L. buoy.
#pragma once
#include <string>
#include <vector>

#include "common/block_table.h"

struct BackfillSlice {
    std::string name;      // the layer's name cut to 16 bytes
    double t;              // thickness (m)
    double gamma;          // unit weight for the weight
    double gamma_buoyant;  // unit weight for the buoyancy (below R.W.L. only)
    bool below;            // lies below R.W.L.: counts for the buoyancy too
};

// The slices of the layers from level top down, against the water level r
// (same reference as top). When last_bottom is given the last layer ends
// there whatever its thickness; a slice that is not split keeps its layer's
// thickness.
std::vector<BackfillSlice> make_backfill_slices(const CellularHead &c, double top, double r,
                                                const double *last_bottom);
