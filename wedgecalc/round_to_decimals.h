// The rounding of the trial-wedge engine: to a number of decimals, a half
// going to the even neighbour. Cut points, water crossings, areas, the
// surcharge, the angles and the thrust are rounded with it where computed.
#pragma once

// Conversion factor of degrees to radians used by every angle formula.
constexpr double KUSABI_DEGREE = 0.017453292519943295;

// value rounded to n decimals: |value| * 10^n is brought to a whole number
// with a relative allowance 10^(k - 15) (k = the whole part of its log10); a
// fractional part strictly between 0.4999 and 0.5001 is a half and goes to
// the even neighbour. The sign is kept apart. A value that is not finite
// (a failed trial) is given back unchanged.
double round_to_decimals(double value, double n);
