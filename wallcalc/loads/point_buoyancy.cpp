// The buoyancy per metre of wall acting at each check point whose plane lies
// below R.W.L., and its moment about the check point, from half 1 of blk_wt;
// left positive in the ForceSummary pair fw/mfw, which the stability check
// turns into an upward force. With its report section.
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

struct BuoyancyRow {
    int slot;
    double w, length, wf, arm, m;
    bool whole;  // cellular and L-shaped blocks hold the whole block's buoyancy
};

}  // namespace

int write_wf_section(FILE *fp) {
    pdt_heading(fp, 2, sj("浮力及びモーメント"));
    pdt_place(fp, 1, sj("1行.PFM"));
    for (int k = 0; k < check_point_count; k++) calc_wf_moment(k, fp);
    return 0;
}

int calc_wf_moment(int point, FILE *fp) {
    ForceSummary &s = g[point];
    const CheckPoint &cp = check_points[point];
    s.fw = s.mfw = 0.0;
    // R.W.L. on the check plane, within the level tolerance, buoys nothing there.
    if (water_levels[2] <= cp.y + kLevelTolerance) {
        pdt_place(fp, 0, sj("2行.PFM"));
        pdt_field(fp, 1, "  %s%s", point_plane_label(point).c_str(), sj("   この検討面で浮力は作用しない"));
        return 0;
    }
    std::vector<BuoyancyRow> rows;
    for (int j : counting_blocks(point)) {
        const BlockWeightHalf &h = blk_wt[j].half[MODE_BUOYANCY];
        if (std::fabs(h.w) < 0.0001) continue;
        BuoyancyRow row{};
        row.slot = j;
        row.w = h.w;
        int shape = block_table[j].shape;
        row.whole = shape == 3 || shape == 5;
        if (row.whole) {
            row.length = block_cells(j).wl[0];
            row.wf = per_metre_of_block(j, h.w);
        } else {
            row.wf = r3(h.w);
        }
        row.arm = r3(h.xg - cp.x);
        row.m = r3(row.wf * row.arm);
        s.fw += row.wf;
        s.mfw += row.m;
        rows.push_back(row);
    }
    write_point_head(fp, point, static_cast<int>(rows.size()));
    write_vertical_head(fp, sj("   浮     力                Wf"), "Mwf");
    for (const BuoyancyRow &row : rows) {
        write_vertical_row(fp, row.slot, row.whole, row.w, row.length, row.wf, row.arm, row.m);
    }
    write_vertical_total(fp, s.fw, s.mfw);
    return 0;
}
