// The search for a free place for a label of the wedge figure, over the
// drawing's index of its lines and texts and the index of the lines the
// figure draws later: the places near the point the label names are weighed
// by the length of the leader they need, so that the label stays beside
// what it labels. A place is weighed row by row: each line or text near
// enough rules out a stretch of the places in a row at once, so that a
// crowded figure costs what lies near the label, not what lies near each
// place.
#include "wedgecalc/kusabi_label_spot.h"

#include <algorithm>
#include <cmath>

#include "common/label_review.h"
#include "common/text_ink.h"

namespace {

constexpr int kGridStep = 5;
constexpr int kWeighedPlaces = 100;

PzkBox segment_box(const PzkSegment &s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// The corner of the box nearest the line's left side stays on its right.
bool right_of(const PzkSegment &l, const PzkBox &b) {
    const double dx = static_cast<double>(l.x2) - l.x1, dy = static_cast<double>(l.y2) - l.y1;
    const int cx[4] = {b.x0, b.x1, b.x0, b.x1}, cy[4] = {b.y0, b.y0, b.y1, b.y1};
    for (int k = 0; k < 4; k++) {
        if (dx * (cy[k] - l.y1) - dy * (cx[k] - l.x1) <= 0.0) return false;
    }
    return true;
}

// Which side of the line through a and b the point p lies on.
int side_of(double ax, double ay, double bx, double by, double px, double py) {
    const double c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return c > 0.0 ? 1 : (c < 0.0 ? -1 : 0);
}

// True when the two segments cross each other at a point inside both.
bool segments_cross(const PzkSegment &a, const PzkSegment &b) {
    const int s1 = side_of(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), s2 = side_of(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const int s3 = side_of(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), s4 = side_of(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    return s1 * s2 < 0 && s3 * s4 < 0;
}

double point_line_distance(double px, double py, const PzkSegment &l) {
    const double dx = static_cast<double>(l.x2) - l.x1, dy = static_cast<double>(l.y2) - l.y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((px - l.x1) * dx + (py - l.y1) * dy) / len2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(l.x1 + t * dx - px, l.y1 + t * dy - py);
}

// What a search found near, kept between searches.
std::vector<uint32_t> near_found;

// A leader that meets the line: it lies along it, or it crosses a line of
// what the figure shows that does not run through its mark.
bool leader_meets_line(const PzkSegment &leader, const PzkSegment &line, bool subject, int h) {
    if (leader_lies_along(leader, line, h)) return true;
    if (!subject || point_line_distance(leader.x1, leader.y1, line) < 1.0) return false;
    return segments_cross(leader, line);
}

// The rows of places of one search: for each row, how many lines and texts
// rule out each place of it (a running count over the row, added up once
// every stretch is entered). A row is ruled when the search first reaches it.
struct PlaceRows {
    int columns = 0, rows = 0;
    std::vector<int> count;
    void start(int c, int r) {
        columns = c;
        rows = r;
        count.assign(static_cast<size_t>(c + 1) * static_cast<size_t>(r), 0);
    }
    // Rules out the places i0..i1 of row k.
    void rule_out(int k, long long i0, long long i1) {
        if (i0 < 0) i0 = 0;
        if (i1 > columns - 1) i1 = columns - 1;
        if (i0 > i1) return;
        int *row = &count[static_cast<size_t>(k) * static_cast<size_t>(columns + 1)];
        row[i0]++;
        row[i1 + 1]--;
    }
    // Adds up row k once every stretch of it is entered.
    void add_up(int k) {
        int *row = &count[static_cast<size_t>(k) * static_cast<size_t>(columns + 1)];
        for (int i = 1; i < columns; i++) row[i] += row[i - 1];
    }
    bool free(int k, int i) const {
        return count[static_cast<size_t>(k) * static_cast<size_t>(columns + 1) + static_cast<size_t>(i)] == 0;
    }
};

PlaceRows place_rows;

// The grid of places: anchors x0 + i * step (i < columns) and y0 + k * step
// (k < rows).
struct PlaceGrid {
    long long x0, y0;
    int columns, rows;
    int step;
};

// The first index i with x0 + i * step > v (strictly beyond v).
long long first_beyond(long long x0, int step, double v) {
    return static_cast<long long>(std::floor((v - static_cast<double>(x0)) / step)) + 1;
}
// The last index i with x0 + i * step < v.
long long last_before(long long x0, int step, double v) {
    return static_cast<long long>(std::ceil((v - static_cast<double>(x0)) / step)) - 1;
}

// The rows of the grid whose band (anchor + e0, anchor + e1) holds some of
// the stretch from ylo to yhi: k0..k1 (none where k0 > k1).
void rows_meeting(const PlaceGrid &g, double ylo, double yhi, int e0, int e1, long long *k0, long long *k1) {
    *k0 = std::max(0LL, first_beyond(g.y0, g.step, ylo - e1));
    *k1 = std::min(static_cast<long long>(g.rows) - 1, last_before(g.y0, g.step, yhi - e0));
}

// Rules out the places of row k whose box (the ink at the anchor shifted
// by c0..c1 along x and e0..e1 along y) the line runs through. Along the
// row the box meets the line for the anchors in an open stretch found from
// the part of the line inside the row's band; the places within a unit of
// its ends are tried one by one.
void rule_out_line(const PlaceGrid &g, const PzkSegment &l, int c0, int c1, int e0, int e1, long long k) {
    const int ylo = std::min(l.y1, l.y2), yhi = std::max(l.y1, l.y2);
    const long long ay = g.y0 + k * g.step;
    const double band0 = static_cast<double>(ay + e0), band1 = static_cast<double>(ay + e1);
    double xa, xb;
    if (l.y1 == l.y2) {
        if (!(band0 < l.y1 && l.y1 < band1)) return;
        xa = std::min(l.x1, l.x2);
        xb = std::max(l.x1, l.x2);
    } else {
        if (!(ylo < band1 && yhi > band0)) return;
        const double dy = static_cast<double>(l.y2) - l.y1;
        double ta = (band0 - l.y1) / dy, tb = (band1 - l.y1) / dy;
        if (ta > tb) std::swap(ta, tb);
        ta = std::max(0.0, ta);
        tb = std::min(1.0, tb);
        const double xs = l.x1 + (l.x2 - l.x1) * ta, xe = l.x1 + (l.x2 - l.x1) * tb;
        xa = std::min(xs, xe);
        xb = std::max(xs, xe);
    }
    // The anchors x with x + c0 < xb and x + c1 > xa.
    const double lo = xa - c1, hi = xb - c0;
    place_rows.rule_out(static_cast<int>(k), first_beyond(g.x0, g.step, lo + 0.5), last_before(g.x0, g.step, hi - 0.5));
    for (double edge : {lo, hi}) {
        for (long long i = first_beyond(g.x0, g.step, edge - 1.0); i <= last_before(g.x0, g.step, edge + 1.0); i++) {
            if (i < 0 || i >= g.columns) continue;
            const long long ax = g.x0 + i * g.step;
            const PzkBox b = {static_cast<int>(ax + c0), static_cast<int>(ay + e0), static_cast<int>(ax + c1),
                              static_cast<int>(ay + e1)};
            if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) place_rows.rule_out(static_cast<int>(k), i, i);
        }
    }
}

// Rules out the places of row k whose box (as above) covers the text's box.
void rule_out_text(const PlaceGrid &g, const PzkBox &t, int c0, int c1, long long k) {
    const long long i0 = first_beyond(g.x0, g.step, static_cast<double>(t.x0) - c1);
    const long long i1 = last_before(g.x0, g.step, static_cast<double>(t.x1) - c0);
    place_rows.rule_out(static_cast<int>(k), i0, i1);
}

// What rules places out, by row: the lines (with the ink grown by a gap)
// and the texts (the ink lengthened by half a character) and the inner
// rectangles of other blocks (the ink as it is) that reach each row, so
// that a row is ruled only when the search reaches it.
struct RowRulers {
    std::vector<PzkSegment> lines;
    std::vector<PzkBox> boxes;        // texts, then inner rectangles
    size_t texts = 0;                 // boxes[0 .. texts) are texts
    std::vector<size_t> first;        // row k's rulers: at[first[k] .. first[k + 1])
    std::vector<uint32_t> at;         // a line i as i, a box i as lines.size() + i
    std::vector<bool> ruled;          // by row
};

// The order the places are tried in: cheapest first, then from the top of
// the page, then from the left.
bool later(const LabelPlace &a, const LabelPlace &b) {
    if (a.cost != b.cost) return a.cost > b.cost;
    return a.y != b.y ? a.y > b.y : a.x > b.x;
}

// The first step of `step` from `from` that reaches no lower than `lo`.
long long first_step(long long from, long long lo, int step) {
    const long long d = lo - from;
    return d >= 0 ? (d + step - 1) / step : -((-d) / step);
}

}  // namespace

void index_figure_ahead(FigureAhead *ahead, int sheet_width, int sheet_height) {
    open_drawing_index(&ahead->index, sheet_width, sheet_height);
    for (size_t k = 0; k < ahead->lines.size(); k++) {
        const PzkSegment &l = ahead->lines[k];
        index_stroke(&ahead->index, k, l.x1, l.y1, l.x2, l.y2);
    }
}

bool ahead_line_crosses(const FigureAhead &ahead, const PzkBox &b) {
    strokes_near(const_cast<DrawingIndex *>(&ahead.index), b, &near_found);
    for (uint32_t k : near_found) {
        const PzkSegment &l = ahead.lines[k];
        if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return true;
    }
    for (const PzkSegment &l : ahead.extra) {
        if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return true;
    }
    return false;
}

namespace {

// True when the leader lies along a line of the figure, written or to come,
// or, where `crossing` is set, crosses a line of what the figure shows
// that does not run through its mark (leader_meets_line).
bool leader_meets_figure(const PzkSegment &leader, const FigureAhead &ahead, int h, bool crossing) {
    const PzkBox box = pzk_box_grown(segment_box(leader), kPenWidth);
    drawing_strokes_near(box, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (leader_meets_line(leader, {s.x1, s.y1, s.x2, s.y2}, crossing && s.line_kind == PZK_SUBJECT, h)) return true;
    }
    strokes_near(const_cast<DrawingIndex *>(&ahead.index), box, &near_found);
    for (uint32_t k : near_found) {
        if (leader_meets_line(leader, ahead.lines[k], crossing, h)) return true;
    }
    for (const PzkSegment &l : ahead.extra) {
        if (leader_meets_line(leader, l, false, h)) return true;
    }
    return false;
}

// True when the leader runs through a text other than those over its mark.
bool leader_through_a_text(const PzkSegment &leader) {
    drawing_texts_near(pzk_box_grown(segment_box(leader), kPenWidth), &near_found);
    for (uint32_t k : near_found) {
        const PzkBox &t = drawing_labels.texts[k].box;
        if (pzk_point_inside(t, leader.x1, leader.y1)) continue;
        if (pzk_line_crosses(t, leader.x1, leader.y1, leader.x2, leader.y2)) return true;
    }
    return false;
}

}  // namespace

bool figure_leader_is_clear(const LabelRequest &r, const PzkBox &ink, const FigureAhead &ahead) {
    if (!label_needs_leader(ink, r.angle, r.h, r.mark_x, r.mark_y)) return true;
    const PzkSegment leader = leader_to_label(ink, r.angle, r.mark_x, r.mark_y);
    // The texts first: they are fewer than the lines.
    return !leader_through_a_text(leader) && !leader_meets_figure(leader, ahead, r.h, true);
}

bool find_figure_label_spot(const LabelRequest &r, const LabelReach &reach, const FigureAhead &ahead,
                            int sheet_width, int sheet_height, LabelSpot *spot, bool read) {
    const int size = r.h;
    const PzkBox b0 = pzk_text_box(r.text, 0, 0, size, size, 0);
    if (pzk_box_empty(b0)) return false;
    const int far = reach.reach;
    const int gap = size / 8, half = size / 2;
    const int mx = r.mark_x, my = r.mark_y;
    const PzkBox bound = {std::max({0, reach.within.x0, mx - far}), std::max({0, reach.within.y0, my - far}),
                          std::min({sheet_width, reach.within.x1, mx + far}),
                          std::min({sheet_height, reach.within.y1, my + far})};
    if (bound.x0 >= bound.x1 || bound.y0 >= bound.y1) return false;
    // The anchors whose ink lies within the bound and can come within reach
    // of the mark, on the grid through the place asked for.
    const long long ax0 = std::max<long long>(static_cast<long long>(bound.x0) - b0.x0, static_cast<long long>(mx) - far - b0.x1);
    const long long ax1 = std::min<long long>(static_cast<long long>(bound.x1) - b0.x1, static_cast<long long>(mx) + far - b0.x0);
    const long long ay0 = std::max<long long>(static_cast<long long>(bound.y0) - b0.y0, static_cast<long long>(my) - far - b0.y1);
    const long long ay1 = std::min<long long>(static_cast<long long>(bound.y1) - b0.y1, static_cast<long long>(my) + far - b0.y0);
    if (ax0 > ax1 || ay0 > ay1) return false;
    // Five units apart within the reach of eight heights, farther apart
    // beyond it, as many places across a wider reach.
    const int step = std::max(kGridStep, far / (kLabelReachHeights * size / kGridStep) / kGridStep * kGridStep);
    const long long i0 = first_step(r.x, ax0, step), i1 = -first_step(-static_cast<long long>(r.x), -ax1, step);
    const long long k0 = first_step(r.y, ay0, step), k1 = -first_step(-static_cast<long long>(r.y), -ay1, step);
    if (i0 > i1 || k0 > k1) return false;
    const PlaceGrid grid = {r.x + i0 * step, r.y + k0 * step, static_cast<int>(i1 - i0 + 1),
                            static_cast<int>(k1 - k0 + 1), step};
    place_rows.start(grid.columns, grid.rows);
    // What lies near enough to matter: the lines through the ink grown by an
    // eighth of the size, the texts under it lengthened by half a character.
    const PzkBox window = {static_cast<int>(grid.x0 + b0.x0 - half), static_cast<int>(grid.y0 + b0.y0 - gap),
                           static_cast<int>(grid.x0 + (grid.columns - 1) * step + b0.x1 + half),
                           static_cast<int>(grid.y0 + (grid.rows - 1) * step + b0.y1 + gap)};
    static RowRulers rulers;
    rulers.lines.clear();
    rulers.boxes.clear();
    drawing_strokes_near(window, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        rulers.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
    strokes_near(const_cast<DrawingIndex *>(&ahead.index), window, &near_found);
    for (uint32_t k : near_found) rulers.lines.push_back(ahead.lines[k]);
    for (const PzkSegment &l : ahead.extra) rulers.lines.push_back(l);
    drawing_texts_near(window, &near_found);
    for (uint32_t k : near_found) rulers.boxes.push_back(drawing_labels.texts[k].box);
    if (!pzk_box_empty(reach.avoid)) rulers.boxes.push_back(reach.avoid);
    rulers.texts = rulers.boxes.size();
    // A place within a quarter of the height of another thing of its kind
    // reads as naming that one, with a leader or without: the upright
    // blocks (a load block on its ground) are ruled out by the rectangle
    // that stands within each, grown by what keeps a box nearer than that
    // to it along both axes.
    const int near_other = static_cast<int>(std::floor(size / static_cast<double>(kLabelNearerPerHeight) / std::sqrt(2.0))) - 1;
    for (const LabelSubject &o : drawing_labels.subjects) {
        if (o.kind != r.subject.kind || o.n != 4 || same_subject(o, r.subject) || near_other <= 0) continue;
        if (o.x[0] != o.x[3] || o.x[1] != o.x[2]) continue;
        const PzkBox inner = {std::min(o.x[0], o.x[1]) - near_other, std::max(o.y[2], o.y[3]) - near_other,
                              std::max(o.x[0], o.x[1]) + near_other, std::min(o.y[0], o.y[1]) + near_other};
        if (inner.y0 < inner.y1 && inner.x0 < inner.x1) rulers.boxes.push_back(inner);
    }
    // Each ruler listed under the rows it reaches.
    auto ruler_rows = [&](size_t i, long long *k0, long long *k1) {
        if (i < rulers.lines.size()) {
            const PzkSegment &l = rulers.lines[i];
            rows_meeting(grid, std::min(l.y1, l.y2), std::max(l.y1, l.y2), b0.y0 - gap, b0.y1 + gap, k0, k1);
        } else {
            const PzkBox &t = rulers.boxes[i - rulers.lines.size()];
            rows_meeting(grid, t.y0, t.y1, b0.y0, b0.y1, k0, k1);
        }
    };
    const size_t rulers_count = rulers.lines.size() + rulers.boxes.size();
    rulers.first.assign(static_cast<size_t>(grid.rows) + 1, 0);
    for (size_t i = 0; i < rulers_count; i++) {
        long long k0, k1;
        ruler_rows(i, &k0, &k1);
        for (long long k = k0; k <= k1; k++) rulers.first[static_cast<size_t>(k) + 1]++;
    }
    for (size_t k = 0; k < static_cast<size_t>(grid.rows); k++) rulers.first[k + 1] += rulers.first[k];
    rulers.at.resize(rulers.first[static_cast<size_t>(grid.rows)]);
    {
        std::vector<size_t> next(rulers.first.begin(), rulers.first.end() - 1);
        for (size_t i = 0; i < rulers_count; i++) {
            long long k0, k1;
            ruler_rows(i, &k0, &k1);
            for (long long k = k0; k <= k1; k++) rulers.at[next[static_cast<size_t>(k)]++] = static_cast<uint32_t>(i);
        }
    }
    rulers.ruled.assign(static_cast<size_t>(grid.rows), false);
    auto rule_row = [&](int k) {
        if (rulers.ruled[static_cast<size_t>(k)]) return;
        rulers.ruled[static_cast<size_t>(k)] = true;
        for (size_t a = rulers.first[static_cast<size_t>(k)]; a < rulers.first[static_cast<size_t>(k) + 1]; a++) {
            const size_t i = rulers.at[a];
            if (i < rulers.lines.size()) {
                rule_out_line(grid, rulers.lines[i], b0.x0 - gap, b0.x1 + gap, b0.y0 - gap, b0.y1 + gap, k);
            } else if (i - rulers.lines.size() < rulers.texts) {
                rule_out_text(grid, rulers.boxes[i - rulers.lines.size()], b0.x0 - half, b0.x1 + half, k);
            } else {
                rule_out_text(grid, rulers.boxes[i - rulers.lines.size()], b0.x0, b0.x1, k);
            }
        }
        place_rows.add_up(k);
    };
    // The free places, cheapest first: the leader's length, then a quarter
    // of how far the label moves.
    auto cost_of = [&](int k, int i, LabelPlace *p) {
        const long long py = grid.y0 + static_cast<long long>(k) * step;
        const long long px = grid.x0 + static_cast<long long>(i) * step;
        const PzkBox b = {static_cast<int>(px + b0.x0), static_cast<int>(py + b0.y0), static_cast<int>(px + b0.x1),
                          static_cast<int>(py + b0.y1)};
        const double leader = distance_to_box(b, mx, my);
        if (leader > far) return false;
        const double dx = static_cast<double>(px - r.x), dy = static_cast<double>(py - r.y);
        *p = {leader + std::sqrt(dx * dx + dy * dy) / 4.0, static_cast<int>(px), static_cast<int>(py)};
        return true;
    };
    // No place of a row costs less than the leader's stretch across to the
    // mark and a quarter of the move across: the rows are taken in that
    // order, and a row's places join those waiting only when the cheapest
    // waiting one costs no less than the row's least. The places come out
    // cheapest first (then from the top, then from the left), and the rows
    // past the last place weighed are never costed.
    std::vector<std::pair<double, int>> row_order;
    for (int k = 0; k < grid.rows; k++) {
        const long long py = grid.y0 + static_cast<long long>(k) * step;
        const double top = static_cast<double>(py + b0.y0), bottom = static_cast<double>(py + b0.y1);
        const double across = std::max({0.0, top - my, my - bottom});
        row_order.push_back({across + std::fabs(static_cast<double>(py - r.y)) / 4.0, k});
    }
    std::sort(row_order.begin(), row_order.end());
    // The places waiting, a heap whose top is the cheapest; kept from one
    // search to the next.
    static std::vector<LabelPlace> waiting;
    waiting.clear();
    size_t next_row = 0;
    auto next_place = [&](LabelPlace *p) {
        while (next_row < row_order.size() && (waiting.empty() || row_order[next_row].first <= waiting.front().cost)) {
            const int k = row_order[next_row++].second;
            rule_row(k);
            LabelPlace q;
            for (int i = 0; i < grid.columns; i++) {
                if (!place_rows.free(k, i) || !cost_of(k, i, &q)) continue;
                waiting.push_back(q);
                std::push_heap(waiting.begin(), waiting.end(), later);
            }
        }
        if (waiting.empty()) return false;
        std::pop_heap(waiting.begin(), waiting.end(), later);
        *p = waiting.back();
        waiting.pop_back();
        return true;
    };
    // What it reads as and where its leader runs, weighed place by place.
    // A leader that was found blocked (along a line, across one or through
    // a text) blocks every longer one in its direction, to the degree: such
    // places are passed over unweighed. Past kWeighedPlaces free places
    // weighed in vain, the crowd about the mark leaves none near.
    LabelRequest plain = r;
    plain.rule = LabelRule();
    std::vector<double> blocked(360, -1.0);
    LabelPlace p;
    // Without `read`, the free places are ranked: 0 reads as naming its own
    // subject with a leader clear (figure_leader_is_clear), 1 the same with
    // a leader that crosses a line of what the figure shows, 2 a leader
    // through no text, 3 any. The first of the best rank is taken.
    int found_rank = 4;
    for (int weighed = 0; weighed < kWeighedPlaces && next_place(&p);) {
        // The ink moves with its anchor.
        const PzkBox b = {b0.x0 + p.x, b0.y0 + p.y, b0.x1 + p.x, b0.y1 + p.y};
        if (reach.keep_right && !right_of(reach.side, b)) continue;
        if (!read) {
            weighed++;
            int rank = 3;
            const bool led = label_needs_leader(b, 0, size, mx, my);
            const PzkSegment leader = led ? leader_to_label(b, 0, mx, my) : PzkSegment{mx, my, mx, my};
            if (!led || !leader_through_a_text(leader)) {
                rank = 2;
                if (label_fits(drawing_labels.file, plain, p.x, p.y, true)) {
                    if (!led || !leader_meets_figure(leader, ahead, size, true)) {
                        rank = 0;
                    } else if (!leader_meets_figure(leader, ahead, size, false)) {
                        rank = 1;
                    }
                }
            }
            if (rank < found_rank) {
                found_rank = rank;
                *spot = LabelSpot{p.x, p.y, true};
            }
            if (rank == 0) return true;
            continue;
        }
        int degree = -1;
        double length = 0.0;
        const bool led = distance_to_box(b, mx, my) > reach.bare && label_needs_leader(b, 0, size, mx, my);
        if (led) {
            const PzkSegment leader = leader_to_label(b, 0, mx, my);
            length = segment_length(leader);
            const double angle = std::atan2(static_cast<double>(leader.y2) - leader.y1,
                                            static_cast<double>(leader.x2) - leader.x1);
            degree = static_cast<int>(std::lround(angle * 180.0 / M_PI + 360.0)) % 360;
            if (blocked[static_cast<size_t>(degree)] >= 0.0 && length >= blocked[static_cast<size_t>(degree)]) continue;
        }
        weighed++;
        if (!label_fits(drawing_labels.file, plain, p.x, p.y, true)) continue;
        if (led && !figure_leader_is_clear(r, b, ahead)) {
            if (degree >= 0) {
                double &least = blocked[static_cast<size_t>(degree)];
                if (least < 0.0 || length < least) least = length;
            }
            continue;
        }
        *spot = LabelSpot{p.x, p.y, true};
        return true;
    }
    return found_rank < 4;
}
