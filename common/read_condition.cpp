// Reads the condition file "vokjkn.cal" into the condition record: the order
// of its line groups, the end-of-file rules that accept the shorter files of
// older front ends, the general conditions (header, water levels, seismic
// coefficients, counts, safety factors, surcharge, backfill soil) and the
// checks of every count against the table it will index.
#include "common/read_condition.h"

#include <cstring>
#include <iterator>
#include <string>

#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/line_reader.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

namespace {

// The one line buffer of the file, and the number of the line it holds, for
// the message about a line that does not fit.
char jkn_buffer[256];
int jkn_line_number;

const char *const kEightDoubles = "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf";
const char *const kFourDoubles = "%lf,%lf,%lf,%lf";

// Reads one physical line into the buffer; false when the file holds no more.
bool read_jkn_buffer(FILE *f) {
    jkn_line_number++;
    return read_line(f, jkn_buffer, sizeof jkn_buffer);
}

// Lines 1 to 41: header, water levels, seismic coefficients, counts, safety
// factors, surcharge zones at L.W.L. and the backfill soil.
void read_general_lines(FILE *f) {
    const char *line = next_jkn_line(f);  // 1
    if (line[0] != '\0') condition_spares.line1 = parse_int_prefix(line);
    read_jkn_text(f, data_file_name, sizeof data_file_name - 1);  // 2
    scan_values(next_jkn_line(f), "%d,%d,%d", &run_stamp[0], &run_stamp[1], &run_stamp[2]);
    scan_values(next_jkn_line(f), "%d,%d,%d", &run_stamp[3], &run_stamp[4], &run_stamp[5]);
    read_jkn_text(f, project_name, sizeof project_name - 1);  // 5
    scan_values(next_jkn_line(f), "%d", &design_standard);
    scan_values(next_jkn_line(f), "%d", &dyn_water_applicable);
    read_jkn_doubles(f, water_levels, 8, 1);  // 8
    scan_values(next_jkn_line(f), "%d", &cont_rwl_rule);
    scan_values(next_jkn_line(f), "%d", &apparent_kh_mode);
    read_jkn_doubles(f, seismic_coeffs, 8, 1);  // 11
    scan_values(next_jkn_line(f), "%d", &backfill_single);
    scan_values(next_jkn_line(f), "%d", &condition_spares.line13);
    scan_values(next_jkn_line(f), "%d", &kl2_surcharge_flag);
    scan_values(next_jkn_line(f), "%lf", &water_unit_weight);  // 15
    scan_values(next_jkn_line(f), "%d", &condition_spares.line16);
    scan_values(next_jkn_line(f), "%lf", &condition_spares.line17);
    scan_values(next_jkn_line(f), "%d", &section_count);  // 18
    scan_values(next_jkn_line(f), "%d", &condition_spares.line19);
    scan_values(next_jkn_line(f), "%d", &check_point_count);  // 20
    // Counts of the older layout; line 229 replaces them in a current file.
    scan_values(next_jkn_line(f), "%d,%d,%d", &force_counts[0], &force_counts[1], &force_counts[2]);

    SafetyFactors &s = safety_factors;  // 22 to 26
    scan_values(next_jkn_line(f), "%lf,%lf", &s.sliding[0], &s.sliding[1]);
    scan_values(next_jkn_line(f), "%lf,%lf", &s.overturning[0], &s.overturning[1]);
    scan_values(next_jkn_line(f), "%lf,%lf", &s.bearing_sand[0], &s.bearing_sand[1]);
    scan_values(next_jkn_line(f), "%lf,%lf", &s.toe_pressure[0], &s.toe_pressure[1]);
    scan_values(next_jkn_line(f), "%lf,%lf", &s.eccentric_load[0], &s.eccentric_load[1]);

    SurchargeZones &z = surcharge_zones;  // 27 to 30
    scan_values(next_jkn_line(f), kFourDoubles, &z.x_from[0], &z.x_from[1], &z.x_from[2], &z.x_from[3]);
    scan_values(next_jkn_line(f), kFourDoubles, &z.x_to[0], &z.x_to[1], &z.x_to[2], &z.x_to[3]);
    read_jkn_doubles(f, &z.q[0][0], 4, 5);  // L.W.L. ordinary of zones 0 to 3
    read_jkn_doubles(f, &z.q[0][1], 4, 5);  // L.W.L. seismic

    BackfillSoil &b = backfill;  // 31 to 41
    scan_values(next_jkn_line(f), "%lf", &b.beta);
    read_jkn_doubles(f, &b.phi[0], 8, 1);
    read_jkn_doubles(f, &b.phi[8], 8, 1);
    read_jkn_doubles(f, &b.delta[0][0], 8, 2);
    read_jkn_doubles(f, &b.delta[8][0], 8, 2);
    read_jkn_doubles(f, &b.delta[0][1], 8, 2);
    read_jkn_doubles(f, &b.delta[8][1], 8, 2);
    read_jkn_doubles(f, &b.gamma[0][0], 8, 3);
    read_jkn_doubles(f, &b.gamma[8][0], 8, 3);
    read_jkn_doubles(f, &b.gamma[0][1], 8, 3);
    read_jkn_doubles(f, &b.gamma[8][1], 8, 3);
}

// Lines 167 to 179: dynamic water, two more safety factor pairs, saturated
// backfill unit weights, the older forces of the wave-receding case and the
// ground level of the dynamic water pressure.
void read_middle_lines(FILE *f) {
    scan_values(next_jkn_line(f), "%d", &dyn_water_consider);  // 167
    SafetyFactors &s = safety_factors;
    scan_values(next_jkn_line(f), "%lf,%lf", &s.bearing_clay[0], &s.bearing_clay[1]);
    scan_values(next_jkn_line(f), "%lf,%lf", &s.bearing_scp[0], &s.bearing_scp[1]);
    read_jkn_doubles(f, &backfill.gamma[0][2], 8, 3);  // 170
    read_jkn_doubles(f, &backfill.gamma[8][2], 8, 3);
    scan_values(next_jkn_line(f), "%d", &force_counts[2]);  // 172, older layout
    read_force_pairs(f, 2, 2, 3);                           // 173 to 178
    scan_values(next_jkn_line(f), "%d,%lf", &dyn_ground_mode, &dyn_ground_level);  // 179
}

// Lines 181 to 184 after the end-of-file test of line 180.
void read_later_surcharge_lines(FILE *f) {
    SurchargeZones &z = surcharge_zones;
    read_jkn_doubles(f, &z.q[0][3], 3, 5);  // 181 H.W.L. seismic of zones 0 to 2
    read_jkn_doubles(f, &z.q[0][4], 3, 5);  // 182 wave-receding
    scan_values(next_jkn_line(f), "%d", &condition_spares.line183);
    scan_values(next_jkn_line(f), "%lf", &crown_level_input);  // 184
}

// Reads the whole file in the order of its line groups; returns early when the
// file ends at line 180 (the layout before the H.W.L. surcharge and the options).
void read_jkn_lines(FILE *f) {
    read_general_lines(f);               // 1 to 41
    read_ground_section_lines(f);        // 42 to 81
    read_force_pairs(f, 0, 1, 3);        // 82 to 93, older layout
    read_embankment_outline(f);          // 94 to 102
    read_dim_point_groups(f, 0, 1);      // 103 to 123
    if (read_wave_conditions(f)) {       // 124 to 146, end-of-file test at 124
        read_toe_points(f);              // 147 to 161
    }
    read_cover_weights(f);               // 162 to 166, end-of-file test at 162
    read_middle_lines(f);                // 167 to 179

    // 180: the end of a file of the layout before the H.W.L. surcharge; the
    // line's values are not used when the read reached the end of the file.
    const char *line = next_jkn_line(f);
    if (feof(f)) return;
    SurchargeZones &z = surcharge_zones;
    scan_values(line, "%lf,%lf,%lf", &z.q[0][2], &z.q[1][2], &z.q[2][2]);
    read_later_surcharge_lines(f);       // 181 to 184
    read_cohesion_levels(f);             // 185, 186
    read_dim_point_groups(f, 2, 4);      // 187 to 217
    read_embankment_layers(f);           // 218 to 219 + n
    read_calc_options(f);                // 221 to 228 (for n = 1)
    scan_values(next_jkn_line(f), "%d,%d,%d,%d,%d", &force_counts[0], &force_counts[1], &force_counts[2],
                &force_counts[3], &force_counts[4]);  // 229
    read_force_pairs(f, 0, 4, 10);       // 230 to 329
    scan_values(next_jkn_line(f), "%d", &embank_failure_angle_mode);  // 330
    read_bearing_geometry(f);            // 331 to 340
}

// Every count that a later step uses as a loop bound over a table is checked
// here, once the file is read, so that no step can run past the table. The
// embankment layer count is checked by its reader before its loop.
void check_condition_counts(void) {
    check_jkn_range(section_count, static_cast<int>(std::size(ground_sections)), sj("検討断面数"));
    check_jkn_range(check_point_count, static_cast<int>(std::size(toe_points)), sj("検討点数"));
    static const char *const case_names[5] = {"常時 L.W.L.", "地震時 L.W.L.", "引き波時", "常時 H.W.L.",
                                              "地震時 H.W.L."};
    for (int c = 0; c < 5; c++) {
        std::string item = std::string(sj("その他の外力数 (")) + sj(case_names[c]) + ")";
        check_jkn_range(force_counts[c], static_cast<int>(std::size(ext_forces)), item.c_str());
    }
    check_jkn_range(embank_outline.count, static_cast<int>(std::size(embank_outline.x)), sj("盛土形状構成点数"));
    static const char *const group_names[5] = {"上部用", "下部用", "右側用(内側)", "右側用(外側)", "標高用"};
    for (int g = 0; g < 5; g++) {
        std::string item = std::string(sj("寸法線用構成点数 (")) + sj(group_names[g]) + ")";
        check_jkn_range(dim_points.count[g], static_cast<int>(std::size(dim_points.x[g])), item.c_str());
    }
    // The wave-receding R.W.L. is rounded to the unit 1/10^n: a negative n would
    // round it to tens of metres and a large one makes the unit vanish, so only
    // 0 (whole metres) to 9 decimals mean anything.
    check_jkn_range(rwl_decimals, 9, sj("引き波時残留水位の小数点以下桁数"));
}

}  // namespace

const char *next_jkn_line(FILE *f) {
    bool any = read_jkn_buffer(f);
    size_t n = strlen(jkn_buffer);
    // A full buffer without its line end: the line runs on past 254 bytes, and
    // cutting it could cut a number in two.
    if (any && n == sizeof jkn_buffer - 1 && jkn_buffer[n - 1] != '\n') {
        char text[256];
        snprintf(text, sizeof text, sj("条件設定ファイル (VOKJKN.CAL) の %d 行目が長すぎます (254 バイトまで)。"),
                 jkn_line_number);
        fatal_error(text);
    }
    return jkn_buffer;
}

void read_jkn_text(FILE *f, char *field, int cut) {
    // A name line may be longer than its field: it is cut to the field anyway.
    if (!read_jkn_buffer(f)) return;
    strip_newlines(jkn_buffer, sizeof jkn_buffer);
    size_t n = strlen(jkn_buffer);
    if (n > static_cast<size_t>(cut)) n = static_cast<size_t>(cut);
    memcpy(field, jkn_buffer, n);
    field[n] = '\0';
}

void read_jkn_doubles(FILE *f, double *first, int count, int stride) {
    static const char *const formats[11] = {"",
                                            "%lf",
                                            "%lf,%lf",
                                            "%lf,%lf,%lf",
                                            "%lf,%lf,%lf,%lf",
                                            "%lf,%lf,%lf,%lf,%lf",
                                            "%lf,%lf,%lf,%lf,%lf,%lf",
                                            "%lf,%lf,%lf,%lf,%lf,%lf,%lf",
                                            kEightDoubles,
                                            "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf",
                                            "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf"};
    // The format converts only count fields; the pointers beyond them are
    // never used.
    double *p[10];
    for (int i = 0; i < 10; i++) p[i] = first + stride * (i < count ? i : 0);
    scan_values(next_jkn_line(f), formats[count], p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
}

void check_jkn_range(int value, int max, const char *item) {
    if (value >= 0 && value <= max) return;
    std::string text = std::string(sj("条件設定ファイル (VOKJKN.CAL) の")) + item;
    char tail[160];
    snprintf(tail, sizeof tail, sj(" (%d) が範囲外です。0～%d で指定してください。"), value, max);
    text += tail;
    fatal_error(text.c_str());
}

int read_env_settings(void) { return 0; }

int read_jkn_cal(void) {
    FILE *f = open_text_read("vokjkn.cal");
    if (f == nullptr) {
        fatal_error(sj("条件設定ファイル (VOKJKN.CAL) が見つかりません。\n"
                       "インストールが正常に行われていない可能性があります。"));
    }
    jkn_line_number = 0;
    read_jkn_lines(f);
    fclose(f);
    check_condition_counts();
    return 0;
}
