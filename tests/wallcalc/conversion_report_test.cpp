// The conversion sections of the earth-pressure report: the layer ends they
// show, the surcharge runs cut to the conversion width (also far more runs
// than a fixed table would hold), the angle split with its carry, and the
// embankment-load blocks from the stored conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "earth_pressure_fixture.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/loads/earth_pressure_records.h"

namespace {

// Surface runs held by the test; the run's own arrays are put back after it.
class ConversionReport : public EarthPressureTest {
protected:
    void SetUp() override {
        EarthPressureTest::SetUp();
        kept_ = jsk_runs;
        jsk_runs.n = 0;
    }
    void TearDown() override {
        jsk_runs = kept_;
        EarthPressureTest::TearDown();
    }
    // Runs (xs, xe, q) on a level ground at +2.0.
    void set_runs(const std::vector<std::vector<double>> &runs) {
        xs_.clear();
        xe_.clear();
        y_.clear();
        q_.clear();
        for (const auto &r : runs) {
            xs_.push_back(r[0]);
            xe_.push_back(r[1]);
            q_.push_back(r[2]);
            y_.push_back(2.0);
        }
        jsk_runs.n = static_cast<int>(runs.size());
        jsk_runs.xs = xs_.data();
        jsk_runs.xe = xe_.data();
        jsk_runs.ys = y_.data();
        jsk_runs.ye = y_.data();
        jsk_runs.q = q_.data();
    }

    SurchargeRuns kept_;
    std::vector<double> xs_, xe_, y_, q_;
};

// Lines a writer adds to a scratch report, in UTF-8.
std::vector<std::string> report_lines(int (*writer)(FILE *)) {
    FILE *f = fopen("section.txt", "wb");
    writer(f);
    fclose(f);
    std::vector<std::string> lines;
    FILE *in = fopen("section.txt", "rb");
    char buf[512];
    while (fgets(buf, sizeof buf, in) != nullptr) {
        std::string s = buf;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        lines.push_back(cp932_to_utf8(s));
    }
    fclose(in);
    return lines;
}

// Wall back (10, +2) - (10, 0) - (10.5, 0) - (10.5, -4): the step at 0 is a
// layer of no thickness. Failure angles 55, (none), 60.5 degrees.
void stepped_wall_back(void) {
    set_wall_back(0, {10, 10, 10.5, 10.5}, {2, 0, 0, -4}, 0, -4);
    d[0].zeta[0][1] = 55.0;
    d[0].zeta[2][1] = 60.5;
}

TEST_F(ConversionReport, SurchargeBlocksPerLayerEndWithRunsCutToTheWidth) {
    stepped_wall_back();
    // Conversion ends as the step left them: layer end 1 reaches the top level
    // at x 12, layer end 3 at x 15; the loads it used 17.5 and 13.
    d[0].x_end[0] = 12.0;
    d[0].w[0][1] = 17.5;
    d[0].x_end[2] = 15.0;
    d[0].w[2][1] = 13.0;
    // Runs: 0 to 10.5 at 10, 10.5 to 13 at 20, 13 open at 5.
    set_runs({{0, 10.5, 10}, {10.5, 13, 20}, {13, 999, 5}});
    std::vector<std::string> l = report_lines(write_jsk_report);
    // End 1 (X0 10, X1 12): 10 x (10.5 - 10) = 5 and 20 x (12 - 10.5) = 30;
    // B = 2, sum 35, w = 17.5. End 3 (X1 15): 5, 20 x 2.5 = 50, 5 x 2 = 10;
    // B = 5, sum 65, w = 13. The empty layer gets no block and no table row;
    // the reservations count it: 1 + 9 + 2 and 3 + 9 + 3.
    std::vector<std::string> want = {
        "$M2 上載荷重の算定",
        "$0  VOK_JK00.PFM    VOK_JK00.PZK",
        "$R  12",
        "$0  3行.PFM",
        "02    a点 <  -4.000m 面 >   土層レベル[  +0.000m]",
        "$2  VOK_JK02.PFM",
        "$H  VOK_JK02.PFM",
        "$0  VOK_JK03.PFM",
        "01    1",
        "02    +0.000m",
        "03   55° 0′ 0.00″",
        "$H  ",
        "$0  1行.PFM",
        "$0  VOK_JK05.PFM",
        "$H  VOK_JK05.PFM",
        "$0  VOK_JK06.PFM",
        "00    1",
        "01    10.000",
        "02    0.50000",
        "03      5.0000",
        "$0  VOK_JK06.PFM",
        "00    2",
        "01    20.000",
        "02    1.50000",
        "03     30.0000",
        "$0  VOK_JK07.PFM",
        "00    2.00000",
        "01     35.0000",
        "02     17.5000",
        "$H  ",
        "$R  15",
        "$0  3行.PFM",
        "02    a点 <  -4.000m 面 >   土層レベル[  -4.000m]",
        "$2  VOK_JK02.PFM",
        "$H  VOK_JK02.PFM",
        "$0  VOK_JK03.PFM",
        "01    1",
        "02    +0.000m",
        "03   55° 0′ 0.00″",
        "$0  VOK_JK03.PFM",
        "01    3",
        "02    -4.000m",
        "03   60°30′ 0.00″",
        "$H  ",
        "$0  1行.PFM",
        "$0  VOK_JK05.PFM",
        "$H  VOK_JK05.PFM",
        "$0  VOK_JK06.PFM",
        "00    1",
        "01    10.000",
        "02    0.50000",
        "03      5.0000",
        "$0  VOK_JK06.PFM",
        "00    2",
        "01    20.000",
        "02    2.50000",
        "03     50.0000",
        "$0  VOK_JK06.PFM",
        "00    3",
        "01     5.000",
        "02    2.00000",
        "03     10.0000",
        "$0  VOK_JK07.PFM",
        "00    5.00000",
        "01     65.0000",
        "02     13.0000",
        "$H  ",
    };
    EXPECT_EQ(l, want);
}

TEST_F(ConversionReport, TwentyRunsOverOneWidthAllGetTheirRow) {
    // Twenty runs of 0.25 m from x 10 to 15 at 1, 2, ... 20 kN/m2: the sum is
    // 0.25 x (1 + ... + 20) = 0.25 x 210 = 52.5, over B = 5.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 60.0;
    d[0].x_end[0] = 15.0;
    d[0].w[0][1] = 10.5;
    std::vector<std::vector<double>> runs;
    for (int k = 0; k < 20; k++) runs.push_back({10 + 0.25 * k, 10.25 + 0.25 * k, k + 1.0});
    set_runs(runs);
    std::vector<std::string> l = report_lines(write_jsk_report);
    int rows = 0;
    for (const std::string &s : l) rows += s == "$0  VOK_JK06.PFM";
    EXPECT_EQ(rows, 20);
    EXPECT_TRUE(std::find(l.begin(), l.end(), "$R  30") != l.end());  // 1 + 9 + 20
    EXPECT_TRUE(std::find(l.begin(), l.end(), "00   20") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), "01     52.5000") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), "02     10.5000") != l.end());
}

TEST_F(ConversionReport, FailureLineInFrontOfTheWallBackCutsNoPiece) {
    // The step found the failure line at the top level in front of the wall
    // back (x 9 < 10) and used no load: no piece, no width, w 0.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 60.0;
    d[0].x_end[0] = 9.0;
    set_runs({{0, 999, 10}});
    std::vector<std::string> l = report_lines(write_jsk_report);
    for (const std::string &s : l) EXPECT_NE(s, "$0  VOK_JK06.PFM");
    EXPECT_TRUE(std::find(l.begin(), l.end(), "00    0.00000") != l.end());
    EXPECT_TRUE(std::find(l.begin(), l.end(), "02      0.0000") != l.end());
}

TEST_F(ConversionReport, RulesChooseTheLayerEnds) {
    check_point_count = 2;
    set_wall_back(0, {10, 10, 10}, {2, 0, -2}, 0, -2);
    set_wall_back(1, {10, 10, 10, 10}, {2, 0, -2, -4}, 0, -4);
    struct Case {
        int rule;
        std::vector<std::vector<int>> ends;
    } cases[] = {
        {0, {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}}},
        {1, {{0, 2}, {1, 3}}},
        {2, {{1, 3}}},
    };
    for (const Case &c : cases) {
        surch_w_rule = c.rule;
        std::vector<std::vector<int>> got;
        for (const ConversionEnd &e : select_conversion_ends()) got.push_back({e.point, e.end});
        EXPECT_EQ(got, c.ends) << "rule " << c.rule;
    }
}

TEST_F(ConversionReport, LowestPlaneRuleWritesNoLabelAndSeismicAnglesComeFromTheTrace) {
    // Rule 2, seismic case: the angle of the layer on the failure line from
    // the layer end, stored in radians: 0.9 rad = 51.5662016 degrees =
    // 51 deg 33.97210 min = 51 deg 33 min 58.33 s.
    surch_w_rule = 2;
    seismic_index = 1;
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 40.0;
    d[0].zeta_tab[0][0] = 0.9;
    d[0].x_end[0] = 12.0;
    set_runs({});
    std::vector<std::string> l = report_lines(write_jsk_report);
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[1], "$0  VOK_JK01.PFM    VOK_JK01.PZK");
    EXPECT_EQ(l[3], "$0  3行.PFM");
    EXPECT_EQ(l[4], "$2  VOK_JK02.PFM");
    EXPECT_EQ(l[9], "03   51°33′58.33″");
}

TEST(AngleSplit, CarriesSecondsThatShowAsSixty) {
    struct Case {
        double deg;
        int d, m;
        const char *s;
    } cases[] = {
        {30.0, 30, 0, "0.00"},
        {30.5, 30, 30, "0.00"},
        // 0.3456 x 60 = 20.736 -> 20 min; 0.736 x 60 = 44.16 s.
        {12.3456, 12, 20, "44.16"},
        // 0.9999999 x 60 = 59.999994 -> 59 min; 0.999994 x 60 = 59.99964 s,
        // which shows as 60.00: one minute more, and 60 minutes a degree more.
        {29.9999999, 30, 0, "0.00"},
        // 0.0166666 deg = 0.999996 min -> 0 min, 59.99976 s -> 1 min 0.00 s.
        {45.0166666, 45, 1, "0.00"},
        {NAN, 0, 0, "0.00"},
        {INFINITY, 0, 0, "0.00"},
    };
    for (const Case &c : cases) {
        int d, m;
        double s;
        split_angle(c.deg, &d, &m, &s);
        char shown[32];
        snprintf(shown, sizeof shown, "%.2f", s);
        EXPECT_EQ(d, c.d) << c.deg;
        EXPECT_EQ(m, c.m) << c.deg;
        EXPECT_STREQ(shown, c.s) << c.deg;
    }
}

TEST_F(ConversionReport, EmbankmentBlockShowsTheStoredConversion) {
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 60.0;
    MrdConv &c = mrd_conv[0][0][1];
    c.m = 1;
    c.q[0] = 10.0;
    c.b[0] = 3.0;
    c.qb[0] = 30.0;
    c.sum_qb = 30.0;
    // One triangle (10, 2), (13, 2), (10, 4): terms (x[i-1] - x[i+1]) z[i]:
    // (10 - 13) 2 = -6, (10 - 10) 2 = 0, (13 - 10) 4 = 12; sum 6, area 3;
    // weight 3 x 18 = 54; w = (54 + 30) / 3.5 = 24.
    c.npoly = 1;
    c.npts[0] = 3;
    double xs[] = {10, 13, 10}, zs[] = {2, 2, 4}, ts[] = {-6, 0, 12};
    for (int v = 0; v < 3; v++) {
        c.x[0][v] = xs[v];
        c.z[0][v] = zs[v];
        c.terms[0][v] = ts[v];
    }
    c.aux[0] = 6.0;
    c.area[0] = 3.0;
    c.gam[0] = 18.0;
    c.area_gam[0] = 54.0;
    c.sum_area_gam = 54.0;
    c.width = 3.5;
    c.w = 24.0;
    std::vector<std::string> l = report_lines(write_mrd_report);
    std::vector<std::string> want = {
        "$M2 上載荷重の算定",
        "$0  VOK_MR00.PFM    VOK_JK00.PZK",
        "$R  5",
        "$0  3行.PFM",
        "02    a点 <  -4.000m 面 >   土層レベル[  -4.000m]",
        "$2  VOK_JK02.PFM",
        "$H  VOK_JK02.PFM",
        "$0  VOK_JK03.PFM",
        "01    1",
        "02    -4.000m",
        "03   60° 0′ 0.00″",
        "$H  ",
        "$R  6",
        "$0  2行.PFM",
        "01     (上載荷重の換算)",
        "$2  VOK_MR10.PFM",
        "$H  VOK_MR10.PFM",
        "$0  VOK_MR11.PFM",
        "01    10.000",
        "02    3.00000",
        "03     30.0000",
        "$0  VOK_MR12.PFM",
        "01     30.0000",
        "$H  ",
        "$R  8",
        "$0  2行.PFM",
        "01     (土荷重の換算)",
        "$2  VOK_MR02.PFM",
        "$H  VOK_MR02.PFM",
        "$0  VOK_MR03.PFM",
        "01    1",
        "02   10.0000",
        "03    2.0000",
        "04       -6.00000000",
        "$0  VOK_MR03.PFM",
        "02   13.0000",
        "03    2.0000",
        "04        0.00000000",
        "$0  VOK_MR03.PFM",
        "02   10.0000",
        "03    4.0000",
        "04       12.00000000",
        "$0  VOK_MR05.PFM",
        "01        6.00000000",
        "02       3.000000000",
        "$H  ",
        "$R  5",
        "$0  1行.PFM",
        "$2  VOK_MR06.PFM",
        "$H  VOK_MR06.PFM",
        "$0  VOK_MR07.PFM",
        "01    1",
        "02       3.000000000",
        "03    18.000",
        "04     54.0000",
        "$0  VOK_MR08.PFM",
        "01     54.0000",
        "$H  ",
        "$0  2行.PFM",
        "01     (換算後の等分布荷重)",
        "$2  VOK_MR09.PFM",
        "01     54.0000",
        "02     30.0000",
        "03    3.5000",
        "04     24.0000",
    };
    EXPECT_EQ(l, want);
}

TEST_F(ConversionReport, EmbankmentWithNothingToConvertSaysSo) {
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 60.0;
    mrd_conv[0][0][1].width = 2.0;
    std::vector<std::string> l = report_lines(write_mrd_report);
    std::vector<std::string> tail(l.begin() + 12, l.end());
    std::vector<std::string> want = {
        "$0  3行.PFM",  "01     (上載荷重の換算)", "02       上載荷重は作用しない",
        "$0  3行.PFM",  "01     (土荷重の換算)",   "02       土荷重は作用しない",
        "$0  2行.PFM",  "01     (換算後の等分布荷重)", "$2  VOK_MR09.PFM",
        "01      0.0000", "02      0.0000",        "03    2.0000",
        "04      0.0000",
    };
    EXPECT_EQ(tail, want);
}

}  // namespace
