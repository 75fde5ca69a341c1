// The check-conditions drawing of a design case, "M_GZM{k}0.PZK": the whole
// section with every check point marked and listed with its coordinates, the
// block letters and level column, the ground line, R.W.L., the backfill soil
// along the wall back of the last check point, the embankment layers and the
// surcharge of the case.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/label_review.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/drawings/check_conditions_drawing.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/label_apart.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/case_summary.h"

namespace {

constexpr int kCharSize = 70;  // level column, table, letters, level and soil texts
constexpr double kSame = 0.0001;

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

std::string gzm0_title(void) {
    const char *head = sj("《 検 討 条 件 図 》 ");
    if (wave_mode == 1) {
        int t = wave_tide_index >= 0 && wave_tide_index <= 2 ? wave_tide_index : 0;
        std::string name = cut_cp932(wave_conditions.tide_name[t], 15);
        return format_text(sj("%s[引き波時 %s %+7.3fm]"), head, name.c_str(), wave_conditions.tide_level[t]);
    }
    return format_text("%s%s", head, case_titles[(2 * tide_index + seismic_index) & 3]);
}

// Page y where the level z meets the rear face of the wall, or the far side of
// the soil texts' band when it meets none.
int face_page_y(double z) {
    double x;
    if (find_section_face_x(z, &x) != 0) return pzk_band_pos[3];
    return sec_page_y(x);
}

// The page y of a text at the far end that runs from y toward smaller page
// y, its ink starting `lead` after y and `length` long, kept behind the
// wall's rear face at level z with a tenth of a character to spare: where
// surcharge zones end just behind the wall, the texts placed from the end of
// the section band would reach over it. It moves no further than keeps its
// ink inside the frame.
int behind_face(double z, int y, int lead, int length) {
    double x;
    if (find_section_face_x(z, &x) != 0) return y;
    const int c = pzk_char_size[1];
    const int clear = sec_page_y(x) - c / 10 + lead;
    return std::max(std::min(y, clear), PZK_LABEL_ROOM.y0 + length);
}

// The lines at the far end of the section, where the level and soil texts
// stand: the ground line and its mark, R.W.L. and its mark, the soil
// boundaries, the embankment layers and outline, and the surcharge drawn on
// the ground afterwards. The texts keep clear of them.
using Lines = std::vector<PzkSegment>;

void add(Lines &to, const Lines &more) { to.insert(to.end(), more.begin(), more.end()); }

// A group of backfill layers of one soil, from zt down to zb.
struct SoilGroup {
    double zt, zb;
    double gamma, gamma_sub, phi;
};

// The groups of backfill along the wall back of the check point: one group
// for a single-layer backfill; otherwise consecutive layers of the same soil
// (phi, wet and submerged unit weight within 0.0001) form one group.
std::vector<SoilGroup> backfill_groups(const CheckPoint &cp) {
    std::vector<SoilGroup> groups;
    const int n = clamp_count(cp.ep_count, 16);
    if (n < 1) return groups;
    if (backfill_single == 1) {
        groups.push_back({cp.ep_y[0], cp.ep_y[n - 1], backfill.gamma[0][0], backfill.gamma[0][1], backfill.phi[0]});
        return groups;
    }
    const BackfillSoil &s = cp.backfill;
    bool open = false;
    SoilGroup g{};
    for (int j = 0; j < n; j++) {
        bool is_last = j == n - 1;
        if (!is_last && std::fabs(cp.ep_y[j + 1] - cp.ep_y[j]) < kSame) continue;
        if (open && !is_last && std::fabs(s.phi[j] - g.phi) < kSame && std::fabs(s.gamma[j][0] - g.gamma) < kSame &&
            std::fabs(s.gamma[j][1] - g.gamma_sub) < kSame) {
            continue;
        }
        if (open) {
            g.zb = cp.ep_y[j];
            groups.push_back(g);
        }
        open = true;
        g = {cp.ep_y[j], 0.0, s.gamma[j][0], s.gamma[j][1], s.phi[j]};
    }
    return groups;
}

// A soil boundary from the rear face out to the end of the section band.
PzkSegment soil_boundary(double z) {
    const int x = sec_page_x(z);
    return {x, face_page_y(z), x, pzk_band_pos[4]};
}

void draw_boundary(FILE *f, const PzkSegment &l) { pzk_line(f, l.x1, l.y1, l.x2, l.y2, 1, 2); }

// The part of the page a soil group's label belongs in: between the levels
// of the group's top and bottom, behind the wall's rear face and below the
// ground line (its first line, from the wall-back top out to the far end).
struct SoilLayer {
    int top, bottom;    // page x of the group's top and bottom
    PzkSegment ground;  // the ground line
};

// The page x of the ground line at page y, held to the line's ends.
int ground_at(const PzkSegment &g, int y) {
    const int lo = std::min(g.y1, g.y2), hi = std::max(g.y1, g.y2);
    if (hi == lo) return std::min(g.x1, g.x2);
    const int at = std::min(std::max(y, lo), hi);
    return g.x1 + static_cast<int>(static_cast<long long>(g.x2 - g.x1) * (at - g.y1) / (g.y2 - g.y1));
}

double level_at(int page_x) { return sec_min_y + (SEC_ORIGIN_X - page_x) / pzk_scale; }

// True when a label's ink b stands within its layer: between the group's
// top and bottom, below the ground and behind the wall at the levels of
// its top, middle and bottom, a tenth of its height clear of each.
bool within_layer(const PzkBox &b, const SoilLayer &l) {
    const int clear = std::max(1, (b.x1 - b.x0) / 10);
    if (b.x0 < l.top + clear || b.x1 > l.bottom - clear) return false;
    if (b.x0 < ground_at(l.ground, b.y0) + clear || b.x0 < ground_at(l.ground, b.y1) + clear) return false;
    for (int x : {b.x0, (b.x0 + b.x1) / 2, b.x1}) {
        if (b.y1 > face_page_y(level_at(x)) - clear) return false;
    }
    return true;
}

// The reach of a soil label's leader from the middle of its group.
int soil_reach(int c) { return kLabelReachHeights * c; }

// The nearest place within `where` (a layer, or all the backfill below the
// ground) where the label is clear of the texts, the lines at the far end
// and the outlines of the blocks: at its size, else the largest smaller size
// down to half. Without a mark the places are taken by how far they lie
// from the place asked for (x, y), going from there toward the wall; with a
// mark (a label that must stand outside its layer) by the length of the
// leader from the mark (mx, my), within the label's reach. False where
// there is none.
bool find_soil_place(FILE *f, const char *text, int x, int y, const SoilLayer &where, const Lines &lines,
                     bool mark, int mx, int my, LabelSpot *spot, int *size) {
    const int c = pzk_char_size[1];
    Lines kept = lines;
    add(kept, block_outline_lines());
    struct Place {
        double far;
        int x, y;
    };
    const int reach = soil_reach(c);
    for (int tenths = 10; tenths >= kLabelLeastTenths; tenths--) {
        const int s = std::max(1, c * tenths / 10), step = std::max(1, s / 4);
        std::vector<Place> places;
        const int x_from = mark ? std::max(where.top + s, mx - reach) : where.top + s;
        const int x_to = mark ? std::min(where.bottom, mx + reach + s) : where.bottom;
        const int y_from = mark ? std::max(PZK_LABEL_ROOM.y0, my - reach) : y;
        for (int ax = x_from; ax <= x_to; ax += step) {
            for (int ay = y_from; pzk_text_box(text, ax, ay, s, s, 90).y1 <= PZK_LABEL_ROOM.y1; ay += step) {
                const PzkBox b = pzk_text_box(text, ax, ay, s, s, 90);
                if (b.y1 > where.ground.y1 && b.y1 > where.ground.y2) break;  // in front of the wall
                if (!within_layer(b, where)) continue;
                const double far = mark ? distance_to_box(b, mx, my) : std::hypot(ax - x, ay - y);
                if (!mark || far <= reach) places.push_back({far, ax, ay});
            }
        }
        std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) { return a.far < b.far; });
        const LabelRule rule = section_label_rule(s, &kept);
        for (const Place &p : places) {
            if (!label_is_clear(f, text, p.x, p.y, s, s, 90, rule, true) ||
                label_runs_into_text(f, text, p.x, p.y, s, s, 90)) {
                continue;
            }
            *spot = LabelSpot{p.x, p.y, mark};
            *size = s;
            return true;
        }
    }
    return false;
}

// The layer of group i, and the backfill below the ground as a whole.
SoilLayer group_layer(const std::vector<SoilGroup> &groups, size_t i, const PzkSegment &ground) {
    return {sec_page_x(groups[i].zt), sec_page_x(groups[i].zb), ground};
}

SoilLayer below_ground(const PzkSegment &ground) { return {std::min(ground.x1, ground.x2), PZK_LABEL_ROOM.x1, ground}; }

// True when a group is too thin for its label at the label's size c.
bool too_thin(const SoilLayer &l, int c) { return l.bottom - l.top < c + 2 * std::max(1, c / 10); }

// True when a label's ink b takes room in the layer of a group after group
// i that can hold its own label.
bool takes_later_room(const PzkBox &b, const std::vector<SoilGroup> &groups, size_t i, const PzkSegment &ground,
                      int c) {
    for (size_t j = i + 1; j < groups.size(); j++) {
        const SoilLayer l = group_layer(groups, j, ground);
        if (!too_thin(l, c / 2) && b.x0 < l.bottom && b.x1 > l.top) return true;
    }
    return false;
}

// The soil label of group i of the backfill, kept out of the R.W.L. text:
// inside its range it moves to the middle of the larger part of the group
// on either side of R.W.L. A label that would still print over another text
// or stand on a line moves down along the wall back to the first free place
// below it and below the label before (*below, its page x), so that the
// labels keep the order of their groups, or, with none there, up; a leader
// runs from the middle of its group at the wall's end of the label's room.
// A label stays in its own layer, below the ground: where that place leaves
// the layer (a slope that cuts the layer short at the far end, a label that
// would land on the next group's) it takes the nearest free place in its
// layer toward the wall, smaller where it must, and reads as the layer's
// without a leader. The label of a group too thin for it at half size (or
// whose layer is full) stands outside, at the free place below the ground
// nearest its group within a leader's reach; with may_wait, one that would
// take the room of a later group's label is not written yet (false), and is
// written once the later labels are.
bool soil_label(FILE *f, const std::vector<SoilGroup> &groups, size_t i, const PzkSegment &ground, Lines *lines,
                int *below, bool may_wait) {
    const SoilGroup &g = groups[i];
    const int c = pzk_char_size[1];
    const double rwl = water_levels[2];
    const int xr = sec_page_x(rwl);
    const int lo = xr - trunc_unit(1.6 * c), hi = xr + trunc_unit(1.2 * c) + 30;
    double z = (g.zt + g.zb) / 2;
    int xm = sec_page_x(z) + c / 2;
    if (xm >= lo && xm <= hi) {
        z = rwl - g.zb < g.zt - rwl ? (g.zt + rwl) / 2 : (rwl + g.zb) / 2;
        xm = sec_page_x(z) + c / 2;
    }
    std::string text = format_text(sj("     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ"), g.gamma, g.gamma_sub, g.phi);
    const int y = behind_face(z, pzk_band_pos[4] + (c / 2) * 35, pzk_text_width("     ", c), pzk_text_width(text.c_str(), c));
    const int mx = xm - c / 2, my = y;
    LabelSpot spot;
    spot.x = xm;
    spot.y = y;
    int size = c;
    const SoilLayer layer = group_layer(groups, i, ground), backfill = below_ground(ground);
    const LabelRule rule = section_label_rule(c, lines);
    const bool clear = label_is_clear(f, text.c_str(), xm, y, c, c, 90, rule, false);
    if (!clear) {
        int x = std::max(xm, *below) + c, at_y = y;
        if (find_label_place(f, text.c_str(), &x, &at_y, c, c, 90, 1, 0, rule)) {
            spot.x = x;
            spot.moved = true;
        } else {
            spot = place_label(f, text.c_str(), xm, y, c, c, 90, -1, 0, rule);
        }
    }
    const PzkBox box = pzk_text_box(text.c_str(), spot.x, spot.y, c, c, 90);
    bool in_layer = within_layer(box, layer);
    if (!in_layer && !(clear && too_thin(layer, c))) {
        in_layer = find_soil_place(f, text.c_str(), xm, y, layer, *lines, false, mx, my, &spot, &size);
        if (!in_layer) {
            if (may_wait && takes_later_room(box, groups, i, ground, c)) return false;
            // Outside its layer: where the walk left it unless that lies
            // beyond a leader's reach or above the ground.
            LabelSpot near;
            int s = c;
            if ((distance_to_box(box, mx, my) > soil_reach(c) || !within_layer(box, backfill)) &&
                find_soil_place(f, text.c_str(), xm, y, backfill, *lines, true, mx, my, &near, &s)) {
                spot = near;
                size = s;
            }
        }
    }
    write_label_among(f, text.c_str(), spot, size, size, 90, mx, my, lines);
    // Wherever the drawing's close has to move it, it stays there.
    const SoilLayer &part = in_layer ? layer : backfill;
    const PzkBox region = {part.top, PZK_LABEL_ROOM.y0, part.bottom, std::max(ground.y1, ground.y2)};
    const PzkBox ink = pzk_text_box(text.c_str(), spot.x, spot.y, size, size, 90);
    if (pzk_box_inside(ink, region)) note_label_region(f, region);
    *below = spot.x;
    return true;
}

Lines draw_ground(FILE *f, const CheckPoint &cp) {
    const double beta = backfill.beta * 3.141592653589793 / 180.0;
    Lines drawn;
    draw_ground_line(f, sec_page_x(cp.ep_y[0]), sec_page_y(cp.ep_x[0]), pzk_band_pos[4], beta, &drawn);
    return drawn;
}

PzkSegment rwl_line(void) {
    const int xr = sec_page_x(water_levels[2]);
    return {xr, face_page_y(water_levels[2]), xr, pzk_band_pos[4]};
}

Lines rwl_mark(void) {
    const int c = pzk_char_size[1];
    return water_mark_lines(sec_page_x(water_levels[2]), pzk_band_pos[4] + (c / 2) * 17 + 75, 1.5707963267948966);
}

// R.W.L. with its text above its far end. A text that a line runs through
// (the ground line, its mark or the load close above R.W.L.) or that would
// print over another keeps to its level line: it slides along the line
// toward the wall, above it or below it, to the nearest free place (smaller
// where it must), and still reads as the line's; the water mark stays at
// the line's far end. Only where the line has no such place does it move
// down the page to the first free place, with a leader back to the line.
void draw_rwl(FILE *f, Lines *lines) {
    const int c = pzk_char_size[1], b4 = pzk_band_pos[4];
    const double rwl = water_levels[2];
    const PzkSegment l = rwl_line();
    pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
    std::string text = format_text("R.W.L %+8.3f", rwl);
    const int x = l.x1 - trunc_unit(0.2 * c), y = behind_face(rwl, b4 + (c / 2) * 16, 0, pzk_text_width(text.c_str(), c));
    const LabelRule rule = section_label_rule(c, lines);
    LabelSpot spot{x, y, false};
    int size = c;
    bool on_line = true;
    const int mark_y = b4 + (c / 2) * 17 + 75;
    if (!label_is_clear(f, text.c_str(), x, y, c, c, 90, rule, false)) {
        // Along the line from its far end (or the place asked for, where
        // the text stands past it) to a tenth of a character before the
        // wall's face, and no further than a leader's reach from its water
        // mark, clear of the outlines too.
        Lines kept = *lines;
        add(kept, block_outline_lines());
        const PzkBox asked = pzk_text_box(text.c_str(), x, y, c, c, 90);
        const int from = std::min(asked.y0, std::min(l.y1, l.y2));
        const int to = std::min(std::max(l.y1, l.y2) - c / 10, mark_y + kLabelReachHeights * c + (asked.y1 - asked.y0));
        if (!place_on_level_line(f, text.c_str(), l.x1, x, y, c, from, to, &kept, &spot, &size)) {
            spot = place_label(f, text.c_str(), x, y, c, c, 90, 1, 0, rule);
            on_line = false;
        }
    }
    write_label_among(f, text.c_str(), spot, size, size, 90, l.x1, y, lines);
    if (on_line) note_label_region(f, {l.x1 - 2 * c, PZK_LABEL_ROOM.y0, l.x1 + 2 * c, std::max(l.y1, l.y2)});
    draw_water_mark(f, l.x1, mark_y, 1.5707963267948966);
}

// Page y where the embankment layer top t meets the embankment outline: at an
// outline point on that level (the last one), else where the first outline
// edge crosses the level, else a fixed distance into the soil band.
int embankment_start_y(double t) {
    const int n = clamp_count(embank_outline.count, 16);
    for (int j = n - 1; j >= 0; j--) {
        if (std::fabs(embank_outline.y[j] - t) < kSame) return sec_page_y(embank_outline.x[j]);
    }
    // The level line spans the outline with a metre to spare, wherever the
    // section lies.
    double lo = 0, hi = 0;
    for (int j = 0; j < n; j++) {
        if (j == 0 || embank_outline.x[j] < lo) lo = embank_outline.x[j];
        if (j == 0 || embank_outline.x[j] > hi) hi = embank_outline.x[j];
    }
    for (int j = 0; j + 1 < n; j++) {
        double px, py;
        if (intersect_lines(embank_outline.x[j], embank_outline.y[j], embank_outline.x[j + 1], embank_outline.y[j + 1],
                            lo - 1.0, t, hi + 1.0, t, &px, &py) == 0) {
            return sec_page_y(px);
        }
    }
    return pzk_band_pos[4] + (pzk_char_size[1] / 2) * 12;
}

int embankment_layers(void) { return embank_shape_mode != 0 ? clamp_count(embank_layer_count, 5) : 0; }

PzkSegment embankment_line(int i) {
    const double t = embank_layers[i].top;
    const int xi = sec_page_x(t);
    return {xi, embankment_start_y(t), xi, pzk_band_pos[4]};
}

// The outline of the embankment as draw_section_blocks draws it.
Lines embankment_outline(void) {
    Lines lines;
    if (embank_shape_mode != 1) return lines;
    const int n = clamp_count(embank_outline.count, 16);
    for (int j = 0; j + 1 < n; j++) {
        lines.push_back({sec_page_x(embank_outline.y[j]), sec_page_y(embank_outline.x[j]),
                         sec_page_x(embank_outline.y[j + 1]), sec_page_y(embank_outline.x[j + 1])});
    }
    return lines;
}

// The embankment layers: each top's level line with its elevation above the
// line's far end, and the layer's unit weights between its top and the next.
// An elevation that would print over another text or stand on a line (tops
// close together, a load on the crest) moves on along its line past its end,
// into the room left at the end of the bands, where it still reads as the
// line's; with no room there, to the nearest free place with a leader. A
// layer's weights that would do so move along the page to the nearer free
// place, with a leader back to the middle of the layer.
void draw_embankment_layers(FILE *f, const CheckPoint &cp, Lines *lines) {
    const int c = pzk_char_size[1], b4 = pzk_band_pos[4];
    const int layers = embankment_layers();
    const LabelRule rule = section_label_rule(c, lines);
    for (int i = 0; i < layers; i++) {
        const double t = embank_layers[i].top;
        const PzkSegment l = embankment_line(i);
        const int xi = l.x1;
        pzk_line(f, l.x1, l.y1, l.x2, l.y2, 1, 2);
        std::string level = format_text("%+8.3f", t);
        const int ly = b4 + (c / 2) * 10;
        LabelSpot at = place_label(f, level.c_str(), xi - trunc_unit(0.2 * c), ly, c, c, 90, 0, -1, rule);
        if (label_is_clear(f, level.c_str(), at.x, at.y, c, c, 90, rule, at.moved)) {
            at.moved = false;
        } else {
            // No free place along its line: the nearest anywhere, with a
            // leader back to the line's end.
            static const LabelWay kAround[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            at = walk_label_in_room(f, level.c_str(), xi - trunc_unit(0.2 * c), ly, c, c, 90, kAround, 4, rule);
        }
        write_label(f, level.c_str(), at, c, c, 90, xi, ly);
        const int xn = i + 1 < layers ? sec_page_x(embank_layers[i + 1].top) : sec_page_x(cp.ep_y[0]);
        std::string text = format_text(sj("γ=%5.2f,γ'=%5.2f"), embank_layers[i].gamma, embank_layers[i].gamma_sub);
        const int gy = b4 + (c / 2) * 18;
        LabelSpot g =
            place_label_nearer(f, text.c_str(), (xi + xn) / 2 + trunc_unit(0.5 * c), gy, c, c, 90, 1, 0, rule);
        write_label_among(f, text.c_str(), g, c, c, 90, (xi + xn) / 2, gy, lines);
    }
}

}  // namespace

int recenter_gzm0_bands(void) {
    const int c0 = pzk_char_size[0], c1 = pzk_char_size[1];
    pzk_band_width[0] = (c0 / 2) * 19 + 150;
    pzk_band_width[1] = 200;
    pzk_band_width[2] = trunc_unit((sec_max_x - sec_min_x) * pzk_scale);
    pzk_band_width[3] = (c1 / 2) * 35;
    pzk_band_width[4] = (c0 / 2) * 23;
    int sum = 0;
    for (int i = 0; i < 5; i++) sum += pzk_band_width[i];
    // Centred in the 5700 units between page y 400 and 6100.
    pzk_band_pos[0] = 6100 - (5700 - sum) / 2;
    stack_bands(5);
    return 0;
}

int layout_gzm0(void) {
    pzk_char_size[0] = kCharSize;
    pzk_char_size[1] = kCharSize;
    const int c0 = pzk_char_size[0], c1 = pzk_char_size[1];
    // Nothing behind the rear of the blocks: room for the soil texts beside
    // the section, and the stack centred; otherwise the texts stand behind
    // the wall inside a wider section band.
    const bool compact = wall_max_x >= sec_max_x;
    pzk_band_width[0] = (c0 / 2) * 19 + 150;
    pzk_band_width[1] = 100;
    pzk_band_width[3] = compact ? (c1 / 2) * 35 : 0;
    pzk_band_width[4] = (c0 / 2) * 22;
    pzk_band_width[2] = 5700 - (pzk_band_width[0] + pzk_band_width[1] + pzk_band_width[3] + pzk_band_width[4]);
    pzk_band_pos[0] = 6100;
    stack_bands(5);
    int fit = fit_section_scale(1);
    if (fit == 0 && compact) recenter_gzm0_bands();
    return fit;
}

int draw_check_point_table(FILE *f) {
    const int c = pzk_char_size[0];
    const int pitch = c + 10;
    int x = 400 + pitch;
    const int y = 300 + (c / 2) * 23;
    pzk_line(f, x, 300, x, y, 0, 2);
    pzk_text(f, x - 5, y - c / 2, c, c, 90, sj("検 討 点"));
    for (int i = 0; i < clamp_count(check_point_count, 15); i++) {
        const CheckPoint &cp = check_points[i];
        x += pitch;
        pzk_line(f, x, 300, x, y, 0, 2);
        std::string row = point_label_mode != 0 ? format_text("%s%d(%7.3f,%7.3f)", point_prefix, i + 1, cp.x, cp.y)
                                                : format_text(sj(" %c点(%7.3f,%7.3f)"), 'a' + i, cp.x, cp.y);
        // A row longer than the table (a long point prefix, a two-digit
        // number) takes the largest smaller size that ends within the frame.
        const int size = fit_text_size(row.c_str(), c, y - c / 2 - 300);
        pzk_text(f, x - 5, y - c / 2, size, size, 90, row.c_str());
        const int px = sec_page_x(cp.y), py = sec_page_y(cp.x);
        pzk_circle(f, px, py, c / 4, 2);
        // The point's name beside its mark, on the sea side, short of the
        // level column. A numbered name that reaches into the column's
        // leaders there (a narrow gap before the column) takes the largest
        // smaller size down to half at which it ends before them. Marks close
        // together (check planes a few centimetres apart) would print their
        // names over one another: a later one moves on out to sea, or else
        // down along the wall (up where no room is left below), with a leader
        // back to its mark.
        std::string label = point_label_mode != 0 ? format_text("%s%d", point_prefix, i + 1)
                                                  : std::string(1, static_cast<char>('a' + i));
        const PzkBox sea = {PZK_LABEL_ROOM.x0, PZK_LABEL_ROOM.y0, PZK_LABEL_ROOM.x1, pzk_band_pos[1]};
        // A smaller name starts where the name of its size would, clear of
        // the mark.
        const int asked_y = point_label_mode != 0 ? py + trunc_unit(2.8 * c) : py + trunc_unit(1.3 * c);
        const int start = asked_y - pzk_text_width(label.c_str(), c);
        int s = c;
        while (s > c / 2 && start + pzk_text_width(label.c_str(), s) > sea.y1) s--;
        const int lx = point_label_mode != 0 ? px + s / 2 : px + s / 4;
        const int ly = s == c ? asked_y : start + pzk_text_width(label.c_str(), s);
        LabelRule rule = section_label_rule(s, nullptr, sea);
        static const LabelWay kOutDownUp[3] = {{0, 1}, {1, 0}, {-1, 0}};
        auto place = [&](void) {
            LabelSpot at;
            for (const LabelWay &way : kOutDownUp) {
                at = place_label_in_room(f, label.c_str(), lx, ly, s, s, 90, &way, 1, rule);
                if (label_is_clear(f, label.c_str(), at.x, at.y, s, s, 90, rule, at.moved) &&
                    !label_runs_into_text(f, label.c_str(), at.x, at.y, s, s, 90)) {
                    break;
                }
            }
            return at;
        };
        LabelSpot spot = place();
        // The marks of the points after it, drawn later: where the name
        // would stand over one, they count (by their boxes) and it is placed
        // again.
        std::vector<PzkTextInk> later;
        bool over_later = false;
        const PzkBox cell = pzk_text_box(label.c_str(), spot.x, spot.y, s, s, 90);
        for (int j = i + 1; j < clamp_count(check_point_count, 15); j++) {
            const int qx = sec_page_x(check_points[j].y), qy = sec_page_y(check_points[j].x), r = c / 4;
            later.push_back(mark_ink({qx - r, qy - r, qx + r, qy + r}));
            over_later = over_later || pzk_circle_crosses(cell, qx, qy, r);
        }
        if (over_later) {
            rule.ahead = &later;
            spot = place();
        }
        write_label(f, label.c_str(), spot, s, s, 90, px, py);
    }
    pzk_line(f, 400, y, x, y, 0, 2);
    return 0;
}

int draw_gzm0_levels(int point, FILE *f) {
    if (point < 0 || point >= 15) return 0;
    const CheckPoint &cp = check_points[point];
    Lines lines = draw_ground(f, cp);
    const PzkSegment ground = lines.front();
    // Everything drawn at the far end, the load on the ground included, is
    // known before the first text there is placed.
    const std::vector<SoilGroup> groups = backfill_groups(cp);
    Lines boundaries;
    for (const SoilGroup &g : groups) boundaries.push_back(soil_boundary(g.zb));
    add(lines, boundaries);
    lines.push_back(rwl_line());
    add(lines, rwl_mark());
    for (int i = 0; i < embankment_layers(); i++) lines.push_back(embankment_line(i));
    add(lines, embankment_outline());
    scale_surcharge_arrows();
    if (surch_arrow_scale != 0.0) add(lines, surcharge_lines());

    draw_rwl(f, &lines);
    int below = 0;
    std::vector<size_t> waiting;
    for (size_t i = 0; i < groups.size(); i++) {
        // A single-layer backfill is labelled before its lower boundary is
        // drawn; a group of a layered one after.
        if (backfill_single == 1) {
            soil_label(f, groups, i, ground, &lines, &below, false);
            draw_boundary(f, boundaries[i]);
        } else {
            draw_boundary(f, boundaries[i]);
            if (!soil_label(f, groups, i, ground, &lines, &below, true)) waiting.push_back(i);
        }
    }
    // The labels of thin groups, outside their layers with leaders, in the
    // room the others left.
    below = 0;
    for (size_t i : waiting) soil_label(f, groups, i, ground, &lines, &below, false);
    draw_embankment_layers(f, cp, &lines);
    return 0;
}

int draw_gzm0(void) {
    const int option = read_drawing_option();
    char name[32];
    snprintf(name, sizeof name, "M_GZM%1d0.PZK", case_number());
    FILE *f = begin_section_drawing(name, gzm0_title().c_str(), false);
    calc_section_bbox(1);
    // A section without a usable scale (no block in use, no check point) is
    // left out: title and frame alone; so is a drawing whose writing is
    // dropped (a level of the continuous calculation that a later level
    // writes again).
    if (layout_gzm0() == 0 && check_point_count >= 1 && !output_discarded(f)) {
        draw_check_point_table(f);
        draw_section_blocks(f, SEC_ORIGIN_X, pzk_band_pos[2], 1);
        draw_level_column(-1, f);
        draw_gzm0_levels(clamp_count(check_point_count, 15) - 1, f);
        scale_surcharge_arrows();
        if (surch_arrow_scale != 0.0) draw_surcharge(f);
    }
    finish_section_drawing(f, name, option);
    return 0;
}
