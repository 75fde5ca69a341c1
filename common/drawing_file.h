// The drawing command file (.PZK) that the report composer draws: one command
// a line in integer drawing units, x to the right and y downward; the common
// page frame and title strip; the point rotation the drawing writers share;
// and the 180-degree turn of a finished landscape drawing. Every text keeps
// to the label rule (drawing_labels.h), and a line that would run through a
// value is broken there when the drawing ends (line_breaks.h).
#pragma once
#include <cstdio>

#include "common/drawing_labels.h"
#include "common/text_ink.h"

// Size lines.
#define PZK_FULL_PAGE "46  65"
#define PZK_GRAPH "45  31"
#define PZK_WEDGE_FIGURE "45 30"

// The rooms the texts of a drawing stay in, the default room of every label
// rule: a full page inside its page frame, less the title strip of a
// landscape drawing (left of x 400) or the title band of a portrait one
// (above its band line); a drawn result table, which has no frame, from x 0
// to 4235 down the whole page; a graph inside its frame; the wedge figure
// on its whole sheet.
constexpr PzkBox PZK_PAGE_FRAME = {100, 300, 4000, 6200};
constexpr int PZK_TITLE_STRIP_X = 400;
constexpr PzkBox PZK_TABLE_ROOM = {0, 0, 4235, 6500};
constexpr PzkBox PZK_GRAPH_ROOM = {10, 10, 4240, 2850};
// The room of the labels of a landscape full page: inside the page frame,
// clear of the title strip.
constexpr PzkBox PZK_LABEL_ROOM = {PZK_TITLE_STRIP_X, PZK_PAGE_FRAME.y0, PZK_PAGE_FRAME.x1, PZK_PAGE_FRAME.y1};

// Creates the drawing, writes its own name and the size line, and opens the
// drawing's label record afresh. A drawing that cannot be created stops the run.
FILE *begin_drawing(const char *name, const char *size_line);
// Closes the drawing begun by begin_drawing. A dimension or extension line
// or a leader of it that runs through a text is broken there (every other
// line is drawn whole: its labels keep off it): the drawing is read back and
// written again with that command in pieces that keep a small gap (a fifth
// of the text's height, kLineBreakGapPerHeight) clear of the text's ink,
// whatever order the line and the text were written in. A piece shorter
// than a unit is left out; an arrow keeps its head on the piece at its head
// end (one head, pointing the way it did), and its other pieces become thin
// solid lines. A drawing with no such line is closed exactly as written.
void end_drawing(FILE *f);

// "L x1 y1 x2 y2 t w": a straight line of line type t and weight w, of the
// given kind (what the drawing shows, unless it is a dimension or extension
// line or a leader: PzkLineKind).
void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, PzkLineKind kind = PZK_SUBJECT);
// The same line with its line type and weight written in fields of the given
// widths ("%2d %2d" in the graphs), for the files whose layout wants them so.
void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width,
                     PzkLineKind kind = PZK_SUBJECT);
// A text that by design stands on the lines it names (a block letter on a
// partition line): no line is broken at it.
void pzk_text_on_lines(FILE *f, int x, int y, int w, int h, int angle, const char *text);
// The text command itself at (x, y), its ink added to the drawing's record:
// what the label rule writes once it has placed a text (pzk_text,
// write_label), with its angle and pen in fields of the given widths.
void write_text_command(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                        int pen_width, bool on_lines);
// The text command as laid out in t, not recorded: a label moved at the
// drawing's close.
void write_text_record(FILE *f, const PzkWrittenText &t);
// The command of a line or arrow as laid out in s, not recorded: a piece of
// a line broken at a text.
void write_stroke(FILE *f, const PzkStroke &s);
// "P x1 y1 x2 y2 x3 y3 2": a filled triangle, a mark in the drawing's record.
void pzk_triangle(FILE *f, int x1, int y1, int x2, int y2, int x3, int y3);
// "Y x1 y1 x2 y2 l w n": an arrow with head length l, head width w, n heads.
// Of the given kind: a load or force, unless it is a dimension line.
void pzk_arrow(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads,
               PzkLineKind kind = PZK_SUBJECT);
// The same with the head sizes written without padding, "Y x1 y1 x2 y2 l w n"
// ("... 35 20 2"): the inclined dimensions of the dimension drawings.
void pzk_arrow_compact(FILE *f, int x1, int y1, int x2, int y2, int head_length, int head_width, int heads,
                       PzkLineKind kind = PZK_SUBJECT);
// "A x y r p": a circle, a mark in the drawing's record.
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
// The page frame of the full-page drawings (weight 3); the drawing's room
// becomes the frame's inside.
void pzk_page_frame(FILE *f);
// The title strip of a landscape drawing: its line and the title running up
// the left edge; small titles for the dynamic water and negative wave
// drawings. The room keeps right of the line.
void pzk_title_strip(FILE *f, const char *title, bool small_title);
// The line of the title band of a portrait drawing across the page frame at
// y (weight 3); the room keeps below it. The drawing writes its title above.
void pzk_title_band(FILE *f, int y);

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
