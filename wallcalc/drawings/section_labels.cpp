// Labels of the section drawings that stand among lines (dimension ticks,
// soil boundaries, the ground line and its load): the rule they are placed
// by, whose moved label also keeps off the lines the drawing names, those it
// draws after the label included, and inside the page frame. A column of
// labels pushed apart along the page is held inside the frame.
#include <algorithm>

#include "common/drawing_file.h"
#include "wallcalc/drawings/section_drawing.h"

LabelRule section_label_rule(int c, const std::vector<PzkSegment> *lines, const PzkBox &room) {
    LabelRule rule;
    rule.glyph_area = true;
    rule.spacing = c / 2;
    rule.lines = lines;
    rule.room = room;
    // Past as many steps as the frame is long no place lies inside the room;
    // the walk tries one more.
    rule.steps = (PZK_LABEL_ROOM.x1 + PZK_LABEL_ROOM.y1) / c + 2;
    return rule;
}

void write_label_among(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                       std::vector<PzkSegment> *lines) {
    write_label(f, text, spot, w, h, angle, mark_x, mark_y);
    if (spot.moved && lines != nullptr) lines->push_back(label_leader(text, spot, w, h, angle, mark_x, mark_y));
}

void hold_column_in_frame(int *at, const int *gap, int n, int lowest, int highest) {
    if (n <= 0 || at[n - 1] <= lowest) return;
    at[n - 1] = lowest;
    for (int i = n - 2; i >= 0; i--) at[i] = std::min(at[i], at[i + 1] - gap[i]);
    if (at[0] >= highest) return;
    // More labels than the frame holds apart: spread evenly from the top.
    const int span = lowest - highest;
    for (int i = 0; i < n; i++) at[i] = n == 1 ? lowest : highest + static_cast<int>(static_cast<long long>(span) * i / (n - 1));
}
