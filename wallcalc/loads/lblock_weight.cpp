// Weight (mode 0) or buoyancy below R.W.L. (mode 1) of an L-shaped block for
// its whole length: base slab, front wall, counterforts cut at R.W.L.,
// haunches and footing, then the backfill between the counterforts slice by
// slice less the counterforts and haunches in it. Into the mode's half of
// blk_wt, with the block's tables in the weight report. The buoyancy takes
// every piece only as far as it lies below R.W.L., so that it is the water
// that the block and its backfill displace.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/backfill_slices.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"
#include "wallcalc/loads/weight_table.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

// A length within the level tolerance of zero is none.
double none_if_tiny(double v) { return std::fabs(v) < kLevelTolerance ? 0.0 : v; }

// The width of the counterfort behind the front wall at a level z (relative):
// its top runs level for wb[2], then falls to the rear end over the height hs.
double counterfort_width(const CellularHead &c, double bt, double hs, double z) {
    double full = c.wb[2] + bt;
    if (std::fabs(hs) < kLevelTolerance) return full;
    double w = r3(bt / hs * (c.wh[0] - z) + c.wb[2]);
    return w > full - kLevelTolerance ? full : w;
}

}  // namespace

int calc_lblock_weight(int slot, FILE *fp, int mode) {
    const BlockRec &b = block_table[slot];
    const CellularHead &c = b.lblock;
    double rwl = water_levels[2];
    if (mode == MODE_BUOYANCY && b.y0 >= rwl - kLevelTolerance) {
        write_no_buoyancy(fp, slot);
        return -1;
    }
    if (b.subtype == 3) {
        calc_lblock_slant_weight(slot, fp, mode);
        return 0;
    }
    int n = c.cells_across;
    double gc = mode == MODE_BUOYANCY ? b.gamma - b.gamma_sub : b.gamma;
    double xf = c.wb[3] + c.wb[1];
    double bw = c.wb[0] - c.wb[1];           // clear width behind the front wall
    // The run and the height of the counterfort's sloping top: none where the
    // sizes close within the tolerance (3.3 - 0.6 - 2.7 is not 0 in binary).
    double bt = none_if_tiny(c.wb[0] - c.wb[1] - c.wb[2]);
    double ht_full = none_if_tiny(c.wh[0] - c.wh[1] - c.wh[2]);
    double ws0 = c.ws[0];

    // The counterfort cut at R.W.L.: its width at the cut, the rest of the
    // width, the sloping height below the cut and the rear-face height.
    double bc = c.wb[2], be = bt, ht = ht_full, hr = c.wh[2];
    double top = b.y0 + c.wh[0];
    if (mode == MODE_BUOYANCY && rwl < top - kLevelTolerance) {
        double zs = b.y0 + c.wh[1] + c.wh[2];
        if (ht_full != 0.0) bc = r3(bt / ht_full * (top - rwl) + c.wb[2]);
        be = c.wb[2] + bt - bc;
        ht = rwl - zs;
        hr = c.wh[2];
        if (ht_full == 0.0 || bc > c.wb[2] + bt + kLevelTolerance) {
            bc = c.wb[2] + bt;
            be = 0.0;
            ht = 0.0;
            // Below the slab top nothing of the wall or the counterforts is
            // under water: the height stops at zero rather than going negative.
            hr = std::fmax(none_if_tiny(rwl - (b.y0 + c.wh[1])), 0.0);
        }
        if (c.wb[2] > bc + kLevelTolerance) {
            bc = c.wb[2];
            be = bt;
            ht = ht_full;
        }
    }
    double hf = hr + ht;

    // Backfill slices from the top of the block down; levels relative to the origin.
    std::vector<BackfillSlice> slices = make_backfill_slices(c, b.y0 + c.wh[0], rwl, nullptr);
    double za = c.wh[1] + hr;
    double hs = c.wh[0] - za;
    double zh = c.wh[1] + ws0;
    // Zones of a level: 1 on the sloping top of the counterfort, 2 below it
    // down to the top of the horizontal haunches, 3 among those haunches.
    // Levels compare within the tolerance.
    auto higher = [](double a, double z) { return a > z + kLevelTolerance; };
    auto not_higher = [](double a, double z) { return a <= z + kLevelTolerance; };
    auto top_zone_of = [&](double z) { return (not_higher(z, c.wh[0]) && higher(z, za)) ? 1 : 2; };
    auto bottom_zone = [&](double z) {
        if (not_higher(z, c.wh[0]) && higher(z, za)) return 1;
        return (not_higher(z, za) && higher(z, zh)) ? 2 : 3;
    };
    // The horizontal and corner haunches lie in the lowest slices; they are
    // taken out once, from the lowest counting slice that reaches them, not
    // from every slice that ends among them: their part below R.W.L. from the
    // lowest slice below it, their part above from the lowest slice above it.
    int haunch_slice[2] = {-1, -1};
    {
        double zt = c.wh[0];
        for (size_t k = 0; k < slices.size(); k++) {
            double zb = zt - slices[k].t;
            bool counts = mode == MODE_WEIGHT || slices[k].below;
            if (counts && bottom_zone(zb) == 3) haunch_slice[slices[k].below ? 1 : 0] = static_cast<int>(k);
            zt = zb;
        }
    }

    // With R.W.L. at or below the slab top nothing of the front wall, the
    // counterforts or the haunches on the slab is under water, and the slab,
    // the footing and its haunch are taken up to R.W.L. only.
    bool buoyancy = mode == MODE_BUOYANCY;
    double r = rwl - b.y0;
    bool above_slab = !buoyancy || rwl > b.y0 + c.wh[1] + kLevelTolerance;
    int wet = above_slab ? 1 : 0;
    double slab_h = buoyancy && r < c.wh[1] - kLevelTolerance ? r : c.wh[1];
    double foot_h = buoyancy && r < c.wh[3] - kLevelTolerance ? r : c.wh[3];
    // The haunches on the slab rise to their top zh with their apexes there;
    // R.W.L. among them leaves the share s_above of their height above it.
    double s_above = 0.0;
    if (r <= c.wh[1] + kLevelTolerance) {
        s_above = 1.0;
    } else if (r < zh - kLevelTolerance) {
        s_above = (zh - r) / ws0;
    }

    WeightTable t;
    double corner_x = keson_flag != 0 ? xf + 5.0 * ws0 / 8.0 : xf + ws0 / 3.0;
    double corner_y = keson_flag != 0 ? c.wh[1] + 3.0 * ws0 / 8.0 : c.wh[1] + ws0 / 3.0;
    int rest = std::fabs(be) < kLevelTolerance ? 0 : n;
    add_weight_row(t, sj("底  版          "), c.wb[0], c.wl[0], slab_h, 1, 1, gc, c.wb[3] + c.wb[0] / 2.0,
                   slab_h / 2.0);
    add_weight_row(t, sj("前  壁          "), c.wb[1], c.wl[0], hf, 1, wet, gc, c.wb[3] + c.wb[1] / 2.0,
                   c.wh[1] + hf / 2.0);
    add_weight_row(t, sj("扶  壁    （縦）"), bc, c.wl[1], hf, 1, wet * n, gc, xf + bc / 2.0, c.wh[1] + hf / 2.0);
    add_weight_row(t, sj("扶  壁  （三角）"), bw - bc, c.wl[1], hf - hr, 2, wet * rest, gc, xf + bc + be / 3.0,
                   c.wh[1] + hr + ht / 3.0);
    add_weight_row(t, sj("扶  壁    （横）"), bw - bc, c.wl[1], hr, 1, wet * rest, gc, xf + bc + be / 2.0,
                   c.wh[1] + hr / 2.0);
    add_weight_row(t, sj("垂直ハンチ      "), ws0, ws0, hf, 2, wet * 2 * n, gc, xf + ws0 / 3.0, c.wh[1] + hf / 2.0);
    size_t haunch_rows = t.size();
    add_weight_row(t, sj("水平ハンチ横断側"), bw - ws0, ws0, ws0, 2, wet * 2 * n, gc, xf + ws0 + (bw - ws0) / 2.0,
                   c.wh[1] + ws0 / 3.0);
    add_weight_row(t, sj("水平ハンチ縦断側"), ws0, c.wl[0] - (2.0 * ws0 + c.wl[1]) * n, ws0, 2, wet, gc,
                   xf + ws0 / 3.0, c.wh[1] + ws0 / 3.0);
    add_weight_row(t, sj("隅角部ハンチ    "), ws0, ws0, ws0, 3, wet * 2 * n, gc, corner_x, corner_y);
    if (b.subtype != 4) {
        double hw = 0.0, hx = 0.0;
        if (b.subtype == 1) {
            hw = c.ws[1];
            hx = c.wb[3] - c.ws[1] / 3.0;
        } else if (b.subtype == 2) {
            hw = c.wb[3];
            hx = 2.0 * c.wb[3] / 3.0;
        }
        add_weight_row(t, sj("フーチング      "), c.wb[3], c.wl[0], foot_h, 1, 1, gc, c.wb[3] / 2.0, foot_h / 2.0);
        double haunch_top = c.wh[3] + c.ws[1];
        bool shaped = b.subtype == 1 || b.subtype == 2;
        if (buoyancy && shaped && r < haunch_top - kLevelTolerance) {
            // The haunch up to R.W.L.: a right triangle on the footing and the
            // rectangle beside it against the front face.
            double below = r - c.wh[3];
            double hc = haunch_top - r;
            HaunchCut cut = cut_footing_haunch(b.subtype == 2, c.wb[3], c.ws[1], hc);
            int wet_haunch = below > kLevelTolerance ? 1 : 0;
            add_weight_row(t, sj("フーチングハンチ"), cut.w2, c.wl[0], below, 2, wet_haunch, gc, cut.x_triangle,
                           c.wh[3] + below / 3.0);
            add_weight_row(t, std::string(), cut.w3, c.wl[0], below, 1, wet_haunch, gc, cut.x_rectangle,
                           c.wh[3] + below / 2.0);
        } else {
            add_weight_row(t, sj("フーチングハンチ"), hw, c.wl[0], c.ws[1], 2, 1, gc, hx, c.wh[3] + c.ws[1] / 3.0);
        }
    }
    // The haunches on the slab on each side of R.W.L.: the prisms beside the
    // counterforts and along the wall and the corner pyramids, their apexes
    // on the haunch top (a prism beside a counterfort runs across the wall,
    // its apex line above its own centroid; the others meet the wall's back).
    WeightRow haunch_below[3], haunch_above[3];
    {
        static const int power[3] = {2, 2, 3};
        const double apex_x[3] = {t[haunch_rows].x, xf, xf};
        for (int j = 0; j < 3; j++) {
            const WeightRow &whole = t[haunch_rows + j];
            haunch_below[j] = s_above > 0.0 ? base_part_of_row(whole, power[j], s_above, apex_x[j], zh) : whole;
            haunch_above[j] = s_above < 1.0 ? apex_part_of_row(whole, power[j], s_above, apex_x[j], zh) : whole;
        }
        if (buoyancy && s_above > 0.0 && s_above < 1.0) {
            for (int j = 0; j < 3; j++) t[haunch_rows + j] = haunch_below[j];
        }
    }
    add_subtotal_row(t);

    double zt = c.wh[0];
    for (size_t k = 0; k < slices.size(); k++) {
        const BackfillSlice &sl = slices[k];
        double th = sl.t, zb = zt - th;
        double slice_top = zt;
        zt = zb;
        if (mode == MODE_BUOYANCY && !sl.below) continue;
        double g = mode == MODE_BUOYANCY ? sl.gamma_buoyant : sl.gamma;
        double c1 = counterfort_width(c, bt, hs, slice_top);
        double c2 = counterfort_width(c, bt, hs, zb);
        double a = higher(slice_top, za) ? slice_top - za : 0.0;
        double bb = higher(za, zb) ? za - zb : 0.0;
        int top_zone = top_zone_of(slice_top);
        int bot_zone = bottom_zone(zb);
        if (top_zone == 2 && bot_zone == 1) continue;
        add_weight_row(t, sl.name, bw, c.wl[0], th, 1, 1, g, xf + bw / 2.0, zb + th / 2.0);
        add_weight_row(t, sj("      扶壁   縦 "), c1, c.wl[1], th, -1, n, g, top_zone == 1 ? xf + c1 / 2.0 : xf + bw / 2.0,
                       zb + th / 2.0);
        if (top_zone == 1) {
            bool full = bot_zone == 1;
            add_weight_row(t, sj("      扶壁  三角"), c2 - c1, c.wl[1], full ? th : a, -2, n, g, xf + c1 + (c2 - c1) / 3.0,
                           full ? zb + th / 3.0 : zb + bb + a / 3.0);
            if (!full) {
                add_weight_row(t, sj("      扶壁   横 "), c2 - c1, c.wl[1], bb, -1, n, g, xf + c1 + (c2 - c1) / 2.0,
                               zb + bb / 2.0);
            }
        }
        add_weight_row(t, sj("      垂直ハンチ"), ws0, ws0, th, -2, 2 * n, g, xf + ws0 / 3.0, zb + th / 2.0);
        static const char *const names[3] = {"    水平ハンチ横", "    水平ハンチ縦", "    隅角部ハンチ"};
        for (int side = 1; side >= 0; side--) {
            bool gives = static_cast<int>(k) == haunch_slice[side] &&
                         (side == 1 ? s_above < 1.0 && above_slab : s_above > 0.0);
            if (!gives) continue;
            for (int j = 0; j < 3; j++) {
                const WeightRow &hr_row = side == 1 ? haunch_below[j] : haunch_above[j];
                add_weight_row(t, sj(names[j]), hr_row.d1, hr_row.d2, hr_row.d3, -hr_row.k, hr_row.count, g, hr_row.x,
                               hr_row.y);
            }
        }
        add_subtotal_row(t);
    }

    BlockWeightHalf &h = blk_wt[slot].half[mode];
    sum_weight_table(t, b.x0, b.y0, 0, h);
    write_weight_table(fp, lblock_table_layout, slot, t, h, mode);
    return 0;
}
