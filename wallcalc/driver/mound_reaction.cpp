// Spread of the base reaction at 30 degrees +/- the load inclination through
// the rubble mound to the first bearing plane, and on to the second plane of a
// two-layer ground (from the first plane's reaction or from the base through
// both layers), adding the soil column split at the residual water level.
// Results go into b1/p11/p21 and b2/p12/p22 of the variant and the report.
#include <cmath>
#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"

namespace {

// The lines of the load inclination, left out for a uniform reaction spread
// at 30 degrees on both sides.
void write_inclination(FILE *report, const SpreadAngles &a, const VariantLoads &ld) {
    if (a.hidden) return;
    pdt_field(report, 2, "%8.3f", ld.h);
    pdt_field(report, 3, "%8.3f", ld.v);
    pdt_field(report, 4, "%5.1f", a.front_deg);
    pdt_field(report, 13, "%5.1f", a.rear_deg);
}

// The soil column of one layer as it is printed: the submerged part, the dry
// part, or both.
void write_column(FILE *report, int field, const WaterSplit &w, double wet, double sub) {
    if (w.side == WATER_BELOW) {
        pdt_field(report, field, sj("%6.3f×%6.3f"), sub, w.hs);
    } else if (w.side == WATER_ABOVE) {
        pdt_field(report, field, sj("%6.3f×%6.3f"), wet, w.hw);
    } else {
        pdt_field(report, field, sj("%6.3f×%6.3f + %6.3f×%6.3f"), wet, w.hw, sub, w.hs);
    }
}

void place_second_layer_form(FILE *report, const SpreadAngles &a) {
    if (a.hidden) {
        pdt_place(report, 0, "VOK_JBS8.PFM");
    } else {
        pdt_place_with_drawing(report, 0, "VOK_JBS2.PFM", "VOK_JBS2.PZK");
    }
}

const char *second_layer_label(int type) { return type == 2 ? sj("[粘性土地盤]") : sj("[ＳＣＰ改良地盤]"); }

// Stops the run: at the load inclination theta a spread line of section s
// runs level, so the reaction spreads over no width of any ground.
[[noreturn]] void stop_spread_runs_level(int s, double theta) {
    char text[512];
    snprintf(text, sizeof text,
             sj("%s断面の支持力検討：荷重の傾斜角 θ = %.1f° では荷重の分散線が水平になり、地盤反力を分散できません。\n"
                "処理を中止します。入力データを確認してください。"),
             section_letter(s), theta);
    fatal_error(text);
}

// The reaction spread from width `from` over width `to` scales by from / to. A
// spread width of zero or less (a load inclined so far that the spread lines
// cross, or a zero base) has no reaction to spread, and neither has one wider
// than any ground (at a load inclination of 60 degrees a spread line runs
// level, 30 degrees plus the inclination): the run stops rather than print an
// infinite, vanishing or negative intensity.
double spread_ratio(int s, double theta, double from, double to) {
    constexpr double kWidestSpread = 100000.0;  // beyond any length of a wall or its ground
    char text[512];
    if (to >= kWidestSpread) stop_spread_runs_level(s, theta);
    if (!(to > 0.0)) {
        snprintf(text, sizeof text,
                 sj("%s断面の支持力検討：荷重の分散幅が %.3f (m) になり、地盤反力を分散できません。\n"
                    "処理を中止します。入力データを確認してください。"),
                 section_letter(s), to);
        fatal_error(text);
    }
    return from / to;
}

}  // namespace

void check_spread_lines(int s, const BearingWork *area) {
    // At 30 degrees plus the inclination (front) or less it (rear) equal to
    // 90, the line's tangent is 1.6e16 in floating point: every width,
    // extent and intensity taken from it is meaningless.
    const SpreadAngles a = spread_angles(area);
    const double level = 1e-9;
    if (std::fabs(std::cos(kPi6 + a.front)) < level || std::fabs(std::cos(kPi6 - a.rear)) < level) {
        stop_spread_runs_level(s, area->theta);
    }
}

int calc_mound_reaction(FILE *report, int point, int s, BearingWork *area, int v) {
    copy_cohesive_depths(s);
    const GroundSection &gs = ground_sections[s];
    SpreadAngles a = spread_angles(area);
    VariantLoads ld = variant_loads(point, v);
    double ds1 = gs.ds[0];
    double y = check_points[point].y;
    double z1 = y - ds1;

    area->b1[s] = round_to_unit(a.t * ds1 + area->b, 0.001, 0);
    WaterSplit w = split_water(y, ds1, water_levels[2]);
    double column = w.hw * gs.gamma_a[0] + w.hs * gs.gamma_a[1];
    double ratio = spread_ratio(s, area->theta, area->b, area->b1[s]);
    area->p11[s] = round_to_unit(ratio * area->p1 + column, 0.001, 2);
    area->p21[s] = round_to_unit(ratio * area->p2 + column, 0.001, 2);
    area->ang_front[s] = kPi6 + a.front;
    area->ang_rear[s] = kPi6 - a.rear;
    area->p1_mound[s] = area->p11[s];
    area->p2_mound[s] = area->p21[s];
    area->b_mound[s] = area->b1[s];

    if (a.hidden) {
        pdt_place(report, 0, area->judge[s] != 0 ? "VOK_JG35.PFM" : "VOK_JBS8.PFM");
    } else if (area->judge[s] != 0) {
        pdt_place(report, 0, "VOK_JG34.PFM");
    } else {
        pdt_place_with_drawing(report, 0, "VOK_JBS2.PFM", "VOK_JBS2.PZK");
    }
    pdt_field(report, 0, "%7.3f", z1);
    if (gs.ground_type == 3) {
        pdt_field(report, 1, "%s", sj("[粘性土地盤]"));
    } else if (gs.ground_type == 5) {
        pdt_field(report, 1, "%s", sj("[ＳＣＰ改良地盤]"));
    } else {
        pdt_field(report, 1, "%s", sj("[砂質土地盤]"));
    }
    write_inclination(report, a, ld);
    pdt_field(report, 5, "%6.3f", area->b);
    pdt_field(report, 6, "%6.3f", ds1);
    pdt_field(report, 7, "%6.3f", area->b1[s]);
    pdt_field(report, 8, "%7.3f", area->p1);
    write_column(report, 9, w, gs.gamma_a[0], gs.gamma_a[1]);
    pdt_field(report, 10, "%7.3f", area->p11[s]);
    pdt_field(report, 11, "%7.3f", area->p2);
    pdt_field(report, 12, "%7.3f", area->p21[s]);

    // The cohesive layer is the first layer here, but its capacity check reads
    // the second-layer values.
    if (gs.ground_type == 3) {
        area->b2[s] = area->b1[s];
        area->p12[s] = area->p11[s];
        area->p22[s] = area->p21[s];
    }
    return 0;
}

int calc_layer2_reaction(FILE *report, int point, int s, BearingWork *area, int v) {
    const GroundSection &gs = ground_sections[s];
    SpreadAngles a = spread_angles(area);
    VariantLoads ld = variant_loads(point, v);
    double dn1 = gs.dn[0];
    double z1 = check_points[point].y - gs.ds[0];
    double z2 = z1 - dn1;

    area->b2[s] = round_to_unit(a.t * dn1 + area->b1[s], 0.001, 0);
    WaterSplit w = split_water(z1, dn1, water_levels[2]);
    double column = w.hw * gs.gamma_b[0] + w.hs * gs.gamma_b[1];
    double ratio = spread_ratio(s, area->theta, area->b1[s], area->b2[s]);
    area->p12[s] = round_to_unit(ratio * area->p11[s] + column, 0.001, 2);
    area->p22[s] = round_to_unit(ratio * area->p21[s] + column, 0.001, 2);

    place_second_layer_form(report, a);
    pdt_field(report, 0, "%7.3f", z2);
    pdt_field(report, 1, "%s", second_layer_label(gs.ground_type));
    write_inclination(report, a, ld);
    pdt_field(report, 5, "%6.3f", area->b1[s]);
    pdt_field(report, 6, "%6.3f", dn1);
    pdt_field(report, 7, "%6.3f", area->b2[s]);
    pdt_field(report, 8, "%7.3f", area->p11[s]);
    write_column(report, 9, w, gs.gamma_b[0], gs.gamma_b[1]);
    pdt_field(report, 10, "%7.3f", area->p12[s]);
    pdt_field(report, 11, "%7.3f", area->p21[s]);
    pdt_field(report, 12, "%7.3f", area->p22[s]);
    return 0;
}

int calc_layer2_reaction_base(FILE *report, int point, int s, BearingWork *area, int v) {
    const GroundSection &gs = ground_sections[s];
    SpreadAngles a = spread_angles(area);
    VariantLoads ld = variant_loads(point, v);
    double ds1 = gs.ds[0];
    double dn1 = gs.dn[0];
    double y = check_points[point].y;
    double z1 = y - ds1;
    double z2 = z1 - dn1;
    double rwl = water_levels[2];
    double ga = gs.gamma_a[0], ga_sub = gs.gamma_a[1];
    double gb = gs.gamma_b[0], gb_sub = gs.gamma_b[1];
    // Equal unit weights of mound and layer print as one term.
    bool same_sub = std::fabs(ga_sub - gb_sub) < 0.0001;
    bool same_wet = std::fabs(ga - gb) < 0.0001;

    struct Term {
        double h, gamma;
    } terms[3];
    int nt;
    if (y < rwl) {
        if (same_sub) {
            terms[0] = {ds1 + dn1, ga_sub};
            nt = 1;
        } else {
            terms[0] = {ds1, ga_sub};
            terms[1] = {dn1, gb_sub};
            nt = 2;
        }
    } else if (z1 < rwl) {
        if (same_sub) {
            terms[0] = {y - rwl, ga};
            terms[1] = {rwl - z2, ga_sub};
            nt = 2;
        } else {
            terms[0] = {y - rwl, ga};
            terms[1] = {rwl - z1, ga_sub};
            terms[2] = {dn1, gb_sub};
            nt = 3;
        }
    } else if (z2 < rwl) {
        if (same_wet) {
            terms[0] = {y - rwl, ga};
            terms[1] = {rwl - z2, gb_sub};
            nt = 2;
        } else {
            terms[0] = {ds1, ga};
            terms[1] = {z1 - rwl, gb};
            terms[2] = {rwl - z2, gb_sub};
            nt = 3;
        }
    } else {
        if (same_wet) {
            terms[0] = {ds1 + dn1, ga};
            nt = 1;
        } else {
            terms[0] = {ds1, ga};
            terms[1] = {dn1, gb};
            nt = 2;
        }
    }
    double column = 0.0;
    for (int i = 0; i < nt; i++) column += terms[i].h * terms[i].gamma;

    area->b2[s] = round_to_unit(a.t * (ds1 + dn1) + area->b, 0.001, 0);
    double ratio = spread_ratio(s, area->theta, area->b, area->b2[s]);
    area->p12[s] = round_to_unit(ratio * area->p1 + column, 0.001, 2);
    area->p22[s] = round_to_unit(ratio * area->p2 + column, 0.001, 2);

    place_second_layer_form(report, a);
    pdt_field(report, 0, "%7.3f", z2);
    pdt_field(report, 1, "%s", second_layer_label(gs.ground_type));
    write_inclination(report, a, ld);
    pdt_field(report, 5, "%6.3f", area->b);
    pdt_field(report, 6, "%6.3f", ds1 + dn1);
    pdt_field(report, 7, "%6.3f", area->b2[s]);
    pdt_field(report, 8, "%7.3f", area->p1);
    if (nt == 1) {
        pdt_field(report, 9, sj("%6.3f×%6.3f"), terms[0].gamma, terms[0].h);
    } else {
        pdt_field(report, 9, sj("%6.3f×%6.3f + %6.3f×%6.3f"), terms[0].gamma, terms[0].h, terms[1].gamma, terms[1].h);
        if (nt == 3) pdt_field(report, 14, sj("+ %6.3f×%6.3f"), terms[2].gamma, terms[2].h);
    }
    pdt_field(report, 10, "%7.3f", area->p12[s]);
    pdt_field(report, 11, "%7.3f", area->p2);
    pdt_field(report, 12, "%7.3f", area->p22[s]);
    return 0;
}
