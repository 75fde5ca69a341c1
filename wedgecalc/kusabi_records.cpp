// The process-wide records of the trial-wedge run, zero at start and filled
// once per run by the input reader and the slip-angle search.
#include "wedgecalc/kusabi_records.h"

#include <cstring>

KusabiInput kusabi_input;
double kusabi_theta;
int kusabi_end_angle;
int kusabi_surface_end;
WedgeTrial kusabi_trials[KUSABI_TRIAL_ROOM];
int kusabi_trial_count;
double kusabi_pa_by_angle[KUSABI_ANGLE_ROOM];
double kusabi_delta_by_angle[KUSABI_ANGLE_ROOM];
int kusabi_angle_state[KUSABI_ANGLE_ROOM];
AdoptedWedge kusabi_max;

void clear_kusabi_records(void) {
    memset(&kusabi_input, 0, sizeof kusabi_input);
    kusabi_theta = 0.0;
    kusabi_end_angle = 0;
    kusabi_surface_end = 0;
    memset(kusabi_trials, 0, sizeof kusabi_trials);
    kusabi_trial_count = 0;
    memset(kusabi_pa_by_angle, 0, sizeof kusabi_pa_by_angle);
    memset(kusabi_delta_by_angle, 0, sizeof kusabi_delta_by_angle);
    memset(kusabi_angle_state, 0, sizeof kusabi_angle_state);
    memset(&kusabi_max, 0, sizeof kusabi_max);
}

double kusabi_pa_at(int omega) {
    // The table shows two angles on either side of the adopted one; near
    // either end of the search they fall outside the array.
    if (omega < 0 || omega >= KUSABI_ANGLE_ROOM) return 0.0;
    return kusabi_pa_by_angle[omega];
}
