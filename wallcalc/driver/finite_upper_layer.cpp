// Whether the rubble mound counts as a finite or an infinite upper layer on
// sandy or cohesive ground (fishing port standard): the limit shoulder width
// the failure zone needs against the shoulder the mound and dredged bottom
// offer; and, for a finite layer, the equivalent uniform reaction qG over
// L1 + L2 on the mound bottom. Results go into the variant's BearingWork.
#include <cmath>
#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"

namespace {

// The depths every step of the upper-layer check starts from.
void take_depths(int s, BearingWork *area) {
    // The lines below overwrite ds1, ds2 and ds_diff of section s in the work area, so a judgement
    // and a later reaction calculation start from the same depths whichever runs first.
    copy_cohesive_depths(s);
    const GroundSection &gs = ground_sections[s];
    area->ds1[s] = gs.ds[0];
    area->ds2[s] = gs.ds[1];
    area->ds_diff[s] = gs.ds[0] - gs.ds[1];
}

// The shoulder width on the sea side: the mound's, when it stands above the
// surrounding ground, and the dredged bottom's, the narrower of the two.
struct Shoulder {
    double width;
    // Holds the two dimensions behind the chosen width, unrounded in the mound's case, so that the
    // report can print them beside it.
    double pair[2];  // (l1, s1) of the mound or (tl1, t) of the dredged bottom
};

// A zero width means that this shoulder does not exist, not that it is the narrower one. With l1 =
// 2 and s1 = 3 the mound offers 3.5; with tl1 = 2 and t = 2 the bottom offers 3.0 and is taken.
Shoulder available_shoulder(const GroundSection &gs, double ds1, double ds2) {
    double m = ds1 > ds2 ? gs.l1 + 0.5 * gs.s1 : 0.0;
    double t = 0.0;
    double d = 0.0;
    // Without an embedment DS2 there is no dredged-bottom shoulder; its slope
    // is not scaled by a zero depth.
    if (ds2 >= 0.0001) {
        // When the mound does not rise above the embedment, the slope is cut in proportion to the
        // depth: ts1 = 3, ds2 = 2 and ds1 = 1.5 give 2.25.
        t = ds1 > ds2 ? gs.ts1 : round_to_unit(gs.ts1 / ds2 * ds1, 0.001, 0);
        d = gs.tl1 + 0.5 * t;
    }
    bool mound;
    // This test comes first, so with neither shoulder present the result is the mound with width
    // 0.
    if (d < 0.0001) {
        mound = true;
    } else if (m < 0.0001) {
        mound = false;
    } else {
        // Equal widths go to the dredged bottom.
        mound = m < d;
    }
    Shoulder sh;
    if (mound) {
        sh = {m, {gs.l1, gs.s1}};
    } else {
        sh = {d, {gs.tl1, t}};
    }
    sh.width = round_to_unit(sh.width, 0.001, 0);
    return sh;
}

// One judgement; clay selects the circular-slip extent in place of the
// Prandtl zone of sandy ground.
int judge_upper_layer(FILE *report, int point, int s, BearingWork *area, int v, bool clay) {
    // Must come before ds1 and ds2 are read back from the area below.
    take_depths(s, area);
    const GroundSection &gs = ground_sections[s];
    SpreadAngles a = spread_angles(area);
    VariantLoads ld = variant_loads(point, v);
    double ds1 = area->ds1[s], ds2 = area->ds2[s];
    double width = area->width;
    double xe = area->x_eff;
    // Reaction cases 3 and 4 change the formula by the term 2 xe / width - 1 on both kinds of
    // ground, and select other forms.
    bool mirrored = area->reaction_case >= 3;

    double k = 0.0;
    double r;
    if (!clay) {
        double phi = gs.phi * kPi / 180.0;
        // The factor is 1.000 at phi = 0 and grows with phi. It is rounded before use, so r
        // follows from the value that is printed.
        k = round_to_unit(std::exp(kPi2 * std::tan(phi)) * std::cos(kPi4 - phi / 2.0) / std::cos(kPi4 + phi / 2.0),
                          0.001, 0);
        // r is the limit width as a ratio to the footing width, so width must not be zero here.
        r = std::tan(kPi6 + a.front) * ds1 / width + (a.t * ds1 / width + 2.0 * xe / width) * k;
        if (mirrored) r = r - 1.0 + 2.0 * xe / width;
    } else {
        // Critical circle of a strip footing: half central angle 66.8 degrees.
        const double alpha = 1.165879940332212;
        double t2 = 2.18 * std::sin(alpha) * a.t - std::tan(kPi6 - a.front);
        if (!mirrored) {
            // The coefficient of xe / width is about 2.007 here and 4.007 in the mirrored branch.
            // With xe = 2 and width = 5 the first terms give 0.803 here against 0.603 there, once
            // the 1.0 is taken off.
            r = (4.36 * std::sin(alpha) - 2.0) * xe / width + t2 * ds1 / width;
        } else {
            r = 4.36 * std::sin(alpha) * xe / width + t2 * ds1 / width - 1.0;
        }
    }
    r = round_to_unit(r, 0.001, 0);
    // Uses the rounded r, so the printed figures multiply out: r = 1.2344 and width = 8 give 1.234
    // and 9.872, not 9.875.
    double limit = round_to_unit(r * width, 0.001, 0);
    Shoulder sh = available_shoulder(gs, ds1, ds2);

    // A form has to be placed before its fields are filled, and field numbers are used afresh
    // under the next form.
    pdt_place(report, 0, "VOK_JG07.PFM");
    pdt_field(report, 0, "%s", clay ? sj("粘性土") : sj("砂質土"));
    if (a.hidden) {
        pdt_place(report, 0, "VOK_JG09.PFM");
    } else {
        pdt_place_with_drawing(report, 0, "VOK_JG08.PFM", "VOK_JG08.PZK");
        pdt_field(report, 2, "%8.3f", ld.h);
        pdt_field(report, 3, "%8.3f", ld.v);
        pdt_field(report, 4, "%5.1f", a.front_deg);
    }
    if (clay) {
        if (mirrored) {
            pdt_place_with_drawing(report, 0, "VOK_JG12.PFM", "VOK_JG12.PZK");
        } else {
            pdt_place_with_drawing(report, 0, "VOK_JG01.PFM", "VOK_JG01.PZK");
        }
    } else {
        pdt_place_with_drawing(report, 0, mirrored ? "VOK_JG11.PFM" : "VOK_JG00.PFM", "VOK_JG00.PZK");
    }
    pdt_field(report, 4, "%5.1f", a.front_deg);
    pdt_field(report, 13, "%5.1f", a.rear_deg);
    if (!clay) {
        pdt_field(report, 5, "%3.0f", gs.phi);
        pdt_field(report, 6, "%6.3f", k);
    }
    pdt_field(report, 7, "%6.3f", xe);
    pdt_field(report, 8, "%6.3f", ds1);
    pdt_field(report, 9, "%6.3f", width);
    pdt_field(report, 10, "%7.3f", r);
    pdt_field(report, 11, "%7.3f", limit);
    pdt_field(report, 12, "%7.3f", sh.width);
    pdt_field(report, 16, "%6.3f", sh.pair[0]);
    pdt_field(report, 17, "%6.3f", sh.pair[1]);

    // The limit width fits on the shoulder, so the upper layer counts as infinite and the result
    // is 2.
    if (within_limit(limit, sh.width)) {
        pdt_field(report, 14, "%s", sj("≦ "));
        pdt_field(report, 15, "%s", sj("よって、「二層地盤の境界面に作用する地盤反力」より算定する。"));
        area->judge[s] = 2;
        return 2;
    }
    pdt_field(report, 14, "%s", sj("＞ "));
    // The result is still 1 here, although the text chooses the reaction at the layer boundary. A
    // caller that needs this distinction has to compare ds1 with ds2 itself.
    if (ds1 <= ds2) {
        pdt_field(report, 15, "%s", sj("よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に"));
        pdt_field(report, 20, "%s", sj("作用する地盤反力」を用いて算定する。"));
    } else {
        pdt_field(report, 15, "%s", sj("よって、「捨石マウンド底面に作用する地盤反力」より算定する。"));
    }
    area->judge[s] = 1;
    return 1;
}

}  // namespace

int judge_upper_layer_sand(FILE *report, int point, int s, BearingWork *area, int v) {
    return judge_upper_layer(report, point, s, area, v, false);
}

int judge_upper_layer_clay(FILE *report, int point, int s, BearingWork *area, int v) {
    return judge_upper_layer(report, point, s, area, v, true);
}

// Needs width, x_eff, e_reaction and q already set in the area. The variant number is not used,
// and the function does not check the judgement, so the caller decides when it applies.
int calc_mound_bottom_reaction(FILE *report, int point, int s, BearingWork *area, int) {
    take_depths(s, area);
    const GroundSection &gs = ground_sections[s];
    SpreadAngles a = spread_angles(area);
    double ds1 = area->ds1[s];
    double width = area->width;
    double xe = area->x_eff;
    double ecc = area->e_reaction;
    double y = check_points[point].y;

    area->ang_front[s] = kPi6 + a.front;
    area->ang_rear[s] = kPi6 - a.rear;
    double wf = round_to_unit(std::tan(kPi6 + a.front) * ds1 + xe, 0.001, 0);
    double wr = round_to_unit(std::tan(kPi6 - a.rear) * ds1 + xe, 0.001, 0);
    area->w_front[s] = wf;
    area->w_rear[s] = wr;
    // Spreads the same total load over the wider base: xe = 2, q = 300 and wf = wr = 3 give 4 / 6
    // * 300 = 200.
    double q_red = round_to_unit(2.0 * xe / (wf + wr) * area->q, 0.001, 0);
    area->q_red[s] = q_red;
    WaterSplit w = split_water(y, ds1, water_levels[2]);
    // Weight of the mound column per unit area, split at the residual water level: 0.5 of 18 and
    // 1.5 of 10 give 24.
    double column = round_to_unit(w.hw * gs.gamma_a[0] + w.hs * gs.gamma_a[1], 0.001, 0);
    area->overburden[s] = column;
    double front = round_to_unit(0.5 * width + gs.l1 + 0.5 * gs.s1, 0.001, 0);
    double rear = round_to_unit(0.5 * width + gs.l2 + 0.5 * gs.s2, 0.001, 0);
    area->shoulder_front[s] = front;
    area->shoulder_rear[s] = rear;
    double sum = round_to_unit((wf + wr) * q_red + (front + rear) * column, 0.001, 0);
    // Moments are taken about the middle of the loaded width, which lies ecc from the footing
    // centre; hence front - ecc and rear + ecc, while ecc cancels in the sum of forces.
    double m_front = round_to_unit(0.5 * q_red * (wf * wf) + 0.5 * column * ((front - ecc) * (front - ecc)), 0.001, 0);
    double m_rear = round_to_unit(0.5 * q_red * (wr * wr) + 0.5 * column * ((rear + ecc) * (rear + ecc)), 0.001, 0);
    area->sum_force[s] = sum;
    area->m_front[s] = m_front;
    area->m_rear[s] = m_rear;

    // qG (L1 + L2) = sum, qG L1^2 / 2 = m_front, qG L2^2 / 2 = m_rear. With no
    // load on the mound bottom there is no equivalent reaction to spread.
    double root_sum = (m_front >= 0.0 && m_rear >= 0.0) ? std::sqrt(m_front) + std::sqrt(m_rear) : 0.0;
    if (sum > 0.0 && root_sum > 0.0) {
        // Adding the roots of both moment equations gives root_sum = sqrt(qG / 2) (L1 + L2), which
        // the force equation then solves. Sum 500 with moments 900 and 400 gives root_sum 50, qG
        // 50, L1 6 and L2 4.
        area->qg[s] = round_to_unit((sum * sum / 2.0) / root_sum / root_sum, 0.001, 2);
        area->l1[s] = round_to_unit(root_sum * std::sqrt(m_front) * (2.0 / sum), 0.001, 0);
        area->l2[s] = round_to_unit(root_sum * std::sqrt(m_rear) * (2.0 / sum), 0.001, 0);
    } else {
        // The zeros also pass into the reaction fields set at the end.
        area->qg[s] = area->l1[s] = area->l2[s] = 0.0;
    }

    int rc = area->reaction_case;
    // Cases 0 and 3 share a form, as do 1 and 4; the remaining case has its own.
    pdt_place(report, 0, (rc == 0 || rc == 3) ? "VOK_JG05.PFM" : (rc == 1 || rc == 4) ? "VOK_JG06.PFM" : "VOK_JG10.PFM");
    pdt_field(report, 0, "%6.3f", area->b);
    pdt_field(report, 1, "%6.3f", xe);
    pdt_field(report, 2, "%7.3f", area->p1);
    pdt_field(report, 3, "%7.3f", area->p2);
    pdt_field(report, 4, "%7.3f", area->q);
    pdt_field(report, 5, "%6.3f", area->width_eff);

    pdt_place(report, 0, "VOK_JG02.PFM");
    pdt_field(report, 4, "%5.1f", a.front_deg);
    pdt_field(report, 13, "%5.1f", a.rear_deg);
    pdt_field(report, 6, "%6.3f", ds1);
    pdt_field(report, 20, "%6.3f", xe);
    pdt_field(report, 21, "%6.3f", wf);
    pdt_field(report, 22, "%6.3f", wr);
    pdt_field(report, 23, "%7.3f", area->q);
    pdt_field(report, 24, "%7.3f", q_red);

    pdt_place(report, 0, "VOK_JG03.PFM");
    pdt_field(report, 5, "%6.3f", width);
    // The printed expression shows just the products that apply to this water position, while
    // column was computed from both.
    if (w.side == WATER_BELOW) {
        pdt_field(report, 9, sj("%6.3f ×%6.3f"), gs.gamma_a[1], w.hs);
    } else if (w.side == WATER_ABOVE) {
        pdt_field(report, 9, sj("%6.3f ×%6.3f"), gs.gamma_a[0], w.hw);
    } else {
        pdt_field(report, 9, sj("%6.3f×%6.3f＋%6.3f×%6.3f"), gs.gamma_a[0], w.hw, gs.gamma_a[1], w.hs);
    }
    pdt_field(report, 25, "%7.3f", column);
    pdt_field(report, 26, "%6.3f", gs.l1);
    pdt_field(report, 27, "%6.3f", gs.s1);
    pdt_field(report, 28, "%6.3f", front);
    pdt_field(report, 29, "%6.3f", gs.l2);
    pdt_field(report, 30, "%6.3f", gs.s2);
    pdt_field(report, 31, "%6.3f", rear);

    pdt_place_with_drawing(report, 0, "VOK_JG04.PFM", "VOK_JG04.PZK");
    pdt_field(report, 21, "%6.3f", wf);
    pdt_field(report, 22, "%6.3f", wr);
    pdt_field(report, 24, "%7.3f", q_red);
    pdt_field(report, 25, "%7.3f", column);
    pdt_field(report, 28, "%6.3f", front);
    pdt_field(report, 31, "%6.3f", rear);
    pdt_field(report, 32, "%8.3f", sum);
    pdt_field(report, 33, "%9.3f", m_front);
    pdt_field(report, 34, "%9.3f", m_rear);
    pdt_field(report, 35, "%7.3f", area->qg[s]);
    pdt_field(report, 36, "%6.3f", area->l1[s]);
    pdt_field(report, 37, "%6.3f", area->l2[s]);
    pdt_field(report, 38, "%6.3f", area->l1[s] + area->l2[s]);
    // The sign is printed apart from the magnitude, so ecc = -0.25 appears as plus 0.250 in front
    // and minus 0.250 at the rear.
    if (ecc < 0.0) {
        pdt_field(report, 7, sj("＋%6.3f"), std::fabs(ecc));
        pdt_field(report, 8, sj("－%6.3f"), std::fabs(ecc));
    } else {
        pdt_field(report, 7, sj("－%6.3f"), ecc);
        pdt_field(report, 8, sj("＋%6.3f"), ecc);
    }

    // The equivalent reaction takes the place of the spread one.
    if (gs.ground_type == 3) {
        // Both end intensities get the same value because the reaction is uniform. Ground type 3
        // uses the second set of fields and other types the first; the set not chosen is left as
        // it was.
        area->p12[s] = area->p22[s] = area->qg[s];
        area->b2[s] = area->l1[s] + area->l2[s];
    } else {
        area->p11[s] = area->p21[s] = area->qg[s];
        area->b1[s] = area->l1[s] + area->l2[s];
    }
    return 0;
}
