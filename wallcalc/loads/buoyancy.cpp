// The buoyancy section of the weight report: the buoyancy below R.W.L. of
// every block in use with its centre of buoyancy, into half 1 of blk_wt. The
// polygon is cut at R.W.L. and its lower part divided; the rectangle is
// computed here; the other shapes by their own routines in mode 1.
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

// The part of a polygon below R.W.L.: the buoyancy cut runs from x = -1000 m
// to +1000 m, and a vertex on R.W.L. counts as below.
void buoy_polygon(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    int n = b.poly.n;
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        x[static_cast<size_t>(i)] = b.x0 + b.poly.vx[i];
        y[static_cast<size_t>(i)] = b.y0 + b.poly.vy[i];
    }
    std::vector<double> lx, ly;
    cut_block_at_level(slot, x, y, 1000.0, 1, lx, ly);
    PieceList pieces;
    divide_outline(lx, ly, 0, pieces);
    calc_poly_weight(slot, pieces.cx.data(), pieces.cy.data(), pieces.w.data(), pieces.h.data(), pieces.kind.data(),
                     pieces.part.data(), static_cast<int>(pieces.cx.size()), MODE_BUOYANCY, fp);
}

void buoy_block(int slot, FILE *fp) {
    switch (block_table[slot].shape) {
    case 0:
        buoy_polygon(slot, fp);
        break;
    case 1:
        calc_rect_buoyancy(slot, fp);
        break;
    case 2:
        calc_caisson_buoyancy(slot, fp);
        break;
    case 3:
        calc_cellular_weight(slot, fp, MODE_BUOYANCY);
        break;
    case 4:
        calc_given_weight_block(slot, fp, MODE_BUOYANCY);
        break;
    case 5:
        calc_lblock_weight(slot, fp, MODE_BUOYANCY);
        break;
    case 8:
        calc_catalog_block(slot, fp, MODE_BUOYANCY);
        break;
    default:
        break;
    }
}

}  // namespace

int calc_blk_buoyancy(FILE *fp) {
    pdt_heading(fp, 2, sj("各ブロックの残留水位以下の浮力、浮心"));
    pdt_place(fp, 1, sj("1行.PFM"));
    for (int k = 0; k < 20; k++) {
        for (int j = 0; j < 20; j++) {
            if (block_order[j] == k && block_takes_part(j)) buoy_block(j, fp);
        }
    }
    pdt_place(fp, 0, "VOK_FXY.PFM");
    return 0;
}

int calc_rect_buoyancy(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    double r = water_levels[2];
    double bw = b.poly.vx[0], top = b.y0 + b.poly.vy[0];
    // Tests in this order: a top within 0.0001 m of R.W.L. is submerged, a
    // bottom within it is dry.
    double hgt = b.poly.vy[0];
    bool buoyant = true;
    if (std::fabs(top - r) < 0.0001) {
        hgt = b.poly.vy[0];
    } else if (std::fabs(b.y0 - r) < 0.0001) {
        buoyant = false;
    } else if (r > top) {
        hgt = b.poly.vy[0];
    } else if (b.y0 < r && r < top) {
        hgt = r - b.y0;
    } else {
        buoyant = false;
    }
    if (!buoyant) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    double gm = b.gamma_sat - b.gamma_sub;
    BlockWeightHalf &h = blk_wt[slot].half[MODE_BUOYANCY];
    h.w = r3(bw * hgt * gm);
    h.xg = r3(b.x0 + bw / 2.0);
    h.wx = r3(h.w * h.xg);
    h.yg = r3(b.y0 + hgt / 2.0);
    h.wy = r3(h.w * h.yg);

    pdt_reserve(fp, 6);
    pdt_place(fp, 0, sj("2行.PFM"));
    pdt_field(fp, 1, sj("  《%c:%s》 "), block_letter(slot), b.name);
    pdt_place(fp, 0, "VOK_BK00.PFM");
    pdt_field(fp, 1, "%s", sj("      底辺 × 高さ × γ-γ'"));
    pdt_field(fp, 2, "%s", sj("浮心"));
    pdt_field(fp, 3, "Wf");
    pdt_place(fp, 0, "VOK_BK03.PFM");
    pdt_field(fp, 1, "%d", 1);
    pdt_field(fp, 2, sj("     %6.3f×%6.3f×%6.3f"), bw, hgt, gm);
    pdt_field(fp, 3, "=%9.3f", h.w);
    pdt_field(fp, 4, "%8.3f", h.xg);
    pdt_field(fp, 5, "%8.3f", h.yg);
    pdt_field(fp, 6, "%10.3f", h.wx);
    pdt_field(fp, 7, "%10.3f", h.wy);
    return 0;
}
