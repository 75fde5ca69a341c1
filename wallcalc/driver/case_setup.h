// The per-case set-up: the surcharge zones that act in the case, the residual
// water level of a wave tide level, the cleared load sums, the inputs as read
// and the cleared bearing work areas.
#pragma once
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_work.h"

extern int surch_zone_active[3];  // 1 when zone i acts in the current case
extern int surch_partial_n;       // 1 when two or more zones act
extern BackfillSoil saved_backfill;
extern CheckPoint saved_check_points[15];

// The zones 0..2 in the order every calculation and drawing walks them: by
// start x, then end x, then intensities. The same zones listed in another
// order thus give the same loads, reports and drawings.
void surcharge_zone_order(int order[3]);
// True when zone i's end lies past its start: a zone without length loads no
// ground, sets no arrow length and widens no drawing.
bool zone_has_length(int i);
// Stops the run, naming the condition file's line and the zone, on a negative
// intensity; on level ground on a zone whose end is not past its start but
// that carries a load in a computed case; on sloping ground on a load in a
// computed case in zone 1 or 2, which the collapse into one zone would drop.
// Called once at start, before the zones are first prepared, with the case
// numbers the run computes (0 to 3 by tide level and condition, 4 to 6 the
// wave-receding tide levels).
void check_surcharge_zones(const std::vector<int> &cases);
int prepare_surcharge_zones(void);
int calc_wave_rwl(void);
int clear_plane_loads(void);
int save_restore_inputs(int flag);
int clear_bearing_work(BearingWork *areas);
