// The order of the design cases of a run: which cases run for each pattern of
// case switches, the levels of the continuous calculation, the wave-receding
// levels and their residual water levels, and the run's endings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/condition_record.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/run_driver.h"

namespace {

using RunOrder = ScratchFolder;

// Runs the batch in a child process and returns the traced cases as text
// lines "k hwl lwl rwl" through a file, since a run fills process-wide records.
std::vector<CaseTrace> run_and_trace() {
    std::vector<CaseTrace> out;
    EXPECT_EXIT(
        {
            run_batch();
            int n;
            const CaseTrace *t = case_trace(&n);
            FILE *fp = fopen("trace.txt", "w");
            for (int i = 0; i < n; i++) fprintf(fp, "%d %.6f %.6f %.6f\n", t[i].k, t[i].hwl, t[i].lwl, t[i].rwl);
            fclose(fp);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    FILE *fp = fopen("trace.txt", "r");
    if (fp == nullptr) return out;
    CaseTrace c;
    while (fscanf(fp, "%d %lf %lf %lf", &c.k, &c.hwl, &c.lwl, &c.rwl) == 4) out.push_back(c);
    fclose(fp);
    return out;
}

std::vector<int> case_numbers(const std::vector<CaseTrace> &t) {
    std::vector<int> k;
    for (const CaseTrace &c : t) k.push_back(c.k);
    return k;
}

TEST_F(RunOrder, CaseSwitchesDecideTheComputedCases) {
    const struct {
        int switches[4];
        std::vector<int> expected;
    } table[] = {
        {{1, 1, 1, 1}, {0, 1, 2, 3}},
        {{1, 0, 1, 0}, {0, 2}},
        {{0, 0, 0, 1}, {3}},
        {{0, 0, 0, 0}, {}},
    };
    for (const auto &row : table) {
        WallInput in;
        for (int k = 0; k < 4; k++) in.case_switches[k] = row.switches[k];
        write_wall_input(in);
        EXPECT_EQ(case_numbers(run_and_trace()), row.expected);
    }
}

TEST_F(RunOrder, HighWaterCasesTakeTheHighWaterAsResidualLevel) {
    WallInput in;  // H.W.L. 1.8, L.W.L. 0.0, R.W.L. 0.6
    write_wall_input(in);
    std::vector<CaseTrace> t = run_and_trace();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0].rwl, 0.6);
    EXPECT_DOUBLE_EQ(t[1].rwl, 0.6);
    EXPECT_DOUBLE_EQ(t[2].rwl, 1.8);
    EXPECT_DOUBLE_EQ(t[3].rwl, 1.8);
}

TEST_F(RunOrder, ContinuousLevelsStepByThePitchAndStopAtHighWater) {
    // L.W.L. 0, H.W.L. 1, pitch 0.3: trunc(1 / 0.3) + 2 = 5 levels 0, 0.3,
    // 0.6, 0.9 and 1.0 held at H.W.L.; each level runs cases 0 and 1. The
    // R.W.L. is L + (H - L) / 3: at 0.3, 0.3 + 0.7 / 3 = 0.5333 -> 0.533;
    // with rule 3, L + 2 (H - L) / 3 = 0.7667 -> 0.767.
    WallInput in;
    in.hwl = 1.0;
    in.lwl = 0.0;
    in.cont_calc_flag = 1;
    in.cont_calc_pitch = "0.3";
    in.case_switches[0] = in.case_switches[1] = in.case_switches[2] = in.case_switches[3] = 0;
    write_wall_input(in);
    std::vector<CaseTrace> t = run_and_trace();
    ASSERT_EQ(t.size(), 10u);
    const double levels[5] = {0.0, 0.3, 0.6, 0.9, 1.0};
    for (int m = 0; m < 5; m++) {
        EXPECT_EQ(t[2 * m].k, 0);
        EXPECT_EQ(t[2 * m + 1].k, 1);
        EXPECT_NEAR(t[2 * m].lwl, levels[m], 1e-9) << m;
        EXPECT_DOUBLE_EQ(t[2 * m].hwl, 1.0);
    }
    EXPECT_DOUBLE_EQ(t[2].rwl, 0.533);

    in.cont_rwl_rule = 3;
    write_wall_input(in);
    t = run_and_trace();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_DOUBLE_EQ(t[2].rwl, 0.767);

    // Pitch 0.5: 0, 0.5, 1.0, and the normal run follows with its switches.
    in.cont_rwl_rule = 0;
    in.cont_calc_pitch = "0.5";
    in.case_switches[2] = 1;
    write_wall_input(in);
    t = run_and_trace();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_NEAR(t[4].lwl, 1.0, 1e-12);
    EXPECT_EQ(t[6].k, 2);  // the H.W.L. ordinary case with the levels as read
    EXPECT_DOUBLE_EQ(t[6].lwl, 0.0);
    EXPECT_DOUBLE_EQ(t[6].hwl, 1.0);
}

TEST_F(RunOrder, HighWaterBelowLowWaterGivesOneLevelOrNone) {
    // L.W.L. 1.0 above H.W.L. 0.0: the quotient (H - L) / pitch decides.
    // Pitch 0.6: -1.667, trunc -1, + 2 = 1 level, started at L.W.L. 1.0 and held
    // at H.W.L. 0.0 (cases 0 and 1 once). Pitch 0.5: -2, + 2 = 0 levels: none.
    // Pitch 1e-12 with H.W.L. 1000 m below: a quotient of -1e15, far below any
    // level count, is no continuous calculation either.
    const struct {
        double hwl;
        const char *pitch;
        size_t cases;
    } table[] = {{0.0, "0.6", 2}, {0.0, "0.5", 0}, {-999.0, "0.000000000001", 0}};
    for (const auto &row : table) {
        WallInput in;
        in.hwl = row.hwl;
        in.lwl = 1.0;
        in.cont_calc_flag = 1;
        in.cont_calc_pitch = row.pitch;
        in.case_switches[0] = in.case_switches[1] = in.case_switches[2] = in.case_switches[3] = 0;
        write_wall_input(in);
        std::vector<CaseTrace> t = run_and_trace();
        ASSERT_EQ(t.size(), row.cases) << row.pitch;
        for (const CaseTrace &c : t) EXPECT_DOUBLE_EQ(c.lwl, row.hwl) << row.pitch;
    }
}

TEST_F(RunOrder, WaveRecedingLevelsFollowTheirResidualWaterRule) {
    // Tide levels 1.0 (used) and 0.5 (not used) and 0.8 (used), H.W.L. 1.8:
    // rule 0 gives T + (H - T) / 3: 1.0 + 0.8 / 3 = 1.2667 -> 1.267 and
    // 0.8 + 1.0 / 3 = 1.1333 -> 1.133.
    WallInput in;
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.tide_used[1] = 2;
    in.tide_used[2] = 1;
    in.tide_level[0] = 1.0;
    in.tide_level[1] = 0.5;
    in.tide_level[2] = 0.8;
    in.case_switches[0] = in.case_switches[1] = in.case_switches[2] = in.case_switches[3] = 0;
    write_wall_input(in);
    std::vector<CaseTrace> t = run_and_trace();
    ASSERT_EQ(case_numbers(t), (std::vector<int>{4, 6}));
    EXPECT_DOUBLE_EQ(t[0].rwl, 1.267);
    EXPECT_DOUBLE_EQ(t[1].rwl, 1.133);

    // With two decimals and SETRWL.DAT giving the level of each slot as it stands.
    in.rwl_decimals = 2;
    write_wall_input(in);
    t = run_and_trace();
    EXPECT_DOUBLE_EQ(t[0].rwl, 1.27);
    write_bytes("SETRWL.DAT", "1\r\n2.5\r\n2.6\r\n2.2345\r\n");
    t = run_and_trace();
    EXPECT_DOUBLE_EQ(t[0].rwl, 2.5);
    EXPECT_DOUBLE_EQ(t[1].rwl, 2.2345);
}

TEST(WaveResidualWater, EachRuleOfTheCondition) {
    // T = 1.0, H.W.L. 2.0, L.W.L. 0.0, two decimals.
    const struct {
        int rule;
        double rwl;
    } table[] = {{0, 1.33}, {1, 1.67}, {2, 0.33}, {3, 0.67}};
    for (const auto &row : table) {
        water_levels[0] = 2.0;
        water_levels[1] = 0.0;
        water_levels[2] = 9.9;
        wave_conditions.tide_level[1] = 1.0;
        wave_tide_index = 1;
        wave_rwl_rule = row.rule;
        rwl_decimals = 2;
        calc_wave_rwl();
        EXPECT_DOUBLE_EQ(water_levels[2], row.rwl) << row.rule;
    }
    wave_rwl_rule = 7;  // any other rule keeps the current level
    calc_wave_rwl();
    EXPECT_DOUBLE_EQ(water_levels[2], 0.67);
}

using RunEnding = ScratchFolder;

TEST_F(RunEnding, NormalRunEndsWithStatusZeroAndItsEndMessages) {
    WallInput in;
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.tide_level[0] = 1.0;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_NE(run.messages.find("[END] 常時／地震時 正常終了しました。"), std::string::npos);
    EXPECT_NE(run.messages.find("[END] 引き波時 正常終了しました。"), std::string::npos);
    EXPECT_NE(run.messages.find("〈地震時 H.W.L.〉"), std::string::npos);
    EXPECT_NE(run.messages.find("土圧及び水圧の算定"), std::string::npos);
}

TEST_F(RunEnding, WrongInputsStopWithTheirMessage) {
    const struct {
        const char *pitch;
        const char *message;
    } pitches[] = {{"0", "連続計算のピッチ"}, {"-0.5", "連続計算のピッチ"}, {"0.00001", "連続計算のピッチ"}};
    for (const auto &row : pitches) {
        WallInput in;
        in.cont_calc_flag = 1;
        in.cont_calc_pitch = row.pitch;
        write_wall_input(in);
        write_bytes("mode.flg", "0\r\n");
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1) << row.pitch;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n") << row.pitch;
        EXPECT_NE(run.messages.find(row.message), std::string::npos) << run.messages;
    }
    remove("vokknt.cal");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("VOKKNT.INR"), std::string::npos);
}

// What only the whole run shows to be unusable stops it before the first
// case: nothing but the status is written beside the inputs. The default wall
// is a 10 m wide body from -10.0 to +2.5 with the check plane at -10.0.
TEST_F(RunEnding, InputsTheRunCannotUseStopBeforeTheFirstCase) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const std::string no_data_path = std::string("[error] 入力ファイル DT_PATH が見つかりません（探したフォルダ: ") +
                                     cwd + "）。\nデータパスファイル (DT_PATH) がオープンできません。";
    const struct {
        const char *what;
        const char *dt_path;  // nullptr: no data path file
        int ep_input_mode;
        const char *dap;      // the given-earth-pressure file, when given
        const char *setrwl;   // SETRWL.DAT, when given
        const char *toes;     // line 147 of the condition file, when given
        std::string message;
    } rows[] = {
        {"hand-over folder missing", "nodir/A1", 0, nullptr, nullptr, nullptr,
         "[error] データパスファイル (DT_PATH) がオープンできません。\n"
         "1行目のフォルダ nodir がないか、ファイルを作れません。"},
        {"no data path file", nullptr, 0, nullptr, nullptr, nullptr, no_data_path},
        // Given forces for cases 0 to 2: case 3, computed after the continuous
        // calculation and three cases, is missing.
        {"given earth pressure of case 3 missing", "A1", 2,
         "H\r\n0\r\n1\r\n10,50,-30,200\r\nE\r\n1\r\n1\r\n10,50,-30,200\r\nE\r\n"
         "2\r\n1\r\n10,50,-30,200\r\nE\r\n",
         nullptr, nullptr,
         "[error] 土圧入力ファイル (VOKDAP.CAL) の ケース3 〈地震時 H.W.L.〉 の土圧がありません。\n"
         "計算するケースには、そのケースの土圧を使用するすべての検討点について入力して下さい。"},
        {"wave-receding R.W.L. above the wall", "A1", 0, nullptr, "1\r\n32767\r\n0\r\n0\r\n", nullptr,
         "[error] スイッチファイル SETRWL.DAT の 2 行目の値 32767 は引き波時の R.W.L. としてありえない値です"
         "（壁体の高さ -10.000 ～ +2.500 m）。"},
        {"rear toe point off the base", "A1", 0, nullptr, nullptr, "0,-10,65535,-10",
         "[error] 条件設定ファイル (VOKJKN.CAL) の 147 行目の値 65535 は検討点a の後趾点の x 座標としてありえない値です"
         "（検討点a の壁体の幅 +0.000 ～ +10.000 m）。"},
        {"front toe point below the wall", "A1", 0, nullptr, nullptr, "0,-10.5,10,-10",
         "[error] 条件設定ファイル (VOKJKN.CAL) の 147 行目の値 -10.5 は検討点a の前趾点の y 座標としてありえない値です"
         "（壁体の高さ -10.000 ～ +2.500 m）。"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(system("rm -f ./*"), 0);
        WallInput in;
        in.cont_calc_flag = 1;
        in.receding_on = 1;
        in.tide_used[0] = 1;
        in.tide_level[0] = 1.0;
        in.ep_input_mode = row.ep_input_mode;
        write_wall_input(in);
        std::vector<std::string> inputs = {"DT_PATH", "mode.flg", "vokblk.cal", "vokjkn.cal", "vokknt.cal"};
        remove("DT_PATH");
        if (row.dt_path != nullptr) write_bytes("DT_PATH", std::string(row.dt_path) + "\r\n");
        if (row.dap != nullptr) write_bytes("VOKDAP.CAL", row.dap);
        if (row.setrwl != nullptr) write_bytes("SETRWL.DAT", row.setrwl);
        if (row.toes != nullptr) set_input_line("vokjkn.cal", 147, row.toes);
        write_bytes("mode.flg", "0\r\n");
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_EQ(run.messages, row.message + "\n");
        for (const std::string &name : folder_names()) {
            bool input = std::find(inputs.begin(), inputs.end(), name) != inputs.end() || name == "VOKDAP.CAL" ||
                         name == "SETRWL.DAT";
            EXPECT_TRUE(input) << name << " written before the stop";
        }
    }
}

}  // namespace
