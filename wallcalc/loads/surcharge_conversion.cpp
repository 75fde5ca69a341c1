// Ordinary-case coefficients of every wall-back layer (Ka and failure angle,
// Coulomb) and the conversion of the surcharge zones, or of the embankment,
// into one uniform load w at each layer end: the load on the ground that the
// failure line cuts out, averaged over its width. Results go into DkPlane;
// the seismic iteration shares the zone and trace helpers.
#include "wallcalc/loads/surcharge_conversion.h"

#include <cmath>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"
#include "wallcalc/driver/assumed_answers.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/earth_coefficient.h"
#include "wallcalc/loads/embankment_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

// Overwritten on each set_surcharge_state call; conv_jsk_normal uses it only when surch_partial_n
// is 0.
double surch_uniform;

int surcharge_column(void) { return wave_mode == 1 ? 4 : 2 * tide_index + seismic_index; }

// Decides whether the load behind wall-back top x0 is the same at every distance. surch_partial_n
// counts the zones that start behind x0 or end before 999 m; at 0 the uniform value holds for a
// failure line of whatever length, and conv_jsk_normal needs no trace.
void set_surcharge_state(int i, int c) {
    const SurchargeZones &z = surcharge_zones;
    double x0 = check_points[i].ep_x[0];
    surch_partial_n = 0;
    surch_uniform = 0.0;
    bool covered = false;
    int order[3];
    surcharge_zone_order(order);
    for (int s : order) {
        // A zone ending at or before x0 puts no load on the ground behind the wall.
        if (surch_zone_active[s] == 0 || !(z.x_to[s] > x0)) continue;
        // The start is inclusive and the end exclusive, so of two zones meeting exactly at x0 only
        // the one behind it counts.
        if (z.x_from[s] <= x0 && x0 < z.x_to[s]) {
            // Zones that overlap over the wall-back top add, as they do in
            // the pieces behind it.
            surch_uniform = covered ? surch_uniform + z.q[s][c] : z.q[s][c];
            covered = true;
            // An end at 999 m or more is taken as unbounded, so such a zone leaves the load
            // uniform.
            if (z.x_to[s] < 999.0) surch_partial_n++;
        } else if (z.x_from[s] > x0) {
            surch_partial_n++;
        }
    }
}

double sum_zone_pieces(double x0, double x_far, int c, MrdConv *rec) {
    const SurchargeZones &z = surcharge_zones;
    // Places a zone end before x0 (1), within the span (2) or beyond x_far (3); the pair of
    // classes then picks the clipping. With x0 = 0 and x_far = 5, a zone from 3 to 10 gives 2 and
    // 3, hence a piece from 3 to 5.
    auto cls = [&](double v) { return v < x0 ? 1 : (v <= x_far ? 2 : 3); };
    double sum = 0.0;
    if (rec != nullptr) {
        rec->m = 0;
        rec->sum_qb = 0.0;
    }
    // The pieces in the zones' own order along the ground, whatever the
    // order of the condition file.
    int order[3];
    surcharge_zone_order(order);
    for (int s : order) {
        int a = cls(z.x_from[s]);
        int b = cls(z.x_to[s]);
        double from, to;
        if (a == 1 && b == 2) {
            from = x0;
            to = z.x_to[s];
        } else if (a == 1 && b == 3) {
            from = x0;
            to = x_far;
        } else if (a == 2 && b == 2) {
            from = z.x_from[s];
            to = z.x_to[s];
        } else if (a == 2 && b == 3) {
            from = z.x_from[s];
            to = x_far;
        } else {
            // A zone wholly in front of x0 or wholly beyond x_far adds no piece and takes no entry
            // in rec.
            continue;
        }
        double q = z.q[s][c];
        sum += (to - from) * q;
        if (rec != nullptr) {
            int n = rec->m++;
            rec->q[n] = q;
            rec->b[n] = to - from;
            rec->xs[n] = from;
            rec->qb[n] = q * (to - from);
            rec->sum_qb += rec->qb[n];
        }
    }
    return sum;
}

double zone_over_wall_top(double x0, int c, bool any_extent) {
    const SurchargeZones &z = surcharge_zones;
    bool covered = false;
    double q = 0.0;
    int order[3];
    surcharge_zone_order(order);
    for (int s : order) {
        // With any_extent the case's active flags are ignored and only zones shorter than 0.0001 m
        // drop out.
        if (any_extent ? std::fabs(z.x_from[s] - z.x_to[s]) < 0.0001 : surch_zone_active[s] == 0) continue;
        if (!(z.x_from[s] <= x0 && x0 < z.x_to[s])) continue;
        q = covered ? q + z.q[s][c] : z.q[s][c];
        covered = true;
    }
    return q;
}

double trace_failure_line(int i, int pt, bool zeta_in_degrees, double *y_end) {
    const CheckPoint &p = check_points[i];
    double x_e = p.ep_x[pt];
    double y_e = p.ep_y[pt];
    // Climbs layer by layer using the angle at each layer's bottom end, so those angles must
    // already be in d[i]. If no layer counts, the action point itself is returned.
    for (int m = pt; m >= 1; m--) {
        if (!layer_counts(p, m - 1)) continue;
        double zeta = d[i].zeta[m - 1][1];
        if (zeta_in_degrees) zeta = deg_to_rad(zeta);
        // A layer 2 m thick at 45 degrees moves x by 2 m. A near-zero angle would divide by zero,
        // so x stays and only the level rises.
        if (std::fabs(zeta) >= 0.0001) x_e += (p.ep_y[m - 1] - p.ep_y[m]) / std::tan(zeta);
        y_e = p.ep_y[m - 1];
    }
    *y_end = y_e;
    return x_e;
}

void convert_embankment_end(int i, int k, int t, int c, bool zeta_in_degrees, double *w, double *x_end) {
    // A layer top below the first copies the bottom load of the layer above, so layers must be
    // converted from the top down.
    if (k + t == 0) {
        *w = zone_over_wall_top(check_points[i].ep_x[0], c, true);
        *x_end = 0.0;
    } else if (t == 0) {
        *w = d[i].w[k - 1][1];
        *x_end = 0.0;
    } else {
        double y_e;
        double x_e = trace_failure_line(i, k + 1, zeta_in_degrees, &y_e);
        double zeta = d[i].zeta[0][1];
        if (zeta_in_degrees) zeta = deg_to_rad(zeta);
        // The ray handed on for the embankment keeps the top layer's failure angle in mode 0 and
        // is vertical otherwise.
        double ray = embank_failure_angle_mode == 0 ? zeta : kPi / 2.0;
        *w = conv_embankment(i, k, x_e, y_e, ray, c, x_end);
    }
}

void apply_surch_w_rule(void) {
    if (surch_w_rule != 1 && surch_w_rule != 2) return;
    // Read before the loop overwrites the loads; stays 0 when the last check point has fewer than
    // two action points.
    double last = 0.0;
    if (surch_w_rule == 2 && check_point_count > 0) {
        const CheckPoint &p = check_points[check_point_count - 1];
        if (p.ep_count >= 2) last = d[check_point_count - 1].w[p.ep_count - 2][1];
    }
    for (int i = 0; i < check_point_count; i++) {
        const CheckPoint &p = check_points[i];
        if (p.ep_count < 2) continue;
        double w = surch_w_rule == 1 ? d[i].w[p.ep_count - 2][1] : last;
        for (int k = 0; k < p.ep_count - 1; k++) d[i].w[k][0] = d[i].w[k][1] = w;
    }
}

// Relies on set_surcharge_state having run for the same check point and column, and on the failure
// angles down to this layer end being stored in degrees.
int conv_jsk_normal(int i, int k, int t, double *w, double *x_end) {
    const CheckPoint &p = check_points[i];
    int pt = k + t;
    int c = surcharge_column();
    double x0 = p.ep_x[0];
    if (embank_shape_mode != 1) {
        if (surch_partial_n == 0) {
            *w = surch_uniform;
            *x_end = 0.0;
        } else if (pt == 0) {
            *w = zone_over_wall_top(x0, c, false);
            *x_end = 0.0;
        } else {
            double y_e;
            double x_e = trace_failure_line(i, pt, true, &y_e);
            // On an inclined wall back the line can surface in front of x0; it then cuts out no
            // loaded ground and w is 0.
            if (x0 <= x_e) {
                // Pieces of 3 m at 10 and 2 m at 20 sum to 70, which over a 5 m width gives w =
                // 14.
                double sum = sum_zone_pieces(x0, x_e, c, nullptr);
                *w = std::fabs(x_e - x0) >= 0.0001 ? sum / (x_e - x0) : 0.0;
                *x_end = x_e;
            } else {
                *w = 0.0;
                *x_end = 0.0;
            }
        }
        return 0;
    }
    convert_embankment_end(i, k, t, c, true, w, x_end);
    return 0;
}

int calc_dk_normal(void) {
    int c = surcharge_column();
    for (int i = 0; i < check_point_count; i++) {
        const CheckPoint &p = check_points[i];
        DkPlane &dk = d[i];
        set_surcharge_state(i, c);
        for (int k = 0; k < p.ep_count - 1; k++) {
            if (!layer_counts(p, k)) continue;
            double beta = deg_to_rad(p.backfill.beta);
            double phi = deg_to_rad(p.backfill.phi[k]);
            double delta = deg_to_rad(p.backfill.delta[k][seismic_index]);
            double psi = deg_to_rad(dk.psi[k]);
            question_place.point = i;
            question_place.layer = k;
            // Both ends get the same Ka and angle, since their inputs are per layer; only w can
            // differ between them.
            for (int t = 0; t < 2; t++) {
                double ka, zeta;
                calc_ka(beta, phi, delta, psi, 0.0, &ka);
                dk.ka[k][t] = round_to_unit(ka, 0.0001, 0);
                calc_zeta(beta, phi, delta, psi, 0.0, &zeta);
                // Must be stored before the conversion below, whose trace from the layer's bottom
                // starts with this angle.
                dk.zeta[k][t] = rad_to_deg(zeta);
                // x_end has one place per layer, so the value of the bottom end replaces that of
                // the top.
                conv_jsk_normal(i, k, t, &dk.w[k][t], &dk.x_end[k]);
            }
        }
    }
    // Waits until every check point is done: rule 2 needs the last one's load, and the embankment
    // conversion reads the unreplaced load of the layer above.
    apply_surch_w_rule();
    return 0;
}
