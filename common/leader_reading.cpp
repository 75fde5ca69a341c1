// Whether a label's leader reads: the texts it runs through and the lines it
// lies along, found through the drawing's index.
#include "common/leader_reading.h"

#include <algorithm>
#include <cstdint>

// Decides whether a leader reads by building its segment and testing it against the strokes, then
// the texts, that the drawing's index finds near it. The first stroke it lies along ends the
// search with -1, so a count of texts is returned only when no such stroke was found.
int label_leader_crossings(const PzkBox &b, int angle, int h, int mark_x, int mark_y,
                           const std::vector<PzkTextInk> *ahead) {
    if (!label_needs_leader(b, angle, h, mark_x, mark_y)) return 0;
    const PzkSegment l = leader_to_label(b, angle, mark_x, mark_y);
    // Grown by the pen width on each side, so that a level or upright leader still gives a box
    // with some breadth.
    const PzkBox reach = {std::min(l.x1, l.x2) - kPenWidth, std::min(l.y1, l.y2) - kPenWidth,
                          std::max(l.x1, l.x2) + kPenWidth, std::max(l.y1, l.y2) + kPenWidth};
    std::vector<uint32_t> near;
    drawing_strokes_near(reach, &near);
    for (uint32_t k : near) {
        const PzkStroke &st = drawing_labels.strokes[k];
        if (leader_lies_along(l, {st.x1, st.y1, st.x2, st.y2}, h)) return -1;
    }
    int n = 0;
    auto crosses = [&](const PzkBox &t) { return !pzk_point_inside(t, l.x1, l.y1) && pzk_line_crosses(t, l.x1, l.y1, l.x2, l.y2); };
    // The vector now takes places among the texts, so the stroke loop must be done with it first.
    drawing_texts_near(reach, &near);
    for (uint32_t k : near) {
        if (crosses(drawing_labels.texts[k].box)) n++;
    }
    // Tested one by one, without the index; a text also recorded on the drawing would count twice.
    if (ahead != nullptr) {
        for (const PzkTextInk &t : *ahead) {
            if (crosses(t.box)) n++;
        }
    }
    return n;
}

bool leader_reads(const LabelRequest &r, const PzkBox &b, const std::vector<PzkTextInk> *ahead) {
    // Compared with 0 exactly, so that -1 fails as a crossing does.
    return label_leader_crossings(b, r.angle, r.h, r.mark_x, r.mark_y, ahead) == 0;
}
