// The trial CSV files of the continuous calculation: the layouts of the
// three files for a small table of levels, the rows and columns that the
// wall-surcharge switches and the ground section add, an engine run with
// the continuous calculation on, and the files of an earlier run removed.
#include <gtest/gtest.h>

#include <string>

#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "result_records.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/result_files.h"

namespace {

using TrialCsv = ScratchFolder;

TrsStep steps[2];

// Two levels, one check point, one sandy section, both surcharge switches off.
void set_two_levels(void) {
    reset_result_records();
    write_bytes("DT_PATH", "T1\r\n");
    steps[0] = TrsStep{};
    steps[1] = TrsStep{};
    trs_table = steps;
    check_point_count = 1;
    section_count = 1;
    ground_sections[0].ground_type = 1;
    dyn_water_consider = 1;
    for (int i = 0; i < 2; i++) {
        TrsStep &t = steps[i];
        t.hwl = 1.5;
        t.lwl = t.level = 0.5 * i;
        t.rwl = 0.5 + 0.25 * i;
        for (int c = 0; c < 2; c++) {
            t.fs_slide[c][0][0] = 1.5 + i + c;
            t.fs_turn[c][0][0] = 2.5 + i + c;
            t.fs_slide[c][0][1] = 1.25;
            t.fs_turn[c][0][1] = 2.25;
            t.force[COL_PH][c][0] = 100.0 + i;
            t.moment[COL_PH][c][0] = 300.0 + i;
            t.force[COL_WH][c][0] = 40.0;
            t.force[COL_PDW][c][0] = 20.0;
            t.sum_v[c][0][0] = 900.0;
            t.p1[c][0] = 200.0 + i;
            t.p1[c][1] = 210.0;
            t.p11[c][0][0] = 150.0;
            t.b1[c][0][0] = 8.0;
            t.qa1[c][0][0] = 600.0;
            t.p12[c][0][0] = 90.0;
        }
    }
}

TEST_F(TrialCsv, ThreeFilesOfTwoLevels) {
    set_two_levels();
    EXPECT_EQ(write_trial_csvs(2), 0);
    std::string ordinary_rows =
        "常  時,検討点 a,滑動,1.500,2.500\n"
        ",,転倒,2.500,3.500\n"
        ",,PH,100.000,101.000\n"
        ",,ＭPH,300.000,301.000\n"
        ",,PV,0.000,0.000\n,,ＭPV,0.000,0.000\n,,Pw,0.000,0.000\n,,ＭPw,0.000,0.000\n"
        ",,W,0.000,0.000\n,,ＭW,0.000,0.000\n,,Wf,0.000,0.000\n,,ＭWf,0.000,0.000\n"
        ",,Ｈ,0.000,0.000\n,,Ｖ,900.000,900.000\n,,ＭH,0.000,0.000\n,,ＭV,0.000,0.000\n"
        "\n"
        ",,Ｐ1,200.000,201.000\n,,Ｐ2,0.000,0.000\n,,ｂ,0.000,0.000\n"
        "\n";
    // The seismic block adds the seismic inertia and, with dynamic water
    // pressure in the conditions, its rows.
    std::string seismic_rows =
        "\n地震時,検討点 a,滑動,2.500,3.500\n"
        ",,転倒,3.500,4.500\n"
        ",,PH,100.000,101.000\n"
        ",,ＭPH,300.000,301.000\n"
        ",,PV,0.000,0.000\n,,ＭPV,0.000,0.000\n,,Pw,0.000,0.000\n,,ＭPw,0.000,0.000\n"
        ",,W,0.000,0.000\n,,ＭW,0.000,0.000\n,,Wf,0.000,0.000\n,,ＭWf,0.000,0.000\n"
        ",,WH,40.000,40.000\n,,ＭWH,0.000,0.000\n,,Pdw,20.000,20.000\n,,ＭPdw,0.000,0.000\n"
        ",,Ｈ,0.000,0.000\n,,Ｖ,900.000,900.000\n,,ＭH,0.000,0.000\n,,ＭV,0.000,0.000\n"
        "\n"
        ",,Ｐ1,200.000,201.000\n,,Ｐ2,0.000,0.000\n,,ｂ,0.000,0.000\n"
        "\n";
    // Every value of the file stands from the fourth column: the levels, the
    // R.W.L. and the case rows alike.
    EXPECT_EQ(read_text_utf8("T1_TRH.CSV"),
              "H.W.L.,,,1.500\n"
              "L.W.L.,,,0.000\n"
              "検討潮位,,,0.000,0.500\n"
              "R.W.L.,,,0.500,0.750\n"
              "\n" +
                  ordinary_rows + seismic_rows);
    // Without either surcharge switch there is no line 2; the sandy
    // section's columns are P1', P2', b', qa of the first layer.
    EXPECT_EQ(read_text_utf8("T1_TRV.CSV"),
              "常  時\n"
              ",,検討点 a,,壁体底面反力,,,支持力,,,\n"
              "検討潮位,R.W.L.,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa\n"
              "0.000,0.500,1.500,2.500,200.000,0.000,0.000,150.000,0.000,8.000,600.000\n"
              "0.500,0.750,2.500,3.500,201.000,0.000,0.000,150.000,0.000,8.000,600.000\n"
              "\n"
              "地震時\n"
              ",,検討点 a,,壁体底面反力,,,支持力,,,\n"
              "検討潮位,R.W.L.,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa\n"
              "0.000,0.500,2.500,3.500,200.000,0.000,0.000,150.000,0.000,8.000,600.000\n"
              "0.500,0.750,3.500,4.500,201.000,0.000,0.000,150.000,0.000,8.000,600.000\n"
              "\n");
    EXPECT_EQ(read_text_utf8("TR_RES.CSV"),
              "2\n1\n0,0\n"
              "0.000,0.500,1.500,2.500,200.000,0.000,0.000\n"
              "0.500,0.750,2.500,3.500,201.000,0.000,0.000\n"
              "0.000,0.500,2.500,3.500,200.000,0.000,0.000\n"
              "0.500,0.750,3.500,4.500,201.000,0.000,0.000\n");
}

TEST_F(TrialCsv, BearingWithSurchargeAddsItsReactionRowsAndColumns) {
    set_two_levels();
    bearing_with_wall_surch = 1;
    write_trial_csvs(2);
    // The reaction rows come twice per case, the stability rows once.
    std::vector<std::string> trh = read_crlf_lines("T1_TRH.CSV");
    int p1_rows = 0, slide_rows = 0;
    for (const std::string &l : trh) {
        p1_rows += l.rfind(utf8_to_cp932(",,Ｐ1"), 0) == 0 ? 1 : 0;
        slide_rows += l.find(utf8_to_cp932(",滑動,")) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(p1_rows, 4);
    EXPECT_EQ(slide_rows, 2);
    // "_TRV.CSV": line 2 without the with-surcharge label (",," + ",,," and
    // four commas for the section: nine after the label), the variant-1
    // reaction and section values at the end of every level line.
    std::string trv = read_text_utf8("T1_TRV.CSV");
    EXPECT_NE(trv.find("常  時\n,,上載荷重を考慮しない場合,,,,,,,,,\n"), std::string::npos) << trv;
    EXPECT_NE(trv.find(",Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa\n"), std::string::npos);
    EXPECT_NE(trv.find("600.000,210.000,0.000,0.000,0.000,0.000,0.000,0.000\n"), std::string::npos);
    EXPECT_EQ(read_crlf_lines("TR_RES.CSV")[3], "0.000,0.500,1.500,2.500,200.000,0.000,0.000,210.000,0.000,0.000");
}

TEST_F(TrialCsv, SectionColumnsFollowTheGroundTypeOfSectionZero) {
    set_two_levels();
    ground_sections[0].ground_type = 3;  // cohesive: the second-layer values
    write_trial_csvs(2);
    EXPECT_EQ(read_crlf_lines("T1_TRV.CSV")[3], "0.000,0.500,1.500,2.500,200.000,0.000,0.000,90.000,0.000,0.000,0.000");
    section_count = 0;  // no section: no heads, no columns
    write_trial_csvs(2);
    std::vector<std::string> trv = read_crlf_lines("T1_TRV.CSV");
    EXPECT_EQ(trv[1], utf8_to_cp932(",,検討点 a,,壁体底面反力,,"));
    EXPECT_EQ(trv[3], "0.000,0.500,1.500,2.500,200.000,0.000,0.000");
}

TEST_F(TrialCsv, ContinuousRunWritesTheTrialFilesUnderTheDataPath) {
    // L.W.L. 0, H.W.L. 1.8, pitch 0.5: trunc(1.8 / 0.5) + 2 = 5 levels
    // 0, 0.5, 1.0, 1.5 and 1.8 held at H.W.L.
    WallInput in;
    in.cont_calc_flag = 1;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_NE(run.messages.find("[END] 連続計算(L.W.L.～H.W.L.) 正常終了しました。"), std::string::npos);
    std::vector<std::string> trh = read_crlf_lines("WALLTEST_TRH.CSV");
    ASSERT_GE(trh.size(), 3u);
    // The levels in the fourth column, as the H.W.L. and L.W.L. above them.
    EXPECT_EQ(trh[2], utf8_to_cp932("検討潮位,,,0.000,0.500,1.000,1.500,1.800"));
    EXPECT_TRUE(file_exists("WALLTEST_TRV.CSV"));
    std::vector<std::string> res = read_crlf_lines("TR_RES.CSV");
    ASSERT_EQ(res.size(), 3u + 10u);
    EXPECT_EQ(res[0], "5");
    EXPECT_EQ(res[2], "1,1");

    // A trial file that cannot be created (a folder with a file in it stands
    // in its way) stops the run with its message.
    ASSERT_EQ(system("mkdir -p A1_TRH.CSV/keep"), 0);
    write_bytes("DT_PATH", "A1\r\n");
    run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("[error] トライアル結果用ファイル (A1_TRH.CSV) がオープンできません。"),
              std::string::npos)
        << run.messages;
}

// The continuous calculation's files are written only when it runs; a run
// removes those an earlier run left, so none is taken for this run's.
TEST_F(TrialCsv, EarlierContinuousFilesDoNotOutliveTheirRun) {
    const char *const files[] = {"VOKTRSG.PDT", "M_GRP000.PZK", "M_GRP001.PZK", "TR_RES.CSV", "WALLTEST_TRH.CSV",
                                 "WALLTEST_TRV.CSV"};
    WallInput in;
    in.cont_calc_flag = 1;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    for (const char *name : files) EXPECT_TRUE(file_exists(name)) << name;
    // The graph of a fifteenth check point, variant 1, from some other wall.
    write_bytes("M_GRP141.PZK", "M_GRP141.PZK\r\n45  31\r\n");

    // The same wall studied without the continuous calculation.
    in.cont_calc_flag = 0;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (const char *name : files) EXPECT_FALSE(file_exists(name)) << name;
    EXPECT_FALSE(file_exists("M_GRP141.PZK"));

    // With it again but without the stability under the surcharge on the
    // wall: the graphs of variant 1 are no longer drawn and none is left.
    in.cont_calc_flag = 1;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    in.stability_with_wall_surch = 0;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    EXPECT_TRUE(file_exists("M_GRP000.PZK"));
    EXPECT_FALSE(file_exists("M_GRP001.PZK"));
    EXPECT_TRUE(file_exists("WALLTEST_TRH.CSV"));
}

}  // namespace
