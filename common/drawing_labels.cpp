// The label rule of every drawing: the record of the texts, lines and arrows
// written on the drawing being made, and the placing of a label where it is
// asked for, or else at the nearest free place with a leader back to its
// mark. The drawing writer's texts and the drawing families' labels all keep
// to it; the break pass at the drawing's end reads the same record.
#include "common/drawing_labels.h"

#include <algorithm>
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
    drawing_labels.strokes.push_back(s);
    if (s.kind == 'L' && (drawing_labels.keep_lines || drawing_labels.moves_keep_clear)) {
        drawing_labels.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
}

void record_mark(FILE *f, const PzkMark &m) {
    if (drawing_is_recorded(f)) drawing_labels.marks.push_back(m);
}

void record_written_text(FILE *f, const PzkWrittenText &t, const PzkTextInk &ink) {
    if (!drawing_is_recorded(f)) return;
    PzkWrittenText w = t;
    w.ink = -1;
    if (ink.box.x0 < ink.box.x1 && ink.box.y0 < ink.box.y1) {
        w.ink = static_cast<int>(drawing_labels.texts.size());
        drawing_labels.texts.push_back(ink);
    }
    drawing_labels.written.push_back(std::move(w));
}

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
    // A value written at its place labels its interval as a whole: a leader
    // to it, where it has to move, starts at the interval's middle.
    if (!t.moved) {
        t.mark_x = static_cast<int>((static_cast<long long>(interval.x1) + interval.x2) / 2);
        t.mark_y = static_cast<int>((static_cast<long long>(interval.y1) + interval.y2) / 2);
    }
}

void keep_drawing_lines(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.keep_lines = true;
}

void keep_moved_labels_clear(FILE *f) {
    if (f == drawing_labels.file) drawing_labels.moves_keep_clear = true;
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

// True when the cell b stands over one of the drawing's marks.
bool covers_a_mark(const PzkBox &b) {
    for (const PzkMark &m : drawing_labels.marks) {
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

// True when the label's cell at (x, y) is clear by the rule: of the texts
// (with the rule's spacing when moved), and of the lines where they count.
bool clear_by_rule(const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule, bool moved) {
    const PzkBox cell = pzk_text_box(text, x, y, w, h, angle);
    PzkBox part = text_part(cell, h, angle, rule.glyph_area);
    if (moved) part = pzk_box_lengthened(part, angle, rule.spacing);
    if (covers_a_text(part, drawing_labels.texts)) return false;
    if (rule.ahead != nullptr && covers_a_text(part, *rule.ahead)) return false;
    if (rule.marks && covers_a_mark(cell)) return false;
    if (!moved && !rule.lines_where_asked) return true;
    if (rule.lines != nullptr) {
        for (const PzkSegment &l : *rule.lines) {
            if (pzk_line_crosses(cell, l.x1, l.y1, l.x2, l.y2)) return false;
        }
    }
    if (rule.strokes) {
        for (const PzkStroke &s : drawing_labels.strokes) {
            if (pzk_line_crosses(cell, s.x1, s.y1, s.x2, s.y2)) return false;
        }
    }
    return true;
}

bool is_empty(const PzkBox &b) { return b.x0 >= b.x1 && b.y0 >= b.y1; }

int direction(int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// The walk of a moved label from (x, y) on, that place included, by its
// height h at a time in the direction (dx, dy): the first place inside the
// room (the rule's, else the drawing's) that is clear by the rule. False
// where none is, or where the first lies outside the rule's frame.
bool walk_to_clear_place(const char *text, int x, int y, int w, int h, int angle, int dx, int dy, const LabelRule &rule,
                         LabelSpot *spot) {
    dx = direction(dx);
    dy = direction(dy);
    if (h <= 0 || (dx == 0 && dy == 0)) return false;
    const PzkBox room = is_empty(rule.room) ? drawing_labels.room : rule.room;
    // Every step moves the label by its height; past as many steps as the
    // sheet is long, no place along the way is on the sheet any more.
    const long long steps =
        rule.steps > 0 ? rule.steps
                       : (static_cast<long long>(drawing_labels.sheet_width) + drawing_labels.sheet_height) / h + 1;
    for (long long k = 0; k < steps; k++) {
        long long nx = x + k * dx * h, ny = y + k * dy * h;
        if (nx < INT_MIN || nx > INT_MAX || ny < INT_MIN || ny > INT_MAX) break;
        const int px = static_cast<int>(nx), py = static_cast<int>(ny);
        const PzkBox cell = pzk_text_box(text, px, py, w, h, angle);
        if (!pzk_box_inside(cell, room) || !clear_by_rule(text, px, py, w, h, angle, rule, true)) continue;
        if (!is_empty(rule.frame) && !pzk_box_inside(cell, rule.frame)) return false;
        *spot = LabelSpot{px, py, true};
        return true;
    }
    return false;
}

// The nearest place that the walks along the n ways find, each walk from
// one step away from (x, y): the fewest steps along page x and y, the
// earlier way where two are as near.
bool nearest_clear_place(const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways, int n,
                         const LabelRule &rule, LabelSpot *spot) {
    bool found = false;
    long long best = 0;
    for (int k = 0; k < n; k++) {
        const long long sx = x + static_cast<long long>(direction(ways[k].dx)) * h;
        const long long sy = y + static_cast<long long>(direction(ways[k].dy)) * h;
        if (sx < INT_MIN || sx > INT_MAX || sy < INT_MIN || sy > INT_MAX) continue;
        LabelSpot s;
        if (!walk_to_clear_place(text, static_cast<int>(sx), static_cast<int>(sy), w, h, angle, ways[k].dx, ways[k].dy,
                                 rule, &s)) {
            continue;
        }
        const long long far = std::llabs(static_cast<long long>(s.x) - x) + std::llabs(static_cast<long long>(s.y) - y);
        if (!found || far < best) {
            *spot = s;
            best = far;
            found = true;
        }
    }
    return found;
}

}  // namespace

LabelRule drawing_label_rule(int w) {
    LabelRule rule;
    rule.lines = &drawing_labels.lines;
    rule.lines_where_asked = drawing_labels.keep_lines;
    rule.spacing = drawing_labels.moves_keep_clear ? w / 2 : 0;
    return rule;
}

bool label_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule,
                    bool moved) {
    return !rule_applies(f) || clear_by_rule(text, x, y, w, h, angle, rule, moved);
}

bool find_label_place(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule) {
    LabelSpot spot;
    if (!rule_applies(f) || !walk_to_clear_place(text, *x, *y, w, h, angle, dx, dy, rule, &spot)) return false;
    *x = spot.x;
    *y = spot.y;
    return true;
}

LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule) {
    const LabelWay way{dx, dy};
    return place_label_nearest(f, text, x, y, w, h, angle, &way, 1, rule);
}

LabelSpot place_label_nearest(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                              int n, const LabelRule &rule) {
    LabelSpot spot{x, y, false};
    if (!rule_applies(f) || clear_by_rule(text, x, y, w, h, angle, rule, false)) return spot;
    nearest_clear_place(text, x, y, w, h, angle, ways, n, rule, &spot);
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

namespace {

// What a label clear of everything keeps clear of: every text, with a
// one-byte character's room from those in line with it, and every line and
// arrow on the drawing.
LabelRule clear_of_all(int w, const std::vector<PzkTextInk> *ahead) {
    LabelRule rule;
    rule.spacing = w / 2;
    rule.strokes = true;
    rule.ahead = ahead;
    return rule;
}

}  // namespace

bool label_place_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle) {
    return drawing_is_recorded(f) && clear_by_rule(text, x, y, w, h, angle, clear_of_all(w, nullptr), true);
}

LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps, const LabelRule &rule) {
    LabelRule clear = clear_of_all(w, rule.ahead);
    clear.steps = max_steps;
    clear.marks = rule.marks;
    if (drawing_is_recorded(f) && !clear_by_rule(text, x, y, w, h, angle, clear, true) && max_steps > 0) {
        LabelSpot spot;
        if (walk_to_clear_place(text, x + direction(dx) * h, y + direction(dy) * h, w, h, angle, dx, dy, clear,
                                &spot)) {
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

void write_label_fields(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                        int angle_width, int pen_width, bool on_lines) {
    size_t before = drawing_labels.texts.size();
    write_text_command(f, spot.x, spot.y, w, h, angle, text, angle_width, pen_width, on_lines);
    const bool recorded = drawing_is_recorded(f) && !drawing_labels.written.empty();
    if (recorded) {
        PzkWrittenText &t = drawing_labels.written.back();
        t.mark_x = mark_x;
        t.mark_y = mark_y;
        t.moved = spot.moved;
        t.leader_begin = t.leader_end = drawing_labels.strokes.size();
    }
    if (!spot.moved) return;
    const PzkSegment leader = label_leader(text, spot, w, h, angle, mark_x, mark_y);
    const int ex = leader.x2, ey = leader.y2;
    // The stretches of the leader inside the texts written before the label
    // (those over the mark, and any it would run through on its way) are
    // left out, so that it strikes through none of them.
    std::vector<std::pair<double, double>> inside;
    for (size_t k = 0; k < before && k < drawing_labels.texts.size(); k++) {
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
    nearest_clear_place(text, x, y, w, h, angle, ways, 4, rule, &spot);
    return spot;
}

// True when a plain text's ink where it was asked for cannot stay there: it
// prints over a text already on its drawing, runs into one end to end, or
// stands over a filled triangle or circle.
bool plain_text_hidden(const PzkTextInk &ink) {
    for (const PzkTextInk &t : drawing_labels.texts) {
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
