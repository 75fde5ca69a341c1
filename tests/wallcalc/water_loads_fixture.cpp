// The fixture of the water-side load tests: its own work arrays (room for
// every check point), so a test never depends on an earlier allocation.
#include "water_loads_fixture.h"

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"

namespace {

// Backing store for the work arrays: reset_records points dsu, g and ha here, so a test reads
// results such as ha[0] from these entries, one per check plane, 16 at most.
DsaPlane test_dsu[16];
ForceSummary test_g[16];
HatPlane test_ha[16];

// Runs both before and after each test, so neither the records nor the array contents carry over
// to the next one.
void reset_records(void) {
    clear_condition_record();
    for (CheckPoint &c : check_points) c = CheckPoint{};
    for (DsaPlane &s : test_dsu) s = DsaPlane{};
    for (ForceSummary &s : test_g) s = ForceSummary{};
    for (HatPlane &s : test_ha) s = HatPlane{};
    hat_wave = HatWave{};
    dsu = test_dsu;
    g = test_g;
    ha = test_ha;
    tide_index = seismic_index = wave_mode = wave_tide_index = 0;
    dsa_at_lwl = 0;
    wall_crown_y = 0.0;
    wall_bottom_y = 0.0;
    sethatlv_flag = 0;
    sethatlv_value = 0.0;
}


}  // namespace

void WaterLoads::SetUp() {
    ScratchFolder::SetUp();
    // Has to come before the values below, since it clears the records and would undo settings
    // made earlier.
    reset_records();
    set_run_stamp_now();
    water_unit_weight = 10.1;
    seismic_coeffs[0] = 0.15;
    snprintf(point_prefix, sizeof point_prefix, "%s", "Sec.");
    snprintf(case_titles[1], sizeof case_titles[1], "%s", sj("〈地震時 L.W.L.〉"));
    snprintf(case_titles[3], sizeof case_titles[3], "%s", sj("〈地震時 H.W.L.〉"));
}

void WaterLoads::TearDown() {
    reset_records();
    // Nulled only after reset_records, which has just pointed all three at the test arrays again.
    dsu = nullptr;
    g = nullptr;
    ha = nullptr;
    ScratchFolder::TearDown();
}

// Overwrites only x and y; entries past the new count keep their old coordinates.
void WaterLoads::set_planes(const std::vector<double> &ys, double x) {
    check_point_count = static_cast<int>(ys.size());
    for (size_t i = 0; i < ys.size(); i++) {
        check_points[i].x = x;
        check_points[i].y = ys[i];
    }
}

void WaterLoads::set_wall(double crown, double bottom) {
    wall_crown_y = crown;
    wall_bottom_y = bottom;
}

// Leaves wavelength_given and wavelength alone, so a given wavelength persists through later calls
// in the same test. Both sea beds get the same level; a test that needs them to differ changes one
// afterwards.
void WaterLoads::set_wave(double level, double height, double period, double bed, int formula) {
    WaveConditions &w = wave_conditions;
    w.receding_on = 1;
    w.formula = formula;
    w.tide_used[0] = 1;
    w.tide_level[0] = level;
    snprintf(w.tide_name[0], sizeof w.tide_name[0], "%s", "TIDE1");
    w.wave_height[0] = height;
    w.period[0] = period;
    w.bed_level_h[0] = bed;
    w.bed_level_d[0] = bed;
    wave_mode = 1;
    wave_tide_index = 0;
}

std::vector<std::string> report_body(const std::string &name) {
    std::vector<std::string> all = read_utf8_lines(name);
    // Keeps begin() + 2 within the vector: a report of 5 lines gives 3, one of 2 or fewer gives
    // none.
    if (all.size() < 2) return {};
    return std::vector<std::string>(all.begin() + 2, all.end());
}

std::string report_title(const std::string &name) {
    std::vector<std::string> all = read_utf8_lines(name);
    return all.empty() ? std::string() : all[0];
}
