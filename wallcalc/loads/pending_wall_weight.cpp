// The wall-weight step is not yet computed.
#include "wallcalc/loads/load_steps.h"

int calc_blk(void) { return 0; }
