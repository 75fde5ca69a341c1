// The stability step is not yet computed: no factors, no reports.
#include "wallcalc/driver/check_steps.h"

int calc_ant_points(void) { return -1; }
int write_jsk_pdt(void) { return -1; }
int write_ant_pdt(void) { return 0; }
