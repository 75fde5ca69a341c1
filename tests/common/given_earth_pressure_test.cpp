// The given-earth-pressure file reader: the clearing of the intensities, the
// blocks of given intensities (mode 1) and of given forces (mode 2), the end of
// the file, and the stops on a missing file and on counts beyond the tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "support/scratch_folder.h"

namespace {

class GivenEarthPressure : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        for (DapCase &c : dap_cases) {
            for (DapPoint &d : c) d = DapPoint{};
        }
        ep_input_mode = 0;
    }
};

// Mode 1: case 0 with two check points (three action points, then one), case
// 3 with one check point of no action point.
const char *const kIntensities =
    "GIVEN INTENSITIES\n"
    "0\n"
    "2\n"
    "3\n"
    "5.0,3.0,10.5,12.5\n"
    "3.0,1.0,12.5,20.25\n"
    "1\n"
    "end of case 0\n"
    "3\n"
    "1\n"
    "0\n"
    "end of case 3\n";

TEST_F(GivenEarthPressure, GivenIntensitiesWithLfAndCrLf) {
    for (bool crlf : {true, false}) {
        SCOPED_TRACE(crlf ? "CR LF" : "LF");
        SetUp();
        std::string text = kIntensities;
        if (crlf) {
            std::string t;
            for (char ch : text) t += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            text = t;
        }
        write_bytes("VOKDAP.CAL", text);
        ep_input_mode = 1;
        // Intensities and what counts as given are cleared before reading;
        // levels and forces are not.
        dap_cases[5][0].given = 1;
        dap_cases[5][0].interval_count = 4;
        dap_cases[3][0].p[0][0] = 99;
        dap_cases[3][0].level[0][0] = 7;
        dap_cases[6][15].p[15][1] = 4;
        dap_cases[6][15].ph = 8;
        EXPECT_EQ(read_dap_cal(), 0);

        const DapPoint &a = dap_cases[0][0];
        EXPECT_EQ(a.level[0][0], 5.0);
        EXPECT_EQ(a.level[0][1], 3.0);
        EXPECT_EQ(a.p[0][0], 10.5);
        EXPECT_EQ(a.p[0][1], 12.5);
        EXPECT_EQ(a.level[1][0], 3.0);
        EXPECT_EQ(a.level[1][1], 1.0);
        EXPECT_EQ(a.p[1][0], 12.5);
        EXPECT_EQ(a.p[1][1], 20.25);
        EXPECT_EQ(a.p[2][0], 0.0);
        // One action point gives no interval; nothing of check point b is set.
        EXPECT_EQ(dap_cases[0][1].level[0][0], 0.0);
        EXPECT_EQ(dap_cases[3][0].p[0][0], 0.0);
        EXPECT_EQ(dap_cases[3][0].level[0][0], 7.0);
        EXPECT_EQ(dap_cases[6][15].p[15][1], 0.0);
        EXPECT_EQ(dap_cases[6][15].ph, 8.0);
        // Given are the check points of the blocks, with the intervals between
        // their action points.
        const struct {
            int c, i, given, intervals;
        } given[] = {{0, 0, 1, 2}, {0, 1, 1, 0}, {0, 2, 0, 0}, {3, 0, 1, 0}, {1, 0, 0, 0}, {5, 0, 0, 0}};
        for (const auto &e : given) {
            EXPECT_EQ(dap_cases[e.c][e.i].given, e.given) << e.c << " " << e.i;
            EXPECT_EQ(dap_cases[e.c][e.i].interval_count, e.intervals) << e.c << " " << e.i;
        }
    }
}

TEST_F(GivenEarthPressure, GivenForcesTakeTheVerticalValuesFirst) {
    write_bytes("VOKDAP.CAL",
                "GIVEN FORCES\r\n"
                "1\r\n"
                "2\r\n"
                "10,20,30,40\r\n"
                "1.5,\r\n"
                "end\r\n"
                "\r\n"  // an empty case line keeps case 1
                "1\r\n"
                "-1,-2,-3,-4\r\n"
                "end\r\n");
    ep_input_mode = 2;
    read_dap_cal();
    // Check point a of case 1 was written twice; the second block wins.
    EXPECT_EQ(dap_cases[1][0].pv, -1.0);
    EXPECT_EQ(dap_cases[1][0].ph, -2.0);
    EXPECT_EQ(dap_cases[1][0].mv, -3.0);
    EXPECT_EQ(dap_cases[1][0].mh, -4.0);
    // The line ends after pv: ph and the later fields keep zero.
    EXPECT_EQ(dap_cases[1][1].pv, 1.5);
    EXPECT_EQ(dap_cases[1][1].ph, 0.0);
    EXPECT_EQ(dap_cases[1][1].mv, 0.0);
    EXPECT_EQ(dap_cases[1][1].mh, 0.0);
    EXPECT_EQ(dap_cases[0][0].pv, 0.0);
    EXPECT_EQ(dap_cases[1][1].given, 1);
    EXPECT_EQ(dap_cases[1][2].given, 0);
    EXPECT_EQ(dap_cases[0][0].given, 0);
}

TEST_F(GivenEarthPressure, EndOfFileRules) {
    ep_input_mode = 2;
    // A file of its first line only sets nothing but still clears.
    dap_cases[2][3].p[4][0] = 5;
    write_bytes("VOKDAP.CAL", "ONLY THE HEADER\n");
    EXPECT_EQ(read_dap_cal(), 0);
    EXPECT_EQ(dap_cases[2][3].p[4][0], 0.0);
    // A block cut short (3 check points announced, 1 given) stops the run at
    // the first missing line.
    write_bytes("VOKDAP.CAL", "H\n2\n3\n1,2,3,4\n");
    EXPECT_EXIT(read_dap_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の 5 行目がありません");
    // A case line that is the last line without a line end ends the file:
    // its value is not used (case 9 would stop the run).
    write_bytes("VOKDAP.CAL", "H\n4\n1\n6,6,6,6\nend\n9");
    EXPECT_EQ(read_dap_cal(), 0);
    EXPECT_EQ(dap_cases[4][0].pv, 6.0);
}

TEST_F(GivenEarthPressure, ModeZeroOpensNoFile) {
    dap_cases[0][0].p[0][0] = 3;
    for (int mode : {0, 3}) {
        ep_input_mode = mode;
        EXPECT_EQ(read_dap_cal(), 0);  // no file: not an error
    }
    EXPECT_EQ(dap_cases[0][0].p[0][0], 0.0);
}

TEST_F(GivenEarthPressure, MissingFileStopsTheRunWhenPressuresAreGiven) {
    for (int mode : {1, 2}) {
        ep_input_mode = mode;
        remove("mode.flg");
        EXPECT_EXIT(read_dap_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 入力ファイル VOKDAP\\.CAL が見つかりません（探したフォルダ: /.*）。\n"
                    "土圧入力ファイル \\(VOKDAP\\.CAL\\) が見つかりません。");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(GivenEarthPressure, CountsAtTheirLimitsAreAccepted) {
    // Case 7, 16 check points, the last with 17 action points (16 intervals).
    std::string text = "H\n7\n16\n";
    for (int i = 0; i < 15; i++) text += "0\n";
    text += "17\n";
    for (int k = 0; k < 16; k++) text += std::to_string(k) + "," + std::to_string(k + 1) + ",1," + std::to_string(k) + "\n";
    text += "end\n";
    write_bytes("VOKDAP.CAL", text);
    ep_input_mode = 1;
    EXPECT_EQ(read_dap_cal(), 0);
    EXPECT_EQ(dap_cases[7][15].level[15][1], 16.0);
    EXPECT_EQ(dap_cases[7][15].p[15][1], 15.0);
}

TEST_F(GivenEarthPressure, CountBeyondItsTableStopsTheRun) {
    struct Case {
        int mode;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {2, "H\n8\n1\n1,2,3,4\nend\n", "ケース番号 = 8"},
        {2, "H\n-1\n1\n1,2,3,4\nend\n", "ケース番号 = -1"},
        {2, "H\n0\n17\n", "ケース0 の検討点数 = 17"},
        {1, "H\n5\n-1\n", "ケース5 の検討点数 = -1"},
        {1, "H\n0\n2\n1\n18\n", "ケース0 検討点b の土圧作用点数 = 18"},
        {1, "H\n6\n1\n-3\n", "ケース6 検討点a の土圧作用点数 = -3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        write_bytes("VOKDAP.CAL", c.text);
        ep_input_mode = c.mode;
        remove("mode.flg");
        EXPECT_EXIT(read_dap_cal(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の値が範囲外です。\n") + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

}  // namespace

namespace {

TEST_F(GivenEarthPressure, FileCutInsideABlockStopsNamingTheMissingLine) {
    // The end is accepted only where a block would begin; anywhere inside a
    // block (its count line, a check point's lines, the closing line) the
    // given pressures it announces are missing.
    struct Cut {
        const char *where;
        int mode;
        const char *text;
        int missing;
    } cuts[] = {
        {"empty file", 1, "", 1},
        {"after the case line", 1, "H\n0\n", 3},
        {"after the action point count", 1, "H\n0\n1\n3\n5.0,3.0,10.5,12.5\n", 6},
        {"before a check point", 1, "H\n0\n2\n2\n5.0,3.0,10.5,12.5\n", 6},
        {"before the closing line", 1, "H\n0\n1\n1\n", 5},
        {"second block's forces", 2, "H\n1\n1\n1,2,3,4\nend\n2\n2\n1,2,3,4\n", 9},
    };
    for (const Cut &c : cuts) {
        SCOPED_TRACE(c.where);
        ep_input_mode = c.mode;
        write_bytes("VOKDAP.CAL", c.text);
        remove("mode.flg");
        EXPECT_EXIT(read_dap_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の " + std::to_string(c.missing) + " 行目がありません");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
    // Whole blocks, the last closing line without its line end: read.
    ep_input_mode = 1;
    write_bytes("VOKDAP.CAL", "H\n0\n1\n2\n5.0,3.0,10.5,12.5\nend");
    EXPECT_EQ(read_dap_cal(), 0);
    EXPECT_EQ(dap_cases[0][0].p[0][1], 12.5);
}

TEST_F(GivenEarthPressure, ForcesBeyondAnyWallStop) {
    ep_input_mode = 2;
    write_bytes("VOKDAP.CAL", "H\n0\n1\n1,1e308,3,4\nend\n");
    EXPECT_EXIT(read_dap_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 土圧入力ファイル \\(VOKDAP\\.CAL\\) の 4 行目の 2 番目の値 1e\\+308 は力・モーメントとして");
}

}  // namespace
