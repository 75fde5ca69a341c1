// The surcharge runs of the ground surface: the trace over the block tops to the
// wall back, the ground part behind it, the zone edges and the runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "tests/wallcalc/stability_fixture.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "support/scratch_folder.h"

namespace {

struct LoadedRun {
    double xs, ys, xe, ye, q;
};

// One check point relating the given blocks, its wall back topped at (tx, ty);
// one zone from 0 to 999 of the given intensity.
void set_section(std::vector<int> related, double tx, double ty, double q) {
    check_point_count = 1;
    check_points[0] = CheckPoint{};
    for (int b : related) check_points[0].related_blocks[b] = 1;
    check_points[0].ep_count = 2;
    check_points[0].ep_x[0] = tx;
    check_points[0].ep_y[0] = ty;
    check_points[0].ep_x[1] = tx;
    check_points[0].ep_y[1] = -5.0;
    surcharge_zones = SurchargeZones{};
    surcharge_zones.x_to[0] = 999.0;
    for (int c = 0; c < 5; c++) surcharge_zones.q[0][c] = q;
    backfill.beta = 0.0;
    embank_shape_mode = 0;
    embank_outline = EmbankOutline{};
    tide_index = seismic_index = wave_mode = 0;
}

std::vector<LoadedRun> runs_of_case() {
    if (g == nullptr) alloc_plane_work();
    prepare_surcharge_zones();
    collect_jsk_runs();
    std::vector<LoadedRun> out;
    for (int i = 0; i < jsk_runs.n; i++) {
        out.push_back({jsk_runs.xs[i], jsk_runs.ys[i], jsk_runs.xe[i], jsk_runs.ye[i], jsk_runs.q[i]});
    }
    return out;
}

void clear_blocks() {
    for (BlockRec &b : block_table) {
        b = BlockRec{};
        b.shape = -1;
    }
}

void expect_run(const LoadedRun &r, double xs, double ys, double xe, double ye, double q) {
    EXPECT_NEAR(r.xs, xs, 1e-9);
    EXPECT_NEAR(r.ys, ys, 1e-9);
    EXPECT_NEAR(r.xe, xe, 1e-9);
    EXPECT_NEAR(r.ye, ye, 1e-9);
    EXPECT_DOUBLE_EQ(r.q, q);
}

TEST(SurchargeRuns, RectangleGivesOneRunToTheZoneEnd) {
    // Top (0, 3)-(5, 3) to the wall back at (5, 3), ground to (9999, 3), split
    // at the zone end 999: intensities 10, 10, -1, one run (0, 3)-(999, 3).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_section({0}, 5, 3, 10);
    std::vector<LoadedRun> runs = runs_of_case();
    const SurfaceProfile &s = surface_profile;
    ASSERT_EQ(s.n, 4);
    EXPECT_DOUBLE_EQ(s.x[0], 0);
    EXPECT_DOUBLE_EQ(s.x[1], 5);
    EXPECT_DOUBLE_EQ(s.x[2], 999);
    EXPECT_DOUBLE_EQ(s.x[3], 9999);
    EXPECT_DOUBLE_EQ(s.q[1], 10);
    EXPECT_DOUBLE_EQ(s.q[2], -1);
    ASSERT_EQ(runs.size(), 1u);
    expect_run(runs[0], 0, 3, 999, 3, 10);
}

TEST(SurchargeRuns, StepBetweenTwoBlocksEndsARun) {
    // Block A tops at 3 over 0..5, block B at 2 over 5..10 with the wall back
    // at (10, 2). From (5, 3) the walk down A's side meets B's corner (5, 2)
    // first and turns onto B: profile (0,3) (5,3) (5,2) (10,2) (999,2) (9999,2);
    // the vertical step is unloaded, so the runs are (0,3)-(5,3) and (5,2)-(999,2).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_rectangle(1, 5, -5, 10, 2);
    set_section({0, 1}, 10, 2, 10);
    std::vector<LoadedRun> runs = runs_of_case();
    ASSERT_EQ(surface_profile.n, 6);
    EXPECT_DOUBLE_EQ(surface_profile.x[2], 5);
    EXPECT_DOUBLE_EQ(surface_profile.y[2], 2);
    ASSERT_EQ(runs.size(), 2u);
    expect_run(runs[0], 0, 3, 5, 3, 10);
    expect_run(runs[1], 5, 2, 999, 2, 10);
}

TEST(SurchargeRuns, SlopingGroundGivesOneRunPerSegment) {
    // beta 45 degrees: the ground rises 1 m per m from the wall back (5, 3); the
    // split at 999 lies at 3 + 994 = 997. Runs (0,3)-(5,3) and (5,3)-(999,997).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_section({0}, 5, 3, 10);
    backfill.beta = 45.0;
    std::vector<LoadedRun> runs = runs_of_case();
    ASSERT_EQ(runs.size(), 2u);
    expect_run(runs[0], 0, 3, 5, 3, 10);
    EXPECT_NEAR(runs[1].xe, 999, 1e-9);
    EXPECT_NEAR(runs[1].ye, 997, 1e-9);
}

TEST(SurchargeRuns, ZoneEdgesOnAPointAndTwoZones) {
    // Zone 0 over 0..5 and zone 1 over 5..999: the edge at the profile point
    // (5, 3) splits nothing. Equal intensities join into one run, different
    // ones give two.
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_section({0}, 5, 3, 10);
    surcharge_zones.x_to[0] = 5.0;
    surcharge_zones.x_from[1] = 5.0;
    surcharge_zones.x_to[1] = 999.0;
    for (int c = 0; c < 5; c++) surcharge_zones.q[1][c] = 10.0;
    std::vector<LoadedRun> runs = runs_of_case();
    EXPECT_EQ(surface_profile.n, 4);
    ASSERT_EQ(runs.size(), 1u);
    expect_run(runs[0], 0, 3, 999, 3, 10);

    for (int c = 0; c < 5; c++) surcharge_zones.q[1][c] = 20.0;
    runs = runs_of_case();
    ASSERT_EQ(runs.size(), 2u);
    expect_run(runs[0], 0, 3, 5, 3, 10);
    expect_run(runs[1], 5, 3, 999, 3, 20);
}

TEST(SurchargeRuns, OverlappingZonesAddOverTheirWholeExtent) {
    // A wall 15 m wide topped at +3 with its wall back at (15, 3), level
    // ground behind it. Where zones overlap the ground carries the sum of
    // their intensities; each zone loads the ground over its whole extent.
    struct Zone {
        double from, to, q;
    };
    struct Row {
        const char *what;
        std::vector<Zone> zones;
        std::vector<LoadedRun> runs;
    };
    const Row rows[] = {
        // 15.5..16.0 at 30 and 15.8 to the rear at 20: 30, 30 + 20, then the
        // second zone alone from 16.0 to 999.
        {"a zone starting inside another and running past it",
         {{15.5, 16.0, 30.0}, {15.8, 999.0, 20.0}},
         {{15.5, 3, 15.8, 3, 30}, {15.8, 3, 16.0, 3, 50}, {16.0, 3, 999, 3, 20}}},
        // 0..18 at 10 and 10 to the rear at 20, both over the wall top: 10
        // to x 10, 30 on to 18 (across the wall back), 20 beyond.
        {"two zones over the wall top",
         {{0.0, 18.0, 10.0}, {10.0, 999.0, 20.0}},
         {{0, 3, 10, 3, 10}, {10, 3, 18, 3, 30}, {18, 3, 999, 3, 20}}},
        // 16 to the rear at 10 with 20..30 at 5 inside it: 10, 15, 10.
        {"a zone inside another",
         {{16.0, 999.0, 10.0}, {20.0, 30.0, 5.0}},
         {{16, 3, 20, 3, 10}, {20, 3, 30, 3, 15}, {30, 3, 999, 3, 10}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        clear_blocks();
        set_rectangle(0, 0, -5, 15, 3);
        set_section({0}, 15, 3, 0);
        for (size_t z = 0; z < r.zones.size(); z++) {
            surcharge_zones.x_from[z] = r.zones[z].from;
            surcharge_zones.x_to[z] = r.zones[z].to;
            for (int c = 0; c < 5; c++) surcharge_zones.q[z][c] = r.zones[z].q;
        }
        std::vector<LoadedRun> runs = runs_of_case();
        ASSERT_EQ(runs.size(), r.runs.size());
        for (size_t k = 0; k < runs.size(); k++) {
            const LoadedRun &e = r.runs[k];
            expect_run(runs[k], e.xs, e.ys, e.xe, e.ye, e.q);
        }
    }
}

TEST(SurchargeRuns, EmbankmentOutlineReplacesTheGroundLine) {
    // The outline (5,3) (8,5) (20,5) continues the trace from its matching
    // point; no far point is added: runs (0,3)-(5,3), (5,3)-(8,5), (8,5)-(20,5).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_section({0}, 5, 3, 10);
    embank_shape_mode = 1;
    embank_outline.count = 3;
    const double ox[3] = {5, 8, 20}, oy[3] = {3, 5, 5};
    for (int i = 0; i < 3; i++) {
        embank_outline.x[i] = ox[i];
        embank_outline.y[i] = oy[i];
    }
    std::vector<LoadedRun> runs = runs_of_case();
    ASSERT_EQ(runs.size(), 3u);
    expect_run(runs[1], 5, 3, 8, 5, 10);
    expect_run(runs[2], 8, 5, 20, 5, 10);
}

TEST(SurchargeRuns, NoBlockUnderTheZoneLeavesOnlyTheGround) {
    // The zone starts right of every block: the profile is the ground from the
    // wall back, one run from (10, 3) to (999, 3).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_section({0}, 5, 3, 10);
    surcharge_zones.x_from[0] = 10.0;
    std::vector<LoadedRun> runs = runs_of_case();
    ASSERT_EQ(runs.size(), 1u);
    expect_run(runs[0], 10, 3, 999, 3, 10);
}

// A block whose top is a saw of teeth 0.5 m wide and 1 m high, from x0 to
// x0 + 29 (59 top points), clockwise from its bottom left corner.
void set_saw_block(int slot, double x0) {
    BlockRec &b = block_table[slot];
    b = BlockRec{};
    b.shape = 0;
    int n = 0;
    b.poly.vx[n] = x0;
    b.poly.vy[n++] = 0.0;
    for (int k = 0; k <= 58; k++) {
        b.poly.vx[n] = x0 + 0.5 * k;
        b.poly.vy[n++] = k % 2 == 0 ? 1.0 : 2.0;
    }
    b.poly.vx[n] = x0 + 29.0;
    b.poly.vy[n++] = 0.0;
    b.poly.n = static_cast<int16_t>(n);
}

using SurchargeRunsStop = ScratchFolder;

TEST_F(SurchargeRunsStop, ProfileOfMoreThan128PointsStopsTheRun) {
    // Three saw-topped blocks side by side: the trace over their tops would need
    // 3 x 58 + 1 = 175 points to reach the wall back at (87, 1).
    clear_blocks();
    set_saw_block(0, 0.0);
    set_saw_block(1, 29.0);
    set_saw_block(2, 58.0);
    set_section({0, 1, 2}, 87, 1, 10);
    EXPECT_EXIT(runs_of_case(), ::testing::ExitedWithCode(1), "128");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace

namespace {

// A polygon block in slot b from its vertices (clockwise, y upward).
void set_polygon(int b, const std::vector<std::pair<double, double>> &pts) {
    BlockRec &r = block_table[b];
    r = BlockRec{};
    r.shape = 0;
    int n = 0;
    for (const auto &p : pts) {
        r.poly.vx[n] = p.first;
        r.poly.vy[n++] = p.second;
    }
    r.poly.n = static_cast<int16_t>(n);
}

std::vector<std::pair<double, double>> profile_points() {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < surface_profile.n; i++) out.push_back({surface_profile.x[i], surface_profile.y[i]});
    return out;
}

TEST(SurchargeRuns, StartOnTheBlockThatLeadsHighestAndStopBeforeALeftTurn) {
    // A rectangle (slot 0) topped at 3 over 0..5 and a small triangle (slot 1)
    // (0,3) (0.5,4) (1,3) standing on it. Both start at (0, 3); the rectangle's
    // is found first, but the triangle's next vertex (0.5, 4) lies higher, so
    // the trace climbs it and comes down onto the rectangle at (1, 3).
    clear_blocks();
    set_rectangle(0, 0, -5, 5, 3);
    set_polygon(1, {{0, 3}, {0.5, 4}, {1, 3}});
    set_section({0, 1}, 5, 3, 10);
    runs_of_case();
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(profile_points(), (P{{0, 3}, {0.5, 4}, {1, 3}, {5, 3}, {999, 3}, {9999, 3}}));

    // A top that steps up and back to the left at (4, 4) -> (2, 4): the trace
    // drops (2, 4) and ends at (4, 4); the ground goes on level from there.
    clear_blocks();
    set_polygon(0, {{0, -5}, {0, 3}, {4, 3}, {4, 4}, {2, 4}, {2, 5}, {6, 5}, {6, -5}});
    set_section({0}, 6, 5, 10);
    runs_of_case();
    EXPECT_EQ(profile_points(), (P{{0, 3}, {4, 3}, {4, 4}, {999, 4}, {9999, 4}}));
}

TEST(SurchargeRuns, ContactFartherThan999MetresStillTurnsTheTrace) {
    // A wall body 2000 m long topped at 2.5, with a small block standing on it
    // from x 1500 to 1510 up to 4.0; the wall back tops at (2000, 2.5). The
    // walk along the long top meets the small block's corner (1500, 2.5)
    // 1500 m on, its only contact, and climbs over the block:
    // (0,2.5) (1500,2.5) (1500,4) (1510,4) (1510,2.5) (2000,2.5), then the
    // ground point (9999, 2.5); the zone reaches past it, so nothing splits.
    clear_blocks();
    set_rectangle(0, 0, -10, 2000, 2.5);
    set_rectangle(1, 1500, 2.5, 1510, 4.0);
    set_section({0, 1}, 2000, 2.5, 10);
    surcharge_zones.x_to[0] = 99999.0;
    runs_of_case();
    const SurfaceProfile &s = surface_profile;
    const double xs[] = {0, 1500, 1500, 1510, 1510, 2000, 9999};
    const double ys[] = {2.5, 2.5, 4, 4, 2.5, 2.5, 2.5};
    ASSERT_EQ(s.n, 7);
    for (int i = 0; i < 7; i++) {
        EXPECT_DOUBLE_EQ(s.x[i], xs[i]) << i;
        EXPECT_DOUBLE_EQ(s.y[i], ys[i]) << i;
    }
}

}  // namespace
