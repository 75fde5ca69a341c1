// The input-conditions report and the two result summaries: their layouts
// for one small case, the tables the conditions choose, the cases listed,
// the form sets of the tabular summary and the drawn table's positions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "result_records.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/result_files.h"

namespace {

using Summaries = ScratchFolder;

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// H.W.L. 1.8, L.W.L. 0, R.W.L. 0.6; uniform surcharge 10 / 5 kN/m2; a sandy
// and a cohesive section; all four cases.
void set_conditions(void) {
    reset_result_records();
    wall_crown_y = 2.5;
    wall_bottom_y = -10.0;
    water_levels[0] = 1.8;
    water_levels[1] = 0.0;
    water_levels[2] = 0.6;
    surcharge_zones.x_from[0] = 10.0;
    surcharge_zones.x_to[0] = 999.0;
    surcharge_zones.q[0][0] = 10.0;
    surcharge_zones.q[0][1] = 5.0;
    surcharge_zones.q[0][4] = 7.5;
    dyn_water_applicable = 1;
    seismic_coeffs[0] = 0.15;
    seismic_coeffs[2] = 0.2;
    design_standard = 1;
    safety_factors.sliding[0] = 1.2;
    safety_factors.sliding[1] = 1.0;
    safety_factors.overturning[0] = 1.2;
    safety_factors.overturning[1] = 1.1;
    safety_factors.bearing_sand[0] = 2.5;
    safety_factors.bearing_sand[1] = 1.5;
    safety_factors.bearing_clay[0] = 1.5;
    safety_factors.bearing_clay[1] = 1.25;
    section_count = 2;
    ground_sections[0].ground_type = 1;
    ground_sections[1].ground_type = 3;
    for (int k = 0; k < 4; k++) case_switches[k] = 1;
}

TEST_F(Summaries, InputConditionsReportOfTheRun) {
    set_conditions();
    EXPECT_EQ(write_skj_pdt(), 0);
    EXPECT_EQ(read_text_utf8("VOK00SKJ.PDT"),
              "入力条件\n"
              "  26   1   2   3   4   5        SAMPLE\n"
              "$M0 設計条件\n"
              "$0  2行.PFM\n"
              "$M1 形状寸法\n"
              "$0  2行.PFM\n"
              "01   壁体天端高                                                  2.500 (m)\n"
              "$0  5行.PFM\n"
              "01   壁体底面高                                                -10.000 (m)\n"
              "$M1 潮　位\n"
              "$0  2行.PFM\n"
              "01   H.W.L.                                                      1.800 (m)\n"
              "$0  5行.PFM\n"
              "01   L.W.L.                                                      0.000 (m)\n"
              "$M1 残留水位\n"
              "$0  5行.PFM\n"
              "01   R.W.L.                                                      0.600 (m)\n"
              "$M1 上載荷重\n"
              "$0  5行.PFM\n"
              "00                                                     常  時   地震時\n"
              "01                                                     (kN/m$U2$Z)  (kN/m$U2$Z)\n"
              "02                                                     10.000    5.000\n"
              "$M1 設計震度\n"
              "$0  2行.PFM\n"
              "01   地震時土圧用                                                0.150\n"
              "$0  5行.PFM\n"
              "01   地震時慣性力用                                              0.200\n"
              "$M1 安全率\n"
              "$0  3行.PFM\n"
              "00                                                常  時        地震時\n"
              "01   滑    動                                      1.200         1.000\n"
              "$0  2行.PFM\n"
              "00   転    倒                                      1.200         1.100\n"
              "$0  2行.PFM\n"
              "00   支 持 力(砂質土地盤)                          2.500         1.500\n"
              "$0  2行.PFM\n"
              "00   支 持 力(粘性土地盤)                          1.500         1.250\n"
              "$N1 検討条件図\n"
              "$1                  M_GZM00.PZK\n"
              "$1                  M_GZM10.PZK\n"
              "$1                  M_GZM20.PZK\n"
              "$1                  M_GZM30.PZK\n"
              "$E\n");
}

TEST_F(Summaries, PartialZonesAreListedByTheColumnsShown) {
    // Zone 0: only a seismic intensity; zone 1: only a wave-receding one.
    set_conditions();
    surch_partial_n = 1;
    surcharge_zones.q[0][0] = 0.0;
    surcharge_zones.q[0][4] = 0.0;
    surcharge_zones.x_from[1] = 20.0;
    surcharge_zones.x_to[1] = 30.0;
    surcharge_zones.q[1][4] = 8.0;
    dyn_water_applicable = 0;  // the ordinary column alone
    write_skj_pdt();
    std::string one = read_text_utf8("VOK00SKJ.PDT");
    EXPECT_TRUE(contains(one,
                         "$M1 上載荷重\n"
                         "$0  2行.PFM\n"
                         "00                                            作用位置         常  時\n"
                         "01                                               (m)           (kN/m2)\n"
                         "$0  1行.PFM\n"
                         "00                                         10.000～999.000      0.000\n"
                         "$2  2行.PFM\n"
                         "$M1 安全率\n"))
        << one;
    // Three columns: the wave-receding zone is listed too.
    dyn_water_applicable = 1;
    wave_conditions.receding_on = 1;
    write_skj_pdt();
    std::string three = read_text_utf8("VOK00SKJ.PDT");
    EXPECT_TRUE(contains(three, "00                            10.000～999.000    0.000    5.000    0.000\n"
                                "$0  1行.PFM\n"
                                "00                            20.000～ 30.000    0.000    0.000    8.000\n"
                                "$2  2行.PFM\n"))
        << three;
}

TEST_F(Summaries, RoadAndRiverStandardAndCaseSwitchesChooseTheFactorTable) {
    set_conditions();
    design_standard = 3;
    case_switches[1] = case_switches[3] = 0;
    wave_conditions.receding_on = 1;
    wave_conditions.tide_used[0] = 2;
    wave_conditions.tide_used[2] = 1;
    write_skj_pdt();
    std::string text = read_text_utf8("VOK00SKJ.PDT");
    EXPECT_TRUE(contains(text, "00                                                              常  時\n"
                               "01   滑    動                                                    1.200\n"
                               "$0  2行.PFM\n"
                               "00   転    倒                                                  |e|≦B/6\n"));
    // Only the switched-on cases and wave slots name their drawings.
    EXPECT_TRUE(contains(text, "$N1 検討条件図\n$1                  M_GZM00.PZK\n$1                  M_GZM20.PZK\n"
                               "$1                  M_GZM60.PZK\n$E\n"));
    // No ordinary and no seismic case: the seismic table.
    for (int k = 0; k < 4; k++) case_switches[k] = 0;
    write_skj_pdt();
    text = read_text_utf8("VOK00SKJ.PDT");
    EXPECT_TRUE(contains(text, "00                                                              地震時\n"
                               "01   滑    動                                                    1.000\n"
                               "$0  2行.PFM\n"
                               "00   転    倒                                                  |e|≦B/3\n"));
    EXPECT_FALSE(contains(text, "M_GZM00"));
}

// One computed ordinary case at L.W.L.: one check point at -10.0, one sandy
// section 1.5 m below it, single-layer backfill, no surcharge check.
void set_case_result(void) {
    set_conditions();
    check_point_count = 1;
    check_points[0].y = -10.0;
    section_count = 1;
    ground_sections[0].ds[0] = 1.5;
    backfill_single = 1;
    backfill.phi[0] = 30.0;
    backfill.gamma[0][0] = 18.0;
    backfill.gamma[0][1] = 10.0;
    backfill.gamma[0][2] = 20.0;
    CaseResult &r = case_results[0];
    r.index = 0;
    r.level = 0.0;
    r.hwl = 1.8;
    r.lwl = 0.0;
    r.rwl = 0.6;
    r.flags[0][0] = 1;
    const double force[5] = {100.5, 20.0, 5.5, 1200.0, -500.0}, moment[5] = {300.25, 150.0, 10.25, 6000.0, -2500.0};
    const int cols[5] = {COL_PH, COL_PV, COL_PW, COL_W, COL_FW};
    for (int j = 0; j < 5; j++) {
        r.force[cols[j]][0] = force[j];
        r.moment[cols[j]][0] = moment[j];
    }
    r.mu[0] = 0.6;
    r.sum_v[0][0] = 720.0;
    r.sum_h[0][0] = 106.0;
    r.sum_mv[0][0] = 3650.0;
    r.sum_mh[0][0] = 310.5;
    r.fs_slide[0][0] = 2.037;
    r.fs_turn[0][0] = 11.755;
    r.computed[0] = 1;
    r.p1[0] = 150.25;
    r.p2[0] = 50.75;
    r.b[0] = 10.0;
    r.e[0] = 0.5;
    r.x[0] = 4.5;
    r.theta[0] = 8.4;
    r.b1[0][0] = 12.0;
    r.p11[0][0] = 120.5;
    r.p21[0][0] = 40.25;
    r.qa1[0][0] = 600.125;
}

TEST_F(Summaries, TabularSummaryOfOneCase) {
    set_case_result();
    EXPECT_EQ(write_tzkek_pdt(), 0);
    // Five columns (PH, PV, PW, W, FW): the first form set; the sandy level
    // is Y - DS1 = -10.0 - 1.5 = -11.5.
    EXPECT_EQ(read_text_utf8("VOKTZKEK.PDT"),
              "結果一覧(表形式)\n"
              "  26   1   2   3   4   5        SAMPLE\n"
              "$N0 結果一覧表(表形式)\n"
              "$1  VOK_KE70.PFM\n"
              "00   潮  位                 裏込め材                \n"
              "01     H.W.L.  +1.800 (m)       φ = 30.00 (度)     \n"
              "02     L.W.L.  +0.000 (m)     飽和 = 20.00 (kN/m$U3$Z)  \n"
              "03     R.W.L.  +0.600 (m)     湿潤 = 18.00 (kN/m$U3$Z)  \n"
              "04                            水中 = 10.00 (kN/m$U3$Z)  \n"
              "05   設計震度   0.150      \n"
              "$0  VOK_KE01.PFM\n"
              "00   常  時   検討潮位：L.W.L.\n"
              "03  水平土圧\n43  PH\n04  鉛直土圧\n44  PV\n05  残留水圧\n45  PW\n06  壁体重量\n46  W\n07  浮力\n47  FW\n"
              "63  kN/m\n83  kN・m/m\n64  kN/m\n84  kN・m/m\n65  kN/m\n85  kN・m/m\n66  kN/m\n86  kN・m/m\n"
              "67  kN/m\n87  kN・m/m\n"
              "21  安全率\n"
              "81    1.200\n"
              "82    1.200\n"
              "$0  VOK_KE02.PFM\n"
              "00  -10.000 m 面\n"
              "03     100.500\n04      20.000\n05       5.500\n06    1200.000\n07    -500.000\n"
              "23     300.250\n24     150.000\n25      10.250\n26    6000.000\n27   -2500.000\n"
              "$0  VOK_KE03.PFM\n"
              "01  ΣV=720.000  ΣH=106.000  ΣMV=3650.000  ΣMH=310.500  μ=0.60\n"
              "02    2.037\n"
              "03   11.755\n"
              "$0  1行.PFM\n"
              "$0  VOK_KE52.PFM\n"
              "01   150.250\n02    50.750\n03   10.000\n04    0.500\n05    4.500\n06      8.4\n"
              "$0  VOK_KE61.PFM\n"
              "01  地盤支持力\n"
              "$0  VOK_KE64.PFM\n"
              "01    砂質土面(-11.500m)\n"
              "02     b' =  12.000 (m)\n"
              "03     P1'= 120.500 (kN/m$U2$Z)\n"
              "04     P2'=  40.250 (kN/m$U2$Z)\n"
              "05     qa = 600.125 (kN/m$U2$Z)\n"
              "$0  1行.PFM\n"
              "$E\n");
    // The CSV lists all nine load columns, Q and QH as 0 without the check.
    EXPECT_EQ(read_text_utf8("検討結果一覧.CSV"),
              "常  時    検討潮位：L.W.L.\n"
              "  潮  位                    裏込め材                \n"
              "    H.W.L.   +1.800 (m)         φ = 30.00 (度)     \n"
              "    L.W.L.   +0.000 (m)       飽和 = 20.00 (kN/m3)  \n"
              "    R.W.L.   +0.600 (m)       湿潤 = 18.00 (kN/m3)  \n"
              "                              水中 = 10.00 (kN/m3)  \n"
              "  設計震度    0.150        \n"
              "土圧H,土圧V,残留水圧,自重,浮力,慣性力,動水圧,波力,揚圧力,上載荷重V,上載荷重H,他外力V,他外力H,滑動,転倒\n"
              "\n"
              " -10.000 m 面\n"
              "100.500,20.000,5.500,1200.000,-500.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000\n"
              "300.250,150.000,10.250,6000.000,-2500.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000\n"
              "ΣV=720.000  ΣH=106.000  ΣMV=3650.000  ΣMH=310.500  μ=0.60,,,,,,,,,,,,,2.037,11.755\n"
              "\n"
              "  壁体底面反力\n"
              "    P1 = 150.250 (kN/m2)\n"
              "    P2 =  50.750 (kN/m2)\n"
              "     b =  10.000 (m)\n"
              "     e = 0.500 (m)\n"
              "     x = 4.500 (m)\n"
              "     θ=   8.4 (度)\n"
              "  地盤支持力\n"
              "   砂質土面(-11.500m)\n"
              "     b' =  12.000 (m)\n"
              "    P1' = 120.500 (kN/m2)\n"
              "    P2' =  40.250 (kN/m2)\n"
              "     qa = 600.125 (kN/m2)\n"
              "\n"
              "\n"
              "\n");
}

TEST_F(Summaries, ColumnCountChoosesTheFormSet) {
    // 5 columns in cases 0 and 2, 7 in the others; + 2 for the surcharge,
    // + 1 for each direction of the other forces.
    const struct {
        int k;
        bool surcharge, pk_v, pk_h;
        const char *form;
    } table[] = {
        {0, false, false, false, "VOK_KE01"}, {0, true, false, false, "VOK_KE01"},
        {2, true, true, false, "VOK_KE06"},   {3, false, true, true, "VOK_KE11"},
        {4, true, true, false, "VOK_KE16"},   {1, true, true, true, "VOK_KE21"},
    };
    for (const auto &row : table) {
        set_case_result();
        CaseResult r = case_results[0];
        case_results[0].index = -1;
        r.index = row.k;
        r.flags[0][1] = row.surcharge ? 1 : 0;
        r.force[COL_PK][0] = row.pk_v ? 5.0 : 0.0;
        r.moment[COL_PKH][0] = row.pk_h ? 0.001 : 0.0;  // a moment alone also counts
        case_results[row.k] = r;
        write_tzkek_pdt();
        std::string text = read_text_utf8("VOKTZKEK.PDT");
        std::string head = std::string("$0  ") + row.form + ".PFM\n";
        EXPECT_TRUE(contains(text, "05   設計震度   0.150      \n" + head)) << row.k << " " << row.form;
    }
}

TEST_F(Summaries, SeismicCaseWithEveryColumnFillsItsFields) {
    set_case_result();
    CaseResult r = case_results[0];
    case_results[0].index = -1;
    r.index = 1;
    r.flags[0][1] = 1;
    r.force[COL_WH][0] = 60.0;
    r.force[COL_PDW][0] = 30.0;
    r.force[COL_Q][0] = 12.5;
    r.moment[COL_QH][0] = 2.25;
    r.force[COL_PK][0] = 5.0;
    r.force[COL_PKH][0] = 4.0;
    r.sum_v[0][1] = 732.5;
    r.fs_slide[0][1] = 1.5;
    r.fs_turn[0][1] = 9.25;
    case_results[1] = r;
    write_tzkek_pdt();
    std::string text = read_text_utf8("VOKTZKEK.PDT");
    // Fields: 08/09 seismic inertia and dynamic water, 10/11 Q and QH, 12 PK,
    // 13 PKH; units for the eleven columns 63..73 and 83..93.
    EXPECT_TRUE(contains(text, "09  動水圧\n49  Pdw\n10  上載荷重\n30  (鉛直)\n50  Q\n11  上載荷重\n31  (水平)\n51  QH\n"
                               "12  他外力\n32  (鉛直)\n52  PK\n13  他外力\n33  (水平)\n53  PKH\n"));
    EXPECT_TRUE(contains(text, "73  kN/m\n93  kN・m/m\n21  安全率\n81    1.000\n82    1.100\n"));
    EXPECT_TRUE(contains(text, "08      60.000\n09      30.000\n28       0.000\n29       0.000\n"
                               "10      12.500\n30       0.000\n11       0.000\n31       2.250\n"
                               "12       5.000\n32       0.000\n13       4.000\n33       0.000\n"));
    EXPECT_TRUE(contains(text, "$0  VOK_KE24.PFM\n00  壁体上の上載荷重を鉛直力として考慮した場合\n"
                               "01  ΣV=732.500  ΣH=0.000  ΣMV=0.000  ΣMH=0.000  μ=0.60\n02    1.500\n03    9.250\n"));
    std::string csv = read_text_utf8("検討結果一覧.CSV");
    EXPECT_TRUE(contains(csv, "地 震 時  検討潮位：L.W.L.\n"));
    EXPECT_TRUE(contains(csv, "100.500,20.000,5.500,1200.000,-500.000,60.000,30.000,0.000,0.000,12.500,0.000,5.000,4.000\n"));
    EXPECT_TRUE(contains(csv, "ΣV=732.500  ΣH=0.000  ΣMV=0.000  ΣMH=0.000  μ=0.60,,,,,,,,,,,,,1.500,9.250\n"));
}

TEST_F(Summaries, RoadAndRiverStandardShowsTheEccentricity) {
    set_case_result();
    design_standard = 3;
    case_results[0].ecc_limit[0][0] = 1.667;
    case_results[0].ecc[0][0] = 0.25;
    write_tzkek_pdt();
    std::string text = read_text_utf8("VOKTZKEK.PDT");
    EXPECT_TRUE(contains(text, "81    1.200\n$0  VOK_KE02.PFM\n"));
    EXPECT_TRUE(contains(text, "27   -2500.000\n02  B/6=  \n22    1.667\n$0  VOK_KE03.PFM\n"));
    EXPECT_TRUE(contains(text, "02    2.037\n03    0.250\n"));
}

TEST_F(Summaries, BearingWithSurchargeOnlyAddsItsTotalsAndVariant) {
    set_case_result();
    CaseResult &r = case_results[0];
    r.computed[1] = 1;
    r.sum_v[0][1] = 760.0;
    r.p1[1] = 170.5;
    r.method[1][0] = 1;
    r.l1[1][0] = 3.5;
    r.l2[1][0] = 4.25;
    r.qg[1][0] = 99.5;
    r.qa1[1][0] = 650.0;
    r.force[COL_Q][0] = 12.5;
    write_tzkek_pdt();
    std::string text = read_text_utf8("VOKTZKEK.PDT");
    EXPECT_TRUE(contains(text, "$0  VOK_KE05.PFM\n01  壁体上の上載荷重を鉛直力として考慮した場合\n"
                               "02  ΣV=760.000  ΣH=0.000  ΣMV=0.000  ΣMH=0.000\n$0  VOK_KE51.PFM\n$0  VOK_KE53.PFM\n"));
    EXPECT_TRUE(contains(text, "16      0.0\n$0  VOK_KE61.PFM\n01  地盤支持力\n11  地盤支持力\n$0  VOK_KE62.PFM\n"));
    EXPECT_TRUE(contains(text, "05     qa = 600.125 (kN/m$U2$Z)\n11    砂質土面(-11.500m)\n12     L1 =   3.500 (m)\n"
                               "13     L2 =   4.250 (m)\n14     qG =  99.500 (kN/m$U2$Z)\n15     qa = 650.000 (kN/m$U2$Z)\n"));
    // The last check point shows its surcharge and both totals in the CSV.
    std::string csv = read_text_utf8("検討結果一覧.CSV");
    EXPECT_TRUE(contains(csv, "-500.000,0.000,0.000,0.000,0.000,12.500,0.000,0.000,0.000\n"));
    EXPECT_TRUE(contains(csv, "〔壁体上の上載荷重を考慮した場合〕\n  壁体底面反力\n    P1 = 170.500 (kN/m2)\n"));
}

TEST_F(Summaries, MultiLayerBackfillGrowsTheConditionTexts) {
    // Layers +2.0..-3.0 and -3.00005..-9.0; the layer between is thinner than
    // 0.0001 m and is left out.
    set_case_result();
    backfill_single = 0;
    CheckPoint &p = saved_check_points[0];
    p.ep_count = 4;
    const double ey[4] = {2.0, -3.0, -3.00005, -9.0};
    memcpy(p.ep_y, ey, sizeof ey);
    p.backfill.phi[0] = 30.0;
    p.backfill.phi[2] = 35.0;
    p.backfill.gamma[2][1] = 11.0;
    write_tzkek_pdt();
    std::string text = read_text_utf8("VOKTZKEK.PDT");
    EXPECT_TRUE(contains(text, "01     H.W.L.  +1.800 (m)    +2.000～ -3.000        -3.000～ -9.000      \n"
                               "02     L.W.L.  +0.000 (m)      φ = 30.00 (度)        φ = 35.00 (度)    \n"));
    EXPECT_TRUE(contains(text, "05   設計震度   0.150        水中 =  0.00 (kN/m$U3$Z)   水中 = 11.00 (kN/m$U3$Z) \n"));
    std::string csv = read_text_utf8("検討結果一覧.CSV");
    EXPECT_TRUE(contains(csv, "    H.W.L.   +1.800 (m)       +2.000～ -3.000            -3.000～ -9.000         \n"));

    // Fifteen layers of absurd elevations: a level of 1e200 would print in
    // over 200 characters; the summary refuses it rather than print it.
    p.ep_count = 16;
    for (int k = 0; k < 16; k++) p.ep_y[k] = (8 - k) * 1e200;
    EXPECT_EXIT(write_tzkek_pdt(), ::testing::ExitedWithCode(1), "\\[error\\] 結果一覧に出力できない値");

    // Sixteen layers of sane elevations fill the text whole.
    for (int k = 0; k < 16; k++) p.ep_y[k] = 8.0 - k;
    write_tzkek_pdt();
    std::vector<std::string> lines = read_crlf_lines("VOKTZKEK.PDT");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5].substr(lines[5].size() - 6), "      ");
}

TEST_F(Summaries, DrawnSummaryNamesEveryComputedCase) {
    set_case_result();
    case_results[2] = case_results[0];
    case_results[2].index = 2;
    case_results[5] = case_results[0];
    case_results[5].index = 5;
    strcpy(case_results[5].name, "TIDE-B");
    EXPECT_EQ(write_ttkek_pdt(), 0);
    EXPECT_EQ(read_text_utf8("VOKTTKEK.PDT"),
              "結果一覧\n"
              "  26   1   2   3   4   5        SAMPLE\n"
              "$N0 結果一覧表\n"
              "$1                  M_KEKKA0.PZK\n"
              "$1                  M_KEKKA2.PZK\n"
              "$1                  M_KEKKA5.PZK\n"
              "$E\n");
    EXPECT_FALSE(file_exists("M_KEKKA1.PZK"));
    std::string wave = read_text_utf8("M_KEKKA5.PZK");
    EXPECT_TRUE(contains(wave, "K   10  723   75   75    0  2\n 引 波 時   検討潮位：TIDE-B\n"));
    EXPECT_TRUE(contains(wave, "K 1760  850   75   75    0  2\n  引波力  \n"));
    write_tzkek_pdt();
    std::string table = read_text_utf8("VOKTZKEK.PDT");
    EXPECT_TRUE(contains(table, "00  引 波 時   検討潮位：TIDE-B\n03  水平土圧\n"));
    EXPECT_TRUE(contains(table, "47  FW\n08  引波力\n48  P'\n09  揚圧力\n49  Pu'\n"));
}

TEST_F(Summaries, DrawnTableLayout) {
    // One check point with the surcharge check: six bands per point; the table
    // bottom is band 1 x 6 + 0 + 5 = 11, at 760 + 11 x 95 = 1805.
    set_case_result();
    CaseResult &r = case_results[0];
    r.flags[0][1] = 1;
    r.force[COL_Q][0] = 12.5;
    r.sum_v[0][1] = 732.5;
    write_ttkek_pdt();
    std::string pzk = read_text_utf8("M_KEKKA0.PZK");
    EXPECT_EQ(pzk.substr(0, 48), "M_KEKKA0.PZK\n46  65\nL    0  760    0 1805  0  1\n");
    const char *expected[] = {
        "L  320  760  320 1235  0  1\n",
        "L 3990 1045 3990 1235  0  1\nL 4235  760 4235 1805  0  1\nL    0  760 4235  760  0  1\n",
        // Band 5 of the factor columns: the ordinary required factors.
        "K 3755 1230   75   75    0  2\n 1.200\n",
        "L    0 1045 4235 1045  0  1\nL    0 1235 4235 1235  0  1\n",
        "K   10  565   75   75    0  2\n 設計震度    0.150\n",
        "K 1135  185   75   75    0  2\n     φ = 30.00 (ﾟ)\n",
        "L    0  760    0  610  0  1\nL    0  610 4235  610  0  1\nL 4235  610 4235  760  0  1\n",
        "K   10  723   75   75    0  2\n 常  時   検討潮位：L.W.L.\nK 3878  945   75   75    0  2\n安全率\n",
        // Point label in band 7 (foot 1425), force row in band 8.
        "L    0 1425 4235 1425  0  1\nK   10 1420   75   75    0  2\n -10.000 m 面\nK   10 1515   75   75    0  2\n 100.500\n",
        "K 2475 1515   75   75    0  2\n  12.500\n",
        "K 3755 1515   75   75    0  2\n      \n",
        // Moment row in band 9 with the column lines of the two rows.
        "K   10 1610   75   75    0  2\n 300.250\nL  320 1425  320 1615  0  1\n",
        // Totals without (band 10) and with the surcharge (band 11).
        "L    0 1710 4235 1710  0  1\nK   10 1700   65   65    0  2\n〔壁体上の上載荷重を考慮しない値〕\n"
        "K 1120 1705   75   75    0  2\nΣＶ=720.000  ΣＨ=106.000  ΣＭV=3650.000  ΣＭH=310.500  μ=0.60\n"
        "K 3755 1705   75   75    0  2\n 2.037\nK 4000 1705   75   75    0  2\n11.755\n"
        "L 3745 1615 3745 1710  0  1\nL 3990 1615 3990 1710  0  1\n",
        "L    0 1805 4235 1805  0  1\n",
        "K 1120 1800   75   75    0  2\nΣＶ=732.500  ΣＨ=0.000  ΣＭV=0.000  ΣＭH=0.000  μ=0.60\n",
        // Bearing block from band 1 x 6 + 7 = 13 (baseline 1990).
        "K   10 1990   75   75    0  2\n  壁体底面反力\n"
        "K   10 2085   75   75    0  2\n    P1 = 150.250 (kN/m\\U2)    偏心量 e = 0.500 (m)\n",
        "K   10 2275   75   75    0  2\n     b =  10.000 (m)               θ=   8.4 (度)\n"
        "K   10 2465   75   75    0  2\n  地盤支持力\n"
        "K   10 2560   75   75    0  2\n   砂質土面(-11.500m)\n"
        "K   10 2655   75   75    0  2\n     b' =  12.000 (m)\n"
        "K   10 2750   75   75    0  2\n    P1' = 120.500 (kN/m\\U2)   P2' =  40.250(kN/m\\U2)\n"
        "K   10 2845   75   75    0  2\n     qa = 600.125 (kN/m\\U2)\n",
    };
    for (const char *part : expected) EXPECT_TRUE(contains(pzk, part)) << part;
}

// The backfill layer columns of a drawn table: (x, size) of each text at the
// five layer baselines right of the conditions block, in file order.
std::vector<std::pair<int, int>> layer_texts(const std::string &name) {
    std::vector<std::pair<int, int>> found;
    PzkDrawing d;
    EXPECT_TRUE(read_pzk(name, &d));
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        if (k.fields[0] >= 1135 && k.fields[1] >= 185 && k.fields[1] <= 565) found.push_back({k.fields[0], k.fields[2]});
    }
    return found;
}

TEST_F(Summaries, BackfillLayerColumnsStayWithinTheTable) {
    // Every layer column holds the levels "   +2.500～ +2.000" (18 one-byte
    // characters), "     φ = 30.00 (ﾟ)" (19) and three weights such as
    // "   飽和 = 20.00 (kN/m\U3)" (23, the "\U" mark taking no room): the
    // widest is 23 half-characters, 23 s / 2 at size s. Columns stand 12 s
    // apart from 1135, and the last must end by the table's edge 4235:
    // 1135 + 12 s (n - 1) + 23 s / 2 <= 4235.
    //   n = 1, 3: size 75 (3 layers: 2935 + 862.5 = 3797.5), the table's own.
    //   n = 4: at 75 the fourth would end at 3835 + 862.5 past the 4600 page;
    //          s = 65: 1135 + 2340 = 3475, + 747.5 = 4222.5 (66: 3511 + 759 = 4270).
    //   n = 5: at 75 the fifth would start at 4735, off the page;
    //          s = 52: 1135 + 2496 = 3631, + 598 = 4229 (53: 3679 + 609.5 = 4288.5).
    //   n = 15 (sixteen action points, the most a check point holds):
    //          s = 17: 1135 + 2856 = 3991, + 195.5 = 4186.5 (18: 4159 + 207 = 4366).
    struct Case {
        int layers;
        int size;
    };
    const Case cases[] = {{1, 75}, {3, 75}, {4, 65}, {5, 52}, {15, 17}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layers);
        set_case_result();
        backfill_single = 0;
        CheckPoint &p = saved_check_points[0];
        p.ep_count = c.layers + 1;
        for (int k = 0; k <= c.layers; k++) p.ep_y[k] = 2.5 - 0.5 * k;
        for (int k = 0; k < c.layers; k++) {
            p.backfill.phi[k] = 30.0;
            p.backfill.gamma[k][0] = 18.0;
            p.backfill.gamma[k][1] = 10.0;
            p.backfill.gamma[k][2] = 20.0;
        }
        write_ttkek_pdt();
        EXPECT_TRUE(pzk_is_valid("M_KEKKA0.PZK"));
        std::vector<std::pair<int, int>> expected;
        for (int j = 0; j < c.layers; j++) {
            for (int l = 0; l < 5; l++) expected.push_back({1135 + 12 * c.size * j, c.size});
        }
        EXPECT_EQ(layer_texts("M_KEKKA0.PZK"), expected);
        std::string pzk = read_text_utf8("M_KEKKA0.PZK");
        // The block's heading keeps the table's size; the first layer's lines
        // keep their baselines.
        EXPECT_TRUE(contains(pzk, "K 1135   90   75   75    0  2\n 裏込め材\n"));
        std::string size = std::to_string(c.size);
        if (c.size < 10) size = " " + size;
        std::string at = "K 1135  185 " + std::string(4 - size.size(), ' ') + size + " " +
                         std::string(4 - size.size(), ' ') + size + "    0  2\n";
        EXPECT_TRUE(contains(pzk, at + "   +2.500～ +2.000\n")) << at;
    }
    // The last of the fifteen columns: "   -4.500～ -5.000" at 1135 + 14 x 204.
    EXPECT_TRUE(contains(read_text_utf8("M_KEKKA0.PZK"),
                         "K 3991  565   17   17    0  2\n   水中 = 10.00 (kN/m\\U3)\n"));
}

TEST_F(Summaries, EngineRunWithFifteenBackfillLayers) {
    // Sixteen action points on the wall back of the one check point, two of
    // them at R.W.L. +0.6 and H.W.L. +1.8 so that no case splits a layer:
    // fifteen layers, every one listed in the drawn tables of all four cases
    // at size 17, 204 apart (see above), and every drawing on its page.
    WallInput in;
    in.backfill_single = 0;
    in.check_points[0].ep_y = {2.5, 1.8, 0.6, 0.0, -0.5, -1.0, -2.0, -3.0,
                               -4.0, -5.0, -6.0, -7.0, -8.0, -8.5, -9.0, -10.0};
    in.check_points[0].ep_x = std::vector<double>(16, 10.0);
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (int k = 0; k < 4; k++) {
        std::string name = "M_KEKKA" + std::to_string(k) + ".PZK";
        SCOPED_TRACE(name);
        EXPECT_TRUE(pzk_is_valid(name));
        std::vector<std::pair<int, int>> texts = layer_texts(name);
        ASSERT_EQ(texts.size(), 75u);
        for (size_t i = 0; i < texts.size(); i++) EXPECT_EQ(texts[i], std::make_pair(1135 + 204 * static_cast<int>(i / 5), 17));
        std::string pzk = read_text_utf8(name);
        EXPECT_TRUE(contains(pzk, "K 1135  185   17   17    0  2\n   +2.500～ +1.800\n"));
        EXPECT_TRUE(contains(pzk, "K 3991  185   17   17    0  2\n   -9.000～-10.000\n"));
    }
}

TEST_F(Summaries, FiveLayerBlockWallKeepsItsLayersOnThePage) {
    // The block wall whose last check point's wall back runs +3.0, +0.5,
    // -0.5, -0.5, -2.0, -4.5, -7.0: five layers with a thickness (the one
    // from -0.5 to -0.5 is left out). At the table's size the fifth column
    // would start at 1135 + 4 x 900 = 4735, beyond the 4600 page; drawn at
    // size 52 they stand 624 apart, the last ending at 3631 + 598 = 4229.
    copy_folder_files(std::string(FIXTURE_DIR) + "/block-wall-toe-beyond");
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    for (int k = 0; k < 4; k++) {
        std::string name = "M_KEKKA" + std::to_string(k) + ".PZK";
        SCOPED_TRACE(name);
        EXPECT_TRUE(pzk_is_valid(name));
        std::vector<std::pair<int, int>> expected;
        for (int x : {1135, 1759, 2383, 3007, 3631}) {
            for (int l = 0; l < 5; l++) expected.push_back({x, 52});
        }
        EXPECT_EQ(layer_texts(name), expected);
        EXPECT_TRUE(contains(read_text_utf8(name), "K 3631  185   52   52    0  2\n   -4.500～ -7.000\n"));
    }
}

// The size and the lowest baseline of the texts under the table's top line
// (the labels of the totals rows, drawn 10 smaller, aside).
struct TableTexts {
    std::vector<int> sizes;
    int lowest = 0;
};

TableTexts table_texts(const std::string &name) {
    TableTexts t;
    PzkDrawing d;
    EXPECT_TRUE(read_pzk(name, &d));
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        if (k.fields[1] <= 760) continue;
        if (k.text.find("\x81\x6b") != 0) {  // "〔", the labels' first character
            bool listed = false;
            for (int s : t.sizes) listed = listed || s == k.fields[2];
            if (!listed) t.sizes.push_back(k.fields[2]);
        }
        if (k.fields[1] > t.lowest) t.lowest = k.fields[1];
    }
    return t;
}

// The drawn table of n check points, each with the case's values, and one
// sandy section: under the table the bearing block takes, from band
// n u + v + 7, the reaction in four bands (after a head band when both
// variants were checked), one band skipped, then "地盤支持力" and the four
// bands of the sandy layer. The page ends at 6500, the table's top line at
// 760: a text band of the largest size s that fits is 5740 / (last band) at
// most, s + 20 units high, the last baseline 5 above its foot.
TEST_F(Summaries, ResultTableOfManyCheckPointsStaysOnThePage) {
    struct Case {
        int points;
        bool surcharge;  // the with-surcharge stability rows (u = 6) and bearing variant
        int size, lowest;
        const char *golden;  // the drawing as looked at, or none
    } cases[] = {
        // 5 bands a point: the block from band 47, its last band 56;
        // 760 + 56 x 95 = 6080 - 5: the table's own size.
        {8, false, 75, 6075, nullptr},
        // The block from band 57 to 66, 95 units a band would end at 7030:
        // 5740 / 66 = 86, size 66, 760 + 66 x 86 - 5 = 6431.
        {10, false, 66, 6431, nullptr},
        // From band 62 to 71: 5740 / 71 = 80, size 60, 760 + 71 x 80 - 5.
        {11, false, 60, 6435, nullptr},
        // Fifteen points, 6 bands each: the head band 97, the last 107;
        // 5740 / 107 = 53, size 33, 760 + 107 x 53 - 5 = 6426.
        {15, true, 33, 6426, "M_KEKKA0_fifteen_points.PZK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points);
        set_case_result();
        CaseResult &r = case_results[0];
        check_point_count = c.points;
        for (int i = 0; i < c.points; i++) {
            check_points[i].y = -10.0 + 0.5 * (c.points - 1 - i);
            for (int col = 0; col < 13; col++) {
                r.force[col][i] = r.force[col][0];
                r.moment[col][i] = r.moment[col][0];
            }
            r.flags[i][0] = 1;
            r.flags[i][1] = c.surcharge ? 1 : 0;
            r.mu[i] = 0.6;
            r.sum_v[i][0] = r.sum_v[i][1] = 720.0;
            r.fs_slide[i][0] = r.fs_slide[i][1] = 2.037;
        }
        r.computed[1] = c.surcharge ? 1 : 0;
        write_ttkek_pdt();
        EXPECT_TRUE(pzk_is_valid("M_KEKKA0.PZK"));
        TableTexts t = table_texts("M_KEKKA0.PZK");
        EXPECT_EQ(t.sizes, std::vector<int>{c.size});
        EXPECT_EQ(t.lowest, c.lowest);
        std::string pzk = read_text_utf8("M_KEKKA0.PZK");
        // The conditions above the table keep their size.
        EXPECT_TRUE(contains(pzk, "K   10  565   75   75    0  2\n 設計震度    0.150\n"));
        EXPECT_TRUE(contains(pzk, "     qa = 600.125 (kN/m\\U2)\n"));
        if (c.golden != nullptr) {
            EXPECT_EQ(read_bytes("M_KEKKA0.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/drawings/" + c.golden));
        }
    }
}

// Values wider than their cells, in the table's own size 75 (one check point,
// both stability variants): each takes the largest smaller size that ends 10
// short of its cell's right frame, on its own baseline.
// - PH moment "12345.678" in column 0 (0 .. 320): room 320 - 10 - 10 = 300,
//   9 x 33 = 297 at 66, 9 x 33.5 = 301.5 at 67; band 9, baseline 1610.
// - sliding factor "1234.567" at 3755 (frame 3990): room 225, 8 x 28 = 224
//   at 56; overturning "426.498" at 4000 (the right edge 4235): 7 x 32 = 224
//   at 64; band 10, baseline 1705.
// - the sums at 1120 up to the frame at 3745: room 2615; their 71 half
//   widths (each of Σ, Ｖ, Ｈ, Ｍ, μ two) make 2591.5 at 73, 2627 at 74.
// Values that fit keep 75.
TEST_F(Summaries, ValuesWiderThanTheirCellsTakeASmallerSize) {
    set_case_result();
    CaseResult &r = case_results[0];
    r.flags[0][1] = 1;
    r.computed[1] = 1;
    r.moment[COL_PH][0] = 12345.678;
    r.fs_slide[0][0] = 1234.567;
    r.fs_turn[0][0] = 426.498;
    r.fs_slide[0][1] = 2.0;
    r.fs_turn[0][1] = 3.0;
    for (int v = 0; v < 2; v++) {
        r.sum_v[0][v] = 3128.928;
        r.sum_h[0][v] = 1711.561;
        r.sum_mv[0][v] = 28171.076;
        r.sum_mh[0][v] = 10575.198;
    }
    write_ttkek_pdt();
    std::string pzk = read_text_utf8("M_KEKKA0.PZK");
    EXPECT_TRUE(contains(pzk, "K   10 1610   66   66    0  2\n12345.678\n"));
    EXPECT_TRUE(contains(pzk, "K  330 1610   75   75    0  2\n 150.000\n"));
    EXPECT_TRUE(contains(pzk, "K 3755 1705   56   56    0  2\n1234.567\n"));
    EXPECT_TRUE(contains(pzk, "K 4000 1705   64   64    0  2\n426.498\n"));
    EXPECT_TRUE(contains(pzk, "K 1120 1705   73   73    0  2\nΣＶ=3128.928"));
    EXPECT_TRUE(contains(pzk, "K 3755 1800   75   75    0  2\n 2.000\n"));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_KEKKA0.PZK", &d));
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
    EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
    EXPECT_EQ(read_bytes("M_KEKKA0.PZK"), read_bytes(std::string(FIXTURE_DIR) + "/drawings/M_KEKKA0_wide_values.PZK"));
}

TEST_F(Summaries, EngineRunOfAFifteenTierBlockWall) {
    // A block wall of fifteen tiers 10 m wide: a 1.3 m cap (+2.5 to +1.2)
    // over fourteen tiers of 0.8 m down to -10.0, a check point at every
    // joint, the surcharge from the quay face, so on the wall at every point.
    // Fifteen points of six bands with both bearing variants: the table of
    // the case above, size 33, its last line 6426, in all four cases; the
    // last point's label in band 14 x 6 + 7 = 91, 760 + 91 x 53 - 5 = 5578.
    WallInput in;
    in.x_from[0] = 0.0;
    in.blocks.clear();
    in.check_points.clear();
    for (int t = 0; t < 15; t++) {
        BlockSpec b;
        b.name = "TIER" + std::to_string(t + 1);
        b.height = t == 0 ? 1.3 : 0.8;
        b.y0 = 1.2 - 0.8 * t;
        in.blocks.push_back(b);
        CheckSpec c;
        c.y = b.y0;
        c.related.clear();
        for (int u = 0; u <= t; u++) c.related.push_back(u);
        c.ep_y = {2.5, c.y};
        in.check_points.push_back(c);
    }
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (int k = 0; k < 4; k++) {
        std::string name = "M_KEKKA" + std::to_string(k) + ".PZK";
        SCOPED_TRACE(name);
        EXPECT_TRUE(pzk_is_valid(name));
        TableTexts t = table_texts(name);
        EXPECT_EQ(t.sizes, std::vector<int>{33});
        EXPECT_EQ(t.lowest, 6426);
        EXPECT_TRUE(contains(read_text_utf8(name), "K   10 5578   33   33    0  2\n -10.000 m 面\n"));
    }
}

TEST_F(Summaries, EngineRunListsEveryComputedCase) {
    WallInput in;
    in.case_switches[1] = 0;
    in.receding_on = 1;
    in.tide_used[1] = 1;
    in.tide_level[1] = 1.0;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::string report = read_text_utf8("VOKTTKEK.PDT");
    EXPECT_TRUE(contains(report, "$N0 結果一覧表\n$1                  M_KEKKA0.PZK\n$1                  M_KEKKA2.PZK\n"
                                 "$1                  M_KEKKA3.PZK\n$1                  M_KEKKA5.PZK\n$E\n"));
    EXPECT_FALSE(file_exists("M_KEKKA1.PZK"));
    std::string table = read_text_utf8("VOKTZKEK.PDT");
    EXPECT_TRUE(contains(table, "00   常  時   検討潮位：L.W.L.\n"));
    EXPECT_FALSE(contains(table, "00  地 震 時   検討潮位：L.W.L.\n"));
    EXPECT_TRUE(contains(table, "00  地 震 時   検討潮位：H.W.L.\n"));
    EXPECT_TRUE(contains(table, "00  引 波 時   検討潮位：TIDE2\n"));
    EXPECT_TRUE(contains(read_text_utf8("検討結果一覧.CSV"), "引 波 時  検討潮位：TIDE2\n"));
    std::string skj = read_text_utf8("VOK00SKJ.PDT");
    EXPECT_TRUE(contains(skj, "$1                  M_GZM30.PZK\n$1                  M_GZM50.PZK\n$E\n"));
}

}  // namespace
