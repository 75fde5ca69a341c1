// The check-conditions drawing of a design case.
#include "wallcalc/drawings/drawing_steps.h"

int draw_gzm0(void) { return 0; }
