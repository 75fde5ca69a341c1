// The base reaction under the wall bottom: the five reaction cases with their
// ties, the toe-pressure verdict, the load inclination, and the variants that
// are cancelled (negative reaction, resultant at the edge, no vertical force)
// or stopped by the warning when the resultant lies behind the base.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "bearing_fixture.h"
#include "common/condition_record.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/switch_files.h"

namespace {

using BaseReaction = BearingFixture;

TEST_F(BaseReaction, ReactionByCase) {
    section_count = 0;
    const struct {
        const char *what;
        int mode;                   // ecc_reaction_mode
        double v, m, width;         // V, Mv - Mh, B
        int rc;
        double p1, p2, b, x_eff, q, width_eff, e_reaction;
        const char *form;
    } rows[] = {
        // x = 6500/1500 = 4.333, e = 5 - 4.333 = 0.667 <= 10/6: trapezoid.
        // P1 = 150 (1 + 6 x 0.667/10) = 210.030, P2 = 150 x 0.5998 = 89.970,
        // q = 300 x 10/(4 x 4.333) = 173.0902 -> 173.090, 2x' = 8.666.
        {"trapezoid", 0, 1500, 6500, 10, 0, 210.030, 89.970, 10, 4.333, 173.090, 8.666, 0.667, "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK"},
        // x = 2.5, e = 3.5 > 2: P1 = (1200/2.5) x 2/3 = 320, b = 7.5,
        // q = 320 x 7.5/10 = 240.
        {"triangle", 0, 1200, 3000, 12, 1, 320.000, 0.0, 7.5, 2.5, 240.000, 5.0, 3.5, "$0  VOK_HSJ2.PFM"},
        // x = 6, e = 0: P1 = P2 = 1000/12 = 83.3333 -> 83.334 (away from zero),
        // x' = b/2 = 6, q = 166.668 x 12/24 = 83.334.
        {"uniform", 0, 1000, 6000, 12, 2, 83.334, 83.334, 12, 6, 83.334, 12, 0.0, "$0  VOK_HSJ3.PFM"},
        // x = 7, e = -1 >= -2: mirrored trapezoid, P1 = 100 x 1.5, P2 = 100 x 0.5,
        // x' = B - x = 5, q = 200 x 12/20 = 120.
        {"mirrored trapezoid", 1, 1200, 8400, 12, 3, 150.000, 50.000, 12, 5, 120.000, 10, -1.0, "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK"},
        // The same resultant under the uniform option: P = 1200/12 = 100 over B.
        {"behind the centre, uniform option", 0, 1200, 8400, 12, 2, 100.000, 100.000, 12, 6, 100.000, 12, 0.0, "$0  VOK_HSJ3.PFM"},
        // x = 9, e = -3 < -2: x' = 3, P1 = (1200/3) x 2/3 = 266.667, b = 9,
        // q = 266.667 x 9/12 = 200.00025 -> 200.000.
        {"mirrored triangle", 1, 1200, 10800, 12, 4, 266.667, 0.0, 9, 3, 200.000, 6, -3.0, "$0  VOK_HSJ7.PFM"},
        // e = 2 = B/6 exactly: still the trapezoid, P1 = 100 x 2, P2 = 0,
        // q = 200 x 12/16 = 150.
        {"e = B/6", 0, 1200, 4800, 12, 0, 200.000, 0.0, 12, 4, 150.000, 8, 2.0, "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK"},
        // B = 1.2: the double 1.2/6 lies just below the rounded e = 0.2; the tie
        // is still the trapezoid. P1 = 100 x 2 = 200, q = 200 x 1.2/1.6 = 150.
        {"e = B/6, B = 1.2", 0, 120, 48, 1.2, 0, 200.000, 0.0, 1.2, 0.4, 150.000, 0.8, 0.2, "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK"},
        // e = -2 = -B/6: mirrored trapezoid, x' = 4, P1 = 200, P2 = 0.
        {"e = -B/6", 1, 1200, 9600, 12, 3, 200.000, 0.0, 12, 4, 150.000, 8, -2.0, "$0  VOK_HSJ1.PFM    VOK_HSJ1.PZK"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ecc_reaction_mode = row.mode;
        set_loads(row.v, 0.0, row.m, 0.0, row.width);
        area = BearingWork{};
        EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), 0);
        std::vector<std::string> lines = close_report();
        EXPECT_EQ(area.computed, 1);
        EXPECT_EQ(area.reaction_case, row.rc);
        EXPECT_NEAR(area.p1, row.p1, 1e-9);
        EXPECT_NEAR(area.p2, row.p2, 1e-9);
        EXPECT_NEAR(area.b, row.b, 1e-9);
        EXPECT_NEAR(area.x_eff, row.x_eff, 1e-9);
        EXPECT_NEAR(area.q, row.q, 1e-9);
        EXPECT_NEAR(area.width_eff, row.width_eff, 1e-9);
        EXPECT_NEAR(area.e_reaction, row.e_reaction, 1e-9);
        if (row.rc >= 3) {
            EXPECT_NEAR(area.x_rev, row.x_eff, 1e-9);
        }
        EXPECT_TRUE(has_line(lines, row.form));
        EXPECT_TRUE(has_line(lines, row.mode == 0 ? "$0  VOK_HSJ0.PFM    VOK_HSJ0.PZK" : "$0  VOK_HSJ5.PFM    VOK_HSJ0.PZK"));
        // With no section the base reaction drawing closes the variant.
        EXPECT_EQ(lines.back(), "$1                  M_JZM000.PZK");
    }
}

TEST_F(BaseReaction, GivenBottomWidthReplacesTheWallWidth) {
    section_count = 0;
    // SETJIBAN 12 over a wall width of 10: x = 7200/1200 = 6, e = 6 - 6 = 0.
    setjiban_flag = 1;
    setjiban_value = 12.0;
    set_loads(1200, 0, 7200, 0, 10.0);
    calc_base_reaction(&area, 0, open_report());
    close_report();
    EXPECT_EQ(area.width, 12.0);
    EXPECT_EQ(area.reaction_case, 2);
    EXPECT_NEAR(area.p1, 100.0, 1e-9);
}

TEST_F(BaseReaction, ToePressureVerdictAndInclination) {
    section_count = 0;
    const struct {
        double allowable;
        const char *sign, *verdict;
    } rows[] = {
        // P1 = 210.030 against an allowable read as 210.03: a tie is OK.
        {210.03, "02  ≦", "03  OK"},
        {210.0, "02  ＞", "03  OUT"},
    };
    for (const auto &row : rows) {
        safety_factors.toe_pressure[0] = row.allowable;
        set_loads(1500, 400, 9000, 2500, 10);
        area = BearingWork{};
        EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), 0);
        std::vector<std::string> lines = close_report();
        EXPECT_TRUE(has_line(lines, "$0  VOK_HSJ4.PFM"));
        EXPECT_TRUE(has_line(lines, row.sign));
        EXPECT_TRUE(has_line(lines, row.verdict));
        EXPECT_TRUE(has_line(lines, "04  基礎捨石の許容支持力　ならば　OK"));
        // theta = atan(400/1500) = 14.931 degrees -> 14.9; the variant goes on
        // whatever the toe verdict.
        EXPECT_DOUBLE_EQ(area.theta, 14.9);
    }
    // The seismic case compares with the seismic allowable (600).
    seismic_index = 1;
    area = BearingWork{};
    calc_base_reaction(&area, 0, open_report());
    EXPECT_TRUE(has_line(close_report(), "01   600.000"));
}

TEST_F(BaseReaction, NegativeReactionCancelsTheVariant) {
    // x = -1000/1000 = -1 (in front of the toe), e = 6: triangle with
    // P1 = (1000/-1) x 2/3 = -666.667, b = 3x = -3. The report shows that
    // reaction, but neither the toe-pressure check nor the sections: the
    // bearing check is cancelled as a whole.
    safety_factors.toe_pressure[0] = 500.0;
    set_loads(1000, 300, 0, 1000, 10);
    testing::internal::CaptureStderr();
    EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), -1);
    std::string messages = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines = close_report();
    EXPECT_NE(messages.find("[error] 壁体底面における地盤反力値がマイナスになりました。    \n"
                            "支持力検討、地盤反力図の帳票作成をキャンセルします。  "),
              std::string::npos);
    EXPECT_TRUE(has_line(lines, "$0  VOK_HSJ2.PFM"));
    EXPECT_TRUE(has_line(lines, "02  -666.667"));
    EXPECT_EQ(lines.back(), "10   1.667");
    for (const std::string &l : lines) {
        EXPECT_EQ(l.find("$M3"), std::string::npos);
        EXPECT_EQ(l.find("VOK_HSJ4"), std::string::npos);
        EXPECT_NE(l, "03  OK");
    }
    // The work area carries no reaction: every result file reads 0 for the
    // intensities and the width, as for the sections; x and e show where the
    // resultant lies.
    EXPECT_EQ(area.p1, 0.0);
    EXPECT_EQ(area.p2, 0.0);
    EXPECT_EQ(area.b, 0.0);
    EXPECT_EQ(area.q, 0.0);
    EXPECT_NEAR(area.x, -1.0, 1e-9);
    EXPECT_NEAR(area.e, 6.0, 1e-9);
    EXPECT_EQ(area.reaction_case, 1);
    EXPECT_EQ(area.computed, 1);
    EXPECT_EQ(area.theta, 0.0);

    // An upward resultant (V = -1000, x = -2000/-1000 = 2, e = 3 > 10/6):
    // the triangle formula gives P1 = (-1000/2) x 2/3 = -333.334 and the
    // variant is cancelled the same way.
    set_loads(-1000, 300, -2000, 0, 10);
    area = BearingWork{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), -1);
    testing::internal::GetCapturedStderr();
    lines = close_report();
    EXPECT_TRUE(has_line(lines, "02  -333.334"));
    for (const std::string &l : lines) EXPECT_EQ(l.find("VOK_HSJ4"), std::string::npos);
    EXPECT_EQ(area.p1, 0.0);
}

TEST_F(BaseReaction, ResultantAHairInsideTheToeIsOut) {
    // x = 4/1000 = 0.004, e = 4.996 > 10/6: P1 = (1000/0.004) x 2/3 =
    // 166666.667, far over the allowable 500: the check stands, OUT.
    section_count = 0;
    safety_factors.toe_pressure[0] = 500.0;
    set_loads(1000, 300, 1004, 1000, 10);
    EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), 0);
    std::vector<std::string> lines = close_report();
    EXPECT_NEAR(area.p1, 166666.667, 1e-6);
    EXPECT_TRUE(has_line(lines, "00  166666.667"));
    EXPECT_TRUE(has_line(lines, "02  ＞"));
    EXPECT_TRUE(has_line(lines, "03  OUT"));
}

TEST_F(BaseReaction, ResultantAtTheEdgeCancelsWithoutInfinity) {
    const struct {
        const char *what;
        int mode;
        double m;
    } rows[] = {
        // x = 0 at the toe: the triangle 3x would have no width.
        {"at the toe", 0, 0.0},
        // x = 12 = B at the heel, mirrored: x' = B - x = 0 (no warning at x = B).
        {"at the heel", 1, 14400.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ecc_reaction_mode = row.mode;
        set_loads(1200, 100, row.m, 0, 12);
        area = BearingWork{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), -1);
        std::string messages = testing::internal::GetCapturedStderr();
        std::vector<std::string> lines = close_report();
        EXPECT_EQ(messages.find("[Warning]"), std::string::npos);
        EXPECT_NE(messages.find("地盤反力の作用幅が 0 になりました"), std::string::npos);
        EXPECT_EQ(area.b, 0.0);
        EXPECT_EQ(area.p1, 0.0);
        EXPECT_TRUE(std::isfinite(area.q) && std::isfinite(area.width_eff) && std::isfinite(area.x_eff));
        for (const std::string &l : lines) {
            EXPECT_EQ(l.find("inf"), std::string::npos);
            EXPECT_EQ(l.find("nan"), std::string::npos);
            EXPECT_EQ(l.find("VOK_HSJ4"), std::string::npos);
        }
    }
}

TEST_F(BaseReaction, NoVerticalForceCancels) {
    // An earlier case's effective reaction must not remain in the cancelled variant.
    area.x_eff = 4.333;
    area.q = 173.09;
    area.width_eff = 8.666;
    area.e_reaction = 0.667;
    set_loads(0, 100, 500, 200, 10);
    testing::internal::CaptureStderr();
    EXPECT_EQ(calc_base_reaction(&area, 0, open_report()), -1);
    std::string messages = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines = close_report();
    EXPECT_NE(messages.find("[error] 壁体底面に作用する鉛直力が 0 のため"), std::string::npos);
    EXPECT_EQ(area.computed, 1);
    EXPECT_TRUE(has_line(lines, "02     0.000"));
    EXPECT_EQ(area.b, 0.0);
    EXPECT_EQ(area.x_eff, 0.0);
    EXPECT_EQ(area.q, 0.0);
    EXPECT_EQ(area.width_eff, 0.0);
    EXPECT_EQ(area.e_reaction, 0.0);
}

TEST_F(BaseReaction, ZeroBottomWidthStops) {
    set_loads(1200, 0, 7200, 0, 0.0);
    EXPECT_EXIT(calc_base_reaction(&area, 0, open_report()), ::testing::ExitedWithCode(1),
                "底面幅が計算できません。処理を中止します。");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    // The width is tested first: without a vertical force the variant would
    // be cancelled and the run go on, but a bottom of no width still stops it.
    remove("mode.flg");
    set_loads(0, 100, 500, 200, 0.0);
    EXPECT_EXIT(calc_base_reaction(&area, 0, open_report()), ::testing::ExitedWithCode(1),
                "底面幅が計算できません。処理を中止します。");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(BaseReaction, ResultantBehindTheBaseAsks) {
    // x = 15600/1200 = 13 > B = 12 under the reversed-eccentricity option.
    ecc_reaction_mode = 1;
    set_loads(1200, 0, 15600, 0, 12);
    BearingWork areas[2] = {};

    // Yes: the mirrored triangle goes on with x' = 12 - 13 = -1, so
    // P1 = (1200/-1) x 2/3 = -800 and the variant is cancelled; the run goes on.
    setenv("MSGBOX_ANSWERS", "yes", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_hsj_pdt(areas), 0);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("[Warning] 偏心位置が底面幅より後に位置します。\n"
                            "このまま偏心方向を逆にして計算する場合[はい]を、\n"
                            "等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
                            "  X=13.000 , B=12.000"),
              std::string::npos);
    EXPECT_NE(messages.find("地盤反力値がマイナスになりました"), std::string::npos);
    EXPECT_EQ(areas[0].reaction_case, 4);
    EXPECT_EQ(areas[0].p1, 0.0);  // cancelled: no reaction in the work area
    std::vector<std::string> report = read_utf8_lines("VOK070HSJ.PDT");
    EXPECT_TRUE(has_line(report, "02  -800.000"));
    EXPECT_EQ(report.back(), "$E");

    // No: the process ends at once with exit code 1 and no status file.
    remove("VOK070HSJ.PDT");
    setenv("MSGBOX_ANSWERS", "no", 1);
    EXPECT_EXIT(write_hsj_pdt(areas), ::testing::ExitedWithCode(1), "偏心位置が底面幅より後に位置します");
    EXPECT_FALSE(file_exists("mode.flg"));
    std::vector<std::string> partial = read_utf8_lines("VOK070HSJ.PDT");
    ASSERT_FALSE(partial.empty());
    EXPECT_NE(partial.back(), "$E");
}

}  // namespace
