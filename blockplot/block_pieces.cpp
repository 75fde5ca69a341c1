// Division and numbering of the blocks in the block-division drawings. A
// polygon is divided whole, or above and below R.W.L. when its unit weights
// there differ; the buoyant part is what lies below R.W.L. The cuts at R.W.L.
// are those of the weight and buoyancy calculation, so the whole blocks are
// numbered as the weight report lists their pieces and the buoyant part is
// the part whose buoyancy is printed.
#include "blockplot/block_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "blockplot/blockplot_job.h"
#include "blockplot/piece_cover.h"
#include "blockplot/section_base.h"
#include "common/block_division.h"
#include "common/block_outline.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/label_review.h"
#include "common/leader_reading.h"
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
    std::vector<BlkDvPiece> corners;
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
        d.corners.push_back(blk_dv_pieces[i]);
    }
    for (int i = 0; i < nl; i++) {
        d.lx1.push_back(lx1[i]);
        d.lz1.push_back(lz1[i]);
        d.lx2.push_back(lx2[i]);
        d.lz2.push_back(lz2[i]);
    }
}

// A rectangle's piece centred on (x, z), from x0 to x1 and from elevation
// z0 to z1.
void add_piece(Division &d, double x, double z, double x0, double x1, double z0, double z1) {
    d.cx.push_back(x);
    d.cz.push_back(z);
    d.corners.push_back({4, {x0, x0, x1, x1}, {z0, z1, z1, z0}});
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
    const double mid_x = b.x0 + w / 2.0, right = b.x0 + w;
    int state = rect_water_state(slot, kind);
    if (kind == BLKDV_BUOYANT && state == 2) return 1;
    if (state != 1) {
        add_piece(d, mid_x, bottom + h / 2.0, b.x0, right, bottom, top);
        return 0;
    }
    if (kind == BLKDV_WHOLE) add_piece(d, mid_x, bottom + (r - bottom) + (top - r) / 2.0, b.x0, right, r, top);
    add_piece(d, mid_x, bottom + (r - bottom) / 2.0, b.x0, right, bottom, r);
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
// centres it on its piece, the piece's centroid on the page, where the
// leader of a number that had to move starts, and the piece itself.
struct NumberAsk {
    char text[16];
    int x, y, mark_x, mark_y;
    LabelSubject piece;
};

// The anchor that centres a number of size s on (mark_x, mark_y): the text
// runs up the landscape page, its foot half its length below the centre.
void centre_number(const char *text, int s, int mark_x, int mark_y, int *x, int *y) {
    *x = mark_x + s / 2;
    *y = mark_y + (static_cast<int>(strlen(text)) * s) / 4;
}

NumberAsk ask_piece_number(double x, double z, const BlkDvPiece &piece, int number) {
    const int c = bdv_char_size[1];
    NumberAsk a;
    snprintf(a.text, sizeof a.text, "%d", number);
    a.mark_x = bdv_page_x(z);
    a.mark_y = bdv_page_y(x);
    centre_number(a.text, c, a.mark_x, a.mark_y, &a.x, &a.y);
    int px[4], py[4];
    const int n = std::min(piece.n, 4);
    for (int k = 0; k < n; k++) {
        px[k] = bdv_page_x(piece.y[k]);
        py[k] = bdv_page_y(piece.x[k]);
    }
    a.piece = subject_polygon(LABEL_PIECE, px, py, n);
    return a;
}

// True when the point lies inside the piece or on its edge (a convex
// piece, its corners in turn round it).
bool point_in_piece(const LabelSubject &p, double x, double y) {
    bool left = false, right = false;
    for (int k = 0; k < p.n; k++) {
        const int j = (k + 1) % p.n;
        const double cross = (static_cast<double>(p.x[j]) - p.x[k]) * (y - p.y[k]) -
                             (static_cast<double>(p.y[j]) - p.y[k]) * (x - p.x[k]);
        if (cross > 0.0) left = true;
        if (cross < 0.0) right = true;
    }
    return !(left && right);
}

// True when the ink lies wholly inside the piece: its four corners inside.
bool ink_in_piece(const PzkBox &b, const LabelSubject &p) {
    if (p.n < 3) return false;
    return point_in_piece(p, b.x0, b.y0) && point_in_piece(p, b.x1, b.y0) && point_in_piece(p, b.x1, b.y1) &&
           point_in_piece(p, b.x0, b.y1);
}

// The request for a number of the ask at size s at (x, y): it names its
// piece, its leader starts at the piece's centroid, and it keeps clear of
// the texts on the drawing and of the numbers placed before it (ahead),
// and a quarter of a character from those in line with it, so that it
// never reads as one with its block's letter or a neighbour's number ("A1",
// "12"). It stands on the lines of its piece by design.
LabelRequest number_request(const NumberAsk &a, int x, int y, int s, const std::vector<PzkTextInk> *ahead) {
    LabelRequest r = label_request(a.text, x, y, s, s, 90, a.piece);
    label_mark(r, a.mark_x, a.mark_y);
    r.rule.ahead = ahead;
    r.rule.apart = true;
    r.on_lines = true;
    return r;
}

// True when a number of the request is free at (x, y) and reads as its
// own piece's: clear of the texts and of the numbers placed before it, not
// end to end with one nor beside one so as to read on with it, and nearer
// its own piece than any other.
bool number_fits(FILE *f, const LabelRequest &r, int x, int y) {
    if (!label_fits(f, r, x, y, true)) return false;
    if (!drawing_is_recorded(f)) return true;
    return !text_near_reads_with(pzk_text_ink(r.text, x, y, r.w, r.h, r.angle), r.rule.ahead, pzk_texts_read_on);
}

// True when a number of the request at (x, y) stands wholly inside its own
// piece and fits there.
bool number_fits_inside(FILE *f, const LabelRequest &r, int x, int y) {
    return ink_in_piece(pzk_text_box(r.text, x, y, r.w, r.h, r.angle), r.subject) && number_fits(f, r, x, y);
}

// True when a number's ink at b stands outside every piece, in the
// drawing's room. The places deep inside the blocks are known by the
// pieces' cover at once, and so are those far from every piece.
bool outside_the_pieces(const PzkBox &b, const PieceCover &cover) {
    if (!pzk_box_inside(b, drawing_labels.room) || box_covers_a_piece(cover, b)) return false;
    static std::vector<uint32_t> near;
    near.clear();
    if (!box_clear_of_pieces(cover, b)) subjects_near(&drawing_labels.index, b, &near);
    for (uint32_t k : near) {
        const LabelSubject &s = drawing_labels.subjects[k];
        if (s.kind == LABEL_PIECE && pzk_boxes_meet(subject_extent(s), b) && subject_distance(b, s) <= 0.0) return false;
    }
    return true;
}

// How many places outside the blocks a number weighs, for room clear of
// the texts and lines and a leader that reads, before it stays where it
// was asked for: among comb-shaped blocks crowded with numbers every place's
// leader may lie along a tooth or run through a number, and each weighing
// follows the texts and lines about it.
constexpr int kOutsidePlacesInVain = 8;

// The nearest place within `reach` of the request's mark whose ink lies
// within `bound`, on a grid of `step`, where `fits` holds (`fits` answers 1
// for a place that fits, 0 for one that does not, -1 to end the search).
// False where none is.
template <class Fits>
bool nearest_number_place(const LabelRequest &r, int reach, int step, const PzkBox &bound, Fits fits,
                          LabelSpot *spot) {
    const PzkBox b0 = pzk_text_box(r.text, 0, 0, r.w, r.h, r.angle);
    std::vector<LabelPlace> places = label_places_near(b0, r.x, r.y, r.mark_x, r.mark_y, reach, std::max(1, step), bound);
    LabelPlace p;
    while (next_label_place(&places, &p)) {
        const int fit = fits(p.x, p.y);
        if (fit < 0) return false;
        if (fit > 0) {
            *spot = {p.x, p.y, p.x != r.x || p.y != r.y};
            return true;
        }
    }
    return false;
}

// A piece number as it is written: its place and size.
struct NumberSpot {
    LabelSpot spot;
    int size;
};

// True when a leader of a number of height h lies along one of the lines
// drawn after the numbers (the division lines, the leaders of the numbers
// placed before it), or one of them along it.
bool along_a_line_ahead(const PzkSegment &leader, int h, const std::vector<PzkSegment> &ahead) {
    for (const PzkSegment &l : ahead) {
        if (leader_lies_along(leader, l, h) || leader_lies_along(l, leader, h)) return true;
    }
    return false;
}

// Where a number that cannot stand where it is asked for goes: inside its
// own piece, centred or at the nearest place there, at its size or
// smaller, a tenth at a time down to seven tenths (smaller is no longer
// read), the places inside weighed on a grid of a quarter of its size;
// else outside the blocks beside its piece, the nearest place within a
// leader's reach on a grid of half its size, with a leader into it that
// runs through no text and along no line, those drawn after the numbers
// (lines_ahead) included. Where none of the first few places outside reads
// it stays where it was asked for.
NumberSpot place_moved_number(FILE *f, const NumberAsk &a, const std::vector<PzkTextInk> &all_placed,
                              const std::vector<PzkSegment> &all_lines_ahead, const PieceCover &cover) {
    const int c = bdv_char_size[1];
    const PzkBox extent = subject_extent(a.piece);
    const int across = std::max(extent.x1 - extent.x0, extent.y1 - extent.y0);
    // What the number and its leader may meet: the numbers placed before it
    // and the lines ahead within its piece or its leader's reach, and as
    // far again as its text is long.
    const int reach = kLabelReachHeights * c;
    const int margin = reach + pzk_text_width(a.text, c) + c;
    const PzkBox window = {std::min(extent.x0, a.mark_x - reach) - margin, std::min(extent.y0, a.mark_y - reach) - margin,
                           std::max(extent.x1, a.mark_x + reach) + margin, std::max(extent.y1, a.mark_y + reach) + margin};
    std::vector<PzkTextInk> near_placed;
    for (const PzkTextInk &t : all_placed) {
        if (pzk_boxes_meet(t.box, window)) near_placed.push_back(t);
    }
    std::vector<PzkSegment> lines_ahead;
    for (const PzkSegment &l : all_lines_ahead) {
        const PzkBox lb = {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)};
        if (pzk_boxes_meet(lb, window)) lines_ahead.push_back(l);
    }
    const std::vector<PzkTextInk> *placed = &near_placed;
    for (int tenths = 10; tenths >= kReadableTenths; tenths--) {
        const int s = c * tenths / 10;
        int x, y;
        centre_number(a.text, s, a.mark_x, a.mark_y, &x, &y);
        const LabelRequest r = number_request(a, x, y, s, placed);
        // A piece narrower or lower than the number's ink holds it nowhere.
        const PzkBox ink = pzk_text_box(r.text, 0, 0, s, s, r.angle);
        if (ink.x1 - ink.x0 > extent.x1 - extent.x0 || ink.y1 - ink.y0 > extent.y1 - extent.y0) continue;
        if (number_fits_inside(f, r, x, y)) return {{x, y, tenths != 10}, s};
        LabelSpot spot;
        auto inside = [&](int px, int py) {
            if (!ink_in_piece(pzk_text_box(r.text, px, py, r.w, r.h, r.angle), r.subject)) return 0;
            return number_fits(f, r, px, py) ? 1 : 0;
        };
        if (nearest_number_place(r, across, s / 4, extent, inside, &spot)) {
            return {spot, s};
        }
    }
    LabelRequest r = number_request(a, a.x, a.y, c, placed);
    r.rule.strokes = true;
    LabelSpot spot;
    int in_vain = 0;
    auto outside = [&](int px, int py) {
        if (in_vain >= kOutsidePlacesInVain) return -1;
        const PzkBox b = pzk_text_box(r.text, px, py, r.w, r.h, r.angle);
        if (!outside_the_pieces(b, cover)) return 0;
        if (number_fits(f, r, px, py) && leader_reads(r, b, r.rule.ahead) &&
            !(label_needs_leader(b, r.angle, r.h, r.mark_x, r.mark_y) &&
              along_a_line_ahead(leader_to_label(b, r.angle, r.mark_x, r.mark_y), r.h, lines_ahead))) {
            return 1;
        }
        in_vain++;
        return 0;
    };
    if (nearest_number_place(r, reach, c / 2, drawing_labels.room, outside, &spot)) {
        return {spot, c};
    }
    return {{a.x, a.y, false}, c};
}

// Where the piece numbers stand, after every piece is known as a thing a
// number names. First each number that fits where it is asked for,
// centred on its piece, in the order of the pieces; then each of the
// others where place_moved_number puts it: a number that moves comes after
// those that did not, so that it takes no other piece's own place. The
// lines drawn after the numbers (lines_ahead) and the leaders of the
// numbers placed before it are kept off by its leader.
std::vector<NumberSpot> place_piece_numbers(FILE *f, const std::vector<NumberAsk> &asks,
                                            std::vector<PzkSegment> lines_ahead) {
    const int c = bdv_char_size[1];
    for (const NumberAsk &a : asks) note_label_subject(f, a.piece);
    std::vector<PzkTextInk> placed;
    std::vector<NumberSpot> spots(asks.size(), NumberSpot{{0, 0, false}, c});
    std::vector<bool> moves(asks.size(), false);
    std::vector<PzkTextInk> near;
    for (size_t k = 0; k < asks.size(); k++) {
        const NumberAsk &a = asks[k];
        spots[k].spot = {a.x, a.y, false};
        // The numbers placed so far that it could meet or run into.
        const PzkBox around = pzk_box_grown(pzk_text_box(a.text, a.x, a.y, c, c, 90), 2 * c);
        near.clear();
        for (const PzkTextInk &t : placed) {
            if (pzk_boxes_meet(t.box, around)) near.push_back(t);
        }
        moves[k] = drawing_is_recorded(f) && !number_fits(f, number_request(a, a.x, a.y, c, &near), a.x, a.y);
        if (!moves[k]) placed.push_back(pzk_text_ink(a.text, a.x, a.y, c, c, 90));
    }
    // The cover of every piece on the drawing, made once a number moves.
    PieceCover cover;
    if (std::find(moves.begin(), moves.end(), true) != moves.end()) {
        std::vector<const LabelSubject *> pieces;
        for (const LabelSubject &s : drawing_labels.subjects) {
            if (s.kind == LABEL_PIECE) pieces.push_back(&s);
        }
        cover = cover_pieces(pieces, std::max(1, c / 4));
    }
    for (size_t k = 0; k < asks.size(); k++) {
        if (!moves[k]) continue;
        spots[k] = place_moved_number(f, asks[k], placed, lines_ahead, cover);
        const int s = spots[k].size;
        placed.push_back(pzk_text_ink(asks[k].text, spots[k].spot.x, spots[k].spot.y, s, s, 90));
        const PzkBox &b = placed.back().box;
        if (label_needs_leader(b, 90, s, asks[k].mark_x, asks[k].mark_y)) {
            lines_ahead.push_back(leader_to_label(b, 90, asks[k].mark_x, asks[k].mark_y));
        }
    }
    return spots;
}

// The number written where it was placed: on the lines of its piece by
// design where it stands within its blocks; outside them a line under its
// leader or ink gives way.
void write_piece_number(FILE *f, const NumberAsk &a, const NumberSpot &n) {
    LabelRequest r = number_request(a, n.spot.x, n.spot.y, n.size, nullptr);
    r.on_lines = !n.spot.moved || ink_in_piece(pzk_text_box(r.text, n.spot.x, n.spot.y, n.size, n.size, 90), r.subject);
    write_label(f, r, n.spot);
}

// The numbers and lines of the blocks, in the order of the blocks: each
// block's numbers, then its lines. The numbers of every block are placed
// together before any is written.
void draw_layers(FILE *f, const std::vector<Division> &layers) {
    std::vector<NumberAsk> asks;
    for (const Division &d : layers) {
        for (size_t i = 0; i < d.cx.size(); i++) {
            asks.push_back(ask_piece_number(d.cx[i], d.cz[i], d.corners[i], static_cast<int>(i) + 1));
        }
    }
    // The division lines, drawn after the numbers, on the page.
    std::vector<PzkSegment> lines;
    for (const Division &d : layers) {
        for (size_t i = 0; i < d.lx1.size(); i++) {
            lines.push_back({bdv_page_x(d.lz1[i]), bdv_page_y(d.lx1[i]), bdv_page_x(d.lz2[i]), bdv_page_y(d.lx2[i])});
        }
    }
    const std::vector<NumberSpot> spots = place_piece_numbers(f, asks, lines);
    size_t k = 0;
    for (const Division &d : layers) {
        for (size_t i = 0; i < d.cx.size(); i++, k++) write_piece_number(f, asks[k], spots[k]);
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

int draw_piece_number(FILE *f, double x, double z, const BlkDvPiece &piece, int number) {
    const NumberAsk a = ask_piece_number(x, z, piece, number);
    write_piece_number(f, a, place_piece_numbers(f, {a}, {})[0]);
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
