// The two bearing work areas of the run.
#include "wallcalc/driver/bearing_work.h"

BearingWork *bearing_work;
