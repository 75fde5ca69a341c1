// The case titles, the check point prefix and the label of a check point with
// the elevation of its plane. wallcalc prints them in its case reports;
// inputlist names the same cases and check points in the stops it shares with
// wallcalc, so both read them from here.
#include "common/case_labels.h"

#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"

char case_titles[4][25];
char point_prefix[8];

void set_case_titles(void) {
    static const char *const titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉", "〈地震時 H.W.L.〉"};
    for (int k = 0; k < 4; k++) snprintf(case_titles[k], sizeof case_titles[k], "%s", sj(titles[k]));
    snprintf(point_prefix, sizeof point_prefix, "%s", "Sec.");
}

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
