// Allowable bearing capacity at the bearing planes of a ground section: sandy
// ground by the bearing factors with the cover added back, cohesive ground
// from the cohesion growing with depth by the practical formula of the design
// standard, and SCP-improved ground as the sand piles' share plus the share of
// the clay between them. Results go into qa1/qa2 of the variant and the report.
#include <cmath>
#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"

namespace {

// The required safety factor of the case. A factor of zero (a line the
// condition file does not hold) would make the capacity infinite and the
// verdict OK, so it stops the run instead.
double required_factor(const double pair[2], int s, const char *ground_utf8) {
    double factor = pair[seismic_index];
    if (factor > 0.0) return factor;
    char text[512];
    snprintf(text, sizeof text, sj("%s断面の支持力検討：%sの所要安全率(%s)が %g です。\n正の値を入力して再計算して下さい。"),
             section_letter(s), sj(ground_utf8), seismic_index == 0 ? sj("常時") : sj("地震時"), factor);
    fatal_error(text);
}

// Result of the cohesive formulas: selector 0 the formula without growth of
// cohesion, 1 and 2 the fishing port and road formulas by H/B, 3 the port one.
struct ClayFormula {
    int selector;
    double a, c;   // A·c0 + C·k·B
    double ratio;  // H/B (selectors 1, 2) or k·B/c0 (selector 3), as printed
};

// The formula for cohesion c0 at the plane, growth k and width b. Under the
// port standard the formula holds only for k·B/c0 up to 4.0; a cohesion of
// zero or less is outside it as well (the ratio has no meaning there), and the
// run stops with the cohesive-capacity caption.
ClayFormula choose_clay_formula(double c0, double k, double b) {
    ClayFormula fm;
    if (design_standard == 1) {
        double kb = k * b;
        fm.ratio = kb == 0.0 ? 0.0 : kb / c0;
        bool outside = c0 < 0.0 || (c0 == 0.0 && kb != 0.0) || !within_limit(fm.ratio, 4.0);
        if (outside) fatal_error_captioned(sj("実用式の範囲外のため処理を中止します"), sj("粘性土許容支持力"));
        fm.selector = 3;
        fm.a = 5.14;
        fm.c = 1.018;
        return fm;
    }
    if (k < 0.00001) {
        fm.selector = 0;
        fm.a = 5.52;
        fm.c = 0.0;
        fm.ratio = 0.0;
        return fm;
    }
    // H/B divides by the width the reaction spreads over; a width of zero or
    // less (a mound or cover that spreads nothing) leaves the formula without
    // a range to choose, so the run stops rather than print an infinite H/B.
    if (!(b > 0.0)) {
        char text[256];
        snprintf(text, sizeof text, sj("分散幅 B = %.3f のため H/B = c0/(k・B) が求まりません。処理を中止します"), b);
        fatal_error_captioned(text, sj("粘性土許容支持力"));
    }
    fm.ratio = c0 / k / b;
    // H/B exactly 0.4 belongs to the formula for the deeper failure.
    if (!within_limit(0.4, fm.ratio)) {
        fm.selector = 2;
        fm.a = 6.94;
        fm.c = 1.18;
    } else {
        fm.selector = 1;
        fm.a = 5.52;
        fm.c = 1.84;
    }
    return fm;
}

void write_range_line(FILE *report, const ClayFormula &fm) {
    if (fm.selector == 1) {
        pdt_field(report, 0, sj("(H/B≧0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f"), fm.ratio);
    } else if (fm.selector == 2) {
        pdt_field(report, 0, sj("(H/B＜0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f"), fm.ratio);
    } else {
        pdt_field(report, 0, sj("(k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f"), fm.ratio);
    }
}

// The cover over a plane; the split form of the cohesive pages has no blanks
// around "+", the SCP total page has.
void write_cover(FILE *report, int field, const WaterSplit &w, double wet, double sub, bool spaced) {
    if (w.side == WATER_BELOW) {
        pdt_field(report, field, sj("%6.3f×%6.3f"), sub, w.hs);
    } else if (w.side == WATER_ABOVE) {
        pdt_field(report, field, sj("%6.3f×%6.3f"), wet, w.hw);
    } else if (spaced) {
        pdt_field(report, field, sj("%6.3f×%6.3f + %6.3f×%6.3f"), wet, w.hw, sub, w.hs);
    } else {
        pdt_field(report, field, sj("%6.3f×%6.3f+%6.3f×%6.3f"), wet, w.hw, sub, w.hs);
    }
}

}  // namespace

bool phi_from_n_value(int rule, double n_value, int *a, int *b, double *phi) {
    static const int coeffs[5][2] = {{12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}};
    if (rule < 1 || rule > 5) return false;
    *a = coeffs[rule - 1][0];
    *b = coeffs[rule - 1][1];
    // A negative N value has no friction angle; it is printed as from N = 0.
    double n = n_value > 0.0 ? n_value : 0.0;
    *phi = round_to_unit(std::sqrt(*a * n) + *b, 0.1, 0);
    return true;
}

int calc_sand_bearing(FILE *report, int point, int s, BearingWork *area, int, int judgement) {
    const GroundSection &gs = ground_sections[s];
    double factor = required_factor(safety_factors.bearing_sand, s, "砂質土地盤");
    double y = check_points[point].y;
    double ds1 = gs.ds[0], ds2 = gs.ds[1];
    double z1 = y - ds1;
    double rwl = water_levels[2];

    // The layer whose weight enters the Nq term.
    double top = y, depth = ds1;
    double g_wet = gs.gamma_a[0], g_sub = gs.gamma_a[1];
    if (judgement == 1) {
        if (!(area->ds1[s] < area->ds2[s])) {
            top = z1 + ds2;
            depth = ds2;
        }
        if (gs.gamma_rule != 0 && gs.gamma_c[1] < gs.gamma_a[1]) {
            g_wet = gs.gamma_c[0];
            g_sub = gs.gamma_c[1];
        }
    }
    WaterSplit wq = split_water(top, depth, rwl);
    WaterSplit wc = split_water(z1 + ds2, ds2, rwl);

    double width, q;
    if (area->method[s] == 0) {
        width = area->b1[s];
        q = area->p11[s];
    } else {
        width = area->l1[s] + area->l2[s];
        q = area->qg[s];
    }
    double qa = (1.0 / factor) * (gs.shape_beta * gs.gamma_b[1] * width * gs.nr +
                                  (wq.hw * g_wet + wq.hs * g_sub) * gs.nq) +
                gs.gamma_c[0] * wc.hw + gs.gamma_c[1] * wc.hs;
    area->qa1[s] = round_to_unit(qa, 0.001, 1);

    int a, b;
    double phi_n;
    // A rule outside 1 to 5 has no formula of N: the given phi is shown alone.
    if (phi_from_n_value(gs.phi_rule, gs.n_value, &a, &b, &phi_n)) {
        pdt_place_with_drawing(report, 0, "VOK_JBS3.PFM", "VOK_JBS3.PZK");
        pdt_field(report, 0, "%5.1f", gs.n_value);
        pdt_field(report, 1, "%3d", a);
        pdt_field(report, 2, "%3d", b);
        pdt_field(report, 3, "%4.1f", phi_n);
    } else {
        pdt_place(report, 0, "VOK_JBS1.PFM");
    }
    pdt_field(report, 4, "%3.0f", gs.phi);
    pdt_field(report, 5, "%6.2f", gs.nr);
    pdt_field(report, 6, "%6.2f", gs.nq);
    pdt_field(report, 7, "%3.1f", gs.shape_beta);
    pdt_field(report, 8, "%4.1f", factor);
    pdt_field(report, 9, "%6.3f", gs.gamma_b[1]);
    pdt_field(report, 10, "%6.3f", width);
    if (wq.side == WATER_BELOW) {
        pdt_field(report, 11, sj("%6.3f×%6.3f×%6.2f)"), g_sub, wq.hs, gs.nq);
    } else if (wq.side == WATER_ABOVE) {
        pdt_field(report, 11, sj("%6.3f×%6.3f×%6.2f)"), g_wet, wq.hw, gs.nq);
    } else {
        pdt_field(report, 11, sj("(%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)"), g_wet, wq.hw, g_sub, wq.hs, gs.nq);
    }
    write_cover(report, 12, wc, gs.gamma_c[0], gs.gamma_c[1], false);
    pdt_field(report, 14, "%8.3f", area->qa1[s]);
    pdt_field(report, 15, "%7.3f", q);
    write_verdict(report, 16, within_limit(q, area->qa1[s]));
    return 0;
}

int calc_clay_bearing(FILE *report, int point, int s, BearingWork *area, int, int) {
    const GroundSection &gs = ground_sections[s];
    double factor = required_factor(safety_factors.bearing_clay, s, "粘性土地盤");
    double y = check_points[point].y;
    double z = gs.ground_type == 2 ? y - gs.ds[0] - gs.dn[0] : y - gs.dn[0];
    double c0 = round_to_unit((gs.c_level - z) * gs.k + gs.c, 0.001, 0);
    WaterSplit wc = split_water(z + gs.dn[1], gs.dn[1], water_levels[2]);
    double cover = gs.gamma_c[0] * wc.hw + gs.gamma_c[1] * wc.hs;

    double width = area->b2[s], q = area->p12[s];
    if (design_standard != 1 && area->method[s] != 0) {
        width = area->l1[s] + area->l2[s];
        q = area->qg[s];
    }
    ClayFormula fm = choose_clay_formula(c0, gs.k, width);
    double qa;
    if (fm.selector == 0) {
        qa = 5.52 * c0 / factor + cover;
    } else {
        qa = (fm.a * c0 + fm.c * gs.k * width) / factor + cover;
    }
    area->qa2[s] = round_to_unit(qa, 0.001, 1);

    if (fm.selector == 0) {
        pdt_reserve(report, 18);
        pdt_place(report, 0, "VOK_JBS4.PFM");
        pdt_field(report, 0, "%4.2f", factor);
        pdt_field(report, 1, "%6.3f", c0);
        write_cover(report, 2, wc, gs.gamma_c[0], gs.gamma_c[1], false);
        pdt_field(report, 4, "%8.3f", area->qa2[s]);
    } else {
        pdt_reserve(report, 19);
        pdt_place(report, 0, "VOK_JBS5.PFM");
        write_range_line(report, fm);
        pdt_field(report, 1, "%5.3f", fm.c);
        pdt_field(report, 2, "%4.2f", fm.a);
        pdt_field(report, 3, "%4.2f", factor);
        pdt_field(report, 4, "%6.3f", gs.k);
        pdt_field(report, 5, "%6.3f", width);
        pdt_field(report, 6, "%7.3f", c0);
        write_cover(report, 7, wc, gs.gamma_c[0], gs.gamma_c[1], false);
        pdt_field(report, 9, "%8.3f", area->qa2[s]);
    }
    pdt_place(report, 0, "VOK_JBS6.PFM");
    pdt_field(report, 0, "%7.3f", q);
    pdt_field(report, 1, "%8.3f", area->qa2[s]);
    write_verdict(report, 2, within_limit(q, area->qa2[s]));
    return 0;
}

int calc_scp_bearing(FILE *report, int point, int s, BearingWork *area, int) {
    const GroundSection &gs = ground_sections[s];
    double factor = required_factor(safety_factors.bearing_scp, s, "ＳＣＰ改良地盤");
    bool two_layer = gs.ground_type == 4;
    double y = check_points[point].y;
    double ds1 = gs.ds[0], dn1 = gs.dn[0];
    double z1 = y - ds1;
    double z2 = z1 - dn1;
    double rwl = water_levels[2];
    double ga = gs.gamma_a[0], ga_sub = gs.gamma_a[1];
    double gb = gs.gamma_b[0], gb_sub = gs.gamma_b[1];
    double alpha = gs.scp_alpha;

    // Overburden of the sand piles, by where the residual water level lies:
    // codes A to D through mound and first layer, E to G through the mound.
    double hw1 = 0.0, hs1 = 0.0, hw2 = 0.0, hs2 = 0.0;
    char code;
    double width;
    if (two_layer) {
        width = area->b2[s];
        if (y < rwl) {
            code = 'A';
            hs1 = ds1;
            hs2 = dn1;
        } else if (z1 < rwl) {
            code = 'B';
            hw1 = y - rwl;
            hs1 = ds1 - hw1;
            hs2 = dn1;
        } else if (z2 < rwl) {
            code = 'C';
            hw1 = ds1;
            hw2 = z1 - rwl;
            hs2 = dn1 - hw2;
        } else {
            code = 'D';
            hw1 = ds1;
            hw2 = dn1;
        }
    } else {
        width = area->b1[s];
        if (y < rwl) {
            code = 'E';
            hs1 = ds1;
        } else if (z1 < rwl) {
            code = 'F';
            hw1 = y - rwl;
            hs1 = ds1 - hw1;
        } else {
            code = 'G';
            hw1 = ds1;
        }
    }
    double overburden = hw1 * ga + hs1 * ga_sub;
    if (two_layer) overburden += hw2 * gb + hs2 * gb_sub;
    double qs = round_to_unit((overburden * gs.scp_nq + gs.scp_gamma * 0.5 * width * gs.scp_nr) * (1.0 / factor) * alpha,
                              0.001, 0);

    // The clay between the piles; its cohesion grows with the distance from
    // the reference level either way.
    double z = two_layer ? z2 : z1;
    double k = gs.scp_k;
    double c0 = round_to_unit(std::fabs(gs.scp_c_level - z) * k + gs.scp_c, 0.001, 0);
    ClayFormula fm = choose_clay_formula(c0, k, width);
    double qc;
    if (fm.selector == 0) {
        qc = (1.0 - alpha) * 5.52 * c0 / factor;
    } else {
        qc = (1.0 - alpha) * (fm.a * c0 + fm.c * k * width) / factor;
    }
    qc = round_to_unit(qc, 0.001, 0);

    double c_wet, c_sub;
    WaterSplit wc;
    if (two_layer) {
        wc = split_water(z2 + gs.dn[1], gs.dn[1], rwl);
        c_wet = gs.gamma_c[0];
        c_sub = gs.gamma_c[1];
    } else {
        wc = split_water(z1 + gs.ds[1], gs.ds[1], rwl);
        c_wet = ga;
        c_sub = ga_sub;
    }
    area->qa2[s] = round_to_unit(qs + qc + c_wet * wc.hw + c_sub * wc.hs, 0.001, 1);

    // The sand piles' share.
    const char *form = (code == 'E' || code == 'G') ? "VOK_SCP0.PFM"
                       : (code == 'B' || code == 'C') ? "VOK_SCP5.PFM"
                                                      : "VOK_SCP1.PFM";
    pdt_place(report, 0, form);
    pdt_field(report, 0, "%5.1f", gs.scp_phi);
    pdt_field(report, 1, "%6.2f", gs.scp_nr);
    pdt_field(report, 2, "%6.2f", gs.scp_nq);
    pdt_field(report, 3, "0.5");
    pdt_field(report, 4, "%4.1f", factor);
    pdt_field(report, 5, "%4.2f", alpha);
    pdt_field(report, 6, "%6.3f", gs.scp_gamma);
    pdt_field(report, 7, "%6.3f", width);
    const char *line09 = sj("+%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)");
    const char *line08 = sj("%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)");
    switch (code) {
        case 'E':
        case 'G':
            pdt_field(report, 8, "%6.3f", code == 'E' ? ga_sub : ga);
            pdt_field(report, 9, "%6.3f", ds1);
            pdt_field(report, 10, "%8.3f", qs);
            break;
        case 'B':
            pdt_field(report, 8, sj("%6.3f×%6.3f"), ga, hw1);
            pdt_field(report, 9, line09, ga_sub, hs1, gb_sub, hs2, gs.scp_nq);
            pdt_field(report, 12, "%8.3f", qs);
            break;
        case 'C':
            pdt_field(report, 8, sj("%6.3f×%6.3f"), ga, hw1);
            pdt_field(report, 9, line09, gb, hw2, gb_sub, hs2, gs.scp_nq);
            pdt_field(report, 12, "%8.3f", qs);
            break;
        case 'A':
            pdt_field(report, 8, line08, ga_sub, hs1, gb_sub, hs2, gs.scp_nq);
            pdt_field(report, 12, "%8.3f", qs);
            break;
        case 'D':
            pdt_field(report, 8, line08, ga, hw1, gb, hw2, gs.scp_nq);
            pdt_field(report, 12, "%8.3f", qs);
            break;
        default:  // 'F'
            pdt_field(report, 8, line08, ga, hw1, ga_sub, hs1, gs.scp_nq);
            pdt_field(report, 12, "%8.3f", qs);
            break;
    }

    // The clay's share.
    if (fm.selector == 0) {
        pdt_place(report, 0, "VOK_SCP2.PFM");
        pdt_field(report, 0, "%4.1f", factor);
        pdt_field(report, 1, "%6.3f", c0);
        pdt_field(report, 2, "%4.2f", alpha);
        pdt_field(report, 3, "%8.3f", qc);
    } else {
        pdt_place(report, 0, "VOK_SCP3.PFM");
        write_range_line(report, fm);
        pdt_field(report, 1, "%5.3f", fm.c);
        pdt_field(report, 2, "%4.2f", fm.a);
        pdt_field(report, 3, "%4.1f", factor);
        pdt_field(report, 4, "%6.3f", k);
        pdt_field(report, 5, "%6.3f", width);
        pdt_field(report, 6, "%7.3f", c0);
        pdt_field(report, 7, "%5.3f", alpha);
        pdt_field(report, 8, "%8.3f", qc);
    }

    // The total.
    double q = two_layer ? area->p12[s] : area->p11[s];
    pdt_place(report, 0, "VOK_SCP4.PFM");
    pdt_field(report, 0, "%8.3f", qs);
    pdt_field(report, 1, "%8.3f", qc);
    write_cover(report, 2, wc, c_wet, c_sub, true);
    pdt_field(report, 4, "%8.3f", area->qa2[s]);
    pdt_field(report, 5, "%7.3f", q);
    write_verdict(report, 6, within_limit(q, area->qa2[s]));
    return 0;
}
