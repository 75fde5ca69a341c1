// The order of the checklist run: the input files, the check that the given
// earth pressures are there for every case computed, the run stamp, the text of
// every section, the page count and the page split with the report. The
// sections that belong to an option (wave-receding study, embankment outline,
// given earth pressure) are written only when the option is on, so the number
// of pages follows the conditions.
#include <cstdio>

#include "common/block_table.h"
#include "common/case_labels.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "common/read_condition.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "inputlist/chklist.h"

const char *const kChklistText = "CHKLIST.TMP";
const char *const kChklistCounts = "CHKCNT.TMP";
const char *const kChklistReport = "VOKZINDT.PDT";

void write_chklist(void) {
    FILE *f = create_text_file(kChklistText);
    write_chk_basic(f);
    write_chk_ground(f);
    write_chk_points(f);
    write_chk_other_forces(f);
    write_chk_dim_points(f);
    if (wave_conditions.receding_on == 1) write_chk_wave(f);
    if (embank_shape_mode == 1) write_chk_fill(f);
    if (ep_input_mode != 0) write_chk_earth_input(f);
    close_text_file(f);
}

void run_chklist_job(void) {
    read_env_settings();
    read_jkn_cal();
    read_blk_cal();
    read_knt_cal();
    if (ep_input_mode != 0) read_dap_cal();
    // The given earth pressures are listed only for a file that wallcalc
    // would compute from: a case or check point the file leaves out stops
    // here as it stops wallcalc, never listed as pressures of 0.
    set_case_titles();
    check_given_cases();
    set_run_stamp_now();
    write_chklist();
    count_chklist_pages();
    split_chklist_pages();
}
