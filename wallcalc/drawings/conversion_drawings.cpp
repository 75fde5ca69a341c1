// The embankment-load and surcharge conversion drawings.
#include "wallcalc/drawings/conversion_drawings.h"

int draw_mrd_all(FILE *) { return 0; }
int draw_jsk_all(FILE *) { return 0; }
