// The varied input folders: copies of the examples with the lines set that
// make each one differ. Line numbers follow the layouts of the condition
// file (an example without embankment layers has its lines from 220 on one
// earlier than the layout's numbers), the block file (slot sections of 37,
// 63 or 49 lines after two head lines) and the check point file (records of
// 23 lines, the saturated weights after them).
#include "support/varied_inputs.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

typedef std::pair<double, double> Pt;

// A number as the examples write it: four decimals at most, trailing zeros
// dropped, one left after the point.
std::string num(double v) {
    char buf[64];
    snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    if (s == "-0.0") s = "0.0";
    return s;
}

std::string joined(const std::vector<double> &v) {
    std::string s;
    for (size_t i = 0; i < v.size(); i++) s += (i ? "," : "") + num(v[i]);
    return s;
}

// n values (the list padded with zeros), per_line to a line.
std::vector<std::string> table_lines(std::vector<double> v, size_t n, size_t per_line) {
    v.resize(n, 0.0);
    std::vector<std::string> out;
    for (size_t i = 0; i < n; i += per_line) {
        out.push_back(joined(std::vector<double>(v.begin() + static_cast<long>(i),
                                                 v.begin() + static_cast<long>(std::min(n, i + per_line)))));
    }
    return out;
}

void set(VariedInput &v, const char *file, int line, const std::string &text) { v.lines.push_back({file, line, text}); }

void set_each(VariedInput &v, const char *file, const std::vector<std::pair<int, std::string>> &lines) {
    for (const auto &[line, text] : lines) set(v, file, line, text);
}

void set_from(VariedInput &v, const char *file, int first, const std::vector<std::string> &texts) {
    for (size_t k = 0; k < texts.size(); k++) set(v, file, first + static_cast<int>(k), texts[k]);
}

const char *const kJkn = "vokjkn.cal";
const char *const kBlk = "vokblk.cal";
const char *const kKnt = "vokknt.cal";
const char *const kWedge = "KUSABI.DAT";

VariedInput input(const std::string &name, const std::string &from) {
    VariedInput v;
    v.name = name;
    v.from = from;
    return v;
}

// The outline of a caisson or cellular block (outline first, then the inner
// lines it already has): the points list of a slot whose outline_n line is at
// `count_line`, with `places` places per coordinate, ten a line.
void set_outline(VariedInput &v, int count_line, size_t places, const std::vector<Pt> &outline,
                 const std::vector<Pt> &inner, bool total_after) {
    std::vector<double> xs, ys;
    for (const Pt &p : outline) xs.push_back(p.first), ys.push_back(p.second);
    for (const Pt &p : inner) xs.push_back(p.first), ys.push_back(p.second);
    set(v, kBlk, count_line, std::to_string(outline.size()));
    std::vector<std::string> lx = table_lines(xs, places, 10), ly = table_lines(ys, places, 10);
    set_from(v, kBlk, count_line + 1, lx);
    set_from(v, kBlk, count_line + 1 + static_cast<int>(lx.size()), ly);
    if (total_after) {
        set(v, kBlk, count_line + 1 + static_cast<int>(lx.size() + ly.size()), std::to_string(xs.size()));
    }
}

// A check point's wall back and soils (record r of the check point file):
// the action points (x, y) and, per layer, phi, delta, delta_e, wet and
// submerged weights, and the saturated weight.
struct Layer {
    double phi, delta, wet, sub, sat;
};

void set_wall_back(VariedInput &v, int r, const std::vector<Pt> &ep, const std::vector<Layer> &layers) {
    int base = 23 * r;
    std::vector<double> ex, ey;
    for (const Pt &p : ep) ex.push_back(p.first), ey.push_back(p.second);
    set(v, kKnt, base + 8, std::to_string(ep.size()));
    set_from(v, kKnt, base + 9, table_lines(ex, 16, 8));
    set_from(v, kKnt, base + 11, table_lines(ey, 16, 8));
    std::vector<double> phi, delta, wet, sub, sat;
    for (const Layer &l : layers) {
        phi.push_back(l.phi), delta.push_back(l.delta), wet.push_back(l.wet), sub.push_back(l.sub);
        sat.push_back(l.sat);
    }
    set_from(v, kKnt, base + 14, table_lines(phi, 16, 8));
    set_from(v, kKnt, base + 16, table_lines(delta, 16, 8));
    set_from(v, kKnt, base + 18, table_lines(delta, 16, 8));
    set_from(v, kKnt, base + 20, table_lines(wet, 16, 8));
    set_from(v, kKnt, base + 22, table_lines(sub, 16, 8));
    set_from(v, kKnt, 346 + 2 * r, table_lines(sat, 16, 8));
}

// Soils that differ from layer to layer, so that every layer has its own
// labels: phi 28, 31, 34, ... by layer.
std::vector<Layer> varied_layers(size_t n) {
    std::vector<Layer> out;
    for (size_t k = 0; k < n; k++) {
        double phi = 28.0 + 3.0 * static_cast<double>(k % 5);
        out.push_back({phi, phi / 2.0, 18.0 + 0.5 * static_cast<double>(k % 3), 10.0, 20.0});
    }
    return out;
}

// The slope of the ground behind the wall, in the condition file and at
// each of the example's check points.
void set_slope(VariedInput &v, double beta, int points) {
    set(v, kJkn, 31, num(beta));
    for (int r = 0; r < points; r++) set(v, kKnt, 23 * r + 13, num(beta));
}

// ---------------------------------------------------------------------------
// caisson-quay: a caisson (slot B, lines 40 to 102 of the block file) 15 m
// across from x 0 to 15, its bottom at -12.0 and its top at +1.0, under a
// superstructure; check points a (+1.0) and b (-12.0).

// The footing forms, 1.0 m long and 0.7 m thick (wh[2]) with a 0.3 m haunch
// (ws[2]): a level footing's haunch 0.3 m wide against the body, a sloped
// one's rising over the whole length from the tip to the body.
std::vector<Pt> caisson_outline(int subtype) {
    bool front_level = subtype == 1 || subtype == 3, front_sloped = subtype == 2 || subtype == 4;
    bool back_level = subtype == 1 || subtype == 6, back_sloped = subtype == 2 || subtype == 7;
    std::vector<Pt> o;
    if (front_level) o = {{-1.0, -12.0}, {-1.0, -11.3}, {-0.3, -11.3}, {0.0, -11.0}};
    if (front_sloped) o = {{-1.0, -12.0}, {-1.0, -11.3}, {0.0, -11.0}};
    if (!front_level && !front_sloped) o = {{0.0, -12.0}};
    o.push_back({0.0, 1.0});
    o.push_back({15.0, 1.0});
    if (back_level) {
        for (Pt p : {Pt{15.0, -11.0}, Pt{15.3, -11.3}, Pt{16.0, -11.3}, Pt{16.0, -12.0}}) o.push_back(p);
    } else if (back_sloped) {
        for (Pt p : {Pt{15.0, -11.0}, Pt{16.0, -11.3}, Pt{16.0, -12.0}}) o.push_back(p);
    } else {
        o.push_back({15.0, -12.0});
    }
    return o;
}

// The cells and the underside of the lid concrete, as the example lists them.
std::vector<Pt> caisson_cells(void) {
    std::vector<Pt> cells, lid;
    for (int u = 0; u < 4; u++) {
        double xl = 0.5 + u * (3.35 + 0.2), xr = xl + 3.35;
        for (Pt p : {Pt{xl, 1.0}, Pt{xl, -11.1}, Pt{xl + 0.2, -11.3}, Pt{xr - 0.2, -11.3}, Pt{xr, -11.1}, Pt{xr, 1.0}})
            cells.push_back(p);
        lid.push_back({xl, 0.5});
        lid.push_back({xr, 0.5});
    }
    cells.insert(cells.end(), lid.begin(), lid.end());
    return cells;
}

VariedInput caisson_footing(int subtype) {
    VariedInput v = input("caisson-footing-" + std::to_string(subtype), "examples/caisson-quay");
    std::vector<Pt> outline = caisson_outline(subtype);
    // The body's front face stands at x0 + the footing length for the forms
    // up to 4 (also 0), at x0 for those above; the front toe, the moment
    // centre of check point b, is the outline's first point.
    double x0 = subtype >= 0 && subtype <= 4 ? -1.0 : 0.0;
    double toe = outline.front().first, rear = outline.back().first;
    set(v, kBlk, 41, std::to_string(subtype));
    set(v, kBlk, 44, num(x0));
    set_outline(v, 71, 148, outline, caisson_cells(), true);
    set(v, kKnt, 23 + 2, num(toe));
    set(v, kJkn, 148, joined({toe, -12.0, rear, -12.0}));
    return v;
}

// Check point b's wall back in thin layers, each with its own soil, some a
// few centimetres thick about the water levels (H.W.L. +1.8, R.W.L. +0.6).
VariedInput caisson_thin_layers(void) {
    VariedInput v = input("caisson-thin-layers", "examples/caisson-quay");
    set(v, kJkn, 12, "2");  // a soil table per check point
    std::vector<Pt> ep;
    for (double y : {3.0, 2.96, 2.5, 1.83, 1.79, 1.0, 0.97, 0.62, 0.58, -2.0, -2.04, -6.0, -6.05, -11.97, -12.0})
        ep.push_back({15.0, y});
    set_wall_back(v, 1, ep, varied_layers(ep.size() - 1));
    set_wall_back(v, 0, {{15.0, 3.0}, {15.0, 2.97}, {15.0, 1.0}}, varied_layers(2));
    return v;
}

// The tide range 4 cm wide and a layer boundary between its levels.
VariedInput caisson_close_levels(void) {
    VariedInput v = input("caisson-close-levels", "examples/caisson-quay");
    set(v, kJkn, 8, joined({1.80, 1.76, 1.78, 0, 0, 0, 0, 0}));
    set(v, kJkn, 12, "2");
    set_wall_back(v, 1, {{15.0, 3.0}, {15.0, 1.81}, {15.0, 1.77}, {15.0, 1.0}, {15.0, -12.0}}, varied_layers(4));
    set_wall_back(v, 0, {{15.0, 3.0}, {15.0, 1.81}, {15.0, 1.0}}, varied_layers(2));
    return v;
}

VariedInput caisson_slope(const char *name, double beta) {
    VariedInput v = input(name, "examples/caisson-quay");
    set_slope(v, beta, 2);
    return v;
}

// Four surcharge zones, the inner ones a few decimetres wide about the wall
// back at x 15.
VariedInput caisson_narrow_zones(void) {
    VariedInput v = input("caisson-narrow-zones", "examples/caisson-quay");
    set(v, kJkn, 27, joined({0.0, 14.8, 15.2, 15.5}));
    set(v, kJkn, 28, joined({14.8, 15.2, 15.5, 999.0}));
    set(v, kJkn, 29, joined({10.0, 30.0, 5.0, 20.0}));
    set(v, kJkn, 30, joined({5.0, 15.0, 2.5, 10.0}));
    for (int line : {180, 182}) set(v, kJkn, line, joined({10.0, 30.0, 5.0}));
    set(v, kJkn, 181, joined({5.0, 15.0, 2.5}));
    return v;
}

// A bollard pull so great that the resultant falls outside the base in the
// seismic cases: the base reaction and the bearing checks give way (OUT).
VariedInput caisson_out_of_base(void) {
    VariedInput v = input("caisson-out-of-base", "examples/caisson-quay");
    set(v, kJkn, 228, "1,1,1,1,1");
    for (int c = 0; c < 5; c++) {
        set(v, kJkn, 229 + 20 * c, "PULL");
        set(v, kJkn, 230 + 20 * c, joined({0.0, 1000.0, 7.5, 3.0}));
    }
    return v;
}

// Under the fishing port standard the mound is an upper layer of limited
// extent: a mound 1.5 m deep in a trench 0.5 m deep, with narrow shoulders
// (1.0 m, slope 1.5 m) and a narrow dredged bottom (0.5 m), taken as finite.
VariedInput caisson_thin_finite(void) {
    VariedInput v = input("caisson-thin-finite", "examples/caisson-quay");
    set_each(v, kJkn, {{6, "2"}, {45, "1.5,0.5"}, {330, "1,1.0,1.5,0.5,1.0"}, {335, "0.5,0.5,0.3,0.3,0"}});
    return v;
}

// Eight cells across of different widths (1.0 to 2.5 m) between walls of
// 0.2 m: the chains of the dimension drawing crowd.
VariedInput caisson_many_cells(void) {
    VariedInput v = input("caisson-many-cells", "examples/caisson-quay");
    const std::vector<double> across = {1.0, 2.0, 1.5, 2.5, 1.2, 1.8, 1.1, 1.5};
    set(v, kBlk, 50, "8");
    set(v, kBlk, 56, joined(across));
    std::vector<Pt> cells, lid;
    double x = 0.5;
    for (double w : across) {
        double xl = x, xr = x + w;
        for (Pt p : {Pt{xl, 1.0}, Pt{xl, -11.1}, Pt{xl + 0.2, -11.3}, Pt{xr - 0.2, -11.3}, Pt{xr, -11.1}, Pt{xr, 1.0}})
            cells.push_back(p);
        lid.push_back({xl, 0.5});
        lid.push_back({xr, 0.5});
        x = xr + 0.2;
    }
    cells.insert(cells.end(), lid.begin(), lid.end());
    set_outline(v, 71, 148, caisson_outline(1), cells, true);
    return v;
}

// Three ground sections: the example's sand, sand over clay, and clay.
VariedInput caisson_sections(void) {
    VariedInput v = input("caisson-sections", "examples/caisson-quay");
    set(v, kJkn, 18, "3");
    const std::vector<std::string> sand = {"1", "18.0,10.0", "18.0,10.0", "1.0,1.0", "0.0,0.0",
                                           "0.5,44.4,37.8,35.9,10.0,3", "0.0,0.0", joined({0, 0, 0, 0, 0, 0, 0})};
    std::vector<std::string> over_clay = sand, clay = sand;
    over_clay[0] = "2";
    over_clay[4] = "2.0,2.0";
    over_clay[6] = "2.0,40.0";
    clay[0] = "3";
    clay[3] = "0.0,0.0";
    clay[4] = "2.0,2.0";
    clay[5] = "0.5,0.0,1.0,0.0,2.0,6";
    clay[6] = "2.0,60.0";
    set_from(v, kJkn, 50, over_clay);
    set_from(v, kJkn, 58, clay);
    set(v, kJkn, 163, "16.0,6.0");
    set(v, kJkn, 164, "16.0,6.0");
    set(v, kJkn, 185, joined({0.0, -13.0, -12.0, 0.0, 0.0}));
    set(v, kJkn, 331, "1,3.0,4.0,1.0,2.0");
    set(v, kJkn, 336, "6.0,2.0,3.0,2.0,1");
    return v;
}

// ---------------------------------------------------------------------------
// block-wall-lblock: the L-shaped block in slot A (lines 3 to 51), 3.0 m deep
// from x 0, +0.5 to +3.0, on three tiers of blocks.

// A toe 0.5 m long in front of the front wall (the base slab shortened by as
// much, so that its rear stays at x 3.0): level, 0.3 m thick with a 0.15 m
// haunch (subtype 1), or 0.2 m thick at the tip, its haunch of 0.2 m rising
// over its length to the wall at the slab's top (subtype 2).
VariedInput lblock_toe(int subtype) {
    VariedInput v = input("lblock-toe-" + std::to_string(subtype), "examples/block-wall-lblock");
    set(v, kBlk, 4, std::to_string(subtype));
    set(v, kBlk, 15, joined({2.5, 0.4, 0.5, subtype == 1 ? 0.3 : 0.2}));
    set(v, kBlk, 16, joined({2.5, 0.5, 0.6, 0.5}));
    set(v, kBlk, 18, joined({0.15, subtype == 1 ? 0.15 : 0.2, 0.0, 0.0}));
    std::vector<Pt> outline = {{0.0, 0.5}};
    if (subtype == 1) {
        for (Pt p : {Pt{0.0, 0.8}, Pt{0.35, 0.8}, Pt{0.5, 0.95}}) outline.push_back(p);
    } else {
        for (Pt p : {Pt{0.0, 0.7}, Pt{0.5, 0.9}}) outline.push_back(p);
    }
    for (Pt p : {Pt{0.5, 3.0}, Pt{1.0, 3.0}, Pt{1.6, 3.0}, Pt{3.0, 1.4}, Pt{3.0, 0.9}, Pt{3.0, 0.5}}) outline.push_back(p);
    std::vector<Pt> inner = {{1.0, 3.0}, {1.0, 1.05}, {1.15, 0.9}, {3.0, 0.9}, {1.15, 3.0}, {1.15, 0.9}};
    set_outline(v, 34, 74, outline, inner, false);
    return v;
}

// The lowest check point's wall back in many thin layers of its own soils.
VariedInput lblock_thin_layers(void) {
    VariedInput v = input("lblock-thin-layers", "examples/block-wall-lblock");
    std::vector<Pt> ep = {{3.0, 3.0}, {3.0, 2.03}, {3.0, 2.0}, {3.0, 0.7}, {3.0, 0.67}, {3.0, 0.5}, {5.0, 0.5},
                          {5.0, -1.0}, {5.0, -1.02}, {5.0, -2.0}, {6.5, -2.0}, {6.5, -4.5}, {7.0, -7.0}};
    set_wall_back(v, 3, ep, varied_layers(ep.size() - 1));
    return v;
}

// ---------------------------------------------------------------------------
// cellular-wave: the lower cellular block in slot C (lines 103 to 165), body
// 6.0 m across from x 0, -6.0 to -2.5, with footings of 0.5 m.

VariedInput cellular_footing(int subtype) {
    VariedInput v = input("cellular-footing-" + std::to_string(subtype), "examples/cellular-wave");
    bool level = subtype == 3;
    std::vector<Pt> outline;
    if (level) {
        outline = {{-0.5, -6.0}, {-0.5, -5.5}, {-0.2, -5.5}, {0.0, -5.3}};
    } else {
        outline = {{-0.5, -6.0}, {-0.5, -5.5}, {0.0, -5.3}};
    }
    for (Pt p : {Pt{0.0, -2.5}, Pt{6.0, -2.5}}) outline.push_back(p);
    if (subtype == 2) {
        for (Pt p : {Pt{6.0, -5.3}, Pt{6.5, -5.5}, Pt{6.5, -6.0}}) outline.push_back(p);
    } else {
        outline.push_back({6.0, -6.0});
    }
    std::vector<Pt> cells;
    double x = 0.4;
    for (int u = 0; u < 2; u++) {
        for (Pt p : {Pt{x, -2.5}, Pt{x, -6.0}, Pt{x + 2.45, -2.5}, Pt{x + 2.45, -6.0}}) cells.push_back(p);
        x += 2.45 + 0.3;
    }
    set(v, kBlk, 104, std::to_string(subtype));
    set_outline(v, 134, 148, outline, cells, true);
    double rear = outline.back().first;
    set(v, kJkn, 149, joined({-0.5, -6.0, rear, -6.0}));
    return v;
}

// The wave-receding study at two tide levels 3 cm apart.
VariedInput caisson_close_tides(void) {
    VariedInput v = input("caisson-wave-close-tides", "examples/caisson-quay");
    set_each(v, kJkn,
             {{124, "1"}, {125, "1"}, {126, "1,1,2,2"}, {127, joined({1.8, 1.77, 0.0, 0.0})},
              {142, joined({2.5, 2.5, 0.0, 0.0})}, {143, joined({7.0, 7.0, 0.0, 0.0})},
              {145, joined({-13.0, -13.0, 0.0, 0.0})}, {146, joined({-12.0, -12.0, 0.0, 0.0})}});
    return v;
}

// ---------------------------------------------------------------------------
// Wedges: the deep-mixing body of the example, 15 m high, and the ground
// behind it as points 2 on (x, y, q of the segment before each point).

VariedInput wedge(const std::string &name, const std::vector<std::vector<double>> &surface, int virtual_back,
                  double hw, double kh) {
    VariedInput v = input(name, "examples/wedge-deep-mixing");
    v.wedge = true;
    set(v, kWedge, 6, std::to_string(virtual_back));
    set(v, kWedge, 10, num(hw));
    set(v, kWedge, 11, num(kh));
    for (size_t k = 0; k < 28; k++) {
        set(v, kWedge, 14 + static_cast<int>(k), k < surface.size() ? joined(surface[k]) : "0,0,0");
    }
    return v;
}

// ---------------------------------------------------------------------------
// Block-division drawings whose dimension chains and level column crowd
// (the dimension points of the condition file: counts of groups 0 and 1 on
// line 103, their x on 104-108 and 109-113, their y on 114-118 and
// 119-123; counts of groups 2 to 4 on line 187, their x on 188-202 and
// their y on 203-217, five lines of ten a group).

void set_dimension_group(VariedInput &v, int x_line, int y_line, const std::vector<double> &x,
                         const std::vector<double> &y) {
    set_from(v, kJkn, x_line, table_lines(x, 50, 10));
    set_from(v, kJkn, y_line, table_lines(y, 50, 10));
}

// caisson-quay with points a few centimetres apart at the front of every
// chain, so that values pushed along their rows would stand over the next
// step or far beyond the chain, and ten levels 5 cm apart near the bottom,
// which the level column could only push far from their levels.
VariedInput crowded_dimension_points(void) {
    VariedInput v = input("dimension-points-crowded", "examples/caisson-quay");
    set(v, kJkn, 103, "6,6");
    set_dimension_group(v, 104, 114, {0.0, 0.1, 0.2, 0.3, 0.45, 15.0}, std::vector<double>(6, 1.0));
    set_dimension_group(v, 109, 119, {-1.0, -0.95, -0.9, -0.85, 0.0, 16.0}, std::vector<double>(6, -12.0));
    set(v, kJkn, 187, "6,6,13");
    set_dimension_group(v, 188, 203, std::vector<double>(6, 16.0), {-12.0, -11.95, -11.9, -11.85, -11.8, 1.0});
    set_dimension_group(v, 193, 208, std::vector<double>(6, 16.0), {-12.0, -11.9, -11.8, -11.7, -6.0, 1.0});
    std::vector<double> levels = {3.0, 1.0, -12.0};
    for (int k = 0; k < 10; k++) levels.push_back(-11.0 - 0.05 * k);
    set_dimension_group(v, 198, 213, std::vector<double>(13, 0.0), levels);
    return v;
}

// caisson-quay with a level 3.2 m over the crown: within the frame at the
// section's scale, but its label would reach across the title strip.
VariedInput level_by_the_title_strip(void) {
    VariedInput v = input("level-by-the-title-strip", "examples/caisson-quay");
    set(v, kJkn, 187, "0,0,4");
    set(v, kJkn, 213, joined({3.0, 1.0, -12.0, 6.2, 0, 0, 0, 0, 0, 0}));
    return v;
}

}  // namespace

std::vector<VariedInput> varied_inputs(void) {
    std::vector<VariedInput> out;
    for (int subtype : {0, 2, 3, 4, 5, 6, 7}) out.push_back(caisson_footing(subtype));
    out.push_back(caisson_thin_layers());
    out.push_back(caisson_close_levels());
    out.push_back(caisson_slope("caisson-slope-20", 20.0));
    out.push_back(caisson_slope("caisson-slope-falling", -10.0));
    out.push_back(caisson_narrow_zones());
    out.push_back(caisson_out_of_base());
    out.push_back(caisson_thin_finite());
    out.push_back(caisson_many_cells());
    out.push_back(caisson_sections());
    for (int subtype : {1, 2}) out.push_back(lblock_toe(subtype));
    out.push_back(input("lblock-inclined", "tests/fixtures/quayplot/lblock-inclined"));
    out.push_back(lblock_thin_layers());
    for (int subtype : {2, 3}) out.push_back(cellular_footing(subtype));
    out.push_back(caisson_close_tides());
    VariedInput steep = input("embankment-steep", "examples/caisson-embankment");
    set_slope(steep, 40.0, 2);
    out.push_back(steep);
    VariedInput partial = caisson_narrow_zones();
    partial.name = "partial-narrow-zones";
    partial.from = "examples/caisson-partial-surcharge";
    out.push_back(partial);

    // Rising ground, the surcharge on its crest only.
    out.push_back(wedge("wedge-rising", {{4.0, 1.5, 0.0}, {10.0, 4.0, 0.0}, {40.0, 4.0, 20.0}}, 0, 13.0, 0.15));
    out.push_back(wedge("wedge-rising-virtual-back", {{4.0, 1.5, 0.0}, {10.0, 4.0, 10.0}, {40.0, 4.0, 20.0}}, 1,
                        13.0, 0.15));
    // Falling ground, loaded from the body out.
    out.push_back(wedge("wedge-falling", {{5.0, -0.5, 10.0}, {20.0, -2.0, 10.0}, {60.0, -2.0, 10.0}}, 0, 10.0, 0.0));
    // Broken ground of many short segments, each with its own load.
    std::vector<std::vector<double>> broken;
    for (int k = 0; k < 12; k++) {
        double x = 1.5 * (k + 1), y = (k % 3 == 0) ? 0.6 : (k % 3 == 1 ? 0.2 : 0.9);
        broken.push_back({x, y, 5.0 * (k % 4 + 1)});
    }
    broken.push_back({60.0, 0.9, 10.0});
    out.push_back(wedge("wedge-broken", broken, 0, 13.0, 0.2));
    out.push_back(wedge("wedge-broken-virtual-back", broken, 1, 0.0, 0.0));
    // A step up to a high plateau far out, loaded beyond it.
    out.push_back(wedge("wedge-step-far-load", {{8.0, 0.0, 0.0}, {9.0, 3.0, 0.0}, {20.0, 3.0, 0.0}, {60.0, 3.0, 30.0}},
                        0, 13.0, 0.15));

    // Sweep inputs, whole walls of their own or an example's wall under
    // conditions of their own (its block file kept).
    for (const char *name : {"thin-tiers", "point-names-close-planes", "root-of-negative-continued", "force-at-crown",
                             "wave-thin-thickness", "embankment-falling-ground", "point-letters-close",
                             "reaction-spread-leaning-back"}) {
        out.push_back(input(name, std::string("tests/fixtures/varied/") + name));
    }
    const std::pair<const char *, const char *> over[] = {{"embankment-thin-layers", "caisson-embankment"},
                                                          {"thin-layers-many-triangles", "caisson-partial-surcharge"},
                                                          {"reaction-pull-1500", "cellular-wave"},
                                                          {"reaction-pull-600", "block-wall-lblock"},
                                                          {"rwl-label-on-angle-mark", "caisson-partial-surcharge"}};
    for (const auto &[name, example] : over) {
        VariedInput v = input(name, std::string("examples/") + example);
        v.over = std::string("tests/fixtures/varied/") + name;
        out.push_back(v);
    }

    // Block-division drawings: crowded dimension chains and levels.
    out.push_back(crowded_dimension_points());
    out.push_back(level_by_the_title_strip());

    // Wedges whose subject a label once cut or whose figure came out too
    // small: water 5 m over the top of the back, over a virtual back with a
    // strip load at it, and through the dimension b; water half a metre
    // over loaded ground; an intensity beside a higher block; a virtual
    // back loaded at its top; a low slip angle by the heel under the water.
    out.push_back(wedge("wedge-water-over-top", {{5.0, 0.0, 10.0}, {25.0, 0.3, 10.0}, {60.0, 0.3, 10.0}}, 0, 20.0,
                        0.15));
    out.push_back(wedge("wedge-water-over-top-virtual-back", {{1.0, 0.0, 30.0}, {60.0, 0.0, 10.0}}, 1, 17.0, 0.15));
    out.push_back(wedge("wedge-water-through-dimension-b", {{60.0, 0.0, 10.0}}, 0, 18.3, 0.0));
    out.push_back(wedge("wedge-water-among-loads", {{3.0, 0.0, 20.0}, {60.0, 0.0, 20.0}}, 0, 15.5, 0.15));
    out.push_back(wedge("wedge-strip-beside-higher-load", {{1.0, 0.0, 10.0}, {60.0, 0.0, 30.0}}, 0, 13.0, 0.15));
    out.push_back(wedge("wedge-virtual-back-loaded-top", {{2.0, 0.0, 10.0}, {52.0, 10.0, 10.0}}, 1, 13.0, 0.15));
    out.push_back(wedge("wedge-low-slip-angle", {{5.0, 0.0, 10.0}, {25.0, 0.3, 10.0}, {60.0, 0.3, 10.0}}, 0, 2.0,
                        0.25));

    // Section drawings whose labels had to stay with what they label: the
    // block wall under ground falling at 20 degrees with R.W.L. high in the
    // upper soil, whose label left its layer; the caisson with R.W.L. just
    // under such a ground and a load of 30 kN/m2, its text off its line; the
    // cellular wall under a zone over another, the short last run's label
    // over the overlap's arrows.
    VariedInput falling = input("lblock-falling-ground-high-rwl", "examples/block-wall-lblock");
    set(falling, kJkn, 8, joined({2.0, -0.5, 1.711, 0, 0, 0, 0, 0}));
    set_slope(falling, -20.0, 4);
    out.push_back(falling);
    VariedInput under = input("caisson-rwl-under-falling-ground", "examples/caisson-quay");
    set(under, kJkn, 8, joined({1.8, 0.0, 1.73, 0, 0, 0, 0, 0}));
    set_each(under, kJkn, {{29, joined({30.0, 0, 0, 0})}, {30, joined({15.0, 0, 0, 0})}, {180, joined({30.0, 0, 0})},
                           {181, joined({15.0, 0, 0})}, {182, joined({30.0, 0, 0})}});
    set_slope(under, -20.0, 2);
    out.push_back(under);
    VariedInput overlap = input("cellular-zone-over-zone", "examples/cellular-wave");
    set_each(overlap, kJkn, {{27, joined({10.4, 18.6, 0, 0})}, {28, joined({999.0, 28.9, 0, 0})},
                             {29, joined({5.0, 30.0, 0, 0})}, {30, joined({2.5, 15.0, 0, 0})},
                             {180, joined({5.0, 30.0, 0})}, {181, joined({2.5, 15.0, 0})},
                             {182, joined({5.0, 30.0, 0})}});
    out.push_back(overlap);

    // The conversion drawings: a chain of surcharge pieces 2.0 | 1.0 | 1.0 |
    // 4.0 | ... m from three overlapping zones, pieces of 1.0, 0.5 .. 2.0 m
    // about the wall back, and R.W.L. half a metre under the ground at
    // H.W.L. (+2.5 against +3.0) under partial zones and under the
    // embankment.
    const struct {
        const char *name, *from, *x_from, *x_to, *q, *q_seismic;
    } zones[] = {
        {"conversion-crowded-chain", "caisson-partial-surcharge", "13.0,17.0,19.0", "18.0,23.0,999.0", "10.0,20.0,5.0",
         "5.0,10.0,2.5"},
        {"conversion-narrow-pieces", "caisson-quay", "14.7,15.55,17.55", "15.7,17.55,999.0", "5.0,35.0,10.0",
         "2.5,17.5,5.0"},
    };
    for (const auto &z : zones) {
        VariedInput v = input(z.name, std::string("examples/") + z.from);
        set_each(v, kJkn,
                 {{27, std::string(z.x_from) + ",0.0"}, {28, std::string(z.x_to) + ",0.0"}, {29, std::string(z.q) + ",0.0"},
                  {30, std::string(z.q_seismic) + ",0.0"}, {180, z.q}, {181, z.q_seismic}, {182, z.q}});
        out.push_back(v);
    }
    for (const char *example : {"caisson-partial-surcharge", "caisson-embankment"}) {
        VariedInput v = input(std::string("conversion-rwl-under-ground-") + example, std::string("examples/") + example);
        set(v, kJkn, 8, joined({2.5, 0.0, 0.6, 0.0, 0.0, 0.0, 0.0, 0.0}));
        out.push_back(v);
    }

    // Ground reaction drawings and continuous-calculation graphs: sweep
    // conditions over an example's block and check point files, whose labels
    // had left what they label (levels out of order or off their lines,
    // intensities far up their ordinates, values over the next interval of
    // their chains or on the wall's faces, a narrow shoulder's width beside
    // the wall face, the angle on its load direction, minima on the curves).
    const std::pair<const char *, const char *> reaction_labels[] = {
        {"reaction-levels-out-of-order", "caisson-quay"}, {"reaction-levels-crowded", "caisson-embankment"},
        {"reaction-narrow-shoulder", "cellular-wave"},    {"reaction-labels-crowded", "cellular-wave"},
        {"reaction-push-graph-minima", "cellular-wave"},  {"reaction-base-value-far-up", "cellular-wave"}};
    for (const auto &[name, example] : reaction_labels) {
        VariedInput v = input(name, std::string("examples/") + example);
        v.over = std::string("tests/fixtures/varied/") + name;
        out.push_back(v);
    }

    // Labels that a reader takes for another's, and a chain that lost its
    // ticks: on the cellular wall a crane load of 120 kN/m and a tractive
    // force of 35 kN/m on the crown 0.1 m apart (force case 0), whose names
    // and values crowd over each other's arrows; zones of 20 and 60 kN/m2
    // nested in a zone of 10 from x 13 on, 1.0 m each side of the inner
    // one, whose load values and width chain crowd the conversion drawing.
    VariedInput crane = input("crane-and-pull-on-crown", "examples/cellular-wave");
    set_each(crane, kJkn, {{230, joined({0.0, 35.0, 0.5, 2.8})}, {232, joined({120.0, 0.0, 0.4, 2.8})}});
    out.push_back(crane);
    VariedInput nested = input("conversion-nested-zones", "examples/caisson-partial-surcharge");
    set_each(nested, kJkn,
             {{27, joined({13.0, 14.0, 15.0, 0.0})}, {28, joined({999.0, 17.0, 16.0, 0.0})},
              {29, joined({10.0, 20.0, 60.0, 0.0})}, {30, joined({5.0, 10.0, 30.0, 0.0})},
              {180, joined({10.0, 20.0, 60.0})}, {181, joined({5.0, 10.0, 30.0})}, {182, joined({10.0, 20.0, 60.0})}});
    out.push_back(nested);

    // A wall crown 1.5 m above the cellular blocks' top: the dynamic water
    // drawings' level column reached into the title strip.
    VariedInput crown = input("crown-above-the-blocks", "examples/cellular-wave");
    set(crown, kJkn, 184, "4.3");
    out.push_back(crown);
    return out;
}

void write_varied_input(const VariedInput &v, const std::string &source_dir) {
    copy_folder_files(source_dir + "/" + v.from);
    if (!v.over.empty()) copy_folder_files(source_dir + "/" + v.over);
    if (!v.wedge && !file_exists("DT_PATH")) write_bytes("DT_PATH", "VARIED\r\n");
    for (const InputLine &l : v.lines) set_input_line(l.file, l.line, l.text);
}
