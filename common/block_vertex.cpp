// Vertex access of the block outlines by shape, and the wall bottom that the
// earth pressure, water pressures, reports, hand-over files and drawings read.
#include "common/block_vertex.h"

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"

double wall_bottom_y;

namespace {

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

}  // namespace

int blk_vertex_range(int b, int *first, int *end) {
    *first = 0;
    *end = 0;
    if (b < 0 || b >= 20) return 0;
    const BlockRec &r = block_table[b];
    // The reader has checked the counts; the clamps keep a record set by
    // other means from walking past its lists.
    switch (r.shape) {
    case 0:
        *end = clamp_count(r.poly.n, 118);
        break;
    case 1:
        *first = 10;
        *end = 14;
        break;
    case 2:
    case 3:
        *end = clamp_count(r.caisson.outline_n, 148);
        break;
    case 5:
        *end = clamp_count(r.lblock.outline_n, 74);
        break;
    case 4:
    case 8:
        *end = 4;
        break;
    default:
        break;
    }
    return 0;
}

int blk_vertex(int b, int k, double *x, double *y) {
    *x = 0.0;
    *y = 0.0;
    int first, end;
    blk_vertex_range(b, &first, &end);
    if (k < first || k >= end) return 0;
    const BlockRec &r = block_table[b];
    switch (r.shape) {
    case 0:
        // Polygon vertices are stored relative to the block's origin.
        *x = r.x0 + r.poly.vx[k];
        *y = r.y0 + r.poly.vy[k];
        break;
    case 1:
        *x = r.poly.vx[k];
        *y = r.poly.vy[k];
        break;
    case 2:
    case 3:
        // A single-precision 2.3 is 2.2999999523...: rounding to the
        // millimetre gives back the value the front end wrote.
        *x = round_to_unit(static_cast<double>(r.caisson.ox[k]), 0.001, 0);
        *y = round_to_unit(static_cast<double>(r.caisson.oy[k]), 0.001, 0);
        break;
    case 5:
        *x = r.lblock.ox[k];
        *y = r.lblock.oy[k];
        break;
    case 4:
        *x = r.given.vx[k];
        *y = r.given.vy[k];
        break;
    case 8:
        *x = r.catalog.vx[k];
        *y = r.catalog.vy[k];
        break;
    default:
        break;
    }
    return 0;
}

int block_slot_empty(int b) {
    if (b < 0 || b >= 20) return 1;
    const BlockRec &r = block_table[b];
    switch (r.shape) {
    case 0:
        return r.poly.n < 3;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
        return 0;
    default:
        return 1;
    }
}

int block_takes_part(int b) {
    if (block_slot_empty(b)) return 0;
    // No more check points than there are records, whatever the count says.
    int used = clamp_count(check_point_count, 15);
    for (int i = 0; i < used; i++) {
        if (check_points[i].related_blocks[b] == 1) return 1;
    }
    return 0;
}

int calc_wall_bottom(void) {
    wall_bottom_y = 999.999;
    for (int b = 0; b < 20; b++) {
        if (!block_takes_part(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int k = first; k < end; k++) {
            double x, y;
            blk_vertex(b, k, &x, &y);
            if (y < wall_bottom_y) wall_bottom_y = y;
        }
    }
    return 0;
}
