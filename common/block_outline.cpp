// Block outlines and letters of the landscape section drawings: the lines of
// each shape (polygon, rectangle, caisson and cellular block with their inner
// lines, given-weight block, L-shaped block, catalogue shape) and the block
// letter, appended to a drawing the caller has opened, in the caller's frame.
#include "common/block_outline.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/drawing_labels.h"

namespace {

constexpr int kOutlineWeight = 3;

int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

// Where the outline lines go: onto the drawing f, or, with `into`, into a
// list of the lines a block letter moved off its block keeps clear of.
struct OutlinePen {
    FILE *f;
    std::vector<PzkSegment> *into;
};

void frame_line(const OutlinePen &f, const SectionFrame &fr, double x1, double z1, double x2, double z2, int type) {
    const int ax = frame_page_x(fr, z1), ay = frame_page_y(fr, x1), bx = frame_page_x(fr, z2), by = frame_page_y(fr, x2);
    if (f.into != nullptr) {
        f.into->push_back({ax, ay, bx, by});
    } else {
        pzk_line(f.f, ax, ay, bx, by, type, kOutlineWeight);
    }
}

// A closed polygon through n points of the lists, back to the first.
void closed_polygon(const OutlinePen &f, const SectionFrame &fr, const double *x, const double *z, int n) {
    for (int j = 0; j < n; j++) {
        int k = (j + 1) % n;
        frame_line(f, fr, x[j], z[j], x[k], z[k], 0);
    }
}

void draw_polygon(const OutlinePen &f, const SectionFrame &fr, const BlockRec &r) {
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
void draw_cellular(const OutlinePen &f, const SectionFrame &fr, const CaissonBody &c, bool caisson) {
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
void draw_lblock(const OutlinePen &f, const SectionFrame &fr, const BlockRec &r) {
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
void draw_catalog(const OutlinePen &f, const SectionFrame &fr, const BlockRec &r) {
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

namespace {

// The points that measure block b, in the order its outline runs through
// them (polygon vertices, the absolute corners of rectangles, given-weight
// and catalogue blocks, the outer outline of caissons, cellular and
// L-shaped blocks, single precision taken as it stands); none for a shape
// without outline.
std::vector<std::pair<double, double>> block_points(int b) {
    const BlockRec &r = block_table[b];
    std::vector<std::pair<double, double>> p;
    switch (r.shape) {
    case 0:
        for (int j = 0; j < clamp_count(r.poly.n, 118); j++) p.push_back({r.x0 + r.poly.vx[j], r.y0 + r.poly.vy[j]});
        break;
    case 1:
        for (int j = 10; j < 14; j++) p.push_back({r.poly.vx[j], r.poly.vy[j]});
        break;
    case 2:
    case 3:
        for (int j = 0; j < clamp_count(r.caisson.outline_n, 148); j++) {
            p.push_back({static_cast<double>(r.caisson.ox[j]), static_cast<double>(r.caisson.oy[j])});
        }
        break;
    case 4:
        for (int j = 0; j < 4; j++) p.push_back({r.given.vx[j], r.given.vy[j]});
        break;
    case 5:
        for (int j = 0; j < clamp_count(r.lblock.outline_n, 74); j++) p.push_back({r.lblock.ox[j], r.lblock.oy[j]});
        break;
    case 8:
        for (int j = 0; j < 4; j++) p.push_back({r.catalog.vx[j], r.catalog.vy[j]});
        break;
    default:
        break;
    }
    return p;
}

}  // namespace

void widen_box_by_block(int b, double *min_x, double *max_x, double *min_y, double *max_y) {
    for (const auto &[x, z] : block_points(b)) {
        widen(x, min_x, max_x);
        widen(z, min_y, max_y);
    }
}

namespace {

// The outline of block b through the pen.
void outline_block(const OutlinePen &f, const SectionFrame &fr, int b) {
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
}

// The page box of the points that measure block b; empty (x0 == x1) for a
// shape that has none.
PzkBox block_page_box(const SectionFrame &fr, int b) {
    double min_x = 1e300, max_x = -1e300, min_z = 1e300, max_z = -1e300;
    widen_box_by_block(b, &min_x, &max_x, &min_z, &max_z);
    if (min_x > max_x || min_z > max_z) return PzkBox{};
    return {frame_page_x(fr, max_z), frame_page_y(fr, max_x), frame_page_x(fr, min_z), frame_page_y(fr, min_x)};
}

// The block as the thing its letter names: its outline where it has no
// more corners than a subject holds, else the box of the points that
// measure it; nothing for a shape without outline.
LabelSubject block_subject(const SectionFrame &fr, int b) {
    const std::vector<std::pair<double, double>> p = block_points(b);
    if (p.size() >= 3 && p.size() <= static_cast<size_t>(kSubjectPoints)) {
        int x[kSubjectPoints], y[kSubjectPoints];
        for (size_t j = 0; j < p.size(); j++) {
            x[j] = frame_page_x(fr, p[j].second);
            y[j] = frame_page_y(fr, p[j].first);
        }
        return subject_polygon(LABEL_BLOCK, x, y, static_cast<int>(p.size()));
    }
    const PzkBox box = block_page_box(fr, b);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return LabelSubject();
    return subject_box(LABEL_BLOCK, box);
}

// The outlines of every drawn block, as lines.
std::vector<PzkSegment> drawn_outlines(const SectionFrame &fr) {
    std::vector<PzkSegment> lines;
    const OutlinePen pen{nullptr, &lines};
    for (int b = 0; b < 20; b++) {
        if (block_in_section(b)) outline_block(pen, fr, b);
    }
    return lines;
}

// The letter written in its block, centred on its point, on the block's
// lines by design; the drawing knows the size c it was asked at where it is
// written smaller.
void write_letter_in_block(FILE *f, LabelRequest r, int c) {
    r.asked_h = c;
    write_label(f, r, LabelSpot{r.x, r.y, false});
}

}  // namespace

int draw_block_outline(FILE *f, const SectionFrame &fr, int b) {
    outline_block(OutlinePen{f, nullptr}, fr, b);
    return 0;
}

char block_drawing_letter(int b) {
    int position = ((block_order[b] % 26) + 26) % 26;
    return static_cast<char>('A' + position);
}

int draw_block_letter(FILE *f, const SectionFrame &fr, int b) {
    const BlockRec &r = block_table[b];
    char text[2] = {block_drawing_letter(b), '\0'};
    const int c = fr.letter_size;
    const int length = 1;
    // The letter's point: the letter stands centred on it, on the block's
    // lines by design.
    const int px = frame_page_x(fr, r.label_y), py = frame_page_y(fr, r.label_x);
    const PzkBox block = block_page_box(fr, b);
    const bool measured = block.x0 < block.x1 && block.y0 < block.y1;
    const LabelSubject own = block_subject(fr, b);
    int fallback = 0;
    // In its block at its size, or, where it is larger than its block or
    // would print over, run into or be read with a letter already drawn
    // (thin tiers, a wall a few millimetres tall on a sheet scaled to a long
    // load), at the largest smaller size down to the least that is still
    // read, at which it does none of these. Clear of the texts by its glyphs.
    for (int s = c; s * 10 >= c * kReadableTenths && s > 0; s--) {
        const int x = px + s / 2, y = py + (length * s) / 4;
        // Its glyphs, a tenth of the size inside its cell, within the block.
        const PzkBox glyphs = pzk_box_grown(pzk_text_box(text, x, y, s, s, 90), -(s / 10));
        if (measured && !pzk_box_inside(glyphs, block)) continue;
        LabelRequest in_block = label_request(text, x, y, s, s, 90, own);
        label_mark(in_block, px, py);
        in_block.rule.glyph_area = true;
        in_block.rule.apart = true;
        in_block.on_lines = true;
        // Weighed as a label that stands apart from the letters in line
        // with it; centred on its point it needs no leader. The largest size
        // at which it is clear, read as its block's or not, is kept for a
        // block with no place beside it within reach.
        LabelRequest clear = in_block;
        clear.subject = LabelSubject();
        if (!label_fits(f, clear, x, y, true)) continue;
        if (fallback == 0) fallback = s;
        if (!label_fits(f, in_block, x, y, true)) continue;
        write_letter_in_block(f, in_block, c);
        return 0;
    }
    // Else beside its block at its size, clear of every outline, line and
    // text, inside the frame, with a leader from its block. Off its block
    // it is a label like any other: a line drawn later is broken at it.
    // Its own place counts as taken (where it fits and prints over nothing,
    // it still runs into a letter): it has to leave it. A point outside its
    // block (typed metres off) is not where the letter is read: it is asked
    // for at the block's edge nearest that point, and its leader begins
    // there.
    int mx = px, my = py;
    if (measured && !pzk_point_inside(block, px, py)) {
        mx = std::min(std::max(px, block.x0), block.x1);
        my = std::min(std::max(py, block.y0), block.y1);
    }
    const std::vector<PzkSegment> outlines = drawn_outlines(fr);
    const std::vector<PzkTextInk> taken = {pzk_text_ink(text, px + c / 2, py + (length * c) / 4, c, c, 90)};
    LabelRequest beside = label_request(text, mx + c / 2, my + (length * c) / 4, c, c, 90, own);
    label_mark(beside, mx, my);
    beside.rule.glyph_area = true;
    beside.rule.spacing = c / 2;
    beside.rule.lines = &outlines;
    beside.rule.strokes = true;
    beside.rule.ahead = &taken;
    beside.rule.room = PZK_LABEL_ROOM;
    label_way(label_way(label_way(label_way(beside, 0, 1), 0, -1), -1, 0), 1, 0);
    const LabelSpot spot = place_label(f, beside);
    // Where the nearest place beside it lies beyond a leader's reach (a
    // thin tier among tall blocks, every place near it within or beside
    // another), it stays in its block at the largest size it is clear at,
    // on the block's lines, where it is read with its block's outline.
    const PzkBox at = pzk_text_box(text, spot.x, spot.y, c, c, 90);
    if (fallback > 0 && spot.moved && distance_to_box(at, mx, my) > kLabelReachHeights * c) {
        LabelRequest in_block = label_request(text, px + fallback / 2, py + (length * fallback) / 4, fallback, fallback,
                                              90, own);
        label_mark(in_block, px, py);
        in_block.on_lines = true;
        write_letter_in_block(f, in_block, c);
        return 0;
    }
    beside.on_lines = !spot.moved && mx == px && my == py;
    write_label(f, beside, spot);
    return 0;
}

int draw_block_outlines(FILE *f, const SectionFrame &fr) {
    // Every block is known to the letters before the first is placed: a
    // letter beside a block drawn after it reads as that block's.
    for (int b = 0; b < 20; b++) {
        if (block_in_section(b)) note_label_subject(f, block_subject(fr, b));
    }
    for (int b = 0; b < 20; b++) {
        if (!block_in_section(b)) continue;
        draw_block_outline(f, fr, b);
        draw_block_letter(f, fr, b);
    }
    return 0;
}
