// The external-force summary drawings of a design case, "M_GZM{k}{P}.PZK", one
// per check point: the section with its block letters and level column and,
// on the same elevation scale, the earth-pressure diagram with its layer
// values and thicknesses, the residual water pressure diagram (or why there is
// none) and the other external forces of the case as arrows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/external_force_drawing.h"
#include "wallcalc/drawings/label_apart.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/case_summary.h"
#include "wallcalc/driver/plane_work.h"

double gzm_pres_max;
double gzm_pres_scale;

namespace {

// Character sizes: level column, block letters, triangle numbers, pressure
// values, layer thicknesses, residual water notes and numbers, its values.
constexpr int kGzmCharSize[7] = {70, 70, 60, 70, 70, 60, 70};

// Character size of the values and names of the other external forces.
constexpr int kForceTextSize = 50;

// Layers thinner than this are not drawn.
constexpr double kThinLayer = 0.0001;

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

std::string pressure_text(double p) { return format_text("%7.3f kN/m\\U2", p); }

std::string gzm_title(int i) {
    const CheckPoint &cp = check_points[i];
    // The check point's letter in its full-width form.
    const char letter[3] = {static_cast<char>(0x82), static_cast<char>(0x81 + i), '\0'};
    const char *head = sj("《 外 力 総 括 図 》 ");
    if (wave_mode == 1) {
        int t = wave_tide_index >= 0 && wave_tide_index <= 2 ? wave_tide_index : 0;
        std::string name = cut_cp932(wave_conditions.tide_name[t], 15);
        if (point_label_mode != 0) {
            return format_text(sj("%s引き波時 %s 〈 %s%d %+7.3lf m 〉"), head, name.c_str(), point_prefix, i + 1, cp.y);
        }
        return format_text(sj("%s引き波時 %s 〈 %s点 %+7.3lf m 〉"), head, name.c_str(), letter, cp.y);
    }
    const char *title = case_titles[(2 * tide_index + seismic_index) & 3];
    if (point_label_mode != 0) return format_text(sj("%s%s 〈 %s%d %+7.3lf m 〉"), head, title, point_prefix, i + 1, cp.y);
    return format_text(sj("%s%s 〈 %s点 %+7.3lf m 〉"), head, title, letter, cp.y);
}

// Layer k of the check point has a thickness worth drawing.
bool layer_drawn(const CheckPoint &cp, int k) { return std::fabs(cp.ep_y[k] - cp.ep_y[k + 1]) >= kThinLayer; }

}  // namespace

void set_gzm_layout(void) {
    for (int i = 0; i < 7; i++) pzk_char_size[i] = kGzmCharSize[i];
    const int *c = pzk_char_size;
    pzk_band_width[0] = (19 * c[0]) / 2 + 150;  // level column
    pzk_band_width[1] = 30;
    pzk_band_width[3] = 200;
    pzk_band_width[4] = trunc_unit(3.2 * c[4]) + 40;  // layer thicknesses
    pzk_band_width[5] = 800;                          // earth-pressure diagram
    pzk_band_width[6] = (16 * c[3]) / 2;              // earth-pressure values
    pzk_band_width[7] = 200;
    pzk_band_width[8] = 350;                          // residual water diagram
    pzk_band_width[9] = (15 * c[6]) / 2;              // residual water values
    int others = 0;
    for (int i = 0; i < 10; i++) {
        if (i != 2) others += pzk_band_width[i];
    }
    pzk_band_width[2] = 5700 - others;  // the section
    pzk_band_pos[0] = 6100;
    stack_bands(10);
}

int scale_gzm_pressure(int point) {
    const CheckPoint &cp = check_points[point];
    // The largest intensity by magnitude: an intensity that came out
    // negative (a root of a negative value answered with its default) is
    // drawn on the other side of the base line to the same scale, so that no
    // diagram runs off the sheet.
    gzm_pres_max = -9999.9;
    for (int k = 0; k + 1 < clamp_count(cp.ep_count, 16); k++) {
        for (int j = 0; j < 2; j++) {
            if (std::fabs(d[point].p[k][j]) > gzm_pres_max) gzm_pres_max = std::fabs(d[point].p[k][j]);
        }
    }
    // Given earth-pressure forces leave the intensities empty, and a diagram
    // without an intensity has no scale: no diagram is drawn then.
    gzm_pres_scale = gzm_pres_max > 0.0 && ep_input_mode != 2 ? 800.0 / gzm_pres_max : 0.0;
    return 0;
}

namespace {

// A triangle number at its centroid (cx, cy). Where it would print over a
// text (the numbers of the triangles of a thin layer, which all but share one
// point), it moves along its triangle toward the pressure line, or, with no
// room there within the diagram's band (page y from band_from to band_to),
// along the wall to the nearer free place in the band, with a leader back to
// the centroid. A number on a line of the diagram (a sliver's own outline,
// the diagonal between two triangles) leaves it at the drawing's close, the
// diagram being drawn whole, to the nearest free place in the band.
void triangle_number(FILE *f, int n, int cx, int cy, int c, int band_from, int band_to) {
    char num[16];
    snprintf(num, sizeof num, "%d", n);
    const int len = static_cast<int>(strlen(num));
    const int x = cx + c / 2, y = cy + (len * c) / 4;
    const PzkBox band = {PZK_LABEL_ROOM.x0, band_from, PZK_LABEL_ROOM.x1, band_to};
    const LabelRule rule = section_label_rule(c, nullptr, band);
    // A number that would run into another end to end, the two read as one,
    // moves too. A number on a centroid at the base line of the band (a
    // sliver of a triangle) walks from its place brought inside the band.
    static const LabelWay kToLine[1] = {{0, -1}}, kAlongWall[2] = {{1, 0}, {-1, 0}};
    LabelSpot spot{x, y, false};
    if (!label_is_clear(f, num, x, y, c, c, 90, rule, false) || label_runs_into_text(f, num, x, y, c, c, 90)) {
        spot = walk_label_in_room(f, num, x, y, c, c, 90, kToLine, 1, rule);
        if (!spot.moved || !label_is_clear(f, num, spot.x, spot.y, c, c, 90, rule, true)) {
            spot = walk_label_in_room(f, num, x, y, c, c, 90, kAlongWall, 2, rule);
        }
    }
    write_label(f, num, spot, c, c, 90, cx, cy);
    // Wherever the drawing's close has to move it (off a line of its
    // diagram), it stays in the diagram's band.
    if (pzk_box_inside(pzk_text_box(num, spot.x, spot.y, c, c, 90), band)) note_label_region(f, band);
}

}  // namespace

namespace {

// A value of the chain of layer thicknesses (along page x from x_top to
// x_end) that finds no free place over its own interval: past an end of the
// chain, in its row, the first free place from that end outward; of the
// two ends the one whose place lies nearer the interval's middle mid. Never
// over the interval of another layer, where it would read as that layer's.
// Not moved where neither end has one.
LabelSpot beyond_chain(FILE *f, const char *text, int mid, int row, int x_top, int x_end, int c, const LabelRule &rule) {
    const PzkBox b = pzk_text_box(text, 0, 0, c, c, 180);
    const int centre = (b.x0 + b.x1) / 2;
    LabelSpot best{mid, row, false};
    double best_far = 0.0;
    for (int end : {x_top, x_end}) {
        const int dx = end == x_top ? -1 : 1;
        int x = end - centre + dx, y = row;
        if (!find_label_place_apart(f, text, &x, &y, c, c, 180, dx, 0, rule)) continue;
        const double far = std::abs(x + centre - mid);
        if (!best.moved || far < best_far) {
            best = LabelSpot{x, y, true};
            best_far = far;
        }
    }
    return best;
}

}  // namespace

int draw_gzm_earth_pressure(int point, FILE *f) {
    if (!(gzm_pres_scale > 0.0)) return 0;
    const CheckPoint &cp = check_points[point];
    const DkPlane &dk = d[point];
    const int layers = clamp_count(cp.ep_count, 16) - 1;
    std::vector<int> drawn;
    for (int k = 0; k < layers; k++) {
        if (layer_drawn(cp, k)) drawn.push_back(k);
    }
    if (drawn.empty()) return 0;  // no layer of any thickness: no base line to draw on
    const int first = drawn.front(), last = drawn.back();

    const int b = pzk_band_pos[5];
    const double s = gzm_pres_scale;
    const int c2 = pzk_char_size[2], c3 = pzk_char_size[3], c4 = pzk_char_size[4];
    const int x_top = sec_page_x(cp.ep_y[first]);
    pzk_line(f, sec_page_x(cp.ep_y[layers]), b, x_top, b, 0, 1);
    pzk_line(f, x_top, b, x_top, b - trunc_unit(dk.p[first][0] * s), 0, 1);

    const int e = b - trunc_unit(gzm_pres_max * s) - trunc_unit(1.5 * c3);
    const int push = trunc_unit(1.6 * c3);
    const int shift = trunc_unit(0.2 * c3);
    const int beside = trunc_unit(1.2 * c3);

    // The value labels down their column, in the order they are drawn: the
    // first layer's top value, each bottom value pushed on 1.6 characters past
    // the label before it when closer, and a top value where the intensity
    // jumps written just beside the bottom value above it. Each place is the
    // page x its leader reaches (a jump's text has none). Labels pushed on past
    // the frame's lower edge are pulled back up, their leaders bent to them.
    const int n = static_cast<int>(drawn.size());
    std::vector<int> top_at(n, -1), bottom_at(n, -1), at, gap;  // gap[j]: least room from label j to j + 1
    auto add = [&](int place, int room_before) {
        if (!at.empty()) gap.push_back(room_before);
        at.push_back(place);
        return static_cast<int>(at.size()) - 1;
    };
    int q = 0;  // page x of the previous value label, as the push compares it
    for (int i = 0; i < n; i++) {
        const int k = drawn[i];
        const int x0 = sec_page_x(cp.ep_y[k]), x1 = sec_page_x(cp.ep_y[k + 1]);
        int room = push;  // from this layer's top value, or the label before, to its bottom value
        if (k == first) {
            top_at[i] = add(x0, push);
            q = x0 - shift;
            room = push - shift;
        } else if (k > 0 && dk.p[k][0] != dk.p[k - 1][1]) {
            q += beside;
            top_at[i] = add(q, beside);
        }
        const int g = x1 - q < push ? q + push : x1;
        bottom_at[i] = add(g, room);
        q = g;
    }
    hold_column_in_frame(at.data(), gap.data(), static_cast<int>(at.size()), LABEL_COLUMN_LOWEST,
                         PZK_LABEL_ROOM.x0 + push);

    // The ticks of the thickness dimensions: long ones at both ends of the
    // chain, short ones between its layers (tick i at the top of drawn layer
    // i, tick n at the bottom of the last).
    std::vector<PzkSegment> ticks;
    const int tick_from = b + trunc_unit(0.1 * c4), tick_long = b + trunc_unit(3.2 * c4) + 50, tick_short = b + 2 * c4 + 15;
    for (int i = 0; i < n; i++) {
        const int x0 = sec_page_x(cp.ep_y[drawn[i]]);
        ticks.push_back({x0, tick_from, x0, i == 0 ? tick_long : tick_short});
    }
    const int x_end = sec_page_x(cp.ep_y[last + 1]);
    ticks.push_back({x_end, tick_from, x_end, tick_long});

    int num = 0;
    int h_prev = 0;     // third page y of the previous bottom-value leader
    int r = 0;          // anchor of the last thickness text kept in its row
    for (int i = 0; i < n; i++) {
        const int k = drawn[i];
        const int x0 = sec_page_x(cp.ep_y[k]);
        const int x1 = sec_page_x(cp.ep_y[k + 1]);
        const int y0 = b - trunc_unit(s * dk.p[k][0]);
        const int y1 = b - trunc_unit(s * dk.p[k][1]);
        pzk_line(f, x0, b, x0, y0, 0, 1);
        pzk_line(f, x0, y0, x1, y1, 0, 1);
        pzk_line(f, x1, y1, x1, b, 0, 1);
        pzk_line(f, x1, b, x0, y0, 1, 1);

        // Triangle numbers at the centroids, the upper triangle first.
        if (dk.p[k][0] != 0.0) triangle_number(f, ++num, (2 * x0 + x1) / 3, (2 * b + y0) / 3, c2, e, b);
        if (dk.p[k][1] != 0.0) triangle_number(f, ++num, (x0 + 2 * x1) / 3, (y0 + y1 + b) / 3, c2, e, b);

        // Top value: with a leader for the first layer (bent to its place
        // when the column was pulled back into the frame); beside the
        // previous bottom value when the intensity jumps at the layer
        // boundary.
        if (k == first) {
            const int g = at[static_cast<size_t>(top_at[i])];
            int ya = e - c3 / 2, yb = e - c3 / 2 - (14 * c3) / 2;
            pzk_line(f, x0, y0 - c3, x0, e, 0, 1, PZK_LEADER);
            pzk_line(f, x0, e, g, ya, 0, 1, PZK_LEADER);
            pzk_line(f, g, ya, g, yb, 0, 1, PZK_LEADER);
            pzk_text(f, g - shift, e - c3 / 2 - c3 / 2, c3, c3, 90, pressure_text(dk.p[k][0]).c_str());
        } else if (top_at[i] >= 0) {
            pzk_text(f, at[static_cast<size_t>(top_at[i])], h_prev - c3 / 2, c3, c3, 90, pressure_text(dk.p[k][0]).c_str());
        }

        // Bottom value: its leader clears the larger intensity at the
        // boundary and bends to the label's place down the column.
        int start = y1 - c3;
        if (k < layers - 1 && dk.p[k][1] < dk.p[k + 1][0]) start = b - trunc_unit(s * dk.p[k + 1][0]) - c3;
        const int g = at[static_cast<size_t>(bottom_at[i])];
        pzk_line(f, x1, start, x1, e, 0, 1, PZK_LEADER);
        pzk_line(f, x1, e, g, e - c3 / 2, 0, 1, PZK_LEADER);
        pzk_line(f, g, e - c3 / 2, g, e - c3 / 2 - (14 * c3) / 2, 0, 1, PZK_LEADER);
        pzk_text(f, g - shift, e - c3 / 2 - c3 / 2, c3, c3, 90, pressure_text(dk.p[k][1]).c_str());
        h_prev = e - c3 / 2;

        // Layer thickness: a two-headed arrow, or a plain line when short;
        // its text moves one row out when it would run into the one above.
        const int dim_y = b + c4;
        if (x1 - x0 > 100) {
            pzk_arrow(f, x0, dim_y, x1, dim_y, 50, 30, 2, PZK_DIMENSION);
        } else {
            pzk_line(f, x0, dim_y, x1, dim_y, 0, 1, PZK_DIMENSION);
        }
        char h_text[32];
        snprintf(h_text, sizeof h_text, "%1.3lf", dk.h[k]);
        const int w = (static_cast<int>(strlen(h_text)) * c4) / 2;
        const int anchor = x1 - ((x1 - x0) - w) / 2;
        const int row1 = b + c4 + 40, row2 = row1 + trunc_unit(1.2 * c4);
        int row = row1;
        if (k != first) {
            if (anchor - w - c4 / 2 <= r) {
                row = row2;
            } else {
                r = anchor;
            }
        } else {
            r = anchor;
        }
        // A text that would still print over another, or that a tick runs
        // through (a layer thinner than its value), takes the outer row,
        // which the ticks between the layers do not reach. Failing that (the
        // long tick at an end of the chain, thin layers side by side) it
        // moves along the dimension column in that row, out past the end of
        // the chain for the first and the last layer, else to the nearer
        // free place, with a leader back to its dimension.
        LabelSpot spot;
        spot.x = anchor;
        spot.y = row;
        // A text that would run into another end to end reads as one number
        // with it: it moves the same way.
        const LabelRule rule = section_label_rule(c4, &ticks);
        auto reads = [&](int at_y) {
            return label_is_clear(f, h_text, anchor, at_y, c4, c4, 180, rule, false) &&
                   !label_runs_into_text(f, h_text, anchor, at_y, c4, c4, 180);
        };
        if (!reads(row)) {
            if (row == row1 && reads(row2)) {
                spot.y = row2;
            } else {
                const int out = n == 1 ? 0 : (i == 0 ? -1 : (i == n - 1 ? 1 : 0));
                const LabelWay outward[1] = {{out, 0}};
                LabelSpot along;
                if (out != 0) along = walk_label_in_room(f, h_text, anchor, row2, c4, c4, 180, outward, 1, rule);
                if (!along.moved) along = beyond_chain(f, h_text, (x0 + x1) / 2, row2, x_top, x_end, c4, rule);
                if (along.moved) spot = along;
            }
        }
        write_label(f, h_text, spot, c4, c4, 180, (x0 + x1) / 2, dim_y);
        // It stands over its own interval of the chain, or past one of the
        // chain's ends, in the dimension's band.
        note_dimension_value(f, {x0, dim_y, x1, dim_y}, {x_top, dim_y, x_end, dim_y});
        note_label_region(f, {PZK_LABEL_ROOM.x0, b, PZK_LABEL_ROOM.x1, pzk_band_pos[4] + c4});
        const PzkSegment &tick = ticks[static_cast<size_t>(i)];
        pzk_line(f, tick.x1, tick.y1, tick.x2, tick.y2, 0, 1, PZK_DIMENSION);
        if (k == last) pzk_line(f, x1, tick_from, x1, tick_long, 0, 1, PZK_DIMENSION);
    }
    return 0;
}

int draw_gzm_residual_water(int point, FILE *f) {
    const ZsuPlane &z = zsu[point];
    const int b = pzk_band_pos[8];
    const int c5 = pzk_char_size[5], c6 = pzk_char_size[6];
    const int note_y = 7 * c5 + 550;
    switch (z.state) {
    case 0:
        pzk_text(f, 2000, note_y, c5, c5, 90, sj("残留水圧は"));
        pzk_text(f, 2000 + 2 * c5, note_y, c5, c5, 90, sj("  考慮しない"));
        return 0;
    case 1:
        pzk_text(f, 2000, note_y, c5, c5, 90, sj("水位差0.0のため"));
        pzk_text(f, 2000 + 2 * c5, note_y, c5, c5, 90, sj("残留水圧は"));
        pzk_text(f, 2000 + 4 * c5, note_y, c5, c5, 90, sj("作用しない"));
        return 0;
    case 2:
        pzk_text(f, 2000, note_y, c5, c5, 90, sj("残留水圧は"));
        pzk_text(f, 2000 + 2 * c5, note_y, c5, c5, 90, sj("  作用しない"));
        return 0;
    default:
        break;
    }
    const int nseg = clamp_count(z.nseg, 5);
    double top = -9999.9;
    for (int j = 0; j < nseg; j++) {
        if (z.seg_ptop[j] > top) top = z.seg_ptop[j];
        if (z.seg_pbot[j] > top) top = z.seg_pbot[j];
    }
    // A diagram without a positive intensity has no scale: nothing to draw.
    if (!(top > 0.0)) return 0;
    const double t = 350.0 / top;
    const int value_end = b - 350 - (16 * c6) / 2;
    const int value_y = b - 350 - (3 * c6) / 2;
    const int shift = trunc_unit(0.2 * c6);

    // The values down their column: the top of a segment where it starts
    // with an intensity of its own, and every bottom. Like the earth-pressure
    // values beside them, a value closer than 1.6 characters to the one
    // before is pushed on along the column and its leader bends to it, and
    // the column is held inside the frame.
    struct Value {
        int x, from;  // page x of its level, page y where its leader starts
        double p;
    };
    std::vector<Value> values;
    for (int j = 0; j < nseg; j++) {
        const int xt = sec_page_x(z.seg_ztop[j]), xb = sec_page_x(z.seg_zbot[j]);
        if (z.seg_ptop[j] > 0.0001 && (j == 0 || z.seg_pbot[j - 1] != z.seg_ptop[j])) {
            values.push_back({xt, b - trunc_unit(z.seg_ptop[j] * t) - c6, z.seg_ptop[j]});
        }
        values.push_back({xb, b - trunc_unit(z.seg_pbot[j] * t) - c6, z.seg_pbot[j]});
    }
    const int push = trunc_unit(1.6 * c6);
    std::vector<int> at(values.size()), gap(values.size(), push);
    for (size_t v = 0; v < values.size(); v++) {
        at[v] = v > 0 && values[v].x - at[v - 1] < push ? at[v - 1] + push : values[v].x;
    }
    hold_column_in_frame(at.data(), gap.data(), static_cast<int>(at.size()), LABEL_COLUMN_LOWEST,
                         PZK_LABEL_ROOM.x0 + push);
    size_t next_value = 0;
    auto value = [&]() {
        const Value &v = values[next_value];
        const int g = at[next_value++];
        if (g == v.x) {
            pzk_line(f, v.x, v.from, v.x, value_end, 0, 2, PZK_LEADER);
        } else {
            const int kink = b - 350 - c6;
            if (v.from > kink) pzk_line(f, v.x, v.from, v.x, kink, 0, 2, PZK_LEADER);
            pzk_line(f, v.x, kink, g, kink - c6 / 2, 0, 2, PZK_LEADER);
            pzk_line(f, g, kink - c6 / 2, g, value_end, 0, 2, PZK_LEADER);
        }
        pzk_text(f, g - shift, value_y, c6, c6, 90, pressure_text(v.p).c_str());
    };

    int m = 1;
    auto number = [&](int x, int y) { triangle_number(f, m++, x, y, c5, b - 350, b); };
    for (int j = 0; j < nseg; j++) {
        const int xt = sec_page_x(z.seg_ztop[j]), xb = sec_page_x(z.seg_zbot[j]);
        const int yt = b - trunc_unit(z.seg_ptop[j] * t), yb = b - trunc_unit(z.seg_pbot[j] * t);
        pzk_line(f, xt, b, xt, yt, 0, 2);
        pzk_line(f, xt, yt, xb, yb, 0, 2);
        pzk_line(f, xb, yb, xb, b, 0, 2);
        pzk_line(f, xb, b, xt, b, 0, 2);
        switch (z.seg_kind[j]) {
        case 0:  // triangle from zero
            number((xt + 2 * xb) / 3, (yt + yb + b) / 3);
            break;
        case 1:  // constant
            number((2 * xt + 2 * xb) / 4, (2 * b + yt + yb) / 4);
            break;
        case 2:  // trapezoid: two triangles
            pzk_line(f, xt, yt, xb, b, 1, 2);
            number((2 * xt + xb) / 3, (2 * b + yt) / 3);
            number((xt + 2 * xb) / 3, (yt + yb + b) / 3);
            break;
        default:
            break;
        }
        if (z.seg_ptop[j] > 0.0001 && (j == 0 || z.seg_pbot[j - 1] != z.seg_ptop[j])) value();
        value();
    }
    return 0;
}

namespace {

// The text of a force at the place asked for where it prints over no text
// or mark there, runs into none end to end and lies inside the frame clear
// of the title strip; else at
// the first free place in the direction dx (up above the section, or on past
// the tip of a vertical arrow); else, where none is (forces crowded at the
// top of the frame, beside the title strip or the level column), at the
// nearest free place in the room whichever way it lies.
LabelSpot place_force_text(FILE *f, const char *text, int x, int y, int dx, const LabelRule &rule) {
    const int size = kForceTextSize;
    LabelSpot spot = place_label(f, text, x, y, size, size, 90, dx, 0, rule);
    if (pzk_box_inside(pzk_text_box(text, spot.x, spot.y, size, size, 90), rule.room) &&
        label_is_clear(f, text, spot.x, spot.y, size, size, 90, rule, spot.moved) &&
        !label_runs_into_text(f, text, spot.x, spot.y, size, size, 90)) {
        return spot;
    }
    const LabelWay around[4] = {{dx, 0}, {-dx, 0}, {0, 1}, {0, -1}};
    return place_label_in_room(f, text, x, y, size, size, 90, around, 4, rule);
}

// The value and the name of a force component at their places beside its
// arrow, clear of the texts and of the dots and arrowheads of the other
// forces (`marks`). Where the value would print over one (forces close
// together), it moves along the page (place_force_text), with a leader back
// to the force's point; its name keeps its place beside it. The value of a
// vertical arrow stands across the arrow's tip: where an outline of the
// blocks runs through it (a load near the wall's face or over a joint), it
// slides along its own line or on past the tip, no further than about its
// length, to the nearest place clear of the outlines.
void force_label(FILE *f, const char *value, int vx, int vy, const char *name, int nx, int ny, int dx, bool across,
                 int px, int py, const std::vector<PzkSegment> &outlines, const std::vector<PzkTextInk> &marks) {
    const int size = kForceTextSize;
    LabelRule texts_only = section_label_rule(size, nullptr);
    texts_only.ahead = &marks;
    LabelSpot v = place_force_text(f, value, vx, vy, dx, texts_only);
    LabelRule off_outlines = section_label_rule(size, &outlines);
    off_outlines.ahead = &marks;
    if (across && !v.moved && !label_is_clear(f, value, vx, vy, size, size, 90, off_outlines, false)) {
        const int length = pzk_text_width(value, size);
        const PzkBox near = {vx - 2 * length, vy - 2 * length, vx + 2 * length, vy + length};
        // Aside either way or on past the tip, whichever is nearest.
        const LabelWay ways[3] = {{0, 1}, {0, -1}, {dx, 0}};
        LabelRule near_rule = section_label_rule(size, &outlines, near);
        near_rule.ahead = &marks;
        LabelSpot aside = place_label_nearest(f, value, vx, vy, size, size, 90, ways, 3, near_rule);
        if (aside.moved) v = aside;
    }
    write_label(f, value, v, size, size, 90, px, py);
    LabelSpot n = place_force_text(f, name, nx + (v.x - vx), ny + (v.y - vy), dx, texts_only);
    write_label(f, name, n, size, size, 90, px, py);
}

// A force's dot, and the head of an arrow from (x1, y1) to its tip (x2, y2)
// along page x or y, as boxes the texts of the other forces keep clear of.
constexpr int kDotRadius = 10;
constexpr int kHeadLength = 50, kHeadWidth = 30;

PzkTextInk dot_mark(int x, int y) { return mark_ink({x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius}); }

PzkTextInk head_mark(int x1, int y1, int x2, int y2) {
    const int back = std::min(kHeadLength, std::abs(x2 - x1) + std::abs(y2 - y1));
    const int sx = x2 > x1 ? -back : (x2 < x1 ? back : 0), sy = y2 > y1 ? -back : (y2 < y1 ? back : 0);
    const int half = kHeadWidth / 2;
    return sx != 0 ? triangle_mark(x2, y2, x2 + sx, y2 - half, x2 + sx, y2 + half)
                   : triangle_mark(x2, y2, x2 - half, y2 + sy, x2 + half, y2 + sy);
}

}  // namespace

int draw_other_forces(FILE *f) {
    // Force cases run L.W.L. ordinary, L.W.L. seismic, wave-receding, H.W.L.
    // ordinary, H.W.L. seismic.
    int fc = wave_mode == 1 ? 2 : (tide_index == 0 ? seismic_index : 3 + seismic_index);
    if (fc < 0 || fc > 4) return 0;
    const int n = clamp_count(force_counts[fc], 10);
    double big = 0.0;
    for (int k = 0; k < n; k++) {
        if (std::fabs(ext_forces[k][fc].v) > big) big = std::fabs(ext_forces[k][fc].v);
        if (std::fabs(ext_forces[k][fc].h) > big) big = std::fabs(ext_forces[k][fc].h);
    }
    const double a = big > 0.0 ? 200.0 / big : 0.0;
    const int off = trunc_unit(kForceTextSize * 1.2);
    const std::vector<PzkSegment> outlines = n > 0 ? block_outline_lines() : std::vector<PzkSegment>{};
    // Each force's point, and the tips of its arrows: a positive horizontal
    // force acts toward smaller x (larger page y), a positive vertical force
    // downward (larger page x); a very short arrow is drawn 75 units long in
    // its direction.
    struct ForceMarks {
        int x, y, h_tip, v_tip;
        bool h, v;
    };
    std::vector<ForceMarks> at;
    for (int k = 0; k < n; k++) {
        const ExtForce &e = ext_forces[k][fc];
        ForceMarks m{sec_page_x(e.y), sec_page_y(e.x), 0, 0, std::fabs(e.h) >= 0.001, std::fabs(e.v) >= 0.001};
        m.h_tip = m.y + trunc_unit(a * e.h);
        if (std::abs(m.y - m.h_tip) < 100) m.h_tip = e.h < 0.0001 ? m.y - 75 : m.y + 75;
        m.v_tip = m.x + trunc_unit(a * e.v);
        if (std::abs(m.x - m.v_tip) < 100) m.v_tip = e.v < 0.0001 ? m.x - 75 : m.x + 75;
        at.push_back(m);
    }
    for (int k = 0; k < n; k++) {
        const ExtForce &e = ext_forces[k][fc];
        const std::string force_name = cut_cp932(e.name, 20);
        const char *name = force_name.c_str();
        const int len = static_cast<int>(force_name.size());
        const int x = at[k].x, y = at[k].y;
        // The dots and arrowheads of the forces at other points, drawn
        // before or after (a dot drawn before, the force's own included,
        // counts by the rule itself). The arrows of forces at one point run
        // along one line, their values beside it over the heads by design,
        // as each over its own.
        std::vector<PzkTextInk> marks;
        for (int o = 0; o < n; o++) {
            if (o == k || !(at[o].h || at[o].v) || (at[o].x == x && at[o].y == y)) continue;
            marks.push_back(dot_mark(at[o].x, at[o].y));
            if (at[o].h) marks.push_back(head_mark(at[o].x, at[o].y, at[o].x, at[o].h_tip));
            if (at[o].v) marks.push_back(head_mark(at[o].x, at[o].y, at[o].v_tip, at[o].y));
        }
        if (at[k].h) {
            const int t = at[k].h_tip;
            pzk_arrow(f, x, y, x, t, kHeadLength, kHeadWidth, 1);
            pzk_dot(f, x, y);
            std::string value = format_text("%7.3f kN/m", std::fabs(e.h));
            if (e.h < 0) {
                force_label(f, value.c_str(), x, y - 25, name, x - off, y - 25, -1, false, x, y, outlines, marks);
            } else {
                force_label(f, value.c_str(), x, y + 300, name, x - off, y + 25 * (len + 1), -1, false, x, y, outlines,
                            marks);
            }
        }
        if (at[k].v) {
            const int t = at[k].v_tip;
            pzk_arrow(f, x, y, t, y, kHeadLength, kHeadWidth, 1);
            pzk_dot(f, x, y);
            std::string value = format_text("%7.3f kN/m", std::fabs(e.v));
            int vx = e.v < 0 ? t - 10 : t + 60;
            force_label(f, value.c_str(), vx, y + 137, name, e.v < 0 ? vx - off : vx + off, y + 137, e.v < 0 ? -1 : 1,
                        true, x, y, outlines, marks);
        }
    }
    return 0;
}

int draw_gzm_all(void) {
    const int option = read_drawing_option();
    set_gzm_layout();
    const int points = clamp_count(check_point_count, 15);
    for (int i = 0; i < points; i++) {
        char name[32];
        snprintf(name, sizeof name, "M_GZM%1d%c.PZK", case_number(), 'A' + i);
        FILE *f = begin_section_drawing(name, gzm_title(i).c_str(), false);
        calc_section_bbox(0);
        // A section without a usable scale is left out, title and frame alone;
        // so is a drawing whose writing is dropped (a level of the continuous
        // calculation that a later level writes again).
        if (fit_section_scale(0) == 0 && !output_discarded(f)) {
            draw_section_blocks(f, SEC_ORIGIN_X, pzk_band_pos[2], 0);
            draw_level_column(i, f);
            scale_gzm_pressure(i);
            draw_gzm_earth_pressure(i, f);
            draw_gzm_residual_water(i, f);
            draw_other_forces(f);
        }
        finish_section_drawing(f, name, option);
    }
    return 0;
}
