// Seismic-case coefficients of every wall-back layer. The converted surcharge
// depends on the failure line, the failure angle on the seismic angle and k'
// below R.W.L. on the surcharge, so each layer's surcharge is iterated to a
// fixed point; a final pass leaves the rounded k', theta, the failure angle
// and Ka (Mononobe-Okabe) in DkPlane. During the iteration angles are radians.
#include "wallcalc/loads/seismic_iteration.h"

#include <cmath>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "common/run_end.h"
#include "wallcalc/driver/assumed_answers.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/apparent_seismic_coefficient.h"
#include "wallcalc/loads/earth_coefficient.h"
#include "wallcalc/loads/embankment_conversion.h"
#include "wallcalc/loads/surcharge_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

int seismic_column(void) { return 2 * tide_index + 1; }

// One pass of layer k's iteration: k' of every layer from the top down to k
// with the surcharge wp of the pass before, its seismic angle and failure
// angle, then the conversion at the top and bottom of layer k. A layer of no
// thickness has no soil wedge: its failure angle stays 0 and adds nothing to
// the failure line.
void run_pass(int i, int k, double wp) {
    const CheckPoint &p = check_points[i];
    DkPlane &dk = d[i];
    for (int m = 0; m <= k; m++) {
        double kh;
        calc_kh_layer(i, m, 1, wp, &kh, 0);
        double theta = std::atan(kh);
        dk.kh[m][0] = dk.kh[m][1] = kh;
        dk.theta[m][0] = dk.theta[m][1] = theta;
        double zeta = 0.0;
        if (layer_counts(p, m)) {
            question_place.point = i;
            question_place.layer = m;
            calc_zeta(deg_to_rad(p.backfill.beta), deg_to_rad(p.backfill.phi[m]), deg_to_rad(p.backfill.delta[m][1]),
                      deg_to_rad(dk.psi[m]), theta, &zeta);
        }
        dk.zeta[m][0] = dk.zeta[m][1] = zeta;
        dk.zeta_tab[k][m] = zeta;
    }
    conv_jsk_seismic(i, k, 0, &dk.w[k][0], &dk.x_end[k]);
    conv_jsk_seismic(i, k, 1, &dk.w[k][1], &dk.x_end[k]);
}

void iterate_layer(int i, int k) {
    DkPlane &dk = d[i];
    double wp = 0.0;
    for (int pass = 0; pass < kSeismicPasses; pass++) {
        run_pass(i, k, wp);
        if (std::fabs(wp - dk.w[k][1]) < 0.0001) {
            // The bottom keeps the value of the pass before the last; the two
            // differ by less than the tolerance.
            dk.w[k][1] = wp;
            return;
        }
        wp = dk.w[k][1];
    }
    message_box(sj("上載荷重の換算で崩壊角の変動が大きいため収束できません"), "Warning", MB_OK | MB_ICONEXCLAMATION);
    end_run_without_status();
}

void final_pass(int i) {
    const CheckPoint &p = check_points[i];
    DkPlane &dk = d[i];
    double rwl = water_levels[2];
    for (int k = 0; k < p.ep_count - 1; k++) {
        double beta = deg_to_rad(p.backfill.beta);
        double phi = deg_to_rad(p.backfill.phi[k]);
        double delta = deg_to_rad(p.backfill.delta[k][1]);
        double psi = deg_to_rad(dk.psi[k]);
        for (int t = 0; t < 2; t++) {
            // The top is evaluated with the bottom's converted surcharge too.
            double kh;
            calc_kh_layer(i, k, t, dk.w[k][1], &kh, 1);
            // With the earth pressure continuous at R.W.L., a layer starting
            // there takes the coefficient of the layer above; the first layer
            // has none above it and keeps its own.
            if (t == 0 && k >= 1 && std::fabs(p.ep_y[k] - rwl) < 0.0001 && (apparent_kh_mode == 1 || apparent_kh_mode == 3) &&
                ep_rwl_continuous == 1) {
                kh = dk.kh[k - 1][1];
            }
            dk.kh[k][t] = round_to_unit(kh, 0.01, 0);
            dk.theta[k][t] = round_to_unit(rad_to_deg(std::atan(dk.kh[k][t])), 0.01, 0);
            if (!layer_counts(p, k)) {
                dk.zeta[k][t] = 0.0;
                dk.ka[k][t] = 0.0;
                continue;
            }
            double theta = deg_to_rad(dk.theta[k][t]);
            double zeta, ka;
            question_place.point = i;
            question_place.layer = k;
            calc_zeta(beta, phi, delta, psi, theta, &zeta);
            dk.zeta[k][t] = rad_to_deg(zeta);
            calc_ka(beta, phi, delta, psi, theta, &ka);
            dk.ka[k][t] = round_to_unit(ka, 0.0001, 0);
        }
    }
}

}  // namespace

int conv_jsk_seismic(int i, int k, int t, double *w, double *x_end) {
    const CheckPoint &p = check_points[i];
    const DkPlane &dk = d[i];
    int c = seismic_column();
    double x0 = p.ep_x[0];
    if (embank_shape_mode != 1) {
        if (k == 0 && t == 0) {
            *w = zone_over_wall_top(x0, c, false);
            *x_end = x0;
        } else if (t == 0) {
            *w = dk.w[k - 1][1];
            *x_end = 0.0;
        } else {
            double x_e = p.ep_x[k + 1];
            for (int m = k; m >= 0; m--) {
                double zeta = dk.zeta[m][1];
                if (std::fabs(zeta) >= 0.0001) x_e += dk.h[m] / std::tan(zeta);
            }
            if (x_e >= x0 && std::fabs(x_e - x0) >= 0.0001) {
                *w = sum_zone_pieces(x0, x_e, c, nullptr) / (x_e - x0);
            } else {
                *w = 0.0;
            }
            *x_end = x_e;
        }
        return 0;
    }
    convert_embankment_end(i, k, t, c, false, w, x_end);
    return 0;
}

int calc_dk_seismic(void) {
    int c = seismic_column();
    for (int i = 0; i < check_point_count; i++) {
        const CheckPoint &p = check_points[i];
        DkPlane &dk = d[i];
        set_surcharge_state(i, c);
        for (int k = 0; k < p.ep_count - 1; k++) {
            if (!layer_counts(p, k)) continue;
            if (surch_partial_n == 0 && embank_shape_mode != 1) {
                dk.w[k][0] = dk.w[k][1] = surch_uniform;
            } else {
                iterate_layer(i, k);
            }
        }
    }
    apply_surch_w_rule();
    for (int i = 0; i < check_point_count; i++) final_pass(i);
    return 0;
}
