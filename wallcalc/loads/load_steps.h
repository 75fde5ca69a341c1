// The load steps of a design case: earth and residual water pressure, dynamic
// water pressure, negative wave pressure and uplift, and the weight, buoyancy
// and seismic inertia of the wall body. Each takes the case from the case state,
// fills the per-check-point records and writes its report.
#pragma once

int calc_dat(void);
int calc_dsa(void);
int calc_hat(void);
int calc_blk(void);
