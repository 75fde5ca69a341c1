// The search for a free place for a label of the wedge figure, over the
// drawing's record of its lines and texts and the lines the figure draws
// later: the places near the point the label names are weighed by the
// length of the leader they need, so that the label stays beside what it
// labels.
#include "wedgecalc/kusabi_label_spot.h"

#include <algorithm>

#include "common/label_review.h"
#include "common/text_ink.h"

namespace {

constexpr int kGridStep = 5;

PzkBox segment_box(const PzkSegment &s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// The corner of the box nearest the line's left side stays on its right.
bool right_of(const PzkSegment &l, const PzkBox &b) {
    const double dx = static_cast<double>(l.x2) - l.x1, dy = static_cast<double>(l.y2) - l.y1;
    const int cx[4] = {b.x0, b.x1, b.x0, b.x1}, cy[4] = {b.y0, b.y0, b.y1, b.y1};
    for (int k = 0; k < 4; k++) {
        if (dx * (cy[k] - l.y1) - dy * (cx[k] - l.x1) <= 0.0) return false;
    }
    return true;
}

}  // namespace

bool find_figure_label_spot(const char *text, int size, int x, int y, const LabelReach &r,
                            const std::vector<PzkSegment> &ahead, int sheet_width, int sheet_height, LabelSpot *spot) {
    const PzkBox b0 = pzk_text_box(text, 0, 0, size, size, 0);
    if (pzk_box_empty(b0)) return false;
    const int reach = r.reach;
    const int gap = size / 8;
    PzkBox bound = {std::max({0, r.within.x0, r.mark_x - reach}), std::max({0, r.within.y0, r.mark_y - reach}),
                    std::min({sheet_width, r.within.x1, r.mark_x + reach}),
                    std::min({sheet_height, r.within.y1, r.mark_y + reach})};
    if (bound.x0 >= bound.x1 || bound.y0 >= bound.y1) return false;
    // What lies near enough to matter, gathered once.
    const PzkBox window = pzk_box_grown(bound, size);
    std::vector<PzkSegment> lines;
    for (const PzkStroke &s : drawing_labels.strokes) {
        const PzkSegment l = {s.x1, s.y1, s.x2, s.y2};
        if (pzk_boxes_meet(segment_box(l), window)) lines.push_back(l);
    }
    for (const PzkSegment &l : ahead) {
        if (pzk_boxes_meet(segment_box(l), window)) lines.push_back(l);
    }
    std::vector<PzkBox> texts;
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_boxes_meet(t.box, window)) texts.push_back(t.box);
    }
    if (!pzk_box_empty(r.avoid)) texts.push_back(r.avoid);
    std::vector<LabelPlace> places = label_places_near(b0, x, y, r.mark_x, r.mark_y, reach, kGridStep, bound);
    LabelPlace p;
    while (next_label_place(&places, &p)) {
        const PzkBox b = pzk_text_box(text, p.x, p.y, size, size, 0);
        if (r.keep_right && !right_of(r.side, b)) continue;
        const PzkBox clear = pzk_box_grown(b, gap);
        const PzkBox apart = pzk_box_lengthened(b, 0, size / 2);
        bool free = true;
        for (const PzkSegment &l : lines) {
            if (pzk_line_crosses(clear, l.x1, l.y1, l.x2, l.y2)) {
                free = false;
                break;
            }
        }
        for (size_t k = 0; free && k < texts.size(); k++) free = !pzk_boxes_cover(apart, texts[k]);
        if (!free) continue;
        *spot = LabelSpot{p.x, p.y, true};
        return true;
    }
    return false;
}
