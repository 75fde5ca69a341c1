// Keeps the results of each computed case for the result summaries, and of
// each continuous level for its CSV files and graphs.
#include <cstring>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_work.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/run_driver.h"

namespace {

// The seven columns that the load steps fill, with their moments.
void load_columns(const ForceSummary &s, double force[7], double moment[7]) {
    // The order must match COL_PH to COL_PDW, the first seven columns of the enum, because both
    // callers use the position here as the column number. A swap in only one of them would file a
    // load under another heading.
    const double fv[7] = {s.ph, s.pv, s.pw, s.w, s.wh, s.fw, s.pdw};
    const double mv[7] = {s.mph, s.mpv, s.mpw, s.mw, s.mwh, s.mfw, s.mpdw};
    // The sizes come from the local arrays: force and moment are pointers inside this function, so
    // their own sizeof would copy too little.
    memcpy(force, fv, sizeof fv);
    memcpy(moment, mv, sizeof mv);
}

// The totals on the check plane without (0) and with (1) the surcharge on the
// wall.
void copy_totals(const ForceSummary &s, double h[2], double v[2], double mh[2], double mv[2]) {
    h[0] = s.tot0_h;
    v[0] = s.tot0_v;
    mh[0] = s.tot0_mh;
    mv[0] = s.tot0_mv;
    h[1] = s.tot_h;
    v[1] = s.tot_v;
    mh[1] = s.tot_mh;
    mv[1] = s.tot_mv;
}

}  // namespace

// Takes a snapshot of the shared records f, g, jk, sg and the two work areas, so it has to run
// after the steps of case k and before the next case clears them. k runs from 0 to 6, as
// case_number() gives it.
void copy_case_result(int k, const BearingWork *areas) {
    CaseResult &r = case_results[k];
    r.index = k;
    // Case numbers are 2 x tide + seismic, so 0 and 1 belong to L.W.L., held in water_levels[1],
    // and 2 and 3 to H.W.L. in water_levels[0].
    if (k <= 1) {
        r.level = water_levels[1];
    } else if (k <= 3) {
        r.level = water_levels[0];
    } else {
        // Case 5, for example, is wave slot 1. Only these cases set the name; the others leave it
        // untouched.
        r.level = wave_conditions.tide_level[wave_tide_index];
        snprintf(r.name, sizeof r.name, "%s", wave_conditions.tide_name[wave_tide_index]);
    }
    // This is the level as read, since calc_wave_rwl may have overwritten water_levels[2] by now.
    r.rwl = saved_rwl;
    r.hwl = water_levels[0];
    r.lwl = water_levels[1];
    for (int j = 0; j < check_point_count; j++) {
        const StabilityResult &st = f[j];
        const ForceSummary &s = g[j];
        r.flags[j][0] = st.checked;
        r.flags[j][1] = st.checked_surch;
        double force[7], moment[7];
        load_columns(s, force, moment);
        for (int c = 0; c < 7; c++) {
            r.force[c][j] = force[c];
            r.moment[c][j] = moment[c];
        }
        r.force[COL_Q][j] = jk[j].sum_v;
        r.moment[COL_Q][j] = jk[j].sum_mv;
        r.force[COL_QH][j] = jk[j].sum_h;
        r.moment[COL_QH][j] = jk[j].sum_mh;
        // The negative wave pressure and uplift stand only in the wave-receding cases.
        bool wave = k >= 4;
        r.force[COL_PN][j] = wave ? s.pn : 0.0;
        r.moment[COL_PN][j] = wave ? s.mpn : 0.0;
        r.force[COL_PUN][j] = wave ? s.pun : 0.0;
        r.moment[COL_PUN][j] = wave ? s.mpun : 0.0;
        double pk = 0, mpk = 0, pkh = 0, mpkh = 0;
        // The ten entries are added up, so the summaries get one vertical and one horizontal sum
        // per check point.
        for (int e = 0; e < 10; e++) {
            pk += sg[j].v[e];
            mpk += sg[j].mv[e];
            pkh += sg[j].h[e];
            mpkh += sg[j].mh[e];
        }
        r.force[COL_PK][j] = pk;
        r.moment[COL_PK][j] = mpk;
        r.force[COL_PKH][j] = pkh;
        r.moment[COL_PKH][j] = mpkh;
        // Kept with the case because check_points is working data that save_restore_inputs can set
        // back.
        r.mu[j] = check_points[j].mu;
        for (int v = 0; v < 2; v++) {
            r.fs_slide[j][v] = st.fs_slide[v];
            r.fs_turn[j][v] = st.fs_turn[v];
            r.ecc[j][v] = st.ecc[v];
            r.ecc_limit[j][v] = st.ecc_limit[v];
        }
        copy_totals(s, r.sum_h[j], r.sum_v[j], r.sum_mh[j], r.sum_mv[j]);
    }
    for (int v = 0; v < 2; v++) {
        const BearingWork &a = areas[v];
        r.computed[v] = a.computed;
        r.p1[v] = a.p1;
        r.p2[v] = a.p2;
        r.b[v] = a.b;
        r.e[v] = a.e;
        r.x[v] = a.x;
        r.theta[v] = a.theta;
        for (int s = 0; s < 5; s++) {
            // Both layers are copied whatever the ground type: for type 5, bearing_parts pairs the
            // first-layer spread with qa2.
            r.b1[v][s] = a.b1[s];
            r.p11[v][s] = a.p11[s];
            r.p21[v][s] = a.p21[s];
            r.b2[v][s] = a.b2[s];
            r.p12[v][s] = a.p12[s];
            r.p22[v][s] = a.p22[s];
            r.qa1[v][s] = a.qa1[s];
            r.qa2[v][s] = a.qa2[s];
            r.qg[v][s] = a.qg[s];
            r.l1[v][s] = a.l1[s];
            r.l2[v][s] = a.l2[s];
            r.judge[v][s] = a.judge[s];
            r.method[v][s] = a.method[s];
        }
    }
}

// Fills one half of step m, chosen by seismic_index, so a level needs an ordinary and a seismic
// call to be complete. trs_table must already hold more than m steps.
void copy_trs_step(int m, const BearingWork *areas) {
    TrsStep &t = trs_table[m];
    int c = seismic_index;
    t.level = cont_level;
    // Unlike the case results, a step keeps the residual level in force now, not the one as read.
    t.rwl = water_levels[2];
    t.hwl = water_levels[0];
    t.lwl = water_levels[1];
    for (int j = 0; j < check_point_count; j++) {
        const StabilityResult &st = f[j];
        const ForceSummary &s = g[j];
        for (int v = 0; v < 2; v++) {
            t.fs_slide[c][j][v] = st.fs_slide[v];
            t.fs_turn[c][j][v] = st.fs_turn[v];
        }
        double force[7], moment[7];
        load_columns(s, force, moment);
        // Only the seven load columns are written; COL_Q and those after it are not set here.
        for (int col = 0; col < 7; col++) {
            t.force[col][c][j] = force[col];
            t.moment[col][c][j] = moment[col];
        }
        copy_totals(s, t.sum_h[c][j], t.sum_v[c][j], t.sum_mh[c][j], t.sum_mv[c][j]);
    }
    for (int v = 0; v < 2; v++) {
        const BearingWork &a = areas[v];
        // The condition index comes before the variant here, whereas CaseResult has the variant
        // alone.
        t.p1[c][v] = a.p1;
        t.p2[c][v] = a.p2;
        t.b[c][v] = a.b;
        t.e[c][v] = a.e;
        t.x[c][v] = a.x;
        for (int s = 0; s < 5; s++) {
            t.b1[c][v][s] = a.b1[s];
            t.p11[c][v][s] = a.p11[s];
            t.p21[c][v][s] = a.p21[s];
            t.b2[c][v][s] = a.b2[s];
            t.p12[c][v][s] = a.p12[s];
            t.p22[c][v][s] = a.p22[s];
            t.qa1[c][v][s] = a.qa1[s];
            t.qa2[c][v][s] = a.qa2[s];
        }
    }
}
