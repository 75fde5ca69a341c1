// The trial CSV files of the continuous calculation, one column or row per
// water level from L.W.L. up to H.W.L.: base + "_TRH.CSV" (levels as
// columns) and base + "_TRV.CSV" (levels as rows) for the other design
// programs, and "TR_RES.CSV" in the current folder.
#include <cstdio>
#include <string>

#include "common/condition_record.h"
#include "common/report_format.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/data_path.h"
#include "wallcalc/driver/result_files.h"

namespace {

struct TrialShape {
    int steps;
    int points;     // check points in use
    bool stab;      // stability also with the surcharge on the wall
    bool bear;      // bearing also with the surcharge on the wall
    bool sections;  // a ground section is given
    int type;       // ground type of ground section 0
};

TrialShape trial_shape(int n) {
    TrialShape s;
    s.steps = trs_table != nullptr && n > 0 ? n : 0;
    s.points = check_point_count < 0 ? 0 : (check_point_count > 15 ? 15 : check_point_count);
    s.stab = stability_with_wall_surch == 1;
    s.bear = bearing_with_wall_surch == 1;
    s.sections = section_count > 0;
    s.type = ground_sections[0].ground_type;
    return s;
}

bool two_layers(int type) { return type == 2 || type == 4; }

std::string point_label(const char *before, int j, const char *after) {
    return std::string(sj(before)) + static_cast<char>('a' + j) + sj(after);
}

// A row of "_TRH.CSV": its label, then the value of every level.
template <typename Value>
void write_level_row(FILE *out, const std::string &label, const TrialShape &s, Value value) {
    // A row holds one number per level, up to 10,000 of them.
    std::string row = label;
    for (int i = 0; i < s.steps; i++) {
        row.push_back(',');
        append_fixed(&row, value(trs_table[i]), "", 1, 3);
    }
    row.push_back('\n');
    fputs(row.c_str(), out);
}

void write_trh(FILE *out, const TrialShape &s) {
    fprintf(out, "H.W.L.,,,%1.3f\n", s.steps > 0 ? trs_table[0].hwl : 0.0);
    fprintf(out, "L.W.L.,,,%1.3f\n", s.steps > 0 ? trs_table[0].lwl : 0.0);
    // The levels stand in the fourth column, under the H.W.L. and L.W.L.
    // values and beside the labels of the rows below.
    write_level_row(out, sj("検討潮位,,"), s, [](const TrsStep &t) { return t.level; });
    write_level_row(out, "R.W.L.,,", s, [](const TrsStep &t) { return t.rwl; });
    fputs("\n", out);
    for (int c = 0; c < 2; c++) {
        // The case label begins the first row of the case.
        fputs(c == 0 ? sj("常  時") : sj("\n地震時"), out);
        for (int v = 0; v <= (s.stab ? 1 : 0); v++) {
            for (int j = 0; j < s.points; j++) {
                write_level_row(out, point_label(",検討点 ", j, ",滑動"), s,
                                [=](const TrsStep &t) { return t.fs_slide[c][j][v]; });
                write_level_row(out, sj(",,転倒"), s, [=](const TrsStep &t) { return t.fs_turn[c][j][v]; });
                static const struct {
                    int column;
                    const char *force, *moment;
                } loads[] = {{COL_PH, ",,PH", ",,ＭPH"}, {COL_PV, ",,PV", ",,ＭPV"}, {COL_PW, ",,Pw", ",,ＭPw"},
                             {COL_W, ",,W", ",,ＭW"},    {COL_FW, ",,Wf", ",,ＭWf"}, {COL_WH, ",,WH", ",,ＭWH"},
                             {COL_PDW, ",,Pdw", ",,ＭPdw"}};
                for (const auto &l : loads) {
                    if (l.column == COL_WH && c != 1) continue;
                    if (l.column == COL_PDW && (c != 1 || dyn_water_consider != 1)) continue;
                    int col = l.column;
                    write_level_row(out, sj(l.force), s, [=](const TrsStep &t) { return t.force[col][c][j]; });
                    write_level_row(out, sj(l.moment), s, [=](const TrsStep &t) { return t.moment[col][c][j]; });
                }
                write_level_row(out, sj(",,Ｈ"), s, [=](const TrsStep &t) { return t.sum_h[c][j][v]; });
                write_level_row(out, sj(",,Ｖ"), s, [=](const TrsStep &t) { return t.sum_v[c][j][v]; });
                write_level_row(out, sj(",,ＭH"), s, [=](const TrsStep &t) { return t.sum_mh[c][j][v]; });
                write_level_row(out, sj(",,ＭV"), s, [=](const TrsStep &t) { return t.sum_mv[c][j][v]; });
            }
            fputs("\n", out);
            for (int vb = 0; vb <= (s.bear ? 1 : 0); vb++) {
                write_level_row(out, sj(",,Ｐ1"), s, [=](const TrsStep &t) { return t.p1[c][vb]; });
                write_level_row(out, sj(",,Ｐ2"), s, [=](const TrsStep &t) { return t.p2[c][vb]; });
                write_level_row(out, sj(",,ｂ"), s, [=](const TrsStep &t) { return t.b[c][vb]; });
                fputs("\n", out);
            }
        }
    }
}

const char *section_head(const TrialShape &s) {
    return two_layers(s.type) ? ",P1',P2',b',qa,P1',P2',b',qa" : ",P1',P2',b',qa";
}

// The bearing values of ground section 0 by its ground type.
void write_section_columns(FILE *out, const TrialShape &s, const TrsStep &t, int c, int v) {
    const double first[4] = {t.p11[c][v][0], t.p21[c][v][0], t.b1[c][v][0], t.qa1[c][v][0]};
    const double second[4] = {t.p12[c][v][0], t.p22[c][v][0], t.b2[c][v][0], t.qa2[c][v][0]};
    const double scp[4] = {t.p11[c][v][0], t.p21[c][v][0], t.b1[c][v][0], t.qa2[c][v][0]};
    const double *cols[2] = {nullptr, nullptr};
    switch (s.type) {
    case 1: cols[0] = first; break;
    case 2:
    case 4:
        cols[0] = first;
        cols[1] = second;
        break;
    case 3: cols[0] = second; break;
    case 5: cols[0] = scp; break;
    default: break;
    }
    for (const double *group : cols) {
        if (group == nullptr) continue;
        for (int k = 0; k < 4; k++) fprintf(out, ",%1.3f", group[k]);
    }
}

// The values of one level for one case, as "_TRV.CSV" and "TR_RES.CSV" share
// them: factors without the surcharge, the reaction, then with the surcharge.
void write_level_line(FILE *out, const TrialShape &s, const TrsStep &t, int c, bool with_sections) {
    fprintf(out, "%1.3f,%1.3f", t.level, t.rwl);
    for (int j = 0; j < s.points; j++) fprintf(out, ",%1.3f,%1.3f", t.fs_slide[c][j][0], t.fs_turn[c][j][0]);
    fprintf(out, ",%1.3f,%1.3f,%1.3f", t.p1[c][0], t.p2[c][0], t.b[c][0]);
    if (with_sections && s.sections) write_section_columns(out, s, t, c, 0);
    if (s.stab) {
        for (int j = 0; j < s.points; j++) fprintf(out, ",%1.3f,%1.3f", t.fs_slide[c][j][1], t.fs_turn[c][j][1]);
    }
    if (s.bear) {
        fprintf(out, ",%1.3f,%1.3f,%1.3f", t.p1[c][1], t.p2[c][1], t.b[c][1]);
        if (with_sections && s.sections) write_section_columns(out, s, t, c, 1);
    }
    fputs("\n", out);
}

void write_trv(FILE *out, const TrialShape &s) {
    for (int c = 0; c < 2; c++) {
        fprintf(out, "%s\n", c == 0 ? sj("常  時") : sj("地震時"));
        if (s.stab || s.bear) {
            fputs(sj(",,上載荷重を考慮しない場合,,"), out);
            for (int j = 1; j < s.points; j++) fputs(",,", out);
            fputs(",,,", out);
            if (s.sections) fputs(two_layers(s.type) ? ",,,,,,,," : ",,,,", out);
            if (s.stab) fputs(sj("上載荷重を考慮する場合"), out);
            fputs("\n", out);
        }
        std::string group;
        for (int j = 0; j < s.points; j++) group += point_label(",検討点 ", j, ",");
        group += sj(",壁体底面反力,,");
        if (s.sections) group += two_layers(s.type) ? sj(",支持力,,,,,,,") : sj(",支持力,,,");
        fprintf(out, ",%s", group.c_str());
        if (s.stab) fputs(group.c_str(), out);
        fputs("\n", out);
        fputs(sj("検討潮位,R.W.L."), out);
        for (int j = 0; j < s.points; j++) fputs(sj(",滑動,転倒"), out);
        fputs(sj(",Ｐ1,Ｐ2,ｂ"), out);
        if (s.sections) fputs(section_head(s), out);
        if (s.stab) {
            for (int j = 0; j < s.points; j++) fputs(sj(",滑動,転倒"), out);
        }
        if (s.bear) {
            fputs(sj(",Ｐ1,Ｐ2,ｂ"), out);
            if (s.sections) fputs(section_head(s), out);
        }
        fputs("\n", out);
        for (int i = 0; i < s.steps; i++) write_level_line(out, s, trs_table[i], c, true);
        fputs("\n", out);
    }
}

void write_tr_res(FILE *out, const TrialShape &s) {
    fprintf(out, "%d\n", s.steps);
    fprintf(out, "%d\n", s.points);
    fprintf(out, "%d,%d\n", bearing_with_wall_surch, stability_with_wall_surch);
    for (int c = 0; c < 2; c++) {
        for (int i = 0; i < s.steps; i++) write_level_line(out, s, trs_table[i], c, false);
    }
}

}  // namespace

void remove_trial_csvs(void) {
    remove_handover_file("_TRH.CSV");
    remove_handover_file("_TRV.CSV");
    remove_file("TR_RES.CSV");
}

int write_trial_csvs(int n) {
    TrialShape s = trial_shape(n);
    FILE *out = open_handover_file("_TRH.CSV");
    write_trh(out, s);
    close_text_file(out);
    out = open_handover_file("_TRV.CSV");
    write_trv(out, s);
    close_text_file(out);
    out = create_text_file("TR_RES.CSV");
    write_tr_res(out, s);
    close_text_file(out);
    return 0;
}
