// The given earth pressures of a design case on its check points: the forces
// and moments as given, or the given intensity diagram laid by level on the
// wall-back layers, each layer taking the diagram between its own top and
// bottom levels.
#pragma once
#include <string>

#include "common/check_points.h"
#include "common/given_earth_pressure.h"

// Takes the given earth pressures of case k for every check point in use: the
// intensities into p of DkPlane (the wall back already split at R.W.L.), or
// the forces and moments into the earth-pressure pairs of ForceSummary. A case
// or check point that the given-earth-pressure file leaves out, or intervals
// that do not cover a check point's wall back, stop the run with a message
// naming the file, the case, the check point and the levels.
void take_given_pressures(int k);

// Lays the given intervals of one check point on the layers of its wall back
// (action points from the top down): p[j][0], p[j][1] of every layer j. When
// the intervals stand one to one on the layers they are taken as they are;
// otherwise each layer lies inside one interval and takes the diagram at its
// top and bottom level, interpolated linearly and rounded to 0.001. Returns an
// empty text, or (CP932) what keeps the intervals from covering the wall back:
// a gap, an overlap, an interval upside down, a level outside the wall back,
// or an interval boundary inside a layer; p is then incomplete.
std::string lay_given_intensities(const DapPoint &given, const CheckPoint &cp, double p[][2]);
