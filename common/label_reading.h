// What a label names on its drawing, and how a reader takes it. A reader
// takes a label for the nearest thing it could name, follows a leader from
// the label's edge to what it names, and reads a dimension chain's values in
// the order of its intervals. These are the tests that the placing of a
// label, the review at a drawing's close and the drawing tests all make.
#pragma once

#include "common/text_ink.h"

// What kind of thing a label names. A label could be taken for naming any
// other thing of its kind near it (another force, marker, piece, interval,
// level), never a thing of another kind: a force's name beside a level line
// is still read as the force's.
enum LabelKind : unsigned char {
    LABEL_NOTE = 'N',      // names nothing drawn: a title, a heading, a note, a table's text
    LABEL_FORCE = 'F',     // a load, force or pressure arrow or load block: its name or value
    LABEL_MARKER = 'M',    // a marked point: a graph's marker, a check point, a diagram's ordinate
    LABEL_PIECE = 'P',     // a piece of a diagram or of a block: its number
    LABEL_INTERVAL = 'I',  // an interval of a dimension chain: its value
    LABEL_LEVEL = 'L',     // a level line: its elevation or name
    LABEL_SOIL = 'S',      // a soil layer: its name or constants
    LABEL_ANGLE = 'A',     // an angle mark: its value
    LABEL_BLOCK = 'B',     // a block: its letter
};

// The thing a label names, in page units: a point, a segment or a polygon
// (a piece, a layer, a block; closed, corners in order). An interval also
// knows its chain, from the chain's first end to its last.
constexpr int kSubjectPoints = 8;
struct LabelSubject {
    LabelKind kind = LABEL_NOTE;
    int n = 0;  // 0 nothing, 1 a point, 2 a segment, 3 or more a polygon
    int x[kSubjectPoints] = {}, y[kSubjectPoints] = {};
    PzkSegment chain{0, 0, 0, 0};
};

LabelSubject subject_point(LabelKind kind, int x, int y);
LabelSubject subject_segment(LabelKind kind, int x1, int y1, int x2, int y2);
// A polygon of n corners (at most kSubjectPoints; more are left out).
LabelSubject subject_polygon(LabelKind kind, const int *x, const int *y, int n);
LabelSubject subject_box(LabelKind kind, const PzkBox &b);
// The value of a dimension: its interval on its chain.
LabelSubject subject_interval(const PzkSegment &interval, const PzkSegment &chain);

// True when the two name the same thing (the name and the value of one
// force, the two lines of one label).
bool same_subject(const LabelSubject &a, const LabelSubject &b);
// The distance from a text's ink to the thing: 0 where they meet (a label
// inside its piece, on its arrow).
double subject_distance(const PzkBox &ink, const LabelSubject &s);
// The box the thing spans.
PzkBox subject_extent(const LabelSubject &s);
// The distance from a text's ink to the point (x, y): 0 where the point
// lies within it.
double distance_to_box(const PzkBox &b, double x, double y);

// A label with a leader needs no more than to stand clear of the other
// things of its kind: by half its height. One without a leader must stand
// nearer its own subject than any other of its kind, by a quarter of its
// height, or it is read as naming the other.
constexpr int kLabelNearerPerHeight = 4;  // nearer by h / 4
constexpr int kLabelClearPerHeight = 2;   // a leadered label clear by h / 2
// True when a label of height h at `ink` (with a leader to its own subject
// or not) can be read as naming `other` rather than `own`. Labels of other
// kinds, notes and dimension values (read by their chain) never are.
// `own_distance`, where known (0 or more), is subject_distance(ink, own).
bool label_reads_as_other(const PzkBox &ink, int h, bool leader, const LabelSubject &own, const LabelSubject &other,
                          double own_distance = -1.0);

// A leader: a thin line from the thing a label names to the label's edge.
// It is at least a text height long (a shorter stroke beside a digit reads
// as a sign), it meets the label's ink on an edge along its baseline (over
// or under the characters, never beside one at mid-height, where it reads
// as a minus), and it never lies along another line within a pen's width.
constexpr int kPenWidth = 6;
// The leader from (mark_x, mark_y) to the nearest point of the ink's edges
// along its baseline (a text at angle 0 or 180: its top and bottom; at 90 or
// 270: its sides).
PzkSegment leader_to_label(const PzkBox &ink, int angle, int mark_x, int mark_y);
double segment_length(const PzkSegment &s);
// True when a label standing at `ink` needs a leader to be read with its
// mark: the leader to it would be a text height long or more. A label
// nearer than that stands by its mark and is read by nearness.
bool label_needs_leader(const PzkBox &ink, int angle, int h, int mark_x, int mark_y);
// True when the leader (of a label of height h) lies along the line: more
// than half a text height of it runs within a pen's width of the line.
bool leader_lies_along(const PzkSegment &leader, const PzkSegment &line, int h);
// True when the leader ends beside a character at mid-height instead of on
// an edge along the baseline of the label at `ink` (the leader's second end
// at the label).
bool leader_meets_label_beside(const PzkSegment &leader, const PzkBox &ink, int angle);

// A dimension value and its chain. Along the chain from its first end (0)
// to its last (1): where a point stands, and the two ends of the interval.
double along_chain(const PzkSegment &chain, double x, double y);
// True when the two segments are one: the same ends in the same order.
bool same_segment(const PzkSegment &a, const PzkSegment &b);
// True when the stroke from (x1, y1) to (x2, y2) lies on the chain's line
// (both its ends within two units of it) and along the chain's stretch.
bool lies_on_chain(const PzkSegment &stroke, const PzkSegment &chain);
// True when a value's ink stands over another interval of its chain: its
// centre lies along the chain, but off its own interval. Beyond the chain's
// ends, on their extensions, it may stand.
bool value_strays_from_interval(const PzkSegment &interval, const PzkSegment &chain, const PzkBox &b);
// True when a value of height h stands in its chain's own row (its ink
// crosses the chain line or keeps within three quarters of a text height of
// it) and its ink reaches over one of the chain's ticks (`ticks`, the ends
// of its intervals as places along the chain, n of them): a value there
// reads as two intervals', or as none. A value wider than its interval
// stands in a row further out.
bool value_straddles_tick(const PzkSegment &chain, const PzkBox &b, int h, const double *ticks, int n);
// True when two values of one chain do not read in the order of their
// intervals: a the interval nearer the chain's first end, b the further one,
// their inks ia and ib of height h. Their centres along the chain must
// follow the intervals' order by a quarter of a text height at least: two
// values side by side at one place along the chain read in no order.
bool values_out_of_order(const PzkSegment &chain, const PzkSegment &a, const PzkBox &ia, const PzkSegment &b,
                         const PzkBox &ib, int h);
