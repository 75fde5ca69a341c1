// The process-wide condition record: every design condition read from the
// condition file, zero at program start and filled once by read_jkn_cal.
#include "common/condition_record.h"

#include <cstring>

char project_name[64];
int design_standard;
int dyn_water_applicable;
double water_levels[8];
int cont_rwl_rule;
int apparent_kh_mode;
double seismic_coeffs[8];
int backfill_single;
int kl2_surcharge_flag;
double water_unit_weight;
int section_count;
int check_point_count;
SafetyFactors safety_factors;
SurchargeZones surcharge_zones;
BackfillSoil backfill;
int dyn_water_consider;
int dyn_ground_mode;
double dyn_ground_level;
double crown_level_input;
ConditionSpares condition_spares;

GroundSection ground_sections[5];

int force_counts[5];
ExtForce ext_forces[10][5];
EmbankOutline embank_outline;
int embank_shape_mode;
int embank_layer_count;
EmbankLayer embank_layers[5];
int embank_failure_angle_mode;

DimPoints dim_points;
WaveConditions wave_conditions;
ToePoints toe_points[15];

int ep_coeff_mode;
int ep_rwl_continuous;
int ep_negative_sin_zero;
int surch_w_rule;
int rwp_bottom_mode;
int ecc_reaction_mode;
int ecc_spread_mode;
int rear_spread_mode;
int second_layer_mode;
int wave_rwl_rule;
int rwl_decimals;
int wave_uplift_mode;
int case_switches[4];
int bearing_with_wall_surch;
int stability_with_wall_surch;
int ep_input_mode;
int crown_mode;
int cont_calc_flag;
double cont_calc_pitch;
int point_label_mode;

void clear_condition_record(void) {
    memset(data_file_name, 0, sizeof data_file_name);
    memset(run_stamp, 0, sizeof run_stamp);
    memset(project_name, 0, sizeof project_name);
    design_standard = 0;
    dyn_water_applicable = 0;
    memset(water_levels, 0, sizeof water_levels);
    cont_rwl_rule = 0;
    apparent_kh_mode = 0;
    memset(seismic_coeffs, 0, sizeof seismic_coeffs);
    backfill_single = 0;
    kl2_surcharge_flag = 0;
    water_unit_weight = 0;
    section_count = 0;
    check_point_count = 0;
    safety_factors = SafetyFactors{};
    surcharge_zones = SurchargeZones{};
    backfill = BackfillSoil{};
    dyn_water_consider = 0;
    dyn_ground_mode = 0;
    dyn_ground_level = 0;
    crown_level_input = 0;
    condition_spares = ConditionSpares{};

    for (GroundSection &s : ground_sections) s = GroundSection{};

    memset(force_counts, 0, sizeof force_counts);
    for (auto &row : ext_forces) {
        for (ExtForce &e : row) e = ExtForce{};
    }
    embank_outline = EmbankOutline{};
    embank_shape_mode = 0;
    embank_layer_count = 0;
    for (EmbankLayer &l : embank_layers) l = EmbankLayer{};
    embank_failure_angle_mode = 0;

    dim_points = DimPoints{};
    wave_conditions = WaveConditions{};
    for (ToePoints &t : toe_points) t = ToePoints{};

    ep_coeff_mode = 0;
    ep_rwl_continuous = 0;
    ep_negative_sin_zero = 0;
    surch_w_rule = 0;
    rwp_bottom_mode = 0;
    ecc_reaction_mode = 0;
    ecc_spread_mode = 0;
    rear_spread_mode = 0;
    second_layer_mode = 0;
    wave_rwl_rule = 0;
    rwl_decimals = 0;
    wave_uplift_mode = 0;
    memset(case_switches, 0, sizeof case_switches);
    bearing_with_wall_surch = 0;
    stability_with_wall_surch = 0;
    ep_input_mode = 0;
    crown_mode = 0;
    cont_calc_flag = 0;
    cont_calc_pitch = 0;
    point_label_mode = 0;
}
