// The slip-angle search of the trial-wedge method: every whole degree from 25
// up to the end angle is tried, and the largest thrust is adopted.
#pragma once

// The last slip angle + 1: 90 for a back with alpha >= 0, else 90 plus alpha
// truncated toward zero, never below 25 (then no angle is tried).
int calc_end_angle(double alpha);

// Index of the first point after P1 that lies at the origin (an unused point,
// the end of the ground surface), or the number of points read.
int find_surface_end(const double *x, const double *y);

// Computes the seismic angle, the end angle and the surface end, then tries
// every slip angle: fills kusabi_trials, kusabi_pa_by_angle,
// kusabi_angle_state and kusabi_max from kusabi_input.
void search_kusabi_wedges(void);
