// Prepares the wall back of every check point for the earth pressure of the
// case: a point at the residual water level so that every layer lies wholly
// above or below it, each layer's inclination, thickness and effective weight
// (DkPlane), the layer tables of the averaged apparent seismic coefficient
// (ay_table, ardsB) and the embankment soil layers split at R.W.L. (mrd_layers).
#include "wallcalc/loads/wall_back_layers.h"

#include <cmath>
#include <cstdio>

#include "common/condition_record.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/earth_coefficient.h"

namespace {

// Weight of water in the saturated-minus-water column; fixed, not the unit
// weight of water of the condition file.
const double kWaterColumnWeight = 10.0;

// Inserts the point where the wall back crosses R.W.L. into the first layer
// that R.W.L. cuts strictly; the layer's soil goes to both halves.
void split_at_rwl(int i, double rwl) {
    CheckPoint &p = check_points[i];
    int n = p.ep_count;
    int j = -1;
    for (int k = 0; k < n - 1; k++) {
        if (p.ep_y[k] > rwl && rwl > p.ep_y[k + 1]) {
            j = k;
            break;
        }
    }
    if (j < 0) return;
    if (n >= 16) {
        char text[400];
        snprintf(text, sizeof text,
                 sj("検討点%c の土圧作用点が %d 点あるため、残留水位 (R.W.L. %+.3fm) で壁背面を分割できません。\n"
                    "R.W.L. をまたぐ検討点の土圧作用点は 15 点以内にして下さい。"),
                 'a' + i, n, rwl);
        fatal_error(text);
    }
    double x = (p.ep_x[j + 1] - p.ep_x[j]) / (p.ep_y[j + 1] - p.ep_y[j]) * (rwl - p.ep_y[j]) + p.ep_x[j];
    for (int k = n - 1; k >= j + 1; k--) {
        p.ep_x[k + 1] = p.ep_x[k];
        p.ep_y[k + 1] = p.ep_y[k];
    }
    p.ep_x[j + 1] = x;
    p.ep_y[j + 1] = rwl;
    // Old layer m becomes layer m + 1; the lower half of the cut layer keeps
    // the soil of its upper half.
    BackfillSoil &s = p.backfill;
    for (int m = n - 1; m >= j + 1; m--) {
        s.phi[m] = s.phi[m - 1];
        s.delta[m][0] = s.delta[m - 1][0];
        s.delta[m][1] = s.delta[m - 1][1];
        for (int c = 0; c < 3; c++) s.gamma[m][c] = s.gamma[m - 1][c];
    }
    p.ep_count = n + 1;
}

void fill_layer_values(int i, double rwl) {
    const CheckPoint &p = check_points[i];
    DkPlane &dk = d[i];
    for (int k = 0; k < p.ep_count - 1; k++) {
        double before = k == 0 ? 0.0 : dk.sum_gh[k - 1];
        if (!layer_counts(p, k)) {
            dk.psi[k] = dk.h[k] = dk.gh[k] = dk.gsat_h[k] = dk.gsub_h[k] = 0.0;
            dk.sum_gh[k] = before;
            continue;
        }
        double dx = p.ep_x[k + 1] - p.ep_x[k];
        double dy = p.ep_y[k + 1] - p.ep_y[k];
        dk.psi[k] = round_to_unit(rad_to_deg(std::atan2(dy, dx) + kPi / 2.0), 0.1, 0);
        double h = round_to_unit(p.ep_y[k] - p.ep_y[k + 1], 0.001, 0);
        dk.h[k] = h;
        const double *gm = p.backfill.gamma[k];
        if (p.ep_y[k + 1] < rwl) {
            dk.gh[k] = round_to_unit(h * gm[1], 0.001, 0);
            dk.gsat_h[k] = round_to_unit(h * gm[2], 0.001, 0);
            dk.gsub_h[k] = round_to_unit((gm[2] - kWaterColumnWeight) * h, 0.001, 0);
        } else {
            dk.gh[k] = dk.gsat_h[k] = dk.gsub_h[k] = round_to_unit(h * gm[0], 0.001, 0);
        }
        dk.sum_gh[k] = k == 0 ? dk.gh[0] : before + dk.gh[k];
    }
}

void start_entry(AyLayerTable &t, const CheckPoint &p, int j) {
    int e = t.n++;
    t.gsat[e] = p.backfill.gamma[j][2];
    t.gt[e] = p.backfill.gamma[j][0];
    t.gsub[e] = p.backfill.gamma[j][1];
    t.z_top[e] = p.ep_y[j];
    t.z_bot[e] = p.ep_y[j + 1];
    t.phi[e] = p.backfill.phi[j];
    t.delta_n[e] = p.backfill.delta[j][0];
    t.delta_s[e] = p.backfill.delta[j][1];
}

// Adjacent layers of the same soil form one entry, except where they meet at
// R.W.L.; the wall friction angles are not compared.
void build_layer_table(const CheckPoint &p, double rwl, AyLayerTable &t) {
    t.n = 0;
    if (p.ep_count < 2) return;
    start_entry(t, p, 0);
    const BackfillSoil &s = p.backfill;
    for (int j = 1; j < p.ep_count - 1; j++) {
        bool same = s.phi[j] == s.phi[j - 1] && s.gamma[j][2] == s.gamma[j - 1][2] &&
                    s.gamma[j][0] == s.gamma[j - 1][0] && s.gamma[j][1] == s.gamma[j - 1][1];
        if (same && p.ep_y[j] != rwl) {
            t.z_bot[t.n - 1] = p.ep_y[j + 1];
        } else {
            start_entry(t, p, j);
        }
    }
    for (int j = 0; j < t.n; j++) {
        double h = t.z_top[j] - t.z_bot[j];
        t.h[j] = h;
        if (t.z_bot[j] < rwl) {
            t.col1[j] = round_to_unit(h * t.gsub[j], 0.001, 0);
            t.col2[j] = round_to_unit(h * t.gsat[j], 0.001, 0);
            t.col3[j] = round_to_unit((t.gsat[j] - kWaterColumnWeight) * h, 0.001, 0);
            t.below[j] = 1;
            t.cum1[j] = j == 0 ? 0.0 : t.cum1[j - 1];
            if (j == 0 || t.below[j - 1] == 0) {
                t.cum2[j] = t.cum3[j] = 0.0;
                t.below[j] = 2;
            } else {
                t.cum2[j] = t.cum2[j - 1] + t.col2[j - 1];
                t.cum3[j] = t.cum3[j - 1] + t.col3[j - 1];
            }
        } else {
            t.col1[j] = t.col2[j] = t.col3[j] = round_to_unit(h * t.gt[j], 0.001, 0);
            t.below[j] = 0;
            t.cum1[j] = j == 0 ? t.col1[0] : t.cum1[j - 1] + t.col1[j];
            t.cum2[j] = t.cum3[j] = 0.0;
        }
    }
}

void add_embank_entry(int i, MrdLayers &m, const EmbankLayer &l, double top, double bottom, int below) {
    if (m.n >= 5) {
        char text[400];
        snprintf(text, sizeof text,
                 sj("検討点%c: 残留水位で分割すると盛土の土層が 6 層になるため計算できません。\n"
                    "残留水位をまたぐ盛土があるときは、盛土の土層を 4 層以内にして下さい。"),
                 'a' + i);
        fatal_error(text);
    }
    int e = m.n++;
    m.top[e] = top;
    m.bottom[e] = bottom;
    m.g[e] = l.gamma;
    m.gsub[e] = l.gamma_sub;
    m.spare[e] = l.spare;
    m.below[e] = below;
}

// A layer reaches from its top down to the next layer's top, the last one down
// to the wall-back top. A layer wholly above R.W.L. is weighed wet even when
// its bottom lies exactly at R.W.L., as the wall-back layers are.
void build_embank_layers(int i, double rwl) {
    MrdLayers &m = mrd_layers[i];
    m.n = 0;
    const CheckPoint &p = check_points[i];
    for (int l = 0; l < embank_layer_count; l++) {
        double top = embank_layers[l].top;
        double bottom = l + 1 < embank_layer_count ? embank_layers[l + 1].top : p.ep_y[0];
        if (bottom >= rwl) {
            add_embank_entry(i, m, embank_layers[l], top, bottom, 0);
        } else if (top <= rwl) {
            add_embank_entry(i, m, embank_layers[l], top, bottom, 1);
        } else {
            add_embank_entry(i, m, embank_layers[l], top, rwl, 0);
            add_embank_entry(i, m, embank_layers[l], rwl, bottom, 1);
        }
    }
}

}  // namespace

int prep_dk_layers(void) {
    double rwl = water_levels[2];
    for (int i = 0; i < check_point_count; i++) split_at_rwl(i, rwl);
    for (int i = 0; i < check_point_count; i++) fill_layer_values(i, rwl);
    if (check_point_count > 0) build_layer_table(check_points[check_point_count - 1], rwl, ay_table);
    for (int i = 0; i < check_point_count; i++) build_layer_table(check_points[i], rwl, ardsB[i]);
    // Only an embankment outline is converted by these layers; a straight
    // ground line has no use for them and no count to refuse.
    if (embank_shape_mode == 1) {
        for (int i = 0; i < check_point_count; i++) build_embank_layers(i, rwl);
    }
    return 0;
}
