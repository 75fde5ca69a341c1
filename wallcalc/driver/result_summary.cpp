// The result summary with drawn tables: "VOKTTKEK.PDT" names one drawn table
// "M_KEKKA%d.PZK" per computed case, which lays out the water levels and
// backfill of the case, the force and moment columns of every check point
// with their totals and safety factors, and the base reaction and bearing
// capacity of each variant. Only positions are computed here.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_summary.h"
#include "wallcalc/driver/result_files.h"

namespace {

const int kChar = 75;                  // character size of the table texts
const int kBandGap = 20;               // a text band is this much higher than its texts
const int kTop = 8 * kChar + 160;      // the table's top line
const int kPageBottom = 6500;          // the page's lower edge: "46  65" is 4600 by 6500 units
const int kLabelLess = 10;             // the totals rows' labels are this much smaller
const int kRight = 4235;               // the table's right edge
const int kWidth[13] = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};  // column widths in one-byte characters
const int kBackfillX = 15 * kChar + 10;  // left edge of the backfill block
const int kLayerPitch = 12;              // characters from one backfill layer column to the next
const int kLayerBaseline[5] = {185, 280, 375, 470, 565};  // the five lines of a layer column

int column_x(int c) {
    int x = 0;
    for (int i = 0; i < c && i < 13; i++) x += kWidth[i] * kChar / 2 + 20;
    return x;
}

// The drawn tables write their codes in two columns.
void table_line(FILE *f, int x1, int y1, int x2, int y2) { pzk_line_fields(f, x1, y1, x2, y2, 0, 1, 2, 2); }

void table_text(FILE *f, int x, int y, int size, const std::string &text) {
    pzk_text_fields(f, x, y, size, size, 0, text.c_str(), 4, 2);
}

// A value in a cell whose frame stands at page x `right`: written 10 in from
// the left edge at the table's size; one that would run past the frame (a
// safety factor in the hundreds, a moment of six figures) takes the largest
// smaller size that ends 10 short of it, on the same baseline.
void cell_text(FILE *f, int x, int y, int size, int right, const std::string &text) {
    table_text(f, x, y, fit_text_size(text.c_str(), size, right - 10 - x), text);
}

// The header bands 1 to 5 of the columns; the wave-receding cases show the
// negative wave pressure and uplift in columns 5 and 6.
struct HeaderColumn {
    const char *band[5];
    const char *wave_band1, *wave_band3;
};

const HeaderColumn kHeader[13] = {
    {{"水平土圧", "", "   PH   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{"鉛直土圧", "", "   PV   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{"残留水圧", "", "   PW   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{" 壁体重量 ", "", "    W     ", "   kN/m   ", "  kN･m/m  "}, nullptr, nullptr},
    {{"   浮力   ", "", "    FW    ", "   kN/m   ", "  kN･m/m  "}, nullptr, nullptr},
    {{"  地震力  ", "", "    WH    ", "   kN/m   ", "  kN･m/m  "}, "  引波力  ", "    P'    "},
    {{" 動水圧 ", "", "   Pdw  ", "  kN/m  ", " kN･m/m "}, " 揚圧力 ", "   Pu   "},
    {{"上載荷重", " (鉛直)", "    Q   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{"上載荷重", " (水平)", "   QH   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{" 他外力 ", " (鉛直)", "   PK   ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{" 他外力 ", " (水平)", "   PKH  ", "  kN/m  ", " kN･m/m "}, nullptr, nullptr},
    {{"", "", "", " 滑動 ", nullptr}, nullptr, nullptr},
    {{"", "", "", " 転倒 ", nullptr}, nullptr, nullptr},
};

// The case result column shown in table column c (0 to 10).
int result_column(int c, bool wave) {
    static const int normal[11] = {COL_PH, COL_PV, COL_PW, COL_W, COL_FW, COL_WH, COL_PDW,
                                   COL_Q,  COL_QH, COL_PK, COL_PKH};
    if (wave && c == 5) return COL_PN;
    if (wave && c == 6) return COL_PUN;
    return normal[c];
}

struct TableShape {
    int points;    // check points in use
    int per_point; // bands per check point: 6 when a with-surcharge stability row is shown
    int extra;     // 1 when only the bearing check was made with the surcharge on the wall
    int size;      // character size of the table and the bearing blocks under it
    int band;      // height of one text band
    int bottom;    // the table's bottom line
};

// The foot of band k of the table (band 0 is the table's top line).
int band_foot(const TableShape &t, int band) { return kTop + band * t.band; }

int draw_bearing(FILE *f, const CaseResult &r, const TableShape &t);

// The bands of the table and of the bearing blocks under it grow with the
// check points and ground sections: the table's own size holds up to about
// ten check points. Beyond that the table and the blocks are drawn at the
// largest size whose last band still ends on the page, as a whole, rather
// than run off the sheet; the conditions above keep their size and places.
TableShape table_shape(const CaseResult &r) {
    TableShape t;
    t.points = summary_last_point() + 1;
    bool surcharge_rows = false;
    for (int i = 0; i < t.points; i++) surcharge_rows = surcharge_rows || r.flags[i][1] == 1;
    t.per_point = surcharge_rows ? 6 : 5;
    t.extra = !surcharge_rows && r.computed[1] == 1 ? 1 : 0;
    int last = t.points * t.per_point + t.extra + 5;
    int bearing = draw_bearing(nullptr, r, t);
    if (bearing > last) last = bearing;
    t.size = (kPageBottom - kTop) / last - kBandGap;
    if (t.size > kChar) t.size = kChar;
    t.band = t.size + kBandGap;
    t.bottom = band_foot(t, t.points * t.per_point + t.extra + 5);
    return t;
}

void draw_grid_and_header(FILE *f, int k, const TableShape &t) {
    for (int c = 0; c < 13; c++) {
        int x = column_x(c);
        if (c == 0) {
            table_line(f, x, kTop, x, t.bottom);
        } else if (c < 12) {
            table_line(f, x, kTop, x, band_foot(t, 5));
        } else {
            table_line(f, x, band_foot(t, 3), x, band_foot(t, 5));
        }
    }
    table_line(f, kRight, kTop, kRight, t.bottom);
    table_line(f, 0, kTop, kRight, kTop);

    bool wave = k >= 4;
    int s = k == 1 || k == 3 ? 1 : 0;  // the seismic cases require the seismic factors
    for (int band = 1; band <= 5; band++) {
        for (int c = 0; c < 13; c++) {
            const HeaderColumn &h = kHeader[c];
            std::string text;
            if (band == 5 && c == 11) {
                text = format_text("%6.3f", safety_factors.sliding[s]);
            } else if (band == 5 && c == 12) {
                text = format_text("%6.3f", safety_factors.overturning[s]);
            } else if (wave && band == 1 && h.wave_band1 != nullptr) {
                text = sj(h.wave_band1);
            } else if (wave && band == 3 && h.wave_band3 != nullptr) {
                text = sj(h.wave_band3);
            } else {
                text = sj(h.band[band - 1]);
            }
            table_text(f, column_x(c) + 10, band_foot(t, band) - 5, t.size, text);
        }
    }
    table_line(f, 0, band_foot(t, 3), kRight, band_foot(t, 3));
    table_line(f, 0, band_foot(t, 5), kRight, band_foot(t, 5));
}

// The texts of one backfill layer column: the layer's levels, then its
// friction angle and saturated, wet and submerged unit weights.
struct LayerColumn {
    std::string line[5];
};

// The character size of the layer columns: the table's own size while every
// column ends within the table's width, which holds for up to three layers;
// else the largest size at which they all do. At the table's size a fourth
// layer would run past the page and a fifth would start beyond it, and a wall
// back may have fifteen layers, so the row of columns is drawn smaller as a
// whole rather than cut or wrapped below the conditions.
int layer_text_size(const std::vector<LayerColumn> &columns) {
    int size = kChar;
    for (; size > 1; size--) {
        bool fits = true;
        for (size_t j = 0; j < columns.size() && fits; j++) {
            int x = kBackfillX + static_cast<int>(j) * kLayerPitch * size;
            for (const std::string &text : columns[j].line) {
                if (x + pzk_text_width(text.c_str(), size) > kRight) fits = false;
            }
        }
        if (fits) break;
    }
    return size;
}

// Each wall-back layer of the last check point in a column of its own, left
// to right from the top layer down.
void draw_backfill_layers(FILE *f) {
    std::vector<LayerColumn> columns;
    for (int j : summary_backfill_layers()) {
        const CheckPoint &p = saved_check_points[summary_last_point()];
        LayerColumn c;
        c.line[0] = format_text(sj("  %+7.3f～%+7.3f"), p.ep_y[j], p.ep_y[j + 1]);
        c.line[1] = format_text(sj("     φ = %5.2f (ﾟ)"), p.backfill.phi[j]);
        c.line[2] = format_text(sj("   飽和 = %5.2f (kN/m\\U3)"), p.backfill.gamma[j][2]);
        c.line[3] = format_text(sj("   湿潤 = %5.2f (kN/m\\U3)"), p.backfill.gamma[j][0]);
        c.line[4] = format_text(sj("   水中 = %5.2f (kN/m\\U3)"), p.backfill.gamma[j][1]);
        columns.push_back(c);
    }
    int size = layer_text_size(columns);
    for (size_t j = 0; j < columns.size(); j++) {
        int x = kBackfillX + static_cast<int>(j) * kLayerPitch * size;
        for (int l = 0; l < 5; l++) table_text(f, x, kLayerBaseline[l], size, columns[j].line[l]);
    }
}

void draw_conditions(FILE *f, const CaseResult &r) {
    table_text(f, 10, 90, kChar, sj(" 潮  位"));
    table_text(f, 10, 185, kChar, format_text("   H.W.L. %+8.3f (m)", r.hwl));
    table_text(f, 10, 280, kChar, format_text("   L.W.L. %+8.3f (m)", r.lwl));
    table_text(f, 10, 375, kChar, format_text("   R.W.L. %+8.3f (m)", r.rwl));
    table_text(f, 10, 565, kChar, format_text(sj(" 設計震度    %5.3f"), seismic_coeffs[0]));

    int x = kBackfillX;
    table_text(f, x, 90, kChar, sj(" 裏込め材"));
    if (backfill_single == 1) {
        table_text(f, x, 185, kChar, format_text(sj("     φ = %5.2f (ﾟ)"), backfill.phi[0]));
        table_text(f, x, 280, kChar, format_text(sj("   飽和 = %5.2f (kN/m\\U3)"), backfill.gamma[0][2]));
        table_text(f, x, 375, kChar, format_text(sj("   湿潤 = %5.2f (kN/m\\U3)"), backfill.gamma[0][0]));
        table_text(f, x, 470, kChar, format_text(sj("   水中 = %5.2f (kN/m\\U3)"), backfill.gamma[0][1]));
        return;
    }
    draw_backfill_layers(f);
}

void draw_case_title(FILE *f, int k, const CaseResult &r, const TableShape &t) {
    int top = kTop - 2 * kChar;
    table_line(f, 0, kTop, 0, top);
    table_line(f, 0, top, kRight, top);
    table_line(f, kRight, top, kRight, kTop);
    static const char *const titles[4] = {" 常  時   検討潮位：L.W.L.", " 地 震 時   検討潮位：L.W.L.",
                                          " 常  時   検討潮位：H.W.L.", " 地 震 時   検討潮位：H.W.L."};
    std::string title = k < 4 ? sj(titles[k]) : format_text(sj(" 引 波 時   検討潮位：%s"), r.name);
    table_text(f, 10, kTop - kChar / 2, kChar, title);
    table_text(f, column_x(12) - 3 * t.size / 2, kTop + 2 * t.size + 35, t.size, sj("安全率"));
}

// The totals row of a check point in one variant, with its safety factors.
void draw_totals(FILE *f, const CaseResult &r, const TableShape &t, int i, int band, int v, bool both) {
    int foot = band_foot(t, band);
    table_line(f, 0, foot, kRight, foot);
    const char *sums = sj("ΣＶ=%1.3f  ΣＨ=%1.3f  ΣＭV=%1.3f  ΣＭH=%1.3f  μ=%4.2f");
    // The sums end at the frame of the safety factor columns.
    if (both) {
        table_text(f, 10, foot - 10, t.size - kLabelLess,
                   v == 0 ? sj("〔壁体上の上載荷重を考慮しない値〕") : sj("〔壁体上の上載荷重を考慮した値〕"));
        cell_text(f, 1120, foot - 5, t.size, column_x(11),
                  format_text(sums, r.sum_v[i][v], r.sum_h[i][v], r.sum_mv[i][v], r.sum_mh[i][v], r.mu[i]));
    } else {
        cell_text(f, 10, foot - 5, t.size, column_x(11),
                  format_text(sj("  ΣＶ=%1.3f   ΣＨ=%1.3f   ΣＭV=%1.3f   ΣＭH=%1.3f   μ=%4.2f"), r.sum_v[i][v],
                              r.sum_h[i][v], r.sum_mv[i][v], r.sum_mh[i][v], r.mu[i]));
    }
    cell_text(f, column_x(11) + 10, foot - 5, t.size, column_x(12), format_text("%*.3f", 6, r.fs_slide[i][v]));
    cell_text(f, column_x(12) + 10, foot - 5, t.size, kRight, format_text("%*.3f", 6, r.fs_turn[i][v]));
    table_line(f, column_x(11), foot - t.band, column_x(11), foot);
    table_line(f, column_x(12), foot - t.band, column_x(12), foot);
}

void draw_point_rows(FILE *f, int k, const CaseResult &r, const TableShape &t) {
    bool wave = k >= 4;
    for (int i = 0; i < t.points; i++) {
        int b = i * t.per_point;
        table_line(f, 0, band_foot(t, b + 7), kRight, band_foot(t, b + 7));
        table_text(f, 10, band_foot(t, b + 7) - 5, t.size, format_text(sj(" %+1.3f m 面"), check_points[i].y));
        // The surcharge on the wall is shown where its check was made.
        bool surcharge = r.flags[i][1] == 1 || (t.extra == 1 && i == t.points - 1);
        for (int row = 0; row < 2; row++) {
            int band = b + 8 + row;
            for (int c = 0; c < 13; c++) {
                std::string text;
                if (c >= 11) {
                    text = format_text("%*s", kWidth[c], "");
                } else {
                    int col = result_column(c, wave);
                    double value = row == 0 ? r.force[col][i] : r.moment[col][i];
                    if ((col == COL_Q || col == COL_QH) && !surcharge) value = 0.0;
                    text = format_text("%*.3f", kWidth[c], value);
                }
                cell_text(f, column_x(c) + 10, band_foot(t, band) - 5, t.size, c < 12 ? column_x(c + 1) : kRight, text);
                if (row == 1 && c < 12) {
                    table_line(f, column_x(c + 1), band_foot(t, b + 7), column_x(c + 1), band_foot(t, b + 9));
                }
            }
        }
        table_line(f, 0, band_foot(t, b + 9), kRight, band_foot(t, b + 9));
        draw_totals(f, r, t, i, b + 10, 0, surcharge);
        if (surcharge) draw_totals(f, r, t, i, b + 11, 1, true);
    }
}

// The bearing blocks under the table, one per variant side by side; with no
// file only the bands are counted. Returns the last band written.
int draw_bearing(FILE *f, const CaseResult &r, const TableShape &t) {
    int last = 0;
    for (int a = 0; a < 2; a++) {
        if (a == 1 && r.computed[1] == 0) break;
        int x = a == 0 ? 10 : (0 + kRight) / 2 + 10;
        int band = t.points * t.per_point + t.extra + 7;
        auto put = [&](const std::string &text) {
            if (f != nullptr) table_text(f, x, band_foot(t, band) - 5, t.size, text);
            if (band > last) last = band;
            band++;
        };
        if (r.computed[1] == 1) {
            put(a == 0 ? sj("〔壁体上の上載荷重を考慮しない場合〕") : sj("〔壁体上の上載荷重を考慮した場合〕"));
        }
        put(sj("  壁体底面反力"));
        put(format_text(sj("    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)"), r.p1[a], r.e[a]));
        put(format_text(sj("    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)"), r.p2[a], r.x[a]));
        put(format_text(sj("     b =%8.3f (m)               θ=%6.1f (度)"), r.b[a], r.theta[a]));
        if (section_count <= 0) continue;
        band++;
        put(sj("  地盤支持力"));
        for (int s = 0; s < section_count && s < 5; s++) {
            if (section_count > 1) put(format_text(sj("   %c断面"), 'A' + s));
            BearingPart parts[2];
            int n = bearing_parts(r, a, s, parts);
            for (int p = 0; p < n; p++) {
                const BearingPart &bp = parts[p];
                static const char *const levels[3] = {"   砂質土面(%+7.3fm)", "   粘性土面(%+7.3fm)",
                                                      "   SCP改良面(%+7.3fm)"};
                put(format_text(sj(levels[bp.ground]), bp.level));
                if (bp.finite) {
                    put(format_text("     L1 =%8.3f (m)       L2 = %8.3f (m)", bp.l1, bp.l2));
                    put(format_text("     q\\DG =%8.3f (kN/m\\U2)", bp.qg));
                } else {
                    put(format_text("     b' =%8.3f (m)", bp.b));
                    put(format_text("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", bp.p1, bp.p2));
                }
                put(format_text("     qa =%8.3f (kN/m\\U2)", bp.qa));
            }
            band++;
        }
    }
    return last;
}

void draw_result_table(const char *name, int k, const CaseResult &r) {
    FILE *f = begin_drawing(name, PZK_FULL_PAGE);
    TableShape t = table_shape(r);
    draw_grid_and_header(f, k, t);
    draw_conditions(f, r);
    draw_case_title(f, k, r, t);
    draw_point_rows(f, k, r, t);
    draw_bearing(f, r, t);
    end_drawing(f);
}

}  // namespace

int write_ttkek_pdt(void) {
    FILE *f = begin_report("VOKTTKEK.PDT", sj("結果一覧"));
    pdt_figure_title(f, 0, sj("結果一覧表"));
    for (int k = 0; k < 7; k++) {
        const CaseResult &r = case_results[k];
        if (r.index < 0) continue;
        char name[32];
        snprintf(name, sizeof name, "M_KEKKA%d.PZK", k);
        pdt_place_drawing(f, 1, name);
        draw_result_table(name, k, r);
    }
    pdt_end(f);
    close_text_file(f);
    return 0;
}
