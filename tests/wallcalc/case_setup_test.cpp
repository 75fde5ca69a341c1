// The per-case set-up: which surcharge zones act, their collapse on a sloping
// ground, the inputs restored before every case, and the cleared bearing work.
#include <gtest/gtest.h>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_work.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"

namespace {

void set_case(int tide, int wave) {
    tide_index = tide;
    seismic_index = 0;
    wave_mode = wave;
}

TEST(SurchargeZonesOfTheCase, ActiveWhenAnyValueOfTheCaseGroupIsNotZero) {
    backfill.beta = 0.0;
    // Zone 0 carries only a wave-receding intensity; zone 1 starts at 0.00005
    // (within the 0.0001 tolerance of zero); zone 2 starts at 0.0002.
    surcharge_zones = SurchargeZones{};
    surcharge_zones.q[0][4] = 10.0;
    surcharge_zones.x_from[1] = 0.00005;
    surcharge_zones.x_from[2] = 0.0002;
    const struct {
        int tide, wave;
        int active[3];
    } table[] = {{0, 0, {0, 0, 1}}, {1, 0, {0, 0, 1}}, {2, 1, {1, 0, 1}}};
    for (const auto &row : table) {
        set_case(row.tide, row.wave);
        prepare_surcharge_zones();
        for (int z = 0; z < 3; z++) EXPECT_EQ(surch_zone_active[z], row.active[z]) << row.tide << " zone " << z;
    }
    EXPECT_EQ(surch_partial_n, 1);  // two zones act in the wave case
}

TEST(SurchargeZonesOfTheCase, SlopeRoundedToTheMillimetreDegreeDecidesTheCollapse) {
    // beta 0.0004 and 0.0005 round to 0 (the half goes to the even 0): no
    // collapse; 0.0006 rounds to 0.001 and 0.0015 to 0.002: one zone 0 to 999.
    const struct {
        double beta;
        bool collapsed;
    } table[] = {{0.0004, false}, {0.0005, false}, {0.0006, true}, {0.0015, true}};
    for (const auto &row : table) {
        surcharge_zones = SurchargeZones{};
        surcharge_zones.x_from[0] = 5.0;
        surcharge_zones.x_to[0] = 20.0;
        surcharge_zones.x_from[1] = 20.0;
        surcharge_zones.x_to[1] = 999.0;
        surcharge_zones.q[0][0] = 10.0;
        surcharge_zones.q[1][0] = 20.0;
        backfill.beta = row.beta;
        set_case(0, 0);
        prepare_surcharge_zones();
        if (row.collapsed) {
            EXPECT_EQ(surcharge_zones.x_from[0], 0.0) << row.beta;
            EXPECT_EQ(surcharge_zones.x_to[0], 999.0);
            EXPECT_EQ(surcharge_zones.q[0][0], 10.0);
            EXPECT_EQ(surcharge_zones.x_to[1], 0.0);
            EXPECT_EQ(surcharge_zones.q[1][0], 0.0);
            EXPECT_EQ(surch_partial_n, 0);
        } else {
            EXPECT_EQ(surcharge_zones.x_from[0], 5.0) << row.beta;
            EXPECT_EQ(surch_partial_n, 1);
        }
    }
    backfill.beta = 0.0;
}

TEST(InputsOfTheCase, EveryCheckPointIsRestoredAsRead) {
    check_point_count = 1;
    check_points[14].ep_y[3] = -4.5;
    backfill.phi[2] = 35.0;
    save_restore_inputs(0);
    check_points[14].ep_y[3] = 99.0;  // a step changed a record beyond the points in use
    backfill.phi[2] = 1.0;
    save_restore_inputs(1);
    EXPECT_EQ(check_points[14].ep_y[3], -4.5);
    EXPECT_EQ(backfill.phi[2], 35.0);
}

TEST(BearingWorkOfTheCase, ClearedWithItsFiniteLayerValues) {
    BearingWork areas[2] = {};
    for (BearingWork &a : areas) {
        a.p1 = a.b = a.theta = 5.0;
        a.computed = 1;
        a.qa1[4] = a.qg[2] = a.l1[0] = a.l2[3] = 7.0;
        a.judge[1] = 2;
        a.method[1] = 1;
        a.x_rev = 3.0;
    }
    clear_bearing_work(areas);
    for (const BearingWork &a : areas) {
        EXPECT_EQ(a.p1, 0.0);
        EXPECT_EQ(a.computed, 0);
        EXPECT_EQ(a.qa1[4], 0.0);
        EXPECT_EQ(a.qg[2], 0.0);
        EXPECT_EQ(a.l1[0], 0.0);
        EXPECT_EQ(a.l2[3], 0.0);
        EXPECT_EQ(a.judge[1], 0);
        EXPECT_EQ(a.method[1], 0);
        EXPECT_EQ(a.x_rev, 3.0);  // set anew by the mirrored reaction cases only
    }
}

}  // namespace
