// The trial-wedge search behind a deep-mixing improved body: for each slip
// angle the wedge between the back, the ground surface and the slip line is
// built, split at the water line, loaded with its surcharge, and its thrust
// found from the force polygon (ordinary, or seismic by the seismic angle).
// Results go to kusabi_trials, kusabi_pa_by_angle and kusabi_max.
#include "wedgecalc/wedge_search.h"

#include <cmath>
#include <cstring>

#include "common/drawing_file.h"
#include "wedgecalc/kusabi_geometry.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/round_to_decimals.h"

namespace {

constexpr int kFirstAngle = 25;

// One trial's wedge: P1, the surface points inside it, the cut point, P0.
struct Wedge {
    double x[KUSABI_POINT_ROOM], y[KUSABI_POINT_ROOM];
    int n;
    double cut_x, cut_y;  // unrounded
    double q;             // surcharge resultant
    double above_x[KUSABI_POINT_ROOM], above_y[KUSABI_POINT_ROOM];
    int above_n;
    double below_x[KUSABI_POINT_ROOM], below_y[KUSABI_POINT_ROOM];
    int below_n;
    double w1, w2;
    bool delta_held;  // beta' fell below -phi and delta was held there
};

bool is_heel(const KusabiInput &in, int i) { return in.x[i] == in.x[0] && in.y[i] == in.y[0]; }

// The virtual back's friction angle beta': the inclination, from the top of
// the virtual back, of the point at mid-width of the loaded surface inside
// the wedge, at the level of the cut.
double calc_virtual_back_beta(const Wedge &w, double cut_x, double cut_y) {
    double a = w.x[1] + (cut_x - w.x[1]) * 0.5 - w.x[0];
    double b = cut_y - w.y[0];
    return round_to_decimals(std::atan(b / a) / KUSABI_DEGREE, 3);
}

// Walks the ground surface from P1 outward to where the slip line of angle
// omega cuts it. False when the slip line meets no surface segment: then the
// wedge is undefined and the angle takes no part in the search.
bool build_wedge(int omega, Wedge *w) {
    KusabiInput &in = kusabi_input;
    double p0x = in.x[0];
    double p0y = in.y[0];
    // The slip line: 100 m from the heel, rising at omega.
    double ex, ey;
    rotate_point(p0x + 100.0, p0y, p0x, p0y, std::sin((90 - omega) * KUSABI_DEGREE),
                 std::cos((270 - omega) * KUSABI_DEGREE), 1.0, p0x, p0y, &ex, &ey);

    int k = 0;
    double q = 0.0;
    for (int i = 0; i + 1 < kusabi_surface_end; i++) {
        w->x[k] = in.x[i];
        w->y[k] = in.y[i];
        if (is_heel(in, i) || is_heel(in, i + 1)) continue;  // the back itself
        double cx, cy;
        int r = intersect_lines_kusabi(in.x[i], in.y[i], in.x[i + 1], in.y[i + 1], p0x, p0y, ex, ey, &cx, &cy);
        if (r != 0) {
            // A whole segment inside the wedge carries its surcharge along its
            // length; a vertical step carries none.
            double dx = std::fabs(in.x[i] - in.x[i + 1]);
            double dy = std::fabs(in.y[i] - in.y[i + 1]);
            if (dx < 0.0001) {
                // nothing
            } else if (dy < 0.0001) {
                q += dx * in.q[i + 1];
            } else {
                q += std::sqrt(dx * dx + dy * dy) * in.q[i + 1];
            }
            k++;
            continue;
        }
        w->x[k + 1] = round_to_decimals(cx, 3);
        w->y[k + 1] = round_to_decimals(cy, 3);
        if (in.virtual_back == 1) {
            double beta = calc_virtual_back_beta(*w, cx, cy);
            in.delta = hold_virtual_back_delta(beta, in.phi);
            w->delta_held = in.delta != beta;
        }
        // The cut segment carries its surcharge up to the cut point, measured
        // as the whole segments are (length along the surface).
        double dx = std::fabs(w->x[k + 1] - w->x[k]);
        double dy = std::fabs(w->y[k + 1] - w->y[k]);
        if (dy < 0.0001) {
            q += dx * in.q[i + 1];
        } else {
            q += std::sqrt(dx * dx + dy * dy) * in.q[i + 1];
        }
        w->x[k + 2] = p0x;
        w->y[k + 2] = p0y;
        w->n = k + 3;
        w->cut_x = cx;
        w->cut_y = cy;
        w->q = round_to_decimals(q, 3);
        return true;
    }
    return false;
}

// The areas above and below the water line (the water line is Hw above the heel).
void split_wedge(const KusabiInput &in, Wedge *w) {
    if (in.hw > 0.001) {
        split_wedge_at_water(w->x, w->y, w->n, in.hw - in.h, KUSABI_POINT_ROOM, w->above_x, w->above_y,
                             &w->above_n, w->below_x, w->below_y, &w->below_n);
        w->w1 = polygon_area_centroid_kusabi(w->above_x, w->above_y, w->above_n);
        w->w2 = polygon_area_centroid_kusabi(w->below_x, w->below_y, w->below_n);
    } else {
        memcpy(w->above_x, w->x, sizeof w->x);
        memcpy(w->above_y, w->y, sizeof w->y);
        w->above_n = w->n;
        w->below_n = 0;
        w->w1 = polygon_area_centroid_kusabi(w->x, w->y, w->n);
        w->w2 = 0.0;
    }
    w->w1 = round_to_decimals(w->w1, 3);
    w->w2 = round_to_decimals(w->w2, 3);
}

void adopt_wedge(int omega, double pa, double weight, const Wedge &w) {
    AdoptedWedge &m = kusabi_max;
    m.omega = omega;
    m.pa = pa;
    m.w = weight;
    m.cut_x = w.cut_x;
    m.cut_y = w.cut_y;
    m.delta = kusabi_input.delta;
    m.delta_held = w.delta_held;
    m.n = w.n;
    memcpy(m.above_x, w.above_x, sizeof m.above_x);
    memcpy(m.above_y, w.above_y, sizeof m.above_y);
    m.above_n = w.above_n;
    memcpy(m.below_x, w.below_x, sizeof m.below_x);
    memcpy(m.below_y, w.below_y, sizeof m.below_y);
    m.below_n = w.below_n;
    m.w1 = w.w1;
    m.w2 = w.w2;
    m.q = w.q;
}

// One slip angle: its wedge, weight and thrust; returns its AngleState.
int try_wedge(int omega) {
    static Wedge w;
    memset(&w, 0, sizeof w);
    if (!build_wedge(omega, &w)) return ANGLE_MISSES_SURFACE;
    const KusabiInput &in = kusabi_input;
    split_wedge(in, &w);
    double weight = w.w1 * in.gamma + w.q + w.w2 * in.gamma_sub;

    double divisor = calc_thrust_divisor(omega, in.phi, in.delta, in.alpha);
    double pa;
    if (in.kh > 0.0001) {
        pa = weight * std::sin((omega - in.phi + kusabi_theta) * KUSABI_DEGREE) /
             (std::cos(kusabi_theta * KUSABI_DEGREE) * divisor);
    } else {
        pa = weight * std::sin((omega - in.phi) * KUSABI_DEGREE) / divisor;
    }
    pa = round_to_decimals(pa, 3);
    kusabi_delta_by_angle[omega] = in.delta;
    // Where the force polygon does not close the thrust has no value: at a
    // divisor of 0, and beyond it, where the slip angle has passed
    // 90 + phi + delta + alpha and the polygon would close only with its
    // forces pointing the wrong way (a wall friction angle given steeper
    // than -phi). Such a trial is no wedge: neither printed nor adopted.
    if (divisor < 1e-10 || !std::isfinite(pa)) return ANGLE_NO_FORCE_CLOSURE;

    kusabi_pa_by_angle[omega] = pa;
    if (kusabi_trial_count < KUSABI_TRIAL_ROOM) {
        WedgeTrial &t = kusabi_trials[kusabi_trial_count++];
        t.omega = omega;
        t.pa = pa;
        t.w = weight;
        t.w1 = w.w1;
        t.w2 = w.w2;
        t.q = w.q;
    }
    // Strictly greater: among equal largest thrusts the smallest angle stays,
    // and a thrust of 0 or less is never adopted.
    if (pa > kusabi_max.pa) adopt_wedge(omega, pa, weight, w);
    return ANGLE_VALID;
}

}  // namespace

double hold_virtual_back_delta(double beta, double phi) { return beta < -phi ? -phi : beta; }

double calc_polygon_angle(int omega, double phi, double delta, double alpha) { return omega - phi - delta - alpha; }

double calc_thrust_divisor(int omega, double phi, double delta, double alpha) {
    return std::cos(calc_polygon_angle(omega, phi, delta, alpha) * KUSABI_DEGREE);
}

void calc_thrust_parts(double pa, double alpha, double delta, double *ph, double *pv) {
    *pv = pa * std::sin((alpha + delta) * KUSABI_DEGREE);
    *ph = pa * std::cos((alpha + delta) * KUSABI_DEGREE);
}

int calc_end_angle(double alpha) {
    if (alpha >= 0.0) return 90;
    // Computed in floating point: a wild alpha must not overflow an integer.
    double end = 90.0 + std::trunc(alpha);
    if (!(end >= kFirstAngle)) return kFirstAngle;
    return static_cast<int>(end);
}

int find_surface_end(const double *x, const double *y) {
    for (int i = 2; i < KUSABI_POINTS_READ; i++) {
        if (std::fabs(x[i]) < 0.0001 && std::fabs(y[i]) < 0.0001) return i;
    }
    return KUSABI_POINTS_READ;
}

void search_kusabi_wedges(void) {
    const KusabiInput &in = kusabi_input;
    kusabi_end_angle = calc_end_angle(in.alpha);
    kusabi_max.pa = 0.0;
    kusabi_theta = in.kh > 0.0001 ? round_to_decimals(std::atan(in.kh) / KUSABI_DEGREE, 3) : 0.0;
    // The surface ends at the first unused point: the segment from the last
    // surface point back to the origin is no ground, and a slip line crossing
    // it must not make a wedge.
    kusabi_surface_end = find_surface_end(in.x, in.y);
    for (int omega = kFirstAngle; omega < kusabi_end_angle; omega++) {
        kusabi_angle_state[omega] = try_wedge(omega);
    }
}
