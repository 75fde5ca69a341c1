// The result output of the run: the input-conditions report, the per-case
// result CSV files, the hand-over files for other design programs, the trial
// CSV files of the continuous calculation and the result summaries.
#pragma once

#include "wallcalc/driver/bearing_work.h"

int write_skj_pdt(void);
// first_done: 0 creates the file (first computed case of the run), 1 appends.
int write_res_csv(int first_done, BearingWork *areas);
int write_hsk_csv(int first_done, BearingWork *areas);
int collect_kl2_case(int c, BearingWork *areas);
int write_kl2_file(void);
int clear_sin_cases(void);
int collect_sin_case(int k, BearingWork *areas);
int write_sin_file(void);
int collect_ksn_case(int c, BearingWork *areas);
int write_ksn_file(void);
int write_trial_csvs(int m);
// Removes the trial CSV files of an earlier run.
void remove_trial_csvs(void);
int write_ttkek_pdt(void);
int write_tzkek_pdt(void);
// Removes the tabular summary of an earlier run.
void remove_tzkek_outputs(void);
