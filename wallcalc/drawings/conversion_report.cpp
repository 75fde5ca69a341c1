// The "上載荷重の算定" sections of the earth-pressure report: per selected layer
// end the failure angles of the layers above it and the conversion of the load
// on the ground into one uniform surcharge, from the surcharge runs of the
// surface (surcharge conversion) or from the embankment polygons and surcharge
// pieces that the earth-pressure step kept (embankment-load conversion).
#include <cmath>
#include <cstdio>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/loads/earth_pressure_records.h"

namespace {

// The heading and the overview form with its fixed figure of the case.
void write_section_head(FILE *report, const char *ordinary_form, const char *seismic_form) {
    pdt_heading(report, 2, sj("上載荷重の算定"));
    if (seismic_index == 1) {
        pdt_place_with_drawing(report, 0, seismic_form, "VOK_JK01.PZK");
    } else {
        pdt_place_with_drawing(report, 0, ordinary_form, "VOK_JK00.PZK");
    }
}

// The point label of a block: "a点 < -10.000m 面 >", under rule 0 with the
// level of the layer end.
void write_end_label(FILE *report, int i, int j) {
    const CheckPoint &p = check_points[i];
    char label[400];
    if (point_label_mode == 0) {
        snprintf(label, sizeof label, sj("%c点 <%+8.3fm 面 >"), 'a' + i, p.y);
    } else {
        snprintf(label, sizeof label, sj("%s%d <%+8.3fm 面 >"), point_prefix, i + 1, p.y);
    }
    std::string text = label;
    if (surch_w_rule == 0) {
        snprintf(label, sizeof label, sj("   土層レベル[%+8.3fm]"), p.ep_y[j]);
        text += label;
    }
    pdt_field(report, 2, "  %s", text.c_str());
}

// The three-line form with the label, then the table of the layers from the
// wall-back top down to the layer end with their failure angles.
void write_layer_table(FILE *report, int i, int j) {
    const CheckPoint &p = check_points[i];
    pdt_place(report, 0, sj("3行.PFM"));
    if (surch_w_rule != 2) write_end_label(report, i, j);
    pdt_place(report, 2, "VOK_JK02.PFM");
    pdt_table_head(report, "VOK_JK02.PFM");
    for (int k = 0; k < j; k++) {
        if (std::fabs(p.ep_y[k] - p.ep_y[k + 1]) < 0.0001) continue;
        int deg, min;
        double sec;
        split_angle(conversion_zeta_degrees(i, j, k), &deg, &min, &sec);
        pdt_place(report, 0, "VOK_JK03.PFM");
        pdt_field(report, 1, "%3d", k + 1);
        pdt_field(report, 2, "%+8.3fm", p.ep_y[k + 1]);
        pdt_field(report, 3, sj("%3d°%2d′%5.2f″"), deg, min, sec);
    }
    pdt_table_end(report);
}

// The surcharge part of an embankment-load conversion.
void write_mrd_surcharge(FILE *report, const MrdConv &c) {
    if (c.sum_qb <= 0.0001) {
        pdt_place(report, 0, sj("3行.PFM"));
        pdt_field(report, 1, "%s", sj("   (上載荷重の換算)"));
        pdt_field(report, 2, "%s", sj("     上載荷重は作用しない"));
        return;
    }
    pdt_reserve(report, c.m + 5);
    pdt_place(report, 0, sj("2行.PFM"));
    pdt_field(report, 1, "%s", sj("   (上載荷重の換算)"));
    pdt_place(report, 2, "VOK_MR10.PFM");
    pdt_table_head(report, "VOK_MR10.PFM");
    for (int p = 0; p < c.m; p++) {
        pdt_place(report, 0, "VOK_MR11.PFM");
        pdt_field(report, 1, "%8.3f", c.q[p]);
        pdt_field(report, 2, "%9.5f", c.b[p]);
        pdt_field(report, 3, "%10.4f", c.qb[p]);
    }
    pdt_place(report, 0, "VOK_MR12.PFM");
    pdt_field(report, 1, "%10.4f", c.sum_qb);
    pdt_table_end(report);
}

// The soil-load part: every polygon with its vertex terms and area, then the
// weights of the polygons.
void write_mrd_soil(FILE *report, const MrdConv &c) {
    if (c.sum_area_gam <= 0.0001) {
        pdt_place(report, 0, sj("3行.PFM"));
        pdt_field(report, 1, "%s", sj("   (土荷重の換算)"));
        pdt_field(report, 2, "%s", sj("     土荷重は作用しない"));
        return;
    }
    for (int k = 0; k < c.npoly; k++) {
        pdt_reserve(report, c.npts[k] + 5);
        if (k == 0) {
            pdt_place(report, 0, sj("2行.PFM"));
            pdt_field(report, 1, "%s", sj("   (土荷重の換算)"));
        } else {
            pdt_place(report, 0, sj("1行.PFM"));
        }
        pdt_place(report, 2, "VOK_MR02.PFM");
        pdt_table_head(report, "VOK_MR02.PFM");
        for (int v = 0; v < c.npts[k]; v++) {
            pdt_place(report, 0, "VOK_MR03.PFM");
            if (v == 0) pdt_field(report, 1, "%3d", k + 1);
            pdt_field(report, 2, "%8.4f", c.x[k][v]);
            pdt_field(report, 3, "%8.4f", c.z[k][v]);
            pdt_field(report, 4, "%16.8f", c.terms[k][v]);
        }
        pdt_place(report, 0, "VOK_MR05.PFM");
        pdt_field(report, 1, "%16.8f", c.aux[k]);
        pdt_field(report, 2, "%16.9f", c.area[k]);
        pdt_table_end(report);
    }
    pdt_reserve(report, c.npoly + 4);
    pdt_place(report, 0, sj("1行.PFM"));
    pdt_place(report, 2, "VOK_MR06.PFM");
    pdt_table_head(report, "VOK_MR06.PFM");
    for (int k = 0; k < c.npoly; k++) {
        pdt_place(report, 0, "VOK_MR07.PFM");
        pdt_field(report, 1, "%3d", k + 1);
        pdt_field(report, 2, "%16.9f", c.area[k]);
        pdt_field(report, 3, "%8.3f", c.gam[k]);
        pdt_field(report, 4, "%10.4f", c.area_gam[k]);
    }
    pdt_place(report, 0, "VOK_MR08.PFM");
    pdt_field(report, 1, "%10.4f", c.sum_area_gam);
    pdt_table_end(report);
}

}  // namespace

int write_mrd_report(FILE *report) {
    write_section_head(report, "VOK_MR00.PFM", "VOK_MR01.PFM");
    for (const ConversionEnd &e : select_conversion_ends()) {
        const MrdConv &c = mrd_conv[e.point][e.end - 1][1];
        pdt_reserve(report, e.end + 4);
        write_layer_table(report, e.point, e.end);
        write_mrd_surcharge(report, c);
        write_mrd_soil(report, c);
        pdt_place(report, 0, sj("2行.PFM"));
        pdt_field(report, 1, "%s", sj("   (換算後の等分布荷重)"));
        pdt_place(report, 2, "VOK_MR09.PFM");
        pdt_field(report, 1, "%10.4f", c.sum_area_gam);
        pdt_field(report, 2, "%10.4f", c.sum_qb);
        pdt_field(report, 3, "%8.4f", c.width);
        pdt_field(report, 4, "%10.4f", c.w);
    }
    return 0;
}

int write_jsk_report(FILE *report) {
    write_section_head(report, "VOK_JK00.PFM", "VOK_JK01.PFM");
    for (const ConversionEnd &e : select_conversion_ends()) {
        int i = e.point, j = e.end;
        double x0 = check_points[i].ep_x[0];
        double x1 = d[i].x_end[j - 1];
        std::vector<SurchargePiece> pieces = cut_surcharge_pieces(x0, x1);
        double sum_qb = 0.0;
        for (const SurchargePiece &p : pieces) sum_qb += p.qb;
        // The width and load the earth pressure was given: no width when the
        // failure line reaches the top level at or in front of the wall back,
        // and the converted load as the step worked it out from the zones.
        double width = x1 > x0 ? x1 - x0 : 0.0;
        double w = d[i].w[j - 1][1];
        pdt_reserve(report, j + 9 + static_cast<int>(pieces.size()));
        write_layer_table(report, i, j);
        pdt_place(report, 0, sj("1行.PFM"));
        pdt_place(report, 0, "VOK_JK05.PFM");
        pdt_table_head(report, "VOK_JK05.PFM");
        for (size_t p = 0; p < pieces.size(); p++) {
            pdt_place(report, 0, "VOK_JK06.PFM");
            pdt_field(report, 0, "%3d", static_cast<int>(p) + 1);
            pdt_field(report, 1, "%8.3f", pieces[p].q);
            pdt_field(report, 2, "%9.5f", pieces[p].b);
            pdt_field(report, 3, "%10.4f", pieces[p].qb);
        }
        pdt_place(report, 0, "VOK_JK07.PFM");
        pdt_field(report, 0, "%9.5f", width);
        pdt_field(report, 1, "%10.4f", sum_qb);
        pdt_field(report, 2, "%10.4f", w);
        pdt_table_end(report);
    }
    return 0;
}
