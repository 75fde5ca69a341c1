// 【地盤条件】: the foundation ground of every bearing-capacity section, one page
// each: its kind, embedment depths, unit weights and, by kind, the sandy,
// cohesive and sand-compaction-pile data; under the fishing port standard the
// finite-upper-layer options and the mound and dredged-bottom shoulders.
#include "common/condition_record.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"

namespace {

// Types 1, 2, 4 and 5 print the DS pair, types 2 and 4 add a DN pair labelled as below the
// foundation, and type 3 prints DN alone under the plain label. So type 2 gives two lines, type 3
// and type 5 one each.
void write_embedment(FILE *f, const GroundSection &g) {
    // Each format takes two floating values. They reach a variadic function, so an argument of
    // another type would not be converted.
    const char *ds = "  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f\n";
    const char *dn_below = "  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f\n";
    const char *dn = "  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f\n";
    int t = g.ground_type;
    if (t == 1 || t == 2 || t == 4 || t == 5) chk_printf(f, ds, g.ds[0], g.ds[1]);
    if (t == 2 || t == 4) chk_printf(f, dn_below, g.dn[0], g.dn[1]);
    if (t == 3) chk_printf(f, dn, g.dn[0], g.dn[1]);
}

void write_sandy(FILE *f, const GroundSection &g) {
    chk_printf(f, "  ◇ 基礎の形状係数                             β   %6.3f\n", g.shape_beta);
    chk_printf(f, "  ◇ 平均Ｎ値                                   Ｎ   %5.1f\n", g.n_value);
    chk_put(f, "  ◇ φを求める式                               ");
    // code_words already returns CP932, so its result goes out through fputs; chk_put would
    // convert it a second time. The words also carry the newline that ends the line begun above.
    fputs(code_words(g.phi_rule,
                     {{1, "φ = sqrt(12･N)+15ﾟ（港湾）\n"},
                      {2, "φ = sqrt(12･N)+20ﾟ（港湾）\n"},
                      {3, "φ = sqrt(12･N)+25ﾟ（港湾）\n"},
                      {4, "φ = sqrt(20･N)+15ﾟ（漁港）\n"},
                      {5, "φ = sqrt(15･N)+15ﾟ（道路･河川）\n"}},
                     "入力値を使用\n"),
          f);
    // φ is printed whichever rule was named; it comes from the record and is not worked out here.
    chk_printf(f, "                                                φ   %6.3f\n", g.phi);
    chk_printf(f, "  ◇ 支持力係数                                 Ｎr  %6.3f    Ｎq  %6.3f\n", g.nr, g.nq);
}

// Code 0 names the old method and any other value gives the finite or infinite judgement. Those
// words run over two text lines, which the page count counts as two.
void write_method(FILE *f, const GroundSection &g) {
    chk_put(f, "  ◇ 支持力検討方法                             ");
    fputs(code_words(g.method, {{0, "旧基準の方法\n"}},
                     "限界法肩幅より上層地盤が「有限」\n"
                     "                                                か「無限」を判定して検討\n"),
          f);
}

// Index 1 is the harbour's outer side and 2 its inner side; the t-prefixed values belong to the
// dredged bottom, the others to the mound.
void write_shoulders(FILE *f, const GroundSection &g) {
    chk_printf(f, "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f\n", g.l1, g.s1);
    chk_printf(f, "  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f\n", g.l2, g.s2);
    chk_printf(f, "  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f\n", g.tl1, g.ts1);
    chk_printf(f, "  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f\n", g.tl2, g.ts2);
}

void write_cohesive(FILE *f, const GroundSection &g) {
    chk_printf(f, "  ◇ 粘着力増加係数                             ｋ   %6.3f\n", g.k);
    chk_printf(f, "  ◇ 基準面における土の粘着力                   ｃ   %6.3f\n", g.c);
    chk_printf(f, "  ◇ 粘着力基準高                                    %6.3f\n", g.c_level);
}

// The pile values and the clay between the piles have fields of their own, so nothing here reads
// the k, c or nr that the other blocks print.
void write_scp(FILE *f, const GroundSection &g) {
    chk_printf(f, "  ◇ 置換率                                     α   %6.3f\n", g.scp_alpha);
    chk_printf(f, "  ◇ 砂杭         内部摩擦角                    φ   %6.3f\n", g.scp_phi);
    chk_printf(f, "  ◇ 砂杭         単位体積重量                  γs  %6.3f\n", g.scp_gamma);
    chk_printf(f, "  ◇ 砂杭         支持力係数                    Ｎr  %6.3f    Ｎq  %6.3f\n", g.scp_nr, g.scp_nq);
    chk_printf(f, "  ◇ 砂杭間粘性土 粘着力増加係数                ｋ   %6.3f\n", g.scp_k);
    chk_printf(f, "  ◇ 砂杭間粘性土 粘着力                        ｃ   %6.3f\n", g.scp_c);
    chk_printf(f, "  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f\n", g.scp_c_level);
}

// The ground type picks the blocks and the design standard adds to them. Type 1 under standard 2
// gives embedment, weights, sandy data, method, γ treatment and shoulders; type 3 under standard 2
// gives embedment, weights, cohesive data, method and shoulders.
void write_section(FILE *f, const GroundSection &g) {
    int t = g.ground_type;
    // Types 1 to 4 have titles of their own and every other value takes the last one. Each title
    // starts with a newline, which leaves a blank line above it.
    fputs(code_words(t,
                     {{1, "\n ◎ 砂質土地盤\n"},
                      {2, "\n ◎ 砂質土地盤＋粘性土地盤\n"},
                      {3, "\n ◎ 粘性土地盤\n"},
                      {4, "\n ◎ 砂質土＋ＳＣＰ改良地盤\n"}},
                     "\n ◎ ＳＣＰ改良地盤\n"),
          f);
    write_embedment(f, g);
    chk_printf(f, "  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f\n", g.gamma_a[0], g.gamma_a[1]);
    chk_printf(f, "  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f\n", g.gamma_b[0], g.gamma_b[1]);
    chk_printf(f, "  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f\n", g.gamma_c[0], g.gamma_c[1]);
    if (t == 1 || t == 2 || t == 4) write_sandy(f, g);
    // The finite-upper-layer judgement exists only under the fishing port
    // standard, for sandy or cohesive ground alone.
    if (t == 1 && design_standard == 2) {
        write_method(f, g);
        chk_put(f, "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ");
        fputs(code_words(g.gamma_rule, {{0, " 基礎捨石のγを使用\n"}},
                         "「基礎捨石のγ」と「在来地盤のγ」の\n"
                         "                                                 小さい方を使用\n"),
              f);
        write_shoulders(f, g);
    }
    if (t == 2 || t == 3) write_cohesive(f, g);
    if (t == 3 && design_standard == 2) {
        write_method(f, g);
        write_shoulders(f, g);
    }
    // Type 4 has had the sandy block as well, so its page shows two Nr and Nq pairs, one for the
    // sand and one for the piles.
    if (t == 4 || t == 5) write_scp(f, g);
}

}  // namespace

// The line beginning "@" is the page marker that the page passes look for; it is neither counted
// nor copied to the page. Its first newline ends the marker, the other two leave blank lines. The
// first section shares this page with the heading, so three sections make three pages.
void write_chk_ground(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【地盤条件】\n\n");
    chk_printf(f, " ◎ 検討断面数                                  %d\n", section_count);
    // The reader holds the count within the table.
    for (int s = 0; s < section_count && s < 5; s++) {
        // Each further section opens a page of its own.
        if (s > 0) chk_put(f, "@-1\n");
        // Every path through write_section ends with a newline. The next section's marker needs
        // that, because "@" opens a page only at the start of a line.
        write_section(f, ground_sections[s]);
    }
    chk_put(f, "\n");
}
