// Apparent seismic coefficient k' of the backfill below the residual water
// level, where the saturated soil's weight drives the inertia but only its
// submerged weight presses: k' goes into the seismic angle of the seismic
// iteration and its final pass, and its detail into the earth-pressure report.
#include "wallcalc/loads/apparent_seismic_coefficient.h"

#include <cmath>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

const AyLayerTable &chosen_table(int i) { return arayoko_flag == 0 ? ay_table : ardsB[i]; }

void stop_layer(int i, int k, const char *why) {
    char text[500];
    snprintf(text, sizeof text, sj("検討点%c の土層 %d: %s"), 'a' + i, k + 1, why);
    fatal_error(text);
}

// Submerged unit weight of the soil just below a point of layer k: its own
// when it has thickness, else that of the next layer that has.
double submerged_weight_below(int i, int k) {
    const CheckPoint &p = check_points[i];
    for (int m = k; m < p.ep_count - 1; m++) {
        if (layer_counts(p, m)) return p.backfill.gamma[m][1];
    }
    return p.backfill.gamma[k][1];
}

}  // namespace

int calc_kh_layer(int i, int k, int t, double w, double *kh, int record) {
    const CheckPoint &p = check_points[i];
    // The layer's bottom decides for its top and bottom alike.
    if (!(p.ep_y[k + 1] < water_levels[2])) {
        *kh = seismic_coeffs[0];
    } else if (apparent_kh_mode == 1) {
        *kh = seismic_coeffs[1];
    } else if (apparent_kh_mode == 3) {
        calc_kh_averaged(i, k, t, w, kh, record);
    } else {
        calc_kh_simple(i, k, t, w, kh);
    }
    return 0;
}

int calc_kh_simple(int i, int k, int t, double w, double *kh) {
    const CheckPoint &p = check_points[i];
    const DkPlane &dk = d[i];
    int pt = k + t;
    double s = 0.0;
    for (int m = 0; m < pt; m++) s += dk.gh[m];
    double rwl = water_levels[2];
    double hw = rwl <= p.ep_y[0] ? rwl - p.ep_y[pt] : p.ep_y[0] - p.ep_y[pt];
    double k0 = seismic_coeffs[0];
    double water = water_unit_weight * hw;
    double den = s + w;
    double num = s + w + water;
    if (std::fabs(den) >= 1e-9) {
        *kh = k0 * num / den;
    } else if (std::fabs(num) < 1e-9) {
        // No overburden and no water head at the point (the top of a first
        // layer below R.W.L. without surcharge): both grow from zero just
        // below it, at the submerged weight and the weight of water, so the
        // ratio tends to the submerged layer's own (gsub + gw) / gsub.
        double gsub = submerged_weight_below(i, k);
        if (!(gsub > 0.0)) {
            stop_layer(i, k, sj("水中単位体積重量が 0 以下のため、見かけの震度（二建の提案式）が求まりません。\n土質定数を確認して下さい。"));
        }
        *kh = k0 * (gsub + water_unit_weight) / gsub;
    } else {
        stop_layer(i, k, sj("上載圧が 0 のため、見かけの震度（二建の提案式）が求まりません。\n土質定数を確認して下さい。"));
    }
    if (t == 1) d[i].water_term[k] = water;
    return 0;
}

int calc_kh_averaged(int i, int k, int t, double w, double *kh, int record) {
    (void)t;  // the same table entry serves the top and the bottom
    const AyLayerTable &tb = chosen_table(i);
    double top = check_points[i].ep_y[k];
    int j = 0;
    while (j < tb.n && !(tb.z_bot[j] < top)) j++;
    // A layer of no thickness at the foot of the table (a repeated last
    // action point) carries no soil wedge and is never printed: it takes the
    // entry it stands on rather than stopping the run.
    if (j >= tb.n && tb.n > 0 && !layer_counts(check_points[i], k)) j = tb.n - 1;
    if (j >= tb.n) {
        stop_layer(i, k, sj("見かけの震度（荒井･横井の提案式）に用いる土層が土層表にありません。\n"
                            "この検討点の壁背面は土層表の検討点より深くまであります。"
                            "ARAYOKO.DAT で検討点ごとの土層表を用いるか、データを確認して下さい。"));
    }
    double b = 0.0, c = 0.0;
    for (int m = 0; m < j; m++) {
        b += tb.col2[m];
        c += tb.col3[m];
    }
    double den = 2.0 * (c + w) + tb.col3[j];
    if (std::fabs(den) < 1e-9) {
        stop_layer(i, k, sj("有効重量が 0 のため、見かけの震度（荒井･横井の提案式）が求まりません。\n土質定数を確認して下さい。"));
    }
    *kh = seismic_coeffs[0] * (2.0 * (b + w) + tb.col2[j]) / den;
    if (record == 1) d[i].layer_idx[k] = j;
    return 0;
}

int write_shi_table(FILE *fp) {
    if (apparent_kh_mode != 2 && apparent_kh_mode != 3) return 0;
    double rwl = water_levels[2];
    for (int c = 0; c < check_point_count; c++) {
        const CheckPoint &p = check_points[c];
        const DkPlane &dk = d[c];
        for (int k = 0; k < p.ep_count - 1; k++) {
            if (!layer_counts(p, k) || !(p.ep_y[k + 1] < rwl)) continue;
            pdt_place(fp, 0, apparent_kh_mode == 3 ? "VOK_SHI3.PFM" : "VOK_SHI4.PFM");
            if (point_label_mode != 0) {
                pdt_field(fp, 0, sj("%s%d <%+7.3fm 面 >     土層%8.3f m"), point_prefix, c + 1, p.y, p.ep_y[k + 1]);
            } else {
                pdt_field(fp, 0, sj("%c点 <%+7.3fm 面 >     土層%8.3f m"), 'a' + c, p.y, p.ep_y[k + 1]);
            }
            if (apparent_kh_mode == 3) {
                const AyLayerTable &tb = chosen_table(c);
                int j = dk.layer_idx[k];
                pdt_field(fp, 1, "%7.3f", tb.cum1[j]);
                pdt_field(fp, 2, "%7.3f", tb.cum2[j]);
                pdt_field(fp, 3, "%7.3f", dk.w[k][1]);
                pdt_field(fp, 4, "%7.3f", tb.col2[j]);
                pdt_field(fp, 5, "%7.3f", tb.cum3[j]);
                pdt_field(fp, 6, "%7.3f", tb.col3[j]);
                pdt_field(fp, 7, "%5.2f", seismic_coeffs[0]);
                pdt_field(fp, 8, "%5.2f", dk.kh[k][1]);
            } else {
                pdt_field(fp, 1, "%7.3f", dk.sum_gh[k]);
                pdt_field(fp, 2, "%7.3f", dk.water_term[k]);
                pdt_field(fp, 3, "%7.3f", dk.w[k][1]);
                pdt_field(fp, 4, "%5.2f", seismic_coeffs[0]);
                pdt_field(fp, 5, "%5.2f", dk.kh[k][1]);
            }
        }
    }
    return 0;
}
