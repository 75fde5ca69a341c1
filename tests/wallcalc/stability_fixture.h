// Shared set-up of the stability tests: the process-wide records that the
// stability step and its reports read, reset to a small known case, with
// helpers for blocks, surcharge runs and force names.
#pragma once
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/driver/switch_files.h"

// Tests use at most two check points, so that the work arrays of any test of
// this program (allocated for at least one point plus the spare) hold them.
inline void ensure_plane_work() {
    if (g != nullptr) return;
    int keep = check_point_count;
    check_point_count = 2;
    alloc_plane_work();
    check_point_count = keep;
}

struct RunSpec {
    double xs, ys, xe, ye, q;
};

// Replaces the surcharge runs of the case and sizes the piece arrays of both
// check points for them, as the per-case set-up does.
inline void set_runs(const std::vector<RunSpec> &runs) {
    int n = static_cast<int>(runs.size());
    auto fresh = [n](double **p) {
        free(*p);
        *p = static_cast<double *>(calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(double)));
    };
    SurchargeRuns &r = jsk_runs;
    for (double **a : {&r.xs, &r.ys, &r.xe, &r.ye, &r.q}) fresh(a);
    r.n = n;
    for (int i = 0; i < n; i++) {
        r.xs[i] = runs[i].xs;
        r.ys[i] = runs[i].ys;
        r.xe[i] = runs[i].xe;
        r.ye[i] = runs[i].ye;
        r.q[i] = runs[i].q;
    }
    for (int i = 0; i < 2; i++) {
        SurchargeOnWall &w = jk[i];
        for (double **a : {&w.q, &w.b, &w.v, &w.xv, &w.mv, &w.h, &w.yh, &w.mh}) fresh(a);
        w.n = 0;
    }
}

// A rectangle block in slot b from (x0, y0) to (x1, y1), its corners
// clockwise with y upward.
inline void set_rectangle(int b, double x0, double y0, double x1, double y1) {
    BlockRec &r = block_table[b];
    r = BlockRec{};
    r.shape = 1;
    const double xs[4] = {x0, x0, x1, x1};
    const double ys[4] = {y0, y1, y1, y0};
    for (int k = 0; k < 4; k++) {
        r.poly.vx[10 + k] = xs[k];
        r.poly.vy[10 + k] = ys[k];
    }
}

inline void set_force(int k, int column, const char *utf8_name, double v, double h, double x, double y) {
    ExtForce &e = ext_forces[k][column];
    e = ExtForce{};
    snprintf(e.name, sizeof e.name, "%s", sj(utf8_name));
    e.v = v;
    e.h = h;
    e.x = x;
    e.y = y;
}

// One check point 'a' at x 0 on the plane -10, friction 0.6, its wall back
// topped at x 10; port standard, L.W.L. ordinary case, no loads, no forces,
// no runs, with-surcharge stability switch on.
inline void reset_stability_state() {
    ensure_plane_work();
    for (BlockRec &b : block_table) {
        b = BlockRec{};
        b.shape = -1;
    }
    check_point_count = 1;
    for (int i = 0; i < 2; i++) {
        g[i] = ForceSummary{};
        f[i] = StabilityResult{};
        sg[i] = OtherForceSet{};
        check_points[i] = CheckPoint{};
        check_points[i].x = 0.0;
        check_points[i].y = -10.0;
        check_points[i].mu = 0.6;
        check_points[i].ep_count = 2;
        check_points[i].ep_x[0] = check_points[i].ep_x[1] = 10.0;
        check_points[i].ep_y[0] = 2.5;
        check_points[i].ep_y[1] = -10.0;
    }
    set_runs({});
    for (int i = 0; i < 2; i++) jk[i].sum_v = jk[i].sum_mv = jk[i].sum_h = jk[i].sum_mh = 0.0;
    tide_index = seismic_index = wave_mode = wave_tide_index = 0;
    for (int &s : case_switches) s = 1;
    design_standard = 1;
    dyn_water_consider = 0;
    memset(seismic_coeffs, 0, sizeof seismic_coeffs);
    seismic_coeffs[2] = 0.15;
    memset(force_counts, 0, sizeof force_counts);
    for (auto &row : ext_forces) {
        for (ExtForce &e : row) e = ExtForce{};
    }
    base_width_flag = 0;
    base_width_value = 0.0;
    stability_with_wall_surch = 1;
    bearing_with_wall_surch = 0;
    point_label_mode = 0;
    safety_factors = SafetyFactors{};
    safety_factors.sliding[0] = 1.2;
    safety_factors.sliding[1] = 1.0;
    safety_factors.overturning[0] = 1.2;
    safety_factors.overturning[1] = 1.1;
    const int stamp[6] = {24, 5, 6, 7, 8, 9};
    memcpy(run_stamp, stamp, sizeof run_stamp);
    snprintf(data_file_name, sizeof data_file_name, "%s", "TEST");
    const char *const titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉", "〈地震時 H.W.L.〉"};
    for (int k = 0; k < 4; k++) snprintf(case_titles[k], sizeof case_titles[k], "%s", sj(titles[k]));
    snprintf(point_prefix, sizeof point_prefix, "%s", "Sec.");
    snprintf(wave_conditions.tide_name[0], sizeof wave_conditions.tide_name[0], "%s", "TIDE1");
}
