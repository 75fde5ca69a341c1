// The slip-angle search of the trial-wedge method: every whole degree from 25
// up to the end angle is tried, and the largest thrust is adopted.
#pragma once

// The wall friction angle a trial takes on a virtual back from its beta'.
// Soil slides on soil there, so the friction can be no steeper than the
// soil's own: beta' below -phi (ground falling away behind a short strip,
// where half the run at the full drop makes it steeper than the ground
// itself) is held at -phi, which also keeps every trial's force polygon
// closed (omega - phi - delta stays at or below omega). Above +phi it stays
// as found: rising ground then gives a slightly larger thrust, on the safe
// side.
double hold_virtual_back_delta(double beta, double phi);

// omega - phi - delta - alpha (degrees): the force polygon of a wedge, its
// weight, the reaction on the slip line and the thrust on the back, closes
// only while this stays below 90.
double calc_polygon_angle(int omega, double phi, double delta, double alpha);

// cos(omega - phi - delta - alpha), the divisor of the thrust.
double calc_thrust_divisor(int omega, double phi, double delta, double alpha);

// The thrust pa on a back inclined alpha, acting at the wall friction angle
// delta to the back's normal (degrees), split into its horizontal part ph and
// its vertical part pv (not rounded).
void calc_thrust_parts(double pa, double alpha, double delta, double *ph, double *pv);

// The last slip angle + 1: 90 for a back with alpha >= 0, else 90 plus alpha
// truncated toward zero, never below 25 (then no angle is tried).
int calc_end_angle(double alpha);

// Index of the first point after P1 that lies at the origin (an unused point,
// the end of the ground surface), or the number of points read.
int find_surface_end(const double *x, const double *y);

// Computes the seismic angle, the end angle and the surface end, then tries
// every slip angle: fills kusabi_trials, kusabi_pa_by_angle,
// kusabi_delta_by_angle, kusabi_angle_state and kusabi_max from kusabi_input.
void search_kusabi_wedges(void);
