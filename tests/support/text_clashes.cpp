// The scan for texts a reader cannot read and commands off the sheet, over
// the commands the drawing reader parsed: texts over texts or running into
// them, out of the drawing's room, under lines and under marks. The ink of a
// text, the clash of two texts and the marks' reach are measured as the
// drawing writer measures them when it places a label.
#include "support/text_clashes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "common/drawing_file.h"
#include "common/drawing_labels.h"
#include "common/label_reading.h"
#include "platform/shift_jis.h"

namespace {

// A text command with its measured ink. k points into the drawing's commands, so the drawing must
// outlive the Ink and its command list must not change meanwhile.
struct Ink {
    const PzkCommand *k;
    PzkTextInk ink;
};

// Measures the ink of the drawing's texts, in file order; most scans below start from this list.
// Field 3 of a text command is used below as its height and field 4 as its angle.
std::vector<Ink> text_inks(const PzkDrawing &d) {
    std::vector<Ink> inks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind != 'K') continue;
        const std::vector<int> &f = c.fields;
        Ink i{&c, pzk_text_ink(c.text.c_str(), f[0], f[1], f[2], f[3], f[4])};
        // A text whose ink has no width or no height, such as one that prints nothing, is left
        // out, so the scans over this list neither report it nor test others against it.
        if (i.ink.box.x0 < i.ink.box.x1 && i.ink.box.y0 < i.ink.box.y1) inks.push_back(i);
    }
    return inks;
}

// Names a text in a message by its line in the file; the CP932 bytes are turned to UTF-8 so that
// the message can be read.
std::string describe(const PzkCommand &k) {
    return "line " + std::to_string(k.line) + " \"" + cp932_to_utf8(k.text) + "\"";
}

// rfind from position 0 can match at the start alone, so the rest of the string is not searched.
bool starts_with(const std::string &s, const char *head) { return s.rfind(head, 0) == 0; }

std::string point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// A line of weight 3 along page x or y (a unit's slant allowed, as the turn
// of a landscape drawing leaves it): a line of the page frame, title strip
// or title band.
bool frame_line(const PzkCommand &c) {
    const std::vector<int> &f = c.fields;
    return c.kind == 'L' && f[5] == 3 && (std::abs(f[0] - f[2]) <= 1 || std::abs(f[1] - f[3]) <= 1);
}

}  // namespace

// Two passes over the same inks: first each ink box against the sheet, where a box that just
// touches the border still counts as on it, then each pair of texts once. As b runs after a, the
// message names the later text first, as the one written over the other.
std::vector<std::string> pzk_text_clashes(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<Ink> inks = text_inks(d);
    for (const Ink &i : inks) {
        const PzkBox &b = i.ink.box;
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > d.page_width || b.y1 > d.page_height) {
            out.push_back(describe(*i.k) + " off the sheet");
        }
    }
    for (size_t a = 0; a < inks.size(); a++) {
        for (size_t b = a + 1; b < inks.size(); b++) {
            if (pzk_texts_clash(inks[a].ink, inks[b].ink)) {
                out.push_back(describe(*inks[b].k) + " over " + describe(*inks[a].k));
            }
        }
    }
    return out;
}

namespace {

// The pairs of the drawing's texts that read as one by the test, the later
// named first.
std::vector<std::string> texts_reading_as_one(const PzkDrawing &d, bool (*one)(const PzkTextInk &, const PzkTextInk &),
                                              const char *verb) {
    std::vector<std::string> out;
    std::vector<Ink> inks = text_inks(d);
    for (size_t a = 0; a < inks.size(); a++) {
        for (size_t b = a + 1; b < inks.size(); b++) {
            // The verb brings its own blanks on both sides, as the parts are joined with nothing
            // between.
            if (one(inks[a].ink, inks[b].ink)) out.push_back(describe(*inks[b].k) + verb + describe(*inks[a].k));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> pzk_texts_running_together(const PzkDrawing &d) {
    return texts_reading_as_one(d, pzk_texts_run_together, " runs into ");
}

std::vector<std::string> pzk_texts_reading_on(const PzkDrawing &d) {
    return texts_reading_as_one(d, pzk_texts_read_on, " reads on into ");
}

namespace {

// The room of a drawing (pzk_drawing_room), its title's part, and the line
// commands that bound them: the page frame and the strip or band line.
struct Room {
    PzkBox room, title;
    // These point into the drawing's commands; pzk_texts_under_lines tells the bounding lines from
    // the others by comparing these addresses.
    std::vector<const PzkCommand *> lines;
};

// The size line picks the way: a graph has a fixed room, a sheet that is no full page has the
// whole page, and a full page takes its room from its own frame lines. A full page whose first
// four lines are not frame lines gets the fixed table room.
Room room_of(const PzkDrawing &d) {
    Room r;
    if (d.size_line == PZK_GRAPH) {
        r.room = PZK_GRAPH_ROOM;
        return r;
    }
    r.room = PzkBox{0, 0, d.page_width, d.page_height};
    if (d.size_line != PZK_FULL_PAGE) return r;
    std::vector<const PzkCommand *> lines;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == 'L') lines.push_back(&c);
    }
    // The count is tested first, since begin() + 4 is a valid position only with four lines or
    // more.
    if (lines.size() < 4 ||
        !std::all_of(lines.begin(), lines.begin() + 4, [](const PzkCommand *c) { return frame_line(*c); })) {
        r.room = PZK_TABLE_ROOM;
        return r;
    }
    PzkBox &room = r.room;
    // Starts inside out, so that the first frame line's ends replace all four limits and the next
    // three widen them.
    room = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (size_t k = 0; k < 4; k++) {
        const std::vector<int> &f = lines[k]->fields;
        room = {std::min({room.x0, f[0], f[2]}), std::min({room.y0, f[1], f[3]}), std::max({room.x1, f[0], f[2]}),
                std::max({room.y1, f[1], f[3]})};
        r.lines.push_back(lines[k]);
    }
    // A line across the whole frame cuts the title's part off it: the
    // smaller part, on whichever side the turn has put it.
    for (size_t k = 4; k < lines.size(); k++) {
        const std::vector<int> &f = lines[k]->fields;
        if (!frame_line(*lines[k])) continue;
        // An upright line is measured along y and placed by its x, a lying one the other way
        // round; the names below let one test serve both.
        const bool upright = std::abs(f[0] - f[2]) <= 1;
        const int lo = upright ? std::min(f[1], f[3]) : std::min(f[0], f[2]);
        const int hi = upright ? std::max(f[1], f[3]) : std::max(f[0], f[2]);
        const int from = upright ? room.y0 : room.x0, to = upright ? room.y1 : room.x1;
        const int at = upright ? f[0] : f[1];
        const int low_end = upright ? room.x0 : room.y0, high_end = upright ? room.x1 : room.y1;
        // A dividing line has to reach both sides of the frame, give or take a unit, and lie
        // strictly between the other two, which keeps the frame's own sides from cutting it. In a
        // frame of x 100 to 900, y 50 to 650, a line at y 600 from x 100 to 900 passes.
        if (lo > from + 1 || hi < to - 1 || at <= low_end || at >= high_end) continue;
        // Both parts are copied before room is changed below, as room is a reference into the
        // result.
        PzkBox low = room, high = room;
        (upright ? low.x1 : low.y1) = at;
        (upright ? high.x0 : high.y0) = at;
        // With the frame of y 50 to 650 cut at y 600, the low part is 550 deep and the high part
        // 50, so the high part becomes the title's and the low one the room. Equal parts make the
        // high one the title's.
        const bool low_smaller = at - low_end < high_end - at;
        r.title = low_smaller ? low : high;
        room = low_smaller ? high : low;
        r.lines.push_back(lines[k]);
        // The first dividing line settles the room; a later one neither cuts it again nor joins
        // the bounding lines.
        break;
    }
    return r;
}

}  // namespace

// title is written on every call, so it must not be null.
PzkBox pzk_drawing_room(const PzkDrawing &d, PzkBox *title) {
    Room r = room_of(d);
    *title = r.title;
    return r.room;
}

// A text passes if its ink lies in the room, if it is off the sheet (pzk_text_clashes names that),
// or if it is the one text allowed in the title's part.
std::vector<std::string> pzk_texts_outside_room(const PzkDrawing &d) {
    std::vector<std::string> out;
    PzkBox title;
    const PzkBox room = pzk_drawing_room(d, &title);
    bool title_seen = false;
    for (const Ink &i : text_inks(d)) {
        const PzkBox &b = i.ink.box;
        if (pzk_box_inside(b, room)) continue;
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > d.page_width || b.y1 > d.page_height) continue;  // off the sheet
        // The first text in file order that lies wholly in the title's part is taken for the
        // title; a second one there is reported. The width test passes over a title's part that
        // has no extent.
        if (!title_seen && title.x0 < title.x1 && pzk_box_inside(b, title)) {
            title_seen = true;
            continue;
        }
        out.push_back(describe(*i.k) + " outside the room " + point(room.x0, room.y0) + "-" + point(room.x1, room.y1));
    }
    return out;
}

// Collects the triangles and circles once, then tests each text's ink against them in file order.
// The first mark that hits ends the search, so a text gives at most one message however many marks
// lie on it.
std::vector<std::string> pzk_texts_under_marks(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<const PzkCommand *> marks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == 'P' || c.kind == 'A') marks.push_back(&c);
    }
    for (const Ink &i : text_inks(d)) {
        // Such a text is meant to stand on what is drawn, so a mark under it is no finding.
        if (pzk_text_stands_on_lines(d, *i.k)) continue;
        for (const PzkCommand *m : marks) {
            const std::vector<int> &f = m->fields;
            bool under = false;
            if (m->kind == 'P') {
                // A triangle's fields alternate x and y, while the test takes its corners as two
                // arrays.
                const int x[3] = {f[0], f[2], f[4]}, y[3] = {f[1], f[3], f[5]};
                under = pzk_triangle_covers(i.ink.box, x, y);
            } else {
                under = pzk_circle_crosses(i.ink.box, f[0], f[1], f[2]);
            }
            if (!under) continue;
            out.push_back(describe(*i.k) + " under " + m->kind + " line " + std::to_string(m->line));
            break;
        }
    }
    return out;
}

// Picks out the texts that may cross lines and marks: turned by 90 or 270 degrees, in a drawing
// whose name has one of these beginnings, and being a single capital letter or, in the two
// division families, a number. "A" passes in M_MRD and M_BLKDV alike, "12" in M_BLKDV but not in
// M_MRD.
bool pzk_text_stands_on_lines(const PzkDrawing &d, const PzkCommand &k) {
    if (k.kind != 'K' || (k.fields[4] != 90 && k.fields[4] != 270)) return false;
    bool division = starts_with(d.name, "M_BLKDV") || starts_with(d.name, "M_FRKDV");
    bool section = division || starts_with(d.name, "M_MRD") || starts_with(d.name, "M_JSK") ||
                   starts_with(d.name, "M_DSU") || starts_with(d.name, "M_ZHAT") || starts_with(d.name, "M_GZM");
    const std::string &t = k.text;
    // The size is in CP932 bytes, so a full-width letter, which takes two, does not pass.
    if (section && t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') return true;
    // The empty text is ruled out by hand, since all_of holds for an empty range.
    return division && !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Tests each text's ink against the lines and arrows, the room's bounding lines left out, and
// reports the first one that crosses it.
std::vector<std::string> pzk_texts_under_lines(const PzkDrawing &d) {
    std::vector<std::string> out;
    const Room room = room_of(d);
    std::vector<const PzkCommand *> lines;
    for (const PzkCommand &c : d.commands) {
        // A text across the page frame or the title's line is out of its
        // room, and named so.
        if (std::find(room.lines.begin(), room.lines.end(), &c) != room.lines.end()) continue;
        if (c.kind == 'L' || c.kind == 'Y') lines.push_back(&c);
    }
    for (const Ink &i : text_inks(d)) {
        if (pzk_text_stands_on_lines(d, *i.k)) continue;
        for (const PzkCommand *l : lines) {
            const std::vector<int> &f = l->fields;
            if (!pzk_line_crosses(i.ink.box, f[0], f[1], f[2], f[3])) continue;
            out.push_back(describe(*i.k) + " under line " + std::to_string(l->line) + " " + point(f[0], f[1]) + "-" +
                          point(f[2], f[3]));
            break;
        }
    }
    return out;
}

// Judges lines, arrows, triangles and circles by their points. Texts fall to the default branch,
// as pzk_text_clashes judges them by their ink; comments have no points.
std::vector<std::string> pzk_commands_off_sheet(const PzkDrawing &d) {
    std::vector<std::string> out;
    // Takes long so that a circle's centre plus or minus its radius, worked out in long below, is
    // not cut back to int.
    auto on_sheet = [&](long x, long y) { return x >= 0 && y >= 0 && x <= d.page_width && y <= d.page_height; };
    for (const PzkCommand &c : d.commands) {
        const std::vector<int> &f = c.fields;
        std::string where;
        switch (c.kind) {
            case 'L':
            case 'Y':
                if (!on_sheet(f[0], f[1]) || !on_sheet(f[2], f[3])) where = point(f[0], f[1]) + "-" + point(f[2], f[3]);
                break;
            case 'P':
                if (!on_sheet(f[0], f[1]) || !on_sheet(f[2], f[3]) || !on_sheet(f[4], f[5]))
                    where = point(f[0], f[1]) + "-" + point(f[2], f[3]) + "-" + point(f[4], f[5]);
                break;
            case 'A':
                // Two opposite corners of the square around the circle stand for the whole of it:
                // centre (50,200) with radius 60 gives the corner (-10,140), which is off the
                // sheet though the centre is on it.
                if (!on_sheet(static_cast<long>(f[0]) - f[2], static_cast<long>(f[1]) - f[2]) ||
                    !on_sheet(static_cast<long>(f[0]) + f[2], static_cast<long>(f[1]) + f[2]))
                    where = point(f[0], f[1]) + " r " + std::to_string(f[2]);
                break;
            default:
                break;
        }
        if (!where.empty()) out.push_back("line " + std::to_string(c.line) + " " + c.kind + " " + where + " off the sheet");
    }
    return out;
}

// The first pass counts how many commands carry each stroke number, the second reports those that
// share a stroke of the drawing's subject or frame. Two passes are needed because a piece's
// siblings may come later in the file.
std::vector<std::string> pzk_subject_lines_cut(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<int> pieces;
    for (const PzkCommand &c : d.commands) {
        // A stroke of -1 means the notes gave none; it must not be used as an index.
        if ((c.kind != 'L' && c.kind != 'Y') || c.note.stroke < 0) continue;
        if (static_cast<size_t>(c.note.stroke) >= pieces.size()) pieces.resize(c.note.stroke + 1, 0);
        pieces[c.note.stroke]++;
    }
    for (const PzkCommand &c : d.commands) {
        if ((c.kind != 'L' && c.kind != 'Y') || c.note.stroke < 0) continue;
        // Dimension lines and leaders may be broken to make way for texts, so kinds 'D' and 'R'
        // pass. Each piece is reported: a subject line cut in three gives three messages.
        if ((c.note.line_kind == 'S' || c.note.line_kind == 'F') && pieces[c.note.stroke] > 1) {
            const std::vector<int> &f = c.fields;
            out.push_back("line " + std::to_string(c.line) + " " + c.kind + " " + point(f[0], f[1]) + "-" +
                          point(f[2], f[3]) + ": a piece of a line of the subject");
        }
    }
    // A stroke that vanished altogether has no command left to count, so the notes' own list
    // supplies it.
    for (const auto &[kind, stroke] : d.lost) {
        if (kind == 'S' || kind == 'F') out.push_back("stroke " + std::to_string(stroke) + ", a line of the subject, lost");
    }
    return out;
}

// Measures how far a moved label's ink stands from the point it labels, in heights of the text. It
// needs the layout notes: without them moved stays false and nothing is reported.
std::vector<std::string> pzk_labels_far_from_marks(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const Ink &i : text_inks(d)) {
        const PzkNote &n = i.k->note;
        if (!n.moved || n.asked_h <= 0) continue;
        const PzkBox &b = i.ink.box;
        // The gap along one axis is 0 while the point lies within the box's span there, so dx and
        // dy together give the distance to the nearest part of the box. For a box of x 100 to 200,
        // y 50 to 80 and the point (70,10) they are 30 and 40, which makes 50.
        const double dx = n.mark_x < b.x0 ? b.x0 - n.mark_x : (n.mark_x > b.x1 ? n.mark_x - b.x1 : 0);
        const double dy = n.mark_y < b.y0 ? b.y0 - n.mark_y : (n.mark_y > b.y1 ? n.mark_y - b.y1 : 0);
        const double far = std::hypot(dx, dy);
        // The limit is taken from the height asked for, not the one printed, so a label made
        // smaller to fit keeps the same reach.
        if (far <= kLabelReachHeights * n.asked_h) continue;
        char heights[32];
        snprintf(heights, sizeof heights, "%.1f", far / n.asked_h);
        out.push_back(describe(*i.k) + " " + std::to_string(static_cast<long>(far)) + " from the point it labels (" +
                      heights + " heights)");
    }
    return out;
}

// Projects a dimension value's centre and the ends of its interval onto the chain, and reports a
// value that stands beside some other part of the chain than its own.
std::vector<std::string> pzk_values_off_their_interval(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const Ink &i : text_inks(d)) {
        const PzkNote &n = i.k->note;
        if (!n.dimension) continue;
        // Where a point stands along the chain, 0 at its first end, 1 at its
        // second.
        const double cx = n.chain[2] - n.chain[0], cy = n.chain[3] - n.chain[1];
        const double len2 = cx * cx + cy * cy;
        // A chain whose two ends coincide has no direction, and along would divide by zero.
        if (len2 <= 0) continue;
        auto along = [&](double x, double y) { return ((x - n.chain[0]) * cx + (y - n.chain[1]) * cy) / len2; };
        const PzkBox &b = i.ink.box;
        // On a chain from (0,0) to (1000,0), a value centred at x 650 stands at 0.65; with an
        // interval from 200 to 500, that is 0.2 to 0.5, it is reported.
        const double at = along((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0);
        double from = along(n.interval[0], n.interval[1]), to = along(n.interval[2], n.interval[3]);
        // An interval may be noted against the chain's direction.
        if (from > to) std::swap(from, to);
        // A value set beyond either end of the chain is over no other interval, so it passes.
        if (at <= 0 || at >= 1 || (at >= from && at <= to)) continue;
        out.push_back(describe(*i.k) + " over another interval of its chain");
    }
    return out;
}

std::vector<std::string> pzk_texts_twice(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const std::string &r : pzk_repeated_texts(d)) {
        // The place holds no blank but the text may, so the first blank is the parting: "120,45 H
        // = 2" splits at offset 6.
        size_t blank = r.find(' ');
        out.push_back("\"" + cp932_to_utf8(r.substr(blank + 1)) + "\" twice at " + r.substr(0, blank));
    }
    return out;
}

namespace {

// Fits lines and arrows, whose first four fields are their two ends; other commands keep other
// things there.
PzkSegment segment_of(const PzkCommand &c) { return {c.fields[0], c.fields[1], c.fields[2], c.fields[3]}; }

bool names_a_subject(const PzkNote &n) { return n.subject.kind != LABEL_NOTE && n.subject.n > 0; }

// The box a segment spans, grown by m on every side: the quick test of what
// lies near enough to it to be weighed.
PzkBox segment_reach(const PzkSegment &s, int m) {
    return {std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m, std::max(s.x1, s.x2) + m, std::max(s.y1, s.y2) + m};
}

}  // namespace

// Weighs each label that names something against the other texts' subjects. The helper gets the
// label's own ink, height and leader, and of the other text just what it names.
std::vector<std::string> pzk_labels_read_as_other(const PzkDrawing &d) {
    std::vector<std::string> out;
    const std::vector<Ink> inks = text_inks(d);
    for (const Ink &i : inks) {
        const PzkNote &n = i.k->note;
        if (!names_a_subject(n)) continue;
        const bool leader = n.leader_from < n.leader_to;
        // Goes through the commands rather than the inks, so a text left out for want of ink still
        // counts as naming its subject.
        for (const PzkCommand &o : d.commands) {
            if (o.kind != 'K' || &o == i.k) continue;
            if (!label_reads_as_other(i.ink.box, i.k->fields[3], leader, n.subject, o.note.subject)) continue;
            out.push_back(describe(*i.k) + " reads as naming what " + describe(o) + " names");
            break;
        }
    }
    return out;
}

namespace {

// A label's leader: its strokes, and as one segment from the point it
// labels to its end at the label's ink.
struct Leader {
    // Points into the caller's list of inks, which must stay unchanged while the leaders are in
    // use.
    const Ink *label;
    std::vector<const PzkCommand *> strokes;
    PzkSegment whole;
};

// Snaps a leader's end at a label onto the ink's edge it stops within two
// units of, as a truncated end falls short of it.
void end_on_edge(PzkSegment *s, const PzkBox &b) {
    // With an edge at 200, an end at 198 moves to 200 and one at 197 stays. Each axis is snapped
    // by itself, without a look at the other.
    auto snap = [](int v, int edge) { return std::abs(v - edge) <= 2 ? edge : v; };
    s->x2 = snap(snap(s->x2, b.x0), b.x1);
    s->y2 = snap(snap(s->y2, b.y0), b.y1);
}

// The leaders of a drawing's labels: those the notes give, and those a
// family draws itself (leader strokes of no label's, joined end to end into
// one run), each taken for the leader of the text whose ink one free end of
// the run touches, from the run's other end.
std::vector<Leader> leaders_of(const PzkDrawing &d, const std::vector<Ink> &inks) {
    // Built in two steps: the leaders the notes number, then runs of leader strokes no label
    // claims. The sets carry the first step's results over, so that the second takes neither a
    // claimed stroke nor a label already served.
    std::vector<Leader> out;
    std::set<int> noted;
    std::set<const PzkCommand *> leadered;
    for (const Ink &i : inks) {
        const PzkNote &n = i.k->note;
        if (n.leader_from >= n.leader_to) continue;
        // Starts as a segment of no length at the labelled point; the loop below moves its second
        // end.
        Leader l{&i, {}, {n.mark_x, n.mark_y, n.mark_x, n.mark_y}};
        // Below any distance, so the first end looked at is taken even if it lies on the labelled
        // point itself.
        double far = -1.0;
        for (const PzkCommand &c : d.commands) {
            if ((c.kind != 'L' && c.kind != 'Y') || c.note.stroke < n.leader_from || c.note.stroke >= n.leader_to) continue;
            l.strokes.push_back(&c);
            for (int e = 0; e < 4; e += 2) {
                const double dist = std::hypot(c.fields[e] - n.mark_x, c.fields[e + 1] - n.mark_y);
                // The stroke end farthest from the labelled point is taken as the label's end.
                // From (100,100), strokes to (100,180) and on to (160,180) have ends 80 and 100
                // away, so the leader ends at (160,180) and its bend is ignored.
                if (dist > far) far = dist, l.whole.x2 = c.fields[e], l.whole.y2 = c.fields[e + 1];
            }
        }
        for (int k = n.leader_from; k < n.leader_to; k++) noted.insert(k);
        // A label none of whose leader strokes is in the file gets no leader here and stays open
        // to a run in the second step.
        if (l.strokes.empty()) continue;
        end_on_edge(&l.whole, i.ink.box);
        leadered.insert(i.k);
        out.push_back(l);
    }
    // A family's own leader strokes, in runs joined end to end.
    std::vector<const PzkCommand *> own;
    for (const PzkCommand &c : d.commands) {
        if ((c.kind == 'L' || c.kind == 'Y') && c.note.line_kind == 'R' && !noted.count(c.note.stroke)) own.push_back(&c);
    }
    std::vector<bool> taken(own.size(), false);
    // Ends count as joined when they differ by at most a unit on each axis, which allows for
    // rounding.
    auto meets = [](int x, int y, const PzkCommand *c, int e) {
        return std::abs(c->fields[e] - x) <= 1 && std::abs(c->fields[e + 1] - y) <= 1;
    };
    for (size_t a = 0; a < own.size(); a++) {
        if (taken[a]) continue;
        std::vector<const PzkCommand *> run = {own[a]};
        taken[a] = true;
        // Passes over the strokes again until one adds nothing, because a stroke may join the run
        // through another that comes later in the file.
        for (size_t grew = 1; grew;) {
            grew = 0;
            for (size_t b = 0; b < own.size(); b++) {
                if (taken[b]) continue;
                for (const PzkCommand *r : run) {
                    bool joined = false;
                    for (int e = 0; e < 4 && !joined; e += 2)
                        for (int f = 0; f < 4 && !joined; f += 2) joined = meets(r->fields[e], r->fields[e + 1], own[b], f);
                    if (!joined) continue;
                    run.push_back(own[b]);
                    taken[b] = true;
                    grew = 1;
                    // This break is needed for more than speed: push_back may move the run's
                    // storage, and the loop over run must not go on after it.
                    break;
                }
            }
        }
        // The run's free ends: the stroke ends no other stroke of it meets.
        std::vector<std::pair<int, int>> ends;
        for (const PzkCommand *r : run) {
            for (int e = 0; e < 4; e += 2) {
                int met = 0;
                for (const PzkCommand *o : run)
                    for (int f = 0; f < 4; f += 2) met += (o != r && meets(r->fields[e], r->fields[e + 1], o, f)) ? 1 : 0;
                if (met == 0) ends.push_back({r->fields[e], r->fields[e + 1]});
            }
        }
        // A plain path has two free ends. A closed loop has none and a branching run more, and
        // neither shows which end is the label's.
        if (ends.size() != 2) continue;
        const Ink *best = nullptr;
        int at = 0;
        // An end has to come nearer than three units to a text; each better match lowers this bar,
        // so the nearest text wins and a tie leaves the earlier one.
        double best_gap = 3.0;
        for (const Ink &i : inks) {
            if (leadered.count(i.k)) continue;
            for (int e = 0; e < 2; e++) {
                const PzkBox &b = i.ink.box;
                // A text that holds the run's other end is passed over: the leader would start
                // from within its ink.
                if (pzk_point_inside(b, ends[1 - e].first, ends[1 - e].second)) continue;
                const double gap = distance_to_box(b, ends[e].first, ends[e].second);
                const bool inside = pzk_point_inside(b, ends[e].first, ends[e].second);
                if (inside || gap >= best_gap) continue;
                best = &i, at = e, best_gap = gap;
            }
        }
        if (best == nullptr) continue;
        // Turned so that it runs from the labelled point to the label, like the noted ones;
        // end_on_edge and the later checks rely on the second end being the label's.
        Leader l{best, run, {ends[1 - at].first, ends[1 - at].second, ends[at].first, ends[at].second}};
        end_on_edge(&l.whole, best->ink.box);
        out.push_back(l);
    }
    return out;
}

}  // namespace

// Puts four questions to each leader: whether it is long enough, where it meets its label, whether
// it lies along another line, and whether it runs through another text. The first two look at the
// leader as one straight segment, the last two at its strokes. The answers are independent, so one
// leader can give four messages.
std::vector<std::string> pzk_leaders_unreadable(const PzkDrawing &d) {
    std::vector<std::string> out;
    const std::vector<Ink> inks = text_inks(d);
    for (const Leader &l : leaders_of(d, inks)) {
        const PzkCommand &k = *l.label->k;
        const int h = k.fields[3];
        const std::string who = describe(k) + ": its leader ";
        const double len = segment_length(l.whole);
        // The text's printed height is the measure: at height 50, a leader 49 long is reported and
        // one of 50 is not.
        if (len < h) {
            out.push_back(who + std::to_string(static_cast<long>(len)) + " long, under a text height (" +
                          std::to_string(h) + ")");
        }
        if (leader_meets_label_beside(l.whole, l.label->ink.box, k.fields[4])) {
            out.push_back(who + "meets it beside a character");
        }
        // The first line and the first text found over all the strokes are kept, so a bent leader
        // is not reported once for each stroke.
        const PzkCommand *along = nullptr;
        const PzkCommand *through = nullptr;
        for (const PzkCommand *s : l.strokes) {
            const PzkSegment piece = segment_of(*s);
            const PzkBox reach = segment_reach(piece, kPenWidth);
            for (const PzkCommand &c : d.commands) {
                if (along != nullptr) break;
                // The leader's own strokes meet at its bends and must not be weighed against each
                // other.
                if ((c.kind != 'L' && c.kind != 'Y') ||
                    std::find(l.strokes.begin(), l.strokes.end(), &c) != l.strokes.end())
                    continue;
                const PzkSegment line = segment_of(c);
                // A cheap box test that spares the closer one for lines farther off than a pen's
                // width.
                if (!pzk_boxes_meet(reach, segment_reach(line, 0))) continue;
                if (leader_lies_along(piece, line, h)) along = &c;
            }
            for (const Ink &i : inks) {
                if (through != nullptr) break;
                // Its own label is where the leader is meant to end, and a text that stands on
                // lines may be crossed.
                if (i.k == &k || pzk_text_stands_on_lines(d, *i.k)) continue;
                if (pzk_line_crosses(i.ink.box, piece.x1, piece.y1, piece.x2, piece.y2)) through = i.k;
            }
        }
        if (along != nullptr) {
            const std::vector<int> &f = along->fields;
            out.push_back(who + "lies along line " + std::to_string(along->line) + " " + point(f[0], f[1]) + "-" +
                          point(f[2], f[3]));
        }
        if (through != nullptr) out.push_back(who + "runs through " + describe(*through));
    }
    return out;
}

namespace {

// A dimension chain as its values' notes give it: its line from the first
// end to the last, its values, and its ticks (the ends of its intervals)
// as distances along it.
struct Chain {
    PzkSegment line;
    // In the drawing's units, and above zero in each chain that chains_of returns; the helpers
    // below divide by it.
    double length = 0.0;
    std::vector<const Ink *> values;
    std::vector<double> ticks;
};

// Turns the share of the chain into a distance, so that tolerances can be given in drawing units
// whatever the chain's length.
double along_units(const Chain &c, double x, double y) { return along_chain(c.line, x, y) * c.length; }

// How far the point lies across the chain's line.
double across_units(const Chain &c, double x, double y) {
    const double dx = c.line.x2 - c.line.x1, dy = c.line.y2 - c.line.y1;
    // The cross product over the length is the distance from the line, its sign dropped. For a
    // chain from (0,0) to (100,0) and the point (30,7) it is 700 / 100 = 7.
    return std::fabs((x - c.line.x1) * dy - (y - c.line.y1) * dx) / c.length;
}

// The stretch of an interval along its chain, in order.
std::pair<double, double> interval_along(const Chain &c, const PzkNote &n) {
    double a = along_units(c, n.interval[0], n.interval[1]), b = along_units(c, n.interval[2], n.interval[3]);
    if (a > b) std::swap(a, b);
    return {a, b};
}

// Gathers the dimension values into chains by the four numbers of their chain, which must agree
// exactly: the same line noted from its other end makes a second chain. The result follows the
// map's order of these numbers, not the file's.
std::vector<Chain> chains_of(const std::vector<Ink> &inks) {
    std::map<std::vector<int>, Chain> by_line;
    for (const Ink &i : inks) {
        const PzkNote &n = i.k->note;
        if (!n.dimension) continue;
        Chain &c = by_line[std::vector<int>(n.chain, n.chain + 4)];
        c.line = {n.chain[0], n.chain[1], n.chain[2], n.chain[3]};
        c.length = segment_length(c.line);
        c.values.push_back(&i);
    }
    std::vector<Chain> out;
    for (auto &[key, c] : by_line) {
        // Without length there is no direction to measure along, so the chain and its values are
        // dropped.
        if (c.length <= 0.0) continue;
        for (const Ink *v : c.values) {
            const auto [a, b] = interval_along(c, v->k->note);
            for (double t : {a, b}) {
                bool known = false;
                // Neighbouring intervals share an end that rounding may part, so ends within a
                // unit make one tick: intervals 0 to 300 and 301 to 500 give the ticks 0, 300 and
                // 500.
                for (double s : c.ticks) known = known || std::fabs(s - t) <= 1.0;
                if (!known) c.ticks.push_back(t);
            }
        }
        std::sort(c.ticks.begin(), c.ticks.end());
        // Values in their intervals' order.
        std::sort(c.values.begin(), c.values.end(), [&](const Ink *a, const Ink *b) {
            const auto ia = interval_along(c, a->k->note), ib = interval_along(c, b->k->note);
            // The sum of an interval's ends is twice its middle, so this sorts by the middles.
            return ia.first + ia.second < ib.first + ib.second;
        });
        // A chain that gets here has at least one value and one tick, which lets the callers use
        // front() and back() without a test.
        out.push_back(c);
    }
    return out;
}

// True when the line or arrow lies on the chain's line, within a pen's width.
bool on_chain_line(const Chain &c, const PzkCommand &s) {
    const std::vector<int> &f = s.fields;
    // Measures against the chain's line without end, so a stroke beyond the chain's ends passes as
    // well.
    return across_units(c, f[0], f[1]) <= kPenWidth && across_units(c, f[2], f[3]) <= kPenWidth;
}

// True when the line crosses the chain's line at more than 45 degrees and
// passes within a pen's width of the point.
bool across_at(const Chain &c, const PzkCommand &s, double x, double y) {
    const std::vector<int> &f = s.fields;
    const double dx = f[2] - f[0], dy = f[3] - f[1];
    const double cx = c.line.x2 - c.line.x1, cy = c.line.y2 - c.line.y1;
    const double len = std::hypot(dx, dy);
    // The dot product over both lengths is the cosine of the angle between them; above the root of
    // one half the line is within 45 degrees of the chain. The length is tested first, as a line
    // without length would divide by zero.
    if (len <= 0.0 || std::fabs(dx * cx + dy * cy) / (len * c.length) > std::sqrt(0.5)) return false;
    // The place on the line nearest to the point, held between its two ends so that its mere
    // extension does not count.
    const double t = std::max(0.0, std::min(1.0, ((x - f[0]) * dx + (y - f[1]) * dy) / (len * len)));
    return std::hypot(f[0] + t * dx - x, f[1] + t * dy - y) <= kPenWidth;
}

// Turns a distance along the chain back into page coordinates for a message.
std::string chain_point(const Chain &c, double s) {
    const double t = s / c.length;
    return point(static_cast<int>(std::lround(c.line.x1 + t * (c.line.x2 - c.line.x1))),
                 static_cast<int>(std::lround(c.line.y1 + t * (c.line.y2 - c.line.y1))));
}

}  // namespace

// Checks each chain in four steps: its values' intervals against what covers the chain's line, its
// ticks for a line across them, its arrowheads for a tick to end at, and its line for texts that
// do not belong to it. It rests on the notes, which give the chains and the kinds of the strokes.
std::vector<std::string> pzk_chains_broken(const PzkDrawing &d) {
    std::vector<std::string> out;
    const std::vector<Ink> inks = text_inks(d);
    const std::vector<Chain> chains = chains_of(inks);
    for (const Chain &c : chains) {
        const std::string who = describe(*c.values.front()->k) + ": ";
        // What covers the chain's line: its dimension lines and arrows, and
        // the break under each of its values that stands on the line.
        std::vector<std::pair<double, double>> covered;
        std::vector<const PzkCommand *> arrows;
        for (const PzkCommand &s : d.commands) {
            if ((s.kind != 'L' && s.kind != 'Y') || s.note.line_kind != 'D' || !on_chain_line(c, s)) continue;
            double a = along_units(c, s.fields[0], s.fields[1]), b = along_units(c, s.fields[2], s.fields[3]);
            covered.push_back({std::min(a, b), std::max(a, b)});
            // Arrows are kept apart as well, since their heads are checked against the ticks
            // below; field 6 is the number of heads.
            if (s.kind == 'Y' && s.fields[6] > 0) arrows.push_back(&s);
        }
        for (const Ink *v : c.values) {
            const PzkBox &b = v->ink.box;
            const double gap = v->k->fields[3] / 5.0;
            double lo = 1e18, hi = -1e18, near = 1e18;
            bool sides[2] = {false, false};
            for (int k = 0; k < 4; k++) {
                // k goes round the box: (x0,y0), (x1,y0), (x1,y1), (x0,y1). Looking at all four
                // corners makes this hold for a slanted chain too.
                const double x = k % 3 == 0 ? b.x0 : b.x1, y = k < 2 ? b.y0 : b.y1;
                const double s = along_units(c, x, y);
                lo = std::min(lo, s), hi = std::max(hi, s);
                const double dx = c.line.x2 - c.line.x1, dy = c.line.y2 - c.line.y1;
                // The same cross product as in across_units with its sign kept, which tells on
                // which side of the chain the corner lies.
                const double side = (x - c.line.x1) * dy - (y - c.line.y1) * dx;
                sides[side > 0 ? 1 : 0] = true;
                near = std::min(near, across_units(c, x, y));
            }
            // A text with corners on both sides of the line, or nearer to it than the gap, stands
            // on it, and the break it needs counts as covered. At height 50 the gap is 10, so ink
            // from 400 to 600 covers 390 to 610.
            if ((sides[0] && sides[1]) || near <= gap) covered.push_back({lo - gap, hi + gap});
        }
        std::sort(covered.begin(), covered.end());
        for (const Ink *v : c.values) {
            const auto [a, b] = interval_along(c, v->k->note);
            double reach = a;
            for (const auto &[lo, hi] : covered) {
                if (lo > reach + 1.0 && lo < b) break;
                reach = std::max(reach, hi);
            }
            if (reach < b - 1.0) {
                // For the message: the gap ends where the next covering stretch starts, or at the
                // interval's end if none does.
                double next = b;
                for (const auto &[lo, hi] : covered)
                    if (lo > reach + 1.0) next = std::min(next, lo);
                out.push_back(describe(*v->k) + ": its interval's line missing from " + chain_point(c, reach) + " to " +
                              chain_point(c, next));
            }
        }
        for (double t : c.ticks) {
            const double at = t / c.length;
            const double x = c.line.x1 + at * (c.line.x2 - c.line.x1), y = c.line.y1 + at * (c.line.y2 - c.line.y1);
            bool found = false;
            for (const PzkCommand &s : d.commands) {
                // A line of the subject serves as well as an extension line, since a dimension is
                // often taken straight from an edge that is drawn.
                if ((s.kind == 'L' || s.kind == 'Y') && (s.note.line_kind == 'D' || s.note.line_kind == 'S') &&
                    across_at(c, s, x, y)) {
                    found = true;
                    break;
                }
            }
            if (!found) out.push_back(who + "no line across its chain at " + chain_point(c, t));
        }
        // Every arrowhead along the chain within its ticks' span ends at a
        // tick of this chain or of another on the same line.
        std::vector<double> all_ticks;
        for (const Chain &o : chains) {
            // Both ends of the other chain have to lie near this one's line. The chain itself
            // passes, at distance 0, so its own ticks are gathered here too.
            if (across_units(c, o.line.x1, o.line.y1) > kPenWidth || across_units(c, o.line.x2, o.line.y2) > kPenWidth)
                continue;
            for (double t : o.ticks) {
                const double at = t / o.length;
                // Each chain counts from its own first end, so a tick goes by way of the page:
                // with this chain starting at x 0 and the other at x 500, both running right, the
                // other's tick 100 becomes 600.
                all_ticks.push_back(along_units(c, o.line.x1 + at * (o.line.x2 - o.line.x1),
                                                o.line.y1 + at * (o.line.y2 - o.line.y1)));
            }
        }
        for (const PzkCommand *s : arrows) {
            const std::vector<int> &f = s->fields;
            const double a = along_units(c, f[0], f[1]), b = along_units(c, f[2], f[3]);
            // The part of the arrow within the ticks' span. With ticks from 0 to 500, an arrow
            // from 480 to 520 shares 20 and is checked, while one from 500 to 560, pointing in
            // from outside, shares nothing and is passed over.
            if (std::min(std::max(a, b), c.ticks.back()) - std::max(std::min(a, b), c.ticks.front()) <= 2.0) continue;
            for (int head = 0; head < std::min(2, f[6]); head++) {
                // The first head sits at the arrow's second end; a second head, where there is
                // one, sits at its first.
                const double at = head == 0 ? b : a;
                bool tick = false;
                for (double t : all_ticks) tick = tick || std::fabs(t - at) <= 2.0;
                if (!tick)
                    out.push_back(who + "arrow line " + std::to_string(s->line) + " ends at " +
                                  (head == 0 ? point(f[2], f[3]) : point(f[0], f[1])) + ", at no tick");
            }
        }
        // A text that names something else on the chain's line, from its
        // first tick to its last.
        const double t0 = c.ticks.front() / c.length, t1 = c.ticks.back() / c.length;
        const int x0 = static_cast<int>(std::lround(c.line.x1 + t0 * (c.line.x2 - c.line.x1)));
        const int y0 = static_cast<int>(std::lround(c.line.y1 + t0 * (c.line.y2 - c.line.y1)));
        const int x1 = static_cast<int>(std::lround(c.line.x1 + t1 * (c.line.x2 - c.line.x1)));
        const int y1 = static_cast<int>(std::lround(c.line.y1 + t1 * (c.line.y2 - c.line.y1)));
        for (const Ink &i : inks) {
            // Dimension values belong on a chain's line, so labels of an interval are left out,
            // whichever chain they are of.
            if (i.k->note.subject.kind == LABEL_INTERVAL || pzk_text_stands_on_lines(d, *i.k)) continue;
            if (pzk_line_crosses(i.ink.box, x0, y0, x1, y1))
                out.push_back(describe(*i.k) + " on the chain line of " + describe(*c.values.front()->k));
        }
    }
    return out;
}

// Compares each value with the one before it in the order of their intervals, which chains_of has
// set up; a chain with a single value has no pair to compare.
std::vector<std::string> pzk_values_out_of_order(const PzkDrawing &d) {
    std::vector<std::string> out;
    const std::vector<Ink> inks = text_inks(d);
    for (const Chain &c : chains_of(inks)) {
        for (size_t k = 1; k < c.values.size(); k++) {
            const Ink &a = *c.values[k - 1], &b = *c.values[k];
            const PzkNote &na = a.k->note, &nb = b.k->note;
            const PzkSegment ia{na.interval[0], na.interval[1], na.interval[2], na.interval[3]};
            const PzkSegment ib{nb.interval[0], nb.interval[1], nb.interval[2], nb.interval[3]};
            // The smaller of the two heights is handed on as the measure for the pair.
            const int h = std::min(a.k->fields[3], b.k->fields[3]);
            if (values_out_of_order(c.line, ia, a.ink.box, ib, b.ink.box, h))
                out.push_back(describe(*b.k) + " reads before " + describe(*a.k) + " along their chain");
        }
    }
    return out;
}

std::vector<std::string> pzk_values_straddling_ticks(const PzkDrawing &d) {
    std::vector<std::string> out;
    const std::vector<Ink> inks = text_inks(d);
    for (const Chain &c : chains_of(inks)) {
        std::vector<double> ticks;
        // The chain keeps its ticks as distances, while the helper is handed shares of the chain's
        // length.
        for (double t : c.ticks) ticks.push_back(t / c.length);
        for (const Ink *v : c.values) {
            if (value_straddles_tick(c.line, v->ink.box, v->k->fields[3], ticks.data(), static_cast<int>(ticks.size())))
                out.push_back(describe(*v->k) + " over a tick of its chain");
        }
    }
    return out;
}

std::vector<std::string> pzk_texts_too_small(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const Ink &i : text_inks(d)) {
        const int h = i.k->fields[3], asked = i.k->note.asked_h;
        // In whole numbers, a text is reported below seven tenths of the height asked for: asked
        // at 50, a height of 34 fails (340 < 350) and 35 passes. Without notes asked is 0, and a
        // text of positive height passes.
        if (10 * h < 7 * asked)
            out.push_back(describe(*i.k) + " " + std::to_string(h) + " high, asked at " + std::to_string(asked));
    }
    return out;
}

std::vector<std::string> pzk_commands_beyond_format(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const PzkCommand &c : d.commands) {
        for (int v : c.fields) {
            // Both limits take four characters, the minus sign counted.
            if (v >= -999 && v <= 9999) continue;
            out.push_back("line " + std::to_string(c.line) + " " + c.kind + " " + point(c.fields[0], c.fields[1]) + ": " +
                          std::to_string(v) + " beyond the format");
            // One message for a command, at its first field out of range.
            break;
        }
    }
    return out;
}

// The table pairs each scan with the name that pzk_checks_not_yet_required and pzk_check_required
// know it by, so a name changed here must be changed there too. Its order is the order in which
// pzk_drawing_faults reports. It is built at the first call and shared afterwards.
const std::vector<PzkCheck> &pzk_drawing_checks(void) {
    static const std::vector<PzkCheck> checks = {
        {"texts over texts", pzk_text_clashes},
        {"texts running together", pzk_texts_running_together},
        {"texts reading on", pzk_texts_reading_on},
        {"texts outside the room", pzk_texts_outside_room},
        {"texts under lines", pzk_texts_under_lines},
        {"texts under marks", pzk_texts_under_marks},
        {"commands off the sheet", pzk_commands_off_sheet},
        {"lines of the subject cut", pzk_subject_lines_cut},
        {"labels far from their marks", pzk_labels_far_from_marks},
        {"values off their interval", pzk_values_off_their_interval},
        {"texts twice", pzk_texts_twice},
        {"labels read as another's", pzk_labels_read_as_other},
        {"leaders unreadable", pzk_leaders_unreadable},
        {"chains broken", pzk_chains_broken},
        {"values out of order", pzk_values_out_of_order},
        {"values over ticks", pzk_values_straddling_ticks},
        {"texts too small", pzk_texts_too_small},
        {"commands beyond the format", pzk_commands_beyond_format},
    };
    return checks;
}

// What a reader checks of a label against what it names, of its leader, of
// a dimension chain and of a text's size, which the drawing families meet
// only as they move their labels to the one label request; and the typos
// of EveryDrawing.StaysOnItsSheetAfterATypo whose drawings still carry a
// text off the sheet: the dynamic water drawing's note under a check plane typed 149 m up, the
// block-division drawings' piece number 1 of a superstructure moved 18 m,
// and the earth-pressure diagram's piece number and intensity of a wall
// back typed 300 m up.
const std::vector<PzkCheckNotYetRequired> pzk_checks_not_yet_required = {
    {"labels read as another's", nullptr},
    {"leaders unreadable", nullptr},
    {"chains broken", nullptr},
    {"values out of order", nullptr},
    {"values over ticks", nullptr},
    {"texts too small", nullptr},
    {"commands beyond the format", nullptr},
    {"texts reading on", nullptr},
    {"texts over texts", "typo-plane-level-149m"},
    {"texts over texts", "typo-superstructure-x0-18"},
    {"texts over texts", "typo-wall-back-300m"},
};

bool pzk_check_required(const char *check, const std::string &folder) {
    for (const PzkCheckNotYetRequired &n : pzk_checks_not_yet_required) {
        // The names are compared as text, not as pointers. An entry without a folder lifts the
        // check everywhere, one with a folder just there: "texts over texts" is not required for
        // "typo-wall-back-300m" but stays required for other folders not listed with it.
        if (std::string(n.check) == check && (n.folder == nullptr || folder == n.folder)) return false;
    }
    return true;
}

// Runs the required checks and joins their messages in the table's order; an empty result means
// that none of them found anything.
std::vector<std::string> pzk_drawing_faults(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const PzkCheck &c : pzk_drawing_checks()) {
        // The empty folder name matches no entry tied to a folder, so just the checks lifted
        // everywhere are skipped.
        if (!pzk_check_required(c.name, "")) continue;
        for (const std::string &s : c.scan(d)) out.push_back(s);
    }
    return out;
}
