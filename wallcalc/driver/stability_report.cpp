// The stability report of a design case, "VOK%1d5ANT.PDT": per check point the
// forces and moments on its plane, their totals and the sliding and overturning
// (or eccentricity) checks against the required factors; then the same with
// the surcharge on the wall where it is to be shown; then the external-force
// summary drawings. Marks in f which checks it printed.
#include <cmath>
#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/stability.h"

namespace {

// A force or moment column that does not apply to a row.
const char *const kForceDash = "─────";
const char *const kMomentDash = "──────";

bool has_dyn_water_row(void) { return seismic_index == 1 && dyn_water_consider == 1 && wave_mode == 0; }

// The values of a load row: field 02 and 04 the vertical force and its moment,
// 03 and 05 the horizontal force and its moment; a column given as null
// prints dashes.
void write_load_values(FILE *r, const double *v, const double *mv, const double *h, const double *mh) {
    const double *columns[4] = {v, h, mv, mh};
    for (int c = 0; c < 4; c++) {
        bool force = c < 2;
        if (columns[c] != nullptr) {
            pdt_field(r, c + 2, force ? "%10.3f" : "%12.3f", *columns[c]);
        } else {
            pdt_field(r, c + 2, "%s", sj(force ? kForceDash : kMomentDash));
        }
    }
}

// One load row of the stability check's own loads (label in UTF-8).
void write_load_row(FILE *r, const char *label, const double *v, const double *mv, const double *h,
                    const double *mh) {
    pdt_place(r, 0, "VOK_AN01.PFM");
    pdt_field(r, 1, "%s", sj(label));
    write_load_values(r, v, mv, h, mh);
}

}  // namespace

int write_ant_pdt(void) {
    int k = case_number();
    int ecc_mode = design_standard >= 3 ? 1 : 0;
    char name[32];
    snprintf(name, sizeof name, "VOK%1d5ANT.PDT", k);
    std::string title = case_report_title("壁体の安定検討　 %s", "壁体の安定検討　　[引波時 %s]");
    FILE *r = begin_report(name, title.c_str());
    pdt_heading(r, 1, sj("壁体の安定検討"));
    pdt_place(r, 1, sj("1行.PFM"));
    if (ecc_mode == 0) {
        pdt_place(r, 0, "VOK_ANT0.PFM");
    } else {
        pdt_place(r, 0, "VOK_ANT1.PFM");
        pdt_field(r, 1, "%s", seismic_index == 0 ? "  6" : "  3");
    }
    for (int i = 0; i < check_point_count; i++) {
        write_ant_point(i, r, 0, 0, ecc_mode);
        f[i].checked = 1;
        f[i].checked_surch = 0;
    }

    int last = check_point_count - 1;
    if (stability_with_wall_surch == 0 && bearing_with_wall_surch == 1) {
        // The bearing step alone uses the surcharge on the wall: its forces at
        // the wall bottom are documented, without a check.
        if (last >= 0 && jk[last].n > 0) write_ant_point(last, r, 1, 1, ecc_mode);
    } else if (stability_with_wall_surch == 1) {
        for (int i = 0; i < check_point_count; i++) {
            if (jk[i].n <= 0) continue;
            f[i].checked_surch = 1;
            write_ant_point(i, r, 0, 1, ecc_mode);
        }
    }

    pdt_figure_title(r, 1, sj("外力総括図"));
    for (int i = 0; i < check_point_count; i++) {
        char drawing[32];
        snprintf(drawing, sizeof drawing, "M_GZM%1d%c.PZK", k, 'A' + i);
        pdt_place_drawing(r, 1, drawing);
    }
    pdt_end(r);
    close_text_file(r);
    return 0;
}

int write_ant_point(int i, FILE *r, int bearing_only, int with_surch, int ecc_mode) {
    const ForceSummary &s = g[i];
    const StabilityResult &res = f[i];
    const SurchargeOnWall &w = jk[i];
    const OtherForceSet &o = sg[i];
    const bool seismic = seismic_index == 1;
    const bool wave = wave_mode != 0;
    const int nforces = case_force_count();
    const int c = force_case_column();

    // The reservation counts every other force of the case, also one that
    // does not act on this plane and is not printed.
    int rows = 4 + (has_dyn_water_row() ? 1 : 0) + (wave ? 2 : 0) + (with_surch == 1 ? 1 : 0) + nforces + 5;
    if (bearing_only != 1) rows += ecc_mode == 1 ? 14 : 8;
    pdt_reserve(r, rows);
    pdt_place(r, 0, sj("3行.PFM"));
    const char *note = "";
    if (with_surch == 1) {
        note = "  壁体上の上載荷重を考慮した場合";
    } else if (w.n > 0 && (stability_with_wall_surch != 0 || bearing_with_wall_surch != 0)) {
        note = "  壁体上の上載荷重を考慮しない場合";
    }
    pdt_field(r, 2, "  %s%s", point_plane_label(i).c_str(), sj(note));
    pdt_place(r, 0, "VOK_AN00.PFM");

    write_load_row(r, "土       圧         ", &s.pv, &s.mpv, &s.ph, &s.mph);
    write_load_row(r, "残 留 水 圧         ", nullptr, nullptr, &s.pw, &s.mpw);
    write_load_row(r, "壁 体 重 量         ", &s.w, &s.mw, seismic ? &s.wh : nullptr, seismic ? &s.mwh : nullptr);
    write_load_row(r, "浮       力         ", &s.fw, &s.mfw, nullptr, nullptr);
    if (has_dyn_water_row()) write_load_row(r, "動 水 圧            ", nullptr, nullptr, &s.pdw, &s.mpdw);
    if (wave) {
        write_load_row(r, "引 き 波 波 力      ", nullptr, nullptr, &s.pn, &s.mpn);
        write_load_row(r, "負 の 揚 圧 力      ", &s.pun, &s.mpun, nullptr, nullptr);
    }
    if (with_surch == 1) {
        write_load_row(r, "上 載 荷 重         ", &w.sum_v, &w.sum_mv, seismic ? &w.sum_h : nullptr,
                       seismic ? &w.sum_mh : nullptr);
    }

    for (int k = 0; k < nforces; k++) {
        if (std::fabs(o.v[k]) < 0.0001 && std::fabs(o.h[k]) < 0.0001) continue;
        pdt_place(r, 0, "VOK_AN01.PFM");
        pdt_field(r, 1, "%-20s", ext_forces[k][c].name);
        bool v_on = std::fabs(o.v[k]) > 0.0001;
        bool h_on = std::fabs(o.h[k]) > 0.0001;
        write_load_values(r, v_on ? &o.v[k] : nullptr, v_on ? &o.mv[k] : nullptr, h_on ? &o.h[k] : nullptr,
                          h_on ? &o.mh[k] : nullptr);
    }

    const double tv = with_surch == 1 ? s.tot_v : s.tot0_v;
    const double th = with_surch == 1 ? s.tot_h : s.tot0_h;
    const double tmv = with_surch == 1 ? s.tot_mv : s.tot0_mv;
    const double tmh = with_surch == 1 ? s.tot_mh : s.tot0_mh;
    pdt_place(r, 0, "VOK_AN02.PFM");
    pdt_field(r, 1, "%10.3f", tv);
    pdt_field(r, 2, "%10.3f", th);
    pdt_field(r, 3, "%12.3f", tmv);
    pdt_field(r, 4, "%12.3f", tmh);
    if (bearing_only == 1) return 0;

    const int v = with_surch == 1 ? 1 : 0;
    const int sc = seismic_index == 1 ? 1 : 0;
    const double need_slide = safety_factors.sliding[sc];
    pdt_place(r, 0, "VOK_AN03.PFM");
    pdt_field(r, 0, "%10.3f", tv);
    pdt_field(r, 1, "%10.3f", th);
    pdt_field(r, 2, "%5.3f", check_points[i].mu);
    pdt_field(r, 3, "%7.3f", res.fs_slide[v]);
    pdt_field(r, 4, "%4.2f", need_slide);
    bool out = res.fs_slide[v] < need_slide;
    pdt_field(r, 5, "%s", out ? "OUT" : "OK ");
    pdt_field(r, 6, "%s", sj(out ? "＜ " : "≧ "));

    if (ecc_mode == 0) {
        const double need_turn = safety_factors.overturning[sc];
        pdt_place(r, 0, "VOK_AN04.PFM");
        pdt_field(r, 7, "%12.3f", tmv);
        pdt_field(r, 8, "%12.3f", tmh);
        pdt_field(r, 9, "%7.3f", res.fs_turn[v]);
        pdt_field(r, 10, "%4.2f", need_turn);
        out = res.fs_turn[v] < need_turn;
        pdt_field(r, 11, "%s", out ? "OUT" : "OK ");
        pdt_field(r, 12, "%s", sj(out ? "＜ " : "≧ "));
        return 0;
    }
    pdt_place(r, 0, "VOK_AN05.PFM");
    pdt_field(r, 0, "%10.3f", tv);
    pdt_field(r, 7, "%12.3f", tmv);
    pdt_field(r, 8, "%12.3f", tmh);
    pdt_field(r, 9, "%6.3f", res.xr[v]);
    pdt_field(r, 10, "%6.3f", res.width[v]);
    pdt_field(r, 11, "%6.3f", res.ecc[v]);
    pdt_field(r, 12, "%6.3f", res.ecc_limit[v]);
    pdt_field(r, 13, "%s", seismic_index == 0 ? "  6" : "  3");
    out = res.ecc_limit[v] < std::fabs(res.ecc[v]);
    pdt_field(r, 14, "%s", out ? "OUT" : "OK ");
    pdt_field(r, 15, "%s", sj(out ? "＞ " : "≦ "));
    pdt_field(r, 16, "%6.3f", std::fabs(res.ecc[v]));
    return 0;
}
