// The ground reaction drawings and the graphs of the continuous calculation
// are not drawn by this build.
#include "wallcalc/drawings/drawing_steps.h"

int draw_jzm_all(BearingWork *) { return 0; }
int write_trsg_pdt(void) { return 0; }
