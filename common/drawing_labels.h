// The label record of the drawing being written (the ink of its texts, its
// lines and arrows) and the label rule built on it: a label stands where it
// is asked for when it covers no text there, else at the nearest free place,
// with a short leader back to its mark. Every text of every drawing keeps to
// the rule; the drawing's end breaks its lines at the texts it recorded.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/drawing_index.h"
#include "common/label_reading.h"
#include "common/text_ink.h"

// What a line or arrow is to its drawing, which decides whether a value may
// stand on it. Only the lines that exist to carry values give way to one:
// a dimension or extension line, or a leader, is broken where a value
// stands on it. Everything the drawing shows (block, wall and embankment
// outlines, the ground and its slopes, water lines and their marks, load,
// force and pressure arrows and their diagrams, the slip line and the wedge)
// is drawn whole, and a label that would sit on it moves instead; the page
// frame, title strip and title band are never broken either.
enum PzkLineKind : unsigned char {
    PZK_SUBJECT,    // drawn whole; labels keep off it
    PZK_DIMENSION,  // a dimension or extension line: broken at a value on it
    PZK_LEADER,     // a label's leader: broken at a text it crosses
    PZK_FRAME,      // the page frame, title strip or title band: never broken
};
// True for the kinds a value may break: dimension and extension lines and
// leaders.
inline bool pzk_line_gives_way(PzkLineKind k) { return k == PZK_DIMENSION || k == PZK_LEADER; }

// A line or arrow as written, with the field widths of its command, so that a
// piece of it can be written as the line was.
struct PzkStroke {
    char kind;              // 'L' or 'Y'
    int x1, y1, x2, y2;
    int a, b;               // L: line type and weight; Y: head length and width
    int heads;              // Y: 1 or 2
    int a_width, b_width;   // the widths of the fields of a and b
    PzkLineKind line_kind = PZK_SUBJECT;
};

// A filled triangle ('P', its three corners) or a circle ('A', its centre in
// x[0], y[0] and its radius r) on the drawing: a mark that hides a value under
// it as a line would, and that no line break can clear.
struct PzkMark {
    char kind;
    int x[3], y[3];
    int r;
};
// The box a filled triangle or circle spans.
PzkBox pzk_mark_box(const PzkMark &m);

// The label record of the drawing being written: the room its texts stay in,
// the ink of every text written on it so far, every line and arrow, every
// filled triangle and circle, and, where the drawing keeps them for its
// labels, its lines once more. The label rule keeps a new label clear of
// them, and the drawing's end breaks its lines at its texts. One drawing is
// written at a time; begin_drawing opens the record for it. A drawing whose
// writing is dropped keeps no record.

// How far a label may stand from the point it labels: its leader reaches at
// most this many of the heights it was asked at. Where no free place lies so
// near, the label is first shrunk, down to this many tenths of its height,
// and only then takes a longer leader.
constexpr int kLabelReachHeights = 8;
constexpr int kLabelLeastTenths = 5;
// A label asked for by a request is never drawn under seven tenths of the
// height it was asked at: smaller text is no longer read on the sheet.
constexpr int kReadableTenths = 7;

// A text command as written on the drawing, with what the drawing knows of
// it beyond its ink: the point it labels (its leader's mark, or where it was
// asked for), the height it was asked at, whether it stands away from its
// place with a leader (and which strokes that leader is), and, where its
// writer said so, the part of the page it belongs in and, for the value of a
// dimension, its own interval of the chain and the chain's two ends. The
// drawing's close reads them to move a label off what it must not cover.
struct PzkWrittenText {
    std::string text;
    int x = 0, y = 0, w = 0, h = 0, angle = 0;
    int angle_width = 4, pen_width = 1;
    bool on_lines = false;
    int ink = -1;                           // its place among the texts; none for blanks only
    int mark_x = 0, mark_y = 0;
    int asked_h = 0;
    bool moved = false;
    size_t leader_begin = 0, leader_end = 0;  // its leader among the strokes
    PzkBox region;                          // empty: anywhere in the drawing's room
    bool dimension = false;
    PzkSegment interval{0, 0, 0, 0}, chain{0, 0, 0, 0};
    LabelSubject subject;                   // what it names (a note names nothing)
    bool requested = false;                 // written through a LabelRequest: read by the rules of reading
    // Its writer weighed every place within its reach at every size it is
    // read at, and found none that reads right: the close looks for a place
    // at its own size only.
    bool searched = false;
};

struct DrawingLabels {
    FILE *file = nullptr;                    // the drawing the record belongs to
    std::string name;                        // its file name
    int sheet_width = 0, sheet_height = 0;   // the size line in drawing units (hundreds)
    PzkBox room;                             // where its texts stay (drawing_file.h)
    PzkBox frame;                            // what every command stays within: its page frame, else its sheet
    bool keep_lines = false;                 // lines count as well as texts
    bool moves_keep_clear = false;           // a moved label keeps off the lines and apart from texts
    std::vector<PzkTextInk> texts;
    std::vector<PzkSegment> lines;           // the lines the label rule keeps off
    std::vector<PzkStroke> strokes;          // every line and arrow, in file order
    std::vector<PzkMark> marks;              // every filled triangle and circle
    std::vector<PzkWrittenText> written;     // every text command, in file order
    std::vector<LabelSubject> subjects;      // every thing a label names, each once, by kind
    std::vector<PzkBox> subject_extents;     // by subject: the box it spans
    DrawingIndex index;                      // where its texts, strokes and marks stand
    size_t lines_from = 0;                   // the first stroke kept in `lines`
};
extern DrawingLabels drawing_labels;

// Opens the record afresh for drawing f, just created with its name, a sheet
// of the given size (in hundreds of units) and the room its texts stay in
// until its frame narrows it; a drawing whose writing is dropped gets none:
// nothing placed on it is read, and none of its lines is broken.
void open_drawing_labels(FILE *f, const char *name, int width, int height, const PzkBox &room);
// Narrows the room of drawing f to its part within `part`: the page frame,
// the side of the title strip or title band away from the title.
void narrow_drawing_room(FILE *f, const PzkBox &part);
// The page frame of drawing f, drawn: from now on every command of it stays
// within (its sheet until then).
void set_drawing_frame(FILE *f, const PzkBox &frame);
// True when drawing f is the one the record belongs to (and is not dropped).
bool drawing_is_recorded(FILE *f);
// Adds a line or arrow just written on drawing f to its record.
void record_stroke(FILE *f, const PzkStroke &s);
// Adds a filled triangle or circle just written on drawing f to its record.
void record_mark(FILE *f, const PzkMark &m);
// Adds a text command just written on drawing f to its record: its ink
// among the texts, when it has any, and the command itself.
void record_written_text(FILE *f, const PzkWrittenText &t, const PzkTextInk &ink);
// The text just written on drawing f belongs within `region` (a soil label
// in its layer, a level label along its level line): wherever the drawing's
// close moves it, its ink stays there.
void note_label_region(FILE *f, const PzkBox &region);
// The text just written on drawing f is the value of the dimension whose
// interval runs from (interval.x1, interval.y1) to (interval.x2,
// interval.y2) on a chain from (chain.x1, chain.y1) to (chain.x2,
// chain.y2): it stands over its own interval or outside the chain's ends,
// never over another interval of the chain. A value written at its place
// labels the interval's middle.
void note_dimension_value(FILE *f, const PzkSegment &interval, const PzkSegment &chain);
// The text just written on drawing f labels the point (mark_x, mark_y), and
// the strokes written since the drawing held first_stroke of them (a level
// label's leader, drawn before its label) lead from there to it: it stands
// at the end of that leader, as a moved label does, and is held to the same
// reach from its mark, in the heights it was asked at (asked_h: a label
// written smaller to stand within reach keeps the reach of its full size).
void note_label_leader(FILE *f, int mark_x, int mark_y, size_t first_stroke, int asked_h);

// A thing of the drawing that a label could be taken for naming, though no
// label names it (a graph's marker without a value): a label of its kind
// keeps nearer its own subject than this one too.
void note_label_subject(FILE *f, const LabelSubject &s);
// True when the ink and a text of the drawing beside it, or one of those
// ahead (none where null), read together by `reads_with`
// (pzk_texts_run_together, pzk_texts_read_on).
bool text_near_reads_with(const PzkTextInk &ink, const std::vector<PzkTextInk> *ahead,
                          bool (*reads_with)(const PzkTextInk &, const PzkTextInk &));
// True when a label naming `own`, its ink at b (of height h, with a leader
// or not), reads as naming another thing of its kind on the drawing
// (label_reads_as_other against each thing near enough to matter).
bool label_reads_as_another(const PzkBox &ink, int h, bool leader, const LabelSubject &own);
// The texts, strokes and marks of the drawing that may reach into the box,
// found through its index (each once; the caller makes its own exact test).
void drawing_texts_near(const PzkBox &b, std::vector<uint32_t> *out);
void drawing_strokes_near(const PzkBox &b, std::vector<uint32_t> *out);
void drawing_marks_near(const PzkBox &b, std::vector<uint32_t> *out);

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

// One direction a label steps in to leave its place: dx and dy each -1, 0 or
// 1 (along its own leader, beside its mark, out of its row).
struct LabelWay {
    int dx = 0, dy = 0;
};

// What a label keeps clear of, and where a label that has to leave its place
// may go. A drawing family names its own: the lines it keeps its labels off
// (those it draws after them too), the marks, the room they stay in, the
// texts test and the spacing. The defaults: texts by their cells, no lines,
// no marks, anywhere in the drawing's room.
struct LabelRule {
    // Against texts, the label's glyphs' area rather than its whole cell: the
    // glyphs stand on the baseline a tenth of the size inside the cell at the
    // top and both ends, so that texts whose cells only touch leave each
    // other alone. The other texts count with their whole cells.
    bool glyph_area = false;
    // The room a moved label keeps along its baseline from the texts in line
    // with it, so that two labels end to end never read as one number.
    int spacing = 0;
    // The lines no label may stand across (its whole cell kept off them);
    // none when null.
    const std::vector<PzkSegment> *lines = nullptr;
    // The lines count at the place asked for as well; without, a label asked
    // for across a line stays there and only a moved one keeps off them.
    bool lines_where_asked = true;
    // Every line and arrow already on the drawing counts as a line too.
    bool strokes = false;
    // The filled triangles and circles already on the drawing count as the
    // texts do, where asked for and where moved to: a label over an
    // arrowhead or a dot is hidden by it. A mark drawn after the label
    // cannot count: a family that draws one near a label places the label
    // ahead, knowing the mark's place.
    bool marks = false;
    // Texts placed ahead but not written yet, kept clear of like the texts
    // on the drawing; none when null.
    const std::vector<PzkTextInk> *ahead = nullptr;
    // The box a moved label's cell stays inside: places outside it are passed
    // over. An empty box stands for the drawing's room (its page frame less
    // its title strip or band; drawing_file.h).
    PzkBox room;
    // A bound beyond which a moved label may not stay: a walk whose first
    // clear place lies outside it finds no place. An empty box sets none.
    PzkBox frame;
    // How many places a walk tries; 0: as many as the sheet is long in steps
    // of the label's height.
    int steps = 0;
    // A moved label keeps a quarter of a character from the texts in line
    // with it besides (and those placed ahead), so that two labels end to
    // end never read as one ("A1", "0.0500.050").
    bool apart = false;
};

// What a label clear of everything keeps clear of: every text, with a
// one-byte character's room from those in line with it (and from those
// placed ahead), and every line and arrow on the drawing.
LabelRule label_rule_clear_of_all(int w, const std::vector<PzkTextInk> *ahead);

// The most ways a request names.
constexpr int kLabelWays = 8;

// One request for a label, the one way every drawing asks for one: what it
// says, its size and angle, where it is asked for, what it names (its
// subject and its kind), where a leader to it begins, the ways it may step
// to leave its place in order of preference, what it keeps clear of, and
// the part of the page it belongs in. The drawing keeps the subject with
// the text, so the placing and the review at the close decide by one rule
// whether it reads as naming its own subject.
struct LabelRequest {
    const char *text = "";
    int x = 0, y = 0;              // the anchor of its text command, where it is asked for
    int w = 0, h = 0, angle = 0;
    LabelSubject subject;          // what it names; a note names nothing
    int mark_x = 0, mark_y = 0;    // where its leader begins, on its subject
    LabelWay ways[kLabelWays];     // the ways it steps to leave its place
    int n_ways = 0;
    LabelRule rule;                // what it keeps clear of, where it may go
    PzkBox region;                 // where it belongs (a soil label in its layer); empty: anywhere
    bool on_lines = false;         // stands on lines by design (a block letter, a piece number)
    int angle_width = 4, pen_width = 1;  // the fields of its command's angle and pen
    int asked_h = 0;               // the height it was asked at, where it is written smaller (0: h)
};
// A request for text asked for at (x, y), naming `subject`, its leader from
// (x, y), without ways to step (it stays, or the caller walks).
LabelRequest label_request(const char *text, int x, int y, int w, int h, int angle,
                           const LabelSubject &subject = LabelSubject());
// The request with its leader's mark and its ways set.
LabelRequest &label_mark(LabelRequest &r, int mark_x, int mark_y);
LabelRequest &label_way(LabelRequest &r, int dx, int dy);

// True when the label of the request can stand with its anchor at (x, y):
// as asked for there, or, with moved, as a label that left its place for
// it (its spacing, every line the rule names, a leader where it needs one);
// clear of what its rule names, and read as naming its own subject rather
// than another of its kind. True on a drawing that is not the record's.
bool label_fits(FILE *f, const LabelRequest &r, int x, int y, bool moved);
// The walk of a moved label: from (*x, *y) on, that place included, by its
// height at a time in the direction (dx, dy), to the first place inside its
// room where it fits. True and the place in (*x, *y); false where none is.
bool find_label_place(FILE *f, const LabelRequest &r, int *x, int *y, int dx, int dy);
// The nearest of the places the walks along the request's ways find (each
// from one step away from where it was asked for; the earlier way where two
// are as near): true and the place in *spot; false where none is.
bool nearest_label_place(FILE *f, const LabelRequest &r, LabelSpot *spot);
// The place for the label: where it was asked for when it fits there, else
// the nearest of the places the walks along its ways find (each from one
// step away; the earlier way where two are as near), else where it was
// asked for. Writes nothing.
LabelSpot place_label(FILE *f, const LabelRequest &r);
// The label written at the spot: its text command, with what it names, and,
// where it stands away from its mark by a text height or more, a leader from
// its mark to its edge along its baseline.
void write_label(FILE *f, const LabelRequest &r, LabelSpot spot);
// place_label, then write_label.
LabelSpot pzk_label(FILE *f, const LabelRequest &r);

// The rule the drawing has set for its labels by keep_drawing_lines and
// keep_moved_labels_clear, for a label of character width w: its kept lines
// (where they count), and with moved labels kept clear a one-byte
// character's spacing.
LabelRule drawing_label_rule(int w);

// True when a label at (x, y) is clear by the rule: as a label asked for
// there, or, with moved, as one that moved there (its spacing, every line).
// True on a drawing that is not the record's, where nothing is read.
bool label_is_clear(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelRule &rule,
                    bool moved);
// The walk of a moved label: from (*x, *y) on, that place included, by its
// height h at a time in the direction (dx, dy), the first place inside the
// rule's room that is clear by the rule. True and the place in (*x, *y);
// false where none is (or the drawing is not the record's).
bool find_label_place(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule);
// The label rule with a rule of its own: the place asked for where the label
// is clear there, else the first place the walk finds from one step away in
// the direction (dx, dy), else (none found, or a drawing that is not the
// record's) the place asked for. Writes nothing.
LabelSpot place_label(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                      const LabelRule &rule);
// The same along each of the n ways: of the places their walks find, the
// nearest to the place asked for (steps along page x and y added), the
// earlier way where two are as near.
LabelSpot place_label_nearest(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                              int n, const LabelRule &rule);
// The nearer of the places found along (dx, dy) and (-dx, -dy), the first
// where they lie as far.
LabelSpot place_label_nearer(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                             const LabelRule &rule);
// The leader that write_label draws to a moved label: from its mark to the
// nearest point of its ink (its breaks at texts aside).
PzkSegment label_leader(const char *text, LabelSpot spot, int w, int h, int angle, int mark_x, int mark_y);

// The label rule as the drawing has set it (drawing_label_rule). A label of
// the given text, size w by h and angle is asked for at (x, y). Where its
// ink there covers a text already written on the drawing f (or crosses a
// kept line), it moves by its height h at a time in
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
// The same with the rule the texts alone are placed by where no clear place
// is near; the texts it places ahead (rule.ahead) count in both, and so do
// the marks where the rule keeps off them (rule.marks).
LabelSpot place_label_off_lines(FILE *f, const char *text, int x, int y, int w, int h, int angle, int dx, int dy,
                                int max_steps, const LabelRule &rule);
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

// "K x y w h a 2" and its text line (CP932; "\U"/"\D" before a character
// make it a superscript or subscript). The label rule holds for it too:
// where it would print over a text already on the drawing (pzk_texts_clash),
// run into one end to end (pzk_texts_run_together) or stand over a filled
// triangle or circle, it goes to the nearest free place in the drawing's
// room, in steps of its height, across its baseline before along it, with a
// short leader back to where it was asked for (write_label).
void pzk_text(FILE *f, int x, int y, int w, int h, int angle, const char *text);
// The same text with its angle and pen written in fields of the given widths
// ("K x y w h    0  2" in the drawn result tables).
void pzk_text_fields(FILE *f, int x, int y, int w, int h, int angle, const char *text, int angle_width,
                     int pen_width);
