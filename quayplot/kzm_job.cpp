// The dimension-drawing run: the report "VOKKESON.PDT" that lists one drawing
// per caisson, cellular block and L-shaped block, in slot order, and each
// drawing's page with its title band. The report and the drawings of every
// slot that an earlier run wrote are removed before the inputs are read: the
// report composer must never print an earlier data set's drawing or report,
// neither beside a run that draws fewer blocks nor beside a stopped one.
#include "quayplot/kzm_job.h"

#include <cstdio>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/drawing_file.h"
#include "common/read_condition.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "quayplot/block_views.h"
#include "quayplot/dim_values.h"
#include "quayplot/kzm_frame.h"

namespace {

const char *const kReportName = "VOKKESON.PDT";

bool is_drawn(int slot) {
    int shape = block_table[slot].shape;
    return shape == 2 || shape == 3 || shape == 5;
}

void format_drawing_name(int slot, char *name, size_t size) { snprintf(name, size, "M_KZM%02d.PZK", slot); }

void remove_earlier_outputs(void) {
    remove_file(kReportName);
    for (int j = 0; j < 20; j++) {
        char name[16];
        format_drawing_name(j, name, sizeof name);
        remove_file(name);
    }
}

void write_page_head(FILE *f, int slot) {
    const BlockRec &b = block_table[slot];
    pzk_page_frame(f);
    pzk_title_band(f, 500);
    const char *format = b.shape == 2   ? "《 ケーソン各部の寸法 》  〈 %s 〉"
                         : b.shape == 3 ? "《 セルラー各部の寸法 》  〈 %s 〉"
                                        : "《 Ｌ型ブロック各部の寸法 》〈 %s 〉";
    char title[128];
    snprintf(title, sizeof title, sj(format), b.name);
    write_label(f, label_request(title, 300, 450, 100, 100, 0), {300, 450, false});
}

void draw_block(int slot, FILE *f) {
    const BlockRec &b = block_table[slot];
    if (b.shape == 2 || b.shape == 3) {
        build_keson_outlines(slot);
        measure_keson_extents(slot);
        place_keson_views(slot);
        draw_keson_outlines(slot, f);
        draw_keson_views(slot, f);
    } else if (b.subtype == 3) {
        build_lblock_outlines_inclined(slot);
        measure_lblock_extents(slot);
        place_lblock_views(slot);
        draw_lblock_outlines_inclined(slot, f);
        draw_lblock_views_inclined(slot, f);
    } else {
        build_lblock_outlines(slot);
        measure_lblock_extents(slot);
        place_lblock_views(slot);
        draw_lblock_outlines(slot, f);
        draw_lblock_views(slot, f);
    }
}

void free_outlines(void) {
    for (std::vector<double> *v : {&s_x, &s_y, &h_x, &h_y, &d_x, &d_y}) std::vector<double>().swap(*v);
}

}  // namespace

int run_kzm_job(void) {
    remove_earlier_outputs();
    read_env_settings();
    read_jkn_cal();
    read_blk_cal();
    read_knt_cal();
    set_run_stamp_now();
    return write_kzm_drawings();
}

int write_kzm_drawings(void) {
    int drawn = 0;
    for (int j = 0; j < 20; j++) {
        if (is_drawn(j)) drawn++;
    }
    if (drawn == 0) return -1;
    // Every block is checked before anything is written, so a bad block file
    // leaves no half-written report beside the failed status.
    for (int j = 0; j < 20; j++) {
        if (is_drawn(j)) check_drawn_block(j);
    }

    FILE *report = begin_report(kReportName, sj("寸法図"));
    pdt_figure_title(report, 0, sj("寸法図"));
    kzm_text_unit = 50;
    for (int j = 0; j < 20; j++) {
        if (!is_drawn(j)) continue;
        kzm_slot = j;
        format_drawing_name(j, kzm_drawing_name, sizeof kzm_drawing_name);
        pdt_place_drawing(report, 1, kzm_drawing_name);
        FILE *f = begin_drawing(kzm_drawing_name, PZK_FULL_PAGE);
        keep_kzm_values_clear(f);
        write_page_head(f, j);
        draw_block(j, f);
        end_drawing(f);
        free_outlines();
    }
    close_text_file(report);
    return 0;
}
