// Puts the process-wide records into the state a design case expects before
// its steps run: every case starts from the inputs as read, whatever the
// previous case changed in them.
#include "wallcalc/driver/case_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/read_condition.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "common/wave_rwl.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"

int surch_zone_active[3];
int surch_partial_n;
BackfillSoil saved_backfill;
CheckPoint saved_check_points[15];

namespace {

// The load cases by intensity column of the zones.
const char *const kZoneCaseNames[5] = {"常時 L.W.L.", "地震時 L.W.L.", "常時 H.W.L.", "地震時 H.W.L.", "引き波時"};

// True when one of the cases computed takes intensity column c: cases 0 to 3
// their own columns, every wave-receding tide level (cases 4 to 6) column 4.
bool column_computed(int c, const std::vector<int> &cases) {
    for (int k : cases) {
        if (std::min(k, 4) == c) return true;
    }
    return false;
}

bool carries_load(double q) { return std::fabs(q) >= 0.0001; }

// "ゾーン n (各行の n 番目の値)": the zone as the condition file lists it.
void zone_name(char *out, size_t size, int i) {
    snprintf(out, size, sj("上載荷重のゾーン %d (各行の %d 番目の値)"), i + 1, i + 1);
}

}  // namespace

void surcharge_zone_order(int order[3]) {
    const SurchargeZones &z = surcharge_zones;
    for (int i = 0; i < 3; i++) order[i] = i;
    auto before = [&z](int a, int b) {
        if (z.x_from[a] != z.x_from[b]) return z.x_from[a] < z.x_from[b];
        if (z.x_to[a] != z.x_to[b]) return z.x_to[a] < z.x_to[b];
        for (int c = 0; c < 5; c++) {
            if (z.q[a][c] != z.q[b][c]) return z.q[a][c] < z.q[b][c];
        }
        return false;
    };
    std::stable_sort(order, order + 3, before);
}

bool zone_has_length(int i) { return surcharge_zones.x_to[i] - surcharge_zones.x_from[i] >= 0.0001; }

void check_surcharge_zones(const std::vector<int> &cases) {
    const SurchargeZones &z = surcharge_zones;
    const char *file = jkn_file_title();
    char text[600], name[96];
    // A negative surcharge would lower the earth pressure it stands for.
    for (int i = 0; i < 3; i++) {
        for (int c = 0; c < 5; c++) {
            if (!(z.q[i][c] < 0.0)) continue;
            zone_name(name, sizeof name, i);
            snprintf(text, sizeof text, sj("%s の %d 行目: %s の%sの荷重強度 %.3f kN/m2 が負です。上載荷重は 0 以上で指定して下さい。"),
                     file, kZoneLoadLines[c], name, sj(kZoneCaseNames[c]), z.q[i][c]);
            fatal_error(text);
        }
    }
    const double beta = round_to_unit(backfill.beta, 0.001, 0);
    for (int i = 0; i < 3; i++) {
        for (int c = 0; c < 5; c++) {
            if (!carries_load(z.q[i][c]) || !column_computed(c, cases)) continue;
            zone_name(name, sizeof name, i);
            if (beta != 0.0) {
                // On sloping ground the first zone is spread over the whole
                // ground and the others are dropped: a load given there
                // would vanish from the calculation without a word.
                if (i == 0) continue;
                snprintf(text, sizeof text,
                         sj("%s の %d 行目: %s の%sに荷重 %.3f kN/m2 があります。地表面が傾斜している (β = %.3f°) "
                            "ため、上載荷重はゾーン 1 の荷重を背後地盤の全体に作用させて計算し、ゾーン 2・3 の荷重は"
                            "用いません。荷重をゾーン 1 にまとめて下さい。"),
                         file, kZoneLoadLines[c], name, sj(kZoneCaseNames[c]), z.q[i][c], backfill.beta);
                fatal_error(text);
            }
            // A zone whose end is not past its start would give a load of
            // negative or no width.
            if (zone_has_length(i)) continue;
            snprintf(text, sizeof text,
                     sj("%s の %d・%d 行目: %s の範囲 %.3f ～ %.3f m は終点が始点より先にありませんが、%d 行目の"
                        "%sに荷重 %.3f kN/m2 があります。"),
                     file, kZoneStartLine, kZoneEndLine, name, z.x_from[i], z.x_to[i], kZoneLoadLines[c],
                     sj(kZoneCaseNames[c]), z.q[i][c]);
            fatal_error(text);
        }
    }
}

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
