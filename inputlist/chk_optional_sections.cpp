// The sections that follow an option of the conditions: 【波条件】 in a
// wave-receding study, 【盛土形状】 with an embankment outline, and 【土圧強度】
// or 【土圧】 when the earth pressures are given instead of computed.
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"

namespace {

// In CP932 each dash takes two bytes: 2 blanks + 6 x 2 = 14, the same as 2 blanks + 12 digits. It
// must therefore go through chk_put, since the UTF-8 form is longer.
constexpr const char *kDashes = "  ──────";  // as wide as "  %12.3f"

// Only the value 1 counts as studied. The index is a tide level from 0 to 2.
bool tide_studied(int i) { return wave_conditions.tide_used[i] == 1; }

// One row of the wave table: a value for each studied tide level, dashes for
// a level not studied.
void write_wave_value_row(FILE *f, const char *label, const double values[4]) {
    chk_put(f, label);
    for (int i = 0; i < 3; i++) {
        if (tide_studied(i)) {
            fprintf(f, "  %12.3f", values[i]);
        } else {
            chk_put(f, kDashes);
        }
    }
    fputs("\n", f);
}

// The period is shown when the wavelength follows from it, the wavelength
// when it is given.
void write_wave_period_rows(FILE *f) {
    // With levels 0 and 1 studied and wavelength_given {0, 1, 0}, the period row shows a value,
    // dashes, dashes, and the wavelength row dashes, a value, dashes.
    const WaveConditions &w = wave_conditions;
    chk_put(f, "      周期   Ｔ                     ");
    for (int i = 0; i < 3; i++) {
        if (tide_studied(i) && w.wavelength_given[i] != 1) {
            fprintf(f, "  %12.3f", w.period[i]);
        } else {
            chk_put(f, kDashes);
        }
    }
    fputs("\n", f);
    chk_put(f, "      波長   Ｌ                     ");
    for (int i = 0; i < 3; i++) {
        if (tide_studied(i) && w.wavelength_given[i] != 0) {
            fprintf(f, "  %12.3f", w.wavelength[i]);
        } else {
            chk_put(f, kDashes);
        }
    }
    fputs("\n", f);
}

// Both wordings must fill 14 CP932 bytes, leading blanks included, to stay in line with the number
// columns and the dashes: 4 blanks and 5 double-byte characters, or 6 blanks and 4.
void write_wave_switch_row(FILE *f, const char *label, const int values[4], const char *zero_words,
                           const char *other_words) {
    chk_put(f, label);
    for (int i = 0; i < 3; i++) {
        if (tide_studied(i)) {
            fputs(code_words(values[i], {{0, zero_words}}, other_words), f);
        } else {
            chk_put(f, kDashes);
        }
    }
    fputs("\n", f);
}

void write_given_intensities(FILE *f, const DapCase &dc) {
    chk_put(f, "                  作用レベル  作用レベル    土圧強度    土圧強度  \n");
    chk_put(f, "        検討点       上限        下限         上限        下限    \n");
    for (int i = 0; i < check_point_count && i < 15; i++) {
        const DapPoint &d = dc[i];
        // Each row is the stretch between two neighbouring action points, hence one fewer than the
        // points: 4 points give 3 rows, and 0 or 1 point gives none.
        for (int j = 0; j < check_points[i].ep_count - 1 && j < 16; j++) {
            fprintf(f, "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  \n", 'a' + i, d.level[j][0], d.level[j][1],
                    d.p[j][0], d.p[j][1]);
        }
    }
}

// One row for each check point, lettered from 'a', with the resultant forces and their moments;
// the action points play no part here.
void write_given_forces(FILE *f, const DapCase &dc) {
    chk_put(f, "                                           土圧水平力  土圧鉛直力  \n");
    chk_put(f, "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  \n");
    for (int i = 0; i < check_point_count && i < 15; i++) {
        const DapPoint &d = dc[i];
        fprintf(f, "           %c      %9.3f   %9.3f    %9.3f   %9.3f   \n", 'a' + i, d.ph, d.pv, d.mh, d.mv);
    }
}

}  // namespace

// The marker reads "@-2" here, but the page passes test only the "@", so the page is split like
// the others.
void write_chk_wave(FILE *f) {
    const WaveConditions &w = wave_conditions;
    chk_put(f, "@-2\n\n\n");
    chk_put(f, "【波条件】\n\n");
    chk_put(f, " ◎ 波圧公式                          ");
    fputs(code_words(w.formula, {{0, "p'=0.5･w･H  \n"}}, "重複波or砕波\n"), f);
    chk_put(f, "\n");
    chk_put(f, " ◎ 検討潮位\n");
    for (int i = 0; i < 3; i++) {
        // All three levels are listed, studied or not. The words are inserted after the format has
        // been converted, so they must already be CP932; both are 10 bytes wide, which keeps the
        // level column in place.
        chk_printf(f, "      潮位 (%1d)                        %s %8.3f   %s\n", i + 1,
                   code_words(w.tide_used[i], {{1, "検討する  "}}, "検討しない"), w.tide_level[i], w.tide_name[i]);
    }
    chk_put(f, "\n");
    chk_put(f, " ◎ 諸条件\n");
    // Two blanks and a width of 12 give the same 14-byte columns as the rows below. The width
    // counts bytes, so a double-byte character in a name takes two.
    fprintf(f, "                                    %12s  %12s  %12s\n", w.tide_name[0], w.tide_name[1], w.tide_name[2]);
    write_wave_value_row(f, "      設計波高 ＨD                  ", w.wave_height);
    // The same codes decide which of the next two rows shows a value.
    write_wave_switch_row(f, "      波長ＳＷ                      ", w.wavelength_given, "    Ｔより計算", "    Ｌ直接入力");
    write_wave_period_rows(f);
    write_wave_value_row(f, "      ｈでの海底高さ                ", w.bed_level_h);
    write_wave_value_row(f, "      ｄでの海底高さ                ", w.bed_level_d);
    // The two switches below are stored as "off" flags, so 0 means that the effect is taken into
    // account.
    write_wave_switch_row(f, "      揚圧力ＳＷ                    ", w.uplift_off, "      考慮する", "    考慮しない");
    write_wave_switch_row(f, "      残留水圧ＳＷ                  ", w.resid_water_off, "      考慮する", "    考慮しない");
    chk_put(f, "\n");
}

// Outline points and layers have separate counts and limits, 16 and 5, and an empty table leaves
// just its heading.
void write_chk_fill(FILE *f) {
    chk_put(f, "@-2\n\n\n");
    chk_put(f, "【盛土形状】\n\n");
    chk_put(f, " ◎ 盛土形状構成点       No       Ｘ         Ｙ\n");
    for (int i = 0; i < embank_outline.count && i < 16; i++) {
        fprintf(f, "                         %2d    %7.3f    %7.3f\n", i + 1, embank_outline.x[i], embank_outline.y[i]);
    }
    fputs("\n\n", f);
    chk_put(f, " ◎ 盛土土層         層上限       γ         γ' \n");
    for (int j = 0; j < embank_layer_count && j < 5; j++) {
        const EmbankLayer &l = embank_layers[j];
        fprintf(f, "                    %7.3f     %6.3f     %6.3f\n", l.top, l.gamma, l.gamma_sub);
    }
    fputs("\n", f);
}

// Mode 1 lists pressure intensities by stretch, mode 2 forces and moments by check point. The job
// calls this only for a mode other than 0.
void write_chk_earth_input(FILE *f) {
    chk_put(f, "@-2\n\n\n");
    if (ep_input_mode == 1) chk_put(f, "【土圧強度】\n\n");
    if (ep_input_mode == 2) chk_put(f, "【土圧】\n\n");
    static const char *const kHeadings[4] = {"   ◎ 常  時 L.W.L.\n", "   ◎ 地震時 L.W.L.\n", "   ◎ 常  時 H.W.L.\n",
                                             "   ◎ 地震時 H.W.L.\n"};
    // Cases 0 to 3 follow case_switches, and 4 to 6 are the wave-receding cases of tide levels 0
    // to 2. This is not the numbering of ext_forces, where 2 is the wave-receding case and 3 and 4
    // are H.W.L.
    for (int k = 0; k < 7; k++) {
        if (k < 4 && case_switches[k] == 0) continue;
        // Without a wave-receding study none of the remaining cases applies, so the loop ends
        // here.
        if (k == 4 && wave_conditions.receding_on != 1) break;
        // A level not studied is passed over while later ones still count: k = 5 asks for tide
        // level 1.
        if (k >= 4 && !tide_studied(k - 4)) continue;
        if (k < 4) {
            chk_put(f, kHeadings[k]);
        } else {
            chk_printf(f, "   ◎ 引き波時%d\n", k - 4);
        }
        if (ep_input_mode == 1) {
            write_given_intensities(f, dap_cases[k]);
        } else {
            write_given_forces(f, dap_cases[k]);
        }
        fputs("\n", f);
    }
}
