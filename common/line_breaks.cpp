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

namespace {

// The stretches of a stroke that stand clear of the texts it runs through,
// as parameters along it (0 at its start, 1 at its end), into *keep; false
// when it runs through none and stays whole.
bool clear_stretches(const PzkStroke &s, const std::vector<PzkTextInk> &texts,
                     std::vector<std::pair<double, double>> *keep) {
    keep->clear();
    if (!pzk_line_gives_way(s.line_kind)) return false;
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
        // The head at the arrow's end stays on the last piece and, with two,
        // the one at its start on the first.
        pieces[k] = arrow_piece(pieces[k], k == 0 && s.heads == 2, k + 1 == pieces.size());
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

}  // namespace

PzkStroke arrow_piece(const PzkStroke &piece, bool head_start, bool head_end) {
    PzkStroke p = piece;
    if (head_start && head_end) {
        p.heads = 2;
    } else if (head_start || head_end) {
        if (head_start) {
            std::swap(p.x1, p.x2);
            std::swap(p.y1, p.y2);
        }
        p.heads = 1;
    } else {
        p = PzkStroke{'L', p.x1, p.y1, p.x2, p.y2, 0, 1, 0, 1, 1, piece.line_kind};
    }
    return p;
}

std::vector<std::vector<PzkStroke>> strokes_broken_at_texts(const std::vector<PzkStroke> &strokes,
                                                            const std::vector<PzkTextInk> &texts,
                                                            const std::vector<bool> &dropped, bool *broken) {
    std::vector<std::vector<PzkStroke>> pieces(strokes.size());
    *broken = false;
    for (size_t k = 0; k < strokes.size(); k++) {
        const PzkStroke &s = strokes[k];
        if (k < dropped.size() && dropped[k]) continue;
        std::vector<std::pair<double, double>> keep;
        if (!clear_stretches(s, texts, &keep)) continue;
        pieces[k] = clear_pieces(s, keep, texts);
        *broken = true;
        pieces[k].insert(pieces[k].begin(), s);  // the stroke itself first, to find its line
    }
    return pieces;
}
