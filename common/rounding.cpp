// round_to_unit: the tie band absorbs the representation error of decimal
// inputs (0.0135 / 0.001 is not exactly 13.5), so that a printed digit does
// not depend on which side of the half the stored value falls. The quotient
// must be a true double division: the printed results depend on it.
#include "common/rounding.h"

#include <cmath>
#include <cstdio>

#include "common/run_end.h"
#include "platform/shift_jis.h"

double round_to_unit(double value, double unit, int mode) {
    if (mode == 9) return value;
    if (!std::isfinite(value) || !std::isfinite(unit) || !(unit > 0.0) || (mode != 0 && mode != 1 && mode != 2)) {
        char text[200];
        snprintf(text, sizeof text, "%s (value=%g unit=%g mode=%d)", sj("内部エラー: 丸めの対象が数値ではありません。"),
                 value, unit, mode);
        fatal_error(text);
    }
    // A value of 2^52 units or more has no fraction of the unit left to round,
    // and its quotient could overflow to infinity: it is a multiple already.
    if (std::fabs(value) >= 4503599627370496.0 * unit) return value;
    double q = value / unit;
    double s = 1.0;
    if (q < 0.0) {
        s = -1.0;
        q = -q;
    }
    double n;
    if (mode == 0) {
        double a = 0.0;
        if (q > 0.0) {
            double k = std::trunc(std::log10(q));
            a = std::pow(10.0, k - 15.0);
        }
        n = std::floor(q + a);
        double r = q - n;
        if (r > 0.4999 && r < 0.5001) {
            if (std::fmod(n, 2.0) != 0.0) n = n + 1.0;
        } else {
            n = std::floor(q + 0.5 + a);
        }
    } else if (mode == 1) {
        n = std::floor(q + 0.001);
    } else {
        n = std::floor(q - 0.001) + 1.0;
    }
    return n * s * unit;
}
