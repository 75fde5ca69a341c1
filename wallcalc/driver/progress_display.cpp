// The window's progress lines go to standard error through the platform layer.
// The blank lines with which the window wiped the previous case's stages are
// left out: a log has nothing to wipe.
#include "wallcalc/driver/progress_display.h"

#include <cstdio>

#include "common/condition_record.h"
#include "platform/program_window.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"

static void show_header(void) {
    char line[400];
    snprintf(line, sizeof line, sj("処理FILE [%-8s]"), data_file_name);
    window_text_line(line);
    snprintf(line, sizeof line, sj("業務名称 [%-64s]"), project_name);
    window_text_line(line);
}

int show_progress(int step) {
    static const char *const stages[] = {
        "土圧及び水圧の算定        ", "壁体重量及び浮力の算定    ", "その他の外力の算定        ",
        "壁体の安定検討            ", "地盤支持力検討            ", "外力総括図                ",
        "地盤反力図                ",
    };
    char line[200];
    if (step == -1) {
        show_header();
        snprintf(line, sizeof line, sj("検討潮位 [%+8.3fm]"), cont_level);
        window_text_line(line);
    } else if (step == 0) {
        show_header();
        window_text_line(case_titles[2 * tide_index + seismic_index]);
    } else if (step >= 1 && step <= 7) {
        window_text_line(sj(stages[step - 1]));
    }
    return 0;
}
