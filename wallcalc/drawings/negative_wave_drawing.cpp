// The negative wave pressure drawings of a wave-receding case,
// "M_ZHAT%1d%c.PZK" for every check point with a negative wave pressure force:
// the section, the stepwise diagram on the wall face with its partial-force
// numbers, intensities and heights, the negative uplift triangle under the
// plane, and a column of the water levels, the tide level and the plane.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/report_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/point_letter.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/water_drawings.h"

namespace {

double wave_tide_level(void) { return wave_conditions.tide_level[wave_tide_index]; }

// A number written beside its point so that it stands centred on it.
void draw_centred_number(FILE *f, int u, int v, int number) {
    int c = pzk_char_size[0];
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    pzk_text(f, u + c / 2, v + (static_cast<int>(strlen(text)) * c) / 4, c, c, 90, text);
}

void draw_intensity(FILE *f, int x, int y, double p) {
    int c = pzk_char_size[0];
    char text[64];
    snprintf(text, sizeof text, "%7.3f kN/m\\U2", p);
    pzk_text(f, x, y, c, c, 90, text);
}

}  // namespace

double zhat_uplift_shown(int i) {
    if (wave_conditions.uplift_off[wave_tide_index] == 1) return 0.0;
    return ha[i].pu;
}

int get_zhat_width(int i) {
    const HatPlane &h = ha[i];
    pres_max = 0.0;
    for (int s = 0; s < h.n && s < 8; s++) {
        for (int e = 0; e < 2; e++) {
            if (h.p[s][e] > pres_max) pres_max = h.p[s][e];
        }
    }
    pres_uplift = zhat_uplift_shown(i);
    return 0;
}

int draw_zhat_levels(int i, FILE *f) {
    std::vector<PressureLevel> e;
    const char *water_labels[3] = {"H.W.L", "R.W.L", "L.W.L"};
    const int water_index[3] = {0, 2, 1};
    for (int k = 0; k < 3; k++) {
        PressureLevel l{};
        l.elevation = water_levels[water_index[k]];
        l.kind = 1;
        snprintf(l.label, sizeof l.label, "%s", water_labels[k]);
        e.push_back(l);
    }
    PressureLevel plane{};
    plane.elevation = check_points[i].y;
    plane.kind = 0;
    if (point_label_mode == 0) {
        snprintf(plane.label, sizeof plane.label, sj(" %c点 "), 'a' + i);
    } else {
        snprintf(plane.label, sizeof plane.label, "%.7s%d", point_prefix, i + 1);
    }
    e.push_back(plane);
    if (wave_mode == 1) {
        double t0 = wave_tide_level();
        bool listed = false;
        for (int k = 0; k < 3; k++) listed = listed || std::fabs(t0 - water_levels[water_index[k]]) < 0.0001;
        if (!listed) {
            PressureLevel l{};
            l.elevation = t0;
            l.kind = 1;
            snprintf(l.label, sizeof l.label, "%s", cut_cp932(wave_conditions.tide_name[wave_tide_index], 15).c_str());
            e.push_back(l);
        }
    }
    return draw_pressure_levels(e, f);
}

int draw_zhat_pressure(int i, FILE *f) {
    const HatPlane &h = ha[i];
    int n = h.n < 8 ? h.n : 8;
    if (n < 1) return 0;
    int c = pzk_char_size[0];
    int ya = pres_base_y;
    int yv = ya + trunc_unit(pres_max * pres_scale) + c / 2;
    double t0 = wave_tide_level();
    auto py = [&](double p) { return ya + trunc_unit(pres_scale * p); };

    int top_x = pres_page_x(h.z[0][0]);
    pzk_line(f, pres_page_x(h.z[n - 1][1]), ya, top_x, ya, 0, 1);
    pzk_line(f, top_x, ya, top_x, py(h.p[0][0]), 0, 1);

    int counter = 1;
    int pm = 0, lx = 0, ly = 0;
    for (int s = 0; s < n; s++) {
        int sx0 = pres_page_x(h.z[s][0]);
        int sx1 = pres_page_x(h.z[s][1]);
        int sy0 = py(h.p[s][0]);
        int sy1 = py(h.p[s][1]);
        bool above_tide = h.z[s][0] > t0;
        pzk_line(f, sx0, ya, sx0, sy0, 0, 1);
        pzk_line(f, sx0, sy0, sx1, sy1, 0, 1);
        pzk_line(f, sx1, sy1, sx1, ya, 0, 1);

        // A linear segment above the plane is two triangles, each carrying
        // the intensity of one end; their partial forces are numbered at the
        // centroids, as the force table counts them.
        bool above_plane = s < h.n_above;
        bool linear = h.kind[s] == 3;
        if (above_plane && linear && h.p[s][0] >= 1e-5) {
            if (above_tide) {
                pzk_line(f, sx1, ya, sx0, sy0, 1, 1);
            } else {
                pzk_line(f, sx0, ya, sx1, sy1, 1, 1);
            }
        }
        if (above_plane) {
            if (h.kind[s] == 4) {
                draw_centred_number(f, (sx0 + sx1) / 2, (sy0 + ya) / 2, counter++);
            } else {
                if (h.p[s][0] >= 1e-5) {
                    int g1 = above_tide ? (2 * ya + sy0) / 3 : (ya + sy0 + sy1) / 3;
                    draw_centred_number(f, (2 * sx0 + sx1) / 3, g1, counter++);
                }
                int g2 = above_tide ? (sy0 + sy1 + ya) / 3 : (2 * ya + sy1) / 3;
                draw_centred_number(f, (sx0 + 2 * sx1) / 3, g2, counter++);
            }
        }

        // The intensity at the segment top: the first one with its leader, a
        // jump from the segment above just beside the previous label.
        if (s == 0) {
            pzk_line(f, sx0, sy0 + c / 2, sx0, yv, 0, 1, PZK_LEADER);
            pzk_line(f, sx0, yv, sx0, yv + c / 2, 0, 1, PZK_LEADER);
            pzk_line(f, sx0, yv + c / 2, sx0, yv + c / 2 + 7 * c, 0, 1, PZK_LEADER);
            pm = sx0 - trunc_unit(0.2 * c);
            draw_intensity(f, pm, yv + c / 2 + 7 * c - c / 2, h.p[0][0]);
            lx = sx0;
            ly = yv + c / 2 + 7 * c;
        } else if (h.p[s][0] != h.p[s - 1][1]) {
            pm = lx + trunc_unit(1.2 * c);
            draw_intensity(f, pm, ly - c / 2, h.p[s][0]);
        }

        // The intensity at the segment bottom, its leader starting outside a
        // larger intensity at the next segment's top, pushed from the
        // previous label where they crowd.
        int p0x = sx1, p0y = sy1 + c;
        if (s < n - 1 && h.p[s][1] < h.p[s + 1][0]) p0y = py(h.p[s + 1][0]) + c;
        int push = trunc_unit(1.6 * c);
        int p2x = sx1 - pm < push ? pm + push : p0x;
        int p3y = yv + c / 2 + (14 * c) / 2;
        pzk_line(f, p0x, p0y, p0x, yv, 0, 1, PZK_LEADER);
        pzk_line(f, p0x, yv, p2x, yv + c / 2, 0, 1, PZK_LEADER);
        pzk_line(f, p2x, yv + c / 2, p2x, p3y, 0, 1, PZK_LEADER);
        draw_intensity(f, p2x - trunc_unit(0.2 * c), p3y - c / 2, h.p[s][1]);
        pm = p2x;
        lx = p2x;
        ly = p3y;

        // The segment height on the wall side of the zero line.
        int d = sx1 - sx0;
        int dy = ya - trunc_unit(1.8 * c);
        if (d <= 100) {
            pzk_line(f, sx0, dy, sx1, dy, 0, 1, PZK_DIMENSION);
        } else {
            pzk_arrow(f, sx0, dy, sx1, dy, 50, 30, 2, PZK_DIMENSION);
        }
        char text[64];
        snprintf(text, sizeof text, "%1.3lf", h.z[s][0] - h.z[s][1]);
        int t = (static_cast<int>(strlen(text)) * c) / 2;
        int ty = d >= t ? dy + trunc_unit(0.3 * c) : dy - trunc_unit(1.3 * c);
        // Heights of short segments side by side, in the row beyond the
        // dimension, would run into each other and read as one number: one
        // that does not keep a one-byte character's room from the texts in
        // line with it moves out a row at a time toward the section, with a
        // leader back to its dimension.
        const int tx = sx1 - (d - t) / 2;
        const LabelRule rule = section_label_rule(c, nullptr);
        LabelSpot spot{tx, ty, false};
        if (!label_is_clear(f, text, tx, ty, c, c, 180, rule, true)) {
            static const LabelWay kOut[1] = {{0, -1}};
            spot = place_label_in_room(f, text, tx, ty, c, c, 180, kOut, 1, rule);
        }
        if (spot.moved) {
            write_label(f, text, spot, c, c, 180, (sx0 + sx1) / 2, dy);
        } else {
            pzk_text(f, tx, ty, c, c, 180, text);
        }
        note_dimension_value(f, {sx0, dy, sx1, dy}, {top_x, dy, pres_page_x(h.z[n - 1][1]), dy});
        if (s == 0) pzk_line(f, sx0, ya - trunc_unit(0.2 * c), sx0, ya - trunc_unit(2.5 * c), 0, 1, PZK_DIMENSION);
        pzk_line(f, sx1, ya - trunc_unit(0.2 * c), sx1, ya - trunc_unit(2.5 * c), 0, 1, PZK_DIMENSION);
    }
    return 0;
}

int draw_zhat_uplift(int i, FILE *f) {
    double pu = zhat_uplift_shown(i);
    if (!(pu > 0.0001)) return 0;
    const ToePoints &t = toe_points[i];
    int c = pzk_char_size[0];
    int ax = pres_page_x(t.y[0]), ay = pres_page_y(t.x[0]);
    int cx = pres_page_x(t.y[1]), cy = pres_page_y(t.x[1]);
    int bx = ax + trunc_unit(pres_uplift * pres_scale);
    pzk_line(f, ax, ay, bx, ay, 0, 1);
    pzk_line(f, bx, ay, cx, cy, 0, 1);
    char text[64];
    snprintf(text, sizeof text, "%7.3f kN/m\\U2", pu);
    // The intensity runs from the tip of the triangle toward the section; on
    // a section drawn close under the title strip it would run into the
    // strip: it is brought inside the frame, the nearest free place there,
    // with a leader back to the tip.
    const int tx = bx - trunc_unit(0.1 * c), ty = ay + trunc_unit(0.2 * c);
    if (pzk_box_inside(pzk_text_box(text, tx, ty, c, c, 180), PZK_LABEL_ROOM)) {
        pzk_text(f, tx, ty, c, c, 180, text);
    } else {
        static const LabelWay kAround[4] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
        const LabelSpot spot =
            place_label_in_room(f, text, tx, ty, c, c, 180, kAround, 4, section_label_rule(c, nullptr));
        write_label(f, text, spot, c, c, 180, bx, ay);
    }
    return 0;
}

int draw_zhat_all(FILE *report) {
    int turn = read_drawing_option();
    begin_pressure_drawings();
    int w = wave_tide_index;
    for (int i = 0; i < check_point_count; i++) {
        if (g[i].pn == 0.0) continue;
        char name[32];
        snprintf(name, sizeof name, "M_ZHAT%1d%c.PZK", 4 + w, 'A' + i);
        pdt_place_drawing(report, 1, name);
        char title[256];
        if (point_label_mode == 0) {
            snprintf(title, sizeof title, sj("《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s点%+7.3lfm〉"),
                     wave_conditions.tide_name[w], wave_tide_level(), full_width_point_letter(i), check_points[i].y);
        } else {
            snprintf(title, sizeof title, sj("《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s%d %+7.3lfm〉"),
                     wave_conditions.tide_name[w], wave_tide_level(), point_prefix, i + 1, check_points[i].y);
        }
        FILE *f = begin_section_drawing(name, title, true);
        calc_section_bbox(0);
        get_zhat_width(i);
        if (layout_zhat() == 0) {
            draw_section_blocks(f, pres_origin_x, pres_sect_y, 0);
            draw_zhat_levels(i, f);
            draw_zhat_pressure(i, f);
            draw_zhat_uplift(i, f);
        }
        finish_section_drawing(f, name, turn);
    }
    return 0;
}
