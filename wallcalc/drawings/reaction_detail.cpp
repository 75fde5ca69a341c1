// The pieces of the ground reaction details: the point table in metres, its
// fit onto the portrait page, and the marks both details draw alike.
#include "wallcalc/drawings/reaction_detail.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/drawings/ground_reaction_drawings.h"
#include "wallcalc/drawings/section_drawing.h"

JzmGeom jzm_geom;

namespace {

int text_length(const char *text) { return static_cast<int>(strlen(text)); }

}  // namespace

void clear_jzm_geom(void) {
    for (int i = 0; i < 256; i++) {
        jzm_geom.pt_x[i] = jzm_geom.pt_y[i] = 0.0;
        jzm_geom.pt_px[i] = jzm_geom.pt_py[i] = 0;
    }
}

double detail_intensity_scale(const BearingWork &a, int s) {
    double ds1 = a.ds1[s] >= 0.0001 ? a.ds1[s] : 1.0;
    double k = (a.p1 / ds1) / 0.9;
    // Without a toe intensity 1 kN/m2 takes a metre of drawing.
    return k > 0.0 ? k : 1.0;
}

void fit_jzm_geom(int count, double page_height) {
    JzmGeom &g = jzm_geom;
    g.point_count = count;
    double min_x = 0.0, max_x = 0.0, min_y = 0.0, max_y = 0.0;
    for (int i = 0; i < count; i++) {
        min_x = std::min(min_x, g.pt_x[i]);
        max_x = std::max(max_x, g.pt_x[i]);
        min_y = std::min(min_y, g.pt_y[i]);
        max_y = std::max(max_y, g.pt_y[i]);
    }
    min_x -= 1.0;
    max_x += 1.0;
    min_y -= 1.0;
    max_y += 1.0;
    g.mid_x = (min_x + max_x) / 2.0;
    g.page_width = 3800 - trunc_unit(8.0 * jzm_char_size);
    g.page_height = page_height;
    g.scale_x = g.page_width / (max_x - min_x);
    double scale_y = page_height / (max_y - min_y);
    if (scale_y <= g.scale_x) {
        // The height governs: the drawing is centred across the page.
        min_x -= ((g.page_width - (max_x - min_x) * scale_y) * 0.5) / scale_y;
        pzk_scale = scale_y;
    } else {
        pzk_scale = g.scale_x;
    }
    g.min_x = min_x;
    g.max_x = max_x;
    g.min_y = min_y;
    g.max_y = max_y;
    g.top_y = 700;
}

void map_jzm_geom(int count, int x_origin) {
    JzmGeom &g = jzm_geom;
    int h = trunc_unit((g.max_y - g.min_y) * pzk_scale);
    for (int i = 0; i < count; i++) {
        g.pt_px[i] = x_origin + trunc_unit((g.pt_x[i] - g.min_x) * pzk_scale);
        g.pt_py[i] = g.top_y + trunc_unit(h - (g.pt_y[i] - g.min_y) * pzk_scale);
    }
}

bool refit_detail(DetailReach r) {
    JzmGeom &g = jzm_geom;
    // Under the title strip (y 600) and over the frame's foot (6200).
    const int highest = 600, lowest = 6200;
    if (r.top >= highest && r.foot <= lowest) return false;
    if (r.foot - r.top <= lowest - highest) {
        g.top_y += r.top < highest ? highest - r.top : lowest - r.foot;
        return true;
    }
    // Smaller by a step at a time: the marks and rows keep their size.
    pzk_scale *= 0.97;
    g.min_x = g.mid_x - (g.page_width / 2.0) / pzk_scale;
    return true;
}

int detail_top(int count, int crown, const BearingWork &a, const int *levels, int n_levels) {
    int c = jzm_char_size;
    int top = std::min(base_rows(a).top, centre_line_top(crown, a) - c / 2 - c);
    for (int i = 0; i < count; i++) top = std::min(top, jzm_geom.pt_py[i]);
    // A level's text stands a tenth of a character over its line.
    for (int i = 0; i < n_levels; i++) top = std::min(top, jzm_geom.pt_py[levels[i]] - c / 10 - c);
    return top;
}

BaseRows base_rows(const BearingWork &a) {
    const int *py = jzm_geom.pt_py;
    int c = jzm_char_size;
    int rc = a.reaction_case;
    BaseRows r{};
    r.x_row = (rc <= 2 ? py[1] : py[0]) - 2 * c / 3;
    r.e_row = r.x_row - 2 * c;
    int yd = r.e_row;
    if (rc == 1 || rc == 4) {
        r.b_prime_row = yd - 2 * c;
        r.b_prime_tick = r.b_prime_row - c / 2;
        yd = r.b_prime_tick;
    }
    r.b_row = yd - 2 * c;
    r.top = r.b_row - c / 10 - c;
    return r;
}

int centre_line_top(int crown, const BearingWork &a) {
    int c = jzm_char_size;
    // The mark over the line stands c/2 above it and c high.
    return std::min(crown - 50, base_rows(a).top - c / 2);
}

void geom_line(FILE *f, int i, int j, int type, int weight) {
    const JzmGeom &g = jzm_geom;
    outline_line(f, g.pt_px[i], g.pt_py[i], g.pt_px[j], g.pt_py[j], type, weight);
}

void draw_ground_ticks(FILE *f, int front, int rear) {
    const int *px = jzm_geom.pt_px;
    const int *py = jzm_geom.pt_py;
    outline_line(f, std::max(px[front] - 100, 100), py[front], px[front], py[front], 0, 2);
    outline_line(f, std::min(px[rear] + 100, 4000), py[rear], px[rear], py[rear], 0, 2);
}

void dim_text(FILE *f, const char *text, int x, int y, int mark_x, int mark_y, bool descend,
              const DimensionSpan &span) {
    // Away from the wall's centre line, where the dimensions of a row thin
    // out.
    int dx = mark_x < jzm_geom.pt_px[2] ? -1 : 1;
    dimension_label(f, text, x, y, dx, mark_x, mark_y, descend, span);
}

void note_interval(FILE *f, const DimensionSpan &span) { note_label_subject(f, span_subject(span)); }

void dim_arrow(FILE *f, int xa, int xb, int yd, const char *text, int chain_a, int chain_b) {
    int c = jzm_char_size;
    pzk_arrow(f, xa, yd, xb, yd, c / 2, c / 4, 2, PZK_DIMENSION);
    dim_text(f, text, (xa + xb) / 2 - text_length(text) * c / 4, yd - c / 10, (xa + xb) / 2, yd, true,
             {xa, xb, chain_a, chain_b, yd});
}

int draw_base_dimensions(FILE *f, const BearingWork &a, int x_front, int x_rear, int bl, int br, int b_front,
                         int b_rear) {
    const int *px = jzm_geom.pt_px;
    const int *py = jzm_geom.pt_py;
    int c = jzm_char_size;
    int rc = a.reaction_case;
    BaseRows rows = base_rows(a);
    char text[32];
    int yd = rows.x_row;
    // The chain of x is the base: its value never stands past the
    // resultant, over the rest of the base.
    snprintf(text, sizeof text, "x=%1.3fm", a.x_eff);
    if (rc <= 2) {
        pzk_arrow(f, px[1], yd, px[x_front], yd, c / 2, c / 4, 2, PZK_DIMENSION);
        dim_text(f, text, px[x_front] - (static_cast<int>(strlen(text)) + 1) * c / 2, yd - c / 10,
                 (px[1] + px[x_front]) / 2, yd, false, {px[1], px[x_front], std::min(px[1], px[x_front]),
                                                        std::max(px[0], px[x_front]), yd});
    } else {
        pzk_arrow(f, px[x_rear], yd, px[0], yd, c / 2, c / 4, 2, PZK_DIMENSION);
        dim_text(f, text, px[0] + c / 2, yd - c / 10, (px[x_rear] + px[0]) / 2, yd, false,
                 {px[x_rear], px[0], std::min(px[1], px[x_rear]), std::max(px[0], px[x_rear]), yd});
    }
    snprintf(text, sizeof text, "e=%1.3fm", a.e);
    dim_arrow(f, px[3], px[2], rows.e_row, text, px[3], px[2]);
    if (rc == 1 || rc == 4) {
        snprintf(text, sizeof text, "b'=%1.3fm", a.b);
        dim_arrow(f, px[bl], px[br], rows.b_prime_row, text, px[bl], px[br]);
        int xt = rc == 1 ? px[br] : px[bl];
        pzk_line(f, xt, rows.b_prime_tick, xt, py[br] - c / 2, 0, 2, PZK_DIMENSION);
    }
    snprintf(text, sizeof text, "b=%1.3fm", a.width);
    dim_arrow(f, px[1], px[0], rows.b_row, text, b_front, b_rear);
    return rows.b_row;
}

void dim_length(FILE *f, int xa, int xb, int yd, double length, int chain_a, int chain_b) {
    char text[32];
    snprintf(text, sizeof text, "%1.3fm", length);
    dim_arrow(f, xa, xb, yd, text, chain_a, chain_b);
}

namespace {

// The angle mark of the load direction at the resultant (point 3): a filled
// triangle between the direction line and the vertical, 1.5 characters
// long; false where no direction is drawn (|theta| of 0.00001 or less).
bool load_direction_mark(const BearingWork &a, int x[3], int y[3]) {
    if (!(std::fabs(a.theta) > 0.00001)) return false;
    int c = jzm_char_size;
    int x3 = jzm_geom.pt_px[3], y3 = jzm_geom.pt_py[3];
    double phi = (90.0 - a.theta) * kPi / 180.0;
    x[0] = x3 + trunc_unit(std::cos(phi) * 1.5 * c);
    y[0] = y3 - trunc_unit(std::sin(phi) * 1.5 * c);
    x[1] = x3;
    y[1] = y3;
    x[2] = x3;
    y[2] = y3 - trunc_unit(1.5 * c);
    return true;
}

// The far end of the load direction line, 2 characters from the resultant.
void load_direction_end(const BearingWork &a, int *xe, int *ye) {
    int c = jzm_char_size;
    double phi = (90.0 - a.theta) * kPi / 180.0;
    *xe = jzm_geom.pt_px[3] + trunc_unit(std::cos(phi) * 2 * c);
    *ye = jzm_geom.pt_py[3] - trunc_unit(std::sin(phi) * 2 * c);
}

}  // namespace

void keep_load_direction_mark(const BearingWork &a) {
    int x[3], y[3];
    if (!load_direction_mark(a, x, y)) return;
    keep_mark({std::min({x[0], x[1], x[2]}), std::min({y[0], y[1], y[2]}), std::max({x[0], x[1], x[2]}),
               std::max({y[0], y[1], y[2]})});
    int xe, ye;
    load_direction_end(a, &xe, &ye);
    keep_outline(jzm_geom.pt_px[3], jzm_geom.pt_py[3], xe, ye);
}

void draw_load_direction(FILE *f, const BearingWork &a) {
    int x[3], y[3];
    if (!load_direction_mark(a, x, y)) return;
    int c = jzm_char_size;
    int x3 = jzm_geom.pt_px[3], y3 = jzm_geom.pt_py[3];
    int xe, ye;
    load_direction_end(a, &xe, &ye);
    outline_line(f, x3, y3, xe, ye, 0, 2);
    char text[32];
    snprintf(text, sizeof text, sj("θ=%1.1fﾟ"), a.theta);
    // Beside the mark and off the direction line: where a text or the mark
    // is in the way, moved along its row or up; where the line leans through
    // the place asked for, nudged beside the mark.
    const LabelWay ways[3] = {{1, 0}, {-1, 0}, {0, -1}};
    const PzkBox mark = {std::min({x[0], x[1], x[2], xe}), std::min({y[0], y[1], y[2], ye}),
                         std::max({x[0], x[1], x[2], xe}), std::max({y[0], y[1], y[2], ye})};
    const int ask_x = a.reaction_case <= 2 ? (x3 + xe) / 2 + c / 4 : xe;
    const int ask_y = a.reaction_case <= 2 ? (y3 + ye) / 2 + c / 2 : ye;
    // It names the angle mark between the direction and the vertical.
    const LabelRequest r =
        reaction_request(text, ask_x, ask_y, 0, subject_polygon(LABEL_ANGLE, x, y, 3), xe, ye);
    write_label(f, r, place_beside(f, r, mark, xe, ye, ways, 3, false));
    pzk_triangle(f, x[0], y[0], x[1], y[1], x[2], y[2]);
}

namespace {

// The texts of the n level marks and the page y each is asked for at (-1
// for a level printed once already). The texts are placed from the top of
// the page down, so that they read in the order of their levels.
void detail_level_texts(int n, const int *y, const double *level, std::vector<std::string> *texts,
                        std::vector<int> *text_y) {
    int c = jzm_char_size;
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [y](int a, int b) { return y[a] < y[b]; });
    LevelTexts placed;
    text_y->assign(static_cast<size_t>(n), -1);
    texts->assign(static_cast<size_t>(n), std::string());
    for (int i : order) {
        char text[32];
        snprintf(text, sizeof text, "%1.3f m", level[i]);
        (*texts)[i] = text;
        (*text_y)[i] = place_level_text(&placed, (*texts)[i], y[i], c / 10);
    }
}

// The page x a level's text is asked for at.
int level_text_x(int x_right, const std::string &text) {
    int c = jzm_char_size;
    return x_right + 6 * c - (static_cast<int>(text.size()) + 1) * c / 2;
}

}  // namespace

size_t keep_detail_levels(int x_right, int n, const int *y, const double *level) {
    int c = jzm_char_size;
    const size_t first = kept_mark_count();
    std::vector<std::string> texts;
    std::vector<int> text_y;
    detail_level_texts(n, y, level, &texts, &text_y);
    for (int i = 0; i < n; i++) {
        keep_outline(x_right + 2 * c / 10, y[i], x_right + 6 * c, y[i]);
        if (text_y[i] >= 0) keep_mark(pzk_text_box(texts[i].c_str(), level_text_x(x_right, texts[i]), text_y[i], c, c, 0));
    }
    return first;
}

void draw_detail_levels(FILE *f, int x_right, int n, const int *y, const double *level) {
    int c = jzm_char_size;
    // Written in the order given.
    std::vector<std::string> texts;
    std::vector<int> text_y;
    detail_level_texts(n, y, level, &texts, &text_y);
    for (int i = 0; i < n; i++) {
        pzk_line(f, x_right + 2 * c / 10, y[i], x_right + 6 * c, y[i], 0, 2, PZK_DIMENSION);
        // A level whose place a value took steps along its line away from
        // the drawing, or off it.
        if (text_y[i] >= 0) {
            level_label(f, texts[i].c_str(), level_text_x(x_right, texts[i]), text_y[i], x_right + 6 * c - c / 2,
                        {x_right + 2 * c / 10, y[i], x_right + 6 * c, y[i]});
        }
    }
}

void draw_centre_mark(FILE *f, int x, int line_top) {
    int c = jzm_char_size;
    // The C and the L stand together; a width moved off its row to their
    // place sends them up, the line's top led to them.
    const int l_dx = 10, l_dy = 20;
    // A mark of the drawing, naming no thing a reader could take another
    // label for.
    const LabelRequest r = reaction_request("C", x - c / 4, line_top - c / 2, 0, LabelSubject(), x, line_top);
    LabelSpot spot = place_mark(f, r, l_dx, l_dy);
    write_label(f, r, spot);
    pzk_text(f, spot.x + l_dx, spot.y + l_dy, c, c, 0, "L");
}
