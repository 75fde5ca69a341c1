// The wedge's own geometry routines. Cut points and water crossings are
// rounded to the millimetre where they are made, area terms to 6 decimals,
// so that the printed area table adds up to the area used in the weight.
#include "wedgecalc/kusabi_geometry.h"

#include <cmath>

#include "common/geometry.h"
#include "wedgecalc/round_to_decimals.h"

int intersect_lines_kusabi(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                           double *px, double *py) {
    *px = 0.0;
    *py = 0.0;
    double d = cross2(x1, y1, x2, y2, x3, y3, x4, y4);
    if (std::fabs(d) < 1e-10) return -1;
    double t = cross2(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    double u = cross2(x3, y3, x1, y1, x1, y1, x2, y2) / cross2(x3, y3, x4, y4, x1, y1, x2, y2);
    if (std::fabs(u) < std::fabs(t)) {
        *px = x3 + u * (x4 - x3);
        *py = y3 + u * (y4 - y3);
    } else {
        *px = x1 + t * (x2 - x1);
        *py = y1 + t * (y2 - y1);
    }
    int code = 0;
    if (t < 0.0 || t > 1.0) code |= 1;
    if (u < 0.0 || u > 1.0) code |= 2;
    return code;
}

double calc_area_term(const double *x, const double *y, int n, int i) {
    double xp = i == 0 ? x[n - 1] : x[i - 1];
    double xn = i == n - 1 ? x[0] : x[i + 1];
    return round_to_decimals((xp - xn) * y[i], 6);
}

double polygon_area_centroid_kusabi(const double *x, const double *y, int n) {
    if (n < 3) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += calc_area_term(x, y, n, i);
    return std::fabs(sum) / 2.0;
}

double calc_ground_slope(double x1, double y1, double x2, double y2) {
    double slope = std::atan2(y2 - y1, std::fabs(x2 - x1)) / KUSABI_DEGREE;
    return round_to_decimals(slope, 3);
}

namespace {

// One part of the wedge: the vertices on its side of the water line (or on
// the line) and the crossings of the edges with the line, in the order of the
// wedge's outline.
void collect_part(const double *x, const double *y, int n, double water_y, int side, int room, double *px,
                  double *py, int *count) {
    const double band = 0.0001;
    double left = x[0] - 100.0;
    double right = x[0] + 100.0;
    *count = 0;
    for (int i = 0; i < n; i++) {
        int j = i == n - 1 ? 0 : i + 1;
        bool on_side = side > 0 ? y[i] > water_y : y[i] < water_y;
        if ((on_side || std::fabs(y[i] - water_y) < band) && *count < room) {
            px[*count] = x[i];
            py[*count] = y[i];
            (*count)++;
        }
        double cx, cy;
        if (intersect_lines_kusabi(x[i], y[i], x[j], y[j], left, water_y, right, water_y, &cx, &cy) != 0) continue;
        bool at_i = std::fabs(cx - x[i]) < band && std::fabs(cy - y[i]) < band;
        bool at_j = std::fabs(cx - x[j]) < band && std::fabs(cy - y[j]) < band;
        if (at_i || at_j || *count >= room) continue;
        px[*count] = round_to_decimals(cx, 3);
        py[*count] = round_to_decimals(cy, 3);
        (*count)++;
    }
}

}  // namespace

void split_wedge_at_water(const double *x, const double *y, int n, double water_y, int room, double *above_x,
                          double *above_y, int *above_n, double *below_x, double *below_y, int *below_n) {
    // Both parts take a vertex that lies on the water line within the same
    // band as the crossings next to it are suppressed; with a tighter band for
    // the part below, a vertex just above the line would be dropped from that
    // part together with its crossing, and the part would lose a corner.
    collect_part(x, y, n, water_y, +1, room, above_x, above_y, above_n);
    collect_part(x, y, n, water_y, -1, room, below_x, below_y, below_n);
}
