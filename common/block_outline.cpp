// Block outlines and letters of the landscape section drawings: the lines of
// each shape (polygon, rectangle, caisson and cellular block with their inner
// lines, given-weight block, L-shaped block, catalogue shape) and the block
// letter, appended to a drawing the caller has opened, in the caller's frame.
#include "common/block_outline.h"

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"

namespace {

constexpr int kOutlineWeight = 3;

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

void frame_line(FILE *f, const SectionFrame &fr, double x1, double z1, double x2, double z2, int type) {
    pzk_line(f, frame_page_x(fr, z1), frame_page_y(fr, x1), frame_page_x(fr, z2), frame_page_y(fr, x2), type,
             kOutlineWeight);
}

// A closed polygon through n points of the lists, back to the first.
void closed_polygon(FILE *f, const SectionFrame &fr, const double *x, const double *z, int n) {
    for (int j = 0; j < n; j++) {
        int k = (j + 1) % n;
        frame_line(f, fr, x[j], z[j], x[k], z[k], 0);
    }
}

void draw_polygon(FILE *f, const SectionFrame &fr, const BlockRec &r) {
    double x[118], z[118];
    int n = clamp_count(r.poly.n, 118);
    for (int j = 0; j < n; j++) {
        x[j] = r.x0 + r.poly.vx[j];
        z[j] = r.y0 + r.poly.vy[j];
    }
    // A polygon of no vertex still marks its origin's first stored point.
    if (n == 0) {
        frame_line(f, fr, r.x0 + r.poly.vx[0], r.y0 + r.poly.vy[0], r.x0 + r.poly.vx[0], r.y0 + r.poly.vy[0], 0);
        return;
    }
    closed_polygon(f, fr, x, z, n);
}

// Caisson (6 points per cell: a polyline round the cell's haunches) and
// cellular block (4 points per cell: two walls); then the single segments of
// the outline list, drawn as hidden lines.
void draw_cellular(FILE *f, const SectionFrame &fr, const CaissonBody &c, bool caisson) {
    double x[148], z[148];
    for (int j = 0; j < 148; j++) {
        x[j] = static_cast<double>(c.ox[j]);
        z[j] = static_cast<double>(c.oy[j]);
    }
    int n = clamp_count(c.outline_n, 148);
    closed_polygon(f, fr, x, z, n);
    int per_cell = caisson ? 6 : 4;
    int cells = clamp_count(c.cells_across, 8);
    for (int cell = 0; cell < cells; cell++) {
        int k = n + per_cell * cell;
        if (k + per_cell > 148) break;
        if (caisson) {
            for (int j = 0; j < 5; j++) frame_line(f, fr, x[k + j], z[k + j], x[k + j + 1], z[k + j + 1], 0);
        } else {
            frame_line(f, fr, x[k], z[k], x[k + 1], z[k + 1], 0);
            frame_line(f, fr, x[k + 2], z[k + 2], x[k + 3], z[k + 3], 0);
        }
    }
    int total = clamp_count(c.point_total, 148);
    for (int k = n + per_cell * cells; k < total && k + 1 < 148; k += 2) {
        frame_line(f, fr, x[k], z[k], x[k + 1], z[k + 1], 1);
    }
}

// L-shaped block: the outline, then its inner lines (the wall's joints with
// the base and the counterfort), from points stored after the outline or, for
// the block with an inclined front wall, from fixed outline points.
void draw_lblock(FILE *f, const SectionFrame &fr, const BlockRec &r) {
    const LBlockBody &c = r.lblock;
    int n = clamp_count(c.outline_n, 74);
    closed_polygon(f, fr, c.ox, c.oy, n);
    if (r.subtype == 3) {
        static const int kPairs[6][2] = {{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}};
        for (const auto &p : kPairs) frame_line(f, fr, c.ox[p[0]], c.oy[p[0]], c.ox[p[1]], c.oy[p[1]], 0);
        return;
    }
    // The six points after the outline must lie inside the stored list.
    if (n + 5 >= 74) return;
    for (int j = 0; j < 3; j++) frame_line(f, fr, c.ox[n + j], c.oy[n + j], c.ox[n + j + 1], c.oy[n + j + 1], 0);
    frame_line(f, fr, c.ox[n + 4], c.oy[n + 4], c.ox[n + 5], c.oy[n + 5], 0);
}

// Catalogue shape: its segments placed at the block's origin, mirrored within
// the width when the block faces right.
void draw_catalog(FILE *f, const SectionFrame &fr, const BlockRec &r) {
    int index = r.catalog.catalog_index;
    if (index < 0 || index >= 20) return;
    const CatalogShape &s = catalog_shapes[index];
    int segments = clamp_count(s.segment_count, 99);
    for (int k = 1; k <= segments; k++) {
        int a = s.seg_from[k], b = s.seg_to[k];
        if (a < 1 || a > 99 || b < 1 || b > 99) continue;
        double xa = r.catalog.facing != 0 ? r.x0 + s.b - s.px[a] : r.x0 + s.px[a];
        double xb = r.catalog.facing != 0 ? r.x0 + s.b - s.px[b] : r.x0 + s.px[b];
        frame_line(f, fr, xa, r.y0 + s.py[a], xb, r.y0 + s.py[b], 0);
    }
}

void widen(double v, double *lo, double *hi) {
    if (v < *lo) *lo = v;
    if (v > *hi) *hi = v;
}

}  // namespace

int frame_page_x(const SectionFrame &fr, double z) { return fr.origin_x - trunc_unit((z - fr.min_y) * fr.scale); }

int frame_page_y(const SectionFrame &fr, double x) { return fr.origin_y - trunc_unit((x - fr.min_x) * fr.scale); }

int block_in_section(int b) {
    if (b < 0 || b >= 20 || block_table[b].shape < 0) return 0;
    int used = clamp_count(check_point_count, 15);
    for (int i = 0; i < used; i++) {
        if (check_points[i].related_blocks[b] == 1) return 1;
    }
    return 0;
}

void widen_box_by_block(int b, double *min_x, double *max_x, double *min_y, double *max_y) {
    const BlockRec &r = block_table[b];
    auto point = [&](double x, double z) {
        widen(x, min_x, max_x);
        widen(z, min_y, max_y);
    };
    switch (r.shape) {
    case 0:
        for (int j = 0; j < clamp_count(r.poly.n, 118); j++) point(r.x0 + r.poly.vx[j], r.y0 + r.poly.vy[j]);
        break;
    case 1:
        for (int j = 10; j < 14; j++) point(r.poly.vx[j], r.poly.vy[j]);
        break;
    case 2:
    case 3:
        for (int j = 0; j < clamp_count(r.caisson.outline_n, 148); j++) {
            point(static_cast<double>(r.caisson.ox[j]), static_cast<double>(r.caisson.oy[j]));
        }
        break;
    case 4:
        for (int j = 0; j < 4; j++) point(r.given.vx[j], r.given.vy[j]);
        break;
    case 5:
        for (int j = 0; j < clamp_count(r.lblock.outline_n, 74); j++) point(r.lblock.ox[j], r.lblock.oy[j]);
        break;
    case 8:
        for (int j = 0; j < 4; j++) point(r.catalog.vx[j], r.catalog.vy[j]);
        break;
    default:
        break;
    }
}

int draw_block_outline(FILE *f, const SectionFrame &fr, int b) {
    const BlockRec &r = block_table[b];
    switch (r.shape) {
    case 0:
        draw_polygon(f, fr, r);
        break;
    case 1:
        closed_polygon(f, fr, r.poly.vx + 10, r.poly.vy + 10, 4);
        break;
    case 2:
        draw_cellular(f, fr, r.caisson, true);
        break;
    case 3:
        draw_cellular(f, fr, r.caisson, false);
        break;
    case 4:
        closed_polygon(f, fr, r.given.vx, r.given.vy, 4);
        break;
    case 5:
        draw_lblock(f, fr, r);
        break;
    case 8:
        draw_catalog(f, fr, r);
        break;
    default:
        break;
    }
    return 0;
}

char block_drawing_letter(int b) {
    int position = ((block_order[b] % 26) + 26) % 26;
    return static_cast<char>('A' + position);
}

int draw_block_letter(FILE *f, const SectionFrame &fr, int b) {
    const BlockRec &r = block_table[b];
    char text[2] = {block_drawing_letter(b), '\0'};
    int c = fr.letter_size;
    int length = 1;
    pzk_text_on_lines(f, frame_page_x(fr, r.label_y) + c / 2, frame_page_y(fr, r.label_x) + (length * c) / 4, c, c, 90, text);
    return 0;
}

int draw_block_outlines(FILE *f, const SectionFrame &fr) {
    for (int b = 0; b < 20; b++) {
        if (!block_in_section(b)) continue;
        draw_block_outline(f, fr, b);
        draw_block_letter(f, fr, b);
    }
    return 0;
}
