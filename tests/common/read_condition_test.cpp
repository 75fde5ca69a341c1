// The condition file reader: every line group, the older layouts with their
// defaults, values that do not convert, line ends, over-long lines, counts
// beyond their tables and the missing file. Files come from make_jkn_lines: a
// double at place k of line L reads L + k/100, an int 10 L + k, a text "T" and L
// (lines of a file with one embankment layer); expectations follow the line map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/condition_record.h"
#include "common/read_condition.h"
#include "condition_file_maker.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"

namespace {

class ConditionFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        clear_condition_record();
    }
    // Writes the bytes as "vokjkn.cal" and reads them into a cleared record.
    void read(const std::string &bytes) {
        write_bytes("vokjkn.cal", bytes);
        clear_condition_record();
        ASSERT_EQ(read_jkn_cal(), 0);
    }
    void read_lines(const std::vector<std::string> &lines, size_t n, const char *eol = "\r\n") {
        read(join_lines(lines, n, eol));
    }
};

// Lines 1 to 41.
void expect_general_lines() {
    EXPECT_EQ(condition_spares.line1, 10);
    EXPECT_STREQ(data_file_name, "T2");
    const int stamp[6] = {30, 31, 32, 40, 41, 42};
    for (int i = 0; i < 6; i++) EXPECT_EQ(run_stamp[i], stamp[i]) << i;
    EXPECT_STREQ(project_name, "T5");
    EXPECT_EQ(design_standard, 60);
    EXPECT_EQ(dyn_water_applicable, 70);
    EXPECT_DOUBLE_EQ(water_levels[0], 8.00);  // H.W.L.
    EXPECT_DOUBLE_EQ(water_levels[1], 8.01);  // L.W.L.
    EXPECT_DOUBLE_EQ(water_levels[2], 8.02);  // R.W.L.
    EXPECT_DOUBLE_EQ(water_levels[7], 8.07);
    EXPECT_EQ(cont_rwl_rule, 90);
    EXPECT_EQ(apparent_kh_mode, 100);
    EXPECT_DOUBLE_EQ(seismic_coeffs[0], 0.011);
    EXPECT_DOUBLE_EQ(seismic_coeffs[2], 0.01102);
    EXPECT_EQ(backfill_single, 120);
    EXPECT_EQ(condition_spares.line13, 130);
    EXPECT_EQ(kl2_surcharge_flag, 140);
    EXPECT_DOUBLE_EQ(water_unit_weight, 15.00);
    EXPECT_EQ(condition_spares.line16, 160);
    EXPECT_DOUBLE_EQ(condition_spares.line17, 17.00);
    EXPECT_EQ(section_count, 5);
    EXPECT_EQ(condition_spares.line19, 190);
    EXPECT_EQ(check_point_count, 15);

    const SafetyFactors &s = safety_factors;
    EXPECT_DOUBLE_EQ(s.sliding[0], 22.00);
    EXPECT_DOUBLE_EQ(s.sliding[1], 22.01);
    EXPECT_DOUBLE_EQ(s.overturning[1], 23.01);
    EXPECT_DOUBLE_EQ(s.bearing_sand[0], 24.00);
    EXPECT_DOUBLE_EQ(s.toe_pressure[1], 25.01);
    EXPECT_DOUBLE_EQ(s.eccentric_load[0], 26.00);

    const SurchargeZones &z = surcharge_zones;
    EXPECT_DOUBLE_EQ(z.x_from[3], 27.03);
    EXPECT_DOUBLE_EQ(z.x_to[0], 28.00);
    EXPECT_DOUBLE_EQ(z.q[0][0], 29.00);  // zone 0, L.W.L. ordinary
    EXPECT_DOUBLE_EQ(z.q[3][0], 29.03);  // zone 3, L.W.L. ordinary
    EXPECT_DOUBLE_EQ(z.q[1][1], 30.01);  // zone 1, L.W.L. seismic

    const BackfillSoil &b = backfill;
    EXPECT_DOUBLE_EQ(b.beta, 31.00);
    EXPECT_DOUBLE_EQ(b.phi[0], 32.00);
    EXPECT_DOUBLE_EQ(b.phi[15], 33.07);
    EXPECT_DOUBLE_EQ(b.delta[2][0], 34.02);
    EXPECT_DOUBLE_EQ(b.delta[9][0], 35.01);
    EXPECT_DOUBLE_EQ(b.delta[7][1], 36.07);
    EXPECT_DOUBLE_EQ(b.delta[8][1], 37.00);
    EXPECT_DOUBLE_EQ(b.gamma[8][0], 39.00);
    EXPECT_DOUBLE_EQ(b.gamma[3][1], 40.03);
    EXPECT_DOUBLE_EQ(b.gamma[15][1], 41.07);
}

// Lines 167 to 186 (after the cover unit weights).
void expect_lines_167_to_184() {
    EXPECT_EQ(dyn_water_consider, 1670);
    EXPECT_DOUBLE_EQ(safety_factors.bearing_clay[0], 168.00);
    EXPECT_DOUBLE_EQ(safety_factors.bearing_clay[1], 168.01);
    EXPECT_DOUBLE_EQ(safety_factors.bearing_scp[1], 169.01);
    EXPECT_DOUBLE_EQ(backfill.gamma[0][2], 170.00);
    EXPECT_DOUBLE_EQ(backfill.gamma[15][2], 171.07);
    EXPECT_EQ(dyn_ground_mode, 1790);
    EXPECT_DOUBLE_EQ(dyn_ground_level, 179.01);
    EXPECT_DOUBLE_EQ(surcharge_zones.q[0][2], 180.00);  // zone 0, H.W.L. ordinary
    EXPECT_DOUBLE_EQ(surcharge_zones.q[2][3], 181.02);  // zone 2, H.W.L. seismic
    EXPECT_DOUBLE_EQ(surcharge_zones.q[1][4], 182.01);  // zone 1, wave-receding
    EXPECT_DOUBLE_EQ(surcharge_zones.q[3][2], 0.0);     // zone 3 has no such line
    EXPECT_EQ(condition_spares.line183, 1830);
    EXPECT_DOUBLE_EQ(crown_level_input, 184.00);
}

// Section s takes lines 42 + 8s to 49 + 8s, 162 + s, 185, 186, 331 + s, 336 + s.
void expect_ground_sections() {
    const GroundSection &a = ground_sections[0];
    EXPECT_EQ(a.ground_type, 420);
    EXPECT_DOUBLE_EQ(a.gamma_a[0], 43.00);
    EXPECT_DOUBLE_EQ(a.gamma_a[1], 43.01);
    EXPECT_DOUBLE_EQ(a.gamma_b[0], 44.00);
    EXPECT_DOUBLE_EQ(a.ds[1], 45.01);
    EXPECT_DOUBLE_EQ(a.dn[0], 46.00);
    EXPECT_DOUBLE_EQ(a.gamma_c[0], 162.00);
    EXPECT_DOUBLE_EQ(a.gamma_c[1], 162.01);
    EXPECT_DOUBLE_EQ(a.c_level, 185.00);
    EXPECT_DOUBLE_EQ(a.scp_c_level, 186.00);
    EXPECT_EQ(a.method, 3310);
    EXPECT_DOUBLE_EQ(a.l1, 331.01);
    EXPECT_DOUBLE_EQ(a.s2, 331.04);
    EXPECT_DOUBLE_EQ(a.tl1, 336.00);
    EXPECT_EQ(a.gamma_rule, 3364);

    const GroundSection &e = ground_sections[4];  // lines 74 to 81
    EXPECT_EQ(e.ground_type, 740);
    EXPECT_DOUBLE_EQ(e.gamma_b[1], 76.01);
    EXPECT_DOUBLE_EQ(e.ds[0], 77.00);
    EXPECT_DOUBLE_EQ(e.dn[1], 78.01);
    EXPECT_DOUBLE_EQ(e.shape_beta, 79.00);
    EXPECT_DOUBLE_EQ(e.nr, 79.01);
    EXPECT_DOUBLE_EQ(e.nq, 79.02);
    EXPECT_DOUBLE_EQ(e.phi, 79.03);
    EXPECT_DOUBLE_EQ(e.n_value, 79.04);
    EXPECT_EQ(e.phi_rule, 795);
    EXPECT_DOUBLE_EQ(e.k, 80.00);
    EXPECT_DOUBLE_EQ(e.c, 80.01);
    EXPECT_DOUBLE_EQ(e.scp_alpha, 0.081);
    EXPECT_DOUBLE_EQ(e.scp_c, 81.06);
    EXPECT_DOUBLE_EQ(e.gamma_c[1], 166.01);
    EXPECT_DOUBLE_EQ(e.c_level, 185.04);
    EXPECT_DOUBLE_EQ(e.scp_c_level, 186.04);
    EXPECT_EQ(e.method, 3350);
    EXPECT_DOUBLE_EQ(e.ts2, 340.03);
    EXPECT_EQ(e.gamma_rule, 3404);
}

// Lines 94 to 102 and 218 to 220 + n, and the forces of lines 229 to 329.
void expect_current_forces_and_embankment(int layers) {
    const int counts[5] = {10, 9, 8, 2, 1};  // line 229 replaces lines 21 and 172
    for (int c = 0; c < 5; c++) EXPECT_EQ(force_counts[c], counts[c]) << c;
    // Case c, force j: name at 230 + 20c + 2j, values on the next line.
    EXPECT_STREQ(ext_forces[0][0].name, "T230");
    EXPECT_DOUBLE_EQ(ext_forces[0][0].v, 231.00);
    EXPECT_DOUBLE_EQ(ext_forces[0][0].y, 231.03);
    EXPECT_STREQ(ext_forces[0][2].name, "T270");  // wave-receding, not line 173
    EXPECT_STREQ(ext_forces[1][3].name, "T292");  // H.W.L. ordinary, force 1
    EXPECT_DOUBLE_EQ(ext_forces[1][3].h, 293.01);
    EXPECT_STREQ(ext_forces[9][4].name, "T328");
    EXPECT_DOUBLE_EQ(ext_forces[9][4].x, 329.02);
    EXPECT_EQ(embank_failure_angle_mode, 3300);

    EXPECT_EQ(embank_outline.count, 16);
    EXPECT_DOUBLE_EQ(embank_outline.x[0], 95.00);
    EXPECT_DOUBLE_EQ(embank_outline.x[15], 96.07);
    EXPECT_DOUBLE_EQ(embank_outline.y[8], 98.00);
    EXPECT_DOUBLE_EQ(embank_outline.point_aux[1][0], 99.01);
    EXPECT_DOUBLE_EQ(embank_outline.point_aux[9][1], 102.01);

    EXPECT_EQ(embank_shape_mode, 2180);
    EXPECT_EQ(embank_layer_count, layers);
    for (int i = 0; i < 5; i++) {
        // Layer i stands on the file's line 220 + i; no line sets the spare.
        const EmbankLayer &l = embank_layers[i];
        EXPECT_DOUBLE_EQ(l.top, i < layers ? 220 + i : 0.0) << i;
        EXPECT_DOUBLE_EQ(l.gamma, i < layers ? 220 + i + 0.01 : 0.0) << i;
        EXPECT_DOUBLE_EQ(l.gamma_sub, i < layers ? 220 + i + 0.02 : 0.0) << i;
        EXPECT_DOUBLE_EQ(l.spare, 0.0);
    }
}

// Lines 103 to 161, and 187 to 217 when the file holds them.
void expect_dims_wave_and_toes(bool later_groups) {
    const DimPoints &d = dim_points;
    const int counts[5] = {50, 3, 0, 7, 50};
    for (int g = 0; g < 5; g++) EXPECT_EQ(d.count[g], g < 2 || later_groups ? counts[g] : 0) << g;
    EXPECT_DOUBLE_EQ(d.x[0][0], 104.00);
    EXPECT_DOUBLE_EQ(d.x[0][49], 108.09);
    EXPECT_DOUBLE_EQ(d.x[1][10], 110.00);  // group 1 starts at 109
    EXPECT_DOUBLE_EQ(d.x[1][49], 113.09);  // all 50 stored though its count is 3
    EXPECT_DOUBLE_EQ(d.y[0][0], 114.00);
    EXPECT_DOUBLE_EQ(d.y[1][49], 123.09);
    if (later_groups) {
        EXPECT_DOUBLE_EQ(d.x[2][0], 188.00);
        EXPECT_DOUBLE_EQ(d.x[4][49], 202.09);  // 188 + 10 + 4
        EXPECT_DOUBLE_EQ(d.y[2][0], 203.00);
        EXPECT_DOUBLE_EQ(d.y[3][25], 210.05);  // 203 + 5 + 2, place 5
    } else {
        EXPECT_DOUBLE_EQ(d.x[4][49], 0.0);
    }

    const WaveConditions &w = wave_conditions;
    EXPECT_EQ(w.receding_on, 1240);
    EXPECT_EQ(w.formula, 1250);
    for (int i = 0; i < 4; i++) EXPECT_EQ(w.tide_used[i], 1260 + i);
    EXPECT_DOUBLE_EQ(w.tide_level[2], 127.02);
    EXPECT_STREQ(w.tide_name[0], "T128");
    EXPECT_STREQ(w.tide_name[3], "T131");
    EXPECT_DOUBLE_EQ(w.spare_level[1], 132.01);
    EXPECT_DOUBLE_EQ(w.spare_value, 133.00);
    EXPECT_EQ(w.spare_flag, 1340);
    EXPECT_STREQ(w.spare_name[0], "T135");
    EXPECT_STREQ(w.spare_name[3], "T138");
    EXPECT_EQ(w.wavelength_given[3], 1393);
    EXPECT_EQ(w.uplift_off[0], 1400);
    EXPECT_EQ(w.resid_water_off[2], 1412);
    EXPECT_DOUBLE_EQ(w.wave_height[0], 142.00);
    EXPECT_DOUBLE_EQ(w.period[1], 143.01);
    EXPECT_DOUBLE_EQ(w.wavelength[2], 144.02);
    EXPECT_DOUBLE_EQ(w.bed_level_h[3], 145.03);
    EXPECT_DOUBLE_EQ(w.bed_level_d[0], 146.00);

    // Front x, front y, rear x, rear y.
    EXPECT_DOUBLE_EQ(toe_points[0].x[0], 147.00);
    EXPECT_DOUBLE_EQ(toe_points[0].y[0], 147.01);
    EXPECT_DOUBLE_EQ(toe_points[0].x[1], 147.02);
    EXPECT_DOUBLE_EQ(toe_points[0].y[1], 147.03);
    EXPECT_DOUBLE_EQ(toe_points[14].x[1], 161.02);
}

// Lines 221 to 228.
void expect_options() {
    EXPECT_EQ(ep_coeff_mode, 2210);
    EXPECT_EQ(ep_rwl_continuous, 2211);
    EXPECT_EQ(ep_negative_sin_zero, 2212);
    EXPECT_EQ(surch_w_rule, 2213);
    EXPECT_EQ(rwp_bottom_mode, 2214);
    EXPECT_EQ(ecc_reaction_mode, 2220);
    EXPECT_EQ(ecc_spread_mode, 2221);
    EXPECT_EQ(rear_spread_mode, 2222);
    EXPECT_EQ(second_layer_mode, 2223);
    EXPECT_EQ(wave_rwl_rule, 2224);
    EXPECT_EQ(rwl_decimals, 3);
    EXPECT_EQ(wave_uplift_mode, 2226);
    for (int i = 0; i < 4; i++) EXPECT_EQ(case_switches[i], 2230 + i);
    EXPECT_EQ(bearing_with_wall_surch, 2240);
    EXPECT_EQ(stability_with_wall_surch, 2241);
    EXPECT_EQ(ep_input_mode, 2250);
    EXPECT_EQ(crown_mode, 2260);
    EXPECT_EQ(cont_calc_flag, 2270);
    EXPECT_DOUBLE_EQ(cont_calc_pitch, 227.01);
    EXPECT_EQ(point_label_mode, 2280);
}

TEST_F(ConditionFile, CurrentLayoutFillsEveryLineGroupWithEitherLineEnd) {
    std::vector<std::string> lines = make_jkn_lines();
    ASSERT_EQ(lines.size(), 340u);
    for (const char *eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        read_lines(lines, lines.size(), eol);
        expect_general_lines();
        expect_ground_sections();
        expect_current_forces_and_embankment(1);
        expect_dims_wave_and_toes(true);
        expect_lines_167_to_184();
        expect_options();
    }
}

TEST_F(ConditionFile, EmbankmentLayersMoveEveryLaterLine) {
    // 0, 3 and the full 5 layers: the file has 339 + n lines, and the options,
    // forces and bearing geometry are found n - 1 lines later than with one.
    for (int layers : {0, 3, 5}) {
        SCOPED_TRACE(layers);
        JknCounts counts;
        counts.layers = layers;
        std::vector<std::string> lines = make_jkn_lines(counts);
        ASSERT_EQ(lines.size(), static_cast<size_t>(339 + layers));
        read_lines(lines, lines.size());
        expect_current_forces_and_embankment(layers);
        expect_options();
        expect_ground_sections();
    }
}

TEST_F(ConditionFile, OlderLayoutsGetTheirDefaults) {
    std::vector<std::string> lines = make_jkn_lines();

    // 123 lines: before the wave-receding study. The study is off, no tide
    // level is studied, the toe points are zero, the cover weighs as the
    // ground below the foundation, and lines 167 on are zero.
    read_lines(lines, 123);
    expect_general_lines();
    const WaveConditions &w = wave_conditions;
    EXPECT_EQ(w.receding_on, 2);
    EXPECT_EQ(w.formula, 0);
    const char *names[4] = {"H.W.L", "L.W.L", sj("任意潮位"), ""};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(w.tide_used[i], 2) << i;
        EXPECT_STREQ(w.tide_name[i], names[i]) << i;
        EXPECT_STREQ(w.spare_name[i], names[i]) << i;
    }
    EXPECT_DOUBLE_EQ(w.spare_value, 0.1);
    EXPECT_DOUBLE_EQ(toe_points[0].x[0], 0.0);
    EXPECT_DOUBLE_EQ(ground_sections[0].gamma_c[0], 44.00);  // gamma_b of section 0
    EXPECT_DOUBLE_EQ(ground_sections[0].gamma_c[1], 44.01);
    EXPECT_DOUBLE_EQ(ground_sections[4].gamma_c[0], 76.00);  // gamma_b of section 4
    EXPECT_DOUBLE_EQ(ground_sections[4].gamma_c[1], 76.01);
    EXPECT_EQ(dyn_water_consider, 0);
    EXPECT_DOUBLE_EQ(safety_factors.bearing_clay[0], 0.0);
    EXPECT_DOUBLE_EQ(surcharge_zones.q[0][2], 0.0);
    EXPECT_EQ(case_switches[0], 0);
    EXPECT_EQ(embank_layer_count, 0);
    // Force counts of line 21 (cases 0 to 2); the older forces of 82 to 93.
    const int old_counts[5] = {3, 2, 1, 0, 0};
    for (int c = 0; c < 5; c++) EXPECT_EQ(force_counts[c], old_counts[c]) << c;
    EXPECT_STREQ(ext_forces[0][0].name, "T82");
    EXPECT_DOUBLE_EQ(ext_forces[0][0].v, 83.00);
    EXPECT_STREQ(ext_forces[2][1].name, "T92");  // case 1, force 2
    EXPECT_DOUBLE_EQ(ext_forces[2][1].y, 93.03);

    // 161 lines: with the wave-receding lines, before the cover unit weights.
    read_lines(lines, 161);
    expect_dims_wave_and_toes(false);
    EXPECT_DOUBLE_EQ(ground_sections[2].gamma_c[1], 60.01);  // gamma_b' of section 2, line 60
    EXPECT_DOUBLE_EQ(crown_level_input, 0.0);

    // 164 lines: the cover lines stop after section 2. No older layout ended
    // there: the run stops at the first missing line.
    write_bytes("vokjkn.cal", join_lines(lines, 164));
    EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 条件設定ファイル \\(VOKJKN\\.CAL\\) の 165 行目がありません");

    // 179 lines: before the H.W.L. surcharge and the options. Force case 2
    // takes its count from line 172 and its forces from 173 to 178.
    read_lines(lines, 179);
    EXPECT_DOUBLE_EQ(ground_sections[4].gamma_c[1], 166.01);
    EXPECT_EQ(dyn_water_consider, 1670);
    EXPECT_DOUBLE_EQ(dyn_ground_level, 179.01);
    const int counts_179[5] = {3, 2, 3, 0, 0};
    for (int c = 0; c < 5; c++) EXPECT_EQ(force_counts[c], counts_179[c]) << c;
    EXPECT_STREQ(ext_forces[0][2].name, "T173");
    EXPECT_DOUBLE_EQ(ext_forces[2][2].y, 178.03);
    EXPECT_DOUBLE_EQ(surcharge_zones.q[0][2], 0.0);
    EXPECT_DOUBLE_EQ(crown_level_input, 0.0);
    EXPECT_EQ(ep_input_mode, 0);
}

TEST_F(ConditionFile, EndOfFileTestLineWithoutLineEndIsNotUsed) {
    std::vector<std::string> lines = make_jkn_lines();
    // Line 180 is the last line and has no line end: the file counts as ending
    // before it, and the H.W.L. surcharge stays zero.
    read(join_lines(lines, 180, "\r\n", false));
    EXPECT_DOUBLE_EQ(surcharge_zones.q[0][2], 0.0);
    EXPECT_DOUBLE_EQ(dyn_ground_level, 179.01);

    // Line 124 likewise: the wave-receding defaults, not its value 1240.
    read(join_lines(lines, 124, "\r\n", false));
    EXPECT_EQ(wave_conditions.receding_on, 2);

    // With its line end, line 180 is read and belongs to the current layout,
    // whose line 181 is then missing: the run stops there.
    write_bytes("vokjkn.cal", join_lines(lines, 180, "\r\n", true));
    EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 条件設定ファイル \\(VOKJKN\\.CAL\\) の 181 行目がありません");
}

TEST_F(ConditionFile, LinesEndingEarlyKeepTheRestOfTheirFields) {
    std::vector<std::string> lines = make_jkn_lines();
    lines[8 - 1] = "1.5,";                 // H.W.L. only
    lines[11 - 1] = "0.15 ,0.10";          // a blank before the comma: both read
    lines[22 - 1] = "";                    // an empty line sets nothing
    lines[27 - 1] = " , ,";                // nor do empty fields
    lines[1 - 1] = "";                     // whole-line integer: a blank line gives 0
    lines[133 - 1] = " ";                  // whole-line double: 0
    lines[229 - 1] = "4,5";                // cases 0 and 1 replaced, the rest kept
    lines[20 - 1] = "";
    read_lines(lines, lines.size());
    EXPECT_DOUBLE_EQ(water_levels[0], 1.5);
    EXPECT_DOUBLE_EQ(water_levels[1], 0.0);
    EXPECT_DOUBLE_EQ(water_levels[2], 0.0);
    EXPECT_DOUBLE_EQ(seismic_coeffs[0], 0.15);
    EXPECT_DOUBLE_EQ(seismic_coeffs[1], 0.10);
    EXPECT_DOUBLE_EQ(safety_factors.sliding[0], 0.0);
    EXPECT_DOUBLE_EQ(safety_factors.sliding[1], 0.0);
    EXPECT_DOUBLE_EQ(surcharge_zones.x_from[0], 0.0);
    EXPECT_DOUBLE_EQ(surcharge_zones.x_from[1], 0.0);
    EXPECT_EQ(condition_spares.line1, 0);
    EXPECT_DOUBLE_EQ(wave_conditions.spare_value, 0.0);
    EXPECT_EQ(check_point_count, 0);
    // Case 2 keeps line 172's count 3; cases 3 and 4 were never given one.
    const int counts[5] = {4, 5, 3, 0, 0};
    for (int c = 0; c < 5; c++) EXPECT_EQ(force_counts[c], counts[c]) << c;
    EXPECT_DOUBLE_EQ(water_levels[7], 0.0);
    expect_options();  // the lines after are unaffected
}

TEST_F(ConditionFile, LongTextLinesAreCutToTheirFields) {
    std::vector<std::string> lines = make_jkn_lines();
    lines[2 - 1] = std::string(300, 'N');   // longer than the line buffer
    lines[5 - 1] = std::string(80, 'P');
    lines[230 - 1] = std::string(30, 'F');
    // Eight two-byte characters, 16 bytes: the tide name's 15 bytes hold
    // seven whole characters, 14 bytes; the eighth does not fit.
    std::string tide = sj("引引引引引引引引");
    ASSERT_EQ(tide.size(), 16u);
    lines[128 - 1] = tide;
    read_lines(lines, lines.size());
    EXPECT_EQ(std::string(data_file_name), std::string(255, 'N'));
    EXPECT_EQ(std::string(project_name), std::string(63, 'P'));
    EXPECT_EQ(std::string(ext_forces[0][0].name), std::string(20, 'F'));
    EXPECT_EQ(std::string(wave_conditions.tide_name[0]), tide.substr(0, 14));
    // The rest of the long line was not taken for the lines after it.
    EXPECT_EQ(run_stamp[0], 30);
    EXPECT_EQ(design_standard, 60);
    expect_options();
}

// A name is cut before a two-byte character that its field cannot hold whole,
// and its trailing blanks and tabs are no part of it.
TEST_F(ConditionFile, TextCutsKeepTwoByteCharactersWhole) {
    const std::string hyo = sj("表");  // 0x95 0x5C
    const struct {
        int line;
        std::string text;
        const char *field;
        std::string name;
    } rows[] = {
        // 62 bytes and "表": byte 63 would be its lead byte alone.
        {5, std::string(62, 'P') + hyo, "project", std::string(62, 'P')},
        {5, std::string(61, 'P') + hyo, "project", std::string(61, 'P') + hyo},  // 63 bytes: fits whole
        // 254 bytes and "表" run past the 255 bytes the line buffer holds.
        {2, std::string(254, 'N') + hyo + hyo, "data set", std::string(254, 'N')},
        // 19 bytes and "表": the force name's 20th byte would be a lead byte.
        {230, std::string(19, 'F') + hyo, "force", std::string(19, 'F')},
        {5, "P5 \t \t", "project", "P5"},
        {5, "P 5", "project", "P 5"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> lines = make_jkn_lines();
        lines[static_cast<size_t>(row.line - 1)] = row.text;
        read_lines(lines, lines.size());
        std::string field = row.line == 2 ? data_file_name : row.line == 5 ? project_name : ext_forces[0][0].name;
        EXPECT_EQ(field, row.name) << row.field;
        EXPECT_EQ(design_standard, 60);
    }
}

using ConditionFileStop = ConditionFile;

TEST_F(ConditionFileStop, MissingFileStopsWithItsMessage) {
    EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 入力ファイル vokjkn\\.cal が見つかりません（探したフォルダ: /.*）。\n"
                "条件設定ファイル \\(VOKJKN\\.CAL\\) が見つかりません。\n"
                "インストールが正常に行われていない可能性があります。");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(ConditionFileStop, NumericLineTooLongForTheBufferStops) {
    // Ten values of 30 bytes each: cut at 255 bytes, the eighth value would be
    // read short. The run stops naming the line.
    std::vector<std::string> lines = make_jkn_lines();
    std::string v = "1.0000000000000000000000000001";
    std::string longline = v;
    for (int i = 1; i < 10; i++) longline += "," + v;
    ASSERT_GT(longline.size(), 254u);
    lines[104 - 1] = longline;
    write_bytes("vokjkn.cal", join_lines(lines, lines.size()));
    EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1), "VOKJKN\\.CAL\\) の 104 行目が長すぎます");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

struct BadCount {
    int line;                 // line replaced (of a file with one layer)
    const char *text;         // its new text
    size_t file_lines;        // lines of the file written
    const char *message;      // what the message must name
};

TEST_F(ConditionFileStop, CountBeyondItsTableStopsTheRun) {
    const BadCount cases[] = {
        {20, "16", 340, "検討点数 = 16 （範囲 0～15）"},
        {20, "-1", 340, "検討点数 = -1 （範囲 0～15）"},
        {18, "6", 340, "検討断面数 = 6 （範囲 0～5）"},
        {229, "10,11,0,0,0", 340, "その他の外力数 \\(地震時 L.W.L.\\) = 11 （範囲 0～10）"},
        {229, "0,0,0,0,-3", 340, "その他の外力数 \\(地震時 H.W.L.\\) = -3 "},
        {21, "11,0,0", 179, "その他の外力数 \\(常時 L.W.L.\\) = 11 "},
        {172, "12", 179, "その他の外力数 \\(引き波時\\) = 12 "},
        {94, "17", 340, "盛土形状構成点数 = 17 （範囲 0～16）"},
        {219, "6", 340, "盛土土層数 = 6 （範囲 0～5）"},
        {219, "-1", 340, "盛土土層数 = -1 "},
        {103, "51,0", 340, "寸法線用構成点数 \\(上部用\\) = 51 （範囲 0～50）"},
        {187, "0,0,-1", 340, "寸法線用構成点数 \\(標高用\\) = -1 "},
        {222, "0,0,0,0,0,10,0", 340, "引き波時残留水位の小数点以下桁数 = 10 （範囲 0～9）"},
        {222, "0,0,0,0,0,-1,0", 340, "引き波時残留水位の小数点以下桁数 = -1 "},
    };
    const std::vector<std::string> good = make_jkn_lines();
    for (const BadCount &c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        std::vector<std::string> lines = good;
        lines[c.line - 1] = c.text;
        write_bytes("vokjkn.cal", join_lines(lines, c.file_lines));
        remove("mode.flg");
        clear_condition_record();
        EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] 条件設定ファイル \\(VOKJKN\\.CAL\\) の値が範囲外です。\n") + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(ConditionFile, CountsAtTheirTableSizesAreAccepted) {
    // The generated file holds 15 check points, 5 sections, 10 forces, 16
    // outline points and 50 dimension points; 5 layers and 9 decimals here.
    JknCounts counts;
    counts.layers = 5;
    counts.rwl_decimals = 9;
    std::vector<std::string> lines = make_jkn_lines(counts);
    read_lines(lines, lines.size());
    EXPECT_EQ(embank_layer_count, 5);
    EXPECT_EQ(rwl_decimals, 9);
    EXPECT_EQ(read_env_settings(), 0);
}

}  // namespace

namespace {

using ConditionFileEnd = ConditionFile;

TEST_F(ConditionFileEnd, FileCutInsideAnyLineGroupStopsNamingTheMissingLine) {
    // Lines kept (of a file with one embankment layer); the next line is the
    // first missing. Only 123, 161 and 179 lines are ends of older layouts.
    const struct {
        const char *where;
        size_t keep;
    } cuts[] = {
        {"empty file", 0},
        {"header", 1},
        {"counts", 19},
        {"backfill soil", 35},
        {"ground sections", 50},
        {"older forces", 84},
        {"embankment outline", 96},
        {"dimension points 0 and 1", 110},
        {"wave-receding conditions", 124},
        {"tide names", 129},
        {"toe points", 150},
        {"cover unit weights", 162},
        {"dynamic water and safety factors", 168},
        {"older forces of the wave-receding case", 175},
        {"H.W.L. surcharge", 182},
        {"cohesion levels", 185},
        {"dimension points 2 to 4", 200},
        {"embankment layers", 219},
        {"options", 224},
        {"forces of all cases (after line 250)", 250},
        {"failure angle", 329},
        {"bearing geometry", 335},
        {"last line", 339},
    };
    const std::vector<std::string> lines = make_jkn_lines();
    ASSERT_EQ(lines.size(), 340u);
    for (const auto &c : cuts) {
        SCOPED_TRACE(c.where);
        write_bytes("vokjkn.cal", join_lines(lines, c.keep));
        remove("mode.flg");
        EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 条件設定ファイル \\(VOKJKN\\.CAL\\) の " + std::to_string(c.keep + 1) +
                        " 行目がありません（ファイルが途中で終わっています）。");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
    // The three older layouts still read, also with their last line end missing.
    for (size_t keep : {123u, 161u, 179u}) {
        SCOPED_TRACE(keep);
        read(join_lines(lines, keep));
        read(join_lines(lines, keep, "\r\n", false));
    }
    // The whole file, its last line without line end.
    read(join_lines(lines, 340, "\r\n", false));
    EXPECT_EQ(ground_sections[4].gamma_rule, 3404);  // line 340, place 4: 10 x 340 + 4
}

TEST_F(ConditionFileEnd, ValuesBeyondAnyWallStopNamingLineAndValue) {
    struct Bad {
        int line;
        const char *text, *message;
    } cases[] = {
        {8, "1e308,0,0,0,0,0,0,0", "の 1 番目の値 1e\\+308 は長さ・高さ・圧力・係数として"},  // H.W.L.
        {15, "-10.1", "の値 -10.1 は単位体積重量として"},                                  // water
        {43, "18,1e308", "の 2 番目の値 1e\\+308 は単位体積重量として"},                   // gamma_a'
        {162, "18,-0.5", "の 2 番目の値 -0.5 は単位体積重量として"},                       // cover gamma_c'
        {83, "1e308,0,0,0", "の 1 番目の値 1e\\+308 は力・モーメントとして"},               // older force
        {231, "0,-2e7,0,0", "の 2 番目の値 -2e\\+07 は力・モーメントとして"},               // force
        {133, "1e300", "の値 1e\\+300 は長さ"},                                             // whole-line
        {332, "1,1e40,0,0,0", "の 2 番目の値 1e\\+40 は根入れ深さ・法肩幅として"},         // mound shoulder
        {45, "-1.5,1.0", "の 1 番目の値 -1.5 は根入れ深さ・法肩幅として"},                   // DS1 of section 0
        // The soil's constants beyond their meaning: phi from 0 up to below
        // 90 (90 itself has no tangent), delta, beta strictly within +-90, a
        // seismic coefficient below 1, a replacement ratio at most 1; no
        // cohesion, growth of it, N value or safety factor below 0.
        {32, "-30,0,0,0,0,0,0,0", "の 1 番目の値 -30 は内部摩擦角 φ としてありえない値です（0 以上 90 未満）。"},
        {32, "30,30,30,30,30,30,30,1e3", "の 8 番目の値 1000 は内部摩擦角 φ として"},
        {33, "0,0,0,0,0,0,0,90", "の 8 番目の値 90 は内部摩擦角 φ として"},
        {36, "15,-90,0,0,0,0,0,0", "の 2 番目の値 -90 は壁面摩擦角 δ としてありえない値です（-90 より大きく 90 未満）。"},
        {31, "90", "の値 90 は地表面の傾斜角 β として"},
        {11, "0.15,0.1,1.0,0,0,0,0,0", "の 3 番目の値 1 は震度としてありえない値です（0 以上 1 未満）。"},
        {11, "-0.15,0.1,0.15,0,0,0,0,0", "の 1 番目の値 -0.15 は震度として"},
        {22, "-1.2,1.0", "の 1 番目の値 -1.2 は安全率・係数・N 値・許容端趾圧として"},
        {47, "0.5,44.4,37.8,-30,10,3", "の 4 番目の値 -30 は内部摩擦角 φ として"},     // ground below section 0
        {55, "0.5,44.4,37.8,35,-1,3", "の 5 番目の値 -1 は安全率・係数・N 値・許容端趾圧として"},  // N, section 1
        {48, "0,-60", "の 2 番目の値 -60 は粘着力 c としてありえない値です（0 以上 100000 以下）。"},
        {56, "-2,60", "の 1 番目の値 -2 は粘着力増加係数 k として"},
        {49, "0.5,95,18,0,0,0,0", "の 2 番目の値 95 は内部摩擦角 φ として"},           // sand piles
        {49, "1.5,30,18,0,0,0,0", "の 1 番目の値 1.5 は置換率として"},
        {57, "0.5,30,18,0,0,-1,0", "の 6 番目の値 -1 は粘着力増加係数 k として"},      // clay between the piles
        {168, "1.5,-1.2", "の 2 番目の値 -1.2 は安全率・係数・N 値・許容端趾圧として"},
    };
    const std::vector<std::string> good = make_jkn_lines();
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = good;
        lines[c.line - 1] = c.text;
        write_bytes("vokjkn.cal", join_lines(lines, lines.size()));
        remove("mode.flg");
        EXPECT_EXIT(read_jkn_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 条件設定ファイル \\(VOKJKN\\.CAL\\) の " + std::to_string(c.line) + " 行目" + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

}  // namespace
