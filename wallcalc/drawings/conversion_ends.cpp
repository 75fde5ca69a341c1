// What the conversion sections and drawings share: the choice of the layer
// ends they show, the surcharge runs cut to a conversion width, the failure
// angle of a layer on the traced failure line, and the split of an angle into
// degrees, minutes and seconds for the tables and drawing labels.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/loads/earth_coefficient.h"

std::vector<ConversionEnd> select_conversion_ends(void) {
    std::vector<ConversionEnd> ends;
    int first = surch_w_rule == 2 ? check_point_count - 1 : 0;
    for (int i = first < 0 ? 0 : first; i < check_point_count; i++) {
        const CheckPoint &p = check_points[i];
        int from = surch_w_rule == 0 ? 1 : p.ep_count - 1;
        for (int j = from < 1 ? 1 : from; j <= p.ep_count - 1; j++) {
            if (std::fabs(p.ep_y[j] - p.ep_y[j - 1]) < 0.0001) continue;
            ends.push_back({i, j});
        }
    }
    return ends;
}

std::vector<SurchargePiece> cut_surcharge_pieces(double x0, double x1) {
    std::vector<SurchargePiece> pieces;
    if (!(x1 > x0)) return pieces;
    const SurchargeRuns &r = jsk_runs;
    for (int k = 0; k < r.n; k++) {
        if (!(r.xe[k] > x0 && r.xs[k] <= x1)) continue;
        double from = r.xs[k] < x0 && x0 < r.xe[k] ? x0 : r.xs[k];
        double to = r.xs[k] < x1 && x1 < r.xe[k] ? x1 : r.xe[k];
        double b = to - from;
        pieces.push_back({from, to, r.q[k], b, r.q[k] * b});
    }
    return pieces;
}

void split_angle(double degrees, int *d, int *m, double *s) {
    *d = 0;
    *m = 0;
    *s = 0.0;
    // Failure angles lie well within a turn; anything else is no angle to show.
    if (!std::isfinite(degrees) || std::fabs(degrees) > 360000.0) return;
    double whole = std::trunc(degrees);
    double r = (degrees - whole) * 60.0;
    double minutes = std::trunc(r);
    double seconds = (r - minutes) * 60.0;
    // The seconds show to two decimals: a value that shows as 60.00 is a
    // whole minute more.
    char shown[32];
    snprintf(shown, sizeof shown, "%.2f", std::fabs(seconds));
    if (std::strcmp(shown, "60.00") == 0) {
        double sign = degrees < 0.0 ? -1.0 : 1.0;
        seconds = 0.0;
        minutes += sign;
        if (std::fabs(minutes) >= 60.0) {
            minutes = 0.0;
            whole += sign;
        }
    }
    *d = static_cast<int>(whole);
    *m = static_cast<int>(minutes);
    *s = seconds;
}

double conversion_zeta_degrees(int i, int j, int k) {
    if (seismic_index == 1) return d[i].zeta_tab[j - 1][k] * 180.0 / kPi;
    return d[i].zeta[k][1];
}

double conversion_zeta_radians(int i, int j, int k) {
    if (seismic_index == 1) return d[i].zeta_tab[j - 1][k];
    return d[i].zeta[k][1] * kPi / 180.0;
}
