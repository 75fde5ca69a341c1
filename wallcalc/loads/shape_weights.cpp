// Weight and buoyancy below R.W.L. per metre of wall of the simple block
// shapes: rectangle, polygon from its division pieces, block of given weight
// and catalogue block, into blk_wt with their lines of the weight report.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/level_cut.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

// Every "rounded" quantity is the whole expression rounded to 0.001: a
// centroid is rounded (sum of W.y) / (sum of W), so a 2 x 3 rectangle of 23
// and 24 kN/m3 cut at 1.0 m has its centroid at 208 / 140 = 1.486.
double r3(double v) { return round_to_unit(v, 0.001, 0); }

// Where a rectangle, given-weight or catalogue block lies against R.W.L.
int position_against_rwl(double bottom, double top) { return position_against_level(bottom, top, water_levels[2]); }

// A piece row of the simple-block tables: the form (VOK_BK03 for a block of
// one piece, VOK_BK01 otherwise) and the piece number; the size field follows.
void write_piece_row(FILE *fp, int single, int number) {
    pdt_place(fp, 0, single ? "VOK_BK03.PFM" : "VOK_BK01.PFM");
    pdt_field(fp, 1, "%d", number);
}

void write_piece_values(FILE *fp, double w, double x, double y, double wx, double wy) {
    pdt_field(fp, 3, "=%9.3f", w);
    pdt_field(fp, 4, "%8.3f", x);
    pdt_field(fp, 5, "%8.3f", y);
    pdt_field(fp, 6, "%10.3f", wx);
    pdt_field(fp, 7, "%10.3f", wy);
}

void write_block_head(FILE *fp, int slot, int rows) {
    pdt_reserve(fp, rows);
    pdt_place(fp, 0, sj("2行.PFM"));
    pdt_field(fp, 1, sj("  《%c:%s》 "), block_letter(slot), block_table[slot].name);
}

// The column heads that follow the form VOK_BK00: the size expression
// (CP932), then the centre and the force by mode.
void write_size_heads(FILE *fp, const std::string &sizes, int mode) {
    WeightLabels lb = weight_labels(mode);
    pdt_field(fp, 1, "%s", sizes.c_str());
    pdt_field(fp, 2, "%s", lb.centre);
    pdt_field(fp, 3, "%s", lb.weight);
}

// The size expression of the polygon's and the given-weight block's tables.
std::string base_height_gamma(int mode) {
    return std::string(sj("      底辺 × 高さ ×")) + (mode == MODE_BUOYANCY ? sj("γ-γ'") : sj(" γ   "));
}

// A block of one piece: its weight w at (x, y), with the rounded moments.
void set_one_piece(BlockWeightHalf &h, double w, double x, double y) {
    h.w = w;
    h.xg = x;
    h.yg = y;
    h.wx = r3(w * x);
    h.wy = r3(w * y);
}

// The table of a block of one piece: the column heads, then its row with the
// three factors of its size (size_format, CP932) and its values from h.
void write_one_piece(FILE *fp, int slot, const std::string &heads, int mode, const char *size_format, double f1,
                     double f2, double f3, const BlockWeightHalf &h) {
    write_block_head(fp, slot, 6);
    pdt_place(fp, 0, "VOK_BK00.PFM");
    write_size_heads(fp, heads, mode);
    write_piece_row(fp, 1, 1);
    pdt_field(fp, 2, size_format, f1, f2, f3);
    write_piece_values(fp, h.w, h.xg, h.yg, h.wx, h.wy);
}

void write_total_row(FILE *fp, const BlockWeightHalf &h) {
    pdt_place(fp, 0, "VOK_BK02.PFM");
    pdt_field(fp, 1, "%9.3f", h.w);
    pdt_field(fp, 2, "*%7.3f", h.xg);
    pdt_field(fp, 3, "*%7.3f", h.yg);
    pdt_field(fp, 4, "%10.3f", h.wx);
    pdt_field(fp, 5, "%10.3f", h.wy);
}

}  // namespace

int calc_rect_weight(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    double width = b.poly.vx[0], height = b.poly.vy[0];
    double bottom = b.y0, top = b.y0 + height, r = water_levels[2];
    // Pieces from the top down: the part above R.W.L. with the wet unit
    // weight, the part below with the saturated one.
    double ph[2], pg[2], py[2];
    int n;
    int where = weighed_position_against_level(bottom, top, r, b.gamma, b.gamma_sat);
    if (where == WHOLLY_BELOW) {
        n = 1;
        ph[0] = height;
        pg[0] = b.gamma_sat;
        py[0] = bottom + height / 2.0;
    } else if (where == PARTLY_BELOW) {
        n = 2;
        ph[0] = top - r;
        pg[0] = b.gamma;
        py[0] = bottom + (r - bottom) + ph[0] / 2.0;
        ph[1] = r - bottom;
        pg[1] = b.gamma_sat;
        py[1] = bottom + ph[1] / 2.0;
    } else {
        n = 1;
        ph[0] = height;
        pg[0] = b.gamma;
        py[0] = bottom + height / 2.0;
    }
    BlockWeightHalf &h = blk_wt[slot].half[MODE_WEIGHT];
    h.w = h.wx = h.wy = 0.0;
    double pw[2], px[2], pwx[2], pwy[2];
    for (int i = 0; i < n; i++) {
        pw[i] = r3(width * ph[i] * pg[i]);
        px[i] = r3(b.x0 + width / 2.0);
        py[i] = r3(py[i]);
        pwx[i] = r3(pw[i] * px[i]);
        pwy[i] = r3(pw[i] * py[i]);
        h.w += pw[i];
        h.wx += pwx[i];
        h.wy += pwy[i];
    }
    if (h.w == 0.0) {
        h.xg = h.yg = 0.0;
    } else if (n == 1) {
        h.xg = px[0];
        h.yg = py[0];
    } else {
        h.xg = r3(h.wx / h.w);
        h.yg = r3(h.wy / h.w);
    }

    write_block_head(fp, slot, 2 * n + 4 + (n > 1 ? 1 : 0));
    pdt_place(fp, 0, "VOK_BK00.PFM");
    write_size_heads(fp, sj("      底辺 × 高さ ×  γ"), MODE_WEIGHT);
    for (int i = 0; i < n; i++) {
        write_piece_row(fp, n == 1, i + 1);
        pdt_field(fp, 2, sj("     %6.3f×%6.3f×%6.3f"), width, ph[i], pg[i]);
        write_piece_values(fp, pw[i], px[i], py[i], pwx[i], pwy[i]);
    }
    if (n > 1) write_total_row(fp, h);
    return 0;
}

int calc_rect_buoyancy(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    double bw = b.poly.vx[0];
    int where = position_against_rwl(b.y0, b.y0 + b.poly.vy[0]);
    if (where == WHOLLY_ABOVE) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    double hgt = where == PARTLY_BELOW ? water_levels[2] - b.y0 : b.poly.vy[0];
    double gm = b.gamma_sat - b.gamma_sub;
    BlockWeightHalf &h = blk_wt[slot].half[MODE_BUOYANCY];
    set_one_piece(h, r3(bw * hgt * gm), r3(b.x0 + bw / 2.0), r3(b.y0 + hgt / 2.0));
    write_one_piece(fp, slot, sj("      底辺 × 高さ × γ-γ'"), MODE_BUOYANCY, sj("     %6.3f×%6.3f×%6.3f"), bw, hgt, gm, h);
    return 0;
}

int calc_poly_weight(int slot, double cx[], double cy[], double width[], double height[], int kind[], int part[],
                     int count, int mode, FILE *fp) {
    const BlockRec &b = block_table[slot];
    if (mode == MODE_BUOYANCY && count < 1) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    BlockWeightHalf &h = blk_wt[slot].half[mode];
    h.w = h.wx = h.wy = 0.0;
    struct Row {
        double gamma, w, x, y, wx, wy;
    };
    std::vector<Row> rows(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; i++) {
        Row &p = rows[static_cast<size_t>(i)];
        if (mode == MODE_BUOYANCY) {
            p.gamma = b.gamma_sat - b.gamma_sub;
        } else {
            p.gamma = part[i] == 0 ? b.gamma : b.gamma_sat;
        }
        width[i] = r3(width[i]);
        height[i] = r3(height[i]);
        double area = width[i] * height[i] * (kind[i] == 3 ? 0.5 : 1.0);
        p.w = r3(area * p.gamma);
        p.x = r3(cx[i]);
        p.wx = r3(p.w * p.x);
        p.y = r3(cy[i]);
        p.wy = r3(p.w * p.y);
        h.w += p.w;
        h.wx += p.wx;
        h.wy += p.wy;
    }
    if (count == 1 && r3(h.w) != 0.0) {
        // One piece keeps its own centre, as divided.
        h.xg = cx[0];
        h.yg = cy[0];
    } else {
        set_centre_from_moments(h);
    }

    write_block_head(fp, slot, 2 * count + 4 + (count > 1 ? 1 : 0));
    pdt_place(fp, 0, "VOK_BK00.PFM");
    write_size_heads(fp, base_height_gamma(mode), mode);
    pdt_table_head(fp, "VOK_BK00.PFM");
    write_size_heads(fp, base_height_gamma(mode), mode);
    for (int i = 0; i < count; i++) {
        const Row &p = rows[static_cast<size_t>(i)];
        write_piece_row(fp, count == 1, i + 1);
        pdt_field(fp, 2, sj("%s%6.3f×%6.3f×%6.3f"), kind[i] == 3 ? sj("1/2×") : "     ", width[i], height[i],
                  p.gamma);
        write_piece_values(fp, p.w, p.x, p.y, p.wx, p.wy);
    }
    if (count > 1) write_total_row(fp, h);
    pdt_table_end(fp);
    return 0;
}

int calc_given_weight_block(int slot, FILE *fp, int mode) {
    BlockRec &b = block_table[slot];
    const GivenHead &s = b.given;
    double bulk = s.b * s.h * s.l;
    if (bulk == 0.0) stop_on_block_dimension(slot, sj("寸法 (底辺×高さ×長さ)"));
    // The unit weights follow from the total weight and the solid volume and
    // are written back, so that every later reader sees the same values.
    b.gamma = r3(s.w_total / bulk);
    b.gamma_sub = r3((s.w_total - water_unit_weight * b.solid_volume) / bulk);
    int where = position_against_rwl(b.y0, b.y0 + s.h);
    if (mode == MODE_BUOYANCY && where == WHOLLY_ABOVE) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    double height = s.h, gamma = b.gamma;
    if (mode == MODE_BUOYANCY) {
        gamma = b.gamma - b.gamma_sub;
        if (where == PARTLY_BELOW) height = water_levels[2] - b.y0;
    }
    BlockWeightHalf &h = blk_wt[slot].half[mode];
    // The given centroid serves as the centre of buoyancy too.
    set_one_piece(h, r3(s.b * height * gamma), r3(b.gx), r3(b.gy));
    write_one_piece(fp, slot, base_height_gamma(mode), mode, sj("     %6.3f×%6.3f×%6.3f"), s.b, height, gamma, h);
    return 0;
}

int calc_catalog_block(int slot, FILE *fp, int mode) {
    const BlockRec &b = block_table[slot];
    const CatalogShape &s = catalog_shapes[b.catalog.catalog_index];
    int where = position_against_rwl(b.y0, b.y0 + s.h);
    if (mode == MODE_BUOYANCY && where == WHOLLY_ABOVE) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    double v = s.v, gamma = b.gamma;
    if (mode == MODE_BUOYANCY) {
        gamma = water_unit_weight;
        if (where == PARTLY_BELOW) {
            // Volume below the submerged height, interpolated in the shape's
            // height table. A table that stops short of that height is closed
            // by the shape's top, where the volume below is the whole volume.
            double hs = water_levels[2] - b.y0;
            double h0 = 0.0, v0 = 0.0;
            bool found = false;
            for (int i = 0; i < s.level_count; i++) {
                if (std::fabs(hs - s.level_h[i]) < 0.0001) {
                    v = r3(s.level_vol[i]);
                    found = true;
                    break;
                }
                if (hs < s.level_h[i]) {
                    v = r3(v0 + (s.level_vol[i] - v0) * (hs - h0) / (s.level_h[i] - h0));
                    found = true;
                    break;
                }
                h0 = s.level_h[i];
                v0 = s.level_vol[i];
            }
            if (!found) v = r3(v0 + (s.v - v0) * (hs - h0) / (s.h - h0));
        }
    }
    if (s.l == 0.0) stop_on_block_dimension(slot, sj("登録形状の長さ (L)"));
    BlockWeightHalf &h = blk_wt[slot].half[mode];
    double x = b.catalog.facing == 0 ? b.x0 + s.xg : b.x0 + (s.b - s.xg);
    set_one_piece(h, r3(v * gamma / s.l), x, b.y0 + s.yg);
    std::string heads = std::string(sj("    Ｖ  × ")) + (mode == MODE_BUOYANCY ? sj(" γw ") : sj(" γ  ")) + sj("／  Ｌ");
    write_one_piece(fp, slot, heads, mode, sj("  %6.3f×%6.3f／%6.3f"), v, gamma, s.l, h);
    return 0;
}
