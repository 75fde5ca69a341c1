// Weight (mode 0) or buoyancy below R.W.L. (mode 1) of an L-shaped block whose
// front wall leans back above a vertical foot: its outline points and piece
// lengths, cut at R.W.L., the concrete pieces and the backfill slices between
// the counterforts, into the mode's half of blk_wt with the block's tables.
// The points, lengths and concrete rows also go to the check file "CHECK_L.CSV".
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/backfill_slices.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

const char kCheckFile[] = "CHECK_L.CSV";

// The outline points 0 to 24 and the piece lengths of the block, relative to
// its origin (x = 0 the foot of the front face, y = 0 its bottom).
struct SlantGeometry {
    double X[25], Y[25];
    double H[15], B[15], L[15], S[15];
};

double dist(const SlantGeometry &g, int i, int j) { return std::hypot(g.X[i] - g.X[j], g.Y[i] - g.Y[j]); }

// Where the level line y = level (x from -100 to +100) crosses the segment
// i-j, ends included; false when it does not.
bool cross_level(const SlantGeometry &g, int i, int j, double level, double *px, double *py) {
    return intersect_lines(g.X[i], g.Y[i], g.X[j], g.Y[j], -100.0, level, 100.0, level, px, py) == 0;
}

void write_check_points_lengths(const SlantGeometry &g) {
    FILE *f = create_text_file(kCheckFile);
    fprintf(f, ",xdmy,ydmy\n");
    for (int i = 0; i < 25; i++) fprintf(f, "%d,%1.10f,%1.10f\n", i, g.X[i], g.Y[i]);
    fprintf(f, "\n");
    fprintf(f, ",wh[i],wb[i],wl[i],ws[i]\n");
    for (int i = 0; i < 15; i++) fprintf(f, "%d,%1.10f,%1.10f,%1.10f,%1.10f\n", i, g.H[i], g.B[i], g.L[i], g.S[i]);
    close_text_file(f);
}

void write_check_rows(const WeightTable &t) {
    FILE *f = append_text_file(kCheckFile);
    fprintf(f, "\n");
    fprintf(f, "%s\n", sj("名称,B,L,H,係数,個数,V,X,Y"));
    for (const WeightRow &r : t) {
        fprintf(f, "%s,%1.10f,%1.10f,%1.10f,%d,%d,,%1.10f,%1.10f\n", r.name.c_str(), r.d1, r.d2, r.d3, r.k, r.count,
                r.x, r.y);
    }
    close_text_file(f);
}

// The haunch between the front wall and a counterfort above the backfill: a
// pyramid with its apex at point 4 (px, py) on the counterfort's top and its
// base on the back of the wall, from 3 down to 14 and as wide as the haunch.
// (vx, vy) runs along the top edge from 3 to 4, (ux, uy) down the back from 3
// to 14. R.W.L. crosses it at the share rho of the rise from 4 to 3; the row
// keeps the part below, its height scaled to that part's share of the
// volume, (3 rho - rho^3) / 2, and its centroid moved to that part's.
void keep_haunch_below(WeightRow &row, double rho, double px, double py, double vx, double vy, double ux, double uy) {
    double r2 = rho * rho, r4 = r2 * r2;
    double share = (3.0 * rho - rho * r2) / 2.0;
    double ea = (rho - r4 / 4.0) / share;                     // mean share of the way from 4 toward 3
    double eb = (rho - 3.0 * r2 / 4.0 + r4 / 8.0) / share;    // mean share of the way down the back
    row.d3 *= share;
    row.x = px - ea * vx - eb * ux;
    row.y = py - ea * vy - eb * uy;
}

}  // namespace

int calc_lblock_slant_weight(int slot, FILE *fp, int mode) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.lblock;
    // The inclined part of the face must rise: its height divides the
    // foot's width and sets the lean below a right angle.
    if (!(c.wh[0] - c.wh[2] > kLevelTolerance)) {
        stop_on_block_dimension(slot, sj("前壁傾斜部の高さ (wh[0] - wh[2])"));
    }
    int n = c.cells_across;
    double r = water_levels[2] - b.y0;
    double wb0 = c.wb[0], wb1 = c.wb[1], wb2 = c.wb[2], ws0 = c.ws[0];
    double alpha = std::atan2(wb2, c.wh[0] - c.wh[2]);
    double sa = std::sin(alpha), ca = std::cos(alpha), ta = std::tan(alpha);

    // A counterfort deduction without height takes nothing off: its length
    // alone would shorten the counterfort over the whole height.
    double cut_h = c.wh[3], cut_b = c.wb[3];
    if (same_level(cut_h, 0.0)) cut_h = cut_b = 0.0;

    SlantGeometry g{};
    double *X = g.X, *Y = g.Y;
    X[1] = 0.0;
    Y[1] = c.wh[2];
    X[2] = wb2;
    Y[2] = c.wh[0];
    X[3] = X[2] + wb1 * ca;
    Y[3] = Y[2] - wb1 * sa;
    X[4] = X[2] + (wb1 + ws0) * ca;
    Y[4] = Y[2] - (wb1 + ws0) * sa;
    X[5] = wb0;
    Y[5] = Y[4];
    X[6] = wb0;
    Y[6] = c.wh[1] + ws0;
    X[7] = wb0;
    Y[7] = c.wh[1];
    X[8] = wb0;
    Y[8] = 0.0;
    X[9] = X[3] - ta * (Y[3] - Y[6]);
    Y[9] = Y[6];
    X[10] = X[4] - ta * (Y[4] - Y[7]);
    Y[10] = Y[7];
    X[11] = X[3] - ta * (Y[3] - Y[7]);
    Y[11] = Y[7];
    X[12] = X[4] - ta * (Y[4] - Y[6]);
    Y[12] = Y[6];
    X[13] = X[2] - wb1 * ta * sa;
    Y[13] = Y[2] - wb1 * ta * ca;
    X[14] = X[3] - ws0 * ta * sa;
    Y[14] = Y[3] - ws0 * ta * ca;
    X[15] = X[5] - cut_b;
    Y[15] = Y[5];
    X[16] = X[5];
    Y[16] = Y[5] - cut_h;
    // R.W.L. within the level tolerance of a level of the outline stands on
    // it, so that its crossings meet the outline's points and every band
    // below keeps its bounds.
    {
        static const int levels[] = {7, 6, 1, 16, 5, 3, 2};
        int nearest = -1;
        for (int k : levels) {
            if (same_level(r, Y[k]) && (nearest < 0 || std::fabs(r - Y[k]) < std::fabs(r - Y[nearest]))) nearest = k;
        }
        if (nearest >= 0) r = Y[nearest];
    }
    static const int seg[5][2] = {{1, 2}, {3, 11}, {4, 10}, {5, 8}, {15, 16}};
    for (int k = 0; k < 5; k++) {
        double px, py;
        if (cross_level(g, seg[k][0], seg[k][1], r, &px, &py)) {
            X[17 + k] = px;
            Y[17 + k] = py;
        }
    }

    double *H = g.H, *B = g.B;
    for (int i = 0; i < 4; i++) {
        H[i] = c.wh[i];
        B[i] = c.wb[i];
        g.L[i] = c.wl[i];
        g.S[i] = c.ws[i];
    }
    H[3] = c.wh[0] - c.wh[2];
    H[4] = dist(g, 2, 13);
    H[5] = dist(g, 1, 13);
    H[6] = dist(g, 3, 14);
    H[7] = dist(g, 14, 11);
    H[8] = std::fabs(Y[7] - Y[5]);
    H[9] = c.wh[2] - c.wh[1];
    H[10] = cut_h;
    H[11] = same_level(Y[16], Y[7]) ? 0.0 : Y[16] - Y[7];
    B[3] = std::fabs(X[14] - X[11]);
    B[4] = std::fabs(X[7] - X[11]) - B[3];
    B[5] = std::fabs(X[6] - X[12]);
    B[6] = std::fabs(X[10] - X[12]);
    B[7] = std::fabs(X[10] - X[11]);
    B[8] = std::fabs(X[0] - X[11]);
    B[9] = wb2 * H[9] / H[3];
    B[10] = cut_b;
    B[11] = B[4] - cut_b;
    g.L[2] = c.wl[0] - n * (2.0 * ws0 + c.wl[1]);

    double gc = mode == MODE_BUOYANCY ? b.gamma - b.gamma_sub : b.gamma;
    // Comparisons of levels allow the level tolerance.
    auto below = [](double a, double z) { return a < z - kLevelTolerance; };
    auto not_above = [](double a, double z) { return a <= z + kLevelTolerance; };
    bool wall_cut = false, counterfort_cut = false;
    // The width of the front wall's foot at its top: at the top of the
    // vertical face, or at R.W.L. where that lies lower.
    double foot_top = wb1 / ca;
    auto cut_counterfort = [&]() {
        H[7] = dist(g, 11, 18);
        H[8] = std::fabs(Y[20] - Y[7]);
        B[3] = std::fabs(X[11] - X[18]);
        B[4] = std::fabs(X[18] - X[20]);
        counterfort_cut = true;
    };
    if (mode == MODE_BUOYANCY) {
        if (not_above(r, Y[7])) {
            // At or below the slab top only the slab is under water, also
            // where the face has no vertical part and its foot is there.
            H[1] = r;
        } else if (not_above(Y[1], r) && not_above(r, Y[2])) {
            if (not_above(r, Y[3])) {
                H[5] = dist(g, 1, 17);
                wall_cut = true;
            }
            if (not_above(r, Y[5])) cut_counterfort();
        } else if (below(r, Y[1])) {
            // Below the top of the vertical face only the foot of the front
            // wall (between the face and the inclined back) and the lower
            // part of the counterfort are under water.
            H[9] = r - Y[7];
            foot_top = X[18];
            if (not_above(r, Y[5])) cut_counterfort();
        }
        // R.W.L. on the lower end of the counterfort's cut corner or below it
        // leaves the corner wholly above water.
        if (below(Y[16], r) && below(r, Y[5])) {
            B[10] = X[20] - X[21];
            H[10] = Y[20] - Y[16];
        } else if (not_above(r, Y[16])) {
            B[10] = H[10] = H[11] = 0.0;
        }
    }
    write_check_points_lengths(g);

    double h1 = H[1];
    int m = same_level(c.wh[2], c.wh[1]) ? 0 : 1;
    int p = (B[10] > kLevelTolerance && H[10] > kLevelTolerance) ? n : 0;
    double wl0 = c.wl[0], wl1 = c.wl[1];
    WeightTable t;
    double w0x = wall_cut ? X[1] + (H[5] * sa + wb1 / ca) / 2.0 : (X[1] + X[3]) / 2.0;
    double w0y = wall_cut ? Y[1] + H[5] * ca / 2.0 : (Y[1] + Y[3]) / 2.0;
    double cf_x = counterfort_cut ? X[18] : X[14];
    add_weight_row(t, sj("前  壁  １      "), wb1, wl0, H[5], 1, 1, gc, w0x, w0y);
    add_weight_row(t, sj("前  壁  ２      "), wb1, wl0, H[4], 2, 1, gc, X[3] - (2.0 * wb1 / 3.0) * ca - (H[4] / 3.0) * sa,
                   Y[3] - (H[4] / 3.0) * ca + (2.0 * wb1 / 3.0) * sa);
    add_weight_row(t, sj("前  壁  ３      "), B[8], wl0, H[9], 2, m, gc, B[8] / 3.0, h1 + H[9] / 3.0);
    add_weight_row(t, sj("前  壁  ４      "), foot_top, wl0, H[9], 2, m, gc, (foot_top + B[8]) / 3.0,
                   h1 + 2.0 * H[9] / 3.0);
    add_weight_row(t, sj("底  版          "), wb0, wl0, h1, 1, 1, gc, wb0 / 2.0, h1 / 2.0);
    add_weight_row(t, sj("扶  壁  四角    "), B[4] - B[10], wl1, H[8], 1, n, gc, cf_x + (B[4] - B[10]) / 2.0,
                   h1 + H[8] / 2.0);
    add_weight_row(t, sj("扶  壁  三角１  "), B[3], wl1, H[8], 2, n, gc, X[11] + 2.0 * B[3] / 3.0, h1 + H[8] / 3.0);
    add_weight_row(t, sj("扶  壁  三角２  "), ws0, wl1, H[6], 2, n, gc, X[4] - (2.0 * ws0 / 3.0) * ca - (H[6] / 3.0) * sa,
                   Y[4] - (H[6] / 3.0) * ca + (2.0 * ws0 / 3.0) * sa);
    add_weight_row(t, sj("扶  壁  三角３  "), B[10], wl1, H[10], 2, p, gc, wb0 - 2.0 * B[10] / 3.0,
                   Y[7] + H[11] + H[10] / 3.0);
    add_weight_row(t, sj("扶  壁  四角２  "), B[10], wl1, H[11], 1, p, gc, wb0 - B[10] / 2.0, Y[7] + H[11] / 2.0);
    add_weight_row(t, sj("ハンチ前壁/扶壁1"), B[7], ws0, H[8], 2, 2 * n, gc, X[11] + B[7] / 3.0 + ta * H[8] / 2.0,
                   h1 + H[8] / 2.0);
    add_weight_row(t, sj("ハンチ前壁/扶壁2"), ws0, ws0, H[6], 3, 2 * n, gc,
                   X[4] - (3.0 * ws0 / 4.0) * ca - (3.0 * H[6] / 8.0) * sa,
                   Y[4] - (3.0 * H[6] / 8.0) * ca + (3.0 * ws0 / 4.0) * sa);
    add_weight_row(t, sj("ハンチ扶壁/底版1"), B[5], ws0, ws0, 2, 2 * n, gc, X[12] + B[5] / 2.0, h1 + ws0 / 3.0);
    add_weight_row(t, sj("ハンチ扶壁/底版2"), B[6], ws0, ws0, 3, 2 * n, gc, X[10] + 5.0 * H[6] / 8.0, h1 + ws0 / 4.0);
    add_weight_row(t, sj("ハンチ前壁/底版 "), B[7], g.L[2], ws0, 2, 1, gc, X[11] + (H[6] + B[7]) / 3.0, h1 + ws0 / 3.0);
    add_weight_row(t, sj("ハンチ隅角部    "), B[7], ws0, ws0, 3, 2 * n, gc, X[11] + 5.0 * B[7] / 8.0 + ta * 3.0 * ws0 / 8.0,
                   h1 + 3.0 * ws0 / 8.0);
    if (mode == MODE_BUOYANCY) {
        // The pieces that lie wholly above R.W.L. at its level drop out; the
        // top of the front wall and the counterfort's top above the backfill,
        // which rise to a point, are taken up to R.W.L. where it crosses them.
        if (not_above(r, Y[7])) {
            for (size_t k = 0; k < t.size(); k++) t[k].count = k == 4 ? 1 : 0;
        } else if (below(Y[3], r) && below(r, Y[2])) {
            t[1] = base_part_of_row(t[1], 2, (Y[2] - r) / (Y[2] - Y[3]), X[2], Y[2]);
        } else if (not_above(Y[5], r) && not_above(r, Y[3])) {
            t[1].count = 0;
            if (below(Y[5], Y[3])) {
                double rho = (r - Y[5]) / (Y[3] - Y[5]);
                if (rho <= 0.0) {
                    t[7].count = t[11].count = 0;
                } else if (rho < 1.0) {
                    t[7] = base_part_of_row(t[7], 2, 1.0 - rho, X[3], Y[3]);
                    keep_haunch_below(t[11], rho, X[4], Y[4], ws0 * ca, -ws0 * sa, H[6] * sa, H[6] * ca);
                }
            }
        } else if (not_above(Y[1], r) && not_above(r, Y[5])) {
            t[1].count = t[7].count = t[11].count = 0;
        } else if (below(r, Y[1])) {
            t[0].count = t[1].count = t[7].count = t[11].count = 0;
        }
    }
    // The haunches on the slab rise to the haunch top Y[6] with their apexes
    // there: the prism beside the counterfort, the pyramid under the haunch
    // line, the prism along the wall and the corner pyramid. R.W.L. among
    // them leaves the share s of their height above it; the buoyancy takes
    // the parts below, the backfill slices on each side of R.W.L. give up the
    // part on their side.
    double s_above = 0.0;
    if (not_above(r, Y[7])) {
        s_above = 1.0;
    } else if (below(r, Y[6])) {
        s_above = (Y[6] - r) / ws0;
    }
    WeightRow floor_below[4], floor_above[4];
    {
        static const int power[4] = {2, 3, 2, 3};
        const double apex_x[4] = {t[12].x, X[12], X[9], X[9]};
        for (int j = 0; j < 4; j++) {
            const WeightRow &whole = t[12 + j];
            floor_below[j] = s_above > 0.0 ? base_part_of_row(whole, power[j], s_above, apex_x[j], Y[6]) : whole;
            floor_above[j] = s_above < 1.0 ? apex_part_of_row(whole, power[j], s_above, apex_x[j], Y[6]) : whole;
        }
        if (mode == MODE_BUOYANCY && s_above > 0.0 && s_above < 1.0) {
            for (int j = 0; j < 4; j++) t[12 + j] = floor_below[j];
        }
    }
    add_subtotal_row(t);
    write_check_rows(t);

    // Backfill slices from the counterfort top down to the slab; the front
    // boundary follows the back face of the front wall, the rear one the
    // counterfort's cut corner.
    std::vector<BackfillSlice> slices = make_backfill_slices(c, Y[5], r, &h1);
    int lowest_above = -1;  // the lowest slice above R.W.L.
    for (size_t k = 0; k < slices.size(); k++) {
        if (!slices[k].below) lowest_above = static_cast<int>(k);
    }
    double xf = X[14], yf = Y[14], xr = X[15], yr = Y[15];
    double zt = Y[5];
    for (size_t k = 0; k < slices.size(); k++) {
        const BackfillSlice &sl = slices[k];
        bool last = k + 1 == slices.size();
        double th = sl.t, zb, xf2, yf2, xr2, yr2;
        if (last) {
            zb = Y[7];
            xf2 = X[11];
            yf2 = Y[11];
            xr2 = X[7];
            yr2 = Y[7];
        } else {
            zb = zt - th;
            double px, py;
            if (intersect_lines(X[3], Y[3], X[11], Y[11], -100.0, zb, 100.0, zb, &px, &py) == 0) {
                xf2 = px;
                yf2 = py;
            } else {
                xf2 = xf;
                yf2 = yf;
            }
            xr2 = X[5];
            yr2 = zb;
            if (below(Y[16], zb) && below(zb, Y[5]) &&
                intersect_lines(X[15], Y[15], X[16], Y[16], -100.0, zb, 100.0, zb, &px, &py) == 0) {
                xr2 = px;
                yr2 = py;
            }
        }
        bool counts = mode == MODE_WEIGHT || sl.below;
        if (counts) {
            double gm = mode == MODE_BUOYANCY ? sl.gamma_buoyant : sl.gamma;
            double d = xf - xf2;
            add_weight_row(t, sl.name, d, wl0, th, 2, 1, gm, xf2 + 2.0 * d / 3.0, yf2 + th / 3.0);
            d = X[5] - xf;
            add_weight_row(t, sl.name, d, wl0, th, 1, 1, gm, xf + d / 2.0, yf2 + th / 2.0);
            d = xf - xf2;
            add_weight_row(t, sj("      扶壁  三角"), d, wl1, th, -2, n, gm, xf2 + 2.0 * d / 3.0, yf2 + th / 3.0);
            d = xr - xf;
            add_weight_row(t, sj("      扶壁  四角"), d, wl1, th, -1, n, gm, xf + d / 2.0, yf2 + th / 2.0);
            // The counterfort's cut corner: a triangle down to the lower end
            // of the cut, and below it a rectangle out to the rear end.
            bool spans = below(Y[16], yr) && below(yr2, Y[16]);
            d = std::fabs(xr - xr2);
            double d3 = spans ? yr - Y[16] : yr - yr2;
            add_weight_row(t, sj("     扶壁  三角1"), d, wl1, d3, -2, std::fabs(d) < kLevelTolerance ? 0 : n, gm,
                           xr + d / 3.0, spans ? Y[16] + d3 / 3.0 : yr2 + d3 / 3.0);
            d3 = spans ? Y[16] - yr2 : 0.0;
            add_weight_row(t, sj("     扶壁  四角1"), d, wl1, d3, -1,
                           (std::fabs(d) < kLevelTolerance || std::fabs(d3) < kLevelTolerance) ? 0 : n, gm,
                           xr + d / 2.0, spans ? yr2 + d3 / 2.0 : 0.0);
            add_weight_row(t, sj(" ハンチ前壁/扶壁"), B[7], ws0, th, -2, 2 * n, gm, xf2 + B[7] / 3.0 + ta * th / 2.0,
                           (yf + yf2) / 2.0);
            // The haunches on the slab: their part below R.W.L. from the last
            // slice, their part above it from the lowest slice above it.
            static const char *const names[4] = {"ハンチ扶壁/底版1", "ハンチ扶壁/底版2", " ハンチ前壁/底版",
                                                 "    ハンチ隅角部"};
            for (int side = 1; side >= 0; side--) {
                bool gives = side == 1 ? last && s_above < 1.0
                                       : static_cast<int>(k) == lowest_above && s_above > 0.0;
                if (!gives) continue;
                for (int j = 0; j < 4; j++) {
                    const WeightRow &fh = side == 1 ? floor_below[j] : floor_above[j];
                    add_weight_row(t, sj(names[j]), fh.d1, fh.d2, fh.d3, -fh.k, fh.count, gm, fh.x, fh.y);
                }
            }
            add_subtotal_row(t);
        }
        xf = xf2;
        yf = yf2;
        xr = xr2;
        yr = yr2;
        zt = zb;
    }

    BlockWeightHalf &h = blk_wt[slot].half[mode];
    sum_weight_table(t, b.x0, b.y0, 1, h);
    write_weight_table(fp, lblock_table_layout, slot, t, h, mode);
    return 0;
}
