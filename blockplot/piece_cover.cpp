// Where the pieces of a block-division drawing cover the page.
#include "blockplot/piece_cover.h"

#include <algorithm>
#include <climits>

namespace {

// True when the point lies inside the convex polygon or on its edge.
bool inside_convex(const LabelSubject &p, long long x, long long y) {
    bool left = false, right = false;
    for (int k = 0; k < p.n; k++) {
        const int j = (k + 1) % p.n;
        const long long cross = (static_cast<long long>(p.x[j]) - p.x[k]) * (y - p.y[k]) -
                                (static_cast<long long>(p.y[j]) - p.y[k]) * (x - p.x[k]);
        if (cross > 0) left = true;
        if (cross < 0) right = true;
    }
    return !(left && right);
}

// The first cell index at or above v (cells of `cell` from `from`).
long long cell_at_or_above(long long v, long long from, long long cell) {
    const long long d = v - from;
    return d >= 0 ? (d + cell - 1) / cell : -((-d) / cell);
}

// The cell index holding v.
long long cell_of(long long v, long long from, long long cell) {
    const long long d = v - from;
    return d >= 0 ? d / cell : -((-d + cell - 1) / cell);
}

// Sums the marks of a grid of (columns + 1) by (stride) corners in place.
void sum_marks(std::vector<int> &m, size_t columns, size_t stride) {
    for (size_t i = 1; i <= columns; i++) {
        for (size_t k = 1; k < stride; k++) m[i * stride + k] += m[(i - 1) * stride + k] + m[i * stride + k - 1] - m[(i - 1) * stride + k - 1];
    }
}

// The marked cells of columns i0..i1 and rows k0..k1 (clipped to the grid).
int marked(const PieceCover &c, const std::vector<int> &m, long long i0, long long i1, long long k0, long long k1) {
    i0 = std::max(0LL, i0);
    k0 = std::max(0LL, k0);
    i1 = std::min<long long>(c.columns - 1, i1);
    k1 = std::min<long long>(c.rows - 1, k1);
    if (c.columns == 0 || i0 > i1 || k0 > k1) return 0;
    const size_t stride = static_cast<size_t>(c.rows) + 1;
    auto at = [&](long long i, long long k) { return m[static_cast<size_t>(i) * stride + static_cast<size_t>(k)]; };
    return at(i1 + 1, k1 + 1) - at(i0, k1 + 1) - at(i1 + 1, k0) + at(i0, k0);
}

// The last cell index whose far edge is at or below v.
long long cell_ending_by(long long v, long long from, long long cell) {
    const long long d = v - from;
    return (d >= 0 ? d / cell : -((-d + cell - 1) / cell)) - 1;
}

}  // namespace

PieceCover cover_pieces(const std::vector<const LabelSubject *> &pieces, int cell) {
    PieceCover c;
    c.cell = std::max(1, cell);
    PzkBox all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const LabelSubject *p : pieces) {
        const PzkBox e = subject_extent(*p);
        all = {std::min(all.x0, e.x0), std::min(all.y0, e.y0), std::max(all.x1, e.x1), std::max(all.y1, e.y1)};
    }
    if (pieces.empty()) return c;
    c.x0 = all.x0;
    c.y0 = all.y0;
    c.columns = static_cast<int>((static_cast<long long>(all.x1) - all.x0) / c.cell + 1);
    c.rows = static_cast<int>((static_cast<long long>(all.y1) - all.y0) / c.cell + 1);
    const size_t stride = static_cast<size_t>(c.rows) + 1;
    c.inner.assign((static_cast<size_t>(c.columns) + 1) * stride, 0);
    c.reached = c.inner;
    // Each cell a piece's extent reaches into, and each wholly inside a
    // piece (its four corners inside), is marked 1 at its corner (i + 1,
    // k + 1); the marks are then summed.
    for (const LabelSubject *p : pieces) {
        const PzkBox e = subject_extent(*p);
        for (long long i = cell_of(e.x0, c.x0, c.cell); i <= cell_of(e.x1, c.x0, c.cell); i++) {
            for (long long k = cell_of(e.y0, c.y0, c.cell); k <= cell_of(e.y1, c.y0, c.cell); k++) {
                c.reached[static_cast<size_t>(i + 1) * stride + static_cast<size_t>(k + 1)] = 1;
            }
        }
        if (p->n < 3) continue;
        const long long i0 = cell_at_or_above(e.x0, c.x0, c.cell), i1 = cell_ending_by(e.x1, c.x0, c.cell);
        const long long k0 = cell_at_or_above(e.y0, c.y0, c.cell), k1 = cell_ending_by(e.y1, c.y0, c.cell);
        for (long long i = i0; i <= i1; i++) {
            const long long x = c.x0 + i * c.cell;
            for (long long k = k0; k <= k1; k++) {
                const long long y = c.y0 + k * c.cell;
                if (inside_convex(*p, x, y) && inside_convex(*p, x + c.cell, y) && inside_convex(*p, x, y + c.cell) &&
                    inside_convex(*p, x + c.cell, y + c.cell)) {
                    c.inner[static_cast<size_t>(i + 1) * stride + static_cast<size_t>(k + 1)] = 1;
                }
            }
        }
    }
    sum_marks(c.inner, static_cast<size_t>(c.columns), stride);
    sum_marks(c.reached, static_cast<size_t>(c.columns), stride);
    return c;
}

bool box_covers_a_piece(const PieceCover &c, const PzkBox &b) {
    return marked(c, c.inner, cell_at_or_above(b.x0, c.x0, c.cell), cell_ending_by(b.x1, c.x0, c.cell),
                  cell_at_or_above(b.y0, c.y0, c.cell), cell_ending_by(b.y1, c.y0, c.cell)) > 0;
}

bool box_clear_of_pieces(const PieceCover &c, const PzkBox &b) {
    return marked(c, c.reached, cell_of(b.x0, c.x0, c.cell), cell_of(b.x1, c.x0, c.cell), cell_of(b.y0, c.y0, c.cell),
                  cell_of(b.y1, c.y0, c.cell)) == 0;
}
