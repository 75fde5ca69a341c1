// The ground reaction under the wall bottom (the last check point) for one
// variant: resultant position and eccentricity, the trapezoid, triangle or
// uniform reaction (mirrored when the resultant lies behind the centre), the
// toe intensity against the rubble's allowable pressure and the load
// inclination. Results go into the variant's BearingWork and the report; a
// variant the ground cannot carry is cancelled with its bearing check.
#include <cmath>
#include <cstdio>

#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/assumed_answers.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"

namespace {

// The resultant block: moments, vertical force, x, B and e.
void write_resultant(FILE *report, const VariantLoads &ld, double x, double width, double e) {
    pdt_heading(report, 2, sj("壁体底面における地盤反力"));
    if (ecc_reaction_mode == 0) {
        pdt_place_with_drawing(report, 0, "VOK_HSJ0.PFM", "VOK_HSJ0.PZK");
    } else {
        pdt_place_with_drawing(report, 0, "VOK_HSJ5.PFM", "VOK_HSJ0.PZK");
    }
    pdt_field(report, 0, "%10.3f", ld.mv);
    pdt_field(report, 1, "%10.3f", ld.mh);
    pdt_field(report, 2, "%8.3f", ld.v);
    pdt_field(report, 3, "%6.3f", x);
    pdt_field(report, 4, "%6.3f", width);
    pdt_field(report, 5, "%6.3f", e);
}

// The reaction of its case as its formula gives it.
void write_reaction(FILE *report, const BearingWork *a, double v_load) {
    double width = a->width;
    switch (a->reaction_case) {
        case 0:
        case 3:
            pdt_place_with_drawing(report, 0, "VOK_HSJ1.PFM", "VOK_HSJ1.PZK");
            pdt_field(report, 0, "%6.3f", std::fabs(a->e));
            pdt_field(report, 1, "%6.3f", width);
            pdt_field(report, 2, "%8.3f", v_load);
            pdt_field(report, 3, "%8.3f", a->p1);
            pdt_field(report, 4, "%8.3f", a->p2);
            pdt_field(report, 10, "%6.3f", width / 6.0);
            break;
        case 1:
        case 4:
            // The mirrored triangle also shows the width and the resultant
            // measured from the rear edge.
            pdt_place(report, 0, a->reaction_case == 1 ? "VOK_HSJ2.PFM" : "VOK_HSJ7.PFM");
            pdt_field(report, 0, "%8.3f", v_load);
            pdt_field(report, 1, "%6.3f", a->x);
            pdt_field(report, 2, "%8.3f", a->p1);
            pdt_field(report, 3, "%6.3f", a->b);
            if (a->reaction_case == 4) {
                pdt_field(report, 4, "%6.3f", width);
                pdt_field(report, 5, "%6.3f", a->x_rev);
            }
            pdt_field(report, 10, "%6.3f", width / 6.0);
            break;
        default:
            pdt_place(report, 0, "VOK_HSJ3.PFM");
            pdt_field(report, 0, "%8.3f", v_load);
            pdt_field(report, 1, "%6.3f", width);
            pdt_field(report, 2, "%8.3f", a->p1);
            break;
    }
}

// The toe intensity against the allowable pressure of the rubble (printed
// only; the bearing check goes on either way).
void write_toe_check(FILE *report, const BearingWork *a) {
    double allowable = safety_factors.toe_pressure[seismic_index];
    pdt_place(report, 0, "VOK_HSJ4.PFM");
    pdt_field(report, 0, "%8.3f", a->p1);
    pdt_field(report, 1, "%8.3f", allowable);
    write_verdict(report, 2, within_limit(a->p1, allowable));
    pdt_field(report, 4, "%s", sj("基礎捨石の許容支持力　ならば　OK"));
}

void show_cancel(const char *text) { message_box(text, "error", MB_OK); }

// A cancelled variant has no reaction the ground carries: its intensities and
// widths read 0 in every result file, as its section values do, so that no
// file pairs an impossible toe pressure with the allowable one. x and e stay:
// they show where the resultant lies.
void clear_cancelled_reaction(BearingWork *area) {
    area->p1 = area->p2 = area->b = 0.0;
    area->x_eff = area->q = area->width_eff = 0.0;
}

}  // namespace

int calc_base_reaction(BearingWork *area, int v, FILE *report) {
    int n = check_point_count;
    if (n - 1 < 0) return -1;
    int point = n - 1;
    area->computed = 1;
    VariantLoads ld = variant_loads(point, v);
    double width = setjiban_flag != 0 ? setjiban_value : f[point].width[v];
    area->width = width;
    // A bottom without width stops the run whatever loads stand on it.
    if (!(width >= 0.0001)) fatal_error(sj("底面幅が計算できません。処理を中止します。"));

    // Without a vertical force there is no resultant on the wall bottom and no
    // reaction to check; the variant is cancelled rather than divided by zero.
    double x_raw = ld.v != 0.0 ? (ld.mv - ld.mh) / ld.v : NAN;
    if (!std::isfinite(x_raw)) {
        // Nothing of an earlier case may stand in the cancelled variant.
        area->x = area->e = area->e_reaction = 0.0;
        clear_cancelled_reaction(area);
        write_resultant(report, ld, 0.0, width, 0.0);
        show_cancel(sj("壁体底面に作用する鉛直力が 0 のため、地盤反力を計算できません。\n"
                       "支持力検討、地盤反力図の帳票作成をキャンセルします。"));
        return -1;
    }

    double x = round_to_unit(x_raw, 0.001, 0);
    double e = round_to_unit(width / 2.0 - x, 0.001, 0);
    area->x = x;
    area->e = e;

    double sixth = width / 6.0;
    int rc;
    if (e > 0.0 && within_limit(e, sixth)) {
        rc = 0;
    } else if (e > 0.0) {
        rc = 1;
    } else if (e == 0.0) {
        rc = 2;
    } else if (within_limit(-sixth, e)) {
        rc = 3;
    } else {
        rc = 4;
    }
    if (ecc_reaction_mode == 1 && !within_limit(x, width)) {
        char text[512];
        snprintf(text, sizeof text,
                 sj("偏心位置が底面幅より後に位置します。\n"
                    "このまま偏心方向を逆にして計算する場合[はい]を、\n"
                    "等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
                    "  X=%1.3f , B=%1.3f"),
                 x, width);
        question_place.point = point;
        question_place.layer = -1;
        if (ask_question(text, MB_YESNO | MB_ICONEXCLAMATION, ZERO_NOTHING) == IDNO) stop_on_answer();
    }
    if (ecc_reaction_mode == 0 && rc >= 3) rc = 2;
    area->reaction_case = rc;
    area->e_reaction = e;

    const double two_thirds = 0.6666666666666666;
    double vl = ld.v;
    double ae = std::fabs(e);
    switch (rc) {
        case 0:
        case 3:
            area->b = round_to_unit(width, 0.001, 0);
            area->p1 = round_to_unit((vl / width) * (1.0 + 6.0 * ae / width), 0.001, 2);
            area->p2 = round_to_unit((vl / width) * (1.0 - 6.0 * ae / width), 0.001, 2);
            if (rc == 0) {
                area->x_eff = x;
            } else {
                area->x_rev = width - x;
                area->x_eff = area->x_rev;
            }
            break;
        case 1:
        case 4:
            if (rc == 1) {
                area->x_eff = x;
            } else {
                area->x_rev = width - x;
                area->x_eff = area->x_rev;
            }
            area->b = round_to_unit(3.0 * area->x_eff, 0.001, 0);
            break;
        default:
            area->b = round_to_unit(width, 0.001, 0);
            area->p1 = round_to_unit(vl / width, 0.001, 2);
            area->p2 = round_to_unit(area->p1, 0.001, 2);
            area->x_eff = area->b / 2.0;
            area->e_reaction = 0.0;
            break;
    }
    // A resultant exactly at the toe (or, mirrored, at the heel) leaves the
    // triangle no width: its intensity would be infinite. Just beyond the edge
    // the same formulas give a negative reaction and cancel the variant, so the
    // edge itself is cancelled too, before anything divides by the width.
    if (area->b == 0.0) {
        clear_cancelled_reaction(area);
        write_resultant(report, ld, x, width, e);
        char text[512];
        snprintf(text, sizeof text,
                 sj("合力の作用位置が壁体底面の端にあり(X=%1.3f , B=%1.3f)、地盤反力の作用幅が 0 になりました。\n"
                    "支持力検討、地盤反力図の帳票作成をキャンセルします。"),
                 x, width);
        show_cancel(text);
        return -1;
    }
    if (rc == 1 || rc == 4) {
        area->p1 = round_to_unit((vl / area->x_eff) * two_thirds, 0.001, 2);
        area->p2 = round_to_unit(0.0, 0.001, 2);
    }
    area->q = round_to_unit((area->p1 + area->p2) * (area->b / (4.0 * area->x_eff)), 0.001, 0);
    area->width_eff = round_to_unit(area->x_eff + area->x_eff, 0.001, 0);

    write_resultant(report, ld, x, width, e);
    write_reaction(report, area, vl);

    // A negative reaction (the resultant beyond the toe or the heel) is one
    // the ground would have to pull with; so is an upward resultant (V < 0),
    // whatever sign the triangle formula leaves on P1. The report keeps the
    // reaction as computed, which shows why, but the toe-pressure check is
    // cancelled with the section checks: a toe verdict here would read OK
    // beside a pressure that does not exist. A resultant beyond the toe is
    // reported OUT by the overturning (or eccentricity) check of the plane.
    if (area->p1 < 0.0 || area->p2 < 0.0 || vl < 0.0) {
        clear_cancelled_reaction(area);
        show_cancel(sj("壁体底面における地盤反力値がマイナスになりました。    \n"
                       "支持力検討、地盤反力図の帳票作成をキャンセルします。  "));
        return -1;
    }
    write_toe_check(report, area);
    area->theta = round_to_unit(std::atan(ld.h / ld.v) * 180.0 / kPi, 0.1, 0);

    if (section_count > 0) {
        check_bearing_sections(report, point, area, v);
    } else {
        char drawing[32];
        snprintf(drawing, sizeof drawing, "M_JZM%1d0%1d.PZK", case_number(), v);
        pdt_figure_title(report, 2, sj("反力図"));
        pdt_place_drawing(report, 1, drawing);
    }
    return 0;
}
