// Reader of the given-earth-pressure file "VOKDAP.CAL": blocks of one case
// each, with per check point either the intervals of given intensities
// (ep_input_mode 1) or the given forces and moments (ep_input_mode 2), into
// dap_cases; and the check that the file gives every case the run computes.
#include <cstdio>
#include <string>

#include "common/case_labels.h"
#include "common/condition_record.h"
#include "common/count_check.h"
#include "common/design_cases.h"
#include "common/given_earth_pressure.h"
#include "common/input_lines.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

const char *dap_file(void) { return sj("土圧入力ファイル (VOKDAP.CAL)"); }

// Check point i of case c. Mode 1: the number of action points j, then one
// line per interval between consecutive points (upper level, lower level,
// upper intensity, lower intensity). Mode 2: one line with the vertical force
// first, then the horizontal force and the two moments in the same order.
void read_dap_point(FILE *f, int c, int i, int *j) {
    DapPoint &d = dap_cases[c][i];
    d.given = 1;
    if (ep_input_mode == 1) {
        read_int_line(f, j, 1);
        check_input_count(*j, 0, 17, dap_file(), sj("ケース%d 検討点%c の土圧作用点数"), c, 'a' + i);
        d.interval_count = *j > 1 ? *j - 1 : 0;
        for (int k = 0; k < *j - 1; k++) {
            read_values(f, "%lf,%lf,%lf,%lf", &d.level[k][0], &d.level[k][1], &d.p[k][0], &d.p[k][1]);
        }
    } else {
        read_values(f, "%Ff,%Ff,%Ff,%Ff", &d.pv, &d.ph, &d.mv, &d.mh);
    }
}

}  // namespace

int read_dap_cal(void) {
    // Every intensity starts from zero whatever the mode, and nothing counts
    // as given until the file gives it: the earth-pressure step stops a case
    // or check point the file leaves out instead of taking it as no pressure.
    for (DapCase &dc : dap_cases) {
        for (DapPoint &d : dc) {
            for (auto &interval : d.p) interval[0] = interval[1] = 0.0;
            d.given = 0;
            d.interval_count = 0;
        }
    }
    if (ep_input_mode != 1 && ep_input_mode != 2) return 0;

    FILE *f = open_required_input("VOKDAP.CAL", dap_file(),
                                  sj("土圧入力ファイル (VOKDAP.CAL) が見つかりません。\n"
                                     "土圧の入力値を使用する条件では、このファイルが必要です。"));
    skip_input_line(f);
    // A count line that does not convert keeps the count it had, as every
    // field of the input files does; the first block starts from zero.
    int c = 0, m = 0, j = 0;
    for (;;) {
        // The end of the file is seen at a block's first line: a last line
        // without a line end counts as the end too, and its value is not used.
        if (!read_values_unless_end(f, "%d", &c)) break;
        check_input_count(c, 0, 7, dap_file(), sj("ケース番号"));
        read_int_line(f, &m, 1);
        check_input_count(m, 0, 16, dap_file(), sj("ケース%d の検討点数"), c);
        for (int i = 0; i < m; i++) read_dap_point(f, c, i, &j);
        skip_input_line(f);
    }
    fclose(f);
    return 0;
}

std::string given_case_words(int k) {
    char head[80];
    snprintf(head, sizeof head, sj("土圧入力ファイル (VOKDAP.CAL) の ケース%d "), k);
    if (k < 4) return head + std::string(case_titles[k]);
    return head + std::string(sj("引き波時 ")) + wave_conditions.tide_name[k - 4];
}

void check_given_case(int k) {
    const char *rule = sj("計算するケースには、そのケースの土圧を使用するすべての検討点について入力して下さい。");
    bool any = false;
    for (const DapPoint &point : dap_cases[k]) any = any || point.given != 0;
    if (!any) fatal_error((given_case_words(k) + sj(" の土圧がありません。\n") + rule).c_str());
    for (int i = 0; i < check_point_count; i++) {
        if (dap_cases[k][i].given != 0) continue;
        std::string what = sj(" に ") + point_plane_label(i) + sj(" の土圧がありません。\n");
        fatal_error((given_case_words(k) + what + rule).c_str());
    }
}

void check_given_cases(void) {
    if (ep_input_mode != 1 && ep_input_mode != 2) return;
    for (int k : computed_cases()) check_given_case(k);
}
