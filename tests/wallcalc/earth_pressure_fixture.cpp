// Set-up of the earth-pressure tests' wall section: the records reset, the
// work arrays of the test allocated and given back.
#include "earth_pressure_fixture.h"

#include <cstdlib>
#include <cstring>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/earth_coefficient.h"

void reset_earth_pressure_records(void) {
    clear_condition_record();
    for (CheckPoint &p : check_points) p = CheckPoint{};
    for (int i = 0; i < 16; i++) {
        d[i] = DkPlane{};
        g[i] = ForceSummary{};
        zsu[i] = ZsuPlane{};
        ardsB[i] = AyLayerTable{};
    }
    ay_table = AyLayerTable{};
    for (auto &m : mrd_layers) m = MrdLayers{};
    memset(mrd_conv, 0, sizeof mrd_conv);
    for (int &a : surch_zone_active) a = 0;
    surch_partial_n = 0;
    arayoko_flag = 0;
    ka_range_answer = 0;
    tide_index = seismic_index = wave_mode = wave_tide_index = 0;
    wall_crown_y = 2.5;
    wall_bottom_y = -10.0;
    snprintf(point_prefix, sizeof point_prefix, "%s", "Sec.");
    check_point_count = 1;
    water_unit_weight = 10.1;
    seismic_coeffs[0] = 0.15;
    seismic_coeffs[1] = 0.15;
    apparent_kh_mode = 1;
}

void set_wall_back(int i, const std::vector<double> &x, const std::vector<double> &y, double cx, double cy) {
    CheckPoint &p = check_points[i];
    p.ep_count = static_cast<int>(x.size());
    for (size_t k = 0; k < x.size(); k++) {
        p.ep_x[k] = x[k];
        p.ep_y[k] = y[k];
    }
    p.x = cx;
    p.y = cy;
}

void set_layer_soil(int i, int k, double phi, double delta, double delta_e, double g_wet, double g_sub, double g_sat) {
    BackfillSoil &s = check_points[i].backfill;
    s.phi[k] = phi;
    s.delta[k][0] = delta;
    s.delta[k][1] = delta_e;
    s.gamma[k][0] = g_wet;
    s.gamma[k][1] = g_sub;
    s.gamma[k][2] = g_sat;
}

void set_zone(int z, double x_from, double x_to, double q) {
    surcharge_zones.x_from[z] = x_from;
    surcharge_zones.x_to[z] = x_to;
    for (int c = 0; c < 5; c++) surcharge_zones.q[z][c] = q;
    surch_zone_active[z] = 1;
}

namespace {

// The work arrays that were in place before the test: a whole run in a later
// death test must find them as they were, or it loses track of them.
struct WorkArrays {
    DkPlane *d;
    AyLayerTable *ardsB;
    DsaPlane *dsu;
    ZsuPlane *zsu;
    ForceSummary *g;
    StabilityResult *f;
    SurchargeOnWall *jk;
    OtherForceSet *sg;
    HatPlane *ha;
} kept;

}  // namespace

void EarthPressureTest::SetUp() {
    ScratchFolder::SetUp();
    kept = {d, ardsB, dsu, zsu, g, f, jk, sg, ha};
    // Sized for every check point the file can hold.
    check_point_count = 15;
    alloc_plane_work();
    reset_earth_pressure_records();
}

void EarthPressureTest::TearDown() {
    free(d);
    free(ardsB);
    free(dsu);
    free(zsu);
    free(g);
    free(f);
    free(jk);
    free(sg);
    free(ha);
    d = kept.d;
    ardsB = kept.ardsB;
    dsu = kept.dsu;
    zsu = kept.zsu;
    g = kept.g;
    f = kept.f;
    jk = kept.jk;
    sg = kept.sg;
    ha = kept.ha;
    ScratchFolder::TearDown();
}
