// Dynamic water pressure of the seismic cases: the Westergaard parabola over the
// water depth in front of the wall, less the part above a submerged crown, at
// every check plane. Results go to dsu and the pdw/mpdw pair of g (read by the
// stability check and the hand-over values) and to "VOK%1d2DSA.PDT".
#include "wallcalc/loads/dynamic_water_pressure.h"

#include <cmath>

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

namespace {

double round3(double v) { return round_to_unit(v, 0.001, 0); }

// The water level of the step and the water depth over the ground in front of
// the wall (the wall bottom, or the given ground level).
double dsa_water_level(void) { return water_levels[dsa_at_lwl]; }
double dsa_water_depth(void) {
    double ground = dyn_ground_mode == 0 ? wall_bottom_y : dyn_ground_level;
    return dsa_water_level() - ground;
}

}  // namespace

double westergaard_intensity(double k, double gw, double depth, double y) {
    return round3(0.875 * k * gw * std::sqrt(depth * y));
}

double westergaard_resultant(double k, double gw, double depth, double y) {
    return round3(0.5833333333333334 * k * gw * std::sqrt(depth) * std::pow(y, 1.5));
}

int calc_dsa_planes(void) {
    double w = dsa_water_level();
    double h = dsa_water_depth();
    double crown = wall_crown_y;
    double k = seismic_coeffs[0];
    double gw = water_unit_weight;
    for (int i = 0; i < check_point_count; i++) {
        DsaPlane &s = dsu[i];
        ForceSummary &sum = g[i];
        s.depth = h;
        double y = w - check_points[i].y;
        // Below the ground level in front of the wall there is no water: the
        // pressure stops at the ground and its resultant rises by the offset.
        if (std::fabs(y - h) >= 0.0001 && y > h) {
            s.offset = y - h;
            y = h;
        } else {
            s.offset = 0.0;
        }
        s.y = y;
        // No water depth (a ground level at or above the water, as with no
        // block in use) gives no pressure, never the root of a negative number.
        if (y < 0.00001 || h <= 0.0) {
            s.state = 0;
            s.p = 0.0;
            sum.pdw = 0.0;
            sum.mpdw = 0.0;
            continue;
        }
        s.p = westergaard_intensity(k, gw, h, y);
        s.pf = westergaard_resultant(k, gw, h, y);
        s.arm = round3(0.4 * y + s.offset);
        s.m = round3(s.pf * s.arm);
        if (crown >= w) {
            s.state = 1;
            sum.pdw = s.pf;
            sum.mpdw = s.m;
            continue;
        }
        // A submerged crown: the water above it moves freely, so the parabola
        // of that depth is taken off, acting higher by the rest of the depth.
        s.state = 2;
        s.y_top = w - crown;
        s.y_diff = y - s.y_top;
        s.p_top = westergaard_intensity(k, gw, h, s.y_top);
        s.pf_top = westergaard_resultant(k, gw, h, s.y_top);
        s.arm_top = round3(0.4 * s.y_top + s.y_diff + s.offset);
        s.m_top = round3(s.pf_top * s.arm_top);
        sum.pdw = s.pf - s.pf_top;
        sum.mpdw = s.m - s.m_top;
    }
    return 0;
}

int write_dsa_lines(FILE *report) {
    pdt_heading(report, 1, sj("動水圧の算定"));
    pdt_place(report, 0, sj("1行.PFM"));
    pdt_heading(report, 2, sj("動水圧"));
    pdt_place_with_drawing(report, 0, "VOK_DS0.PFM", "VOK_DS0.PZK");
    pdt_field(report, 3, "%6.3f", seismic_coeffs[0]);
    pdt_field(report, 4, "%6.3f", water_unit_weight);
    pdt_field(report, 5, "%6.3f", dsa_water_depth());
    pdt_heading(report, 2, sj("動水圧の合力及び作用点"));
    pdt_place_with_drawing(report, 0, "VOK_DS1.PFM", "VOK_DS1.PZK");
    pdt_heading(report, 2, sj("動水圧合力及びモーメント"));
    for (int i = 0; i < check_point_count; i++) {
        const DsaPlane &s = dsu[i];
        std::string label = point_plane_label(i);
        if (s.state == 0) {
            pdt_place(report, 0, sj("3行.PFM"));
            pdt_field(report, 1, "  %s", label.c_str());
            pdt_field(report, 2, "%s", sj("    この検討面で動水圧は作用しない"));
            continue;
        }
        bool crown = s.state == 2;
        pdt_place_with_drawing(report, 0, crown ? "VOK_DS3.PFM" : "VOK_DS2.PFM", crown ? "VOK_DS3.PZK" : "VOK_DS2.PZK");
        pdt_field(report, 0, "%s", label.c_str());
        pdt_field(report, 2, "%6.3f", seismic_coeffs[0]);
        pdt_field(report, 3, "%6.3f", water_unit_weight);
        pdt_field(report, 4, "%6.3f", s.depth);
        pdt_field(report, 5, "%6.3f", s.y);
        pdt_field(report, 6, "%7.3f", s.p);
        pdt_field(report, 7, "%7.3f", s.pf);
        pdt_field(report, 8, "%7.3f", s.arm);
        pdt_field(report, 9, "%8.3f", s.m);
        if (crown) {
            pdt_field(report, 10, "%6.3f", s.y_top);
            pdt_field(report, 11, "%7.3f", s.p_top);
            pdt_field(report, 12, "%7.3f", s.pf_top);
            pdt_field(report, 13, "%7.3f", s.arm_top);
            pdt_field(report, 14, "%8.3f", s.m_top);
            pdt_field(report, 15, "%7.3f", g[i].pdw);
            pdt_field(report, 16, "%8.3f", g[i].mpdw);
            pdt_field(report, 17, "%6.3f", s.y_diff);
        }
        if (std::fabs(s.offset) > 0.0001) pdt_field(report, crown ? 18 : 10, "+ %6.3f", s.offset);
    }
    return 0;
}

int calc_dsa(void) {
    int k = 2 * tide_index + seismic_index;
    char name[32], title[128];
    snprintf(name, sizeof name, "VOK%1d2DSA.PDT", k);
    snprintf(title, sizeof title, sj("動水圧　　　　　 %s"), case_titles[k]);
    FILE *report = begin_report(name, title);
    calc_dsa_planes();
    write_dsa_lines(report);
    pdt_figure_title(report, 2, sj("動水圧図"));
    draw_dsu_all(report);
    pdt_end(report);
    close_text_file(report);
    return 0;
}
