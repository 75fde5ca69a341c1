// The labels of the conversion drawings, each asked for by a request that
// names its subject (an angle mark, a chain interval, a polygon, a level
// line): where a label goes that keeps off the texts, lines and marks
// already drawn (and those drawn after it), whether a place reads (no line
// of what the drawing shows through it, no text or mark under it, nearer its
// own subject than another of its kind, its leader along no line), and the
// values of the width chains, each over its own interval in its order.
#pragma once
#include <cstdio>
#include <vector>

#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/drawings/section_drawing.h"

// A request for a label of the conversion drawings: text of size c1 at 90
// degrees asked for at (x, y), naming `subject`, its leader (where it
// leaves its place) from (mark_x, mark_y) on the subject.
LabelRequest conversion_request(const char *text, int x, int y, const LabelSubject &subject, int mark_x, int mark_y);
int text_bytes(const char *text);

// Where the label of the request goes that should print over nothing
// already on the drawing and have no line run through it: where it is asked
// for when it does so and reads there as naming its own subject, else moved
// in the direction (dx, dy), off the lines within a few steps or else off
// the texts by the rule; failing that, with the marks counted as texts
// placed ahead, the nearest place in the frame clear of them and of the
// texts, whichever way it lies. A label asked for across from its own mark
// (own) keeps off it once moved.
LabelSpot place_clear_label(FILE *f, const LabelRequest &r, int dx, int dy, LabelRule rule,
                            std::vector<FilledTriangle> marks, const FilledTriangle *own = nullptr);

// The walk of a label that must leave its place whatever the rule finds
// there: from its place brought into the rule's room, the nearest place the
// walks along the n ways find from one step away where it fits (apart from
// the texts in line with it), else that place.
LabelSpot walk_label_around(FILE *f, const LabelRequest &r, const LabelWay *ways, int n);

// A traced piece on the page: from its layer end P1 to its top P2, with the
// angle mark (P1x, P1y - 80), P1, the tip at the failure angle, and the
// horizontal reference from P1 to (P1x, P1y - 120).
struct PieceMarks {
    int p1x, p1y, p2x, p2y, tip_x, tip_y;
};
PieceMarks piece_marks(const TracePiece &p);
// The filled angle marks of the traced pieces, which the labels keep clear
// of; and those of the failure line of layer end j of point i.
std::vector<FilledTriangle> angle_marks(const std::vector<TracePiece> &pieces);
std::vector<FilledTriangle> angle_marks(int i, int j);

// What the drawing draws after a label, that the label must keep off all
// the same: lines of what the drawing shows, filled marks, and the labels
// of their own that later layers ask for.
struct DrawnAfter {
    std::vector<PzkSegment> lines;
    std::vector<FilledTriangle> marks;
    std::vector<PzkTextInk> texts;
};

// True when the label of the request at (x, y) reads there: inside the
// frame clear of the title strip, printing over no text already drawn nor
// running into one end to end, under no mark, with no line through it that
// stays whole (the drawing's outlines, ground, levels, loads and failure
// line, drawn or to be drawn, `after`), and read as naming its own subject
// (moved: as a label that left its place, with a leader where it needs
// one); with `any_line`, no line at all, a dimension line included. The
// lines keep `gap` units off its cell. What lies near is found through the
// drawing's index.
bool label_reads_at(FILE *f, const LabelRequest &r, int x, int y, bool moved, const DrawnAfter &after, bool any_line,
                    int gap);

// The nearest place about the place the request asks for where its label
// reads (label_reads_at) with its ink within kLabelReachHeights of its
// heights of its mark and its leader striking through no text nor lying
// along a line: places a tenth of a character apart across its baseline up
// to `across` units either way and half a character apart along it up to
// `along` units, taken by their distance from the place asked for; first
// those a tenth of a character off every line, then those across a
// dimension line or a leader, then those only clear of the lines. A place
// that leaves the mark more than half a character further than the place
// asked for has a leader (spot->moved).
bool nearest_reading_place(FILE *f, const LabelRequest &r, int across, int along, const DrawnAfter &after,
                           LabelSpot *spot);

// A dimension chain along page y whose values stand beside its line: the
// line at page x line_x from page y `from` to `to`, the values' baseline at
// value_x in the first row and row_step on from one row to the next (away
// from what the chain measures); `rows` counts the rows beyond the first
// that its values took.
struct WidthChain {
    int line_x, from, to;
    int value_x, row_step;
    int rows = 0;
    std::vector<PzkSegment> intervals;  // the intervals whose values are written, in order
    std::vector<PzkBox> inks;           // and where their values stand
};
// The interval from page y ya to yb of the chain, known before its value is
// written: the values written before it keep off its ticks.
void note_chain_interval(FILE *f, const WidthChain &chain, int ya, int yb);
// The value "%1.4fm" of the interval from page y ya to yb of the chain, a
// label naming that interval: centred over its interval where it reads
// there, else stepped along its line (in the chain's direction, a few steps
// at most) as the label rule finds. Where that leaves it off its own
// interval (over another, over a tick of the chain, beyond the end of the
// chain its interval does not reach), under a line of what the drawing
// shows, over a mark or far from its interval, it goes instead to the first
// place that reads of: its interval, nudged a fifth of a character across,
// slid along within it; a row further out over its interval, centred, then
// slid as far as it stays over the interval's middle; beyond the chain's
// end where its interval ends the chain; the same rows on the other side of
// the line; each with a leader from its interval where it left its line,
// along no line and not in line with a line of the load, and each read in
// the order of the intervals after the values written before it. What the
// drawing draws after it (`after`: the angle marks, the lines of the
// subject) counts wherever it goes; a new place keeps off every line, the
// dimension lines drawn after it (lines_after) too where it can.
void write_width_value(FILE *f, WidthChain *chain, int ya, int yb, double width, const DrawnAfter &after,
                       const std::vector<PzkSegment> &lines_after = {});

// The lines of the width chain of the embankment-load conversion of layer
// end j of point i (its ticks and arrows), for the labels drawn before it
// that keep off it.
std::vector<PzkSegment> mrd_dims_lines(int i, int j);
