// Reader of the check point file "vokknt.cal": 15 records of 23 lines, then
// the saturated unit weights of every check point's backfill layers, into
// check_points.
#include "common/check_points.h"
#include "common/count_check.h"
#include "common/input_lines.h"
#include "common/read_backfill_soil.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

const char *knt_file(void) { return sj("検討点ファイル (VOKKNT.CAL)"); }

void read_check_point(FILE *f, int i, CheckPoint &p) {
    read_int_line(f, &p.spare_head, 1);
    read_double_line(f, &p.x, 1);
    read_double_line(f, &p.y, 1);
    read_double_line(f, &p.mu, 1, 1, kFactor);
    read_int_line(f, &p.spare_mid, 1);
    read_int_line(f, p.related_blocks, 10);
    read_int_line(f, p.related_blocks + 10, 10);
    read_int_line(f, &p.ep_count, 1);
    // The wall-back layers lie between consecutive action points, and every
    // table of the earth-pressure step holds 16 of them.
    check_input_count(p.ep_count, 0, 16, knt_file(), sj("検討点%c の土圧作用点数"), 'a' + i);
    read_double_line(f, p.ep_x, 8);
    read_double_line(f, p.ep_x + 8, 8);
    read_double_line(f, p.ep_y, 8);
    read_double_line(f, p.ep_y + 8, 8);
    read_backfill_lines(f, p.backfill);
}

}  // namespace

int read_knt_cal(void) {
    FILE *f = open_required_input("vokknt.cal", knt_file(),
                                  sj("初期条件設定ファイル (VOKKNT.INR) が見つかりません。\n"
                                     "インストールが正常に行われていない可能性があります。"));
    for (int i = 0; i < 15; i++) read_check_point(f, i, check_points[i]);
    // The saturated unit weights came later than the records: they follow
    // all 15 of them, two lines per check point.
    for (int i = 0; i < 15; i++) read_saturated_lines(f, check_points[i].backfill);
    fclose(f);
    return 0;
}
