// "KUSABI1.PZK", the figure of the adopted wedge in the report: the back and
// the surface up to 5 m beyond the cut with its surcharge blocks, the slip
// line, the dimensions b (b/2 and beta' for a virtual back), H and Hw, the
// slip angle, the thrust at it and its four neighbours, and the water line.
// The heel's level is drawing line y = 2000; no frame, never turned. The
// wedge is drawn 2000 units high with 5 m of room; where its ground, loads
// and dimensions need more, the scale is made smaller until they fit.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/drawing_file.h"
#include "common/label_apart.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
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
    PzkBox drawn;  // what the commands written so far cover
    // A virtual back's beta' text and its ink, written after the surface
    // just over the top of the back; empty without a virtual back.
    char beta[40];
    PzkBox beta_box;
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

void line(Figure &g, int x1, int y1, int x2, int y2, int type, int weight) {
    pzk_line(g.f, x1, y1, x2, y2, type, weight);
    cover(g, x1, y1, x2, y2);
}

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

// Where a label of the figure of the given size asked for at (x, y) stands:
// there when it covers no text, runs into none end to end, so that the two
// never read as one ("q=5.000kN/m2q=10.000kN/m2"), and lies on no line of
// the figure; else at the first such place stepping from there by its size
// in the direction (dx, dy); else, where none is on the sheet, where it was
// asked for.
LabelSpot place_figure_label(Figure &g, const char *text, int x, int y, int size, int dx, int dy) {
    const LabelRule rule = drawing_label_rule(size);
    if (label_is_clear(g.f, text, x, y, size, size, 0, rule, false) &&
        !label_runs_into_text(g.f, text, x, y, size, size, 0)) {
        return {x, y, false};
    }
    int free_x = x + dx * size, free_y = y + dy * size;
    if (find_label_place_apart(g.f, text, &free_x, &free_y, size, size, 0, dx, dy, rule)) return {free_x, free_y, true};
    return {x, y, false};
}

// The load block of segment i: its top 0.1 m per kN/m2 above the surface, the
// intensity, and arrows every 50 units pointing down onto the surface.
void draw_load_block(Figure &g, int i, int x1, int y1, int x2, int y2, int *top) {
    double q = g.q[i + 1];
    int ya = py(g, g.y[i] + 0.1 * q);
    int yb = py(g, g.y[i + 1] + 0.1 * q);
    if (ya < *top) *top = ya;
    if (yb < *top) *top = yb;
    line(g, x1, ya, x2, yb, 0, 2);
    // The intensity over the higher end of the block. Short segments side
    // by side would print theirs over one another or end to end: a label
    // that is not free where it is asked for (place_figure_label) rises
    // above them, with a leader down to the middle of its block's top, and
    // the dimension b stands above it.
    char text[80];
    snprintf(text, sizeof text, "q=%1.3lfkN/m\\U2", q);
    int x = units((x1 + x2) * 0.5 - 112);
    LabelSpot spot = place_figure_label(g, text, x, yb < ya ? yb : ya, 50, 0, -1);
    // A virtual back's beta' text comes later, just over the back's top; a
    // label that would stand on it (a thin block there) rises from above it.
    if (g.beta[0] != 0 && pzk_boxes_cover(pzk_text_box(text, spot.x, spot.y, 50, 50, 0), g.beta_box)) {
        spot = place_figure_label(g, text, x, g.beta_box.y0, 50, 0, -1);
        spot.moved = true;
    }
    int mark_x = units((x1 + x2) * 0.5);
    write_label(g.f, text, spot, 50, 50, 0, mark_x, (ya + yb) / 2);
    cover_text(g, text, spot.x, spot.y, 50, 0);
    if (spot.y < *top) *top = spot.y;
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
    line(g, xa, yd, xb, yd, 0, 1);
    int head = xa > xb ? -20 : 20;
    line(g, xa, yd, xa + head, yd + 10, 0, 1);
    line(g, xa, yd, xa + head, yd - 10, 0, 1);
    line(g, xb, yd, xb - head, yd + 10, 0, 1);
    line(g, xb, yd, xb - head, yd - 10, 0, 1);
    line(g, xa, yd - 50, xa, yd + 50, 0, 1);
    line(g, xb, yd - 50, xb, yd + 50, 0, 1);
}

// A vertical dimension line at x from yt (top) to yb with its heads and the top stroke.
void draw_height_dimension(Figure &g, int x, int yt, int yb) {
    line(g, x, yt, x, yb, 0, 1);
    line(g, x, yt, x + 10, yt + 20, 0, 1);
    line(g, x, yt, x - 10, yt + 20, 0, 1);
    line(g, x, yb, x + 10, yb - 20, 0, 1);
    line(g, x, yb, x - 10, yb - 20, 0, 1);
    line(g, x - 50, yt, x + 50, yt, 0, 1);
}

void draw_virtual_back(Figure &g, int top) {
    const AdoptedWedge &m = kusabi_max;
    double xr = g.x[2] <= m.cut_x ? g.x[2] : g.x[1];
    int xm = units(((g.s * m.cut_x + g.ox) + (g.s * xr + g.ox)) * 0.5);
    int xa = px(g, xr);
    int yd = top - 200;
    line(g, xa, yd, xm, yd, 0, 1);
    line(g, xa, yd, xa + 20, yd + 10, 0, 1);
    line(g, xa, yd, xa + 20, yd - 10, 0, 1);
    line(g, xm, yd, xm - 20, yd + 10, 0, 1);
    line(g, xm, yd, xm - 20, yd - 10, 0, 1);
    line(g, xa, yd - 50, xa, yd + 50, 0, 1);
    line(g, xm, yd - 50, xm, yd + 50, 0, 1);
    text(g, units((xa + xm) * 0.5) - 37, yd, 50, 0, "b/2");
    int x1 = px(g, g.x[1]);
    int y1 = py(g, g.y[1]);
    line(g, x1, y1, xm, py(g, m.cut_y), 1, 3);
    text(g, x1 + 100, y1, 60, 0, "%s", g.beta);
    line(g, x1, y1, x1 + 500, y1, 0, 1);
}

void draw_water_line(Figure &g, double x_end) {
    const KusabiInput &in = kusabi_input;
    int yw = py(g, g.y0 + in.hw);
    // Where the back reaches the water level (the heel itself for a back of no height).
    double x_back = g.x[0];
    if (std::fabs(in.h) > 1e-9) x_back = g.x[0] + (g.x[1] - g.x[0]) / in.h * in.hw;
    line(g, px(g, x_back), yw, px(g, x_end), yw, 0, 2);
    int xm = px(g, kusabi_max.cut_x + 2.0);
    line(g, xm - 24, yw - 40, xm + 24, yw - 40, 0, 1);
    line(g, xm - 24, yw - 40, xm, yw, 0, 1);
    line(g, xm, yw, xm + 24, yw - 40, 0, 1);
    line(g, xm - 40, yw + 15, xm + 40, yw + 15, 0, 1);
    line(g, xm - 20, yw + 30, xm + 20, yw + 30, 0, 1);
    line(g, xm - 5, yw + 45, xm + 5, yw + 45, 0, 1);
    // Water standing over the ground puts the mark among the surcharge
    // blocks and the label of Hw: a "W.L." that would cover a text, run
    // into one or lie on a line goes down under the water line, with a
    // leader up to it.
    LabelSpot spot = place_figure_label(g, "W.L.", xm + 100, yw, 60, 0, 1);
    write_label(g.f, "W.L.", spot, 60, 60, 0, xm + 100, yw);
    cover_text(g, "W.L.", spot.x, spot.y, 60, 0);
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

    g.f = begin_drawing(KUSABI_PZK_NAME, PZK_WEDGE_FIGURE);
    // The figure's labels stand among the lines of the body and its
    // dimensions: the label rule keeps them off those lines too.
    keep_drawing_lines(g.f);
    pzk_comment(g.f, sj(" レイアウト枠"));
    pzk_comment(g.f, sj(" 形状"));
    line(g, 250, 2000, px(g, x_end), 2000, 0, 4);
    int top = draw_surface(g, x_end);

    // Slip line.
    line(g, px(g, g.x[0]), py(g, g.y[0]), px(g, m.cut_x), py(g, m.cut_y), 0, 2);

    // Dimension b: from the top of a virtual back's loaded surface (point 2),
    // else from P1, to the cut.
    int yd = virtual_back ? top - 300 : top - 200;
    int xa = virtual_back ? px(g, g.x[2]) : px(g, g.x[1]);
    int xb = px(g, m.cut_x);
    draw_width_dimension(g, xa, xb, yd);
    double b = virtual_back ? std::fabs(m.cut_x - g.x[2]) : std::fabs(m.cut_x - g.x[1]);
    text(g, units((xa + xb) * 0.5 - 80), yd - 10, 50, 0, "b=%1.3lf", b);
    if (virtual_back) draw_virtual_back(g, top);

    // Dimension H.
    int xh = px(g, g.x[0] < g.x[1] ? g.x[0] : g.x[1]) - 200;
    int yt = py(g, g.y[1]);
    int yb = py(g, g.y[0]);
    draw_height_dimension(g, xh, yt, yb);
    text(g, xh, units((yt + yb) * 0.5) + 87, 50, 90, "H=%1.3lf", in.h);

    // Dimension Hw.
    if (in.hw > 0.0001) {
        int xw = px(g, g.x[1]) - 100;
        int ywt = py(g, g.y0 + in.hw);
        draw_height_dimension(g, xw, ywt, yb);
        // Unlike H's, the label of Hw is written level, so that from its
        // dimension line it reaches over the back; it moves out to the left,
        // past the dimension H, to the first place clear of the figure's
        // lines and texts, with a leader back to its dimension line.
        char hw[40];
        snprintf(hw, sizeof hw, "Hw=%1.3lf", in.hw);
        int y = units((ywt + yb) * 0.5) + 100;
        LabelSpot spot = place_figure_label(g, hw, xw, y, 50, -1, 0);
        write_label(g.f, hw, spot, 50, 50, 0, xw, y - 25);
        cover_text(g, hw, spot.x, spot.y, 50, 0);
    }

    text(g, px(g, g.x[0]) + 75, py(g, g.y[0]) - 25, 80, 0, sj("ω=%d°"), m.omega);

    // The thrust at the adopted angle and two angles on either side; an angle
    // outside the search shows 0.000.
    text(g, 1000, 2200, 50, 0, "%s", sj("         ω      Pa"));
    for (int r = 0; r < 5; r++) {
        int a = m.omega - 2 + r;
        const char *format = a == m.omega ? sj("※採用値 %2d°%8.3lf (kN/m)") : sj("         %2d°%8.3lf (kN/m)");
        text(g, 1000, 2280 + 80 * r, 50, 0, format, a, kusabi_pa_at(a));
    }

    if (in.hw > 0.0001) draw_water_line(g, x_end);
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
    g.s = scale;
    if (draw_figure(g, 0)) return 0;
    // Ground rising beyond the cut, surcharge blocks (0.1 m per kN/m2) and
    // the dimension b over them, or a wide wedge, can need more than that
    // room. The largest scale at which the figure fits is found by halving
    // the range between no size and the first scale, each trial drawn;
    // twenty halvings leave it within a millionth of the first scale. A
    // figure made smaller keeps a margin of a small character's height from
    // the sheet's edges, so that its outermost text does not stand on one.
    double fits = 0.0, too_large = scale;
    for (int k = 0; k < 20; k++) {
        g.s = (fits + too_large) * 0.5;
        if (draw_figure(g, kRefitMargin)) {
            fits = g.s;
        } else {
            too_large = g.s;
        }
    }
    if (g.s != fits) {
        // The last trial did not fit: the figure again at the largest that
        // did, or, where none did (a figure of no size shows nothing), at
        // the first scale.
        g.s = fits > 0.0 ? fits : scale;
        draw_figure(g, kRefitMargin);
    }
    return 0;
}
