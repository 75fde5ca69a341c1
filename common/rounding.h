// The rounding rule of the whole calculation: nearly every computed quantity
// is rounded right after it is computed, and later steps use the rounded value.
#pragma once

// value rounded to a whole multiple of unit (unit > 0):
//   mode 0  nearest; a fractional part strictly between 0.4999 and 0.5001 of
//           the unit is a half and goes to the even neighbour;
//   mode 1  toward zero, a quotient within 0.001 below a whole number counting as it;
//   mode 2  away from zero, a quotient within 0.001 above a whole number staying at it;
//   mode 9  unchanged.
// The sign is kept apart, so the rule is symmetric about zero. A value of 2^52
// units or more is returned as it is (it has no fraction of the unit), so any
// finite value rounds without overflow. A value that is
// not finite, a unit that is not positive or another mode is a fault of the
// caller and stops the run with a message.
double round_to_unit(double value, double unit, int mode);
