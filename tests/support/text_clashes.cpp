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

#include "common/drawing_file.h"
#include "common/drawing_labels.h"
#include "platform/shift_jis.h"

namespace {

struct Ink {
    const PzkCommand *k;
    PzkTextInk ink;
};

std::vector<Ink> text_inks(const PzkDrawing &d) {
    std::vector<Ink> inks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind != 'K') continue;
        const std::vector<int> &f = c.fields;
        Ink i{&c, pzk_text_ink(c.text.c_str(), f[0], f[1], f[2], f[3], f[4])};
        if (i.ink.box.x0 < i.ink.box.x1 && i.ink.box.y0 < i.ink.box.y1) inks.push_back(i);
    }
    return inks;
}

std::string describe(const PzkCommand &k) {
    return "line " + std::to_string(k.line) + " \"" + cp932_to_utf8(k.text) + "\"";
}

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

std::vector<std::string> pzk_texts_running_together(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<Ink> inks = text_inks(d);
    for (size_t a = 0; a < inks.size(); a++) {
        for (size_t b = a + 1; b < inks.size(); b++) {
            if (pzk_texts_run_together(inks[a].ink, inks[b].ink)) {
                out.push_back(describe(*inks[b].k) + " runs into " + describe(*inks[a].k));
            }
        }
    }
    return out;
}

namespace {

// The room of a drawing (pzk_drawing_room), its title's part, and the line
// commands that bound them: the page frame and the strip or band line.
struct Room {
    PzkBox room, title;
    std::vector<const PzkCommand *> lines;
};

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
    if (lines.size() < 4 ||
        !std::all_of(lines.begin(), lines.begin() + 4, [](const PzkCommand *c) { return frame_line(*c); })) {
        r.room = PZK_TABLE_ROOM;
        return r;
    }
    PzkBox &room = r.room;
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
        const bool upright = std::abs(f[0] - f[2]) <= 1;
        const int lo = upright ? std::min(f[1], f[3]) : std::min(f[0], f[2]);
        const int hi = upright ? std::max(f[1], f[3]) : std::max(f[0], f[2]);
        const int from = upright ? room.y0 : room.x0, to = upright ? room.y1 : room.x1;
        const int at = upright ? f[0] : f[1];
        const int low_end = upright ? room.x0 : room.y0, high_end = upright ? room.x1 : room.y1;
        if (lo > from + 1 || hi < to - 1 || at <= low_end || at >= high_end) continue;
        PzkBox low = room, high = room;
        (upright ? low.x1 : low.y1) = at;
        (upright ? high.x0 : high.y0) = at;
        const bool low_smaller = at - low_end < high_end - at;
        r.title = low_smaller ? low : high;
        room = low_smaller ? high : low;
        r.lines.push_back(lines[k]);
        break;
    }
    return r;
}

}  // namespace

PzkBox pzk_drawing_room(const PzkDrawing &d, PzkBox *title) {
    Room r = room_of(d);
    *title = r.title;
    return r.room;
}

std::vector<std::string> pzk_texts_outside_room(const PzkDrawing &d) {
    std::vector<std::string> out;
    PzkBox title;
    const PzkBox room = pzk_drawing_room(d, &title);
    bool title_seen = false;
    for (const Ink &i : text_inks(d)) {
        const PzkBox &b = i.ink.box;
        if (pzk_box_inside(b, room)) continue;
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > d.page_width || b.y1 > d.page_height) continue;  // off the sheet
        if (!title_seen && title.x0 < title.x1 && pzk_box_inside(b, title)) {
            title_seen = true;
            continue;
        }
        out.push_back(describe(*i.k) + " outside the room " + point(room.x0, room.y0) + "-" + point(room.x1, room.y1));
    }
    return out;
}

std::vector<std::string> pzk_texts_under_marks(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<const PzkCommand *> marks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == 'P' || c.kind == 'A') marks.push_back(&c);
    }
    for (const Ink &i : text_inks(d)) {
        if (pzk_text_stands_on_lines(d, *i.k)) continue;
        for (const PzkCommand *m : marks) {
            const std::vector<int> &f = m->fields;
            bool under = false;
            if (m->kind == 'P') {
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

bool pzk_text_stands_on_lines(const PzkDrawing &d, const PzkCommand &k) {
    if (k.kind != 'K' || (k.fields[4] != 90 && k.fields[4] != 270)) return false;
    bool division = starts_with(d.name, "M_BLKDV") || starts_with(d.name, "M_FRKDV");
    bool section = division || starts_with(d.name, "M_MRD") || starts_with(d.name, "M_JSK") ||
                   starts_with(d.name, "M_DSU") || starts_with(d.name, "M_ZHAT") || starts_with(d.name, "M_GZM");
    const std::string &t = k.text;
    if (section && t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') return true;
    return division && !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

std::vector<std::string> pzk_commands_off_sheet(const PzkDrawing &d) {
    std::vector<std::string> out;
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

std::vector<std::string> pzk_subject_lines_cut(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<int> pieces;
    for (const PzkCommand &c : d.commands) {
        if ((c.kind != 'L' && c.kind != 'Y') || c.note.stroke < 0) continue;
        if (static_cast<size_t>(c.note.stroke) >= pieces.size()) pieces.resize(c.note.stroke + 1, 0);
        pieces[c.note.stroke]++;
    }
    for (const PzkCommand &c : d.commands) {
        if ((c.kind != 'L' && c.kind != 'Y') || c.note.stroke < 0) continue;
        if ((c.note.line_kind == 'S' || c.note.line_kind == 'F') && pieces[c.note.stroke] > 1) {
            const std::vector<int> &f = c.fields;
            out.push_back("line " + std::to_string(c.line) + " " + c.kind + " " + point(f[0], f[1]) + "-" +
                          point(f[2], f[3]) + ": a piece of a line of the subject");
        }
    }
    for (const auto &[kind, stroke] : d.lost) {
        if (kind == 'S' || kind == 'F') out.push_back("stroke " + std::to_string(stroke) + ", a line of the subject, lost");
    }
    return out;
}

std::vector<std::string> pzk_labels_far_from_marks(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const Ink &i : text_inks(d)) {
        const PzkNote &n = i.k->note;
        if (!n.moved || n.asked_h <= 0) continue;
        const PzkBox &b = i.ink.box;
        const double dx = n.mark_x < b.x0 ? b.x0 - n.mark_x : (n.mark_x > b.x1 ? n.mark_x - b.x1 : 0);
        const double dy = n.mark_y < b.y0 ? b.y0 - n.mark_y : (n.mark_y > b.y1 ? n.mark_y - b.y1 : 0);
        const double far = std::hypot(dx, dy);
        if (far <= kLabelReachHeights * n.asked_h) continue;
        char heights[32];
        snprintf(heights, sizeof heights, "%.1f", far / n.asked_h);
        out.push_back(describe(*i.k) + " " + std::to_string(static_cast<long>(far)) + " from the point it labels (" +
                      heights + " heights)");
    }
    return out;
}

std::vector<std::string> pzk_values_off_their_interval(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const Ink &i : text_inks(d)) {
        const PzkNote &n = i.k->note;
        if (!n.dimension) continue;
        // Where a point stands along the chain, 0 at its first end, 1 at its
        // second.
        const double cx = n.chain[2] - n.chain[0], cy = n.chain[3] - n.chain[1];
        const double len2 = cx * cx + cy * cy;
        if (len2 <= 0) continue;
        auto along = [&](double x, double y) { return ((x - n.chain[0]) * cx + (y - n.chain[1]) * cy) / len2; };
        const PzkBox &b = i.ink.box;
        const double at = along((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0);
        double from = along(n.interval[0], n.interval[1]), to = along(n.interval[2], n.interval[3]);
        if (from > to) std::swap(from, to);
        if (at <= 0 || at >= 1 || (at >= from && at <= to)) continue;
        out.push_back(describe(*i.k) + " over another interval of its chain");
    }
    return out;
}

std::vector<std::string> pzk_drawing_faults(const PzkDrawing &d) {
    std::vector<std::string> out = pzk_text_clashes(d);
    for (const std::string &s : pzk_texts_running_together(d)) out.push_back(s);
    for (const std::string &s : pzk_texts_outside_room(d)) out.push_back(s);
    for (const std::string &s : pzk_texts_under_lines(d)) out.push_back(s);
    for (const std::string &s : pzk_texts_under_marks(d)) out.push_back(s);
    for (const std::string &s : pzk_commands_off_sheet(d)) out.push_back(s);
    for (const std::string &s : pzk_subject_lines_cut(d)) out.push_back(s);
    for (const std::string &s : pzk_labels_far_from_marks(d)) out.push_back(s);
    for (const std::string &s : pzk_values_off_their_interval(d)) out.push_back(s);
    for (const std::string &r : pzk_repeated_texts(d)) {
        size_t blank = r.find(' ');
        out.push_back("\"" + cp932_to_utf8(r.substr(blank + 1)) + "\" twice at " + r.substr(0, blank));
    }
    return out;
}
