// The review of a drawing's labels at its close. The families place their
// labels as they write them, but a line of the subject drawn after a label
// can run through it, and a walk that found no free place near can leave a
// label far from what it labels. Here every line, mark and text is known: a
// label that must not stay where it is moves to the nearest free place
// within reach of the point it labels (its leader at most
// kLabelReachHeights of its heights), shrinking down to kLabelLeastTenths of
// its size before it takes a longer leader.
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

// True for a stroke that no longer counts for text j: one left out, or the
// text's own leader, which goes with it wherever it moves.
bool ignored(size_t k, size_t j, const std::vector<bool> &dropped) {
    const PzkWrittenText &t = drawing_labels.written[j];
    return (k < dropped.size() && dropped[k]) || (k >= t.leader_begin && k < t.leader_end);
}

// The reasons a text cannot stay where it stands.
bool must_move(size_t j, const std::vector<bool> &dropped) {
    const PzkWrittenText &t = drawing_labels.written[j];
    if (t.on_lines || t.ink < 0) return false;
    const PzkTextInk &ink = drawing_labels.texts[t.ink];
    if (!pzk_box_inside(ink.box, drawing_labels.frame)) return true;
    const PzkBox &b = ink.box;
    for (size_t k = 0; k < drawing_labels.strokes.size(); k++) {
        const PzkStroke &s = drawing_labels.strokes[k];
        // Most lines lie well away from a given text: their extent alone
        // tells them apart before the line is clipped to it.
        if (std::max(s.x1, s.x2) <= b.x0 || std::min(s.x1, s.x2) >= b.x1 || std::max(s.y1, s.y2) <= b.y0 ||
            std::min(s.y1, s.y2) >= b.y1) {
            continue;
        }
        if (!ignored(k, j, dropped) && stays_whole(s) && pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return true;
    }
    for (const PzkMark &m : drawing_labels.marks) {
        if (mark_covers(m, ink.box)) return true;
    }
    for (size_t i = 0; i < drawing_labels.written.size(); i++) {
        const PzkWrittenText &o = drawing_labels.written[i];
        if (i == j || o.ink < 0 || (i > j && !o.on_lines)) continue;
        const PzkTextInk &other = drawing_labels.texts[o.ink];
        if (pzk_texts_clash(ink, other) || pzk_texts_run_together(ink, other)) return true;
    }
    if (t.moved && distance_to_box(ink.box, t.mark_x, t.mark_y) > reach_of(t)) return true;
    if (!pzk_box_empty(t.region) && !pzk_box_inside(ink.box, t.region)) return true;
    return off_its_interval(t, ink.box);
}

// What a place is weighed against: the texts, lines and marks near enough
// to matter, gathered once for a label's search.
struct Near {
    std::vector<const PzkTextInk *> texts;
    std::vector<const PzkStroke *> whole, giving;
    std::vector<const PzkMark *> marks;
};

PzkBox stroke_box(const PzkStroke &s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

PzkBox mark_box(const PzkMark &m) {
    if (m.kind == 'A') return {m.x[0] - m.r, m.y[0] - m.r, m.x[0] + m.r, m.y[0] + m.r};
    return {std::min({m.x[0], m.x[1], m.x[2]}), std::min({m.y[0], m.y[1], m.y[2]}), std::max({m.x[0], m.x[1], m.x[2]}),
            std::max({m.y[0], m.y[1], m.y[2]})};
}

Near gather(size_t j, const PzkBox &window, const std::vector<bool> &dropped) {
    Near n;
    for (size_t i = 0; i < drawing_labels.written.size(); i++) {
        const PzkWrittenText &o = drawing_labels.written[i];
        if (i == j || o.ink < 0) continue;
        const PzkTextInk &ink = drawing_labels.texts[o.ink];
        if (pzk_boxes_meet(pzk_box_grown(ink.box, ink.w), window)) n.texts.push_back(&ink);
    }
    for (size_t k = 0; k < drawing_labels.strokes.size(); k++) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (ignored(k, j, dropped) || !pzk_boxes_meet(stroke_box(s), window)) continue;
        (stays_whole(s) ? n.whole : n.giving).push_back(&s);
    }
    for (const PzkMark &m : drawing_labels.marks) {
        if (pzk_boxes_meet(mark_box(m), window)) n.marks.push_back(&m);
    }
    return n;
}

// True when the text's ink at this place is free: inside its room and
// region, over no text nor running into one, under no line of the subject
// nor any mark, and (a dimension value) over its own interval.
bool place_is_free(const PzkWrittenText &t, const PzkTextInk &ink, const PzkBox &room, const Near &n) {
    if (!pzk_box_inside(ink.box, room)) return false;
    if (!pzk_box_empty(t.region) && !pzk_box_inside(ink.box, t.region)) return false;
    if (off_its_interval(t, ink.box)) return false;
    for (const PzkTextInk *o : n.texts) {
        if (pzk_boxes_cover(ink.box, o->box) || pzk_texts_run_together(ink, *o)) return false;
    }
    for (const PzkStroke *s : n.whole) {
        if (pzk_line_crosses(ink.box, s->x1, s->y1, s->x2, s->y2)) return false;
    }
    for (const PzkMark *m : n.marks) {
        if (mark_covers(*m, ink.box)) return false;
    }
    return true;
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

// The nearest free place for text j at character size w by h whose ink
// stands within `reach` of the point it labels: the places on a grid of a
// quarter of its height about where it stands, taken by their leader's
// length, then by how far the text moves and how many dimension lines it
// would break.
bool nearest_free_place(size_t j, int w, int h, int reach, const std::vector<bool> &dropped, int *ox, int *oy) {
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
    const Near near = gather(j, window, dropped);
    std::vector<LabelPlace> places =
        label_places_near(b0, t.x, t.y, mx, my, reach, std::max({1, h / 4, reach / 64}), room);
    // Of the free places, the first that breaks no dimension line; else,
    // within a height's more leader, the one that breaks fewest.
    bool found = false;
    double best_cost = 0.0;
    int best_broken = 0;
    LabelPlace p;
    while (next_label_place(&places, &p)) {
        if (found && (best_broken == 0 || p.cost > best_cost + h)) break;
        const PzkTextInk ink = pzk_text_ink(t.text.c_str(), p.x, p.y, w, h, t.angle);
        if (!place_is_free(t, ink, room, near)) continue;
        const int broken = lines_broken(ink.box, near);
        if (!found || broken < best_broken) {
            *ox = p.x;
            *oy = p.y;
            best_broken = broken;
            if (!found) best_cost = p.cost;
            found = true;
        }
    }
    return found;
}

// Moves text j to (x, y) at size w by h: its record, its ink, its old
// leader left out and a new one from its mark to the nearest point of its
// ink (none where the mark lies on it).
void move_text(size_t j, int x, int y, int w, int h, DrawingChanges *r) {
    PzkWrittenText &t = drawing_labels.written[j];
    for (size_t k = t.leader_begin; k < t.leader_end && k < r->stroke_dropped.size(); k++) r->stroke_dropped[k] = true;
    t.x = x;
    t.y = y;
    t.w = w;
    t.h = h;
    t.moved = true;
    PzkTextInk ink = pzk_text_ink(t.text.c_str(), x, y, w, h, t.angle);
    drawing_labels.texts[t.ink] = ink;
    const PzkBox &b = ink.box;
    const int ex = std::min(std::max(t.mark_x, b.x0), b.x1), ey = std::min(std::max(t.mark_y, b.y0), b.y1);
    t.leader_begin = t.leader_end = drawing_labels.strokes.size();
    if (std::hypot(static_cast<double>(ex - t.mark_x), static_cast<double>(ey - t.mark_y)) > 2.0) {
        add_stroke_after_text(r, PzkStroke{'L', t.mark_x, t.mark_y, ex, ey, 0, 1, 0, 1, 1, PZK_LEADER}, j);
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
bool later(const LabelPlace &a, const LabelPlace &b) {
    if (a.cost != b.cost) return a.cost > b.cost;
    return a.y != b.y ? a.y > b.y : a.x > b.x;
}

}  // namespace

std::vector<LabelPlace> label_places_near(const PzkBox &b0, int x, int y, int mark_x, int mark_y, int reach, int step,
                                          const PzkBox &bound) {
    std::vector<LabelPlace> places;
    if (pzk_box_empty(b0) || step <= 0) return places;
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
    if (ax0 > ax1 || ay0 > ay1) return places;
    // The grid runs through the label's own place, so that the smallest
    // moves are among the places tried.
    const long long i0 = first_step(x, ax0, step), i1 = -first_step(-static_cast<long long>(x), -ax1, step);
    const long long k0 = first_step(y, ay0, step), k1 = -first_step(-static_cast<long long>(y), -ay1, step);
    if (i0 > i1 || k0 > k1) return places;
    places.reserve(static_cast<size_t>((i1 - i0 + 1) * (k1 - k0 + 1)));
    for (long long i = i0; i <= i1; i++) {
        const long long px = x + i * step;
        for (long long k = k0; k <= k1; k++) {
            const long long py = y + k * step;
            const PzkBox b = {static_cast<int>(px + b0.x0), static_cast<int>(py + b0.y0), static_cast<int>(px + b0.x1),
                              static_cast<int>(py + b0.y1)};
            const double leader = distance_to_box(b, mark_x, mark_y);
            if (leader > reach) continue;
            const double dx = static_cast<double>(px - x), dy = static_cast<double>(py - y);
            places.push_back({leader + std::sqrt(dx * dx + dy * dy) / 4.0, static_cast<int>(px), static_cast<int>(py)});
        }
    }
    std::make_heap(places.begin(), places.end(), later);
    return places;
}

bool next_label_place(std::vector<LabelPlace> *places, LabelPlace *p) {
    if (places->empty()) return false;
    std::pop_heap(places->begin(), places->end(), later);
    *p = places->back();
    places->pop_back();
    return true;
}

void review_drawing_labels(DrawingChanges *changes) {
    DrawingChanges &r = *changes;
    const size_t n = drawing_labels.written.size();
    const long long sheet = static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height;
    for (size_t j = 0; j < n; j++) {
        if (!must_move(j, r.stroke_dropped)) continue;
        const PzkWrittenText t = drawing_labels.written[j];
        const int reach = reach_of(t);
        int x = 0, y = 0;
        // A label that is free where it stands but too far from its mark
        // takes a longer leader only where it is shorter than the one it has.
        const PzkTextInk &here = drawing_labels.texts[t.ink];
        const Near near_here = gather(j, pzk_box_grown(here.box, t.w), r.stroke_dropped);
        const double cap = place_is_free(t, here, drawing_labels.room, near_here)
                               ? distance_to_box(here.box, t.mark_x, t.mark_y)
                               : static_cast<double>(sheet) * 2.0;
        // Full size within reach; then smaller, a tenth at a time, down to
        // the least size; then full size with a longer leader, doubled
        // until it spans the sheet.
        if (nearest_free_place(j, t.w, t.h, reach, r.stroke_dropped, &x, &y)) {
            move_text(j, x, y, t.w, t.h, &r);
            continue;
        }
        bool placed = false;
        for (int tenths = 9; tenths >= kLabelLeastTenths && !placed; tenths--) {
            const int w = std::max(1, t.w * tenths / 10), h = std::max(1, t.h * tenths / 10);
            if (nearest_free_place(j, w, h, reach, r.stroke_dropped, &x, &y)) {
                move_text(j, x, y, w, h, &r);
                placed = true;
            }
        }
        for (long long far = 2LL * reach; !placed && far / 2 <= sheet && far / 2 < cap; far *= 2) {
            const double limit = std::min(static_cast<double>(far), cap - 1.0);
            if (limit <= reach) break;
            if (nearest_free_place(j, t.w, t.h, static_cast<int>(limit), r.stroke_dropped, &x, &y)) {
                move_text(j, x, y, t.w, t.h, &r);
                r.long_leaders.push_back(j);
                placed = true;
            }
        }
    }
}
