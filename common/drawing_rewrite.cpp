// The drawing written again at its close: the file as first written is read
// back and copied, with the commands the close changed put in place of the
// old ones. The layout notes that the drawing tests read are written from
// the same walk, so they name the commands as they stand in the file.
#include "common/drawing_rewrite.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/drawing_file.h"
#include "common/run_end.h"
#include "platform/text_file.h"

namespace {

// The whole text of a file read back, and where each of its lines starts
// and ends (without the newline).
struct ReadBack {
    std::string text;
    std::vector<std::pair<size_t, size_t>> lines;
};

ReadBack read_back(const char *name) {
    ReadBack r;
    FILE *in = open_text_read(name);
    if (in == nullptr) return r;
    char chunk[1 << 14];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, in)) > 0) r.text.append(chunk, n);
    fclose(in);
    size_t from = 0;
    while (from < r.text.size()) {
        size_t nl = r.text.find('\n', from);
        if (nl == std::string::npos) nl = r.text.size();
        r.lines.push_back({from, nl});
        from = nl + 1;
    }
    return r;
}

// True when the command line (starting at p, its letter) holds the stroke's
// two ends: its first four numbers, each blanks, an optional minus sign and
// digits, as the writer itself printed them.
bool line_holds(const char *p, const PzkStroke &s) {
    p++;
    for (int want : {s.x1, s.y1, s.x2, s.y2}) {
        while (*p == ' ') p++;
        bool minus = *p == '-';
        if (minus) p++;
        if (*p < '0' || *p > '9') return false;
        long long v = 0;
        while (*p >= '0' && *p <= '9' && v <= INT_MAX) v = v * 10 + (*p++ - '0');
        if ((minus ? -v : v) != want) return false;
    }
    return true;
}

char kind_letter(PzkLineKind k) {
    switch (k) {
        case PZK_DIMENSION: return 'D';
        case PZK_LEADER: return 'R';
        case PZK_FRAME: return 'F';
        default: return 'S';
    }
}

// The walk's output: the drawing written again (none when out is null) and
// the layout notes.
struct Output {
    FILE *out = nullptr;
    std::string notes;
    void copy(const ReadBack &b, size_t line) {
        if (out == nullptr) return;
        const std::pair<size_t, size_t> &l = b.lines[line];
        fwrite(b.text.data() + l.first, 1, l.second - l.first, out);
        fputc('\n', out);
    }
    void stroke(const PzkStroke &s, size_t origin) {
        if (out != nullptr) write_stroke(out, s);
        notes += "L ";
        notes += kind_letter(s.line_kind);
        notes += " " + std::to_string(origin) + "\n";
    }
    void strokes(const std::vector<PzkStroke> &all, const std::vector<std::vector<PzkStroke>> &pieces,
                 size_t k) {
        if (pieces[k].empty()) {
            stroke(all[k], k);
            return;
        }
        for (size_t p = 1; p < pieces[k].size(); p++) stroke(pieces[k][p], k);
        if (pieces[k].size() == 1) lost(all[k], k);
    }
    // A stroke the file no longer holds at all: an old leader left out, or
    // a line whose every piece was shorter than a unit.
    void lost(const PzkStroke &s, size_t origin, bool beyond_frame = false) {
        notes += beyond_frame ? "B " : "X ";
        notes += kind_letter(s.line_kind);
        notes += " " + std::to_string(origin) + "\n";
    }
    void text_note(const PzkWrittenText &t) {
        char line[200];
        snprintf(line, sizeof line, "K %d %d %d %d %d %d %d %d %d %d %d %d %d %c %d", t.moved ? 1 : 0, t.mark_x, t.mark_y,
                 t.asked_h, t.dimension ? 1 : 0, t.interval.x1, t.interval.y1, t.interval.x2, t.interval.y2,
                 t.chain.x1, t.chain.y1, t.chain.x2, t.chain.y2, static_cast<char>(t.subject.kind), t.subject.n);
        notes += line;
        for (int k = 0; k < t.subject.n; k++) {
            snprintf(line, sizeof line, " %d %d", t.subject.x[k], t.subject.y[k]);
            notes += line;
        }
        snprintf(line, sizeof line, " %zu %zu\n", t.leader_begin, t.leader_end);
        notes += line;
    }
};

// The strokes added at the close after text or stroke `after` (~k for a
// stroke), each with those added after it in turn (a break mark after a new
// leader).
void write_added(Output *o, const std::vector<PzkStroke> &strokes, const std::vector<std::vector<PzkStroke>> &pieces,
                 const DrawingChanges &changes, long long after) {
    for (size_t a = changes.first_new_stroke; a < strokes.size(); a++) {
        if (changes.new_stroke_after[a - changes.first_new_stroke] != after || changes.stroke_dropped[a]) continue;
        o->strokes(strokes, pieces, a);
        write_added(o, strokes, pieces, changes, ~static_cast<long long>(a));
    }
}

}  // namespace

std::string pzk_layout_name(const std::string &name) { return name + ".layout"; }

DrawingChanges open_drawing_changes(void) {
    DrawingChanges c;
    c.first_new_stroke = drawing_labels.strokes.size();
    c.stroke_dropped.assign(drawing_labels.strokes.size(), false);
    c.beyond_frame.assign(drawing_labels.strokes.size(), false);
    c.mark_dropped.assign(drawing_labels.marks.size(), false);
    c.text_moved.assign(drawing_labels.written.size(), false);
    return c;
}

void add_stroke_after_text(DrawingChanges *c, const PzkStroke &s, size_t j) {
    drawing_labels.strokes.push_back(s);
    c->stroke_dropped.push_back(false);
    c->beyond_frame.push_back(false);
    c->new_stroke_after.push_back(static_cast<long long>(j));
    c->changed = true;
}

void add_stroke_after_stroke(DrawingChanges *c, const PzkStroke &s, size_t k) {
    drawing_labels.strokes.push_back(s);
    c->stroke_dropped.push_back(false);
    c->beyond_frame.push_back(false);
    c->new_stroke_after.push_back(~static_cast<long long>(k));
    c->changed = true;
}

void rewrite_drawing(const std::string &name, const std::vector<PzkStroke> &strokes,
                     const std::vector<std::vector<PzkStroke>> &pieces, const std::vector<PzkWrittenText> &written,
                     const DrawingChanges &review, bool changed) {
    const char *want_notes = getenv("PZK_LAYOUT_NOTES");
    const bool notes = want_notes != nullptr && *want_notes != '\0';
    if (!changed && !notes) return;
    ReadBack back = read_back(name.c_str());
    const size_t count = back.lines.size();
    if (count < 2) return;
    // First the walk alone: the k-th line or arrow command of the file must
    // be the k-th stroke written and the j-th text command the j-th text; a
    // file that does not hold them so (a command written past the writer)
    // is left as it stands.
    size_t k = 0, j = 0, m = 0;
    for (size_t n = 2; n < count; n++) {
        const char *p = back.text.c_str() + back.lines[n].first;
        const char c = back.lines[n].second > back.lines[n].first ? *p : '\0';
        if (c == 'K') {
            if (j++ >= written.size()) return;
            n++;  // its text line, whatever it begins with
        } else if (c == 'L' || c == 'Y') {
            const PzkStroke &as_written = review.as_written.empty() ? strokes[k] : review.as_written[k];
            if (k >= review.first_new_stroke || c != as_written.kind || !line_holds(p, as_written)) return;
            k++;
        } else if (c == 'P' || c == 'A') {
            if (m++ >= review.mark_dropped.size()) return;
        }
    }
    if (k != review.first_new_stroke || j != written.size() || m != review.mark_dropped.size()) return;

    Output o;
    if (changed) o.out = create_text_file(name.c_str());
    o.copy(back, 0);
    o.copy(back, 1);
    k = j = m = 0;
    for (size_t n = 2; n < count; n++) {
        const char *p = back.text.c_str() + back.lines[n].first;
        const char c = back.lines[n].second > back.lines[n].first ? *p : '\0';
        if (c == 'K') {
            const size_t text = j++;
            o.text_note(written[text]);
            if (text < review.text_moved.size() && review.text_moved[text]) {
                if (o.out != nullptr) write_text_record(o.out, written[text]);
                write_added(&o, strokes, pieces, review, static_cast<long long>(text));
            } else {
                o.copy(back, n);
                if (n + 1 < count) o.copy(back, n + 1);
            }
            n++;
        } else if (c == 'L' || c == 'Y') {
            const size_t stroke = k++;
            if (review.stroke_dropped[stroke]) {
                o.lost(strokes[stroke], stroke, review.beyond_frame[stroke]);
            } else {
                o.strokes(strokes, pieces, stroke);
            }
            write_added(&o, strokes, pieces, review, ~static_cast<long long>(stroke));
        } else if (c == 'P' || c == 'A') {
            if (!review.mark_dropped[m++]) o.copy(back, n);
        } else {
            o.copy(back, n);
        }
    }
    if (o.out != nullptr) close_text_file(o.out);
    if (notes) {
        FILE *f = create_text_file(pzk_layout_name(name).c_str());
        fwrite(o.notes.data(), 1, o.notes.size(), f);
        close_text_file(f);
    }
}
