// Dimension chains of the block-division drawings. Each step between two
// distinct points of a set is an arrow (a plain line when it is too short for
// arrow heads) with its length in metres; labels that would run into the one
// before go to a second row, or are pushed along the first.
#include "blockplot/dimension_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "blockplot/section_base.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"

namespace {

// Layout of the chains (drawing units).
constexpr int kText = 60;            // label size
constexpr int kHeadLength = 40;      // arrow heads
constexpr int kHeadWidth = 20;
constexpr int kTick = 12;            // half length of a tick, 0.2 x 60
constexpr int kNearRow = 24;         // near label row from the chain, 0.4 x 60
constexpr int kFarRow = 84;          // far label row, 1.4 x 60
constexpr int kOverall = 150;        // the overall chain beyond the steps, 2.5 x 60
constexpr int kSideGap = 150;        // x chains above the top and below the bottom of the blocks
constexpr int kEndGap[2] = {250, 450};  // elevation chains right of the blocks, sets 2 and 3
constexpr int kArrowMin = 120;       // shorter steps are plain lines
constexpr int kLabelGap = 30;        // room kept between two labels of a row
constexpr double kSamePoint = 0.0001;  // points closer than this (m) give no step

// The two label rows of a chain and how far each is taken.
struct LabelRows {
    int near_pos, far_pos;
    int near_free, far_free;
};

// Places a label of half length half whose centre would put its start at
// *mid: on the near row when it is free there, else on the far row, else
// pushed along the near row past the label before. Returns the row's position.
int place_label(LabelRows &rows, int *mid, int half) {
    if (rows.near_free - kLabelGap > *mid) {
        rows.near_free = *mid - 2 * half;
        return rows.near_pos;
    }
    if (rows.far_free - kLabelGap > *mid) {
        rows.far_free = *mid - 2 * half;
        return rows.far_pos;
    }
    *mid = rows.near_free - kLabelGap;
    rows.near_free = *mid - 2 * half;
    return rows.near_pos;
}

// A step of a chain: an arrow with heads at both ends, or a line when short.
void draw_step(FILE *f, int x1, int y1, int x2, int y2, int length) {
    if (length > kArrowMin) {
        pzk_arrow(f, x1, y1, x2, y2, kHeadLength, kHeadWidth, 2);
    } else {
        pzk_line(f, x1, y1, x2, y2, 0, 2);
    }
}

}  // namespace

int comb_sort_points(double *x, double *z, int n, int by_elevation) {
    double *v = by_elevation ? z : x;
    int gap = n;
    int exchanges = 0;
    for (;;) {
        gap = static_cast<int>(gap / 1.3);
        if (gap < 1) gap = 1;
        if (gap == 9 || gap == 10) gap = 11;
        int made = 0;
        for (int i = 0; i + gap < n; i++) {
            if (v[i] > v[i + gap]) {
                std::swap(x[i], x[i + gap]);
                std::swap(z[i], z[i + gap]);
                made++;
            }
        }
        exchanges += made;
        if (gap == 1 && made == 0) break;
    }
    return exchanges;
}

int draw_side_dims(FILE *f, int set) {
    int n = dim_points.count[set];
    if (n < 2) return -1;
    double *x = dim_points.x[set], *z = dim_points.y[set];
    comb_sort_points(x, z, n, 0);
    const int Xd = set == 0 ? bdv_page_x(bdv_blk_top) - kSideGap : bdv_page_x(bdv_blk_bottom) + kSideGap;
    int Yp = bdv_page_y(x[0]);
    pzk_line(f, Xd - kTick, Yp, Xd + kTick, Yp, 0, 2);
    LabelRows rows = {Xd - kNearRow, Xd + kFarRow, Yp + kOverall, Yp + kOverall};
    int steps = 0, last = 0;
    for (int i = 1; i < n; i++) {
        if (std::fabs(x[i] - x[i - 1]) < kSamePoint) continue;
        int Yi = bdv_page_y(x[i]);
        pzk_line(f, Xd - kTick, Yi, Xd + kTick, Yi, 0, 2);
        draw_step(f, Xd, Yp, Xd, Yi, Yp - Yi);
        // The label is the drawn step: from the last point drawn, which a
        // point skipped as the same one does not move.
        char text[32];
        int len = snprintf(text, sizeof text, "%1.3f", x[i] - x[last]);
        int half = (len * kText) / 4;
        int mid = (Yp + Yi) / 2 + half;
        int row = place_label(rows, &mid, half);
        pzk_text(f, row, mid, kText, kText, 90, text);
        Yp = Yi;
        steps++;
        last = i;
    }
    if (steps <= 1) return 0;
    const int Xo = set == 0 ? Xd - kOverall : Xd + kOverall;
    const int Yf = bdv_page_y(x[0]), Yl = bdv_page_y(x[last]);
    pzk_line(f, Xo - kTick, Yf, Xo + kTick, Yf, 0, 2);
    pzk_line(f, Xo - kTick, Yl, Xo + kTick, Yl, 0, 2);
    draw_step(f, Xo, Yf, Xo, Yl, std::abs(Yf - Yl));
    char text[32];
    int len = snprintf(text, sizeof text, "%1.3f", x[last] - x[0]);
    pzk_text(f, Xo - kNearRow, (Yf + Yl) / 2 + (len * kText) / 4, kText, kText, 90, text);
    return 0;
}

int draw_end_dims(FILE *f, int set) {
    int n = dim_points.count[set];
    if (n < 2) return -1;
    double *x = dim_points.x[set], *z = dim_points.y[set];
    comb_sort_points(x, z, n, 1);
    const int Yd = bdv_page_y(bdv_blk_max_x) - kEndGap[set - 2];
    int Xp = bdv_page_x(z[0]);
    pzk_line(f, Xp, Yd - kTick, Xp, Yd + kTick, 0, 2);
    LabelRows rows = {Yd + kNearRow, Yd - kFarRow, Xp + kOverall, Xp + kOverall};
    int last = 0;
    for (int i = 1; i < n; i++) {
        if (std::fabs(z[i] - z[i - 1]) < kSamePoint) continue;
        int Xi = bdv_page_x(z[i]);
        pzk_line(f, Xi, Yd - kTick, Xi, Yd + kTick, 0, 2);
        draw_step(f, Xp, Yd, Xi, Yd, std::abs(Xp - Xi));
        char text[32];
        int len = snprintf(text, sizeof text, "%1.3f", std::fabs(z[i] - z[last]));
        int half = (len * kText) / 4;
        int mid = (Xp + Xi) / 2 + half;
        int row = place_label(rows, &mid, half);
        pzk_text(f, mid, row, kText, kText, 180, text);
        Xp = Xi;
        last = i;
    }
    return 0;
}
