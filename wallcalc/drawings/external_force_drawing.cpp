// The external-force summary drawings of a design case.
#include "wallcalc/drawings/drawing_steps.h"

int draw_gzm_all(void) { return 0; }
