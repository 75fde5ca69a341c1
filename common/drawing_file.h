// The drawing command file (.PZK) that the report composer draws: one command
// a line in integer drawing units, x to the right and y downward; the common
// page frame and title strip; the point rotation the drawing writers share; and
// the 180-degree turn of a finished landscape drawing; the label rule that
// keeps a label clear of the texts already on its drawing; and the breaking of
// a line where it would run through a value.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Size lines.
#define PZK_FULL_PAGE "46  65"
#define PZK_GRAPH "45  31"
#define PZK_WEDGE_FIGURE "45 30"

// Creates the drawing, writes its own name and the size line, and opens the
// drawing's label record afresh. A drawing that cannot be created stops the run.
FILE *begin_drawing(const char *name, const char *size_line);
// Closes the drawing begun by begin_drawing. A line or arrow of it that runs
// through a text is broken there: the drawing is read back and written again
// with that command in pieces that keep a small gap (a fifth of the text's
// height, kLineBreakGapPerHeight) clear of the text's ink, whatever order the
// line and the text were written in. A piece shorter than a unit is left out;
// an arrow keeps its head on the piece at its head end (one head, pointing
// the way it did), and its other pieces become thin solid lines. A drawing
// with no such line is closed exactly as written.
void end_drawing(FILE *f);

// "L x1 y1 x2 y2 t w": a straight line of line type t and weight w.
void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight);
// The same line with its line type and weight written in fields of the given
// widths ("%2d %2d" in the graphs), for the files whose layout wants them so.
void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width);
// "K x y w h a 2" and its text line (CP932; "\U"/"\D" before a character
// make it a superscript or subscript). The label rule holds for it too:
// where it would print over a text already on the drawing (pzk_texts_clash),
// it goes to the nearest free place on the sheet, in steps of its height,
// across its baseline before along it, with a short leader back to where it
// was asked for (write_label).
void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text);
// The same text with its angle and pen written in fields of the given widths
// ("K x y w h    0  2" in the drawn result tables).
void pzk_text_fields(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                     int pen_width);
// A text that by design stands on the lines it names (a block letter on a
// partition line): no line is broken at it.
void pzk_text_on_lines(FILE *f, int x, int y, int w, int h, int angle, const char *text);
// The length along the baseline of a text drawn at character width w: a
// one-byte character is w/2 wide and a two-byte one w; the "\U" and "\D"
// marks take no room, and the raised or lowered character is counted at full
// size so that a layout built on it never falls short. Rounded up.
int pzk_text_width(const char *text, int w);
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
// A text's ink with what the label rule and the line breaks weigh it by: its
// character size and the direction of its baseline.
struct PzkTextInk {
    PzkBox box;
    int w = 0, h = 0;
    bool along_x = true;    // the baseline runs along page x (angles 0 and 180)
    bool on_lines = false;  // stands on lines by design: no line is broken at it
};
PzkTextInk pzk_text_ink(const char *text, int x, int y, int w, int h, int angle);
// True when one text prints over the other so that neither reads: their inks
// share, along the baseline, a run of at least two one-byte characters of
// the smaller text (the whole of a shorter text) and, across it, at least
// half the smaller height. Less (a corner, a serif's width) still reads.
bool pzk_texts_clash(const PzkTextInk &a, const PzkTextInk &b);
// True when the two boxes share some area; boxes that only touch do not.
bool pzk_boxes_cover(const PzkBox &a, const PzkBox &b);
// True when the line from (x1, y1) to (x2, y2) runs through the inside of the
// box; a line along its edge or through a corner only does not.
bool pzk_line_crosses(const PzkBox &b, int x1, int y1, int x2, int y2);
// "P x1 y1 x2 y2 x3 y3 2": a filled triangle.
void pzk_triangle(FILE *f, int x1, int y1, int x2, int y2, int x3, int y3);
// "Y x1 y1 x2 y2 l w n": an arrow with head length l, head width w, n heads.
void pzk_arrow(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads);
// The same with the head sizes written without padding, "Y x1 y1 x2 y2 l w n"
// ("... 35 20 2"): the inclined dimensions of the dimension drawings.
void pzk_arrow_compact(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads);
// "A x y r p": a circle.
void pzk_circle(FILE *f, int x, int y, int r, int pen);
// The same circle with its pen in a four-wide field ("A x y r    2"), as the graphs write it.
void pzk_circle_wide(FILE *f, int x, int y, int r, int pen);
// A dot: five concentric circles of radius 10, 8, 6, 4, 2 with pen 1.
void pzk_dot(FILE *f, int x, int y);
// The leader of a level label in a level column (page x along the levels):
// straight from (x, b) to (x, y3), or, for a label pushed along to x2, a
// step out from x to x2 over the first character c.
void pzk_level_leader(FILE *f, int x, int x2, int b, int c, int y3);
// "#text": a comment naming the part that follows.
void pzk_comment(FILE *f, const char *text);
// The page frame of the full-page drawings (weight 3).
void pzk_page_frame(FILE *f);
// The title strip of a landscape drawing: its line and the title running up
// the left edge; small titles for the dynamic water and negative wave drawings.
void pzk_title_strip(FILE *f, const char *title, bool small_title);

// The gap a line keeps from the ink of a text it is broken at, as a fraction
// of the text's height: enough that the broken ends read as stopping short of
// the text, not as touching it.
constexpr int kLineBreakGapPerHeight = 5;  // the gap is h / 5
constexpr int kLineBreakLeastGap = 2;      // and never less than this, whatever the rounding

// A line or arrow as written, with the field widths of its command, so that a
// piece of it can be written as the line was.
struct PzkStroke {
    char kind;              // 'L' or 'Y'
    int x1, y1, x2, y2;
    int a, b;               // L: line type and weight; Y: head length and width
    int heads;              // Y: 1 or 2
    int a_width, b_width;   // the widths of the fields of a and b
};

// The label record of the drawing being written: the ink of every text
// written on it so far, every line and arrow, and, where the drawing keeps
// them for its labels, its lines once more. The label rule keeps a new label
// clear of them, and the drawing's end breaks its lines at its texts. One
// drawing is written at a time; begin_drawing opens the record for it. A
// drawing whose writing is dropped keeps no record.
struct PzkSegment {
    int x1, y1, x2, y2;
};
struct DrawingLabels {
    FILE *file = nullptr;                    // the drawing the record belongs to
    std::string name;                        // its file name
    int sheet_width = 0, sheet_height = 0;   // the size line in drawing units (hundreds)
    bool keep_lines = false;                 // lines count as well as texts
    bool moves_keep_clear = false;           // a moved label keeps off the lines and apart from texts
    std::vector<PzkTextInk> texts;
    std::vector<PzkSegment> lines;           // the lines the label rule keeps off
    std::vector<PzkStroke> strokes;          // every line and arrow, in file order
};
extern DrawingLabels drawing_labels;

// From now on the lines written on drawing f are kept in its record too: a
// drawing whose labels stand among the lines they describe (the wedge
// figure) keeps its labels off them.
void keep_drawing_lines(FILE *f);
// From now on a label on drawing f that has to leave its place goes only to
// a place that no line written from now on runs through and that leaves a
// one-byte character's room between it and the texts in line with it: it
// does not step onto the level or outline line next to it, nor end to end
// with another label so that the two read as one number (the conversion
// drawings, whose labels stand among their level lines and dimension
// chains). A label asked for across a line still stays where it was asked
// for.
void keep_moved_labels_clear(FILE *f);

// Where the label rule put a label: the anchor of its text command, and
// whether that is another place than the one asked for.
struct LabelSpot {
    int x = 0, y = 0;
    bool moved = false;
};

// The label rule. A label of the given text, size w by h and angle is asked
// for at (x, y). Where its ink there covers a text already written on the
// drawing f (or crosses a kept line), it moves by its height h at a time in
// the direction (dx, dy) (each -1, 0 or 1: along its own leader or beside its
// mark) to the first place that is free and lies on the sheet. Where none is
// free along the way, or f is not the drawing the record belongs to, it stays
// where it was asked for. Writes nothing.
LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy);
// True when a text of the given size and angle at (x, y) on drawing f would
// cover no text already written there, nor stand end to end with one in line
// with it (a one-byte character's room between them, so that the two never
// read as one number), and no line or arrow of the drawing would run through
// its ink: a place where it needs neither to move nor to break a line. False
// for a drawing that is not the record's.
bool label_place_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle);
// place_label for a label that keeps off the lines as well: where a line or
// arrow already on drawing f runs through its ink at the place asked for, it
// steps by its height in the direction (dx, dy), at most max_steps times, to
// the first place that is clear (label_place_is_clear); where none is, the
// rule for texts alone decides (place_label), and a line through it is
// broken there when the drawing ends.
LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps);
// place_label, then the text command at the place found; a label that had to
// leave its place gets a short leader (line type 0, weight 1) from its mark
// (mark_x, mark_y) to the nearest point of its ink, drawn only outside the
// texts that cover the mark, so that it strikes through none of them.
LabelSpot pzk_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy, int mark_x,
                    int mark_y, bool on_lines = false);
// The writing half of pzk_label, for labels placed ahead: the text command
// at the spot and, when the spot is not the place asked for, the leader
// from the mark.
// A label that stands on lines by design (a piece number) is written with
// on_lines, as pzk_text_on_lines writes it.
void write_label(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                 bool on_lines = false);
// The character size for a text that must end within `room` units along its
// baseline: `size` when it fits there, else the largest smaller size at which
// it does (at least 1).
int fit_text_size(const char *text, int size, int room);

// Turns (x, y) about (cx, cy) by an angle of cosine c and sine s (clockwise in
// a y-up frame), scales it by k and moves the centre to (nx, ny).
int rotate_point(double x, double y, double cx, double cy, double c, double s, double k, double nx, double ny,
                 double *ox, double *oy);

// A length in drawing units cut toward zero, never rounded. A value that is
// not a number gives 0, and one beyond a hundred million units (far off any
// page) is held there, so no conversion to int is ever undefined and the page
// sums built on it (an origin less a length, a sum of two or three points)
// never leave the int range.
int trunc_unit(double v);

// The drawing option of "ZUMEN.DAT": 1 turns the landscape drawings by 180
// degrees. Its first four characters hold one number or nothing (0, as a
// missing file gives); any other text there stops the run naming the file.
int read_drawing_option(void);

// Turns the closed drawing `name` by 180 degrees about the centre of the frame
// (x0 + width / 2, y0 + height / 2) through the work file "ZUMEN.TMP". The
// drawing is replaced only when the turned file was written whole; a work file
// that cannot be, or a drawing it cannot replace, stops the run.
int turn_pzk_180(const char *name, int x0, int width, int y0, int height);
