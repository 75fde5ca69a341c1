// The check steps of a design case: surcharge on the wall, resultants and
// stability factors with their reports, and the base reaction and bearing
// capacity with the bearing report.
#pragma once

#include "wallcalc/driver/bearing_work.h"

int calc_ant_points(void);
int write_jsk_pdt(void);
int write_ant_pdt(void);
// -1 when there is no check point in use (nothing written), else 0.
int write_hsj_pdt(BearingWork *areas);
