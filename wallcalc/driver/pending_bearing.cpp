// The bearing step is not yet computed: no report.
#include "wallcalc/driver/check_steps.h"

#include "common/condition_record.h"

int write_hsj_pdt(BearingWork *) { return check_point_count < 1 ? -1 : 0; }
