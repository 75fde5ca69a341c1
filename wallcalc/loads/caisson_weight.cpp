// Weight of a caisson for its whole length: the concrete parts (slab, walls,
// partitions, haunches, footing), then layer by layer from the top the fill
// of each cell type less the haunches that reach into it. The result goes to
// half 0 of blk_wt; the lines to the weights section of the weight report.
//
// The haunches of a cell: vertical ones of size ws[0] in the four corners over
// the wall height, horizontal ones of size ws[1] along the foot of the walls
// between the corner squares, and in each corner square the fillet that joins
// them, bounded by the plane x + y + z = corner side + ws[1] (measured from the
// two walls and the slab). The corner square is as wide as the larger haunch;
// where the vertical haunch is the smaller, it widens to ws[1] within the
// height of the horizontal haunches. The fill takes out exactly these solids,
// layer by layer, so concrete and fill together fill the caisson's box
// whatever the two sizes; with equal sizes this is the usual set of pieces.
#include <cmath>
#include <cstdio>

#include "common/block_table.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

// The haunch sizes of a caisson and what follows from them: the side of the
// corner squares, how far the vertical haunch reaches beyond the horizontal
// one there (which lifts the corner fillet's top), and whether the vertical
// haunch, being the smaller, is widened to the horizontal size at the foot.
struct CaissonHaunches {
    double vertical, horizontal;
    double side, lift;
    bool widened;
};

CaissonHaunches caisson_haunches(const CellularHead &c) {
    CaissonHaunches hn{};
    hn.vertical = c.ws[0];
    hn.horizontal = c.ws[1];
    hn.widened = c.ws[0] < c.ws[1];
    hn.side = hn.widened ? c.ws[1] : c.ws[0];
    hn.lift = hn.widened ? 0.0 : c.ws[0] - c.ws[1];
    return hn;
}

// The mean x of the cells of one width across; every width passed is one of
// the block's own, so at least one cell matches.
double mean_cell_centre(const CellularHead &c, const double centre[], double width) {
    double sum = 0.0;
    int n = 0;
    for (int u = 0; u < c.cells_across; u++) {
        if (std::fabs(c.cell_w_across[u] - width) < 0.0001) {
            sum += centre[u];
            n++;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

// A weighted mean of the cell centres; when the weights add up to nothing
// (all cells as narrow as their haunches) the plain mean stands in for it,
// which is what the weighted mean gives for cells of equal width.
double weighted_centre(const double weight[], const double centre[], int n, double plain_mean) {
    double sw = 0.0, swc = 0.0;
    for (int u = 0; u < n; u++) {
        sw += weight[u];
        swc += weight[u] * centre[u];
    }
    return sw == 0.0 ? plain_mean : swc / sw;
}

// The concrete part rows of a caisson, relative to its origin, and the cell
// centres across. Returns the number of rows.
int build_caisson_parts(int slot, WeightTable &t, double centre[8]) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    int na = c.cells_across, nb = c.cells_along;
    double hw = c.wh[0] - c.wh[1];
    double wi = c.wb[0] - 2.0 * c.wb[2] - (na - 1) * c.wb[3];
    double li = c.wl[0] - 2.0 * c.wl[1] - (nb - 1) * c.wl[2];
    // Subtypes up to 4 (0 included) have the front footing before the body.
    double xb = b.subtype <= 4 ? c.wb[1] : 0.0;

    double run = xb + c.wb[2];
    double sum_c = 0.0;
    for (int u = 0; u < na; u++) {
        centre[u] = run + c.cell_w_across[u] / 2.0;
        run += c.cell_w_across[u] + c.wb[3];
        sum_c += centre[u];
    }
    double cbar = sum_c / na;
    CaissonHaunches hn = caisson_haunches(c);
    double reduced[8];
    for (int u = 0; u < na; u++) reduced[u] = c.cell_w_across[u] - 2.0 * hn.side;
    double xw = weighted_centre(c.cell_w_across, centre, na, cbar);
    double xh = weighted_centre(reduced, centre, na, cbar);
    double xp = 0.0;
    if (na > 1) {
        double acc = 0.0, sum_p = 0.0;
        for (int u = 0; u < na - 1; u++) {
            acc += c.cell_w_across[u];
            sum_p += xb + c.wb[2] + acc + u * c.wb[3] + c.wb[3] / 2.0;
        }
        xp = sum_p / (na - 1);
    }

    double body_x = xb + c.wb[0] / 2.0;
    double mid = c.wh[1] + hw / 2.0;
    add_weight_row(t, sj("底  版          "), c.wb[0], c.wl[0], c.wh[1], 1, 1, 0.0, body_x, c.wh[1] / 2.0);
    add_weight_row(t, sj("側  壁    縦断側"), c.wb[2], c.wl[0], hw, 1, 2, 0.0, body_x, mid);
    add_weight_row(t, sj("隔  壁    縦断側"), c.wb[3], c.wl[0], hw, 1, na - 1, 0.0, xp, mid);
    add_weight_row(t, sj("側  壁    横断側"), wi, c.wl[1], hw, 1, 2, 0.0, xw, mid);
    add_weight_row(t, sj("隔  壁    横断側"), wi, c.wl[2], hw, 1, nb - 1, 0.0, xw, mid);
    double v = hn.vertical, h = hn.horizontal;
    if (!(v < 0.0001)) {
        if (hn.widened) {
            // Above the horizontal haunches, then widened to their size below.
            add_weight_row(t, sj("垂直ハンチ      "), v, v, hw - h, 2, 4 * na * nb, 0.0, cbar,
                           c.wh[1] + h + (hw - h) / 2.0);
        } else {
            add_weight_row(t, sj("垂直ハンチ      "), v, v, hw, 2, 4 * na * nb, 0.0, cbar, mid);
        }
    }
    if (!(h < 0.0001)) {
        if (hn.widened) {
            add_weight_row(t, v < 0.0001 ? std::string(sj("垂直ハンチ      ")) : std::string(), h, h, h, 2,
                           4 * na * nb, 0.0, cbar, c.wh[1] + h / 2.0);
        }
        double corner_y = keson_flag != 0 ? c.wh[1] + 3.0 * h / 8.0 : c.wh[1] + h / 3.0;
        add_weight_row(t, sj("水平ハンチ横断側"), wi - 2.0 * na * hn.side, h, h, 2, 2 * nb, 0.0, xh, c.wh[1] + h / 3.0);
        add_weight_row(t, sj("水平ハンチ縦断側"), h, li - 2.0 * nb * hn.side, h, 2, 2 * na, 0.0, cbar, c.wh[1] + h / 3.0);
        // The corner haunch's centroid elevation follows the horizontal
        // haunch size, as the caisson drawings place it.
        add_weight_row(t, sj("隅角部ハンチ    "), h, h, h + 1.5 * hn.lift, 3, 4 * na * nb, 0.0, cbar, corner_y);
    }
    int st = b.subtype;
    if (st == 1 || st == 2 || st == 3 || st == 4 || st == 6 || st == 7) {
        int sides = (st == 1 || st == 2) ? 2 : 1;
        double fx, hx;
        switch (st) {
        case 1:
        case 2:
            fx = hx = body_x;
            break;
        case 3:
            fx = c.wb[1] / 2.0;
            hx = c.wb[1] - c.ws[2] / 3.0;
            break;
        case 4:
            fx = c.wb[1] / 2.0;
            hx = 2.0 * c.wb[1] / 3.0;
            break;
        case 6:
            fx = c.wb[0] + c.wb[1] / 2.0;
            hx = c.wb[0] + c.ws[2] / 3.0;
            break;
        default:
            fx = c.wb[0] + c.wb[1] / 2.0;
            hx = c.wb[0] + c.wb[1] / 3.0;
            break;
        }
        // A level footing's haunch is as wide as it is high; a sloped
        // footing slopes over its whole projection.
        double haunch_w = (st == 1 || st == 3 || st == 6) ? c.ws[2] : c.wb[1];
        add_weight_row(t, sj("フーチング      "), c.wb[1], c.wl[0], c.wh[2], 1, sides, 0.0, fx, c.wh[2] / 2.0);
        add_weight_row(t, sj("フーチングハンチ"), haunch_w, c.wl[0], c.ws[2], 2, sides, 0.0, hx,
                       c.wh[2] + c.ws[2] / 3.0);
    }
    return static_cast<int>(t.size());
}

}  // namespace

int calc_caisson_weight(int slot, FILE *fp) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.caisson;
    if (c.cells_across < 1) stop_on_block_dimension(slot, sj("横断方向の隔室数"));
    if (c.cells_along < 1) stop_on_block_dimension(slot, sj("法線方向の隔室数"));
    int na = c.cells_across, nb = c.cells_along;
    CaissonHaunches hn = caisson_haunches(c);
    double v = hn.vertical, hz = hn.horizontal, side = hn.side;
    bool verticals = v > 0.0001, horizontals = hz > 0.0001;

    WeightTable t;
    double centre[8];
    build_caisson_parts(slot, t, centre);
    for (WeightRow &r : t) r.gamma = b.gamma;
    add_subtotal_row(t);

    double cbar = 0.0;
    for (int u = 0; u < na; u++) cbar += centre[u];
    cbar /= na;
    double across[8], along[8], type_a[64], type_b[64];
    int across_m[8], along_m[8], type_m[64], n_across, n_along, n_types;
    group_distinct_widths(c.cell_w_across, na, across, across_m, &n_across);
    group_distinct_widths(c.cell_w_along, nb, along, along_m, &n_along);
    combine_cell_types(across, across_m, n_across, along, along_m, n_along, type_a, type_b, type_m, &n_types);

    double corner_y_full = keson_flag != 0 ? c.wh[1] + 3.0 * hz / 8.0 : c.wh[1] + hz / 3.0;
    int n = c.layer_count;
    double last_t = n > 0 ? c.layer_t[n - 1] : 0.0;
    // A last layer thinner than the horizontal haunches leaves their upper
    // part (e high) to the layer above.
    bool thin_last = n > 0 && horizontals && last_t < hz;
    double e = hz - last_t;
    double z = c.wh[0];
    for (int i = 0; i < n; i++) {
        double th = c.layer_t[i];
        z -= th;
        double gamma = c.layer_gamma_sat[i];  // the fill is weighed saturated whatever R.W.L. is
        bool last = i == n - 1;
        bool thin = last && thin_last;
        bool above_thin = thin_last && i == n - 2;
        std::string name = cut_cp932(c.layer_name[i], 16);
        for (int k = 0; k < n_types; k++) {
            double d1 = thin ? type_a[k] - 2.0 * hz + 2.0 * th : type_a[k];
            double d2 = thin ? type_b[k] - 2.0 * hz + 2.0 * th : type_b[k];
            add_weight_row(t, k == 0 ? name : std::string(), d1, d2, th, 1, type_m[k], gamma,
                           mean_cell_centre(c, centre, type_a[k]), z + th / 2.0);
        }
        if (horizontals && (last || above_thin)) {
            // Horizontal haunches at the foot of the walls, full size in the
            // last layer, or the parts that reach into a thin last layer and
            // into the layer above it.
            double hs = thin ? th : (above_thin ? e : hz);
            double hy = thin ? c.wh[1] + th / 3.0 : (above_thin ? z + e / 3.0 : c.wh[1] + hz / 3.0);
            for (int k = 0; k < n_across; k++) {
                add_weight_row(t, k == 0 ? std::string(sj("    水平横ハンチ")) : std::string(), across[k] - 2.0 * side,
                               hs, hs, -2, across_m[k] * nb * 2, gamma, mean_cell_centre(c, centre, across[k]), hy);
            }
            for (int k = 0; k < n_along; k++) {
                add_weight_row(t, k == 0 ? std::string(sj("    水平縦ハンチ")) : std::string(), hs,
                               along[k] - 2.0 * side, hs, -2, along_m[k] * na * 2, gamma, cbar, hy);
            }
        }
        // The vertical haunches. A thin last layer has its fill already
        // narrowed by strips along the walls; of the corners below its top
        // the vertical row (side: the layer's thickness plus the lift) and the
        // corner row take the rest. Where the vertical haunch is widened, its
        // widened foot goes with the part of the layer below the haunch top.
        double foot = 0.0;
        if (hn.widened && horizontals) foot = thin ? 0.0 : (last ? hz : (above_thin ? e : 0.0));
        if (thin) {
            double u = th + hn.lift;
            add_weight_row(t, sj("      垂直ハンチ"), u, u, th, -2, 4 * na * nb, gamma, cbar, z + th / 2.0);
        } else if (verticals) {
            add_weight_row(t, sj("      垂直ハンチ"), v, v, th - foot, -2, 4 * na * nb, gamma, cbar,
                           z + foot + (th - foot) / 2.0);
        }
        if (foot > 0.0) {
            add_weight_row(t, verticals ? std::string() : std::string(sj("      垂直ハンチ")), hz, hz, foot, -2,
                           4 * na * nb, gamma, cbar, z + foot / 2.0);
        }
        if (horizontals && last) {
            if (thin) {
                double cy = keson_flag != 0 ? c.wh[1] + 3.0 * th / 8.0 : c.wh[1] + th / 3.0;
                add_weight_row(t, sj("    隅角部ハンチ"), th, th, th + 1.5 * hn.lift, -3, 4 * na * nb, gamma, cbar, cy);
            } else {
                add_weight_row(t, sj("    隅角部ハンチ"), hz, hz, hz + 1.5 * hn.lift, -3, 4 * na * nb, gamma, cbar,
                               corner_y_full);
            }
        } else if (horizontals && above_thin) {
            double r2 = std::sqrt(2.0);
            add_weight_row(t, sj("   隅角部ハンチA"), e, e / r2, e / r2, -3, 8 * na * nb, gamma, cbar, z + 3.0 * e / 8.0);
            add_weight_row(t, sj("   隅角部ハンチB"), e, e / r2, r2 * side - 2.0 * e / r2, -2, 4 * na * nb, gamma, cbar,
                           z + e / 3.0);
        }
        add_subtotal_row(t);
    }

    BlockWeightHalf &h = blk_wt[slot].half[MODE_WEIGHT];
    sum_weight_table(t, b.x0, b.y0, 0, h);
    write_weight_table(fp, cell_table_layout, slot, t, h, MODE_WEIGHT);
    return 0;
}
