// The earth-pressure step is not yet computed.
#include "wallcalc/loads/load_steps.h"

int calc_dat(void) { return 0; }
