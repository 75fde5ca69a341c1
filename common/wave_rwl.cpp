// The wave-receding residual water level rule shared by the calculation and
// the block-division drawings.
#include "common/wave_rwl.h"

#include <cmath>

#include "common/rounding.h"

double wave_rwl_level(int rule, double tide, double hwl, double lwl, double current, int decimals) {
    double rwl = current;
    switch (rule) {
        case 0: rwl = tide + (hwl - tide) / 3.0; break;
        case 1: rwl = tide + 2.0 * (hwl - tide) / 3.0; break;
        case 2: rwl = lwl + (tide - lwl) / 3.0; break;
        case 3: rwl = lwl + 2.0 * (tide - lwl) / 3.0; break;
        default: break;
    }
    return round_to_unit(rwl, 1.0 / std::pow(10.0, decimals), 0);
}
