// The texts that the case reports share: the label of a check point with the
// elevation of its plane, and the title line of a case.
#include <cstdio>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/report_labels.h"

std::string point_plane_label(int i) {
    // Room for any elevation that "%+7.3f" can print.
    char text[400];
    if (point_label_mode == 0) {
        snprintf(text, sizeof text, sj("%c点 < %+7.3fm 面 >"), 'a' + i, check_points[i].y);
    } else {
        snprintf(text, sizeof text, sj("%s%d < %+7.3fm 面 >"), point_prefix, i + 1, check_points[i].y);
    }
    return text;
}

std::string case_report_title(const char *normal_format, const char *wave_format) {
    char text[200];
    if (wave_mode != 0) {
        int t = wave_tide_index >= 0 && wave_tide_index < 4 ? wave_tide_index : 0;
        snprintf(text, sizeof text, sj(wave_format), wave_conditions.tide_name[t]);
    } else {
        int k = case_number();
        snprintf(text, sizeof text, sj(normal_format), case_titles[k >= 0 && k < 4 ? k : 0]);
    }
    return text;
}
