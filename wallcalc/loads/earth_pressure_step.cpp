// The earth-pressure step of a design case: earth pressure computed from the
// soil, or taken from the given intensities or forces, and the residual water
// pressure of every check point, with the case's report "VOK%1d2DAT.PDT". The
// report's writers compute as they print, so the order of the calls below is
// part of the calculation. Results go to DkPlane, ZsuPlane and ForceSummary.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/loads/apparent_seismic_coefficient.h"
#include "wallcalc/loads/earth_coefficient.h"
#include "wallcalc/loads/earth_pressure_sections.h"
#include "wallcalc/loads/earth_pressure_step.h"
#include "wallcalc/loads/given_pressures.h"
#include "wallcalc/loads/load_steps.h"
#include "wallcalc/loads/residual_water.h"
#include "wallcalc/loads/seismic_iteration.h"
#include "wallcalc/loads/surcharge_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

// The earth pressure is computed from the soil unless intensities (1) or
// forces (2) are given; any other value computes, as 0 does.
bool computed_mode(void) { return ep_input_mode != 1 && ep_input_mode != 2; }

// Opens the report of case k and leaves it open: calc_dat passes the handle through the section
// writers and closes it at the end.
FILE *begin_dat_report(int k) {
    char name[32];
    snprintf(name, sizeof name, "VOK%1d2DAT.PDT", k);
    std::string title = case_report_title("土圧及び残留水圧 %s", "土圧及び残留水圧　[引波時 %s]");
    FILE *f = begin_report(name, title.c_str());
    char heading[128];
    if (wave_mode == 1) {
        snprintf(heading, sizeof heading, sj("引き波時(%s %+6.3fm) 安定計算"), wave_conditions.tide_name[wave_tide_index],
                 wave_conditions.tide_level[wave_tide_index]);
    } else {
        const char *state = seismic_index == 0 ? sj("常  時") : sj("地震時");
        const char *level = tide_index == 0 ? "L.W.L." : "H.W.L.";
        // The two indices run opposite ways: tide_index 0 prints "L.W.L." with water_levels[1],
        // any other value "H.W.L." with water_levels[0].
        snprintf(heading, sizeof heading, sj("%s (%s %+6.3fm) 安定計算"), state, level,
                 tide_index == 0 ? water_levels[1] : water_levels[0]);
    }
    pdt_heading(f, 0, heading);
    pdt_place(f, 1, sj("1行.PFM"));
    pdt_heading(f, 1, sj("土圧及び水圧の算定"));
    pdt_place(f, 0, sj("1行.PFM"));
    return f;
}

// Conversion sections, coefficient tables and intensities of a computed case.
void write_coefficient_sections(FILE *f) {
    // Number printed beside the coefficient drawing. A conversion drawing placed before it takes
    // figure 1 and moves it to 2.
    int figure = 1;
    // At most one conversion is reported. With surch_partial_n = 2 and embank_shape_mode = 1 this
    // test fails and the embankment branch runs, so the embankment takes precedence over the
    // partial surcharge.
    if (surch_partial_n != 0 && embank_shape_mode == 0) {
        write_jsk_report(f);
        pdt_figure_title(f, 2, sj("上載荷重換算図"));
        draw_jsk_all(f);
        figure = 2;
    } else if (embank_shape_mode == 1) {
        write_mrd_report(f);
        pdt_figure_title(f, 2, sj("盛土荷重換算図"));
        draw_mrd_all(f);
        figure = 2;
    }
    pdt_heading(f, 2, sj("土圧係数"));
    if (seismic_index == 0) {
        pdt_place_with_drawing(f, 0, "VOK_DKS0.PFM", "VOK_DKS0.PZK");
        pdt_field(f, 0, "[%d]", figure);
    } else {
        pdt_place_with_drawing(f, 0, "VOK_DKS1.PFM", "VOK_DKS1.PZK");
        pdt_field(f, 0, "[%d]", figure);
        // Mode 1 has a form of its own and no table; mode 3 and the remaining modes differ in the
        // form but share write_shi_table.
        pdt_place(f, 0, apparent_kh_mode == 1 ? "VOK_SHI1.PFM" : apparent_kh_mode == 3 ? "VOK_SHI2.PFM" : "VOK_SHI0.PFM");
        if (apparent_kh_mode != 1) write_shi_table(f);
    }
    // The choice by seismic_index must stay the same as in calc_dat, which has already run
    // calc_dk_normal or calc_dk_seismic for these check points.
    for (int i = 0; i < check_point_count; i++) {
        if (seismic_index == 0) {
            write_dks_normal(i, f);
        } else {
            write_dks_seismic(i, f);
        }
    }
    pdt_heading(f, 2, sj("土圧強度"));
    pdt_place_with_drawing(f, 1, "VOK_DKK.PFM", "VOK_DKK.PZK");
    if (ep_coeff_mode != 0) pdt_field(f, 0, "%s", sj("・cos(δ+ψ)"));
    // This loop computes the intensities as well as printing them, so it has to run before
    // write_force_sections.
    for (int i = 0; i < check_point_count; i++) calc_dkk(i, f);
}

// Runs for computed and for given intensities. Given ones were put into d[i].p by
// take_given_pressures, without calc_dkk.
void write_force_sections(FILE *f) {
    if (computed_mode()) {
        pdt_heading(f, 2, ep_coeff_mode == 0 ? sj("土  圧") : sj("土圧水平力及びモーメント"));
        pdt_place(f, 1, "VOK_DAT.PFM");
        pdt_field(f, 0, ep_coeff_mode == 0 ? " PG" : " PH");
    } else {
        pdt_heading(f, 2, sj("土  圧"));
        pdt_place(f, 0, "VOK_DAT.PFM");
        pdt_field(f, 0, " PG");
    }
    // The triangle forces are worked out here for every check point before the component sections
    // below, which must not be moved ahead of this loop.
    for (int i = 0; i < check_point_count; i++) calc_dat_force(i, f);
    if (ep_coeff_mode == 0) {
        pdt_heading(f, 2, sj("土圧水平力及びモーメント"));
        pdt_place(f, 1, sj("1行.PFM"));
        for (int i = 0; i < check_point_count; i++) calc_dhv_horizontal(i, f);
    }
    pdt_heading(f, 2, sj("土圧鉛直力及びモーメント"));
    pdt_place(f, 1, sj("1行.PFM"));
    for (int i = 0; i < check_point_count; i++) calc_dhv_vertical(i, f);
}

// Every check point without residual water pressure in the case.
void set_no_residual_water(int state) {
    // Clears both the detail record and the sums in g, so that no residual water of an earlier
    // case stays in the results. state keeps the reason: 0 for a case that leaves it out, 1 for no
    // head, 2 for a level below the wall bottom.
    for (int i = 0; i < check_point_count; i++) {
        zsu[i] = ZsuPlane{};
        zsu[i].state = state;
        g[i].pw = g[i].mpw = 0.0;
    }
}

// The first condition that holds decides, and each one before the last branch zeroes the results
// and prints its reason. Only the last branch computes pressures.
void write_residual_water(FILE *f) {
    pdt_heading(f, 2, sj("残留水圧及びモーメント"));
    pdt_place(f, ep_input_mode == 2 ? 0 : 1, "VOK_ZSU.PFM");
    double rwl = water_levels[2];
    double front = front_water_level();
    if (wave_mode == 1 && wave_conditions.resid_water_off[wave_tide_index] != 0) {
        set_no_residual_water(0);
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 1, "%s", sj("  残留水圧は考慮しない"));
    } else if (wave_mode == 0 && tide_index == 1) {
        // The driver sets R.W.L. to H.W.L. in these cases.
        set_no_residual_water(0);
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 1, "%s", sj("  H.W.L.時は水位差0.0のため、残留水圧は作用しない"));
    } else if (round_to_unit(rwl - front, 0.001, 0) <= 0.0) {
        // The head is rounded to 0.001 m before the test, and a negative head counts as none:
        // R.W.L. +0.300 with the front water at +0.500 gives -0.200 and ends here.
        set_no_residual_water(1);
        pdt_place(f, 0, sj("3行.PFM"));
        pdt_field(f, 1, "%s", sj("  水位差0.0のため残留水圧は作用しない"));
        pdt_field(f, 2, sj("    R.W.L. = %+7.3f    前面水位 = %+7.3f"), rwl, front);
    } else if (rwl < wall_bottom_y) {
        // The comparison is strict: a residual level exactly at the wall bottom still goes on to
        // calc_zsu.
        set_no_residual_water(2);
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 1, "%s", sj("  残留水位が堤体底面より下に位置するため残留水圧は作用しない"));
    } else {
        for (int i = 0; i < check_point_count; i++) calc_zsu(i, f);
    }
}

}  // namespace

int init_dk_planes(void) {
    // Wipes the whole record, intensities included, so it must come before anything that stores
    // results in d.
    for (int i = 0; i < check_point_count; i++) memset(&d[i], 0, sizeof d[i]);
    for (int i = 0; i < check_point_count; i++) {
        CheckPoint &p = check_points[i];
        // Layer j lies between action points j and j + 1, so a check point with fewer than two
        // points has no layer and keeps its soil unchanged.
        for (int j = 0; j < p.ep_count - 1; j++) {
            if (!layer_counts(p, j)) continue;
            // One slope serves the whole check point. A partial surcharge sets it to zero instead
            // of the slope of the case.
            p.backfill.beta = surch_partial_n == 0 ? backfill.beta : 0.0;
            // Entry 0 of the case's backfill is copied to every layer that counts. Without a
            // single backfill the layers keep the soil they already hold.
            if (backfill_single == 1) {
                p.backfill.phi[j] = backfill.phi[0];
                p.backfill.delta[j][0] = backfill.delta[0][0];
                p.backfill.delta[j][1] = backfill.delta[0][1];
                for (int c = 0; c < 3; c++) p.backfill.gamma[j][c] = backfill.gamma[0][c];
            }
        }
    }
    return 0;
}

int calc_dat(void) {
    int k = case_number();
    ka_range_answer = 0;
    // Given forces go straight into g and need no layers. Given intensities do need this step
    // first: it clears d, and would erase them if it ran after take_given_pressures.
    if (ep_input_mode != 2) {
        init_dk_planes();
        prep_dk_layers();
    }
    if (ep_input_mode == 1 || ep_input_mode == 2) {
        take_given_pressures(k);
    } else if (seismic_index == 0) {
        calc_dk_normal();
    } else {
        calc_dk_seismic();
    }

    // The report is begun only once the pressures are in place, so a fault in the given pressures
    // stops the run before this file is started.
    FILE *f = begin_dat_report(k);
    // Mode 1 skips the coefficients, mode 2 the force sections too, and the residual water is
    // worked out in every mode.
    if (computed_mode()) write_coefficient_sections(f);
    if (ep_input_mode != 2) write_force_sections(f);
    write_residual_water(f);
    pdt_end(f);
    close_text_file(f);
    return 0;
}
