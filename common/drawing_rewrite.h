// The second writing of a closed drawing, with what its close decided: the
// labels the review moved (their text commands at the new place, their old
// leaders left out, their new ones after them) and the lines broken at the
// texts they run through. And, for the tests that read a drawing as its
// writer knows it, the drawing's layout notes beside it.
#pragma once
#include <string>
#include <vector>

#include "common/drawing_labels.h"

// What a drawing's close changed in what was written, for its second
// writing: strokes added (a moved label's new leader after its text, a
// break mark after the line it marks), strokes and marks left out, strokes
// whose geometry changed (as_written then holds them as first written, to
// find them in the file) and texts moved.
struct DrawingChanges {
    size_t first_new_stroke = 0;              // drawing_labels.strokes from here on were added
    std::vector<long long> new_stroke_after;  // per added stroke: the text it follows, or ~k after stroke k
    std::vector<bool> stroke_dropped;         // by stroke, the added ones included
    std::vector<bool> beyond_frame;           // by stroke: dropped as lying wholly beyond the frame
    std::vector<PzkStroke> as_written;        // empty unless a stroke's geometry changed
    std::vector<bool> mark_dropped;           // by filled triangle or circle
    std::vector<bool> text_moved;             // by text, in file order
    std::vector<size_t> long_leaders;         // texts that found no place within their reach
    bool changed = false;
};
// Opens the changes of the drawing being closed: none yet.
DrawingChanges open_drawing_changes(void);
// Adds a stroke to the drawing at its close, after text j or after stroke k.
void add_stroke_after_text(DrawingChanges *c, const PzkStroke &s, size_t j);
void add_stroke_after_stroke(DrawingChanges *c, const PzkStroke &s, size_t k);

// Writes the closed drawing `name` again when anything changed: each moved
// text's command at its new place with its new leader after it, each
// dropped stroke and mark left out, each stroke at its present geometry
// with the strokes added after it, each broken stroke replaced by its pieces
// (pieces[k] holds the stroke itself first, then the pieces; none for a
// stroke as written), the rest as it stands. A file whose commands are not
// the record's, in order, is left as it stands. Where the environment asks
// for them (PZK_LAYOUT_NOTES set), writes the layout notes too.
void rewrite_drawing(const std::string &name, const std::vector<PzkStroke> &strokes,
                     const std::vector<std::vector<PzkStroke>> &pieces, const std::vector<PzkWrittenText> &written,
                     const DrawingChanges &changes, bool changed);

// The layout notes of drawing `name`: "<name>.layout", one line for each
// line, arrow and text command of the drawing, in file order:
//   "L <kind> <stroke>"  the kind of the line or arrow (S what the drawing
//                        shows, D a dimension or extension line, R a leader,
//                        F the page frame, title strip or band) and the
//                        stroke it is, or is a piece of, by its place among
//                        the strokes written;
//   "X <kind> <stroke>"  a stroke the file no longer holds (an old leader
//                        of a label moved at the close, or a line whose
//                        every piece was under a unit), where it stood;
//   "B <kind> <stroke>"  a stroke left out as lying wholly beyond the
//                        drawing's frame, where it stood;
//   "K <moved> <mark x> <mark y> <asked height> <dimension> <interval x1 y1
//    x2 y2> <chain x1 y1 x2 y2> <subject kind> <n> <x1 y1 ... xn yn>
//    <leader from> <leader to>"  whether the text stands away from its
//                        place, the point it labels (where its leader
//                        begins), the height it was asked at, for a
//                        dimension value its interval and chain (zeros
//                        otherwise), what it names (the LabelKind letter
//                        and the n points of its subject: a point, a
//                        segment or a polygon; "N 0" for a text that names
//                        nothing drawn) and its leader, the strokes from
//                        <leader from> up to <leader to> as the "L" lines
//                        number them (none where the two are equal).
std::string pzk_layout_name(const std::string &name);
