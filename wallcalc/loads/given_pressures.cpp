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
#include <cstdlib>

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

// A level as the messages print it: to 0.001 m, or with as many more decimals
// (up to 0.000001 m) as it takes to print it as it is. The checks compare
// levels within 0.0001 m, so two levels a message sets apart never print
// alike (a break at +0.5 inside a layer that ends at +0.5004).
std::string level_text(double y) {
    char text[40];
    for (int decimals = 3; decimals < 6; decimals++) {
        snprintf(text, sizeof text, "%+.*f", decimals, y);
        if (std::fabs(strtod(text, nullptr) - y) < 1e-9) return text;
    }
    snprintf(text, sizeof text, "%+.6f", y);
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
        return text_of("壁面 %s～%sm に土圧強度の区間がありません。", level_text(cp.ep_y[0]).c_str(),
                       level_text(cp.ep_y[points - 1]).c_str());
    }
    if (points < 2) {
        return text_of("区間 %s～%sm の土圧強度がありますが、検討点に壁面 (土圧作用点) がありません。",
                       level_text(given.level[0][0]).c_str(), level_text(given.level[0][1]).c_str());
    }
    double top = cp.ep_y[0], bottom = cp.ep_y[points - 1];
    auto outside = [&](double y) {
        return text_of("区間の高さ %sm が壁面 %s～%sm の外にあります。", level_text(y).c_str(), level_text(top).c_str(),
                       level_text(bottom).c_str());
    };
    auto gap = [](double upper, double lower) {
        return text_of("%s～%sm に土圧強度の区間がありません。", level_text(upper).c_str(), level_text(lower).c_str());
    };
    double first = given.level[0][0];
    if (first > top + kLevelTolerance) return outside(first);
    if (first < top - kLevelTolerance) return gap(top, first);
    for (int k = 0; k < n; k++) {
        double upper = given.level[k][0], lower = given.level[k][1];
        if (upper < lower - kLevelTolerance) {
            return text_of("区間 %s～%sm の上端が下端より低い位置にあります。", level_text(upper).c_str(),
                           level_text(lower).c_str());
        }
        if (k + 1 == n) break;
        double next = given.level[k + 1][0];
        if (lower > next + kLevelTolerance) return gap(lower, next);
        if (lower < next - kLevelTolerance) {
            return text_of("%s～%sm で土圧強度の区間が重なっています。", level_text(next).c_str(), level_text(lower).c_str());
        }
    }
    double last = given.level[n - 1][1];
    if (last < bottom - kLevelTolerance) return outside(last);
    if (last > bottom + kLevelTolerance) return gap(last, bottom);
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
    std::string text = given_case_words(k) + what;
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
            return text_of("壁面の層 %s～%sm の中に区間の境 %sm があります。", level_text(top).c_str(),
                           level_text(bottom).c_str(), level_text(lower > low + kLevelTolerance ? lower : upper).c_str());
        }
        p[j][0] = intensity_at(given, k, top);
        p[j][1] = intensity_at(given, k, bottom);
    }
    return "";
}

void take_given_pressures(int k) {
    check_given_case(k);
    for (int i = 0; i < check_point_count; i++) {
        const DapPoint &given = dap_cases[k][i];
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
