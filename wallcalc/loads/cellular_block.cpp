// Weight (mode 0) or buoyancy below R.W.L. (mode 1) of a cellular block and
// its fill for the whole block length: the walls, partitions, corner haunches
// and footing, then per fill layer one row per cell type less the haunches,
// into the mode's half of blk_wt with the block's two report tables.
#include <cmath>
#include <cstdio>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

// One fill sub-layer: heights from the block's origin and its unit weight.
struct FillPart {
    double lower, upper, gamma;
};

}  // namespace

int calc_cellular_weight(int slot, FILE *fp, int mode) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    if (c.cells_across < 1) stop_on_block_dimension(slot, sj("横断方向の隔室数"));
    if (c.cells_along < 1) stop_on_block_dimension(slot, sj("法線方向の隔室数"));
    int na = c.cells_across, nb = c.cells_along;

    CaissonWaterState s{0, c.wh[0], c.wh[2], 0.0};
    double gc = b.gamma;
    if (mode == MODE_BUOYANCY) {
        s = caisson_water_state(slot);
        if (s.state == 4) {
            write_no_buoyancy(fp, slot);
            return -1;
        }
        gc = b.gamma - b.gamma_sub;
    }

    // Cell geometry across the wall line, from the block's origin.
    bool front_footing = b.subtype < 5;
    double s0 = front_footing ? c.wb[1] : 0.0;
    double run = s0 + c.wb[2];
    double xc[8], sum = 0.0, sum_w = 0.0, sum_wx = 0.0;
    for (int i = 0; i < na; i++) {
        xc[i] = run + c.cell_w_across[i] / 2.0;
        run += c.cell_w_across[i] + c.wb[3];
        sum += xc[i];
        sum_w += c.cell_w_across[i];
        sum_wx += c.cell_w_across[i] * xc[i];
    }
    double xm = sum / na;
    // Cells of no width weigh nothing: their plain mean stands for the
    // width-weighted one, which it equals for cells of equal width.
    double xw = sum_w == 0.0 ? xm : sum_wx / sum_w;
    double xp = 0.0;
    if (na >= 2) {
        double acc = 0.0, sum_p = 0.0;
        for (int i = 0; i < na - 1; i++) {
            acc += c.cell_w_across[i];
            sum_p += s0 + c.wb[2] + acc + i * c.wb[3] + c.wb[3] / 2.0;
        }
        xp = sum_p / (na - 1);
    }
    double inner = c.wb[0] - 2.0 * c.wb[2] - (na - 1) * c.wb[3];

    FootingPieces foot = footing_pieces(slot, s.hc);
    double hh = c.ws[2] - s.hc;
    int haunch_count = c.ws[0] < 0.0001 ? 0 : 4 * na * nb;
    WeightTable t;
    add_weight_row(t, sj("側 壁   縦断側  "), c.wb[2], c.wl[0], s.hb, 1, 2, gc, foot.x_body, s.hb / 2.0);
    add_weight_row(t, sj("隔 壁   縦断側  "), c.wb[3], c.wl[0], s.hb, 1, na - 1, gc, xp, s.hb / 2.0);
    add_weight_row(t, sj("側 壁   横断側  "), inner, c.wl[1], s.hb, 1, 2, gc, xw, s.hb / 2.0);
    add_weight_row(t, sj("隔 壁   横断側  "), inner, c.wl[2], s.hb, 1, nb - 1, gc, xw, s.hb / 2.0);
    add_weight_row(t, sj("垂直ﾊﾝﾁ         "), c.ws[0], c.ws[0], s.hb, 2, haunch_count, gc, xm, s.hb / 2.0);
    add_weight_row(t, sj("ﾌｰﾁﾝｸﾞ          "), c.wb[1], c.wl[0], s.hf, 1, foot.sides, gc, foot.x_footing, s.hf / 2.0);
    if (s.state <= 2) {
        add_weight_row(t, s.state == 2 ? sj("ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ") : sj("ﾌｰﾁﾝｸﾞﾊﾝﾁ       "), foot.w2, c.wl[0], hh, 2,
                       foot.sides, gc, foot.x_triangle, s.hf + hh / 3.0);
    }
    if (s.state == 2) {
        add_weight_row(t, sj("ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     "), foot.w3, c.wl[0], hh, 1, foot.sides, gc, foot.x_rectangle,
                       s.hf + hh / 2.0);
    }
    add_subtotal_row(t);

    double across[8], along[8], type_a[64], type_b[64];
    int across_m[8], along_m[8], type_m[64], n_across, n_along, n_types;
    group_distinct_widths(c.cell_w_across, na, across, across_m, &n_across);
    group_distinct_widths(c.cell_w_along, nb, along, along_m, &n_along);
    combine_cell_types(across, across_m, n_across, along, along_m, n_along, type_a, type_b, type_m, &n_types);
    double type_x[64];
    for (int k = 0; k < n_types; k++) {
        double sx = 0.0;
        int cnt = 0;
        for (int j = 0; j < na; j++) {
            if (std::fabs(c.cell_w_across[j] - type_a[k]) < 0.0001) {
                sx += xc[j];
                cnt++;
            }
        }
        type_x[k] = cnt > 0 ? sx / cnt : 0.0;
    }

    // The fill is split at R.W.L. in both modes: in mode 0 for the unit
    // weight, in mode 1 because only the part below buoys.
    double r = water_levels[2] - b.y0;
    double top = c.wh[0];
    for (int i = 0; i < c.layer_count; i++) {
        double bot = top - c.layer_t[i];
        double below = mode == MODE_BUOYANCY ? c.layer_gamma_sat[i] - c.layer_gamma_sub[i] : c.layer_gamma_sat[i];
        FillPart parts[2];
        int np = 0;
        if (r >= top) {
            parts[np++] = {bot, top, below};
        } else if (bot < r) {
            if (mode == MODE_WEIGHT) parts[np++] = {r, top, c.layer_gamma[i]};
            parts[np++] = {bot, r, below};
        } else if (mode == MODE_WEIGHT) {
            parts[np++] = {bot, top, c.layer_gamma[i]};
        }
        std::string name = cut_cp932(c.layer_name[i], 16);
        for (int p = 0; p < np; p++) {
            double th = parts[p].upper - parts[p].lower;
            double y = parts[p].lower + th / 2.0;
            for (int k = 0; k < n_types; k++) {
                add_weight_row(t, k == 0 ? name : std::string(), type_a[k], type_b[k], th, 1, type_m[k], parts[p].gamma,
                               type_x[k], y);
            }
            if (c.ws[0] > 0.0001) {
                add_weight_row(t, sj("      垂直ハンチ"), c.ws[0], c.ws[0], th, -2, 4 * na * nb, parts[p].gamma, xm, y);
            }
            add_subtotal_row(t);
        }
        top = bot;
    }

    BlockWeightHalf &h = blk_wt[slot].half[mode];
    sum_weight_table(t, b.x0, b.y0, 0, h);
    write_weight_table(fp, cell_table_layout, slot, t, h, mode);
    return 0;
}
