// The grid of cells over a drawing's sheet that lists what reaches into each
// cell. Anything beyond the sheet (a typed level metres off) is entered in
// the cells along the sheet's edge, so a query there still finds it.
#include "common/drawing_index.h"

#include <algorithm>
#include <cmath>

namespace {

int cell_of(const DrawingIndex &ix, double v, int count) {
    const double c = std::floor(v / ix.cell);
    if (!(c >= 0.0)) return 0;  // also a NaN
    return c >= count ? count - 1 : static_cast<int>(c);
}

void add(DrawingIndex *ix, std::vector<std::vector<uint32_t>> *cells, size_t k, const PzkBox &b) {
    const int c0 = cell_of(*ix, b.x0, ix->columns), c1 = cell_of(*ix, b.x1, ix->columns);
    const int r0 = cell_of(*ix, b.y0, ix->rows), r1 = cell_of(*ix, b.y1, ix->rows);
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) (*cells)[static_cast<size_t>(r) * ix->columns + c].push_back(static_cast<uint32_t>(k));
    }
}

void collect(DrawingIndex *ix, const std::vector<std::vector<uint32_t>> &cells, std::vector<uint32_t> *seen,
             const PzkBox &b, std::vector<uint32_t> *out) {
    out->clear();
    if (ix->columns == 0) return;
    // Each query has its own stamp, so an item in several cells is listed
    // once without clearing the marks of the last query.
    if (++ix->query == 0) {
        std::fill(ix->text_seen.begin(), ix->text_seen.end(), 0);
        std::fill(ix->stroke_seen.begin(), ix->stroke_seen.end(), 0);
        std::fill(ix->mark_seen.begin(), ix->mark_seen.end(), 0);
        std::fill(ix->subject_seen.begin(), ix->subject_seen.end(), 0);
        ix->query = 1;
    }
    const int c0 = cell_of(*ix, b.x0, ix->columns), c1 = cell_of(*ix, b.x1, ix->columns);
    const int r0 = cell_of(*ix, b.y0, ix->rows), r1 = cell_of(*ix, b.y1, ix->rows);
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) {
            for (uint32_t k : cells[static_cast<size_t>(r) * ix->columns + c]) {
                if (k >= seen->size()) seen->resize(k + 1, 0);
                if ((*seen)[k] == ix->query) continue;
                (*seen)[k] = ix->query;
                out->push_back(k);
            }
        }
    }
}

}  // namespace

void open_drawing_index(DrawingIndex *ix, int width, int height) {
    ix->columns = std::max(1, (width + ix->cell - 1) / ix->cell);
    ix->rows = std::max(1, (height + ix->cell - 1) / ix->cell);
    const size_t n = static_cast<size_t>(ix->columns) * ix->rows;
    for (auto *cells : {&ix->texts, &ix->strokes, &ix->marks, &ix->subjects}) {
        cells->resize(n);
        for (std::vector<uint32_t> &c : *cells) c.clear();
    }
    ix->text_seen.clear();
    ix->stroke_seen.clear();
    ix->mark_seen.clear();
    ix->subject_seen.clear();
    ix->query = 0;
}

void index_text(DrawingIndex *ix, size_t k, const PzkBox &b) {
    if (ix->columns > 0) add(ix, &ix->texts, k, b);
}

void index_mark(DrawingIndex *ix, size_t k, const PzkBox &b) {
    if (ix->columns > 0) add(ix, &ix->marks, k, b);
}

void index_subject(DrawingIndex *ix, size_t k, const PzkBox &b) {
    if (ix->columns > 0) add(ix, &ix->subjects, k, b);
}

void unindex_text(DrawingIndex *ix, size_t k, const PzkBox &b) {
    if (ix->columns == 0) return;
    const int c0 = cell_of(*ix, b.x0, ix->columns), c1 = cell_of(*ix, b.x1, ix->columns);
    const int r0 = cell_of(*ix, b.y0, ix->rows), r1 = cell_of(*ix, b.y1, ix->rows);
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) {
            std::vector<uint32_t> &cell = ix->texts[static_cast<size_t>(r) * ix->columns + c];
            cell.erase(std::remove(cell.begin(), cell.end(), static_cast<uint32_t>(k)), cell.end());
        }
    }
}

void index_stroke(DrawingIndex *ix, size_t k, int x1, int y1, int x2, int y2) {
    if (ix->columns == 0) return;
    // Row by row of cells, the stretch of the line within the row's band:
    // the cells from its least to its greatest x there. The first and last
    // rows reach on without end, as the cells along the edge hold all that
    // lies beyond.
    const int r0 = cell_of(*ix, std::min(y1, y2), ix->rows), r1 = cell_of(*ix, std::max(y1, y2), ix->rows);
    const double dy = static_cast<double>(y2) - y1, dx = static_cast<double>(x2) - x1;
    for (int r = r0; r <= r1; r++) {
        double lo = std::min(x1, x2), hi = std::max(x1, x2);
        if (dy != 0.0 && r0 != r1) {
            // A unit's margin about the band, so a line through a cell's
            // corner is entered on both sides of it whatever the rounding.
            const double band0 = r == 0 ? -1e300 : static_cast<double>(r) * ix->cell - 1.0;
            const double band1 = r == ix->rows - 1 ? 1e300 : static_cast<double>(r + 1) * ix->cell + 1.0;
            double t0 = (band0 - y1) / dy, t1 = (band1 - y1) / dy;
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(0.0, t0);
            t1 = std::min(1.0, t1);
            if (t0 > t1) continue;
            const double a = x1 + dx * t0, b = x1 + dx * t1;
            lo = std::min(a, b);
            hi = std::max(a, b);
        }
        const int c0 = cell_of(*ix, lo - 1.0, ix->columns), c1 = cell_of(*ix, hi + 1.0, ix->columns);
        for (int c = c0; c <= c1; c++) ix->strokes[static_cast<size_t>(r) * ix->columns + c].push_back(static_cast<uint32_t>(k));
    }
}

void texts_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out) {
    collect(ix, ix->texts, &ix->text_seen, b, out);
}

void strokes_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out) {
    collect(ix, ix->strokes, &ix->stroke_seen, b, out);
}

void marks_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out) {
    collect(ix, ix->marks, &ix->mark_seen, b, out);
}

void subjects_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out) {
    collect(ix, ix->subjects, &ix->subject_seen, b, out);
}
