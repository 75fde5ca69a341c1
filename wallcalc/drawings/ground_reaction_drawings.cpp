// The ground reaction drawings of a design case: for each drawn variant and
// ground section, the base reaction of the wall bottom and its spread through
// the rubble foundation at tan(30 deg + theta) to the check planes, with the
// intensities, widths and levels the bearing report prints. Sections judged
// for a finite upper layer get one of the two detail drawings instead.
#include "wallcalc/drawings/ground_reaction_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/label_review.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/drawing_steps.h"
#include "wallcalc/drawings/section_drawing.h"

int jzm_char_size;
double jzm_pres_scale;
int jzm_last_point;
int jzm_left_x;

namespace {

// Page layout of the portrait drawing, in drawing units.
constexpr struct {
    int wall_bottom_y = 1800;  // page y of the wall bottom
    int level_right = 3800;    // right end of the level marks
    double fit_height = 5100.0;
    int fit_width = 3400;      // less 8 characters for the value texts
    int fill_spacing = 100;
    int char_size = 70;
    // The room of the drawing across the page: the frame less a character
    // on each side, where a dimension that runs beyond it is cut off with
    // its break mark and value still inside the frame.
    int room_left = 170;
    int room_right = 3930;
    // Down the page: the Part's room of the last diagram reaches the foot of
    // the sheet; the drawing ends half a character above the frame's foot,
    // and a plane that would leave its diagram less room stands no deeper
    // than deepest_plane below the wall bottom.
    double sheet_below = 4700.0;
    int title_foot = 600;
    int frame_bottom = 6200;
    int frame_foot = 6165;
    int deepest_plane = 3200;
} kJzm;

// The level texts of the drawing being written.
LevelTexts jzm_levels;
// Its outlines, which its values keep off.
std::vector<PzkSegment> jzm_outlines;
// Its marks, which its texts keep off: the angle mark of the load direction,
// kept ahead of the dimensions and values written before it.
std::vector<PzkTextInk> jzm_marks;

int units(double metres) { return trunc_unit(metres * pzk_scale); }
int pres_units(double p) { return trunc_unit(p * jzm_pres_scale); }
int text_length(const char *text) { return static_cast<int>(strlen(text)); }

double wall_bottom_level(void) { return check_points[jzm_last_point].y; }

int into_room(int x) { return std::min(std::max(x, kJzm.room_left), kJzm.room_right); }

// The frame a text's ink stays within: under the title strip, and a
// character beyond the room at either side.
PzkBox text_frame(void) {
    int c = jzm_char_size;
    return {kJzm.room_left - c, kJzm.title_foot, kJzm.room_right + c, kJzm.frame_bottom};
}

// A text asked for beyond the frame, or into the title band, comes back
// inside it.
void bring_into_frame(const char *text, int angle, int *x, int *y) {
    int c = jzm_char_size;
    PzkBox b = pzk_text_box(text, *x, *y, c, c, angle);
    if (b.x1 > kJzm.room_right + c) *x -= b.x1 - (kJzm.room_right + c);
    if (b.x0 < kJzm.room_left - c) *x += (kJzm.room_left - c) - b.x0;
    if (b.y0 < kJzm.title_foot) *y += kJzm.title_foot - b.y0;
    if (b.y1 > kJzm.frame_bottom) *y -= b.y1 - kJzm.frame_bottom;
}

bool text_in_frame(const char *text, LabelSpot p, int angle) {
    int c = jzm_char_size;
    return pzk_box_inside(pzk_text_box(text, p.x, p.y, c, c, angle), text_frame());
}

// The label rule of the reaction drawings: the rule the drawing has set, each
// text inside the frame under the title band, off the marks kept ahead of
// their drawing, and a moved text apart from the texts in line with it.
LabelRule reaction_rule(int c) {
    LabelRule rule = drawing_label_rule(c);
    rule.room = text_frame();
    rule.ahead = &jzm_marks;
    rule.apart = true;
    return rule;
}

LabelSpot place_nearest(FILE *f, LabelRequest r, const LabelWay *ways, int n, bool outlines,
                        const std::vector<PzkTextInk> *taken = nullptr, const PzkBox *band = nullptr,
                        bool led = false);
double gap_to(const char *text, LabelSpot spot, int angle, const PzkBox &mark);
bool stands_apart(FILE *f, const LabelRequest &r, LabelSpot spot);

// A value text standing up beside the ordinate at (mark_x, mark_y), on its
// side (side -1 left of the diagram, 1 right). The diagrams of thin layers
// hang close under one another, each value a little further out than the
// one above it: a value that would print over another steps further out by
// its height, with a leader back to its ordinate.
// A value that an outline runs through there (the spread edge hanging from
// the diagram's corner, or the one under it), that has no room further out
// inside the frame (a base standing out beyond the spread of a steeply
// inclined load), or that is asked for beyond the frame, climbs beside its
// ordinate to the first place clear of the outlines and texts; the value of
// the lowest diagram, under which nothing hangs, may go down as well.
void write_intensity(FILE *f, int x, int y, double p, int side, int mark_x, int mark_y, bool lowest) {
    char text[48];
    snprintf(text, sizeof text, "%1.3f kN/m\\U2", p);
    int c = jzm_char_size;
    // It names the diagram's ordinate at its end.
    LabelRequest r = reaction_request(text, x, y, 90, subject_point(LABEL_MARKER, mark_x, mark_y), mark_x, mark_y);
    label_way(r, side, 0);
    LabelSpot spot = place_label_where(f, r, [&](LabelSpot at) { return label_fits_apart(f, r, at); });
    bool held = text_in_frame(text, spot, 90) && label_fits_apart(f, r, spot) &&
                gap_to(text, spot, 90, {mark_x, mark_y, mark_x, mark_y}) <= kLabelReachHeights * c;
    if (!held || crosses_outline(text, spot, 90)) spot = place_value(f, r, 0, -1, lowest);
    write_label(f, r, spot);
}

// The left end of the level marks.
int level_left(void) { return kJzm.level_right - trunc_unit(5.0 * jzm_char_size); }

// The level line at page y, kept ahead of its drawing: the values written
// before it keep off it, so that none stands on a level line and reads
// with its level.
void keep_level_line(int y) { keep_outline(level_left(), y, kJzm.level_right, y); }

void write_level_mark(FILE *f, int y, double level) {
    int c = jzm_char_size;
    int left = level_left();
    pzk_line(f, left, y, kJzm.level_right, y, 0, 2, PZK_DIMENSION);
    char text[32];
    snprintf(text, sizeof text, "%+8.3lf", level);
    int ty = place_level_text(&jzm_levels, text, y, 3 * c / 10);
    // A level whose place a value took steps along its line away from the
    // drawing, or off it.
    if (ty >= 0) level_label(f, text, left + c / 2, ty, left + c / 2, {left, y, kJzm.level_right, y});
}

void arrow_both(FILE *f, int x1, int y1, int x2, int y2) {
    pzk_arrow(f, x1, y1, x2, y2, jzm_char_size / 2, jzm_char_size / 4, 2, PZK_DIMENSION);
}


// The page x of a text beside a mark: right_of or left_of it as asked, or
// on the other side where the text would leave the drawing's room there
// (a resultant near the edge of the page).
int beside_mark(const char *text, bool right, int right_of, int left_of) {
    int width = pzk_text_width(text, jzm_char_size);
    if (right && right_of + width > kJzm.room_right + jzm_char_size) return left_of;
    if (!right && left_of < kJzm.room_left - jzm_char_size) return right_of;
    return right ? right_of : left_of;
}

// The mark of a dimension line cut off at x: a short zigzag across it.
void draw_break_mark(FILE *f, int x, int y) {
    int c = jzm_char_size;
    pzk_line(f, x, y - c / 2, x - c / 6, y - c / 6, 0, 1, PZK_DIMENSION);
    pzk_line(f, x - c / 6, y - c / 6, x + c / 6, y + c / 6, 0, 1, PZK_DIMENSION);
    pzk_line(f, x + c / 6, y + c / 6, x, y + c / 2, 0, 1, PZK_DIMENSION);
}

// A dimension line along page y y between x1 and x2 with a head at each end,
// or plain (line type 0, weight 1) where the two ends are too close for
// heads. An end beyond the drawing's room is cut off at its edge with a
// break mark and no head.
void draw_dimension_line(FILE *f, int x1, int x2, int y, bool plain) {
    int c1 = into_room(x1), c2 = into_room(x2);
    bool cut1 = c1 != x1, cut2 = c2 != x2;
    if (plain && !cut1 && !cut2) {
        pzk_line(f, x1, y, x2, y, 0, 1, PZK_DIMENSION);
    } else if (!cut1 && !cut2) {
        arrow_both(f, x1, y, x2, y);
    } else if (cut1 && cut2) {
        if (c1 != c2) pzk_line(f, c1, y, c2, y, 0, 1, PZK_DIMENSION);
    } else if (cut1) {
        pzk_arrow(f, c1, y, x2, y, jzm_char_size / 2, jzm_char_size / 4, 1, PZK_DIMENSION);
    } else {
        pzk_arrow(f, c2, y, x1, y, jzm_char_size / 2, jzm_char_size / 4, 1, PZK_DIMENSION);
    }
    if (cut1) draw_break_mark(f, c1, y);
    if (cut2 && c2 != c1) draw_break_mark(f, c2, y);
}

// A candidate of the intensity scale: the room in drawing units over the
// intensity. Room or intensity of zero or less (a foundation of no depth, a
// diagram that would have to rise above its plane) gives no candidate.
void take_smaller(double *scale, double room, double p) {
    if (!(room > 0.0) || !(p > 0.0)) return;
    double candidate = room / p;
    if (*scale <= 0.0 || candidate < *scale) *scale = candidate;
}

void draw_jzm_frame(int s, FILE *f, int v, bool surch_variant) {
    pzk_page_frame(f);
    pzk_title_band(f, 600);
    const char *tail = "";
    if (v == 1) {
        tail = sj("壁体上の上載荷重を考慮した場合");
    } else if (surch_variant) {
        tail = sj("壁体上の上載荷重を考慮しない場合");
    }
    char title[160];
    if (s >= 0) {
        snprintf(title, sizeof title, sj("《 地盤反力図 》〈 %s断面 〉%s"), section_letter(s), tail);
    } else if (tail[0] != '\0') {
        snprintf(title, sizeof title, sj("《 地盤反力図 》 %s"), tail);
    } else {
        snprintf(title, sizeof title, "%s", sj("《 地盤反力図 》"));
    }
    pzk_text(f, 200, 510, 120, 120, 0, title);
}

// The base reaction diagram hanging below the wall bottom at (x0, y0), with
// its values, width, resultant, eccentricity and load direction; returns the
// right end of the reaction width. `lowest`: no spread hangs under it.
void draw_jzm_base(FILE *f, int x0, int y0, int *xr_out, int *yr_out, const BearingWork &a, bool lowest) {
    int c = jzm_char_size;
    int rc = a.reaction_case;
    double pa = rc >= 3 ? a.p2 : a.p1;
    double pb = rc >= 3 ? a.p1 : a.p2;
    if (pa < 0.0) pa = 0.0;
    if (pb < 0.0) pb = 0.0;
    int ya = y0 + pres_units(pa);
    int yb = y0 + pres_units(pb);
    int xr = x0 + units(a.b);

    // The resultant: a triangle at the heel (case 4) is measured from the
    // heel. A resultant far outside the base (a wall that fails) lies beyond
    // the page: its dimensions stop at the drawing's edge with a break mark
    // and print their true values there, and the marks standing at the
    // resultant itself are left out.
    int xs = rc == 4 ? xr - units(a.x_rev) : x0 + units(a.x);
    int xo = rc == 4 ? xr : x0;
    int xs_in = into_room(xs);
    int xe = rc == 4 ? xr - units(std::fabs(a.e) + a.x_rev) : x0 + units(a.x + a.e);
    // The load direction; the uniform reaction spread at 30 degrees on both
    // sides shows none, and neither does a resultant whose arrow would
    // reach beyond the drawing's room. The angle is in degrees, its
    // functions take radians. Its angle mark is drawn last: the values and
    // dimensions written before it keep off it.
    double th = a.theta * kPi / 180.0;
    int tail = xs + trunc_unit(std::tan(th) * 3 * c);
    bool direction = !(rc == 2 && ecc_spread_mode == 1) && xs == xs_in && tail == into_room(tail);
    int tx = xs + trunc_unit(std::sin(th) * 2 * c);
    int ty = y0 - trunc_unit(std::cos(th) * 2 * c);
    bool angle_mark = direction && std::fabs(a.theta) > 0.0001;
    if (angle_mark) keep_mark({std::min(tx, xs), std::min(ty, y0 - 2 * c), std::max(tx, xs), y0});
    if (direction) keep_outline(tail, y0 - 3 * c, xs, y0);

    outline_line(f, x0, y0, x0, ya, 0, 2);
    outline_line(f, x0, ya, xr, yb, 0, 2);
    outline_line(f, xr, yb, xr, y0, 0, 2);
    outline_line(f, xr, y0, x0, y0, 0, 2);
    if (pa > 0.0001) write_intensity(f, x0 - c / 2, ya - c / 10, pa, -1, x0, ya, lowest);
    if (pb > 0.0001) write_intensity(f, xr + 3 * c / 2, yb - c / 10, pb, 1, xr, yb, lowest);

    char text[48];
    arrow_both(f, x0, y0 - 6 * c, xr, y0 - 6 * c);
    snprintf(text, sizeof text, "%6.3f m", a.b);
    dimension_label(f, text, (x0 + xr) / 2 - text_length(text) * c / 4, y0 - 6 * c - 3 * c / 10, 1, (x0 + xr) / 2,
                    y0 - 6 * c, false, {x0, xr, x0, xr, y0 - 6 * c});
    pzk_line(f, x0, y0, x0, y0 - 7 * c, 0, 2, PZK_DIMENSION);
    pzk_line(f, xr, y0, xr, y0 - 7 * c, 0, 2, PZK_DIMENSION);

    fill_arrows_across(x0, xr, y0, ya, yb, kJzm.fill_spacing, f);
    write_level_mark(f, y0, wall_bottom_level());

    if (xs == xs_in) pzk_line(f, xs, y0, xs, y0 - 5 * c, 0, 2, PZK_DIMENSION);
    draw_dimension_line(f, xs, xo, y0 - 4 * c, false);
    if (rc == 4) {
        snprintf(text, sizeof text, "x'=%6.3fm", a.x_rev);
    } else {
        snprintf(text, sizeof text, "x=%6.3fm", a.x);
    }
    // Cut off, x is written over the part of its line between the base's
    // end and its centre, where the e dimension does not run.
    int x_mid = xs == xs_in ? (xs + xo) / 2 : (into_room(xo) + into_room(xe)) / 2;
    // A value over another (the base's values standing beside the ends of a
    // narrow base) moves along its row toward the base's centre, never past
    // the resultant: x and e share their row in the triangle and trapezoid
    // cases at the toe and the heel triangle, where they make one chain. Cut
    // off at the drawing's edge, x and e are their own chains.
    int x_text = x_mid - text_length(text) * c / 4;
    int ya2 = (rc == 2 || rc == 3) ? y0 - 5 * c + c / 2 : y0 - 4 * c;
    bool cut = xs != xs_in || xe != into_room(xe) || xo != into_room(xo);
    bool one_row = ya2 == y0 - 4 * c && !cut;
    // Its chain is the base: the value of x never stands past the
    // resultant, over the rest of the base.
    DimensionSpan x_span{xo, xs, std::min({x0, xs, xe}), std::max({xr, xs, xe}), y0 - 4 * c};
    DimensionSpan e_span{xs, xe, xs, xe, ya2};
    if (cut) {
        x_span = {into_room(xo), into_room(xe), into_room(xo), into_room(xe), y0 - 4 * c};
        e_span = {xs_in, into_room(xe), xs_in, into_room(xe), ya2};
    } else if (one_row) {
        e_span.chain_x0 = std::min({xo, xs, xe});
        e_span.chain_x1 = std::max({xo, xs, xe});
    }
    // On a row of its own half a text height over x's, e's line runs where
    // x's value would stand: x's value keeps off it, as a value over that
    // line would break e's interval and read as one of its values. Where it
    // would stand over e's line and e ends within x's interval, the value
    // stands over the stretch of x's line beside e's, where it holds it.
    if (!one_row && ya2 != y0 - 4 * c) {
        keep_outline(into_room(xe), ya2, xs_in, ya2);
        const int width = pzk_text_width(text, c);
        const bool over_e = x_text < std::max(xe, xs) && x_text + width > std::min(xe, xs);
        const bool e_within = (xe - xo) * (xs - xe) > 0;
        if (!cut && over_e && e_within && std::abs(xe - xo) >= width + c) {
            x_mid = (xo + xe) / 2;
            x_text = x_mid - text_length(text) * c / 4;
        }
    }
    dimension_label(f, text, x_text, y0 - 4 * c - 3 * c / 10, xe >= x_mid ? 1 : -1, x_mid, y0 - 4 * c, false,
                    x_span);
    int x_box_mid = x_text + pzk_text_width(text, c) / 2;

    if (xe == into_room(xe)) pzk_line(f, xe, y0, xe, y0 - 5 * c, 0, 2, PZK_DIMENSION);
    draw_dimension_line(f, xe, xs, ya2, std::abs(xe - xs) <= 1.5 * c);
    snprintf(text, sizeof text, "e=%6.3fm", a.e);
    int right_of = xs_in + c / 2, left_of = xs_in - (text_length(text) + 1) * c / 2;
    // e and x stand side by side, on one row or on two rows that their
    // texts share: where the resultant lies close to the toe or the heel, e
    // moves along its row away from x.
    int e_text = beside_mark(text, rc == 0 || rc == 1, right_of, left_of);
    int e_mid = e_text + pzk_text_width(text, c) / 2;
    dimension_label(f, text, e_text, ya2 - 3 * c / 10, e_mid >= x_box_mid ? 1 : -1, (into_room(xe) + xs_in) / 2, ya2,
                    false, e_span);

    if (direction) {
        pzk_arrow(f, tail, y0 - 3 * c, xs, y0, c / 2, c / 4, 1);
        if (angle_mark) pzk_triangle(f, tx, ty, xs, y0, xs, y0 - 2 * c);
        snprintf(text, sizeof text, sj("θ=%4.1f°"), a.theta);
        int left_of = std::min(tx, xs) - c / 2 - pzk_text_width(text, c);
        int t_text = beside_mark(text, true, tx + c / 2, left_of);
        // Moved off the mark (a load inclined toward the sea draws it left
        // of the resultant, over the place beside its tip), the text is led
        // from the mark's side it stands on.
        const LabelWay ways[3] = {{t_text > xs ? 1 : -1, 0}, {t_text > xs ? -1 : 1, 0}, {0, -1}};
        const PzkBox mark = {std::min(tx, xs), std::min(ty, y0 - 2 * c), std::max(tx, xs), y0};
        const int corner_x[3] = {tx, xs, xs}, corner_y[3] = {ty, y0, y0 - 2 * c};
        LabelRequest r = reaction_request(text, t_text, ty + c / 2, 0, subject_polygon(LABEL_ANGLE, corner_x, corner_y, 3),
                                          tx, ty);
        LabelSpot spot = place_beside(f, r, mark, tx, ty, ways, 3, false);
        label_mark(r, spot.x > xs ? std::max(tx, xs) : std::min(tx, xs), ty);
        write_label(f, r, spot);
    }
    *xr_out = xr;
    *yr_out = y0;
}

// One spread diagram at a check plane: its left end at (xa, ya), hanging from
// the diagram above through its ends (tlx, tly) and (trx, tr_y). The width's
// dimension goes between this plane and the next one (next_depth below,
// -1 for none) where there is room.
void draw_jzm_spread(int xa, int ya, double pa, double pb, double width, double depth, int tlx, int tly, int trx,
                     int tr_y, int *x_out, int *y_out, double next_depth, FILE *f, const BearingWork &a) {
    int c = jzm_char_size;
    int rc = a.reaction_case;
    int y1 = ya + pres_units(pa);
    int y2 = ya + pres_units(pb);
    int xb = xa + units(width);
    outline_line(f, xa, ya, xa, y1, 0, 2);
    outline_line(f, xa, y1, xb, y2, 0, 2);
    outline_line(f, xb, y2, xb, ya, 0, 2);
    outline_line(f, xb, ya, xa, ya, 0, 2);
    outline_line(f, xa, ya, tlx, tly, 0, 2);
    outline_line(f, xb, ya, trx, tr_y, 0, 2);
    int c15 = trunc_unit(1.5 * c);
    bool lowest = next_depth < 0.0;
    if (pa > 0.0001) write_intensity(f, std::min(xa, tlx - c15) - c / 2, y1 - c / 10, pa, -1, xa, y1, lowest);
    if (pb > 0.0001) write_intensity(f, std::max(trx + c15, xb) + c / 2 + c, y2 - c / 10, pb, 1, xb, y2, lowest);

    int yp = rc >= 3 ? y2 : y1;
    int c25 = trunc_unit(2.5 * c);
    int yn = next_depth >= 0.0 ? ya + units(next_depth) : c25 + yp + 10;
    char text[48];
    int yd;
    if (c25 + yp < yn) {
        yd = yp + 2 * c;
        arrow_both(f, xa, yd, xb, yd);
        snprintf(text, sizeof text, "%6.3f m", width);
        dimension_label(f, text, (xa + xb) / 2 - text_length(text) * c / 4, yd - 3 * c / 10, 1, (xa + xb) / 2, yd,
                        true, {xa, xb, xa, xb, yd});
        pzk_line(f, xa, y1 + c / 2, xa, yd + c / 2, 0, 2, PZK_DIMENSION);
        pzk_line(f, xb, y2 + c / 2, xb, yd + c / 2, 0, 2, PZK_DIMENSION);
    } else if (yn - yp < trunc_unit(1.6 * c)) {
        // Squeezed between the two planes: the text beside the arrow.
        yd = (yp + yn) / 2;
        arrow_both(f, xa, yd, xb, yd);
        snprintf(text, sizeof text, "%6.3lf m", width);
        // At the end of the arrow away from the larger ordinate; where a
        // value of the diagram above stands there, it slides along the arrow.
        int tx = rc >= 3 ? xa + c : xb - text_length(text) * c / 2 - c;
        dimension_label(f, text, tx, yd - 2 * c / 10, rc >= 3 ? 1 : -1, tx, yd, true, {xa, xb, xa, xb, yd});
        pzk_line(f, xa, y1 + 2 * c / 10, xa, yn - 2 * c / 10, 0, 2, PZK_DIMENSION);
        pzk_line(f, xb, y2 + 2 * c / 10, xb, yn - 2 * c / 10, 0, 2, PZK_DIMENSION);
    } else {
        yd = trunc_unit(1.2 * c) + yp;
        arrow_both(f, xa, yd, xb, yd);
        snprintf(text, sizeof text, "%6.3f m", width);
        dimension_label(f, text, (xa + xb) / 2 - text_length(text) * c / 4, yd - c / 10, 1, (xa + xb) / 2, yd, true,
                        {xa, xb, xa, xb, yd});
        pzk_line(f, xa, y1 + 2 * c / 10, xa, yd + trunc_unit(0.2 * c), 0, 2, PZK_DIMENSION);
        pzk_line(f, xb, y2 + 2 * c / 10, xb, yd + trunc_unit(0.2 * c), 0, 2, PZK_DIMENSION);
    }
    fill_arrows_across(xa, xb, ya, y1, y2, kJzm.fill_spacing, f);
    write_level_mark(f, ya, wall_bottom_level() - depth);
    *x_out = xb;
    *y_out = ya;
}

// The check planes of the section being drawn that show apart from the
// diagram above them at the drawing's scale (set by layout_jzm): the plane at
// DS1 (DN1 under cohesive ground) and, under a two-layer ground, the one at
// DS1 + DN1 below the wall bottom.
struct ShownPlanes {
    bool upper = false;
    bool lower = false;
};
ShownPlanes jzm_shown;

ShownPlanes decide_shown_planes(int s) {
    const GroundSection &gs = ground_sections[s];
    double ds1 = gs.ds[0], dn1 = gs.dn[0];
    ShownPlanes p;
    switch (gs.ground_type) {
    case 2:
    case 4:
        p.upper = shows_apart(units(ds1));
        p.lower = shows_apart(units(dn1 + ds1) - (p.upper ? units(ds1) : 0));
        break;
    case 3:
        p.upper = shows_apart(units(dn1));
        break;
    default:
        p.upper = shows_apart(units(ds1));
    }
    return p;
}

// The simple drawing of section s: the base and one spread (two for a sandy
// layer over a cohesive or improved one), each spread hanging from the
// diagram above it. A section whose planes do not show apart shows the base
// alone.
void draw_section_spreads(FILE *f, int s, const BearingWork &a) {
    const GroundSection &gs = ground_sections[s];
    int type = gs.ground_type;
    double ds1 = gs.ds[0], dn1 = gs.dn[0];
    int rc = a.reaction_case;
    int x0 = jzm_left_x;
    int y0 = kJzm.wall_bottom_y;
    // The front spread angle the bearing step used for these widths.
    double tf = std::tan(kPi6 + spread_angles(&a).front);
    int xr, yr;
    keep_level_line(y0);
    if (!jzm_shown.upper && !jzm_shown.lower) {
        draw_jzm_base(f, x0, y0, &xr, &yr, a, true);
        return;
    }
    // The edges of each spread run up to the ends of the diagram above it,
    // and a thin layer's diagram hangs close under it: the values and the
    // widths of the diagrams above are written before them and keep off them.
    auto keep_edges = [](int xa, int ya, double width, int tlx, int tly, int trx, int tr_y) {
        keep_outline(xa, ya, tlx, tly);
        keep_outline(xa + units(width), ya, trx, tr_y);
    };
    auto keep_diagram = [](int xa, int ya, double pa, double pb, double width) {
        int ya1 = ya + pres_units(pa), yb1 = ya + pres_units(pb), xb = xa + units(width);
        keep_outline(xa, ya, xa, ya1);
        keep_outline(xa, ya1, xb, yb1);
        keep_outline(xb, yb1, xb, ya);
        keep_outline(xb, ya, xa, ya);
        for (const PzkSegment &l : fill_arrow_lines(xa, xb, ya, ya1, yb1, kJzm.fill_spacing)) {
            keep_outline(l.x1, l.y1, l.x2, l.y2);
        }
    };
    if (type == 2 || type == 4) {
        int xbase = x0 + units((dn1 + ds1) * tf);
        bool first = jzm_shown.upper, second = jzm_shown.lower;
        int x1 = x0 + units(dn1 * tf), y1 = y0 + units(ds1), y2 = y0 + units(dn1 + ds1);
        int xbase_r = xbase + units(a.b);
        double u1 = rc >= 3 ? a.p21[s] : a.p11[s], u2 = rc >= 3 ? a.p11[s] : a.p21[s];
        double l1 = rc >= 3 ? a.p22[s] : a.p12[s], l2 = rc >= 3 ? a.p12[s] : a.p22[s];
        if (first) keep_edges(x1, y1, a.b1[s], xbase, y0, xbase_r, y0);
        if (first && second) keep_edges(x0, y2, a.b2[s], x1, y1, x1 + units(a.b1[s]), y1);
        if (!first && second) keep_edges(x0, y2, a.b2[s], xbase, y0, xbase_r, y0);
        if (first) keep_level_line(y1);
        if (second) keep_level_line(y2);
        if (first) keep_diagram(x1, y1, u1, u2, a.b1[s]);
        if (second) keep_diagram(x0, y2, l1, l2, a.b2[s]);
        draw_jzm_base(f, xbase, y0, &xr, &yr, a, false);
        // The ends of the diagram the next spread hangs from.
        int xl = xbase, yl = y0;
        if (first) {
            draw_jzm_spread(x1, y1, u1, u2, a.b1[s], ds1, xl, yl, xr, yr, &xr, &yr, second ? dn1 : -1.0, f, a);
            xl = x1;
            yl = y1;
        }
        if (second) draw_jzm_spread(x0, y2, l1, l2, a.b2[s], dn1 + ds1, xl, yl, xr, yr, &xr, &yr, -1.0, f, a);
        return;
    }
    bool cohesive = type == 3;
    double depth = cohesive ? dn1 : ds1;
    int xbase = x0 + units(tf * depth);
    double w = cohesive ? a.b2[s] : a.b1[s];
    double q1 = cohesive ? a.p12[s] : a.p11[s], q2 = cohesive ? a.p22[s] : a.p21[s];
    if (rc >= 3) std::swap(q1, q2);
    keep_level_line(y0 + units(depth));
    keep_edges(x0, y0 + units(depth), w, xbase, y0, xbase + units(a.b), y0);
    keep_diagram(x0, y0 + units(depth), q1, q2, w);
    draw_jzm_base(f, xbase, y0, &xr, &yr, a, false);
    int xs, ys;
    draw_jzm_spread(x0, y0 + units(depth), q1, q2, w, depth, xbase, y0, xr, yr, &xs, &ys, -1.0, f, a);
}

}  // namespace

void clear_reaction_outlines(void) {
    jzm_outlines.clear();
    jzm_marks.clear();
}

PzkTextInk mark_as_text(const PzkBox &box) {
    // Less a unit on every side: a mark that only reaches a text's edge (an
    // angle mark's tip at the foot of a value) leaves it alone.
    PzkTextInk ink;
    ink.box = box;
    if (box.x1 - box.x0 > 2 && box.y1 - box.y0 > 2) ink.box = {box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    return ink;
}

void keep_mark(const PzkBox &box) { jzm_marks.push_back(mark_as_text(box)); }

size_t kept_mark_count(void) { return jzm_marks.size(); }

void drop_kept_marks(size_t from) {
    if (from < jzm_marks.size()) jzm_marks.resize(from);
}

void keep_outline(int x1, int y1, int x2, int y2) { jzm_outlines.push_back({x1, y1, x2, y2}); }

void outline_line(FILE *f, int x1, int y1, int x2, int y2, int type, int weight) {
    pzk_line(f, x1, y1, x2, y2, type, weight);
    keep_outline(x1, y1, x2, y2);
}

LabelRequest reaction_request(const char *text, int x, int y, int angle, const LabelSubject &subject, int mark_x,
                              int mark_y) {
    const int c = jzm_char_size;
    LabelRequest r = label_request(text, x, y, c, c, angle, subject);
    label_mark(r, mark_x, mark_y);
    r.rule = reaction_rule(c);
    return r;
}

bool label_fits_apart(FILE *f, const LabelRequest &r, LabelSpot spot) {
    if (!label_fits(f, r, spot.x, spot.y, spot.moved)) return false;
    if (spot.moved || !r.rule.apart) return true;
    // Where it was asked for, the texts in line with it by the rule's test
    // of texts that read as one, and nothing else.
    LabelRequest in_line = label_request(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    in_line.rule.ahead = r.rule.ahead;
    in_line.rule.apart = true;
    return label_fits(f, in_line, spot.x, spot.y, true);
}

LabelSpot place_label_where(FILE *f, const LabelRequest &r, const std::function<bool(LabelSpot)> &reads, bool led) {
    LabelSpot spot{r.x, r.y, led};
    if (!drawing_is_recorded(f) || reads(spot)) return spot;
    spot.moved = false;
    auto direction = [](int d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); };
    long long best = -1;
    for (int k = 0; k < r.n_ways; k++) {
        const int dx = direction(r.ways[k].dx), dy = direction(r.ways[k].dy);
        int sx = r.x + dx * r.h, sy = r.y + dy * r.h;
        // The walk of the request, on past each place it finds where the
        // label does not read as the caller asks.
        while (find_label_place(f, r, &sx, &sy, dx, dy)) {
            const LabelSpot at{sx, sy, true};
            if (reads(at)) {
                const long long far =
                    std::llabs(static_cast<long long>(sx) - r.x) + std::llabs(static_cast<long long>(sy) - r.y);
                if (best < 0 || far < best) {
                    best = far;
                    spot = at;
                }
                break;
            }
            sx += dx * r.h;
            sy += dy * r.h;
        }
    }
    return spot;
}

namespace {

PzkBox segment_box(const PzkSegment &l, int margin) {
    return {std::min(l.x1, l.x2) - margin, std::min(l.y1, l.y2) - margin, std::max(l.x1, l.x2) + margin,
            std::max(l.y1, l.y2) + margin};
}

// True when a label of the request at spot, moved there from its mark far
// enough to need a leader, has one that reads: along no line of the drawing
// (drawn, an outline kept ahead of its drawing, or its own chain) and
// through no text but those over its mark.
bool leader_reads(const LabelRequest &r, LabelSpot spot) {
    if (!spot.moved) return true;
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    if (!label_needs_leader(b, r.angle, r.h, r.mark_x, r.mark_y)) return true;
    const PzkSegment l = leader_to_label(b, r.angle, r.mark_x, r.mark_y);
    if (r.subject.kind == LABEL_INTERVAL && leader_lies_along(l, r.subject.chain, r.h)) return false;
    const PzkBox reach = segment_box(l, kPenWidth);
    for (const PzkSegment &o : jzm_outlines) {
        if (pzk_boxes_meet(segment_box(o, 0), reach) && leader_lies_along(l, o, r.h)) return false;
    }
    std::vector<uint32_t> found;
    drawing_strokes_near(reach, &found);
    for (uint32_t k : found) {
        const PzkStroke &s = drawing_labels.strokes[k];
        if (leader_lies_along(l, {s.x1, s.y1, s.x2, s.y2}, r.h)) return false;
    }
    drawing_texts_near(reach, &found);
    for (uint32_t k : found) {
        const PzkBox &o = drawing_labels.texts[k].box;
        if (!pzk_point_inside(o, l.x1, l.y1) && pzk_line_crosses(o, l.x1, l.y1, l.x2, l.y2)) return false;
    }
    return true;
}

// True when a dimension's value at spot reads in its chain's order against
// the values of the chain written before it.
bool in_chain_order(const LabelRequest &r, LabelSpot spot) {
    const LabelSubject &s = r.subject;
    if (s.kind != LABEL_INTERVAL || s.n != 2) return true;
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    const PzkSegment own{s.x[0], s.y[0], s.x[1], s.y[1]};
    for (const PzkWrittenText &t : drawing_labels.written) {
        if (!t.dimension || t.ink < 0 || !same_segment(t.chain, s.chain)) continue;
        if (values_out_of_order(s.chain, t.interval, drawing_labels.texts[t.ink].box, own, b, std::min(r.h, t.h))) {
            return false;
        }
    }
    return true;
}

// True when a dimension line of a chain other than the label's own runs
// through its ink at spot: a value there breaks another chain's line, and
// any other label on a chain line reads as one of its values.
bool on_another_chain(const LabelRequest &r, LabelSpot spot) {
    const PzkBox b = pzk_text_box(r.text, spot.x, spot.y, r.w, r.h, r.angle);
    std::vector<uint32_t> found;
    drawing_strokes_near(b, &found);
    for (uint32_t k : found) {
        const PzkStroke &st = drawing_labels.strokes[k];
        if (st.line_kind != PZK_DIMENSION || !pzk_line_crosses(b, st.x1, st.y1, st.x2, st.y2)) continue;
        for (const LabelSubject &s : drawing_labels.subjects) {
            if (s.kind != LABEL_INTERVAL || !lies_on_chain({st.x1, st.y1, st.x2, st.y2}, s.chain)) continue;
            if (r.subject.kind != LABEL_INTERVAL || !same_segment(s.chain, r.subject.chain)) return true;
        }
    }
    if (r.subject.kind != LABEL_INTERVAL) return false;
    // A value in the row of another chain (along page x), over its stretch
    // within three quarters of a text height of its line, and not nearer
    // its own chain's line by a quarter of its height, reads as one of that
    // chain's values. Chains on one line (x and e along the base) are one
    // row, their values told apart by their intervals.
    auto across = [&b](int line_y) { return line_y < b.y0 ? b.y0 - line_y : (line_y > b.y1 ? line_y - b.y1 : 0); };
    const int own = across(r.subject.chain.y1);
    for (const LabelSubject &s : drawing_labels.subjects) {
        const PzkSegment &c = s.chain;
        if (s.kind != LABEL_INTERVAL || c.y1 != c.y2 || c.y1 == r.subject.chain.y1) continue;
        const int other = across(c.y1);
        if (4 * other > 3 * r.h || 4 * (other - own) >= r.h) continue;
        if (b.x0 < std::max(c.x1, c.x2) && b.x1 > std::min(c.x1, c.x2)) return true;
    }
    return false;
}

// True when the label of the request reads at spot as the drawing's
// labels do: it fits there, apart from the texts in line with it, no
// outline nor another chain's line runs through it, its leader (where it
// needs one) reads, and a dimension's value keeps its chain's order.
bool stands_apart(FILE *f, const LabelRequest &r, LabelSpot spot) {
    return label_fits_apart(f, r, spot) && !crosses_outline(r.text, spot, r.angle) && !on_another_chain(r, spot) &&
           leader_reads(r, spot) && in_chain_order(r, spot);
}

// The label rule of the drawing (reaction_rule) tried along each of the n
// ways in turn: the nearest place it finds within the frame under the title
// band (beyond it, on the sheet's margin or in the title, is no place), the
// earlier way where two are as near; the place asked for where the label
// stands apart there, or no way has room. Every text keeps off the
// drawing's outlines, which are drawn whole; with `outlines` they stand in
// for the drawing's kept lines for this one text. `taken` stands in for the
// marks, and a moved text stays within `band` where one is given.
LabelSpot place_nearest(FILE *f, LabelRequest r, const LabelWay *ways, int n, bool outlines,
                        const std::vector<PzkTextInk> *taken, const PzkBox *band, bool led) {
    bring_into_frame(r.text, r.angle, &r.x, &r.y);
    if (outlines) {
        r.rule.lines = &jzm_outlines;
        r.rule.lines_where_asked = true;
    }
    if (taken != nullptr) r.rule.ahead = taken;
    if (band != nullptr) {
        PzkBox &room = r.rule.room;
        room = {std::max(room.x0, band->x0), std::max(room.y0, band->y0), std::min(room.x1, band->x1),
                std::min(room.y1, band->y1)};
        if (room.x0 >= room.x1 || room.y0 >= room.y1) return LabelSpot{r.x, r.y, false};
    }
    r.n_ways = 0;
    for (int k = 0; k < n; k++) label_way(r, ways[k].dx, ways[k].dy);
    return place_label_where(f, r, [&](LabelSpot at) { return stands_apart(f, r, at); }, led);
}

}  // namespace

LabelSpot place_value(FILE *f, const LabelRequest &r, int dx, int dy, bool descend,
                      const std::vector<PzkSegment> *later) {
    // Out, or up beside its ordinate; never into its diagram, and down the
    // page only where no diagram hangs under it.
    const LabelWay ways[3] = {{dx, dy}, {0, -1}, {0, 1}};
    return place_beside(f, r, {r.mark_x, r.mark_y, r.mark_x, r.mark_y}, r.mark_x, r.mark_y, ways, descend ? 3 : 2,
                        true, later);
}

namespace {

// True when a dimension's value at spot reads as its own: its ink's middle
// over its own interval, or beyond either end of its chain.
bool over_own_interval(const char *text, LabelSpot spot, const DimensionSpan &span) {
    int c = jzm_char_size;
    PzkBox b = pzk_text_box(text, spot.x, spot.y, c, c, 0);
    double mid = (b.x0 + b.x1) / 2.0;
    int chain0 = std::min(span.chain_x0, span.chain_x1), chain1 = std::max(span.chain_x0, span.chain_x1);
    if (mid <= chain0 || mid >= chain1) return true;
    return mid >= std::min(span.x0, span.x1) && mid <= std::max(span.x0, span.x1);
}

}  // namespace

LabelSubject span_subject(const DimensionSpan &span) {
    return subject_interval({span.x0, span.y, span.x1, span.y}, {span.chain_x0, span.y, span.chain_x1, span.y});
}

LabelSpot dimension_label(FILE *f, const char *text, int x, int y, int dx, int mark_x, int mark_y, bool descend,
                          const DimensionSpan &span) {
    int c = jzm_char_size;
    LabelRequest r = reaction_request(text, x, y, 0, span_subject(span), mark_x, mark_y);
    const LabelWay ways[4] = {{dx, 0}, {-dx, 0}, {0, -1}, {0, 1}};
    const int n = descend ? 4 : 3;
    auto within_reach_of_mark = [&](LabelSpot at) {
        PzkBox b = pzk_text_box(text, at.x, at.y, c, c, 0);
        return distance_to_box(b, mark_x, mark_y) <= kLabelReachHeights * c;
    };
    LabelSpot spot = place_nearest(f, r, ways, n, false);
    if (!over_own_interval(text, spot, span) || (spot.moved && !within_reach_of_mark(spot))) {
        const int width = pzk_text_width(text, c);
        const int i0 = std::min(span.x0, span.x1), i1 = std::max(span.x0, span.x1);
        const int far = kJzm.frame_bottom * 2;
        // Its middle over its own interval, along its row or off it.
        const PzkBox own = {i0 - width / 2, -far, i1 + width / 2, far};
        LabelSpot over = place_nearest(f, r, ways, n, false, nullptr, &own);
        // Beyond the chain's end on the interval's side, on the line's
        // extension, and further out or off the row from there. On the
        // extension itself the value reads as the end interval's: the value
        // of an interval further in stands off the row, led from its
        // interval; under the row where it may, so that its leader runs
        // clear of the values over the row, written after it.
        const int chain0 = std::min(span.chain_x0, span.chain_x1), chain1 = std::max(span.chain_x0, span.chain_x1);
        const bool left = i0 + i1 < chain0 + chain1;
        const PzkBox beyond = left ? PzkBox{-far, -far, chain0, far} : PzkBox{chain1, -far, far, far};
        const bool inner = left ? i0 > chain0 : i1 < chain1;
        LabelRequest e = r;
        e.x = left ? chain0 - c / 2 - width : chain1 + c / 2;
        e.y = !inner ? y : (descend ? y + c + c / 4 + c / 10 : y - c);
        const LabelWay out[3] = {{left ? -1 : 1, 0}, {0, inner && descend ? 1 : -1}, {0, inner && descend ? -1 : 1}};
        // Off the row, the value of an interval further in is led from its
        // interval wherever it stands.
        LabelSpot end = place_nearest(f, e, out, descend ? 3 : 2, false, nullptr, &beyond, inner);
        const bool end_found = end.moved || !inner;
        if (inner) end.moved = true;
        const bool end_here = !end.moved && stands_apart(f, r, end);
        // The end interval's value on the extension next to its arrow needs
        // no leader and comes first; else over its own interval, else led
        // from beyond the end.
        if (end_here) {
            spot = end;
        } else if (over.moved && within_reach_of_mark(over)) {
            spot = over;
        } else if (end.moved && end_found && within_reach_of_mark(end)) {
            spot = end;
        } else {
            // No place near: the drawing's close finds one, knowing every
            // line drawn after it, or shrinks it to fit.
            spot = LabelSpot{x, y, false};
        }
    }
    write_label(f, r, spot);
    return spot;
}

namespace {

struct Candidate {
    double cost;
    int x, y;
};

// How far the ink of a text at spot stands from the box of its mark.
double gap_to(const char *text, LabelSpot spot, int angle, const PzkBox &mark) {
    const int c = jzm_char_size;
    const PzkBox b = pzk_text_box(text, spot.x, spot.y, c, c, angle);
    return std::hypot(std::max({0, mark.x0 - b.x1, b.x0 - mark.x1}), std::max({0, mark.y0 - b.y1, b.y0 - mark.y1}));
}

// The places of a text whose ink keeps within `gap` of the mark, on a grid
// of `step` through the place asked for (x, y), nearest the mark first, then
// nearest the place asked for.
std::vector<Candidate> places_about(const char *text, int x, int y, int angle, const PzkBox &mark, int gap,
                                    int step) {
    int c = jzm_char_size;
    const PzkBox b0 = pzk_text_box(text, 0, 0, c, c, angle);
    std::vector<Candidate> out;
    const int i0 = (mark.x0 - gap - b0.x1 - x) / step - 1, i1 = (mark.x1 + gap - b0.x0 - x) / step + 1;
    const int k0 = (mark.y0 - gap - b0.y1 - y) / step - 1, k1 = (mark.y1 + gap - b0.y0 - y) / step + 1;
    for (int i = i0; i <= i1; i++) {
        for (int k = k0; k <= k1; k++) {
            const int tx = x + i * step, ty = y + k * step;
            const double d = gap_to(text, LabelSpot{tx, ty, false}, angle, mark);
            if (d > gap) continue;
            out.push_back({d + std::hypot(tx - x, ty - y) / 4.0, tx, ty});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate &a, const Candidate &b) { return a.cost < b.cost; });
    return out;
}

}  // namespace

LabelSpot place_beside(FILE *f, const LabelRequest &asked_for, const PzkBox &mark, int lead_x, int lead_y,
                       const LabelWay *ways, int n, bool outlines, const std::vector<PzkSegment> *later) {
    int c = jzm_char_size;
    LabelRequest r = asked_for;
    const char *text = r.text;
    const int angle = r.angle;
    if (outlines) {
        r.rule.lines = &jzm_outlines;
        r.rule.lines_where_asked = true;
    }
    auto off_later = [&](LabelSpot at) {
        if (later == nullptr) return true;
        const PzkBox b = pzk_text_box(text, at.x, at.y, c, c, angle);
        for (const PzkSegment &l : *later) {
            if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return false;
        }
        return true;
    };
    auto clear = [&](LabelSpot at) { return text_in_frame(text, at, angle) && stands_apart(f, r, at) && off_later(at); };
    // A leader from (lead_x, lead_y) reaches it.
    auto led_within = [&](LabelSpot at) {
        return distance_to_box(pzk_text_box(text, at.x, at.y, c, c, angle), lead_x, lead_y) <=
               kLabelReachHeights * c;
    };
    bring_into_frame(text, angle, &r.x, &r.y);
    const int x = r.x, y = r.y;
    LabelSpot asked{x, y, false};
    if (clear(asked)) return asked;
    // Where the rule's own lines, a text or a mark is in the way, the rule's
    // walk along the ways, while it ends within reach of the mark.
    const int reach = kLabelReachHeights * c;
    if (!label_fits_apart(f, r, asked)) {
        LabelSpot walked = place_nearest(f, asked_for, ways, n, outlines);
        if (walked.moved && led_within(walked) && off_later(walked)) return walked;
    }
    // Else within half a character of the mark, where it reads with the mark
    // without a leader; further out, within a leader's reach, led from the
    // mark.
    for (const Candidate &p : places_about(text, x, y, angle, mark, c / 2, std::max(1, c / 10))) {
        if (clear(LabelSpot{p.x, p.y, false})) return LabelSpot{p.x, p.y, false};
    }
    for (const Candidate &p : places_about(text, x, y, angle, mark, reach, std::max(1, c / 4))) {
        if (led_within(LabelSpot{p.x, p.y, true}) && clear(LabelSpot{p.x, p.y, true})) return LabelSpot{p.x, p.y, true};
    }
    return place_nearest(f, asked_for, ways, n, outlines);
}

LabelSpot place_mark(FILE *f, const LabelRequest &r, int pair_dx, int pair_dy) {
    // Up, or aside.
    const LabelWay ways[3] = {{0, -1}, {1, 0}, {-1, 0}};
    // The second text, of the same size, would print over a text or mark
    // where the first would over the same one moved back by its offset.
    std::vector<PzkTextInk> taken = jzm_marks;
    size_t marks = taken.size();
    for (size_t i = 0; i < marks; i++) taken.push_back(taken[i]);
    for (const PzkTextInk &t : drawing_labels.texts) taken.push_back(t);
    for (size_t i = marks; i < taken.size(); i++) {
        PzkBox &b = taken[i].box;
        b = {b.x0 - pair_dx, b.y0 - pair_dy, b.x1 - pair_dx, b.y1 - pair_dy};
    }
    return place_nearest(f, r, ways, 3, false, &taken);
}

LabelSpot level_label(FILE *f, const char *text, int x, int y, int mark_x, const PzkSegment &line) {
    int c = jzm_char_size;
    const int mark_y = line.y1;
    LabelRequest r = reaction_request(text, x, y, 0, subject_segment(LABEL_LEVEL, line.x1, line.y1, line.x2, line.y2),
                                      mark_x, mark_y);
    // Along its line away from the drawing, or off it. A level standing
    // more than a character's height over or under its line (mark_y) reads
    // as the next level's: it stays within that band, and goes to the other
    // side of its line, as far from it, before it walks along the band.
    const PzkBox band = {kJzm.room_left - c, mark_y - c - c / 2, kJzm.room_right + c, mark_y + c + c / 2};
    const LabelWay ways[3] = {{1, 0}, {0, -1}, {0, 1}};
    // Over its line between two levels close above and below, it reads as
    // its own standing closer over its line: a unit at a time down to it.
    for (int foot = y + 1; foot < mark_y && !stands_apart(f, r, LabelSpot{r.x, r.y, false}); foot++) {
        if (stands_apart(f, r, LabelSpot{x, foot, false})) r.y = foot;
    }
    LabelSpot spot = place_nearest(f, r, ways, 3, false);
    if (!pzk_box_inside(pzk_text_box(text, spot.x, spot.y, c, c, 0), band)) {
        // The other side of its line, its ink as far from the line: the
        // baseline at the mirror of the ink's top.
        const LabelSpot other{x, 2 * mark_y - y + c, false};
        if (stands_apart(f, r, other)) {
            spot = other;
        } else {
            spot = place_nearest(f, r, ways, 3, false, nullptr, &band);
        }
    }
    // Where it has found its place, it stays in its band wherever the
    // drawing's close moves it; with no room there, the close finds it the
    // nearest place where it reads as its own level's.
    if (stands_apart(f, r, spot)) r.region = band;
    write_label(f, r, spot);
    return spot;
}

bool crosses_outline(const char *text, LabelSpot spot, int angle) {
    int c = jzm_char_size;
    PzkBox b = pzk_text_box(text, spot.x, spot.y, c, c, angle);
    for (const PzkSegment &l : jzm_outlines) {
        if (pzk_line_crosses(b, l.x1, l.y1, l.x2, l.y2)) return true;
    }
    return false;
}

int place_level_text(LevelTexts *t, const std::string &text, int line_y, int above) {
    const int c = jzm_char_size;
    for (const std::string &written : t->text) {
        if (written == text) return -1;
    }
    // A text stands c high above its foot. The texts go down the page in the
    // order of their levels: one that would reach into the text above it goes
    // just below its own line, or below that text.
    int y = line_y - above;
    if (!t->y.empty() && y < t->y.back() + c) y = std::max(line_y + above + c, t->y.back() + c);
    t->y.push_back(y);
    t->text.push_back(text);
    return y;
}

bool shows_apart(int page_depth) { return page_depth >= jzm_char_size / 2; }

bool reaction_drawable(const BearingWork &a) { return a.p1 > 0.0 && a.p2 >= 0.0 && a.b >= 0.0001; }

// The reach across the page of the simple drawing of section s, in metres
// from the left end of its deepest spread (the page x jzm_left_x): the base
// and each spread shown, where draw_section_spreads places them.
void spreads_reach(int s, const BearingWork &a, double *left, double *right) {
    const GroundSection &gs = ground_sections[s];
    const double ds1 = gs.ds[0], dn1 = gs.dn[0];
    const double tf = std::tan(kPi6 + spread_angles(&a).front);
    auto take = [&](double from, double width) {
        *left = std::min(*left, from);
        *right = std::max(*right, from + width);
    };
    *left = 0.0;
    *right = 0.0;
    if (gs.ground_type == 2 || gs.ground_type == 4) {
        take((dn1 + ds1) * tf, a.b);
        if (jzm_shown.upper) take(dn1 * tf, a.b1[s]);
        if (jzm_shown.lower) take(0.0, a.b2[s]);
        return;
    }
    const bool cohesive = gs.ground_type == 3;
    take((cohesive ? dn1 : ds1) * tf, a.b);
    take(0.0, cohesive ? a.b2[s] : a.b1[s]);
}

int layout_jzm(int s, const BearingWork &a) {
    int c = jzm_char_size;
    int type = s >= 0 ? ground_sections[s].ground_type : 0;
    double ds1 = s >= 0 ? ground_sections[s].ds[0] : 0.0;
    double dn1 = s >= 0 ? ground_sections[s].dn[0] : 0.0;
    // A width or depth of zero sets no limit; the other one fits the page.
    // With neither, the base reaction alone fits the page's width.
    auto fit = [c](double w, double d) {
        double scale = 0.0;
        take_smaller(&scale, kJzm.fit_width - trunc_unit(8.0 * c), w);
        take_smaller(&scale, kJzm.fit_height, d);
        return scale;
    };
    const double base_w = std::max(a.b, a.width);
    jzm_left_x = trunc_unit(1.5 * c) + 300;
    double w = base_w, d = 0.0;
    if (s >= 0 && (type == 1 || type == 5)) {
        w = a.b1[s];
        d = ds1;
    } else if (s >= 0 && (type == 2 || type == 4)) {
        w = a.b2[s];
        d = ds1 + dn1;
    } else if (s >= 0) {
        w = a.b2[s];
        d = dn1;
    }
    pzk_scale = s >= 0 ? fit(w, d) : 0.0;
    jzm_shown = s >= 0 ? decide_shown_planes(s) : ShownPlanes{};
    // A section whose planes all lie too close under the wall bottom on the
    // page to show apart shows the base alone, as the drawing without a
    // section does, and at its size.
    bool base_alone = !jzm_shown.upper && !jzm_shown.lower;
    if (base_alone) pzk_scale = fit(base_w, base_w);
    if (pzk_scale <= 0.0) pzk_scale = fit(base_w, 0.0);

    // 0.8 of a depth on the page is multiplied from the left (0.8 times the
    // scale, then the depth): where the room is a whole number of units the
    // order decides whether the cut keeps it or the unit below.
    auto room = [](double v) { return static_cast<double>(trunc_unit(0.8 * v)); };
    auto depth_room = [](double per_metre, double depth) {
        return static_cast<double>(trunc_unit(0.8 * per_metre * depth));
    };
    // Each diagram takes 0.8 of the room down to the next plane shown, the
    // last one 0.8 of the page below its plane (`below` units under the wall
    // bottom, the foot of the sheet).
    auto intensity_scale = [&](double scale, double below) {
        double pres = 0.0;
        if (base_alone) {
            take_smaller(&pres, 500.0, a.p1);
        } else if (type == 1 || type == 5) {
            take_smaller(&pres, depth_room(scale, ds1), a.p1);
            take_smaller(&pres, room(below - scale * ds1), a.p11[s]);
        } else if ((type == 2 || type == 4) && jzm_shown.upper && jzm_shown.lower) {
            take_smaller(&pres, depth_room(scale, ds1), a.p1);
            take_smaller(&pres, depth_room(scale, dn1), a.p11[s]);
            take_smaller(&pres, room(below - scale * (ds1 + dn1)), a.p12[s]);
        } else if (type == 2 || type == 4) {
            double depth = jzm_shown.upper ? ds1 : ds1 + dn1;
            take_smaller(&pres, depth_room(scale, depth), a.p1);
            take_smaller(&pres, room(below - scale * depth), jzm_shown.upper ? a.p11[s] : a.p12[s]);
        } else {
            take_smaller(&pres, depth_room(scale, dn1), a.p1);
            take_smaller(&pres, room(below - scale * dn1), a.p12[s]);
        }
        // No candidate left (a depth too shallow for a unit of the page, no
        // intensity under it): the diagrams keep the size of the drawing
        // without a section.
        if (pres <= 0.0) take_smaller(&pres, 500.0, a.p1);
        return pres;
    };
    jzm_pres_scale = intensity_scale(pzk_scale, kJzm.sheet_below);

    // The deepest diagram with its width dimension must end inside the
    // frame. A thin, deep foundation puts its plane near or past the foot
    // of the sheet, and the diagram under it past the frame: the plane then
    // rises to the deepest place that leaves its diagram room, and the
    // diagram takes 0.8 of what is left above the frame's foot.
    if (base_alone) return 0;
    bool lower = (type == 2 || type == 4) && jzm_shown.lower;
    double deepest = type == 3 ? dn1 : (lower ? ds1 + dn1 : ds1);
    double p_deepest = type == 3 || lower ? std::max(a.p12[s], a.p22[s]) : std::max(a.p11[s], a.p21[s]);
    int tail = trunc_unit(2.5 * c);
    int foot = kJzm.wall_bottom_y + units(deepest) + pres_units(p_deepest) + tail;
    double below = kJzm.sheet_below;
    if (foot > kJzm.frame_foot) {
        below = kJzm.frame_foot - kJzm.wall_bottom_y - tail;
        if (units(deepest) > kJzm.deepest_plane) {
            pzk_scale = kJzm.deepest_plane / deepest;
            jzm_shown = decide_shown_planes(s);
        }
        jzm_pres_scale = intensity_scale(pzk_scale, below);
    }

    // Across the page: the scale above fits the deepest spread's width, which
    // holds the base and the spreads above it where they widen downward. A
    // load inclined so far that the spreads narrow downward (a wall that
    // fails) leaves the base wider than the deepest spread, or beside it:
    // where the drawing would leave its room, the scale is the one that holds
    // the whole reach in the width the deepest spread was given, and the
    // drawing starts where its leftmost part then begins. (The spread detail
    // places its own sketches.)
    if (type != 2 && type != 4 && a.judge[s] != 0) return 0;
    double left, right;
    spreads_reach(s, a, &left, &right);
    const int x0 = jzm_left_x;
    if (x0 + units(left) >= kJzm.room_left && x0 + units(right) <= kJzm.room_right) return 0;
    pzk_scale = std::min(pzk_scale, (kJzm.fit_width - trunc_unit(8.0 * c)) / (right - left));
    jzm_shown = decide_shown_planes(s);
    if (!jzm_shown.upper && !jzm_shown.lower) {
        base_alone = true;
        pzk_scale = fit(base_w, base_w);
        jzm_pres_scale = intensity_scale(pzk_scale, kJzm.sheet_below);
        return 0;
    }
    spreads_reach(s, a, &left, &right);
    jzm_left_x = x0 - units(left);
    jzm_pres_scale = intensity_scale(pzk_scale, below);
    return 0;
}

std::vector<PzkSegment> fill_arrow_lines(int xa, int xb, int y_base, int ya, int yb, int spacing) {
    std::vector<PzkSegment> out;
    int span = xb - xa;
    if (spacing <= 0 || span < trunc_unit(1.5 * spacing)) return out;
    int r = span % spacing;
    int g = r == 0 ? xa + spacing : xa + (r + spacing) / 2;
    double slope = static_cast<double>(ya - yb) / span;
    for (; g < xb; g += spacing) out.push_back({g, y_base, g, ya - trunc_unit((g - xa) * slope)});
    return out;
}

int fill_arrows_across(int xa, int xb, int y_base, int ya, int yb, int spacing, FILE *f) {
    std::vector<PzkSegment> lines = fill_arrow_lines(xa, xb, y_base, ya, yb, spacing);
    if (lines.empty()) return -1;
    int c = jzm_char_size;
    for (const PzkSegment &l : lines) {
        if (l.y2 - y_base > c / 2) {
            pzk_arrow(f, l.x1, l.y1, l.x2, l.y2, c / 2, c / 4, 1);
            keep_outline(l.x1, l.y1, l.x2, l.y2);
        } else {
            outline_line(f, l.x1, l.y1, l.x2, l.y2, 0, 2);
        }
    }
    return 0;
}

int draw_jzm_all(BearingWork *areas) {
    jzm_last_point = check_point_count - 1;
    if (jzm_last_point < 0 || jzm_last_point >= 15) return -1;
    bool surch_variant = bearing_with_wall_surch == 1 && jk[jzm_last_point].n > 0;
    int k = case_number();
    for (int v = 0; v <= (surch_variant ? 1 : 0); v++) {
        const BearingWork &a = areas[v];
        if (!reaction_drawable(a)) continue;
        jzm_char_size = kJzm.char_size;
        int x0 = trunc_unit(1.5 * jzm_char_size) + 300;
        int y0 = kJzm.wall_bottom_y;
        char name[32];
        if (section_count < 1) {
            snprintf(name, sizeof name, "M_JZM%1d0%1d.PZK", k, v);
            FILE *f = begin_drawing(name, PZK_FULL_PAGE);
            jzm_levels = LevelTexts{};
            clear_reaction_outlines();
            draw_jzm_frame(-1, f, v, surch_variant);
            layout_jzm(-1, a);
            keep_level_line(y0);
            int xr, yr;
            draw_jzm_base(f, x0, y0, &xr, &yr, a, true);
            end_drawing(f);
            continue;
        }
        for (int s = 0; s < section_count && s < 5; s++) {
            int type = ground_sections[s].ground_type;
            if (type < 1 || type > 5) continue;
            snprintf(name, sizeof name, "M_JZM%1d%c%1d.PZK", k, 'A' + s, v);
            FILE *f = begin_drawing(name, PZK_FULL_PAGE);
            jzm_levels = LevelTexts{};
            clear_reaction_outlines();
            draw_jzm_frame(s, f, v, surch_variant);
            layout_jzm(s, a);
            bool detail = type != 2 && type != 4 && a.judge[s] != 0;
            if (detail && a.method[s] != 0) {
                calc_jzm_mound_a(s, a);
                draw_jzm_mound_a(f, s, a);
            } else if (detail) {
                calc_jzm_mound_b(s, a);
                draw_jzm_mound_b(f, s, a);
            } else {
                draw_section_spreads(f, s, a);
            }
            end_drawing(f);
        }
    }
    return 0;
}
