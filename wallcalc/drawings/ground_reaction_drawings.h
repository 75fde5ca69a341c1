// The ground reaction drawings of a design case ("M_JZM%1d%c%1d.PZK", or
// "M_JZM%1d0%1d.PZK" without a ground section): portrait pages that show how
// the base reaction of the wall bottom spreads through the rubble foundation
// to the check planes. Shared by the simple drawing and the two details.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "wallcalc/driver/bearing_work.h"

// State of these drawings, overwritten by every drawing.
extern int jzm_char_size;      // character size c
extern double jzm_pres_scale;  // drawing units per kN/m2 of reaction intensity
extern int jzm_last_point;     // the wall bottom's check point
extern int jzm_left_x;         // page x of the left end of the deepest spread
// Their drawing units per metre are the section drawings' pzk_scale.

// True when the variant's reaction can be drawn: its bearing check went on
// (no negative intensity) and it has an intensity and a width to draw.
bool reaction_drawable(const BearingWork &a);

// True when a check plane page_depth units below the diagram above it shows
// apart from that diagram. One less than half a character below cannot be
// told from it: its diagram would be drawn over the one above (a mound of
// 0.1 mm on the same page level), with its values, width and level a second
// time beside or over the first, and the diagram above would have no room for
// an arrow head. Such a plane is drawn as no depth, as the bearing step
// spreads nothing over no depth. Decided on the page, not in metres: a mound
// that shows under a narrow wall vanishes under a wide one.
bool shows_apart(int page_depth);

// Sets pzk_scale and jzm_pres_scale for section s (-1 for none).
int layout_jzm(int s, const BearingWork &a);

// Arrows from the base line y_base to the diagram's edge (ya at xa to yb at
// xb) every `spacing` units; -1 (nothing drawn) when the span is too short.
int fill_arrows_across(int xa, int xb, int y_base, int ya, int yb, int spacing, FILE *f);
// The lines of those arrows, drawn or not: none when the span is too short.
std::vector<PzkSegment> fill_arrow_lines(int xa, int xb, int y_base, int ya, int yb, int spacing);

// The level texts already written on one reaction drawing (page y of each
// text's foot, the text), so that each level is printed once and no two
// stand over each other.
struct LevelTexts {
    std::vector<int> y;
    std::vector<std::string> text;
};
// The page y for the text of the next level down the page, whose line lies
// at line_y: `above` units above its line where it stands clear of the text
// written last (each text c high), else as far below its line, or just below
// that text; -1 when the same text is already written (a level drawn once
// more at its own place). The text is taken into t.
int place_level_text(LevelTexts *t, const std::string &text, int line_y, int above);

// The outlines of the reaction drawing being written: everything it shows,
// the diagrams and their arrows, the spread edges, the wall, the foundation
// and the ground with its ticks, and the load direction. They are drawn
// whole, and every text keeps off them (its dimension and extension lines
// and the level lines give way to a value instead). An outline is kept when
// it is drawn, or ahead of it, for a value written before it.
// clear_reaction_outlines starts a drawing without outlines or marks.
void clear_reaction_outlines(void);
void keep_outline(int x1, int y1, int x2, int y2);
// A mark drawn or to be drawn on the page (a filled angle mark, a graph's
// marker), as a label keeps off it: its box, held as a text's ink, less a
// unit on every side.
PzkTextInk mark_as_text(const PzkBox &box);
// The box of a filled mark of the drawing (the load direction's angle
// mark), which every text of the drawing keeps off; kept before the texts
// written ahead of the mark.
void keep_mark(const PzkBox &box);
// How many marks the drawing keeps, and the marks kept from the from-th on
// dropped (places kept for texts written later, given back to them).
size_t kept_mark_count(void);
void drop_kept_marks(size_t from);
void outline_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight);

// The request for a text of the reaction drawing, of its character size,
// naming `subject`, asked for at (x, y), its leader from (mark_x, mark_y):
// by the rule the drawing has set, inside the frame under the title band,
// off the marks kept ahead of their drawing, and, moved, apart from the
// texts in line with it.
LabelRequest reaction_request(const char *text, int x, int y, int angle, const LabelSubject &subject, int mark_x,
                              int mark_y);
// label_fits for the request at spot, where with its rule's `apart` the
// label keeps apart from the texts in line with it at the place asked for
// as well as where it moved: two values end to end, a width's "m" against
// the next width, read as one number.
bool label_fits_apart(FILE *f, const LabelRequest &r, LabelSpot spot);
// The place for the request where `reads` holds: where it is asked for,
// else the nearest place that the walks along its ways find (each walk of
// the request going on past the places where `reads` fails), the earlier
// way where two are as near; else (none found, or a drawing that is not
// the record's) where it is asked for. With `led` the place asked for is
// weighed as one the label moved to, with its leader from its mark.
// Writes nothing.
LabelSpot place_label_where(FILE *f, const LabelRequest &r, const std::function<bool(LabelSpot)> &reads,
                            bool led = false);

// The rule for a value among the outlines: the text of the request stays
// where asked where it covers no text, mark or outline and stands apart
// from the texts in line with it, else it goes to the nearest place free of
// all within the frame under the title band, moving by its height out in
// (dx, dy) or up beside its ordinate (never into its diagram), or down
// where `descend` says no diagram hangs under it, within reach of its mark;
// else as place_beside does. Every text of the drawing keeps to the same
// rule, and reads as naming its own subject.
LabelSpot place_value(FILE *f, const LabelRequest &r, int dx, int dy, bool descend,
                      const std::vector<PzkSegment> *later = nullptr);
// A dimension's place on its chain along page x: its own interval (x0 to
// x1, either way round) and the chain's two ends, on the dimension line at
// page y.
struct DimensionSpan {
    int x0, x1;
    int chain_x0, chain_x1;
    int y;
};
// What a dimension's value names: its interval on its chain.
LabelSubject span_subject(const DimensionSpan &span);
// The value of a dimension by the rule of the drawing (moving along its
// row first in dx, then the other way, then off the row: up, and down with
// `descend`), kept over its own interval or beyond the chain's ends, within
// a leader's reach of its mark, over no tick of its chain and in the
// chain's order, its leader along no line: where the walk ends over another
// interval of the chain (a narrow shoulder's width sliding onto the next
// one, x past the resultant) or far off, the value of the interval at the
// chain's end stands on the chain's extension next to it, where it needs
// no leader; else the value goes to the nearest place over its own
// interval, along its row within it or off the row; else, led from its
// interval, beyond the chain's end on its side (off the row, for an
// interval further in); else where it was asked for, for the drawing's
// close to move.
LabelSpot dimension_label(FILE *f, const char *text, int x, int y, int dx, int mark_x, int mark_y, bool descend,
                          const DimensionSpan &span);
// Where the rule puts the text of the request that labels what lies within
// `mark` (the angle mark of the load direction, the end of a diagram): where
// asked when it is clear there (off the outlines, the texts and the marks);
// else, where a text or mark is in its way (or with `outlines` an outline),
// by the rule along the ways while that ends within a leader's reach of the
// point its leader starts from (lead_x, lead_y); else at the clear place
// nearest the mark whose ink keeps within half a character of it, where it
// reads with the mark without a leader; else at the clear place nearest the
// mark within a leader's reach; else by the rule along the ways. The
// outlines drawn after it (`later`, none when null) count as well, except
// for the rule's walk: where that ends on one of them, the text takes the
// places near the mark. Writes nothing.
LabelSpot place_beside(FILE *f, const LabelRequest &r, const PzkBox &mark, int lead_x, int lead_y,
                       const LabelWay *ways, int n, bool outlines, const std::vector<PzkSegment> *later = nullptr);
// Where the rule puts a mark's text (the centre-line mark) by the same
// rule, up or aside, with the second text of its size that stands
// (pair_dx, pair_dy) from it clear as well; writes nothing.
LabelSpot place_mark(FILE *f, const LabelRequest &r, int pair_dx, int pair_dy);
// A level's text, naming its level line `line` (along page x), by the same
// rule, moving along its line away from the drawing (to the right) or off
// it, within a character and a half of its line, its leader from
// (mark_x, the line): where the rule's walk leaves that band, to the other
// side of its line, else along the band.
LabelSpot level_label(FILE *f, const char *text, int x, int y, int mark_x, const PzkSegment &line);
bool crosses_outline(const char *text, LabelSpot spot, int angle);

// The two details of a section judged for a finite upper layer: with the
// finite-layer method (three stacked sketches) and without it (the spread
// to the bottom of the foundation). Each fills jzm_geom and sets pzk_scale.
int calc_jzm_mound_a(int s, const BearingWork &a);
int draw_jzm_mound_a(FILE *f, int s, const BearingWork &a);
int calc_jzm_mound_b(int s, const BearingWork &a);
int draw_jzm_mound_b(FILE *f, int s, const BearingWork &a);
