// The negative wave pressure on the wall front above every check plane and the
// negative uplift under it, from the profile of the wave-receding case: partial
// triangles and rectangles into ha, the pn/mpn and pun/mpun pairs of g for the
// stability check, and the report "VOK%1d2HAT.PDT".
#include "wallcalc/loads/negative_wave_step.h"

#include <cmath>
#include <string>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/water_drawings.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/loads/load_steps.h"
#include "wallcalc/loads/wave_profile.h"

namespace {

double round3(double v) { return round_to_unit(v, 0.001, 0); }

// One row of a force table: a triangle (half intensity times height) or a
// rectangle (intensity times height), with its arm and moment.
struct ForceRow {
    bool triangle;
    double p, h, force, arm, moment;
};

// The heading of the first check point's section, or the gap before the others'.
void begin_point_section(int i, FILE *report, const char *heading) {
    if (i == 0) {
        pdt_heading(report, 2, heading);
        pdt_place(report, 0, sj("1行.PFM"));
        pdt_place(report, 0, sj("1行Z.PFM"));
    } else {
        pdt_place(report, 0, sj("2行Z.PFM"));
    }
}

// The one-line note of a check point without force: the label, then the reason.
void write_point_note(int i, FILE *report, int field, const char *heading, const char *reason) {
    begin_point_section(i, report, heading);
    pdt_field(report, field, "  %s    %s", point_plane_label(i).c_str(), reason);
}

}  // namespace

int write_hat_wave(FILE *report) {
    const HatWave &hw = hat_wave;
    pdt_heading(report, 2, sj("波  長"));
    if (wave_conditions.wavelength_given[wave_tide_index] == 0) {
        pdt_place(report, 0, "WUP_HT01.PFM");
        pdt_field(report, 0, "%7.3f", hw.length);
        pdt_field(report, 1, "%6.3f", hw.depth_h);
        pdt_field(report, 2, "%6.3f", hw.period);
    } else {
        pdt_place(report, 0, "WUP_HT02.PFM");
        pdt_field(report, 0, "%7.3f", hw.length);
    }
    pdt_heading(report, 2, sj("設計波高"));
    pdt_place(report, 0, "WUP_HT03.PFM");
    pdt_field(report, 0, "%6.3f", hw.height);
    char text[128];
    if (hw.state == 0) {
        snprintf(text, sizeof text, sj("波圧強度  (重複波 h=%6.3fm ＞ 2H=%6.3fm)"), hw.depth_d, 2.0 * hw.height);
        pdt_heading(report, 2, text);
        // The composer finds this fixed figure from column 25.
        fputs("$0  WUP_HT17.PFM        WUP_HT17.PZK\n", report);
        pdt_field(report, 0, "%6.3f", water_unit_weight);
        pdt_field(report, 1, "%6.3f", hw.depth_h);
        pdt_field(report, 2, "%6.3f", hw.height);
        pdt_field(report, 3, "%7.3f", hw.length);
        pdt_field(report, 4, "%6.3f", hw.delta0);
        pdt_field(report, 5, "%7.3f", hw.p_trough);
        pdt_field(report, 6, "%7.3f", hw.p_bed);
    } else {
        if (wave_conditions.formula == 0) {
            pdt_heading(report, 2, sj("波圧強度"));
        } else {
            snprintf(text, sizeof text, sj("波圧強度  (砕波 h=%6.3fm ≦ 2H=%6.3fm)"), hw.depth_d, 2.0 * hw.height);
            pdt_heading(report, 2, text);
        }
        pdt_place(report, 0, "WUP_HT18.PFM");
        pdt_field(report, 0, "%6.3f", water_unit_weight);
        pdt_field(report, 1, "%6.3f", hw.height);
        pdt_field(report, 2, "%7.3f", hw.p_break);
    }
    return 0;
}

int calc_hat_force(int i, FILE *report) {
    HatPlane &h = ha[i];
    ForceSummary &sum = g[i];
    double y = check_points[i].y;
    sum.pn = 0.0;
    sum.mpn = 0.0;
    ForceRow rows[16];
    int nrows = 0;
    for (int k = 0; k < h.n_above; k++) {
        double top = h.z[k][0];
        double hk = top - h.z[k][1];
        if (h.kind[k] == 3) {
            // A linear segment is two triangles, each with the full intensity
            // of one end; an end without intensity gives none.
            for (int e = 0; e < 2; e++) {
                if (h.p[k][e] < 0.00001) continue;
                h.f[k][e] = round3(h.p[k][e] * 0.5 * hk);
                double arm = round3(top - (e + 1) * hk / 3.0 - y);
                rows[nrows++] = {true, h.p[k][e], hk, h.f[k][e], arm, round3(arm * h.f[k][e])};
            }
        } else {
            h.f[k][0] = round3(hk * h.p[k][0]);
            double arm = round3((top + h.z[k][1]) / 2.0 - y);
            rows[nrows++] = {false, h.p[k][0], hk, h.f[k][0], arm, round3(arm * h.f[k][0])};
        }
    }
    for (int r = 0; r < nrows; r++) {
        sum.pn += rows[r].force;
        sum.mpn += rows[r].moment;
    }
    const char *heading = sj("波圧合力及びモーメント");
    if (!(std::fabs(sum.pn) >= 0.0001)) {
        write_point_note(i, report, 1, heading, sj("この検討面で波圧は作用しない"));
        sum.pn = 0.0;
        sum.mpn = 0.0;
        return -1;
    }
    pdt_reserve(report, nrows + (i == 0 ? 6 : 5));
    begin_point_section(i, report, heading);
    pdt_field(report, 0, "  %s", point_plane_label(i).c_str());
    pdt_place(report, 0, "WUP_HT19.PFM");
    for (int r = 0; r < nrows; r++) {
        const ForceRow &row = rows[r];
        pdt_place(report, 0, "WUP_HT20.PFM");
        pdt_field(report, 1, "%2d", r + 1);
        if (row.triangle) {
            pdt_field(report, 2, sj("1/2×%8.3f×%7.3f "), row.p, row.h);
        } else {
            pdt_field(report, 2, sj("     %8.3f×%7.3f "), row.p, row.h);
        }
        pdt_field(report, 3, "%10.3f", row.force);
        pdt_field(report, 4, "%8.3f", row.arm);
        pdt_field(report, 5, "%12.3f", row.moment);
    }
    pdt_place(report, 0, "WUP_HT21.PFM");
    pdt_field(report, 1, "%10.3f", sum.pn);
    pdt_field(report, 2, "%12.3f", sum.mpn);
    return 0;
}

int write_hat_uplift(FILE *report) {
    const HatWave &hw = hat_wave;
    double s = wave_conditions.tide_level[wave_tide_index];
    pdt_heading(report, 2, sj("揚圧力強度"));
    if (hw.state == 0) {
        pdt_place(report, 0, "WUP_HT28.PFM");
        pdt_field(report, 1, "%6.3f", water_unit_weight);
        pdt_field(report, 2, "%6.3f", hw.height);
        pdt_field(report, 3, "%6.3f", s - wall_bottom_y);
        pdt_field(report, 4, "%7.3f", hw.length);
        pdt_field(report, 5, "%7.3f", hw.pu);
    } else {
        pdt_place(report, 0, "WUP_HT29.PFM");
        pdt_field(report, 1, "%6.3f", water_unit_weight);
        pdt_field(report, 2, "%6.3f", hw.height);
        pdt_field(report, 3, "%7.3f", hw.pu);
    }
    pdt_place(report, 0, sj("2行.PFM"));
    return 0;
}

int calc_hat_uplift(int i, FILE *report) {
    HatPlane &h = ha[i];
    ForceSummary &sum = g[i];
    double xf = toe_points[i].x[0];
    double b = toe_points[i].x[1] - xf;
    sum.pun = 0.0;
    sum.mpun = 0.0;
    const char *heading = sj("揚圧力及びモーメント");
    if (std::fabs(b) < 0.0001) {
        write_point_note(i, report, 0, heading, sj("この検討面で負の揚圧力は考慮しない"));
        h.pu = 0.0;
        return -1;
    }
    if (!(h.pu >= 0.00001)) {
        write_point_note(i, report, 0, heading, sj("この検討面で負の揚圧力は作用しない"));
        h.pu = 0.0;
        return -1;
    }
    // The triangle has pu at the front toe and 0 at the rear toe; its force
    // takes the width whichever side the rear toe lies on, its centroid stays
    // a third of the way from the front toe.
    double width = std::fabs(b);
    double pu_force = round3(width * 0.5 * h.pu);
    double arm = round3(b / 3.0 + xf - check_points[i].x);
    double moment = round3(arm * pu_force);
    sum.pun = pu_force;
    sum.mpun = moment;
    pdt_reserve(report, i == 0 ? 6 : 5);
    begin_point_section(i, report, heading);
    pdt_field(report, 0, "  %s", point_plane_label(i).c_str());
    pdt_place(report, 0, "WUP_HT36.PFM");
    pdt_field(report, 1, sj("1/2×%8.3f×%7.3f "), h.pu, width);
    pdt_field(report, 2, "%10.3f", pu_force);
    pdt_field(report, 3, "%8.3f", arm);
    pdt_field(report, 4, "%10.3f", moment);
    return 0;
}

int calc_hat(void) {
    int w = wave_tide_index;
    char name[32], title[128];
    snprintf(name, sizeof name, "VOK%1d2HAT.PDT", 4 + w);
    snprintf(title, sizeof title, sj("負圧及び負の揚圧力[引波時 %s]"), cut_cp932(wave_conditions.tide_name[w], 15).c_str());
    FILE *report = begin_report(name, title);
    pdt_heading(report, 1, sj("負の波圧及び揚圧力の算定"));
    pdt_place(report, 1, sj("1行.PFM"));
    calc_hat_wave();
    calc_hat_profile();
    write_hat_wave(report);
    for (int i = 0; i < check_point_count; i++) calc_hat_force(i, report);
    pdt_place(report, 0, sj("2行.PFM"));
    write_hat_uplift(report);
    if (wave_conditions.uplift_off[w] == 1) {
        pdt_heading(report, 2, sj("揚圧力及びモーメント"));
        pdt_place(report, 0, sj("1行.PFM"));
        pdt_place(report, 0, sj("1行.PFM"));
        pdt_field(report, 0, "%s", sj("   揚圧力は考慮しない。"));
        // The uplift pairs stay at the zero of the tide level's clearing.
        for (int i = 0; i < check_point_count; i++) {
            g[i].pun = 0.0;
            g[i].mpun = 0.0;
        }
    } else {
        for (int i = 0; i < check_point_count; i++) calc_hat_uplift(i, report);
    }
    pdt_figure_title(report, 2, sj("波圧強度図"));
    draw_zhat_all(report);
    pdt_end(report);
    close_text_file(report);
    return 0;
}
