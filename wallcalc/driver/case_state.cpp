// The batch's case state, the values set once at start and the results kept
// per case and per continuous level.
#include "wallcalc/driver/case_state.h"

#include <vector>

#include "common/condition_record.h"

int tide_index;
int seismic_index;
int wave_mode;
int wave_tide_index;

double wall_crown_y;
int lblock_used;
int caisson_used;
double saved_rwl;
double cont_level;
double saved_hwl, saved_lwl;
int dsa_at_lwl;
int bearing_once;

CaseResult case_results[7];
TrsStep *trs_table;
int trs_count;

static std::vector<CaseTrace> traced_cases;

int case_number(void) {
    if (wave_mode != 0) return 4 + wave_tide_index;
    return 2 * tide_index + seismic_index;
}

void note_case(void) {
    traced_cases.push_back({case_number(), water_levels[0], water_levels[1], water_levels[2]});
}

const CaseTrace *case_trace(int *n) {
    *n = static_cast<int>(traced_cases.size());
    return traced_cases.data();
}
