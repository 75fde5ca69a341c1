// Where a text's ink stands on a drawing's page and what meets it: the length
// of a text along its baseline, the box its glyphs fill, whether two texts
// print over each other, and whether a line runs through a box. The label
// rule and the breaking of lines at texts are built on these tests.
#pragma once

// The length along the baseline of a text drawn at character width w: a
// one-byte character is w/2 wide and a two-byte one w; the "\U" and "\D"
// marks take no room, and the raised or lowered character is counted at full
// size so that a layout built on it never falls short. Rounded up.
int pzk_text_width(const char *text, int w);
// The character size for a text that must end within `room` units along its
// baseline: `size` when it fits there, else the largest smaller size at which
// it does (at least 1).
int fit_text_size(const char *text, int size, int room);
// The ink of a text command on the page: along the baseline from its first to
// its last character that is not a one-byte blank (lengths as
// pzk_text_width counts them), and across it the character height h on the
// side the glyphs rise: above the baseline at angle 0, left of it at 90 (the
// text runs toward smaller y), below it at 180 and right of it at 270. A text
// of blanks only has no ink (x0 == x1).
struct PzkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1
};
PzkBox pzk_text_box(const char *text, int x, int y, int w, int h, int angle);
// A straight line on the page, from (x1, y1) to (x2, y2).
struct PzkSegment {
    int x1, y1, x2, y2;
};
// A text's ink with what the label rule and the line breaks weigh it by: its
// character size, the direction of its baseline, and whether the characters
// at the two ends of its ink along the page (the lower page coordinate, the
// higher) are one-byte ones, which print narrow and close up to a neighbour.
struct PzkTextInk {
    PzkBox box;
    int w = 0, h = 0;
    int quarter = 0;           // pzk_text_quarter of its angle
    bool along_x = true;       // the baseline runs along page x (angles 0 and 180)
    bool on_lines = false;     // stands on lines by design: no line is broken at it
    bool narrow_low = false;   // a one-byte character at the lower end along the page
    bool narrow_high = false;  // and at the higher end
};
PzkTextInk pzk_text_ink(const char *text, int x, int y, int w, int h, int angle);
// The quarter turn nearest a text's angle: 0 for 0 degrees, 1 for 90, 2 for
// 180, 3 for 270; and whether the text runs across the page (90 and 270).
int pzk_text_quarter(int angle);
bool pzk_text_upright(int angle);
// True when one text prints over the other, wholly or in part, so that they
// no longer read: their inks share, along the baseline, more than a one-byte
// character of the smaller text (the whole of a shorter text) and, across
// it, more than a tenth of the smaller height, the empty top of a cell. Less
// still reads: a corner or a serif's width, the cell of a raised "\U" mark
// (one one-byte character) over another's, the top of one cell over the
// foot of the next row.
bool pzk_texts_clash(const PzkTextInk &a, const PzkTextInk &b);
// True when two texts at the same angle, in line (sharing across at least
// half the smaller height), stand end to end less than a quarter of a
// character (w/4 of the smaller) apart along their baseline, or run a little
// into each other, so that they read as one ("0.650" and "0.350" as
// "0.6500.350"): the later begins past the middle of the earlier and ends
// past its end. Only where the two characters that meet are one-byte ones:
// a two-byte character keeps its own room about its glyph.
bool pzk_texts_run_together(const PzkTextInk &a, const PzkTextInk &b);
// True when two texts that are not in line (pzk_texts_run_together) would
// read as one if they were, sharing across a quarter of the smaller height
// or more: a text raised or lowered by less than its height against another
// still reads on with it ("1" beside a block's letter "A" as "1A").
bool pzk_texts_read_on(const PzkTextInk &a, const PzkTextInk &b);
// The marks a label must stay off as it stays off a text: a filled triangle
// (an arrowhead of a load diagram, an angle mark) whose inside reaches more
// than a unit into the box, and a circle (a force dot, a check point mark, a
// graph marker, a piece number's ring) whose circumference runs through the
// box's inside (also a small one wholly inside it); a ring that holds the
// whole box, as about a piece number, does not.
bool pzk_triangle_covers(const PzkBox &b, const int x[3], const int y[3]);
bool pzk_circle_crosses(const PzkBox &b, int cx, int cy, int r);
// True when the two boxes share some area; boxes that only touch do not.
bool pzk_boxes_cover(const PzkBox &a, const PzkBox &b);
// True when the two boxes share a point, their edges included: the quick
// test of what lies near enough to a place to be weighed against it.
bool pzk_boxes_meet(const PzkBox &a, const PzkBox &b);
// True when the box holds no area (a text of blanks, a region not given).
bool pzk_box_empty(const PzkBox &b);
// True when the box lies wholly within the room (its edges may touch).
bool pzk_box_inside(const PzkBox &b, const PzkBox &room);
// True when the point lies strictly inside the box.
bool pzk_point_inside(const PzkBox &b, double x, double y);
// The box of a text at the angle lengthened by m at both ends of its
// baseline, and the box grown by m on every side.
PzkBox pzk_box_lengthened(PzkBox b, int angle, int m);
PzkBox pzk_box_grown(PzkBox b, int m);
// True when the line from (x1, y1) to (x2, y2) runs through the inside of the
// box; a line along its edge or through a corner only does not.
bool pzk_line_crosses(const PzkBox &b, int x1, int y1, int x2, int y2);
// The part of the line from (x1, y1) to (x2, y2) within the closed box, as
// the parameters t0 <= t1 along it (0 at the start, 1 at the end); false when
// the line misses the box.
bool pzk_clip_line(const PzkBox &b, double x1, double y1, double x2, double y2, double *t0, double *t1);
