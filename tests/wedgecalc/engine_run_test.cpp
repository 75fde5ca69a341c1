// wedgecalc run as the front end runs it, in a scratch folder: the layouts of
// "KUSABI.ANS", the trial CSV, "KUSABI.PDT" and "KUSABI1.PZK" on one small
// case, the figure held on its sheet with its intensities apart, the thrust
// table at the end of the angle range, the wall friction angle of a virtual
// back (held at -phi) in every output, and the error stops (exit code 1, no
// "mode.flg", no result left behind).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

const char *const kCsvName = "試行くさび結果一覧.CSV";

// A "KUSABI.DAT" of CR LF lines: title, the ten conditions H, B, alpha,
// delta, virtual-back flag, phi, gamma, gamma', Hw, Kh, then the points as
// "x,y,q", filled up to 30 with "0,0,0".
std::string kusabi_dat(const std::vector<std::string> &conditions, const std::vector<std::string> &points) {
    std::string text = "test case\r\n";
    for (const std::string &c : conditions) text += c + "\r\n";
    for (size_t i = 0; i < 30; i++) text += (i < points.size() ? points[i] : std::string("0,0,0")) + "\r\n";
    return text;
}

// Case 1: H 10, B 5, vertical back, delta 0, phi 30, gamma 18, gamma' 10,
// no water, ordinary; level surface to 50 m without surcharge.
std::string coulomb_case() {
    return kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"}, {"0,-10,0", "0,0,0", "50,0,0"});
}

std::vector<std::string> split_fields(const std::string &line) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, ',')) fields.push_back(field);
    return fields;
}

bool no_outputs() {
    return !file_exists("KUSABI.ANS") && !file_exists(kCsvName) && !file_exists("KUSABI.PDT") &&
           !file_exists("KUSABI1.PZK");
}

using WedgeRun = ScratchFolder;

TEST_F(WedgeRun, ResultFileAndTrialCsvLayout) {
    write_bytes("KUSABI.DAT", coulomb_case());
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_FALSE(file_exists("mode.flg"));

    // Adopted: 60 deg, Pa 300.026, W 519.660 (wedge area 5 * 5.774 = 28.870
    // times 18), cut at 10 cot 60 = 5.773503 on y = 0, delta 0.
    std::vector<std::string> ans = read_crlf_lines("KUSABI.ANS");
    ASSERT_EQ(ans.size(), 5u);
    EXPECT_EQ(ans[0], "60");
    EXPECT_EQ(ans[1], "300.026000");
    EXPECT_EQ(ans[2], "519.660000");
    std::vector<std::string> cut = split_fields(ans[3]);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], "5.773503");
    EXPECT_NEAR(atof(cut[1].c_str()), 0.0, 1e-6);
    EXPECT_EQ(ans[4], "0.000000");

    std::vector<std::string> csv = read_crlf_lines(kCsvName);
    ASSERT_EQ(csv.size(), 4u + 65u);  // angles 25..89
    EXPECT_EQ(csv[0], sj("Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)"));
    EXPECT_NE(csv[0].find("\x83\xc1\x81\x66"), std::string::npos);  // "γ’" in CP932
    EXPECT_EQ(csv[1], "10.000000,5.000000,0.000000,0.000000,30.000000,0.000000,0.000000,0.000000,18.000000,"
                      "10.000000");
    EXPECT_EQ(csv[2], "");
    EXPECT_EQ(csv[3], sj("ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)"));
    EXPECT_EQ(split_fields(csv[4])[0], "25");
    // 59 deg: cut 10 cot 59 = 6.0086 -> 6.009, area 30.045, W 540.810,
    // Pa = 540.81 tan 29 = 299.776.
    EXPECT_EQ(csv[4 + 34], "59,299.776000,,540.810000,30.045000,0.000000,0.000000");
    EXPECT_EQ(csv[4 + 35], std::string("60,300.026000,") + sj("※ Max") + ",519.660000,28.870000,0.000000,0.000000");
    EXPECT_EQ(split_fields(csv.back())[0], "89");
}

TEST_F(WedgeRun, ReportLayout) {
    write_bytes("KUSABI.DAT", coulomb_case());
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> pdt = read_crlf_lines("KUSABI.PDT");
    ASSERT_GT(pdt.size(), 2u);
    EXPECT_EQ(pdt[0], sj("試行くさび法 土圧算定"));
    // Run stamp: six numbers in four columns, eight blanks, the label.
    EXPECT_TRUE(std::regex_match(pdt[1], std::regex("( {0,3}[0-9]{1,2}){6} {8}(.*)")));
    EXPECT_EQ(pdt[1].substr(24), std::string(8, ' ') + sj("試行くさび"));
    std::vector<std::string> rest(pdt.begin() + 2, pdt.end());
    // The wedge is the triangle P1 (0,0), cut (5.774,0), heel (0,-10): area
    // terms 0, 0, 5.774 * -10 = -57.74; |sum| 57.74, area 28.87. Result:
    // W = 28.87 * 18 = 519.66; PH = Pa = 300.026 (alpha + delta = 0), PV = 0;
    // arm of PH 10 / 3 -> 3.333, moment 300.026 * 3.333 = 999.987; arm of PV
    // B - 0 = 5.000, moment 0.
    std::vector<std::string> expected = {
        std::string("$N0 ") + sj("試行くさび法 土圧算定"),
        "$1  KUSABI03.PFM",
        "01   10.000",
        "09    5.000",
        "02    0.000",
        "03    0.000",
        "04   30.000",
        "05   18.000",
        "06  10.000",
        "07   0.000",
        "08   0.000",
        "$0  KUSABI07.PFM",
        "$0  KUSABI04.PFM",
        "01    1",
        "02  50.000",
        "03   0.000",
        "04   0.000",
        "$0                   KUSABI1.PZK",
        std::string("$1  ") + sj("1行.PFM"),
        std::string("00     ") + sj("すべり領域（水上部）"),
        "$0  KUSABI00.PFM",
        "$0  KUSABI01.PFM",
        "01  W$S1$Z",
        "02       0.000",
        "03       0.000",
        "04          0.000000",
        "$0  KUSABI01.PFM",
        "02       5.774",
        "03       0.000",
        "04          0.000000",
        "$0  KUSABI01.PFM",
        "02       0.000",
        "03     -10.000",
        "04        -57.740000",
        "$0  KUSABI02.PFM",
        "01         57.740000",
        "02        28.8700000",
        std::string("$0  ") + sj("1行.PFM"),
        "$0  KUSABI05.PFM",
        "00    28.870",
        "01  18.000",
        "02     0.000",
        "03  10.000",
        "04     0.000",
        "05   519.660",
        "06   519.660",
        "07  60",
        "08  30.000",
        "09   0.000",
        "10  -0.000",
        "21   0.000",
        "11   300.026",
        "12     0.000",
        "13   300.026",
        "14  10.000",
        "15   3.333",
        "17   5.000",
        "18   5.000",
        "19     0.000",
        "20   999.987",
    };
    EXPECT_EQ(rest, expected);
    EXPECT_EQ(pdt[19].find("KUSABI1.PZK"), 21u);  // the figure's name from column 22
}

TEST_F(WedgeRun, FigureLayout) {
    write_bytes("KUSABI.DAT", coulomb_case());
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    // Scale: the cut lies at the level of P1, so H + 5 = 15 m make 2000
    // units, s = 133.333; the heel is at x 0, offset 500. px(C.x + 5) =
    // trunc(133.333 * 10.773503 + 500) = 1936; P1 at py = 2000 -
    // trunc(1333.33) = 667; the cut at px = trunc(769.80 + 500) = 1269.
    std::vector<std::string> head = {
        "KUSABI1.PZK",
        "45 30",
        std::string("# ") + sj("レイアウト枠"),
        std::string("# ") + sj("形状"),
        "L  250 2000 1936 2000 0 4",  // base line at the heel's level
        "L  500 2000  500  667 0 4",  // the back
        "L  500  667 1936  667 0 4",  // the surface, cut at 5 m beyond the cut point
        "L  500 2000 1269  667 0 2",  // slip line
    };
    ASSERT_GE(pzk.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(pzk.begin(), pzk.begin() + head.size()), head);

    // The thrust table: 58 deg: cut 10 cot 58 = 6.2487 -> 6.249, W =
    // 18 * 31.245 = 562.41, Pa = 562.41 tan 28 = 299.039; 62 deg: cut
    // 5.317, W = 478.53, Pa = 478.53 tan 32 = 299.019.
    auto at = [&](const std::string &line) {
        for (size_t i = 0; i < pzk.size(); i++) {
            if (pzk[i] == line) return static_cast<int>(i);
        }
        return -1;
    };
    int table = at("K 1000 2200   50   50    0 2");
    ASSERT_GE(table, 0);
    std::vector<std::string> rows(pzk.begin() + table, pzk.begin() + table + 12);
    std::vector<std::string> expected_rows = {
        "K 1000 2200   50   50    0 2", sj("         ω      Pa"),
        "K 1000 2280   50   50    0 2", sj("         58° 299.039 (kN/m)"),
        "K 1000 2360   50   50    0 2", sj("         59° 299.776 (kN/m)"),
        "K 1000 2440   50   50    0 2", sj("※採用値 60° 300.026 (kN/m)"),
        "K 1000 2520   50   50    0 2", sj("         61° 299.751 (kN/m)"),
        "K 1000 2600   50   50    0 2", sj("         62° 299.019 (kN/m)"),
    };
    EXPECT_EQ(rows, expected_rows);

    // Without any surcharge the dimension b stands just above the ground
    // (200 units above P1 at 667), not 9799 units down the page: every
    // command lies within the figure.
    EXPECT_NE(at("L  500  467 1269  467 0 1"), -1);
    for (size_t i = 2; i < pzk.size(); i++) {
        if (pzk[i].empty() || (pzk[i][0] != 'L' && pzk[i][0] != 'K')) continue;
        std::stringstream ss(pzk[i].substr(1));
        int a = 0, b = 0;
        ss >> a >> b;
        EXPECT_TRUE(a >= 0 && a <= 4500 && b >= 0 && b <= 3000) << pzk[i];
        if (pzk[i][0] == 'K') i++;  // its text line
    }
}

TEST_F(WedgeRun, FigureWaterDimensionAndWaterLine) {
    // The Coulomb case with the water 4 m above the heel (gamma' 10). Adopted
    // 60 deg: cut 5.774, crossing on the slip line 0.4 * 5.774 -> 2.310;
    // above 3 (5.774 + 2.310) = 24.252, below 2 * 2.310 = 4.620; W = 436.536
    // + 46.2 = 482.736, Pa = W tan 30 = 278.708 (59 deg: 502.382 tan 29 =
    // 278.474; 61 deg: 463.38 tan 31 = 278.427).
    // Scale as in the dry case: s = 2000 / 15, offset 500. The Hw dimension
    // stands at xw = px(0) - 100 = 400 from ywt = 2000 - trunc(533.33) = 1467
    // to the heel's level 2000; its label, written level (no angle is given
    // for it, unlike H's), at y = trunc((1467 + 2000) / 2) + 100 = 1833.
    // There "Hw=4.000" (8 x 25 = 200 along) would run over the back at x
    // 500; moving left 50 at a time, 350 still crosses the back, 300 to 150
    // cross the dimension line of Hw at 400 or of H at 300, and 100 .. 300
    // only touches H's. Its leader runs from the line of Hw at y 1808 to
    // the label's edge along its baseline at its end, 300: the ink spans
    // 1783 .. 1833, both edges 25 from 1808, the upper one taken (a leader
    // at mid-height beside the last digit would read as a minus).
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "4", "0"},
                                         {"0,-10,0", "0,0,0", "50,0,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_crlf_lines("KUSABI.ANS")[0], "60");
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    auto label = std::find(pzk.begin(), pzk.end(), "Hw=4.000");
    ASSERT_NE(label, pzk.end());
    ASSERT_GE(label - pzk.begin(), 7);
    ASSERT_LT(label + 1, pzk.end());
    std::vector<std::string> dimension = {
        "L  400 1467  400 2000 0 1", "L  400 1467  410 1487 0 1", "L  400 1467  390 1487 0 1",
        "L  400 2000  410 1980 0 1", "L  400 2000  390 1980 0 1", "L  350 1467  450 1467 0 1",
        "K  100 1833   50   50    0 2", "Hw=4.000",   "L  400 1808  300 1783 0 1",
    };
    EXPECT_EQ(std::vector<std::string>(label - 7, label + 2), dimension);
    // The water line from the back at the water level (x 0 -> 500) to
    // px(C.x + 5) = 1936; the mark at px(C.x + 2) = trunc(133.333 * 7.773503
    // + 500) = 1536.
    std::vector<std::string> water = {
        "L  500 1467 1936 1467 0 2", "L 1512 1427 1560 1427 0 1", "L 1512 1427 1536 1467 0 1",
        "L 1536 1467 1560 1427 0 1", "L 1496 1482 1576 1482 0 1", "L 1516 1497 1556 1497 0 1",
        "L 1531 1512 1541 1512 0 1", "K 1636 1467   60   60    0 2", "W.L.",
    };
    ASSERT_GE(pzk.size(), water.size());
    EXPECT_EQ(std::vector<std::string>(pzk.end() - static_cast<long>(water.size()), pzk.end()), water);
}

TEST_F(WedgeRun, FigureOnRisingGroundWithFarSurchargeStaysOnTheSheet) {
    // H 10, phi 30, gamma 18, delta 0: level to 2 m, rising to (5, 1.5),
    // level beyond, 50 kN/m2 from x 8 on. A cut on the upper level lies at
    // c = 11.5 cot omega, the wedge (0,0) (2,0) (5,1.5) (c,1.5) (0,-10) has
    // the area (11.5 c - 10.5) / 2 and carries 50 (c - 8); Pa = W tan(omega
    // - 30). 50 deg: c = 9.649646 -> 9.650, area 50.2375 -> 50.238 (tie to
    // even), W = 904.284 + 82.5 = 986.784, Pa = 359.160 (49 deg: c 9.997,
    // W 1040.044, Pa 358.11; 51 deg: c 9.313, W 935.05, Pa 358.93).
    // The figure gives the wedge, 1.5 + 10 m, with 5 m of room 2000 units:
    // s = 2000 / 16.5. The load's top stands 5 m over the ground, 6.5 + 10
    // = 16.5 m above the heel, at 2000 - 2000 = 0, and the dimension b 200
    // higher, off the sheet. The figure is drawn at the largest scale at
    // which b's text (50 high, its baseline 10 over the line) keeps 50 from
    // the sheet's top edge: the text's top at 50, the line at 110 and the
    // load's top at 310 = 2000 - trunc(16.5 s), s just under 1691 / 16.5 =
    // 102.4848. Then P1 stands at 2000 - trunc(10 s) = 2000 - 1024 = 976,
    // the cut at px = trunc(9.649646 s + 500) = 1488, dimension b at 310 -
    // 200 = 110 from px(P1) = 500, its text at trunc((500 + 1488) / 2 - 80)
    // = 914, 100; the load from px(8) = 1319 to px(9.649646 + 5) = 2001,
    // its intensity at trunc((1319 + 2001) / 2 - 112) = 1548 on its top.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "2,0,0", "5,1.5,0", "8,1.5,0", "50,1.5,50"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    std::vector<std::string> ans = read_crlf_lines("KUSABI.ANS");
    EXPECT_EQ(ans[0], "50");
    EXPECT_EQ(ans[1], "359.160000");
    EXPECT_TRUE(pzk_is_valid("KUSABI1.PZK"));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("KUSABI1.PZK", &d));
    EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    for (const char *line : {"L  500 2000  500  976 0 4", "L  500  110 1488  110 0 1", "K  914  100   50   50    0 2",
                             "K 1548  310   50   50    0 2"}) {
        EXPECT_NE(std::find(pzk.begin(), pzk.end(), line), pzk.end()) << line;
    }
}

TEST_F(WedgeRun, FigureKeepsTheIntensitiesOfShortSegmentsApart) {
    // H 10, phi 30, gamma 18, delta 0; level ground, 10 kN/m2 on four 1 m
    // segments. W = 18 * 5 c + 40 with c = round(10 cot omega, 3): 61 deg
    // 538.87 tan 31 = 323.79, 62 deg 518.53 tan 32 = 324.014, 63 deg 498.55
    // tan 33 = 323.76; adopted 62 (cut 5.317). Scale 2000 / 15: the segments
    // run from px 500, 633, 766, 900 to 1033, the ground at 667, the load's
    // top 1 m up at 2000 - trunc(1466.67) = 534. Each intensity (13
    // characters, 325 long) is asked for 112 left of its segment's middle:
    // 454, 587, 721, 854, each on the tops of the next blocks as well (all
    // at 534), as near them as its own: read as theirs, each rises by its
    // height. The first, 50 over every top (more than half its height from
    // the other blocks), has its leader from the middle of its block's top
    // (566, 534) up to its foot, 484. The third at 484 would cover the
    // first (454..779): it stands at 434 (721..1046), its leader at 833
    // clear of the first. The fourth at 484 (854..1179) covers neither,
    // its leader from (966, 534). The dimension b stands 200 over the
    // highest, at 234, from 500 to the cut, trunc(5.317094 * 133.333 + 500)
    // = 1208.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "1,0,10", "2,0,10", "3,0,10", "4,0,10", "50,0,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_crlf_lines("KUSABI.ANS")[0], "62");
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("KUSABI1.PZK", &d));
    EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
    EXPECT_TRUE(pzk_is_valid("KUSABI1.PZK"));
    std::vector<std::string> labels;
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        if (k.text.rfind("q=", 0) == 0) labels.push_back(std::to_string(k.fields[0]) + "," + std::to_string(k.fields[1]));
    }
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3),
              (std::vector<std::string>{"454,484", "721,434", "854,484"}));
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    EXPECT_NE(std::find(pzk.begin(), pzk.end(), "L  566  534  566  484 0 1"), pzk.end());
    EXPECT_NE(std::find(pzk.begin(), pzk.end(), "L  966  534  966  484 0 1"), pzk.end());
    EXPECT_NE(std::find(pzk.begin(), pzk.end(), "L  500  234 1208  234 0 1"), pzk.end());
}

TEST_F(WedgeRun, FigureKeepsIntensitiesEndToEndApart) {
    // The wedge of the test above with 10 kN/m2 on two 2.5 m segments: the
    // cut lies on level ground (C.y 0), so the scale is 2000 / 15 whatever
    // the angle, the segments run from px 500 to 833 and 1166, the load's
    // top at 534. The intensities (325 long) are asked for 112 left of the
    // middles: trunc(666.5 - 112) = 554, inked to 879, and trunc(999.5 -
    // 112) = 887. The first reaches over the second block (833..1166) at
    // the same top: as near it as its own, it rises by its height to 484,
    // 50 over both tops, with a leader from the middle of its block's top
    // (666, 534) up to its foot. The second, 887..1212, keeps 54 from the
    // first block and stays; the two no longer stand in one row, so they
    // do not read as one.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "2.5,0,10", "5,0,10", "50,0,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("KUSABI1.PZK", &d));
    EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
    std::vector<std::string> labels;
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        if (k.text.rfind("q=", 0) == 0) labels.push_back(std::to_string(k.fields[0]) + "," + std::to_string(k.fields[1]));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"554,484", "887,534"}));
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    EXPECT_NE(std::find(pzk.begin(), pzk.end(), "L  666  534  666  484 0 1"), pzk.end());
}

TEST_F(WedgeRun, FigureKeepsTheWaterLabelApartFromHw) {
    // Water 28.5 m up a 30 m virtual back, and surcharge blocks up to 10 m
    // high (100 kN/m2) that make the figure small: the label of Hw, moved
    // out past the dimension H, and "W.L." at the water line end up in one
    // row, and "W.L." steps down from it rather than stand end to end with
    // it ("Hw=28.500W.L.").
    write_bytes("KUSABI.DAT",
                kusabi_dat({"30", "5", "0", "0", "1", "28", "18", "10", "28.5", "0.25"},
                           {"0,-30,0", "0,0,0", "0.1,0,20", "3.1,-0.113,40", "6.1,-1.204,0", "7.6,-1.42,20",
                            "10.1,-0.324,0", "10.2,-0.324,100", "70.2,-0.324,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("KUSABI1.PZK", &d));
    EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
}

TEST_F(WedgeRun, FigureDrawsItsSubjectWholeAtTheLargestScaleThatFits) {
    // What the figure shows (the ground, the back, the load arrows, the slip
    // line, the water line) is drawn whole, and a label keeps off it, also
    // off the lines written after it; the figure is as large as its lines
    // and the texts at their places allow. Each case reads clean with its
    // layout notes, and holds the commands derived here.
    struct Case {
        const char *name;
        std::string input;
        const char *pa;  // null: as derived in another test
        std::vector<std::string> lines;
    } cases[] = {
        // H 10, phi 30, gamma' 10, level ground, the water 16 m over the
        // heel, 6 m over the top of the back. The whole wedge lies under
        // water: adopted 60 deg, W = 10 * 28.87 = 288.7, Pa = 288.7 tan 30 =
        // 166.681. At 2000 / 15 the water line would stand 2000 - trunc(16 *
        // 133.33) = -133, off the sheet: the figure is drawn smaller, at the
        // largest scale whose lines and texts keep 50 from the edges. The
        // highest is "W.L." (60 high) on the water line: 2000 - trunc(16 s)
        // - 60 >= 50, trunc(16 s) <= 1890, s just under 1891 / 16 =
        // 118.1875 (the label of Hw, moved left past the dimension H, makes
        // it no smaller). Then P1 stands at 2000 - trunc(10 s) = 819, the
        // water line at 110 from the back (500) to px(5.773503 + 5) =
        // trunc(1273.29 + 500) = 1773, its mark at px(7.773503) = 1418 and
        // "W.L." 100 beyond it. It was drawn at 6.3 units a metre.
        {"water over the top of the back",
         kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "16", "0"}, {"0,-10,0", "0,0,0", "50,0,0"}),
         "166.681000",
         {"L  500 2000  500  819 0 4", "L  500  110 1773  110 0 2", "K 1518  110   60   60    0 2"}},
        // H 10, phi 30, 10 kN/m2 on the first metre and 20 beyond: W = 18 *
        // 5 c + 10 + 20 (c - 1) = 110 c - 10 with c = round(10 cot omega):
        // 59 deg 650.99 tan 29 = 360.85, 60 deg 625.14 tan 30 = 360.925, 61
        // deg 599.73 tan 31 = 360.35; adopted 60, the cut on the level, scale
        // 2000 / 15. The first block runs from px 500 to 633 with its top at
        // 534, the second from 633 to 1936 with its top at 400 and its
        // arrows, every 50 from 633, from the ground (667) up to 667 -
        // trunc(266.67) = 401. The first intensity, 325 long from trunc(566.5
        // - 112) = 454, would stand across the arrows at 633, 683 and 733 and
        // on the second block: rising by its height, at 434 and 384 it still
        // stands across the arrows or within 16 of the second block's top
        // (400), under half its height, where it reads as that block's; at
        // 334 (ink 284..334) it keeps 66 from it, with a leader from the
        // middle of its block's top (566, 534). The second stands at its
        // place, trunc((633 + 1936) / 2 - 112) = 1172 on 400, and the
        // dimension b 200 over the higher label, at 134, its value at
        // trunc((500 + 1269) / 2 - 80) = 804, 124.
        {"intensity beside a higher block",
         kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                    {"0,-10,0", "0,0,0", "1,0,10", "50,0,20"}),
         "360.925000",
         {"K  454  334   50   50    0 2", "L  566  534  566  334 0 1", "K 1172  400   50   50    0 2",
          "L  500  134 1269  134 0 1", "K  804  124   50   50    0 2"}},
        // The virtual back of VirtualBackDeltaIsTheAdoptedOneEverywhere
        // (adopted 55 deg, beta' 13.334): P1 at (500, 763), 10 kN/m2 on the
        // level first 2 m, its arrows from 763 up to 639 at 500, 550 .. 700.
        // "β'=13.334°" at size 60 (60 + 30 + 30 + 180 + 60 = 360 long) asked
        // for at (600, 763), just over the level through P1, stands among
        // them. Kept 60 / 8 = 7 clear of every line, it goes where its
        // leader would be shortest: right of the back (x - 7 > 500, x = 510
        // on the grid of 5 from 600) and under the level drawn after it
        // (y - 60 - 7 > 763, y = 833), 14 from P1, with no leader.
        {"beta' on a loaded top of a virtual back",
         kusabi_dat({"10", "5", "7", "20", "1", "30", "18", "10", "0", "0"},
                    {"0,-10,0", "0,0,0", "2,0,10", "52,10,10"}),
         nullptr,
         {"K  510  833   60   60    0 2", sj("β'=13.334°"), "L  500  763 1000  763 0 1"}},
        // H 10, phi 30, 20 kN/m2 on all the level ground, the water 10.5 m
        // over the heel, half a metre over the ground: the whole wedge lies
        // under water, W = 10 * 28.87 + 20 * 5.774 = 404.18, Pa = 404.18 tan
        // 30 = 233.353 at 60 deg (the dry optimum, each term scaled alike),
        // the scale 2000 / 15. The water line runs at 2000 - trunc(10.5 s) =
        // 600 from the back (500) to px(10.774) = 1936, among the arrows of
        // the load, every 50 from 500 up from the ground (667) to 400, its
        // mark at px(7.774) = 1536. "W.L." (120 by 60) asked for 100 beyond
        // the mark, at 1636 on the line, stands across the arrows; under the
        // ground its leader would cross the ground and the arrows, over the
        // line it stands among them, and beside the line's end a leader from
        // 1636 would lie along the line or cross the last arrow. It goes to
        // the line's end: kept 60 / 8 = 7 clear of the last arrow at 1936,
        // on the grid of 5 from 1936 its first place is 1946 on the line,
        // 10 from the end, with no leader.
        {"W.L. among the load arrows",
         kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "10.5", "0"}, {"0,-10,0", "0,0,0", "50,0,20"}),
         "233.353000",
         {"L  500  600 1936  600 0 2", "K 1946  600   60   60    0 2"}},
    };
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes("KUSABI.DAT", c.input);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        if (c.pa != nullptr) {
            EXPECT_EQ(read_crlf_lines("KUSABI.ANS")[1], c.pa);
        }
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("KUSABI1.PZK", &d));
        EXPECT_TRUE(d.noted);
        EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
        std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
        for (const std::string &line : c.lines) {
            EXPECT_NE(std::find(pzk.begin(), pzk.end(), line), pzk.end()) << line;
        }
    }
    unsetenv("PZK_LAYOUT_NOTES");
}

TEST_F(WedgeRun, FigureDrawsOnlyTheSurfaceGiven) {
    // Surface to x = 8 m only; adopted 60 deg with the cut at 5.774, so the
    // figure would run to 10.774 m. The surface ends at 8 m: the heavy lines
    // are the base line, the back and the one surface segment, and none runs
    // from (8,0) back over the unused points to the top of the back.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "8,0,0"}));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    int heavy = 0;
    for (const std::string &line : read_crlf_lines("KUSABI1.PZK")) {
        if (line.size() > 4 && line[0] == 'L' && line.compare(line.size() - 4, 4, " 0 4") == 0) heavy++;
    }
    EXPECT_EQ(heavy, 3);
}

TEST_F(WedgeRun, ThrustTableAtTheUpperEndOfTheAngles) {
    // A line load of 5000 kN/m2 on the first 0.1 m behind the back (500
    // kN/m). W = 18 * 5 c + 500 with c = round(10 cot omega, 3):
    // 87 deg c 0.524, W 547.16, Pa = 547.16 tan 57 = 842.553;
    // 88 deg c 0.349, W 531.41, Pa = 531.41 tan 58 = 850.434;
    // 89 deg c 0.175, W 515.75, Pa = 515.75 tan 59 = 858.352: the largest,
    // at the last angle. 90 and 91 were never tried and show 0.000.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "0.1,0,5000", "50,0,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_crlf_lines("KUSABI.ANS")[0], "89");
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    std::vector<std::string> tail(pzk.end() - 10, pzk.end());
    std::vector<std::string> expected = {
        "K 1000 2280   50   50    0 2", sj("         87° 842.553 (kN/m)"),
        "K 1000 2360   50   50    0 2", sj("         88° 850.434 (kN/m)"),
        "K 1000 2440   50   50    0 2", sj("※採用値 89° 858.352 (kN/m)"),
        "K 1000 2520   50   50    0 2", sj("         90°   0.000 (kN/m)"),
        "K 1000 2600   50   50    0 2", sj("         91°   0.000 (kN/m)"),
    };
    EXPECT_EQ(tail, expected);
}

TEST_F(WedgeRun, VirtualBackDeltaIsTheAdoptedOneEverywhere) {
    // The virtual-back case of the search test: adopted 55 deg with
    // beta' = 13.334 deg; the last trial (89 deg) leaves 0 in the input.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "7", "20", "1", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "2,0,10", "52,10,10"}));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    EXPECT_EQ(read_crlf_lines("KUSABI.ANS")[4], "13.334000");
    EXPECT_EQ(split_fields(read_crlf_lines(kCsvName)[1])[5], "13.334000");
    std::vector<std::string> pdt = read_crlf_lines("KUSABI.PDT");
    EXPECT_EQ(pdt[7], "03   13.334");
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    bool found = false;
    for (const std::string &line : pzk) found = found || line == sj("β'=13.334°");
    EXPECT_TRUE(found);
}

TEST_F(WedgeRun, BundledExampleRuns) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/wedge-deep-mixing");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(file_exists("KUSABI.ANS") && file_exists(kCsvName) && file_exists("KUSABI.PDT") &&
                file_exists("KUSABI1.PZK"));
    EXPECT_FALSE(file_exists("mode.flg"));
    // Its one line on standard output is KUSABI.ANS's adopted trial: slip
    // angle 48 (line 1), Pa 615.510000 (line 2), delta 15.000000 (line 5),
    // and the parts of Pa on the vertical back (alpha 0) inclined at delta:
    // PH = 615.510 cos 15 = 615.510 x 0.965926 = 594.537, PV = 615.510 sin 15
    // = 615.510 x 0.258819 = 159.306.
    std::vector<std::string> ans = read_crlf_lines("KUSABI.ANS");
    ASSERT_EQ(ans.size(), 5u);
    EXPECT_EQ(ans[0], "48");
    EXPECT_EQ(ans[1], "615.510000");
    EXPECT_EQ(ans[4], "15.000000");
    EXPECT_EQ(run.output,
              "wedgecalc: adopted slip angle 48 degrees, thrust Pa 615.510 kN/m (horizontal PH 594.537 kN/m, "
              "vertical PV 159.306 kN/m, wall friction angle 15.000 degrees)\n");
    // The slip line runs whole from the heel (500, 2000) to the cut (1853,
    // 497); the slip angle, asked for at (575, 1975) where the line runs
    // through it, stands in the angle right of it. "ω=48°" at size 80 is 80
    // + 40 + 80 + 80 = 280 long, its ink from y - 80 to y; kept 80 / 8 = 10
    // clear of every line, its top at 1975 - 80 - 10 = 1885 must lie right
    // of the slip line there, 500 + 1353 * 115 / 1503 = 603.5: x - 10 >
    // 603.5, the first place on the grid of 5 from 575 is x = 615. Along
    // the level it needs no leader.
    // The back stands at x 500 from the heel (2000) up to 510, the dimension
    // H at 300 and that of Hw at 400 from the water level 709 down to 2000.
    // "Hw=13.000" (9 x 25 = 225 along) asked for at y = trunc((709 + 2000) /
    // 2) + 100 = 1454 would run over the back from 400; moving left 50 at a
    // time, 350 and 300 still cross the back, 250 to 100 the line of H at
    // 300, and 50 .. 275 is clear. Its leader runs from the line of Hw at
    // 1454 - 25 to the label's edge along its baseline, never beside a digit
    // at mid-height (where it would read as a minus): the ink spans 1404 to
    // 1454, both edges 25 from 1429, so the upper one, at the label's end
    // 275.
    std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
    auto label = std::find(pzk.begin(), pzk.end(), "Hw=13.000");
    ASSERT_NE(label, pzk.end());
    ASSERT_LT(label + 1, pzk.end());
    EXPECT_EQ(*(label - 1), "K   50 1454   50   50    0 2");
    EXPECT_EQ(*(label + 1), "L  400 1429  275 1404 0 1");
    EXPECT_NE(std::find(pzk.begin(), pzk.end(), "L  500 2000 1853  497 0 2"), pzk.end());
    auto omega = std::find(pzk.begin(), pzk.end(), sj("ω=48°"));
    ASSERT_NE(omega, pzk.end());
    EXPECT_EQ(*(omega - 1), "K  615 1975   80   80    0 2");
    EXPECT_NE(*(omega + 1), "L  575 1975  615 1975 0 1");
    // Everything else as the figure was before the slip line was drawn whole.
    EXPECT_EQ(read_bytes("KUSABI1.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/wedgecalc/KUSABI1.PZK"));
}

TEST_F(WedgeRun, VirtualBackOnGroundFallingJustUnderPhi) {
    // Virtual back, H 10, phi 30, gamma 18, ground falling 29 deg (50 tan 29
    // = 27.715450) all the way: every slip line cuts that slope, so beta' is
    // the slope and each trial is Coulomb's wedge with delta = beta on a
    // vertical back, whose maximum is Rankine's thrust on a vertical plane
    // under a slope: Ka = cos b (cos b - r) / (cos b + r), r = sqrt(cos^2 b
    // - cos^2 phi) = sqrt(0.764960 - 0.75) = 0.122310, Ka = 0.874620 *
    // 0.752310 / 0.996930 = 0.660012, Pa = 18 * 100 / 2 * Ka = 594.011.
    // Trial at 83 deg: cut 10 / (tan 83 + tan 29) = 1.149603, y = -0.637235
    // -> (1.150, -0.637); beta' = atan(-0.637235 / (1.15 - 0.000397 / 2))
    // = -28.996; area 10 * 1.15 / 2 = 5.750, W = 103.5; Pa = 103.5 sin 53 /
    // cos(83 - 30 + 28.996) = 82.6588 / 0.139242 = 593.633. The maximum lies
    // between 83 and 84 deg (84: 593.442), so no whole degree reaches
    // Rankine's value, and none may exceed it.
    write_bytes("KUSABI.DAT", kusabi_dat({"10", "5", "0", "0", "1", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "50,-27.715450,0"}));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    std::vector<std::string> ans = read_crlf_lines("KUSABI.ANS");
    ASSERT_EQ(ans.size(), 5u);
    EXPECT_EQ(ans[0], "83");
    EXPECT_EQ(ans[1], "593.633000");
    EXPECT_EQ(ans[4], "-28.996000");
    double pa = atof(ans[1].c_str());
    EXPECT_LT(pa, 594.011);
    EXPECT_GT(pa, 594.011 * 0.999);
}

TEST_F(WedgeRun, VirtualBackFrictionNeverBelowMinusPhi) {
    // A virtual back's wall friction angle is beta' but not below -phi;
    // above +phi it stays. Every output prints the angle the thrust was
    // found with, and the figure's beta' text marks a held one "(=-φ)".
    // gamma 18, no water, seismic or surcharge: no thrust can pass
    // cos phi * gamma * H^2 / 2, Rankine's under a slope at phi.
    struct Case {
        const char *name;
        std::string input;
        const char *omega, *pa, *delta;
        const char *report_delta;  // the report's conditions, "%7.3lf"
        const char *beta_text;
        double bound;
    } cases[] = {
        // H 24, phi 22: a 0.5 m level strip, then ground falling 3 m at 21
        // deg (to x 0.5 + 3 / tan 21 = 8.315), level beyond. It gave
        // 51,418.830 kN/m at 82 deg with beta' -29.323. Slope of the fall
        // 3 / 7.815 = 0.383877. At 86 deg (tan 14.300666) the slip line
        // -24 + 14.300666 x meets -0.383877 (x - 0.5) at x = 24.191939 /
        // 14.684543 = 1.647442, y = -0.440477 -> (1.647, -0.440); beta' =
        // atan(-0.440477 / (0.5 + 1.147442 / 2)) = atan(-0.410234) = -22.305,
        // held at -22. Area terms 0, 0, 0.5 * -0.44 = -0.22, 1.647 * -24 =
        // -39.528: 19.874 m2, W = 357.732; Pa = 357.732 sin 64 / cos(86 - 22
        // + 22) = 357.732 * 0.898794 / 0.069756 = 4609.284. At 85 deg (cut
        // 2.047746, beta' -25.0, held) W = 18 * 24.724 = 445.032, Pa =
        // 445.032 sin 63 / cos 85 = 4549.63; at 87 deg the cut 1.242842,
        // -0.285160 gives beta' = atan(-0.28516 / 0.871421) = -18.120, not
        // held, W = 18 * 14.987 = 269.766 and Pa = 269.766 sin 65 /
        // cos 83.12 = 2040.99. Bound cos 22 * 18 * 576 / 2 = 4806.5.
        {"falling strip", kusabi_dat({"24", "5", "0", "0", "1", "22", "18", "10", "0", "0"},
                                     {"0,-24,0", "0,0,0", "0.5,0,0", "8.315,-3,0", "60,-3,0"}),
         "86", "4609.284000", "-22.000000", "03  -22.000", "β'=-22.000°(=-φ)", 4806.5},
        // H 20, phi 34: a 0.5 m strip, then ground falling at 33 deg (50 m
        // out, 50 tan 33 = 32.470404 down). It stopped: at 81 deg beta'
        // -42.581 left 89.581 deg in the divisor. Now at 85 deg (tan
        // 11.430052) the cut x = 20.324704 / 12.079460 = 1.682584, y =
        // -0.767979 -> (1.683, -0.768); beta' = atan(-0.767979 / 1.091292) =
        // -35.14, held at -34; area terms -0.384 and 1.683 * -20 = -33.66:
        // 17.022 m2, W = 306.396; Pa = 306.396 sin 51 / cos 85 = 306.396 *
        // 0.777146 / 0.087156 = 2732.057. At 86 deg beta' -30.98 is not held
        // and the divisor cos 82.98 makes 1594; 84 deg gives 2670. Bound
        // cos 34 * 18 * 400 / 2 = 2984.5.
        {"stopped before", kusabi_dat({"20", "5", "0", "0", "1", "34", "18", "10", "0", "0"},
                                      {"0,-20,0", "0,0,0", "0.5,0,0", "50.5,-32.470404,0"}),
         "85", "2732.057000", "-34.000000", "03  -34.000", "β'=-34.000°(=-φ)", 2984.5},
        // H 4, phi 22: a 0.5 m strip, then ground rising 3 m at 20 deg (to x
        // 0.5 + 3 / tan 20 = 8.742), level beyond. At 37 deg (tan 0.753554)
        // the cut on the level is x = 7 / 0.753554 = 9.289314 -> (9.289, 3);
        // beta' = atan(3 / (0.5 + 8.789314 / 2)) = 31.505, above phi, kept.
        // Area terms (0.5 - 9.289) 3 = -26.367, 8.742 * 3 = 26.226, 9.289 *
        // -4 = -37.156: 18.6485 -> 18.648 (tie to even), W = 335.664; Pa =
        // 335.664 sin 15 / cos(37 - 22 - 31.505) = 86.8756 / 0.958799 =
        // 90.610 (36 deg: 90.256, 38 deg: 90.486). Unchanged by the limit.
        // Bound cos 22 * 18 * 16 / 2 = 133.5.
        {"rising", kusabi_dat({"4", "5", "0", "0", "1", "22", "18", "10", "0", "0"},
                              {"0,-4,0", "0,0,0", "0.5,0,0", "8.742,3,0", "60,3,0"}),
         "37", "90.610000", "31.505000", "03   31.505", "β'=31.505°", 133.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes("KUSABI.DAT", c.input);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        std::vector<std::string> ans = read_crlf_lines("KUSABI.ANS");
        ASSERT_EQ(ans.size(), 5u);
        EXPECT_EQ(ans[0], c.omega);
        EXPECT_EQ(ans[1], c.pa);
        EXPECT_EQ(ans[4], c.delta);
        EXPECT_LE(atof(ans[1].c_str()), c.bound);
        EXPECT_EQ(split_fields(read_crlf_lines(kCsvName)[1])[5], c.delta);
        EXPECT_EQ(read_crlf_lines("KUSABI.PDT")[7], c.report_delta);
        std::vector<std::string> pzk = read_crlf_lines("KUSABI1.PZK");
        EXPECT_NE(std::find(pzk.begin(), pzk.end(), sj(c.beta_text)), pzk.end());
    }
}

TEST_F(WedgeRun, ErrorsStopWithExitCodeOneAndLeaveNoResult) {
    std::vector<std::string> points = {"0,-10,0", "0,0,0", "50,0,0"};
    std::string truncated = coulomb_case();
    truncated.resize(truncated.rfind("0,0,0\r\n"));  // 40 lines
    std::string long_line = coulomb_case();
    long_line.replace(long_line.find("\r\n30\r\n") + 2, 2, "30" + std::string(300, ' '));
    std::string title_cut = coulomb_case();
    title_cut.replace(0, title_cut.find("\r\n"), utf8_to_cp932("試行くさび 断") + "\x92");  // "断面" cut after 0x92
    // A file whose line ends were converted twice: its title keeps a CR.
    std::string title_cr = coulomb_case();
    title_cr.replace(0, title_cr.find("\r\n"), utf8_to_cp932("試行くさび") + "\r");
    // A file saved as UTF-8: its title, read as CP932, was other characters.
    std::string title_utf8 = coulomb_case();
    title_utf8.replace(0, title_utf8.find("\r\n"), "試行くさび");
    struct Case {
        const char *name;
        std::string input;  // empty: no KUSABI.DAT
        const char *message;
        bool folder = false;  // a folder named KUSABI.DAT in place of the file
    } cases[] = {
        {"missing file", "", "入力ファイル KUSABI.DAT が見つかりません（探したフォルダ: "},
        {"input a folder", "", "KUSABI.DAT がフォルダになっていて、ファイルとして読めません。", true},
        // Read up to the NUL, phi "3<NUL>0" was 3 degrees.
        {"NUL in a number",
         kusabi_dat({"10", "5", "0", "0", "0", std::string("3\0" "0", 3), "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 7 行目の 2 バイト目に NUL 文字 (0x00) があります"},
        {"title cut inside a two-byte character", title_cut,
         "KUSABI.DAT の 1 行目が 2 バイト文字の途中で終わっています（行末のバイト 0x92 の次のバイトがありません）。"},
        {"title in UTF-8", title_utf8,
         "KUSABI.DAT の 1 行目は UTF-8 で書かれているようです。入力ファイルは Shift-JIS (CP932) で保存してください。"
         "UTF-8 のファイルは iconv -f UTF-8 -t CP932 in > out で変換できます"},
        {"title holding a CR", title_cr,
         "KUSABI.DAT の 1 行目の 11 バイト目に制御文字 <CR> (0x0D) があります。名前や表題には使えない文字です"
         "（行の内容「試行くさび<CR>」）。"},
        {"file ends early", truncated, "41 行必要です"},
        {"value that does not convert",
         kusabi_dat({"10", "5", "0", "0", "0", "phi", "18", "10", "0", "0"}, points), "7 行目"},
        {"point without its load", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                              {"0,-10,0", "0,0,0", "50,0"}),
         "14 行目"},
        {"over-long line", long_line, "7 行目が長すぎます"},
        // Read as far as it converted, phi "3O.000" was 3 degrees: Pa 1716 in
        // place of 616.
        {"letter O in a number", kusabi_dat({"10", "5", "0", "0", "0", "3O.000", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 7 行目の 1 番目の値「3O.000」は数値として読めません"},
        {"point with a fourth value", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                                 {"0,-10,0", "0,0,0", "50,0,0,5"}),
         "KUSABI.DAT の 14 行目は値が 3 個の行ですが、その後ろに「,5」があります"},
        // alpha so far below zero that no slip angle is left: 90 - 70 = 20
        // lies below the first trial angle 25.
        {"no slip angle", kusabi_dat({"10", "5", "-70", "0", "0", "30", "18", "10", "0", "0"}, points),
         "試すすべり角がありません"},
        // An angle beyond any wall (and 90 + alpha would not fit an integer)
        // stops at the input, naming the line and the value.
        {"implausible angle", kusabi_dat({"10", "5", "-1e12", "0", "0", "30", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 4 行目の値 -1e+12 は壁背面の傾斜角 α としてありえない値です"},
        // A friction angle no soil has stopped at the force polygon (-30) or
        // ran to a thrust (95); a wall friction of 90 and a negative seismic
        // coefficient are no more.
        {"negative phi", kusabi_dat({"10", "5", "0", "0", "0", "-30", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 7 行目の値 -30 は内部摩擦角 φ としてありえない値です（0 以上 90 未満）。"},
        {"phi of 95", kusabi_dat({"10", "5", "0", "0", "0", "95", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 7 行目の値 95 は内部摩擦角 φ として"},
        {"wall friction of 90", kusabi_dat({"10", "5", "0", "90", "0", "30", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 5 行目の値 90 は壁面摩擦角 δ として"},
        {"negative seismic coefficient", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "-0.1"}, points),
         "KUSABI.DAT の 11 行目の値 -0.1 は震度として"},
        // A height or width near the range of a double would print as inf.
        {"implausible height", kusabi_dat({"1e308", "5", "0", "0", "0", "30", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 2 行目の値 1e+308 は長さ"},
        {"implausible width", kusabi_dat({"10", "1e308", "0", "0", "0", "30", "18", "10", "0", "0"}, points),
         "KUSABI.DAT の 3 行目の値 1e+308 は長さ"},
        {"negative unit weight", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "-10", "0", "0"}, points),
         "KUSABI.DAT の 9 行目の値 -10 は単位体積重量としてありえない値です"},
        // phi 89: sin(omega - 89) <= 0 for every angle, no thrust above 0.
        {"no positive thrust", kusabi_dat({"10", "5", "0", "0", "0", "89", "18", "10", "0", "0"}, points),
         "土圧が求まりませんでした"},
        // Only P1: no ground surface for any slip line to cut.
        {"no surface", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"}, {"0,-10,0", "0,0,0"}),
         "土圧が求まりませんでした"},
        // Surface (2,0) (4,1): only 71..89 reach it; the largest thrust is at
        // 71, next to 70 whose slip line passes beyond the surface's end.
        {"surface too short", kusabi_dat({"10", "5", "0", "0", "0", "30", "18", "10", "0", "0"},
                                         {"0,-10,0", "0,0,0", "2,0,0", "4,1,0"}),
         "すべり角 70° では、すべり線が地表面と交わりません"},
        // Virtual back, phi 30, the ground behind it rising or falling 2 in 3
        // over its first 3 m: atan(2/3) = 33.690 deg. Falling, it would give
        // beta' = -33.69 and, at 86 deg, 86 - 30 + 33.69 = 89.69 deg in the
        // divisor: a thrust of about 9,300 kN/m.
        {"ground rising steeper than phi behind a virtual back",
         kusabi_dat({"10", "5", "0", "0", "1", "30", "18", "10", "0", "0"}, {"0,-10,0", "0,0,0", "3,2,0", "50,2,0"}),
         "KUSABI.DAT の地表面の区間 1（点1～点2、13～14 行目）の勾配 33.690° は、内部摩擦角 φ = 30.000° より急です"},
        {"ground falling steeper than phi behind a virtual back",
         kusabi_dat({"10", "5", "0", "0", "1", "30", "18", "10", "0", "0"}, {"0,-10,0", "0,0,0", "3,-2,0", "50,-2,0"}),
         "区間 1（点1～点2、13～14 行目）の勾配 -33.690° は、内部摩擦角 φ = 30.000° より急です"},
        // delta -30.7 on level ground: omega - phi - delta = omega + 0.7. At
        // 89 deg, 89.7 (cos 0.005236, within cos 89.5 = 0.008727): W = 18 * 5
        // * round(10 cot 89) = 90 * 0.175 = 15.75, Pa = 15.75 sin 59 /
        // 0.005236 = 2578, the largest (88 deg: 90 * 0.349 * sin 58 /
        // cos 88.7 = 31.41 * 0.848048 / 0.022687 = 1174).
        {"force polygon all but open at the adopted angle",
         kusabi_dat({"10", "5", "0", "-30.7", "0", "30", "18", "10", "0", "0"}, points),
         "採用したすべり角 89° では ω - φ - δ - α = 89.700° となり、90° との差が 0.5° 未満です"},
        // delta -31.3: at 89 deg 90.3, past the limit, so 89 is no wedge; 88
        // (89.3, cos 0.012217) is the largest: 31.41 * 0.848048 / 0.012217
        // = 2180, against 87: 47.16 * sin 57 / cos 88.3 = 1333.
        {"force polygon open next to the adopted angle",
         kusabi_dat({"10", "5", "0", "-31.3", "0", "30", "18", "10", "0", "0"}, points),
         "採用したすべり角 88° の隣のすべり角 89° では ω - φ - δ - α = 90.300° が 90° 以上となり"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Results of an earlier run must not survive a stopped one.
        write_bytes("KUSABI.ANS", "60\r\n");
        write_bytes("KUSABI.PDT", "old\r\n");
        remove("KUSABI.DAT");
        if (!c.input.empty()) write_bytes("KUSABI.DAT", c.input);
        if (c.folder) {
            ASSERT_EQ(mkdir("KUSABI.DAT", 0755), 0);
        }
        EngineRun run = run_engine(ENGINE_PATH);
        if (c.folder) rmdir("KUSABI.DAT");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.messages.find("[error] "), 0u) << run.messages;
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        EXPECT_FALSE(file_exists("mode.flg"));
        EXPECT_TRUE(no_outputs());
        EXPECT_EQ(run.output, "");  // no adopted wedge is told for a stopped run
    }
}

TEST_F(WedgeRun, TrialCsvThatCannotBeCreatedStopsBeforeTheReport) {
    write_bytes("KUSABI.DAT", coulomb_case());
    // A folder in the way of the file (not empty, so it cannot be removed).
    ASSERT_EQ(mkdir(kCsvName, 0755), 0);
    write_bytes(std::string(kCsvName) + "/keep", "x");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.messages.find("[error] [試行くさび結果一覧.CSV]がオープンできません。"), std::string::npos)
        << run.messages;
    EXPECT_TRUE(file_exists("KUSABI.ANS"));
    EXPECT_FALSE(file_exists("KUSABI.PDT"));
    EXPECT_FALSE(file_exists("KUSABI1.PZK"));
    EXPECT_FALSE(file_exists("mode.flg"));
    remove((std::string(kCsvName) + "/keep").c_str());
    rmdir(kCsvName);
}

}  // namespace
