// The ground, check point, other force, dimension point, wave and given earth
// pressure sections: which lines each kind of ground shows, the layout quirks
// of the check point lists, the side-by-side dimension groups, the dashes of
// the wave table and the cases listed for given earth pressures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "inputlist/chklist.h"
#include "section_capture.h"

namespace {

// Matches a whole line, so leading, inner and trailing blanks all count. This is what lets the
// tests below pin down column layout.
bool contains(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Matches a piece anywhere in a line. The tests use it mainly to show that a group is absent,
// where no exact line could be named.
bool any_line_has(const std::vector<std::string> &lines, const std::string &part) {
    for (const std::string &l : lines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Which groups of lines each ground type prints, under both standards.
TEST(GroundSections, EachKindShowsItsOwnLines) {
    // Each row gives a ground type, a standard, the heading expected and one flag per group of
    // lines. Types 6 and 0 share the heading of type 5 but none of its groups, so a type outside 1
    // to 5 still prints a heading. The standard matters for types 1 and 3: the method lines need
    // standard 2, and the γ rule needs type 1 as well.
    struct Case {
        int type, standard;
        const char *heading;
        bool ds, dn_below, dn, sandy, cohesive, scp, method, gamma_rule;
    } cases[] = {
        {1, 1, " ◎ 砂質土地盤", true, false, false, true, false, false, false, false},
        {1, 2, " ◎ 砂質土地盤", true, false, false, true, false, false, true, true},
        {2, 2, " ◎ 砂質土地盤＋粘性土地盤", true, true, false, true, true, false, false, false},
        {3, 1, " ◎ 粘性土地盤", false, false, true, false, true, false, false, false},
        {3, 2, " ◎ 粘性土地盤", false, false, true, false, true, false, true, false},
        {4, 2, " ◎ 砂質土＋ＳＣＰ改良地盤", true, true, false, true, false, true, false, false},
        {5, 2, " ◎ ＳＣＰ改良地盤", true, false, false, false, false, true, false, false},
        {6, 2, " ◎ ＳＣＰ改良地盤", false, false, false, false, false, false, false, false},
        {0, 1, " ◎ ＳＣＰ改良地盤", false, false, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        // The records are global, so each row starts from cleared ones; otherwise values set by
        // the row before would leak into this one.
        clear_checklist_inputs();
        section_count = 1;
        design_standard = c.standard;
        ground_sections[0].ground_type = c.type;
        std::vector<std::string> l = capture_lines(write_chk_ground);
        std::string what = "type " + std::to_string(c.type) + " standard " + std::to_string(c.standard);
        EXPECT_TRUE(contains(l, c.heading)) << what;
        // Comparing with the flag checks both directions: a group that is missing and a group
        // printed for the wrong ground type fail alike.
        EXPECT_EQ(any_line_has(l, "DS1"), c.ds) << what;
        EXPECT_EQ(any_line_has(l, "基礎下の根入れ深さ"), c.dn_below) << what;
        EXPECT_EQ(contains(l, "  ◇ 基礎の根入れ深さ                           DN1   0.000    DN2   0.000"), c.dn) << what;
        EXPECT_TRUE(any_line_has(l, "γc' ")) << what;  // the unit weights always
        EXPECT_EQ(any_line_has(l, "平均Ｎ値"), c.sandy) << what;
        EXPECT_EQ(any_line_has(l, "粘着力増加係数                             ｋ"), c.cohesive) << what;
        EXPECT_EQ(any_line_has(l, "置換率"), c.scp) << what;
        // The method line and the shoulder width line below share one flag, because they appear
        // and disappear together.
        EXPECT_EQ(any_line_has(l, "支持力検討方法"), c.method) << what;
        EXPECT_EQ(any_line_has(l, "マウンド法肩幅"), c.method) << what;
        EXPECT_EQ(any_line_has(l, "Ｎq項のγの取り扱い"), c.gamma_rule) << what;
    }
}

TEST(GroundSections, FormulaWordsAndPages) {
    // Indexed by phi_rule. Rules 1 to 5 each name a formula, while 0 and 6, just outside that
    // range on either side, both fall back to the wording for entered values.
    const char *words[] = {"入力値を使用",
                           "φ = sqrt(12･N)+15ﾟ（港湾）",
                           "φ = sqrt(12･N)+20ﾟ（港湾）",
                           "φ = sqrt(12･N)+25ﾟ（港湾）",
                           "φ = sqrt(20･N)+15ﾟ（漁港）",
                           "φ = sqrt(15･N)+15ﾟ（道路･河川）",
                           "入力値を使用"};
    for (int rule = 0; rule <= 6; rule++) {
        clear_checklist_inputs();
        section_count = 1;
        ground_sections[0].ground_type = 1;
        ground_sections[0].phi_rule = rule;
        std::vector<std::string> l = capture_lines(write_chk_ground);
        EXPECT_TRUE(contains(l, std::string("  ◇ φを求める式                               ") + words[rule])) << rule;
    }
    // Three sections: the first on the section's page, each further one on a
    // page of its own opened by the marker alone.
    clear_checklist_inputs();
    section_count = 3;
    for (GroundSection &g : ground_sections) g.ground_type = 3;
    std::vector<std::string> l = capture_lines(write_chk_ground);
    // One marker per section, 3 for 3: the first opens the page that also carries the title and
    // the count, the other two open the further pages.
    EXPECT_EQ(std::count(l.begin(), l.end(), "@-1"), 3);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3], "【地盤条件】");
    EXPECT_EQ(l[5], " ◎ 検討断面数                                  3");
    // The search starts at index 1 to pass over the marker at the top of the output, so it finds
    // the page of the second section.
    auto second = std::find(l.begin() + 1, l.end(), "@-1");
    ASSERT_NE(second, l.end());
    EXPECT_EQ(*(second + 1), "");
    EXPECT_EQ(*(second + 2), " ◎ 粘性土地盤");
    // No section: the count line, and no section block.
    clear_checklist_inputs();
    // The capture ends at seven lines, with the count at index 5 as before, so only what follows
    // the count depends on the number of sections.
    l = capture_lines(write_chk_ground);
    EXPECT_EQ(l.size(), 7u);
    EXPECT_EQ(l[5], " ◎ 検討断面数                                  0");
}

TEST(CheckPointSection, ListsAndLayoutQuirks) {
    clear_checklist_inputs();
    check_point_count = 3;
    // The value is the letter's offset from A, so 1 gives B and 0 gives A. Point a relates slots 0
    // and 1 and therefore lists "B A".
    block_order[0] = 1;  // slot 0 is B, slot 1 is A: slot order, not letter order
    block_order[1] = 0;
    check_points[0] = CheckPoint{};
    check_points[0].x = 0.0;
    check_points[0].y = 1.0;
    check_points[0].mu = 0.6;
    check_points[0].related_blocks[0] = 1;
    check_points[0].related_blocks[1] = 1;
    // A block order outside the 20 positions has no letter.
    block_order[2] = -65;
    // Slot 2 holds -65. Added to the code of 'A', which is 65, that would give a zero character,
    // so the list is expected to show a question mark instead.
    check_points[1].related_blocks[2] = 1;
    // Points a and b have no action points; c relates no block.
    check_points[2].ep_count = 2;
    check_points[2].ep_x[0] = 5.0;
    check_points[2].ep_y[0] = 2.0;
    check_points[2].ep_x[1] = 5.0;
    check_points[2].ep_y[1] = -3.0;
    std::vector<std::string> l = capture_lines(write_chk_points);
    EXPECT_TRUE(contains(l, " ◎ 検討点一覧     a点   (  0.000,  1.000)  μ 0.6"));
    EXPECT_TRUE(contains(l, "                   b点   (  0.000,  0.000)  μ 0.0"));
    EXPECT_TRUE(contains(l, " ◎ 関連ﾌﾞﾛｯｸ      a点   B A"));
    EXPECT_TRUE(contains(l, "                   b点   ?"));
    // The blanks after the name are part of the expected line: a point without related blocks
    // keeps its prefix and gets no letters.
    EXPECT_TRUE(contains(l, "                   c点  "));
    // a and b print their prefixes without a line end; c's first action point
    // follows on the same line.
    EXPECT_TRUE(contains(l, " ◎ 土圧作用点     " + std::string(38, ' ') + "c点   1(  5.000,  2.000)"));
    EXPECT_TRUE(contains(l, "                         2(  5.000, -3.000)"));
    EXPECT_TRUE(contains(l, "  ◇ タイプ                                複数層"));
    // Layers: c has 2 points, one layer; a and b none. The head comes once.
    EXPECT_TRUE(contains(l, "                                           φ     δ    δe    飽和   湿潤   水中"));
    EXPECT_TRUE(contains(l, "                   c点   2.000～ -3.000   0.00   0.00   0.00   0.00   0.00   0.00"));
    EXPECT_FALSE(any_line_has(l, "負の揚圧力"));
    // The same records are captured again with only the receding wave switch and one toe
    // coordinate changed, so the toe lines that were absent above come from the switch. In
    // toe_points the first index is the check point, here b, and x[1] is the rear toe.
    wave_conditions.receding_on = 1;
    toe_points[1].x[1] = 5.0;
    l = capture_lines(write_chk_points);
    EXPECT_TRUE(contains(l, "                   b点   前趾点(  0.000,  0.000)   後趾点(  5.000,  0.000)"));
}

TEST(CheckPointSection, SingleBackfillPrintsLayerZeroOfTheConditions) {
    clear_checklist_inputs();
    check_point_count = 1;
    // This switch changes the type line to single layer and makes the values come from the
    // backfill record, so the check point itself is left without any soil data.
    backfill_single = 1;
    backfill.beta = 5.0;
    backfill.phi[0] = 30.0;
    backfill.delta[0][0] = 15.0;
    // The second index of delta selects the condition: entry 1 is printed on the seismic line, as
    // 7.500.
    backfill.delta[0][1] = 7.5;
    // The three weights differ so that a mix-up would show. Entry 2 is printed as the saturated
    // weight, 20.000, and entry 1 as the submerged one, 10.000, so the storage order is not the
    // order of the printed lines.
    backfill.gamma[0][0] = 18.0;
    backfill.gamma[0][1] = 10.0;
    backfill.gamma[0][2] = 20.0;
    std::vector<std::string> l = capture_lines(write_chk_points);
    EXPECT_TRUE(contains(l, "  ◇ タイプ                                単  層"));
    EXPECT_TRUE(contains(l, "  ◇ 地表面傾斜角 β (度)                   5.000"));
    EXPECT_TRUE(contains(l, "                  δe(度)  地震時           7.500"));
    EXPECT_TRUE(contains(l, "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          20.000"));
    EXPECT_TRUE(contains(l, "                  (kN/m$U3$Z)  水  中          10.000"));
}

TEST(OtherForces, EmptyCasesAndRows) {
    clear_checklist_inputs();
    std::vector<std::string> l = capture_lines(write_chk_other_forces);
    std::vector<std::string> none(l.begin() + 5, l.begin() + 10);
    EXPECT_EQ(none, (std::vector<std::string>{" ◎ 常  時 (L.W.L.)   その他の外力は登録されていません",
                                              " ◎ 地震時 (L.W.L.)   その他の外力は登録されていません",
                                              " ◎ 常  時 (H.W.L.)   その他の外力は登録されていません",
                                              " ◎ 地震時 (H.W.L.)   その他の外力は登録されていません",
                                              " ◎ 引波時            その他の外力は登録されていません"}));
    // Cases are stored in another order than they are printed: index 2 is the receding wave,
    // printed last, and index 3 is the normal case at H.W.L., printed third. In ext_forces the
    // first index is the row and the second the case.
    force_counts[2] = 1;
    strcpy(ext_forces[0][2].name, "CRANE");
    ext_forces[0][2].v = 100.0;
    ext_forces[0][2].x = 1.0;
    ext_forces[0][2].y = 2.8;
    force_counts[3] = 1;
    // This force has no name. Its row is still printed, with the name column left blank, because
    // the count decides and not the name.
    ext_forces[0][3].h = 35.0;
    l = capture_lines(write_chk_other_forces);
    EXPECT_TRUE(contains(l, " ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"));
    EXPECT_TRUE(contains(l, "             CRANE                  100.000    0.000     1.000    2.800"));
    EXPECT_TRUE(contains(l, " ◎ 常  時 (H.W.L.)"));
    EXPECT_TRUE(contains(l, "                                      0.000   35.000     0.000    0.000"));
}

TEST(DimensionPoints, GroupsSideBySide) {
    clear_checklist_inputs();
    dim_points.count[0] = 3;
    dim_points.count[1] = 5;
    for (int r = 0; r < 5; r++) {
        // The x values identify their origin: 0 to 4 belong to the first group and 10 to 14 to the
        // second, so 13.000 can only be row 3 of the second group. The first group's values at
        // rows 3 and 4 lie beyond its count of 3 and must not appear.
        dim_points.x[0][r] = r;
        dim_points.x[1][r] = 10 + r;
    }
    std::vector<std::string> l = capture_lines(write_chk_dim_points);
    EXPECT_EQ(l[5], "       ◎ 上部用構成点                 ◎ 下部用構成点");
    EXPECT_EQ(l[6], "           Ｘ       Ｙ                     Ｘ       Ｙ");
    // Data rows start at index 7 and run for the longer of the two groups. With counts 3 and 5
    // that is five rows, 7 to 11, so the blank line falls on 12 and the next pair starts at 13.
    EXPECT_EQ(l[7], "         0.000    0.000                 10.000    0.000");
    // Rows 4 and 5 carry only the lower group, starting in the left column.
    EXPECT_EQ(l[10], "                 13.000    0.000");
    EXPECT_EQ(l[11], "                 14.000    0.000");
    EXPECT_EQ(l[12], "");
    EXPECT_EQ(l[13], "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点");
    EXPECT_EQ(l[14], "           未登録                          未登録");
    EXPECT_EQ(l[16], "       ◎ 標高用構成点");
    // The fifth group has no partner and stands alone, yet the padding after its text is still
    // printed and belongs to the exact match.
    EXPECT_EQ(l[17], "           未登録     ");
}

TEST(WaveSection, DashesForLevelsNotStudiedAndValuesThatDoNotApply) {
    clear_checklist_inputs();
    WaveConditions &w = wave_conditions;
    w.receding_on = 1;
    w.tide_used[0] = 1;
    w.tide_used[1] = 1;
    // A level is studied when its value is 1. The 2 here gives "not studied" and dashes in the
    // third column of the rows below.
    w.tide_used[2] = 2;
    strcpy(w.tide_name[0], "HWL");
    strcpy(w.tide_name[1], "LWL");
    // Level 1 takes its wavelength as entered, level 0 has it computed from the period. Both
    // levels get a period and a wavelength, so a dash below comes from this switch and not from a
    // zero value: 8.0 and 50.0 are set but stay hidden.
    w.wavelength_given[1] = 1;
    w.period[0] = 7.0;
    w.period[1] = 8.0;
    w.wavelength[0] = 50.0;
    w.wavelength[1] = 60.0;
    // The switch is inverted: 1 means uplift is not considered, and the zero left in level 0 means
    // it is.
    w.uplift_off[1] = 1;
    std::vector<std::string> l = capture_lines(write_chk_wave);
    EXPECT_EQ(l[0], "@-2");
    EXPECT_TRUE(contains(l, " ◎ 波圧公式                          p'=0.5･w･H  "));
    EXPECT_TRUE(contains(l, "      潮位 (1)                        検討する      0.000   HWL"));
    EXPECT_TRUE(contains(l, "      潮位 (3)                        検討しない    0.000   "));
    EXPECT_TRUE(contains(l, "      波長ＳＷ                          Ｔより計算    Ｌ直接入力  ──────"));
    // T is dashed where L is given, L where it follows from T.
    EXPECT_TRUE(contains(l, "      周期   Ｔ                              7.000  ──────  ──────"));
    EXPECT_TRUE(contains(l, "      波長   Ｌ                       ──────        60.000  ──────"));
    EXPECT_TRUE(contains(l, "      揚圧力ＳＷ                          考慮する    考慮しない  ──────"));
}

TEST(GivenEarthPressure, ListedCasesFollowTheSwitches) {
    clear_checklist_inputs();
    // Mode 2 lists forces and moments per check point, mode 1, used further down, lists pressure
    // intensities per layer. The section title changes with it.
    ep_input_mode = 2;
    check_point_count = 1;
    // Switches 0 and 2 turn on the normal cases at L.W.L. and H.W.L. The seismic ones stay off and
    // must leave no heading at all.
    case_switches[0] = 1;
    case_switches[2] = 1;
    dap_cases[2][0].ph = 50.0;
    dap_cases[2][0].pv = 10.0;
    dap_cases[2][0].mh = 200.0;
    dap_cases[2][0].mv = -30.0;
    wave_conditions.tide_used[0] = 1;  // the wave study is off: no wave case
    std::vector<std::string> l = capture_lines(write_chk_earth_input);
    EXPECT_EQ(l[3], "【土圧】");
    EXPECT_TRUE(contains(l, "   ◎ 常  時 L.W.L."));
    EXPECT_TRUE(contains(l, "   ◎ 常  時 H.W.L."));
    EXPECT_FALSE(any_line_has(l, "地震時"));
    EXPECT_FALSE(any_line_has(l, "引き波時"));
    // The columns are ph, pv, mh and mv of case 2, point 0. Four different values, one of them
    // negative, would reveal a swapped pair.
    EXPECT_TRUE(contains(l, "           a         50.000      10.000      200.000     -30.000   "));
    // With the study on, the studied tide levels follow, numbered from 0.
    wave_conditions.receding_on = 1;
    wave_conditions.tide_used[2] = 1;
    ep_input_mode = 1;
    // Three action points bound two layers, so layer index 1 exists and gets a row.
    check_points[0].ep_count = 3;
    // The wave case of tide level 2 is stored at index 6, four places after its own number. Its
    // row prints both levels of the layer with their sign, then the two intensities.
    dap_cases[6][0].level[1][0] = 1.6;
    dap_cases[6][0].level[1][1] = -2.5;
    dap_cases[6][0].p[1][0] = 9.51;
    dap_cases[6][0].p[1][1] = 24.43;
    l = capture_lines(write_chk_earth_input);
    EXPECT_EQ(l[3], "【土圧強度】");
    EXPECT_TRUE(contains(l, "   ◎ 引き波時0"));
    // Level 1 is not studied and leaves a gap: the headings keep the level's own number, 0 and 2,
    // and are not renumbered.
    EXPECT_FALSE(any_line_has(l, "引き波時1"));
    EXPECT_TRUE(contains(l, "   ◎ 引き波時2"));
    EXPECT_TRUE(contains(l, "           a         +1.600      -2.500        9.510      24.430  "));
}

}  // namespace
