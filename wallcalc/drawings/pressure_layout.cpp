// The layout shared by the dynamic water pressure and negative wave pressure
// drawings: along the sheet from page y 6100 toward 400 the value labels, the
// pressure diagram, a gap, the section, a gap and the level column, all on one
// scale fitted to the section and the diagram; and the level column itself.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/drawing_file.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/water_drawings.h"

namespace {

// The pieces along the sheet, from page y 6100 toward 400, beside the section
// and the diagram: value labels (8c), the gap between diagram and section
// (3.5c + 200), the gap between section and level column (50) and the level
// column (10c + 150), c the level column's character size. With the section
// and the diagram they fill the 5700 units of the page; the fit leaves out
// the fixed 250 of the two gaps, as the sheet has always been laid out.
constexpr struct {
    int page_end;          // page y where the value labels begin
    int room;              // length shared by the fit
    int value_labels;      // in character sizes
    int level_column;      // in character sizes
    int level_column_add;  // units beyond its characters
    double diagram_gap;    // in character sizes
    int diagram_gap_add;   // units beyond its characters
    int column_gap;        // units between section and level column
} kPresLayout = {6100, 5450, 8, 10, 150, 3.5, 200, 50};

int fixed_length(int c) {
    return kPresLayout.value_labels * c + kPresLayout.level_column * c + trunc_unit(kPresLayout.diagram_gap * c) +
           kPresLayout.level_column_add;
}

}  // namespace

int pres_fit_w;
int pres_fit_h;
double pres_max;
double pres_scale;
double pres_uplift;
int pres_base_y;
int pres_sect_y;
int pres_level_y;
int pres_origin_x;
int pres_layout_usable;

int pressure_fit_width(int c) { return kPresLayout.room - fixed_length(c); }

void begin_pressure_drawings(void) {
    // The block letters are drawn at the size set here, whichever drawing
    // came before.
    pzk_char_size[0] = 70;
    pzk_char_size[1] = 70;
    pres_fit_h = 3150;
    pres_fit_w = pressure_fit_width(pzk_char_size[0]);
}

int layout_pressure(double fit_divisor, double pres_divisor) {
    double dx = sec_max_x - sec_min_x;
    double dz = sec_max_y - sec_min_y;
    double across = pres_max / fit_divisor + dx;
    double down = pres_uplift / fit_divisor + dz;
    // A box that stays at its start values (no block in use) or spans nothing
    // either way gives no scale: the drawing leaves the section out.
    double scale = 0.0;
    bool found = false;
    if (dx >= 0.0 && dz >= 0.0) {
        if (across > 0.0 && std::isfinite(across)) {
            scale = pres_fit_w / across;
            found = true;
        }
        if (down > 0.0 && std::isfinite(down)) {
            double s2 = pres_fit_h / down;
            if (!found || !(scale < s2)) scale = s2;
            found = true;
        }
    }
    if (!found || !std::isfinite(scale) || scale <= 0.0) {
        pres_layout_usable = 0;
        pzk_scale = 0.0;
        pres_scale = 0.0;
        return -1;
    }
    pres_layout_usable = 1;
    pzk_scale = scale;
    pres_scale = pzk_scale / pres_divisor;
    int c = pzk_char_size[0];
    int s = trunc_unit(dx * pzk_scale);
    int d = trunc_unit(pres_max * pres_scale);
    int spare = kPresLayout.room - fixed_length(c) - s - d;
    pres_base_y = kPresLayout.page_end - spare / 2 - kPresLayout.value_labels * c - d;
    pres_sect_y = pres_base_y - trunc_unit(kPresLayout.diagram_gap * c) - kPresLayout.diagram_gap_add;
    pres_level_y = pres_sect_y - s - kPresLayout.column_gap;
    // An uplift triangle hanging from the lowest elevation ends at page x 3800.
    pres_origin_x = 3800 - trunc_unit(pres_uplift * pres_scale);
    return 0;
}

int layout_dsu(int) {
    pres_uplift = 0.0;
    return layout_pressure(2.0, 6.0);
}

int layout_zhat(void) { return layout_pressure(20.0, 20.0); }

int pres_page_x(double z) { return pres_origin_x - trunc_unit((z - sec_min_y) * pzk_scale); }
int pres_page_y(double x) { return pres_sect_y - trunc_unit((x - sec_min_x) * pzk_scale); }

int draw_pressure_levels(std::vector<PressureLevel> e, FILE *f) {
    for (size_t a = 0; a < e.size(); a++) {
        for (size_t b = a + 1; b < e.size(); b++) {
            if (e[b].elevation >= e[a].elevation) std::swap(e[a], e[b]);
        }
    }
    int c = pzk_char_size[0];
    int base = pres_level_y;
    int push = trunc_unit(1.6 * c);
    // A level above everything the section's scale holds (a crown typed
    // metres over the wall) would stand in the title strip: it is drawn at
    // the strip's edge, a character clear of it, with its true elevation.
    const int least = PZK_TITLE_STRIP_X + c;
    int prev = 0;
    for (const PressureLevel &l : e) {
        int x = std::max(pres_page_x(l.elevation), least);
        int x2 = x - prev < push ? prev + push : x;
        prev = x2;
        int end_y = base - c / 2 - c / 2 - (18 * c) / 2 - 150;
        if (x2 == x) {
            pzk_line(f, x, base, x2, end_y, 0, 2, PZK_LEADER);
        } else {
            pzk_line(f, x, base, x, base - c / 2, 0, 2, PZK_LEADER);
            pzk_line(f, x, base - c / 2, x2, base - c / 2 - c / 2, 0, 2, PZK_LEADER);
            pzk_line(f, x2, base - c / 2 - c / 2, x2, end_y, 0, 2, PZK_LEADER);
        }
        char text[64];
        snprintf(text, sizeof text, "%s%+8.3f", l.label, l.elevation);
        pzk_text(f, x2 - (2 * c) / 10, base - c / 2 - c / 2 - c / 2 - 150, c, c, 90, text);
        if (l.kind == 1) draw_water_mark(f, x2, base - c / 2 - c / 2 - 75, 1.5707963267948966);
    }
    return 0;
}
