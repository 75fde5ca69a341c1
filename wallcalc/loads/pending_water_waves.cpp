// The dynamic water pressure and the negative wave pressure are not yet computed.
#include "wallcalc/loads/load_steps.h"

int calc_dsa(void) { return 0; }
int calc_hat(void) { return 0; }
