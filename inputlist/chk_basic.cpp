// The first four pages of the checklist: the design standard and cases, water
// levels, seismic coefficients and global options (【基本条件-１】), the safety
// factors, surcharge zones and embankment switches (【基本条件-２】), the
// earth-pressure options (【基本条件-３】) and the base-reaction and
// wave-receding options (【基本条件-４】). Every switch is printed in words.
#include "common/condition_record.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"

namespace {

// Only 1 counts as studied, as the calculation takes it.
const char *studied_words(int value) { return code_words(value, {{1, "検討する\n"}}, "検討しない\n"); }

// Each switch takes one printed line built from two calls: a label without a line break, padded
// with blanks to the value column, then words that end in the break themselves. Words added
// without their own "\n" would pull the next label up onto the same line.
void write_basic_page1(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【基本条件-１】\n\n");
    // The width 64 pads a short name on the right so that the closing bracket stays in place, but
    // it does not cut: a longer name pushes the bracket out.
    chk_printf(f, " ◎ 業務名称 [%-64s]\n", project_name);
    chk_put(f, " ◎ 設計基準                               ");
    // Only 1 and 2 are tested; 0 and every other code print the road and river words of the
    // fallback.
    fputs(code_words(design_standard, {{1, "港湾基準\n"}, {2, "漁港基準\n"}}, "道路、河川基準\n"), f);
    chk_put(f, "\n");
    chk_put(f, " ◎ 検討パターン                           \n");
    // The four switches run by water level first and by ordinary or seismic state second, so index
    // 2 is H.W.L. in the ordinary state and index 3 is H.W.L. in an earthquake.
    chk_put(f, "  ◇ L.W.L.時 常  時                       ");
    fputs(studied_words(case_switches[0]), f);
    chk_put(f, "  ◇ L.W.L.時 地震時                       ");
    fputs(studied_words(case_switches[1]), f);
    chk_put(f, "  ◇ H.W.L.時 常  時                       ");
    fputs(studied_words(case_switches[2]), f);
    chk_put(f, "  ◇ H.W.L.時 地震時                       ");
    fputs(studied_words(case_switches[3]), f);
    chk_put(f, "\n");
    chk_put(f, " ◎ 引き波時検討                           ");
    fputs(code_words(wave_conditions.receding_on, {{1, "検討する  \n"}}, "検討しない\n"), f);
    // Unless the applicable flag is exactly 1, label and words are both left out and the page is
    // one line shorter.
    if (dyn_water_applicable == 1) {
        chk_put(f, " ◎ 地震時動水圧                           ");
        fputs(code_words(dyn_water_consider, {{1, "考慮する  \n"}}, "考慮しない\n"), f);
    }
    chk_put(f, "\n");
    chk_put(f, " ◎ 潮  位\n");
    // The plus flag prints the sign of positive levels too: 2.0 appears as "+2.000" behind two
    // blanks, so levels above and below zero line up.
    chk_printf(f, "  ◇ H.W.L.                                %+8.3f\n", water_levels[0]);
    chk_printf(f, "  ◇ L.W.L.                                %+8.3f\n", water_levels[1]);
    chk_put(f, " ◎ 残留水位\n");
    chk_printf(f, "  ◇ R.W.L.                                %+8.3f\n", water_levels[2]);
    chk_put(f, "\n");
    chk_put(f, " ◎ 設計震度\n");
    chk_printf(f, "  ◇ 土圧用                                %8.2f\n", seismic_coeffs[0]);
    chk_printf(f, "  ◇ 慣性力用                              %8.2f\n", seismic_coeffs[2]);
    // seismic_coeffs[1] is printed in mode 1 only, on a line of its own; the other modes name a
    // formula and show no number. Any code besides 1 and 3 takes the last branch.
    if (apparent_kh_mode == 1) {
        chk_put(f, " ◎ 見かけの震度                           入力値を使用\n");
        chk_printf(f, "                                           %8.2f\n", seismic_coeffs[1]);
    } else if (apparent_kh_mode == 3) {
        chk_put(f, " ◎ 見かけの震度                           荒井･横井の提案式使用\n");
    } else {
        chk_put(f, " ◎ 見かけの震度                           二建の提案式使用\n");
    }
    chk_put(f, "\n");
    chk_printf(f, " ◎ 水の単位体積重量                       %8.2f\n", water_unit_weight);
    chk_put(f, "\n");
    chk_put(f, " ◎ 動水圧計算時水深Ｈにおける地盤高       ");
    // The entered level is shown only when it is in use: 0 prints words alone, any other mode
    // prints dyn_ground_level behind them. The crown level below follows the same pattern.
    if (dyn_ground_mode == 0) {
        chk_put(f, "壁体底面位置を使用\n");
    } else {
        chk_printf(f, "入力位置を使用  %+8.3f\n", dyn_ground_level);
    }
    chk_put(f, "\n");
    chk_put(f, " ◎ 天端高                                 ");
    if (crown_mode == 0) {
        chk_put(f, "自動設定\n");
    } else {
        chk_printf(f, "入力位置を使用  %+8.3f\n", crown_level_input);
    }
    chk_put(f, "\n");
    chk_put(f, " ◎ 土圧計算                               ");
    fputs(code_words(ep_input_mode, {{0, "計算する\n"}, {1, "土圧強度入力値を使用\n"}}, "土圧入力値を使用\n"), f);
    chk_put(f, "\n");
    chk_put(f, " ◎ L.W.L.からH.W.L.まで検討               ");
    // Here any value but 0 counts as on, unlike studied_words, where only 1 does: a flag of 2
    // prints the pitch.
    if (cont_calc_flag == 0) {
        chk_put(f, "検討しない\n");
    } else {
        chk_printf(f, "指定ピッチで検討する %8.3f\n", cont_calc_pitch);
    }
    chk_put(f, "\n");
}

// label_format is the whole line, label and break included. It must hold exactly two
// floating-point conversions, the ordinary value first and the seismic one second as in the column
// heading, and a percent sign in the label itself would have to be doubled.
void write_factor_row(FILE *f, const char *label_format, const double pair[2]) {
    chk_printf(f, label_format, pair[0], pair[1]);
}

void write_basic_page2(FILE *f) {
    const SafetyFactors &s = safety_factors;
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【基本条件-２】\n\n");
    chk_put(f, " ◎ 安 全 率                              常  時    地震時\n");
    write_factor_row(f, "  ◇ 滑    動                              %5.2f     %5.2f\n", s.sliding);
    write_factor_row(f, "  ◇ 転    倒                              %5.2f     %5.2f\n", s.overturning);
    write_factor_row(f, "  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f\n", s.bearing_sand);
    write_factor_row(f, "  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f\n", s.bearing_clay);
    write_factor_row(f, "  ◇ 支 持 力(SCP地盤)                     %5.2f     %5.2f\n", s.bearing_scp);
    // The wider fields leave room for larger numbers; one blank fewer before each keeps the
    // decimal points under those of the other rows.
    write_factor_row(f, "  ◇ 許容端趾圧                           %6.2f    %6.2f\n", s.toe_pressure);
    write_factor_row(f, "  ◇ 偏心傾斜荷重                          %5.2f     %5.2f\n", s.eccentric_load);
    chk_put(f, "\n");
    chk_put(f, " ◎ 上載荷重\n");
    chk_put(f, "               作用位置(m)               作用力(kN/m$U2$Z)\n");
    chk_put(f, "                                 L.W.L.時          H.W.L.時\n");
    chk_put(f, "                              常  時   地震時   常  時   地震時   引波時\n");
    const SurchargeZones &z = surcharge_zones;
    // All three zones are printed, loaded or not. The five loads of a row follow the order of
    // case_switches, with the receding-wave case added as the fifth.
    for (int i = 0; i < 3; i++) {
        chk_printf(f, "           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f\n", z.x_from[i], z.x_to[i], z.q[i][0],
                   z.q[i][1], z.q[i][2], z.q[i][3], z.q[i][4]);
    }
    chk_put(f, "\n");
    chk_put(f, " ◎ 壁体上の上載荷重を考慮した支持力計算        ");
    fputs(code_words(bearing_with_wall_surch, {{0, "計算しない\n"}}, "計算する\n"), f);
    chk_put(f, " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   ");
    fputs(code_words(stability_with_wall_surch, {{0, "計算しない\n"}}, "計算する\n"), f);
    // Here the label is part of the words, and the break at their start makes the blank line
    // above. Both alternatives repeat the label, so a change to it must be made in each.
    fputs(code_words(embank_shape_mode, {{0, "\n ◎ 盛土形状                               直線形状\n"}},
                     "\n ◎ 盛土形状                               盛土形状\n"),
          f);
    // This line is printed whatever embank_shape_mode holds, also for the straight shape.
    fputs(code_words(embank_failure_angle_mode,
                     {{0, " ◎ 盛土形状内の崩壊角                     第１層の崩壊角を使用\n"}},
                     " ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用\n"),
          f);
}

void write_basic_page3(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【基本条件-３】\n\n");
    chk_put(f, " ◎ 土圧係数                           ");
    fputs(code_words(ep_coeff_mode, {{0, "土圧合力より水平(cos)／鉛直(sin)を計算\n"}},
                     "土圧強度を水平力とし、鉛直力は(tan)で計算\n"),
          f);
    chk_put(f, " ◎ 地震時残留水位での土圧強度         ");
    fputs(code_words(ep_rwl_continuous, {{0, "不連続\n"}}, "連続\n"), f);
    chk_put(f, " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     ");
    fputs(code_words(ep_negative_sin_zero, {{0, "－値で計算\n"}}, "0.0として計算\n"), f);
    chk_put(f, " ◎ 上載荷重複数作用時                 ");
    // The fallback text runs over two lines; the blanks that open its second line set it under the
    // start of the words, so they must follow any change in the label's width.
    fputs(code_words(surch_w_rule,
                     {{0, "各土層の崩壊面で求めたＷを使用\n"}, {1, "各検討面（最下土圧作用点）で求めたＷを使用\n"}},
                     "最下検討面の最下土圧作用点で求めたＷを\n"
                     "                                       全ての土層で使用\n"),
          f);
    chk_put(f, " ◎ 残留水圧下端                       ");
    fputs(code_words(rwp_bottom_mode, {{0, "検討面まで作用\n"}}, "最下土圧作用点まで作用\n"), f);
}

void write_basic_page4(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【基本条件-４】\n\n");
    chk_put(f, " ◎ 偏心量 e<0 の場合の反力         ");
    fputs(code_words(ecc_reaction_mode, {{0, "等分布とする\n"}}, "偏心の方向を逆にする\n"), f);
    chk_put(f, " ◎ 偏心量 e<0 の場合の分散角       ");
    // Code 0 names spread angles turned by the load's inclination: with H = 20 and V = 100, θ is
    // about 11.3 degrees and the two angles are about 41.3 and 18.7. Any other code names 30
    // degrees on both sides.
    fputs(code_words(ecc_spread_mode, {{0, "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )\n"}}, "30ﾟ   ,30ﾟ    (θ=0 )\n"), f);
    chk_put(f, " ◎ 背面側分散角                    ");
    fputs(code_words(rear_spread_mode, {{0, "30ﾟ-θ (θ=tan-1(H/V) )\n"}}, "30ﾟ    (θ=0 )\n"), f);
    chk_put(f, " ◎ ２層目の地盤反力計算方法        ");
    fputs(code_words(second_layer_mode, {{0, "１層目の地盤反力より求める\n"}}, "壁体底面の地盤反力より求める\n"), f);
    chk_put(f, " ◎ 引き波時残留水位                ");
    // The formulas stand in the same order as rules 0 to 3 of wave_rwl_level, the last one reached
    // through the fallback, so the two lists must change together. With a tide of 1.0, H.W.L. 2.5
    // and L.W.L. -0.5 they give 1.5, 2.0, 0.0 and 0.5.
    fputs(code_words(wave_rwl_rule,
                     {{0, "RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3\n"},
                      {1, "RWL = 検討潮位 + ( HWL - 検討潮位 )*2/3\n"},
                      {2, "RWL = LWL + ( 検討潮位 - LWL )*1/3\n"}},
                     "RWL = LWL + ( 検討潮位 - LWL )*2/3\n"),
          f);
    chk_printf(f, "  ◇ 小数点以下桁数                 %2d 桁\n", rwl_decimals);
    chk_put(f, " ◎ 引き波時揚圧力                  ");
    fputs(code_words(wave_uplift_mode,
                     {{0, "壁体底面はpuの値､底面以外ではその面の波圧強度\n"}, {1, "全ての検討面でpuの値を使用\n"}},
                     "全ての検討面で波圧強度を使用\n"),
          f);
    chk_put(f, "\n");
}

}  // namespace

// The page order is the call order, since each page function appends to the same stream and starts
// with its own "@-1" line. The stream is neither opened nor closed here; that stays with the
// caller.
void write_chk_basic(FILE *f) {
    write_basic_page1(f);
    write_basic_page2(f);
    write_basic_page3(f);
    write_basic_page4(f);
}
