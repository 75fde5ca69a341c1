// Where the pieces of a block-division drawing cover the page: a grid of
// small cells, each marked where it lies wholly inside a piece and where a
// piece's extent reaches into it, each mark summed so that whether a box
// holds or meets such a cell is known at once. A piece number that looks
// for a place outside the blocks passes over the places deep inside them
// and takes those far from every piece by it, and measures its distance to
// the pieces near only at the others.
#pragma once
#include <vector>

#include "common/label_reading.h"

struct PieceCover {
    int x0 = 0, y0 = 0;       // the page point of the grid's first corner
    int cell = 1;             // the side of a cell in page units
    int columns = 0, rows = 0;
    // (columns + 1) by (rows + 1): the cells below and left of each corner
    // wholly inside a piece, and those a piece's extent reaches into.
    std::vector<int> inner, reached;
};

// The cover of the pieces (subjects with at least three corners, each a
// convex polygon) on a grid of `cell`.
PieceCover cover_pieces(const std::vector<const LabelSubject *> &pieces, int cell);
// True when a cell wholly inside a piece lies wholly inside the box: the
// box then shares area with that piece.
bool box_covers_a_piece(const PieceCover &c, const PzkBox &b);
// True when no piece's extent reaches into the cells the box meets: no
// piece meets the box.
bool box_clear_of_pieces(const PieceCover &c, const PzkBox &b);
