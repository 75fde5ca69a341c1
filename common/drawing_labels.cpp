// The label rule of every drawing: the record of the texts, lines and arrows
// written on the drawing being made, and the placing of a label where it is
// asked for, or else at the nearest free place with a leader back to its
// mark. The drawing writer's texts and the drawing families' labels all keep
// to it; the break pass at the drawing's end reads the same record.
#include "common/drawing_labels.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <utility>

#include "common/drawing_file.h"
#include "platform/text_file.h"

DrawingLabels drawing_labels;

void open_drawing_labels(FILE *f, const char *name, int width, int height, const PzkBox &room) {
    // A drawing whose writing is dropped keeps no record: nothing placed on
    // it is read, and none of its lines is broken.
    drawing_labels.file = output_discarded(f) ? nullptr : f;
    drawing_labels.name = name;
    drawing_labels.sheet_width = width * 100;
    drawing_labels.sheet_height = height * 100;
    drawing_labels.room = room;
    drawing_labels.frame = {0, 0, width * 100, height * 100};
    drawing_labels.keep_lines = false;
    drawing_labels.moves_keep_clear = false;
    drawing_labels.texts.clear();
    drawing_labels.lines.clear();
    drawing_labels.strokes.clear();
    drawing_labels.marks.clear();
    drawing_labels.written.clear();
    drawing_labels.subjects.clear();
    drawing_labels.subject_extents.clear();
    drawing_labels.lines_from = 0;
    open_drawing_index(&drawing_labels.index, drawing_labels.sheet_width, drawing_labels.sheet_height);
}

void narrow_drawing_room(FILE *f, const PzkBox &part) {
    if (f != drawing_labels.file) return;
    PzkBox &r = drawing_labels.room;
    r = {std::max(r.x0, part.x0), std::max(r.y0, part.y0), std::min(r.x1, part.x1), std::min(r.y1, part.y1)};
}

void set_drawing_frame(FILE *f, const PzkBox &frame) {
    if (f == drawing_labels.file) drawing_labels.frame = frame;
}

bool drawing_is_recorded(FILE *f) { return f == drawing_labels.file && f != nullptr; }

void record_stroke(FILE *f, const PzkStroke &s) {
    if (!drawing_is_recorded(f)) return;
    index_stroke(&drawing_labels.index, drawing_labels.strokes.size(), s.x1, s.y1, s.x2, s.y2);
    drawing_labels.strokes.push_back(s);
    if (s.kind == 'L' && (drawing_labels.keep_lines || drawing_labels.moves_keep_clear)) {
        drawing_labels.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
}

PzkBox pzk_mark_box(const PzkMark &m) {
    if (m.kind == 'A') return {m.x[0] - m.r, m.y[0] - m.r, m.x[0] + m.r, m.y[0] + m.r};
    return {std::min({m.x[0], m.x[1], m.x[2]}), std::min({m.y[0], m.y[1], m.y[2]}), std::max({m.x[0], m.x[1], m.x[2]}),
            std::max({m.y[0], m.y[1], m.y[2]})};
}

void record_mark(FILE *f, const PzkMark &m) {
    if (!drawing_is_recorded(f)) return;
    index_mark(&drawing_labels.index, drawing_labels.marks.size(), pzk_mark_box(m));
    drawing_labels.marks.push_back(m);
}

namespace {

// Adds a thing a label names to the drawing's list, once.
void keep_subject(const LabelSubject &s) {
    if (s.kind == LABEL_NOTE || s.n == 0) return;
    const PzkBox extent = subject_extent(s);
    static std::vector<uint32_t> found;
    subjects_near(&drawing_labels.index, extent, &found);
    for (uint32_t k : found) {
        if (same_subject(drawing_labels.subjects[k], s)) return;
    }
    index_subject(&drawing_labels.index, drawing_labels.subjects.size(), extent);
    drawing_labels.subjects.push_back(s);
    drawing_labels.subject_extents.push_back(extent);
}

}  // namespace

void record_written_text(FILE *f, const PzkWrittenText &t, const PzkTextInk &ink) {
    if (!drawing_is_recorded(f)) return;
    PzkWrittenText w = t;
    w.ink = -1;
    if (ink.box.x0 < ink.box.x1 && ink.box.y0 < ink.box.y1) {
        w.ink = static_cast<int>(drawing_labels.texts.size());
        index_text(&drawing_labels.index, drawing_labels.texts.size(), ink.box);
        drawing_labels.texts.push_back(ink);
    }
    keep_subject(w.subject);
    drawing_labels.written.push_back(std::move(w));
}

void note_label_subject(FILE *f, const LabelSubject &s) {
    if (drawing_is_recorded(f)) keep_subject(s);
}

bool text_near_reads_with(const PzkTextInk &ink, const std::vector<PzkTextInk> *ahead,
                          bool (*reads_with)(const PzkTextInk &, const PzkTextInk &)) {
    static std::vector<uint32_t> found;
    drawing_texts_near(pzk_box_grown(ink.box, ink.w), &found);
    for (uint32_t k : found) {
        if (reads_with(ink, drawing_labels.texts[k])) return true;
    }
    if (ahead != nullptr) {
        for (const PzkTextInk &t : *ahead) {
            if (reads_with(ink, t)) return true;
        }
    }
    return false;
}

bool label_reads_as_another(const PzkBox &ink, int h, bool leader, const LabelSubject &own) {
    if (own.kind == LABEL_NOTE || own.kind == LABEL_INTERVAL || own.n == 0) return false;
    // Only a thing within this distance of the ink can be read as the one
    // named: within half a height of a leadered label, else nearer than the
    // label's own subject less a quarter of its height.
    const double own_distance = leader ? -1.0 : subject_distance(ink, own);
    const double within = leader ? static_cast<double>(h) / kLabelClearPerHeight
                                 : own_distance + static_cast<double>(h) / kLabelNearerPerHeight;
    const int margin = static_cast<int>(std::min(std::ceil(within) + 2.0, 1e9));
    const PzkBox around = {static_cast<int>(std::max<long long>(static_cast<long long>(ink.x0) - margin, INT_MIN)),
                           static_cast<int>(std::max<long long>(static_cast<long long>(ink.y0) - margin, INT_MIN)),
                           static_cast<int>(std::min<long long>(static_cast<long long>(ink.x1) + margin, INT_MAX)),
                           static_cast<int>(std::min<long long>(static_cast<long long>(ink.y1) + margin, INT_MAX))};
    static std::vector<uint32_t> found;
    subjects_near(&drawing_labels.index, around, &found);
    for (uint32_t k : found) {
        const LabelSubject &other = drawing_labels.subjects[k];
        if (other.kind != own.kind) continue;
        // The other thing is no nearer the ink than the box it spans.
        const PzkBox &e = drawing_labels.subject_extents[k];
        const double ex = std::max({0.0, static_cast<double>(e.x0) - ink.x1, static_cast<double>(ink.x0) - e.x1});
        const double ey = std::max({0.0, static_cast<double>(e.y0) - ink.y1, static_cast<double>(ink.y0) - e.y1});
        if (std::sqrt(ex * ex + ey * ey) - 1e-6 >= within) continue;
        if (label_reads_as_other(ink, h, leader, own, other, own_distance)) return true;
    }
    return false;
}

void drawing_texts_near(const PzkBox &b, std::vector<uint32_t> *out) { texts_near(&drawing_labels.index, b, out); }
void drawing_strokes_near(const PzkBox &b, std::vector<uint32_t> *out) {
    strokes_near(&drawing_labels.index, b, out);
}
void drawing_marks_near(const PzkBox &b, std::vector<uint32_t> *out) { marks_near(&drawing_labels.index, b, out); }

void note_label_region(FILE *f, const PzkBox &region) {
    if (drawing_is_recorded(f) && !drawing_labels.written.empty()) drawing_labels.written.back().region = region;
}

void note_label_leader(FILE *f, int mark_x, int mark_y, size_t first_stroke, int asked_h) {
    if (!drawing_is_recorded(f) || drawing_labels.written.empty()) return;
    PzkWrittenText &t = drawing_labels.written.back();
    t.moved = true;
    t.asked_h = asked_h;
    t.mark_x = mark_x;
    t.mark_y = mark_y;
    t.leader_begin = std::min(first_stroke, drawing_labels.strokes.size());
    t.leader_end = drawing_labels.strokes.size();
}

void note_dimension_value(FILE *f, const PzkSegment &interval, const PzkSegment &chain) {
    if (!drawing_is_recorded(f) || drawing_labels.written.empty()) return;
    PzkWrittenText &t = drawing_labels.written.back();
    t.dimension = true;
    t.interval = interval;
    t.chain = chain;
    t.subject = subject_interval(interval, chain);
    keep_subject(t.subject);
    // A value written at its place labels its interval as a whole: a leader
    // to it, where it has to move, starts at the interval's middle.
    if (!t.moved) {
        t.mark_x = static_cast<int>((static_cast<long long>(interval.x1) + interval.x2) / 2);
        t.mark_y = static_cast<int>((static_cast<long long>(interval.y1) + interval.y2) / 2);
    }
}

namespace {

// The lines are kept from the first stroke written after either keeping
// began.
void begin_keeping_lines(void) {
    if (!drawing_labels.keep_lines && !drawing_labels.moves_keep_clear) {
        drawing_labels.lines_from = drawing_labels.strokes.size();
    }
}

}  // namespace

void keep_drawing_lines(FILE *f) {
    if (f != drawing_labels.file) return;
    begin_keeping_lines();
    drawing_labels.keep_lines = true;
}

void keep_moved_labels_clear(FILE *f) {
    if (f != drawing_labels.file) return;
    begin_keeping_lines();
    drawing_labels.moves_keep_clear = true;
}

namespace {

// The rule applies on the drawing whose texts the record holds, and not on
// one whose writing is dropped.
bool rule_applies(FILE *f) { return drawing_is_recorded(f) && !output_discarded(f); }

// The part of a label's cell that is weighed against the texts: the whole
// cell, or its glyphs' area, which stands on the baseline but keeps a tenth
// of the size clear of the cell's top and of both its ends.
PzkBox text_part(const PzkBox &cell, int h, int angle, bool glyph_area) {
    const int m = h / 10;
    if (!glyph_area || cell.x1 - cell.x0 <= 2 * m || cell.y1 - cell.y0 <= 2 * m) return cell;
    switch (pzk_text_quarter(angle)) {
        case 1:  // glyphs toward smaller x, the text toward smaller y
            return {cell.x0 + m, cell.y0 + m, cell.x1, cell.y1 - m};
        case 2:  // glyphs toward larger y, the text toward smaller x
            return {cell.x0 + m, cell.y0, cell.x1 - m, cell.y1 - m};
        case 3:  // glyphs toward larger x, the text toward larger y
            return {cell.x0, cell.y0 + m, cell.x1 - m, cell.y1 - m};
        default:  // glyphs toward smaller y, the text toward larger x
            return {cell.x0 + m, cell.y0 + m, cell.x1 - m, cell.y1};
    }
}

// What a query of the index found, kept between queries so that a search
// over many places allocates once.
std::vector<uint32_t> near_found;

// True when the cell b stands over one of the drawing's marks.
bool covers_a_mark(const PzkBox &b) {
    drawing_marks_near(b, &near_found);
    for (uint32_t k : near_found) {
        const PzkMark &m = drawing_labels.marks[k];
        if (m.kind == 'P' ? pzk_triangle_covers(b, m.x, m.y) : pzk_circle_crosses(b, m.x[0], m.y[0], m.r)) return true;
    }
    return false;
}

bool covers_a_text(const PzkBox &b, const std::vector<PzkTextInk> &texts) {
    for (const PzkTextInk &t : texts) {
        if (pzk_boxes_cover(b, t.box)) return true;
    }
    return false;
}

// True when the box covers a text already on the drawing.
bool covers_a_drawn_text(const PzkBox &b) {
    drawing_texts_near(b, &near_found);
    for (uint32_t k : near_found) {
        if (pzk_boxes_cover(b, drawing_labels.texts[k].box)) return true;
    }
    return false;
}

// True when a line or arrow on the drawing (from stroke `from` on, lines
// only where only_lines) runs through the cell.
bool crossed_by_a_stroke(const PzkBox &cell, size_t from, bool only_lines) {
    drawing_strokes_near(cell, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (k < from || (only_lines && s.kind != 'L')) continue;
        if (pzk_line_crosses(cell, s.x1, s.y1, s.x2, s.y2)) return true;
    }
    return false;
}


// True when the label's cell at (x, y) is clear by the rule: of the texts
// (with the rule's spacing when moved), and of the lines where they count.
bool clear_by_rule(const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule, bool moved) {
    const PzkBox cell = pzk_text_box(text, x, y, w, h, angle);
    PzkBox part = text_part(cell, h, angle, rule.glyph_area);
    if (moved) part = pzk_box_lengthened(part, angle, rule.spacing);
    if (covers_a_drawn_text(part)) return false;
    if (rule.ahead != nullptr && covers_a_text(part, *rule.ahead)) return false;
    if (rule.marks && covers_a_mark(cell)) return false;
    if (moved && rule.apart && text_near_reads_with(pzk_text_ink(text, x, y, w, h, angle), rule.ahead, pzk_texts_run_together)) {
        return false;
    }
    if (!moved && !rule.lines_where_asked) return true;
    if (rule.lines == &drawing_labels.lines) {
        // The drawing's kept lines are its lines from lines_from on, found
        // through its index; none before it began to keep them.
        if (!drawing_labels.lines.empty() && crossed_by_a_stroke(cell, drawing_labels.lines_from, true)) return false;
    } else if (rule.lines != nullptr) {
        for (const PzkSegment &l : *rule.lines) {
            if (pzk_line_crosses(cell, l.x1, l.y1, l.x2, l.y2)) return false;
        }
    }
    return !rule.strokes || !crossed_by_a_stroke(cell, 0, false);
}

bool is_empty(const PzkBox &b) { return b.x0 >= b.x1 && b.y0 >= b.y1; }

int direction(int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// The ends of the intervals of a chain, as places along it: every value of
// the chain written so far gives its interval, and the interval asked for
// its own.
std::vector<double> chain_ticks(const LabelSubject &interval) {
    std::vector<double> ticks;
    const PzkSegment &c = interval.chain;
    auto add = [&](const LabelSubject &s) {
        ticks.push_back(along_chain(c, s.x[0], s.y[0]));
        ticks.push_back(along_chain(c, s.x[1], s.y[1]));
    };
    add(interval);
    for (const LabelSubject &s : drawing_labels.subjects) {
        if (s.kind == LABEL_INTERVAL && s.n == 2 && s.chain.x1 == c.x1 && s.chain.y1 == c.y1 && s.chain.x2 == c.x2 &&
            s.chain.y2 == c.y2) {
            add(s);
        }
    }
    return ticks;
}

// True when a label of the request at ink b (with a leader or not) reads as
// naming its own subject: nearer it than any other thing of its kind on the
// drawing, and, a dimension value, over its own interval and not over a
// tick of its chain in the chain's row.
bool reads_as_its_own(const LabelRequest &r, const PzkBox &b, bool leader) {
    const LabelSubject &own = r.subject;
    if (own.kind == LABEL_NOTE || own.n == 0) return true;
    if (own.kind == LABEL_INTERVAL) {
        if (own.n != 2) return true;
        const PzkSegment interval{own.x[0], own.y[0], own.x[1], own.y[1]};
        if (value_strays_from_interval(interval, own.chain, b)) return false;
        const std::vector<double> ticks = chain_ticks(own);
        return !value_straddles_tick(own.chain, b, r.h, ticks.data(), static_cast<int>(ticks.size()));
    }
    return !label_reads_as_another(b, r.h, leader, own);
}

// True when the label of the request fits at (x, y) (label_fits, on the
// drawing of the record).
bool fits(const LabelRequest &r, int x, int y, bool moved) {
    if (!clear_by_rule(r.text, x, y, r.w, r.h, r.angle, r.rule, moved)) return false;
    if (r.subject.kind == LABEL_NOTE && is_empty(r.region)) return true;
    const PzkBox b = pzk_text_box(r.text, x, y, r.w, r.h, r.angle);
    if (!is_empty(r.region) && !pzk_box_inside(b, r.region)) return false;
    const bool leader = moved && label_needs_leader(b, r.angle, r.h, r.mark_x, r.mark_y);
    return reads_as_its_own(r, b, leader);
}

// The walk of a moved label from (x, y) on, that place included, by its
// height at a time in the direction (dx, dy): the first place inside the
// room (the rule's, else the drawing's) where it fits. False where none
// is, or where the first lies outside the rule's frame.
bool walk_to_place(const LabelRequest &r, int x, int y, int dx, int dy, LabelSpot *spot) {
    dx = direction(dx);
    dy = direction(dy);
    const int h = r.h;
    if (h <= 0 || (dx == 0 && dy == 0)) return false;
    const PzkBox room = is_empty(r.rule.room) ? drawing_labels.room : r.rule.room;
    // Every step moves the label by its height; past as many steps as the
    // sheet is long, no place along the way is on the sheet any more.
    const long long steps =
        r.rule.steps > 0 ? r.rule.steps
                         : (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 0; k < steps; k++) {
        long long nx = x + k * dx * h, ny = y + k * dy * h;
        if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
        const int px = static_cast<int>(nx), py = static_cast<int>(ny);
        const PzkBox cell = pzk_text_box(r.text, px, py, r.w, h, r.angle);
        if (!pzk_box_inside(cell, room) || !fits(r, px, py, true)) continue;
        if (!is_empty(r.rule.frame) && !pzk_box_inside(cell, r.rule.frame)) return false;
        *spot = LabelSpot{px, py, true};
        return true;
    }
    return false;
}

// The nearest place that the walks along the n ways find, each walk from
// one step away from (x, y): the fewest steps along page x and y, the
// earlier way where two are as near.
bool nearest_place(const LabelRequest &r, int x, int y, const LabelWay *ways, int n, LabelSpot *spot) {
    bool found = false;
    long long best = 0;
    for (int k = 0; k < n; k++) {
        const long long sx = x + static_cast<long long>(direction(ways[k].dx)) * r.h;
        const long long sy = y + static_cast<long long>(direction(ways[k].dy)) * r.h;
        if (sx < INT_MIN || sx > INT_MAX || sy < INT_MIN || sy > INT_MAX) continue;
        LabelSpot s;
        if (!walk_to_place(r, static_cast<int>(sx), static_cast<int>(sy), ways[k].dx, ways[k].dy, &s)) continue;
        const long long far = std::llabs(static_cast<long long>(s.x) - x) + std::llabs(static_cast<long long>(s.y) - y);
        if (!found || far < best) {
            *spot = s;
            best = far;
            found = true;
        }
    }
    return found;
}

// A request of a label that names nothing, by a rule of its own: what the
// placing functions of a family without subjects ask.
LabelRequest rule_request(const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule) {
    LabelRequest r = label_request(text, x, y, w, h, angle);
    r.rule = rule;
    return r;
}

}  // namespace

LabelRequest label_request(const char *text, int x, int y, int w, int h, int angle, const LabelSubject &subject) {
    LabelRequest r;
    r.text = text;
    r.x = r.mark_x = x;
    r.y = r.mark_y = y;
    r.w = w;
    r.h = h;
    r.angle = angle;
    r.subject = subject;
    return r;
}

LabelRequest &label_mark(LabelRequest &r, int mark_x, int mark_y) {
    r.mark_x = mark_x;
    r.mark_y = mark_y;
    return r;
}

LabelRequest &label_way(LabelRequest &r, int dx, int dy) {
    if (r.n_ways < kLabelWays) r.ways[r.n_ways++] = LabelWay{dx, dy};
    return r;
}

bool label_fits(FILE *f, const LabelRequest &r, int x, int y, bool moved) {
    return !rule_applies(f) || fits(r, x, y, moved);
}

bool find_label_place(FILE *f, const LabelRequest &r, int *x, int *y, int dx, int dy) {
    LabelSpot spot;
    if (!rule_applies(f) || !walk_to_place(r, *x, *y, dx, dy, &spot)) return false;
    *x = spot.x;
    *y = spot.y;
    return true;
}

bool nearest_label_place(FILE *f, const LabelRequest &r, LabelSpot *spot) {
    return rule_applies(f) && nearest_place(r, r.x, r.y, r.ways, r.n_ways, spot);
}

LabelSpot place_label(FILE *f, const LabelRequest &r) {
    LabelSpot spot{r.x, r.y, false};
    if (!rule_applies(f) || fits(r, r.x, r.y, false)) return spot;
    nearest_label_place(f, r, &spot);
    return spot;
}

LabelSpot pzk_label(FILE *f, const LabelRequest &r) {
    const LabelSpot spot = place_label(f, r);
    write_label(f, r, spot);
    return spot;
}

LabelRule drawing_label_rule(int w) {
    LabelRule rule;
    rule.lines = &drawing_labels.lines;
    rule.lines_where_asked = drawing_labels.keep_lines;
    rule.spacing = drawing_labels.moves_keep_clear ? w / 2 : 0;
    return rule;
}

bool label_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule,
                    bool moved) {
    return label_fits(f, rule_request(text, x, y, w, h, angle, rule), x, y, moved);
}

bool find_label_place(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule) {
    return find_label_place(f, rule_request(text, *x, *y, w, h, angle, rule), x, y, dx, dy);
}

LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule) {
    const LabelWay way{dx, dy};
    return place_label_nearest(f, text, x, y, w, h, angle, &way, 1, rule);
}

LabelSpot place_label_nearest(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                              int n, const LabelRule &rule) {
    const LabelRequest r = rule_request(text, x, y, w, h, angle, rule);
    LabelSpot spot{x, y, false};
    if (!rule_applies(f) || fits(r, x, y, false)) return spot;
    nearest_place(r, x, y, ways, n, &spot);
    return spot;
}

LabelSpot place_label_nearer(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                             const LabelRule &rule) {
    const LabelWay ways[2] = {{dx, dy}, {-dx, -dy}};
    return place_label_nearest(f, text, x, y, w, h, angle, ways, 2, rule);
}

LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy) {
    return place_label(f, text, x, y, w, h, angle, dx, dy, drawing_label_rule(w));
}

LabelRule label_rule_clear_of_all(int w, const std::vector<PzkTextInk> *ahead) {
    LabelRule rule;
    rule.spacing = w / 2;
    rule.strokes = true;
    rule.ahead = ahead;
    return rule;
}

bool label_place_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle) {
    return drawing_is_recorded(f) && clear_by_rule(text, x, y, w, h, angle, label_rule_clear_of_all(w, nullptr), true);
}

LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps, const LabelRule &rule) {
    LabelRule clear = label_rule_clear_of_all(w, rule.ahead);
    clear.steps = max_steps;
    clear.marks = rule.marks;
    if (drawing_is_recorded(f) && !clear_by_rule(text, x, y, w, h, angle, clear, true) && max_steps > 0) {
        LabelSpot spot;
        if (walk_to_place(rule_request(text, x, y, w, h, angle, clear), x + direction(dx) * h, y + direction(dy) * h,
                          dx, dy, &spot)) {
            return spot;
        }
    }
    return place_label(f, text, x, y, w, h, angle, dx, dy, rule);
}

LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps) {
    return place_label_off_lines(f, text, x, y, w, h, angle, dx, dy, max_steps, drawing_label_rule(w));
}

PzkSegment label_leader(const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y) {
    const PzkBox b = pzk_text_box(text, spot.x, spot.y, w, h, angle);
    return {mark_x, mark_y, std::min(std::max(mark_x, b.x0), b.x1), std::min(std::max(mark_y, b.y0), b.y1)};
}

LabelSpot pzk_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy, int mark_x,
                    int mark_y, bool on_lines) {
    LabelSpot spot = place_label(f, text, x, y, w, h, angle, dx, dy);
    write_label(f, text, spot, w, h, angle, mark_x, mark_y, on_lines);
    return spot;
}

namespace {

// The leader of a label written through a request: from its mark to its
// edge along its baseline, where it stands a text height or more away (a
// label nearer stands by its mark). A label placed by a family that has
// not said what it names keeps the short leader to its ink's nearest point.
bool leader_of(const LabelRequest &r, const PzkBox &b, bool named, PzkSegment *leader) {
    if (!named) {
        *leader = {r.mark_x, r.mark_y, std::min(std::max(r.mark_x, b.x0), b.x1), std::min(std::max(r.mark_y, b.y0), b.y1)};
        return true;
    }
    if (!label_needs_leader(b, r.angle, r.h, r.mark_x, r.mark_y)) return false;
    *leader = leader_to_label(b, r.angle, r.mark_x, r.mark_y);
    return true;
}

void write_requested_label(FILE *f, const LabelRequest &r, LabelSpot spot, bool named) {
    const size_t before = drawing_labels.texts.size();
    write_text_command(f, spot.x, spot.y, r.w, r.h, r.angle, r.text, r.angle_width, r.pen_width, r.on_lines);
    const bool recorded = drawing_is_recorded(f) && !drawing_labels.written.empty();
    if (recorded) {
        PzkWrittenText &t = drawing_labels.written.back();
        t.mark_x = r.mark_x;
        t.mark_y = r.mark_y;
        t.moved = spot.moved;
        t.leader_begin = t.leader_end = drawing_labels.strokes.size();
        t.region = r.region;
        t.subject = r.subject;
        t.requested = named;
        if (r.asked_h > r.h) t.asked_h = r.asked_h;
        if (r.subject.kind == LABEL_INTERVAL && r.subject.n == 2) {
            t.dimension = true;
            t.interval = {r.subject.x[0], r.subject.y[0], r.subject.x[1], r.subject.y[1]};
            t.chain = r.subject.chain;
        }
        keep_subject(r.subject);
    }
    if (!spot.moved) return;
    const int mark_x = r.mark_x, mark_y = r.mark_y;
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    // A label within a text height of its mark stands by it and is read by
    // nearness: a shorter leader beside a character reads as a sign.
    PzkSegment leader;
    if (!leader_of(r, b, named, &leader)) return;
    const int ex = leader.x2, ey = leader.y2;
    // The stretches of the leader inside the texts written before the label
    // (those over the mark, and any it would run through on its way) are
    // left out, so that it strikes through none of them.
    std::vector<std::pair<double, double>> inside;
    const PzkBox reach = {std::min(mark_x, ex), std::min(mark_y, ey), std::max(mark_x, ex), std::max(mark_y, ey)};
    std::vector<uint32_t> near;
    drawing_texts_near(reach, &near);
    for (uint32_t k : near) {
        if (k >= before) continue;
        const PzkBox &t = drawing_labels.texts[k].box;
        double t0, t1;
        if (!pzk_point_inside(t, mark_x, mark_y) && !pzk_line_crosses(t, mark_x, mark_y, ex, ey)) continue;
        if (pzk_clip_line(t, mark_x, mark_y, ex, ey, &t0, &t1)) inside.push_back({t0, t1});
    }
    std::sort(inside.begin(), inside.end());
    auto at = [&](double t, int *x, int *y) {
        *x = t >= 1.0 ? ex : trunc_unit(mark_x + (ex - mark_x) * t);
        *y = t >= 1.0 ? ey : trunc_unit(mark_y + (ey - mark_y) * t);
    };
    auto draw_stretch = [&](double from, double to) {
        int sx, sy, tx, ty;
        at(from, &sx, &sy);
        at(to, &tx, &ty);
        if (sx != tx || sy != ty) pzk_line(f, sx, sy, tx, ty, 0, 1, PZK_LEADER);
    };
    double from = 0.0;
    for (const auto &[t0, t1] : inside) {
        if (t0 > from) draw_stretch(from, t0);
        from = std::max(from, t1);
    }
    if (from < 1.0) draw_stretch(from, 1.0);
    if (recorded) drawing_labels.written.back().leader_end = drawing_labels.strokes.size();
}

}  // namespace

void write_label(FILE *f, const LabelRequest &r, LabelSpot spot) { write_requested_label(f, r, spot, true); }

namespace {

void write_label_fields(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                        int angle_width, int pen_width, bool on_lines) {
    LabelRequest r = label_request(text, spot.x, spot.y, w, h, angle);
    label_mark(r, mark_x, mark_y);
    r.angle_width = angle_width;
    r.pen_width = pen_width;
    r.on_lines = on_lines;
    write_requested_label(f, r, spot, false);
}

}  // namespace

void write_label(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                 bool on_lines) {
    write_label_fields(f, text, spot, w, h, angle, mark_x, mark_y, 4, 1, on_lines);
}

namespace {

// The nearest free place in the drawing's room for a text that would print
// over a text or a mark already on its drawing: steps of its height, k = 1,
// 2, ... each tried across its baseline first, on the side its glyphs rise
// and then on the other, then along its baseline forward and back. Across is
// tried first because one height there clears a neighbour of its size, where
// along it the text must pass the neighbour's whole length; the rising side
// first because a text that stands on its line then stays on the same side
// of it. A place is free when it covers no text and no mark, and keeps a
// quarter of a character from the texts in line with it so that it runs
// into none. Where none is free the text stays where it was asked for.
LabelSpot free_spot(const char *text, int x, int y, int w, int h, int angle) {
    LabelSpot spot{x, y, false};
    int quarter = pzk_text_quarter(angle);
    static const LabelWay kRise[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    static const LabelWay kAlong[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const LabelWay ways[4] = {kRise[quarter], {-kRise[quarter].dx, -kRise[quarter].dy}, kAlong[quarter],
                              {-kAlong[quarter].dx, -kAlong[quarter].dy}};
    LabelRule rule;
    rule.marks = true;
    rule.spacing = w / 4;
    nearest_place(rule_request(text, x, y, w, h, angle, rule), x, y, ways, 4, &spot);
    return spot;
}

// True when a plain text's ink where it was asked for cannot stay there: it
// prints over a text already on its drawing, runs into one end to end, or
// stands over a filled triangle or circle.
bool plain_text_hidden(const PzkTextInk &ink) {
    drawing_texts_near(pzk_box_grown(ink.box, ink.w), &near_found);
    for (uint32_t k : near_found) {
        const PzkTextInk &t = drawing_labels.texts[k];
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t)) return true;
    }
    return covers_a_mark(ink.box);
}

// A text written as asked for, unless there it would be hidden
// (plain_text_hidden): then at the nearest free place, with a short leader
// back to where it was asked for. Every text of every drawing keeps to the
// label rule so, also one whose writer placed it itself.
void write_plain_text(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                      int pen_width) {
    if (drawing_is_recorded(f) && plain_text_hidden(pzk_text_ink(text, x, y, w, h, angle))) {
        LabelSpot spot = free_spot(text, x, y, w, h, angle);
        if (spot.moved) {
            write_label_fields(f, text, spot, w, h, angle, x, y, angle_width, pen_width, false);
            return;
        }
    }
    write_text_command(f, x, y, w, h, angle, text, angle_width, pen_width, false);
}

}  // namespace

void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text) {
    write_plain_text(f, x, y, w, h, angle, text, 4, 1);
}

void pzk_text_fields(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                     int pen_width) {
    write_plain_text(f, x, y, w, h, angle, text, angle_width, pen_width);
}
