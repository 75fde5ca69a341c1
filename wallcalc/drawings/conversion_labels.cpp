// The labels of the conversion drawings placed clear of what the drawing
// holds and will hold: the label rule with the traced line's angle marks
// counted, the test of a place against every line that stays whole, and the
// values of the width chains, each kept over its own interval.
#include "wallcalc/drawings/conversion_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/drawing_file.h"
#include "common/label_review.h"

// A text of size c1 at 90 degrees.
void draw_label(FILE *f, int x, int y, const char *text) {
    pzk_text(f, x, y, pzk_char_size[1], pzk_char_size[1], 90, text);
}

namespace {

// How far (in label heights) a label steps off the lines it would stand
// across before it lets them be broken at it.
constexpr int kLabelStepsOffLines = 3;

// True when the leader from (mx, my) to the nearest point of a label's cell
// at spot strikes through no text on its way, of the drawing or placed
// ahead (a text over the point itself it leaves as the leader is drawn,
// outside it).
bool leader_strikes_no_text(const char *text, LabelSpot spot, int mx, int my,
                            const std::vector<PzkTextInk> &ahead = {}) {
    const int c1 = pzk_char_size[1];
    const PzkSegment l = label_leader(text, spot, c1, c1, 90, mx, my);
    const std::vector<PzkTextInk> *const all[2] = {&drawing_labels.texts, &ahead};
    for (const std::vector<PzkTextInk> *texts : all) {
        for (const PzkTextInk &t : *texts) {
            if (!pzk_point_inside(t.box, mx, my) && pzk_line_crosses(t.box, l.x1, l.y1, l.x2, l.y2)) return false;
        }
    }
    return true;
}

}  // namespace

// Where a text of size c1 goes that should print over nothing already on the
// drawing and have no line run through it: where it is asked for when it
// does so, else moved in the direction (dx, dy), off the lines within a few
// steps or else off the texts by the rule. Where that finds no place inside
// the frame clear of the title strip, or one that covers a filled angle mark
// of the traced line, the marks count (by their boxes) as texts placed ahead
// and the text goes to the nearest place in the frame clear of them and of
// the texts, whichever way it lies.
LabelSpot place_clear_label(FILE *f, const char *text, int x, int y, int dx, int dy, LabelRule rule,
                            std::vector<FilledTriangle> marks, const FilledTriangle *own) {
    int c1 = pzk_char_size[1];
    rule.room = PZK_LABEL_ROOM;
    LabelSpot spot = place_label_off_lines(f, text, x, y, c1, c1, 90, dx, dy, kLabelStepsOffLines, rule);
    // A line through it is left for the caller to weigh (a dimension line
    // or a leader gives way to it); a text under it, or run into end to end,
    // is not read.
    LabelRule texts = rule;
    texts.lines = nullptr;
    texts.strokes = false;
    bool reads = pzk_box_inside(pzk_text_box(text, spot.x, spot.y, c1, c1, 90), PZK_LABEL_ROOM) &&
                 label_is_clear(f, text, spot.x, spot.y, c1, c1, 90, texts, spot.moved) &&
                 !label_runs_into_text(f, text, spot.x, spot.y, c1, c1, 90);
    // A label asked for across from its own mark keeps off it once moved.
    if (own != nullptr && spot.moved) marks.push_back(*own);
    for (const FilledTriangle &t : marks) reads = reads && !text_covers_triangle(text, spot.x, spot.y, c1, c1, 90, t);
    if (reads) return spot;
    if (own != nullptr && !spot.moved) marks.push_back(*own);
    std::vector<PzkTextInk> ahead;
    if (rule.ahead != nullptr) ahead = *rule.ahead;
    for (const FilledTriangle &t : marks) ahead.push_back(triangle_mark(t));
    rule.ahead = &ahead;
    const LabelWay around[4] = {{dx, dy}, {-dx, -dy}, {dy, dx}, {-dy, -dx}};
    return walk_label_in_room(f, text, x, y, c1, c1, 90, around, 4, rule);
}

int text_bytes(const char *text) { return static_cast<int>(strlen(text)); }

PieceMarks piece_marks(const TracePiece &p) {
    int p1x = sec_page_x(p.z0), p1y = sec_page_y(p.x0);
    return {p1x, p1y, sec_page_x(p.z1), sec_page_y(p.x1), p1x - trunc_unit(80 * std::sin(p.zeta)),
            p1y - trunc_unit(80 * std::cos(p.zeta))};
}

std::vector<FilledTriangle> angle_marks(const std::vector<TracePiece> &pieces) {
    std::vector<FilledTriangle> marks;
    for (const TracePiece &p : pieces) {
        const PieceMarks m = piece_marks(p);
        marks.push_back({{m.p1x, m.p1x, m.tip_x}, {m.p1y - 80, m.p1y, m.tip_y}});
    }
    return marks;
}

std::vector<FilledTriangle> angle_marks(int i, int j) {
    std::vector<TracePiece> pieces;
    trace_conversion_line(i, j, &pieces);
    return angle_marks(pieces);
}

bool label_reads_at(FILE *f, const char *text, int x, int y, const DrawnAfter &after, bool any_line, int gap) {
    if (!drawing_is_recorded(f)) return true;
    const int c1 = pzk_char_size[1];
    const PzkTextInk ink = pzk_text_ink(text, x, y, c1, c1, 90);
    if (!pzk_box_inside(ink.box, PZK_LABEL_ROOM)) return false;
    const PzkBox kept = pzk_box_grown(ink.box, gap);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t)) return false;
        if (gap > 0 && pzk_boxes_cover(kept, t.box)) return false;
    }
    for (const PzkTextInk &t : after.texts) {
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t) || pzk_boxes_cover(kept, t.box)) return false;
    }
    for (const PzkMark &m : drawing_labels.marks) {
        if (m.kind == 'P' ? pzk_triangle_covers(ink.box, m.x, m.y) : pzk_circle_crosses(ink.box, m.x[0], m.y[0], m.r)) {
            return false;
        }
    }
    for (const FilledTriangle &t : after.marks) {
        if (pzk_triangle_covers(ink.box, t.x, t.y)) return false;
    }
    for (const PzkStroke &s : drawing_labels.strokes) {
        if (!any_line && pzk_line_gives_way(s.line_kind)) continue;
        if (pzk_line_crosses(kept, s.x1, s.y1, s.x2, s.y2)) return false;
    }
    for (const PzkSegment &l : after.lines) {
        if (pzk_line_crosses(kept, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    return true;
}

bool nearest_reading_place(FILE *f, const char *text, int x, int y, int mark_x, int mark_y, int across, int along,
                           const DrawnAfter &after, LabelSpot *spot) {
    const int c1 = pzk_char_size[1];
    const int da = std::max(1, c1 / 10), dl = std::max(1, c1 / 2);
    const double asked = distance_to_box(pzk_text_box(text, x, y, c1, c1, 90), mark_x, mark_y);
    struct Place {
        double cost;
        int x, y;
    };
    std::vector<Place> places;
    for (int i = -across / da; i <= across / da; i++) {
        for (int k = -along / dl; k <= along / dl; k++) {
            const double cost = std::hypot(static_cast<double>(i * da), static_cast<double>(k * dl));
            places.push_back({cost, x + i * da, y + k * dl});
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) { return a.cost < b.cost; });
    // Clear of every line by a tenth of a character where it can be, else
    // across a dimension line or a leader, which gives way to it; else as
    // close to a line as clears it.
    const struct {
        bool any_line;
        int gap;
    } passes[3] = {{true, c1 / 10}, {false, c1 / 10}, {false, 0}};
    for (const auto &pass : passes) {
        for (const Place &p : places) {
            const double leader = distance_to_box(pzk_text_box(text, p.x, p.y, c1, c1, 90), mark_x, mark_y);
            if (leader > kLabelReachHeights * c1) continue;
            if (!label_reads_at(f, text, p.x, p.y, after, pass.any_line, pass.gap)) continue;
            const LabelSpot s{p.x, p.y, leader > asked + c1 / 2};
            if (s.moved && !leader_strikes_no_text(text, s, mark_x, mark_y, after.texts)) continue;
            *spot = s;
            return true;
        }
    }
    return false;
}

namespace {

// How many rows beyond the first a width value may take before it is left
// to the label rule.
constexpr int kWidthValueRows = 3;

// True when the centre of the cell lies along the chain off its interval
// [lo, hi]: over another interval, or beyond an end of the chain that its
// interval does not reach, so that it reads as the value of the interval
// at that end.
bool off_its_interval(const WidthChain &ch, const PzkBox &cell, int lo, int hi) {
    const double centre = (cell.y0 + cell.y1) / 2.0;
    const int a = std::min(ch.from, ch.to), b = std::max(ch.from, ch.to);
    if (centre <= a) return lo != a;
    if (centre >= b) return hi != b;
    return centre < lo || centre > hi;
}

// Where on the dimension line (page x line_x) of the interval from page y
// lo to hi the leader of a value at spot starts: its middle, or the point
// nearest it, a quarter of a character at a time, from which it strikes
// through no text (a value of the row before that overhangs the middle).
// False where there is none.
bool leader_start(const char *text, LabelSpot spot, int line_x, int lo, int hi, int *y) {
    const int c1 = pzk_char_size[1];
    const int mid = (lo + hi) / 2, step = std::max(1, c1 / 4), margin = c1 / 10;
    for (int k = 0; k == 0 || mid - k * step >= lo + margin || mid + k * step <= hi - margin; k++) {
        for (int my : {mid - k * step, mid + k * step}) {
            if (k > 0 && (my < lo + margin || my > hi - margin)) continue;
            if (!leader_strikes_no_text(text, spot, line_x, my)) continue;
            *y = my;
            return true;
        }
    }
    return false;
}

// A place tried for a width value: its anchor and whether the value leaves
// its line there (and takes a leader).
struct ValuePlace {
    int x, y;
    bool leader;
};

// The places a width value tries once the label rule has left it where it
// does not read, in order: over its interval in the first row, nudged a
// fifth of a character across, then slid along within the interval as far
// as its cell stays inside it; beyond the chain's end that the interval
// ends, a character's half clear of it; then each further row over its
// interval, centred and slid; then the same rows on the other side of the
// line.
std::vector<ValuePlace> width_value_places(const WidthChain &ch, int ya, int yb, int length) {
    const int c1 = pzk_char_size[1];
    const int lo = std::min(ya, yb), hi = std::max(ya, yb);
    const int centred = (ya + yb) / 2 + length / 2;
    std::vector<ValuePlace> places;
    auto along = [&](int x, bool leader) {
        places.push_back({x, centred, leader});
        for (int k = 1; length + 2 * (c1 / 4) <= hi - lo; k++) {
            bool any = false;
            for (int y : {centred + k * (c1 / 4), centred - k * (c1 / 4)}) {
                if (y - length < lo + c1 / 4 || y > hi - c1 / 4) continue;
                places.push_back({x, y, leader});
                any = true;
            }
            if (!any) break;
        }
    };
    const int nudge = c1 / 5;
    for (int x : {ch.value_x, ch.value_x - nudge, ch.value_x + nudge}) along(x, false);
    // Beyond the chain's end, half a character clear of it or further out
    // past a line in the way (the extension line of a chain above).
    const int first = std::max(ch.from, ch.to), last = std::min(ch.from, ch.to);
    for (int k = 1; k <= 2 * kWidthValueRows; k++) {
        if (hi == first) places.push_back({ch.value_x, first + k * (c1 / 2) + length, true});
        if (lo == last) places.push_back({ch.value_x, last - k * (c1 / 2), true});
    }
    for (int r = 1; r <= kWidthValueRows; r++) along(ch.value_x + r * ch.row_step, true);
    // Last, the rows on the other side of the line, its cell where the
    // first row's would fall turned over the line, and on out.
    const int mirror = 2 * ch.line_x - ch.value_x + c1;
    for (int r = 0; r <= kWidthValueRows; r++) along(mirror - r * ch.row_step, true);
    return places;
}

}  // namespace

void write_width_value(FILE *f, WidthChain *ch, int ya, int yb, double width, const DrawnAfter &after,
                       const std::vector<PzkSegment> &lines_after) {
    const int c1 = pzk_char_size[1];
    char text[64];
    snprintf(text, sizeof text, "%1.4fm", width);
    const int length = pzk_text_width(text, c1);
    const int mid = (ya + yb) / 2;
    int mark_y = mid;
    const int lo = std::min(ya, yb), hi = std::max(ya, yb);
    // Over the middle of its interval; a value that would print over a text
    // or stand across a line moves on along the chain, the way it runs.
    const int x = ch->value_x, y = mid + (c1 / 2 * text_bytes(text)) / 2;
    LabelSpot spot = place_clear_label(f, text, x, y, 0, yb >= ya ? 1 : -1, drawing_label_rule(c1), after.marks);
    const PzkBox cell = pzk_text_box(text, spot.x, spot.y, c1, c1, 90);
    const bool near = !spot.moved || distance_to_box(cell, ch->line_x, mid) <= kLabelReachHeights * c1;
    // A value moved along its line keeps off the other intervals of the
    // chain: half over the next one it takes that one's room.
    const int a = std::min(ch->from, ch->to), b = std::max(ch->from, ch->to);
    const bool overhangs = spot.moved && spot.x == x &&
                           ((lo > a && cell.y0 < lo && cell.y1 > a) || (hi < b && cell.y1 > hi && cell.y0 < b));
    if (off_its_interval(*ch, cell, lo, hi) || overhangs || !near ||
        !label_reads_at(f, text, spot.x, spot.y, after, false, 0)) {
        // Where that leaves it over another interval, far from its own or
        // under a line that stays whole, it takes the first place that reads
        // with no line through it at all, first clear of the dimension lines
        // drawn after it, failing that across one of them (the extension
        // lines of a chain above give way to it), failing that across a
        // dimension line or leader already drawn. Its leader starts on its
        // interval, at the middle or as near it as it strikes through no
        // text.
        DrawnAfter ahead = after;
        ahead.lines.insert(ahead.lines.end(), lines_after.begin(), lines_after.end());
        bool found = false;
        for (int pass = 0; pass < 3 && !found; pass++) {
            for (const ValuePlace &p : width_value_places(*ch, ya, yb, length)) {
                const LabelSpot s{p.x, p.y, p.leader};
                const PzkBox at = pzk_text_box(text, p.x, p.y, c1, c1, 90);
                if (p.leader && distance_to_box(at, ch->line_x, mid) > kLabelReachHeights * c1) continue;
                if (!label_reads_at(f, text, p.x, p.y, pass == 0 ? ahead : after, pass < 2, c1 / 10)) continue;
                if (p.leader && !leader_start(text, s, ch->line_x, lo, hi, &mark_y)) continue;
                spot = s;
                const int row = ch->row_step != 0 ? (p.x - ch->value_x) / ch->row_step : 0;
                ch->rows = std::max(ch->rows, row);
                found = true;
                break;
            }
        }
    }
    write_label(f, text, spot, c1, c1, 90, ch->line_x, mark_y);
    note_dimension_value(f, {ch->line_x, ya, ch->line_x, yb}, {ch->line_x, ch->from, ch->line_x, ch->to});
}
