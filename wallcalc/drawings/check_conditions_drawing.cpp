// The check-conditions drawing of a design case, "M_GZM{k}0.PZK": the whole
// section with every check point marked and listed with its coordinates, the
// block letters and level column, the ground line, R.W.L., the backfill soil
// along the wall back of the last check point, the embankment layers and the
// surcharge of the case.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/geometry.h"
#include "platform/shift_jis.h"
#include "wallcalc/drawings/check_conditions_drawing.h"
#include "wallcalc/drawings/drawing_steps.h"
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
        char name[16];
        snprintf(name, sizeof name, "%.15s", wave_conditions.tide_name[t]);
        return format_text(sj("%s[引き波時 %s %+7.3fm]"), head, name, wave_conditions.tide_level[t]);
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

// The soil label of a group of backfill from zt down to zb, kept out of the
// R.W.L. text: inside its range it moves to the middle of the larger part of
// the group on either side of R.W.L.
void soil_label(FILE *f, double zt, double zb, double gamma, double gamma_sub, double phi) {
    const int c = pzk_char_size[1];
    const double rwl = water_levels[2];
    const int xr = sec_page_x(rwl);
    const int lo = xr - trunc_unit(1.6 * c), hi = xr + trunc_unit(1.2 * c) + 30;
    int xm = sec_page_x((zt + zb) / 2) + c / 2;
    if (xm >= lo && xm <= hi) {
        double z = rwl - zb < zt - rwl ? (zt + rwl) / 2 : (rwl + zb) / 2;
        xm = sec_page_x(z) + c / 2;
    }
    std::string text = format_text(sj("     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ"), gamma, gamma_sub, phi);
    pzk_text(f, xm, pzk_band_pos[4] + (c / 2) * 35, c, c, 90, text.c_str());
}

// A soil boundary from the rear face out to the end of the section band.
void soil_boundary(FILE *f, double z) {
    const int x = sec_page_x(z);
    pzk_line(f, x, face_page_y(z), x, pzk_band_pos[4], 1, 2);
}

void draw_ground(FILE *f, const CheckPoint &cp) {
    const double beta = backfill.beta * 3.141592653589793 / 180.0;
    draw_ground_line(f, sec_page_x(cp.ep_y[0]), sec_page_y(cp.ep_x[0]), pzk_band_pos[4], beta);
}

void draw_rwl(FILE *f) {
    const int c = pzk_char_size[1], b4 = pzk_band_pos[4];
    const double rwl = water_levels[2];
    const int xr = sec_page_x(rwl);
    pzk_line(f, xr, face_page_y(rwl), xr, b4, 0, 2);
    std::string text = format_text("R.W.L %+8.3f", rwl);
    pzk_text(f, xr - trunc_unit(0.2 * c), b4 + (c / 2) * 16, c, c, 90, text.c_str());
    draw_water_mark(f, xr, b4 + (c / 2) * 17 + 75, 1.5707963267948966);
}

void draw_backfill_groups(FILE *f, const CheckPoint &cp) {
    const int n = clamp_count(cp.ep_count, 16);
    if (n < 1) return;
    if (backfill_single == 1) {
        double zt = cp.ep_y[0], zb = cp.ep_y[n - 1];
        soil_label(f, zt, zb, backfill.gamma[0][0], backfill.gamma[0][1], backfill.phi[0]);
        soil_boundary(f, zb);
        return;
    }
    // Consecutive layers of the same soil (phi, wet and submerged unit weight
    // within 0.0001) form one group with one boundary and one label.
    const BackfillSoil &s = cp.backfill;
    bool open = false;
    double zt = 0, phi = 0, gw = 0, gs = 0;
    for (int j = 0; j < n; j++) {
        bool is_last = j == n - 1;
        if (!is_last && std::fabs(cp.ep_y[j + 1] - cp.ep_y[j]) < kSame) continue;
        if (open && !is_last && std::fabs(s.phi[j] - phi) < kSame && std::fabs(s.gamma[j][0] - gw) < kSame &&
            std::fabs(s.gamma[j][1] - gs) < kSame) {
            continue;
        }
        if (open) {
            soil_boundary(f, cp.ep_y[j]);
            soil_label(f, zt, cp.ep_y[j], gw, gs, phi);
        }
        open = true;
        zt = cp.ep_y[j];
        phi = s.phi[j];
        gw = s.gamma[j][0];
        gs = s.gamma[j][1];
    }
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

void draw_embankment_layers(FILE *f, const CheckPoint &cp) {
    const int c = pzk_char_size[1], b4 = pzk_band_pos[4];
    const int layers = clamp_count(embank_layer_count, 5);
    for (int i = 0; i < layers; i++) {
        const double t = embank_layers[i].top;
        const int xi = sec_page_x(t);
        pzk_line(f, xi, embankment_start_y(t), xi, b4, 1, 2);
        std::string level = format_text("%+8.3f", t);
        pzk_text(f, xi - trunc_unit(0.2 * c), b4 + (c / 2) * 10, c, c, 90, level.c_str());
        const int xn = i + 1 < layers ? sec_page_x(embank_layers[i + 1].top) : sec_page_x(cp.ep_y[0]);
        std::string text = format_text(sj("γ=%5.2f,γ'=%5.2f"), embank_layers[i].gamma, embank_layers[i].gamma_sub);
        pzk_text(f, (xi + xn) / 2 + trunc_unit(0.5 * c), b4 + (c / 2) * 18, c, c, 90, text.c_str());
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
        pzk_text(f, x - 5, y - c / 2, c, c, 90, row.c_str());
        const int px = sec_page_x(cp.y), py = sec_page_y(cp.x);
        pzk_circle(f, px, py, c / 4, 2);
        if (point_label_mode != 0) {
            std::string label = format_text("%s%d", point_prefix, i + 1);
            pzk_text(f, px + c / 2, py + trunc_unit(2.8 * c), c, c, 90, label.c_str());
        } else {
            char label[2] = {static_cast<char>('a' + i), '\0'};
            pzk_text(f, px + c / 4, py + trunc_unit(1.3 * c), c, c, 90, label);
        }
    }
    pzk_line(f, 400, y, x, y, 0, 2);
    return 0;
}

int draw_gzm0_levels(int point, FILE *f) {
    if (point < 0 || point >= 15) return 0;
    const CheckPoint &cp = check_points[point];
    draw_ground(f, cp);
    draw_rwl(f);
    draw_backfill_groups(f, cp);
    if (embank_shape_mode != 0) draw_embankment_layers(f, cp);
    return 0;
}

int draw_gzm0(void) {
    const int option = read_drawing_option();
    char name[32];
    snprintf(name, sizeof name, "M_GZM%1d0.PZK", case_number());
    FILE *f = begin_section_drawing(name, gzm0_title().c_str(), false);
    calc_section_bbox(1);
    // A section without a usable scale (no block in use, no check point) is
    // left out: title and frame alone.
    if (layout_gzm0() == 0 && check_point_count >= 1) {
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
