// Division and numbering of the blocks in the block-division drawings. A
// polygon is divided whole, or above and below R.W.L. when its unit weights
// there differ; the buoyant part is what lies below R.W.L. The cuts at R.W.L.
// are those of the weight and buoyancy calculation, so the whole blocks are
// numbered as the weight report lists their pieces and the buoyant part is
// the part whose buoyancy is printed.
#include "blockplot/block_pieces.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "blockplot/blockplot_job.h"
#include "blockplot/section_base.h"
#include "common/block_division.h"
#include "common/block_outline.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/label_apart.h"
#include "common/geometry.h"
#include "common/level_cut.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

// Two division points closer than this in both x and z are one point.
constexpr double kSamePoint = 0.0001;

// Pieces and division lines of one block, from one or two divisions.
struct Division {
    std::vector<double> cx, cz;
    std::vector<double> lx1, lz1, lx2, lz2;
};

// Half the length of the water line: beyond the section box on both sides, so
// that every edge of a block is cut wherever the section stands.
double water_line_span(void) { return std::fmax(std::fabs(bdv_min_x), std::fabs(bdv_max_x)) + 1.0; }

// Points closer than this (m) are one point of an outline handed to the
// division, far inside the division's own tolerance.
constexpr double kRepeated = 1e-9;

bool repeated(double x1, double z1, double x2, double z2) {
    return std::fabs(x1 - x2) < kRepeated && std::fabs(z1 - z2) < kRepeated;
}

// Drops repeated points (a vertex on R.W.L. comes back as the crossing of
// its edges): the division drops them too, and without them no part of a
// polygon of the block file's 118 vertices outgrows the outline it takes
// (its kept vertices and crossings are then at most 1.5 times its vertices).
void drop_repeated_points(std::vector<double> &x, std::vector<double> &z) {
    std::vector<double> kx, kz;
    for (size_t i = 0; i < x.size(); i++) {
        if (!kx.empty() && repeated(x[i], z[i], kx.back(), kz.back())) continue;
        kx.push_back(x[i]);
        kz.push_back(z[i]);
    }
    while (kx.size() > 1 && repeated(kx.back(), kz.back(), kx.front(), kz.front())) {
        kx.pop_back();
        kz.pop_back();
    }
    x.swap(kx);
    z.swap(kz);
}

// Divides one part and appends its pieces and lines.
void divide_part(std::vector<double> x, std::vector<double> z, Division &d) {
    drop_repeated_points(x, z);
    if (x.empty()) return;
    double cx[BLK_DV_MAX_PIECES], cz[BLK_DV_MAX_PIECES], w[BLK_DV_MAX_PIECES], h[BLK_DV_MAX_PIECES];
    double lx1[BLK_DV_MAX_LINES], lz1[BLK_DV_MAX_LINES], lx2[BLK_DV_MAX_LINES], lz2[BLK_DV_MAX_LINES];
    int kind[BLK_DV_MAX_PIECES];
    int np = 0, nl = 0;
    blk_dv(x.data(), z.data(), static_cast<int>(x.size()), cx, cz, w, h, lx1, lz1, lx2, lz2, kind, &np, &nl);
    for (int i = 0; i < np; i++) {
        d.cx.push_back(cx[i]);
        d.cz.push_back(cz[i]);
    }
    for (int i = 0; i < nl; i++) {
        d.lx1.push_back(lx1[i]);
        d.lz1.push_back(lz1[i]);
        d.lx2.push_back(lx2[i]);
        d.lz2.push_back(lz2[i]);
    }
}

void add_piece(Division &d, double x, double z) {
    d.cx.push_back(x);
    d.cz.push_back(z);
}

void add_line(Division &d, double x1, double z1, double x2, double z2) {
    d.lx1.push_back(x1);
    d.lz1.push_back(z1);
    d.lx2.push_back(x2);
    d.lz2.push_back(z2);
}

FILE *begin_division_points(int kind) {
    char name[32];
    snprintf(name, sizeof name, "VOK_DVL%1d.CSV", kind);
    FILE *csv = create_text_file(name);
    fprintf(csv, "%s\n", kind == BLKDV_WHOLE ? sj("ブロック分割構成点") : sj("ブロック分割構成点(浮力部分)"));
    fprintf(csv, "%s\n", sj("ブロックNo,No,X,Y"));
    return csv;
}

// A polygon block: its parts divided, the pieces numbered on through both
// parts, and its division points listed.
void lay_out_polygon(FILE *csv, int slot, int kind, Division &d) {
    const BlockRec &b = block_table[slot];
    int n = b.poly.n;
    std::vector<double> x, z;
    for (int j = 0; j < n; j++) {
        x.push_back(b.x0 + b.poly.vx[j]);
        z.push_back(b.y0 + b.poly.vy[j]);
    }
    const double r = water_levels[2];
    const double span = water_line_span();
    // The weights differ above and below R.W.L. only when the unit weights do,
    // compared exactly as the weight calculation compares them.
    const bool split = b.gamma != b.gamma_sat;
    std::vector<double> px, pz;
    if (kind == BLKDV_WHOLE && !split) {
        divide_part(x, z, d);
    } else {
        if (kind == BLKDV_WHOLE) {
            cut_outline_at_level(x.data(), z.data(), n, r, span, 0, px, pz);
            divide_part(px, pz, d);
        }
        cut_outline_at_level(x.data(), z.data(), n, r, span, 1, px, pz);
        divide_part(px, pz, d);
    }

    collect_division_points(x, z, d.lx1, d.lz1, d.lx2, d.lz2, px, pz);
    char letter = block_drawing_letter(slot);
    for (size_t i = 0; i < px.size(); i++) {
        fprintf(csv, "%c,%d,%1.4f,%1.4f\n", letter, static_cast<int>(i) + 1, px[i], pz[i]);
    }
}

// A rectangle block: its one or two pieces, and R.W.L. across it where it
// cuts it. 1 when it has nothing to show in this kind.
int lay_out_rect(int slot, int kind, Division &d) {
    const BlockRec &b = block_table[slot];
    const double bottom = b.y0, w = b.poly.vx[0], h = b.poly.vy[0], top = bottom + h;
    const double r = water_levels[2];
    const double mid_x = b.x0 + w / 2.0;
    int state = rect_water_state(slot, kind);
    if (kind == BLKDV_BUOYANT && state == 2) return 1;
    if (state != 1) {
        add_piece(d, mid_x, bottom + h / 2.0);
        return 0;
    }
    if (kind == BLKDV_WHOLE) add_piece(d, mid_x, bottom + (r - bottom) + (top - r) / 2.0);
    add_piece(d, mid_x, bottom + (r - bottom) / 2.0);
    add_line(d, b.x0, r, b.x0 + w, r);
    return 0;
}

// Any other shape: the line where R.W.L. crosses its outline. 1 when it does
// not cross at two distinct points.
int lay_out_waterline(int slot, Division &d) {
    int first, end;
    blk_vertex_range(slot, &first, &end);
    if (end - first < 2) return 1;
    const double r = water_levels[2];
    const double span = water_line_span();
    // The line joins the first crossing with the first one apart from it: a
    // vertex on R.W.L. is the crossing of both of its edges, and joining it
    // with itself would hide the line.
    bool have_first = false;
    double x1 = 0.0, z1 = 0.0;
    for (int k = first; k < end; k++) {
        double ax, az, bx, bz, px, pz;
        blk_vertex(slot, k, &ax, &az);
        blk_vertex(slot, k + 1 < end ? k + 1 : first, &bx, &bz);
        if (intersect_lines(-span, r, span, r, ax, az, bx, bz, &px, &pz) != 0) continue;
        if (!have_first) {
            x1 = px;
            z1 = pz;
            have_first = true;
        } else if (std::fabs(px - x1) >= kSamePoint || std::fabs(pz - z1) >= kSamePoint) {
            add_line(d, x1, z1, px, pz);
            return 0;
        }
    }
    return 1;
}

// A piece number asked for: its text, the anchor of its text command that
// centres it on its piece, and the piece's centroid on the page, where the
// leader of a number that had to move starts.
struct NumberAsk {
    char text[16];
    int x, y, mark_x, mark_y;
};

NumberAsk ask_piece_number(double x, double z, int number) {
    const int c = bdv_char_size[1];
    NumberAsk a;
    int len = snprintf(a.text, sizeof a.text, "%d", number);
    a.mark_x = bdv_page_x(z);
    a.mark_y = bdv_page_y(x);
    a.x = a.mark_x + c / 2;
    a.y = a.mark_y + (len * c) / 4;
    return a;
}

// Where the piece numbers stand. First each number that is free where it is
// asked for, in the order of the pieces: it covers no text written or number
// placed before it and runs into none in line with it end to end, so that
// it never reads as one with its block's letter or a neighbour's number
// ("A1", "12"). Then each of the others at the nearest place so free,
// stepping along its line either way or across it, with a leader back to
// its piece; a number that moves comes after those that did not, so that it
// takes no other piece's own place. Where none is free it stays where it
// was asked for.
std::vector<LabelSpot> place_piece_numbers(FILE *f, const std::vector<NumberAsk> &asks) {
    const int c = bdv_char_size[1];
    std::vector<PzkTextInk> placed;
    LabelRule rule;
    rule.ahead = &placed;
    std::vector<LabelSpot> spots(asks.size());
    std::vector<bool> moves(asks.size(), false);
    for (size_t k = 0; k < asks.size(); k++) {
        const NumberAsk &a = asks[k];
        spots[k] = {a.x, a.y, false};
        moves[k] = !label_is_clear(f, a.text, a.x, a.y, c, c, 90, rule, false) ||
                   label_runs_into_text(f, a.text, a.x, a.y, c, c, 90, &placed);
        if (!moves[k]) placed.push_back(pzk_text_ink(a.text, a.x, a.y, c, c, 90));
    }
    // Along its line forward first: beside its block's letter it then
    // follows the letter, as the piece numbers of a block are read.
    static const LabelWay kWays[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (size_t k = 0; k < asks.size(); k++) {
        if (!moves[k]) continue;
        const NumberAsk &a = asks[k];
        long best = -1;
        for (const LabelWay &way : kWays) {
            int x = a.x + way.dx * c, y = a.y + way.dy * c;
            if (!find_label_place_apart(f, a.text, &x, &y, c, c, 90, way.dx, way.dy, rule)) continue;
            const long far = std::labs(static_cast<long>(x) - a.x) + std::labs(static_cast<long>(y) - a.y);
            if (best < 0 || far < best) {
                spots[k] = {x, y, true};
                best = far;
            }
        }
        placed.push_back(pzk_text_ink(a.text, spots[k].x, spots[k].y, c, c, 90));
    }
    return spots;
}

// The numbers and lines of the blocks, in the order of the blocks: each
// block's numbers, then its lines. The numbers of every block are placed
// together before any is written.
void draw_layers(FILE *f, const std::vector<Division> &layers) {
    std::vector<NumberAsk> asks;
    for (const Division &d : layers) {
        for (size_t i = 0; i < d.cx.size(); i++) asks.push_back(ask_piece_number(d.cx[i], d.cz[i], static_cast<int>(i) + 1));
    }
    const std::vector<LabelSpot> spots = place_piece_numbers(f, asks);
    const int c = bdv_char_size[1];
    size_t k = 0;
    for (const Division &d : layers) {
        for (size_t i = 0; i < d.cx.size(); i++, k++) {
            write_label(f, asks[k].text, spots[k], c, c, 90, asks[k].mark_x, asks[k].mark_y, true);
        }
        for (size_t i = 0; i < d.lx1.size(); i++) write_pzk_line(f, d.lx1[i], d.lz1[i], d.lx2[i], d.lz2[i], 1);
    }
}

}  // namespace

int draw_block_division(FILE *f, int kind) {
    FILE *csv = begin_division_points(kind);
    std::vector<Division> layers;
    for (int slot = 0; slot < 20; slot++) {
        if (!block_in_section(slot)) continue;
        Division d;
        switch (block_table[slot].shape) {
        case 0:
            lay_out_polygon(csv, slot, kind, d);
            break;
        case 1:
            lay_out_rect(slot, kind, d);
            break;
        default:
            lay_out_waterline(slot, d);
            break;
        }
        layers.push_back(d);
    }
    close_text_file(csv);
    draw_layers(f, layers);
    return 0;
}

void write_empty_division_points(int kind) { close_text_file(begin_division_points(kind)); }

int rect_water_state(int slot, int kind) {
    const BlockRec &b = block_table[slot];
    double bottom = b.y0, top = b.y0 + b.poly.vy[0];
    // The whole block is cut where its weight is, so that its numbers are the
    // pieces the weight report lists (a top on R.W.L. leaves an upper piece
    // of no height); its buoyant part is what the buoyancy takes.
    int where = kind == BLKDV_WHOLE ? weighed_position_against_level(bottom, top, water_levels[2], b.gamma, b.gamma_sat)
                                    : position_against_level(bottom, top, water_levels[2]);
    return where == WHOLLY_BELOW ? 0 : where == PARTLY_BELOW ? 1 : 2;
}

int draw_rect_block_pieces(FILE *f, int slot, int kind) {
    Division d;
    if (lay_out_rect(slot, kind, d) != 0) return 1;
    draw_layers(f, {d});
    return 0;
}

int draw_block_waterline(FILE *f, int slot, int kind) {
    (void)kind;
    Division d;
    if (lay_out_waterline(slot, d) != 0) return 1;
    draw_layers(f, {d});
    return 0;
}

int draw_piece_number(FILE *f, double x, double z, int number) {
    const NumberAsk a = ask_piece_number(x, z, number);
    const int c = bdv_char_size[1];
    write_label(f, a.text, place_piece_numbers(f, {a})[0], c, c, 90, a.mark_x, a.mark_y, true);
    return 0;
}

void collect_division_points(const std::vector<double> &vx, const std::vector<double> &vz,
                             const std::vector<double> &lx1, const std::vector<double> &lz1,
                             const std::vector<double> &lx2, const std::vector<double> &lz2,
                             std::vector<double> &px, std::vector<double> &pz) {
    px = vx;
    pz = vz;
    auto listed = [&](double x, double z, size_t count) {
        for (size_t i = 0; i < count; i++) {
            if (std::fabs(px[i] - x) < kSamePoint && std::fabs(pz[i] - z) < kSamePoint) return true;
        }
        return false;
    };
    for (size_t k = 0; k < lx1.size(); k++) {
        // The end is tested against the list as it stood before the start
        // was added.
        size_t before = px.size();
        if (!listed(lx1[k], lz1[k], before)) {
            px.push_back(lx1[k]);
            pz.push_back(lz1[k]);
        }
        if (!listed(lx2[k], lz2[k], before)) {
            px.push_back(lx2[k]);
            pz.push_back(lz2[k]);
        }
    }
}
