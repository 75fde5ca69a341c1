// 【検討点】: the check points with their friction coefficients, the blocks that
// take part at each, the earth-pressure action points along the wall back,
// the backfill soil (one soil, or a table of layers per check point) and, in a
// wave-receding study, the toe points of the negative uplift.
#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"

namespace {

constexpr const char *kBlankPrefix = "                   ";  // 19 blanks: the item column

int point_count(void) { return check_point_count < 15 ? check_point_count : 15; }

void write_point_list(FILE *f) {
    for (int i = 0; i < point_count(); i++) {
        const CheckPoint &p = check_points[i];
        chk_put(f, i == 0 ? " ◎ 検討点一覧     " : kBlankPrefix);
        chk_printf(f, "%c点   (%7.3f,%7.3f)  μ%4.1f\n", 'a' + i, p.x, p.y, p.mu);
    }
}

void write_related_blocks(FILE *f) {
    for (int i = 0; i < point_count(); i++) {
        chk_put(f, i == 0 ? "\n ◎ 関連ﾌﾞﾛｯｸ      " : kBlankPrefix);
        chk_printf(f, "%c点  ", 'a' + i);
        for (int k = 0; k < 20; k++) {
            if (check_points[i].related_blocks[k] == 1) fprintf(f, " %c", block_letter(k));
        }
        fputs("\n", f);
    }
}

// A point without action points leaves its prefix without a line end, and the
// next point's prefix follows on the same line.
void write_action_points(FILE *f) {
    for (int i = 0; i < point_count(); i++) {
        const CheckPoint &p = check_points[i];
        chk_put(f, i == 0 ? "\n ◎ 土圧作用点     " : kBlankPrefix);
        for (int j = 0; j < p.ep_count && j < 16; j++) {
            if (j == 0) {
                chk_printf(f, "%c点  ", 'a' + i);
            } else {
                fputs("                        ", f);  // 24 blanks
            }
            fprintf(f, " %d(%7.3f,%7.3f)\n", j + 1, p.ep_x[j], p.ep_y[j]);
        }
    }
}

void write_single_backfill(FILE *f) {
    const BackfillSoil &b = backfill;
    chk_put(f, "単  層\n");
    chk_printf(f, "  ◇ 地表面傾斜角 β (度)                  %6.3f\n", b.beta);
    chk_printf(f, "  ◇ 内部摩擦角   φ (度)                  %6.3f\n", b.phi[0]);
    chk_printf(f, "  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f\n", b.delta[0][0]);
    chk_printf(f, "                  δe(度)  地震時          %6.3f\n", b.delta[0][1]);
    chk_printf(f, "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f\n", b.gamma[0][2]);
    chk_printf(f, "                  (kN/m$U3$Z)  湿  潤          %6.3f\n", b.gamma[0][0]);
    chk_printf(f, "                  (kN/m$U3$Z)  水  中          %6.3f\n", b.gamma[0][1]);
}

// Layer j of a check point lies between its action points j and j + 1.
void write_layered_backfill(FILE *f) {
    chk_put(f, "複数層\n");
    chk_printf(f, "  ◇ 地表面傾斜角 β (度)                  %6.3f\n", backfill.beta);
    for (int i = 0; i < point_count(); i++) {
        const CheckPoint &p = check_points[i];
        if (i == 0) chk_put(f, "                                           φ     δ    δe    飽和   湿潤   水中\n");
        for (int j = 0; j < p.ep_count - 1 && j < 15; j++) {
            if (j == 0) {
                chk_printf(f, "                   %c点 ", 'a' + i);
            } else {
                fputs("                       ", f);  // 23 blanks
            }
            const BackfillSoil &b = p.backfill;
            chk_printf(f, "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f\n", p.ep_y[j], p.ep_y[j + 1], b.phi[j],
                       b.delta[j][0], b.delta[j][1], b.gamma[j][2], b.gamma[j][0], b.gamma[j][1]);
        }
    }
}

void write_toe_points(FILE *f) {
    for (int i = 0; i < point_count(); i++) {
        const ToePoints &t = toe_points[i];
        chk_put(f, i == 0 ? "\n ◎ 負の揚圧力     " : kBlankPrefix);
        chk_printf(f, "%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)\n", 'a' + i, t.x[0], t.y[0], t.x[1], t.y[1]);
    }
}

}  // namespace

void write_chk_points(FILE *f) {
    chk_put(f, "@-1\n\n\n");
    chk_put(f, "【検討点】\n\n");
    write_point_list(f);
    write_related_blocks(f);
    write_action_points(f);
    chk_put(f, "\n");
    chk_put(f, " ◎ 背面土条件\n");
    chk_put(f, "  ◇ タイプ                                ");
    if (backfill_single == 1) {
        write_single_backfill(f);
    } else {
        write_layered_backfill(f);
    }
    if (wave_conditions.receding_on == 1) write_toe_points(f);
    chk_put(f, "\n");
}
