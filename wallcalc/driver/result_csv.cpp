// The per-case result CSV files: "VOKRES.CSV" with the stability and bearing
// verdict values of every check point and ground section, and "VOKHSK.CSV"
// with the loads and reaction of the eccentric inclined load check at the
// wall bottom. The first computed case of a run creates them, every later
// case appends its block.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/result_files.h"

namespace {

FILE *open_case_csv(const char *name, int first_done) {
    if (first_done == 0) return create_text_file(name);
    return append_text_file(name);
}

// The tide level of the case being written.
double case_tide_level(void) {
    if (wave_mode == 1) return wave_conditions.tide_level[wave_tide_index];
    return tide_index == 0 ? water_levels[1] : water_levels[0];
}

const char *case_tide_name(void) { return wave_conditions.tide_name[wave_tide_index]; }

// The check planes that exist; with no check point in use the wall-bottom
// values are written as zeros rather than read from a point that is not there.
int last_point(void) { return check_point_count >= 1 && check_point_count <= 15 ? check_point_count - 1 : -1; }

void write_section_line(FILE *out, int s, const BearingWork &a, double y) {
    const GroundSection &g = ground_sections[s];
    double d1 = y - g.ds[0];
    double d2 = y - g.ds[0] - g.dn[0];
    switch (g.ground_type) {
    case 1:
        fprintf(out, "0,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8d\n", d1, a.qa1[s],
                a.p11[s], a.method[s]);
        break;
    case 2:
        fprintf(out, "1,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8d\n", d1, a.qa1[s], a.p11[s], d2,
                a.qa2[s], a.p12[s], a.method[s]);
        break;
    case 3:
        fprintf(out, "2,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8d\n", y - g.dn[0],
                a.qa2[s], a.p12[s], a.method[s]);
        break;
    case 4:
        fprintf(out, "3,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,%8d\n", d1, a.qa1[s], a.p11[s], d2,
                a.qa2[s], a.p12[s], a.method[s]);
        break;
    case 5:
        // SCP-improved ground keeps its capacity in the second-layer slot.
        fprintf(out, "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,%8d\n", d1, a.qa2[s],
                a.p11[s], a.method[s]);
        break;
    default:
        break;
    }
}

}  // namespace

int write_res_csv(int first_done, BearingWork *areas) {
    FILE *out = open_case_csv("VOKRES.CSV", first_done);
    if (first_done == 0) {
        fprintf(out, "%4d,%4d,%4d,%4d,%4d,\"%s\"\n", check_point_count, section_count, design_standard - 1,
                bearing_with_wall_surch, stability_with_wall_surch, data_file_name);
    }
    int s = seismic_index;
    int last = last_point();
    int points = last + 1;
    fprintf(out, "%d\n", case_number());
    fprintf(out, "%8.3f\n", case_tide_level());
    if (wave_mode == 1) {
        fprintf(out, "%s\n", case_tide_name());
    } else {
        fprintf(out, "%s\n", tide_index == 0 ? "L.W.L." : "H.W.L.");
    }
    for (int j = 0; j < points; j++) {
        fprintf(out, "%8.3f,%8.3f,%4d,%4d\n", check_points[j].x, check_points[j].y, f[j].checked, f[j].checked_surch);
    }
    for (int j = 0; j < points; j++) {
        const StabilityResult &r = f[j];
        for (int v = 0; v < 2; v++) {
            // The road and river standard checks the eccentricity in place of
            // the overturning factor.
            if (design_standard >= 3) {
                fprintf(out, "%8.3f,%8.3f,%8.3f,%8.3f\n", r.fs_slide[v], safety_factors.sliding[s], r.ecc_limit[v],
                        std::fabs(r.ecc[v]));
            } else {
                fprintf(out, "%8.3f,%8.3f,%8.3f,%8.3f\n", r.fs_slide[v], safety_factors.sliding[s], r.fs_turn[v],
                        safety_factors.overturning[s]);
            }
        }
    }
    fprintf(out, "%d,%d\n", areas[0].computed, areas[1].computed);
    double y = last >= 0 ? check_points[last].y : 0.0;
    fprintf(out, "%8.3f,%8.3f,%8.3f\n", y, areas[0].p1, safety_factors.toe_pressure[s]);
    if (areas[1].computed == 1) fprintf(out, "%8.3f,%8.3f,%8.3f\n", y, areas[1].p1, safety_factors.toe_pressure[s]);
    for (int sec = 0; sec < section_count && sec < 5; sec++) {
        for (int v = 0; v < 2; v++) {
            if (areas[v].computed == 0) continue;
            write_section_line(out, sec, areas[v], y);
        }
    }
    close_text_file(out);
    return 0;
}

int write_hsk_csv(int first_done, BearingWork *areas) {
    FILE *out = open_case_csv("VOKHSK.CSV", first_done);
    if (first_done == 0) {
        int cases = 0;
        for (int k = 0; k < 4; k++) cases += case_switches[k] == 1 ? 1 : 0;
        if (wave_conditions.receding_on == 1) {
            for (int w = 0; w < 3; w++) cases += wave_conditions.tide_used[w] == 1 ? 1 : 0;
        }
        fprintf(out, "%s\n", sj("Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ"));
        fprintf(out, "%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"\n", design_standard - 1, cases,
                section_count == 0 ? 1 : section_count, run_stamp[0], run_stamp[1], run_stamp[2], run_stamp[3],
                run_stamp[4], run_stamp[5], data_file_name);
    }
    int last = last_point();
    ForceSummary sums{};
    StabilityResult stab{};
    if (last >= 0) {
        sums = g[last];
        stab = f[last];
    }
    const char *name = wave_mode == 1 ? case_tide_name() : (tide_index == 0 ? "L.W.L" : "H.W.L");
    for (int v = 0; v < 2; v++) {
        const BearingWork &a = areas[v];
        fprintf(out, "%d,%d,%d,%1.3f,%s\n", case_number(), v, a.computed, case_tide_level(), name);
        double vert = v == 0 ? sums.tot0_v : sums.tot_v;
        double horz = v == 0 ? sums.tot0_h : sums.tot_h;
        // The resultant's distance from the edge where the larger reaction acts.
        double x = a.b / 2.0;
        if (a.reaction_case == 0 || a.reaction_case == 1) x = a.x;
        if (a.reaction_case == 3 || a.reaction_case == 4) x = a.x_rev;
        fprintf(out, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0,0,0,45\n", vert, horz, stab.width[v], a.b, x,
                a.e, a.p1, a.p2, safety_factors.eccentric_load[seismic_index]);
    }
    close_text_file(out);
    return 0;
}
