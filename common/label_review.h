// The last look at a drawing's labels before it closes, with every line,
// mark and text of the drawing known: a label that a line of the subject
// runs through, that a mark or another text hides, that stands too far from
// what it labels, outside the part of the page it belongs in, or (a
// dimension value) over another interval of its chain, moves to the nearest
// place where none of that holds.
#pragma once
#include <cstddef>
#include <vector>

#include "common/drawing_labels.h"
#include "common/drawing_rewrite.h"

// Reviews the labels of the drawing being closed, moving each one that must
// move (at its new place and size in drawing_labels.written, its ink in
// drawing_labels.texts, its old leader dropped and its new one added after
// it). A label that stands on lines by design is left where it is.
void review_drawing_labels(DrawingChanges *changes);


// A place a label may take near the point it labels: its anchor, and what
// taking it costs (the leader's length from that point, plus a quarter of
// how far the label moves from where it stands).
struct LabelPlace {
    double cost;
    int x, y;
};
// The places on a grid of `step` through (x, y), where a label whose ink at
// anchor (0, 0) is b0 stands now, whose ink lies within `bound` and within
// `reach` of (mark_x, mark_y): kept as a heap, so that next_label_place
// hands them out cheapest first (the first free one is mostly near the
// top, and sorting them all would cost more than the search).
std::vector<LabelPlace> label_places_near(const PzkBox &b0, int x, int y, int mark_x, int mark_y, int reach, int step,
                                          const PzkBox &bound);
// The cheapest place left, taken from the heap; false when none is.
bool next_label_place(std::vector<LabelPlace> *places, LabelPlace *p);

