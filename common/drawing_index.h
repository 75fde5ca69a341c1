// Where the texts, lines and marks of the drawing being written stand: a
// grid of cells over its sheet, each listing what reaches into it. A label's
// search weighs a place against what lies near it, found through the grid,
// instead of walking every text, line and mark of the drawing for every
// place it tries; a crowded drawing then costs what its crowding costs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/text_ink.h"

struct DrawingIndex {
    int cell = 256;                  // the side of a cell in page units
    int columns = 0, rows = 0;       // cells across the sheet; what lies beyond goes to the edge cells
    std::vector<std::vector<uint32_t>> texts, strokes, marks, subjects;  // by cell: the items reaching into it
    std::vector<uint32_t> text_seen, stroke_seen, mark_seen, subject_seen;  // by item: the query that last found it
    uint32_t query = 0;
};

// Opens the grid afresh for a sheet of width by height page units.
void open_drawing_index(DrawingIndex *ix, int width, int height);
// Enters item k (its place in the drawing's texts, strokes or marks) over
// the box it spans; a stroke over the cells its line runs through.
void index_text(DrawingIndex *ix, size_t k, const PzkBox &b);
void index_stroke(DrawingIndex *ix, size_t k, int x1, int y1, int x2, int y2);
void index_mark(DrawingIndex *ix, size_t k, const PzkBox &b);
// Enters thing k a label could name over the box it spans.
void index_subject(DrawingIndex *ix, size_t k, const PzkBox &b);
// Takes text k out of the cells of its old box (a text moved at the close).
void unindex_text(DrawingIndex *ix, size_t k, const PzkBox &b);

// The texts, strokes and marks that may reach into the box (each once, in
// no particular order): what lies in the cells the box meets. The caller
// makes its own exact test.
void texts_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out);
void strokes_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out);
void marks_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out);
void subjects_near(DrawingIndex *ix, const PzkBox &b, std::vector<uint32_t> *out);
