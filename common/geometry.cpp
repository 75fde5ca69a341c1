// Plane geometry of the section. The cross products and parameters of the
// intersection are formed in extended precision and kept as doubles, so that
// the points of the surface trace and the cuts at R.W.L. come out to the digit.
#include "common/geometry.h"

#include <cmath>

double cross2(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

namespace {

double cross2_extended(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    long double a = (static_cast<long double>(x2) - x1) * (static_cast<long double>(y4) - y3);
    long double b = (static_cast<long double>(y2) - y1) * (static_cast<long double>(x4) - x3);
    return static_cast<double>(a - b);
}

}  // namespace

int intersect_lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *px, double *py) {
    double d = cross2_extended(x1, y1, x2, y2, x3, y3, x4, y4);
    if (std::fabs(d) < 1e-10) return -1;
    double t = cross2_extended(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    double u = cross2_extended(x3, y3, x1, y1, x1, y1, x2, y2) / cross2_extended(x3, y3, x4, y4, x1, y1, x2, y2);
    if (std::fabs(u) >= std::fabs(t)) {
        *px = static_cast<double>((1.0L - t) * x1 + static_cast<long double>(t) * x2);
        *py = static_cast<double>((1.0L - t) * y1 + static_cast<long double>(t) * y2);
    } else {
        *px = static_cast<double>((1.0L - u) * x3 + static_cast<long double>(u) * x4);
        *py = static_cast<double>((1.0L - u) * y3 + static_cast<long double>(u) * y4);
    }
    int code = 0;
    if (t < 0.0 || t > 1.0) code += 1;
    if (u < 0.0 || u > 1.0) code += 2;
    return code;
}

double polygon_area_centroid(const double *x, const double *y, int n, double *cx, double *cy, double *terms,
                             double *abs_sum) {
    if (n < 3) {
        *cx = 0.0;
        *cy = 0.0;
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int prev = (i + n - 1) % n;
        int next = (i + 1) % n;
        terms[i] = (x[prev] - x[next]) * y[i];
        sum += terms[i];
    }
    *abs_sum = std::fabs(sum);
    double area = std::fabs(sum) * 0.5;
    if (area == 0.0) {
        *cx = 0.0;
        *cy = 0.0;
    } else {
        double sx = 0.0, sy = 0.0;
        for (int i = 0; i < n; i++) {
            sx += x[i];
            sy += y[i];
        }
        *cx = sx / n;
        *cy = sy / n;
    }
    return area;
}

int average_polygon_vertices(const double *x, const double *y, int n, double *mx, double *my) {
    double sx = 0.0, sy = 0.0;
    int kept = 0;
    for (int i = 0; i < n; i++) {
        int prev = (i + n - 1) % n;
        int next = (i + 1) % n;
        bool mid_level_run = std::fabs(y[i] - y[prev]) < 0.0001 && std::fabs(y[i] - y[next]) < 0.0001;
        if (mid_level_run) continue;
        sx += x[i];
        sy += y[i];
        kept++;
    }
    if (kept == 0) {
        // A polygon all at one level keeps no vertex; its plain mean is the
        // only meaningful centre (and never 0/0).
        sx = sy = 0.0;
        for (int i = 0; i < n; i++) {
            sx += x[i];
            sy += y[i];
        }
        kept = n;
    }
    *mx = kept > 0 ? sx / kept : 0.0;
    *my = kept > 0 ? sy / kept : 0.0;
    return 0;
}
