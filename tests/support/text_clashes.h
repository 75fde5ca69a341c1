// The faults that make a drawing hard to read: texts printed over one
// another, a value struck through by a line, a text written twice at one
// spot, and anything off the sheet. Built on the drawing reader and on the
// drawing writer's own measure of a text's ink and of two texts' clash.
#pragma once
#include <string>
#include <vector>

#include "common/text_ink.h"
#include "support/drawing_reader.h"

// Two texts clash when one prints over the other, wholly or in part
// (pzk_texts_clash: more than a one-byte character along, more than a tenth
// of the height across); a text is off its sheet when its ink leaves
// 0..width by 0..height of the size line. One entry per clash, in UTF-8:
// `line 12 "2.359" over line 10 "37.394"`, `line 7 "A" off the sheet`.
std::vector<std::string> pzk_text_clashes(const PzkDrawing &d);

// Texts in line that stand end to end so close, or run so little into each
// other, that they read as one (pzk_texts_run_together):
// `line 115 "0.650" runs into line 103 "0.350"`.
std::vector<std::string> pzk_texts_running_together(const PzkDrawing &d);
// Texts at one angle that share across a quarter of the smaller height or
// more but less than half, and would run together were they in line: a
// text raised or lowered against its neighbour by less than its height
// still reads on into it ("8.543" just under the axis number "10.00" as
// "8.54310.00"): `line 186 "8.543" reads on into line 46 "10.00"`.
std::vector<std::string> pzk_texts_reading_on(const PzkDrawing &d);

// The room a drawing's texts stay in, as the file shows it: for a full page
// the rectangle of its page frame (its first four lines, weight 3), less
// the title strip or title band that a weight-3 line across the whole frame
// cuts off (the smaller part, where the title stands); a full page without
// a frame is a drawn result table; a graph's frame and the wedge figure's
// sheet by their size lines. *title gets the strip or band (empty for none).
PzkBox pzk_drawing_room(const PzkDrawing &d, PzkBox *title);

// The texts whose ink leaves the drawing's room, across a frame line or
// outside it (a text off the sheet is named by pzk_text_clashes): the first
// text wholly in the title strip or band is the title and stands there by
// design. `line 117 "+0.550" outside the room (400,300)-(4000,6200)`.
std::vector<std::string> pzk_texts_outside_room(const PzkDrawing &d);

// The texts that a filled triangle reaches into or a circle's circumference
// runs through (pzk_triangle_covers, pzk_circle_crosses), one entry per text
// with the first such mark: `line 9 "1.0142m" under P line 40`. Texts that
// stand on lines by design are passed over.
std::vector<std::string> pzk_texts_under_marks(const PzkDrawing &d);

// True for a text that stands on lines by design, as the file shows it: a
// block letter (one capital letter across the page, at 90 degrees or turned
// to 270) in a drawing of the wall's section (the conversion, pressure,
// external-force, check-condition and block-division drawings), and a piece
// number (digits only, likewise across the page) in a block-division
// drawing. The writer breaks no line at them; the scan passes them over.
bool pzk_text_stands_on_lines(const PzkDrawing &d, const PzkCommand &k);

// The texts whose ink a line or the shaft of an arrow runs through (not only
// along its edge, as a text's own leader ends there and its underline runs
// there), one entry per text with the first such command:
// `line 9 "Hw=13.000" under line 5 (500,2000)-(500,510)`. Texts that stand
// on lines by design are passed over, and so are the page frame and the
// title's line, across which a text is outside its room.
std::vector<std::string> pzk_texts_under_lines(const PzkDrawing &d);

// The lines, arrows, triangles and circles that leave 0..width by 0..height
// of the size line (a circle by its radius):
// `line 40 L (3309,5255)-(3229,-20) off the sheet`.
std::vector<std::string> pzk_commands_off_sheet(const PzkDrawing &d);

// What a reader checks that only the writer's layout notes tell (none for a
// drawing without them, see read_pzk):
// - a line of the subject (what the drawing shows: outlines, ground, water
//   lines and their marks, loads, slip line) or of the frame written in
//   pieces or not at all, where only dimension and extension lines and
//   leaders may give way to a text:
//   `line 40 L (500,2000)-(700,2000): a piece of a line of the subject`,
//   `stroke 12, a line of the subject, lost`;
// - a moved label whose ink stands more than kLabelReachHeights of the
//   heights it was asked at from the point it labels:
//   `line 9 "θ=26.2°" 980 from the point it labels (14.0 heights)`;
// - a dimension value whose centre stands over another interval of its
//   chain: `line 9 "4.0000m" over another interval of its chain`.
std::vector<std::string> pzk_subject_lines_cut(const PzkDrawing &d);
std::vector<std::string> pzk_labels_far_from_marks(const PzkDrawing &d);
std::vector<std::string> pzk_values_off_their_interval(const PzkDrawing &d);

// What a reader checks of a label against what it names, from the notes'
// subjects and leaders (a text whose subject kind is N names nothing, and
// is passed over by the checks that weigh a subject):
// - a label that stands nearer another text's subject of its kind than its
//   own (label_reads_as_other), one entry with the first such text:
//   `line 9 "クレーン荷重" reads as naming what line 12 "牽引力" names`;
// - a leader shorter than its text's height, meeting its label beside a
//   character, lying along another line or arrow of the drawing, or running
//   through another text, one entry per fault: `line 9 "3": its leader 4
//   long, under a text height (50)`, `... its leader meets it beside a
//   character`, `... its leader lies along line 40 (500,2000)-(700,2000)`,
//   `... its leader runs through line 12 "4"`. A leader is the strokes the
//   notes give a text; a leader stroke of no text's (a family's own
//   leader) is taken for the leader of the text whose ink one of its free
//   ends touches, from its other end;
// - a dimension chain (the values' notes of one chain) without the line of
//   an interval where no value of the chain breaks it (its ink along the
//   chain and the break gap, a fifth of its height, on both sides), without
//   a line across it at a tick (an interval's end: an extension line or an
//   outline, at more than 45 degrees to the chain, within a pen's width of
//   the tick), or with an arrowhead along it that ends at no tick of it or
//   of a chain on the same line; and a text that names something else
//   (not an interval) whose ink the chain line, from its first tick to its
//   last, runs through:
//   `line 9 "1.0000m": its interval's line missing from (1813,2905) to
//   (1840,2905)`,
//   `line 9 "1.0000m": no line across its chain at (1813,2905)`,
//   `line 9 "1.0000m": arrow line 40 ends at (1800,2905), at no tick`,
//   `line 12 "ω=60.000kN/m²" on the chain line of line 9 "1.0000m"`;
// - two values of a chain that do not read in their intervals' order
//   (values_out_of_order, by neighbouring intervals), and a value over a
//   tick of its chain in the chain's row (value_straddles_tick):
//   `line 12 "0.30" reads before line 9 "0.70" along their chain`,
//   `line 9 "1.20" over a tick of its chain`;
// - a text written under 0.7 of the height it was asked at (as its note
//   says: a text that its writer shrank before asking is not seen):
//   `line 9 "砂" 35 high, asked at 70`;
// - a command with a number outside the four-wide field the report composer
//   reads, -999..9999: `line 40 K (100,-12921): -12921 beyond the format`.
std::vector<std::string> pzk_labels_read_as_other(const PzkDrawing &d);
std::vector<std::string> pzk_leaders_unreadable(const PzkDrawing &d);
std::vector<std::string> pzk_chains_broken(const PzkDrawing &d);
std::vector<std::string> pzk_values_out_of_order(const PzkDrawing &d);
std::vector<std::string> pzk_values_straddling_ticks(const PzkDrawing &d);
std::vector<std::string> pzk_texts_too_small(const PzkDrawing &d);
std::vector<std::string> pzk_commands_beyond_format(const PzkDrawing &d);

// One check of the scan: a name for it in reports and in the drawing
// tests' lists, and the function that lists its faults.
struct PzkCheck {
    const char *name;
    std::vector<std::string> (*scan)(const PzkDrawing &d);
};
// Every check, in the order pzk_drawing_faults lists their faults: texts
// over texts and off the sheet, texts running together, texts reading on,
// texts outside the room, texts under lines, texts under marks, commands
// off the sheet, lines of the subject cut, labels far from their marks,
// values off their interval, texts twice, labels read as another's,
// leaders, chains, values out of order, values over ticks, texts too small,
// commands beyond the format.
const std::vector<PzkCheck> &pzk_drawing_checks(void);

// The texts written a second time at the same spot:
// `"2.000" twice at 1000,1200`.
std::vector<std::string> pzk_texts_twice(const PzkDrawing &d);

// The checks not yet required of the engines' drawings: a check by its
// name, of every drawing (folder null) or of the drawings of one input
// folder of the drawing tests. Their faults fail no test, and are listed
// with every other fault where the drawing tests are asked for a report
// (PZK_SCAN_REPORT, PZK_SCAN_FOLDER). An entry comes out as its check
// passes on the engines' drawings; the list ends empty.
struct PzkCheckNotYetRequired {
    const char *check, *folder;
};
extern const std::vector<PzkCheckNotYetRequired> pzk_checks_not_yet_required;
// True unless the list holds the check for every folder or for this one.
bool pzk_check_required(const char *check, const std::string &folder);

// Every fault of the checks required of every drawing, in the checks'
// order.
std::vector<std::string> pzk_drawing_faults(const PzkDrawing &d);
