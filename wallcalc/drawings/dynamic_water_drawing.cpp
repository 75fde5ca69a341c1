// The dynamic water pressure drawings of a seismic case, "M_DSU%1d%c.PZK" per
// check point: the section with, on the sea side, the parabola of the pressure
// on the wall face from the water level (or a submerged crown) down to the
// depth considered, its intensities at both ends, the direction it acts and
// its height, and a column of the water level, the check plane and the crown.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/report_file.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/point_letter.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/water_drawings.h"

namespace {

// The water level of the step: H.W.L., or L.W.L. when the step takes it.
double dsu_water_level(void) { return water_levels[dsa_at_lwl == 1 ? 1 : 0]; }

// A value label with its leader, from just beyond the diagram outward.
void draw_value(FILE *f, int x, int p, double value) {
    int c = pzk_char_size[0];
    pzk_line(f, x, p + c / 2, x, p + c / 2 + 8 * c, 0, 1, PZK_LEADER);
    char text[64];
    snprintf(text, sizeof text, "%7.3f kN/m\\U2", value);
    pzk_text(f, x - trunc_unit(0.2 * c), p + c / 2 + 8 * c - c / 2, c, c, 90, text);
}

}  // namespace

std::vector<CurvePoint> dsu_curve(const DsaPlane &s, double w, double crown, double k, double gw) {
    std::vector<CurvePoint> points;
    if (s.state == 0) return points;
    double bottom = w - s.y;
    double top = crown >= w ? w : crown;
    // Under a submerged crown the steps end above the crown less the height
    // below it, as the report counts that height.
    double end = crown >= w ? bottom : crown - s.y_diff;
    points.push_back({top, crown >= w ? 0.0 : s.p_top});
    // The steps go by repeated subtraction, as the curve has always been
    // traced; a depth that is not a finite number of steps draws no steps.
    if (std::isfinite(top) && std::isfinite(end) && top - end < 100000.0) {
        for (double z = top; z > end; z -= 0.01) {
            double depth = w - z;
            double p = depth > 0.0 && s.depth > 0.0 ? 0.875 * k * gw * std::sqrt(depth * s.depth) : 0.0;
            points.push_back({z, p});
        }
    }
    // The curve closes on the intensity the report gives at the depth considered.
    points.push_back({bottom, s.p});
    return points;
}

int get_dsu_width(void) {
    // Every drawing of the case keeps one layout; it is sized by the largest
    // intensity of the case, which is the deepest plane's, so that no diagram
    // runs past the room kept for it.
    pres_max = 0.0;
    for (int i = 0; i < check_point_count; i++) {
        if (dsu[i].state != 0 && dsu[i].p > pres_max) pres_max = dsu[i].p;
    }
    return 0;
}

int draw_dsu_levels(int i, FILE *f) {
    std::vector<PressureLevel> e(3);
    e[0].elevation = dsu_water_level();
    e[0].kind = 1;
    snprintf(e[0].label, sizeof e[0].label, "%s", dsa_at_lwl == 1 ? "L.W.L.  " : "H.W.L.  ");
    e[1].elevation = check_points[i].y;
    e[1].kind = 0;
    if (point_label_mode == 0) {
        snprintf(e[1].label, sizeof e[1].label, sj(" %c点    "), 'a' + i);
    } else {
        snprintf(e[1].label, sizeof e[1].label, "%.7s%d   ", point_prefix, i + 1);
    }
    e[2].elevation = wall_crown_y;
    e[2].kind = 2;
    snprintf(e[2].label, sizeof e[2].label, "%s", sj("天端高  "));
    return draw_pressure_levels(e, f);
}

int draw_dsu_pressure(int i, FILE *f) {
    const DsaPlane &s = dsu[i];
    int c = pzk_char_size[0];
    int ya = pres_base_y;
    if (s.state == 0) {
        pzk_text(f, pres_page_x(check_points[i].y), ya + 5 * c, c, c, 90, sj("動水圧は作用しない"));
        return 0;
    }
    double w = dsu_water_level();
    double zb = w - s.y;
    int xb = pres_page_x(zb);
    bool submerged_crown = wall_crown_y < w;
    double zt = submerged_crown ? wall_crown_y : w;
    int xt = pres_page_x(zt);
    pzk_line(f, xb, ya, xt, ya, 0, 1);
    double shown_height = s.y;
    if (submerged_crown) {
        int pt = ya + trunc_unit(s.p_top * pres_scale);
        pzk_line(f, xt, ya, xt, pt, 0, 1);
        draw_value(f, xt, pt, s.p_top);
        shown_height = s.y_diff;
    }
    std::vector<CurvePoint> curve = dsu_curve(s, w, wall_crown_y, seismic_coeffs[0], water_unit_weight);
    for (size_t k = 1; k < curve.size(); k++) {
        pzk_line(f, pres_page_x(curve[k - 1].z), ya + trunc_unit(curve[k - 1].p * pres_scale), pres_page_x(curve[k].z),
                 ya + trunc_unit(curve[k].p * pres_scale), 0, 1);
    }
    int pb = ya + trunc_unit(s.p * pres_scale);
    pzk_line(f, xb, pb, xb, ya, 0, 1);
    draw_value(f, xb, pb, s.p);

    // The direction in which the pressure acts: away from the wall.
    int xa = xb + trunc_unit(1.6 * 60);
    pzk_arrow(f, xa, ya, xa, ya + 300, 50, 30, 1);
    pzk_text_fields(f, xa - trunc_unit(0.2 * 60), ya + 300 - 30, 60, 60, 90, sj("作用方向"), 3, 2);

    // The height of the diagram on the wall side of the zero line.
    int d = xb - xt;
    int dy = ya - trunc_unit(0.7 * c);
    if (d <= 100) {
        pzk_line(f, xb, dy, xt, dy, 0, 1, PZK_DIMENSION);
    } else {
        pzk_arrow(f, xb, dy, xt, dy, 50, 30, 2, PZK_DIMENSION);
    }
    char text[64];
    snprintf(text, sizeof text, "%1.3f", shown_height);
    int t = (static_cast<int>(strlen(text)) * c) / 2;
    pzk_text(f, xb - (d - t) / 2, dy - trunc_unit(1.3 * c), c, c, 180, text);
    note_dimension_value(f, {xb, dy, xt, dy}, {xb, dy, xt, dy});
    pzk_line(f, xb, ya - trunc_unit(0.2 * c), xb, ya - trunc_unit(1.2 * c), 0, 1, PZK_DIMENSION);
    pzk_line(f, xt, ya - trunc_unit(0.2 * c), xt, ya - trunc_unit(1.2 * c), 0, 1, PZK_DIMENSION);
    return 0;
}

int draw_dsu_all(FILE *report) {
    int turn = read_drawing_option();
    begin_pressure_drawings();
    int k = 2 * tide_index + seismic_index;
    for (int i = 0; i < check_point_count; i++) {
        char name[32];
        snprintf(name, sizeof name, "M_DSU%1d%c.PZK", k, 'A' + i);
        pdt_place_drawing(report, 1, name);
        char title[256];
        const char *case_title = case_titles[k >= 0 && k < 4 ? k : 0];
        if (point_label_mode == 0) {
            snprintf(title, sizeof title, sj("《 動 水 圧 図 》 %s 〈%s点 %+7.3fm〉"), case_title, full_width_point_letter(i),
                     check_points[i].y);
        } else {
            snprintf(title, sizeof title, sj("《 動 水 圧 図 》 %s 〈%s%d %+7.3fm〉"), case_title, point_prefix, i + 1,
                     check_points[i].y);
        }
        FILE *f = begin_section_drawing(name, title, true);
        calc_section_bbox(0);
        get_dsu_width();
        // A drawing whose writing is dropped (a level of the continuous
        // calculation that a later level writes again) is not drawn.
        if (layout_dsu(0) == 0 && !output_discarded(f)) {
            draw_section_blocks(f, pres_origin_x, pres_sect_y, 0);
            draw_dsu_levels(i, f);
            draw_dsu_pressure(i, f);
        }
        finish_section_drawing(f, name, turn);
    }
    return 0;
}
