// The base of wallcalc's landscape section drawings: the layout state (bands,
// character sizes, scale, section box), the coordinate rule, and the shared
// layers every section drawing builds on: the section box and its scale fit,
// the block outlines with the embankment outline, the level column, the water
// and ground marks, the surcharge blocks with their arrows, and the rear face
// of the wall at a level. The layers append to a drawing the caller opened.
#pragma once
#include <cstdio>
#include <vector>

#include "common/block_outline.h"
#include "common/drawing_file.h"
#include "common/label_apart.h"

// ---------------------------------------------------------------------------
// Layout state. A drawing sets the character sizes and bands it needs, then
// runs calc_section_bbox and fit_section_scale; every value stays until the
// next drawing overwrites it.

// Page y of the edge of band i with the larger page y; band i covers page y
// from pzk_band_pos[i] - pzk_band_width[i] up to pzk_band_pos[i]. Band 0 holds
// the level column, band 2 the section (pzk_band_pos[2] is the page y of the
// section's smallest x).
extern int pzk_band_pos[10];
extern int pzk_band_width[10];
// Character sizes: [0] level column, [1] block letters, surcharge labels and
// the heads of load arrows; the others belong to the drawing that sets them.
extern int pzk_char_size[7];
extern double pzk_scale;  // drawing units per metre of the section
extern double sec_min_x, sec_max_x, sec_min_y, sec_max_y;  // section box (m)
// Largest x of the blocks (with the other external forces in box mode 0),
// taken before water levels, surcharge zones and outlines widen the box.
extern double wall_max_x;
// 1 when the last scale fit found a box with a usable scale; 0 when the box
// is degenerate (no block in use, no extent), and nothing of the section can
// be drawn.
extern int sec_box_usable;

// Page origin of elevation sec_min_y in the section drawings.
constexpr int SEC_ORIGIN_X = 3800;

// Sets the bands from pzk_band_pos[0] and the widths: each position is the
// previous position less the previous width.
void stack_bands(int count);

// Page x of elevation z (origin SEC_ORIGIN_X) and page y of x (origin
// pzk_band_pos[2]), truncated toward zero.
int sec_page_x(double z);
int sec_page_y(double x);
// The frame of the current section with page origins of the caller's.
SectionFrame section_frame(int x0, int y0);

// Creates a landscape section drawing: name and size lines, the page frame and
// the title strip with its title (the smaller title of the water pressure
// drawings when small_title).
FILE *begin_section_drawing(const char *name, const char *title, bool small_title);
// Closes the drawing; a drawing that could not be written whole stops the
// run. With the drawing option 1 ("ZUMEN.DAT") the closed drawing is turned
// by 180 degrees.
void finish_section_drawing(FILE *f, const char *name, int option);

// ---------------------------------------------------------------------------
// Section box and scale

// Box of the used blocks; mode 0 also the other external forces of all load
// cases; modes 1 and 3 the surcharge zones loaded in any load case (a zone
// open to the rear from its start to 5 m beyond) and the embankment outline;
// mode 2 the end of the surcharge conversion of the last check point and 5 m
// beyond. Sets wall_max_x. Returns 0.
int calc_section_bbox(int mode);
// Fits pzk_scale into band 2 (width pzk_band_width[2]) and the height of the
// mode (0: 3200, 1: 2800, other: 2700); mode 0 centres the section across its
// band, every mode leaves a third of the spare height below it. Returns 0, or
// -1 for a degenerate box (sec_box_usable 0, pzk_scale 0).
int fit_section_scale(int mode);

// ---------------------------------------------------------------------------
// Layers

// Outlines and letters of all used blocks at the origins (x0, y0); with
// embank_flag 1 and an embankment outline, the embankment as an open polyline.
int draw_section_blocks(FILE *f, int x0, int y0, int embank_flag);
// The outer outlines of the used blocks in the section's frame (origin
// SEC_ORIGIN_X, pzk_band_pos[2]), closed, for the labels that keep off them.
std::vector<PzkSegment> block_outline_lines(void);
// The level column in band 0: mode >= 0 for the external-force summary of that
// check point, -1 for the check-conditions drawing, -2 for the conversion
// drawings.
int draw_level_column(int mode, FILE *f);
// Water-level mark and ground-surface mark at page point (x, y), turned by
// angle (radians).
int draw_water_mark(FILE *f, int x, int y, double angle);
int draw_ground_mark(FILE *f, int x, int y, double angle);
// The lines of the two marks, for the labels that keep clear of them.
std::vector<PzkSegment> water_mark_lines(int x, int y, double angle);
std::vector<PzkSegment> ground_mark_lines(int x, int y, double angle);

// One entry of the level column.
struct LevelEntry {
    double elevation;
    int kind;  // 0 check plane, 1 water level, 2 plain level
    char label[32];
};
// The levels of the column of the given mode, sorted highest first (entries of
// equal elevation end in the reverse of their listing order). Returns the count.
constexpr int LEVEL_COLUMN_ROOM = 64;  // 3 water levels, a plane, crown, bottom, tide, 50 points
int list_level_column(int mode, LevelEntry entries[LEVEL_COLUMN_ROOM]);

// ---------------------------------------------------------------------------
// Surcharge blocks, arrow fill and the face crossing

// Length in drawing units of the arrows of the largest surcharge intensity.
constexpr int SURCHARGE_ARROW_LONGEST = 200;
extern double surch_arrow_scale;  // drawing units per kN/m2 of surcharge; 0 when none acts
// Far end (m) of the ground line the current drawing has drawn; a surcharge
// run open to the rear ends there.
extern double ground_end_x, ground_end_y;

// 200 / the largest load of the zones acting in the case over all five load
// cases (zones that overlap add), or 0. Returns 0.
int scale_surcharge_arrows(void);
// Every loaded run of the ground surface as a load block with arrows, and a
// label per group of runs of equal intensity; a run is drawn as far as the
// drawn ground line reaches (ground_end_x), and one that starts beyond it is
// not drawn. Returns 0.
int draw_surcharge(FILE *f);

// The load block of one loaded run of the ground surface, in page units:
// from the ground at (x1, y1) to (x2, y2), its arrows len long; a run open to
// the rear (or going on past the drawn ground) has no end side.
struct SurchargeBlock {
    int x1, y1, x2, y2, len;
    bool open;
    double q;  // intensity (kN/m2)
};
// The load blocks draw_surcharge draws, once the ground line is drawn and the
// arrow scale set; and their sides, tops and arrows as lines, for the labels
// drawn before the load that must keep clear of it.
std::vector<SurchargeBlock> surcharge_blocks(void);
std::vector<PzkSegment> surcharge_lines(void);

// The far end of a drawn ground line, in page units.
struct GroundEnd {
    int x, y;
};
// The highest page x the ground line may reach: room is left above it for
// the longest surcharge arrow and its label below the title strip.
int ground_line_ceiling(void);
// Draws the ground line from the wall-back top (gx, gy) at the backfill slope
// beta (radians) to page y end_y, or, for a slope that would rise above
// ground_line_ceiling (or fall to the frame's lower edge) before it, up to
// there; sets ground_end_x and ground_end_y to its far end and draws the
// ground mark 300 units back from that end. Returns the far end; with drawn,
// adds the line and the mark's lines to it.
GroundEnd draw_ground_line(FILE *f, int gx, int gy, int end_y, double beta, std::vector<PzkSegment> *drawn = nullptr);
// Fills a load block whose top runs from page point (a, c) to (b, d) with
// arrows of length len toward larger page x, every spacing units of page y.
int fill_arrows_along(int a, int b, int c, int d, int len, int spacing, FILE *f);
// 0 and the largest x (m) at which the level line meets an edge of a used
// block (the rear face of the wall at that level); 1 and x = 0 when it meets none.
int find_section_face_x(double level, double *x);

// ---------------------------------------------------------------------------
// Labels among lines

// The rule for a label of size c that stands among lines (dimension ticks,
// soil boundaries, the ground line and its load): it keeps off the texts on
// the drawing and the given lines (those the drawing draws after the label
// included; none when null), and, moved, stays inside the room and keeps a
// one-byte character's room from the texts in line with it. Against texts,
// the glyphs' area of the label counts, so that texts whose cells only touch
// leave each other alone; a line must keep off its whole cell, and so must a
// filled triangle or circle already drawn.
LabelRule section_label_rule(int c, const std::vector<PzkSegment> *lines, const PzkBox &room = PZK_LABEL_ROOM);

// The label rule along the n ways (place_label_nearest) for a label asked
// for at (x, y) whose cell may lie partly outside the rule's room (a force
// beside the title strip, a triangle's centroid on its diagram's base line):
// the place asked for brought into the room by the least shift along the
// page, which counts as a move, leader and all, where it is clear and runs
// into no text end to end; else the walk from there.
LabelSpot place_label_in_room(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                              int n, const LabelRule &rule);
// The walk alone, for a label whose place asked for is not to be kept
// whatever the rule finds there (a number end to end with another): from the
// place brought into the room, the nearest place the walks along the ways
// find from one step away where the label also runs into no text end to
// end, else that place.
LabelSpot walk_label_in_room(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                             int n, const LabelRule &rule);

// The box of a filled triangle the drawing draws (an angle mark, an
// arrowhead) as a mark that labels keep clear of (mark_ink, label_apart.h),
// passed to the rule as a text placed ahead.
PzkTextInk triangle_mark(int x1, int y1, int x2, int y2, int x3, int y3);
// A filled triangle as drawn ("P"), its box as a mark, and whether the
// glyphs of a text at (x, y) would cover it.
struct FilledTriangle {
    int x[3], y[3];
};
PzkTextInk triangle_mark(const FilledTriangle &t);
bool text_covers_triangle(const char *text, int x, int y, int w, int h, int angle, const FilledTriangle &t);
// The filled marks the drawing being made draws after its labels (the angle
// marks of a conversion drawing's traced line), known before its first
// label: every label of the drawing keeps off them. Empty for a drawing that
// draws none; the drawing that sets them empties them when it ends.
extern std::vector<FilledTriangle> marks_ahead;
// Whether a text at (x, y) would cover one of them, and their boxes as texts
// placed ahead.
bool text_covers_marks_ahead(const char *text, int x, int y, int w, int h, int angle);
std::vector<PzkTextInk> marks_ahead_inks(void);

// write_label, and the label's leader, where it has one, added to the lines
// that the labels after it keep clear of.
void write_label_among(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y,
                       std::vector<PzkSegment> *lines);

// A level label kept to its own level line (R.W.L. behind the wall): a
// text at 90 degrees asked for at (x, y), just above the line at page x
// line_x, its ink kept between page y from and to (the line's extent). The
// place asked for where it is clear by the section rule (section_label_rule
// for its size, the lines given) and runs into no text; else the nearest
// place along the line either way, a quarter of its height at a time, above
// the line or below it at the same distance, so that it still reads as the
// line's; at its size c, else the largest smaller size down to half. The
// place and size in *spot and *size; false where none is clear.
bool place_on_level_line(FILE *f, const char *text, int line_x, int x, int y, int c, int from, int to,
                         const std::vector<PzkSegment> *lines, LabelSpot *spot, int *size);

// The lowest page x of a column of labels pushed apart along the page (level
// labels, pressure values): the frame's lower edge less the room of the water
// mark's bars below a leader's end.
constexpr int LABEL_COLUMN_LOWEST = 3970;
// A column of n labels at page x at[0] <= at[1] <= ..., each at least gap[i]
// before the next, which has pushed its labels on along the page: when the
// last lies below `lowest`, it is held there and those before it are pulled
// back up as far as their gaps need; when that brings the first above
// `highest`, the column is spread evenly between the two.
void hold_column_in_frame(int *at, const int *gap, int n, int lowest, int highest);
// The places at[] of a column of n labels whose marks lie at page x x[0] <=
// x[1] <= ...: each at its mark, or pushed on to `push` past the one before
// where closer; then held inside the frame between `highest` and `lowest`.
void spread_label_column(const int *x, int *at, int n, int push, int lowest, int highest);
