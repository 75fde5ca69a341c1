// round_to_decimals: the tie band absorbs the representation error of decimal
// values (2.0005 is stored just below the half), so the printed digit does
// not depend on which side of the half the stored value falls.
#include "wedgecalc/round_to_decimals.h"

#include <cmath>

double round_to_decimals(double value, double n) {
    if (value == 0.0) return 0.0;
    // NaN or infinity (a zero divisor in the force polygon) has no digits to
    // round; taking its logarithm and parity would be meaningless.
    if (!std::isfinite(value)) return value;
    double scale = std::pow(10.0, n);
    double sign = value < 0.0 ? -1.0 : 1.0;
    double v = std::fabs(value) * scale;
    if (!std::isfinite(v)) return value;
    double k = std::trunc(std::log10(v));
    double e = std::pow(10.0, k - 15.0);
    double f = std::floor(v + e);
    double r = v - f;
    double result;
    if (r > 0.4999 && r < 0.5001) {
        // The parity is taken on the double itself: an area term of 2148 m2
        // at 6 decimals is already beyond a 32-bit integer.
        result = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    } else {
        result = std::floor(v + 0.5 + e);
    }
    return result / scale * sign;
}
