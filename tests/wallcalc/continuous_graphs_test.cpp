// The continuous-calculation graphs: the nice-number axes, the report that
// places one graph per check point and variant, the curves and minima, and
// one graph byte for byte against a file checked by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/run_stamp.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/drawings/continuous_graphs.h"
#include "wallcalc/drawings/drawing_steps.h"

namespace {

struct AxisCase {
    const char *what;
    bool level;
    double a, b;  // factor: largest, smallest; level: first, last
    double step;
    int divisions;
    double bottom, top, units;
};

TEST(GraphAxes, NiceNumberStepsEncloseTheData) {
    const AxisCase cases[] = {
        // s 0.1: top (16 + 1) 0.1 = 1.7, low (10 + 0.001) 0.1 = 1.0001, 0.6999 > 5 x 0.1;
        // s 0.2: top (8 + 1) 0.2 = 1.8, low 1.0002, 0.7998 <= 4 x 0.2: 1.0 .. 1.8, 2800 / 0.8.
        {"sliding 1.05 .. 1.6", false, 1.6, 1.05, 0.2, 4, 1.0, 1.8, 3500.0},
        // s 0.1: top 0.1, low 0.0001, within 3 steps: -0.2 .. 0.1, 2800 / 0.3.
        {"a constant 0", false, 0.0, 0.0, 0.1, 3, -0.2, 0.1, 2800.0 / 0.3},
        // A negative factor rounds down, not toward zero. s 0.25: top (6 + 1)
        // 0.25 = 1.75, low (-1 + 0.001) 0.25 = -0.24975, 1.99975 > 5 x 0.25;
        // s 0.5: top 2.0, low -0.4995, 2.4995 <= 5 x 0.5: -0.5 .. 2.0, 2800 / 2.5.
        {"factors -0.15 .. 1.5", false, 1.5, -0.15, 0.5, 5, -0.5, 2.0, 1120.0},
        // 0.000 counts as below zero: s 1 gives top (2 + 1) = 3, low -(0 + 1) = -1,
        // 4 steps (s 0.5: 2.5 + 0.5 = 3.0 > 2.5); 2000 / 4.
        {"levels 0 .. +2", true, 0.0, 2.0, 1.0, 4, -1.0, 3.0, 500.0},
        // Away from zero the low end would be +1.0, above +0.5; it moves down to
        // the step below +0.5. s 0.25: 2.25 - 0.5 = 1.75 > 5 x 0.25; s 0.5:
        // 2.5 - 0.5 = 2.0 <= 4 x 0.5: +0.5 .. +2.5, 2000 / 2.
        {"levels +0.5 .. +2", true, 0.5, 2.0, 0.5, 4, 0.5, 2.5, 1000.0},
        // A highest level of 0 would give the top -s; it moves up to +s.
        // s 0.5: 0.5 - (-2.5) = 3.0 > 2.5; s 1: 1 - (-3) = 4 <= 4 x 1: -3 .. +1.
        {"levels -2 .. 0", true, -2.0, 0.0, 1.0, 4, -3.0, 1.0, 500.0},
    };
    for (const AxisCase &c : cases) {
        GrpAxis a = c.level ? fit_level_axis(c.a, c.b) : fit_factor_axis(c.a, c.b);
        EXPECT_NEAR(a.step, c.step, 1e-12) << c.what;
        EXPECT_EQ(a.divisions, c.divisions) << c.what;
        EXPECT_NEAR(a.bottom, c.bottom, 1e-9) << c.what;
        EXPECT_NEAR(a.top, c.top, 1e-9) << c.what;
        EXPECT_NEAR(a.units, c.units, 1e-6) << c.what;
        if (c.level) {
            EXPECT_LE(a.bottom, c.a) << c.what;
            EXPECT_GE(a.top, c.b) << c.what;
        }
    }
}

class GraphRun : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        clear_condition_record();
        memset(check_points, 0, sizeof check_points);
        check_point_count = 2;
        check_points[0].y = 1.0;
        check_points[1].y = -12.0;
        point_label_mode = 0;
        snprintf(point_prefix, sizeof point_prefix, "%s", "Sec.");
        int stamp[6] = {26, 12, 17, 4, 5, 6};
        for (int i = 0; i < 6; i++) run_stamp[i] = stamp[i];
        memset(steps_, 0, sizeof steps_);
        trs_table = steps_;
        trs_count = 0;
    }
    void TearDown() override {
        trs_table = nullptr;
        trs_count = 0;
        clear_condition_record();
        ScratchFolder::TearDown();
    }
    // Step i at level z with the factors of both cases, both points and variants.
    void set_step(int i, double z, double slide0, double slide1, double turn0, double turn1) {
        TrsStep &t = steps_[i];
        t.level = z;
        for (int j = 0; j < 2; j++) {
            for (int v = 0; v < 2; v++) {
                t.fs_slide[0][j][v] = slide0;
                t.fs_slide[1][j][v] = slide1;
                t.fs_turn[0][j][v] = turn0;
                t.fs_turn[1][j][v] = turn1;
            }
        }
        if (i + 1 > trs_count) trs_count = i + 1;
    }
    // Lines of the curves between two steps: "%2d %2d" for type and weight.
    static int connecting_lines(const std::string &name) {
        std::vector<std::string> lines = read_crlf_lines(name);
        std::regex curve("^L( +-?[0-9]+){4}  [01]  2$");
        int n = 0;
        for (const std::string &l : lines) n += std::regex_match(l, curve) ? 1 : 0;
        return n;
    }
    TrsStep steps_[4];
};

TEST_F(GraphRun, ReportPlacesOneGraphPerPointAndVariant) {
    stability_with_wall_surch = 1;
    set_step(0, 0.0, 1.6, 1.05, 2.0, 1.5);
    set_step(1, 1.0, 1.4, 1.1, 2.2, 1.4);
    write_trsg_pdt();
    std::vector<std::string> lines = read_utf8_lines("VOKTRSG.PDT");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "連続計算結果グラフ");
    EXPECT_EQ(lines[2], "$N0 連続計算結果グラフ");
    const std::string blanks(18, ' ');
    EXPECT_EQ(lines[3], "$1" + blanks + "M_GRP000.PZK");
    EXPECT_EQ(lines[4], "$0" + blanks + "M_GRP010.PZK");
    EXPECT_EQ(lines[5], "$1" + blanks + "M_GRP001.PZK");
    EXPECT_EQ(lines[6], "$0" + blanks + "M_GRP011.PZK");
    EXPECT_EQ(lines[7], "$E");
    for (const char *name : {"M_GRP000.PZK", "M_GRP010.PZK", "M_GRP001.PZK", "M_GRP011.PZK"}) {
        EXPECT_TRUE(pzk_is_valid(name));
        // Four series, each joined once between its two steps, every curve
        // whole. The overturning ordinary minimum 2.000 at level 0 (y 2020)
        // shares its point (x 2550) with the sliding ordinary 1.6 there;
        // before the point its label "2.000" (150 long) at 2550 - 6 x 30 =
        // 2370 inks 2370..2520 by 1960..2020, and the sliding curve leaves the
        // point up to the left for (1849, 1020), 0.701 across a unit up: at
        // the label's top it passes 2550 - 60 x 0.701 = 2507.9, through the
        // ink; after the point the overturning curve leaves up to the right
        // for (3110, 1020), 0.56 a unit, through 2550 + 33.6 at 1960. The label
        // keeps off the curve: a quarter of its height up (ink from 1945, the
        // curve at 2497.4 there) or down (ink from 1975, the curve at 2518.4)
        // it still lies on it; a quarter further from the point, at 2355, its
        // ink ends at 2505, short of the curve at its top: there it stands,
        // underlined from the point.
        EXPECT_EQ(connecting_lines(name), 4) << name;
        std::vector<std::string> lines = read_crlf_lines(name);
        auto at = std::find(lines.begin(), lines.end(), "K 2355 2020   60   60    0 2");
        ASSERT_TRUE(lines.end() - at >= 3) << name;
        EXPECT_EQ(std::vector<std::string>(at, at + 3),
                  (std::vector<std::string>{"K 2355 2020   60   60    0 2", "2.000", "L 2550 2020 2355 2020 0 2"}))
            << name;
    }
    std::vector<std::string> graph = read_utf8_lines("M_GRP011.PZK");
    EXPECT_TRUE(has_line(graph, "検討点 b (-12.000m)   壁体上の上載荷重を考慮した場合"));
}

TEST_F(GraphRun, WithoutTheSurchargeVariantOnlyVariantZeroIsDrawn) {
    stability_with_wall_surch = 0;
    point_label_mode = 1;
    set_step(0, 0.0, 1.6, 1.05, 2.0, 1.5);
    write_trsg_pdt();
    std::vector<std::string> lines = read_utf8_lines("VOKTRSG.PDT");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "$E");
    EXPECT_FALSE(file_exists("M_GRP001.PZK"));
    // A single step: its markers and no connecting line.
    EXPECT_EQ(connecting_lines("M_GRP000.PZK"), 0);
    std::vector<std::string> graph = read_utf8_lines("M_GRP010.PZK");
    EXPECT_TRUE(has_line(graph, "Sec.2 (-12.000m)   壁体上の上載荷重を考慮しない場合"));
}

TEST_F(GraphRun, NoStudiedLevelWritesNoReport) {
    trs_count = 0;
    write_trsg_pdt();
    EXPECT_FALSE(file_exists("VOKTRSG.PDT"));
    EXPECT_FALSE(file_exists("M_GRP000.PZK"));
}

TEST_F(GraphRun, EqualMinimaTakeTheLowerLevel) {
    stability_with_wall_surch = 0;
    set_step(0, -0.5, 1.2, 1.1, 2.0, 1.5);
    set_step(1, 0.5, 1.2, 1.1, 2.0, 1.5);
    set_step(2, 1.5, 1.3, 1.0, 1.9, 1.6);
    write_trsg_pdt();
    std::vector<std::string> graph = read_utf8_lines("M_GRP000.PZK");
    // Legend rows in series order: sliding ordinary 1.2 at -0.5 (the first of
    // two), sliding seismic 1.0 at +1.5, overturning ordinary 1.9 at +1.5,
    // overturning seismic 1.5 at -0.5 (the first of two).
    std::vector<std::string> levels;
    for (size_t i = 0; i < graph.size(); i++) {
        if (graph[i].rfind("   W.L.=", 0) == 0) levels.push_back(graph[i]);
    }
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0], "   W.L.= -0.500");
    EXPECT_EQ(levels[1], "   W.L.= +1.500");
    EXPECT_EQ(levels[2], "   W.L.= +1.500");
    EXPECT_EQ(levels[3], "   W.L.= -0.500");
    EXPECT_TRUE(has_line(graph, "   Min =  1.200"));
    EXPECT_TRUE(pzk_is_valid("M_GRP000.PZK"));
}

TEST_F(GraphRun, PositiveLevelsStayInsideTheDataBox) {
    stability_with_wall_surch = 0;
    set_step(0, 0.5, 1.6, 1.05, 2.0, 1.5);
    set_step(1, 1.0, 1.4, 1.1, 2.2, 1.4);
    set_step(2, 2.0, 1.3, 1.2, 2.4, 1.3);
    write_trsg_pdt();
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GRP000.PZK", &d));
    // Axis +0.5 .. +2.5 over 2000 units: +0.5 at the box's bottom edge 2520.
    for (const PzkCommand &c : pzk_commands(d, 'A')) {
        EXPECT_GE(c.fields[1], 520) << "line " << c.line;
        EXPECT_LE(c.fields[1], 2520) << "line " << c.line;
    }
}

TEST_F(GraphRun, GraphMatchesTheCheckedFile) {
    stability_with_wall_surch = 0;
    set_step(0, 0.0, 1.6, 1.05, 2.0, 1.5);
    set_step(1, 0.5, 1.5, 1.08, 2.1, 1.45);
    set_step(2, 1.0, 1.4, 1.1, 2.2, 1.4);
    set_step(3, 1.8, 1.3, 1.2, 2.4, 1.3);
    write_trsg_pdt();
    EXPECT_TRUE(pzk_is_valid("M_GRP000.PZK"));
    std::string golden = read_bytes(std::string(FIXTURE_DIR) + "/drawings/M_GRP000.PZK");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(read_bytes("M_GRP000.PZK"), golden);
}

// Two sliding minima at one level a hair apart. Levels +0.25 .. +1.75: the
// level axis 0 .. +2 (s 0.5: the low end +0.5 lies above +0.25 and moves down
// to 0), 1000 units a metre, +1.75 at y 2520 - 1750 = 770. Sliding factors
// 1.29 .. 1.6: s 0.1, top 1.7, low 1.2001, five steps, 5600 units each; 1.30
// at 450 + trunc(0.1 x 5600) = 1009 (0.09999... x 5600 truncates to 559),
// 1.29 at 450 + 503 = 953. The ordinary minimum's label "1.300" (150 long)
// before its point, at 1009 - 6 x 30 = 829, would ink 829..979 by 710..770
// over the seismic point's marker (943..963 by 760..780): it stands after
// its point, at 1009 + 30 = 1039, its underline from 1009 to 1189. The
// seismic one's before its point, at 953 - 180 = 773 (773..923), clears its
// own marker by 20 and every text and line: it stays there, underlined from
// 953 to 773, with no leader. The overturning minima are 1.6 and 2.0 at
// +0.25 (y 2270), on the axis 1.6 .. 2.4 (s 0.2: 2.4 / 0.2 truncates to 11,
// top 2.4; four steps, 3500 units each). The ordinary one stands clear; the
// seismic one, 1.6, lies on the left edge of the box (x 450), where a label
// before it would start at 270, outside the box: it stands after the point,
// at 450 + 30 = 480, where its ink 480..630 by 2210..2270 lies on its own
// curve, which leaves the point up to the right for 1.8 at +1.0 (450 + 699,
// y 1520), 0.932 across a unit up: 505.9 at the ink's top. A curve is drawn
// whole, so the label moves a quarter of its height (15) at a time, the
// nearest first: up 15 the curve passes 519.9 at the top, down 15 it passes
// 491.9 at the top (2225), right 15 it still passes 505.9; right and down
// 15, at (495, 2285), the ink starts past 491.9 and the curve ends at the
// point above the ink's foot: there it stands, its underline from the
// point's x at its own level, 450 to 645, and a leader up to the point.
TEST_F(GraphRun, MinimaAtOneLevelStandApart) {
    stability_with_wall_surch = 0;
    set_step(0, 0.25, 1.6, 1.5, 2.0, 1.6);
    set_step(1, 1.0, 1.5, 1.4, 2.2, 1.8);
    set_step(2, 1.75, 1.30, 1.29, 2.4, 2.0);
    write_trsg_pdt();
    std::vector<std::string> lines = read_crlf_lines("M_GRP000.PZK");
    auto at = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line); };
    auto first = at("K 1039  770   60   60    0 2");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 3),
              (std::vector<std::string>{"K 1039  770   60   60    0 2", "1.300", "L 1009  770 1189  770 0 2"}));
    auto second = at("K  773  770   60   60    0 2");
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(std::vector<std::string>(second, second + 4),
              (std::vector<std::string>{"K  773  770   60   60    0 2", "1.290", "L  953  770  773  770 0 2",
                                        "K 1669 2270   60   60    0 2"}));
    auto third = at("K  495 2285   60   60    0 2");
    ASSERT_NE(third, lines.end());
    EXPECT_EQ(std::vector<std::string>(third, third + 4),
              (std::vector<std::string>{"K  495 2285   60   60    0 2", "1.600", "L  450 2285  645 2285 0 2",
                                        "L  450 2270  450 2285 0 2"}));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_GRP000.PZK", &d));
    EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
    EXPECT_EQ(read_bytes("M_GRP000.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/drawings/M_GRP000_minima_apart.PZK"));
}

}  // namespace
