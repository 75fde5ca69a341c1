// The bearing report of a design case: one hand-computed report byte for
// byte, the file names and titles per case and variant, the method pages once
// per study, a cancelled variant that leaves the run going and shows nothing
// of an earlier case, and wallcalc writing its bearing reports per case.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bearing_fixture.h"
#include "common/condition_record.h"
#include "common/read_condition.h"
#include "platform/shift_jis.h"
#include "support/run_engine.h"
#include "support/wall_input.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/plane_work.h"

namespace {

using BearingReport = BearingFixture;

TEST_F(BearingReport, OneSandySectionByteForByte) {
    // Port standard, L.W.L. ordinary, no surcharge on the wall. Wall bottom
    // y = -5, B = 10, V 1500, H 400, Mv 9000, Mh 2500.
    //   x = 6500/1500 = 4.333, e = 0.667 <= 1.667: trapezoid,
    //   P1 = 150 x 1.4002 = 210.030, P2 = 150 x 0.5998 = 89.970 <= 500: OK,
    //   theta = atan(400/1500) = 14.93 -> 14.9.
    // Mound DS1 = 2 submerged (gamma_a' 10): T = tan 44.9 + tan 15.1 = 1.266336,
    //   b1 = 12.533, P1' = 10/12.533 x 210.03 + 20 = 187.582, P2' = 91.787.
    // Sandy ground: phi from N = 20 by rule 1: sqrt(240) + 15 = 30.5;
    //   qa1 = (1/2.5)(0.5 x 8 x 12.533 x 20 + 10 x 2 x 25) + 10 x 1 = 611.056 >= 187.582.
    set_loads(1500, 400, 9000, 2500, 10);
    BearingWork areas[2] = {};
    EXPECT_EQ(write_hsj_pdt(areas), 0);
    std::vector<std::string> expected = {
        "支持力検討       〈常  時 L.W.L.〉",
        "  26  12  17   4   5   6        DEMO",
        "$M1 支持力の検討",
        "$1  1行.PFM",
        "$M2 壁体底面における地盤反力",
        "$0  VOK_HSJ0.PFM    VOK_HSJ0.PZK",
        "00    9000.000",
        "01    2500.000",
        "02  1500.000",
        "03   4.333",
        "04  10.000",
        "05   0.667",
        "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK",
        "00   0.667",
        "01  10.000",
        "02  1500.000",
        "03   210.030",
        "04    89.970",
        "10   1.667",
        "$0  VOK_HSJ4.PFM",
        "00   210.030",
        "01   500.000",
        "02  ≦",
        "03  OK",
        "04  基礎捨石の許容支持力　ならば　OK",
        "$M2 支持力検討面における地盤反力と支持力",
        "$1  VOK_JBK0.PFM    VOK_JBK0.PZK",
        "$0  VOK_JBK1.PFM",
        "$0  VOK_JBK2.PFM",
        "00  1) ",
        "$M3 Ａ断面  （砂質土）",
        "$1  1行.PFM",
        "$0  VOK_JBS2.PFM    VOK_JBS2.PZK",
        "00   -7.000",
        "01  [砂質土地盤]",
        "02   400.000",
        "03  1500.000",
        "04   14.9",
        "13   14.9",
        "05  10.000",
        "06   2.000",
        "07  12.533",
        "08  210.030",
        "09  10.000× 2.000",
        "10  187.582",
        "11   89.970",
        "12   91.787",
        "$0  VOK_JBS3.PFM    VOK_JBS3.PZK",
        "00   20.0",
        "01   12",
        "02   15",
        "03  30.5",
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
        "$N3 反力図",
        "$1                  M_JZM0A0.PZK",
        "$E",
    };
    EXPECT_EQ(read_utf8_lines("VOK070HSJ.PDT"), expected);
    EXPECT_EQ(read_bytes("VOK070HSJ.PDT"), utf8_to_cp932(lines_text(expected)));
    EXPECT_FALSE(file_exists("VOK080HSJ.PDT"));
    EXPECT_EQ(bearing_once, 1);
    EXPECT_EQ(areas[0].computed, 1);
    EXPECT_EQ(areas[1].computed, 0);
}

TEST_F(BearingReport, FileNamesAndTitlesPerCaseAndVariant) {
    section_count = 0;
    snprintf(wave_conditions.tide_name[1], sizeof wave_conditions.tide_name[1], "%s", "TIDE2");
    const struct {
        const char *what;
        int tide, seismic, wave, with_surch, pieces;
        std::vector<std::vector<std::string>> files;  // name, title, heading, drawing
    } rows[] = {
        {"L.W.L. ordinary, no pieces", 0, 0, 0, 1, 0,
         {{"VOK070HSJ.PDT", "支持力検討       〈常  時 L.W.L.〉", "$M1 支持力の検討", "$1                  M_JZM000.PZK"}}},
        {"L.W.L. seismic, pieces but no surcharge check", 0, 1, 0, 0, 2,
         {{"VOK170HSJ.PDT", "支持力検討       〈地震時 L.W.L.〉", "$M1 支持力の検討", "$1                  M_JZM100.PZK"}}},
        {"H.W.L. seismic, both variants", 1, 1, 0, 1, 1,
         {{"VOK370HSJ.PDT", "支持力  :上載なし〈地震時 H.W.L.〉", "$M1 支持力の検討《壁体上の上載荷重を考慮しない場合》",
           "$1                  M_JZM300.PZK"},
          {"VOK380HSJ.PDT", "支持力  :上載あり〈地震時 H.W.L.〉", "$M1 支持力の検討《壁体上の上載荷重を考慮した場合》",
           "$1                  M_JZM301.PZK"}}},
        {"wave-receding slot 1, both variants", 2, 0, 1, 1, 1,
         {{"VOK570HSJ.PDT", "支持力  :上載なし [引波時 TIDE2]", "$M1 支持力の検討《壁体上の上載荷重を考慮しない場合》",
           "$1                  M_JZM500.PZK"},
          {"VOK580HSJ.PDT", "支持力  :上載あり [引波時 TIDE2]", "$M1 支持力の検討《壁体上の上載荷重を考慮した場合》",
           "$1                  M_JZM501.PZK"}}},
        {"wave-receding slot 1, no pieces", 2, 0, 1, 1, 0,
         {{"VOK570HSJ.PDT", "支持力検討        [引波時 TIDE2]", "$M1 支持力の検討", "$1                  M_JZM500.PZK"}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        tide_index = row.tide;
        seismic_index = row.seismic;
        wave_mode = row.wave;
        wave_tide_index = row.wave ? 1 : 0;
        bearing_with_wall_surch = row.with_surch;
        jk[0].n = row.pieces;
        set_loads(1200, 0, 7200, 0, 12, 0);
        set_loads(1300, 0, 7800, 0, 12, 1);
        remove("VOK580HSJ.PDT");
        BearingWork areas[2] = {};
        EXPECT_EQ(write_hsj_pdt(areas), 0);
        for (const auto &file : row.files) {
            std::vector<std::string> lines = read_utf8_lines(file[0]);
            ASSERT_GE(lines.size(), 4u) << file[0];
            EXPECT_EQ(lines[0], file[1]);
            EXPECT_EQ(lines[2], file[2]);
            EXPECT_EQ(lines[3], "$1  1行.PFM");
            EXPECT_EQ(lines[lines.size() - 3], "$N2 反力図");
            EXPECT_EQ(lines[lines.size() - 2], file[3]);
            EXPECT_EQ(lines.back(), "$E");
        }
        EXPECT_EQ(areas[1].computed, row.files.size() == 2 ? 1 : 0);
        if (row.files.size() == 1) {
            EXPECT_FALSE(file_exists(row.wave ? "VOK580HSJ.PDT" : "VOK080HSJ.PDT"));
        }
    }
}

TEST_F(BearingReport, NoCheckPointWritesNothing) {
    check_point_count = 0;
    BearingWork areas[2] = {};
    EXPECT_EQ(write_hsj_pdt(areas), -1);
    EXPECT_FALSE(file_exists("VOK070HSJ.PDT"));
    EXPECT_EQ(areas[0].computed, 0);
}

TEST_F(BearingReport, CancelledVariantLeavesTheOtherAndTheMethodPagesToIt) {
    // Variant 0 pulls (resultant in front of the toe, P1 < 0); variant 1 with the
    // surcharge carries. The run goes on, and the first report that reaches the
    // sections writes the method pages.
    bearing_with_wall_surch = 1;
    jk[0].n = 1;
    set_loads(1000, 300, 0, 1000, 10, 0);
    set_loads(1500, 400, 9000, 2500, 10, 1);
    BearingWork areas[2] = {};
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_hsj_pdt(areas), 0);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("[error] 壁体底面における地盤反力値がマイナスになりました。"), std::string::npos);
    std::vector<std::string> cancelled = read_utf8_lines("VOK070HSJ.PDT");
    std::vector<std::string> carried = read_utf8_lines("VOK080HSJ.PDT");
    ASSERT_GE(cancelled.size(), 2u);
    // The cancelled report ends with its reaction (b = 3x = -3.000, B/6),
    // without a toe verdict.
    EXPECT_EQ(cancelled[cancelled.size() - 2], "10   1.667");
    EXPECT_EQ(cancelled.back(), "$E");
    EXPECT_TRUE(has_line(carried, "$1  VOK_JBK0.PFM    VOK_JBK0.PZK"));
    EXPECT_TRUE(has_line(carried, "$1                  M_JZM0A1.PZK"));
    EXPECT_EQ(areas[0].computed, 1);
    EXPECT_EQ(areas[1].computed, 1);
    EXPECT_NEAR(areas[1].qa1[0], 611.056, 1e-9);

    // The next case's report carries only the heading of the section pages.
    clear_bearing_work(areas);
    tide_index = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_hsj_pdt(areas), 0);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> later = read_utf8_lines("VOK280HSJ.PDT");
    EXPECT_FALSE(has_line(later, "$1  VOK_JBK0.PFM    VOK_JBK0.PZK"));
    EXPECT_TRUE(has_line(later, "$M2 支持力検討面における地盤反力と支持力"));
    EXPECT_TRUE(has_line(later, "$0  1行.PFM"));
}

TEST_F(BearingReport, CancelledVariantShowsNothingOfAnEarlierCase) {
    // A finite upper layer (fishing port, method 1) fills qG, L1, L2, judge and
    // method; the next case pulls and is cancelled after the per-case clear.
    design_standard = 2;
    ground_sections[0].method = 1;
    set_loads(1500, 400, 9000, 2500, 10);
    BearingWork areas[2] = {};
    write_hsj_pdt(areas);
    ASSERT_EQ(areas[0].method[0], 1);
    ASSERT_GT(areas[0].qg[0], 0.0);

    clear_bearing_work(areas);
    seismic_index = 1;
    set_loads(1000, 300, 0, 1000, 10);
    testing::internal::CaptureStderr();
    write_hsj_pdt(areas);
    testing::internal::GetCapturedStderr();
    const BearingWork &a = areas[0];
    EXPECT_EQ(a.computed, 1);
    EXPECT_EQ(a.theta, 0.0);
    EXPECT_EQ(a.judge[0], 0);
    EXPECT_EQ(a.method[0], 0);
    EXPECT_EQ(a.qg[0], 0.0);
    EXPECT_EQ(a.l1[0], 0.0);
    EXPECT_EQ(a.l2[0], 0.0);
    EXPECT_EQ(a.b1[0], 0.0);
    EXPECT_EQ(a.p11[0], 0.0);
    EXPECT_EQ(a.qa1[0], 0.0);
    EXPECT_EQ(a.qa2[0], 0.0);
}

// wallcalc on an input folder writes one bearing report per computed case.
class BearingEngineRun : public ScratchFolder {};

TEST_F(BearingEngineRun, ReportsOfEveryComputedCase) {
    WallInput in;
    in.receding_on = 1;
    in.tide_used[0] = 1;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    const struct {
        const char *name, *title;
    } reports[] = {
        {"VOK070HSJ.PDT", "支持力検討       〈常  時 L.W.L.〉"},
        {"VOK170HSJ.PDT", "支持力検討       〈地震時 L.W.L.〉"},
        {"VOK270HSJ.PDT", "支持力検討       〈常  時 H.W.L.〉"},
        {"VOK370HSJ.PDT", "支持力検討       〈地震時 H.W.L.〉"},
        {"VOK470HSJ.PDT", "支持力検討        [引波時 TIDE1]"},
    };
    for (const auto &r : reports) {
        std::vector<std::string> lines = read_utf8_lines(r.name);
        ASSERT_GE(lines.size(), 4u) << r.name;
        EXPECT_EQ(lines[0], r.title);
        EXPECT_EQ(lines[2], "$M1 支持力の検討");
        EXPECT_EQ(lines.back(), "$E");
    }
    EXPECT_FALSE(file_exists("VOK570HSJ.PDT"));
}

// Every example input folder: each computed case writes its bearing report,
// and a report with the surcharge on the wall only where that check is asked.
TEST_F(BearingEngineRun, EveryExampleWritesItsBearingReports) {
    std::vector<std::string> folders;
    if (DIR *dir = opendir(EXAMPLES_DIR)) {
        while (struct dirent *e = readdir(dir)) {
            std::string path = std::string(EXAMPLES_DIR) + "/" + e->d_name;
            if (e->d_name[0] != '.' && file_exists(path + "/vokjkn.cal")) folders.push_back(path);
        }
        closedir(dir);
    }
    if (folders.empty()) GTEST_SKIP() << "no wallcalc example";
    for (const std::string &folder : folders) {
        SCOPED_TRACE(folder);
        copy_folder_files(folder);
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 0) << run.messages;
        clear_condition_record();
        read_jkn_cal();
        std::vector<int> cases;
        for (int k = 0; k < 4; k++) {
            if (case_switches[k] == 1) cases.push_back(k);
        }
        for (int j = 0; j < 3 && wave_conditions.receding_on == 1; j++) {
            if (wave_conditions.tide_used[j] == 1) cases.push_back(4 + j);
        }
        for (int k : cases) {
            for (int v = 0; v < 2; v++) {
                char name[32];
                snprintf(name, sizeof name, "VOK%d%d0HSJ.PDT", k, 7 + v);
                if (v == 1 && bearing_with_wall_surch != 1) {
                    EXPECT_FALSE(file_exists(name)) << name;
                    continue;
                }
                if (v == 1 && !file_exists(name)) continue;  // no surcharge piece on the wall bottom
                std::vector<std::string> lines = read_utf8_lines(name);
                ASSERT_GE(lines.size(), 4u) << name;
                EXPECT_EQ(lines.back(), "$E") << name;
            }
        }
        for (int k = 0; k < 7; k++) {
            char name[32];
            snprintf(name, sizeof name, "VOK%d70HSJ.PDT", k);
            bool computed = false;
            for (int c : cases) computed = computed || c == k;
            if (!computed) {
                EXPECT_FALSE(file_exists(name)) << name;
            }
            remove(name);
            name[4] = '8';
            remove(name);
        }
        clear_condition_record();
    }
}

}  // namespace
