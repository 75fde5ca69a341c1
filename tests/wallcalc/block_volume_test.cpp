// The blocks weighed part by part against their own geometry: for every
// subtype and a residual water level in every band of the block, the volume of
// the weight table is the block's envelope (concrete and fill or backfill
// together) and the volume of the buoyancy table is the envelope below R.W.L.
// The envelopes are worked out here from the outlines of the blocks (prisms,
// right triangles and a clipped polygon), not from the pieces the routines
// list. The L-shaped blocks' tables are also taken apart: their concrete, and
// each backfill slice between its levels, at the unit weight of its side of
// R.W.L. Each row's volume is printed rounded to 0.001 m3, so the sums may
// stray by half of that per listed row besides the 0.001 m3 allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "wallcalc/loads/wall_weight.h"
#include "weight_fixture.h"

namespace {

// A rectangle of width w standing on the level 0 up to the height h: its area
// below the level r.
double rectangle_below(double w, double h, double r) { return w * std::clamp(r, 0.0, h); }

// A footing haunch: a right triangle on the level base, its vertical leg h high
// against the body and its horizontal leg w on the footing. Below the level r
// (from the base) it keeps a trapezoid of height c = r clamped to 0..h, whose
// width falls linearly from w at the base to w (1 - c/h) at its top:
// w c - w c^2 / (2 h).
double haunch_below(double w, double h, double r) {
    if (h <= 0.0) return 0.0;
    double c = std::clamp(r, 0.0, h);
    return w * c - w * c * c / (2.0 * h);
}

// The area of a polygon (vertices in order) below the level r: the polygon
// clipped to the half plane y <= r, then the shoelace formula.
double polygon_below(const std::vector<std::pair<double, double>> &poly, double r) {
    std::vector<std::pair<double, double>> kept;
    for (size_t i = 0; i < poly.size(); i++) {
        std::pair<double, double> a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ina = a.second <= r, inb = b.second <= r;
        if (ina) kept.push_back(a);
        if (ina != inb) {
            double t = (r - a.second) / (b.second - a.second);
            kept.push_back({a.first + t * (b.first - a.first), r});
        }
    }
    double s = 0.0;
    for (size_t i = 0; i < kept.size(); i++) {
        const std::pair<double, double> &a = kept[i], &b = kept[(i + 1) % kept.size()];
        s += a.first * b.second - b.first * a.second;
    }
    return std::fabs(s) / 2.0;
}

const double kNoWater = 1e9;  // a level above every block: the envelope whole

// Two fill layers of the given thicknesses, top first: 18 wet, 20 saturated,
// 10 submerged.
void set_two_fill_layers(CellularHead &c, double top, double bottom) {
    c.layer_count = 2;
    const double t[2] = {top, bottom};
    for (int i = 0; i < 2; i++) {
        snprintf(c.layer_name[i], sizeof c.layer_name[i], "FILL%d", i);
        c.layer_t[i] = t[i];
        c.layer_gamma[i] = 18.0;
        c.layer_gamma_sat[i] = 20.0;
        c.layer_gamma_sub[i] = 10.0;
    }
}

using Outline = std::vector<std::pair<double, double>>;

// The volume table of one block as printed: each group of rows (the concrete,
// then each backfill slice) with its subtotal, and the total.
struct PrintedGroup {
    double vol = 0.0, w = 0.0;
    int rows = 0;
};
struct PrintedTable {
    std::vector<PrintedGroup> groups;
    double vol = 0.0, w = 0.0;
    int rows = 0;
    int negative = 0;  // subtotals and totals printed below zero (or as "-0.000")
};

// The printed rows' volume and weight are rounded to 0.001 each: a sum of n
// rows may stray by half of that per row besides the 0.001 allowed.
double row_allowance(int rows) { return 0.001 + 0.0005 * rows; }

class BlockVolumes : public WeightFixture {
protected:
    // Runs one block routine and gives the number of table rows it listed
    // (form VOK_BK05 or VOK_BK11), for the allowance of printed rounding.
    int listed_rows_since(size_t from) {
        std::vector<std::string> l = report_lines();
        int n = 0;
        for (size_t i = from; i < l.size(); i++) {
            if (l[i] == "$0  VOK_BK05.PFM" || l[i] == "$0  VOK_BK11.PFM") n++;
        }
        return n;
    }
    double allowance(size_t from) { return row_allowance(listed_rows_since(from)); }

    // The first L-shaped volume table written since the line from.
    PrintedTable read_lblock_table(size_t from) {
        std::vector<std::string> l = report_lines();
        PrintedTable t;
        PrintedGroup g;
        auto number = [&](size_t i) { return i < l.size() ? std::stod(l[i].substr(4)) : 0.0; };
        for (size_t i = from; i + 3 < l.size(); i++) {
            if (l[i] == "$0  VOK_BK11.PFM") {
                g.rows++;
                t.rows++;
            } else if (l[i] == "$0  VOK_BK12.PFM") {
                double vol = number(i + 2), w = number(i + 3);
                if (vol < 0.0 || l[i + 2].find("-0.000") != std::string::npos) t.negative++;
                if (l[i + 1] == sj("01  合  計    ")) {
                    t.vol = vol;
                    t.w = w;
                    break;
                }
                g.vol = vol;
                g.w = w;
                t.groups.push_back(g);
                g = PrintedGroup{};
            }
        }
        return t;
    }

    // The L-shaped block of slot 0 with R.W.L. r above its bottom, in both
    // modes. Its weight fills the envelope: the concrete group holds the
    // concrete, each backfill slice the envelope less the concrete between
    // its levels (the layer levels, split at R.W.L.), at 24 for the concrete,
    // 18 above and 20 below R.W.L. for the backfill. Its buoyancy takes the
    // same below R.W.L., everything at 10. envelope(z) and concrete(z) are
    // the volumes below the level z above the bottom; layers run from the top
    // of the backfill down to the slab top.
    template <typename Envelope, typename Concrete>
    void expect_lblock_tables(double r, const std::vector<double> &layers, Envelope envelope, Concrete concrete) {
        water_levels[2] = block_table[0].y0 + r;
        for (int mode = 0; mode <= 1; mode++) {
            SCOPED_TRACE(mode == 0 ? "weight" : "buoyancy");
            report_ = freopen("weight.pdt", "w", report_);  // this table alone
            EXPECT_EQ(calc_lblock_weight(0, report_, mode), 0);
            PrintedTable t = read_lblock_table(0);
            double top = mode == 0 ? kNoWater : r;
            EXPECT_NEAR(t.vol, envelope(top), row_allowance(t.rows));
            EXPECT_EQ(t.negative, 0);
            EXPECT_NEAR(blk_wt[0].half[mode].vol, t.vol, 1e-9);
            // The slices: each layer whole, or its two parts where R.W.L.
            // crosses it; the buoyancy takes the parts below R.W.L. alone.
            std::vector<std::pair<double, double>> slices;
            for (size_t i = 0; i + 1 < layers.size(); i++) {
                double zt = layers[i], zb = layers[i + 1];
                if (zb + 1e-9 < r && r < zt - 1e-9) {
                    if (mode == 0) slices.push_back({zt, r});
                    slices.push_back({r, zb});
                } else if (mode == 0 || zt <= r + 1e-9) {
                    slices.push_back({zt, zb});
                }
            }
            ASSERT_EQ(t.groups.size(), 1 + slices.size());
            const PrintedGroup &cg = t.groups[0];
            EXPECT_NEAR(cg.vol, concrete(top), row_allowance(cg.rows)) << "concrete";
            EXPECT_NEAR(cg.w, (mode == 0 ? 24.0 : 10.0) * cg.vol, 0.0005 * cg.rows + 1e-9) << "concrete";
            for (size_t k = 0; k < slices.size(); k++) {
                double zt = slices[k].first, zb = slices[k].second;
                const PrintedGroup &sg = t.groups[k + 1];
                double fill = envelope(zt) - envelope(zb) - (concrete(zt) - concrete(zb));
                double gamma = mode == 1 ? 10.0 : (zb >= r - 1e-9 ? 18.0 : 20.0);
                EXPECT_NEAR(sg.vol, fill, row_allowance(sg.rows)) << "slice " << zt << " to " << zb;
                EXPECT_NEAR(sg.w, gamma * sg.vol, 0.0005 * sg.rows + 1e-9) << "slice " << zt << " to " << zb;
            }
        }
    }
};

// R.W.L. on every level of an outline, between each two of them, below the
// lowest and above the highest.
std::vector<double> levels_and_bands(std::vector<double> levels) {
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                 levels.end());
    std::vector<double> r;
    double below = 0.0;
    for (double z : levels) {
        r.push_back((below + z) / 2.0);
        r.push_back(z);
        below = z;
    }
    r.push_back(below + 1.0);
    return r;
}

// ---------------------------------------------------------------------------
// L-shaped blocks with a vertical front wall.

struct VerticalLShape {
    const char *what;
    int subtype;
    double wb0, wb1, wb2;  // slab width, front wall thickness, counterfort top
    double wh0, wh1, wh2;  // height, slab thickness, counterfort rear face
    double upper, lower;   // the two backfill layers, down to the slab top
};

TEST_F(BlockVolumes, LShapedBlocksWithAVerticalFrontWall) {
    // Two counterforts 0.4 thick in a 5.0 m block, haunches 0.2 between the
    // front wall, the counterforts and the slab; footing 0.8 x 0.3 with a 0.4
    // haunch (up to 0.7) for subtypes 1 and 2, level (0.4 x 0.4) or sloped
    // over the footing (0.8 x 0.4). Concrete 24 / 14, backfill 18 / 20 / 10.
    // The last four blocks have counterforts without a sloping top, sized in
    // decimals whose difference is 0 but not in binary: 3.3 - 0.6 - 2.7 is
    // -4.4e-16, 3.2 - 0.4 - 2.8 is 4.4e-16 (the top as long as the slab
    // behind the wall), 2.3 - 0.5 - 1.8 is -2.2e-16 and 2.2 - 0.4 - 1.8 is
    // 2.2e-16 (the rear face as high as the block).
    const VerticalLShape shapes[] = {
        {"sloping counterfort top, level footing", 1, 3.0, 0.5, 0.5, 5.0, 0.5, 0.5, 3.0, 1.5},
        {"sloping counterfort top, sloped footing", 2, 3.0, 0.5, 0.5, 5.0, 0.5, 0.5, 3.0, 1.5},
        {"sloping counterfort top, no footing", 4, 3.0, 0.5, 0.5, 5.0, 0.5, 0.5, 3.0, 1.5},
        {"counterfort top 3.3 - 0.6 long", 4, 3.3, 0.6, 2.7, 5.0, 0.5, 0.5, 3.0, 1.5},
        {"counterfort top 3.2 - 0.4 long", 1, 3.2, 0.4, 2.8, 5.0, 0.5, 0.5, 3.0, 1.5},
        {"counterfort rear face 2.3 - 0.5 high", 4, 3.0, 0.5, 0.5, 2.3, 0.5, 1.8, 1.2, 0.6},
        {"counterfort rear face 2.2 - 0.4 high", 1, 3.0, 0.5, 0.5, 2.2, 0.4, 1.8, 1.2, 0.6},
    };
    for (const VerticalLShape &k : shapes) {
        // R.W.L. on the slab top, -1.2, is not the layers' bottom -1.7 + 5.0 -
        // 3.0 - 1.5 in binary.
        CellularHead &c = set_lblock(k.subtype, "LBLK", 1.0, -1.7);
        bool footing = k.subtype != 4;
        c.cells_across = 2;
        c.wb[0] = k.wb0;
        c.wb[1] = k.wb1;
        c.wb[2] = k.wb2;
        c.wb[3] = footing ? 0.8 : 0.0;
        c.wh[0] = k.wh0;
        c.wh[1] = k.wh1;
        c.wh[2] = k.wh2;
        c.wh[3] = footing ? 0.3 : 0.0;
        c.wl[0] = 5.0;
        c.wl[1] = 0.4;
        c.ws[0] = 0.2;
        c.ws[1] = footing ? 0.4 : 0.0;
        set_two_fill_layers(c, k.upper, k.lower);
        double haunch_w = k.subtype == 1 ? 0.4 : (k.subtype == 2 ? 0.8 : 0.0);
        // The envelope: the slab's width by the height, with the footing and
        // its haunch.
        auto footing_below = [&](double z) {
            return footing ? rectangle_below(0.8, 0.3, z) + haunch_below(haunch_w, 0.4, z - 0.3) : 0.0;
        };
        auto envelope = [&](double z) { return (rectangle_below(k.wb0, k.wh0, z) + footing_below(z)) * 5.0; };
        // The concrete: the slab; the front wall; the counterforts, their side
        // behind the wall level for wb2 and then falling to the rear face; the
        // haunches between the wall and the counterforts (0.2 x 0.2 / 2 in
        // plan over the whole height); on the slab the haunches of section
        // 0.2 x 0.2 / 2 beside each counterfort (bw - 0.2 long) and along the
        // wall (5.0 - 2 x (0.2 + 0.2 + 0.4) = 3.4 long), whose section h above
        // the slab top is 0.2 - h wide, and in the four corners the block's
        // corner haunches, pyramids of plan (0.2 - h)^2, 0.2^3 / 3 each; the
        // footing.
        auto concrete = [&](double z) {
            double bw = k.wb0 - k.wb1;
            double h = std::clamp(z - k.wh1, 0.0, k.wh0 - k.wh1);
            double c = std::clamp(z - k.wh1, 0.0, 0.2);
            double prism = 0.2 * c - c * c / 2.0;
            double pyramid = (0.008 - std::pow(0.2 - c, 3.0)) / 3.0;
            const Outline counterfort = {{0.0, k.wh1}, {0.0, k.wh0}, {k.wb2, k.wh0}, {bw, k.wh1 + k.wh2}, {bw, k.wh1}};
            return (rectangle_below(k.wb0, k.wh1, z) + footing_below(z)) * 5.0 + k.wb1 * 5.0 * h +
                   polygon_below(counterfort, z) * 0.4 * 2.0 + 0.02 * h * 4.0 + (bw - 0.2) * prism * 4.0 +
                   3.4 * prism + pyramid * 4.0;
        };
        std::vector<double> levels = {k.wh1, k.wh1 + 0.2, k.wh1 + k.wh2, k.wh0 - k.upper, k.wh0};
        if (footing) levels.insert(levels.end(), {0.3, 0.7});
        std::vector<double> rs = levels_and_bands(levels);
        // Three heights among the haunches on the slab (the middle one is a band's).
        rs.insert(rs.end(), {k.wh1 + 0.05, k.wh1 + 0.15});
        for (double r : rs) {
            SCOPED_TRACE(std::string(k.what) + ", R.W.L. " + std::to_string(r) + " above the bottom");
            expect_lblock_tables(r, {k.wh0, k.wh0 - k.upper, k.wh1}, envelope, concrete);
        }
        // R.W.L. at or below the bottom: no buoyancy at all.
        for (double r : {0.0, -1.0}) {
            water_levels[2] = block_table[0].y0 + r;
            EXPECT_EQ(calc_lblock_weight(0, report_, 1), -1);
            EXPECT_EQ(buoyancy(0).w, 0.0);
        }
    }
}

// ---------------------------------------------------------------------------
// L-shaped blocks with an inclined front wall (subtype 3).

struct InclinedLShape {
    const char *what;
    double wh0, wh2, wh3;  // height, vertical part of the face, counterfort deduction height
    Outline wall, counterfort, envelope;  // the wall above the slab, a counterfort's side, the envelope
    double y3, y5;         // rear top corner of the wall, counterfort top
    double b5;             // the haunch beside the counterfort on the slab: its length
    double upper, lower;   // the two backfill layers, from the counterfort top to the slab top
    std::vector<double> levels;
};

TEST_F(BlockVolumes, LShapedBlocksWithAnInclinedFrontWall) {
    // Slab 8.0 x 0.5; the face vertical up to wh2, then leaning 3.0 over 4.0
    // to the top (sin 0.6, cos 0.8, tan 0.75); front wall 1.0 thick, one
    // counterfort 0.5 thick in a 4.0 m block, haunches 0.2, the counterfort's
    // rear top corner cut 1.0 long and wh3 high. Concrete 24 / 14, backfill
    // 18 / 20 / 10.
    // The first block, 6.0 high with a 2.0 m vertical part: points (from the
    // foot of the face) 1 (0, 2), 2 (3, 6), 3 = 2 + 1.0 (0.8, -0.6) = (3.8,
    // 5.4), 4 = 2 + 1.2 (0.8, -0.6) = (3.96, 5.28), 14 on the back of the wall
    // at the height of 4: (3.8 - 0.12 x 0.75, 5.28) = (3.71, 5.28); the back
    // meets the slab top at 11 (3.8 - 4.9 x 0.75, 0.5) = (0.125, 0.5), the
    // haunch top 0.7 at 0.275. The counterfort's side: 3, 4, the level top to
    // 15 (7, 5.28), the cut to 16 (8, 3.78), down to 7 (8, 0.5), back to 11.
    // The envelope over the whole length is the outline 0, 1, 2, 3, 14, the
    // rear top (8, 5.28), the rear bottom (8, 0); the backfill fills the cut
    // corner. Above the backfill, in the triangle 3-4-14 (legs 0.2 along the
    // top edge and 0.2 x 0.75 = 0.15 down the back), stand only the
    // counterfort (0.5 thick, in its side outline) and the two haunches
    // beside it, each a pyramid with its apex at 4 and its base 0.15 x 0.2 on
    // the back of the wall: 0.2 x 0.15 / 2 x 0.5 = 0.0075 and 2 x 0.2 x 0.15 x
    // 0.2 / 3 = 0.004 m3. R.W.L. at the share p of the rise from 4 to 3
    // leaves below it 1 - (1 - p)^2 of the triangle (the part above is
    // similar, with the apex 3) and (3 p - p^3) / 2 of a pyramid: with the
    // pyramid's points at the share l of the way from its apex and b of the
    // way down its base, the rise is l (1 - b) and the volume grows as l^2, so
    // the part below holds the integral of 3 l^2 min(1, p / l) over l from 0
    // to 1.
    // Below, the haunches between the wall and the counterfort run up its
    // back from the slab to the counterfort top, 0.2 along the wall and 0.2 /
    // cos = 0.25 across in plan: 0.25 x 0.2 / 2 x 2 = 0.05 m3 per metre of
    // height. On the slab, below the haunch top 0.7, with h the height above
    // the slab top and the widths falling as (0.2 - h) / 0.2: beside the
    // counterfort two prisms of section 0.2 x 0.2 / 2 from the haunch line
    // (parallel to the face through 4, at 0.525 at the haunch top) to the rear
    // end; under that line two pyramids 0.15 x 0.2 x 0.2 / 3 (the line runs
    // 0.2 x 0.75 = 0.15 back over the haunch height); along the wall a prism of
    // section 0.25 x 0.2 / 2, 4.0 - 0.9 = 3.1 long; in the two corners
    // pyramids 0.25 x 0.2 x 0.2 / 3.
    // The second block has the deduction with its length alone, no height:
    // nothing is cut off. The third has no vertical part of the face (4.5 high,
    // the face rising from the slab top): 3 (3.8, 3.9), 4 (3.96, 3.78), 14
    // (3.71, 3.78), 11 (3.8 - 3.4 x 0.75, 0.5) = (1.25, 0.5), the haunch line
    // at 1.65 at the haunch top, the cut from 15 (7, 3.78) to 16 (8, 2.28).
    // Every level is chosen so that the back of the wall crosses it at a whole
    // millimetre: the inclined block rounds each size before the product.
    const std::vector<double> six_metre_levels = {0.3,  0.5, 0.54, 0.6, 0.66, 0.7, 1.2,  2.0,  2.3, 2.5,
                                                  3.0,  3.78, 4.5, 5.28, 5.34, 5.4, 5.7, 6.0, 7.0};
    const InclinedLShape shapes[] = {
        {"vertical part and counterfort cut",
         6.0, 2.0, 1.5,
         {{0.0, 0.5}, {0.0, 2.0}, {3.0, 6.0}, {3.8, 5.4}, {0.125, 0.5}},
         {{3.8, 5.4}, {3.96, 5.28}, {7.0, 5.28}, {8.0, 3.78}, {8.0, 0.5}, {0.125, 0.5}},
         {{0.0, 0.0}, {0.0, 2.0}, {3.0, 6.0}, {3.8, 5.4}, {3.71, 5.28}, {8.0, 5.28}, {8.0, 0.0}},
         5.4, 5.28, 8.0 - 0.525, 2.78, 2.0, six_metre_levels},
        {"a counterfort cut with length and no height",
         6.0, 2.0, 0.0,
         {{0.0, 0.5}, {0.0, 2.0}, {3.0, 6.0}, {3.8, 5.4}, {0.125, 0.5}},
         {{3.8, 5.4}, {3.96, 5.28}, {8.0, 5.28}, {8.0, 0.5}, {0.125, 0.5}},
         {{0.0, 0.0}, {0.0, 2.0}, {3.0, 6.0}, {3.8, 5.4}, {3.71, 5.28}, {8.0, 5.28}, {8.0, 0.0}},
         5.4, 5.28, 8.0 - 0.525, 2.78, 2.0, six_metre_levels},
        {"no vertical part of the face",
         4.5, 0.5, 1.5,
         {{0.0, 0.5}, {3.0, 4.5}, {3.8, 3.9}, {1.25, 0.5}},
         {{3.8, 3.9}, {3.96, 3.78}, {7.0, 3.78}, {8.0, 2.28}, {8.0, 0.5}, {1.25, 0.5}},
         {{0.0, 0.0}, {0.0, 0.5}, {3.0, 4.5}, {3.8, 3.9}, {3.71, 3.78}, {8.0, 3.78}, {8.0, 0.0}},
         3.9, 3.78, 8.0 - 1.65, 2.0, 1.28,
         {0.3, 0.5, 0.54, 0.6, 0.66, 0.7, 1.3, 1.78, 2.0, 2.28, 3.0, 3.78, 3.84, 3.9, 4.2, 4.5, 5.0}},
    };
    for (const InclinedLShape &k : shapes) {
        CellularHead &c = set_lblock(3, "SLANT", 2.0, -3.1);
        c.cells_across = 1;
        c.wh[0] = k.wh0;
        c.wh[1] = 0.5;
        c.wh[2] = k.wh2;
        c.wh[3] = k.wh3;
        c.wb[0] = 8.0;
        c.wb[1] = 1.0;
        c.wb[2] = 3.0;
        c.wb[3] = 1.0;
        c.wl[0] = 4.0;
        c.wl[1] = 0.5;
        c.ws[0] = 0.2;
        set_two_fill_layers(c, k.upper, k.lower);
        auto top_share = [&](double z) { return std::clamp((z - k.y5) / (k.y3 - k.y5), 0.0, 1.0); };
        auto envelope = [&](double z) {
            double p = top_share(z);
            return polygon_below(k.envelope, z) * 4.0 + 0.0075 * (1.0 - (1.0 - p) * (1.0 - p)) +
                   0.004 * (3.0 * p - p * p * p) / 2.0;
        };
        auto concrete = [&](double z) {
            double p = top_share(z);
            double c = std::clamp(z - 0.5, 0.0, 0.2);
            double prism = 0.2 * c - c * c / 2.0;                    // 0.2 x 0.2 / 2 section below z
            double pyramid = (0.008 - std::pow(0.2 - c, 3.0)) / 3.0;  // 0.2 x 0.2 x 0.2 / 3 below z
            return rectangle_below(8.0, 0.5, z) * 4.0 + polygon_below(k.wall, z) * 4.0 +
                   polygon_below(k.counterfort, z) * 0.5 + 0.05 * (std::clamp(z, 0.5, k.y5) - 0.5) +
                   0.004 * (3.0 * p - p * p * p) / 2.0 + k.b5 * prism * 2.0 + 0.75 * pyramid * 2.0 +
                   1.25 * prism * 3.1 + 1.25 * pyramid * 2.0;
        };
        for (double r : k.levels) {
            SCOPED_TRACE(std::string(k.what) + ", R.W.L. " + std::to_string(r) + " above the bottom");
            expect_lblock_tables(r, {k.y5, k.y5 - k.upper, 0.5}, envelope, concrete);
        }
    }
}

// ---------------------------------------------------------------------------
// Caissons and cellular blocks: the body, and the footing of the subtype.

// The footing of a caisson or cellular block by subtype: the number of sides
// and whether its haunch is level (as wide as high) or sloped (over the whole
// projection).
int footing_sides(int subtype) {
    if (subtype == 1 || subtype == 2) return 2;
    if (subtype == 3 || subtype == 4 || subtype == 6 || subtype == 7) return 1;
    return 0;
}
bool sloped_footing(int subtype) { return subtype == 2 || subtype == 4 || subtype == 7; }

// The section of the body (width wb, height h) with its footings (projection
// wf, thickness tf, haunch hh) below the level r, per metre of wall.
double section_below(int subtype, double wb, double h, double wf, double tf, double hh, double r) {
    double foot = rectangle_below(wf, tf, r) + haunch_below(sloped_footing(subtype) ? wf : hh, hh, r - tf);
    return rectangle_below(wb, h, r) + footing_sides(subtype) * foot;
}

struct CaissonCase {
    int subtype;
    double ws0, ws1;      // vertical and horizontal haunches
    double last_layer;    // thickness of the lowest fill layer
    const char *what;
};

TEST_F(BlockVolumes, CaissonConcreteAndFillFillTheBox) {
    // Two cells of 3.5 across and two of 4.5 along: width 2 x 0.4 + 0.2 + 7.0
    // = 8.0, length 2 x 0.4 + 0.2 + 9.0 = 10.0; height 10.0 with a 0.5 slab;
    // fill from 10.0 down to the slab top in two layers, the lower one given;
    // footing 1.0 x 0.6 with a 0.3 haunch. Envelope: 8.0 x 10.0 x 10.0 = 800
    // m3 plus per footing side (1.0 x 0.6 + the haunch 0.3 x 0.3 / 2 level or
    // 1.0 x 0.3 / 2 sloped) x 10.0.
    const CaissonCase cases[] = {
        {5, 0.3, 0.3, 1.0, "equal haunches"},
        {5, 0.3, 0.3, 0.2, "equal haunches, thin last layer"},
        {5, 0.5, 0.2, 1.0, "vertical haunches larger"},
        {5, 0.5, 0.2, 0.1, "vertical haunches larger, thin last layer"},
        {5, 0.5, 0.2, 0.35, "vertical haunches larger, last layer between"},
        {5, 0.2, 0.5, 1.0, "horizontal haunches larger"},
        {5, 0.2, 0.5, 0.3, "horizontal haunches larger, thin last layer"},
        {5, 0.0, 0.3, 1.0, "horizontal haunches alone"},
        {5, 0.0, 0.3, 0.1, "horizontal haunches alone, thin last layer"},
        {5, 0.3, 0.0, 1.0, "vertical haunches alone"},
        {0, 0.4, 0.25, 1.0, "no footing, body after the footing width"},
        {1, 0.4, 0.25, 0.2, "level footings"},
        {2, 0.4, 0.25, 1.0, "sloped footings"},
        {3, 0.25, 0.4, 1.0, "level footing in front"},
        {4, 0.25, 0.4, 0.3, "sloped footing in front"},
        {6, 0.3, 0.3, 1.0, "level footing behind"},
        {7, 0.3, 0.2, 1.0, "sloped footing behind"},
    };
    for (int flag = 0; flag <= 1; flag++) {
        keson_flag = flag;  // moves centroids only
        for (const CaissonCase &k : cases) {
            SCOPED_TRACE(std::string(k.what) + " subtype " + std::to_string(k.subtype));
            BlockRec &b = block_table[0];
            b = BlockRec{};
            b.shape = 2;
            b.subtype = k.subtype;
            snprintf(b.name, sizeof b.name, "KESON");
            b.y0 = -10.0;
            b.gamma = 24.0;
            CellularHead &c = b.caisson;
            c.cells_across = 2;
            c.cells_along = 2;
            c.wh[0] = 10.0;
            c.wh[1] = 0.5;
            c.wh[2] = 0.6;
            c.wb[0] = 8.0;
            c.wb[1] = 1.0;
            c.wb[2] = 0.4;
            c.wb[3] = 0.2;
            c.wl[0] = 10.0;
            c.wl[1] = 0.4;
            c.wl[2] = 0.2;
            c.ws[0] = k.ws0;
            c.ws[1] = k.ws1;
            c.ws[2] = 0.3;
            c.cell_w_across[0] = c.cell_w_across[1] = 3.5;
            c.cell_w_along[0] = c.cell_w_along[1] = 4.5;
            c.layer_count = 2;
            c.layer_t[0] = 9.5 - k.last_layer;
            c.layer_t[1] = k.last_layer;
            for (int i = 0; i < 2; i++) {
                snprintf(c.layer_name[i], sizeof c.layer_name[i], "SAND%d", i);
                c.layer_gamma_sat[i] = 20.0;
            }
            size_t mark = report_lines().size();
            calc_caisson_weight(0, report_);
            EXPECT_NEAR(weight(0).vol, section_below(k.subtype, 8.0, 10.0, 1.0, 0.6, 0.3, kNoWater) * 10.0,
                        allowance(mark));
        }
    }
}

TEST_F(BlockVolumes, CaissonBuoyancyIsTheWaterItsSectionDisplaces) {
    // Body 8.0 wide and 10.0 high, footing 1.0 x 0.6 with a 0.3 haunch (up to
    // 0.9); the buoyancy per metre over the unit weight of water (10.0) is
    // the section's area below R.W.L. Each piece's buoyancy is printed to
    // 0.001 kN: at most four pieces, 0.0002 m2 in all.
    const double levels[] = {12.0, 10.0, 5.0, 0.9, 0.75, 0.6, 0.3};
    for (int subtype = 0; subtype <= 7; subtype++) {
        for (double r : levels) {
            SCOPED_TRACE("subtype " + std::to_string(subtype) + " R.W.L. " + std::to_string(r));
            BlockRec &b = block_table[0];
            b = BlockRec{};
            b.shape = 2;
            b.subtype = subtype;
            snprintf(b.name, sizeof b.name, "KESON");
            b.y0 = -10.0;
            CellularHead &c = b.caisson;
            c.wh[0] = 10.0;
            c.wh[2] = 0.6;
            c.wb[0] = 8.0;
            c.wb[1] = 1.0;
            c.ws[2] = 0.3;
            water_levels[2] = b.y0 + r;
            EXPECT_EQ(calc_caisson_buoyancy(0, report_), 0);
            EXPECT_NEAR(buoyancy(0).w / 10.0, section_below(subtype, 8.0, 10.0, 1.0, 0.6, 0.3, r), 0.0002);
        }
    }
}

TEST_F(BlockVolumes, CellularBlockWeightAndBuoyancy) {
    // Two cells of 3.0 across and one of 4.0 along between 0.4 walls and
    // partition (width 7.2) and 0.5 end walls (length 5.0), height 3.5,
    // corner haunches 0.2, fill 2.0 and 1.5 m down to the bottom (the block
    // has no slab); footing 0.5 x 0.5 with a 0.2 haunch (up to 0.7).
    // Concrete 23 / 13 and fill 20 / 10 below R.W.L.: buoyancy 10 x volume.
    const double levels[] = {4.0, 3.5, 2.0, 1.0, 0.7, 0.6, 0.5, 0.3};
    for (int subtype = 0; subtype <= 7; subtype++) {
        for (double r : levels) {
            SCOPED_TRACE("subtype " + std::to_string(subtype) + " R.W.L. " + std::to_string(r));
            BlockRec &b = block_table[0];
            b = BlockRec{};
            b.shape = 3;
            b.subtype = subtype;
            snprintf(b.name, sizeof b.name, "CELL");
            b.y0 = -6.0;
            b.gamma = 23.0;
            b.gamma_sub = 13.0;
            CellularHead &c = b.caisson;
            c.cells_across = 2;
            c.cells_along = 1;
            c.wh[0] = 3.5;
            c.wh[2] = 0.5;
            c.wb[0] = 7.2;
            c.wb[1] = 0.5;
            c.wb[2] = 0.4;
            c.wb[3] = 0.4;
            c.wl[0] = 5.0;
            c.wl[1] = 0.5;
            c.ws[0] = 0.2;
            c.ws[2] = 0.2;
            c.cell_w_across[0] = c.cell_w_across[1] = 3.0;
            c.cell_w_along[0] = 4.0;
            set_two_fill_layers(c, 2.0, 1.5);
            water_levels[2] = b.y0 + r;
            size_t mark = report_lines().size();
            calc_cellular_weight(0, report_, 0);
            EXPECT_NEAR(weight(0).vol, section_below(subtype, 7.2, 3.5, 0.5, 0.5, 0.2, kNoWater) * 5.0,
                        allowance(mark));
            mark = report_lines().size();
            EXPECT_EQ(calc_cellular_weight(0, report_, 1), 0);
            EXPECT_NEAR(buoyancy(0).vol, section_below(subtype, 7.2, 3.5, 0.5, 0.5, 0.2, r) * 5.0, allowance(mark));
            EXPECT_NEAR(buoyancy(0).w, 10.0 * buoyancy(0).vol, 1e-6);
        }
    }
}

}  // namespace
