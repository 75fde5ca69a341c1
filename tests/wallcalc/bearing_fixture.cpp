// The one-point wall of the bearing tests.
#include "bearing_fixture.h"

#include <cstdlib>
#include <cstring>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"

namespace {
// Gives the driver's globals g, f and jk static storage and fills in one complete set of inputs,
// so a test can call a single bearing step without running the engine. SetUp resets this shared
// state before each test, which then changes only the values it is about. open_report and
// close_report bracket the call and turn the written bytes into comparable lines.
ForceSummary g_rec[2];
StabilityResult f_rec[2];
SurchargeOnWall jk_rec[2];
}  // namespace

void BearingFixture::SetUp() {
    ScratchFolder::SetUp();
    unsetenv("MSGBOX_ANSWERS");
    // Clearing comes before the assignments below, so that the defaults are what remains.
    clear_condition_record();
    memset(g_rec, 0, sizeof g_rec);
    memset(f_rec, 0, sizeof f_rec);
    memset(jk_rec, 0, sizeof jk_rec);
    g = g_rec;
    f = f_rec;
    jk = jk_rec;
    memset(check_points, 0, sizeof check_points);
    check_point_count = 1;
    check_points[0].y = -5.0;
    water_levels[0] = 1.8;
    water_levels[1] = 0.0;
    water_levels[2] = 1.0;
    design_standard = 1;
    section_count = 1;
    tide_index = seismic_index = wave_mode = wave_tide_index = 0;
    bearing_once = 0;
    setjiban_flag = 0;
    setjiban_value = 0.0;
    static const char *const titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉", "〈地震時 H.W.L.〉"};
    // The reports are Shift-JIS, so the titles are stored in that encoding; close_report converts
    // back to UTF-8.
    for (int k = 0; k < 4; k++) snprintf(case_titles[k], sizeof case_titles[k], "%s", sj(titles[k]));
    int stamp[6] = {26, 12, 17, 4, 5, 6};
    for (int i = 0; i < 6; i++) run_stamp[i] = stamp[i];
    snprintf(data_file_name, sizeof data_file_name, "%s", "DEMO");

    SafetyFactors &sf = safety_factors;
    sf.toe_pressure[0] = 500.0;
    sf.toe_pressure[1] = 600.0;
    sf.bearing_sand[0] = 2.5;
    sf.bearing_sand[1] = 1.5;
    sf.bearing_clay[0] = 1.2;
    sf.bearing_clay[1] = 1.0;
    sf.bearing_scp[0] = 1.2;
    sf.bearing_scp[1] = 1.0;

    GroundSection &gs = ground_sections[0];
    gs.ground_type = 1;
    // Index 0 is the unit weight above the water level, index 1 the submerged one.
    gs.gamma_a[0] = 18.0;
    gs.gamma_a[1] = 10.0;
    gs.gamma_b[0] = 19.0;
    gs.gamma_b[1] = 8.0;
    gs.gamma_c[0] = 18.0;
    gs.gamma_c[1] = 10.0;
    // DS1 and DN1 place the planes: z1 = -5 - 2 = -7, z2 = -7 - 3 = -10. Index 1 is the cover
    // depth, e.g. 10 x 4 = 40 over z2.
    gs.ds[0] = 2.0;
    gs.ds[1] = 1.0;
    gs.dn[0] = 3.0;
    gs.dn[1] = 4.0;
    gs.shape_beta = 0.5;
    gs.nr = 20.0;
    gs.nq = 25.0;
    gs.phi = 35.0;
    gs.n_value = 20.0;
    gs.phi_rule = 1;
    gs.k = 2.0;
    gs.c = 30.0;
    // Cohesion is c at this level and grows by k per metre below it: 30 at -10, but (-10 + 8) x 2
    // + 30 = 26 at -8.
    gs.c_level = -10.0;
    gs.scp_alpha = 0.7;
    gs.scp_phi = 30.0;
    gs.scp_gamma = 9.0;
    gs.scp_nr = 20.0;
    gs.scp_nq = 25.0;
    gs.scp_k = 1.5;
    gs.scp_c = 20.0;
    gs.scp_c_level = -8.0;
    gs.l1 = 5.0;
    gs.s1 = 6.0;
    gs.l2 = 5.0;
    gs.s2 = 6.0;
    gs.tl1 = 3.0;
    gs.ts1 = 4.0;
    area = BearingWork{};
}

void BearingFixture::TearDown() {
    // Closes a report that a test left open, before the scratch folder is torn down.
    if (report_ != nullptr) fclose(report_);
    report_ = nullptr;
    unsetenv("MSGBOX_ANSWERS");
    clear_condition_record();
    memset(check_points, 0, sizeof check_points);
    setjiban_flag = 0;
    bearing_once = 0;
    ScratchFolder::TearDown();
}

void BearingFixture::set_loads(double v, double h, double mv, double mh, double width, int variant) {
    // Needs check_point_count of 1 or 2, the extent of g_rec and f_rec.
    ForceSummary &s = g[check_point_count - 1];
    if (variant == 0) {
        s.tot0_v = v;
        s.tot0_h = h;
        s.tot0_mv = mv;
        s.tot0_mh = mh;
    } else {
        s.tot_v = v;
        s.tot_h = h;
        s.tot_mv = mv;
        s.tot_mh = mh;
    }
    f[check_point_count - 1].width[variant] = width;
}

// x = (9000 - 2500)/1500 = 4.333, e = 10/2 - x = 0.667, q = 1500/8.666 = 173.09. Also overwrites
// the variant 0 loads.
void BearingFixture::set_trapezoid(BearingWork *a) {
    set_loads(1500.0, 400.0, 9000.0, 2500.0, 10.0);
    a->computed = 1;
    a->width = 10.0;
    a->x = 4.333;
    a->e = 0.667;
    a->e_reaction = 0.667;
    a->reaction_case = 0;
    a->theta = 14.9;
    a->b = 10.0;
    a->p1 = 210.03;
    a->p2 = 89.97;
    a->x_eff = 4.333;
    a->q = 173.09;
    a->width_eff = 8.666;
}

FILE *BearingFixture::open_report(const char *name) {
    report_name_ = name;
    report_ = fopen(name, "wb");
    return report_;
}

std::vector<std::string> BearingFixture::close_report() {
    // Closing flushes the buffered text; reading first could miss its end.
    if (report_ != nullptr) fclose(report_);
    report_ = nullptr;
    std::string text = cp932_to_utf8(read_bytes(report_name_));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        // A last line without a newline still counts, while a final newline adds no empty line.
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

