// The deep-mixing hand-over file base + ".SIN": for each of the four ordinary
// and seismic cases the last check point, the base reaction without the
// surcharge on the wall, the mound's submerged weight and the dynamic water
// pressure at the wall; a case that was not computed hands over zeros.
#include <cstring>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_end.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/data_path.h"
#include "wallcalc/driver/handover_files.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/result_files.h"

int clear_sin_cases(void) {
    memset(sin_cases, 0, sizeof sin_cases);
    return 0;
}

int collect_sin_case(int k, BearingWork *areas) {
    if (k < 0 || k >= 4) return 0;
    SinCase &s = sin_cases[k];
    s = SinCase{};
    // Without a check point in use there is no wall bottom to describe.
    int last = check_point_count - 1;
    if (last >= 0 && last < 15) {
        s.x = check_points[last].x;
        s.y = check_points[last].y;
    }
    s.b = areas[0].b;
    s.theta = areas[0].theta;
    s.p1 = areas[0].p1;
    s.gamma_sub = ground_sections[0].gamma_a[1];
    bool seismic = k % 2 == 1;
    if (!seismic || dyn_water_consider != 1 || last < 0 || last >= 15) return 0;
    const DsaPlane &w = dsu[last];
    if (w.state == 1) {
        s.pdw = w.pf;
        s.pdw_arm = w.arm;
    } else if (w.state == 2) {
        // The crown lies below the water: the part above it does not act on
        // the wall.
        s.pdw = w.pf - w.pf_top;
        // A resultant of zero has no arm; the division would hand over inf.
        s.pdw_arm = s.pdw != 0.0 ? (w.m - w.m_top) / s.pdw : 0.0;
    }
    return 0;
}

int write_sin_file(void) {
    FILE *f = open_handover_file(".SIN");
    for (int k = 0; k < 4; k++) {
        const SinCase &s = sin_cases[k];
        fprintf(f, "%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f\n", s.x, s.y, s.b, s.theta, s.p1, s.gamma_sub,
                s.pdw, s.pdw_arm);
    }
    close_text_file(f);
    return 0;
}
