// The earth-pressure step of a design case (calc_dat, declared with the other
// load steps) and its preparation of the check points: DkPlane cleared and the
// soil of the case completed before the layers are prepared.
#pragma once

// Clears DkPlane of every check point in use and completes the check points'
// soil: the slope of the case and, with a single backfill, its soil in every
// layer. Returns 0.
int init_dk_planes(void);
