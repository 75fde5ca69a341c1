// Active earth pressure coefficient Ka and failure angle zeta of sandy soil for
// one wall-back layer, in the Coulomb form (theta 0) and the Mononobe-Okabe form
// (theta the seismic angle). Angles in and out are radians.
#pragma once

// The remembered answer to the wall-inclination question of the current case:
// 0 not asked yet, 1 Ka taken as 0.0, 2 the formula used, 3 stopped. The
// earth-pressure step sets it to 0 at its start.
extern int ka_range_answer;

// pi as the angle conversions of the earth-pressure steps use it.
constexpr double kPi = 3.141592653589793;
inline double deg_to_rad(double deg) { return deg * kPi / 180.0; }
inline double rad_to_deg(double rad) { return rad * 180.0 / kPi; }

// beta slope of the ground behind the wall, phi internal friction, delta wall
// friction, psi wall inclination, theta seismic angle. Writes Ka (not rounded);
// returns 1 when Ka was set to 0.0 by the wall-inclination rule, else 0.
int calc_ka(double beta, double phi, double delta, double psi, double theta, double *ka);

// Writes zeta, measured from the horizontal (not rounded); returns 0.
int calc_zeta(double beta, double phi, double delta, double psi, double theta, double *zeta);
