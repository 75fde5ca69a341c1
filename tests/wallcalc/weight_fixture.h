// A fixture for the wall-weight routines: a scratch folder as the current
// folder, and every process-wide record the routines read or write reset to a
// known state, with a ForceSummary array of its own.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/block_weight.h"

class WeightFixture : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        for (BlockRec &b : block_table) b = BlockRec{};
        for (int i = 0; i < 20; i++) {
            block_table[i].shape = -1;
            block_order[i] = i;
        }
        for (CheckPoint &c : check_points) c = CheckPoint{};
        check_point_count = 0;
        for (BlockWeight &w : blk_wt) w = BlockWeight{};
        memset(water_levels, 0, sizeof water_levels);
        memset(seismic_coeffs, 0, sizeof seismic_coeffs);
        memset(case_switches, 0, sizeof case_switches);
        water_unit_weight = 10.0;
        keson_flag = 1;
        point_label_mode = 0;
        tide_index = seismic_index = wave_mode = wave_tide_index = 0;
        for (int k = 0; k < 4; k++) snprintf(case_titles[k], sizeof case_titles[k], "CASE%d", k);
        snprintf(point_prefix, sizeof point_prefix, "Sec.");
        memset(summary_, 0, sizeof summary_);
        saved_g_ = g;
        g = summary_;
        report_ = fopen("weight.pdt", "w");
    }
    void TearDown() override {
        if (report_ != nullptr) fclose(report_);
        g = saved_g_;
        ScratchFolder::TearDown();
    }

    // The lines written so far into the report of the routines.
    std::vector<std::string> report_lines() {
        fflush(report_);
        std::vector<std::string> lines;
        FILE *f = fopen("weight.pdt", "r");
        char buf[512];
        while (f != nullptr && fgets(buf, sizeof buf, f) != nullptr) {
            std::string s(buf);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            lines.push_back(s);
        }
        if (f != nullptr) fclose(f);
        return lines;
    }

    // Relates block slots to check point i, setting the count of points in use.
    void relate(int point, std::vector<int> slots, double x, double y) {
        check_points[point].x = x;
        check_points[point].y = y;
        for (int s : slots) check_points[point].related_blocks[s] = 1;
        if (check_point_count < point + 1) check_point_count = point + 1;
    }

    // Slot 0 cleared to an L-shaped block of the subtype, its name and origin,
    // of concrete 24 kN/m3 (14 submerged); its dimensions and layers follow.
    CellularHead &set_lblock(int subtype, const char *name, double x0, double y0) {
        BlockRec &b = block_table[0];
        b = BlockRec{};
        b.shape = 5;
        b.subtype = subtype;
        snprintf(b.name, sizeof b.name, "%s", name);
        b.x0 = x0;
        b.y0 = y0;
        b.gamma = 24.0;
        b.gamma_sub = 14.0;
        return b.lblock;
    }

    const BlockWeightHalf &weight(int slot) { return blk_wt[slot].half[0]; }
    const BlockWeightHalf &buoyancy(int slot) { return blk_wt[slot].half[1]; }

    FILE *report_ = nullptr;
    ForceSummary summary_[16];
    ForceSummary *saved_g_ = nullptr;
};

// True when the lines hold this one, given in UTF-8.
inline bool has_line(const std::vector<std::string> &lines, const char *utf8) {
    std::string want = sj(utf8);
    for (const std::string &l : lines) {
        if (l == want) return true;
    }
    return false;
}

// The index of the first line equal to the given UTF-8 text, or -1.
inline int line_index(const std::vector<std::string> &lines, const char *utf8, int from = 0) {
    std::string want = sj(utf8);
    for (int i = from; i < static_cast<int>(lines.size()); i++) {
        if (lines[static_cast<size_t>(i)] == want) return i;
    }
    return -1;
}
