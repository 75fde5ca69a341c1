// The tabular result summary "VOKTZKEK.PDT", which fills the result forms
// field by field, one block per computed case, and the results CSV
// "検討結果一覧.CSV" with the same content as comma-separated rows and text
// lines. Only the choice of forms and columns is computed here.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_summary.h"
#include "wallcalc/driver/result_files.h"

namespace {

// Turns the stored results of the run's seven case slots into two outputs, a report that fills
// numbered forms and a CSV. Both writers walk case_results, skip slots with a negative index, and
// build the conditions block through build_conditions with their own set of text pieces. For the
// report, case_columns first decides which load columns the case needs; the head and the check
// point rows then lay out their fields from that one decision, so they must add columns in the
// same order. The CSV has a fixed set of columns and prints zeros where a load is absent. The
// bearing blocks of both come from bearing_parts. The case results must be complete before either
// writer runs.
constexpr const char *kTableReport = "VOKTZKEK.PDT";
// The name is Japanese; on this file system names are UTF-8.
constexpr const char *kResultCsv = "検討結果一覧.CSV";

// The texts of the conditions block: tide levels on the left, backfill on
// the right. The texts grow by one piece per backfill layer, so they are
// built in strings of their own length.
struct ConditionPieces {
    // Left-hand pieces. They end in padding because the backfill text is appended directly behind
    // them; changing a width here shifts the right-hand half of that line.
    const char *tide, *backfill, *hwl, *lwl, *rwl, *blank, *kh;
    const char *phi, *sat, *wet, *sub;                  // single-layer backfill, lines 1 to 4
    const char *range, *layer_phi, *layer_sat, *layer_wet, *layer_sub;  // per layer, lines 1 to 5
};

// The initialisers are positional: a piece added to ConditionPieces must be inserted at the same
// place in both sets, or later texts slide into the wrong line. The units here carry the report's
// superscript markup.
const ConditionPieces kReportPieces = {
    " 潮  位                ", " 裏込め材                ", "   H.W.L. %+7.3f (m)  ", "   L.W.L. %+7.3f (m)  ",
    "   R.W.L. %+7.3f (m)  ", "                       ", " 設計震度   %5.3f      ",
    "     φ = %5.2f (度)     ", "   飽和 = %5.2f (kN/m$U3$Z)  ", "   湿潤 = %5.2f (kN/m$U3$Z)  ",
    "   水中 = %5.2f (kN/m$U3$Z)  ",
    " %+7.3f～%+7.3f      ", "    φ = %5.2f (度)    ", "  飽和 = %5.2f (kN/m$U3$Z) ", "  湿潤 = %5.2f (kN/m$U3$Z) ",
    "  水中 = %5.2f (kN/m$U3$Z) ",
};

// The CSV is plain text, so the units are written without markup, and the tide levels are one
// character wider than in the report.
const ConditionPieces kCsvPieces = {
    " 潮  位                   ", " 裏込め材                ", "   H.W.L. %+8.3f (m)    ", "   L.W.L. %+8.3f (m)    ",
    "   R.W.L. %+8.3f (m)    ", "                          ", " 設計震度    %5.3f        ",
    "     φ = %5.2f (度)     ", "   飽和 = %5.2f (kN/m3)  ", "   湿潤 = %5.2f (kN/m3)  ", "   水中 = %5.2f (kN/m3)  ",
    "  %+7.3f～%+7.3f         ", "     φ = %5.2f (度)     ", "   飽和 = %5.2f (kN/m3)  ", "   湿潤 = %5.2f (kN/m3)  ",
    "   水中 = %5.2f (kN/m3)  ",
};

// Fills the six lines by writing the left-hand text first and then appending the backfill. The
// order matters, since the assignments to t[1] to t[5] would wipe anything appended earlier.
void build_conditions(const CaseResult &r, const ConditionPieces &p, std::string t[6]) {
    t[0] = std::string(sj(p.tide)) + sj(p.backfill);
    t[1] = format_text(p.hwl, r.hwl);
    t[2] = format_text(p.lwl, r.lwl);
    t[3] = format_text(p.rwl, r.rwl);
    t[4] = p.blank;
    t[5] = format_text(sj(p.kh), seismic_coeffs[0]);
    if (backfill_single == 1) {
        t[1] += format_text(sj(p.phi), backfill.phi[0]);
        // The unit weights are stored as wet, submerged, saturated (0, 1, 2) but shown as
        // saturated, wet, submerged, hence the index order 2, 0, 1.
        t[2] += format_text(sj(p.sat), backfill.gamma[0][2]);
        t[3] += format_text(sj(p.wet), backfill.gamma[0][0]);
        t[4] += format_text(sj(p.sub), backfill.gamma[0][1]);
        return;
    }
    for (int j : summary_backfill_layers()) {
        const CheckPoint &c = saved_check_points[summary_last_point()];
        t[1] += format_text(sj(p.range), c.ep_y[j], c.ep_y[j + 1]);
        t[2] += format_text(sj(p.layer_phi), c.backfill.phi[j]);
        t[3] += format_text(sj(p.layer_sat), c.backfill.gamma[j][2]);
        t[4] += format_text(sj(p.layer_wet), c.backfill.gamma[j][0]);
        t[5] += format_text(sj(p.layer_sub), c.backfill.gamma[j][1]);
    }
}

// The columns of a case's table and the form set they need.
struct CaseColumns {
    // At most one of seismic and wave is true, which lets both kinds of case share the same two
    // column positions.
    bool seismic;    // cases 1 and 3: seismic inertia and dynamic water
    bool wave;       // cases 4 to 6: negative wave pressure and uplift
    bool surcharge;  // Q and QH: a check was made with the surcharge on the wall
    bool pk_v, pk_h; // other external forces act
    // The sets are five consecutive forms, so the writers reach the others as first_form + 1 to
    // first_form + 4.
    int first_form;  // number of the head form; row, totals, with-surcharge and bearing totals follow
};

// Looks at force and moment over the check points in use; one value above 0.0001 in size at a
// single point keeps the column for the whole case. Without check points the result is false.
bool column_used(const CaseResult &r, int col) {
    for (int i = 0; i <= summary_last_point(); i++) {
        if (std::fabs(r.force[col][i]) > 0.0001 || std::fabs(r.moment[col][i]) > 0.0001) return true;
    }
    return false;
}

CaseColumns case_columns(int k, const CaseResult &r) {
    CaseColumns c;
    c.seismic = k == 1 || k == 3;
    c.wave = k >= 4;
    // The bearing check alone is enough to need the columns, even when no check point has its
    // with-surcharge flag set; the loop below adds the stability checks.
    c.surcharge = r.computed[1] == 1;
    for (int i = 0; i <= summary_last_point(); i++) c.surcharge = c.surcharge || r.flags[i][1] == 1;
    c.pk_v = column_used(r, COL_PK);
    c.pk_h = column_used(r, COL_PKH);
    // Cases 0 and 2 start from the five basic loads, the others from seven because of their
    // seismic or wave pair.
    int n = k == 0 || k == 2 ? 5 : 7;
    n += (c.surcharge ? 2 : 0) + (c.pk_v ? 1 : 0) + (c.pk_h ? 1 : 0);
    // Up to seven columns share the first set; each further column moves on by five forms. A
    // seismic case with surcharge and a vertical other force has 7 + 2 + 1 = 10 columns and starts
    // at form 16, so its rows use 17 and its totals 18.
    c.first_form = n <= 7 ? 1 : (n == 8 ? 6 : (n == 9 ? 11 : (n == 10 ? 16 : 21)));
    return c;
}

void place_form(FILE *f, int number) {
    char name[16];
    // The number is padded to two digits: 6 gives VOK_KE06.PFM, which fits the buffer with its
    // terminator.
    snprintf(name, sizeof name, "VOK_KE%02d.PFM", number);
    pdt_place(f, 0, name);
}

// The required factors of the case: seismic in cases 1 and 3.
int factor_column(int k) { return k == 1 || k == 3 ? 1 : 0; }

// The surcharge on the wall is shown where its check was made.
bool shows_surcharge(const CaseResult &r, int i) {
    return r.flags[i][1] == 1 || (i == summary_last_point() && r.computed[1] == 1);
}

// Places the head form and names the columns. A column with name field c has its second name line
// in c + 20, its symbol in c + 40, its force unit in c + 60 and its moment unit in c + 80.
void write_table_head(FILE *f, int k, const CaseResult &r, const CaseColumns &c) {
    place_form(f, c.first_form);
    static const char *const titles[4] = {" 常  時   検討潮位：L.W.L.", "地 震 時   検討潮位：L.W.L.",
                                          "常  時   検討潮位：H.W.L.", "地 震 時   検討潮位：H.W.L."};
    if (k < 4) {
        pdt_field(f, 0, "%s", sj(titles[k]));
    } else {
        pdt_field(f, 0, sj("引 波 時   検討潮位：%s"), r.name);
    }
    static const char *const names[5][2] = {
        {"水平土圧", "PH"}, {"鉛直土圧", "PV"}, {"残留水圧", "PW"}, {"壁体重量", "W"}, {"浮力", "FW"}};
    for (int j = 0; j < 5; j++) {
        pdt_field(f, 3 + j, "%s", sj(names[j][0]));
        pdt_field(f, 43 + j, "%s", names[j][1]);
    }
    // m is the last name field in use. The five basic columns take 3 to 7; the optional columns
    // follow without gaps, so the blocks below must advance m by exactly the columns they add.
    int m = 7;
    if (c.seismic || c.wave) {
        pdt_field(f, 8, "%s", c.seismic ? sj("地震力") : sj("引波力"));
        pdt_field(f, 48, "%s", c.seismic ? "WH" : "P'");
        pdt_field(f, 9, "%s", c.seismic ? sj("動水圧") : sj("揚圧力"));
        pdt_field(f, 49, "%s", c.seismic ? "Pdw" : "Pu'");
        m = 9;
    }
    if (c.surcharge) {
        pdt_field(f, m + 1, "%s", sj("上載荷重"));
        // m + 21 is the second line of column m + 1, and m + 41 its symbol. In a seismic case m is
        // 9 here, so Q uses fields 10, 30 and 50.
        pdt_field(f, m + 21, "%s", sj("(鉛直)"));
        pdt_field(f, m + 41, "%s", "Q");
        pdt_field(f, m + 2, "%s", sj("上載荷重"));
        pdt_field(f, m + 22, "%s", sj("(水平)"));
        pdt_field(f, m + 42, "%s", "QH");
        m += 2;
    }
    if (c.pk_v) {
        pdt_field(f, m + 1, "%s", sj("他外力"));
        pdt_field(f, m + 21, "%s", sj("(鉛直)"));
        pdt_field(f, m + 41, "%s", "PK");
        m += 1;
    }
    if (c.pk_h) {
        pdt_field(f, m + 1, "%s", sj("他外力"));
        pdt_field(f, m + 21, "%s", sj("(水平)"));
        pdt_field(f, m + 41, "%s", "PKH");
        m += 1;
    }
    // Runs over fields 3 to m, so only columns that were named get units. With m = 11 that is nine
    // columns, units 63 to 71 and 83 to 91.
    for (int j = 0; j <= m - 3; j++) {
        pdt_field(f, 63 + j, "%s", "kN/m");
        pdt_field(f, 83 + j, "%s", sj("kN・m/m"));
    }
    pdt_field(f, 21, "%s", sj("安全率"));
    int s = factor_column(k);
    pdt_field(f, 81, "%7.3f", safety_factors.sliding[s]);
    // Under standard 3 the field stays empty, because the point rows show an eccentricity limit
    // there instead of a required overturning factor.
    if (design_standard != 3) pdt_field(f, 82, "%7.3f", safety_factors.overturning[s]);
}

// For each check point places a row form and one or two totals forms. Forces go to field c and
// moments to c + 20, with c counted as in write_table_head; a column added to one must be added to
// the other at the same place.
void write_point_rows(FILE *f, int k, const CaseResult &r, const CaseColumns &c) {
    const char *sums = sj("ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f");
    int points = summary_last_point() + 1;
    for (int i = 0; i < points; i++) {
        place_form(f, c.first_form + 1);
        pdt_field(f, 0, sj("%+1.3f m 面"), check_points[i].y);
        static const int base[5] = {COL_PH, COL_PV, COL_PW, COL_W, COL_FW};
        for (int j = 0; j < 5; j++) pdt_field(f, 3 + j, "%10.3f", r.force[base[j]][i]);
        for (int j = 0; j < 5; j++) pdt_field(f, 23 + j, "%10.3f", r.moment[base[j]][i]);
        int m = 7;
        if (c.seismic || c.wave) {
            // The wave pair takes the place of the seismic pair in fields 8 and 9, matching the
            // names chosen in the head.
            int a = c.seismic ? COL_WH : COL_PN;
            int b = c.seismic ? COL_PDW : COL_PUN;
            pdt_field(f, 8, "%10.3f", r.force[a][i]);
            pdt_field(f, 9, "%10.3f", r.force[b][i]);
            pdt_field(f, 28, "%10.3f", r.moment[a][i]);
            pdt_field(f, 29, "%10.3f", r.moment[b][i]);
            m = 9;
        }
        if (c.surcharge) {
            // The columns exist for the whole table as soon as one point needs them. A point whose
            // own check left the surcharge out prints zeros, so the row agrees with its totals.
            bool shown = shows_surcharge(r, i);
            pdt_field(f, m + 1, "%10.3f", shown ? r.force[COL_Q][i] : 0.0);
            pdt_field(f, m + 21, "%10.3f", shown ? r.moment[COL_Q][i] : 0.0);
            pdt_field(f, m + 2, "%10.3f", shown ? r.force[COL_QH][i] : 0.0);
            pdt_field(f, m + 22, "%10.3f", shown ? r.moment[COL_QH][i] : 0.0);
            m += 2;
        }
        if (c.pk_v) {
            pdt_field(f, m + 1, "%10.3f", r.force[COL_PK][i]);
            pdt_field(f, m + 21, "%10.3f", r.moment[COL_PK][i]);
            m += 1;
        }
        if (c.pk_h) {
            pdt_field(f, m + 1, "%10.3f", r.force[COL_PKH][i]);
            pdt_field(f, m + 21, "%10.3f", r.moment[COL_PKH][i]);
            m += 1;
        }
        // The road and river standard limits the eccentricity instead of
        // checking overturning.
        bool eccentricity = design_standard == 3;
        if (eccentricity) {
            // The seismic cases allow B/3, the others B/6. The printed limit is that of the
            // variant without surcharge.
            pdt_field(f, 2, "%s", factor_column(k) == 1 ? "B/3=  " : "B/6=  ");
            pdt_field(f, 22, "%7.3f", r.ecc_limit[i][0]);
        }
        for (int v = 0; v < 2; v++) {
            // The with-surcharge totals appear only where the stability check was made that way; a
            // surcharge that entered the bearing check alone is handled after the loop.
            if (v == 1 && r.flags[i][1] != 1) break;
            // v = 0 gives the plain totals form and v = 1 the with-surcharge form, the third and
            // fourth of the set.
            place_form(f, c.first_form + 2 + v);
            if (v == 1) pdt_field(f, 0, "%s", sj("壁体上の上載荷重を鉛直力として考慮した場合"));
            pdt_field(f, 1, sums, r.sum_v[i][v], r.sum_h[i][v], r.sum_mv[i][v], r.sum_mh[i][v], r.mu[i]);
            pdt_field(f, 2, "%7.3f", r.fs_slide[i][v]);
            pdt_field(f, 3, "%7.3f", eccentricity ? r.ecc[i][v] : r.fs_turn[i][v]);
        }
    }
    int last = points - 1;
    // When only the bearing check included the surcharge, its loads at the wall bottom are still
    // shown, as sums without safety factors. The flag test prevents a second set of totals where
    // the loop already printed them.
    if (last >= 0 && r.flags[last][1] == 0 && r.computed[1] == 1) {
        place_form(f, c.first_form + 4);
        pdt_field(f, 1, "%s", sj("壁体上の上載荷重を鉛直力として考慮した場合"));
        pdt_field(f, 2, sj("ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f"), r.sum_v[last][1], r.sum_h[last][1],
                  r.sum_mv[last][1], r.sum_mh[last][1]);
    }
}

// Writes the base reaction and then the bearing capacity per ground section. With a surcharge
// variant the two stand side by side on shared forms, the second using field numbers ten higher:
// P1 is in field 1 and in field 11.
void write_report_bearing(FILE *f, const CaseResult &r) {
    bool c1 = r.computed[1] == 1;
    pdt_place(f, 0, c1 ? "VOK_KE51.PFM" : sj("1行.PFM"));
    pdt_place(f, 0, c1 ? "VOK_KE53.PFM" : "VOK_KE52.PFM");
    for (int a = 0; a < (c1 ? 2 : 1); a++) {
        pdt_field(f, 10 * a + 1, "%8.3f", r.p1[a]);
        pdt_field(f, 10 * a + 2, "%8.3f", r.p2[a]);
        pdt_field(f, 10 * a + 3, "%7.3f", r.b[a]);
        pdt_field(f, 10 * a + 4, "%7.3f", r.e[a]);
        pdt_field(f, 10 * a + 5, "%7.3f", r.x[a]);
        pdt_field(f, 10 * a + 6, "%7.1f", r.theta[a]);
    }
    if (section_count <= 0) return;
    pdt_place(f, 0, "VOK_KE61.PFM");
    pdt_field(f, 1, "%s", sj("地盤支持力"));
    if (c1) pdt_field(f, 11, "%s", sj("地盤支持力"));
    int variants = r.computed[1] != 0 ? 2 : 1;
    // At most five sections are shown, lettered from A to E; with a single section the letter line
    // is dropped.
    for (int s = 0; s < section_count && s < 5; s++) {
        if (section_count > 1) {
            pdt_place(f, 0, "VOK_KE61.PFM");
            pdt_field(f, 1, sj(" %c断面"), 'A' + s);
            if (c1) pdt_field(f, 11, sj(" %c断面"), 'A' + s);
        }
        BearingPart parts[2][2];
        // Part p of both variants goes onto one form, and the loop counts by the variant without
        // surcharge. Both must therefore list the same layers in the same order.
        int n = bearing_parts(r, 0, s, parts[0]);
        if (variants == 2) bearing_parts(r, 1, s, parts[1]);
        for (int p = 0; p < n; p++) {
            // The form follows the ordinary variant's way of showing the layer.
            bool finite = parts[0][p].finite == 1;
            // Forms 62 and 63 hold two variants, 64 and 65 one; the odd number is the finite
            // layout.
            place_form(f, c1 ? (finite ? 63 : 62) : (finite ? 65 : 64));
            for (int a = 0; a < variants; a++) {
                const BearingPart &bp = parts[a][p];
                int field = 10 * a;
                static const char *const levels[3] = {"  砂質土面(%+7.3fm)", "  粘性土面(%+7.3fm)",
                                                      "  SCP改良面(%+7.3fm)"};
                // bp.ground indexes the three texts, so it must be 0 for sand, 1 for clay or 2 for
                // SCP-improved ground.
                pdt_field(f, field + 1, sj(levels[bp.ground]), bp.level);
                // Each variant picks its texts by its own flag. Both layouts fill the same fields,
                // 2 to 4 for the dimensions and pressures and 5 for qa.
                if (bp.finite) {
                    pdt_field(f, field + 2, "   L1 =%8.3f (m)", bp.l1);
                    pdt_field(f, field + 3, "   L2 =%8.3f (m)", bp.l2);
                    pdt_field(f, field + 4, "   qG =%8.3f (kN/m$U2$Z)", bp.qg);
                } else {
                    pdt_field(f, field + 2, "   b' =%8.3f (m)", bp.b);
                    pdt_field(f, field + 3, "   P1'=%8.3f (kN/m$U2$Z)", bp.p1);
                    pdt_field(f, field + 4, "   P2'=%8.3f (kN/m$U2$Z)", bp.p2);
                }
                pdt_field(f, field + 5, "   qa =%8.3f (kN/m$U2$Z)", bp.qa);
            }
        }
        pdt_place(f, 0, sj("1行.PFM"));
    }
}

void write_report(void) {
    FILE *f = begin_report(kTableReport, sj("結果一覧(表形式)"));
    pdt_figure_title(f, 0, sj("結果一覧表(表形式)"));
    for (int k = 0; k < 7; k++) {
        const CaseResult &r = case_results[k];
        // A negative index marks a case without results, which leaves no block in the report.
        if (r.index < 0) continue;
        std::string t[6];
        build_conditions(r, kReportPieces, t);
        // Forms are placed before their fields are written, and the blocks follow in reading
        // order: conditions, table, bearing.
        pdt_place(f, 1, "VOK_KE70.PFM");
        for (int i = 0; i < 6; i++) pdt_field(f, i, "%s", t[i].c_str());
        CaseColumns c = case_columns(k, r);
        write_table_head(f, k, r, c);
        write_point_rows(f, k, r, c);
        write_report_bearing(f, r);
    }
    pdt_end(f);
    close_text_file(f);
}

// Same content as write_report_bearing, but the variants follow one another instead of standing
// side by side, so each takes the count and layout of its own parts.
void write_csv_bearing(FILE *f, const CaseResult &r) {
    for (int a = 0; a < (r.computed[1] != 0 ? 2 : 1); a++) {
        // The variant titles are written only when there are two to tell apart.
        if (r.computed[1] == 1) {
            fprintf(f, "%s\n",
                    a == 0 ? sj("〔壁体上の上載荷重を考慮しない場合〕") : sj("〔壁体上の上載荷重を考慮した場合〕"));
        }
        fprintf(f, "%s\n", sj("  壁体底面反力"));
        fprintf(f, "    P1 =%8.3f (kN/m2)\n", r.p1[a]);
        fprintf(f, "    P2 =%8.3f (kN/m2)\n", r.p2[a]);
        fprintf(f, "     b =%8.3f (m)\n", r.b[a]);
        fprintf(f, "     e =%6.3f (m)\n", r.e[a]);
        fprintf(f, "     x =%6.3f (m)\n", r.x[a]);
        fprintf(f, sj("     θ=%6.1f (度)\n"), r.theta[a]);
        if (section_count <= 0) continue;
        fprintf(f, "%s\n", sj("  地盤支持力"));
        for (int s = 0; s < section_count && s < 5; s++) {
            if (section_count > 1) fprintf(f, sj("   %c断面\n"), 'A' + s);
            BearingPart parts[2];
            int n = bearing_parts(r, a, s, parts);
            for (int p = 0; p < n; p++) {
                const BearingPart &bp = parts[p];
                static const char *const levels[3] = {"   砂質土面(%+7.3fm)\n", "   粘性土面(%+7.3fm)\n",
                                                      "   SCP改良面(%+7.3fm)\n"};
                fprintf(f, sj(levels[bp.ground]), bp.level);
                if (bp.finite) {
                    fprintf(f, "     L1 =%8.3f (m)\n", bp.l1);
                    fprintf(f, "     L2 =%8.3f (m)\n", bp.l2);
                    fprintf(f, "     qG =%8.3f (kN/m2)\n", bp.qg);
                } else {
                    fprintf(f, "     b' =%8.3f (m)\n", bp.b);
                    fprintf(f, "    P1' =%8.3f (kN/m2)\n", bp.p1);
                    fprintf(f, "    P2' =%8.3f (kN/m2)\n", bp.p2);
                }
                fprintf(f, "     qa =%8.3f (kN/m2)\n", bp.qa);
            }
            fprintf(f, "\n");
        }
    }
}

void write_csv(void) {
    FILE *f = create_text_file(kResultCsv);
    static const char *const titles[4] = {"常  時    検討潮位：L.W.L.", "地 震 時  検討潮位：L.W.L.",
                                          "常  時    検討潮位：H.W.L.", "地 震 時  検討潮位：H.W.L."};
    // The sums are separated by spaces and so stay in one cell. The run of commas then skips the
    // remaining load columns, which puts the two safety factors under the last two headings.
    const char *sums = sj("ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f,,,,,,,,,,,,,%1.3f,%1.3f\n");
    // The CSV rows list the load columns in this order in every case.
    static const int loads[9] = {COL_PH, COL_PV, COL_PW, COL_W, COL_FW, COL_WH, COL_PDW, COL_PN, COL_PUN};
    int points = summary_last_point() + 1;
    // Slots 0 to 3 are the tide and seismic combinations with fixed titles; 4 to 6 are the
    // wave-receding cases, titled with their tide level's name.
    for (int k = 0; k < 7; k++) {
        const CaseResult &r = case_results[k];
        if (r.index < 0) continue;
        if (k < 4) {
            fprintf(f, "%s\n", sj(titles[k]));
        } else {
            fprintf(f, sj("引 波 時  検討潮位：%s\n"), r.name);
        }
        std::string t[6];
        build_conditions(r, kCsvPieces, t);
        for (int i = 0; i < 6; i++) fprintf(f, " %s\n", t[i].c_str());
        // The heading order must match the values below: the nine entries of loads, then Q, QH, PK
        // and PKH, then the two factors.
        fprintf(f, "%s\n", sj("土圧H,土圧V,残留水圧,自重,浮力,慣性力,動水圧,波力,揚圧力,上載荷重V,上載荷重H,他外力V,他外力H,滑動,転倒"));
        for (int i = 0; i < points; i++) {
            fprintf(f, "\n");
            fprintf(f, sj(" %+1.3f m 面\n"), check_points[i].y);
            bool shown = shows_surcharge(r, i);
            for (int row = 0; row < 2; row++) {
                // Both tables are indexed by column and then by check point, so one pointer lets
                // the same statements print the forces on the first pass and the moments on the
                // second.
                const double(*values)[15] = row == 0 ? r.force : r.moment;
                for (int col : loads) fprintf(f, "%1.3f,", values[col][i]);
                fprintf(f, "%1.3f,%1.3f,", shown ? values[COL_Q][i] : 0.0, shown ? values[COL_QH][i] : 0.0);
                fprintf(f, "%1.3f,%1.3f\n", values[COL_PK][i], values[COL_PKH][i]);
            }
            // Unlike the report, the last point gets its with-surcharge line here, factors
            // included, even if only the bearing check used the surcharge.
            for (int v = 0; v < (shown ? 2 : 1); v++) {
                fprintf(f, sums, r.sum_v[i][v], r.sum_h[i][v], r.sum_mv[i][v], r.sum_mh[i][v], r.mu[i], r.fs_slide[i][v],
                        r.fs_turn[i][v]);
            }
        }
        fprintf(f, "\n");
        write_csv_bearing(f, r);
        fprintf(f, "\n\n");
    }
    close_text_file(f);
}

}  // namespace

// The tabular summary is written at the end of the run, after every case:
// removed when a run starts, it stands in the folder only where the last run
// got that far, so a run that stopped never leaves an earlier run's summary
// to be read as its own.
void remove_tzkek_outputs(void) {
    // The names are the constants the writers use, so removal and output stay on the same files.
    remove_file(kTableReport);
    remove_file(kResultCsv);
}

// Writes both outputs from the same stored results; neither depends on the other, and the return
// value is 0 in every case.
int write_tzkek_pdt(void) {
    write_report();
    write_csv();
    return 0;
}
