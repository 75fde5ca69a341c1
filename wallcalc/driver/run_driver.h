// The batch driver of wallcalc: reads the inputs, prepares the run and runs the
// continuous calculation, the ordinary and seismic cases and the wave-receding
// cases in their fixed order, then the hand-over files and summaries.
#pragma once

#include "wallcalc/driver/bearing_work.h"

// Runs the whole batch; returns 0 after the last stage (a fatal error ends the
// process inside).
int run_batch(void);

// Copies the results of the current case into case_results[k], and of the
// current continuous level into trs_table[m].
void copy_case_result(int k, const BearingWork *areas);
void copy_trs_step(int m, const BearingWork *areas);
