// The blocks weighed part by part against their own geometry: for every
// subtype and a residual water level in every band of the block, the volume of
// the weight table is the block's envelope (concrete and fill or backfill
// together) and the volume of the buoyancy table is the envelope below R.W.L.
// The envelopes are worked out here from the outlines of the blocks (prisms,
// right triangles and a clipped polygon), not from the pieces the routines
// list. Each row's volume is printed rounded to 0.001 m3, so the sums may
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
    double allowance(size_t from) { return 0.001 + 0.0005 * listed_rows_since(from); }

    // The L-shaped block of slot 0, R.W.L. at the block bottom plus r: its
    // weight fills the whole envelope, its buoyancy the envelope below R.W.L.
    // (water of 10 kN/m3).
    template <typename Envelope>
    void expect_lblock_volumes(double r, Envelope envelope) {
        water_levels[2] = block_table[0].y0 + r;
        size_t mark = report_lines().size();
        calc_lblock_weight(0, report_, 0);
        EXPECT_NEAR(weight(0).vol, envelope(kNoWater), allowance(mark));
        mark = report_lines().size();
        EXPECT_EQ(calc_lblock_weight(0, report_, 1), 0);
        EXPECT_NEAR(buoyancy(0).vol, envelope(r), allowance(mark));
        EXPECT_NEAR(buoyancy(0).w, 10.0 * buoyancy(0).vol, 1e-6);
    }
};

// ---------------------------------------------------------------------------
// L-shaped blocks with a vertical front wall.

struct LBlockCase {
    int subtype;
    double r;  // R.W.L. above the block bottom (m)
    const char *band;
};

TEST_F(BlockVolumes, LShapedBlocksWithAVerticalFrontWall) {
    // Slab 3.0 x 0.5, front wall 0.5, counterfort top 0.5 falling to a 0.5 m
    // rear face (its sloping top from 5.0 down to 1.0), two counterforts 0.4
    // thick in a 5.0 m block, haunches 0.2 (their tops at 0.7); footing 0.8 x
    // 0.3 with a 0.4 haunch up to 0.7 (subtypes 1 and 2; none for 4).
    // Backfill 3.0 and 1.5 m from the top 5.0 down to the slab top 0.5.
    // Concrete 24 / 14 and backfill 20 / 10 below R.W.L.: every buoyant unit
    // weight is 10, so the buoyancy is 10 x the volume.
    // Envelope (per metre): the 3.0 x 5.0 rectangle behind the footing, the
    // footing 0.8 x 0.3 and its haunch triangle, level (0.4 x 0.4) for
    // subtype 1 and sloped over the footing (0.8 x 0.4) for subtype 2.
    const LBlockCase cases[] = {
        {1, 6.0, "above the block"},         {1, 3.0, "on the counterfort's sloping top"},
        {1, 2.0, "at the layer boundary"},   {1, 0.8, "below the sloping top"},
        {1, 0.6, "in the haunches"},         {1, 0.5, "at the slab top"},
        {1, 0.4, "in the slab and haunch"},  {1, 0.2, "in the footing"},
        {2, 6.0, "above the block"},         {2, 3.0, "in the wall"},
        {2, 0.6, "in the haunches"},         {2, 0.5, "at the slab top"},
        {2, 0.4, "in the slab and haunch"},  {2, 0.2, "in the footing"},
        {4, 6.0, "above the block"},         {4, 3.0, "in the wall"},
        {4, 0.8, "below the sloping top"},   {4, 0.6, "in the haunches"},
        {4, 0.5, "at the slab top"},         {4, 0.25, "in the slab"},
    };
    for (const LBlockCase &k : cases) {
        SCOPED_TRACE(std::to_string(k.subtype) + " " + k.band);
        BlockRec &b = block_table[0];
        b = BlockRec{};
        b.shape = 5;
        b.subtype = k.subtype;
        snprintf(b.name, sizeof b.name, "LBLK");
        b.x0 = 1.0;
        b.y0 = -2.0;
        b.gamma = 24.0;
        b.gamma_sub = 14.0;
        CellularHead &c = b.lblock;
        bool footing = k.subtype != 4;
        c.cells_across = 2;
        c.wb[0] = 3.0;
        c.wb[1] = 0.5;
        c.wb[2] = 0.5;
        c.wb[3] = footing ? 0.8 : 0.0;
        c.wh[0] = 5.0;
        c.wh[1] = 0.5;
        c.wh[2] = 0.5;
        c.wh[3] = footing ? 0.3 : 0.0;
        c.wl[0] = 5.0;
        c.wl[1] = 0.4;
        c.ws[0] = 0.2;
        c.ws[1] = footing ? 0.4 : 0.0;
        set_two_fill_layers(c, 3.0, 1.5);
        double haunch_w = k.subtype == 1 ? 0.4 : (k.subtype == 2 ? 0.8 : 0.0);
        auto envelope = [&](double r) {
            double a = rectangle_below(3.0, 5.0, r);
            if (footing) a += rectangle_below(0.8, 0.3, r) + haunch_below(haunch_w, 0.4, r - 0.3);
            return a * 5.0;
        };
        expect_lblock_volumes(k.r, envelope);
    }
    // R.W.L. at or below the bottom: no buoyancy at all.
    for (double r : {0.0, -1.0}) {
        water_levels[2] = block_table[0].y0 + r;
        EXPECT_EQ(calc_lblock_weight(0, report_, 1), -1);
        EXPECT_EQ(buoyancy(0).w, 0.0);
    }
}

// ---------------------------------------------------------------------------
// L-shaped blocks with an inclined front wall (subtype 3).

TEST_F(BlockVolumes, LShapedBlocksWithAnInclinedFrontWall) {
    // Height 6.0, slab 0.5, vertical face up to 2.0, then leaning 3.0 over
    // 4.0 to the top (sin 0.6, cos 0.8, tan 0.75); front wall 1.0 thick, block
    // 8.0 wide, one counterfort 0.5 thick in a 4.0 m block, haunches 0.2, the
    // counterfort's rear top corner cut 1.0 x 1.5. Points (from the foot of
    // the face): 1 (0, 2), 2 (3, 6), 3 = 2 + 1.0 (0.8, -0.6) = (3.8, 5.4),
    // 4 = 2 + 1.2 (0.8, -0.6) = (3.96, 5.28), 14 on the back of the wall at
    // the height of 4: (3.8 - 0.12 x 0.75, 5.28) = (3.71, 5.28); the back of
    // the wall meets the slab top at 3.8 - 4.9 x 0.75 = 0.125. Backfill 2.78
    // and 2.0 m from the counterfort top 5.28 down to the slab top 0.5.
    // The envelope over the whole length is the outline 0, 1, 2, 3, 14, the
    // rear top (8, 5.28), the rear bottom (8, 0); the backfill fills the cut
    // corner. Above the backfill, in the triangle 3-4-14 (legs 0.2 along the
    // top edge and 0.2 x 0.75 = 0.15 down the back), stand only the
    // counterfort (0.5 thick) and the two haunches beside it, each a pyramid
    // with its apex at 4 and its base 0.15 x 0.2 on the back of the wall:
    // 0.2 x 0.15 / 2 x 0.5 = 0.0075 and 2 x 0.2 x 0.15 x 0.2 / 3 = 0.004 m3.
    // R.W.L. at the share p of the rise from 5.28 to 5.4 leaves below it
    // 1 - (1 - p)^2 of the triangle (the part above is similar, with the apex
    // 3) and (3 p - p^3) / 2 of a pyramid: with the pyramid's points at the
    // share l of the way from its apex and b of the way down its base, the
    // rise is l (1 - b) and the volume grows as l^2, so the part below holds
    // the integral of 3 l^2 min(1, p / l) over l from 0 to 1.
    const std::vector<std::pair<double, double>> outline = {{0.0, 0.0},  {0.0, 2.0},  {3.0, 6.0}, {3.8, 5.4},
                                                             {3.71, 5.28}, {8.0, 5.28}, {8.0, 0.0}};
    auto envelope = [&](double r) {
        double p = std::clamp((r - 5.28) / 0.12, 0.0, 1.0);
        return polygon_below(outline, r) * 4.0 + 0.0075 * (1.0 - (1.0 - p) * (1.0 - p)) +
               0.004 * (3.0 * p - p * p * p) / 2.0;
    };
    struct Band {
        double r;
        const char *band;
    };
    const Band bands[] = {
        {7.0, "above the block"},
        {5.7, "in the top of the front wall"},
        {5.34, "in the counterfort's top above the backfill"},
        {5.28, "at the counterfort top"},
        {4.5, "at the counterfort's cut corner"},
        {3.0, "on the inclined face"},
        {2.5, "at the layer boundary"},
        {2.0, "at the top of the vertical face"},
        {1.2, "below the top of the vertical face"},
        {0.6, "in the haunches on the slab"},
        {0.5, "at the slab top"},
        {0.3, "in the slab"},
    };
    BlockRec &b = block_table[0];
    b.shape = 5;
    b.subtype = 3;
    snprintf(b.name, sizeof b.name, "SLANT");
    b.x0 = 2.0;
    b.y0 = -3.0;
    b.gamma = 24.0;
    b.gamma_sub = 14.0;
    CellularHead &c = b.lblock;
    c.cells_across = 1;
    c.wh[0] = 6.0;
    c.wh[1] = 0.5;
    c.wh[2] = 2.0;
    c.wh[3] = 1.5;
    c.wb[0] = 8.0;
    c.wb[1] = 1.0;
    c.wb[2] = 3.0;
    c.wb[3] = 1.0;
    c.wl[0] = 4.0;
    c.wl[1] = 0.5;
    c.ws[0] = 0.2;
    set_two_fill_layers(c, 2.78, 2.0);
    for (const Band &k : bands) {
        SCOPED_TRACE(k.band);
        expect_lblock_volumes(k.r, envelope);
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
