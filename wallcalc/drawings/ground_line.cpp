// The ground line behind the wall in the section drawings that show the
// surcharge: from the top of the wall back at the slope of the backfill out
// to the far end of the drawing's bands, cut where a slope would carry it (or
// the load drawn on it, with the load's label) off the sheet. Its far end is
// where a surcharge open to the rear ends.
#include <cmath>

#include "common/drawing_file.h"
#include "common/rounding.h"
#include "wallcalc/drawings/section_drawing.h"

namespace {

// Page x of the title strip's edge and of the lowest line the ground may
// reach (the frame's lower edge less the room of the ground mark).
constexpr int kTitleStripX = 400;
constexpr int kLowestGroundX = 3900;

}  // namespace

int ground_line_ceiling(void) {
    // Above the ground stand the load's longest arrow and, beyond it, the
    // load's label: trunc(0.2 c) off the arrows, c high, and as far again
    // clear of the title strip.
    const int c = pzk_char_size[1];
    return kTitleStripX + trunc_unit(0.2 * c) + c + trunc_unit(0.2 * c) + SURCHARGE_ARROW_LONGEST;
}

GroundEnd draw_ground_line(FILE *f, int gx, int gy, int end_y, double beta, std::vector<PzkSegment> *drawn) {
    const double t = std::tan(beta);
    GroundEnd e;
    e.y = end_y;
    e.x = gx - trunc_unit(t * (gy - end_y));
    // A slope that would leave the sheet before the end of the bands stops
    // at the highest (or lowest) page x the drawing can take.
    const int limit = t > 0.0 ? ground_line_ceiling() : kLowestGroundX;
    if ((t > 0.0 && e.x < limit) || (t < 0.0 && e.x > limit)) {
        int run = trunc_unit((gx - limit) / t);
        if (run < 0) run = 0;
        e.y = gy - run;
        e.x = gx - trunc_unit(t * run);
    }
    pzk_line(f, gx, gy, e.x, e.y, 0, 2);
    ground_end_x = round_to_unit((pzk_band_pos[2] - e.y) / pzk_scale + sec_min_x, 0.001, 0);
    ground_end_y = round_to_unit((SEC_ORIGIN_X - e.x) / pzk_scale + sec_min_y, 0.001, 0);
    // The ground mark stands 300 units back along the line from its end.
    const int mx = e.x + trunc_unit(300 * std::sin(beta)), my = e.y + trunc_unit(300 * std::cos(beta));
    draw_ground_mark(f, mx, my, beta);
    if (drawn != nullptr) {
        drawn->push_back({gx, gy, e.x, e.y});
        for (const PzkSegment &l : ground_mark_lines(mx, my, beta)) drawn->push_back(l);
    }
    return e;
}
