// wallcalc's drawings of a design case: the external-force summaries, the
// ground reactions, the check conditions, and the graphs of the continuous
// calculation.
#pragma once

#include "wallcalc/driver/bearing_work.h"

int draw_gzm_all(void);
int draw_jzm_all(BearingWork *areas);
int draw_gzm0(void);
int write_trsg_pdt(void);
// Removes the graph report and every graph an earlier run can have left.
void remove_trsg_outputs(void);
