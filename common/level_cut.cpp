// The cut of block outlines at the residual water level and the position of a
// level-topped block against it, shared by the weight and buoyancy
// calculation and the block-division drawings.
#include "common/level_cut.h"

#include <cmath>

#include "common/geometry.h"

int cut_outline_at_level(const double *x, const double *y, int n, double level, double span, int below,
                         std::vector<double> &out_x, std::vector<double> &out_y) {
    out_x.clear();
    out_y.clear();
    if (n < 1) return 0;
    int result = 0;
    // A vertex on the level belongs to both parts; a crossing is taken when it
    // lies on the edge and within the cut line, ends included.
    auto keep = [&](int i) { return below ? y[i] <= level : y[i] >= level; };
    auto cross = [&](int i, int j) {
        double px, py;
        int code = intersect_lines(-span, level, span, level, x[i], y[i], x[j], y[j], &px, &py);
        if (code == 0) {
            out_x.push_back(px);
            out_y.push_back(py);
        } else if (code == 1 && y[i] != level && y[j] != level) {
            // A crossing at an end vertex is that vertex, already listed;
            // one inside the edge would be lost.
            result = -1;
        }
    };
    if (keep(0)) {
        out_x.push_back(x[0]);
        out_y.push_back(y[0]);
    }
    for (int i = 0; i + 1 < n; i++) {
        cross(i, i + 1);
        if (keep(i + 1)) {
            out_x.push_back(x[i + 1]);
            out_y.push_back(y[i + 1]);
        }
    }
    cross(n - 1, 0);
    return result;
}

int position_against_level(double bottom, double top, double level) {
    if (same_level(top, level)) return WHOLLY_BELOW;
    if (same_level(bottom, level)) return WHOLLY_ABOVE;
    if (level > top) return WHOLLY_BELOW;
    if (level > bottom) return PARTLY_BELOW;
    return WHOLLY_ABOVE;
}

int weighed_position_against_level(double bottom, double top, double level, double gamma, double gamma_sat) {
    if (level > top) return WHOLLY_BELOW;
    if (level > bottom && std::fabs(gamma - gamma_sat) >= 0.0001) return PARTLY_BELOW;
    return WHOLLY_ABOVE;
}
