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
// of, on the page, the point on it a leader to the value starts from, and
// every tick of the chain as a place along it (0 its first end, 1 its last;
// none known: its interval's ends only).
struct KzmDimension {
    PzkSegment interval, chain;
    int mark_x, mark_y;
    std::vector<double> ticks;
};

// Writes the value of dimension d, of size u, where place_kzm_text puts it
// (the inclined dimensions of the section stand within it), as d's value.
// A value that would stand there over a tick of its chain, over another
// interval or out of the order of the chain's values takes the place of a
// value wider than its interval (write_kzm_value_out).
void write_kzm_value(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                     const KzmView *view, bool within, const KzmDimension &d);
// Writes the value of dimension d, wider than its interval, asked for at (x,
// y) in the chain's row: in a row further out centred over its interval (on
// the side asked for first), or past the chain's nearer end, the nearest to
// its interval's middle of such places that are free, that keep the chain's
// values in the order of their intervals and whose leader, where one is
// needed, runs through no text and along no line; smaller, a tenth at a
// time down to seven tenths, where none is at its size. Where none is at
// all, the nearest whose leader runs through a value.
void write_kzm_value_out(FILE *f, const char *text, int x, int y, int angle, int out_dx, int out_dy,
                         const KzmView *view, const KzmDimension &d);
