// The dynamic water pressure and negative wave pressure drawings are not drawn
// by this build.
#include "wallcalc/drawings/water_drawings.h"

int draw_dsu_all(FILE *) { return 0; }
int draw_zhat_all(FILE *) { return 0; }
