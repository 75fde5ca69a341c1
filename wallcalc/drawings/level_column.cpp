// The level column of the landscape section drawings: the water levels, check
// planes, crown, bottom, wave tide level and elevation dimension points,
// sorted from the highest and drawn as leaders with labels in band 0, and the
// water-level and ground-surface marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_state.h"

namespace {

// Two elevations closer than this are the same level.
constexpr double kSameLevel = 0.0001;

// Page x of the title strip's edge and of the frame's lower edge.
constexpr int kTitleStripX = 400;
constexpr int kFrameBottom = 4000;

struct LevelList {
    LevelEntry *e;
    int n;

    void add(double elevation, int kind, const char *label) {
        if (n >= LEVEL_COLUMN_ROOM) return;
        e[n].elevation = elevation;
        e[n].kind = kind;
        snprintf(e[n].label, sizeof e[n].label, "%s", label);
        n++;
    }
    bool listed(double elevation) const {
        for (int i = 0; i < n; i++) {
            if (std::fabs(e[i].elevation - elevation) < kSameLevel) return true;
        }
        return false;
    }
};

const char *kPlain = "     ";

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

// The wave tide level of the current wave-receding case, unless it is a level
// already listed.
void add_wave_tide(LevelList &list) {
    if (wave_mode != 1 || wave_tide_index < 0 || wave_tide_index > 2) return;
    double t = wave_conditions.tide_level[wave_tide_index];
    if (list.listed(t)) return;
    list.add(t, 1, cut_cp932(wave_conditions.tide_name[wave_tide_index], 15).c_str());
}

void check_plane_label(char *out, size_t size, int i, bool blank_before) {
    if (point_label_mode != 0) {
        snprintf(out, size, "%s%d", point_prefix, i + 1);
    } else {
        snprintf(out, size, blank_before ? sj("  %c点") : sj(" %c点 "), 'a' + i);
    }
}

void sort_levels(LevelEntry *e, int n) {
    // Exchange with every later entry that is not lower: equal levels end in
    // the reverse of their listing order, which the leaders' push relies on.
    for (int i = 0; i + 1 < n; i++) {
        for (int j = i + 1; j < n; j++) {
            if (!(e[j].elevation < e[i].elevation)) {
                LevelEntry t = e[i];
                e[i] = e[j];
                e[j] = t;
            }
        }
    }
}

// A point turned about (x, y) by the cosine and sine and cut toward zero.
void turn_point(double px, double py, int x, int y, double c, double s, int *ox, int *oy) {
    double tx, ty;
    rotate_point(px, py, x, y, c, s, 1.0, x, y, &tx, &ty);
    *ox = trunc_unit(tx);
    *oy = trunc_unit(ty);
}

}  // namespace

int list_level_column(int mode, LevelEntry entries[LEVEL_COLUMN_ROOM]) {
    LevelList list{entries, 0};
    const double hwl = water_levels[0], lwl = water_levels[1], rwl = water_levels[2];
    const int dims = clamp_count(dim_points.count[4], 50);
    char label[32];
    if (mode >= 0) {
        int i = mode < 15 ? mode : 14;
        list.add(hwl, 1, "H.W.L");
        list.add(rwl, 1, "R.W.L");
        list.add(lwl, 1, "L.W.L");
        double plane = check_points[i].y;
        check_plane_label(label, sizeof label, i, false);
        list.add(plane, 0, label);
        if (embank_shape_mode == 0 && std::fabs(wall_crown_y - plane) > kSameLevel) list.add(wall_crown_y, 2, kPlain);
        if (std::fabs(wall_bottom_y - plane) > kSameLevel) list.add(wall_bottom_y, 2, kPlain);
        add_wave_tide(list);
        for (int k = 0; k < dims; k++) {
            if (!list.listed(dim_points.y[4][k])) list.add(dim_points.y[4][k], 2, kPlain);
        }
    } else if (mode == -1) {
        list.add(hwl, 1, "H.W.L");
        list.add(lwl, 1, "L.W.L");
        add_wave_tide(list);
        if (embank_shape_mode == 0) list.add(wall_crown_y, 2, kPlain);
        list.add(wall_bottom_y, 2, kPlain);
        // Tested against the four fixed levels only, also when the crown is
        // not listed.
        for (int k = 0; k < dims; k++) {
            double z = dim_points.y[4][k];
            if (std::fabs(z - hwl) < kSameLevel || std::fabs(z - lwl) < kSameLevel ||
                std::fabs(z - wall_crown_y) < kSameLevel || std::fabs(z - wall_bottom_y) < kSameLevel) {
                continue;
            }
            list.add(z, 2, kPlain);
        }
    } else {
        list.add(hwl, 1, "H.W.L");
        list.add(lwl, 1, "L.W.L");
        add_wave_tide(list);
        for (int j = 0; j < clamp_count(check_point_count, 15); j++) {
            check_plane_label(label, sizeof label, j, true);
            list.add(check_points[j].y, 0, label);
        }
        if (embank_shape_mode == 0 && !list.listed(wall_crown_y)) list.add(wall_crown_y, 2, kPlain);
        if (!list.listed(wall_bottom_y)) list.add(wall_bottom_y, 2, kPlain);
    }
    sort_levels(entries, list.n);
    return list.n;
}

int draw_level_column(int mode, FILE *f) {
    LevelEntry e[LEVEL_COLUMN_ROOM];
    int n = list_level_column(mode, e);
    const int c = pzk_char_size[0];
    const int b = pzk_band_pos[1];
    const int push = trunc_unit(1.6 * c);
    int x[LEVEL_COLUMN_ROOM], x2[LEVEL_COLUMN_ROOM];
    for (int i = 0; i < n; i++) {
        // A level beyond the frame (a dimension point off the section) is
        // drawn from the frame's edge, its label giving its true elevation.
        x[i] = std::min(std::max(sec_page_x(e[i].elevation), kTitleStripX), kFrameBottom);
    }
    // A label closer than 1.6 characters to the previous one is pushed on.
    // Levels crowded at the foot of the section would push their labels on
    // past the frame's lower edge: the column is held inside it, the labels
    // above pulled back up along their leaders.
    spread_label_column(x, x2, n, push, LABEL_COLUMN_LOWEST, kTitleStripX + push);
    for (int i = 0; i < n; i++) {
        int y3 = e[i].kind == 1 ? b + c + (c / 2) * 17 + 150 : (e[i].kind == 2 ? b + c + (c / 2) * 11 : b + c + (c / 2) * 17);
        pzk_level_leader(f, x[i], x2[i], b, c, y3);
        char text[64];
        snprintf(text, sizeof text, "%s %+8.3f", e[i].label, e[i].elevation);
        pzk_text(f, x2[i] - trunc_unit(0.2 * c), b + c + (c / 2) * 15, c, c, 90, text);
        if (e[i].kind == 1) draw_water_mark(f, x2[i], y3 - c / 2 - 75, 1.5707963267948966);
    }
    return 0;
}

std::vector<PzkSegment> water_mark_lines(int x, int y, double angle) {
    static const int kLines[6][4] = {
        {0, 0, -25, -50}, {-25, -50, 25, -50}, {25, -50, 0, 0},     // the triangle on the level
        {-75, 10, 75, 10}, {-50, 20, 50, 20}, {-25, 30, 25, 30}};  // the bars below it
    double c = cos(angle), s = sin(angle);
    std::vector<PzkSegment> lines;
    for (const auto &l : kLines) {
        PzkSegment g;
        turn_point(x + l[0], y + l[1], x, y, c, s, &g.x1, &g.y1);
        turn_point(x + l[2], y + l[3], x, y, c, s, &g.x2, &g.y2);
        lines.push_back(g);
    }
    return lines;
}

int draw_water_mark(FILE *f, int x, int y, double angle) {
    for (const PzkSegment &l : water_mark_lines(x, y, angle)) pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
    return 0;
}

std::vector<PzkSegment> ground_mark_lines(int x, int y, double angle) {
    double c = cos(angle), s = sin(angle);
    // Turned by the slope, then a quarter turn into the landscape sheet.
    auto put = [&](double px, double py, int *ox, int *oy) {
        double tx, ty, ux, uy;
        rotate_point(px, py, x, y, c, s, 1.0, x, y, &tx, &ty);
        rotate_point(tx, ty, x, y, 0.0, 1.0, 1.0, x, y, &ux, &uy);
        *ox = trunc_unit(ux);
        *oy = trunc_unit(uy);
    };
    std::vector<PzkSegment> lines;
    auto line = [&](double x1, double y1, double x2, double y2) {
        PzkSegment g;
        put(x1, y1, &g.x1, &g.y1);
        put(x2, y2, &g.x2, &g.y2);
        lines.push_back(g);
    };
    for (int r = 0; r < 3; r++) {
        for (int k = 0; k < 3; k++) line(x + 100 * r + 20 * k, y, x + 100 * r + 20 * k - 20, y + 50);
    }
    const double alpha = atan(0.4);
    const double len = 60.0 * sin(alpha);
    for (int r = 0; r < 2; r++) {
        for (int k = 0; k < 3; k++) {
            double x1 = trunc_unit(x + 100 * r + 40 - 10 * k * sin(alpha));
            double y1 = trunc_unit(y + 10 * k * cos(alpha));
            double x2 = trunc_unit(x + 100 * r + 100 - (10 * k + len) * sin(alpha));
            double y2 = trunc_unit(y + (10 * k + len) * cos(alpha));
            line(x1, y1, x2, y2);
        }
    }
    return lines;
}

int draw_ground_mark(FILE *f, int x, int y, double angle) {
    for (const PzkSegment &l : ground_mark_lines(x, y, angle)) pzk_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
    return 0;
}
