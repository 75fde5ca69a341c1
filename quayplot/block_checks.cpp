// The checks a block must pass before its dimension drawing is begun: counts
// that size the outline arrays and index the dimension tables, and dimensions
// that are numbers. The block file reader admits counts of 0 that the views
// cannot draw. Every subtype is drawn: a footing or toe variant the views do
// not name draws no footing (caisson, cellular block) or a sloped toe
// (L-shaped block).
#include <cmath>
#include <string>

#include "common/block_table.h"
#include "common/count_check.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "quayplot/block_views.h"

namespace {

const char *block_file(void) { return sj("ブロックファイル (VOKBLK.CAL)"); }

bool all_finite(const double *v, int n) {
    for (int k = 0; k < n; k++) {
        if (!std::isfinite(v[k])) return false;
    }
    return true;
}

bool all_finite(const float *v, int n) {
    for (int k = 0; k < n; k++) {
        if (!std::isfinite(v[k])) return false;
    }
    return true;
}

bool head_finite(const BlockRec &b, const CellularHead &c) {
    return std::isfinite(b.x0) && std::isfinite(b.y0) && all_finite(c.wh, 4) && all_finite(c.wb, 4) &&
           all_finite(c.wl, 4) && all_finite(c.ws, 4) && all_finite(c.cell_w_across, 8) &&
           all_finite(c.cell_w_along, 8);
}

[[noreturn]] void stop_not_a_number(int slot) {
    char text[160];
    snprintf(text, sizeof text, sj("%s\nブロック%d の寸法に数値でない値があります。"), block_file(), slot + 1);
    fatal_error(text);
}

void check_keson(int slot) {
    const BlockRec &b = block_table[slot];
    const CaissonBody &c = b.caisson;
    const bool caisson = b.shape == 2;
    check_input_count(c.cells_across, 1, 8, block_file(), sj("ブロック%d の横断方向の隔室数"), slot + 1);
    check_input_count(c.cells_along, 1, 8, block_file(), sj("ブロック%d の法線方向の隔室数"), slot + 1);
    // The outline is followed in the same table by the cell lines of every
    // cell across: six points each for a caisson, four for a cellular block.
    const int cell_points = (caisson ? 6 : 4) * c.cells_across;
    check_input_count(c.outline_n, 1, 148 - cell_points, block_file(), sj("ブロック%d の外形点数"), slot + 1);
    if (!head_finite(b, c) || !all_finite(c.ox, 148) || !all_finite(c.oy, 148)) stop_not_a_number(slot);
}

void check_lblock(int slot) {
    const BlockRec &b = block_table[slot];
    const LBlockBody &c = b.lblock;
    check_input_count(c.cells_across, 0, 8, block_file(), sj("ブロック%d の扶壁数"), slot + 1);
    // The inclined front wall's section is the outline the file stores.
    if (b.subtype == 3) check_input_count(c.outline_n, 1, 74, block_file(), sj("ブロック%d の外形点数"), slot + 1);
    if (!head_finite(b, c) || !all_finite(c.ox, 74) || !all_finite(c.oy, 74)) stop_not_a_number(slot);
}

}  // namespace

void check_drawn_block(int slot) {
    if (block_table[slot].shape == 5) {
        check_lblock(slot);
    } else {
        check_keson(slot);
    }
}
