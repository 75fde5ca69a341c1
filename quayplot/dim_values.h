// Where the values of a dimension drawing stand: at the place the drawing asks
// for when they cover no text and cross no line there; else at the nearest
// free place slid along their dimension or stepped out from it, inside the
// frame and off the other views, with a leader back to what they measure.
#pragma once
#include <cstdio>
#include <vector>

#include "common/drawing_file.h"

#include "quayplot/kzm_frame.h"

// Makes the label rule of drawing f, just begun, keep its values off its
// lines (the frame, the outlines, the other chains) and a character apart
// from the values in line with a moved one. Called before the first line.
void keep_kzm_values_clear(FILE *f);

// Where the chains of the block being drawn run (their lines and end ticks,
// over their lengths), drawn yet or not: a value set out in a row of its own
// keeps off them.
void set_kzm_chain_runs(const std::vector<PzkBox> &runs);

// Where a text of size `size` asked for at (x, y) and the angle given
// stands: there, or (moved) at the nearest place around that is free, in the
// frame and off the views and the other views' chains. (out_dx, out_dy) is
// the side a crowded text steps out to, away from its view; it may also
// slide either way across that. `view` is the view the text belongs to
// (nullptr: none), `within` whether it may stand inside that view rather
// than only around it. Writes nothing.
LabelSpot place_kzm_text(FILE *f, const char *text, int x, int y, int size, int angle, int out_dx, int out_dy,
                         const KzmView *view, bool within);

// A dimension whose value is written: its interval and the chain it is one
// of, on the page, and the point on it a leader to the value starts from.
struct KzmDimension {
    PzkSegment interval, chain;
    int mark_x, mark_y;
};

// Writes the value of dimension d, of size u, where place_kzm_text puts it
// (the inclined dimensions of the section stand within it), and notes it as
// d's value. A value whose middle the chain's rules put over another
// interval is asked for centred over its own. One that leaves its place
// stands over its own interval or beyond the chain's ends, within reach of
// its mark, and gets a leader from the mark, unless it still stands in its
// row beside it; of such places it takes one whose leader crosses no text
// where there is one.
void write_kzm_value(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                     const KzmView *view, bool within, const KzmDimension &d);
