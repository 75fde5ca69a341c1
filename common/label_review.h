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

// What the review changed in the drawing's record: the texts it moved (at
// their new place and size in drawing_labels.written, their ink in
// drawing_labels.texts), the strokes of their old leaders, left out, and
// the new leaders, added at the end of drawing_labels.strokes, each with
// the text it follows in the file.
struct LabelReview {
    std::vector<bool> text_moved;       // by text, in file order
    std::vector<bool> stroke_dropped;   // by stroke, the new leaders included
    size_t first_new_stroke = 0;        // the strokes from here on are new leaders
    std::vector<size_t> new_stroke_text;  // for each new leader, the text it follows
    std::vector<size_t> long_leaders;   // texts that found no place within their reach
    bool changed = false;
};

// Reviews the labels of the drawing being closed, moving each one that must
// move. A label that stands on lines by design is left where it is.
LabelReview review_drawing_labels(void);

// The farthest a text's ink stands from the point (x, y): 0 where the point
// lies within it.
double distance_to_box(const PzkBox &b, double x, double y);
