// Result files not yet written by this build.
#include "wallcalc/driver/result_files.h"

// Each function here reports success and leaves files and records untouched, so callers carry on.
// A build must link either these or the full functions of the same names, since both would clash.
int write_skj_pdt(void) { return 0; }
int write_res_csv(int, BearingWork *) { return 0; }
int write_hsk_csv(int, BearingWork *) { return 0; }
int collect_kl2_case(int, BearingWork *) { return 0; }
int write_kl2_file(void) { return 0; }
int clear_sin_cases(void) { return 0; }
int collect_sin_case(int, BearingWork *) { return 0; }
int write_sin_file(void) { return 0; }
int collect_ksn_case(int, BearingWork *) { return 0; }
int write_ksn_file(void) { return 0; }
int write_trial_csvs(int) { return 0; }
int write_ttkek_pdt(void) { return 0; }
int write_tzkek_pdt(void) { return 0; }
