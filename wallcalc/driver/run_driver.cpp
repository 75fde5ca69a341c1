// The batch of wallcalc: start-up, then the continuous calculation from L.W.L.
// up to H.W.L., the ordinary and seismic cases at L.W.L. and H.W.L., and the
// wave-receding cases. The report writers compute values that later steps use,
// so the order of the calls of a case is part of the calculation.
#include "wallcalc/driver/run_driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/case_labels.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/design_cases.h"
#include "common/drawing_file.h"
#include "common/given_earth_pressure.h"
#include "common/read_condition.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "common/run_stamp.h"
#include "platform/large_memory.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/assumed_answers.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/check_steps.h"
#include "wallcalc/driver/data_path.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/progress_display.h"
#include "wallcalc/driver/result_files.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/driver/wave_bounds.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/loads/load_steps.h"


namespace {

// 1 when a block of the shape takes part in the wall.
int shape_used(int shape) {
    for (int b = 0; b < 20; b++) {
        if (block_table[b].shape == shape && block_takes_part(b)) return 1;
    }
    return 0;
}

// The files of the continuous calculation are written only when it runs: a
// run without it, or with fewer check points or variants, must not leave an
// earlier run's graphs and trial files beside its own results.
void remove_earlier_continuous_outputs(void) {
    remove_trsg_outputs();
    remove_trial_csvs();
}

// What only the whole run shows to be unusable is found before the first
// case, so that a stop leaves no case's files beside its status -1: the data
// path and the names of the hand-over files (written after the cases, each
// probed without touching what is there), the given earth
// pressure of every case computed, the bounds the wall sets on the
// wave-receding inputs, the surcharge zones of the cases computed.
void check_before_first_case(void) {
    const std::vector<int> cases = computed_cases();
    bool continuous = cont_calc_flag == 1 && continuous_level_count() >= 1;
    std::vector<const char *> handover = {".SIN"};
    if (caisson_used == 1) handover.push_back(".KSN");
    if (lblock_used == 1) handover.push_back(".KL2");
    if (continuous) {
        handover.push_back("_TRH.CSV");
        handover.push_back("_TRV.CSV");
    }
    check_handover_files(handover);
    check_given_cases();
    check_wave_bounds(cases);
    check_surcharge_zones(cases);
}

void start_up(void) {
    remove_earlier_continuous_outputs();
    remove_tzkek_outputs();
    read_env_settings();
    read_jkn_cal();
    read_blk_cal();
    read_knt_cal();
    wall_crown_y = crown_level_input;
    save_restore_inputs(0);
    read_switch_files();
    read_drawing_option();  // a mistyped option stops here, before any case, not at the first drawing
    if (ep_input_mode != 0) read_dap_cal();
    set_run_stamp_now();
    alloc_plane_work();
    bearing_work = static_cast<BearingWork *>(calloc(2, sizeof(BearingWork)));
    if (bearing_work == nullptr) fatal_error(sj("支持力計算のエリアを確保できません(main)"));
    set_case_titles();
    calc_wall_bottom();
    lblock_used = shape_used(5);
    caisson_used = shape_used(2);
    check_before_first_case();
    wave_mode = 0;
    tide_index = 0;
    seismic_index = 0;
    wave_tide_index = 0;
    prepare_surcharge_zones();
    write_skj_pdt();
}

// One level of the continuous calculation: cases 0 and 1 with L.W.L. at the
// level, and their results into the level's row m of the table. A level
// computed again to draw what it keeps (replayed) shows no progress, traces
// no case and leaves the table as it stands; its questions take the answers
// they were given the first time, unseen.
void run_level(int m, double level, bool replayed) {
    cont_level = level;
    question_place.level = m + 1;
    clear_plane_loads();
    water_levels[0] = saved_hwl;
    water_levels[1] = cont_level;
    if (cont_rwl_rule == 3) {
        water_levels[2] = round_to_unit(cont_level + (saved_hwl - cont_level) * 2.0 / 3.0, 0.001, 0);
    } else {
        water_levels[2] = round_to_unit(cont_level + (saved_hwl - cont_level) / 3.0, 0.001, 0);
    }
    for (seismic_index = 0; seismic_index <= 1; seismic_index++) {
        clear_bearing_work(bearing_work);
        if (!replayed) show_progress(-1);
        save_restore_inputs(1);
        if (!replayed) note_case();
        prepare_surcharge_zones();
        collect_jsk_runs();
        calc_dat();
        if (dyn_water_consider == 1 && seismic_index == 1) {
            dsa_at_lwl = 1;
            calc_dsa();
        }
        calc_blk();
        calc_ant_points();
        write_ant_pdt();
        int r = write_hsj_pdt(bearing_work);
        draw_gzm_all();
        if (r != -1) draw_jzm_all(bearing_work);
        draw_gzm0();
        if (!replayed) copy_trs_step(m, bearing_work);
    }
    seismic_index = 0;
}

// Every level writes the reports and drawings of cases 0 and 1 again, and
// only the last level that writes a file leaves it: most files come from
// the last level, but the conversion and ground reaction drawings and the
// bearing report with the surcharge on the wall come and go with the level
// (an R.W.L. that rises above the top of a check point's backfill takes the
// drawings of a layer end away), so an earlier level can hold the last
// version of one.
// The levels are therefore computed first with every file dropped (nothing
// formatted, nothing drawn), noting which files each level writes; then each
// level that last writes a file is computed again, in level order, with the
// files of later levels dropped, and draws only what it keeps, its message
// boxes already shown. A level is
// computed from the inputs and its own water levels alone, so computing it
// again gives the same files. The files are held in memory and reach the
// disk once. WALL_WRITE_EVERY_LEVEL=1 writes every level to disk instead, in
// one pass, to show that both give the same files.
void run_continuous(void) {
    int n = continuous_level_count();
    if (n < 1) return;
    trs_table = static_cast<TrsStep *>(alloc_large_table(static_cast<size_t>(n) * sizeof(TrsStep)));
    if (trs_table == nullptr) fatal_error(sj("TRS のエリアを確保できません(main)"));

    int kept_switches[4];
    memcpy(kept_switches, case_switches, sizeof kept_switches);
    saved_hwl = water_levels[0];
    saved_lwl = water_levels[1];
    tide_index = 0;
    case_switches[0] = 1;
    case_switches[1] = 1;
    case_switches[2] = 0;
    case_switches[3] = 0;
    const char *every = getenv("WALL_WRITE_EVERY_LEVEL");
    const bool hold = every == nullptr || strcmp(every, "1") != 0;
    if (hold) {
        hold_output();
        discard_all_output();
    }
    // The level of each row, the answers its questions were given, and the
    // last row that writes each file.
    std::vector<double> levels;
    std::vector<std::vector<int>> answers;
    std::map<std::string, int> last_row;
    double level = water_levels[1];
    int m = 0;
    take_message_answers();
    // Levels accumulate by repeated addition of the pitch; the last one is
    // held at H.W.L. The table's size bounds the loop.
    while (m < n) {
        if (level > saved_hwl) level = saved_hwl;
        run_level(m, level, false);
        for (const std::string &name : take_touched_output()) last_row[name] = m;
        levels.push_back(level);
        answers.push_back(take_message_answers());
        m++;
        if (std::fabs(level - saved_hwl) < 0.0001) break;
        level += cont_calc_pitch;
    }
    if (hold) {
        std::set<int> keepers;
        for (const auto &entry : last_row) keepers.insert(entry.second);
        // The last level leaves the records as a run through every level would.
        keepers.insert(m - 1);
        for (int row : keepers) {
            std::vector<std::string> later;
            for (const auto &entry : last_row) {
                if (entry.second > row) later.push_back(entry.first);
            }
            discard_output(later);
            replay_message_boxes(answers[static_cast<size_t>(row)]);
            run_level(row, levels[static_cast<size_t>(row)], true);
            end_message_replay();
        }
        if (const char *failed = release_output()) fatal_cannot_write(failed);
    }
    question_place.level = 0;
    write_trial_csvs(m);
    trs_count = m;
    write_trsg_pdt();
    note_stage_end(sj("連続計算(L.W.L.～H.W.L.) 正常終了しました。"));
    water_levels[0] = saved_hwl;
    water_levels[1] = saved_lwl;
    water_levels[2] = saved_rwl;
    memcpy(case_switches, kept_switches, sizeof kept_switches);
}

void run_normal(int *first_done) {
    for (CaseResult &r : case_results) r.index = -1;
    clear_sin_cases();
    bearing_once = 0;
    for (tide_index = 0; tide_index <= 1; tide_index++) {
        // Once per tide level, not per case: the seismic case finds the
        // weight and buoyancy of its ordinary case.
        clear_plane_loads();
        for (seismic_index = 0; seismic_index <= 1; seismic_index++) {
            int k = 2 * tide_index + seismic_index;
            clear_bearing_work(bearing_work);
            if (case_switches[k] != 1) continue;
            save_restore_inputs(1);
            if (tide_index == 1) water_levels[2] = water_levels[0];
            note_case();
            prepare_surcharge_zones();
            collect_jsk_runs();
            show_progress(0);
            show_progress(1);
            calc_dat();
            if (dyn_water_consider == 1 && seismic_index == 1) {
                dsa_at_lwl = tide_index == 0 ? 1 : 0;
                calc_dsa();
            }
            show_progress(2);
            calc_blk();
            show_progress(3);
            calc_ant_points();
            write_jsk_pdt();
            show_progress(4);
            write_ant_pdt();
            show_progress(5);
            int r = write_hsj_pdt(bearing_work);
            show_progress(6);
            draw_gzm_all();
            if (r != -1) {
                show_progress(7);
                draw_jzm_all(bearing_work);
            }
            write_res_csv(*first_done, bearing_work);
            write_hsk_csv(*first_done, bearing_work);
            draw_gzm0();
            if (lblock_used == 1 && tide_index == 0) collect_kl2_case(seismic_index, bearing_work);
            if (caisson_used == 1 && tide_index == 0) collect_ksn_case(seismic_index, bearing_work);
            *first_done = 1;
            collect_sin_case(k, bearing_work);
            copy_case_result(k, bearing_work);
        }
    }
    write_sin_file();
    write_ksn_file();
    note_stage_end(sj("常時／地震時 正常終了しました。"));
    water_levels[2] = saved_rwl;
    clear_plane_loads();
    tide_index = 2;
    seismic_index = 0;
    wave_mode = 1;
}

void run_wave_receding(int *first_done) {
    bool kl2_collected = false;
    for (wave_tide_index = 0; wave_tide_index < 3; wave_tide_index++) {
        int k = 4 + wave_tide_index;
        clear_bearing_work(bearing_work);
        clear_plane_loads();
        if (wave_conditions.tide_used[wave_tide_index] != 1) continue;
        save_restore_inputs(1);
        calc_wave_rwl();
        note_case();
        prepare_surcharge_zones();
        collect_jsk_runs();
        calc_dat();
        calc_hat();
        calc_blk();
        calc_ant_points();
        write_jsk_pdt();
        write_ant_pdt();
        int r = write_hsj_pdt(bearing_work);
        draw_gzm_all();
        if (r != -1) draw_jzm_all(bearing_work);
        write_res_csv(*first_done, bearing_work);
        write_hsk_csv(*first_done, bearing_work);
        *first_done = 1;
        draw_gzm0();
        if (lblock_used == 1 && !kl2_collected) {
            collect_kl2_case(2, bearing_work);
            kl2_collected = true;
        }
        copy_case_result(k, bearing_work);
    }
    wave_tide_index = 0;
    write_ttkek_pdt();
    write_tzkek_pdt();
    if (lblock_used == 1) write_kl2_file();
    note_stage_end(sj("引き波時 正常終了しました。"));
}

}  // namespace

int run_batch(void) {
    start_up();
    int first_done = 0;
    saved_rwl = water_levels[2];
    if (cont_calc_flag == 1) run_continuous();
    run_normal(&first_done);
    if (wave_conditions.receding_on != 1) {
        if (lblock_used == 1) write_kl2_file();
        write_ttkek_pdt();
        write_tzkek_pdt();
        return 0;
    }
    run_wave_receding(&first_done);
    return 0;
}
