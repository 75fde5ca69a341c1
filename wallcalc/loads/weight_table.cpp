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

// A subtotal or the total line of the volume table.
void write_volume_total(FILE *fp, const WeightTableLayout &layout, const char *label, double vol, double w) {
    pdt_place(fp, 0, layout.volume_total);
    pdt_field(fp, 1, "%s", label);
    pdt_field(fp, 2, layout.volume_format, vol);
    pdt_field(fp, 3, "%10.3f", w);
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

WeightRow apex_part_of_row(const WeightRow &row, int power, double s, double ax, double ay) {
    WeightRow part = row;
    part.d3 *= power == 2 ? s * s : s * s * s;
    part.x = ax + s * (row.x - ax);
    part.y = ay + s * (row.y - ay);
    return part;
}

// The base part's centroid is the whole's less the apex part's, each by its
// share: (G - s^p (A + s (G - A))) / (1 - s^p), divided through by 1 - s.
WeightRow base_part_of_row(const WeightRow &row, int power, double s, double ax, double ay) {
    WeightRow part = row;
    double s2 = s * s;
    if (power == 2) {
        part.d3 *= 1.0 - s2;
        part.x = (row.x * (1.0 + s + s2) - ax * s2) / (1.0 + s);
        part.y = (row.y * (1.0 + s + s2) - ay * s2) / (1.0 + s);
    } else {
        double s3 = s2 * s;
        part.d3 *= 1.0 - s3;
        part.x = (row.x * (1.0 + s + s2 + s3) - ax * s3) / (1.0 + s + s2);
        part.y = (row.y * (1.0 + s + s2 + s3) - ay * s3) / (1.0 + s + s2);
    }
    return part;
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
    set_centre_from_moments(h);
}

WeightLabels weight_labels(int mode) {
    if (mode == MODE_BUOYANCY) return {sj("浮力"), sj("γ-γ'"), "Wf", sj("浮心")};
    return {sj("重量"), sj("γ"), "W", sj("重心")};
}

// The two layouts list the same rows in the same order; they differ in their
// forms, the padding of the total labels and the widths of four columns.
const WeightTableLayout cell_table_layout = {
    "VOK_BK04.PFM", "VOK_BK05.PFM", "VOK_BK06.PFM",
    "VOK_BK07.PFM", "VOK_BK08.PFM", "VOK_BK09.PFM",
    "小  計", "合  計",
    "小  計", "合  計",
    "%3d", "%9.3f", "%7.3f", "%11.3f",
};
const WeightTableLayout lblock_table_layout = {
    "VOK_BK10.PFM", "VOK_BK11.PFM", "VOK_BK12.PFM",
    "VOK_BK13.PFM", "VOK_BK14.PFM", "VOK_BK15.PFM",
    "小  計    ", "合  計    ",
    "小  計  ", "合  計  ",
    "%2d", "%8.3f", "%8.3f", "%12.3f",
};

void write_centre_head(FILE *fp, const WeightTableLayout &layout, int mode) {
    WeightLabels lb = weight_labels(mode);
    pdt_place(fp, 0, layout.centre_head);
    pdt_field(fp, 1, "%s", lb.weight);
    pdt_field(fp, 2, "%s", lb.centre);
}

void write_centre_row(FILE *fp, const WeightTableLayout &layout, const char *name, double w, double x, double y,
                      double wx, double wy) {
    pdt_place(fp, 0, layout.centre_row);
    pdt_field(fp, 1, "%-16s", name);
    pdt_field(fp, 2, "%10.3f", w);
    pdt_field(fp, 3, layout.arm_format, x);
    pdt_field(fp, 4, layout.arm_format, y);
    pdt_field(fp, 5, layout.moment_format, wx);
    pdt_field(fp, 6, layout.moment_format, wy);
}

void write_centre_total(FILE *fp, const WeightTableLayout &layout, const char *label, double w, double x, double y,
                        double wx, double wy) {
    pdt_place(fp, 0, layout.centre_total);
    pdt_field(fp, 1, "%s", label);
    pdt_field(fp, 2, "%10.3f", w);
    pdt_field(fp, 3, "*%7.3f", x);
    pdt_field(fp, 4, "*%7.3f", y);
    pdt_field(fp, 5, layout.moment_format, wx);
    pdt_field(fp, 6, layout.moment_format, wy);
}

void write_weight_table(FILE *fp, const WeightTableLayout &layout, int slot, const WeightTable &t,
                        const BlockWeightHalf &h, int mode) {
    WeightLabels lb = weight_labels(mode);
    int n = listed_rows(t);
    write_heading(fp, slot, n, lb);
    pdt_place(fp, 0, layout.volume_head);
    pdt_field(fp, 1, "%s", lb.gamma);
    pdt_field(fp, 2, "%s", lb.weight);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            write_volume_total(fp, layout, sj(layout.volume_subtotal_label), r.vol, r.w);
            continue;
        }
        pdt_place(fp, 0, layout.volume_row);
        pdt_field(fp, 1, "%-16s", r.name.c_str());
        write_row_sizes(fp, r);
        pdt_field(fp, 3, layout.count_format, r.count);
        pdt_field(fp, 4, layout.volume_format, r.vol);
        pdt_field(fp, 5, "%7.3f", r.gamma);
        pdt_field(fp, 6, "%10.3f", r.w);
    }
    write_volume_total(fp, layout, sj(layout.volume_total_label), h.vol, h.w);

    pdt_reserve(fp, n + 4);
    pdt_place(fp, 0, sj("1行.PFM"));
    pdt_field(fp, 0, sj("   %sの算定 "), lb.centre);
    write_centre_head(fp, layout, mode);
    for (const WeightRow &r : t) {
        if (r.count <= 0) continue;
        if (r.subtotal) {
            write_centre_total(fp, layout, sj(layout.centre_subtotal_label), r.w, r.x, r.y, r.wx, r.wy);
        } else {
            write_centre_row(fp, layout, r.name.c_str(), r.w, r.x, r.y, r.wx, r.wy);
        }
    }
    write_centre_total(fp, layout, sj(layout.centre_total_label), h.w, h.xg, h.yg, h.wx, h.wy);
}
