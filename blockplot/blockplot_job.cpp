// The run of blockplot. The water cases are drawn in the order L.W.L., H.W.L.,
// wave-receding tide levels 0 to 2, because the division point files keep the
// last case drawn and the wave cases carry R.W.L. on from one to the next.
#include "blockplot/blockplot_job.h"

#include <cstdio>

#include "blockplot/block_pieces.h"
#include "blockplot/dimension_lines.h"
#include "blockplot/section_base.h"
#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/read_condition.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "common/wave_rwl.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

int wave_tide_index;

namespace {

// Character sizes of the drawings: block letters and levels, piece numbers.
constexpr int kLetterSize = 70;
constexpr int kNumberSize = 50;
// The frame the 180-degree turn goes about.
constexpr int kFrameX = 100, kFrameWidth = 3900, kFrameY = 300, kFrameHeight = 5900;

// Every file a run can write: a run that draws fewer cases than the one
// before must not leave that run's drawings beside its own.
void remove_earlier_outputs(void) {
    char name[32];
    for (int w = 0; w < 5; w++) {
        snprintf(name, sizeof name, "M_BLKDV%d.PZK", w);
        remove_file(name);
        snprintf(name, sizeof name, "M_FRKDV%d.PZK", w);
        remove_file(name);
    }
    for (int kind = 0; kind < 2; kind++) {
        snprintf(name, sizeof name, "VOK_DVL%1d.CSV", kind);
        remove_file(name);
    }
}

void draw_case_pair(int water_case) {
    write_blkdv_drawing(BLKDV_WHOLE, water_case);
    write_blkdv_drawing(BLKDV_BUOYANT, water_case);
}

// The title of a drawing; a tide name is already CP932.
void format_title(char *title, size_t size, int kind, int water_case) {
    if (water_case == 0) {
        snprintf(title, size, "%s",
                 kind == BLKDV_WHOLE ? sj("《 ブロック分割図  L.W.L.時 》") : sj("《 ブロック浮力部分 分割図  L.W.L.時  》"));
    } else if (water_case == 1) {
        snprintf(title, size, "%s",
                 kind == BLKDV_WHOLE ? sj("《 ブロック分割図  H.W.L.時 》") : sj("《 ブロック浮力部分 分割図  H.W.L.時  》"));
    } else {
        const char *name = wave_conditions.tide_name[water_case - 2];
        snprintf(title, size,
                 kind == BLKDV_WHOLE ? sj("《 ブロック分割図  引き波時 %s 》") : sj("《 ブロック浮力部分 分割図  引き波時 %s時  》"),
                 name);
    }
}

}  // namespace

void run_blkdv_job(void) {
    remove_earlier_outputs();
    read_env_settings();
    read_jkn_cal();
    read_blk_cal();
    read_knt_cal();
    read_drawing_option();  // a mistyped option stops here, before the first drawing
    bdv_crown_y = crown_level_input;
    set_run_stamp_now();

    if (case_switches[0] == 1 || case_switches[1] == 1) draw_case_pair(0);
    if (case_switches[2] == 1 || case_switches[3] == 1) {
        // The H.W.L. cases take no residual water difference: R.W.L. stands at
        // H.W.L. for their drawings and comes back for the wave cases.
        double kept = water_levels[2];
        water_levels[2] = water_levels[0];
        draw_case_pair(1);
        water_levels[2] = kept;
    }
    for (int i = 0; i < 3; i++) {
        if (wave_conditions.tide_used[i] != 1) continue;
        wave_tide_index = i;
        calc_wave_rwl_blkdv();
        draw_case_pair(i + 2);
    }
}

int calc_wave_rwl_blkdv(void) {
    water_levels[2] = wave_rwl_level(wave_rwl_rule, wave_conditions.tide_level[wave_tide_index], water_levels[0],
                                     water_levels[1], water_levels[2], rwl_decimals);
    return 0;
}

int write_blkdv_drawing(int kind, int water_case) {
    int option = read_drawing_option();
    char name[32];
    snprintf(name, sizeof name, kind == BLKDV_WHOLE ? "M_BLKDV%d.PZK" : "M_FRKDV%d.PZK", water_case);
    FILE *f = begin_drawing(name, PZK_FULL_PAGE);
    pzk_page_frame(f);
    char title[128];
    format_title(title, sizeof title, kind, water_case);
    pzk_title_strip(f, title, false);

    bdv_char_size[0] = kLetterSize;
    bdv_char_size[1] = kNumberSize;
    calc_section_bbox_blkdv();
    if (fit_section_scale_blkdv() == 0) {
        measure_related_blocks();
        draw_level_column_blkdv(f, water_case);
        draw_section_blocks_blkdv(f);
        draw_block_division(f, kind);
        // The dimension chains keep their labels off their own lines and
        // off one another's.
        keep_drawing_lines(f);
        draw_side_dims(f, 0);
        draw_side_dims(f, 1);
        draw_end_dims(f, 2);
        draw_end_dims(f, 3);
    } else {
        // Nothing to scale: the frame and title alone, and a division point
        // file of its head lines, as for a section without polygon blocks.
        write_empty_division_points(kind);
    }
    end_drawing(f);
    if (option == 1) turn_pzk_180(name, kFrameX, kFrameWidth, kFrameY, kFrameHeight);
    return 0;
}
