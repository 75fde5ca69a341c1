// Where a label of the wedge figure stands when it cannot stay where it is
// asked for: the nearest place within reach of the point it labels, inside
// the part of the figure it belongs to, a little clear of every line of the
// figure (those already written and those still to come) and of its texts,
// read as naming its own subject, with a leader that crosses no line of what
// the figure shows and no text.
#pragma once
#include <vector>

#include "common/drawing_index.h"
#include "common/drawing_labels.h"

// The lines of what the figure shows that are known before they are written
// (the ground, the load blocks, the slip line, the water line), with an
// index of where they stand, so that a label keeps off them too.
// A label written just before its own extension line (the level a virtual
// back's angle is read from) keeps off that line as well: `extra`, weighed
// without the index.
struct FigureAhead {
    std::vector<PzkSegment> lines;
    DrawingIndex index;
    std::vector<PzkSegment> extra;
};
// Indexes the lines gathered in `ahead` over a sheet of the given size.
void index_figure_ahead(FigureAhead *ahead, int sheet_width, int sheet_height);
// True when a line still to come runs through the box.
bool ahead_line_crosses(const FigureAhead &ahead, const PzkBox &b);

// What bounds the places of one label.
struct LabelReach {
    PzkBox within;               // its ink stays inside this box
    int reach = 0;               // how far its ink may stand from its mark
    // Its ink stays on the right of this line, looking from its first point
    // to its second (page y down), where `keep_right` is set: the side of a
    // slip line where the angle it makes with the level opens.
    bool keep_right = false;
    PzkSegment side{0, 0, 0, 0};
    PzkBox avoid;  // a text still to come that it keeps off; empty for none
    // Within this distance of its mark the label stands by it without a
    // leader (the slip angle beside the heel): no leader is weighed there.
    int bare = 0;
};

// True when the leader of the label of request r standing at `ink` (where
// it needs one: a text height or more from its mark) lies along no line of
// the figure, written or to come, runs through no text but those over its
// mark, and crosses no line of what the figure shows but those through its
// mark.
bool figure_leader_is_clear(const LabelRequest &r, const PzkBox &ink, const FigureAhead &ahead);

// The place for the label of request r (its text, its character size r.h,
// its subject and mark) asked for at (r.x, r.y): of the places on a grid of
// five units through it whose ink lies on the sheet, inside the reach's box
// and within its reach of the mark, the one with the shortest leader (then
// the shortest move) whose ink, grown by an eighth of the size, no line of
// the drawing nor of `ahead` runs through, that covers no text and keeps
// half a character's room from the texts in line with it, that reads as
// naming its own subject, and whose leader is clear (figure_leader_is_clear);
// without `read`, of the first hundred that are free of the lines and
// texts, the first that reads as naming its own subject with a clear
// leader, else one whose leader only crosses lines of what the figure
// shows, else the first whose leader runs through no text, else the first.
// False where none is.
bool find_figure_label_spot(const LabelRequest &r, const LabelReach &reach, const FigureAhead &ahead,
                            int sheet_width, int sheet_height, LabelSpot *spot, bool read = true);
