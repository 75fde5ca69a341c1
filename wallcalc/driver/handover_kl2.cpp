// The L-shaped block hand-over file base + ".KL2": the wall and water levels,
// the first L-shaped block in use, the horizontal earth pressure and residual
// water profiles and base reactions of the L.W.L. cases and the first wave
// tide level, and the negative wave pressure and uplift of that level.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/data_path.h"
#include "wallcalc/driver/handover_files.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/result_files.h"

namespace {

// The horizontal earth-pressure intensity at the top and bottom of every
// wall-back layer of the check point. With the components taken by cos and
// sin, the intensity acts at psi + delta to the horizontal.
void collect_earth_pressure(int c, int last) {
    Kl2Data &k = kl2_data;
    const CheckPoint &p = check_points[last];
    const DkPlane &dk = d[last];
    int points = std::clamp(p.ep_count, 0, 16);
    int n = 0;
    for (int i = 0; i + 1 < points; i++) {
        if (std::fabs(p.ep_y[i] - p.ep_y[i + 1]) < 0.0001) continue;
        double factor = 1.0;
        if (ep_coeff_mode == 0) {
            double angle = (dk.psi[i] + p.backfill.delta[i][seismic_index]) * 3.141592653589793 / 180.0;
            factor = round_to_unit(cos(angle), 0.001, 0);
        }
        for (int e = 0; e < 2; e++) {
            k.ep_ph[c][n] = round_to_unit(factor * dk.p[i][e], 0.001, 0);
            k.ep_level[c][n] = p.ep_y[i + e];
            n++;
        }
    }
    k.ep_n[c] = n;
}

// The residual water pressure above the front water: zero at R.W.L. and
// gamma_w times the head at the front water or at the check plane, whichever
// is higher.
void collect_residual_water(int c, int last) {
    Kl2Data &k = kl2_data;
    double front = water_levels[1];
    if (wave_mode == 1 && (wave_rwl_rule == 0 || wave_rwl_rule == 1)) {
        front = wave_conditions.tide_level[std::clamp(wave_tide_index, 0, 3)];
    }
    double rwl = water_levels[2];
    double plane = check_points[last].y;
    if (round_to_unit(rwl - front, 0.001, 0) <= 0.0 || rwl <= plane) {
        k.rw_n[c] = 0;
        return;
    }
    double z = front <= plane ? plane : front;
    k.rw_n[c] = 2;
    k.rw_level[c][0] = rwl;
    k.rw_p[c][0] = 0.0;
    k.rw_level[c][1] = z;
    k.rw_p[c][1] = round_to_unit(water_unit_weight * (rwl - z), 0.001, 0);
}

// The negative wave pressure profile above the check plane; a segment's top
// point repeats the bottom of the one before when the profile is continuous.
void collect_wave_profile(int last) {
    Kl2Data &k = kl2_data;
    const HatPlane &h = ha[last];
    int segments = std::clamp(h.n_above, 0, 8);
    int n = 0;
    for (int s = 0; s < segments; s++) {
        if (!(s > 0 && std::fabs(h.p[s][0] - k.wave_p[n - 1]) < 0.0001)) {
            k.wave_level[n] = h.z[s][0];
            k.wave_p[n] = h.p[s][0];
            n++;
        }
        k.wave_level[n] = h.z[s][1];
        k.wave_p[n] = h.p[s][1];
        n++;
    }
    k.wave_n = n;
}

// x of the first outline point of the L-shaped block that stands at the check
// point; a check point without one measures from the block the file describes.
double lblock_front_x(int last) {
    for (int b = 0; b < 20; b++) {
        if (block_table[b].shape == 5 && check_points[last].related_blocks[b] == 1) return block_table[b].lblock.ox[0];
    }
    int b = first_used_block(5);
    return b >= 0 ? block_table[b].lblock.ox[0] : 0.0;
}

}  // namespace

int collect_kl2_case(int c, BearingWork *areas) {
    if (c < 0 || c >= 3) return 0;
    Kl2Data &k = kl2_data;
    int last = check_point_count - 1;
    bool point = last >= 0 && last < 15;
    k.ep_n[c] = 0;
    k.rw_n[c] = 0;
    // Without a check point in use there is no wall back to take profiles from.
    if (point) {
        collect_earth_pressure(c, last);
        collect_residual_water(c, last);
    }
    k.reaction[c][0] = areas[0].p1;
    k.reaction[c][1] = areas[0].p2;
    k.reaction[c][2] = areas[0].b;
    if (c != 2) return 0;
    int w = std::clamp(wave_tide_index, 0, 3);
    k.wave_n = 0;
    k.uplift_n = 1;
    k.uplift_p = 0.0;
    k.uplift_width = 0.0;
    if (point) {
        collect_wave_profile(last);
        k.uplift_p = ha[last].pu;
        k.uplift_width = std::fabs(lblock_front_x(last) - toe_points[last].x[0]);
    }
    k.uplift_sw = wave_conditions.uplift_off[w] + 1;
    k.resid_sw = wave_conditions.resid_water_off[w] + 1;
    // The name holds up to 15 bytes and always ends in its buffer.
    memset(k.wave_name, 0, sizeof k.wave_name);
    std::string name = cut_cp932(wave_conditions.tide_name[w], sizeof k.wave_name - 1);
    memcpy(k.wave_name, name.data(), name.size());
    k.wave_level_value = wave_conditions.tide_level[w];
    return 0;
}

int calc_lblock_rear_top(void) {
    double rear_x = -999.999;
    for (int b = 0; b < 20; b++) {
        if (block_table[b].shape != 5 || !block_takes_part(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int v = first; v < end; v++) {
            double x, y;
            blk_vertex(b, v, &x, &y);
            rear_x = std::max(rear_x, x);
        }
    }
    // The top of whatever stands on the rear edge of the L-shaped blocks.
    double top = -9999.999;
    for (int b = 0; b < 20; b++) {
        if (block_table[b].shape == 5 || !block_takes_part(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int v = first; v < end; v++) {
            double x, y;
            blk_vertex(b, v, &x, &y);
            if (std::fabs(x - rear_x) < 0.0001 && y > top) top = y;
        }
    }
    kl2_data.rear_top = top;
    return 0;
}

int write_kl2_file(void) {
    int slot = first_used_block(5);
    if (slot < 0) return -1;
    const BlockRec &blk = block_table[slot];
    const LBlockBody &l = blk.lblock;
    const Kl2Data &k = kl2_data;
    FILE *f = open_handover_file(".KL2");
    calc_lblock_rear_top();
    fprintf(f, "%.*s\n", static_cast<int>(sizeof project_name), project_name);
    fprintf(f, "%d\n", design_standard);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", wall_crown_y, wall_bottom_y, k.rear_top);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", water_levels[0], water_levels[1], water_levels[2]);
    if (kl2_surcharge_flag == 1) {
        const double *q = surcharge_zones.q[0];
        fprintf(f, "%1.3f,%1.3f,%1.3f\n", q[0], q[1], q[2]);
    } else {
        fprintf(f, "0.000,0.000,0.000\n");
    }
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", water_unit_weight, backfill.gamma[0][0], backfill.gamma[0][1]);
    fprintf(f, "%d\n", blk.subtype);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", l.wb[0], l.wh[0], l.wl[0]);
    fprintf(f, "%1.3f,%1.3f,%1.3f\n", l.wb[1], l.wh[1], l.wl[1]);
    if (blk.subtype == 3) {
        // The inclined front wall has no second footing part.
        fprintf(f, "0.000,0.000,%1.3f\n", l.ws[0]);
        fprintf(f, "0.000,0.000,0.000\n");
        fprintf(f, "%1.3f,%1.3f\n", l.wb[2], l.wh[2]);
    } else {
        fprintf(f, "%1.3f,%1.3f,%1.3f\n", l.wb[2], l.wh[2], l.ws[0]);
        fprintf(f, "%1.3f,%1.3f,%1.3f\n", l.wb[3], l.wh[3], l.ws[1]);
        fprintf(f, "0.000,0.000\n");
    }
    // The ordinary and the seismic intensity side by side at the ordinary
    // case's points.
    fprintf(f, "%d\n", k.ep_n[0]);
    for (int i = 0; i < k.ep_n[0]; i++) fprintf(f, "%1.3f,%1.3f,%1.3f\n", k.ep_level[0][i], k.ep_ph[0][i], k.ep_ph[1][i]);
    fprintf(f, "%d\n", k.ep_n[2]);
    for (int i = 0; i < k.ep_n[2]; i++) fprintf(f, "%1.3f,%1.3f\n", k.ep_level[2][i], k.ep_ph[2][i]);
    for (int c = 0; c <= 2; c += 2) {
        fprintf(f, "%d\n", k.rw_n[c]);
        for (int i = 0; i < k.rw_n[c]; i++) fprintf(f, "%1.3f,%1.3f\n", k.rw_level[c][i], k.rw_p[c][i]);
    }
    for (int c = 0; c < 3; c++) fprintf(f, "%1.3f,%1.3f,%1.3f\n", k.reaction[c][0], k.reaction[c][1], k.reaction[c][2]);
    fprintf(f, "%d\n", k.wave_n);
    for (int i = 0; i < k.wave_n; i++) fprintf(f, "%1.3f,%1.3f\n", k.wave_level[i], k.wave_p[i]);
    fprintf(f, "%d\n", k.uplift_n);
    for (int i = 0; i < k.uplift_n; i++) fprintf(f, "%1.3f,%1.3f\n", k.uplift_p, k.uplift_width);
    fprintf(f, "%d,%d\n", k.resid_sw, k.uplift_sw);
    fprintf(f, "%.*s\n", static_cast<int>(sizeof k.wave_name), k.wave_name);
    fprintf(f, "%1.3f\n", k.wave_level_value);
    fprintf(f, "%d\n", l.cells_across);
    fprintf(f, "%1.3f\n", l.cell_w_along[1] + l.wl[1]);
    close_text_file(f);
    return 0;
}
