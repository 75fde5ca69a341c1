// The labels of the conversion drawings placed clear of what the drawing
// holds and will hold, each read as naming its own subject: the label rule
// with the traced line's angle marks counted, the test of a place against
// every line that stays whole and of a leader against every line it could
// lie along, and the values of the width chains, each kept over its own
// interval. What lies near a place is found through the drawing's index.
#include "wallcalc/drawings/conversion_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/drawing_file.h"
#include "common/label_review.h"

LabelRequest conversion_request(const char *text, int x, int y, const LabelSubject &subject, int mark_x, int mark_y) {
    const int c1 = pzk_char_size[1];
    LabelRequest r = label_request(text, x, y, c1, c1, 90, subject);
    return label_mark(r, mark_x, mark_y);
}

int text_bytes(const char *text) { return static_cast<int>(strlen(text)); }

namespace {

// How far (in label heights) a label steps off the lines it would stand
// across before it lets them be broken at it.
constexpr int kLabelStepsOffLines = 3;

// What a query of the drawing's index found, kept between queries so that
// a search over many places allocates once.
std::vector<uint32_t> near_found;

// The request with another rule.
LabelRequest with_rule(const LabelRequest &r, const LabelRule &rule) {
    LabelRequest o = r;
    o.rule = rule;
    return o;
}

// True when the leader a label at spot would take from (mx, my), where it
// needs one, reads as a leader: it strikes through no text on its way, of
// the drawing or placed ahead (a text over the point itself it leaves as
// the leader is drawn, outside it), and lies along no line of the drawing.
bool leader_reads(const LabelRequest &r, LabelSpot spot, int mx, int my, const DrawnAfter &after = DrawnAfter()) {
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    if (!label_needs_leader(b, r.angle, r.h, mx, my)) return true;
    const PzkSegment l = leader_to_label(b, r.angle, mx, my);
    const PzkBox reach = {std::min(l.x1, l.x2) - kPenWidth, std::min(l.y1, l.y2) - kPenWidth,
                          std::max(l.x1, l.x2) + kPenWidth, std::max(l.y1, l.y2) + kPenWidth};
    auto strikes = [&](const PzkBox &t) {
        return !pzk_point_inside(t, mx, my) && pzk_line_crosses(t, l.x1, l.y1, l.x2, l.y2);
    };
    drawing_texts_near(reach, &near_found);
    for (uint32_t k : near_found) {
        if (strikes(drawing_labels.texts[k].box)) return false;
    }
    for (const PzkTextInk &t : after.texts) {
        if (strikes(t.box)) return false;
    }
    // Only a line whose box meets the leader's, a pen's width about it, can
    // lie along it.
    auto along = [&](const PzkSegment &s) {
        const PzkBox b = {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
        return pzk_boxes_meet(b, reach) && leader_lies_along(l, s, r.h);
    };
    drawing_strokes_near(reach, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (along({s.x1, s.y1, s.x2, s.y2})) return false;
    }
    for (const PzkSegment &s : after.lines) {
        if (along(s)) return false;
    }
    // The angle marks drawn after: their sides and the horizontal each is
    // measured from, from its corner at the layer end.
    for (const FilledTriangle &t : after.marks) {
        const PzkSegment sides[4] = {{t.x[1], t.y[1], t.x[1], t.y[1] - 120},
                                     {t.x[0], t.y[0], t.x[2], t.y[2]},
                                     {t.x[2], t.y[2], t.x[1], t.y[1]},
                                     {t.x[0], t.y[0], t.x[1], t.y[1]}};
        for (const PzkSegment &side : sides) {
            if (along(side)) return false;
        }
    }
    return true;
}

// The least shift along one page axis that brings [lo, hi] inside [from,
// to]; a span longer than the room keeps its start edge at the room's.
int shift_into(int lo, int hi, int from, int to) {
    if (lo < from || hi - lo > to - from) return from - lo;
    return hi > to ? to - hi : 0;
}

}  // namespace

LabelSpot walk_label_around(FILE *f, const LabelRequest &r, const LabelWay *ways, int n) {
    LabelRequest apart = r;
    apart.rule.apart = true;
    int hx = r.x, hy = r.y;
    const PzkBox &room = r.rule.room;
    if (room.x0 < room.x1 && room.y0 < room.y1) {
        const PzkBox cell = pzk_text_box(r.text, hx, hy, r.w, r.h, r.angle);
        hx += shift_into(cell.x0, cell.x1, room.x0, room.x1);
        hy += shift_into(cell.y0, cell.y1, room.y0, room.y1);
    }
    LabelSpot spot{hx, hy, hx != r.x || hy != r.y};
    long long best = -1;
    for (int k = 0; k < n; k++) {
        const int dx = ways[k].dx > 0 ? 1 : (ways[k].dx < 0 ? -1 : 0), dy = ways[k].dy > 0 ? 1 : (ways[k].dy < 0 ? -1 : 0);
        int sx = hx + dx * r.h, sy = hy + dy * r.h;
        if (!find_label_place(f, apart, &sx, &sy, dx, dy)) continue;
        const long long far = std::llabs(static_cast<long long>(sx) - hx) + std::llabs(static_cast<long long>(sy) - hy);
        if (best < 0 || far < best) {
            spot = LabelSpot{sx, sy, true};
            best = far;
        }
    }
    return spot;
}

// Where the label of the request goes that should print over nothing
// already on the drawing and have no line run through it: where it is asked
// for when it does so, else moved in the direction (dx, dy), off the lines
// within a few steps or else off the texts by the rule. Where that finds no
// place inside the frame clear of the title strip, or one that covers a
// filled angle mark of the traced line, the marks count (by their boxes) as
// texts placed ahead and the text goes to the nearest place in the frame
// clear of them and of the texts, whichever way it lies. Every place tried
// is one where the label reads as naming its own subject.
LabelSpot place_clear_label(FILE *f, const LabelRequest &asked, int dx, int dy, LabelRule rule,
                            std::vector<FilledTriangle> marks, const FilledTriangle *own) {
    const int x = asked.x, y = asked.y, h = asked.h;
    rule.room = PZK_LABEL_ROOM;
    // Off every line and text within a few steps, else by the rule.
    LabelRule clear = label_rule_clear_of_all(asked.w, rule.ahead);
    clear.steps = kLabelStepsOffLines;
    clear.marks = rule.marks;
    LabelSpot spot{x, y, false};
    bool stepped = false;
    if (drawing_is_recorded(f) && !label_fits(f, with_rule(asked, clear), x, y, true)) {
        int px = x + dx * h, py = y + dy * h;
        if (find_label_place(f, with_rule(asked, clear), &px, &py, dx, dy)) {
            spot = {px, py, true};
            stepped = true;
        }
    }
    if (!stepped) {
        LabelRequest r = with_rule(asked, rule);
        r.n_ways = 0;
        label_way(r, dx, dy);
        spot = place_label(f, r);
    }
    // A line through it is left for the caller to weigh (a dimension line
    // or a leader gives way to it); a text under it, or run into end to end,
    // is not read.
    LabelRule texts = rule;
    texts.lines = nullptr;
    texts.strokes = false;
    LabelRule apart;
    apart.apart = true;
    bool reads = pzk_box_inside(pzk_text_box(asked.text, spot.x, spot.y, asked.w, h, asked.angle), PZK_LABEL_ROOM) &&
                 label_fits(f, with_rule(asked, texts), spot.x, spot.y, spot.moved) &&
                 label_fits(f, with_rule(asked, apart), spot.x, spot.y, true);
    // A label asked for across from its own mark keeps off it once moved.
    if (own != nullptr && spot.moved) marks.push_back(*own);
    for (const FilledTriangle &t : marks) {
        reads = reads && !text_covers_triangle(asked.text, spot.x, spot.y, asked.w, h, asked.angle, t);
    }
    if (reads) return spot;
    if (own != nullptr && !spot.moved) marks.push_back(*own);
    std::vector<PzkTextInk> ahead;
    if (rule.ahead != nullptr) ahead = *rule.ahead;
    for (const FilledTriangle &t : marks) ahead.push_back(triangle_mark(t));
    rule.ahead = &ahead;
    const LabelWay around[4] = {{dx, dy}, {-dx, -dy}, {dy, dx}, {-dy, -dx}};
    return walk_label_around(f, with_rule(asked, rule), around, 4);
}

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

bool label_reads_at(FILE *f, const LabelRequest &r, int x, int y, bool moved, const DrawnAfter &after, bool any_line,
                    int gap) {
    if (!drawing_is_recorded(f)) return true;
    const PzkTextInk ink = pzk_text_ink(r.text, x, y, r.w, r.h, r.angle);
    if (!pzk_box_inside(ink.box, PZK_LABEL_ROOM)) return false;
    const PzkBox kept = pzk_box_grown(ink.box, gap);
    drawing_texts_near(pzk_box_grown(kept, ink.w), &near_found);
    for (uint32_t k : near_found) {
        const PzkTextInk &t = drawing_labels.texts[k];
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t)) return false;
        if (gap > 0 && pzk_boxes_cover(kept, t.box)) return false;
    }
    for (const PzkTextInk &t : after.texts) {
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t) || pzk_boxes_cover(kept, t.box)) return false;
    }
    drawing_marks_near(ink.box, &near_found);
    for (uint32_t k : near_found) {
        const PzkMark &m = drawing_labels.marks[k];
        if (m.kind == 'P' ? pzk_triangle_covers(ink.box, m.x, m.y) : pzk_circle_crosses(ink.box, m.x[0], m.y[0], m.r)) {
            return false;
        }
    }
    for (const FilledTriangle &t : after.marks) {
        if (pzk_triangle_covers(ink.box, t.x, t.y)) return false;
    }
    drawing_strokes_near(kept, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (!any_line && pzk_line_gives_way(s.line_kind)) continue;
        if (pzk_line_crosses(kept, s.x1, s.y1, s.x2, s.y2)) return false;
    }
    for (const PzkSegment &l : after.lines) {
        if (pzk_line_crosses(kept, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    // Read as naming its own subject: the request with no rule of texts or
    // lines beyond its glyphs' area, which the tests above hold to; and, a
    // label that left its place, by its leader where it needs one.
    LabelRule named;
    named.glyph_area = true;
    if (!label_fits(f, with_rule(r, named), x, y, moved)) return false;
    return !moved || leader_reads(r, {x, y, true}, r.mark_x, r.mark_y, after);
}

namespace {

// A place about the place asked for: its offset and its distance.
struct NearPlace {
    double cost;
    int dx, dy;
};

// The offsets a tenth of a character apart across the baseline (da) up to
// `across` either way and half a character apart along it (dl) up to
// `along`, nearest first: the same for every label of a size, made once.
const std::vector<NearPlace> &near_places(int across, int along, int da, int dl) {
    static std::vector<NearPlace> places;
    static int key[4] = {-1, -1, -1, -1};
    if (key[0] == across && key[1] == along && key[2] == da && key[3] == dl) return places;
    places.clear();
    for (int i = -across / da; i <= across / da; i++) {
        for (int k = -along / dl; k <= along / dl; k++) {
            places.push_back({std::hypot(static_cast<double>(i * da), static_cast<double>(k * dl)), i * da, k * dl});
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const NearPlace &a, const NearPlace &b) { return a.cost < b.cost; });
    key[0] = across;
    key[1] = along;
    key[2] = da;
    key[3] = dl;
    return places;
}

}  // namespace

bool nearest_reading_place(FILE *f, const LabelRequest &r, int across, int along, const DrawnAfter &after,
                           LabelSpot *spot) {
    const int c1 = r.h, x = r.x, y = r.y;
    const int da = std::max(1, c1 / 10), dl = std::max(1, c1 / 2);
    const double asked = distance_to_box(pzk_text_box(r.text, x, y, r.w, r.h, r.angle), r.mark_x, r.mark_y);
    const std::vector<NearPlace> &places = near_places(across, along, da, dl);
    // Clear of every line by a tenth of a character where it can be, else
    // across a dimension line or a leader, which gives way to it; else as
    // close to a line as clears it.
    const struct {
        bool any_line;
        int gap;
    } passes[3] = {{true, c1 / 10}, {false, c1 / 10}, {false, 0}};
    for (const auto &pass : passes) {
        for (const NearPlace &p : places) {
            const int px = x + p.dx, py = y + p.dy;
            const double leader = distance_to_box(pzk_text_box(r.text, px, py, r.w, r.h, r.angle), r.mark_x, r.mark_y);
            if (leader > kLabelReachHeights * c1) continue;
            const LabelSpot s{px, py, leader > asked + c1 / 2};
            if (!label_reads_at(f, r, px, py, s.moved, after, pass.any_line, pass.gap)) continue;
            *spot = s;
            return true;
        }
    }
    return false;
}

namespace {

// How many rows beyond the first a width value may take before it is left
// where the label rule put it.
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

// True when a line of what the drawing shows (a load's arrow, an outline)
// runs on in line with a leader from (line_x, y) across the chain, on the
// side of the chain away from the value (page x growing for `beyond` 1):
// begun within the reach of a label (kLabelReachHeights text heights h) of
// the chain, it lies along the leader's line within a pen's width, and the
// leader reads as that line's end.
bool leader_runs_on_a_line(int line_x, int y, int beyond, int h) {
    const int far = line_x + beyond * kLabelReachHeights * h;
    const PzkBox box = {std::min(line_x, far), y - kPenWidth, std::max(line_x, far), y + kPenWidth};
    drawing_strokes_near(box, &near_found);
    for (uint32_t k : near_found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (pzk_line_gives_way(s.line_kind) || s.line_kind == PZK_FRAME) continue;
        if (std::abs(s.y1 - y) > kPenWidth || std::abs(s.y2 - y) > kPenWidth) continue;
        const int nearer = beyond > 0 ? std::min(s.x1, s.x2) : std::max(s.x1, s.x2);
        if ((nearer - line_x) * beyond >= 0 && std::abs(nearer - line_x) <= kLabelReachHeights * h) return true;
    }
    return false;
}

// Where on the dimension line (page x line_x) of the interval from page y
// lo to hi the leader of a value at spot starts: its middle, or the point
// nearest it, a quarter of a character at a time, from which it strikes
// through no text, lies along no line and does not run on in line with a
// line of what the drawing shows beyond the chain (a load's arrow under the
// middle of a short run). False where there is none.
bool leader_start(const LabelRequest &r, LabelSpot spot, int line_x, int lo, int hi, int *y) {
    const int c1 = r.h;
    const int mid = (lo + hi) / 2, step = std::max(1, c1 / 4), margin = c1 / 10;
    const int beyond = spot.x < line_x ? 1 : -1;
    for (int k = 0; k == 0 || mid - k * step >= lo + margin || mid + k * step <= hi - margin; k++) {
        for (int my : {mid - k * step, mid + k * step}) {
            if (k > 0 && (my < lo + margin || my > hi - margin)) continue;
            if (!leader_reads(r, spot, line_x, my)) continue;
            const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
            if (label_needs_leader(b, r.angle, r.h, line_x, my) && leader_runs_on_a_line(line_x, my, beyond, c1)) continue;
            *y = my;
            return true;
        }
    }
    return false;
}

// True when a value of the interval at ink b reads in the chain's order
// after the values written before it.
bool in_chain_order(const WidthChain &ch, const PzkSegment &interval, const PzkBox &b) {
    const PzkSegment chain{ch.line_x, ch.from, ch.line_x, ch.to};
    for (size_t k = 0; k < ch.intervals.size(); k++) {
        if (values_out_of_order(chain, ch.intervals[k], ch.inks[k], interval, b, pzk_char_size[1])) return false;
    }
    return true;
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
// as its cell stays inside it; then each further row centred over its
// interval (and slid within it, where it fits); beyond the chain's end that
// the interval ends, a character's half clear of it; then the rows on the
// other side of the line. A value centred over its own interval, or
// beyond the chain's end its interval ends, reads in the order of the
// intervals.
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
    // A row further out: centred over its interval, then slid along while
    // its cell stays over the interval's middle, where its leader stands.
    const int mid = (ya + yb) / 2, slide = std::max(1, c1 / 4);
    for (int r = 1; r <= kWidthValueRows; r++) {
        along(ch.value_x + r * ch.row_step, true);
        for (int k = 1; k * slide < length / 2; k++) {
            for (int y : {centred + k * slide, centred - k * slide}) {
                if (y - length <= mid - slide && y >= mid + slide) places.push_back({ch.value_x + r * ch.row_step, y, true});
            }
        }
    }
    // Beyond the chain's end, half a character clear of it or further out
    // past a line in the way (the extension line of a chain above).
    const int first = std::max(ch.from, ch.to), last = std::min(ch.from, ch.to);
    for (int k = 1; k <= 2 * kWidthValueRows; k++) {
        if (hi == first) places.push_back({ch.value_x, first + k * (c1 / 2) + length, true});
        if (lo == last) places.push_back({ch.value_x, last - k * (c1 / 2), true});
    }
    // Last, the rows on the other side of the line, its cell where the
    // first row's would fall turned over the line, and on out.
    const int mirror = 2 * ch.line_x - ch.value_x + c1;
    for (int r = 0; r <= kWidthValueRows; r++) along(mirror - r * ch.row_step, true);
    return places;
}

}  // namespace

void note_chain_interval(FILE *f, const WidthChain &ch, int ya, int yb) {
    note_label_subject(f, subject_interval({ch.line_x, ya, ch.line_x, yb}, {ch.line_x, ch.from, ch.line_x, ch.to}));
}

void write_width_value(FILE *f, WidthChain *ch, int ya, int yb, double width, const DrawnAfter &after,
                       const std::vector<PzkSegment> &lines_after) {
    const int c1 = pzk_char_size[1];
    char text[64];
    snprintf(text, sizeof text, "%1.4fm", width);
    const int length = pzk_text_width(text, c1);
    const int mid = (ya + yb) / 2;
    int mark_y = mid;
    const int lo = std::min(ya, yb), hi = std::max(ya, yb);
    // The value names its interval of the chain.
    const LabelSubject interval =
        subject_interval({ch->line_x, ya, ch->line_x, yb}, {ch->line_x, ch->from, ch->line_x, ch->to});
    // Over the middle of its interval; a value that would print over a text
    // or stand across a line moves on along the chain, the way it runs.
    const int x = ch->value_x, y = mid + (c1 / 2 * text_bytes(text)) / 2;
    LabelRequest r = conversion_request(text, x, y, interval, ch->line_x, mid);
    LabelSpot spot = place_clear_label(f, r, 0, yb >= ya ? 1 : -1, drawing_label_rule(c1), after.marks);
    const PzkBox cell = pzk_text_box(text, spot.x, spot.y, c1, c1, 90);
    const bool near = !spot.moved || distance_to_box(cell, ch->line_x, mid) <= kLabelReachHeights * c1;
    // A value moved along its line keeps off the other intervals of the
    // chain: half over the next one it takes that one's room.
    const int a = std::min(ch->from, ch->to), b = std::max(ch->from, ch->to);
    const bool overhangs = spot.moved && spot.x == x &&
                           ((lo > a && cell.y0 < lo && cell.y1 > a) || (hi < b && cell.y1 > hi && cell.y0 < b));
    if (off_its_interval(*ch, cell, lo, hi) || overhangs || !near ||
        !label_reads_at(f, r, spot.x, spot.y, spot.moved, after, false, 0) ||
        (spot.moved && !leader_reads(r, spot, ch->line_x, mid))) {
        // Where that leaves it over another interval, over a tick of the
        // chain, far from its own or under a line that stays whole, it takes
        // the first place that reads with no line through it at all, first
        // clear of the dimension lines drawn after it, failing that across
        // one of them (the extension lines of a chain above give way to it),
        // failing that across a dimension line or leader already drawn. Its
        // leader starts on its interval, at the middle or as near it as it
        // reads as a leader.
        DrawnAfter ahead = after;
        ahead.lines.insert(ahead.lines.end(), lines_after.begin(), lines_after.end());
        bool found = false;
        for (int pass = 0; pass < 3 && !found; pass++) {
            for (const ValuePlace &p : width_value_places(*ch, ya, yb, length)) {
                const LabelSpot s{p.x, p.y, p.leader};
                const PzkBox at = pzk_text_box(text, p.x, p.y, c1, c1, 90);
                if (p.leader && distance_to_box(at, ch->line_x, mid) > kLabelReachHeights * c1) continue;
                if (!label_reads_at(f, r, p.x, p.y, p.leader, pass == 0 ? ahead : after, pass < 2, c1 / 10)) continue;
                if (!in_chain_order(*ch, {ch->line_x, ya, ch->line_x, yb}, at)) continue;
                if (p.leader && !leader_start(r, s, ch->line_x, lo, hi, &mark_y)) continue;
                spot = s;
                const int row = ch->row_step != 0 ? (p.x - ch->value_x) / ch->row_step : 0;
                ch->rows = std::max(ch->rows, row);
                found = true;
                break;
            }
        }
    }
    r.mark_y = mark_y;
    write_label(f, r, spot);
    ch->intervals.push_back({ch->line_x, ya, ch->line_x, yb});
    ch->inks.push_back(pzk_text_box(text, spot.x, spot.y, c1, c1, 90));
}
