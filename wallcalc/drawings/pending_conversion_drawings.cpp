// The conversion sections and drawings are not yet written: the earth-pressure
// report keeps their places (the figure title between them) and goes on with
// the coefficients.
#include "wallcalc/drawings/conversion_drawings.h"

int write_mrd_report(FILE *) { return 0; }
int draw_mrd_all(FILE *) { return 0; }
int write_jsk_report(FILE *) { return 0; }
int draw_jsk_all(FILE *) { return 0; }
