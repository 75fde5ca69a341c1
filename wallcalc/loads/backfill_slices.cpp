// Slices of the backfill layers of an L-shaped block at R.W.L., shared by the
// block with a vertical and the block with an inclined front wall.
#include "wallcalc/loads/backfill_slices.h"

#include "common/level_cut.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/block_weight.h"

std::vector<BackfillSlice> make_backfill_slices(const CellularHead &c, double top, double r,
                                                const double *last_bottom) {
    std::vector<BackfillSlice> slices;
    double zt = top;
    for (int i = 0; i < c.layer_count; i++) {
        double zb = zt - c.layer_t[i];
        if (last_bottom != nullptr && i == c.layer_count - 1) zb = *last_bottom;
        std::string name = cut_cp932(c.layer_name[i], 16);
        double sat = c.layer_gamma_sat[i], sub = c.layer_gamma_sub[i];
        // R.W.L. within the level tolerance of a layer's top or bottom stands
        // on it: a layer is split only where both parts have a thickness.
        switch (position_against_level(zb, zt, r)) {
        case WHOLLY_BELOW:
            slices.push_back({name, c.layer_t[i], sat, sat - sub, true});
            break;
        case WHOLLY_ABOVE:
            slices.push_back({name, c.layer_t[i], c.layer_gamma[i], 0.0, false});
            break;
        default:
            slices.push_back({name, zt - r, c.layer_gamma[i], 0.0, false});
            slices.push_back({name, r - zb, sat, sat - sub, true});
            break;
        }
        zt = zb;
    }
    return slices;
}
