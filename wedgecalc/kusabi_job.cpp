// The driver of the trial-wedge engine: input, search, the checks of the
// adopted trial and the four outputs, in this order. Outputs of an earlier
// run are removed first, so that a stopped run leaves no result that could
// be read as its own.
#include "wedgecalc/kusabi_job.h"

#include <cstdio>

#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"
#include "wedgecalc/read_kusabi_dat.h"
#include "wedgecalc/wedge_search.h"

namespace {

void remove_old_outputs(void) {
    remove(KUSABI_ANS_NAME);
    remove(KUSABI_CSV_NAME);
    remove(KUSABI_PDT_NAME);
    remove(KUSABI_PZK_NAME);
}

bool angle_failed(int omega) {
    if (omega < 0 || omega >= KUSABI_ANGLE_ROOM) return false;
    int state = kusabi_angle_state[omega];
    return state == ANGLE_MISSES_SURFACE || state == ANGLE_NO_FORCE_CLOSURE;
}

}  // namespace

void check_adopted_wedge(void) {
    char text[600];
    if (kusabi_end_angle <= 25) {
        snprintf(text, sizeof text,
                 sj("壁背面の傾斜角 α = %.3f° では試すすべり角がありません。\nKUSABI.DAT の α を確認してください。"),
                 kusabi_input.alpha);
        stop_kusabi(text);
    }
    if (kusabi_max.omega == 0) {
        snprintf(text, sizeof text,
                 sj("すべり角 25°～%d° のどの試行くさびでも土圧が求まりませんでした。\n"
                    "すべり線が地表面と交わらないか、土圧が 0 以下です。\n"
                    "KUSABI.DAT の地表面の点と土質条件を確認してください。"),
                 kusabi_end_angle - 1);
        stop_kusabi(text);
    }
    int omega = kusabi_max.omega;
    if (angle_failed(omega - 1) || angle_failed(omega + 1)) {
        // The largest thrust found sits at the edge of the angles whose wedge
        // exists; the true maximum may lie among the angles whose slip line
        // runs past the end of the surface given, so the value found may be
        // too small.
        int failed = angle_failed(omega - 1) ? omega - 1 : omega + 1;
        const char *format =
            kusabi_angle_state[failed] == ANGLE_MISSES_SURFACE
                ? sj("採用したすべり角 %d° の隣のすべり角 %d° では、すべり線が地表面と交わりません。\n"
                     "最大土圧を確定できないため計算を中止します。\n"
                     "KUSABI.DAT の地表面の点を、すべり線が届く範囲まで延ばしてください。")
                : sj("採用したすべり角 %d° の隣のすべり角 %d° では、力の多角形が閉じません。\n"
                     "最大土圧を確定できないため計算を中止します。\n"
                     "KUSABI.DAT の φ、δ、α を確認してください。");
        snprintf(text, sizeof text, format, omega, failed);
        stop_kusabi(text);
    }
}

void run_kusabi_job(void) {
    remove_old_outputs();
    clear_kusabi_records();
    read_kusabi_dat();
    search_kusabi_wedges();
    check_adopted_wedge();
    write_kusabi_ans();
    write_kusabi_pdt();
}
