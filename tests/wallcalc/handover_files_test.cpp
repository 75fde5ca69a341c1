// The hand-over files for the other design programs: the name from the data
// path file and its stops, the deep-mixing values of each case, the caisson
// file, and the L-shaped block profiles of earth pressure, residual water and
// negative wave pressure.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "result_records.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/handover_files.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/result_files.h"

namespace {

using HandoverFiles = ScratchFolder;

// The line end of the data path file is never part of the name.
void set_data_path(const std::string &cp932_line) { write_bytes("DT_PATH", cp932_line + "\r\n"); }

// Two check points; the last at x 1.0 with its plane at -8.0.
void set_sin_case(void) {
    reset_result_records();
    check_point_count = 2;
    check_points[1].x = 1.0;
    check_points[1].y = -8.0;
    test_areas[0].b = 9.5;
    test_areas[0].theta = 12.5;
    test_areas[0].p1 = 180.25;
    ground_sections[0].gamma_a[1] = 10.5;
    dyn_water_consider = 1;
}

TEST_F(HandoverFiles, DeepMixingFileHandsOverEachCase) {
    set_sin_case();
    set_data_path("A1");
    clear_sin_cases();
    // Case 0 is ordinary: no dynamic water pressure whatever the record holds.
    dsu[1].state = 1;
    dsu[1].pf = 40.0;
    dsu[1].arm = 3.25;
    collect_sin_case(0, test_areas);
    // Case 1: the crown lies below the water; the part above it is taken off:
    // P = 60 - 10 = 50, arm = (300 - 25) / 50 = 5.5.
    dsu[1] = DsaPlane{};
    dsu[1].state = 2;
    dsu[1].pf = 60.0;
    dsu[1].pf_top = 10.0;
    dsu[1].m = 300.0;
    dsu[1].m_top = 25.0;
    collect_sin_case(1, test_areas);
    // Case 3: over the whole depth, resultant and arm as they stand.
    dsu[1] = DsaPlane{};
    dsu[1].state = 1;
    dsu[1].pf = 40.0;
    dsu[1].arm = 3.25;
    collect_sin_case(3, test_areas);
    // Case 2 was not computed: zeros.
    EXPECT_EQ(write_sin_file(), 0);
    EXPECT_EQ(read_text_utf8("A1.SIN"),
              "1.0000,-8.0000,9.5000,12.5000,180.2500,10.5000,0.0000,0.0000\n"
              "1.0000,-8.0000,9.5000,12.5000,180.2500,10.5000,50.0000,5.5000\n"
              "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n"
              "1.0000,-8.0000,9.5000,12.5000,180.2500,10.5000,40.0000,3.2500\n");
}

TEST_F(HandoverFiles, DynamicWaterWithoutResultantHandsOverNoArm) {
    set_sin_case();
    set_data_path("A1");
    // The whole resultant lies above the crown: nothing acts, and the arm
    // (m - m_top) / 0 has no value.
    dsu[1].state = 2;
    dsu[1].pf = 30.0;
    dsu[1].pf_top = 30.0;
    dsu[1].m = 90.0;
    dsu[1].m_top = 60.0;
    collect_sin_case(1, test_areas);
    // Without dynamic water pressure in the conditions the seismic case hands over none.
    dyn_water_consider = 0;
    dsu[1].pf_top = 0.0;
    collect_sin_case(3, test_areas);
    write_sin_file();
    std::vector<std::string> lines = read_crlf_lines("A1.SIN");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "1.0000,-8.0000,9.5000,12.5000,180.2500,10.5000,0.0000,0.0000");
    EXPECT_EQ(lines[3], "1.0000,-8.0000,9.5000,12.5000,180.2500,10.5000,0.0000,0.0000");
}

TEST_F(HandoverFiles, NoCheckPointHandsOverNoPoint) {
    set_sin_case();
    set_data_path("A1");
    check_point_count = 0;
    collect_sin_case(1, test_areas);
    write_sin_file();
    EXPECT_EQ(read_crlf_lines("A1.SIN")[1], "0.0000,0.0000,9.5000,12.5000,180.2500,10.5000,0.0000,0.0000");
}

// A caisson in slot 3, taking part at the only check point.
void set_caisson(void) {
    reset_result_records();
    check_point_count = 1;
    check_points[0].related_blocks[3] = 1;
    block_table[0].shape = 1;
    block_table[0].poly.n = 0;
    check_points[0].related_blocks[0] = 1;
    BlockRec &b = block_table[3];
    b.shape = 2;
    b.subtype = 1;
    b.gamma = 20.5;
    b.gamma_sub = 10.25;
    b.y0 = -9.0;
    CaissonBody &c = b.caisson;
    const double wb[4] = {10.0, 0.5, 0.4, 0.3}, wl[4] = {20.0, 0.25, 0.2, 0.0};
    const double wh[4] = {12.0, 0.5, 0.75, 0.0}, ws[4] = {0.3, 0.2, 0.15, 0.0};
    memcpy(c.wb, wb, sizeof wb);
    memcpy(c.wl, wl, sizeof wl);
    memcpy(c.wh, wh, sizeof wh);
    memcpy(c.ws, ws, sizeof ws);
    c.cells_across = 2;
    c.cell_w_across[0] = 4.5;
    c.cell_w_across[1] = 4.75;
    c.cells_along = 3;
    c.cell_w_along[0] = 6.0;
    c.cell_w_along[1] = 6.25;
    c.cell_w_along[2] = 6.5;
    c.layer_count = 2;
    strcpy(c.layer_name[0], "SAND");
    strcpy(c.layer_name[1], "STONE");
    const double t[2] = {5.0, 6.0}, sat[2] = {20.0, 21.0}, wet[2] = {18.0, 19.0}, sub[2] = {10.0, 11.0};
    for (int i = 0; i < 2; i++) {
        c.layer_t[i] = t[i];
        c.layer_gamma_sat[i] = sat[i];
        c.layer_gamma[i] = wet[i];
        c.layer_gamma_sub[i] = sub[i];
    }
    strcpy(project_name, "PROJ");
    design_standard = 1;
    water_levels[0] = 2.0;
    water_levels[1] = 0.0;
    water_levels[2] = 2.0;
    wall_crown_y = 3.0;
    caisson_used = 1;
}

TEST_F(HandoverFiles, CaissonFileDescribesTheFirstCaissonAndTheLowWaterReactions) {
    set_caisson();
    set_data_path("A1");
    test_areas[0].p1 = 210.5;
    test_areas[0].p2 = 80.25;
    test_areas[0].b = 10.0;
    test_areas[0].reaction_case = 0;
    collect_ksn_case(0, test_areas);
    test_areas[0].p1 = 260.75;
    test_areas[0].p2 = 0.0;
    test_areas[0].b = 9.5;
    test_areas[0].reaction_case = 1;
    collect_ksn_case(1, test_areas);
    EXPECT_EQ(write_ksn_file(), 0);
    EXPECT_EQ(read_text_utf8("A1.KSN"),
              "#1\n"
              "0\n"
              "PROJ\n"
              "1\n"
              "2.000,0.000,2.000\n"
              "1,20.500,10.250\n"
              "10.000,0.400,0.300\n"
              "20.000,0.250,0.200\n"
              "3.000,12.000,-9.000,0.500,0.300\n"
              "0.500,0.750,0.150\n"
              "2,4.500,4.750\n"
              "3,6.000,6.250,6.500\n"
              "2\n"
              "SAND\n"
              "5.000,20.000,18.000,10.000\n"
              "STONE\n"
              "6.000,21.000,19.000,11.000\n"
              "0.000\n"
              "0.000,0.000\n"
              "210.500,80.250,10.000,0\n"
              "260.750,0.000,9.500,1\n");
}

TEST_F(HandoverFiles, NoCaissonWritesNoCaissonFile) {
    set_caisson();
    caisson_used = 0;
    // Not even the data path file is needed.
    EXPECT_EQ(write_ksn_file(), -1);
    EXPECT_FALSE(file_exists("A1.KSN"));
}

// An L-shaped block in slot 0 from x 0 to 6, wall bottom -10; a rectangle
// in slot 1 on its rear edge from -9 to -5; one check point at the bottom
// with a wall back of two layers, +2.0 to -3.0 and -3.0 to -9.0.
void set_lblock(void) {
    reset_result_records();
    check_point_count = 1;
    CheckPoint &p = check_points[0];
    p.x = 0.0;
    p.y = -10.0;
    p.related_blocks[0] = p.related_blocks[1] = 1;
    p.ep_count = 3;
    const double ey[3] = {2.0, -3.0, -9.0};
    for (int k = 0; k < 3; k++) {
        p.ep_x[k] = 6.0;
        p.ep_y[k] = ey[k];
    }
    p.backfill.delta[0][0] = p.backfill.delta[1][0] = 15.0;
    BlockRec &l = block_table[0];
    l.shape = 5;
    l.subtype = 1;
    const double ox[6] = {0.0, 0.0, 0.5, 0.5, 6.0, 6.0}, oy[6] = {-10.0, 2.0, 2.0, -9.0, -9.0, -10.0};
    l.lblock.outline_n = 6;
    for (int k = 0; k < 6; k++) {
        l.lblock.ox[k] = ox[k];
        l.lblock.oy[k] = oy[k];
    }
    const double wb[4] = {6.0, 0.5, 0.4, 0.3}, wh[4] = {12.0, 1.0, 0.6, 0.7};
    const double wl[4] = {5.0, 0.35, 0.0, 0.0}, ws[4] = {0.25, 0.2, 0.0, 0.0};
    memcpy(l.lblock.wb, wb, sizeof wb);
    memcpy(l.lblock.wh, wh, sizeof wh);
    memcpy(l.lblock.wl, wl, sizeof wl);
    memcpy(l.lblock.ws, ws, sizeof ws);
    l.lblock.cells_across = 3;
    l.lblock.cell_w_along[1] = 2.5;
    BlockRec &r = block_table[1];
    r.shape = 1;
    const double rx[4] = {5.0, 5.0, 6.0, 6.0}, ry[4] = {-9.0, -5.0, -5.0, -9.0};
    for (int k = 0; k < 4; k++) {
        r.poly.vx[10 + k] = rx[k];
        r.poly.vy[10 + k] = ry[k];
    }
    water_unit_weight = 10.1;
    water_levels[0] = 2.0;
    water_levels[1] = 0.0;
    water_levels[2] = 1.0;
    lblock_used = 1;
}

// Ordinary intensities: layer 0 psi 0, delta 15: cos 15 deg = 0.96593 ->
// 0.966, p 0 and 50 -> 0 and 48.3; layer 1 psi 5, delta 15: cos 20 deg =
// 0.93969 -> 0.940, p 50 and 100 -> 47.0 and 94.0.
void set_ordinary_pressure(void) {
    d[0].psi[1] = 5.0;
    d[0].p[0][0] = 0.0;
    d[0].p[0][1] = 50.0;
    d[0].p[1][0] = 50.0;
    d[0].p[1][1] = 100.0;
}

TEST_F(HandoverFiles, LShapedBlockFileCarriesTheProfilesOfItsThreeCases) {
    set_lblock();
    set_data_path("A1");
    set_ordinary_pressure();
    test_areas[0].p1 = 150.5;
    test_areas[0].p2 = 20.25;
    test_areas[0].b = 6.0;
    collect_kl2_case(0, test_areas);

    // Seismic: delta 0; layer 0 cos 0 = 1: 0 and 60; layer 1 cos 5 deg =
    // 0.99619 -> 0.996: 62.5 x 0.996 = 62.25, 125 x 0.996 = 124.5.
    seismic_index = 1;
    d[0].p[0][1] = 60.0;
    d[0].p[1][0] = 62.5;
    d[0].p[1][1] = 125.0;
    test_areas[0].p1 = 170.75;
    test_areas[0].p2 = 0.0;
    test_areas[0].b = 5.5;
    collect_kl2_case(1, test_areas);

    // The first wave tide level 0.5 (rule 0: the front water is the tide
    // level) with R.W.L. 1.2: points (1.2, 0) and (0.5, 10.1 x 0.7 = 7.07).
    seismic_index = 0;
    wave_mode = 1;
    tide_index = 2;
    wave_tide_index = 0;
    set_ordinary_pressure();
    wave_conditions.tide_level[0] = 0.5;
    strcpy(wave_conditions.tide_name[0], "TIDE-A");
    wave_conditions.uplift_off[0] = 0;
    wave_conditions.resid_water_off[0] = 1;
    water_levels[2] = 1.2;
    // Two continuous segments of the negative wave profile: three points.
    ha[0].n_above = 2;
    ha[0].z[0][0] = 0.5;
    ha[0].z[0][1] = -2.0;
    ha[0].p[0][1] = -10.0;
    ha[0].z[1][0] = -2.0;
    ha[0].z[1][1] = -10.0;
    ha[0].p[1][0] = -10.0;
    ha[0].p[1][1] = -10.0;
    ha[0].pu = -8.5;
    // Uplift width from the block's first outline point x 0 to the front toe 6.0.
    toe_points[0].x[0] = 6.0;
    test_areas[0].p1 = 140.0;
    test_areas[0].p2 = 30.5;
    test_areas[0].b = 6.0;
    collect_kl2_case(2, test_areas);

    strcpy(project_name, "PROJ");
    design_standard = 1;
    wall_crown_y = 2.0;
    wall_bottom_y = -10.0;
    kl2_surcharge_flag = 1;
    surcharge_zones.q[0][0] = 10.0;
    surcharge_zones.q[0][1] = 5.0;
    surcharge_zones.q[0][2] = 12.5;
    backfill.gamma[0][0] = 18.0;
    backfill.gamma[0][1] = 10.0;
    EXPECT_EQ(write_kl2_file(), 0);
    // The rear edge of the L-shaped block is at x 6; the rectangle standing
    // on it reaches -5.0.
    EXPECT_EQ(read_text_utf8("A1.KL2"),
              "PROJ\n"
              "1\n"
              "2.000,-10.000,-5.000\n"
              "2.000,0.000,1.200\n"
              "10.000,5.000,12.500\n"
              "10.100,18.000,10.000\n"
              "1\n"
              "6.000,12.000,5.000\n"
              "0.500,1.000,0.350\n"
              "0.400,0.600,0.250\n"
              "0.300,0.700,0.200\n"
              "0.000,0.000\n"
              "4\n"
              "2.000,0.000,0.000\n"
              "-3.000,48.300,60.000\n"
              "-3.000,47.000,62.250\n"
              "-9.000,94.000,124.500\n"
              "4\n"
              "2.000,0.000\n"
              "-3.000,48.300\n"
              "-3.000,47.000\n"
              "-9.000,94.000\n"
              "2\n"
              "1.000,0.000\n"
              "0.000,10.100\n"
              "2\n"
              "1.200,0.000\n"
              "0.500,7.070\n"
              "150.500,20.250,6.000\n"
              "170.750,0.000,5.500\n"
              "140.000,30.500,6.000\n"
              "3\n"
              "0.500,0.000\n"
              "-2.000,-10.000\n"
              "-10.000,-10.000\n"
              "1\n"
              "-8.500,6.000\n"
              "2,1\n"
              "TIDE-A\n"
              "0.500\n"
              "3\n"
              "2.850\n");
}

TEST_F(HandoverFiles, InclinedFrontWallWritesItsFixedZeroFields) {
    set_lblock();
    set_data_path("A1");
    block_table[0].subtype = 3;
    write_kl2_file();
    std::vector<std::string> lines = read_crlf_lines("A1.KL2");
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[6], "3");
    EXPECT_EQ(lines[9], "0.000,0.000,0.250");
    EXPECT_EQ(lines[10], "0.000,0.000,0.000");
    EXPECT_EQ(lines[11], "0.400,0.600");
}

TEST_F(HandoverFiles, ResidualWaterPointsAboveTheFrontWater) {
    // R.W.L. 2.0, front water (L.W.L.) 1.0: from R.W.L. with 0 down to the
    // front water, or to the check plane when that lies higher.
    const struct {
        double rwl, plane;
        int n;
        double z, p;
    } table[] = {
        {2.0, -3.0, 2, 1.0, 10.0},  // (1.0, 10 x 1.0)
        {2.0, 1.5, 2, 1.5, 5.0},    // (1.5, 10 x 0.5)
        {2.0, 2.0, 0, 0, 0},        // R.W.L. at the check plane
        {1.0, -3.0, 0, 0, 0},       // no level difference
    };
    for (const auto &row : table) {
        set_lblock();
        water_unit_weight = 10.0;
        water_levels[1] = 1.0;
        water_levels[2] = row.rwl;
        check_points[0].y = row.plane;
        collect_kl2_case(0, test_areas);
        ASSERT_EQ(kl2_data.rw_n[0], row.n) << row.plane;
        if (row.n == 0) continue;
        EXPECT_DOUBLE_EQ(kl2_data.rw_level[0][0], row.rwl);
        EXPECT_DOUBLE_EQ(kl2_data.rw_p[0][0], 0.0);
        EXPECT_DOUBLE_EQ(kl2_data.rw_level[0][1], row.z);
        EXPECT_DOUBLE_EQ(kl2_data.rw_p[0][1], row.p);
    }
}

TEST_F(HandoverFiles, WaveProfileKeepsAJumpAtAJoint) {
    set_lblock();
    wave_mode = 1;
    ha[0].n_above = 2;
    ha[0].z[0][0] = 0.5;
    ha[0].z[0][1] = -2.0;
    ha[0].p[0][1] = -10.0;
    ha[0].z[1][0] = -2.0;
    ha[0].z[1][1] = -10.0;
    ha[0].p[1][0] = -12.0;
    ha[0].p[1][1] = -12.0;
    collect_kl2_case(2, test_areas);
    ASSERT_EQ(kl2_data.wave_n, 4);
    EXPECT_DOUBLE_EQ(kl2_data.wave_level[2], -2.0);
    EXPECT_DOUBLE_EQ(kl2_data.wave_p[2], -12.0);
}

TEST_F(HandoverFiles, FifteenWallBackLayersFitTheirProfile) {
    // Sixteen action points 1 m apart: 15 layers, 30 points, the last at
    // -13.0 with the components taken as they stand. The seismic profile
    // collected before stays whole.
    set_lblock();
    ep_coeff_mode = 1;
    seismic_index = 1;
    d[0].p[0][0] = 7.0;
    collect_kl2_case(1, test_areas);
    CheckPoint &p = check_points[0];
    p.ep_count = 16;
    for (int k = 0; k < 16; k++) p.ep_y[k] = 2.0 - k;
    for (int i = 0; i < 15; i++) d[0].p[i][1] = 10.0 * (i + 1);
    seismic_index = 0;
    collect_kl2_case(0, test_areas);
    ASSERT_EQ(kl2_data.ep_n[0], 30);
    EXPECT_DOUBLE_EQ(kl2_data.ep_level[0][29], -13.0);
    EXPECT_DOUBLE_EQ(kl2_data.ep_ph[0][29], 150.0);
    EXPECT_EQ(kl2_data.ep_n[1], 4);
    EXPECT_DOUBLE_EQ(kl2_data.ep_ph[1][0], 7.0);
}

TEST_F(HandoverFiles, NormalRunHandsOverEveryCaseUnderTheDataPath) {
    // The last check point at x 0, plane -10.0; the mound's submerged unit
    // weight of section A is 11. The reaction width, inclination and P1 come
    // from the whole calculation and are checked on set records above; here the
    // fields fixed by the input are. The H.W.L. ordinary case is off and hands
    // over zeros.
    WallInput in;
    in.case_switches[2] = 0;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> lines = read_crlf_lines("WALLTEST.SIN");
    ASSERT_EQ(lines.size(), 4u);
    auto fields = [](const std::string &line) {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
            out.push_back(line.substr(start, comma - start));
        }
        out.push_back(line.substr(start));
        return out;
    };
    std::vector<std::string> low = fields(lines[0]);
    ASSERT_EQ(low.size(), 8u);
    EXPECT_EQ(low[0], "0.0000");
    EXPECT_EQ(low[1], "-10.0000");
    EXPECT_EQ(low[5], "11.0000");
    EXPECT_EQ(low[6], "0.0000");  // no dynamic water pressure in an ordinary case
    EXPECT_EQ(low[7], "0.0000");
    EXPECT_EQ(lines[2], "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000");
    // The H.W.L. seismic case carries the dynamic water pressure at the bottom:
    // H = 1.8 + 10 = 11.8, P = 7/12 x 0.15 x 10.1 x 11.8^2 = 123.053 at 0.4 H = 4.72.
    std::vector<std::string> high = fields(lines[3]);
    ASSERT_EQ(high.size(), 8u);
    EXPECT_EQ(high[6], "123.0530");
    EXPECT_EQ(high[7], "4.7200");
    // No caisson and no L-shaped block in the section: no files for them.
    EXPECT_FALSE(file_exists("WALLTEST.KSN"));
    EXPECT_FALSE(file_exists("WALLTEST.KL2"));
}

// The stops of the data path file, in engine runs.
struct PathStop {
    const char *dt_path;  // UTF-8, written as CP932; nullptr: no file
    const char *message;
};

TEST_F(HandoverFiles, DataPathFaultsStopTheRunWithTheirMessage) {
    const PathStop table[] = {
        {nullptr, "データパスファイル (DT_PATH) がオープンできません。"},
        {"nodir/A1", "[error] データパスファイル (DT_PATH) がオープンできません。\n"
                     "1行目のフォルダ nodir がないか、ファイルを作れません。"},
        // The folder is there, the file cannot be made: a folder in its way.
        {"blocked/A1", "[error] 深層混合システム用ファイル (blocked/A1.SIN) がオープンできません。"},
        {"", "[error] データパスファイル (DT_PATH) がオープンできません。"},
        {"out/", "[error] データパスファイル (DT_PATH) がオープンできません。"},
    };
    ASSERT_EQ(system("mkdir -p blocked/A1.SIN/keep"), 0);
    for (const PathStop &row : table) {
        WallInput in;
        write_wall_input(in);
        remove("DT_PATH");
        if (row.dt_path != nullptr) set_data_path(utf8_to_cp932(row.dt_path));
        write_bytes("mode.flg", "0\r\n");
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1) << row.message;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_NE(run.messages.find(row.message), std::string::npos) << run.messages;
    }
}

TEST_F(HandoverFiles, NameLongerThanItsBufferStops) {
    WallInput in;
    write_wall_input(in);
    // 507 bytes and ".SIN" fill the 511 bytes of a name; one more does not fit.
    set_data_path(std::string(508, 'x'));
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("データパスファイル (DT_PATH) がオープンできません。"), std::string::npos);
    EXPECT_NE(run.messages.find("長すぎます"), std::string::npos);
    set_data_path(std::string(500, 'x'));
    // A name that fits but is longer than the file system allows is an
    // uncreatable file.
    run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("深層混合システム用ファイル"), std::string::npos);
}

TEST_F(HandoverFiles, JapaneseFolderNameReachesTheFileSystemAsUtf8) {
    WallInput in;
    write_wall_input(in);
    ASSERT_EQ(system("mkdir 'データ'"), 0);
    set_data_path(utf8_to_cp932("データ/表A1"));
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(file_exists("データ/表A1.SIN"));
    // A byte that is no CP932 character stops instead of making another name.
    set_data_path("A\xFD");
    run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("データパスファイル (DT_PATH) がオープンできません。"), std::string::npos);
}

}  // namespace
