// The per-case set-up: the surcharge zones that act in the case, the residual
// water level of a wave tide level, the cleared load sums, the inputs as read
// and the cleared bearing work areas.
#pragma once

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_work.h"

extern int surch_zone_active[3];  // 1 when zone i acts in the current case
extern int surch_partial_n;       // 1 when two or more zones act
extern BackfillSoil saved_backfill;
extern CheckPoint saved_check_points[15];

int prepare_surcharge_zones(void);
int calc_wave_rwl(void);
int clear_plane_loads(void);
int save_restore_inputs(int flag);
int clear_bearing_work(BearingWork *areas);
