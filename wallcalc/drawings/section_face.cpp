// The rear face of the wall at a level: the largest x at which the level line
// meets an edge of a block in use. The level lines of the section drawings
// start there toward the backfill.
#include "common/block_outline.h"
#include "common/block_vertex.h"
#include "common/geometry.h"
#include "wallcalc/drawings/section_drawing.h"

int find_section_face_x(double level, double *x) {
    // The level line spans every vertex of the blocks in use with a metre to
    // spare, so a section far from the origin is found as one near it.
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (int b = 0; b < 20; b++) {
        if (!block_in_section(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int k = first; k < end; k++) {
            double vx, vy;
            blk_vertex(b, k, &vx, &vy);
            if (!any || vx < lo) lo = vx;
            if (!any || vx > hi) hi = vx;
            any = true;
        }
    }
    double best = -999.9;
    bool found = false;
    if (any) {
        for (int b = 0; b < 20; b++) {
            if (!block_in_section(b)) continue;
            int first, end;
            blk_vertex_range(b, &first, &end);
            // The walk follows the stored edges only: the closing edge from
            // the last vertex back to the first is not tested.
            for (int k = first; k + 1 < end; k++) {
                double ax, ay, bx, by, px, py;
                blk_vertex(b, k, &ax, &ay);
                blk_vertex(b, k + 1, &bx, &by);
                if (intersect_lines(ax, ay, bx, by, lo - 1.0, level, hi + 1.0, level, &px, &py) != 0) continue;
                found = true;
                if (px > best) best = px;
            }
        }
    }
    if (!found) {
        *x = 0.0;
        return 1;
    }
    *x = best;
    return 0;
}
