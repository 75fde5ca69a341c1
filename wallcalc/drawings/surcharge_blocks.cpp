// The surcharge of the current case on the ground surface of a section
// drawing: the common arrow scale, one load block with arrows per loaded run
// of the ground surface, and a label per group of runs of equal intensity.
#include <cstdio>

#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/surface_profile.h"

double surch_arrow_scale;
double ground_end_x, ground_end_y;

namespace {

// The far end of the ground line is kept to this unit (m); a run ending
// within it ends on the drawn ground.
constexpr double kGroundEndUnit = 0.001;

}  // namespace

int scale_surcharge_arrows(void) {
    // The largest load over all five load cases, so that one intensity is
    // drawn the same length in every case where the same zones act. Where
    // zones overlap the ground carries their sum: the load at the start of
    // each zone is its own intensity and that of every other zone over it.
    // A zone without length loads no ground.
    const SurchargeZones &z = surcharge_zones;
    int order[3];
    surcharge_zone_order(order);
    auto loads_ground = [](int j) { return surch_zone_active[j] != 0 && zone_has_length(j); };
    double m = -9999.0;
    for (int k = 0; k < 5; k++) {
        for (int j : order) {
            if (!loads_ground(j)) continue;
            double q = z.q[j][k];
            for (int o : order) {
                if (o == j || !loads_ground(o)) continue;
                if (z.x_from[o] - 0.0001 <= z.x_from[j] && z.x_from[j] < z.x_to[o]) q += z.q[o][k];
            }
            if (q > m) m = q;
        }
    }
    surch_arrow_scale = m > 0.0 ? SURCHARGE_ARROW_LONGEST / m : 0.0;
    return 0;
}

int fill_arrows_along(int a, int b, int c, int d, int len, int spacing, FILE *f) {
    // A top that starts and ends at one page y has no room for an arrow, and
    // no slope to divide by.
    if (d == c || spacing <= 0) return 0;
    const double g = static_cast<double>(b - a) / static_cast<double>(d - c);
    const int head = pzk_char_size[1] / 2;
    for (int h = c - spacing; h >= d + spacing / 2; h -= spacing) {
        int x = a + trunc_unit((h - c) * g);
        if (len > head) {
            pzk_arrow(f, x, h, x + len, h, head, pzk_char_size[1] / 4, 1);
        } else {
            pzk_line(f, x, h, x + len, h, 0, 2);
        }
    }
    return 0;
}

int draw_surcharge(FILE *f) {
    const int c = pzk_char_size[1];
    // Under an embankment outline the runs lie on the outline, which the
    // section takes in whole: each run is drawn to its own end, on the crest
    // where the conversion takes it, not toward the end of the sloping ground
    // line, which a steep slope cuts short in the air. On a straight ground
    // line the runs follow the drawn ground from the wall to the rear; those
    // that start where it has ended lie off the drawing.
    const bool on_outline = embank_shape_mode == 1 && embank_outline.count >= 1;
    int n = 0;
    while (n < jsk_runs.n && (on_outline || jsk_runs.xs[n] < ground_end_x)) n++;
    int top = 9999;
    bool group_open = false;
    int group_start = 0;
    for (int i = 0; i < n; i++) {
        const double q = jsk_runs.q[i];
        int x1 = sec_page_x(jsk_runs.ys[i]);
        int y1 = sec_page_y(jsk_runs.xs[i]);
        int len = trunc_unit(surch_arrow_scale * q);
        int t1 = x1 - len;
        // A run open to the rear, or going on past the drawn ground, ends
        // where the drawn ground line ends, without an end side.
        bool open = !on_outline && (jsk_runs.xe[i] >= 999.0 || jsk_runs.xe[i] > ground_end_x + kGroundEndUnit);
        int x2 = open ? sec_page_x(ground_end_y) : sec_page_x(jsk_runs.ye[i]);
        int y2 = open ? sec_page_y(ground_end_x) : sec_page_y(jsk_runs.xe[i]);
        int t2 = x2 - len;
        pzk_line(f, x1, y1, t1, y1, 0, 2);
        pzk_line(f, t1, y1, t2, y2, 0, 2);
        if (!open) pzk_line(f, t2, y2, x2, y2, 0, 2);
        fill_arrows_along(t1, t2, y1, y2, len, 80, f);
        if (t1 < top) top = t1;
        if (t2 < top) top = t2;
        if (!group_open) {
            group_start = y1;
            group_open = true;
        }
        // Runs of equal intensity share one label over the group; a run
        // without load joins the group after it.
        double next = i + 1 < n ? jsk_runs.q[i + 1] : 0.0;
        if (q != next && q != 0.0) {
            char text[64];
            snprintf(text, sizeof text, seismic_index == 1 ? sj("ω'=%7.3fkN/m\\U2") : sj("ω =%7.3fkN/m\\U2"), q);
            // Over the group, just above its highest top. A label that
            // would print over the label of the group before it (zones
            // overlapping in short runs) takes the nearer of the free places
            // up, away from the load, and on along the ground toward the
            // rear, away from that label; a leader goes back to the middle
            // of its top.
            int mid = (group_start + y2) / 2;
            int x = top - trunc_unit(0.2 * c), y = mid + (c / 2) * 8;
            LabelSpot up = place_label(f, text, x, y, c, c, 90, -1, 0);
            LabelSpot along = place_label(f, text, x, y, c, c, 90, 0, -1);
            bool nearer_along = along.moved && (!up.moved || y - along.y < x - up.x);
            write_label(f, text, nearer_along ? along : up, c, c, 90, top, mid);
            top = 9999;
            group_open = false;
        }
    }
    return 0;
}
