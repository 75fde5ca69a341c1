// Reads the eight lines of calculation options of the condition file into
// the option switches: earth-pressure rules, base-reaction spread, wave-receding
// R.W.L., the studied cases, the wall-surcharge variants, given or computed
// earth pressure, the continuous calculation and the check-point labels.
#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/input_lines.h"

void read_calc_options(FILE *f) {
    read_values(f, "%d,%d,%d,%d,%d", &ep_coeff_mode, &ep_rwl_continuous, &ep_negative_sin_zero,
                &surch_w_rule, &rwp_bottom_mode);
    read_values(f, "%d,%d,%d,%d,%d,%d,%d", &ecc_reaction_mode, &ecc_spread_mode, &rear_spread_mode,
                &second_layer_mode, &wave_rwl_rule, &rwl_decimals, &wave_uplift_mode);
    read_values(f, "%d,%d,%d,%d", &case_switches[0], &case_switches[1], &case_switches[2],
                &case_switches[3]);
    read_values(f, "%d,%d", &bearing_with_wall_surch, &stability_with_wall_surch);
    read_values(f, "%d", &ep_input_mode);
    read_values(f, "%d", &crown_mode);
    // The pitch is checked by the run driver, which alone uses it as a step.
    read_values(f, "%d,%lf", &cont_calc_flag, &cont_calc_pitch);
    read_values(f, "%d", &point_label_mode);
}
