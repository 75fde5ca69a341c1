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

// The soil label of a group of backfill, kept out of the R.W.L. text: inside
// its range it moves to the middle of the larger part of the group on either
// side of R.W.L. A label that would still print over another text or stand
// on a line (thin groups, whose label is higher than the group is thick)
// moves down along the wall back to the first free place below it and below
// the label before (*below, its page x), so that the labels keep the order
// of their groups, or, with none there, up; a leader runs from the middle of
// its group at the wall's end of the label's room.
void soil_label(FILE *f, const SoilGroup &g, Lines *lines, int *below) {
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
    LabelSpot spot;
    spot.x = xm;
    spot.y = y;
    const LabelRule rule = section_label_rule(c, lines);
    if (!label_is_clear(f, text.c_str(), xm, y, c, c, 90, rule, false)) {
        int x = std::max(xm, *below) + c, at_y = y;
        if (find_label_place(f, text.c_str(), &x, &at_y, c, c, 90, 1, 0, rule)) {
            spot.x = x;
            spot.moved = true;
        } else {
            spot = place_label(f, text.c_str(), xm, y, c, c, 90, -1, 0, rule);
        }
    }
    write_label_among(f, text.c_str(), spot, c, c, 90, xm - c / 2, y, lines);
    *below = spot.x;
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
// (the ground line or its mark close above R.W.L.) or that would print over
// another moves down the page to the first free place, below its line, with
// a leader back to the line: above it stands the ground.
void draw_rwl(FILE *f, Lines *lines) {
    const int c = pzk_char_size[1], b4 = pzk_band_pos[4];
    const double rwl = water_levels[2];
    const PzkSegment l = rwl_line();
    pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
    std::string text = format_text("R.W.L %+8.3f", rwl);
    const int x = l.x1 - trunc_unit(0.2 * c), y = behind_face(rwl, b4 + (c / 2) * 16, 0, pzk_text_width(text.c_str(), c));
    LabelSpot spot = place_label(f, text.c_str(), x, y, c, c, 90, 1, 0, section_label_rule(c, lines));
    write_label_among(f, text.c_str(), spot, c, c, 90, l.x1, y, lines);
    draw_water_mark(f, l.x1, b4 + (c / 2) * 17 + 75, 1.5707963267948966);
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
    for (size_t i = 0; i < groups.size(); i++) {
        // A single-layer backfill is labelled before its lower boundary is
        // drawn; a group of a layered one after.
        if (backfill_single == 1) {
            soil_label(f, groups[i], &lines, &below);
            draw_boundary(f, boundaries[i]);
        } else {
            draw_boundary(f, boundaries[i]);
            soil_label(f, groups[i], &lines, &below);
        }
    }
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
