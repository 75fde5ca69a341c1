// The drawing command file (.PZK) that the report composer draws: one command
// a line in integer drawing units, x to the right and y downward; the common
// page frame and title strip; the point rotation the drawing writers share; and
// the 180-degree turn of a finished landscape drawing.
#pragma once
#include <cstdio>

// Size lines.
#define PZK_FULL_PAGE "46  65"
#define PZK_GRAPH "45  31"
#define PZK_WEDGE_FIGURE "45 30"

// Creates the drawing, writes its own name and the size line. A drawing that
// cannot be created stops the run.
FILE *begin_drawing(const char *name, const char *size_line);

// "L x1 y1 x2 y2 t w": a straight line of line type t and weight w.
void pzk_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight);
// The same line with its line type and weight written in fields of the given
// widths ("%2d %2d" in the graphs), for the files whose layout wants them so.
void pzk_line_fields(FILE *f, int x1, int y1, int x2, int y2, int type, int weight, int type_width, int weight_width);
// "K x y w h a 2" and its text line (CP932; "\U"/"\D" before a character
// make it a superscript or subscript).
void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text);
// The length along the baseline of a text drawn at character width w: a
// one-byte character is w/2 wide and a two-byte one w; the "\U" and "\D"
// marks take no room, and the raised or lowered character is counted at full
// size so that a layout built on it never falls short. Rounded up.
int pzk_text_width(const char *text, int w);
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
