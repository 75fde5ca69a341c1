// The calculation drawings are not drawn by this build.
#include "wallcalc/drawings/drawing_steps.h"

int draw_gzm_all(void) { return 0; }
int draw_gzm0(void) { return 0; }
