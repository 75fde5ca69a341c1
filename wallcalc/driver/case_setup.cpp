// Puts the process-wide records into the state a design case expects before
// its steps run: every case starts from the inputs as read, whatever the
// previous case changed in them.
#include "wallcalc/driver/case_setup.h"

#include <cmath>
#include <cstring>

#include "common/rounding.h"
#include "common/wave_rwl.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"

int surch_zone_active[3];
int surch_partial_n;
BackfillSoil saved_backfill;
CheckPoint saved_check_points[15];

int prepare_surcharge_zones(void) {
    SurchargeZones &z = surcharge_zones;
    surch_partial_n = 0;
    int active = 0;
    for (int i = 0; i < 3; i++) {
        // The ordinary and seismic cases of a tide level look at the same
        // columns, so both see the same acting zones.
        double q_a, q_b;
        if (wave_mode != 0) {
            q_a = q_b = z.q[i][4];
        } else if (tide_index == 0) {
            q_a = z.q[i][0];
            q_b = z.q[i][1];
        } else {
            q_a = z.q[i][2];
            q_b = z.q[i][3];
        }
        bool all_zero = std::fabs(z.x_from[i]) < 0.0001 && std::fabs(z.x_to[i]) < 0.0001 && std::fabs(q_a) < 0.0001 &&
                        std::fabs(q_b) < 0.0001;
        surch_zone_active[i] = all_zero ? 0 : 1;
        active += surch_zone_active[i];
    }
    surch_partial_n = active >= 2 ? 1 : 0;
    // On a sloping ground surface the surcharge acts as one zone over the
    // whole ground behind the wall.
    if (round_to_unit(backfill.beta, 0.001, 0) != 0.0) {
        surch_partial_n = 0;
        z.x_from[0] = 0.0;
        z.x_to[0] = 999.0;
        for (int i = 1; i < 3; i++) {
            z.x_from[i] = 0.0;
            z.x_to[i] = 0.0;
            for (int c = 0; c < 5; c++) z.q[i][c] = 0.0;
        }
    }
    return 0;
}

int calc_wave_rwl(void) {
    water_levels[2] = wave_rwl_level(wave_rwl_rule, wave_conditions.tide_level[wave_tide_index], water_levels[0],
                                     water_levels[1], water_levels[2], rwl_decimals);
    if (setrwl_flag == 1) water_levels[2] = setrwl_levels[wave_tide_index];
    return 0;
}

int clear_plane_loads(void) {
    for (int i = 0; i < check_point_count; i++) g[i] = ForceSummary{};
    // The conversion detail is cleared but for the representative points, the
    // bottom vertices and the weight sum, which the conversion sets itself.
    // Only the check points in use are ever converted; the records of the
    // others keep their zeros.
    int points = check_point_count < 15 ? check_point_count : 15;
    for (int i = 0; i < points; i++) {
        for (auto &layer : mrd_conv[i]) {
            for (MrdConv &c : layer) {
                c.npoly = 0;
                memset(c.npts, 0, sizeof c.npts);
                memset(c.x, 0, sizeof c.x);
                memset(c.z, 0, sizeof c.z);
                memset(c.terms, 0, sizeof c.terms);
                memset(c.aux, 0, sizeof c.aux);
                memset(c.area, 0, sizeof c.area);
                memset(c.gam, 0, sizeof c.gam);
                memset(c.area_gam, 0, sizeof c.area_gam);
                c.width = c.w = c.ray_x = c.ray_z = 0.0;
                c.m = 0;
                memset(c.q, 0, sizeof c.q);
                memset(c.b, 0, sizeof c.b);
                memset(c.qb, 0, sizeof c.qb);
                memset(c.xs, 0, sizeof c.xs);
                c.sum_qb = 0.0;
            }
        }
    }
    return 0;
}

int save_restore_inputs(int flag) {
    if (flag == 0) {
        saved_backfill = backfill;
        memcpy(saved_check_points, check_points, sizeof saved_check_points);
    } else {
        backfill = saved_backfill;
        memcpy(check_points, saved_check_points, sizeof saved_check_points);
    }
    return 0;
}

int clear_bearing_work(BearingWork *areas) {
    for (int v = 0; v < 2; v++) {
        BearingWork &a = areas[v];
        a.p1 = a.p2 = a.width = a.b = a.x = a.e = a.theta = 0.0;
        a.reaction_case = 0;
        a.computed = 0;
        for (int s = 0; s < 5; s++) {
            a.b1[s] = a.p11[s] = a.p21[s] = 0.0;
            a.b2[s] = a.p12[s] = a.p22[s] = 0.0;
            a.qa1[s] = a.qa2[s] = 0.0;
            // The finite-upper-layer values go with the rest: a variant whose
            // reaction is cancelled must not show an earlier case's values.
            a.qg[s] = a.l1[s] = a.l2[s] = 0.0;
            a.judge[s] = 0;
            a.method[s] = 0;
        }
    }
    return 0;
}
