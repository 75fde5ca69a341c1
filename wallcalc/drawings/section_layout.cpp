// The layout state of the landscape section drawings and its two steps, the
// box of what is drawn and the scale that fits it into the section band, with
// the block outlines and the embankment outline drawn in that frame.
#include "wallcalc/drawings/section_drawing.h"

#include <cmath>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/run_end.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/plane_work.h"

int pzk_band_pos[10];
int pzk_band_width[10];
int pzk_char_size[7];
double pzk_scale;
double sec_min_x, sec_max_x, sec_min_y, sec_max_y;
double wall_max_x;
int sec_box_usable;

namespace {

// A minimum moves only to a strictly smaller value, a maximum only to a
// strictly larger one.
void widen(double v, double *lo, double *hi) {
    if (v < *lo) *lo = v;
    if (v > *hi) *hi = v;
}

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

// How far (m) the ground is shown beyond the end of the surcharge conversion,
// and beyond the start of a surcharge zone open to the rear.
constexpr double kGroundShownBeyond = 5.0;

// A zone with a length and an intensity (0.0001 kN/m2 or more) in one of the
// five load cases.
bool zone_loaded(int j) {
    if (!zone_has_length(j)) return false;
    for (int k = 0; k < 5; k++) {
        if (std::fabs(surcharge_zones.q[j][k]) >= 0.0001) return true;
    }
    return false;
}

}  // namespace

void stack_bands(int count) {
    for (int i = 1; i < count && i < 10; i++) pzk_band_pos[i] = pzk_band_pos[i - 1] - pzk_band_width[i - 1];
}

int sec_page_x(double z) { return SEC_ORIGIN_X - trunc_unit((z - sec_min_y) * pzk_scale); }

int sec_page_y(double x) { return pzk_band_pos[2] - trunc_unit((x - sec_min_x) * pzk_scale); }

SectionFrame section_frame(int x0, int y0) {
    SectionFrame fr;
    fr.origin_x = x0;
    fr.origin_y = y0;
    fr.min_x = sec_min_x;
    fr.min_y = sec_min_y;
    fr.scale = pzk_scale;
    fr.letter_size = pzk_char_size[1];
    return fr;
}

FILE *begin_section_drawing(const char *name, const char *title, bool small_title) {
    FILE *f = begin_drawing(name, PZK_FULL_PAGE);
    pzk_page_frame(f);
    pzk_title_strip(f, title, small_title);
    return f;
}

void finish_section_drawing(FILE *f, const char *name, int option) {
    end_drawing(f);
    if (option == 1) turn_pzk_180(name, 100, 3900, 300, 5900);
}

int calc_section_bbox(int mode) {
    sec_min_x = sec_min_y = 9999.9;
    sec_max_x = sec_max_y = -9999.9;
    for (int b = 0; b < 20; b++) {
        if (block_in_section(b)) widen_box_by_block(b, &sec_min_x, &sec_max_x, &sec_min_y, &sec_max_y);
    }
    if (mode == 0) {
        // The forces of every load case, whichever case is drawn, so that the
        // drawings of all cases share one section.
        for (int c = 0; c < 5; c++) {
            for (int k = 0; k < clamp_count(force_counts[c], 10); k++) {
                widen(ext_forces[k][c].x, &sec_min_x, &sec_max_x);
                widen(ext_forces[k][c].y, &sec_min_y, &sec_max_y);
            }
        }
    }
    wall_max_x = sec_max_x;
    for (int i = 0; i < 3; i++) widen(water_levels[i], &sec_min_y, &sec_max_y);
    if (mode == 1 || mode == 3) {
        // Every zone loaded in any load case, so that the drawings of all
        // cases share one section that shows each zone on its ground. A zone
        // open to the rear would stretch the section without end: the box
        // takes its start and a stretch of it beyond.
        for (int j = 0; j < 3; j++) {
            if (!zone_loaded(j)) continue;
            const double from = surcharge_zones.x_from[j], to = surcharge_zones.x_to[j];
            const bool open = !(to + 0.0001 < 999.0);
            widen(from, &sec_min_x, &sec_max_x);
            widen(open ? from + kGroundShownBeyond : to, &sec_min_x, &sec_max_x);
        }
    }
    if (mode == 2 && check_point_count >= 1 && check_point_count <= 15 && d != nullptr) {
        const CheckPoint &p = check_points[check_point_count - 1];
        int layer = p.ep_count - 2;
        if (layer >= 0 && layer < 16) {
            double e = d[check_point_count - 1].x_end[layer];
            if (e + kGroundShownBeyond > sec_max_x) sec_max_x = e + kGroundShownBeyond;
        }
        // The failure line of a layer end drawn can reach further than that of
        // the lowest layer of the last point (a seismic angle, a steeper
        // layer of another point): the ground is shown beyond every
        // conversion end drawn and every traced line, so none leaves the sheet.
        for (const ConversionEnd &c : select_conversion_ends()) {
            const double e = std::fmax(d[c.point].x_end[c.end - 1], trace_conversion_line(c.point, c.end, nullptr));
            if (e + kGroundShownBeyond > sec_max_x) sec_max_x = e + kGroundShownBeyond;
        }
    }
    if ((mode == 1 || mode == 3) && embank_shape_mode == 1) {
        for (int j = 0; j < clamp_count(embank_outline.count, 16); j++) {
            widen(embank_outline.x[j], &sec_min_x, &sec_max_x);
            widen(embank_outline.y[j], &sec_min_y, &sec_max_y);
        }
    }
    return 0;
}

int fit_section_scale(int mode) {
    double w = pzk_band_width[2];
    double h = mode == 0 ? 3200.0 : (mode == 1 ? 2800.0 : 2700.0);
    double dx = sec_max_x - sec_min_x;
    double dz = sec_max_y - sec_min_y;
    // A section without a block in use, or without width or height, has no
    // scale: nothing of it is drawn rather than a division by zero.
    bool any_block = false;
    for (int b = 0; b < 20; b++) any_block = any_block || block_in_section(b) != 0;
    double s = dx > 0.0 && dz > 0.0 ? (w / dx < h / dz ? w / dx : h / dz) : 0.0;
    if (!any_block || !std::isfinite(s) || !(s > 0.0)) {
        pzk_scale = 0.0;
        sec_box_usable = 0;
        return -1;
    }
    pzk_scale = s;
    sec_box_usable = 1;
    if (mode == 0) sec_min_x -= (w - dx * pzk_scale) / 2 / pzk_scale;
    sec_min_y -= (h - dz * pzk_scale) / 3 / pzk_scale;
    return 0;
}

int draw_section_blocks(FILE *f, int x0, int y0, int embank_flag) {
    SectionFrame fr = section_frame(x0, y0);
    draw_block_outlines(f, fr);
    if (embank_flag == 1 && embank_shape_mode == 1) {
        int n = clamp_count(embank_outline.count, 16);
        for (int j = 0; j + 1 < n; j++) {
            pzk_line(f, frame_page_x(fr, embank_outline.y[j]), frame_page_y(fr, embank_outline.x[j]),
                     frame_page_x(fr, embank_outline.y[j + 1]), frame_page_y(fr, embank_outline.x[j + 1]), 0, 3);
        }
    }
    return 0;
}

std::vector<PzkSegment> block_outline_lines(void) {
    std::vector<PzkSegment> lines;
    for (int b = 0; b < 20; b++) {
        if (!block_in_section(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int k = first; k < end; k++) {
            double ax, ay, bx, by;
            blk_vertex(b, k, &ax, &ay);
            blk_vertex(b, k + 1 < end ? k + 1 : first, &bx, &by);
            lines.push_back({sec_page_x(ay), sec_page_y(ax), sec_page_x(by), sec_page_y(bx)});
        }
    }
    return lines;
}
