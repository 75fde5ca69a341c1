// Labels of the check planes as the load reports print them.
#include "wallcalc/loads/check_plane_label.h"

#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"

std::string check_plane_label(int i) {
    char buf[64];
    if (point_label_mode != 0) {
        snprintf(buf, sizeof buf, sj("%s%d < %+7.3fm 面 >"), point_prefix, i + 1, check_points[i].y);
    } else {
        snprintf(buf, sizeof buf, sj("%c点 < %+7.3fm 面 >"), 'a' + i, check_points[i].y);
    }
    return buf;
}
