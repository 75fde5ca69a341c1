// The driver of the trial-wedge engine: input, search, the checks of the
// adopted trial and the four outputs, in this order. Outputs of an earlier
// run are removed first, so that a stopped run leaves no result that could
// be read as its own.
#include "wedgecalc/kusabi_job.h"

#include <cmath>
#include <cstdio>

#include "common/report_format.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_geometry.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"
#include "wedgecalc/read_kusabi_dat.h"
#include "wedgecalc/round_to_decimals.h"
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

// A virtual back takes the thrust of the ground behind it inclined as that
// ground, and the ground right behind it, from its top, lies in every wedge.
// Ground steeper than phi cannot stand there, and no wedge of it gives a
// thrust to design for. Steps and slopes further out count through the
// weight and beta' of the wedges that reach them.
void check_virtual_back_ground(void) {
    const KusabiInput &in = kusabi_input;
    if (in.virtual_back != 1) return;
    double slope = calc_ground_slope(in.x[1], in.y[1], in.x[2], in.y[2]);
    if (std::fabs(slope) <= in.phi) return;
    char text[600];
    snprintf(text, sizeof text,
             sj("KUSABI.DAT の地表面の区間 1（点1～点2、13～14 行目）の勾配 %.3f° は、"
                "内部摩擦角 φ = %.3f° より急です。\n"
                "仮想背面のすぐ背後にこのような地盤は立たず、土圧を求められないため計算を中止します。"),
             slope, in.phi);
    stop_kusabi(text);
}

// A thrust whose omega - phi - delta - alpha lies within half a degree of 90
// comes from a force polygon all but failing to close: the value would be an
// artefact of how near the whole-degree slip angle happens to fall to the
// limit. Behind a virtual back delta, never below -phi, keeps the angle at
// or below omega: ground falling at phi itself, the steepest that stands,
// comes to 89 at 89 degrees, and half a degree keeps it clear.
void check_adopted_divisor(void) {
    const KusabiInput &in = kusabi_input;
    int omega = kusabi_max.omega;
    double divisor = calc_thrust_divisor(omega, in.phi, kusabi_max.delta, in.alpha);
    if (divisor > std::sin(0.5 * KUSABI_DEGREE)) return;
    char text[600];
    snprintf(text, sizeof text,
             sj("採用したすべり角 %d° では ω - φ - δ - α = %.3f° となり、90° との差が 0.5° 未満です"
                "（φ = %.3f°、δ = %.3f°、α = %.3f°）。\n"
                "力の多角形がほとんど閉じず、土圧 %.3f kN/m に意味がないため計算を中止します。\n"
                "KUSABI.DAT の φ、δ、α を確認してください。"),
             omega, calc_polygon_angle(omega, in.phi, kusabi_max.delta, in.alpha), in.phi, kusabi_max.delta, in.alpha,
             kusabi_max.pa);
    stop_kusabi(text);
}

// The answer of the run in one line on standard output, shown once every file
// is written: the adopted slip angle and thrust as KUSABI.ANS gives them
// (degrees, kN/m), with the thrust's parts as the report prints them.
void note_adopted_wedge(void) {
    const AdoptedWedge &m = kusabi_max;
    double ph, pv;
    calc_thrust_parts(m.pa, kusabi_input.alpha, m.delta, &ph, &pv);
    note_run_close(stdout, formatted_text("wedgecalc: adopted slip angle %d degrees, thrust Pa %.3f kN/m "
                                          "(horizontal PH %.3f kN/m, vertical PV %.3f kN/m, wall friction angle "
                                       "%.3f degrees)\n",
                                       m.omega, m.pa, ph, pv, m.delta));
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
    check_virtual_back_ground();
    check_adopted_divisor();
    int omega = kusabi_max.omega;
    if (angle_failed(omega - 1) || angle_failed(omega + 1)) {
        // The largest thrust found sits at the edge of the angles whose wedge
        // exists. Past a slip line that runs beyond the surface given the
        // true maximum may lie among the angles not found; next to a force
        // polygon that does not close the thrust grows without bound between
        // the two angles. Either way the value found is not the maximum.
        int failed = angle_failed(omega - 1) ? omega - 1 : omega + 1;
        if (kusabi_angle_state[failed] == ANGLE_MISSES_SURFACE) {
            snprintf(text, sizeof text,
                     sj("採用したすべり角 %d° の隣のすべり角 %d° では、すべり線が地表面と交わりません。\n"
                        "最大土圧を確定できないため計算を中止します。\n"
                        "KUSABI.DAT の地表面の点を、すべり線が届く範囲まで延ばしてください。"),
                     omega, failed);
        } else {
            const KusabiInput &in = kusabi_input;
            double delta = kusabi_delta_by_angle[failed];
            snprintf(text, sizeof text,
                     sj("採用したすべり角 %d° の隣のすべり角 %d° では ω - φ - δ - α = %.3f° が 90° 以上となり"
                        "（δ = %.3f°）、力の多角形が閉じません。\n"
                        "最大土圧を確定できないため計算を中止します。\n"
                        "KUSABI.DAT の φ、δ、α を確認してください。"),
                     omega, failed, calc_polygon_angle(failed, in.phi, delta, in.alpha), delta);
        }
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
    note_adopted_wedge();
}
