// Layout of the block-division drawings: the section box and its fit into a
// fixed band of the landscape page, the extents of the blocks that place the
// dimension chains, and the level column that stands beside the section.
#include "blockplot/section_base.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/block_outline.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/label_review.h"

double bdv_min_x, bdv_max_x, bdv_min_y, bdv_max_y;
double bdv_scale;
int bdv_origin_x, bdv_origin_y;
int bdv_char_size[2];
double bdv_blk_min_x, bdv_blk_max_x, bdv_blk_bottom, bdv_blk_top;
double bdv_crown_y;

namespace {

// The page layout of the drawing (drawing units).
constexpr int kOriginX = 3600;        // page x of the lowest elevation of the box
constexpr int kSectionWidth = 4900;   // page y offered to the section and the level column together
constexpr int kSectionHeight = 2600;  // page x offered to the section's elevation range
constexpr int kPageRight = 5900;      // page y where the band ends (frame 6200 less 300)
constexpr int kColumnGap = 150;       // level column: beyond the section, and the water leader's extra length
// How far the level column may reach on the page: its labels below the
// title strip, its water marks' bars (30 below a level) above the frame's
// bottom edge.
constexpr int kTitleStrip = 400, kFrameEdge = 4000, kMarkBars = 30;
// The frame along page y.
constexpr int kFrameTop = 300, kFrameRight = 6200;

void widen_level(double y) {
    if (y < bdv_min_y) bdv_min_y = y;
    if (y > bdv_max_y) bdv_max_y = y;
}

struct LevelEntry {
    double level;
    int kind;  // 1 water level, 2 plain level
    const char *label;
};

}  // namespace

SectionFrame bdv_frame(void) {
    return SectionFrame{bdv_origin_x, bdv_origin_y, bdv_min_x, bdv_min_y, bdv_scale, bdv_char_size[0]};
}

int bdv_page_x(double z) { return frame_page_x(bdv_frame(), z); }

int bdv_page_y(double x) { return frame_page_y(bdv_frame(), x); }

int calc_section_bbox_blkdv(void) {
    bdv_min_x = bdv_min_y = 9999.9;
    bdv_max_x = bdv_max_y = -9999.9;
    for (int slot = 0; slot < 20; slot++) {
        if (block_in_section(slot)) widen_box_by_block(slot, &bdv_min_x, &bdv_max_x, &bdv_min_y, &bdv_max_y);
    }
    for (int k = 0; k < 3; k++) widen_level(water_levels[k]);
    return 0;
}

namespace {

// The Part of the layout that scales the box into the band and centres it
// beside the level column; lowers bdv_min_y by a third of the spare height.
int fit_box(void) {
    int column = (bdv_char_size[0] / 2) * 16 + kColumnGap;
    double dx = bdv_max_x - bdv_min_x;
    double dz = bdv_max_y - bdv_min_y;
    bdv_origin_x = kOriginX;
    bdv_origin_y = kPageRight;
    bdv_scale = 0.0;
    // No block in use leaves the box's x at its start values; a section of no
    // width and no height has nothing to scale by.
    if (bdv_min_x > bdv_max_x) return -1;
    double sx = dx > 0.0 ? (kSectionWidth - column) / dx : HUGE_VAL;
    double sz = dz > 0.0 ? kSectionHeight / dz : HUGE_VAL;
    bdv_scale = sx < sz ? sx : sz;
    if (!(bdv_scale < HUGE_VAL)) {
        bdv_scale = 0.0;
        return -1;
    }
    bdv_min_y -= (kSectionHeight - dz * bdv_scale) / 3.0 / bdv_scale;
    int w = trunc_unit(dx * bdv_scale);
    int half = (kSectionWidth - w - column) / 2;
    bdv_origin_y = kPageRight - half - column;
    return 0;
}

// Calls f for every x that a chain along x is drawn to (dimension sets 0 and
// 1), every elevation that a chain along the elevation is drawn at (sets 2
// and 3) and every one the level column labels (set 4 and the crown; the
// water levels and the bottom lie in the box).
template <class AlongX, class AlongZ, class Level>
void for_each_drawn_point(AlongX along_x, AlongZ along_z, Level level) {
    const DimPoints &d = dim_points;
    for (int set = 0; set < 5; set++) {
        for (int j = 0; j < d.count[set] && j < 50; j++) {
            if (set < 2) {
                along_x(d.x[set][j]);
            } else if (set < 4) {
                along_z(d.y[set][j]);
            } else {
                level(d.y[set][j]);
            }
        }
    }
    level(bdv_crown_y);
}

// A level's label reaches 1.2 character sizes above its level (toward the
// title strip): a level nearer the strip than that puts it across.
bool drawn_points_off_frame(void) {
    bool off = false;
    auto off_z = [&](double z, int reach) {
        off = off || bdv_page_x(z) - reach < kTitleStrip || bdv_page_x(z) > kFrameEdge;
    };
    for_each_drawn_point([&](double x) { off = off || bdv_page_y(x) < kFrameTop || bdv_page_y(x) > kFrameRight; },
                         [&](double z) { off_z(z, 0); },
                         [&](double z) { off_z(z, trunc_unit(1.2 * bdv_char_size[0])); });
    return off;
}

}  // namespace

int fit_section_scale_blkdv(void) {
    const double min_y = bdv_min_y;
    if (fit_box() != 0) return -1;
    // Dimension points or levels beyond the blocks and water levels that this
    // scale would put off the frame widen the box to hold them, so their
    // chains and labels stay on the sheet.
    if (!drawn_points_off_frame()) return 0;
    bdv_min_y = min_y;
    for_each_drawn_point(
        [](double x) {
            if (x < bdv_min_x) bdv_min_x = x;
            if (x > bdv_max_x) bdv_max_x = x;
        },
        [](double z) { widen_level(z); }, [](double z) { widen_level(z); });
    return fit_box();
}

int measure_related_blocks(void) {
    bdv_blk_top = bdv_blk_max_x = -999.999;
    bdv_blk_bottom = bdv_blk_min_x = 999.999;
    for (int slot = 0; slot < 20; slot++) {
        if (!block_in_section(slot)) continue;
        int first, end;
        blk_vertex_range(slot, &first, &end);
        for (int k = first; k < end; k++) {
            double x, y;
            blk_vertex(slot, k, &x, &y);
            if (x < bdv_blk_min_x) bdv_blk_min_x = x;
            if (x > bdv_blk_max_x) bdv_blk_max_x = x;
            if (y < bdv_blk_bottom) bdv_blk_bottom = y;
            if (y > bdv_blk_top) bdv_blk_top = y;
        }
    }
    return 0;
}

namespace {

// Where the level column's labels stand along page x (the page x of each
// label's leader end) and the size they are written at.
struct LevelColumn {
    std::vector<int> at;
    int size;
};

// The column's reach on the page: its labels below the title strip (a
// label's ink reaches 1.2 sizes above its level), its water marks' bars
// above the frame's bottom edge.
int column_top(int c) { return kTitleStrip + trunc_unit(1.2 * c); }
constexpr int kColumnBottom = kFrameEdge - kMarkBars;

// The anchor of a level's label of size s at the leader end x2 (its
// baseline 0.2 sizes before the leader), and its page y, the same for every
// size: the label ends 7.5 sizes c past the leader's kink.
int label_x(int x2, int s) { return x2 - trunc_unit(0.2 * s); }
int label_y(int b, int c) { return b + c + (c / 2) * 15; }

// The column as it is drawn where its levels leave room: each label at its
// level, or pushed down past the one above it by 1.6 sizes. Levels crowded
// near the bottom would push the column past the frame: it is then pulled up
// from the frame's edge, each label kept a push apart from the one below
// (closer, down to their own size, and smaller, where the frame cannot hold
// so many apart).
LevelColumn pushed_column(const std::vector<int> &X, int c) {
    const int S = trunc_unit(1.6 * c);
    LevelColumn col{std::vector<int>(X.size()), c};
    int p = 0;
    for (size_t k = 0; k < X.size(); k++) {
        col.at[k] = X[k] - p < S ? p + S : X[k];
        p = col.at[k];
    }
    const int top = column_top(c);
    if (!col.at.empty() && col.at.back() > kColumnBottom) {
        int spacing = S;
        const int room = kColumnBottom - top;
        const int gaps = static_cast<int>(col.at.size()) - 1;
        if (gaps > 0 && gaps * spacing > room) spacing = room / gaps;
        if (spacing < col.size) col.size = spacing;
        col.at.back() = kColumnBottom;
        for (size_t k = col.at.size() - 1; k-- > 0;) col.at[k] = std::min(col.at[k], col.at[k + 1] - spacing);
    }
    return col;
}

// True when every label of the column stands within reach of its level's
// leader start (X, B): a leader of at most kLabelReachHeights of the size c
// the labels are asked at.
bool column_within_reach(const LevelColumn &col, const std::vector<int> &X, const std::vector<std::string> &texts,
                         int B, int c) {
    for (size_t k = 0; k < X.size(); k++) {
        const PzkBox b = pzk_text_box(texts[k].c_str(), label_x(col.at[k], col.size), label_y(B, c), col.size,
                                      col.size, 90);
        if (distance_to_box(b, X[k], B) > kLabelReachHeights * c) return false;
    }
    return true;
}

// The labels of levels crowded together, spaced `spacing` apart, each group
// that would touch centred on its levels (its labels as far above their
// levels as below), then held within the frame.
std::vector<int> centred_groups(const std::vector<int> &X, int spacing, int top) {
    // Each group: its first label's index and page x; labels follow at
    // `spacing`. A group is placed where its labels stray least from their
    // levels: midway between the extremes of X[j] - (j - first) * spacing.
    struct Group {
        size_t first;
        int lo, hi;  // extremes of the first label's wished place
        int at;
    };
    std::vector<Group> groups;
    for (size_t k = 0; k < X.size(); k++) {
        Group g{k, X[k], X[k], X[k]};
        while (!groups.empty()) {
            const Group &prev = groups.back();
            const int prev_last = prev.at + static_cast<int>(g.first - 1 - prev.first) * spacing;
            if (g.at - prev_last >= spacing) break;
            const int shift = static_cast<int>(g.first - prev.first) * spacing;
            g = {prev.first, std::min(prev.lo, g.lo - shift), std::max(prev.hi, g.hi - shift), 0};
            g.at = (g.lo + g.hi) / 2;
            groups.pop_back();
        }
        groups.push_back(g);
    }
    std::vector<int> at(X.size());
    for (size_t g = 0; g < groups.size(); g++) {
        const size_t end = g + 1 < groups.size() ? groups[g + 1].first : X.size();
        for (size_t j = groups[g].first; j < end; j++) {
            at[j] = groups[g].at + static_cast<int>(j - groups[g].first) * spacing;
        }
    }
    // Within the frame: down from its top, then up from its bottom.
    for (size_t k = 0; k < at.size(); k++) at[k] = std::max(at[k], k == 0 ? top : at[k - 1] + spacing);
    for (size_t k = at.size(); k-- > 0;) {
        at[k] = std::min(at[k], k + 1 == at.size() ? kColumnBottom : at[k + 1] - spacing);
    }
    return at;
}

// The column of levels too crowded for the pushed column to keep each
// label within reach of its level: the labels of each crowded group centred
// on their levels, at their full size, or smaller, a tenth at a time down to
// half, and closer by as much, until every label lies within reach; where
// none does, at half size.
LevelColumn spread_column(const std::vector<int> &X, const std::vector<std::string> &texts, int B, int c) {
    LevelColumn col{{}, c};
    for (int tenths = 10; tenths >= kLabelLeastTenths; tenths--) {
        col.size = c * tenths / 10;
        int spacing = trunc_unit(1.6 * col.size);
        const int top = column_top(col.size);
        const int gaps = static_cast<int>(X.size()) - 1;
        if (gaps > 0 && gaps * spacing > kColumnBottom - top) spacing = (kColumnBottom - top) / gaps;
        col.at = centred_groups(X, spacing, top);
        if (column_within_reach(col, X, texts, B, c)) break;
    }
    return col;
}

}  // namespace

int draw_level_column_blkdv(FILE *f, int water_case) {
    static const char kBlank[] = "     ";
    const double hwl = water_levels[0], lwl = water_levels[1], rwl = water_levels[2];
    std::vector<LevelEntry> list;
    list.push_back({hwl, 1, "H.W.L"});
    list.push_back({rwl, 1, "R.W.L"});
    list.push_back({lwl, 1, "L.W.L"});
    if (water_case >= 2 && water_case <= 4) {
        // A tide level at H.W.L. or L.W.L. is already there; one at R.W.L. is
        // listed, as its name says which tide it is.
        double tide = wave_conditions.tide_level[water_case - 2];
        if (!same_level(tide, hwl) && !same_level(tide, lwl)) {
            list.push_back({tide, 1, wave_conditions.tide_name[water_case - 2]});
        }
    }
    list.push_back({bdv_crown_y, 2, kBlank});
    list.push_back({bdv_blk_bottom, 2, kBlank});
    const DimPoints &d = dim_points;
    for (int j = 0; j < d.count[4] && j < 50; j++) {
        double y = d.y[4][j];
        if (same_level(y, hwl) || same_level(y, lwl) || same_level(y, rwl) || same_level(y, bdv_crown_y) ||
            same_level(y, bdv_blk_bottom)) {
            continue;
        }
        list.push_back({y, 2, kBlank});
    }
    // Highest first by exchanges; entries of equal elevation keep the order
    // in which they were listed.
    for (size_t i = 0; i + 1 < list.size(); i++) {
        for (size_t j = i + 1; j < list.size(); j++) {
            if (list[i].level < list[j].level) std::swap(list[i], list[j]);
        }
    }

    const int c = bdv_char_size[0];
    const int B = bdv_origin_y + kColumnGap;
    std::vector<int> X(list.size());
    std::vector<std::string> texts(list.size());
    for (size_t k = 0; k < list.size(); k++) {
        X[k] = bdv_page_x(list[k].level);
        char text[48];
        snprintf(text, sizeof text, "%s%+8.3f", list[k].label, list[k].level);
        texts[k] = text;
    }
    LevelColumn col = pushed_column(X, c);
    if (!column_within_reach(col, X, texts, B, c)) col = spread_column(X, texts, B, c);
    for (size_t k = 0; k < list.size(); k++) {
        const LevelEntry &e = list[k];
        const int X2 = col.at[k];
        const int Y3 = e.kind == 1 ? B + c + (c / 2) * 17 + kColumnGap : B + c + (c / 2) * 11;
        const size_t leader = drawing_labels.strokes.size();
        pzk_level_leader(f, X[k], X2, B, c, Y3);
        pzk_text(f, label_x(X2, col.size), label_y(B, c), col.size, col.size, 90, texts[k].c_str());
        note_label_leader(f, X[k], B, leader, c);
        if (e.kind == 1) draw_water_mark_blkdv(f, X2, Y3 - c / 2 - 75);
    }
    return 0;
}

int draw_water_mark_blkdv(FILE *f, int X, int Y) {
    // The triangle stands above the level with its tip on it (toward smaller
    // page x on the turned sheet), the three bars lie below it.
    pzk_line(f, X, Y, X - 50, Y + 25, 0, 2);
    pzk_line(f, X - 50, Y + 25, X - 50, Y - 25, 0, 2);
    pzk_line(f, X - 50, Y - 25, X, Y, 0, 2);
    pzk_line(f, X + 10, Y + 75, X + 10, Y - 75, 0, 2);
    pzk_line(f, X + 20, Y + 50, X + 20, Y - 50, 0, 2);
    pzk_line(f, X + 30, Y + 25, X + 30, Y - 25, 0, 2);
    return 0;
}

int draw_section_blocks_blkdv(FILE *f) { return draw_block_outlines(f, bdv_frame()); }

int write_pzk_line(FILE *f, double x1, double z1, double x2, double z2, int line_type) {
    pzk_line(f, bdv_page_x(z1), bdv_page_y(x1), bdv_page_x(z2), bdv_page_y(x2), line_type, 1);
    return 0;
}
