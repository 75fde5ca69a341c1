// The width chains of the conversion drawings, above the section: the
// surcharge pieces of the embankment-load conversion, and the pieces of the
// loaded runs over the conversion width with their total in the surcharge
// conversion. Each value stands over its own interval; where the pieces
// crowd, a value that does not fit takes a row further up, and the total
// chain keeps above every row of its pieces.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/check_points.h"
#include "common/drawing_file.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/drawings/conversion_labels.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/loads/earth_pressure_records.h"

namespace {

// How far the chains of the drawing being made stand above their places,
// clear of the labels of the load under them.
int chain_lift = 0;

// The page x a given number of units above the top of the section box, and
// above the labels of the load.
int dims_page_x(int above) { return 3800 - trunc_unit((sec_max_y - sec_min_y) * pzk_scale) - above - chain_lift; }

// The strip of the page the chain of layer end j of point i takes, from its
// values' first row to the foot of its ticks, at no lift.
PzkBox chain_strip(int i, int j, bool embankment) {
    const int c1 = pzk_char_size[1];
    if (embankment) {
        const MrdConv &c = mrd_conv[i][j - 1][1];
        const int m = c.m < 4 ? c.m : 4;
        if (m <= 0) return {};
        const int dx = dims_page_x(400), ya = sec_page_y(c.xs[0]), yb = sec_page_y(c.xs[m - 1] + c.b[m - 1]);
        return {dx - trunc_unit(0.2 * c1) - c1, std::min(ya, yb), dx + 25, std::max(ya, yb)};
    }
    const int dx = dims_page_x(350), ya = sec_page_y(check_points[i].ep_x[0]), yb = sec_page_y(d[i].x_end[j - 1]);
    return {dx - 50 - trunc_unit(0.2 * c1) - c1, std::min(ya, yb), dx, std::max(ya, yb)};
}


// Page x from one row of width values to the next, toward the title strip:
// a character and a fifth, so that two rows keep a fifth apart.
int value_row_step(void) { return -trunc_unit(1.2 * pzk_char_size[1]); }

}  // namespace

void lift_width_chains(int i, int j, bool embankment) {
    chain_lift = 0;
    const PzkBox strip = chain_strip(i, j, embankment);
    if (strip.x0 >= strip.x1) return;
    // A label of the load pushed up over its neighbours (zones overlapping
    // in short runs) would stand on the chain line, and the chain would be
    // broken at it: the chains step up, half a character at a time, above
    // every text in their strip, as long as the total chain and a row of
    // values over it stay in the room.
    const int step = std::max(1, pzk_char_size[1] / 2), over = 3 * pzk_char_size[1];
    std::vector<uint32_t> near;
    for (int lift = 0; strip.x0 - lift - over >= PZK_LABEL_ROOM.x0; lift += step) {
        // Once lifted, a row of values under the chain line stays free too,
        // for values that find no room over it.
        const int under = lift > 0 ? trunc_unit(1.2 * pzk_char_size[1]) : 0;
        const PzkBox at = {strip.x0 - lift, strip.y0, strip.x1 - lift + under, strip.y1};
        drawing_texts_near(at, &near);
        bool clear = true;
        for (uint32_t k : near) clear = clear && !pzk_boxes_cover(at, drawing_labels.texts[k].box);
        if (clear) {
            chain_lift = lift;
            return;
        }
    }
}

void settle_width_chains(void) { chain_lift = 0; }

std::vector<PzkSegment> mrd_dims_lines(int i, int j) {
    const MrdConv &c = mrd_conv[i][j - 1][1];
    const int dx = dims_page_x(400);
    std::vector<PzkSegment> lines;
    const int m = c.m < 4 ? c.m : 4;
    for (int p = 0; p < m; p++) {
        const int ya = sec_page_y(c.xs[p]), yb = sec_page_y(c.xs[p] + c.b[p]);
        lines.push_back({dx - 25, ya, dx + 25, ya});
        lines.push_back({dx, ya, dx, yb});
        if (p == m - 1) lines.push_back({dx - 25, yb, dx + 25, yb});
    }
    return lines;
}

int draw_mrd_dims(int i, int j, FILE *f) {
    const MrdConv &c = mrd_conv[i][j - 1][1];
    DrawnAfter marks;
    marks.marks = angle_marks(i, j);
    int dx = dims_page_x(400);
    int m = c.m < 4 ? c.m : 4;
    if (m <= 0) return 0;
    WidthChain chain{dx, sec_page_y(c.xs[0]), sec_page_y(c.xs[m - 1] + c.b[m - 1]),
                     dx - trunc_unit(0.2 * pzk_char_size[1]), value_row_step(), 0, {}, {}};
    for (int p = 0; p < m; p++) note_chain_interval(f, chain, sec_page_y(c.xs[p]), sec_page_y(c.xs[p] + c.b[p]));
    // The chain's ticks and arrows drawn after a value: its leader keeps
    // off them.
    for (const PzkSegment &l : mrd_dims_lines(i, j)) marks.lines.push_back(l);
    for (int p = 0; p < m; p++) {
        int ya = sec_page_y(c.xs[p]);
        int yb = sec_page_y(c.xs[p] + c.b[p]);
        pzk_line(f, dx - 25, ya, dx + 25, ya, 0, 2, PZK_DIMENSION);
        pzk_arrow(f, dx, ya, dx, yb, pzk_char_size[1] / 2, pzk_char_size[1] / 4, 2, PZK_DIMENSION);
        write_width_value(f, &chain, ya, yb, c.b[p], marks);
        if (p == m - 1) pzk_line(f, dx - 25, yb, dx + 25, yb, 0, 2, PZK_DIMENSION);
    }
    return 0;
}

int draw_jsk_dims(int i, int j, FILE *f) {
    double x0 = check_points[i].ep_x[0];
    double x1 = d[i].x_end[j - 1];
    int dx = dims_page_x(350);
    int c1 = pzk_char_size[1];
    DrawnAfter marks;
    marks.marks = angle_marks(i, j);
    const std::vector<SurchargePiece> pieces = cut_surcharge_pieces(x0, x1);
    // The chain of the pieces drawn, from the first one's start to the last
    // one's end.
    WidthChain chain{dx - 50, 0, 0, dx - 50 - trunc_unit(0.2 * c1), value_row_step(), 0, {}, {}};
    bool any = false;
    for (const SurchargePiece &p : pieces) {
        if (!(p.b > 0.0001)) continue;
        if (!any) chain.from = sec_page_y(p.from);
        chain.to = sec_page_y(p.to);
        any = true;
    }
    for (const SurchargePiece &p : pieces) {
        if (!(p.b > 0.0001)) continue;
        const int ys = sec_page_y(p.from), ye = sec_page_y(p.to);
        note_chain_interval(f, chain, ys, ye);
        // The chain's extension lines and arrows drawn after a value: its
        // leader keeps off them.
        for (const PzkSegment &l : {PzkSegment{dx, ys, dx - 80, ys}, PzkSegment{dx, ye, dx - 80, ye},
                                    PzkSegment{dx - 50, ys, dx - 50, ye}}) {
            marks.lines.push_back(l);
        }
    }
    // The extension lines of the total chain, drawn after the pieces where
    // they fall short of the conversion width or are two or more: the
    // pieces' values keep off them.
    double widths = 0.0;
    int drawn = 0;
    for (const SurchargePiece &p : pieces) {
        if (!(p.b > 0.0001)) continue;
        widths += p.b;
        drawn++;
    }
    std::vector<PzkSegment> total_lines;
    if (drawn > 0 && (x1 - x0 > widths || drawn >= 2)) {
        const bool whole = x1 - x0 > widths;
        for (int y : {whole ? sec_page_y(x0) : sec_page_y(pieces.front().from), whole ? sec_page_y(x1) : chain.to}) {
            total_lines.push_back({dx, y, PZK_LABEL_ROOM.x0, y});
        }
    }
    double total = 0.0;
    int counted = 0;
    int ya = 0, yb = 0;
    bool first = true;
    for (const SurchargePiece &p : pieces) {
        int ys = sec_page_y(p.from), ye = sec_page_y(p.to);
        if (first) ya = ys;
        first = false;
        if (!(p.b > 0.0001)) continue;
        pzk_line(f, dx, ys, dx - 80, ys, 0, 2, PZK_DIMENSION);
        pzk_line(f, dx, ye, dx - 80, ye, 0, 2, PZK_DIMENSION);
        pzk_arrow(f, dx - 50, ys, dx - 50, ye, c1 / 2, c1 / 4, 2, PZK_DIMENSION);
        write_width_value(f, &chain, ys, ye, p.b, marks, total_lines);
        total += p.b;
        counted++;
        yb = ye;
    }
    if (counted == 0) return 1;
    if (x1 - x0 > total) {
        total = x1 - x0;
        ya = sec_page_y(x0);
        yb = sec_page_y(x1);
    } else if (counted < 2) {
        return 0;
    }
    // The total chain stands above the pieces' values, a row further up for
    // each row their values took beyond the first.
    const int tx = dx - 170 + chain.rows * value_row_step();
    pzk_line(f, dx, ya, tx - 20, ya, 0, 2, PZK_DIMENSION);
    pzk_line(f, dx, yb, tx - 20, yb, 0, 2, PZK_DIMENSION);
    pzk_arrow(f, tx, ya, tx, yb, c1 / 2, c1 / 4, 2, PZK_DIMENSION);
    WidthChain whole{tx, ya, yb, tx - trunc_unit(0.2 * c1), value_row_step(), 0, {}, {}};
    write_width_value(f, &whole, ya, yb, total, marks);
    return 0;
}
