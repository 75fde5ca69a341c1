// Reads the condition file "vokjkn.cal" into the condition record: the order
// of its line groups, the end-of-file rules that accept the shorter files of
// older front ends, the general conditions (header, water levels, seismic
// coefficients, counts, safety factors, surcharge, backfill soil) and the
// checks of every count against the table it will index.
#include "common/read_condition.h"

#include <iterator>

#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/count_check.h"
#include "common/input_lines.h"
#include "common/read_backfill_soil.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

// Lines 1 to 41: header, water levels, seismic coefficients, counts, safety
// factors, surcharge zones at L.W.L. and the backfill soil.
void read_general_lines(FILE *f) {
    read_whole_int(f, &condition_spares.line1);  // 1
    read_text_field(f, data_file_name, sizeof data_file_name - 1);  // 2
    read_values(f, "%d,%d,%d", &run_stamp[0], &run_stamp[1], &run_stamp[2]);
    read_values(f, "%d,%d,%d", &run_stamp[3], &run_stamp[4], &run_stamp[5]);
    read_text_field(f, project_name, sizeof project_name - 1);  // 5
    read_values(f, "%d", &design_standard);
    read_values(f, "%d", &dyn_water_applicable);
    read_double_line(f, water_levels, 8);  // 8
    read_values(f, "%d", &cont_rwl_rule);
    read_values(f, "%d", &apparent_kh_mode);
    // 11: the three coefficients in use; the five spare values are no coefficient.
    read_values(f, "%Kf,%Kf,%Kf,%lf,%lf,%lf,%lf,%lf", &seismic_coeffs[0], &seismic_coeffs[1], &seismic_coeffs[2],
                &seismic_coeffs[3], &seismic_coeffs[4], &seismic_coeffs[5], &seismic_coeffs[6], &seismic_coeffs[7]);
    read_values(f, "%d", &backfill_single);
    read_values(f, "%d", &condition_spares.line13);
    read_values(f, "%d", &kl2_surcharge_flag);
    read_values(f, "%Wf", &water_unit_weight);  // 15
    read_values(f, "%d", &condition_spares.line16);
    read_values(f, "%lf", &condition_spares.line17);
    read_values(f, "%d", &section_count);  // 18
    read_values(f, "%d", &condition_spares.line19);
    read_values(f, "%d", &check_point_count);  // 20
    // Counts of the older layout; line 229 replaces them in a current file.
    read_int_line(f, force_counts, 3);

    SafetyFactors &s = safety_factors;  // 22 to 26
    read_values(f, "%Nf,%Nf", &s.sliding[0], &s.sliding[1]);
    read_values(f, "%Nf,%Nf", &s.overturning[0], &s.overturning[1]);
    read_values(f, "%Nf,%Nf", &s.bearing_sand[0], &s.bearing_sand[1]);
    read_values(f, "%Nf,%Nf", &s.toe_pressure[0], &s.toe_pressure[1]);
    read_values(f, "%Nf,%Nf", &s.eccentric_load[0], &s.eccentric_load[1]);

    SurchargeZones &z = surcharge_zones;  // 27 to 30
    read_double_line(f, z.x_from, 4);
    read_double_line(f, z.x_to, 4);
    read_double_line(f, &z.q[0][0], 4, 5);  // L.W.L. ordinary of zones 0 to 3
    read_double_line(f, &z.q[0][1], 4, 5);  // L.W.L. seismic

    read_backfill_lines(f, backfill);  // 31 to 41
}

// Lines 167 to 179: dynamic water, two more safety factor pairs, saturated
// backfill unit weights, the older forces of the wave-receding case and the
// ground level of the dynamic water pressure.
void read_middle_lines(FILE *f) {
    read_values(f, "%d", &dyn_water_consider);  // 167
    SafetyFactors &s = safety_factors;
    read_values(f, "%Nf,%Nf", &s.bearing_clay[0], &s.bearing_clay[1]);
    read_values(f, "%Nf,%Nf", &s.bearing_scp[0], &s.bearing_scp[1]);
    read_saturated_lines(f, backfill);  // 170, 171
    read_values(f, "%d", &force_counts[2]);  // 172, older layout
    read_force_pairs(f, 2, 2, 3);            // 173 to 178
    read_values(f, "%d,%lf", &dyn_ground_mode, &dyn_ground_level);  // 179
}

// Lines 181 to 184 after the end-of-file test of line 180.
void read_later_surcharge_lines(FILE *f) {
    SurchargeZones &z = surcharge_zones;
    read_double_line(f, &z.q[0][3], 3, 5);  // 181 H.W.L. seismic of zones 0 to 2
    read_double_line(f, &z.q[0][4], 3, 5);  // 182 wave-receding
    read_values(f, "%d", &condition_spares.line183);
    read_values(f, "%lf", &crown_level_input);  // 184
}

// Reads the whole file in the order of its line groups. The file may end only
// where an older layout ended: after line 123 (before the wave-receding study),
// 161 (before the cover unit weights) or 179 (before the H.W.L. surcharge and
// the options); those ends give their defaults and zero for every later field.
// Any other end stops the run at the line that is missing.
void read_jkn_lines(FILE *f) {
    read_general_lines(f);               // 1 to 41
    read_ground_section_lines(f);        // 42 to 81
    read_force_pairs(f, 0, 1, 3);        // 82 to 93, older layout
    read_embankment_outline(f);          // 94 to 102
    read_dim_point_groups(f, 0, 1);      // 103 to 123
    if (!read_wave_conditions(f)) {      // 124 to 146, end-of-file test at 124
        set_cover_defaults();            // the test at 162 would find the same end
        return;
    }
    read_toe_points(f);                  // 147 to 161
    if (!read_cover_weights(f)) return;  // 162 to 166, end-of-file test at 162
    read_middle_lines(f);                // 167 to 179

    // 180: the end of a file of the layout before the H.W.L. surcharge; the
    // line's values are not used when the read reached the end of the file.
    if (!read_values_unless_end(f, "%lf,%lf,%lf", &surcharge_zones.q[0][2], &surcharge_zones.q[1][2],
                                &surcharge_zones.q[2][2])) {
        return;
    }
    read_later_surcharge_lines(f);       // 181 to 184
    read_cohesion_levels(f);             // 185, 186
    read_dim_point_groups(f, 2, 4);      // 187 to 217
    read_embankment_layers(f);           // 218 to 219 + n
    read_calc_options(f);                // 221 to 228 (for n = 1)
    read_int_line(f, force_counts, 5);   // 229
    read_force_pairs(f, 0, 4, 10);       // 230 to 329
    read_values(f, "%d", &embank_failure_angle_mode);  // 330
    read_bearing_geometry(f);            // 331 to 340
}

// Every count that a later step uses as a loop bound over a table is checked
// here, once the file is read, so that no step can run past the table. The
// embankment layer count is checked by its reader before its loop.
void check_condition_counts(void) {
    const char *file = jkn_file_title();
    check_input_count(section_count, 0, static_cast<int>(std::size(ground_sections)), file, sj("検討断面数"));
    check_input_count(check_point_count, 0, static_cast<int>(std::size(toe_points)), file, sj("検討点数"));
    static const char *const case_names[5] = {"常時 L.W.L.", "地震時 L.W.L.", "引き波時", "常時 H.W.L.",
                                              "地震時 H.W.L."};
    for (int c = 0; c < 5; c++) {
        check_input_count(force_counts[c], 0, static_cast<int>(std::size(ext_forces)), file,
                          sj("その他の外力数 (%s)"), sj(case_names[c]));
    }
    check_input_count(embank_outline.count, 0, static_cast<int>(std::size(embank_outline.x)), file,
                      sj("盛土形状構成点数"));
    static const char *const group_names[5] = {"上部用", "下部用", "右側用(内側)", "右側用(外側)", "標高用"};
    for (int g = 0; g < 5; g++) {
        check_input_count(dim_points.count[g], 0, static_cast<int>(std::size(dim_points.x[g])), file,
                          sj("寸法線用構成点数 (%s)"), sj(group_names[g]));
    }
    // The wave-receding R.W.L. is rounded to the unit 1/10^n: a negative n would
    // round it to tens of metres and a large one makes the unit vanish, so only
    // 0 (whole metres) to 9 decimals mean anything.
    check_input_count(rwl_decimals, 0, 9, file, sj("引き波時残留水位の小数点以下桁数"));
}

}  // namespace

const char *jkn_file_title(void) { return sj("条件設定ファイル (VOKJKN.CAL)"); }

int read_env_settings(void) { return 0; }

int read_jkn_cal(void) {
    FILE *f = open_required_input("vokjkn.cal", jkn_file_title(),
                                  sj("条件設定ファイル (VOKJKN.CAL) が見つかりません。\n"
                                     "インストールが正常に行われていない可能性があります。"));
    read_jkn_lines(f);
    fclose(f);
    check_condition_counts();
    return 0;
}
