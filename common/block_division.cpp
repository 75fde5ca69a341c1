// Division of a clockwise block outline into rectangles and triangles with a
// vertical side: vertices on a straight side are dropped, then strips are cut
// off at corners where the outline turns clockwise until nothing is left. The
// pieces go to the weight and buoyancy steps and to blockplot, the division
// lines to the block-division drawings. Works in millimetres.
#include "common/block_division.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"

namespace {

// Tolerances in millimetres: kSame, two values count as equal; kApart, two x
// count as different columns of the outline (and a height as worth a piece).
const double kSame = 0.0001;
const double kApart = 0.001;

// The double nearest pi. Directions straight up and straight down differ by
// exactly this value, and such a difference must not be wrapped: a vertex on
// the right side of a strip then counts as inside it, which keeps an inner
// corner from being cut through.
const double kPi = 3.14159265358979323846;

// The pieces and lines found so far, with the sort key of every piece (the
// left x of its strip, metres).
struct DivisionResult {
    double *cx, *cy, *w, *h;
    int *kind;
    double *lx1, *ly1, *lx2, *ly2;
    double key[BLK_DV_MAX_PIECES];
    BlkDvPiece corners[BLK_DV_MAX_PIECES];
    int np, nl;
};

// A point of the strip being cut.
struct Corner {
    double x, y;
};

// The corners of a piece (millimetres, stored in metres).
BlkDvPiece piece_corners(std::initializer_list<Corner> corners) {
    BlkDvPiece p{0, {}, {}};
    for (const Corner &c : corners) {
        p.x[p.n] = c.x / 1000.0;
        p.y[p.n] = c.y / 1000.0;
        p.n++;
    }
    return p;
}

// The strip cut off at a corner: P1-P2 one side, P3-P4 the other, P1 and P3
// at the left x, P2 and P4 at the right x (on a clockwise outline P1-P2 is the
// lower side).
struct Strip {
    Corner p1, p2, p3, p4;
};

// Values in millimetres; stored in metres.
void store_piece(DivisionResult *r, double cx, double cy, double w, double h, int kind, double left_x,
                 const BlkDvPiece &corners) {
    if (r->np >= BLK_DV_MAX_PIECES) {
        message_box(sj("分割数オーバー"), "error blk_dv", MB_OK);
        end_run_without_status();
    }
    int i = r->np++;
    r->cx[i] = cx / 1000.0;
    r->cy[i] = cy / 1000.0;
    r->w[i] = w / 1000.0;
    r->h[i] = h / 1000.0;
    r->kind[i] = kind;
    r->key[i] = left_x / 1000.0;
    r->corners[i] = corners;
}

void store_line(DivisionResult *r, double x1, double y1, double x2, double y2) {
    if (r->nl >= BLK_DV_MAX_LINES) {
        message_box(sj("分割線数オーバー"), "error blk_dv", MB_OK);
        end_run_without_status();
    }
    int i = r->nl++;
    r->lx1[i] = x1 / 1000.0;
    r->ly1[i] = y1 / 1000.0;
    r->lx2[i] = x2 / 1000.0;
    r->ly2[i] = y2 / 1000.0;
}

// A triangle with one vertical side, centroid at the mean of its corners.
void store_triangle(DivisionResult *r, Corner a, Corner b, Corner c, double w, double h, double left_x) {
    store_piece(r, (a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0, w, h, 3, left_x, piece_corners({a, b, c}));
}

// Keeps the vertices not marked as removed, in order; returns their number.
int compact_outline(double *x, double *y, bool *removed, int m) {
    int kept = 0;
    for (int i = 0; i < m; i++) {
        if (removed[i]) continue;
        x[kept] = x[i];
        y[kept] = y[i];
        kept++;
    }
    for (int i = 0; i < kept; i++) removed[i] = false;
    return kept;
}

// Whether vertex i lies on the straight line through its neighbours (or turns
// back along it), so that it is no corner of the outline.
bool is_collinear(const double *x, const double *y, int m, int i) {
    int p = (i + m - 1) % m;
    int q = (i + 1) % m;
    double dx1 = x[q] - x[p], dy1 = y[q] - y[p];
    double dx2 = x[i] - x[p], dy2 = y[i] - y[p];
    if (std::fabs(dx1) < kSame && std::fabs(dx2) < kSame) return true;
    if (std::fabs(dy1) < kSame && std::fabs(dy2) < kSame) return true;
    // Three vertices within 0.001 mm of one level (a repeated point, as the
    // cut at the water level can leave, or a step of less than 0.001 mm):
    // neither height difference is fit to divide by, and a step that low
    // could give no piece anyway, so the vertex is dropped.
    if (std::fabs(dy1) <= kApart && std::fabs(dy2) <= kApart) return true;
    double d;
    if (std::fabs(dy2) > kApart) {
        d = dx2 * dy1 / dy2 - dx1;
    } else {
        d = dx1 * dy2 / dy1 - dx2;
    }
    return std::fabs(d) < kSame;
}

int find_collinear_vertex(const double *x, const double *y, int m) {
    for (int i = 0; i < m; i++) {
        if (is_collinear(x, y, m, i)) return i;
    }
    return -1;
}

// The nearest vertex from i in the direction step (-1 before, +1 after,
// cyclically) whose x differs from x[i] by more than 0.001 mm; -1 when every
// other vertex lies within that of x[i] (the search must not go round for ever).
int find_neighbour_apart(const double *x, int m, int i, int step) {
    int j = i;
    for (int count = 1; count < m; count++) {
        j = (j + step + m) % m;
        if (std::fabs(x[j] - x[i]) > kApart) return j;
    }
    return -1;
}

// Difference of two directions brought into -pi..pi; exactly +-pi stays.
double wrap_angle(double d) {
    if (d > kPi) return d - 2.0 * kPi;
    if (d < -kPi) return d + 2.0 * kPi;
    return d;
}

// Whether the point lies inside the strip, by the sum of the turns of the
// direction from it to P1, P3, P4, P2 and back to P1.
bool lies_in_strip(double x, double y, const Strip &s) {
    const Corner *ring[5] = {&s.p1, &s.p3, &s.p4, &s.p2, &s.p1};
    double sum = 0.0;
    double prev = std::atan2(ring[0]->y - y, ring[0]->x - x);
    for (int j = 1; j < 5; j++) {
        double a = std::atan2(ring[j]->y - y, ring[j]->x - x);
        sum += wrap_angle(a - prev);
        prev = a;
    }
    return std::fabs(sum) > kPi;
}

// Whether vertex k keeps the strip from being cut off. A vertex on the left
// side with the outline going on left of the strip, or on the right side with
// the outline going on down that side from the left, only touches the strip.
bool blocks_strip(const double *x, const double *y, int m, int k, const Strip &s) {
    if (!lies_in_strip(x[k], y[k], s)) return false;
    double lo = s.p1.x, hi = s.p2.x;
    int after = classify_in_range(lo, hi, x[(k + 1) % m]);
    int before = classify_in_range(lo, hi, x[(k + m - 1) % m]);
    if (std::fabs(x[k] - lo) < kSame && after <= 1 && before <= 1) return false;
    if (std::fabs(x[k] - hi) < kSame && after == 3 && before <= 3) return false;
    return true;
}

// Tries to cut a strip off at vertex i. On success the vertices of the strip's
// vertical side are marked as removed, the cut point on the farther
// neighbour's edge stands in place of that side's end, and the strip is
// returned; otherwise the outline is left as it was.
bool try_cut_at(double *x, double *y, bool *removed, int m, int i, Strip *strip) {
    int p = find_neighbour_apart(x, m, i, -1);
    int q = find_neighbour_apart(x, m, i, +1);
    if (p < 0 || q < 0) return false;
    double dxp = x[p] - x[i];
    double dxq = x[q] - x[i];
    bool leftmost = dxp > 0.0 && dxq > 0.0;
    bool rightmost = dxp < 0.0 && dxq < 0.0;
    if (!leftmost && !rightmost) return false;
    // Negative where the outline turns clockwise at the corner.
    double s = (y[p] - y[i]) / dxp - (y[q] - y[i]) / dxq;
    if (!(s < 0.0 || std::fabs(s) < kSame)) return false;

    // The run p1..q1: the vertical side of i, cut off whole.
    int p1 = (p + 1) % m;
    int q1 = (q + m - 1) % m;
    Corner run_p = {x[p1], y[p1]};
    Corner run_q = {x[q1], y[q1]};
    Corner on_p = {x[p], y[p]};
    Corner on_q = {x[q], y[q]};
    double cut_x = leftmost ? std::fmin(x[p], x[q]) : std::fmax(x[p], x[q]);
    for (int j = p1;; j = (j + 1) % m) {
        removed[j] = true;
        if (j == q1) break;
    }
    int replaced = -1;
    Corner saved = {0.0, 0.0};
    if (x[p] != x[q]) {
        // The farther neighbour's edge is cut at the strip's x; the run's x
        // is taken at p1 on both sides. x[far] - x[p1] cannot be 0: the run
        // lies within 0.001 mm of x[i], the neighbour farther than that.
        bool p_farther = leftmost ? x[p] > x[q] : x[p] < x[q];
        int far = p_farther ? p : q;
        int end = p_farther ? p1 : q1;
        double cut_y = y[end] + (y[far] - y[end]) * (cut_x - run_p.x) / (x[far] - run_p.x);
        replaced = end;
        saved = {x[end], y[end]};
        x[end] = cut_x;
        y[end] = cut_y;
        removed[end] = false;
        if (p_farther) {
            on_p = {cut_x, cut_y};
        } else {
            on_q = {cut_x, cut_y};
        }
    }
    if (leftmost) {
        *strip = {run_p, on_p, run_q, on_q};
    } else {
        *strip = {on_q, run_q, on_p, run_p};
    }

    for (int k = 0; k < m; k++) {
        if (k == p || k == q || k == p1 || k == q1) continue;
        if (x[k] < strip->p1.x || x[k] > strip->p2.x) continue;
        if (!blocks_strip(x, y, m, k, *strip)) continue;
        for (int j = p1;; j = (j + 1) % m) {
            removed[j] = false;
            if (j == q1) break;
        }
        if (replaced >= 0) {
            x[replaced] = saved.x;
            y[replaced] = saved.y;
        }
        return false;
    }
    return true;
}

// The pieces and division lines of a strip: a rectangle with a triangle above
// and below it, two triangles on a diagonal where the sides slant steeply, or
// one triangle where the strip ends in a point.
void emit_strip(const Strip &s, DivisionResult *r) {
    double left = s.p1.x, right = s.p2.x;
    double y1 = s.p1.y, y2 = s.p2.y, y3 = s.p3.y, y4 = s.p4.y;
    Corner c1 = {left, y1}, c2 = {right, y2}, c3 = {left, y3}, c4 = {right, y4};
    double width = right - left;

    if (std::fabs(y4 - y2) >= kSame && std::fabs(y3 - y1) >= kSame) {
        if (y1 <= y4 && y2 <= y3) {
            double top_hi = std::fmax(y3, y4), top_lo = std::fmin(y3, y4);
            double bot_hi = std::fmax(y1, y2), bot_lo = std::fmin(y1, y2);
            if (std::fabs(y4 - y3) > kApart) {
                double cx = y3 <= y4 ? (left + 2.0 * right) / 3.0 : (2.0 * left + right) / 3.0;
                const BlkDvPiece top = y3 <= y4 ? piece_corners({c3, c4, {right, y3}}) : piece_corners({c3, c4, {left, y4}});
                store_piece(r, cx, (y4 + y3 + top_lo) / 3.0, width, top_hi - top_lo, 3, left, top);
                if (y3 <= y4) store_line(r, right, y4, right, y3);
            }
            if (std::fabs(top_lo - bot_hi) > kApart) {
                store_piece(r, (left + right) / 2.0, (top_lo + bot_hi) / 2.0, width, top_lo - bot_hi, 4, left,
                            piece_corners({{left, bot_hi}, {left, top_lo}, {right, top_lo}, {right, bot_hi}}));
                store_line(r, left, top_lo, right, top_lo);
                store_line(r, right, top_lo, right, bot_hi);
                store_line(r, right, bot_hi, left, bot_hi);
            }
            if (std::fabs(y2 - y1) > kApart) {
                double cx = y2 <= y1 ? (left + 2.0 * right) / 3.0 : (2.0 * left + right) / 3.0;
                const BlkDvPiece bottom =
                    y2 <= y1 ? piece_corners({c1, {right, y1}, c2}) : piece_corners({c1, {left, y2}, c2});
                store_piece(r, cx, (y2 + y1 + bot_hi) / 3.0, width, bot_hi - bot_lo, 3, left, bottom);
                if (y2 <= y1) store_line(r, right, y1, right, y2);
            }
        } else if (y1 <= y4) {
            store_triangle(r, c3, c4, c2, y4 - y2, width, left);
            store_triangle(r, c1, c3, c2, y3 - y1, width, left);
            store_line(r, left, y3, right, y2);
            store_line(r, right, y4, right, y2);
        } else {
            store_triangle(r, c3, c1, c4, y3 - y1, width, left);
            store_triangle(r, c1, c4, c2, y4 - y2, width, left);
            store_line(r, left, y1, right, y4);
            store_line(r, right, y4, right, y2);
        }
    } else if (std::fabs(y3 - y1) < kSame && std::fabs(y4 - y2) > kApart) {
        // A right triangle gives its horizontal leg as w.
        bool right_angle = std::fabs(y3 - y4) < kSame || std::fabs(y3 - y2) < kSame;
        double w = y4 - y2, h = width;
        store_triangle(r, c3, c4, c2, right_angle ? h : w, right_angle ? w : h, left);
        store_line(r, right, y4, right, y2);
    } else if (std::fabs(y4 - y2) < kSame && std::fabs(y3 - y1) > kApart) {
        bool right_angle = std::fabs(y4 - y3) < kSame || std::fabs(y4 - y1) < kSame;
        double w = y3 - y1, h = width;
        store_triangle(r, c3, c1, c4, right_angle ? h : w, right_angle ? w : h, left);
    }
}

// Orders the pieces by the left x of their strips, the higher centroid first
// at the same left x; the numbering of the drawings and reports follows it.
void sort_pieces(DivisionResult *r) {
    for (int i = 0; i < r->np; i++) {
        for (int j = i + 1; j < r->np; j++) {
            if (!(r->key[j] < r->key[i] || (r->key[j] == r->key[i] && r->cy[i] <= r->cy[j]))) continue;
            double t;
            t = r->cx[i], r->cx[i] = r->cx[j], r->cx[j] = t;
            t = r->cy[i], r->cy[i] = r->cy[j], r->cy[j] = t;
            t = r->w[i], r->w[i] = r->w[j], r->w[j] = t;
            t = r->h[i], r->h[i] = r->h[j], r->h[j] = t;
            t = r->key[i], r->key[i] = r->key[j], r->key[j] = t;
            int k = r->kind[i];
            r->kind[i] = r->kind[j];
            r->kind[j] = k;
            std::swap(r->corners[i], r->corners[j]);
        }
    }
}

}  // namespace

BlkDvPiece blk_dv_pieces[BLK_DV_MAX_PIECES];

int classify_in_range(double lo, double hi, double v) {
    if (std::fabs(v - lo) < kSame) return 1;
    if (std::fabs(v - hi) < kSame) return 3;
    if (v < lo) return 0;
    if (v > hi) return 4;
    return 2;
}

int blk_dv(double *x, double *y, int n, double *cx, double *cy, double *w, double *h, double *lx1, double *ly1,
           double *lx2, double *ly2, int *kind, int *np, int *nl) {
    for (int i = 0; i < BLK_DV_MAX_PIECES; i++) {
        cx[i] = cy[i] = w[i] = h[i] = 0.0;
        kind[i] = 0;
    }
    for (int i = 0; i < BLK_DV_MAX_LINES; i++) lx1[i] = ly1[i] = lx2[i] = ly2[i] = 0.0;
    *np = 0;
    *nl = 0;
    if (n > BLK_DV_MAX_VERTICES) {
        // The working marks hold BLK_DV_MAX_VERTICES vertices; a longer outline
        // would run past them.
        fatal_error(sj("ブロック分割: 外形の頂点数が200を超えています"));
    }

    DivisionResult r = {cx, cy, w, h, kind, lx1, ly1, lx2, ly2, {}, {}, 0, 0};
    int m = n > 0 ? n : 0;
    for (int i = 0; i < m; i++) {
        x[i] *= 1000.0;
        y[i] *= 1000.0;
    }
    // The loop ends: every round drops a vertex, or cuts off a strip that
    // takes at least one vertex away, or, cutting off a lone corner, puts the
    // cut point next to the nearer neighbour at that neighbour's x, which adds
    // a vertical edge to the outline without adding a vertex.
    bool removed[BLK_DV_MAX_VERTICES] = {};
    for (;;) {
        m = compact_outline(x, y, removed, m);
        if (m < 3) break;
        int c = find_collinear_vertex(x, y, m);
        if (c >= 0) {
            removed[c] = true;
            continue;
        }
        Strip strip;
        bool cut = false;
        for (int i = 0; i < m && !cut; i++) cut = try_cut_at(x, y, removed, m, i, &strip);
        if (!cut) fatal_error(sj(" ERROR:ブロック分割 "));
        emit_strip(strip, &r);
    }
    sort_pieces(&r);
    for (int i = 0; i < r.np; i++) blk_dv_pieces[i] = r.corners[i];
    *np = r.np;
    *nl = r.nl;
    return 0;
}
