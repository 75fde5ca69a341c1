// The wall-weight step of a design case: the weight and centroid of every block
// in use, the vertical force and seismic inertia at every check point, and the
// buoyancy below R.W.L. with its sums, written as "VOK%1d3BLK.PDT" with the
// block-division drawings that blockplot makes for the same water case.
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_division.h"
#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/level_cut.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/load_steps.h"
#include "wallcalc/loads/wall_weight.h"

namespace {

// A polygon block divided into pieces, then weighed. For its weight, a block of
// one unit weight throughout is divided whole; otherwise the part above R.W.L.
// takes gamma and the part below gamma_sat, the weight cut running from
// x = -100 m to +100 m. For its buoyancy only the part below R.W.L. counts:
// that cut runs from x = -1000 m to +1000 m, and a vertex on R.W.L. counts as
// below.
void calc_polygon_block(int slot, FILE *fp, int mode) {
    const BlockRec &b = block_table[slot];
    int n = b.poly.n;
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        x[static_cast<size_t>(i)] = b.x0 + b.poly.vx[i];
        y[static_cast<size_t>(i)] = b.y0 + b.poly.vy[i];
    }
    PieceList pieces;
    if (mode == MODE_BUOYANCY) {
        std::vector<double> lx, ly;
        cut_block_at_level(slot, x, y, 1000.0, 1, lx, ly);
        divide_outline(lx, ly, 0, pieces);
    } else if (b.gamma == b.gamma_sat) {
        divide_outline(x, y, 0, pieces);
    } else {
        std::vector<double> ux, uy, lx, ly;
        cut_block_at_level(slot, x, y, 100.0, 0, ux, uy);
        cut_block_at_level(slot, x, y, 100.0, 1, lx, ly);
        divide_outline(ux, uy, 0, pieces);
        divide_outline(lx, ly, 1, pieces);
    }
    calc_poly_weight(slot, pieces.cx.data(), pieces.cy.data(), pieces.w.data(), pieces.h.data(), pieces.kind.data(),
                     pieces.part.data(), static_cast<int>(pieces.cx.size()), mode, fp);
}

// One block's weight or buoyancy by its shape: the polygon, the rectangle and
// the caisson have a routine for each, the other shapes take the mode.
void calc_block(int slot, FILE *fp, int mode) {
    bool buoyancy = mode == MODE_BUOYANCY;
    switch (block_table[slot].shape) {
    case 0:
        calc_polygon_block(slot, fp, mode);
        break;
    case 1:
        if (buoyancy) {
            calc_rect_buoyancy(slot, fp);
        } else {
            calc_rect_weight(slot, fp);
        }
        break;
    case 2:
        if (buoyancy) {
            calc_caisson_buoyancy(slot, fp);
        } else {
            calc_caisson_weight(slot, fp);
        }
        break;
    case 3:
        calc_cellular_weight(slot, fp, mode);
        break;
    case 4:
        calc_given_weight_block(slot, fp, mode);
        break;
    case 5:
        calc_lblock_weight(slot, fp, mode);
        break;
    case 8:
        calc_catalog_block(slot, fp, mode);
        break;
    default:
        break;
    }
}

// Every block that takes part, in calculation order.
void calc_blocks(FILE *fp, int mode) {
    for (int j : slots_in_order()) {
        if (block_takes_part(j)) calc_block(j, fp, mode);
    }
}

void write_weight_chapter(FILE *fp, int drawing_digit) {
    char drawing[32];
    pdt_heading(fp, 1, sj("壁体重量の算定"));
    pdt_place(fp, 1, sj("1行.PFM"));
    calc_blk_weights(fp);
    pdt_figure_title(fp, 2, sj("分割図"));
    snprintf(drawing, sizeof drawing, "M_BLKDV%d.PZK", drawing_digit);
    pdt_place_drawing(fp, 1, drawing);
    write_wv_section(fp);
}

void write_buoyancy_chapter(FILE *fp, int drawing_digit) {
    char drawing[32];
    calc_blk_buoyancy(fp);
    pdt_figure_title(fp, 2, sj("分割図(浮力部分)"));
    snprintf(drawing, sizeof drawing, "M_FRKDV%d.PZK", drawing_digit);
    pdt_place_drawing(fp, 1, drawing);
    write_wf_section(fp);
}

}  // namespace

void cut_block_at_level(int slot, const std::vector<double> &x, const std::vector<double> &y, double span,
                        int below, std::vector<double> &out_x, std::vector<double> &out_y) {
    int n = static_cast<int>(x.size());
    if (cut_outline_at_level(x.data(), y.data(), n, water_levels[2], span, below, out_x, out_y) == 0) return;
    // Without its crossing the part's outline would be wrong and its weight
    // silently lost: the outline reaches beyond the cut line.
    char reason[200];
    snprintf(reason, sizeof reason, sj("外形が残留水位で切る範囲 (x = %+.0f m ～ %+.0f m) の外で残留水位と交わります。"),
             -span, span);
    stop_on_block(slot, reason);
}

void divide_outline(const std::vector<double> &x, const std::vector<double> &y, int part, PieceList &pieces) {
    int n = static_cast<int>(x.size());
    if (n < 1) return;
    // blk_dv works on copies; its own limits stop the run cleanly.
    std::vector<double> wx(x), wy(y);
    double cx[BLK_DV_MAX_PIECES], cy[BLK_DV_MAX_PIECES], w[BLK_DV_MAX_PIECES], h[BLK_DV_MAX_PIECES];
    double lx1[BLK_DV_MAX_LINES], ly1[BLK_DV_MAX_LINES], lx2[BLK_DV_MAX_LINES], ly2[BLK_DV_MAX_LINES];
    int kind[BLK_DV_MAX_PIECES];
    int np = 0, nl = 0;
    blk_dv(wx.data(), wy.data(), n, cx, cy, w, h, lx1, ly1, lx2, ly2, kind, &np, &nl);
    for (int i = 0; i < np; i++) {
        pieces.cx.push_back(cx[i]);
        pieces.cy.push_back(cy[i]);
        pieces.w.push_back(w[i]);
        pieces.h.push_back(h[i]);
        pieces.kind.push_back(kind[i]);
        pieces.part.push_back(part);
    }
}

int calc_blk_weights(FILE *fp) {
    pdt_heading(fp, 2, sj("各ブロックの重量、重心"));
    pdt_place(fp, 0, sj("1行.PFM"));
    calc_blocks(fp, MODE_WEIGHT);
    pdt_place(fp, 0, "VOK_BXY.PFM");
    return 0;
}

int calc_blk_buoyancy(FILE *fp) {
    pdt_heading(fp, 2, sj("各ブロックの残留水位以下の浮力、浮心"));
    pdt_place(fp, 1, sj("1行.PFM"));
    calc_blocks(fp, MODE_BUOYANCY);
    pdt_place(fp, 0, "VOK_FXY.PFM");
    return 0;
}

int calc_blk(void) {
    char name[32];
    snprintf(name, sizeof name, "VOK%1d3BLK.PDT", case_number());
    int drawing_digit = wave_mode == 0 ? tide_index : wave_tide_index + 2;
    std::string title = case_report_title("壁体重量及び浮力 %s", "壁体重量及び浮力　[引波時 %s]");
    FILE *fp = begin_report(name, title.c_str());
    if (seismic_index == 0 || wave_mode != 0) {
        write_weight_chapter(fp, drawing_digit);
        write_buoyancy_chapter(fp, drawing_digit);
    } else if (case_switches[2 * tide_index] == 1) {
        // The ordinary case of this tide level ran just before and left the
        // weights, the buoyancies and their sums; only the inertia is new.
        pdt_heading(fp, 1, sj("地震時の慣性力の算定"));
        pdt_place(fp, 1, sj("1行.PFM"));
        write_inertia_section(fp);
    } else {
        write_weight_chapter(fp, drawing_digit);
        write_inertia_section(fp);
        write_buoyancy_chapter(fp, drawing_digit);
    }
    pdt_end(fp);
    close_text_file(fp);
    return 0;
}
