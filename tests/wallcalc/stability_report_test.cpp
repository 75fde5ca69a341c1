// The three reports of the stability step, byte for byte (CP932, CR LF) on a
// small case worked by hand: the stability report with and without the
// surcharge on the wall, the other-forces report and the surcharge report,
// and the cases in which the last two are not written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tests/wallcalc/stability_fixture.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/stability.h"

namespace {

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The file as UTF-8 lines, and its bytes exactly the CP932 lines with CR LF.
void expect_report(const char *name, const Lines &expected) {
    std::string bytes;
    for (const std::string &line : expected) bytes += utf8_to_cp932(line) + "\r\n";
    Lines got = read_utf8_lines(name);
    EXPECT_EQ(got, expected) << name;
    EXPECT_EQ(read_bytes(name), bytes) << name;
}

// The case of the report tests, L.W.L. ordinary, port standard. One check
// point a at x 0 on the plane -10 under a wall body 0..10 from -10 to +2.5;
// a surcharge of 10 kN/m2 from x 6 on, so that the piece 6..10 lies on the
// wall: V = 4 x 10 = 40 at x = 8, M = 320. Loads: earth pressure PH 300
// (M 1000) and PV 50 (M 500), residual water 20 (M 40), weight 1000
// (M 5000), buoyancy 200 (M 1000) turned upward. Other forces: a pull of 30
// at +2.5 (arm 12.5, M 375) and a crane load of 100 at x 3 (M 300).
//   without the surcharge: V = 50 + 1000 - 200 + 100 = 950, H = 300 + 20 + 30 = 350,
//     Mv = 500 + 5000 - 1000 + 300 = 4800, Mh = 1000 + 40 + 375 = 1415;
//     sliding 0.6 x 950 / 350 = 1.62857 -> 1.628 < 1.65 OUT; overturning 4800 / 1415 = 3.39222 -> 3.392;
//   with it: V = 990, Mv = 5120; sliding 594 / 350 = 1.69714 -> 1.697 OK; overturning 3.61837 -> 3.618.
void set_report_case() {
    reset_stability_state();
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    check_points[0].related_blocks[0] = 1;
    set_runs({{6.0, 2.5, 999.0, 2.5, 10.0}});
    ForceSummary &s = g[0];
    s.ph = 300;
    s.mph = 1000;
    s.pv = 50;
    s.mpv = 500;
    s.pw = 20;
    s.mpw = 40;
    s.w = 1000;
    s.mw = 5000;
    s.fw = 200;
    s.mfw = 1000;
    force_counts[0] = 2;
    set_force(0, 0, "係船柱牽引力", 0.0, 30.0, 0.0, 2.5);
    set_force(1, 0, "クレーン荷重", 100.0, 0.0, 3.0, 2.5);
    safety_factors.sliding[0] = 1.65;
}

const Lines kAntHead = {
    "壁体の安定検討　 〈常  時 L.W.L.〉",
    "  24   5   6   7   8   9        TEST",
    "$M1 壁体の安定検討",
    "$1  1行.PFM",
    "$0  VOK_ANT0.PFM",
};

Lines heading(int rows, const char *note) {
    return {"$R  " + std::to_string(rows), "$0  3行.PFM", std::string("02    a点 < -10.000m 面 >") + note,
            "$0  VOK_AN00.PFM"};
}

const Lines kLoadRows = {
    "$0  VOK_AN01.PFM", "01  土       圧         ", "02      50.000", "03     300.000", "04       500.000",
    "05      1000.000", "$0  VOK_AN01.PFM", "01  残 留 水 圧         ", "02  ─────", "03      20.000",
    "04  ──────", "05        40.000", "$0  VOK_AN01.PFM", "01  壁 体 重 量         ", "02    1000.000",
    "03  ─────", "04      5000.000", "05  ──────", "$0  VOK_AN01.PFM", "01  浮       力         ",
    "02    -200.000", "03  ─────", "04     -1000.000", "05  ──────",
};

const Lines kSurchargeRow = {
    "$0  VOK_AN01.PFM", "01  上 載 荷 重         ", "02      40.000", "03  ─────", "04       320.000", "05  ──────",
};

const Lines kForceRows = {
    "$0  VOK_AN01.PFM", "01  係船柱牽引力        ", "02  ─────", "03      30.000", "04  ──────",
    "05       375.000", "$0  VOK_AN01.PFM", "01  クレーン荷重        ", "02     100.000", "03  ─────",
    "04       300.000", "05  ──────",
};

const Lines kChecksWithout = {
    "$0  VOK_AN02.PFM", "01     950.000", "02     350.000", "03      4800.000", "04      1415.000",
    "$0  VOK_AN03.PFM", "00     950.000", "01     350.000", "02  0.600",        "03    1.628",
    "04  1.65",         "05  OUT",        "06  ＜ ",        "$0  VOK_AN04.PFM", "07      4800.000",
    "08      1415.000", "09    3.392",    "10  1.20",       "11  OK ",          "12  ≧ ",
};

const Lines kTotalsWith = {
    "$0  VOK_AN02.PFM", "01     990.000", "02     350.000", "03      5120.000", "04      1415.000",
};

const Lines kChecksWith = {
    "$0  VOK_AN03.PFM", "00     990.000", "01     350.000", "02  0.600", "03    1.697", "04  1.65",
    "05  OK ",          "06  ≧ ",         "$0  VOK_AN04.PFM", "07      5120.000", "08      1415.000",
    "09    3.618",      "10  1.20",       "11  OK ",          "12  ≧ ",
};

const Lines kAntTail = {"$N1 外力総括図", "$1                  M_GZM0A.PZK", "$E"};

using StabilityReport = ScratchFolder;

TEST_F(StabilityReport, TablesWithAndWithoutTheSurchargeOnTheWall) {
    const char *const without = "  壁体上の上載荷重を考慮しない場合";
    const char *const with = "  壁体上の上載荷重を考慮した場合";
    // Rows reserved: 4 loads + 2 other forces + 5 + 8 for the overturning
    // check, and one more for the surcharge row; 4 + 1 + 2 + 5 without checks.
    const struct {
        int stability_switch, bearing_switch;
        Lines body;
        int checked_surch;
    } table[] = {
        {1, 0,
         heading(19, without) + kLoadRows + kForceRows + kChecksWithout + heading(20, with) + kLoadRows +
             kSurchargeRow + kForceRows + kTotalsWith + kChecksWith,
         1},
        {0, 0, heading(19, "") + kLoadRows + kForceRows + kChecksWithout, 0},
        // The bearing check alone uses the surcharge: its forces at the wall
        // bottom are shown without a check.
        {0, 1,
         heading(19, without) + kLoadRows + kForceRows + kChecksWithout + heading(12, with) + kLoadRows +
             kSurchargeRow + kForceRows + kTotalsWith,
         0},
    };
    for (const auto &row : table) {
        set_report_case();
        stability_with_wall_surch = row.stability_switch;
        bearing_with_wall_surch = row.bearing_switch;
        calc_ant_points();
        write_ant_pdt();
        expect_report("VOK05ANT.PDT", kAntHead + row.body + kAntTail);
        EXPECT_EQ(f[0].checked, 1);
        EXPECT_EQ(f[0].checked_surch, row.checked_surch);
    }
}

TEST_F(StabilityReport, EccentricityCheckOfASeismicCaseWithDynamicWater) {
    // Road and river standard, L.W.L. seismic case with dynamic water 40 (M 80):
    // V = 1000, H = 100 + 40 = 140, Mv = 4000, Mh = 200 + 80 = 280, B = 10.
    // Sliding 0.6 x 1000 / 140 = 4.28571 -> 4.285; x = 3720 / 1000 = 3.72,
    // e = 5 - 3.72 = 1.28 within B/3 = 3.333.
    reset_stability_state();
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    check_points[0].related_blocks[0] = 1;
    design_standard = 3;
    seismic_index = 1;
    dyn_water_consider = 1;
    stability_with_wall_surch = 0;
    point_label_mode = 1;
    g[0].ph = 100;
    g[0].mph = 200;
    g[0].pdw = 40;
    g[0].mpdw = 80;
    g[0].w = 1000;
    g[0].mw = 4000;
    g[0].wh = 0.0;
    calc_ant_points();
    write_ant_pdt();
    Lines got = read_utf8_lines("VOK15ANT.PDT");
    const Lines expected = {
        "壁体の安定検討　 〈地震時 L.W.L.〉",
        "  24   5   6   7   8   9        TEST",
        "$M1 壁体の安定検討",
        "$1  1行.PFM",
        "$0  VOK_ANT1.PFM",
        "01    3",
        "$R  24",  // 4 + 1 dynamic water + 0 forces + 5 + 14 for the eccentricity check
        "$0  3行.PFM",
        "02    Sec.1 < -10.000m 面 >",
        "$0  VOK_AN00.PFM",
        "$0  VOK_AN01.PFM",
        "01  土       圧         ",
        "02       0.000",
        "03     100.000",
        "04         0.000",
        "05       200.000",
        "$0  VOK_AN01.PFM",
        "01  残 留 水 圧         ",
        "02  ─────",
        "03       0.000",
        "04  ──────",
        "05         0.000",
        "$0  VOK_AN01.PFM",
        "01  壁 体 重 量         ",
        "02    1000.000",
        "03       0.000",
        "04      4000.000",
        "05         0.000",
        "$0  VOK_AN01.PFM",
        "01  浮       力         ",
        "02       0.000",
        "03  ─────",
        "04         0.000",
        "05  ──────",
        "$0  VOK_AN01.PFM",
        "01  動 水 圧            ",
        "02  ─────",
        "03      40.000",
        "04  ──────",
        "05        80.000",
        "$0  VOK_AN02.PFM",
        "01    1000.000",
        "02     140.000",
        "03      4000.000",
        "04       280.000",
        "$0  VOK_AN03.PFM",
        "00    1000.000",
        "01     140.000",
        "02  0.600",
        "03    4.285",
        "04  1.00",
        "05  OK ",
        "06  ≧ ",
        "$0  VOK_AN05.PFM",
        "00    1000.000",
        "07      4000.000",
        "08       280.000",
        "09   3.720",
        "10  10.000",
        "11   1.280",
        "12   3.333",
        "13    3",
        "14  OK ",
        "15  ≦ ",
        "16   1.280",
        "$N1 外力総括図",
        "$1                  M_GZM1A.PZK",
        "$E",
    };
    EXPECT_EQ(got, expected);

    // |e| equal to its limit is within it: B = 6 (TOLV), limit 6/3 = 2; x = 1, e = 2.
    base_width_flag = 1;
    base_width_value = 6.0;
    g[0].mw = 1280.0;  // (1280 - 280) / 1000 = 1.0
    calc_ant_points();
    write_ant_pdt();
    got = read_crlf_lines("VOK15ANT.PDT");
    ASSERT_GE(got.size(), 66u);
    EXPECT_EQ(got[60], "12   2.000");
    EXPECT_EQ(got[61], "13    3");
    EXPECT_EQ(got[62], "14  OK ");
    EXPECT_EQ(cp932_to_utf8(got[63]), "15  ≦ ");
    EXPECT_EQ(got[64], "16   2.000");
}

TEST_F(StabilityReport, WaveRecedingCaseShowsTheNegativeWaveRows) {
    reset_stability_state();
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    check_points[0].related_blocks[0] = 1;
    tide_index = 2;
    wave_mode = 1;
    wave_tide_index = 0;
    dyn_water_consider = 1;
    g[0].pn = 25.5;
    g[0].mpn = 51;
    g[0].pun = -12;
    g[0].mpun = -60;
    g[0].pdw = 40;  // no dynamic water in a wave-receding case
    calc_ant_points();
    write_ant_pdt();
    Lines got = read_utf8_lines("VOK45ANT.PDT");
    ASSERT_GE(got.size(), 45u);
    EXPECT_EQ(got[0], "壁体の安定検討　　[引波時 TIDE1]");
    EXPECT_EQ(got[5], "$R  19");  // 4 + 2 wave rows + 5 + 8
    const Lines wave_rows = {
        "$0  VOK_AN01.PFM", "01  引 き 波 波 力      ", "02  ─────", "03      25.500", "04  ──────", "05        51.000",
        "$0  VOK_AN01.PFM", "01  負 の 揚 圧 力      ", "02     -12.000", "03  ─────", "04       -60.000",
        "05  ──────",
    };
    EXPECT_EQ(Lines(got.begin() + 33, got.begin() + 45), wave_rows);
    // Totals: V = -12, H = 25.5, Mv = -60, Mh = 51.
    EXPECT_EQ(got[46], "01     -12.000");
    EXPECT_EQ(got[47], "02      25.500");
}

TEST_F(StabilityReport, OtherForcesReport) {
    set_report_case();
    calc_ant_points();
    // The pull has no vertical part and the crane no horizontal one: the
    // horizontal table's only row is not the case's last force and carries no
    // closing mark; the vertical table's title takes the two-line form.
    expect_report("VOK04GAI.PDT", {
                                      "その他の外力　　 〈常  時 L.W.L.〉",
                                      "  24   5   6   7   8   9        TEST",
                                      "$M1 その他の外力",
                                      "$1  1行.PFM",
                                      "$0  2行.PFM",
                                      "01    a点 < -10.000m 面 >",
                                      "$0  1行.PFM",
                                      "00     水平力及びモーメント",
                                      "$0  VOK_GAI0.PFM",
                                      "01  H$SG$Z",
                                      "02  y",
                                      "03  M$SHG$Z",
                                      "$0  VOK_GAI1.PFM",
                                      "01  係船柱牽引力        ",
                                      "02      30.000",
                                      "03    12.500",
                                      "04       375.000",
                                      "$0  2行.PFM",
                                      "01     鉛直力及びモーメント",
                                      "$0  VOK_GAI0.PFM",
                                      "01  V$SG$Z",
                                      "02  x",
                                      "03  M$SVG$Z",
                                      "$0  VOK_GAI1.PFM /F",
                                      "01  クレーン荷重        ",
                                      "02     100.000",
                                      "03     3.000",
                                      "04       300.000",
                                  });

    // A force below the plane and nothing else: the plane's single line.
    set_report_case();
    force_counts[0] = 1;
    set_force(0, 0, "F", 0.0, 30.0, 0.0, -11.0);
    EXPECT_EQ(calc_ant_points(), 0);
    Lines got = read_crlf_lines("VOK04GAI.PDT");
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(cp932_to_utf8(got[5]), "01    a点 < -10.000m 面 >   この検討面でその他の外力は作用しない");
}

TEST_F(StabilityReport, NoOtherForcesInTheCaseWritesNoReport) {
    set_report_case();
    force_counts[0] = 0;
    force_counts[3] = 2;  // forces of another case do not count
    write_bytes("VOK04GAI.PDT", "an older run's report\r\n");
    EXPECT_EQ(calc_ant_points(), -1);
    EXPECT_FALSE(file_exists("VOK04GAI.PDT"));
}

TEST_F(StabilityReport, SurchargeReport) {
    set_report_case();
    calc_ant_points();
    EXPECT_EQ(write_jsk_pdt(), 0);
    // One piece: its row closes the table, no total row, no horizontal table.
    expect_report("VOK04JSK.PDT", {
                                      "上載荷重　　　　 〈常  時 L.W.L.〉",
                                      "  24   5   6   7   8   9        TEST",
                                      "$M1 壁体上の上載荷重",
                                      "$1  1行.PFM",
                                      "$0  2行.PFM",
                                      "01    a点 < -10.000m 面 >",
                                      "$0  1行.PFM",
                                      "00     鉛直力及びモーメント",
                                      "$0  VOK_JSK0.PFM",
                                      "01  上載荷重    作用幅",
                                      "02  V$SJ$Z",
                                      "03  x",
                                      "04  M$SVJ$Z",
                                      "$0  VOK_JSK1.PFM /F",
                                      "01   1",
                                      "02   10.000 ×   4.000",
                                      "03      40.000",
                                      "04     8.000",
                                      "05       320.000",
                                  });

    // Both wall-surcharge switches off: no report, even with pieces.
    bearing_with_wall_surch = 0;
    stability_with_wall_surch = 0;
    EXPECT_EQ(write_jsk_pdt(), -1);
    EXPECT_FALSE(file_exists("VOK04JSK.PDT"));
}

TEST_F(StabilityReport, SeismicSurchargeReportWithTwoPieces) {
    // The pieces of the seismic surcharge test: 20 x 4 at x 4 and 10 x 4 at x 8
    // (V 80 and 40, M 320 each); inertia 12 at 12.5 (M 150) and 6 at 13.072
    // (M 78.432); totals 120 / 640 and 18 / 228.432.
    reset_stability_state();
    set_rectangle(0, 0.0, -10.0, 10.0, 2.5);
    check_points[0].related_blocks[0] = 1;
    seismic_index = 1;
    set_runs({{2.0, 2.5, 6.0, 2.5, 20.0}, {6.0, 2.5, 13.0, 4.5, 10.0}});
    calc_ant_points();
    write_jsk_pdt();
    const Lines vertical = {
        "$0  1行.PFM",        "00     鉛直力及びモーメント", "$0  VOK_JSK0.PFM", "01  上載荷重    作用幅",
        "02  V$SJ$Z",         "03  x",                       "04  M$SVJ$Z",      "$0  VOK_JSK1.PFM",
        "01   1",             "02   20.000 ×   4.000",       "03      80.000",   "04     4.000",
        "05       320.000",   "$0  VOK_JSK1.PFM",            "01   2",           "02   10.000 ×   4.000",
        "03      40.000",     "04     8.000",                "05       320.000", "$0  VOK_JSK2.PFM",
        "01     120.000",     "02       640.000",
    };
    const Lines horizontal = {
        "$0  1行.PFM",        "00     水平力及びモーメント", "$0  VOK_JSK0.PFM", "01  上載荷重      Kh  ",
        "02  H$SJ$Z",         "03  y",                       "04  M$SHJ$Z",      "$0  VOK_JSK1.PFM",
        "01   1",             "02   80.000 ×   0.150",       "03      12.000",   "04    12.500",
        "05       150.000",   "$0  VOK_JSK1.PFM",            "01   2",           "02   40.000 ×   0.150",
        "03       6.000",     "04    13.072",                "05        78.432", "$0  VOK_JSK2.PFM",
        "01      18.000",     "02       228.432",
    };
    expect_report("VOK14JSK.PDT", Lines{"上載荷重　　　　 〈地震時 L.W.L.〉", "  24   5   6   7   8   9        TEST",
                                        "$M1 壁体上の上載荷重", "$1  1行.PFM", "$0  2行.PFM",
                                        "01    a点 < -10.000m 面 >"} +
                                      vertical + horizontal);
}

}  // namespace
