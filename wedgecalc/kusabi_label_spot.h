// Where a label of the wedge figure stands when it cannot stay where it is
// asked for: the nearest place within reach of the point it labels, inside
// the part of the figure it belongs to, a little clear of every line of the
// figure (those already written and those still to come) and of its texts.
#pragma once
#include <vector>

#include "common/drawing_labels.h"

// What bounds the places of one label.
struct LabelReach {
    PzkBox within;               // its ink stays inside this box
    int mark_x = 0, mark_y = 0;  // the point it labels
    int reach = 0;               // how far its ink may stand from the mark
    // Its ink stays on the right of this line, looking from its first point
    // to its second (page y down), where `keep_right` is set: the side of a
    // slip line where the angle it makes with the level opens.
    bool keep_right = false;
    PzkSegment side{0, 0, 0, 0};
    PzkBox avoid;  // a text still to come that it keeps off; empty for none
};

// The place for a label of the given text and character size asked for at
// (x, y): of the places on a grid of five units through it whose ink lies
// on the sheet, inside the reach's box and within its reach of the mark,
// the one with the shortest leader (then the shortest move) whose ink,
// grown by an eighth of the size, no line of the drawing nor of `ahead`
// runs through, that covers no text and keeps a one-byte character's room
// from the texts in line with it. False where none is.
bool find_figure_label_spot(const char *text, int size, int x, int y, const LabelReach &r,
                            const std::vector<PzkSegment> &ahead, int sheet_width, int sheet_height, LabelSpot *spot);
