// The stability step of a design case, for every check point: the base width
// on its check plane, the surcharge lying on the wall above it, the buoyancy as
// an upward force, the other external forces, the totals with and without the
// surcharge on the wall and from them the sliding and overturning factors (or
// the eccentricity check of the road and river standard) into g, jk, sg and f.
#include "wallcalc/driver/stability.h"

#include <cmath>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/driver/switch_files.h"

namespace {

double rnd(double value, int mode) { return round_to_unit(value, 0.001, mode); }

// A ratio of the stability check; a zero divisor gives 0, as does a quotient
// too large to be a number, which would otherwise stop the rounding.
double check_ratio(double num, double den, int mode) {
    if (den == 0.0) return 0.0;
    double q = num / den;
    if (!std::isfinite(q)) return 0.0;
    return rnd(q, mode);
}

}  // namespace

int force_case_column(void) {
    if (wave_mode != 0) return 2;
    return tide_index == 0 ? seismic_index : 3 + seismic_index;
}

int case_force_count(void) {
    int n = force_counts[force_case_column()];
    return n < 0 ? 0 : (n > 10 ? 10 : n);
}

int calc_ant_points(void) {
    for (int i = 0; i < check_point_count; i++) {
        calc_base_width(i);
        calc_jsk_forces(i);
        turn_buoyancy_sign(i);
        sum_point_forces(i);
    }
    return write_gai_pdt();
}

int calc_base_width(int i) {
    const CheckPoint &cp = check_points[i];
    double xmin = 9999.999;
    double xmax = -9999.999;
    for (int b = 0; b < 20; b++) {
        const BlockRec &blk = block_table[b];
        if (cp.related_blocks[b] == 0 || blk.shape < 0) continue;
        // A polygon of fewer than three vertices has no outline.
        if (blk.shape == 0 && blk.poly.n < 3) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int k = first; k < end; k++) {
            double x, y;
            blk_vertex(b, k, &x, &y);
            if (std::fabs(y - cp.y) >= 0.0001) continue;
            if (x <= xmin) xmin = x;
            if (x >= xmax) xmax = x;
        }
    }
    StabilityResult &r = f[i];
    r.width[0] = r.width[1] = xmax - xmin;
    if (base_width_flag != 0) {
        r.width[0] = r.width[1] = base_width_value;
        return 0;
    }
    // The eccentricity check and the base reaction under the last plane need
    // the width; the sliding and overturning factors of an upper plane do not.
    if (r.width[0] < 0.0001 && (design_standard >= 3 || i == check_point_count - 1)) {
        fatal_error(sj("底面幅が計算できません。処理を中止します。"));
    }
    return 0;
}

int calc_jsk_forces(int i) {
    const CheckPoint &cp = check_points[i];
    const SurchargeRuns &r = jsk_runs;
    SurchargeOnWall &w = jk[i];
    w.sum_v = w.sum_mv = w.sum_h = w.sum_mh = 0.0;
    // The wall back's top: surcharge left of it stands on the wall.
    double back_x = cp.ep_x[0];
    double kh = seismic_coeffs[2];
    int k = 0;
    for (int j = 0; j < r.n; j++) {
        w.q[k] = w.b[k] = w.v[k] = w.xv[k] = w.mv[k] = w.h[k] = w.yh[k] = w.mh[k] = 0.0;
        if (std::fabs(r.q[j]) < 0.0001) continue;
        if (!(back_x > r.xs[j])) continue;
        double x_end = r.xe[j];
        double y_end = r.ye[j];
        if (back_x < r.xe[j]) {
            // The run goes on behind the wall: the piece ends at the back line.
            x_end = back_x;
            y_end = rnd(r.ys[j] + (r.ye[j] - r.ys[j]) / (r.xe[j] - r.xs[j]) * (back_x - r.xs[j]), 0);
        }
        w.q[k] = r.q[j];
        w.b[k] = x_end - r.xs[j];
        w.v[k] = rnd((x_end - r.xs[j]) * r.q[j], 0);
        w.xv[k] = rnd((x_end + r.xs[j]) * 0.5 - cp.x, 0);
        w.mv[k] = rnd(w.v[k] * w.xv[k], 0);
        w.sum_v += w.v[k];
        w.sum_mv += w.mv[k];
        if (seismic_index == 1) {
            // The inertia of the surcharge acts at the mean level of its piece.
            w.h[k] = rnd(kh * w.v[k], 0);
            w.yh[k] = rnd((y_end + r.ys[j]) / 2.0 - cp.y, 0);
            w.mh[k] = rnd(w.h[k] * w.yh[k], 0);
            w.sum_h += w.h[k];
            w.sum_mh += w.mh[k];
        }
        k++;
    }
    w.n = k;
    return 0;
}

int turn_buoyancy_sign(int i) {
    // The seismic case of a tide level finds the buoyancy its ordinary case
    // already turned (the sums are cleared per tide level, not per case); it
    // turns it only when that ordinary case is not studied.
    bool turn = seismic_index == 0;
    if (seismic_index == 1 && tide_index >= 0 && tide_index <= 1) turn = case_switches[2 * tide_index] != 1;
    if (!turn) return 0;
    ForceSummary &s = g[i];
    // A zero buoyancy stays 0 rather than becoming -0, which would print "-0.000".
    if (s.fw != 0.0) s.fw = -s.fw;
    if (s.mfw != 0.0) s.mfw = -s.mfw;
    return 0;
}

int sum_point_forces(int i) {
    const CheckPoint &cp = check_points[i];
    ForceSummary &s = g[i];
    if (wave_mode == 0) s.pn = s.mpn = s.pun = s.mpun = 0.0;
    s.tot_v = s.pv + s.w + s.fw + s.pun;
    s.tot_h = s.ph + s.pw + s.wh + s.pn;
    s.tot_mv = s.mpv + s.mw + s.mfw + s.mpun;
    s.tot_mh = s.mph + s.mpw + s.mwh + s.mpn;
    if (seismic_index > 0 && dyn_water_consider == 1 && wave_mode == 0) {
        s.tot_h += s.pdw;
        s.tot_mh += s.mpdw;
    }

    OtherForceSet &o = sg[i];
    o = OtherForceSet{};
    int c = force_case_column();
    int n = case_force_count();
    for (int k = 0; k < n; k++) {
        const ExtForce &e = ext_forces[k][c];
        // Vertical forces act on every plane.
        if (e.v != 0.0) {
            o.v[k] = e.v;
            o.xv[k] = rnd(e.x - cp.x, 0);
            o.mv[k] = rnd(o.v[k] * o.xv[k], 0);
        }
        // A horizontal force acts on the planes below it and on the one it
        // stands on (within 0.0001 m either way).
        if (e.h != 0.0 && e.y - cp.y > -0.0001) {
            o.h[k] = e.h;
            o.yh[k] = rnd(e.y - cp.y, 0);
            o.mh[k] = rnd(o.h[k] * o.yh[k], 0);
        }
        s.tot_v += o.v[k];
        s.tot_h += o.h[k];
        s.tot_mv += o.mv[k];
        s.tot_mh += o.mh[k];
    }

    s.tot0_v = s.tot_v;
    s.tot0_h = s.tot_h;
    s.tot0_mv = s.tot_mv;
    s.tot0_mh = s.tot_mh;
    const SurchargeOnWall &w = jk[i];
    for (int k = 0; k < w.n; k++) {
        s.tot_v += w.v[k];
        s.tot_h += w.h[k];
        s.tot_mv += w.mv[k];
        s.tot_mh += w.mh[k];
    }
    calc_ant_factors(i);
    return 0;
}

int calc_ant_factors(int i) {
    const ForceSummary &s = g[i];
    StabilityResult &r = f[i];
    const double mu = check_points[i].mu;
    const double tv[2] = {s.tot0_v, s.tot_v};
    const double th[2] = {s.tot0_h, s.tot_h};
    const double tmv[2] = {s.tot0_mv, s.tot_mv};
    const double tmh[2] = {s.tot0_mh, s.tot_mh};
    for (int v = 0; v < 2; v++) {
        // Safety factors are truncated: a factor is never shown larger than it is.
        r.fs_slide[v] = check_ratio(mu * tv[v], th[v], 1);
        if (design_standard < 3) {
            r.fs_turn[v] = check_ratio(tmv[v], tmh[v], 1);
            continue;
        }
        // Road and river standard: the resultant's point of action and its
        // eccentricity from the middle of the base, e rounded away from zero
        // and its limit truncated, so that the check errs on the safe side.
        r.xr[v] = check_ratio(tmv[v] - tmh[v], tv[v], 0);
        r.ecc[v] = rnd(r.width[v] / 2.0 - r.xr[v], 2);
        r.ecc_limit[v] = rnd(r.width[v] / (seismic_index == 0 ? 6.0 : 3.0), 1);
    }
    return 0;
}
