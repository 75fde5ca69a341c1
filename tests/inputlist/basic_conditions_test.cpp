// The words of the condition switches on the basic-condition pages: every
// value of every switch gives its words, values other than the listed codes
// give the "otherwise" words, and the optional lines appear only with their
// switch. The values stand at fixed byte columns of the CP932 text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/condition_record.h"
#include "inputlist/chklist.h"
#include "platform/shift_jis.h"
#include "section_capture.h"

namespace {

// Looks for a whole line, not a part of one, so blanks inside and at the end count. "検討する  " with
// its two trailing blanks, which bring it to the width of "検討しない", does not match the same words
// without them.
bool contains(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One row of the table. The switches are globals, so a row carries a function that sets them
// rather than values to pass in.
struct SwitchCase {
    const char *what;
    // Runs on freshly cleared inputs, so it names only the switches that matter to its row; an
    // empty function tests the cleared state itself.
    std::function<void()> set;
    std::vector<std::string> expected;  // lines that must stand in the pages
};

TEST(BasicConditions, EverySwitchValueGivesItsWords) {
    // Rows that share a switch also pin its fallback: standard 0 gives the same words as 3, and an
    // apparent coefficient mode of 0 the same as 2.
    const SwitchCase cases[] = {
        {"standard 1", [] { design_standard = 1; }, {" ◎ 設計基準                               港湾基準"}},
        {"standard 2", [] { design_standard = 2; }, {" ◎ 設計基準                               漁港基準"}},
        {"standard 3", [] { design_standard = 3; }, {" ◎ 設計基準                               道路、河川基準"}},
        {"standard 0", [] { design_standard = 0; }, {" ◎ 設計基準                               道路、河川基準"}},
        {"cases 1,2,0,1",
         [] {
             // The four entries are L.W.L. ordinary, L.W.L. seismic, H.W.L. ordinary and H.W.L.
             // seismic, in that order. The values 1, 2, 0, 1 differ enough that swapping the two
             // tides or the two states would change the expected words.
             case_switches[0] = 1;
             case_switches[1] = 2;  // only 1 counts as studied
             case_switches[2] = 0;
             case_switches[3] = 1;
         },
         {"  ◇ L.W.L.時 常  時                       検討する", "  ◇ L.W.L.時 地震時                       検討しない",
          "  ◇ H.W.L.時 常  時                       検討しない", "  ◇ H.W.L.時 地震時                       検討する"}},
        {"wave on", [] { wave_conditions.receding_on = 1; }, {" ◎ 引き波時検討                           検討する  "}},
        {"wave 2", [] { wave_conditions.receding_on = 2; }, {" ◎ 引き波時検討                           検討しない"}},
        {"dynamic water considered",
         [] {
             // Both switches are needed: the first decides whether the line appears at all, the
             // second which words it carries.
             dyn_water_applicable = 1;
             dyn_water_consider = 1;
         },
         {" ◎ 地震時動水圧                           考慮する  "}},
        {"dynamic water not considered",
         [] {
             dyn_water_applicable = 1;
             dyn_water_consider = 2;
         },
         {" ◎ 地震時動水圧                           考慮しない"}},
        {"apparent kh given",
         [] {
             // The given coefficient stands on a line of its own below the words, with two
             // decimals, so 0.2 reads 0.20. It comes from entry 1 of the coefficients, not entry
             // 0.
             apparent_kh_mode = 1;
             seismic_coeffs[1] = 0.2;
         },
         {" ◎ 見かけの震度                           入力値を使用", "                                               0.20"}},
        {"apparent kh 2", [] { apparent_kh_mode = 2; }, {" ◎ 見かけの震度                           二建の提案式使用"}},
        {"apparent kh 0", [] { apparent_kh_mode = 0; }, {" ◎ 見かけの震度                           二建の提案式使用"}},
        {"apparent kh 3", [] { apparent_kh_mode = 3; }, {" ◎ 見かけの震度                           荒井･横井の提案式使用"}},
        {"dyn ground given",
         [] {
             // A level is printed with its sign and three decimals on the same line as the words,
             // so -12.5 becomes -12.500.
             dyn_ground_mode = 1;
             dyn_ground_level = -12.5;
         },
         {" ◎ 動水圧計算時水深Ｈにおける地盤高       入力位置を使用   -12.500"}},
        {"crown auto", [] { crown_mode = 0; }, {" ◎ 天端高                                 自動設定"}},
        {"crown given",
         [] {
             // A positive level keeps its plus sign: 3.0 reads +3.000.
             crown_mode = 1;
             crown_level_input = 3.0;
         },
         {" ◎ 天端高                                 入力位置を使用    +3.000"}},
        {"ep 0", [] { ep_input_mode = 0; }, {" ◎ 土圧計算                               計算する"}},
        {"ep 1", [] { ep_input_mode = 1; }, {" ◎ 土圧計算                               土圧強度入力値を使用"}},
        {"ep 2", [] { ep_input_mode = 2; }, {" ◎ 土圧計算                               土圧入力値を使用"}},
        {"continuous",
         [] {
             // The pitch is a length and not a level, so 0.5 is printed as 0.500 without a sign.
             cont_calc_flag = 1;
             cont_calc_pitch = 0.5;
         },
         {" ◎ L.W.L.からH.W.L.まで検討               指定ピッチで検討する    0.500"}},
        {"surcharge checks off",
         [] {
             bearing_with_wall_surch = 0;
             stability_with_wall_surch = 0;
         },
         {" ◎ 壁体上の上載荷重を考慮した支持力計算        計算しない", " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   計算しない"}},
        {"surcharge checks 2",
         [] {
             // Here 2 counts as on, just as 1 does, unlike the studied cases and the wave switch,
             // where 2 means off. Testing these two switches for equality with 1 would break this
             // row.
             bearing_with_wall_surch = 2;
             stability_with_wall_surch = 1;
         },
         {" ◎ 壁体上の上載荷重を考慮した支持力計算        計算する", " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   計算する"}},
        {"embankment",
         [] {
             // The two switches choose their words separately, and the row checks one line for
             // each.
             embank_shape_mode = 1;
             embank_failure_angle_mode = 1;
         },
         {" ◎ 盛土形状                               盛土形状", " ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用"}},
        {"straight ground", [] {},
         {" ◎ 盛土形状                               直線形状", " ◎ 盛土形状内の崩壊角                     第１層の崩壊角を使用"}},
        {"ep options 0", [] {},
         {" ◎ 土圧係数                           土圧合力より水平(cos)／鉛直(sin)を計算",
          " ◎ 地震時残留水位での土圧強度         不連続", " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     －値で計算",
          " ◎ 上載荷重複数作用時                 各土層の崩壊面で求めたＷを使用",
          " ◎ 残留水圧下端                       検討面まで作用"}},
        {"ep options 1",
         [] {
             // Five switches are set in one row because each has a line of its own; the row before
             // expects the same five lines in their cleared wording.
             ep_coeff_mode = 1;
             ep_rwl_continuous = 1;
             ep_negative_sin_zero = 1;
             surch_w_rule = 1;
             rwp_bottom_mode = 1;
         },
         {" ◎ 土圧係数                           土圧強度を水平力とし、鉛直力は(tan)で計算",
          " ◎ 地震時残留水位での土圧強度         連続", " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     0.0として計算",
          " ◎ 上載荷重複数作用時                 各検討面（最下土圧作用点）で求めたＷを使用",
          " ◎ 残留水圧下端                       最下土圧作用点まで作用"}},
        {"surcharge W rule 2 takes two lines", [] { surch_w_rule = 2; },
         {" ◎ 上載荷重複数作用時                 最下検討面の最下土圧作用点で求めたＷを",
          "                                       全ての土層で使用"}},
        {"reaction options 0", [] {},
         {" ◎ 偏心量 e<0 の場合の反力         等分布とする", " ◎ 偏心量 e<0 の場合の分散角       30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )",
          " ◎ 背面側分散角                    30ﾟ-θ (θ=tan-1(H/V) )",
          " ◎ ２層目の地盤反力計算方法        １層目の地盤反力より求める"}},
        {"reaction options 1",
         [] {
             // Each of these four switches changes a different line, so a failure names the line
             // whose words are wrong.
             ecc_reaction_mode = 1;
             ecc_spread_mode = 1;
             rear_spread_mode = 1;
             second_layer_mode = 1;
         },
         {" ◎ 偏心量 e<0 の場合の反力         偏心の方向を逆にする", " ◎ 偏心量 e<0 の場合の分散角       30ﾟ   ,30ﾟ    (θ=0 )",
          " ◎ 背面側分散角                    30ﾟ    (θ=0 )", " ◎ ２層目の地盤反力計算方法        壁体底面の地盤反力より求める"}},
        {"wave R.W.L. rule 0", [] { wave_rwl_rule = 0; }, {" ◎ 引き波時残留水位                RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3"}},
        {"wave R.W.L. rule 1", [] { wave_rwl_rule = 1; }, {" ◎ 引き波時残留水位                RWL = 検討潮位 + ( HWL - 検討潮位 )*2/3"}},
        {"wave R.W.L. rule 2", [] { wave_rwl_rule = 2; }, {" ◎ 引き波時残留水位                RWL = LWL + ( 検討潮位 - LWL )*1/3"}},
        {"wave R.W.L. rule 3", [] { wave_rwl_rule = 3; }, {" ◎ 引き波時残留水位                RWL = LWL + ( 検討潮位 - LWL )*2/3"}},
        {"decimals", [] { rwl_decimals = 2; }, {"  ◇ 小数点以下桁数                  2 桁"}},
        {"uplift 0", [] { wave_uplift_mode = 0; }, {" ◎ 引き波時揚圧力                  壁体底面はpuの値､底面以外ではその面の波圧強度"}},
        {"uplift 1", [] { wave_uplift_mode = 1; }, {" ◎ 引き波時揚圧力                  全ての検討面でpuの値を使用"}},
        {"uplift 2", [] { wave_uplift_mode = 2; }, {" ◎ 引き波時揚圧力                  全ての検討面で波圧強度を使用"}},
    };
    for (const SwitchCase &c : cases) {
        // Without this, switches set by an earlier row would still hold, and the rows with an
        // empty function would no longer see the cleared state.
        clear_checklist_inputs();
        c.set();
        std::vector<std::string> lines = capture_lines(write_chk_basic);
        // The lines may stand anywhere in the pages and in any order. A missing one is reported
        // with its row's name, and the remaining rows still run.
        for (const std::string &e : c.expected) EXPECT_TRUE(contains(lines, e)) << c.what << ": " << e;
    }
}

// Page 1 without the optional lines: marker, two empty lines, title and an
// empty line (4), then 32 lines of items and spacing: 36 lines after the
// marker. The dynamic-water line and the given apparent coefficient add one
// line each.
TEST(BasicConditions, OptionalLinesChangeThePageLength) {
    // An applicable value of 2 adds nothing, as with 0. The last row has both extra lines: 36 + 1
    // + 1 = 38.
    struct Case {
        int applicable, kh_mode;
        size_t page1_lines;
    } cases[] = {{0, 2, 36}, {2, 2, 36}, {1, 2, 37}, {0, 1, 37}, {1, 1, 38}};
    for (const Case &c : cases) {
        clear_checklist_inputs();
        dyn_water_applicable = c.applicable;
        // Stays at 1 in all rows, so whether the line appears depends on the applicable switch
        // alone.
        dyn_water_consider = 1;
        apparent_kh_mode = c.kh_mode;
        std::vector<std::string> lines = capture_lines(write_chk_basic);
        ASSERT_EQ(lines[0], "@-1");
        // The search starts after the first marker, so it finds the one that opens page 2. With 36
        // lines on page 1 that marker has index 37, and next - 1 gives 36.
        size_t next = std::find(lines.begin() + 1, lines.end(), "@-1") - lines.begin();
        EXPECT_EQ(next - 1, c.page1_lines) << c.applicable << " " << c.kh_mode;
        bool dyn_line = false;
        // Searches for the label alone, so the line is found whichever words follow it.
        for (const std::string &l : lines) dyn_line = dyn_line || l.find("地震時動水圧") != std::string::npos;
        EXPECT_EQ(dyn_line, c.applicable == 1);
    }
}

// The values stand in a fixed byte column of the CP932 text whatever the
// width of the Japanese label: "  ◇ H.W.L." is 11 bytes ("◇" two), padded
// to 43 bytes, then "%+8.3f".
TEST(BasicConditions, ValuesStandAtFixedByteColumns) {
    // Compares raw CP932 bytes, since a column counted in characters would shift with each
    // double-byte character in a label.
    clear_checklist_inputs();
    water_levels[0] = 1.8;
    water_levels[2] = 0.6;
    seismic_coeffs[0] = 0.15;
    // Only the first character is set; the cleared rest of the field ends the name after it.
    project_name[0] = 'P';
    std::string bytes = capture_bytes(write_chk_basic);
    // 2 blanks, 2 bytes for the mark and 7 for " H.W.L." make 11; 32 blanks bring it to 43, and
    // the value fills 8 more.
    std::string hwl = std::string("  ") + sj("◇") + " H.W.L." + std::string(32, ' ') + "  +1.800\n";
    // Guards the expected string itself: 43 + 8 + 1 for the line end = 52.
    EXPECT_EQ(hwl.size(), 52u);
    EXPECT_NE(bytes.find(hwl), std::string::npos);
    // "  ◇ 土圧用" is 11 bytes as well: the value column is the same.
    std::string kh = std::string("  ") + sj("◇ 土圧用") + std::string(32, ' ') + "    0.15\n";
    // The label is 2 + 2 + 1 + 6 bytes, three double-byte characters after the blank, which again
    // makes 11. The coefficient also fills 8 bytes, but with two decimals and no sign.
    EXPECT_EQ(kh.size(), 52u);
    EXPECT_NE(bytes.find(kh), std::string::npos);
    // The project name is padded to 64 bytes inside its brackets.
    std::string name = sj(" ◎ 業務名称 [") + std::string("P") + std::string(63, ' ') + "]\n";
    // One letter and 63 blanks make the 64 bytes, so the closing bracket keeps its place for a
    // short name.
    EXPECT_NE(bytes.find(name), std::string::npos);
    // "～" and "－" are the CP932 characters 0x8160 and 0x817C.
    surch_w_rule = 0;
    // Written a second time without clearing, so the values set above still stand.
    std::string again = capture_bytes(write_chk_basic);
    // Conversion tables disagree on which Unicode characters belong to these two codes, so the
    // test looks for the bytes themselves.
    EXPECT_NE(again.find("\x81\x60"), std::string::npos);
    EXPECT_NE(again.find("\x81\x7c"), std::string::npos);
}

}  // namespace
