// The title line of a case report: the case title, or in a wave-receding
// case the name of its tide level.
#include <cstdio>
#include <string>

#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/report_labels.h"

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
