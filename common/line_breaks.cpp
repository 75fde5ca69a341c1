// The break pass at a drawing's end: every line and arrow that runs through a
// text recorded on the drawing is cut where it meets the text's ink (less a
// small gap) and the drawing is written again with the pieces. A drawing
// with no such line is left exactly as written.
#include "common/line_breaks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/drawing_file.h"
#include "common/run_end.h"
#include "platform/text_file.h"

namespace {

// The stretches of a stroke that stand clear of the texts it runs through,
// as parameters along it (0 at its start, 1 at its end), into *keep; false
// when it runs through none and stays whole.
bool clear_stretches(const PzkStroke &s, const std::vector<PzkTextInk> &texts,
                     std::vector<std::pair<double, double>> *keep) {
    keep->clear();
    if (s.frame) return false;
    std::vector<std::pair<double, double>> cut;
    const int lx0 = std::min(s.x1, s.x2), lx1 = std::max(s.x1, s.x2);
    const int ly0 = std::min(s.y1, s.y2), ly1 = std::max(s.y1, s.y2);
    for (const PzkTextInk &t : texts) {
        // Most texts lie well away from a given line: its extent alone
        // tells them apart before the line is clipped to the text.
        if (lx1 <= t.box.x0 || lx0 >= t.box.x1 || ly1 <= t.box.y0 || ly0 >= t.box.y1) continue;
        if (t.on_lines || !pzk_line_crosses(t.box, s.x1, s.y1, s.x2, s.y2)) continue;
        int gap = std::max(kLineBreakLeastGap, t.h / kLineBreakGapPerHeight);
        PzkBox clear = pzk_box_grown(t.box, gap);
        double t0, t1;
        if (pzk_clip_line(clear, s.x1, s.y1, s.x2, s.y2, &t0, &t1)) cut.push_back({t0, t1});
    }
    if (cut.empty()) return false;
    std::sort(cut.begin(), cut.end());
    double from = 0.0;
    for (const auto &[t0, t1] : cut) {
        if (t0 > from) keep->push_back({from, t0});
        from = std::max(from, t1);
    }
    if (from < 1.0) keep->push_back({from, 1.0});
    return true;
}

// The pieces of a stroke broken at the texts it runs through, as the
// commands that replace it. A piece keeps the stroke's own layout; of an
// arrow, the first and last pieces keep the heads that stood at its ends
// (each piece drawn toward its head), the pieces between are thin solid
// lines.
std::vector<PzkStroke> broken_pieces(const PzkStroke &s, const std::vector<std::pair<double, double>> &keep) {
    auto at = [&](double t, int *x, int *y) {
        if (t <= 0.0) {
            *x = s.x1;
            *y = s.y1;
        } else if (t >= 1.0) {
            *x = s.x2;
            *y = s.y2;
        } else {
            *x = static_cast<int>(std::lround(s.x1 + (static_cast<double>(s.x2) - s.x1) * t));
            *y = static_cast<int>(std::lround(s.y1 + (static_cast<double>(s.y2) - s.y1) * t));
        }
    };
    std::vector<PzkStroke> pieces;
    for (const auto &[t0, t1] : keep) {
        PzkStroke p = s;
        at(t0, &p.x1, &p.y1);
        at(t1, &p.x2, &p.y2);
        if (std::hypot(static_cast<double>(p.x2) - p.x1, static_cast<double>(p.y2) - p.y1) < 1.0) continue;
        pieces.push_back(p);
    }
    if (s.kind != 'Y') return pieces;
    for (size_t k = 0; k < pieces.size(); k++) {
        PzkStroke &p = pieces[k];
        bool head_end = k + 1 == pieces.size();           // the head at the arrow's end
        bool head_start = k == 0 && s.heads == 2;         // and, with two, the one at its start
        if (head_end && head_start) continue;             // one piece: both heads stay
        if (head_end || head_start) {
            if (head_start) {
                std::swap(p.x1, p.x2);
                std::swap(p.y1, p.y2);
            }
            p.heads = 1;
        } else {
            p = PzkStroke{'L', p.x1, p.y1, p.x2, p.y2, 0, 1, 0, 1, 1};
        }
    }
    return pieces;
}

// The pieces of a stroke broken at the texts it runs through, each piece
// itself clear of every text: a piece's ends are whole units, and rounding
// them can tilt it onto the corner of a text the stroke passed just clear
// of; such a piece is broken again (a few times at most: each round only
// shortens pieces).
std::vector<PzkStroke> clear_pieces(const PzkStroke &s, const std::vector<std::pair<double, double>> &keep,
                                    const std::vector<PzkTextInk> &texts, int depth = 0) {
    std::vector<PzkStroke> out;
    for (const PzkStroke &p : broken_pieces(s, keep)) {
        std::vector<std::pair<double, double>> again;
        if (depth < 3 && clear_stretches(p, texts, &again)) {
            std::vector<PzkStroke> sub = clear_pieces(p, again, texts, depth + 1);
            out.insert(out.end(), sub.begin(), sub.end());
        } else {
            out.push_back(p);
        }
    }
    return out;
}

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

}  // namespace

std::vector<std::vector<PzkStroke>> strokes_broken_at_texts(const std::vector<PzkStroke> &strokes,
                                                            const std::vector<PzkTextInk> &texts, bool *broken) {
    std::vector<std::vector<PzkStroke>> pieces(strokes.size());
    *broken = false;
    for (size_t k = 0; k < strokes.size(); k++) {
        const PzkStroke &s = strokes[k];
        std::vector<std::pair<double, double>> keep;
        if (!clear_stretches(s, texts, &keep)) continue;
        pieces[k] = clear_pieces(s, keep, texts);
        *broken = true;
        pieces[k].insert(pieces[k].begin(), s);  // the stroke itself first, to find its line
    }
    return pieces;
}

void rewrite_broken_strokes(const std::string &name, const std::vector<PzkStroke> &strokes,
                            const std::vector<std::vector<PzkStroke>> &pieces) {
    ReadBack back = read_back(name.c_str());
    const size_t count = back.lines.size();
    // The k-th line or arrow command of the file is the k-th stroke written;
    // a file that does not hold them so (a command written past the writer)
    // is left as it stands.
    std::vector<size_t> at(strokes.size());
    size_t k = 0;
    for (size_t n = 2; n < count; n++) {
        const char *p = back.text.c_str() + back.lines[n].first;
        char c = back.lines[n].second > back.lines[n].first ? *p : '\0';
        if (c == 'K') {
            n++;  // its text line, whatever it begins with
        } else if (c == 'L' || c == 'Y') {
            if (k >= strokes.size() || c != strokes[k].kind || !line_holds(p, strokes[k])) return;
            at[k++] = n;
        }
    }
    if (k != strokes.size()) return;
    // The file as read, but for the broken commands: the text between two
    // of them goes over in one piece.
    FILE *out = create_text_file(name.c_str());
    size_t from = 0;
    for (size_t j = 0; j < strokes.size(); j++) {
        if (pieces[j].empty()) continue;
        const std::pair<size_t, size_t> &l = back.lines[at[j]];
        fwrite(back.text.data() + from, 1, l.first - from, out);
        for (size_t p = 1; p < pieces[j].size(); p++) {
            const PzkStroke &piece = pieces[j][p];
            write_stroke(out, piece);
        }
        from = std::min(l.second + 1, back.text.size());
    }
    fwrite(back.text.data() + from, 1, back.text.size() - from, out);
    close_text_file(out);
}
