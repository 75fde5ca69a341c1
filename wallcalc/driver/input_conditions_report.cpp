// The input-conditions report "VOK00SKJ.PDT", written once before the first
// case: crown and bottom of the wall, design water levels, residual water
// level, surcharge, seismic coefficients, required safety factors, and the
// names of the check-condition drawings of every case the run will compute.
#include <cstdio>

#include "common/block_vertex.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/result_files.h"

namespace {

// Intensity columns of the surcharge zones: [0] L.W.L. ordinary, [1] L.W.L.
// seismic, [4] wave-receding.
bool zone_loaded(int i, bool with_wave) {
    const SurchargeZones &z = surcharge_zones;
    // An intensity under 0.00001 counts as no load, since it would print as 0.000 in the
    // three-decimal columns; a negative one counts as no load too. Either of the first two
    // intensities is enough, so a zone loaded only in the seismic case still qualifies.
    bool loaded = z.q[i][0] >= 0.00001 || z.q[i][1] >= 0.00001;
    return loaded || (with_wave && z.q[i][4] >= 0.00001);
}

// The surcharge table: three columns (ordinary, seismic, wave-receding), two,
// or the ordinary column alone.
void write_surcharge(FILE *f) {
    const SurchargeZones &z = surcharge_zones;
    int columns = 1;
    // The wave-receding column needs both flags: with receding_on at 1 but dyn_water_applicable
    // not 1, columns stays 1 and only the ordinary intensity is printed.
    if (dyn_water_applicable == 1) columns = wave_conditions.receding_on == 1 ? 3 : 2;
    pdt_heading(f, 1, sj("上載荷重"));
    // Without partial zones the surcharge is uniform: row 0 of q holds its intensities, no
    // position range is printed, and the function ends before the zone table.
    if (surch_partial_n == 0) {
        pdt_place(f, 0, sj("5行.PFM"));
        if (columns == 3) {
            // Japanese headings go through sj, while the pure ASCII unit lines need no conversion.
            // The blanks inside these strings align each heading with the numbers below it, so a
            // change of width in one line must be matched in the others.
            pdt_field(f, 0, "%s", sj("                                          常  時   地震時   引波時"));
            pdt_field(f, 1, "%s", "                                          (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
            pdt_field(f, 2, "                                         %7.3f  %7.3f  %7.3f", z.q[0][0], z.q[0][1], z.q[0][4]);
        } else if (columns == 2) {
            pdt_field(f, 0, "%s", sj("                                                   常  時   地震時"));
            pdt_field(f, 1, "%s", "                                                   (kN/m$U2$Z)  (kN/m$U2$Z)");
            pdt_field(f, 2, "                                                  %7.3f  %7.3f", z.q[0][0], z.q[0][1]);
        } else {
            pdt_field(f, 0, "%s", sj("                                                            常  時"));
            pdt_field(f, 1, "%s", "                                                            (kN/m$U2$Z)");
            pdt_field(f, 2, "                                                           %7.3f", z.q[0][0]);
        }
        return;
    }
    pdt_place(f, 0, sj("2行.PFM"));
    if (columns == 3) {
        pdt_field(f, 0, "%s", sj("                           作用位置       常  時   地震時   引波時"));
        pdt_field(f, 1, "%s", "                              (m)         (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
    } else if (columns == 2) {
        pdt_field(f, 0, "%s", sj("                                    作用位置       常  時   地震時"));
        pdt_field(f, 1, "%s", "                                       (m)         (kN/m$U2$Z)  (kN/m$U2$Z)");
    } else {
        pdt_field(f, 0, "%s", sj("                                          作用位置         常  時"));
        pdt_field(f, 1, "%s", "                                             (m)           (kN/m2)");
    }
    // All three zone slots are tried and the empty ones skipped, so the loaded zones need not be
    // the first ones. If none is loaded, the table keeps its heading and closing form without rows
    // between them.
    for (int i = 0; i < 3; i++) {
        // The wave intensity counts only when its column is printed. A zone with q[i][4] = 10 and
        // zeros in q[i][0] and q[i][1] gets a row in the three-column table but none in the
        // others, where it would show only 0.000.
        if (!zone_loaded(i, columns == 3)) continue;
        pdt_place(f, 0, sj("1行.PFM"));
        if (columns == 3) {
            pdt_field(f, 0, sj("                         %7.3f～%7.3f  %7.3f  %7.3f  %7.3f"), z.x_from[i], z.x_to[i],
                      z.q[i][0], z.q[i][1], z.q[i][4]);
        } else if (columns == 2) {
            pdt_field(f, 0, sj("                                %7.3f～%7.3f  %7.3f  %7.3f"), z.x_from[i], z.x_to[i],
                      z.q[i][0], z.q[i][1]);
        } else {
            pdt_field(f, 0, sj("                                      %7.3f～%7.3f    %7.3f"), z.x_from[i], z.x_to[i],
                      z.q[i][0]);
        }
    }
    pdt_place(f, 2, sj("2行.PFM"));
}

// The required safety factors: ordinary and seismic side by side, or one of
// them alone (the seismic table also when no ordinary or seismic case runs).
void write_safety_factors(FILE *f) {
    const SafetyFactors &s = safety_factors;
    // Even switches are the ordinary cases and odd ones the seismic cases, so one switch of a pair
    // is enough to bring in that column.
    bool ordinary = case_switches[0] == 1 || case_switches[2] == 1;
    bool seismic = case_switches[1] == 1 || case_switches[3] == 1;
    bool sandy = false, cohesive = false, scp = false;
    // The second bound caps the scan at five sections, whatever section_count says. The flags add
    // up over the sections, and types 2 and 4 set two each because their ground has two layers:
    // sections of types 2 and 5 together set sandy, cohesive and scp, giving three bearing rows.
    for (int i = 0; i < section_count && i < 5; i++) {
        int t = ground_sections[i].ground_type;
        if (t == 1 || t == 2 || t == 4) sandy = true;
        if (t == 2 || t == 3) cohesive = true;
        if (t == 4 || t == 5) scp = true;
    }
    // A bearing factor is listed for each kind of ground that some section has.
    struct BearingFactorRow {
        bool shown;
        const char *ground;
        const double *factor;  // ordinary, seismic
    };
    // The rows copy the flags as they are now, so this table must come after the scan. Each factor
    // pointer leads to a pair in safety_factors, indexed 0 for ordinary and 1 for seismic.
    const BearingFactorRow rows[3] = {
        {sandy, "砂質土地盤", s.bearing_sand}, {cohesive, "粘性土地盤", s.bearing_clay}, {scp, "ＳＣＰ地盤", s.bearing_scp}};
    // Under this standard overturning is judged by the eccentricity of the load, so the row shows
    // the limit on |e| as a fraction of the width B in place of a factor.
    bool eccentricity = design_standard == 3;
    pdt_heading(f, 1, sj("安全率"));
    if (ordinary && seismic) {
        pdt_place(f, 0, sj("3行.PFM"));
        pdt_field(f, 0, "%s", sj("                                              常  時        地震時"));
        pdt_field(f, 1, sj(" 滑    動                                     %6.3f        %6.3f"), s.sliding[0], s.sliding[1]);
        pdt_place(f, 0, sj("2行.PFM"));
        if (eccentricity) {
            pdt_field(f, 0, "%s", sj(" 転    倒                                    |e|≦B/6      |e|≦B/3"));
        } else {
            pdt_field(f, 0, sj(" 転    倒                                     %6.3f        %6.3f"), s.overturning[0],
                      s.overturning[1]);
        }
        for (const BearingFactorRow &row : rows) {
            if (!row.shown) continue;
            pdt_place(f, 0, sj("2行.PFM"));
            pdt_field(f, 0, sj(" 支 持 力(%s)                         %6.3f        %6.3f"), sj(row.ground), row.factor[0],
                      row.factor[1]);
        }
        return;
    }
    // c picks the heading, the eccentricity limit and the entry of each factor pair together. With
    // only switch 2 set, ordinary is true and c = 0, so sliding[0] is printed under the ordinary
    // heading.
    int c = ordinary ? 0 : 1;
    pdt_place(f, 0, sj("3行.PFM"));
    if (c == 0) {
        pdt_field(f, 0, "%s", sj("                                                            常  時"));
    } else {
        pdt_field(f, 0, "%s", sj("                                                            地震時"));
    }
    pdt_field(f, 1, sj(" 滑    動                                                   %6.3f"), s.sliding[c]);
    pdt_place(f, 0, sj("2行.PFM"));
    if (eccentricity) {
        pdt_field(f, 0, "%s", c == 0 ? sj(" 転    倒                                                  |e|≦B/6")
                                     : sj(" 転    倒                                                  |e|≦B/3"));
    } else {
        pdt_field(f, 0, sj(" 転    倒                                                   %6.3f"), s.overturning[c]);
    }
    for (const BearingFactorRow &row : rows) {
        if (!row.shown) continue;
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 0, sj(" 支 持 力(%s)                                       %6.3f"), sj(row.ground), row.factor[c]);
    }
}

// The check-condition drawings that each computed case draws later in the run.
void write_case_drawings(FILE *f) {
    char name[16];
    pdt_figure_title(f, 1, sj("検討条件図"));
    for (int k = 0; k < 4; k++) {
        if (case_switches[k] != 1) continue;
        // The digit is the case index, so switch 2 gives M_GZM20.PZK. Only the name goes into the
        // report here; it must match the name under which the case later writes its drawing.
        snprintf(name, sizeof name, "M_GZM%d0.PZK", k);
        pdt_place_drawing(f, 1, name);
    }
    // receding_on overrules the tide flags: unless it is 1, no wave-receding drawing is listed
    // even if tide_used has entries set.
    if (wave_conditions.receding_on != 1) return;
    for (int w = 0; w < 3; w++) {
        if (wave_conditions.tide_used[w] != 1) continue;
        // Wave-receding cases continue the numbering after the four ordinary and seismic ones, so
        // w = 0 to 2 gives M_GZM40.PZK to M_GZM60.PZK.
        snprintf(name, sizeof name, "M_GZM%d0.PZK", 4 + w);
        pdt_place_drawing(f, 1, name);
    }
}

}  // namespace

// The report is written strictly in sequence: each pdt_field fills the form placed just before it,
// so a form and its fields must be moved together. The helpers write to the same open file, and
// their call order is the order of the sections.
int write_skj_pdt(void) {
    FILE *f = begin_report("VOK00SKJ.PDT", sj("入力条件"));
    pdt_heading(f, 0, sj("設計条件"));
    pdt_place(f, 0, sj("2行.PFM"));

    pdt_heading(f, 1, sj("形状寸法"));
    pdt_place(f, 0, sj("2行.PFM"));
    pdt_field(f, 1, sj(" 壁体天端高                                                %7.3f (m)"), wall_crown_y);
    // The last row of a group takes this form instead of the one used for the rows before it; a
    // group with a single row, such as the residual water level, takes it at once.
    pdt_place(f, 0, sj("5行.PFM"));
    pdt_field(f, 1, sj(" 壁体底面高                                                %7.3f (m)"), wall_bottom_y);

    pdt_heading(f, 1, sj("潮　位"));
    pdt_place(f, 0, sj("2行.PFM"));
    pdt_field(f, 1, " H.W.L.                                                    %7.3f (m)", water_levels[0]);
    pdt_place(f, 0, sj("5行.PFM"));
    pdt_field(f, 1, " L.W.L.                                                    %7.3f (m)", water_levels[1]);

    pdt_heading(f, 1, sj("残留水位"));
    pdt_place(f, 0, sj("5行.PFM"));
    pdt_field(f, 1, " R.W.L.                                                    %7.3f (m)", water_levels[2]);

    write_surcharge(f);

    // The same flag that adds the seismic surcharge column decides whether the coefficients are
    // listed. Entry 0 serves the earth pressure and entry 2 the inertia force; entry 1 is not
    // printed.
    if (dyn_water_applicable == 1) {
        pdt_heading(f, 1, sj("設計震度"));
        pdt_place(f, 0, sj("2行.PFM"));
        pdt_field(f, 1, sj(" 地震時土圧用                                               %6.3f"), seismic_coeffs[0]);
        pdt_place(f, 0, sj("5行.PFM"));
        pdt_field(f, 1, sj(" 地震時慣性力用                                             %6.3f"), seismic_coeffs[2]);
    }

    write_safety_factors(f);
    write_case_drawings(f);
    pdt_end(f);
    close_text_file(f);
    return 0;
}
