// The finite or infinite upper layer under the fishing port standard: the
// limit shoulder width against the available one, the equivalent reaction on
// the mound bottom, and the capacity checks that then use qG over L1 + L2.
//
// Base (fixture): trapezoid B = b = 10, x' = 4.333, e' = 0.667, P1 210.030,
// P2 89.970, q 173.090, theta 14.9; DS1 2, DS2 1; mound l1 5 s1 6 l2 5 s2 6;
// dredged bottom tl1 3 ts1 4; phi 35.
#include <gtest/gtest.h>

#include "bearing_fixture.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"

namespace {

class FiniteUpperLayer : public BearingFixture {
protected:
    void SetUp() override {
        BearingFixture::SetUp();
        design_standard = 2;
        ground_sections[0].method = 1;
        bearing_once = 1;
        set_trapezoid(&area);
    }
};

TEST_F(FiniteUpperLayer, SandyFiniteLayerTakesTheMoundBottomReaction) {
    // K = exp(pi/2 tan 35) cos 27.5 / cos 62.5 = 5.7703 -> 5.770.
    // R = tan 44.9 x 2/10 + (1.266336 x 2/10 + 8.666/10) x 5.770 = 6.6609 -> 6.661,
    // L = 66.610. M = 5 + 3 = 8, D = 3 + 0.5 x 4 = 5, S = 5 (dredged bottom) < L:
    // finite, and DS1 > DS2 takes the mound-bottom reaction:
    //   wf = tan 44.9 x 2 + 4.333 = 6.326, wr = tan 15.1 x 2 + 4.333 = 4.873,
    //   q' = 8.666/11.199 x 173.090 = 133.940, w = 2 x 10 = 20, f = r = 5 + 5 + 3 = 13,
    //   sum = 11.199 x 133.94 + 26 x 20 = 2019.994,
    //   Mf = 0.5 x 133.94 x 6.326^2 + 0.5 x 20 x 12.333^2 = 4201.053,
    //   Mr = 0.5 x 133.94 x 4.873^2 + 0.5 x 20 x 13.667^2 = 3458.147,
    //   S' = sqrt Mf + sqrt Mr = 123.6215; qG = sum^2/2/S'^2 = 133.5002 -> 133.501 (away from zero),
    //   L1 = S' sqrt Mf x 2/sum = 7.933, L2 = 7.198.
    // Sandy capacity over B' = 15.131 with the Nq layer z1 up by DS2 (1 m, gamma_a' 10):
    //   0.4 x (0.5 x 8 x 15.131 x 20 + 10 x 25) + 10 = 594.192 >= qG: OK.
    check_bearing_sections(open_report(), 0, &area, 0);
    std::vector<std::string> lines = close_report();
    EXPECT_EQ(area.judge[0], 1);
    EXPECT_EQ(area.method[0], 1);
    EXPECT_NEAR(area.ds1[0], 2.0, 1e-12);
    EXPECT_NEAR(area.ds2[0], 1.0, 1e-12);
    EXPECT_NEAR(area.ds_diff[0], 1.0, 1e-12);
    EXPECT_NEAR(area.w_front[0], 6.326, 1e-9);
    EXPECT_NEAR(area.w_rear[0], 4.873, 1e-9);
    EXPECT_NEAR(area.q_red[0], 133.940, 1e-9);
    EXPECT_NEAR(area.overburden[0], 20.0, 1e-9);
    EXPECT_NEAR(area.shoulder_front[0], 13.0, 1e-9);
    EXPECT_NEAR(area.shoulder_rear[0], 13.0, 1e-9);
    EXPECT_NEAR(area.sum_force[0], 2019.994, 1e-9);
    EXPECT_NEAR(area.m_front[0], 4201.053, 1e-9);
    EXPECT_NEAR(area.m_rear[0], 3458.147, 1e-9);
    EXPECT_NEAR(area.qg[0], 133.501, 1e-9);
    EXPECT_NEAR(area.l1[0], 7.933, 1e-9);
    EXPECT_NEAR(area.l2[0], 7.198, 1e-9);
    EXPECT_NEAR(area.b1[0], 15.131, 1e-9);
    EXPECT_NEAR(area.p11[0], 133.501, 1e-9);
    EXPECT_NEAR(area.p21[0], 133.501, 1e-9);
    EXPECT_NEAR(area.qa1[0], 594.192, 1e-9);

    std::vector<std::string> expected = {
        "$M2 二層系地盤の下層地盤の支持力検討",
        "$1  1行.PFM",
        "$M3 Ａ断面  （砂質土）",
        "$0  1行.PFM",
        "$0  VOK_JG07.PFM",
        "00  砂質土",
        "$0  VOK_JG08.PFM    VOK_JG08.PZK",
        "02   400.000",
        "03  1500.000",
        "04   14.9",
        "$0  VOK_JG00.PFM    VOK_JG00.PZK",
        "04   14.9",
        "13   14.9",
        "05   35",
        "06   5.770",
        "07   4.333",
        "08   2.000",
        "09  10.000",
        "10    6.661",
        "11   66.610",
        "12    5.000",
        "16   3.000",
        "17   4.000",
        "14  ＞ ",
        "15  よって、「捨石マウンド底面に作用する地盤反力」より算定する。",
        "$0  VOK_JG05.PFM",
        "00  10.000",
        "01   4.333",
        "02  210.030",
        "03   89.970",
        "04  173.090",
        "05   8.666",
        "$0  VOK_JG02.PFM",
        "04   14.9",
        "13   14.9",
        "06   2.000",
        "20   4.333",
        "21   6.326",
        "22   4.873",
        "23  173.090",
        "24  133.940",
        "$0  VOK_JG03.PFM",
        "05  10.000",
        "09  10.000 × 2.000",
        "25   20.000",
        "26   5.000",
        "27   6.000",
        "28  13.000",
        "29   5.000",
        "30   6.000",
        "31  13.000",
        "$0  VOK_JG04.PFM    VOK_JG04.PZK",
        "21   6.326",
        "22   4.873",
        "24  133.940",
        "25   20.000",
        "28  13.000",
        "31  13.000",
        "32  2019.994",
        "33   4201.053",
        "34   3458.147",
        "35  133.501",
        "36   7.933",
        "37   7.198",
        "38  15.131",
        "07  － 0.667",
        "08  ＋ 0.667",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_TRUE(has_line(lines, "10  15.131"));
    EXPECT_TRUE(has_line(lines, "11  10.000× 1.000× 25.00)"));
    EXPECT_TRUE(has_line(lines, "14   594.192"));
    EXPECT_TRUE(has_line(lines, "15  133.501"));
    EXPECT_EQ(lines[lines.size() - 2], "$N3 反力図");
    EXPECT_EQ(lines.back(), "$1                  M_JZM0A0.PZK");
}

TEST_F(FiniteUpperLayer, JudgementOfTheShoulder) {
    const struct {
        const char *what;
        double ds1, ds2, l1, tl1;
        int judge, method;
        std::vector<std::string> lines;
    } rows[] = {
        // M = 73, D = 72: S = 72 > L = 66.610: infinite, the spread through the mound.
        {"infinite", 2, 1, 70, 70, 2, 0,
         {"12   72.000", "16  70.000", "17   4.000", "14  ≦ ", "15  よって、「二層地盤の境界面に作用する地盤反力」より算定する。",
          "$0  VOK_JG34.PFM"}},
        // D = 64.61 + 2 = 66.61 = L: a tie counts as infinite.
        {"L = S", 2, 1, 70, 64.61, 2, 0, {"12   66.610", "14  ≦ "}},
        // DS1 = 1 <= DS2 = 2: R = 0.09965 + (0.12663 + 0.8666) x 5.77 = 5.831, L = 58.310;
        // no mound shoulder, t = 4/2 x 1 = 2, S = D = 3 + 1 = 4: finite, but the
        // reaction is still spread through the mound.
        {"finite, DS1 <= DS2", 1, 2, 5, 3, 1, 0,
         {"11   58.310", "12    4.000", "16   3.000", "17   2.000", "14  ＞ ",
          "15  よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に", "20  作用する地盤反力」を用いて算定する。",
          "$0  VOK_JG34.PFM"}},
        // No mound and no embedment: no dredged-bottom shoulder (nothing scaled by
        // DS2 = 0), S = M = 0 with the mound's pair; R = 8.666/10 x 5.77 = 5.000.
        {"DS1 = DS2 = 0", 0, 0, 5, 3, 1, 0, {"11   50.000", "12    0.000", "16   5.000", "17   6.000", "14  ＞ "}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        GroundSection &gs = ground_sections[0];
        gs.ds[0] = row.ds1;
        gs.ds[1] = row.ds2;
        gs.l1 = row.l1;
        gs.tl1 = row.tl1;
        area.judge[0] = area.method[0] = 0;
        check_bearing_sections(open_report(), 0, &area, 0);
        std::vector<std::string> lines = close_report();
        EXPECT_EQ(area.judge[0], row.judge);
        EXPECT_EQ(area.method[0], row.method);
        for (const std::string &l : row.lines) EXPECT_TRUE(has_line(lines, l)) << l;
        for (const std::string &l : lines) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
}

TEST_F(FiniteUpperLayer, CohesiveJudgementAndCapacity) {
    // Type 3 with DN = 2/1 (copied into DS): T2 = 2.18 sin 66.8 x 1.266336 - tan 15.1
    // = 2.26757; R = (4.36 sin 66.8 - 2) x 0.4333 + 2.26757 x 0.2 = 1.3233 -> 1.323,
    // L = 13.230 > S = 5: finite; the mound bottom gives qG 133.501 over
    // L1 + L2 = 15.131 (the same numbers as the sandy case).
    // Capacity at z = -7: c0 = (-10 + 7) x 2 + 30 = 24, H/B = 24/2/15.131 = 0.793,
    // (5.52 x 24 + 1.84 x 2 x 15.131)/1.2 + 10 x 1 = 166.8017 -> 166.801.
    GroundSection &gs = ground_sections[0];
    gs.ground_type = 3;
    gs.dn[0] = 2.0;
    gs.dn[1] = 1.0;
    check_bearing_sections(open_report(), 0, &area, 0);
    std::vector<std::string> lines = close_report();
    EXPECT_EQ(area.judge[0], 1);
    EXPECT_EQ(area.method[0], 1);
    EXPECT_NEAR(area.b2[0], 15.131, 1e-9);
    EXPECT_NEAR(area.p12[0], 133.501, 1e-9);
    EXPECT_NEAR(area.qa2[0], 166.801, 1e-9);
    EXPECT_TRUE(has_line(lines, "00  粘性土"));
    EXPECT_TRUE(has_line(lines, "$0  VOK_JG01.PFM    VOK_JG01.PZK"));
    EXPECT_TRUE(has_line(lines, "10    1.323"));
    EXPECT_TRUE(has_line(lines, "11   13.230"));
    EXPECT_FALSE(has_line(lines, "06   5.770"));
    EXPECT_TRUE(has_line(lines, "$M3 Ａ断面  （粘性土）"));
}

TEST_F(FiniteUpperLayer, MirroredReactionWidensTheLimit) {
    // Cases 3, 4 add 2x'/B - 1: R = 6.66094 - 1 + 0.8666 = 6.5275 -> 6.528, L = 65.280.
    area.reaction_case = 3;
    EXPECT_EQ(judge_upper_layer_sand(open_report(), 0, 0, &area, 0), 1);
    std::vector<std::string> lines = close_report();
    EXPECT_TRUE(has_line(lines, "$0  VOK_JG11.PFM    VOK_JG00.PZK"));
    EXPECT_TRUE(has_line(lines, "10    6.528"));
    EXPECT_TRUE(has_line(lines, "11   65.280"));
}

}  // namespace
