// Reads the construction points of the dimension lines, the wave-receding
// conditions (with the defaults of a file written before the wave-receding
// study existed) and the toe points of every check point from the condition
// file into dim_points, wave_conditions and toe_points.
#include <cstdio>

#include "common/condition_lines.h"
#include "common/condition_record.h"
#include "common/input_lines.h"
#include "platform/shift_jis.h"

namespace {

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
    read_int_line(f, &d.count[first_group], last_group - first_group + 1);
    // Five lines of ten values per group whatever its count: first every
    // group's x, then every group's y.
    for (int g = first_group; g <= last_group; g++) {
        for (int j = 0; j < 5; j++) read_double_line(f, &d.x[g][10 * j], 10);
    }
    for (int g = first_group; g <= last_group; g++) {
        for (int j = 0; j < 5; j++) read_double_line(f, &d.y[g][10 * j], 10);
    }
}

bool read_wave_conditions(FILE *f) {
    WaveConditions &w = wave_conditions;
    if (!read_values_unless_end(f, "%d", &w.receding_on)) {
        set_wave_defaults();
        return false;
    }
    read_values(f, "%d", &w.formula);
    read_int_line(f, w.tide_used, 4);
    read_double_line(f, w.tide_level, 4);
    for (char *name : w.tide_name) read_text_field(f, name, 15);
    read_double_line(f, w.spare_level, 4);
    read_whole_double(f, &w.spare_value);  // whole-line conversions: a non-number gives 0
    read_whole_int(f, &w.spare_flag);
    for (char *name : w.spare_name) read_text_field(f, name, 15);
    read_int_line(f, w.wavelength_given, 4);
    read_int_line(f, w.uplift_off, 4);
    read_int_line(f, w.resid_water_off, 4);
    read_double_line(f, w.wave_height, 4);
    read_double_line(f, w.period, 4);
    read_double_line(f, w.wavelength, 4);
    read_double_line(f, w.bed_level_h, 4);
    read_double_line(f, w.bed_level_d, 4);
    return true;
}

void read_toe_points(FILE *f) {
    // All fifteen lines, whatever the number of check points in use.
    for (ToePoints &t : toe_points) {
        read_values(f, "%lf,%lf,%lf,%lf", &t.x[0], &t.y[0], &t.x[1], &t.y[1]);
    }
}
