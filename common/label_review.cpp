// The review of a drawing's labels at its close. The families place their
// labels as they write them, but a line of the subject drawn after a label
// can run through it, a label written later can name a thing nearer to it,
// and a walk that found no free place near can leave a label far from what
// it labels. Here every line, mark and text is known: a label that must not
// stay where it is moves to the nearest free place within reach of the point
// it labels (its leader at most kLabelReachHeights of its heights),
// shrinking down to kLabelLeastTenths of its size before it takes a longer
// leader. What lies near a place is found through the drawing's index.
#include "common/label_review.h"

#include <algorithm>
#include <cmath>

#include "common/text_ink.h"

namespace {

bool stays_whole(const PzkStroke &s) { return !pzk_line_gives_way(s.line_kind); }

bool mark_covers(const PzkMark &m, const PzkBox &b) {
    return m.kind == 'P' ? pzk_triangle_covers(b, m.x, m.y) : pzk_circle_crosses(b, m.x[0], m.y[0], m.r);
}

// True for a dimension value over another interval of its chain.
bool off_its_interval(const PzkWrittenText &t, const PzkBox &b) {
    return t.dimension && value_strays_from_interval(t.interval, t.chain, b);
}

int reach_of(const PzkWrittenText &t) { return kLabelReachHeights * std::max(t.asked_h, 1); }

// True for a label asked for by a request that says what it names: the
// rules of reading (nearer its own subject, its leader, its chain, its
// least size) hold for it.
bool named(const PzkWrittenText &t) { return t.requested && t.subject.kind != LABEL_NOTE && t.subject.n > 0; }

// What the review knows of the drawing's dimension chains: each value's
// chain, the values and ticks of every chain, and the lines that lie along
// a chain (no label of another kind may stand on them).
struct Chains {
    std::vector<int> of_text;                  // by text: its chain, or -1
    std::vector<PzkSegment> line;              // by chain: from its first end to its last
    std::vector<std::vector<size_t>> values;   // by chain: its values, by text
    std::vector<std::vector<double>> ticks;    // by chain: its intervals' ends, along it
    std::vector<bool> along;                   // by stroke: a line of a chain
};

Chains find_chains(void) {
    Chains c;
    const std::vector<PzkWrittenText> &written = drawing_labels.written;
    c.of_text.assign(written.size(), -1);
    for (size_t j = 0; j < written.size(); j++) {
        const PzkWrittenText &t = written[j];
        if (!t.dimension || t.ink < 0) continue;
        size_t k = 0;
        while (k < c.line.size() && !same_segment(c.line[k], t.chain)) k++;
        if (k == c.line.size()) {
            c.line.push_back(t.chain);
            c.values.emplace_back();
            c.ticks.emplace_back();
        }
        c.of_text[j] = static_cast<int>(k);
        c.values[k].push_back(j);
        c.ticks[k].push_back(along_chain(t.chain, t.interval.x1, t.interval.y1));
        c.ticks[k].push_back(along_chain(t.chain, t.interval.x2, t.interval.y2));
    }
    c.along.assign(drawing_labels.strokes.size(), false);
    std::vector<uint32_t> found;
    for (const PzkSegment &l : c.line) {
        const PzkBox box = {std::min(l.x1, l.x2) - 2, std::min(l.y1, l.y2) - 2, std::max(l.x1, l.x2) + 2,
                            std::max(l.y1, l.y2) + 2};
        drawing_strokes_near(box, &found);
        for (uint32_t k : found) {
            const PzkStroke &s = drawing_labels.strokes[k];
            if (s.line_kind == PZK_DIMENSION && lies_on_chain({s.x1, s.y1, s.x2, s.y2}, l)) c.along[k] = true;
        }
    }
    return c;
}

// True for a stroke that no longer counts for text j: one left out, or the
// text's own leader, which goes with it wherever it moves.
bool ignored(size_t k, size_t j, const std::vector<bool> &dropped) {
    const PzkWrittenText &t = drawing_labels.written[j];
    return (k < dropped.size() && dropped[k]) || (k >= t.leader_begin && k < t.leader_end);
}

// The strokes of text j's leader still on the drawing.
bool has_leader(size_t j, const std::vector<bool> &dropped) {
    const PzkWrittenText &t = drawing_labels.written[j];
    for (size_t k = t.leader_begin; k < t.leader_end && k < drawing_labels.strokes.size(); k++) {
        if (k >= dropped.size() || !dropped[k]) return true;
    }
    return false;
}

double leader_length(size_t j, const std::vector<bool> &dropped) {
    const PzkWrittenText &t = drawing_labels.written[j];
    double len = 0.0;
    for (size_t k = t.leader_begin; k < t.leader_end && k < drawing_labels.strokes.size(); k++) {
        if (k < dropped.size() && dropped[k]) continue;
        const PzkStroke &s = drawing_labels.strokes[k];
        len += segment_length({s.x1, s.y1, s.x2, s.y2});
    }
    return len;
}

// True when text j, its ink at b (with a leader or not), reads as naming
// another thing of its kind.
bool reads_as_other(const PzkWrittenText &t, const PzkBox &b, int h, bool leader) {
    return label_reads_as_another(b, h, leader, t.subject);
}

// True when a value of chain c at ink b (of height h, text j) reads out of
// its chain: over a tick in the chain's row, or out of the order of the
// intervals against another value of the chain (only those written before
// it where earlier_only).
bool out_of_its_chain(const Chains &c, size_t j, const PzkBox &b, int h, bool earlier_only) {
    const int k = c.of_text[j];
    if (k < 0) return false;
    const PzkWrittenText &t = drawing_labels.written[j];
    const std::vector<double> &ticks = c.ticks[static_cast<size_t>(k)];
    if (value_straddles_tick(t.chain, b, h, ticks.data(), static_cast<int>(ticks.size()))) return true;
    for (size_t i : c.values[static_cast<size_t>(k)]) {
        if (i == j || (earlier_only && i > j)) continue;
        const PzkWrittenText &o = drawing_labels.written[i];
        const PzkBox &ob = drawing_labels.texts[o.ink].box;
        if (values_out_of_order(t.chain, o.interval, ob, t.interval, b, std::min(h, o.h))) return true;
    }
    return false;
}

// The box about a segment a pen's width wide: what a leader along it could
// lie along or run through.
PzkBox pen_box(const PzkSegment &l) {
    return {std::min(l.x1, l.x2) - kPenWidth, std::min(l.y1, l.y2) - kPenWidth, std::max(l.x1, l.x2) + kPenWidth,
            std::max(l.y1, l.y2) + kPenWidth};
}

// True when a leader from the mark to ink b of text j (height h) lies along
// a line of the drawing or runs through a text other than those over its
// mark, of the strokes and texts near it.
bool leader_is_bad(size_t j, const PzkSegment &leader, int h, const std::vector<bool> &dropped,
                   std::vector<uint32_t> *found) {
    const PzkWrittenText &t = drawing_labels.written[j];
    const PzkBox box = pen_box(leader);
    // The texts first: they are fewer than the lines.
    drawing_texts_near(box, found);
    for (uint32_t k : *found) {
        if (static_cast<int>(k) == t.ink) continue;
        const PzkBox &o = drawing_labels.texts[k].box;
        if (pzk_point_inside(o, leader.x1, leader.y1)) continue;
        if (pzk_line_crosses(o, leader.x1, leader.y1, leader.x2, leader.y2)) return true;
    }
    drawing_strokes_near(box, found);
    for (uint32_t k : *found) {
        if (ignored(k, j, dropped)) continue;
        const PzkStroke &s = drawing_labels.strokes[k];
        if (leader_lies_along(leader, {s.x1, s.y1, s.x2, s.y2}, h)) return true;
    }
    return false;
}

// True when text j's leader, as it stands, lies along a line, runs through
// a text or meets its label beside a character.
bool drawn_leader_is_bad(size_t j, const std::vector<bool> &dropped, std::vector<uint32_t> *found) {
    const PzkWrittenText &t = drawing_labels.written[j];
    const PzkBox &b = drawing_labels.texts[t.ink].box;
    for (size_t k = t.leader_begin; k < t.leader_end && k < drawing_labels.strokes.size(); k++) {
        if (k < dropped.size() && dropped[k]) continue;
        const PzkStroke &s = drawing_labels.strokes[k];
        const PzkSegment piece{s.x1, s.y1, s.x2, s.y2};
        if (leader_meets_label_beside(piece, b, t.angle)) return true;
        drawing_strokes_near(pen_box(piece), found);
        for (uint32_t o : *found) {
            if (ignored(o, j, dropped)) continue;
            const PzkStroke &l = drawing_labels.strokes[o];
            if (leader_lies_along(piece, {l.x1, l.y1, l.x2, l.y2}, t.h)) return true;
        }
    }
    return false;
}

// True when a line of a chain runs through the box (for a label that names
// something other than an interval).
bool on_a_chain_line(const Chains &c, const PzkBox &b, size_t j, const std::vector<bool> &dropped,
                     std::vector<uint32_t> *found) {
    drawing_strokes_near(b, found);
    for (uint32_t k : *found) {
        if (k >= c.along.size() || !c.along[k] || ignored(k, j, dropped)) continue;
        const PzkStroke &s = drawing_labels.strokes[k];
        if (pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return true;
    }
    return false;
}

// The reasons a text cannot stay where it stands.
bool must_move(size_t j, const Chains &chains, const std::vector<bool> &dropped, std::vector<uint32_t> *found) {
    const PzkWrittenText &t = drawing_labels.written[j];
    if (t.ink < 0) return false;
    const PzkTextInk &ink = drawing_labels.texts[t.ink];
    if (!pzk_box_inside(ink.box, drawing_labels.frame)) return true;
    if (t.on_lines) return false;
    const PzkBox &b = ink.box;
    drawing_strokes_near(b, found);
    for (uint32_t k : *found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (!ignored(k, j, dropped) && stays_whole(s) && pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return true;
    }
    drawing_marks_near(b, found);
    for (uint32_t m : *found) {
        if (mark_covers(drawing_labels.marks[m], b)) return true;
    }
    drawing_texts_near(pzk_box_grown(b, ink.w), found);
    for (uint32_t k : *found) {
        const PzkTextInk &other = drawing_labels.texts[k];
        // Only the texts written before it, and those on lines by design:
        // of two texts over each other, the later moves.
        if (static_cast<int>(k) == t.ink || (static_cast<int>(k) > t.ink && !other.on_lines)) continue;
        if (pzk_texts_clash(ink, other) || pzk_texts_run_together(ink, other)) return true;
    }
    if (t.moved && distance_to_box(b, t.mark_x, t.mark_y) > reach_of(t)) return true;
    if (!pzk_box_empty(t.region) && !pzk_box_inside(b, t.region)) return true;
    if (off_its_interval(t, b)) return true;
    if (!named(t)) return false;
    // A label that says what it names is read as a reader reads it.
    if (t.h * 10 < t.asked_h * kReadableTenths) return true;
    const bool leader = has_leader(j, dropped);
    if (reads_as_other(t, b, t.h, leader)) return true;
    if (leader && drawn_leader_is_bad(j, dropped, found)) return true;
    if (t.subject.kind != LABEL_INTERVAL && on_a_chain_line(chains, b, j, dropped, found)) return true;
    return out_of_its_chain(chains, j, b, t.h, true);
}

PzkBox stroke_box(const PzkStroke &s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// Things listed by the cells of a search's window that their boxes reach
// into: cell c's things are items[first[c] .. first[c + 1]).
template <typename T>
struct CellLists {
    std::vector<size_t> first;
    std::vector<const T *> items;
};

// What a place is weighed against: the texts, lines and marks near enough
// to matter, gathered once for a label's search, and those that stay whole
// (texts, whole lines, marks) listed by the cells of the window, so that a
// place is weighed only against those near it.
struct Near {
    std::vector<const PzkTextInk *> texts;
    std::vector<const PzkStroke *> whole, giving;
    std::vector<const PzkMark *> marks;
    PzkBox window{};
    int cell = 1, columns = 0, rows = 0;
    CellLists<PzkTextInk> texts_in;
    CellLists<PzkStroke> whole_in;
    CellLists<PzkMark> marks_in;
};

// The cells of the window that a box meets (clamped to it): columns c0..c1
// of rows r0..r1.
struct CellRange {
    int c0, c1, r0, r1;
};

inline CellRange near_cells(const Near &n, const PzkBox &b) {
    auto at = [&](long long v, long long lo, int count) {
        const long long c = (v - lo) / n.cell;
        return static_cast<int>(std::min<long long>(std::max<long long>(c, 0), count - 1));
    };
    return {at(b.x0, n.window.x0, n.columns), at(b.x1, n.window.x0, n.columns), at(b.y0, n.window.y0, n.rows),
            at(b.y1, n.window.y0, n.rows)};
}

template <typename T, typename BoxOf>
void list_by_cells(const Near &n, const std::vector<const T *> &all, BoxOf box_of, CellLists<T> *out) {
    const size_t cells = static_cast<size_t>(n.columns) * static_cast<size_t>(n.rows);
    out->first.assign(cells + 1, 0);
    auto each_cell = [&](const T *s, auto &&f) {
        const CellRange g = near_cells(n, box_of(*s));
        for (int r = g.r0; r <= g.r1; r++) {
            for (int c = g.c0; c <= g.c1; c++) f(static_cast<size_t>(r) * n.columns + c);
        }
    };
    for (const T *s : all) each_cell(s, [&](size_t c) { out->first[c + 1]++; });
    for (size_t c = 0; c < cells; c++) out->first[c + 1] += out->first[c];
    std::vector<size_t> next(out->first.begin(), out->first.end() - 1);
    out->items.resize(out->first[cells]);
    for (const T *s : all) each_cell(s, [&](size_t c) { out->items[next[c]++] = s; });
}

void list_near_by_cells(Near *n, const PzkBox &window, int h) {
    n->window = window;
    const long long w = static_cast<long long>(window.x1) - window.x0, d = static_cast<long long>(window.y1) - window.y0;
    n->cell = static_cast<int>(std::max<long long>({1, h, w / 32 + 1, d / 32 + 1}));
    n->columns = static_cast<int>(w / n->cell + 1);
    n->rows = static_cast<int>(d / n->cell + 1);
    list_by_cells(*n, n->texts, [](const PzkTextInk &t) { return t.box; }, &n->texts_in);
    list_by_cells(*n, n->whole, stroke_box, &n->whole_in);
    list_by_cells(*n, n->marks, pzk_mark_box, &n->marks_in);
}

// True when f holds for one of the things listed in the cells g (a thing
// in several of them may be asked more than once).
template <typename T, typename F>
bool any_near(const Near &n, const CellLists<T> &lists, const CellRange &g, F f) {
    for (int r = g.r0; r <= g.r1; r++) {
        const size_t row = static_cast<size_t>(r) * n.columns;
        for (size_t k = lists.first[row + g.c0]; k < lists.first[row + g.c1 + 1]; k++) {
            if (f(*lists.items[k])) return true;
        }
    }
    return false;
}

// `widest` is no less than the widest character of any text: a text as
// wide as the window's margin reaches in from outside it.
Near gather(size_t j, const PzkBox &window, int widest, const std::vector<bool> &dropped,
            std::vector<uint32_t> *found) {
    Near n;
    const PzkWrittenText &t = drawing_labels.written[j];
    drawing_texts_near(pzk_box_grown(window, widest), found);
    std::sort(found->begin(), found->end());
    for (uint32_t k : *found) {
        if (static_cast<int>(k) == t.ink) continue;
        const PzkTextInk &ink = drawing_labels.texts[k];
        if (pzk_boxes_meet(pzk_box_grown(ink.box, ink.w), window)) n.texts.push_back(&ink);
    }
    drawing_strokes_near(window, found);
    std::sort(found->begin(), found->end());
    for (uint32_t k : *found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (ignored(k, j, dropped) || !pzk_boxes_meet(stroke_box(s), window)) continue;
        (stays_whole(s) ? n.whole : n.giving).push_back(&s);
    }
    drawing_marks_near(window, found);
    std::sort(found->begin(), found->end());
    for (uint32_t m : *found) {
        if (pzk_boxes_meet(pzk_mark_box(drawing_labels.marks[m]), window)) n.marks.push_back(&drawing_labels.marks[m]);
    }
    list_near_by_cells(&n, window, t.h);
    return n;
}

// True when the text's ink at this place is free: inside its room and
// region, over no text nor running into one, under no line of the subject
// nor any mark, and (a dimension value) over its own interval.
bool place_is_free(const PzkWrittenText &t, const PzkTextInk &ink, const PzkBox &room, const Near &n) {
    if (!pzk_box_inside(ink.box, room)) return false;
    if (!pzk_box_empty(t.region) && !pzk_box_inside(ink.box, t.region)) return false;
    if (off_its_interval(t, ink.box)) return false;
    // A text covers this one or runs into it only within a quarter of this
    // one's character of its ink: the texts farther off are passed at once.
    const PzkBox touching = pzk_box_grown(ink.box, ink.w / 4 + 1);
    if (any_near(n, n.texts_in, near_cells(n, touching), [&](const PzkTextInk &o) {
            return pzk_boxes_meet(touching, o.box) && (pzk_boxes_cover(ink.box, o.box) || pzk_texts_run_together(ink, o));
        })) {
        return false;
    }
    const CellRange under = near_cells(n, ink.box);
    if (any_near(n, n.whole_in, under,
                 [&](const PzkStroke &s) { return pzk_line_crosses(ink.box, s.x1, s.y1, s.x2, s.y2); })) {
        return false;
    }
    return !any_near(n, n.marks_in, under, [&](const PzkMark &m) { return mark_covers(m, ink.box); });
}

// The same for a label that says what it names: read as naming its own
// subject from there, its leader (where it needs one) along no line and
// through no text, off the lines of the chains (unless it is a value), and
// a value over no tick and in its chain's order.
bool named_place_is_free(size_t j, const PzkTextInk &ink, const Chains &chains, const std::vector<bool> &dropped,
                         std::vector<uint32_t> *found) {
    const PzkWrittenText &t = drawing_labels.written[j];
    const bool leader = label_needs_leader(ink.box, t.angle, ink.h, t.mark_x, t.mark_y);
    if (reads_as_other(t, ink.box, ink.h, leader)) return false;
    if (leader && leader_is_bad(j, leader_to_label(ink.box, t.angle, t.mark_x, t.mark_y), ink.h, dropped, found)) {
        return false;
    }
    if (t.subject.kind != LABEL_INTERVAL && on_a_chain_line(chains, ink.box, j, dropped, found)) return false;
    return !out_of_its_chain(chains, j, ink.box, ink.h, false);
}

// How many of the lines that give way to a value (dimension lines,
// leaders) the place would break: a place on none reads better.
int lines_broken(const PzkBox &b, const Near &n) {
    int count = 0;
    for (const PzkStroke *s : n.giving) {
        if (pzk_line_crosses(b, s->x1, s->y1, s->x2, s->y2)) count++;
    }
    return count;
}

// The room's point nearest (x, y): where a label whose mark lies beyond the
// room is brought in.
void into_room(const PzkBox &room, int *x, int *y) {
    *x = std::min(std::max(*x, room.x0), room.x1);
    *y = std::min(std::max(*y, room.y0), room.y1);
}

// Moves text j to (x, y) at size w by h: its record, its ink, its old
// leader left out and a new one from its mark to its ink (for a label that
// says what it names, to its edge along its baseline and only where it
// stands a text height or more away; else to the ink's nearest point,
// where that is more than two units off).
void move_text(size_t j, int x, int y, int w, int h, DrawingChanges *r) {
    PzkWrittenText &t = drawing_labels.written[j];
    for (size_t k = t.leader_begin; k < t.leader_end && k < r->stroke_dropped.size(); k++) r->stroke_dropped[k] = true;
    unindex_text(&drawing_labels.index, static_cast<size_t>(t.ink), drawing_labels.texts[t.ink].box);
    t.x = x;
    t.y = y;
    t.w = w;
    t.h = h;
    t.moved = true;
    PzkTextInk ink = pzk_text_ink(t.text.c_str(), x, y, w, h, t.angle);
    ink.on_lines = t.on_lines;
    drawing_labels.texts[t.ink] = ink;
    index_text(&drawing_labels.index, static_cast<size_t>(t.ink), ink.box);
    const PzkBox &b = ink.box;
    t.leader_begin = t.leader_end = drawing_labels.strokes.size();
    PzkSegment leader{t.mark_x, t.mark_y, std::min(std::max(t.mark_x, b.x0), b.x1),
                      std::min(std::max(t.mark_y, b.y0), b.y1)};
    bool draw = segment_length(leader) > 2.0;
    if (named(t)) {
        draw = label_needs_leader(b, t.angle, h, t.mark_x, t.mark_y);
        if (draw) leader = leader_to_label(b, t.angle, t.mark_x, t.mark_y);
    }
    if (draw) {
        add_stroke_after_text(r, PzkStroke{'L', leader.x1, leader.y1, leader.x2, leader.y2, 0, 1, 0, 1, 1, PZK_LEADER},
                              j);
        index_stroke(&drawing_labels.index, drawing_labels.strokes.size() - 1, leader.x1, leader.y1, leader.x2,
                     leader.y2);
        t.leader_end = drawing_labels.strokes.size();
    }
    r->text_moved[j] = true;
    r->changed = true;
}

// The first of the grid steps of `step` from `from` that reaches no lower
// than `lo`.
long long first_step(long long from, long long lo, long long step) {
    const long long d = lo - from;
    return d >= 0 ? (d + step - 1) / step : -((-d) / step);
}

// The order the places are handed out in: cheapest first, then from the
// top of the page, then from the left.
struct Later {
    bool operator()(const LabelPlace &a, const LabelPlace &b) const {
        if (a.cost != b.cost) return a.cost > b.cost;
        return a.y != b.y ? a.y > b.y : a.x > b.x;
    }
};

// The places of a search handed out in the order next_label_place hands
// them out (cheapest first, then from the top, then from the left), without
// ordering them all: counted into buckets of cost, in order, each bucket
// sorted only when the search reaches it. A search mostly ends within the
// first buckets, and one that finds no place sorts small buckets only. Its
// buffers are kept from one search to the next.
struct LabelPlaceQueue {
    std::vector<LabelPlace> places;  // by bucket
    std::vector<size_t> begin;       // bucket b: places[begin[b] .. begin[b + 1])
    std::vector<size_t> next;        // while queueing: where bucket b's next place goes
    size_t bucket = 0, at = 0;
    bool sorted = false;
};

// Queues the places (in any order) afresh in q.
void queue_label_places(const std::vector<LabelPlace> &places, LabelPlaceQueue *out) {
    LabelPlaceQueue &q = *out;
    q.places.clear();
    q.begin.clear();
    q.bucket = q.at = 0;
    q.sorted = false;
    if (places.empty()) return;
    double lo = places[0].cost, hi = lo;
    for (const LabelPlace &p : places) {
        lo = std::min(lo, p.cost);
        hi = std::max(hi, p.cost);
    }
    // About four places a bucket; the bucket grows with the cost, so that
    // bucket order is cost order.
    const size_t n = places.size(), buckets = n / 4 + 1;
    const double width = hi > lo ? (hi - lo) / static_cast<double>(buckets) : 1.0;
    auto bucket_of = [&](double cost) {
        return std::min(buckets - 1, static_cast<size_t>((cost - lo) / width));
    };
    q.begin.assign(buckets + 1, 0);
    for (const LabelPlace &p : places) q.begin[bucket_of(p.cost) + 1]++;
    for (size_t b = 0; b < buckets; b++) q.begin[b + 1] += q.begin[b];
    q.next.assign(q.begin.begin(), q.begin.end() - 1);
    q.places.resize(n);
    for (const LabelPlace &p : places) q.places[q.next[bucket_of(p.cost)]++] = p;
}

// The cheapest place left; false when none is.
bool next_queued_place(LabelPlaceQueue *q, LabelPlace *p) {
    while (q->bucket + 1 < q->begin.size()) {
        const size_t end = q->begin[q->bucket + 1];
        if (!q->sorted) {
            std::sort(q->places.begin() + static_cast<long>(q->begin[q->bucket]),
                      q->places.begin() + static_cast<long>(end),
                      [](const LabelPlace &a, const LabelPlace &b) { return Later()(b, a); });
            q->at = q->begin[q->bucket];
            q->sorted = true;
        }
        if (q->at < end) {
            *p = q->places[q->at++];
            return true;
        }
        q->bucket++;
        q->sorted = false;
    }
    return false;
}

// A label that says what it names and stands by its mark with a leader
// shorter than a text height: where it reads as naming its own subject
// without it, the stroke beside it (read as a sign) is left out.
void drop_short_leader(size_t j, DrawingChanges *r) {
    const PzkWrittenText &t = drawing_labels.written[j];
    if (!named(t) || t.ink < 0 || !has_leader(j, r->stroke_dropped)) return;
    if (leader_length(j, r->stroke_dropped) >= t.h) return;
    if (reads_as_other(t, drawing_labels.texts[t.ink].box, t.h, false)) return;
    for (size_t k = t.leader_begin; k < t.leader_end && k < r->stroke_dropped.size(); k++) r->stroke_dropped[k] = true;
    r->changed = true;
}

// Where no free place was found for a text beyond the frame, it is brought
// inside all the same, beside the frame's edge nearest its mark.
void bring_inside(size_t j, DrawingChanges *r) {
    const PzkWrittenText &t = drawing_labels.written[j];
    const PzkBox &b = drawing_labels.texts[t.ink].box;
    const PzkBox &fr = drawing_labels.frame;
    int dx = 0, dy = 0;
    if (b.x0 < fr.x0) dx = fr.x0 - b.x0;
    if (b.x1 > fr.x1) dx = fr.x1 - b.x1;
    if (b.y0 < fr.y0) dy = fr.y0 - b.y0;
    if (b.y1 > fr.y1) dy = fr.y1 - b.y1;
    const long long nx = static_cast<long long>(t.x) + dx, ny = static_cast<long long>(t.y) + dy;
    move_text(j, static_cast<int>(nx), static_cast<int>(ny), t.w, t.h, r);
}

}  // namespace

namespace {

// The places of label_places_near, in no order. The places where the ink
// would share area with one of the boxes `taken` (the texts about it) are
// left out: they are never free. With `max_move` at 0 or more the places
// farther than that from (x, y) are left out too, and `cut` says whether
// any was; so are those costing no more than a quarter of `weighed_to`
// (weighed by a narrower search before).
void grid_places(const PzkBox &b0, int x, int y, int mark_x, int mark_y, int reach, int step, const PzkBox &bound,
                 const std::vector<PzkBox> *taken, long long max_move, bool *cut, std::vector<LabelPlace> *out,
                 std::vector<int> *covered_buffer, double weighed_to) {
    if (cut != nullptr) *cut = false;
    std::vector<LabelPlace> &places = *out;
    places.clear();
    if (pzk_box_empty(b0) || step <= 0) return;
    // The anchors whose ink lies within the bound and can come within reach
    // of the mark.
    const long long ax0 = std::max<long long>(static_cast<long long>(bound.x0) - b0.x0,
                                              static_cast<long long>(mark_x) - reach - b0.x1);
    const long long ax1 = std::min<long long>(static_cast<long long>(bound.x1) - b0.x1,
                                              static_cast<long long>(mark_x) + reach - b0.x0);
    const long long ay0 = std::max<long long>(static_cast<long long>(bound.y0) - b0.y0,
                                              static_cast<long long>(mark_y) - reach - b0.y1);
    const long long ay1 = std::min<long long>(static_cast<long long>(bound.y1) - b0.y1,
                                              static_cast<long long>(mark_y) + reach - b0.y0);
    if (ax0 > ax1 || ay0 > ay1) return;
    // The grid runs through the label's own place, so that the smallest
    // moves are among the places tried.
    long long i0 = first_step(x, ax0, step), i1 = -first_step(-static_cast<long long>(x), -ax1, step);
    long long k0 = first_step(y, ay0, step), k1 = -first_step(-static_cast<long long>(y), -ay1, step);
    if (i0 > i1 || k0 > k1) return;
    // Within a move limit, only the grid's steps that can lie within it.
    if (max_move >= 0) {
        const long long m = max_move / step;
        if (cut != nullptr) *cut = i0 < -m || i1 > m || k0 < -m || k1 > m;
        i0 = std::max(i0, -m);
        i1 = std::min(i1, m);
        k0 = std::max(k0, -m);
        k1 = std::min(k1, m);
        if (i0 > i1 || k0 > k1) return;
    }
    const double move_limit = static_cast<double>(max_move);
    const long long ni = i1 - i0 + 1, nk = k1 - k0 + 1;
    // The grid's places whose ink would share area with a taken box: the
    // anchors strictly between its far edges less the ink's own extent,
    // counted over the grid by a table of differences summed once.
    std::vector<int> &covered = *covered_buffer;
    covered.clear();
    if (taken != nullptr) {
        const long long cols = nk + 1;
        covered.assign(static_cast<size_t>((ni + 1) * cols), 0);
        auto add = [&](long long i, long long k, int v) { covered[static_cast<size_t>((i - i0) * cols + (k - k0))] += v; };
        for (const PzkBox &o : *taken) {
            const long long ia = std::max(i0, first_step(x, static_cast<long long>(o.x0) - b0.x1 + 1, step));
            const long long ib = std::min(i1, first_step(x, static_cast<long long>(o.x1) - b0.x0, step) - 1);
            const long long ka = std::max(k0, first_step(y, static_cast<long long>(o.y0) - b0.y1 + 1, step));
            const long long kb = std::min(k1, first_step(y, static_cast<long long>(o.y1) - b0.y0, step) - 1);
            if (ia > ib || ka > kb) continue;
            add(ia, ka, 1);
            add(ia, kb + 1, -1);
            add(ib + 1, ka, -1);
            add(ib + 1, kb + 1, 1);
        }
        // Summed along each row, then each row added to the one after it.
        for (long long i = 0; i <= ni; i++) {
            int *row = &covered[static_cast<size_t>(i * cols)];
            const int *above = i > 0 ? row - cols : nullptr;
            int run = 0;
            for (long long k = 0; k <= nk; k++) {
                run += row[k];
                row[k] = above != nullptr ? run + above[k] : run;
            }
        }
    }
    places.reserve(static_cast<size_t>(ni * nk));
    // The leader's length is the distance from the mark to the ink, whose
    // gaps along x and y are the column's and the row's; a length is within
    // a limit where its square is (both whole numbers: no rounding).
    auto gap = [](long long lo, long long hi, long long v) {
        return static_cast<double>(v < lo ? lo - v : (v > hi ? v - hi : 0));
    };
    std::vector<double> row_gap(static_cast<size_t>(nk)), row_dy(static_cast<size_t>(nk));
    for (long long k = k0; k <= k1; k++) {
        const long long py = y + k * step;
        row_gap[static_cast<size_t>(k - k0)] = gap(py + b0.y0, py + b0.y1, mark_y);
        row_dy[static_cast<size_t>(k - k0)] = static_cast<double>(py - y);
    }
    const double reach2 = static_cast<double>(reach) * reach, limit2 = move_limit * move_limit;
    for (long long i = i0; i <= i1; i++) {
        const long long px = x + i * step;
        const double gx = gap(px + b0.x0, px + b0.x1, mark_x), dx = static_cast<double>(px - x);
        const int *over = covered.empty() ? nullptr : &covered[static_cast<size_t>((i - i0) * (nk + 1))];
        for (long long k = k0; k <= k1; k++) {
            if (over != nullptr && over[k - k0] > 0) continue;
            const double gy = row_gap[static_cast<size_t>(k - k0)], dy = row_dy[static_cast<size_t>(k - k0)];
            const double leader2 = gx * gx + gy * gy;
            if (leader2 > reach2) continue;
            const double move2 = dx * dx + dy * dy;
            if (max_move >= 0 && move2 > limit2) {
                if (cut != nullptr) *cut = true;
                continue;
            }
            const long long py = y + k * step;
            const double cost = std::sqrt(leader2) + std::sqrt(move2) / 4.0;
            if (4.0 * cost <= weighed_to) continue;
            places.push_back({cost, static_cast<int>(px), static_cast<int>(py)});
        }
    }
    return;
}

// The nearest free place for text j at character size w by h whose ink
// stands within `reach` of the point it labels: the places on a grid of a
// quarter of its height about where it stands, taken by their leader's
// length, then by how far the text moves and how many dimension lines it
// would break.
// What a search keeps from one to the next: its grid's places, the count of
// texts over each, and their queue.
struct SearchBuffers {
    int widest = 0;  // the widest character of the drawing's texts
    std::vector<LabelPlace> grid;
    std::vector<int> covered;
    LabelPlaceQueue queue;
};

bool nearest_free_place(size_t j, int w, int h, int reach, const Chains &chains, const std::vector<bool> &dropped,
                        std::vector<uint32_t> *found, SearchBuffers *buffers, int *ox, int *oy) {
    const PzkWrittenText &t = drawing_labels.written[j];
    const PzkBox b0 = pzk_text_box(t.text.c_str(), 0, 0, w, h, t.angle);
    if (pzk_box_empty(b0)) return false;
    const int mx = t.mark_x, my = t.mark_y;
    const long long ax0 = static_cast<long long>(mx) - reach - b0.x1, ax1 = static_cast<long long>(mx) + reach - b0.x0;
    const long long ay0 = static_cast<long long>(my) - reach - b0.y1, ay1 = static_cast<long long>(my) + reach - b0.y0;
    const PzkBox &room = drawing_labels.room;
    PzkBox window = {static_cast<int>(std::max<long long>(ax0 + b0.x0, room.x0)),
                     static_cast<int>(std::max<long long>(ay0 + b0.y0, room.y0)),
                     static_cast<int>(std::min<long long>(ax1 + b0.x1, room.x1)),
                     static_cast<int>(std::min<long long>(ay1 + b0.y1, room.y1))};
    if (window.x0 >= window.x1 || window.y0 >= window.y1) return false;
    const Near near = gather(j, window, buffers->widest, dropped, found);
    // Where a place is weighed, its label stands where the text would.
    const int sx = t.x, sy = t.y;
    std::vector<PzkBox> taken;
    taken.reserve(near.texts.size());
    for (const PzkTextInk *o : near.texts) taken.push_back(o->box);
    // The places are weighed in order of cost, and a place that moves the
    // label by m costs at least m/4: so the search first orders only the
    // places within a short move, and widens it (doubling) only where its
    // answer could lie beyond, finding the place the whole grid would.
    const int step = std::max({1, h / 4, reach / 64});
    // A text's ink moves with its anchor: made once, shifted to each place.
    const PzkTextInk ink0 = pzk_text_ink(t.text.c_str(), 0, 0, w, h, t.angle);
    // Of the free places, the first that breaks no dimension line; else,
    // within a height's more leader, the one that breaks fewest. A wider
    // search goes on from where the last left off: every place costing up
    // to a quarter of its move limit has been weighed.
    bool found_one = false;
    double best_cost = 0.0, weighed_to = -1.0;
    int best_broken = 0;
    for (long long max_move = 2LL * h;; max_move *= 2) {
        bool cut = false;
        grid_places(b0, sx, sy, mx, my, reach, step, room, &taken, max_move, &cut, &buffers->grid, &buffers->covered,
                    weighed_to);
        queue_label_places(buffers->grid, &buffers->queue);
        LabelPlaceQueue &places = buffers->queue;
        bool widen = cut;
        LabelPlace p;
        while (next_queued_place(&places, &p)) {
            if (found_one && best_broken == 0) {
                widen = false;
                break;
            }
            if (cut && 4.0 * p.cost > static_cast<double>(max_move)) break;
            if (found_one && p.cost > best_cost + h) {
                widen = false;
                break;
            }
            PzkTextInk ink = ink0;
            ink.box = {b0.x0 + p.x, b0.y0 + p.y, b0.x1 + p.x, b0.y1 + p.y};
            if (!place_is_free(t, ink, room, near)) continue;
            if (named(t) && !named_place_is_free(j, ink, chains, dropped, found)) continue;
            const int broken = lines_broken(ink.box, near);
            if (!found_one || broken < best_broken) {
                *ox = p.x;
                *oy = p.y;
                best_broken = broken;
                if (!found_one) best_cost = p.cost;
                found_one = true;
            }
        }
        if (found_one && best_broken == 0) widen = false;
        if (!widen) return found_one;
        weighed_to = static_cast<double>(max_move);
    }
}

}  // namespace

std::vector<LabelPlace> label_places_near(const PzkBox &b0, int x, int y, int mark_x, int mark_y, int reach, int step,
                                          const PzkBox &bound) {
    std::vector<LabelPlace> places;
    std::vector<int> covered;
    grid_places(b0, x, y, mark_x, mark_y, reach, step, bound, nullptr, -1, nullptr, &places, &covered, -1.0);
    std::make_heap(places.begin(), places.end(), Later());
    return places;
}

bool next_label_place(std::vector<LabelPlace> *places, LabelPlace *p) {
    if (places->empty()) return false;
    std::pop_heap(places->begin(), places->end(), Later());
    *p = places->back();
    places->pop_back();
    return true;
}

void review_drawing_labels(DrawingChanges *changes) {
    DrawingChanges &r = *changes;
    const size_t n = drawing_labels.written.size();
    const long long sheet = static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height;
    const Chains chains = find_chains();
    std::vector<uint32_t> found;
    SearchBuffers buffers;
    for (const PzkTextInk &ink : drawing_labels.texts) buffers.widest = std::max(buffers.widest, ink.w);
    for (size_t j = 0; j < n; j++) drop_short_leader(j, &r);
    for (size_t j = 0; j < n; j++) {
        if (!must_move(j, chains, r.stroke_dropped, &found)) continue;
        PzkWrittenText &moving = drawing_labels.written[j];
        // A label whose mark lies beyond the room is brought in beside the
        // room's edge nearest its mark, and labels that point from there.
        const bool outside = !pzk_box_inside(drawing_labels.texts[moving.ink].box, drawing_labels.frame);
        if (outside) into_room(drawing_labels.room, &moving.mark_x, &moving.mark_y);
        const PzkWrittenText t = moving;
        const int reach = reach_of(t);
        int x = 0, y = 0;
        // A label that is free where it stands but too far from its mark
        // takes a longer leader only where it is shorter than the one it has.
        const PzkTextInk &here = drawing_labels.texts[t.ink];
        const Near near_here = gather(j, pzk_box_grown(here.box, t.w), buffers.widest, r.stroke_dropped, &found);
        const double cap = !outside && place_is_free(t, here, drawing_labels.room, near_here)
                               ? distance_to_box(here.box, t.mark_x, t.mark_y)
                               : static_cast<double>(sheet) * 2.0;
        // At the size it was asked at within reach; then smaller, a tenth
        // at a time, down to the least size; then at the size asked with a
        // longer leader, doubled until it spans the sheet.
        const int w0 = named(t) ? std::max(t.w, t.w * t.asked_h / std::max(t.h, 1)) : t.w;
        const int h0 = named(t) ? std::max(t.h, t.asked_h) : t.h;
        if (nearest_free_place(j, w0, h0, reach, chains, r.stroke_dropped, &found, &buffers, &x, &y)) {
            move_text(j, x, y, w0, h0, &r);
            buffers.widest = std::max(buffers.widest, w0);
            continue;
        }
        bool placed = false;
        // A label its writer weighed at every size it is read at is not
        // weighed smaller again.
        const int least = t.searched ? 10 : named(t) ? kReadableTenths : kLabelLeastTenths;
        for (int tenths = 9; tenths >= least && !placed; tenths--) {
            const int w = std::max(1, w0 * tenths / 10), h = std::max(1, h0 * tenths / 10);
            if (nearest_free_place(j, w, h, reach, chains, r.stroke_dropped, &found, &buffers, &x, &y)) {
                move_text(j, x, y, w, h, &r);
                buffers.widest = std::max(buffers.widest, w);
                placed = true;
            }
        }
        for (long long far = 2LL * reach; !placed && far / 2 <= sheet && far / 2 < cap; far *= 2) {
            const double limit = std::min(static_cast<double>(far), cap - 1.0);
            if (limit <= reach) break;
            if (nearest_free_place(j, w0, h0, static_cast<int>(limit), chains, r.stroke_dropped, &found, &buffers, &x, &y)) {
                move_text(j, x, y, w0, h0, &r);
                buffers.widest = std::max(buffers.widest, w0);
                r.long_leaders.push_back(j);
                placed = true;
            }
        }
        if (!placed && outside) bring_inside(j, &r);
    }
}
