// The per-block weight and buoyancy record and the slot facts that every block
// routine of the wall-weight step shares: letter, emptiness, use at the check
// points, the division by the block length and the stops on unusable sizes.
#include "wallcalc/loads/block_weight.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/report_file.h"
#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

// Holds one weight and buoyancy record per block slot, shared by the block routines, and turns
// summed moments into centres and block totals into per-metre values. A size that cannot be used
// ends the run through one message path that names the block.
BlockWeight blk_wt[20];

void set_centre_from_moments(BlockWeightHalf &h) {
    // The test uses the rounded weight, so a negligible one gives centre 0 instead of a huge
    // quotient; the division itself uses the unrounded weight: w 2, wx 3 gives xg 1.5.
    if (round_to_unit(h.w, 0.001, 0) == 0.0) {
        h.xg = h.yg = 0.0;
    } else {
        h.xg = round_to_unit(h.wx / h.w, 0.001, 0);
        h.yg = round_to_unit(h.wy / h.w, 0.001, 0);
    }
}

char block_letter(int slot) { return static_cast<char>('A' + block_order[slot]); }

// Slots whose order value lies outside 0 to 19 are left out; equal values keep slot order. Orders
// 1, 0 in slots 0, 1 give 1, 0.
std::vector<int> slots_in_order(void) {
    std::vector<int> slots;
    for (int k = 0; k < 20; k++) {
        for (int j = 0; j < 20; j++) {
            if (block_order[j] == k) slots.push_back(j);
        }
    }
    return slots;
}

const CellularHead &block_cells(int slot) {
    const BlockRec &b = block_table[slot];
    if (b.shape == 5) return b.lblock;
    return b.caisson;
}

double per_metre_of_block(int slot, double w) {
    double length = block_cells(slot).wl[0];
    // Must precede the division: the stop does not return.
    if (std::fabs(length) < kLevelTolerance) stop_on_block_dimension(slot, sj("ブロック長 (wl[0])"));
    return round_to_unit(w / length, 0.001, 0);
}

void stop_on_block(int slot, const char *reason) {
    char text[512];
    snprintf(text, sizeof text, sj("ブロック%c（%s）: %s\n重量・浮力を計算できません。入力データを確認してください。"),
             block_letter(slot), block_table[slot].name, reason);
    fatal_error(text);
}

void stop_on_block_dimension(int slot, const char *what) {
    std::string reason = std::string(what) + sj("が 0 または負です。");
    stop_on_block(slot, reason.c_str());
}

void write_no_buoyancy(FILE *fp, int slot) {
    pdt_place(fp, 0, sj("2行.PFM"));
    pdt_field(fp, 1, sj("  《%c:%s》 浮力は作用しない"), block_letter(slot), block_table[slot].name);
    // Clears the shared record too, so no earlier buoyancy stays in it.
    BlockWeightHalf &h = blk_wt[slot].half[MODE_BUOYANCY];
    h.w = 0.0;
    h.wx = 0.0;
    h.wy = 0.0;
}
