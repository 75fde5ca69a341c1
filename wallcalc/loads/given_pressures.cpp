// The given earth pressures of a design case on its check points. Given
// intensities act where the file gives them: a wall-back layer takes the given
// diagram between its own top and bottom levels, so that the split of the wall
// back at the residual water level, which changes with every case, never moves
// a given interval onto another layer. A case, a check point or a stretch of
// wall back that the file leaves without pressure stops the run: taken as no
// earth pressure, it would pass an unsafe wall.
#include "wallcalc/loads/given_pressures.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

// A text from a printf format in UTF-8, in CP932.
std::string text_of(const char *format, ...) {
    char text[400];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, sj(format), ap);
    va_end(ap);
    return text;
}

int intervals_of(const DapPoint &given) { return std::clamp(given.interval_count, 0, 16); }
int points_of(const CheckPoint &cp) { return std::clamp(cp.ep_count, 0, 16); }

// The front end gives one interval per wall-back layer: those intervals are
// the layers' own intensities as they stand.
bool intervals_on_layers(const DapPoint &given, const CheckPoint &cp) {
    int n = intervals_of(given);
    if (n != points_of(cp) - 1) return false;
    for (int j = 0; j < n; j++) {
        if (!same_level(given.level[j][0], cp.ep_y[j]) || !same_level(given.level[j][1], cp.ep_y[j + 1])) return false;
    }
    return true;
}

// The intervals must run from the top of the wall back to its bottom, each
// from its upper to its lower level and each starting where the one above
// ends; empty when they do.
std::string cover_fault(const DapPoint &given, const CheckPoint &cp) {
    int n = intervals_of(given);
    int points = points_of(cp);
    bool wall = false;
    for (int j = 0; j + 1 < points; j++) wall = wall || layer_counts(cp, j);
    if (n == 0) {
        if (!wall) return "";
        return text_of("壁面 %+.3f～%+.3fm に土圧強度の区間がありません。", cp.ep_y[0], cp.ep_y[points - 1]);
    }
    if (points < 2) {
        return text_of("区間 %+.3f～%+.3fm の土圧強度がありますが、検討点に壁面 (土圧作用点) がありません。",
                       given.level[0][0], given.level[0][1]);
    }
    double top = cp.ep_y[0], bottom = cp.ep_y[points - 1];
    const char *outside = "区間の高さ %+.3fm が壁面 %+.3f～%+.3fm の外にあります。";
    const char *gap = "%+.3f～%+.3fm に土圧強度の区間がありません。";
    double first = given.level[0][0];
    if (first > top + kLevelTolerance) return text_of(outside, first, top, bottom);
    if (first < top - kLevelTolerance) return text_of(gap, top, first);
    for (int k = 0; k < n; k++) {
        double upper = given.level[k][0], lower = given.level[k][1];
        if (upper < lower - kLevelTolerance) {
            return text_of("区間 %+.3f～%+.3fm の上端が下端より低い位置にあります。", upper, lower);
        }
        if (k + 1 == n) break;
        double next = given.level[k + 1][0];
        if (lower > next + kLevelTolerance) return text_of(gap, lower, next);
        if (lower < next - kLevelTolerance) return text_of("%+.3f～%+.3fm で土圧強度の区間が重なっています。", next, lower);
    }
    double last = given.level[n - 1][1];
    if (last < bottom - kLevelTolerance) return text_of(outside, last, top, bottom);
    if (last > bottom + kLevelTolerance) return text_of(gap, last, bottom);
    return "";
}

// The first interval that reaches below level y (by more than the tolerance
// when strict): the interval in which a layer whose top is at y lies.
int interval_below(const DapPoint &given, double y, bool strict) {
    int n = intervals_of(given);
    for (int k = 0; k < n; k++) {
        double lower = given.level[k][1];
        if (strict ? lower <= y - kLevelTolerance : lower <= y + kLevelTolerance) return k;
    }
    return n - 1;
}

// The given diagram of interval k at level y: the given value at either end,
// linear in between.
double intensity_at(const DapPoint &given, int k, double y) {
    double upper = given.level[k][0], lower = given.level[k][1];
    double p_upper = given.p[k][0], p_lower = given.p[k][1];
    if (same_level(y, upper) || same_level(upper, lower)) return p_upper;
    if (same_level(y, lower)) return p_lower;
    return round_to_unit(p_upper + (p_lower - p_upper) * (upper - y) / (upper - lower), 0.001, 0);
}

// The message names the file, the case (number and title) and what is missing
// or wrong, with the rule the file must keep.
[[noreturn]] void stop_given(int k, const std::string &what, const std::string &detail, const char *rule) {
    std::string text = text_of("土圧入力ファイル (VOKDAP.CAL) の ケース%d ", k) + case_report_title("%s", "引き波時 %s") + what;
    if (!detail.empty()) text += "\n" + detail;
    text += std::string("\n") + sj(rule);
    fatal_error(text.c_str());
}

}  // namespace

std::string lay_given_intensities(const DapPoint &given, const CheckPoint &cp, double p[][2]) {
    int points = points_of(cp);
    if (intervals_on_layers(given, cp)) {
        for (int j = 0; j + 1 < points; j++) {
            p[j][0] = given.p[j][0];
            p[j][1] = given.p[j][1];
        }
        return "";
    }
    std::string fault = cover_fault(given, cp);
    // No interval is a fault unless the wall back has no height at all.
    if (!fault.empty() || intervals_of(given) == 0) return fault;
    for (int j = 0; j + 1 < points; j++) {
        double top = cp.ep_y[j], bottom = cp.ep_y[j + 1];
        if (!layer_counts(cp, j)) {
            // A layer of no thickness carries no force; it shows the diagram
            // at its level.
            p[j][0] = p[j][1] = intensity_at(given, interval_below(given, top, false), top);
            continue;
        }
        int k = interval_below(given, top, true);
        double upper = given.level[k][0], lower = given.level[k][1];
        // The layer's two triangles can only carry a diagram that is straight
        // over the layer.
        double high = std::max(top, bottom), low = std::min(top, bottom);
        if (upper < high - kLevelTolerance || lower > low + kLevelTolerance) {
            return text_of("壁面の層 %+.3f～%+.3fm の中に区間の境 %+.3fm があります。", top, bottom,
                           lower > low + kLevelTolerance ? lower : upper);
        }
        p[j][0] = intensity_at(given, k, top);
        p[j][1] = intensity_at(given, k, bottom);
    }
    return "";
}

void take_given_pressures(int k) {
    const char *rule = "計算するケースには、そのケースの土圧を使用するすべての検討点について入力して下さい。";
    bool any = false;
    for (const DapPoint &point : dap_cases[k]) any = any || point.given != 0;
    if (!any) stop_given(k, sj(" の土圧がありません。"), "", rule);
    for (int i = 0; i < check_point_count; i++) {
        const DapPoint &given = dap_cases[k][i];
        if (given.given == 0) stop_given(k, sj(" に ") + point_plane_label(i) + sj(" の土圧がありません。"), "", rule);
        if (ep_input_mode == 1) {
            std::string fault = lay_given_intensities(given, check_points[i], d[i].p);
            if (!fault.empty()) {
                stop_given(k, sj("、") + point_plane_label(i) + sj(" の土圧強度が壁面を覆っていません。"), fault,
                           "土圧強度の区間は壁面の上端から下端までを上から順に、すき間も重なりもなく覆い、"
                           "区間の境は土圧作用点か R.W.L. に置いて下さい。");
            }
        } else {
            g[i].ph = given.ph;
            g[i].pv = given.pv;
            g[i].mph = given.mh;
            g[i].mpv = given.mv;
        }
    }
}
