// The embankment-load and surcharge conversion drawings, "M_MRD%1d%c%1d.PZK"
// and "M_JSK%1d%c%1d.PZK", one per layer end of the conversion sections: the
// section with its levels and surcharge, the failure line traced up from the
// layer end with its angle per layer, and the widths the load is spread over.
// The two families are twins; a Family record holds what tells them apart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/label_review.h"
#include "common/report_file.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/drawings/conversion_labels.h"
#include "wallcalc/drawings/point_letter.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/loads/earth_coefficient.h"
#include "wallcalc/loads/earth_pressure_records.h"

namespace {

// What the embankment-load family and the surcharge family do differently.
struct Family {
    const char *name_format;
    const char *title;       // UTF-8
    const char *wave_title;  // UTF-8
    int bbox_mode;
    int embank_flag;
    bool embankment;  // continuation, widths of the stored pieces, layer ticks
};

const Family kMrd = {"M_MRD%1d%c%1d.PZK", "《 盛土荷重換算図 》  %s  ", "《 盛土荷重換算図 》  引き波時 %s  ", 3, 1, true};
const Family kJsk = {"M_JSK%1d%c%1d.PZK", "《 上載荷重換算図 》  %s  ", "《 上載荷重換算図 》  引き波時 %s  ", 2, 0, false};

// Layout constants of the conversion drawings.
struct ConversionBands {
    int level_column;  // width of band 0
    int gap;           // width of band 1
    int behind_fit;    // band 3 while the scale is fitted
    int beyond_fit;    // band 4 while the scale is fitted
    int behind;        // band 3 after re-centring
    int beyond;        // band 4 after re-centring
    bool recenter;
};

// Band 0 holds the level column, band 1 is a gap, band 2 the section, bands 3
// and 4 the room behind it into which the ground and level lines run.
ConversionBands conversion_bands(bool embankment) {
    int c0 = pzk_char_size[0], c1 = pzk_char_size[1];
    ConversionBands b{(c0 / 2) * 19 + 150, 100, 0, 0, 0, 0, true};
    bool nothing_behind = wall_max_x >= sec_max_x;
    if (embankment) {
        b.behind_fit = nothing_behind ? (c1 / 2) * 20 : c0 * 5;
        b.behind = c0 * 5;
    } else if (nothing_behind) {
        b.behind_fit = b.behind = (c1 / 2) * 57;
    } else {
        b.beyond_fit = (c0 / 2) * 5;
        b.recenter = false;
    }
    return b;
}

void set_bands(const ConversionBands &b, int section, int behind, int beyond, int first_pos) {
    pzk_band_width[0] = b.level_column;
    pzk_band_width[1] = b.gap;
    pzk_band_width[2] = section;
    pzk_band_width[3] = behind;
    pzk_band_width[4] = beyond;
    pzk_band_pos[0] = first_pos;
    stack_bands(5);
}

int layout_family(bool embankment) {
    pzk_char_size[0] = 70;
    pzk_char_size[1] = 70;
    ConversionBands b = conversion_bands(embankment);
    set_bands(b, 5700 - b.level_column - b.gap - b.behind_fit - b.beyond_fit, b.behind_fit, b.beyond_fit, 6100);
    return fit_section_scale(2);
}

int recenter_family(bool embankment) {
    ConversionBands b = conversion_bands(embankment);
    if (!b.recenter) return 0;
    int w2 = trunc_unit((sec_max_x - sec_min_x) * pzk_scale);
    int used = b.level_column + b.gap + w2 + b.behind + b.beyond;
    set_bands(b, w2, b.behind, b.beyond, 6100 - (5700 - used) / 2);
    return 0;
}

// The angle label of a traced piece, "ζ=d°m′s″", where it is asked for
// (across from the layer end, above the angle mark) and where it goes.
struct AngleLabel {
    char text[64];
    int x, y;
    LabelSpot spot;
};

// The request of an angle label: it names the piece's angle mark, its
// leader from the layer end P1 at the mark's corner.
LabelRequest angle_request(const AngleLabel &a, const PieceMarks &m) {
    const int xs[3] = {m.p1x, m.p1x, m.tip_x}, ys[3] = {m.p1y - 80, m.p1y, m.tip_y};
    return conversion_request(a.text, a.x, a.y, subject_polygon(LABEL_ANGLE, xs, ys, 3), m.p1x, m.p1y);
}

// Places the angle labels of the pieces ahead, from the uppermost layer
// down: a label that would print over a text already drawn (a level's label)
// or over the label of a thin layer above it steps down the page by its
// height, so that the labels stay in the order of their layers, each
// leaving only its own mark. The labels placed so far and the lines and
// marks of the pieces, not yet drawn, count as if they were on the drawing.
std::vector<AngleLabel> place_angle_labels(FILE *f, const std::vector<TracePiece> &pieces, const DrawnAfter &drawn) {
    int c0 = pzk_char_size[0], c1 = pzk_char_size[1];
    std::vector<AngleLabel> labels;
    std::vector<PzkSegment> lines = drawing_labels.lines;
    const std::vector<FilledTriangle> marks = angle_marks(pieces);
    std::vector<PzkTextInk> placed;
    std::vector<PzkSegment> leaders;
    for (const TracePiece &p : pieces) {
        PieceMarks m = piece_marks(p);
        AngleLabel a;
        int d, mm;
        double s;
        split_angle(p.zeta * 180.0 / kPi, &d, &mm, &s);
        snprintf(a.text, sizeof a.text, sj("ζ=%2d°%2d′%5.2f″"), d, mm, s);
        a.x = m.p1x - c0 / 2;
        a.y = m.p1y - 80 - c1 / 4;
        a.spot = {a.x, a.y, false};
        labels.push_back(a);
        for (PzkSegment l : {PzkSegment{m.p1x, m.p1y, m.p2x, m.p2y}, PzkSegment{m.p1x, m.p1y, m.p1x, m.p1y - 120},
                             PzkSegment{m.p1x, m.p1y - 80, m.tip_x, m.tip_y}, PzkSegment{m.tip_x, m.tip_y, m.p1x, m.p1y}}) {
            lines.push_back(l);
        }
    }
    // Every angle mark is known before the first label is placed: a label is
    // read as naming the mark nearest it, its own or another layer's.
    for (size_t n = 0; n < labels.size(); n++) note_label_subject(f, angle_request(labels[n], piece_marks(pieces[n])).subject);
    LabelRule rule = drawing_label_rule(c1);
    rule.lines = &lines;
    rule.ahead = &placed;
    for (size_t n = labels.size(); n-- > 0;) {
        AngleLabel &a = labels[n];
        const PieceMarks m = piece_marks(pieces[n]);
        const LabelRequest r = angle_request(a, m);
        // The marks of the other pieces: a label stands across from its own
        // mark by design.
        std::vector<FilledTriangle> others;
        for (size_t k = 0; k < marks.size(); k++) {
            if (k != n) others.push_back(marks[k]);
        }
        // A label that would stand across a block's outline or a level line
        // drawn before it steps on down, a few heights at most, to a place
        // clear of them, rather than have the outline broken at it.
        a.spot = place_clear_label(f, r, 1, 0, rule, others, &marks[n]);
        // Where that leaves it under a line of what the drawing shows (a
        // thin layer's ground or outline, the failure line drawn after it),
        // over a mark or far from its own, it takes the nearest place beside
        // its mark that reads.
        DrawnAfter after = drawn;
        after.texts = placed;
        after.lines.insert(after.lines.end(), leaders.begin(), leaders.end());
        const PzkBox cell = pzk_text_box(a.text, a.spot.x, a.spot.y, c1, c1, 90);
        const bool near = !a.spot.moved || distance_to_box(cell, m.p1x, m.p1y) <= kLabelReachHeights * c1;
        if (!near || !label_reads_at(f, r, a.spot.x, a.spot.y, a.spot.moved, after, false, 0)) {
            nearest_reading_place(f, r, 4 * c1, 8 * c1, after, &a.spot);
        }
        placed.push_back(pzk_text_ink(a.text, a.spot.x, a.spot.y, c1, c1, 90));
        // Its leader, where it has one, is drawn after the labels below are
        // placed: theirs keep off it.
        const PzkBox at = pzk_text_box(a.text, a.spot.x, a.spot.y, c1, c1, 90);
        if (a.spot.moved && label_needs_leader(at, 90, c1, m.p1x, m.p1y)) leaders.push_back(leader_to_label(at, 90, m.p1x, m.p1y));
    }
    return labels;
}

// The upper end T of the traced line (at the level of the wall-back top,
// also when its uppermost layer has no angle and drew no piece), the point
// R where the conversion meets the ground or the embankment, and the
// wall-back top W, on the page.
struct ConversionTop {
    int tx, ty, rx, ry, wx, wy;
};

ConversionTop conversion_top(int i, int j, double top_x) {
    const CheckPoint &cp = check_points[i];
    const MrdConv &c = mrd_conv[i][j - 1][1];
    double top_z = cp.ep_y[j];
    for (int k = j; k >= 1; k--) {
        if (std::fabs(cp.ep_y[k] - cp.ep_y[k - 1]) >= 0.0001) top_z = cp.ep_y[k - 1];
    }
    return {sec_page_x(top_z), sec_page_y(top_x), sec_page_x(c.ray_z), sec_page_y(c.ray_x),
            sec_page_x(cp.ep_y[0]), sec_page_y(cp.ep_x[0])};
}

// The boundary drawn between conversion polygon k and the next, of npoly:
// false for the last, and for a polygon with no vertex on the bottom of its
// layer (its ends stay at their start values, far off the sheet).
bool polygon_boundary(const MrdConv &c, int k, int npoly, PzkSegment *line) {
    if (!(npoly > 1 && k < npoly - 1 && c.left_x[k] <= c.right_x[k])) return false;
    *line = {sec_page_x(c.left_z[k]), sec_page_y(c.left_x[k]), sec_page_x(c.right_z[k]), sec_page_y(c.right_x[k])};
    return true;
}

int polygon_count(const MrdConv &c) { return c.npoly < 4 ? c.npoly : 4; }

// What the number of conversion polygon k names: the polygon on the page,
// or, for one of more corners than a subject holds, its centre.
LabelSubject polygon_subject(const MrdConv &c, int k) {
    const int n = c.npts[k];
    if (n < 3 || n > kSubjectPoints) return subject_point(LABEL_PIECE, sec_page_x(c.cz[k]), sec_page_y(c.cx[k]));
    int xs[kSubjectPoints], ys[kSubjectPoints];
    for (int p = 0; p < n; p++) {
        xs[p] = sec_page_x(c.z[k][p]);
        ys[p] = sec_page_y(c.x[k][p]);
    }
    return subject_polygon(LABEL_PIECE, xs, ys, n);
}

// What the failure line of layer end j of point i draws that stays whole:
// its pieces and their angle marks, and for the embankment load its
// continuation to the ground and the polygons' boundaries.
DrawnAfter failure_line_drawn(int i, int j, bool embankment) {
    DrawnAfter after;
    std::vector<TracePiece> pieces;
    const double top_x = trace_conversion_line(i, j, &pieces);
    for (const TracePiece &p : pieces) {
        const PieceMarks m = piece_marks(p);
        after.lines.push_back({m.p1x, m.p1y, m.p2x, m.p2y});
    }
    after.marks = angle_marks(pieces);
    if (!embankment) return after;
    const ConversionTop t = conversion_top(i, j, top_x);
    after.lines.push_back({t.tx, t.ty, t.rx, t.ry});
    const MrdConv &c = mrd_conv[i][j - 1][1];
    PzkSegment line;
    for (int k = 0; k < polygon_count(c); k++) {
        if (polygon_boundary(c, k, polygon_count(c), &line)) after.lines.push_back(line);
    }
    return after;
}

// The failure line from the layer end with its angle marks and labels; for
// the embankment load also its continuation to the ground, the conversion
// width and the numbers of the conversion polygons. The horizontal a piece's
// angle is measured from is an extension line of that angle: its label may
// stand on it.
int draw_conversion_load(int i, int j, FILE *f, bool embankment) {
    int c1 = pzk_char_size[1];
    std::vector<TracePiece> pieces;
    double top_x = trace_conversion_line(i, j, &pieces);
    std::vector<AngleLabel> labels = place_angle_labels(f, pieces, failure_line_drawn(i, j, embankment));
    const std::vector<FilledTriangle> marks = angle_marks(pieces);
    for (size_t n = 0; n < pieces.size(); n++) {
        PieceMarks m = piece_marks(pieces[n]);
        pzk_line(f, m.p1x, m.p1y, m.p2x, m.p2y, 0, 2);
        pzk_triangle(f, m.p1x, m.p1y - 80, m.p1x, m.p1y, m.tip_x, m.tip_y);
        pzk_line(f, m.p1x, m.p1y, m.p1x, m.p1y - 120, 0, 2, PZK_DIMENSION);
        write_label(f, angle_request(labels[n], m), labels[n].spot);
    }
    if (!embankment) return 0;

    const MrdConv &c = mrd_conv[i][j - 1][1];
    const ConversionTop t = conversion_top(i, j, top_x);
    const int tx = t.tx, ty = t.ty, wx = t.wx, wy = t.wy;
    pzk_line(f, tx, ty, t.rx, t.ry, 0, 2);
    pzk_arrow(f, tx - 50, ty, wx - 50, wy, c1 / 2, c1 / 4, 2, PZK_DIMENSION);
    pzk_line(f, tx - 75, ty, wx - 25, ty, 0, 2, PZK_DIMENSION);
    pzk_line(f, wx - 75, wy, wx - 25, wy, 0, 2, PZK_DIMENSION);
    // The width under the ground beside its arrow; over an angle label it
    // slides along the arrow toward the wall, away from the failure line
    // behind it. Further rows lie deeper down. It keeps off the boundaries
    // of the polygons drawn after it, and where it can off the width chain
    // above.
    const DrawnAfter drawn = failure_line_drawn(i, j, true);
    const std::vector<PzkSegment> dims = mrd_dims_lines(i, j);
    WidthChain width{tx - 50, ty, wy, tx + trunc_unit(1.3 * c1), trunc_unit(1.2 * c1), 0, {}, {}};
    write_width_value(f, &width, ty, wy, c.width, drawn, dims);
    char text[64];
    const int npoly = polygon_count(c);
    // What the numbers keep off beyond what is drawn: the boundaries of the
    // polygons and the width chain above.
    DrawnAfter after = drawn;
    for (const PzkSegment &l : dims) after.lines.push_back(l);
    for (int k = 0; k < npoly; k++) note_label_subject(f, polygon_subject(c, k));
    for (int k = 0; k < npoly; k++) {
        int qx = sec_page_x(c.cz[k]), qy = sec_page_y(c.cx[k]);
        snprintf(text, sizeof text, "%d", k + 1);
        // A polygon's number steps along its line of text off any label
        // already at its centre; where that leaves it under a line of what
        // the drawing shows or far from its centre, it takes the nearest
        // place about its centre that reads.
        const int x = qx + trunc_unit(0.5 * c1), y = qy + trunc_unit(text_bytes(text) * c1 / 4.0);
        const LabelRequest r = conversion_request(text, x, y, polygon_subject(c, k), qx, qy);
        LabelSpot spot = place_clear_label(f, r, 0, -1, drawing_label_rule(c1), marks);
        const PzkBox cell = pzk_text_box(text, spot.x, spot.y, c1, c1, 90);
        const bool near = !spot.moved || distance_to_box(cell, qx, qy) <= kLabelReachHeights * c1;
        if (!near || !label_reads_at(f, r, spot.x, spot.y, spot.moved, after, false, 0)) {
            nearest_reading_place(f, r, 4 * c1, 4 * c1, after, &spot);
        }
        write_label(f, r, spot);
        PzkSegment line;
        if (polygon_boundary(c, k, npoly, &line)) pzk_line(f, line.x1, line.y1, line.x2, line.y2, 0, 2);
    }
    return 0;
}

// What the drawing being made draws after its levels, known before their
// labels so that they keep off it: the failure line traced up from the
// layer end, its angle marks and, for the embankment load, its continuation
// and the boundaries of the conversion polygons; and, once the ground line
// has set where a load open to the rear ends, the load on the ground.
struct LevelsAhead {
    bool known = false;
    DrawnAfter load;
};
LevelsAhead levels_ahead;

// Where the label rule of the level labels puts one: at the far end of its
// line, or, where a mark drawn there (the ground's hatching, a level line close above;
// only with off_lines) or an angle mark of the traced line (marks_ahead)
// would run through it, slid along its own line toward the wall, a one-byte
// character at a time and at most its own length, to the first place clear
// of them and of every text. Off an angle mark, which cannot be broken, it
// slides on as far as its line runs (to page y `line_from`), and failing
// that walks to the nearest free place (*walked: with a leader back to the
// line's end).
LabelSpot ruled_level_spot(FILE *f, const LabelRequest &r, int line_from, bool off_lines, bool *walked) {
    const int c1 = r.h, x = r.x, y = r.y;
    const char *text = r.text;
    int step = c1 / 2, steps = text_bytes(text);
    *walked = false;
    LabelRequest off_all = r, texts = r;
    off_all.rule = label_rule_clear_of_all(c1, nullptr);
    texts.rule = LabelRule();
    auto on_marks = [&](int at_y) { return text_covers_marks_ahead(text, x, at_y, c1, c1, 90); };
    auto clear = [&](int at_y) {
        return (!off_lines || (drawing_is_recorded(f) && label_fits(f, off_all, x, at_y, true))) && !on_marks(at_y);
    };
    if (step > 0 && !clear(y)) {
        for (int k = 1; k <= steps; k++) {
            if (clear(y + k * step)) return {x, y + k * step, false};
        }
        if (on_marks(y)) {
            for (int at_y = y + (steps + 1) * step; at_y <= line_from; at_y += step) {
                if (on_marks(at_y) || !label_fits(f, texts, x, at_y, false)) continue;
                return {x, at_y, false};
            }
            const std::vector<PzkTextInk> marks = marks_ahead_inks();
            LabelRequest around = r;
            around.rule = section_label_rule(c1, nullptr);
            around.rule.ahead = &marks;
            static const LabelWay kAround[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
            // The place asked for lies on an angle mark (by the label's whole
            // cell, as the mark hides it): only a walk away from it will do.
            *walked = true;
            return walk_label_around(f, around, kAround, 4);
        }
    }
    return {x, y, false};
}

// The part of the page a level label belongs in: beside its own line (page
// x line_x), on either side of it and up to half a character further off
// it, from the line's far end to where it starts (page y line_from), or as
// far as the label was asked for.
PzkBox level_label_region(const char *text, int line_x, int x, int y, int line_from) {
    const int c1 = pzk_char_size[1];
    const PzkBox asked = pzk_text_box(text, x, y, c1, c1, 90);
    const int across = std::abs(line_x - x) + c1 + c1 / 5 + c1 / 2;
    return {line_x - across, std::min(pzk_band_pos[4], asked.y0), line_x + across, std::max(line_from, asked.y1)};
}

// A level label that the rule above leaves where it does not read (under a
// line of the subject drawn before it or after it, over a mark, or off its
// line) stands instead on its line at the nearest place that reads, on the
// side asked for or on the other side of the line, the far side costing
// three characters' slide: the other side reads better than a label far
// along its line from its level's end and its mark. On either side it may
// stand a little further off its line, a tenth of a character at a time up
// to half a character, each tenth costing half a character's slide (clear
// of a sloping ground line that rises under the label's end).
bool level_label_on_line(FILE *f, const LabelRequest &r, int line_x, const PzkBox &region, const DrawnAfter &after,
                         LabelSpot *spot) {
    const int c1 = r.h, x = r.x, y = r.y;
    const int step = c1 / 2, off = std::max(1, c1 / 10);
    struct Place {
        int cost, x, y;
    };
    std::vector<Place> places;
    const int far_side = line_x + (line_x - x) + c1;
    for (int side = 0; side < 2; side++) {
        for (int n = 0; n * off <= c1 / 2; n++) {
            const int px = side == 0 ? x - n * off : far_side + n * off;
            for (int k = (region.y0 - y) / step - 1; k <= (region.y1 - y) / step + 1; k++) {
                const int py = y + k * step;
                if (!pzk_box_inside(pzk_text_box(r.text, px, py, c1, c1, 90), region)) continue;
                places.push_back({std::abs(k) * step + side * 3 * c1 + n * step, px, py});
            }
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) { return a.cost < b.cost; });
    // Clear of every line where it can be, else across a leader (a level
    // line's own step to its place in the column), which gives way to it.
    for (bool any_line : {true, false}) {
        for (const Place &p : places) {
            if (!label_reads_at(f, r, p.x, p.y, false, after, any_line, c1 / 10)) continue;
            *spot = {p.x, p.y, false};
            return true;
        }
    }
    return false;
}

// What the label of a level at the far end of its line (page x line_x),
// asked for at page y y, names: the stretch of its line from the far end to
// where the label is asked for or its line's stretch under it begins.
LabelSubject level_subject(int line_x, int y, int line_from) {
    return subject_segment(LABEL_LEVEL, line_x, pzk_band_pos[4], line_x, std::max(line_from, y));
}

// The label of a level at the far end of its line (page x line_x), asked
// for at (x, y): where the rule above puts it, when it reads there; else on
// its line where it reads; else at the nearest place about it that reads,
// with a leader from its line's end where it needs one; else where the rule
// put it, the drawing's close keeping it beside its line. It names the stretch of its line from the
// far end to where the label is asked for or its line's stretch under it
// begins; a label walked off its line has a leader from the line's far end.
void draw_level_label(FILE *f, int line_x, int x, int y, const char *text, int line_from, bool off_lines,
                      const DrawnAfter &after) {
    int c1 = pzk_char_size[1];
    const int end_y = pzk_band_pos[4];
    LabelRequest r = conversion_request(text, x, y, level_subject(line_x, y, line_from), x + trunc_unit(0.2 * c1), end_y);
    bool walked = false;
    LabelSpot spot = ruled_level_spot(f, r, line_from, off_lines, &walked);
    const PzkBox region = level_label_region(text, line_x, x, y, line_from);
    DrawnAfter known = after;
    known.texts.clear();
    const bool reads = label_reads_at(f, r, spot.x, spot.y, walked, known, false, 0) &&
                       pzk_box_inside(pzk_text_box(text, spot.x, spot.y, c1, c1, 90), region);
    if (!reads) {
        if (level_label_on_line(f, r, line_x, region, after, &spot)) {
            walked = false;
        } else if (nearest_reading_place(f, r, 4 * c1, 8 * c1, after, &spot)) {
            walked = spot.moved;
        }
    }
    spot.moved = walked;
    r.region = region;
    write_label(f, r, spot);
}

// The column of level labels at the far end of the level lines: the ground's
// end, R.W.L., the soil levels and the embankment layer tops, each above its
// line where it ends. Levels less than a character and a fifth apart would
// print their labels over one another, and out of order where the slide
// along a line moved one: like the level column beside the section, a label
// is pushed on down the page past the one before (further, by its gap above
// its line and a quarter of its height, so that it stands nearer its own
// line than the line above), in level
// order, the column held inside the frame, and its line steps to it
// (pzk_level_leader) before the labels' room: past the water mark of R.W.L.
// and a character and a half more.
struct FarLevel {
    int x;        // page x of its line at the far end
    int start_y;  // page y where its line starts
    int at;       // page x of its label's place in the column
};

int far_step(int c) { return 75 + (c / 2) * 17 + 75 + c + c / 2; }

// The places of the column: each level at its line's page x, pushed and held
// in level order (page x ascending, the order of drawing where equal). A
// label pushed onto the ground's mark (its box `mark`, at the ground line's
// end among the labels) is pushed on past it, and those after it with it:
// the mark stays whole, and the label stays in the column's order.
void place_far_levels(std::vector<FarLevel *> levels, const PzkBox &mark) {
    std::stable_sort(levels.begin(), levels.end(), [](const FarLevel *a, const FarLevel *b) { return a->x < b->x; });
    const int n = static_cast<int>(levels.size());
    std::vector<int> x(static_cast<size_t>(n)), at(static_cast<size_t>(n));
    for (int k = 0; k < n; k++) x[k] = levels[k]->x;
    const int c1 = pzk_char_size[1];
    // The labels' ink across the page: from a character and a fifth above
    // their place to a fifth above it. A label is read as its own line's
    // when it stands nearer that line than the line above by a quarter of
    // its height: the next place lies that much further on.
    // A column whose levels all lie a label's ink apart or more keeps its
    // labels at their lines (one that the line above would claim goes to the
    // far side of its own); a crowded one is spread that much further.
    const int above = c1 + trunc_unit(0.2 * c1), below = trunc_unit(0.2 * c1);
    bool crowded = false;
    for (int k = 1; k < n; k++) crowded = crowded || x[k] - x[k - 1] < above;
    const int push = crowded ? above + below + (c1 + kLabelNearerPerHeight - 1) / kLabelNearerPerHeight : above;
    spread_label_column(x.data(), at.data(), n, push, LABEL_COLUMN_LOWEST, PZK_LABEL_ROOM.x0 + push);
    for (int k = 0; k < n; k++) {
        if (k > 0) at[k] = std::max(at[k], at[k - 1] + push);
        const bool pushed = at[k] != x[k];
        if (pushed && at[k] - above < mark.x1 + below && at[k] - below > mark.x0 - below) at[k] = mark.x1 + above + below;
    }
    for (int k = 0; k < n; k++) levels[k]->at = at[k];
}

// Page y where a level line steps to its label's place in the column.
int far_step_y(const FarLevel &l) {
    const int c1 = pzk_char_size[1], end_y = pzk_band_pos[4];
    return std::max(std::min(l.start_y, end_y + far_step(c1)), end_y + c1);
}

// Page y where the stretch of a level line under its label's place begins.
int far_line_from(const FarLevel &l) { return l.at == l.x ? l.start_y : far_step_y(l) - pzk_char_size[1]; }

// A level line from start_y to the far end of band 4, at its label's place
// there: straight, or stepping to the place before the labels' room.
void draw_far_line(FILE *f, const FarLevel &l, int type) {
    const int c1 = pzk_char_size[1];
    const int end_y = pzk_band_pos[4];
    if (l.at == l.x) {
        pzk_line(f, l.x, l.start_y, l.x, end_y, type, 2);
        return;
    }
    const int b = far_step_y(l);
    if (l.start_y > b) pzk_line(f, l.x, l.start_y, l.x, b, type, 2);
    // The leader runs toward smaller page y: its steps are taken with -c1.
    pzk_level_leader(f, l.x, l.at, b, -c1, end_y);
}

// The stretch of a level line that stays whole: all of it, or up to where
// it steps to its label's place (the step and the stretch under the label
// lead to the label).
PzkSegment far_line_whole(const FarLevel &l) {
    return {l.x, l.start_y, l.x, l.at == l.x ? pzk_band_pos[4] : far_step_y(l)};
}

// A level label asked for at the far end of its line (label_offset half
// characters from the end): its text, where it is asked for, and its ink
// there, which the labels before it keep clear of.
struct FarLabel {
    char text[64];
    const FarLevel *level;
    int x, y;
    int line_from;
};

FarLabel far_label(const FarLevel &l, const char *text, int label_offset, int line_from) {
    const int c1 = pzk_char_size[1];
    FarLabel a;
    snprintf(a.text, sizeof a.text, "%s", text);
    a.level = &l;
    a.x = l.at - trunc_unit(0.2 * c1);
    a.y = pzk_band_pos[4] + (c1 / 2) * label_offset;
    a.line_from = line_from;
    return a;
}

// What a level label keeps clear of beyond what is drawn: what the drawing
// draws after it, and the labels asked for after it.
DrawnAfter after_far_label(const DrawnAfter &after, const std::vector<FarLabel> &labels, size_t k) {
    const int c1 = pzk_char_size[1];
    DrawnAfter a = after;
    for (size_t n = k + 1; n < labels.size(); n++) {
        a.texts.push_back(pzk_text_ink(labels[n].text, labels[n].x, labels[n].y, c1, c1, 90));
    }
    return a;
}

// Page y where the soil level e starts: the rear face of the wall, or the
// start of band 3 where it meets no block.
int soil_level_start(double e) {
    double face;
    return find_section_face_x(e, &face) == 0 ? sec_page_y(face) : pzk_band_pos[3];
}

int draw_conversion_levels(int i, int n, FILE *f, bool embankment) {
    int c1 = pzk_char_size[1];
    int *pos = pzk_band_pos;
    double beta = backfill.beta * kPi / 180.0;

    // The ground line from the top of the wall back, at the slope of the
    // backfill surface, to the end of band 4.
    const CheckPoint &g_point = check_points[embankment ? i : n];
    GroundEnd end = draw_ground_line(f, sec_page_x(g_point.ep_y[0]), sec_page_y(g_point.ep_x[0]), pos[4], beta);

    // R.W.L. from the wall back of the point.
    const double rwl = water_levels[2];
    double cross;
    FarLevel water{sec_page_x(rwl), find_plane_crossing(i, rwl, &cross) == 0 ? sec_page_y(cross) : pos[3], 0};

    // Soil levels of the last check point: its plane, and the layer tops whose
    // soil differs from the first layer's.
    const CheckPoint &last = check_points[n];
    int count = last.ep_count < 16 ? last.ep_count : 16;
    std::vector<double> soil;
    if (backfill_single == 1) {
        if (count > 0) soil.push_back(last.ep_y[count - 1]);
    } else {
        int ref = -1;
        for (int m = 0; m < count; m++) {
            if (m < count - 1 && std::fabs(last.ep_y[m] - last.ep_y[m + 1]) < 0.0001) continue;
            if (embankment && std::fabs(last.ep_y[m] - rwl) < 0.0001) continue;
            if (ref < 0) {
                ref = m;
                continue;
            }
            const BackfillSoil &s = last.backfill;
            bool same = std::fabs(s.phi[m] - s.phi[ref]) < 0.0001 &&
                        std::fabs(s.gamma[m][0] - s.gamma[ref][0]) < 0.0001 &&
                        std::fabs(s.gamma[m][1] - s.gamma[ref][1]) < 0.0001;
            if (m < count - 1 && same) continue;
            soil.push_back(last.ep_y[m]);
        }
    }
    std::vector<FarLevel> soil_lines;
    for (double e : soil) soil_lines.push_back({sec_page_x(e), soil_level_start(e), 0});
    const int layers = embankment ? (embank_layer_count < 5 ? embank_layer_count : 5) : 0;
    std::vector<FarLevel> layer_lines;
    for (int e = 0; e < layers; e++) {
        layer_lines.push_back({sec_page_x(embank_layers[e].top), pos[4] + (c1 / 2) * 12, 0});
    }

    // The ground's end joins the column where it reaches the end of band 4.
    FarLevel ground{end.x, end.y, end.x};
    std::vector<FarLevel *> column;
    if (embankment && end.y == pos[4]) column.push_back(&ground);
    column.push_back(&water);
    for (FarLevel &l : soil_lines) column.push_back(&l);
    for (FarLevel &l : layer_lines) column.push_back(&l);
    // The ground's mark, among the labels where the ground reaches the end
    // of band 4.
    PzkBox mark{0, 0, 0, 0};
    if (end.y == pos[4]) {
        const std::vector<PzkSegment> m = ground_mark_lines(end.x + trunc_unit(300 * std::sin(beta)),
                                                            end.y + trunc_unit(300 * std::cos(beta)), beta);
        mark = {m[0].x1, m[0].y1, m[0].x1, m[0].y1};
        for (const PzkSegment &l : m) {
            mark = {std::min({mark.x0, l.x1, l.x2}), std::min({mark.y0, l.y1, l.y2}), std::max({mark.x1, l.x1, l.x2}),
                    std::max({mark.y1, l.y1, l.y2})};
        }
    }
    place_far_levels(column, mark);

    // What the level labels keep clear of beyond what is drawn: the water
    // mark, the level lines, and what the drawing draws after its levels.
    DrawnAfter after;
    if (levels_ahead.known) {
        after = levels_ahead.load;
        if (surch_arrow_scale != 0.0) {
            for (const PzkSegment &l : surcharge_lines()) after.lines.push_back(l);
        }
    }
    const int water_mark_y = pos[4] + 75 + (c1 / 2) * 17;
    for (const PzkSegment &l : water_mark_lines(water.at, water_mark_y, 1.5707963267948966)) after.lines.push_back(l);
    after.lines.push_back(far_line_whole(water));
    for (const FarLevel &l : soil_lines) after.lines.push_back(far_line_whole(l));
    for (const FarLevel &l : layer_lines) after.lines.push_back(far_line_whole(l));

    // The labels in the order they are drawn: the ground's end (for the
    // embankment load), R.W.L., the soil levels, the embankment layer tops.
    char text[64];
    std::vector<FarLabel> labels;
    if (embankment) {
        // The level of the ground where its line ends: the wall-back top
        // where the ground is level, higher or lower on a slope.
        const double at_end = g_point.ep_y[0] + std::tan(beta) * (ground_end_x - g_point.ep_x[0]);
        snprintf(text, sizeof text, "%+8.3f", at_end);
        FarLabel a = far_label(ground, text, 10, 0);
        a.y = end.y + (c1 / 2) * 10;
        a.line_from = a.y;
        labels.push_back(a);
    }
    snprintf(text, sizeof text, "R.W.L %+8.3f", rwl);
    labels.push_back(far_label(water, text, 16, far_line_from(water)));
    for (size_t k = 0; k < soil.size(); k++) {
        snprintf(text, sizeof text, "%+8.3f", soil[k]);
        labels.push_back(far_label(soil_lines[k], text, 10, far_line_from(soil_lines[k])));
    }
    for (int e = 0; e < layers; e++) {
        snprintf(text, sizeof text, "%+8.3f", embank_layers[e].top);
        const FarLevel &l = layer_lines[static_cast<size_t>(e)];
        labels.push_back(far_label(l, text, 10, far_line_from(l)));
    }

    // Every level is known before the first label is placed: a label is read
    // as naming the level line nearest it.
    for (size_t n = 0; n < labels.size(); n++) {
        const FarLabel &a = labels[n];
        const bool ground_moved = embankment && n == 0 && ground.at != end.x;
        note_label_subject(f, ground_moved ? subject_point(LABEL_LEVEL, end.x, end.y)
                                           : level_subject(a.level->at, a.y, a.line_from));
    }
    size_t k = 0;
    if (embankment) {
        const FarLabel &a = labels[k];
        const LabelSpot spot{a.x, a.y, ground.at != end.x};
        if (spot.moved) {
            write_label(f, conversion_request(a.text, a.x, a.y, subject_point(LABEL_LEVEL, end.x, end.y), end.x, end.y),
                        spot);
        } else {
            draw_level_label(f, end.x, a.x, a.y, a.text, a.line_from, false, after_far_label(after, labels, k));
        }
        k++;
    }

    draw_far_line(f, water, 0);
    draw_level_label(f, water.at, labels[k].x, labels[k].y, labels[k].text, labels[k].line_from, true,
                     after_far_label(after, labels, k));
    k++;
    draw_water_mark(f, water.at, water_mark_y, 1.5707963267948966);

    for (size_t m = 0; m < soil.size(); m++, k++) {
        draw_far_line(f, soil_lines[m], 1);
        draw_level_label(f, soil_lines[m].at, labels[k].x, labels[k].y, labels[k].text, labels[k].line_from, true,
                         after_far_label(after, labels, k));
    }

    for (int e = 0; e < layers; e++, k++) {
        draw_far_line(f, layer_lines[static_cast<size_t>(e)], 1);
        draw_level_label(f, layer_lines[static_cast<size_t>(e)].at, labels[k].x, labels[k].y, labels[k].text,
                         labels[k].line_from, false, after_far_label(after, labels, k));
    }
    return 0;
}

void draw_conversion(const Family &fam, int i, int j, int turn) {
    const CheckPoint &cp = check_points[i];
    char name[32];
    snprintf(name, sizeof name, fam.name_format, case_number(), 'A' + i, j);
    char part[256];
    std::string title;
    if (wave_mode == 1) {
        snprintf(part, sizeof part, sj(fam.wave_title), wave_conditions.tide_name[wave_tide_index]);
    } else {
        int k = 2 * tide_index + seismic_index;
        snprintf(part, sizeof part, sj(fam.title), case_titles[k >= 0 && k < 4 ? k : 0]);
    }
    title = part;
    if (surch_w_rule != 2) {
        if (point_label_mode == 0) {
            snprintf(part, sizeof part, sj("〈 %s点 %+7.3lf m 〉"), full_width_point_letter(i), cp.y);
        } else {
            snprintf(part, sizeof part, sj("〈 %s%d %+7.3lf m 〉"), point_prefix, i + 1, cp.y);
        }
        title += part;
    }
    if (surch_w_rule == 0) {
        snprintf(part, sizeof part, "  (%+7.3fm)", cp.ep_y[j]);
        title += part;
    }
    FILE *f = begin_section_drawing(name, title.c_str(), false);
    // A drawing whose writing is dropped (a level of the continuous
    // calculation that a later level draws again) is named, not drawn.
    if (output_discarded(f)) {
        finish_section_drawing(f, name, turn);
        return;
    }
    keep_moved_labels_clear(f);
    marks_ahead = angle_marks(i, j);
    if (sec_box_usable == 1) {
        levels_ahead.known = true;
        levels_ahead.load = failure_line_drawn(i, j, fam.embankment);
        scale_surcharge_arrows();
        int n = check_point_count - 1;
        draw_section_blocks(f, 3800, pzk_band_pos[2], fam.embank_flag);
        draw_level_column(-2, f);
        if (fam.embankment) {
            draw_mrd_levels(i, n, f);
        } else {
            draw_jsk_levels(i, n, f);
        }
        scale_surcharge_arrows();
        if (surch_arrow_scale != 0.0) draw_surcharge(f);
        lift_width_chains(i, j, fam.embankment);
        if (fam.embankment) {
            if (seismic_index == 1) {
                draw_mrd_load_seismic(i, j, f);
            } else {
                draw_mrd_load(i, j, f);
            }
            draw_mrd_dims(i, j, f);
        } else {
            if (seismic_index == 1) {
                draw_jsk_load_seismic(i, j, f);
            } else {
                draw_jsk_load(i, j, f);
            }
            draw_jsk_dims(i, j, f);
        }
    }
    finish_section_drawing(f, name, turn);
    settle_width_chains();
    marks_ahead.clear();
    levels_ahead = LevelsAhead();
}

int draw_family(const Family &fam, FILE *report) {
    int turn = read_drawing_option();
    calc_section_bbox(fam.bbox_mode);
    if (fam.embankment) {
        if (layout_mrd() == 0) recenter_mrd_bands();
    } else {
        if (layout_jsk() == 0) recenter_jsk_bands();
    }
    for (const ConversionEnd &e : select_conversion_ends()) {
        char name[32];
        snprintf(name, sizeof name, fam.name_format, case_number(), 'A' + e.point, e.end);
        pdt_place_drawing(report, 1, name);
        draw_conversion(fam, e.point, e.end, turn);
    }
    return 0;
}

}  // namespace

double trace_conversion_line(int i, int j, std::vector<TracePiece> *pieces) {
    const CheckPoint &p = check_points[i];
    double xs = p.ep_x[j], zs = p.ep_y[j];
    for (int k = j; k >= 1; k--) {
        if (std::fabs(p.ep_y[k] - p.ep_y[k - 1]) < 0.0001) continue;
        double zeta = conversion_zeta_radians(i, j, k - 1);
        double zt = p.ep_y[k - 1];
        // The thickness is taken from the action points, as the earth-pressure
        // step traces it, so the line ends where the conversion ended.
        double xt = std::fabs(zeta) >= 0.0001 ? xs + (zt - zs) / std::tan(zeta) : xs;
        if (std::fabs(zeta) >= 0.0001 && pieces != nullptr) pieces->push_back({k - 1, xs, zs, xt, zt, zeta});
        xs = xt;
        zs = zt;
    }
    return xs;
}

int find_plane_crossing(int i, double level, double *x) {
    const CheckPoint &p = check_points[i];
    int count = p.ep_count < 16 ? p.ep_count : 16;
    *x = 0.0;
    if (count < 2) return 1;
    // The level line spans the wall back with a metre to spare, wherever the
    // section lies.
    double lo = p.ep_x[0], hi = p.ep_x[0];
    for (int s = 1; s < count; s++) {
        lo = std::fmin(lo, p.ep_x[s]);
        hi = std::fmax(hi, p.ep_x[s]);
    }
    for (int s = 0; s + 1 < count; s++) {
        double px, py;
        if (intersect_lines(p.ep_x[s], p.ep_y[s], p.ep_x[s + 1], p.ep_y[s + 1], lo - 1.0, level, hi + 1.0, level, &px,
                            &py) == 0) {
            *x = px;
            return 0;
        }
    }
    return 1;
}

int layout_mrd(void) { return layout_family(true); }
int recenter_mrd_bands(void) { return recenter_family(true); }
int layout_jsk(void) { return layout_family(false); }
int recenter_jsk_bands(void) { return recenter_family(false); }

int draw_mrd_load(int i, int j, FILE *f) { return draw_conversion_load(i, j, f, true); }
int draw_mrd_load_seismic(int i, int j, FILE *f) { return draw_conversion_load(i, j, f, true); }
int draw_jsk_load(int i, int j, FILE *f) { return draw_conversion_load(i, j, f, false); }
int draw_jsk_load_seismic(int i, int j, FILE *f) { return draw_conversion_load(i, j, f, false); }

int draw_mrd_levels(int i, int n, FILE *f) { return draw_conversion_levels(i, n, f, true); }
int draw_jsk_levels(int i, int n, FILE *f) { return draw_conversion_levels(i, n, f, false); }

int draw_mrd_all(FILE *report) { return draw_family(kMrd, report); }
int draw_jsk_all(FILE *report) { return draw_family(kJsk, report); }
