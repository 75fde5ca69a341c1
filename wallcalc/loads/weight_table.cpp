// Sums and report tables of the blocks weighed part by part. Every row value is
// rounded to 0.001 where it is computed and the totals are sums of the rounded
// values, so the printed rows add up to the printed totals.
#include "wallcalc/loads/weight_table.h"

#include <cmath>
#include <cstdlib>

#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

// The dimension field of a row: a whole prism prints five blanks where a
// fraction would stand.
void write_row_sizes(FILE *fp, const WeightRow &r) {
    int k = std::abs(r.k);
    if (k == 1) {
        pdt_field(fp, 2, sj("%6.3f×%6.3f×%6.3f     "), r.d1, r.d2, r.d3);
    } else {
        pdt_field(fp, 2, sj("%6.3f×%6.3f×%6.3f×1/%1d"), r.d1, r.d2, r.d3, k);
    }
}

int listed_rows(const WeightTable &t) {
    int n = 0;
    for (const WeightRow &r : t) {
        if (r.count > 0) n++;
    }
    return n;
}

void write_heading(FILE *fp, int slot, int rows, const WeightLabels &lb) {
    pdt_reserve(fp, rows + 6);
    pdt_place(fp, 0, sj("3行.PFM"));
    pdt_field(fp, 1, sj("  《%c:%s》"), block_letter(slot), block_table[slot].name);
    pdt_field(fp, 2, sj("   %sの算定 "), lb.quantity);
}

}  // namespace

void add_weight_row(WeightTable &t, const std::string &name, double d1, double d2, double d3, int k, int count,
                    double gamma, double x, double y) {
    WeightRow r{};
    r.name = name;
    r.d1 = d1;
    r.d2 = d2;
    r.d3 = d3;
    r.k = k;
    r.count = count;
    r.gamma = gamma;
    r.x = x;
    r.y = y;
    t.push_back(r);
}

void add_subtotal_row(WeightTable &t) {
    WeightRow r{};
    r.name = sj("    小  計");
    r.count = 1;
    r.subtotal = true;
    t.push_back(r);
}

void sum_weight_table(WeightTable &t, double x0, double y0, int round_sizes, BlockWeightHalf &h) {
    h.vol = h.w = h.wx = h.wy = 0.0;
    double sv = 0.0, sw = 0.0, swx = 0.0, swy = 0.0;
    for (WeightRow &r : t) {
        if (r.subtotal) {
            r.vol = sv;
            r.w = sw;
            r.wx = swx;
            r.wy = swy;
            if (std::fabs(sw) < 0.0001) {
                r.x = r.y = 0.0;
            } else {
                r.x = r3(swx / sw);
                r.y = r3(swy / sw);
            }
            sv = sw = swx = swy = 0.0;
            continue;
        }
        // The whole product is rounded, not its first factor: a haunch row
        // 0.3 x 0.3 x 9.5 / 2 x 16 is 6.840 m3, not 0.428 x 16 = 6.848.
        double d1 = round_sizes ? r3(r.d1) : r.d1;
        double d2 = round_sizes ? r3(r.d2) : r.d2;
        double d3 = round_sizes ? r3(r.d3) : r.d3;
        r.vol = r3(d1 * d2 * d3 / r.k * r.count);
        r.w = r3(r.vol * r.gamma);
        r.x = r3(r.x + x0);
        r.y = r3(r.y + y0);
        r.wx = r3(r.w * r.x);
        r.wy = r3(r.w * r.y);
        h.vol += r.vol;
        h.w += r.w;
        h.wx += r.wx;
        h.wy += r.wy;
        sv += r.vol;
        sw += r.w;
        swx += r.wx;
        swy += r.wy;
    }
    if (r3(h.w) == 0.0) {
        h.xg = h.yg = 0.0;
    } else {
        h.xg = r3(h.wx / h.w);
        h.yg = r3(h.wy / h.w);
    }
}

WeightLabels weight_labels(int mode) {
    if (mode == MODE_BUOYANCY) return {sj("浮力"), sj("γ-γ'"), "Wf", sj("浮心")};
    return {sj("重量"), sj("γ"), "W", sj("重心")};
}

void write_cell_weight_table(FILE *fp, int slot, const WeightTable &t, const BlockWeightHalf &h, int mode) {
    WeightLabels lb = weight_labels(mode);
    int n = listed_rows(t);
    write_heading(fp, slot, n, lb);
    pdt_place(fp, 0, "VOK_BK04.PFM");
    pdt_field(fp, 1, "%s", lb.gamma);
    pdt_field(fp, 2, "%s", lb.weight);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            pdt_place(fp, 0, "VOK_BK06.PFM");
            pdt_field(fp, 1, "%s", sj("小  計"));
            pdt_field(fp, 2, "%9.3f", r.vol);
            pdt_field(fp, 3, "%10.3f", r.w);
            continue;
        }
        pdt_place(fp, 0, "VOK_BK05.PFM");
        pdt_field(fp, 1, "%-16s", r.name.c_str());
        write_row_sizes(fp, r);
        pdt_field(fp, 3, "%3d", r.count);
        pdt_field(fp, 4, "%9.3f", r.vol);
        pdt_field(fp, 5, "%7.3f", r.gamma);
        pdt_field(fp, 6, "%10.3f", r.w);
    }
    pdt_place(fp, 0, "VOK_BK06.PFM");
    pdt_field(fp, 1, "%s", sj("合  計"));
    pdt_field(fp, 2, "%9.3f", h.vol);
    pdt_field(fp, 3, "%10.3f", h.w);

    pdt_reserve(fp, n + 4);
    pdt_place(fp, 0, sj("1行.PFM"));
    pdt_field(fp, 0, sj("   %sの算定 "), lb.centre);
    pdt_place(fp, 0, "VOK_BK07.PFM");
    pdt_field(fp, 1, "%s", lb.weight);
    pdt_field(fp, 2, "%s", lb.centre);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            pdt_place(fp, 0, "VOK_BK09.PFM");
            pdt_field(fp, 1, "%s", sj("小  計"));
            pdt_field(fp, 2, "%10.3f", r.w);
            pdt_field(fp, 3, "*%7.3f", r.x);
            pdt_field(fp, 4, "*%7.3f", r.y);
        } else {
            pdt_place(fp, 0, "VOK_BK08.PFM");
            pdt_field(fp, 1, "%-16s", r.name.c_str());
            pdt_field(fp, 2, "%10.3f", r.w);
            pdt_field(fp, 3, "%7.3f", r.x);
            pdt_field(fp, 4, "%7.3f", r.y);
        }
        pdt_field(fp, 5, "%11.3f", r.wx);
        pdt_field(fp, 6, "%11.3f", r.wy);
    }
    pdt_place(fp, 0, "VOK_BK09.PFM");
    pdt_field(fp, 1, "%s", sj("合  計"));
    pdt_field(fp, 2, "%10.3f", h.w);
    pdt_field(fp, 3, "*%7.3f", h.xg);
    pdt_field(fp, 4, "*%7.3f", h.yg);
    pdt_field(fp, 5, "%11.3f", h.wx);
    pdt_field(fp, 6, "%11.3f", h.wy);
}

void write_lblock_weight_table(FILE *fp, int slot, const WeightTable &t, const BlockWeightHalf &h, int mode) {
    WeightLabels lb = weight_labels(mode);
    int n = listed_rows(t);
    write_heading(fp, slot, n, lb);
    pdt_place(fp, 0, "VOK_BK10.PFM");
    pdt_field(fp, 1, "%s", lb.gamma);
    pdt_field(fp, 2, "%s", lb.weight);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            pdt_place(fp, 0, "VOK_BK12.PFM");
            pdt_field(fp, 1, "%s", sj("小  計    "));
            pdt_field(fp, 2, "%8.3f", r.vol);
            pdt_field(fp, 3, "%10.3f", r.w);
            continue;
        }
        pdt_place(fp, 0, "VOK_BK11.PFM");
        pdt_field(fp, 1, "%-16s", r.name.c_str());
        write_row_sizes(fp, r);
        pdt_field(fp, 3, "%2d", r.count);
        pdt_field(fp, 4, "%8.3f", r.vol);
        pdt_field(fp, 5, "%7.3f", r.gamma);
        pdt_field(fp, 6, "%10.3f", r.w);
    }
    pdt_place(fp, 0, "VOK_BK12.PFM");
    pdt_field(fp, 1, "%s", sj("合  計    "));
    pdt_field(fp, 2, "%8.3f", h.vol);
    pdt_field(fp, 3, "%10.3f", h.w);

    pdt_reserve(fp, n + 4);
    pdt_place(fp, 0, sj("1行.PFM"));
    pdt_field(fp, 0, sj("   %sの算定 "), lb.centre);
    pdt_place(fp, 0, "VOK_BK13.PFM");
    pdt_field(fp, 1, "%s", lb.weight);
    pdt_field(fp, 2, "%s", lb.centre);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            pdt_place(fp, 0, "VOK_BK15.PFM");
            pdt_field(fp, 1, "%s", sj("小  計  "));
            pdt_field(fp, 2, "%10.3f", r.w);
            pdt_field(fp, 3, "*%7.3f", r.x);
            pdt_field(fp, 4, "*%7.3f", r.y);
        } else {
            pdt_place(fp, 0, "VOK_BK14.PFM");
            pdt_field(fp, 1, "%-16s", r.name.c_str());
            pdt_field(fp, 2, "%10.3f", r.w);
            pdt_field(fp, 3, "%8.3f", r.x);
            pdt_field(fp, 4, "%8.3f", r.y);
        }
        pdt_field(fp, 5, "%12.3f", r.wx);
        pdt_field(fp, 6, "%12.3f", r.wy);
    }
    pdt_place(fp, 0, "VOK_BK15.PFM");
    pdt_field(fp, 1, "%s", sj("合  計  "));
    pdt_field(fp, 2, "%10.3f", h.w);
    pdt_field(fp, 3, "*%7.3f", h.xg);
    pdt_field(fp, 4, "*%7.3f", h.yg);
    pdt_field(fp, 5, "%12.3f", h.wx);
    pdt_field(fp, 6, "%12.3f", h.wy);
}
