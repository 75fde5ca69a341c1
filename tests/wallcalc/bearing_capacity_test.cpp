// Allowable bearing capacity: sandy ground with the friction angle from N by
// each rule, cohesive ground by each formula and its range stop, SCP-improved
// ground as the composite of piles and clay, and the stop for a required
// safety factor of zero.
//
// Planes (fixture): y = -5, z1 = -7, z2 = -10, R.W.L. +1 (all submerged).
#include <gtest/gtest.h>

#include <string>

#include "bearing_fixture.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"

namespace {

using BearingCapacity = BearingFixture;

// The first-layer reaction of the worked trapezoid (see the mound tests).
void set_first_layer(BearingWork *a) {
    a->b1[0] = 12.533;
    a->p11[0] = 187.582;
    a->p21[0] = 91.787;
}

// The second layer from the first (see the mound tests).
void set_second_layer(BearingWork *a) {
    a->b2[0] = 16.332;
    a->p12[0] = 167.949;
    a->p22[0] = 94.437;
}

TEST_F(BearingCapacity, SandyGroundWithPhiFromNByEachRule) {
    // qa1 = (1/2.5)(0.5 x 8 x 12.533 x 20 + 10 x 2 x 25) + 10 x 1
    //     = 0.4 x (1002.64 + 500) + 10 = 611.056 (toward zero), whatever the rule.
    const struct {
        int rule;
        const char *form, *a, *b, *phi;
    } rows[] = {
        {1, "$0  VOK_JBS3.PFM    VOK_JBS3.PZK", "01   12", "02   15", "03  30.5"},  // sqrt(240) + 15 = 30.49
        {2, "$0  VOK_JBS3.PFM    VOK_JBS3.PZK", "01   12", "02   20", "03  35.5"},  // sqrt(240) + 20
        {3, "$0  VOK_JBS3.PFM    VOK_JBS3.PZK", "01   12", "02   25", "03  40.5"},  // sqrt(240) + 25
        {4, "$0  VOK_JBS3.PFM    VOK_JBS3.PZK", "01   20", "02   15", "03  35.0"},  // sqrt(400) + 15
        {5, "$0  VOK_JBS3.PFM    VOK_JBS3.PZK", "01   15", "02   15", "03  32.3"},  // sqrt(300) + 15 = 32.32
        {6, "$0  VOK_JBS1.PFM", nullptr, nullptr, nullptr},
        // No rule given (0): the given phi alone, as rule 6.
        {0, "$0  VOK_JBS1.PFM", nullptr, nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.rule);
        ground_sections[0].phi_rule = row.rule;
        area = BearingWork{};
        set_first_layer(&area);
        calc_sand_bearing(open_report(), 0, 0, &area, 0, 0);
        std::vector<std::string> lines = close_report();
        EXPECT_NEAR(area.qa1[0], 611.056, 1e-9);
        std::vector<std::string> expected = {row.form};
        if (row.a != nullptr) {
            expected.insert(expected.end(), {"00   20.0", row.a, row.b, row.phi});
        }
        expected.insert(expected.end(), {
                                            "04   35",
                                            "05   20.00",
                                            "06   25.00",
                                            "07  0.5",
                                            "08   2.5",
                                            "09   8.000",
                                            "10  12.533",
                                            "11  10.000× 2.000× 25.00)",
                                            "12  10.000× 1.000",
                                            "14   611.056",
                                            "15  187.582",
                                            "16  ≦",
                                            "17  OK",
                                        });
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(BearingCapacity, SandyNqLayerOfAFiniteUpperLayer) {
    // Judgement 1 with DS1 = 2 > DS2 = 1: the Nq layer is z1 up by DS2 (1 m,
    // submerged), the cover the same metre with gamma_c.
    //   gamma_rule 0: 0.4 (1002.64 + 10 x 1 x 25) + 10 x 1 = 511.056;
    //   gamma_rule 1 with gamma_c' = 7 < gamma_a' = 10: 0.4 (1002.64 + 7 x 25) + 7 = 478.056.
    const struct {
        int rule;
        double gamma_c_sub, qa1;
    } rows[] = {{0, 10.0, 511.056}, {1, 7.0, 478.056}};
    for (const auto &row : rows) {
        ground_sections[0].gamma_rule = row.rule;
        ground_sections[0].gamma_c[1] = row.gamma_c_sub;
        area = BearingWork{};
        set_first_layer(&area);
        area.ds1[0] = 2.0;
        area.ds2[0] = 1.0;
        calc_sand_bearing(open_report(), 0, 0, &area, 0, 1);
        close_report();
        EXPECT_NEAR(area.qa1[0], row.qa1, 1e-9) << row.rule;
    }
}

TEST_F(BearingCapacity, CohesiveGroundByEachFormula) {
    // Type 2, plane z2 = -10 at the reference level: c0 = 0 x k + c. Cover DN2 = 4
    // submerged: 10 x 4 = 40. B = b2 = 16.332, q = P1'' = 167.949.
    ground_sections[0].ground_type = 2;
    const struct {
        const char *what;
        int standard;
        double k, c;
        double qa2;
        std::vector<std::string> lines;
    } rows[] = {
        // Port: kB/c0 = 2 x 16.332/30 = 1.0888; (5.14 x 30 + 1.018 x 2 x 16.332)/1.2 + 40
        //     = 187.451952/1.2 + 40 = 196.20996 -> 196.209.
        {"port",
         1,
         2.0,
         30.0,
         196.209,
         {"$R  19", "$0  VOK_JBS5.PFM", "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z = 1.089", "01  1.018", "02  5.14",
          "03  1.20", "04   2.000", "05  16.332", "06   30.000", "07  10.000× 4.000", "09   196.209", "$0  VOK_JBS6.PFM",
          "00  167.949", "01   196.209", "02  ≦", "03  OK"}},
        // Fishing port, H/B = 30/2/16.332 = 0.918 >= 0.4: (5.52 x 30 + 1.84 x 2 x 16.332)/1.2 + 40
        //     = 225.70176/1.2 + 40 = 228.0848 -> 228.084.
        {"H/B >= 0.4",
         2,
         2.0,
         30.0,
         228.084,
         {"$R  19", "$0  VOK_JBS5.PFM", "00  (H/B≧0.4の場合)  H/B = c$So$Z/(k・B) = 0.918", "01  1.840", "02  5.52",
          "03  1.20", "04   2.000", "05  16.332", "06   30.000", "07  10.000× 4.000", "09   228.084", "$0  VOK_JBS6.PFM",
          "00  167.949", "01   228.084", "02  ≦", "03  OK"}},
        // H/B = 5/2/16.332 = 0.153 < 0.4: (6.94 x 5 + 1.18 x 2 x 16.332)/1.2 + 40
        //     = 73.24352/1.2 + 40 = 101.0363 -> 101.036 < q: OUT.
        {"H/B < 0.4",
         2,
         2.0,
         5.0,
         101.036,
         {"$R  19", "$0  VOK_JBS5.PFM", "00  (H/B＜0.4の場合)  H/B = c$So$Z/(k・B) = 0.153", "01  1.180", "02  6.94",
          "03  1.20", "04   2.000", "05  16.332", "06    5.000", "07  10.000× 4.000", "09   101.036", "$0  VOK_JBS6.PFM",
          "00  167.949", "01   101.036", "02  ＞", "03  OUT"}},
        // No growth of cohesion: 5.52 x 30/1.2 + 40 = 178.000.
        {"k = 0",
         3,
         0.0,
         30.0,
         178.000,
         {"$R  18", "$0  VOK_JBS4.PFM", "00  1.20", "01  30.000", "02  10.000× 4.000", "04   178.000", "$0  VOK_JBS6.PFM",
          "00  167.949", "01   178.000", "02  ≦", "03  OK"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        design_standard = row.standard;
        ground_sections[0].k = row.k;
        ground_sections[0].c = row.c;
        area = BearingWork{};
        set_second_layer(&area);
        calc_clay_bearing(open_report(), 0, 0, &area, 0, 0);
        EXPECT_EQ(close_report(), row.lines);
        EXPECT_NEAR(area.qa2[0], row.qa2, 1e-9);
    }
}

TEST_F(BearingCapacity, CohesiveFirstLayerAtDn) {
    // Type 3: z = y - DN1 = -8, c0 = (-10 + 8) x 2 + 30 = 26, B = b2 = 13.799
    // (the mound spread over DN1), cover z up by DN2 = 4 submerged: 40;
    // (5.14 x 26 + 1.018 x 2 x 13.799)/1.2 + 40 = 174.77897 -> 174.778.
    ground_sections[0].ground_type = 3;
    area.b2[0] = 13.799;
    area.p12[0] = 182.207;
    calc_clay_bearing(open_report(), 0, 0, &area, 0, 0);
    close_report();
    EXPECT_NEAR(area.qa2[0], 174.778, 1e-9);
}

TEST_F(BearingCapacity, PortFormulaRange) {
    ground_sections[0].ground_type = 2;
    // kB/c0 = 2 x 12/6 = 4.0 exactly is inside: (5.14 x 6 + 1.018 x 24)/1.2 + 40 = 86.060.
    ground_sections[0].c = 6.0;
    area.b2[0] = 12.0;
    area.p12[0] = 80.0;
    calc_clay_bearing(open_report(), 0, 0, &area, 0, 0);
    close_report();
    EXPECT_NEAR(area.qa2[0], 86.060, 1e-9);

    // kB/c0 = 10 x 16.332/30 = 5.444 > 4, and a negative cohesion, stop the run
    // with the cohesive caption.
    const struct {
        double k, c;
    } rows[] = {{10.0, 30.0}, {2.0, -5.0}};
    for (const auto &row : rows) {
        ground_sections[0].k = row.k;
        ground_sections[0].c = row.c;
        set_second_layer(&area);
        EXPECT_EXIT(calc_clay_bearing(open_report(), 0, 0, &area, 0, 0), ::testing::ExitedWithCode(1),
                    "\\[粘性土許容支持力\\] 実用式の範囲外のため処理を中止します");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        remove("mode.flg");
    }
}

TEST_F(BearingCapacity, ZeroSpreadWidthStopsTheFormulaByHOverB) {
    // Fishing port and road standards choose the formula by H/B = c0/(k B): a
    // spread width of zero (or less) would print H/B = inf beside a finite
    // capacity; the run stops with the cohesive caption instead, for the
    // cohesive ground and for the clay between SCP piles alike.
    ground_sections[0].ground_type = 2;
    ground_sections[0].k = 2.0;
    ground_sections[0].c = 30.0;
    for (int standard : {2, 3}) {
        for (double width : {0.0, -1.5}) {
            SCOPED_TRACE(std::to_string(standard) + " " + std::to_string(width));
            design_standard = standard;
            area = BearingWork{};
            set_second_layer(&area);
            area.b2[0] = width;
            remove("mode.flg");
            EXPECT_EXIT(calc_clay_bearing(open_report(), 0, 0, &area, 0, 0), ::testing::ExitedWithCode(1),
                        "\\[粘性土許容支持力\\] 分散幅 B = .* のため H/B = c0/\\(k・B\\) が求まりません");
            EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        }
    }
    // The port standard's k B/c0 is 0 for a zero width: its formula holds.
    design_standard = 1;
    area = BearingWork{};
    set_second_layer(&area);
    area.b2[0] = 0.0;
    calc_clay_bearing(open_report(), 0, 0, &area, 0, 0);
    close_report();
    // (5.14 x 30 + 0)/1.2 + 40 = 168.5
    EXPECT_NEAR(area.qa2[0], 168.5, 1e-9);
}

TEST_F(BearingCapacity, ScpCompositeGround) {
    // Type 5 (port, F 1.2, alpha 0.7), B = b1 = 12.533, mound submerged (code E):
    //   qs = ((10 x 2) x 25 + 9 x 0.5 x 12.533 x 20) x (1/1.2) x 0.7 = 1627.97 x 0.58333 = 949.649;
    //   clay at z1 = -7: c0 = |-8 + 7| x 1.5 + 20 = 21.5, kB/c0 = 0.874;
    //   qc = 0.3 x (5.14 x 21.5 + 1.018 x 1.5 x 12.533)/1.2 = 32.412;
    //   cover z1 up by DS2 = 1 with the rubble's gamma' 10: qa2 = 949.649 + 32.412 + 10 = 992.061.
    // Type 4, R.W.L. -6 inside the mound (code B), B = b2 = 16.332:
    //   overburden 1 x 18 + 1 x 10 + 3 x 8 = 52; qs = (52 x 25 + 9 x 0.5 x 16.332 x 20) x 0.58333
    //   = 2769.88 x 0.58333 = 1615.763; c0 at z2 = -10: |-8 + 10| x 1.5 + 20 = 23;
    //   qc = 0.3 x (5.14 x 23 + 1.018 x 1.5 x 16.332)/1.2 = 35.7897 -> 35.790;
    //   cover z2 up by DN2 = 4, R.W.L. at its top: 18 x 0 + 10 x 4 = 40;
    //   qa2 = 1615.763 + 35.790 + 40 = 1691.553.
    const struct {
        const char *what;
        int type;
        double rwl;
        double qa2;
        std::vector<std::string> lines;
    } rows[] = {
        {"type 5",
         5,
         1.0,
         992.061,
         {"$0  VOK_SCP0.PFM", "00   30.0", "01   20.00", "02   25.00", "03  0.5", "04   1.2", "05  0.70", "06   9.000",
          "07  12.533", "08  10.000", "09   2.000", "10   949.649", "$0  VOK_SCP3.PFM",
          "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z = 0.874", "01  1.018", "02  5.14", "03   1.2", "04   1.500", "05  12.533",
          "06   21.500", "07  0.700", "08    32.412", "$0  VOK_SCP4.PFM", "00   949.649", "01    32.412", "02  10.000× 1.000",
          "04   992.061", "05  187.582", "06  ≦", "07  OK"}},
        {"type 4",
         4,
         -6.0,
         1691.553,
         {"$0  VOK_SCP5.PFM", "00   30.0", "01   20.00", "02   25.00", "03  0.5", "04   1.2", "05  0.70", "06   9.000",
          "07  16.332", "08  18.000× 1.000", "09  +10.000× 1.000+ 8.000× 3.000)× 25.00)", "12  1615.763",
          "$0  VOK_SCP3.PFM", "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z = 1.065", "01  1.018", "02  5.14", "03   1.2",
          "04   1.500", "05  16.332", "06   23.000", "07  0.700", "08    35.790", "$0  VOK_SCP4.PFM", "00  1615.763",
          "01    35.790", "02  18.000× 0.000 + 10.000× 4.000", "04  1691.553", "05  167.949", "06  ≦", "07  OK"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ground_sections[0].ground_type = row.type;
        water_levels[2] = row.rwl;
        area = BearingWork{};
        set_first_layer(&area);
        set_second_layer(&area);
        calc_scp_bearing(open_report(), 0, 0, &area, 0);
        EXPECT_EQ(close_report(), row.lines);
        EXPECT_NEAR(area.qa2[0], row.qa2, 1e-9);
    }
}

TEST_F(BearingCapacity, ZeroRequiredFactorStops) {
    const struct {
        const char *what;
        double *factor;
        int type;
        const char *message;
    } rows[] = {
        {"sand", &safety_factors.bearing_sand[1], 1, "Ｂ断面の支持力検討：砂質土地盤の所要安全率\\(地震時\\)が 0 です"},
        {"clay", &safety_factors.bearing_clay[1], 2, "Ｂ断面の支持力検討：粘性土地盤の所要安全率\\(地震時\\)が 0 です"},
        {"scp", &safety_factors.bearing_scp[1], 5, "Ｂ断面の支持力検討：ＳＣＰ改良地盤の所要安全率\\(地震時\\)が 0 です"},
    };
    seismic_index = 1;
    ground_sections[1] = ground_sections[0];
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        *row.factor = 0.0;
        ground_sections[1].ground_type = row.type;
        area.b1[1] = area.b2[1] = 12.533;
        FILE *rep = open_report();
        EXPECT_EXIT(
            {
                if (row.type == 1) calc_sand_bearing(rep, 0, 1, &area, 0, 0);
                if (row.type == 2) calc_clay_bearing(rep, 0, 1, &area, 0, 0);
                if (row.type == 5) calc_scp_bearing(rep, 0, 1, &area, 0);
            },
            ::testing::ExitedWithCode(1), row.message);
        close_report();
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        remove("mode.flg");
    }
}

}  // namespace
