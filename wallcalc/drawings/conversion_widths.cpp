// The width chains of the conversion drawings, above the section: the
// surcharge pieces of the embankment-load conversion, and the pieces of the
// loaded runs over the conversion width with their total in the surcharge
// conversion. Each value stands over its own interval; where the pieces
// crowd, a value that does not fit takes a row further up, and the total
// chain keeps above every row of its pieces.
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

// The page x a given number of units above the top of the section box.
int dims_page_x(int above) { return 3800 - trunc_unit((sec_max_y - sec_min_y) * pzk_scale) - above; }

// Page x from one row of width values to the next, toward the title strip:
// a character and a fifth, so that two rows keep a fifth apart.
int value_row_step(void) { return -trunc_unit(1.2 * pzk_char_size[1]); }

}  // namespace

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
                     dx - trunc_unit(0.2 * pzk_char_size[1]), value_row_step()};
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
    WidthChain chain{dx - 50, 0, 0, dx - 50 - trunc_unit(0.2 * c1), value_row_step()};
    bool any = false;
    for (const SurchargePiece &p : pieces) {
        if (!(p.b > 0.0001)) continue;
        if (!any) chain.from = sec_page_y(p.from);
        chain.to = sec_page_y(p.to);
        any = true;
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
    WidthChain whole{tx, ya, yb, tx - trunc_unit(0.2 * c1), value_row_step()};
    write_width_value(f, &whole, ya, yb, total, marks);
    return 0;
}
