// The graphs of the continuous calculation: for every check point (and, with
// the surcharge on the wall studied, every variant) the sliding and the
// overturning safety factor of the ordinary and the seismic case plotted
// against the studied water level, on nice-number axes, with each curve's
// minimum marked; "VOKTRSG.PDT" places the graphs in the report.
#include "wallcalc/drawings/continuous_graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/ground_reaction_drawings.h"

GrpAxes grp_axis;

namespace {

// The graph page, in drawing units.
constexpr struct {
    int box_left = 450, box_right = 3250, box_top = 520, box_bottom = 2520;
    double factor_span = 2800.0, level_span = 2000.0;
    int legend_left = 3350, legend_right = 4140, legend_bottom = 1840;
    int text = 80, min_text = 60, marker = 10;
} kPage;

// The nice steps are d x 10^m for d = 1, 2, 2.5, 5, starting at 0.1. Forty
// decades reach far beyond any finite safety factor or level.
constexpr double kDigits[4] = {10.0, 20.0, 25.0, 50.0};
constexpr int kDecades = 40;

// 3, 4 or 5 divisions of step s when they cover top - low, else 0.
int divisions_for(double top, double low, double s) {
    if (top - low <= 3.0 * s) return 3;
    if (top - low <= 4.0 * s) return 4;
    if (top - low <= 5.0 * s) return 5;
    return 0;
}

GrpAxis finish_axis(double top, double s, int n, double span) {
    GrpAxis a;
    a.top = top;
    a.step = s;
    a.divisions = n;
    a.bottom = top - n * s;
    a.units = span / (n * s);
    return a;
}

// Only non-finite data reach this: an axis 0 .. 5 keeps the page sound.
GrpAxis fallback_axis(double span) { return finish_axis(5.0, 1.0, 5, span); }

double level_sign(double x) { return x < 0.00001 ? -1.0 : 1.0; }

int factor_x(int k, double f) {
    const GrpAxis &a = grp_axis.factor[k];
    return kPage.box_left + trunc_unit((f - a.bottom) * a.units);
}

int level_y(double z) {
    const GrpAxis &a = grp_axis.level;
    return kPage.box_bottom - trunc_unit((z - a.bottom) * a.units);
}

int steps_in_table(void) { return trs_table != nullptr && trs_count > 0 ? trs_count : 0; }

// Series r: 0 sliding ordinary, 1 sliding seismic, 2 overturning ordinary,
// 3 overturning seismic.
double series_value(const TrsStep &t, int r, int j, int v) {
    int c = r % 2;
    return r < 2 ? t.fs_slide[c][j][v] : t.fs_turn[c][j][v];
}

// The markers of the graph being written and its lines (the data box, the
// ticks, the markers' squares and the curves), which the minima's labels
// keep off: each is drawn whole. Each marker is a thing a minimum's label
// could be read as naming.
std::vector<PzkTextInk> grp_markers;
std::vector<PzkSegment> grp_lines;

// A line of the data box, a tick or a marker's square, kept for the minima's
// labels.
void grp_line(FILE *f, int x1, int y1, int x2, int y2, PzkLineKind kind) {
    pzk_line(f, x1, y1, x2, y2, 0, 2, kind);
    grp_lines.push_back({x1, y1, x2, y2});
}

void draw_marker(FILE *f, int r, int x, int y) {
    int m = kPage.marker;
    grp_markers.push_back(mark_as_text({x - m, y - m, x + m, y + m}));
    note_label_subject(f, subject_point(LABEL_MARKER, x, y));
    if (r < 2) {
        pzk_circle_wide(f, x, y, m, 2);
        return;
    }
    grp_line(f, x - m, y - m, x + m, y - m, PZK_SUBJECT);
    grp_line(f, x + m, y - m, x + m, y + m, PZK_SUBJECT);
    grp_line(f, x + m, y + m, x - m, y + m, PZK_SUBJECT);
    grp_line(f, x - m, y + m, x - m, y - m, PZK_SUBJECT);
}

const PzkBox kDataBox = {kPage.box_left, kPage.box_top, kPage.box_right, kPage.box_bottom};

// The request for the label of the minimum whose marker stands at (x, y),
// asked for on the point's level from `start`: it names that marker, keeps
// clear of the texts, the markers and the filled circles, a quarter of a
// character from the texts in line with it, inside the data box and within
// a leader's reach of its marker.
LabelRequest min_request(const char *text, int x, int y, int start) {
    const int h = kPage.min_text, m = kPage.marker;
    LabelRequest r = label_request(text, start, y, h, h, 0, subject_point(LABEL_MARKER, x, y));
    r.rule = drawing_label_rule(h);
    r.rule.room = kDataBox;
    r.rule.ahead = &grp_markers;
    r.rule.marks = true;
    r.rule.apart = true;
    r.region = pzk_box_grown({x - m, y - m, x + m, y + m}, kLabelReachHeights * h);
    return r;
}

// The underline of a minimum's label at spot (len units long) and the leader
// up or down to it: from the marker at (x, y) straight up or down to the
// label's foot and along it to its far end; or, slanted, from the marker to
// the foot's nearer end and along the foot only, where a leader straight up
// or down would run along the curve through the marker.
struct Underline {
    PzkSegment along, up;
    bool has_up;
};
Underline underline_of(int x, int y, LabelSpot spot, int len, bool slanted = false) {
    const int far = spot.x < x ? spot.x : spot.x + len;
    const int near = !slanted || spot.y == y ? x : spot.x < x ? spot.x + len : spot.x;
    return {{near, spot.y, far, spot.y}, {x, y, near, spot.y}, spot.y != y};
}

// True when the underline runs clear of what it could be read with: no other
// marker within a quarter of a text height of it beside the marker's own
// half size (it would join the two markers as a piece of a curve), along no
// line of the graph, through no text.
bool underline_clear(const Underline &u, int x, int y) {
    const int h = kPage.min_text, m = kPage.marker;
    const double keep = m + h / 4.0;
    std::vector<uint32_t> found;
    for (int k = 0; k < (u.has_up ? 2 : 1); k++) {
        const PzkSegment &s = k == 0 ? u.along : u.up;
        for (const PzkTextInk &mk : grp_markers) {
            const double cx = (mk.box.x0 + mk.box.x1) / 2.0, cy = (mk.box.y0 + mk.box.y1) / 2.0;
            // A marker touching its own (two curves through one point or
            // side by side) is met by any underline from it.
            if (std::hypot(cx - x, cy - y) <= keep) continue;
            if (subject_distance({static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx),
                                  static_cast<int>(cy)},
                                 subject_segment(LABEL_MARKER, s.x1, s.y1, s.x2, s.y2)) <= keep) {
                return false;
            }
        }
        for (const PzkSegment &l : grp_lines) {
            if (leader_lies_along(s, l, h)) return false;
        }
        const PzkBox box = {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
        drawing_texts_near(box, &found);
        for (uint32_t t : found) {
            if (pzk_line_crosses(drawing_labels.texts[t].box, s.x1, s.y1, s.x2, s.y2)) return false;
        }
    }
    return true;
}

// True when the label, written as asked at spot, would print over a text,
// run into one end to end, or stand over a circle or filled triangle.
bool min_label_hidden(const char *text, LabelSpot spot) {
    const int h = kPage.min_text;
    const PzkTextInk ink = pzk_text_ink(text, spot.x, spot.y, h, h, 0);
    std::vector<uint32_t> found;
    drawing_texts_near(pzk_box_grown(ink.box, ink.w), &found);
    for (uint32_t k : found) {
        const PzkTextInk &t = drawing_labels.texts[k];
        if (pzk_texts_clash(ink, t) || pzk_texts_run_together(ink, t)) return true;
    }
    drawing_marks_near(ink.box, &found);
    for (uint32_t k : found) {
        const PzkMark &m = drawing_labels.marks[k];
        bool covers = m.kind == 'A' ? pzk_circle_crosses(ink.box, m.x[0], m.y[0], m.r)
                                    : pzk_triangle_covers(ink.box, m.x, m.y);
        if (covers) return true;
    }
    return false;
}

// True when the label of the minimum at (x, y) reads as its own at spot: in
// the data box, clear by its request's rule (off the markers, apart from
// the texts in line with it) and nearer its own marker than any other, no
// line of the graph through it, hidden by nothing, and its underline clear.
bool min_label_fits(FILE *f, const LabelRequest &r, int x, int y, LabelSpot spot, int len, bool slanted = false) {
    const int h = kPage.min_text;
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, h, h, 0);
    if (!pzk_box_inside(b, kDataBox)) return false;
    LabelRequest lined = r;
    lined.rule.lines = &grp_lines;
    lined.rule.lines_where_asked = true;
    if (!label_fits(f, lined, spot.x, spot.y, true) || min_label_hidden(r.text, spot)) return false;
    return underline_clear(underline_of(x, y, spot, len, slanted), x, y);
}

// Where the label of a minimum at (x, y), len units long, starts: on the
// point's level, a character's room before the point, as the graphs have
// always shown it; or as far after it, where before it the label would
// leave the data box or not read as its own that after it does. A label
// that reads as its own on neither side stays on the side that keeps it in
// the box.
int min_label_start(FILE *f, const char *text, int x, int y, int len) {
    const int c = kPage.min_text / 2;
    int starts[2] = {x - len - c, x + c};
    bool in_box[2], clear[2];
    for (int s = 0; s < 2; s++) {
        in_box[s] = starts[s] >= kPage.box_left && starts[s] + len <= kPage.box_right;
        clear[s] = in_box[s] && min_label_fits(f, min_request(text, x, y, starts[s]), x, y,
                                               LabelSpot{starts[s], y, false}, len);
    }
    if (clear[0] || (!clear[1] && (in_box[0] || !in_box[1]))) return starts[0];
    return starts[1];
}

// Where the label of a minimum at (x, y), len units long, stands when the
// place its walk found does not read as its own (on a curve, a tick or the
// data box, beside another marker, its underline joining another marker):
// the nearest place before the point or after it (the side `start` chose
// first where two are as near), along its level and above or below it by a
// quarter of its height at a time, within a leader's reach of the marker.
// Where none is with a leader straight up or down to the label's foot (a
// marker on the data box's top or bottom edge, its curve running on from it
// up or down), the nearest with a slanted one (*slanted set). Where none is
// either, the place found stays, and the drawing's close moves the text.
LabelSpot min_label_off_lines(FILE *f, const LabelRequest &r, int x, int y, int len, int start, LabelSpot found,
                              bool *slanted) {
    const int h = kPage.min_text, step = h / 4, gap = h / 2;
    const int reach = kLabelReachHeights * h;
    const bool after_first = start > x;
    struct Place {
        double far;
        int order, x, y;
    };
    std::vector<Place> places;
    for (int i = 0; i * step <= reach; i++) {
        for (int k = -reach / step; k <= reach / step; k++) {
            const double far = std::hypot(i * step, k * step);
            if (far > reach) continue;
            for (int side = 0; side < 2; side++) {
                const bool after = (side == 0) == after_first;
                const int sx = after ? x + gap + i * step : x - len - gap - i * step;
                places.push_back({far, side, sx, y + k * step});
            }
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.far != b.far ? a.far < b.far : a.order < b.order;
    });
    for (int slant = 0; slant < 2; slant++) {
        for (const Place &p : places) {
            const LabelSpot at{p.x, p.y, p.y != y};
            if (min_label_fits(f, r, x, y, at, len, slant == 1)) {
                *slanted = slant == 1;
                return at;
            }
        }
    }
    return found;
}

struct SeriesMin {
    double value, level;
};

// The smallest factor of a series and its level; of equal minima the first
// (lowest) level wins.
SeriesMin series_min(int r, int j, int v) {
    SeriesMin m{999.9, trs_table[0].level};
    for (int i = 0; i < steps_in_table(); i++) {
        double fs = series_value(trs_table[i], r, j, v);
        if (fs < m.value) {
            m.value = fs;
            m.level = trs_table[i].level;
        }
    }
    return m;
}

int text_length(const char *text) { return static_cast<int>(strlen(text)); }

}  // namespace

GrpAxis fit_factor_axis(double largest, double smallest) {
    double c = 0.01;
    for (int m = 0; m < kDecades; m++, c *= 10.0) {
        for (double d : kDigits) {
            double s = d * c;
            // The low end rounds down: the same as toward zero for the
            // factors of a standing wall, and below a negative factor too.
            double top = (std::trunc(largest / s) + 1.0) * s;
            double low = (std::floor(smallest / s) + 0.001) * s;
            int n = divisions_for(top, low, s);
            if (n > 0) return finish_axis(top, s, n, kPage.factor_span);
        }
    }
    return fallback_axis(kPage.factor_span);
}

GrpAxis fit_level_axis(double first, double last) {
    double c = 0.01;
    for (int m = 0; m < kDecades; m++, c *= 10.0) {
        for (double d : kDigits) {
            double s = d * c;
            // Rounded away from zero at both ends; where that leaves a level
            // outside (a positive lowest level, a non-positive highest one),
            // the end moves to the nearest step that encloses it, so that
            // every studied level lies inside the data box.
            double top = (std::trunc(std::fabs(last) / s) + 1.0) * s * level_sign(last);
            double low = (std::trunc(std::fabs(first) / s) + 1.0) * s * level_sign(first);
            if (top < last) top = (std::floor(last / s) + 1.0) * s;
            if (low > first) low = std::floor(first / s) * s;
            int n = divisions_for(top, low, s);
            if (n > 0) return finish_axis(top, s, n, kPage.level_span);
        }
    }
    return fallback_axis(kPage.level_span);
}

void remove_trsg_outputs(void) {
    remove_file("VOKTRSG.PDT");
    char name[32];
    for (int j = 0; j < 15; j++) {
        for (int v = 0; v < 2; v++) {
            snprintf(name, sizeof name, "M_GRP%02d%1d.PZK", j, v);
            remove_file(name);
        }
    }
}

int write_trsg_pdt(void) {
    // The graphs need at least one studied level.
    if (steps_in_table() < 1) return 0;
    FILE *report = begin_report("VOKTRSG.PDT", sj("連続計算結果グラフ"));
    pdt_figure_title(report, 0, sj("連続計算結果グラフ"));
    int points = check_point_count < 15 ? check_point_count : 15;
    for (int v = 0; v <= (stability_with_wall_surch == 1 ? 1 : 0); v++) {
        for (int j = 0; j < points; j++) draw_grp(j, report, v);
    }
    pdt_end(report);
    close_text_file(report);
    return 0;
}

int draw_grp(int j, FILE *report, int v) {
    char name[32];
    snprintf(name, sizeof name, "M_GRP%02d%1d.PZK", j, v);
    pdt_place_drawing(report, j == 0 ? 1 : 0, name);
    FILE *f = begin_drawing(name, PZK_GRAPH);
    draw_grp_frame(j, f, v);
    scale_grp_axes(j, v);
    draw_grp_ticks(j, f, v);
    draw_grp_curves(j, f, v);
    end_drawing(f);
    return 0;
}

int draw_grp_frame(int j, FILE *f, int v) {
    const char *tail = v == 0 ? sj("   壁体上の上載荷重を考慮しない場合") : sj("   壁体上の上載荷重を考慮した場合");
    char title[160];
    if (point_label_mode == 0) {
        snprintf(title, sizeof title, "%s %c (%+7.3fm)%s", sj("検討点"), 'a' + j, check_points[j].y, tail);
    } else {
        snprintf(title, sizeof title, "%s%d (%+7.3fm)%s", point_prefix, j + 1, check_points[j].y, tail);
    }
    pzk_comment(f, sj("タイトル"));
    pzk_text(f, 150, 130, kPage.text, kPage.text, 0, title);

    pzk_comment(f, sj("枠線"));
    pzk_line(f, 10, 2850, 10, 10, 0, 2, PZK_FRAME);
    pzk_line(f, 10, 10, 4240, 10, 0, 2, PZK_FRAME);
    pzk_line(f, 4240, 10, 4240, 2850, 0, 2, PZK_FRAME);
    pzk_line(f, 4240, 2850, 10, 2850, 0, 2, PZK_FRAME);
    pzk_line(f, 10, 180, 4240, 180, 0, 2, PZK_FRAME);

    pzk_comment(f, sj("データ枠"));
    grp_lines.clear();
    grp_line(f, kPage.box_left, kPage.box_bottom, kPage.box_left, kPage.box_top, PZK_FRAME);
    grp_line(f, kPage.box_left, kPage.box_top, kPage.box_right, kPage.box_top, PZK_FRAME);
    grp_line(f, kPage.box_right, kPage.box_top, kPage.box_right, kPage.box_bottom, PZK_FRAME);
    grp_line(f, kPage.box_right, kPage.box_bottom, kPage.box_left, kPage.box_bottom, PZK_FRAME);

    pzk_comment(f, sj("X軸タイトル下側"));
    pzk_text(f, 1660, 2790, kPage.text, kPage.text, 0, sj("滑動安全率"));
    pzk_comment(f, sj("X軸タイトル上側"));
    pzk_text(f, 1660, 330, kPage.text, kPage.text, 0, sj("転倒安全率"));
    pzk_comment(f, sj("Y軸タイトル"));
    pzk_text(f, 140, 1680, kPage.text, kPage.text, 90, sj("検討潮位"));
    return 0;
}

int scale_grp_axes(int j, int v) {
    int n = steps_in_table();
    for (int k = 0; k < 2; k++) {
        double largest = -999.9, smallest = 999.9;
        for (int i = 0; i < n; i++) {
            for (int c = 0; c < 2; c++) {
                double fs = series_value(trs_table[i], 2 * k + c, j, v);
                if (!std::isfinite(fs)) continue;
                if (fs > largest) largest = fs;
                if (fs < smallest) smallest = fs;
            }
        }
        grp_axis.factor[k] = fit_factor_axis(largest, smallest);
    }
    // The levels rise from the first step to the last; the lowest and highest
    // are taken over all steps so that the axis holds every one in any order.
    double lowest = n > 0 ? trs_table[0].level : 0.0, highest = lowest;
    for (int i = 1; i < n; i++) {
        lowest = std::min(lowest, trs_table[i].level);
        highest = std::max(highest, trs_table[i].level);
    }
    grp_axis.level = n > 0 ? fit_level_axis(lowest, highest) : fallback_axis(kPage.level_span);
    return 0;
}

int draw_grp_ticks(int, FILE *f, int) {
    char label[32];
    const int t = kPage.text;
    for (int k = 0; k < 2; k++) {
        const GrpAxis &a = grp_axis.factor[k];
        for (int i = 0; i <= a.divisions; i++) {
            double value = a.bottom + i * a.step;
            int x = factor_x(k, value);
            snprintf(label, sizeof label, "%1.2f", value);
            int len = text_length(label);
            if (k == 0) {
                grp_line(f, x, kPage.box_bottom, x, kPage.box_bottom - 20, PZK_FRAME);
                pzk_text(f, x - len * 20, 2650, t, t, 0, label);
            } else {
                grp_line(f, x, kPage.box_top, x, kPage.box_top + 20, PZK_FRAME);
                pzk_text(f, x - len * 20, 470, t, t, 0, label);
            }
        }
    }
    const GrpAxis &l = grp_axis.level;
    for (int i = 0; i <= l.divisions; i++) {
        double value = l.bottom + i * l.step;
        int y = level_y(value);
        snprintf(label, sizeof label, "%1.2f", value);
        grp_line(f, kPage.box_left, y, kPage.box_left + 20, y, PZK_FRAME);
        pzk_text(f, 400 - text_length(label) * 40, y + 40, t, t, 0, label);
    }
    return 0;
}

int draw_grp_curves(int j, FILE *f, int v) {
    int n = steps_in_table();
    if (n < 1) return 0;
    grp_markers.clear();
    for (int r = 0; r < 4; r++) {
        int k = r / 2;
        int px = 0, py = 0;
        for (int i = 0; i < n; i++) {
            int x = factor_x(k, series_value(trs_table[i], r, j, v));
            int y = level_y(trs_table[i].level);
            draw_marker(f, r, x, y);
            if (i > 0) {
                pzk_line_fields(f, px, py, x, y, r % 2, 2, 2, 2);
                grp_lines.push_back({px, py, x, y});
            }
            px = x;
            py = y;
        }
    }
    SeriesMin mins[4];
    for (int r = 0; r < 4; r++) {
        mins[r] = series_min(r, j, v);
        char text[32];
        snprintf(text, sizeof text, "%1.3f", mins[r].value);
        int x = factor_x(r / 2, mins[r].value);
        int y = level_y(mins[r].level);
        int len = text_length(text) * 30;
        int left = min_label_start(f, text, x, y, len);
        // A label that would print over a text already drawn (the minimum of
        // another curve at the same level, a tick label) or a marker, stand
        // end to end with a text in line with it, or read as another
        // marker's, moves off its place to the nearest free one in the data
        // box: toward the middle of the box first, so that it stays among
        // the curves, else away from it or along its row. Where that place
        // lies on a line of the graph, or its underline would join another
        // marker, it takes the nearest place beside its point where it reads
        // as its own. Its underline goes with it, and a short leader joins
        // the underline's end to the point; together they are its leader.
        int toward = y < (kPage.box_top + kPage.box_bottom) / 2 ? 1 : -1;
        LabelRequest req = min_request(text, x, y, left);
        label_way(req, 0, toward);
        label_way(req, 0, -toward);
        label_way(req, 1, 0);
        label_way(req, -1, 0);
        LabelSpot at = place_label_where(f, req, [&](LabelSpot s) { return label_fits_apart(f, req, s); });
        bool slanted = false;
        if (!min_label_fits(f, req, x, y, at, len)) at = min_label_off_lines(f, req, x, y, len, left, at, &slanted);
        write_label(f, req, LabelSpot{at.x, at.y, false});
        const size_t first_stroke = drawing_labels.strokes.size();
        const Underline u = underline_of(x, y, at, len, slanted);
        pzk_line(f, u.along.x1, u.along.y1, u.along.x2, u.along.y2, 0, 2, PZK_LEADER);
        if (u.has_up) pzk_line(f, u.up.x1, u.up.y1, u.up.x2, u.up.y2, 0, 2, PZK_LEADER);
        note_label_leader(f, x, y, first_stroke, kPage.min_text);
    }
    static const char *const names[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};
    const int t = kPage.text;
    for (int r = 0; r < 4; r++) {
        int y = kPage.box_top + 320 * r + 50;
        pzk_text(f, 3650, y + 80, t, t, 0, sj(names[r]));
        draw_marker(f, r, 3500, y + 40);
        pzk_line_fields(f, 3400, y + 40, 3600, y + 40, r % 2, 2, 2, 1);
        char text[48];
        snprintf(text, sizeof text, "   Min =%7.3f", mins[r].value);
        pzk_text(f, 3400, y + 170, t, t, 0, text);
        snprintf(text, sizeof text, "   W.L.=%+7.3f", mins[r].level);
        pzk_text(f, 3400, y + 260, t, t, 0, text);
    }
    pzk_line(f, kPage.legend_left, kPage.box_top, kPage.legend_right, kPage.box_top, 0, 2, PZK_FRAME);
    pzk_line(f, kPage.legend_right, kPage.box_top, kPage.legend_right, kPage.legend_bottom, 0, 2, PZK_FRAME);
    pzk_line(f, kPage.legend_right, kPage.legend_bottom, kPage.legend_left, kPage.legend_bottom, 0, 2, PZK_FRAME);
    pzk_line(f, kPage.legend_left, kPage.legend_bottom, kPage.legend_left, kPage.box_top, 0, 2, PZK_FRAME);
    return 0;
}
