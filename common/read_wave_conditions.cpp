// Reads the construction points of the dimension lines, the wave-receding
// conditions (with the defaults of a file written before the wave-receding
// study existed) and the toe points of every check point from the condition
// file into dim_points, wave_conditions and toe_points.
#include <cstdio>
#include <cstring>

#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/line_reader.h"
#include "platform/shift_jis.h"

namespace {

// Four ints of one line into a[0] to a[3].
void scan_four_ints(const char *line, int *a) { scan_values(line, "%d,%d,%d,%d", &a[0], &a[1], &a[2], &a[3]); }

// The values of a file without the wave-receding lines: the study is not made
// and no tide level is studied.
void set_wave_defaults(void) {
    WaveConditions &w = wave_conditions;
    const char *names[4] = {"H.W.L", "L.W.L", sj("任意潮位"), ""};
    w.receding_on = 2;
    w.formula = 0;
    for (int i = 0; i < 4; i++) {
        w.tide_used[i] = 2;
        w.tide_level[i] = 0;
        snprintf(w.tide_name[i], sizeof w.tide_name[i], "%s", names[i]);
        w.spare_level[i] = 0;
        snprintf(w.spare_name[i], sizeof w.spare_name[i], "%s", names[i]);
        w.wavelength_given[i] = 0;
        w.uplift_off[i] = 0;
        w.resid_water_off[i] = 0;
        w.wave_height[i] = 0;
        w.period[i] = 0;
        w.wavelength[i] = 0;
        w.bed_level_h[i] = 0;
        w.bed_level_d[i] = 0;
    }
    w.spare_value = 0.1;
    w.spare_flag = 0;
    for (ToePoints &t : toe_points) t = ToePoints{};
}

}  // namespace

void read_dim_point_groups(FILE *f, int first_group, int last_group) {
    DimPoints &d = dim_points;
    if (last_group - first_group == 1) {
        scan_values(next_jkn_line(f), "%d,%d", &d.count[first_group], &d.count[last_group]);
    } else {
        scan_values(next_jkn_line(f), "%d,%d,%d", &d.count[first_group], &d.count[first_group + 1],
                    &d.count[last_group]);
    }
    // Five lines of ten values per group whatever its count: first every
    // group's x, then every group's y.
    for (int g = first_group; g <= last_group; g++) {
        for (int j = 0; j < 5; j++) read_jkn_doubles(f, &d.x[g][10 * j], 10, 1);
    }
    for (int g = first_group; g <= last_group; g++) {
        for (int j = 0; j < 5; j++) read_jkn_doubles(f, &d.y[g][10 * j], 10, 1);
    }
}

bool read_wave_conditions(FILE *f) {
    WaveConditions &w = wave_conditions;
    const char *line = next_jkn_line(f);
    if (feof(f)) {
        set_wave_defaults();
        return false;
    }
    scan_values(line, "%d", &w.receding_on);
    scan_values(next_jkn_line(f), "%d", &w.formula);
    scan_four_ints(next_jkn_line(f), w.tide_used);
    read_jkn_doubles(f, w.tide_level, 4, 1);
    for (char *name : w.tide_name) read_jkn_text(f, name, 15);
    read_jkn_doubles(f, w.spare_level, 4, 1);
    line = next_jkn_line(f);  // whole-line conversions: a non-number gives 0
    if (line[0] != '\0') w.spare_value = parse_double_prefix(line);
    line = next_jkn_line(f);
    if (line[0] != '\0') w.spare_flag = parse_int_prefix(line);
    for (char *name : w.spare_name) read_jkn_text(f, name, 15);
    scan_four_ints(next_jkn_line(f), w.wavelength_given);
    scan_four_ints(next_jkn_line(f), w.uplift_off);
    scan_four_ints(next_jkn_line(f), w.resid_water_off);
    read_jkn_doubles(f, w.wave_height, 4, 1);
    read_jkn_doubles(f, w.period, 4, 1);
    read_jkn_doubles(f, w.wavelength, 4, 1);
    read_jkn_doubles(f, w.bed_level_h, 4, 1);
    read_jkn_doubles(f, w.bed_level_d, 4, 1);
    return true;
}

void read_toe_points(FILE *f) {
    // All fifteen lines, whatever the number of check points in use.
    for (ToePoints &t : toe_points) {
        scan_values(next_jkn_line(f), "%lf,%lf,%lf,%lf", &t.x[0], &t.y[0], &t.x[1], &t.y[1]);
    }
}
