// The example input sets of examples/: each folder reads without error through
// every reader the engines call at start, holds the values its README states,
// and describes a section the calculation can walk (clockwise outlines that
// divide into pieces, check planes at the bottom of their blocks, wall backs
// from the wall-back top down to each plane, CP932 text with CR LF line ends).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/block_division.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "common/read_condition.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"

namespace {

const char *const kExamples[] = {"caisson-quay", "block-wall-lblock", "cellular-wave"};

struct Vertex {
    double x, y;
};

std::vector<Vertex> outline_of(int slot) {
    int first = 0, end = 0;
    blk_vertex_range(slot, &first, &end);
    std::vector<Vertex> v;
    for (int k = first; k < end; k++) {
        Vertex p{};
        blk_vertex(slot, k, &p.x, &p.y);
        v.push_back(p);
    }
    return v;
}

// Each example is read into records cleared as at program start, so that no
// value of an earlier example can pass for one of this example.
class Example : public ScratchFolder {
protected:
    void read_example(const std::string &name) {
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + name);
        clear_condition_record();
        for (BlockRec &b : block_table) b = BlockRec{};
        for (int &k : block_order) k = 0;
        catalog_count = 0;
        for (CatalogShape &s : catalog_shapes) s = CatalogShape{};
        for (CheckPoint &p : check_points) p = CheckPoint{};
        for (DapCase &c : dap_cases) {
            for (DapPoint &d : c) d = DapPoint{};
        }
        wall_bottom_y = 0;

        ASSERT_EQ(read_env_settings(), 0);
        ASSERT_EQ(read_jkn_cal(), 0);
        ASSERT_EQ(read_blk_cal(), 0);
        ASSERT_EQ(read_knt_cal(), 0);
        if (ep_input_mode != 0) {
            ASSERT_EQ(read_dap_cal(), 0);
        }
        ASSERT_EQ(calc_wall_bottom(), 0);
    }
};

TEST_F(Example, EveryExampleIsAWalkableSectionInCp932WithCrLf) {
    for (const char *name : kExamples) {
        SCOPED_TRACE(name);
        read_example(name);

        for (const char *file : {"vokjkn.cal", "vokblk.cal", "vokknt.cal", "DT_PATH", "VOKDAP.CAL"}) {
            std::string bytes = read_bytes(file);
            if (bytes.empty()) continue;
            size_t lf = 0, crlf = 0;
            for (size_t i = 0; i < bytes.size(); i++) {
                if (bytes[i] != '\n') continue;
                lf++;
                crlf += i > 0 && bytes[i - 1] == '\r';
            }
            EXPECT_EQ(crlf, lf) << file;
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file;
        }
        // The hand-over files go into the current folder under a base name.
        std::string base = read_crlf_lines("DT_PATH").at(0);
        EXPECT_FALSE(base.empty());
        EXPECT_EQ(base.find_first_of("/\\:."), std::string::npos) << base;

        ASSERT_GE(check_point_count, 1);
        const CheckPoint &last = check_points[check_point_count - 1];
        // The surface trace ends at the wall-back top or at a corner of the
        // wall straight below it (the backfill of an L-shaped block reaches
        // up to its crown behind a falling counterfort top).
        bool top_is_reached = false;
        for (int i = 0; i < check_point_count; i++) {
            SCOPED_TRACE("check point " + std::to_string(i));
            const CheckPoint &p = check_points[i];
            // The wall back: from the wall-back top down to the check plane.
            ASSERT_GE(p.ep_count, 2);
            EXPECT_EQ(p.ep_x[0], last.ep_x[0]);
            EXPECT_EQ(p.ep_y[0], last.ep_y[0]);
            for (int k = 1; k < p.ep_count; k++) EXPECT_LE(p.ep_y[k], p.ep_y[k - 1]);
            EXPECT_EQ(p.ep_y[p.ep_count - 1], p.y);
            // The check plane is the bottom of the blocks above it, and the
            // moment centre is the front toe on it.
            double lowest = 1e9, front = 1e9;
            for (int j = 0; j < 20; j++) {
                if (p.related_blocks[j] != 1) continue;
                ASSERT_GE(block_table[j].shape, 0) << j;
                for (const Vertex &v : outline_of(j)) {
                    lowest = std::fmin(lowest, v.y);
                    if (std::fabs(v.y - p.y) < 1e-6) front = std::fmin(front, v.x);
                    if (std::fabs(v.x - last.ep_x[0]) < 1e-6 && v.y < last.ep_y[0] + 1e-6) top_is_reached = true;
                }
            }
            EXPECT_NEAR(lowest, p.y, 1e-6);
            EXPECT_NEAR(front, p.x, 1e-6);
        }
        EXPECT_TRUE(top_is_reached) << "the wall-back top stands on a corner of the wall";
        EXPECT_NEAR(wall_bottom_y, last.y, 1e-6);

        // Outlines clockwise with y upward: twice the signed area is negative.
        for (int j = 0; j < 20; j++) {
            if (block_table[j].shape < 0) continue;
            std::vector<Vertex> v = outline_of(j);
            ASSERT_GE(v.size(), 3u) << j;
            double twice = 0;
            for (size_t k = 0; k < v.size(); k++) {
                const Vertex &a = v[k], &b = v[(k + 1) % v.size()];
                twice += a.x * b.y - b.x * a.y;
            }
            EXPECT_LT(twice, 0) << "slot " << j;
            // A polygon block is weighed piece by piece: its outline divides
            // into pieces that cover it exactly.
            if (block_table[j].shape != 0) continue;
            std::vector<double> x, y;
            for (const Vertex &p : v) {
                x.push_back(p.x);
                y.push_back(p.y);
            }
            double cx[BLK_DV_MAX_PIECES], cy[BLK_DV_MAX_PIECES], w[BLK_DV_MAX_PIECES], h[BLK_DV_MAX_PIECES];
            double lx1[BLK_DV_MAX_LINES], ly1[BLK_DV_MAX_LINES], lx2[BLK_DV_MAX_LINES], ly2[BLK_DV_MAX_LINES];
            int kind[BLK_DV_MAX_PIECES], np = 0, nl = 0;
            blk_dv(x.data(), y.data(), static_cast<int>(v.size()), cx, cy, w, h, lx1, ly1, lx2, ly2, kind, &np, &nl);
            double area = 0;
            for (int k = 0; k < np; k++) area += kind[k] == 3 ? w[k] * h[k] / 2 : w[k] * h[k];
            EXPECT_NEAR(area, -twice / 2, 1e-6) << "slot " << j;
        }
    }
}

TEST_F(Example, CaissonQuayHoldsItsReadmeValues) {
    read_example("caisson-quay");
    EXPECT_EQ(design_standard, 1);
    EXPECT_EQ(water_levels[0], 1.8);  // H.W.L.
    EXPECT_EQ(water_levels[1], 0.0);  // L.W.L.
    EXPECT_EQ(water_levels[2], 0.6);  // R.W.L.: 0.0 + 1.8 / 3
    EXPECT_EQ(seismic_coeffs[0], 0.15);
    EXPECT_EQ(seismic_coeffs[2], 0.15);
    EXPECT_EQ(water_unit_weight, 10.1);
    EXPECT_EQ(surcharge_zones.q[0][0], 10.0);  // zone 0, L.W.L. ordinary
    EXPECT_EQ(surcharge_zones.q[0][1], 5.0);   // zone 0, L.W.L. seismic
    EXPECT_EQ(surcharge_zones.q[0][3], 5.0);   // zone 0, H.W.L. seismic
    EXPECT_EQ(surcharge_zones.x_to[0], 999.0);
    EXPECT_EQ(backfill_single, 1);
    EXPECT_EQ(backfill.phi[0], 30.0);
    EXPECT_EQ(backfill.delta[0][0], 15.0);
    EXPECT_EQ(backfill.gamma[0][0], 18.0);
    EXPECT_EQ(backfill.gamma[0][1], 10.0);
    EXPECT_EQ(section_count, 1);
    EXPECT_EQ(ground_sections[0].ground_type, 1);
    // The mound: 1.0 m from the wall bottom down to the sand (-13.0), sunk
    // its whole depth (the sea bed around it at the wall bottom).
    EXPECT_EQ(ground_sections[0].ds[0], 1.0);
    EXPECT_EQ(ground_sections[0].ds[1], 1.0);
    EXPECT_EQ(ground_sections[0].l1, 5.0);
    EXPECT_EQ(ground_sections[0].l2, 2.0);
    for (int c = 0; c < 4; c++) EXPECT_EQ(case_switches[c], 1) << c;
    EXPECT_EQ(dyn_water_consider, 1);
    EXPECT_EQ(cont_calc_flag, 1);
    EXPECT_EQ(cont_calc_pitch, 0.5);
    EXPECT_EQ(wave_conditions.receding_on, 2);

    // Block B, the caisson: 4 x 4 cells of 3.35 x 4.65 m, 13.0 m high.
    const BlockRec &b = block_table[1];
    EXPECT_EQ(b.shape, 2);
    EXPECT_EQ(b.subtype, 1);
    EXPECT_EQ(b.caisson.cells_across, 4);
    EXPECT_EQ(b.caisson.cells_along, 4);
    EXPECT_EQ(b.caisson.wh[0], 13.0);
    EXPECT_EQ(b.caisson.wl[0], 20.0);
    EXPECT_EQ(b.caisson.cell_w_across[3], 3.35);
    EXPECT_EQ(b.caisson.outline_n, 10);
    EXPECT_EQ(b.caisson.point_total, 42);  // 10 + 6 per cell + 2 per lid line
    double x = 0, y = 0;
    blk_vertex(1, 4, &x, &y);  // top of the body's front face
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 1.0);
    blk_vertex(1, 9, &x, &y);  // rear footing, bottom
    EXPECT_EQ(x, 16.0);
    EXPECT_EQ(y, -12.0);
    EXPECT_EQ(block_table[0].shape, 1);  // A, the superstructure rectangle
    EXPECT_EQ(block_table[0].poly.vx[0], 15.0);

    ASSERT_EQ(check_point_count, 2);
    EXPECT_EQ(check_points[0].y, 1.0);
    EXPECT_EQ(check_points[1].x, -1.0);
    EXPECT_EQ(check_points[1].y, -12.0);
    EXPECT_EQ(check_points[1].mu, 0.6);
    EXPECT_EQ(check_points[1].ep_x[0], 15.0);
    EXPECT_EQ(check_points[1].ep_y[0], 3.0);
    EXPECT_EQ(wall_bottom_y, -12.0);
}

TEST_F(Example, BlockWallHoldsItsReadmeValues) {
    read_example("block-wall-lblock");
    EXPECT_EQ(design_standard, 2);
    EXPECT_EQ(water_levels[0], 2.0);
    EXPECT_EQ(water_levels[2], 0.67);
    EXPECT_EQ(backfill.beta, 5.0);
    EXPECT_EQ(backfill_single, 2);
    EXPECT_EQ(kl2_surcharge_flag, 1);
    EXPECT_EQ(ground_sections[0].ground_type, 3);
    EXPECT_EQ(ground_sections[0].c, 60.0);
    EXPECT_EQ(ground_sections[0].k, 2.0);
    EXPECT_EQ(ground_sections[0].c_level, -9.0);
    EXPECT_EQ(ground_sections[0].dn[0], 2.0);  // the 2.0 m mound down to the clay at -9.0
    EXPECT_EQ(cont_calc_flag, 0);

    // Block A, the L-shaped block without toe: two counterforts, the
    // counterfort top ending at (1.1, +3.0).
    const BlockRec &a = block_table[0];
    EXPECT_EQ(a.shape, 5);
    EXPECT_EQ(a.subtype, 4);
    EXPECT_EQ(a.lblock.cells_across, 2);
    EXPECT_EQ(a.lblock.wb[0], 3.0);
    EXPECT_EQ(a.lblock.outline_n, 7);
    double x = 0, y = 0;
    blk_vertex(0, 3, &x, &y);
    EXPECT_DOUBLE_EQ(x, 1.1);
    EXPECT_EQ(y, 3.0);
    // Block B, the third tier: 4 vertices; (5.0, +0.5) is the third.
    EXPECT_EQ(block_table[1].shape, 0);
    EXPECT_EQ(block_table[1].poly.n, 4);
    blk_vertex(1, 2, &x, &y);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 0.5);
    // Block C, the rectangle 6.5 x 2.5 from (0.0, -4.5).
    EXPECT_EQ(block_table[2].shape, 1);
    blk_vertex(2, 12, &x, &y);
    EXPECT_EQ(x, 6.5);
    EXPECT_EQ(y, -2.0);
    // Block D, the first tier, with its sloping back to (7.0, -7.0).
    blk_vertex(3, 3, &x, &y);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, -7.0);

    ASSERT_EQ(check_point_count, 4);
    const CheckPoint &d = check_points[3];
    EXPECT_EQ(d.y, -7.0);
    EXPECT_EQ(d.mu, 0.6);
    EXPECT_EQ(d.ep_count, 7);
    EXPECT_EQ(d.backfill.beta, 5.0);
    EXPECT_EQ(d.backfill.phi[0], 30.0);  // fill above +0.5
    EXPECT_EQ(d.backfill.phi[5], 40.0);  // rubble backfill down to -7.0
    EXPECT_EQ(d.backfill.gamma[5][2], 20.0);
    EXPECT_EQ(check_points[1].y, -2.0);
    EXPECT_EQ(wall_bottom_y, -7.0);
}

TEST_F(Example, CellularWaveHoldsItsReadmeValues) {
    read_example("cellular-wave");
    EXPECT_EQ(water_levels[0], 1.6);
    EXPECT_EQ(water_levels[2], 0.53);
    EXPECT_EQ(crown_level_input, 2.8);
    EXPECT_EQ(ep_input_mode, 1);
    const WaveConditions &w = wave_conditions;
    EXPECT_EQ(w.receding_on, 1);
    EXPECT_EQ(w.tide_used[0], 1);
    EXPECT_EQ(w.tide_used[1], 1);
    EXPECT_EQ(w.tide_used[2], 2);
    EXPECT_EQ(w.tide_level[0], 1.6);
    EXPECT_EQ(w.tide_level[1], 0.0);
    EXPECT_STREQ(w.tide_name[1], "L.W.L");
    EXPECT_EQ(w.wave_height[0], 2.5);
    EXPECT_EQ(w.period[1], 7.0);
    EXPECT_EQ(w.bed_level_h[0], -7.5);
    EXPECT_EQ(wave_rwl_rule, 0);
    EXPECT_EQ(rwl_decimals, 2);

    // Other external forces: L.W.L. ordinary (force case 0) the bollard pull
    // and the crane, the wave case (2) the parked crane alone.
    const int counts[5] = {2, 2, 1, 2, 2};
    for (int c = 0; c < 5; c++) EXPECT_EQ(force_counts[c], counts[c]) << c;
    EXPECT_STREQ(ext_forces[0][0].name, sj("牽引力"));
    EXPECT_EQ(ext_forces[0][0].h, 35.0);
    EXPECT_EQ(ext_forces[0][0].y, 3.0);
    EXPECT_EQ(ext_forces[1][0].v, 120.0);
    EXPECT_EQ(ext_forces[1][0].x, 1.0);
    EXPECT_EQ(ext_forces[1][1].h, 18.0);  // crane inertia 0.15 x 120
    EXPECT_EQ(ext_forces[0][2].v, 100.0);

    // Block C, the lower cellular block: 10 outline points, two lines per cell.
    const BlockRec &c = block_table[2];
    EXPECT_EQ(c.shape, 3);
    EXPECT_EQ(c.subtype, 1);
    EXPECT_EQ(c.caisson.outline_n, 10);
    EXPECT_EQ(c.caisson.point_total, 18);
    EXPECT_EQ(c.caisson.cell_w_across[0], 2.45);
    double x = 0, y = 0;
    blk_vertex(2, 0, &x, &y);
    EXPECT_EQ(x, -0.5);
    EXPECT_EQ(y, -6.0);
    ASSERT_EQ(check_point_count, 3);
    EXPECT_EQ(check_points[2].x, -0.5);
    EXPECT_EQ(check_points[2].ep_count, 6);
    EXPECT_EQ(check_points[0].ep_y[2], 0.53);
    EXPECT_EQ(wall_bottom_y, -6.0);

    // Given intensities, check point c (index 2), its last interval -2.5 to
    // -6.0. Case 0 (L.W.L. ordinary, R.W.L. +0.53): vertical stress at -2.5 =
    // 10 + 18 x (2.8 - 0.53) + 10 x (0.53 + 2.5) = 10 + 40.86 + 30.3 = 81.16,
    // at -6.0 81.16 + 10 x 3.5 = 116.16; times K 0.301: 24.43 and 34.96.
    const DapPoint &p0 = dap_cases[0][2];
    EXPECT_EQ(p0.level[4][0], -2.5);
    EXPECT_EQ(p0.level[4][1], -6.0);
    EXPECT_EQ(p0.p[4][0], 24.43);
    EXPECT_EQ(p0.p[4][1], 34.96);
    // Case 1 (L.W.L. seismic, q 5): just below R.W.L. at +0.53 the stress is
    // 5 + 18 x 2.27 = 45.86, times K 0.52 = 23.85; above it K 0.42 gives 19.26.
    EXPECT_EQ(dap_cases[1][2].p[1][1], 19.26);
    EXPECT_EQ(dap_cases[1][2].p[2][0], 23.85);
    // Case 5, the wave tide level L.W.L., is the ordinary profile again.
    EXPECT_EQ(dap_cases[5][2].p[4][1], 34.96);
}

}  // namespace
