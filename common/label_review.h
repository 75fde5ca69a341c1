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

// The farthest a text's ink stands from the point (x, y): 0 where the point
// lies within it.
double distance_to_box(const PzkBox &b, double x, double y);

// True when a dimension value with its ink at b stands over another
// interval of its chain: its centre lies along the chain, but off its own
// interval. Beyond the chain's ends, on their extensions, it may stand.
bool value_strays_from_interval(const PzkSegment &interval, const PzkSegment &chain, const PzkBox &b);
