// "KUSABI1.PZK", the figure of the adopted wedge in the report: the back and
// the surface up to 5 m beyond the cut with its surcharge blocks, the slip
// line, the dimensions b (b/2 and beta' for a virtual back), H and Hw, the
// slip angle, the thrust at it and its four neighbours, and the water line.
// The heel's level is drawing line y = 2000; no frame, never turned. The
// wedge is drawn 2000 units high with 5 m of room; where its ground, loads,
// water and dimensions need more, at the largest scale at which they fit.
// What the figure shows is drawn whole, and its labels keep off it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/label_review.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wedgecalc/kusabi_label_spot.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"

namespace {

// Drawing units are whole units truncated toward zero. Values far outside the
// figure (a degenerate input) are held to a bound, so that no conversion to an
// integer overflows and no loop over drawing units runs away.
int units(double v) {
    const double bound = 100000.0;
    if (std::isnan(v)) return 0;
    if (v > bound) v = bound;
    if (v < -bound) v = -bound;
    return static_cast<int>(std::trunc(v));
}

// The sheet of the size line "45 30".
constexpr int kSheetWidth = 4500;
constexpr int kSheetHeight = 3000;
constexpr int kRefitMargin = 50;

struct Figure {
    FILE *f;
    double s;   // drawing units per metre
    double ox;  // x offset (drawing units)
    double y0;  // elevation of the heel
    // The surface points, point i + 1 clipped at 5 m beyond the cut.
    double x[KUSABI_POINT_ROOM], y[KUSABI_POINT_ROOM], q[KUSABI_POINT_ROOM];
    // What the lines written so far cover, with the texts that stand at
    // their own places by them. A label that walked off its place to a free
    // one stays on the sheet by its walk and is left out, so that no label
    // can make the figure smaller: its scale is that of its lines.
    PzkBox drawn;
    // A virtual back's beta' text and its ink, written after the surface
    // just over the top of the back; empty without a virtual back.
    char beta[40];
    PzkBox beta_box;
    // The lines of what the figure shows (the ground, the back, the load
    // blocks, the slip line and the water line), known before any label is
    // written, so that a label keeps off those written after it too. While
    // `planning`, the lines are gathered here and nothing is written.
    FigureAhead ahead;
    bool planning;
    // The load blocks, each the subject of its intensity, gathered while
    // planning: an intensity reads as its own block's, never as another's.
    std::vector<LabelSubject> blocks;
    // A trial of a scale only measures what the figure covers: an intensity
    // that finds no place within reach of its block by rising over it
    // covers nothing, and is placed only in the figure that is kept, once
    // every line near it is written (`strays`).
    bool measuring;
    std::vector<LabelRequest> strays;
    std::vector<LabelReach> stray_reach;
    std::vector<std::string> stray_text;
};

int px(const Figure &g, double x) { return units(g.s * x + g.ox); }
int py(const Figure &g, double y) { return 2000 - units(g.s * (y - g.y0)); }

void cover(Figure &g, int x0, int y0, int x1, int y1) {
    g.drawn.x0 = std::min({g.drawn.x0, x0, x1});
    g.drawn.y0 = std::min({g.drawn.y0, y0, y1});
    g.drawn.x1 = std::max({g.drawn.x1, x0, x1});
    g.drawn.y1 = std::max({g.drawn.y1, y0, y1});
}

// A text's anchor and its ink. A moved label's leader runs from its ink to
// its mark, which lies on a line already covered.
void cover_text(Figure &g, const char *text, int x, int y, int size, int angle) {
    PzkBox b = pzk_text_box(text, x, y, size, size, angle);
    cover(g, x, y, x, y);
    if (b.x0 < b.x1) cover(g, b.x0, b.y0, b.x1, b.y1);
}

// A line of the figure: what it shows (the ground, the back, loads, the slip
// line, the water line and its mark) unless it is a dimension or extension
// line, the only lines a value may stand on and break.
void line(Figure &g, int x1, int y1, int x2, int y2, int type, int weight, PzkLineKind kind = PZK_SUBJECT) {
    if (g.planning) {
        g.ahead.lines.push_back({x1, y1, x2, y2});
        return;
    }
    pzk_line(g.f, x1, y1, x2, y2, type, weight, kind);
    cover(g, x1, y1, x2, y2);
}

void dimension_line(Figure &g, int x1, int y1, int x2, int y2) { line(g, x1, y1, x2, y2, 0, 1, PZK_DIMENSION); }

// A text of the figure that names nothing drawn (the thrust table).
void text(Figure &g, int x, int y, int size, int angle, const char *format, ...) __attribute__((format(printf, 6, 7)));
void text(Figure &g, int x, int y, int size, int angle, const char *format, ...) {
    char buf[200];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    pzk_text(g.f, x, y, size, size, angle, buf);
    cover_text(g, buf, x, y, size, angle);
}

// The request for a label of the figure: its text of character size `size`
// asked for at (x, y), naming `subject`, its leader from (mark_x, mark_y)
// on it. It keeps off the figure's kept lines where it is asked for too,
// and a moved one also keeps a quarter of a character from the texts in
// line with it.
LabelRequest figure_request(const char *text, int x, int y, int size, const LabelSubject &subject, int mark_x,
                            int mark_y) {
    LabelRequest r = label_request(text, x, y, size, size, 0, subject);
    label_mark(r, mark_x, mark_y);
    r.rule = drawing_label_rule(size);
    r.rule.apart = true;
    return r;
}

// The value of a dimension of one interval, written at its place over its
// line.
void write_value(Figure &g, int x, int y, int size, int angle, const char *text, const PzkSegment &interval) {
    LabelRequest r = label_request(text, x, y, size, size, angle, subject_interval(interval, interval));
    label_mark(r, static_cast<int>((static_cast<long long>(interval.x1) + interval.x2) / 2),
               static_cast<int>((static_cast<long long>(interval.y1) + interval.y2) / 2));
    write_label(g.f, r, LabelSpot{x, y, false});
    cover_text(g, text, x, y, size, angle);
}

// True when a text of the figure at its ink b runs into a text already
// written end to end, so that the two would read as one.
bool runs_into_a_text(const char *text, int x, int y, int size) {
    const PzkTextInk ink = pzk_text_ink(text, x, y, size, size, 0);
    std::vector<uint32_t> near;
    drawing_texts_near(pzk_box_grown(ink.box, ink.w), &near);
    for (uint32_t k : near) {
        if (pzk_texts_run_together(ink, drawing_labels.texts[k])) return true;
    }
    return false;
}

// True when the label of request r can stand with its anchor at (x, y), as
// asked for there or moved there: clear by its rule and read as naming its
// own subject (label_fits), off the lines still to come, where it is asked
// for not end to end with a text, and where it moved with a clear leader.
bool figure_fits(const Figure &g, const LabelRequest &r, int x, int y, bool moved) {
    if (!label_fits(g.f, r, x, y, moved)) return false;
    const PzkBox b = pzk_text_box(r.text, x, y, r.w, r.h, r.angle);
    if (ahead_line_crosses(g.ahead, b)) return false;
    if (!moved) return !runs_into_a_text(r.text, x, y, r.h);
    return figure_leader_is_clear(r, b, g.ahead);
}

// Where the label of request r stands: where it is asked for when it fits
// there (figure_fits), else at the first place that fits stepping from
// there by its size in the direction (dx, dy). False, and the place asked
// for, where none is within `reach` of its mark: the walk stops where every
// further step would stand farther.
bool place_figure_label(const Figure &g, const LabelRequest &r, int dx, int dy, int reach, LabelSpot *spot) {
    *spot = LabelSpot{r.x, r.y, false};
    if (figure_fits(g, r, r.x, r.y, false)) return true;
    // After k steps the ink has moved k heights from its place, beyond the
    // mark's distance from the anchor and the ink's own length.
    const long long span = static_cast<long long>(reach) + std::llabs(static_cast<long long>(r.mark_x) - r.x) +
                           std::llabs(static_cast<long long>(r.mark_y) - r.y) + pzk_text_width(r.text, r.h) + r.h;
    const long long limit = span / std::max(1, r.h) + 1;
    int x = r.x + dx * r.h, y = r.y + dy * r.h;
    for (long long k = 1; k <= limit;) {
        LabelRequest walk = r;
        walk.rule.steps = static_cast<int>(limit - k + 1);
        if (!find_label_place(g.f, walk, &x, &y, dx, dy)) return false;
        if (figure_fits(g, r, x, y, true)) {
            *spot = LabelSpot{x, y, true};
            return true;
        }
        x += dx * r.h;
        y += dy * r.h;
        k = (std::llabs(static_cast<long long>(x) - r.x) + std::llabs(static_cast<long long>(y) - r.y)) / r.h;
    }
    return false;
}

// True when a label of the figure at (x, y) is clear where it stands: no
// line of what the figure shows runs through it, written or ahead.
bool clear_of_subject(const Figure &g, const char *text, int x, int y, int size) {
    const PzkBox b = pzk_text_box(text, x, y, size, size, 0);
    std::vector<uint32_t> near;
    drawing_strokes_near(b, &near);
    for (uint32_t k : near) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (s.line_kind == PZK_SUBJECT && pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return false;
    }
    return !ahead_line_crosses(g.ahead, b);
}

// True when the label of request r can stay where it is asked for among
// the lines it labels (the slip angle by the heel, beta' on its level): no
// line of what the figure shows runs through it, it covers no text and it
// reads as naming its own subject.
bool stays_by_its_lines(const Figure &g, const LabelRequest &r) {
    LabelRequest texts_only = r;
    texts_only.rule = LabelRule();
    return clear_of_subject(g, r.text, r.x, r.y, r.h) && label_fits(g.f, texts_only, r.x, r.y, false);
}

// A free place for a label that cannot stay where it is asked for, within
// reach of its mark and the part of the figure it belongs to
// (find_figure_label_spot): at its size, else a tenth smaller at a time
// down to the least size a label is read at. True, the place and the size
// where one is.
bool find_free_spot(const Figure &g, const LabelRequest &r, const LabelReach &reach, LabelSpot *spot,
                    int *found_size) {
    for (int tenths = 10; tenths >= kReadableTenths; tenths--) {
        LabelRequest sized = r;
        sized.w = sized.h = r.h * tenths / 10;
        if (find_figure_label_spot(sized, reach, g.ahead, kSheetWidth, kSheetHeight, spot)) {
            *found_size = sized.h;
            return true;
        }
    }
    return false;
}

// True when a label of the figure cannot stay where the label rule put it:
// no place was found for it, or it walked farther from the point it labels
// than its reach.
bool label_astray(const LabelRequest &r, bool placed, LabelSpot spot, const LabelReach &reach) {
    if (!placed) return true;
    return spot.moved &&
           distance_to_box(pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, 0), r.mark_x, r.mark_y) > reach.reach;
}

// Writes the label of request r at the place and size found for it, the
// height it was asked at kept in the drawing's record (its reach is of
// that height).
void write_figure_label(Figure &g, const LabelRequest &r, LabelSpot spot, int size) {
    LabelRequest sized = r;
    sized.w = sized.h = size;
    sized.asked_h = r.h;
    write_label(g.f, sized, spot);
}

// The intensity of the load block of segment i over the higher end of its
// top, from x1 to x2 at ya and yb, naming its block. Short segments side
// by side, or a block beside a higher one, would print theirs over one
// another, end to end, across the arrows of the next block or as near
// another block as their own: a label that does not fit where it is asked
// for (place_figure_label) rises above them, with a leader down to the
// middle of its block's top, and the dimension b stands above it. One
// that would rise beyond its reach goes to the nearest free place within
// it once the figure's dimensions are written (place_stray_intensities).
void write_intensity(Figure &g, int i, int x1, int x2, int ya, int yb, int *top) {
    const double q = g.q[i + 1];
    const int size = 50;
    char text[80];
    snprintf(text, sizeof text, "q=%1.3lfkN/m\\U2", q);
    const int x = units((x1 + x2) * 0.5 - 112);
    const int mark_x = units((x1 + x2) * 0.5);
    const int mark_y = (ya + yb) / 2;
    // Its place is over its block, no farther to either side than its own
    // length, and no farther up than its reach.
    const int length = pzk_text_width(text, size);
    LabelReach reach;
    reach.within = {std::min(x1, mark_x - length), 0, std::max(x2, mark_x + length), std::max(ya, yb)};
    reach.reach = kLabelReachHeights * size;
    if (g.beta[0] != 0) reach.avoid = g.beta_box;
    LabelRequest r = figure_request(text, x, yb < ya ? yb : ya, size, g.blocks[static_cast<size_t>(i)], mark_x, mark_y);
    r.region = reach.within;
    LabelSpot spot;
    bool placed = place_figure_label(g, r, 0, -1, reach.reach, &spot);
    // A virtual back's beta' text comes later, just over the back's top; a
    // label that would stand on it (a thin block there) rises from above it.
    if (g.beta[0] != 0 && pzk_boxes_cover(pzk_text_box(text, spot.x, spot.y, size, size, 0), g.beta_box)) {
        LabelRequest above = r;
        above.y = g.beta_box.y0;
        placed = place_figure_label(g, above, 0, -1, reach.reach, &spot);
        spot.moved = true;
    }
    if (label_astray(r, placed, spot, reach)) {
        if (!g.measuring) {
            g.stray_text.push_back(text);
            g.strays.push_back(r);
            g.stray_reach.push_back(reach);
        }
        return;
    }
    write_figure_label(g, r, spot, size);
    if (!spot.moved) cover_text(g, text, spot.x, spot.y, size, 0);
    if (spot.y < *top) *top = spot.y;
}

// The intensities that found no place within reach by rising over their
// blocks, placed now that every dimension near them is written: each at the
// nearest free place within its reach, smaller where it must; those that
// find none then within twice the reach; and only then, the others all
// placed, those left at the nearest place that is free of lines and
// texts, however it reads (the review at the drawing's close weighs it
// once more), within twice the reach, else farther, or where they were
// asked for. A label that found no place stands aside until the others
// have theirs, so that it takes none of their room.
void place_stray_intensities(Figure &g) {
    std::vector<size_t> waiting;
    for (int round = 0; round < 3; round++) {
        std::vector<size_t> left;
        const size_t n = round == 0 ? g.strays.size() : waiting.size();
        for (size_t j = 0; j < n; j++) {
            const size_t k = round == 0 ? j : waiting[j];
            LabelRequest r = g.strays[k];
            r.text = g.stray_text[k].c_str();
            LabelReach reach = g.stray_reach[k];
            // Over its block or beside it, above the ground it stands on,
            // as far to either side as its reach.
            if (round > 0) reach.reach *= 2;
            reach.within.x0 = r.mark_x - reach.reach - pzk_text_width(r.text, r.h);
            reach.within.x1 = r.mark_x + reach.reach + pzk_text_width(r.text, r.h);
            reach.within.y1 = std::max(reach.within.y1, subject_extent(r.subject).y1);
            r.region = reach.within;
            LabelSpot spot;
            int found = r.h;
            bool placed = false;
            if (round == 0) {
                placed = find_free_spot(g, r, reach, &spot, &found);
            } else if (round == 1) {
                placed = find_figure_label_spot(r, reach, g.ahead, kSheetWidth, kSheetHeight, &spot);
            } else {
                // Farther each time, until the search spans the sheet.
                spot = LabelSpot{r.x, r.y, false};
                for (; reach.reach <= 2 * (kSheetWidth + kSheetHeight); reach.reach *= 2) {
                    reach.within.x0 = r.mark_x - reach.reach - pzk_text_width(r.text, r.h);
                    reach.within.x1 = r.mark_x + reach.reach + pzk_text_width(r.text, r.h);
                    r.region = reach.within;
                    if (find_figure_label_spot(r, reach, g.ahead, kSheetWidth, kSheetHeight, &spot, false)) break;
                }
            }
            if (round < 2 && !placed) {
                left.push_back(k);
                continue;
            }
            write_figure_label(g, r, spot, found);
            // No place within its reach, nor twice that, reads right: the
            // drawing's close need not weigh them all again.
            if (round == 2 && drawing_is_recorded(g.f) && !drawing_labels.written.empty()) {
                drawing_labels.written.back().searched = true;
            }
        }
        waiting = left;
    }
    g.strays.clear();
    g.stray_reach.clear();
    g.stray_text.clear();
}

// The load block of segment i: its top 0.1 m per kN/m2 above the surface, the
// intensity, and arrows every 50 units pointing down onto the surface. While
// planning, the block is kept as the subject of its intensity.
void draw_load_block(Figure &g, int i, int x1, int y1, int x2, int y2, int *top) {
    double q = g.q[i + 1];
    int ya = py(g, g.y[i] + 0.1 * q);
    int yb = py(g, g.y[i + 1] + 0.1 * q);
    if (g.planning) {
        const int bx[4] = {x1, x2, x2, x1}, by[4] = {y1, y2, yb, ya};
        if (g.blocks.size() <= static_cast<size_t>(i)) g.blocks.resize(static_cast<size_t>(i) + 1);
        g.blocks[static_cast<size_t>(i)] = subject_polygon(LABEL_FORCE, bx, by, 4);
    }
    if (ya < *top) *top = ya;
    if (yb < *top) *top = yb;
    line(g, x1, ya, x2, yb, 0, 2);
    if (!g.planning) write_intensity(g, i, x1, x2, ya, yb, top);
    int shaft = units(0.1 * q * g.s);
    for (int xx = x1; xx < x2; xx += 50) {
        if (x2 - xx < 25) continue;
        int yy = y1 - units(static_cast<double>(y1 - y2) / (x2 - x1) * (xx - x1));
        line(g, xx, yy, xx, yy - shaft, 0, 2);
        line(g, xx, yy, xx - 10, yy - 30, 0, 2);
        line(g, xx, yy, xx + 10, yy - 30, 0, 2);
    }
    line(g, x2, y2, x2, yb, 0, 2);
    line(g, x2, y2, x2 - 10, y2 - 30, 0, 2);
    line(g, x2, y2, x2 + 10, y2 - 30, 0, 2);
}

// The back and the surface up to x_end, with their load blocks. Returns the
// highest load block top, or, when no segment carries a load, the highest
// surface point drawn, so that the dimension b stands just above the ground.
int draw_surface(Figure &g, double x_end) {
    int load_top = 9999;
    int surface_top = 9999;
    // Only the ground given: past the last surface point lie unused points,
    // and a line back to them would cross the figure.
    for (int i = 0; i < 20 && i + 1 < kusabi_surface_end; i++) {
        if (std::fabs(g.x[i] - x_end) < 0.0001) break;
        if (x_end < g.x[i + 1]) {
            double run = g.x[i + 1] - g.x[i];
            if (std::fabs(run) > 1e-12) g.y[i + 1] = g.y[i] + (g.y[i + 1] - g.y[i]) * (x_end - g.x[i]) / run;
            g.x[i + 1] = x_end;
        }
        int x1 = px(g, g.x[i]);
        int y1 = py(g, g.y[i]);
        int x2 = px(g, g.x[i + 1]);
        int y2 = py(g, g.y[i + 1]);
        line(g, x1, y1, x2, y2, 0, 4);
        if (y1 < surface_top) surface_top = y1;
        if (y2 < surface_top) surface_top = y2;
        if (g.q[i + 1] > 0.0001) draw_load_block(g, i, x1, y1, x2, y2, &load_top);
    }
    return load_top != 9999 ? load_top : surface_top;
}

// A horizontal dimension line from xa to xb at yd with its heads and extension strokes.
void draw_width_dimension(Figure &g, int xa, int xb, int yd) {
    dimension_line(g, xa, yd, xb, yd);
    int head = xa > xb ? -20 : 20;
    dimension_line(g, xa, yd, xa + head, yd + 10);
    dimension_line(g, xa, yd, xa + head, yd - 10);
    dimension_line(g, xb, yd, xb - head, yd + 10);
    dimension_line(g, xb, yd, xb - head, yd - 10);
    dimension_line(g, xa, yd - 50, xa, yd + 50);
    dimension_line(g, xb, yd - 50, xb, yd + 50);
}

// A vertical dimension line at x from yt (top) to yb with its heads and the top stroke.
void draw_height_dimension(Figure &g, int x, int yt, int yb) {
    dimension_line(g, x, yt, x, yb);
    dimension_line(g, x, yt, x + 10, yt + 20);
    dimension_line(g, x, yt, x - 10, yt + 20);
    dimension_line(g, x, yb, x + 10, yb - 20);
    dimension_line(g, x, yb, x - 10, yb - 20);
    dimension_line(g, x - 50, yt, x + 50, yt);
}

// The virtual back's angle beta' is read from the level through the top of
// the back (x1, y1): its label stands on that level just beyond the top,
// where no line of what the figure shows runs through it. Ground rising
// from the top, or a load block on it, runs through it there: it then goes
// to the nearest free place beside the top of the back on the side of the
// wedge, clear of the level line drawn after it too (below it, where the
// ground rises), with no leader while it stays within two of its heights.
void write_beta(Figure &g, int x1, int y1) {
    const int size = 60;
    LabelRequest r = figure_request(g.beta, x1 + 100, y1, size, subject_segment(LABEL_ANGLE, x1, y1, x1 + 500, y1), x1,
                                    y1);
    if (stays_by_its_lines(g, r)) {
        write_figure_label(g, r, LabelSpot{r.x, r.y, false}, size);
        cover_text(g, g.beta, r.x, r.y, size, 0);
        return;
    }
    LabelReach reach;
    reach.within = {x1, 0, kSheetWidth, kSheetHeight};
    reach.reach = kLabelReachHeights * size;
    reach.bare = 2 * size;
    g.ahead.extra.push_back({x1, y1, x1 + 500, y1});
    LabelSpot spot;
    int found = size;
    const bool free = find_free_spot(g, r, reach, &spot, &found);
    g.ahead.extra.pop_back();
    if (!free) {
        write_figure_label(g, r, LabelSpot{r.x, r.y, false}, size);
        cover_text(g, g.beta, r.x, r.y, size, 0);
        return;
    }
    spot.moved = distance_to_box(pzk_text_box(g.beta, spot.x, spot.y, found, found, 0), x1, y1) > 2 * size;
    write_figure_label(g, r, spot, found);
    cover_text(g, g.beta, spot.x, spot.y, found, 0);
}

void draw_virtual_back(Figure &g, int top) {
    const AdoptedWedge &m = kusabi_max;
    double xr = g.x[2] <= m.cut_x ? g.x[2] : g.x[1];
    int xm = units(((g.s * m.cut_x + g.ox) + (g.s * xr + g.ox)) * 0.5);
    int xa = px(g, xr);
    int yd = top - 200;
    dimension_line(g, xa, yd, xm, yd);
    dimension_line(g, xa, yd, xa + 20, yd + 10);
    dimension_line(g, xa, yd, xa + 20, yd - 10);
    dimension_line(g, xm, yd, xm - 20, yd + 10);
    dimension_line(g, xm, yd, xm - 20, yd - 10);
    dimension_line(g, xa, yd - 50, xa, yd + 50);
    dimension_line(g, xm, yd - 50, xm, yd + 50);
    write_value(g, units((xa + xm) * 0.5) - 37, yd, 50, 0, "b/2", {xa, yd, xm, yd});
    int x1 = px(g, g.x[1]);
    int y1 = py(g, g.y[1]);
    line(g, x1, y1, xm, py(g, m.cut_y), 1, 3);
    write_beta(g, x1, y1);
    // The level the angle is measured from: an extension line of the angle.
    line(g, x1, y1, x1 + 500, y1, 0, 1, PZK_DIMENSION);
}

// The water line at the water level, from where the back reaches it (the
// heel itself for a back of no height) to the figure's end, and the water
// mark on it 2 m beyond the cut: the strokes in drawing order, the line
// first. The slip angle's label, written before them, keeps off them too.
struct WaterStrokes {
    PzkSegment s[7];
    int n = 0;
};

WaterStrokes water_strokes(const Figure &g, double x_end) {
    const KusabiInput &in = kusabi_input;
    WaterStrokes w;
    if (in.hw <= 0.0001) return w;
    int yw = py(g, g.y0 + in.hw);
    double x_back = g.x[0];
    if (std::fabs(in.h) > 1e-9) x_back = g.x[0] + (g.x[1] - g.x[0]) / in.h * in.hw;
    int xm = px(g, kusabi_max.cut_x + 2.0);
    w.s[0] = {px(g, x_back), yw, px(g, x_end), yw};
    w.s[1] = {xm - 24, yw - 40, xm + 24, yw - 40};
    w.s[2] = {xm - 24, yw - 40, xm, yw};
    w.s[3] = {xm, yw, xm + 24, yw - 40};
    w.s[4] = {xm - 40, yw + 15, xm + 40, yw + 15};
    w.s[5] = {xm - 20, yw + 30, xm + 20, yw + 30};
    w.s[6] = {xm - 5, yw + 45, xm + 5, yw + 45};
    w.n = 7;
    return w;
}

void draw_water_line(Figure &g, double x_end) {
    const WaterStrokes w = water_strokes(g, x_end);
    if (w.n == 0) return;
    for (int k = 0; k < w.n; k++) line(g, w.s[k].x1, w.s[k].y1, w.s[k].x2, w.s[k].y2, 0, k == 0 ? 2 : 1);
    const int yw = w.s[0].y1, xm = w.s[2].x2;
    // "W.L." names the water line. Water standing over the ground puts the
    // mark among the surcharge blocks and the label of Hw: a "W.L." that
    // would cover a text, run into one or lie on a line goes down under the
    // water line, with a leader up to it. It belongs by its water line:
    // where that walk takes it farther than its reach, out of three of its
    // heights about the line, or its leader across a line of what the
    // figure shows (the ground, a load's arrows), it goes to the nearest
    // free place along the line, on either side of it, whose leader crosses
    // none; and where the line runs among load arrows all along, to the
    // line's end, beyond the last arrow, where it needs no leader.
    const int size = 60;
    const LabelSubject water = subject_segment(LABEL_LEVEL, w.s[0].x1, yw, w.s[0].x2, yw);
    LabelReach reach;
    reach.within = {w.s[0].x1, yw - 3 * size, kSheetWidth, yw + 3 * size};
    reach.reach = kLabelReachHeights * size;
    LabelRequest r = figure_request("W.L.", xm + 100, yw, size, water, xm + 100, yw);
    r.region = reach.within;
    LabelSpot spot;
    const bool placed = place_figure_label(g, r, 0, 1, reach.reach, &spot);
    int found = size;
    if (label_astray(r, placed, spot, reach)) {
        LabelSpot free_spot;
        LabelReach end = reach;
        end.within.x0 = w.s[0].x2;
        LabelRequest at_end = figure_request("W.L.", w.s[0].x2, yw, size, water, w.s[0].x2, yw);
        at_end.region = end.within;
        bool free = false;
        for (int tenths = 10; tenths >= kReadableTenths && !free; tenths--) {
            found = size * tenths / 10;
            LabelRequest sized = r;
            sized.w = sized.h = found;
            if (find_figure_label_spot(sized, reach, g.ahead, kSheetWidth, kSheetHeight, &free_spot)) {
                free = true;
                continue;
            }
            sized = at_end;
            sized.w = sized.h = found;
            if (find_figure_label_spot(sized, end, g.ahead, kSheetWidth, kSheetHeight, &free_spot)) {
                r = at_end;
                free_spot.moved = distance_to_box(pzk_text_box("W.L.", free_spot.x, free_spot.y, found, found, 0),
                                                  r.mark_x, r.mark_y) > size;
                free = true;
            }
        }
        if (free) {
            spot = free_spot;
        } else {
            found = size;
        }
    }
    write_figure_label(g, r, spot, found);
    if (!spot.moved) cover_text(g, "W.L.", spot.x, spot.y, size, 0);
}

// The slip angle's label names the angle between the heel's level and the
// slip line, and stands in it: where it is asked for, just over the level
// beside the heel, when no line of what the figure shows runs through it.
// A low slip line runs through it there; it then moves to the nearest
// place right of it or over it, within the angle (right of the slip line,
// its foot no lower than asked), an eighth of its size clear of every line
// (the water line written after it included) and of the texts, so that the
// slip line is drawn whole from the heel. Beside the heel it needs no
// leader.
void write_slip_angle(Figure &g) {
    char label[40];
    snprintf(label, sizeof label, sj("ω=%d°"), kusabi_max.omega);
    const int size = 80;
    const int hx = px(g, g.x[0]), hy = py(g, g.y[0]);
    const int cx = px(g, kusabi_max.cut_x), cy = py(g, kusabi_max.cut_y);
    const int x = hx + 75, y = hy - 25;
    // The angle: from the heel along its level and along the slip line to
    // the cut.
    const int ax[3] = {hx, cx, cx}, ay[3] = {hy, hy, cy};
    LabelRequest r = figure_request(label, x, y, size, subject_polygon(LABEL_ANGLE, ax, ay, 3), hx, hy);
    if (stays_by_its_lines(g, r)) {
        write_figure_label(g, r, LabelSpot{x, y, false}, size);
        cover_text(g, label, x, y, size, 0);
        return;
    }
    LabelReach reach;
    reach.within = {0, 0, kSheetWidth, y};
    reach.reach = kLabelReachHeights * size;
    reach.keep_right = true;
    reach.side = {hx, hy, cx, cy};
    reach.bare = 2 * size;
    LabelSpot spot;
    int found = size;
    if (!find_free_spot(g, r, reach, &spot, &found)) {
        write_figure_label(g, r, LabelSpot{x, y, false}, size);
        cover_text(g, label, x, y, size, 0);
        return;
    }
    // Beside the heel it needs no leader.
    spot.moved = distance_to_box(pzk_text_box(label, spot.x, spot.y, found, found, 0), hx, hy) > 2 * size;
    write_figure_label(g, r, spot, found);
    cover_text(g, label, spot.x, spot.y, found, 0);
}

// The dimension b (and a virtual back's b/2 under it) stands 200 (300)
// units over `top`, the highest load block or intensity, with its value
// over its line. Water standing over the ground can run through that band,
// across the value or along the dimension line itself: then the band goes
// up until its lower dimension line is 40 units over the water line (its
// extension strokes may cross the water line). Returns the top the band is
// measured from.
int clear_of_water_line(int top, int yw, bool virtual_back) {
    const int gap = 40;
    // From the top of b's value down to the lower dimension line.
    const int band_top = (virtual_back ? top - 300 : top - 200) - 10 - 50;
    const int band_bottom = top - 200;
    if (yw + gap <= band_top || yw - gap >= band_bottom) return top;
    return top - (band_bottom - (yw - gap));
}

// The whole figure at the scale g.s, written anew; true when every command
// lies on the sheet, at least `margin` units inside its edges.
bool draw_figure(Figure &g, int margin) {
    const KusabiInput &in = kusabi_input;
    const AdoptedWedge &m = kusabi_max;
    memcpy(g.x, in.x, sizeof g.x);
    memcpy(g.y, in.y, sizeof g.y);
    memcpy(g.q, in.q, sizeof g.q);
    g.y0 = in.y[0];
    g.ox = in.x[0] > in.x[1] ? in.x[1] + 500.0 : std::fabs(g.s * in.x[0]) + 500.0;
    g.drawn = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    double x_end = m.cut_x + 5.0;
    bool virtual_back = in.virtual_back == 1;
    g.beta[0] = 0;
    if (virtual_back) {
        // The angle the thrust was found with; where beta' fell below -phi
        // and was held there, "(=-φ)" says so.
        snprintf(g.beta, sizeof g.beta, m.delta_held ? sj("β'=%1.3lf°(=-φ)") : sj("β'=%1.3lf°"), m.delta);
        g.beta_box = pzk_text_box(g.beta, px(g, g.x[1]) + 100, py(g, g.y[1]), 60, 60, 0);
    }

    // The lines of the ground, the loads, the slip line and the water line
    // first, written nowhere, for the labels written before some of them.
    g.ahead.lines.clear();
    g.ahead.extra.clear();
    g.blocks.clear();
    g.planning = true;
    draw_surface(g, x_end);
    g.planning = false;
    g.ahead.lines.push_back({px(g, g.x[0]), py(g, g.y[0]), px(g, m.cut_x), py(g, m.cut_y)});
    const WaterStrokes water = water_strokes(g, x_end);
    g.ahead.lines.insert(g.ahead.lines.end(), water.s, water.s + water.n);
    index_figure_ahead(&g.ahead, kSheetWidth, kSheetHeight);

    g.f = begin_drawing(KUSABI_PZK_NAME, PZK_WEDGE_FIGURE);
    // The figure's labels stand among the lines of the body and its
    // dimensions: the label rule keeps them off those lines too. Every load
    // block is known before its intensity is placed, so that none reads as
    // another block's.
    keep_drawing_lines(g.f);
    for (const LabelSubject &block : g.blocks) note_label_subject(g.f, block);
    pzk_comment(g.f, sj(" レイアウト枠"));
    pzk_comment(g.f, sj(" 形状"));
    line(g, 250, 2000, px(g, x_end), 2000, 0, 4);
    int top = draw_surface(g, x_end);
    if (water.n > 0) top = clear_of_water_line(top, water.s[0].y1, virtual_back);

    // Slip line.
    line(g, px(g, g.x[0]), py(g, g.y[0]), px(g, m.cut_x), py(g, m.cut_y), 0, 2);

    // Dimension b: from the top of a virtual back's loaded surface (point 2),
    // else from P1, to the cut.
    int yd = virtual_back ? top - 300 : top - 200;
    int xa = virtual_back ? px(g, g.x[2]) : px(g, g.x[1]);
    int xb = px(g, m.cut_x);
    draw_width_dimension(g, xa, xb, yd);
    double b = virtual_back ? std::fabs(m.cut_x - g.x[2]) : std::fabs(m.cut_x - g.x[1]);
    char value[40];
    snprintf(value, sizeof value, "b=%1.3lf", b);
    write_value(g, units((xa + xb) * 0.5 - 80), yd - 10, 50, 0, value, {xa, yd, xb, yd});
    if (virtual_back) draw_virtual_back(g, top);

    // Dimension H.
    int xh = px(g, g.x[0] < g.x[1] ? g.x[0] : g.x[1]) - 200;
    int yt = py(g, g.y[1]);
    int yb = py(g, g.y[0]);
    draw_height_dimension(g, xh, yt, yb);
    snprintf(value, sizeof value, "H=%1.3lf", in.h);
    write_value(g, xh, units((yt + yb) * 0.5) + 87, 50, 90, value, {xh, yt, xh, yb});

    // Dimension Hw.
    if (in.hw > 0.0001) {
        int xw = px(g, g.x[1]) - 100;
        int ywt = py(g, g.y0 + in.hw);
        draw_height_dimension(g, xw, ywt, yb);
        // Unlike H's, the label of Hw is written level, so that from its
        // dimension line it reaches over the back; it moves out to the left,
        // past the dimension H, to the first place clear of the figure's
        // lines and texts, with a leader back to its dimension line. Where
        // the value of H stands in its row all the way to the sheet's edge,
        // or the walk ends beyond its reach, it goes to the nearest free
        // place left of its dimension line, within the height of its water.
        char hw[40];
        snprintf(hw, sizeof hw, "Hw=%1.3lf", in.hw);
        const int size = 50;
        int y = units((ywt + yb) * 0.5) + 100;
        LabelRequest r = figure_request(hw, xw, y, size, subject_interval({xw, ywt, xw, yb}, {xw, ywt, xw, yb}), xw,
                                        y - 25);
        LabelReach reach;
        reach.within = {0, ywt, xw, yb};
        reach.reach = kLabelReachHeights * size;
        LabelSpot spot;
        const bool placed = place_figure_label(g, r, -1, 0, reach.reach, &spot);
        int found = size;
        // Away from its place it covers nothing: a trial leaves it there.
        const bool astray = label_astray(r, placed, spot, reach);
        if (astray && !g.measuring) find_free_spot(g, r, reach, &spot, &found);
        write_figure_label(g, r, spot, found);
        if (!spot.moved && !(astray && g.measuring)) cover_text(g, hw, spot.x, spot.y, size, 0);
    }
    place_stray_intensities(g);

    write_slip_angle(g);

    // The thrust at the adopted angle and two angles on either side; an angle
    // outside the search shows 0.000.
    text(g, 1000, 2200, 50, 0, "%s", sj("         ω      Pa"));
    for (int r = 0; r < 5; r++) {
        int a = m.omega - 2 + r;
        const char *format = a == m.omega ? sj("※採用値 %2d°%8.3lf (kN/m)") : sj("         %2d°%8.3lf (kN/m)");
        text(g, 1000, 2280 + 80 * r, 50, 0, format, a, kusabi_pa_at(a));
    }

    draw_water_line(g, x_end);
    end_drawing(g.f);
    return g.drawn.x0 >= margin && g.drawn.y0 >= margin && g.drawn.x1 <= kSheetWidth - margin &&
           g.drawn.y1 <= kSheetHeight - margin;
}

}  // namespace

int write_kusabi_pzk(void) {
    const KusabiInput &in = kusabi_input;
    const AdoptedWedge &m = kusabi_max;
    static Figure g;
    // The wedge's height from the heel to the cut, or to P1 when the cut lies
    // lower, with 5 m over it, makes 2000 units.
    double extent = m.cut_y > 0.0 ? m.cut_y - in.y[0] + 5.0 : in.h + 5.0;
    double scale = 2000.0 / extent;
    check_kusabi_output(KUSABI_PZK_NAME);
    // A trial only measures: the intensities that find no place by rising
    // over their blocks cover nothing, and are placed in the figure kept.
    g.s = scale;
    g.measuring = true;
    if (draw_figure(g, 0)) {
        g.measuring = false;
        draw_figure(g, 0);
        return 0;
    }
    // Ground rising beyond the cut, surcharge blocks (0.1 m per kN/m2) and
    // the dimension b over them, water standing over the top of the back,
    // or a wide wedge, can need more than that room. Every line of the
    // figure lies farther from the heel the larger the scale, so the figure
    // fits at every scale below the largest at which it fits: that scale is
    // found by bisection between no size and the first scale, each trial
    // drawn; twenty halvings of the range leave it within a millionth of
    // the first scale. A figure made smaller keeps a margin of a small
    // character's height from the sheet's edges, so that its outermost
    // text does not stand on one.
    double fits = 0.0, too_large = scale;
    for (int k = 0; k < 20; k++) {
        g.s = (fits + too_large) * 0.5;
        if (draw_figure(g, kRefitMargin)) {
            fits = g.s;
        } else {
            too_large = g.s;
        }
    }
    // The figure kept, at the largest scale that fitted, or, where none did
    // (a figure of no size shows nothing), at the first scale.
    g.measuring = false;
    g.s = fits > 0.0 ? fits : scale;
    draw_figure(g, kRefitMargin);
    return 0;
}
