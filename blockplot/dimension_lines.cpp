// Dimension chains of the block-division drawings. Each step between two
// distinct points of a set is an arrow (a plain line when it is too short for
// arrow heads) with its length in metres; labels that would run into the one
// before go to a second row, or are pushed along the first. Where that would
// put a label past the frame, over a text, on a chain or a line of the
// section, over the next step (where it would read as that step's) or too far
// beyond the chain's end from its own, the chain's lines are drawn first and
// such a label moves out, over its own step, with a leader.
#include "blockplot/dimension_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "blockplot/section_base.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/label_apart.h"
#include "common/label_review.h"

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
int choose_row(LabelRows &rows, int *mid, int half) {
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
        pzk_arrow(f, x1, y1, x2, y2, kHeadLength, kHeadWidth, 2, PZK_DIMENSION);
    } else {
        pzk_line(f, x1, y1, x2, y2, 0, 2, PZK_DIMENSION);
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

namespace {

// One chain as the rules above lay it out, before it is written: its line
// across the page (page x of a chain along x, page y of one along the
// elevation), the ticks and steps along it, and each step's label at its row
// and along-position.
struct LaidChain {
    bool along_page_x;  // an elevation chain: positions are page x, labels at 180
    int line;
    int out;            // the side away from the blocks, across the chain
    std::vector<int> ticks;  // the first point's, then one per step
    std::vector<std::string> labels;
    std::vector<int> rows, mids;  // each step's label: its row and its start along the chain
    bool overall = false;         // the x chains' overall dimension
    int overall_line = 0, overall_from = 0, overall_to = 0, overall_mid = 0;
    std::string overall_label;
    std::vector<PzkBox> runs;     // where the chains of every set run, this one's too
};

int text_angle(const LaidChain &c) { return c.along_page_x ? 180 : 90; }

// A tick across the chain line at a position along it.
void draw_tick(FILE *f, const LaidChain &c, int line, int at) {
    if (c.along_page_x) {
        pzk_line(f, at, line - kTick, at, line + kTick, 0, 2, PZK_DIMENSION);
    } else {
        pzk_line(f, line - kTick, at, line + kTick, at, 0, 2, PZK_DIMENSION);
    }
}

void draw_chain_step(FILE *f, const LaidChain &c, int line, int from, int to) {
    if (c.along_page_x) {
        draw_step(f, from, line, to, line, std::abs(from - to));
    } else {
        draw_step(f, line, from, line, to, from - to);
    }
}

// The page point of a label at its row (across) and position along.
void label_point(const LaidChain &c, int row, int along, int *x, int *y) {
    *x = c.along_page_x ? along : row;
    *y = c.along_page_x ? row : along;
}

PzkBox label_box(const LaidChain &c, const std::string &text, int row, int along) {
    int x, y;
    label_point(c, row, along, &x, &y);
    return pzk_text_box(text.c_str(), x, y, kText, kText, text_angle(c));
}

// The segment along a chain line between two positions along it.
PzkSegment chain_segment(const LaidChain &c, int line, int from, int to) {
    return c.along_page_x ? PzkSegment{from, line, to, line} : PzkSegment{line, from, line, to};
}

// The step of label k (or, k past the steps, the overall dimension) and its
// chain, as segments on the page.
void value_segments(const LaidChain &c, size_t k, PzkSegment *interval, PzkSegment *chain) {
    if (k < c.labels.size()) {
        *interval = chain_segment(c, c.line, c.ticks[k], c.ticks[k + 1]);
        *chain = chain_segment(c, c.line, c.ticks.front(), c.ticks.back());
    } else {
        *interval = *chain = chain_segment(c, c.overall_line, c.overall_from, c.overall_to);
    }
}

// Tells the drawing that the text just written is the value of step k (or,
// k past the steps, of the overall dimension).
void note_value(FILE *f, const LaidChain &c, size_t k) {
    PzkSegment interval, chain;
    value_segments(c, k, &interval, &chain);
    note_dimension_value(f, interval, chain);
}

// True when label k of size `size`, its ink at b, stands as a value may:
// over its own step or beyond the chain's ends, never over another step,
// where it would read as that one's; and within reach of its step's middle.
bool value_stands_well(const LaidChain &c, size_t k, const PzkBox &b, int mark_x, int mark_y, int size) {
    PzkSegment interval, chain;
    value_segments(c, k, &interval, &chain);
    return !value_strays_from_interval(interval, chain, b) &&
           distance_to_box(b, mark_x, mark_y) <= kLabelReachHeights * size;
}

// True when a label would stand where a chain runs: its line (an arrow,
// which the label rule does not see, or a line drawn after the label) or
// ticks would strike it through. The rules place no label on its own chain.
bool on_a_chain(const LaidChain &c, const PzkBox &b) {
    for (const PzkBox &run : c.runs) {
        if (pzk_boxes_cover(b, run)) return true;
    }
    return false;
}

// True when a label's ink reaches into the box of the blocks (their
// extents): a value there would read as a part of the section.
bool on_the_blocks(const PzkBox &b) {
    const PzkBox blocks = {bdv_page_x(bdv_blk_top), bdv_page_y(bdv_blk_max_x), bdv_page_x(bdv_blk_bottom),
                           bdv_page_y(bdv_blk_min_x)};
    return pzk_boxes_cover(b, blocks);
}

// True when a line drawn before the chains keep their labels off the lines
// runs through a label's ink: one of what the drawing shows (a block
// outline, a division or water line, a water mark), drawn whole, so that
// the label would lie struck through on it, or (any_kind) a level's leader
// too, which a label moved out of its row keeps off as it keeps off the
// chains.
bool on_an_early_line(const PzkBox &b, bool any_kind) {
    for (const PzkStroke &s : drawing_labels.strokes) {
        if ((any_kind || !pzk_line_gives_way(s.line_kind)) && pzk_line_crosses(b, s.x1, s.y1, s.x2, s.y2)) return true;
    }
    return false;
}

// True when a label at (x, y) is free by the drawing's rule (no text under
// it, no line through it), lies on no line of the subject and runs into no
// text in line with it end to end, so that two values never read as one
// number ("0.0500.050").
bool reads_at(FILE *f, const LaidChain &c, const std::string &text, int x, int y) {
    const int angle = text_angle(c);
    return label_is_clear(f, text.c_str(), x, y, kText, kText, angle, drawing_label_rule(kText), false) &&
           !label_runs_into_text(f, text.c_str(), x, y, kText, kText, angle) &&
           !(f == drawing_labels.file && on_an_early_line(pzk_text_box(text.c_str(), x, y, kText, kText, angle), false));
}

// True when label k, where the rules lay it out, has to leave that place:
// pushed along its row past the label before, its middle stands over the
// next step, where it would read as that one's, or beyond the chain's end
// further from its own step than a leader may reach.
bool laid_label_strays(const LaidChain &c, size_t k) {
    const PzkBox b = label_box(c, c.labels[k], c.rows[k], c.mids[k]);
    int mx, my;
    label_point(c, c.line, (c.ticks[k] + c.ticks[k + 1]) / 2, &mx, &my);
    return !value_stands_well(c, k, b, mx, my, kText);
}

// A label as the rules place it is readable when it stands inside the frame,
// covers none of the chain's other labels, nothing already on the drawing
// (the rule leaves a label that covers nothing where it is) and no chain,
// and over its own step.
bool chain_reads(FILE *f, const LaidChain &c) {
    std::vector<PzkBox> boxes;
    for (size_t k = 0; k < c.labels.size(); k++) boxes.push_back(label_box(c, c.labels[k], c.rows[k], c.mids[k]));
    if (c.overall) boxes.push_back(label_box(c, c.overall_label, c.overall_line - kNearRow, c.overall_mid));
    for (size_t k = 0; k < boxes.size(); k++) {
        if (!pzk_box_inside(boxes[k], PZK_LABEL_ROOM) || on_a_chain(c, boxes[k])) return false;
        for (size_t j = 0; j < k; j++) {
            if (pzk_boxes_cover(boxes[k], boxes[j])) return false;
        }
    }
    for (size_t k = 0; k < c.labels.size(); k++) {
        int x, y;
        label_point(c, c.rows[k], c.mids[k], &x, &y);
        if (!reads_at(f, c, c.labels[k], x, y) || laid_label_strays(c, k)) return false;
    }
    return true;
}

// The chain written as the rules lay it out: every step's tick, arrow and
// label in turn, then the overall dimension.
void write_chain_in_turn(FILE *f, const LaidChain &c) {
    draw_tick(f, c, c.line, c.ticks[0]);
    for (size_t k = 0; k < c.labels.size(); k++) {
        draw_tick(f, c, c.line, c.ticks[k + 1]);
        draw_chain_step(f, c, c.line, c.ticks[k], c.ticks[k + 1]);
        int x, y;
        label_point(c, c.rows[k], c.mids[k], &x, &y);
        pzk_text(f, x, y, kText, kText, text_angle(c), c.labels[k].c_str());
        note_value(f, c, k);
    }
    if (!c.overall) return;
    draw_tick(f, c, c.overall_line, c.overall_from);
    draw_tick(f, c, c.overall_line, c.overall_to);
    draw_chain_step(f, c, c.overall_line, c.overall_from, c.overall_to);
    int x, y;
    label_point(c, c.overall_line - kNearRow, c.overall_mid, &x, &y);
    pzk_text(f, x, y, kText, kText, text_angle(c), c.overall_label.c_str());
    note_value(f, c, c.labels.size());
}

// A label that has to leave where the rules put it: label k of its chain,
// its text, the point on its step its leader starts from, and the size it
// is tried at.
struct MovedLabel {
    size_t k;
    const std::string &text;
    int mark_x, mark_y;
    int size;
};

// The first place from (*x, *y) on, that place included, steps of the
// label's size in the direction (dx, dy), that is free by the drawing's rule,
// inside the frame, on no chain, no line drawn before and not among the
// blocks, where the label stands over its own step or beyond the chain's
// ends. False where the walk leaves the sheet or the label's reach first.
bool walk_to_free_place(FILE *f, const LaidChain &c, const MovedLabel &m, int *x, int *y, int dx, int dy) {
    const char *text = m.text.c_str();
    const int angle = text_angle(c), s = m.size;
    const LabelRule rule = drawing_label_rule(s);
    while (find_label_place_apart(f, text, x, y, s, s, angle, dx, dy, rule)) {
        const PzkBox b = pzk_text_box(text, *x, *y, s, s, angle);
        if (distance_to_box(b, m.mark_x, m.mark_y) > kLabelReachHeights * s) return false;
        if (!on_a_chain(c, b) && !on_an_early_line(b, true) && !on_the_blocks(b) &&
            value_stands_well(c, m.k, b, m.mark_x, m.mark_y, s)) {
            return true;
        }
        *x += dx * s;
        *y += dy * s;
    }
    return false;
}

// The place of a label that has to leave where the rules put it, at its
// size: centred on its step in `row` (the near row) where that is free, else
// the nearest free place stepping out away from the blocks, else in toward
// them, else along the chain either way (beyond its ends), the nearer. False
// where none lies within reach.
bool find_moved_place(FILE *f, const LaidChain &c, const MovedLabel &m, int row, int middle, LabelSpot *spot) {
    int x, y;
    label_point(c, row, middle + (static_cast<int>(m.text.size()) * m.size) / 4, &x, &y);
    const int across_dx = c.along_page_x ? 0 : 1, across_dy = c.along_page_x ? 1 : 0;
    for (int dir : {c.out, -c.out}) {
        int fx = x, fy = y;
        if (walk_to_free_place(f, c, m, &fx, &fy, across_dx * dir, across_dy * dir)) {
            *spot = {fx, fy, fx != x || fy != y};
            return true;
        }
    }
    bool found = false;
    for (int dir : {1, -1}) {
        int fx = x + across_dy * dir * m.size, fy = y + across_dx * dir * m.size;
        if (!walk_to_free_place(f, c, m, &fx, &fy, across_dy * dir, across_dx * dir)) continue;
        if (!found || std::abs(fx - x) + std::abs(fy - y) < std::abs(spot->x - x) + std::abs(spot->y - y)) {
            *spot = {fx, fy, true};
            found = true;
        }
    }
    return found;
}

// A label that cannot stand where the rules put it: where find_moved_place
// finds it a place, with a leader from the middle of its step no longer
// than eight of its heights; where none is, smaller, a tenth at a time down
// to half its size. Only where the frame holds no such place is it written
// as a plain text centred on its step, which the writer moves to the
// nearest place clear of the texts (pzk_text).
void write_moved_label(FILE *f, const LaidChain &c, size_t k, const std::string &text, int row, int line, int middle) {
    const int angle = text_angle(c);
    int mx, my;
    label_point(c, line, middle, &mx, &my);
    for (int tenths = 10; tenths >= kLabelLeastTenths; tenths--) {
        const MovedLabel m{k, text, mx, my, kText * tenths / 10};
        LabelSpot spot;
        if (find_moved_place(f, c, m, row, middle, &spot)) {
            write_label(f, text.c_str(), spot, m.size, m.size, angle, mx, my);
            return;
        }
    }
    int x, y;
    label_point(c, row, middle + (static_cast<int>(text.size()) * kText) / 4, &x, &y);
    pzk_text(f, x, y, kText, kText, angle, text.c_str());
}

// A chain whose labels would leave the frame (pushed along past its end) or
// print over a text: its lines first, the overall dimension's too, then each
// label where the rules put it when it reads there, else moved.
void write_chain_lines_first(FILE *f, const LaidChain &c) {
    draw_tick(f, c, c.line, c.ticks[0]);
    for (size_t k = 0; k < c.labels.size(); k++) {
        draw_tick(f, c, c.line, c.ticks[k + 1]);
        draw_chain_step(f, c, c.line, c.ticks[k], c.ticks[k + 1]);
    }
    if (c.overall) {
        draw_tick(f, c, c.overall_line, c.overall_from);
        draw_tick(f, c, c.overall_line, c.overall_to);
        draw_chain_step(f, c, c.overall_line, c.overall_from, c.overall_to);
    }
    for (size_t k = 0; k < c.labels.size(); k++) {
        const std::string &text = c.labels[k];
        int x, y;
        label_point(c, c.rows[k], c.mids[k], &x, &y);
        const PzkBox box = label_box(c, text, c.rows[k], c.mids[k]);
        if (pzk_box_inside(box, PZK_LABEL_ROOM) && !on_a_chain(c, box) && reads_at(f, c, text, x, y) &&
            !laid_label_strays(c, k)) {
            pzk_text(f, x, y, kText, kText, text_angle(c), text.c_str());
            note_value(f, c, k);
            continue;
        }
        const int near = c.line + (c.along_page_x ? kNearRow : -kNearRow);
        write_moved_label(f, c, k, text, near, c.line, (c.ticks[k] + c.ticks[k + 1]) / 2);
        note_value(f, c, k);
    }
    if (c.overall) {
        write_moved_label(f, c, c.labels.size(), c.overall_label, c.overall_line - kNearRow, c.overall_line,
                          (c.overall_from + c.overall_to) / 2);
        note_value(f, c, c.labels.size());
    }
}

void write_chain(FILE *f, const LaidChain &c) {
    if (chain_reads(f, c)) {
        write_chain_in_turn(f, c);
    } else {
        write_chain_lines_first(f, c);
    }
}

// Where the chain of a set will run: its line with its ticks across the
// span of its points, and for the x chains the overall dimension beside it.
// Nothing for a set of fewer than two points.
std::vector<PzkBox> chain_runs(int set) {
    std::vector<PzkBox> runs;
    const int n = dim_points.count[set];
    if (n < 2) return runs;
    const bool along_x = set < 2;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; i++) {
        double v = along_x ? dim_points.x[set][i] : dim_points.y[set][i];
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    if (along_x) {
        const int line = set == 0 ? bdv_page_x(bdv_blk_top) - kSideGap : bdv_page_x(bdv_blk_bottom) + kSideGap;
        const int overall = set == 0 ? line - kOverall : line + kOverall;
        for (int at : {line, overall}) runs.push_back({at - kTick, bdv_page_y(hi), at + kTick, bdv_page_y(lo)});
    } else {
        const int line = bdv_page_y(bdv_blk_max_x) - kEndGap[set - 2];
        runs.push_back({bdv_page_x(hi), line - kTick, bdv_page_x(lo), line + kTick});
    }
    return runs;
}

std::vector<PzkBox> runs_of_every_chain(void) {
    std::vector<PzkBox> runs;
    for (int set = 0; set < 4; set++) {
        std::vector<PzkBox> r = chain_runs(set);
        runs.insert(runs.end(), r.begin(), r.end());
    }
    return runs;
}

}  // namespace

int draw_side_dims(FILE *f, int set) {
    int n = dim_points.count[set];
    if (n < 2) return -1;
    double *x = dim_points.x[set], *z = dim_points.y[set];
    comb_sort_points(x, z, n, 0);
    LaidChain c;
    c.runs = runs_of_every_chain();
    c.along_page_x = false;
    c.line = set == 0 ? bdv_page_x(bdv_blk_top) - kSideGap : bdv_page_x(bdv_blk_bottom) + kSideGap;
    c.out = set == 0 ? -1 : 1;
    const int Xd = c.line;
    int Yp = bdv_page_y(x[0]);
    c.ticks.push_back(Yp);
    LabelRows rows = {Xd - kNearRow, Xd + kFarRow, Yp + kOverall, Yp + kOverall};
    int last = 0;
    for (int i = 1; i < n; i++) {
        if (std::fabs(x[i] - x[i - 1]) < kSamePoint) continue;
        int Yi = bdv_page_y(x[i]);
        // The label is the drawn step: from the last point drawn, which a
        // point skipped as the same one does not move.
        char text[32];
        int len = snprintf(text, sizeof text, "%1.3f", x[i] - x[last]);
        int half = (len * kText) / 4;
        int mid = (Yp + Yi) / 2 + half;
        int row = choose_row(rows, &mid, half);
        c.ticks.push_back(Yi);
        c.labels.push_back(text);
        c.rows.push_back(row);
        c.mids.push_back(mid);
        Yp = Yi;
        last = i;
    }
    if (c.labels.size() > 1) {
        c.overall = true;
        c.overall_line = set == 0 ? Xd - kOverall : Xd + kOverall;
        c.overall_from = bdv_page_y(x[0]);
        c.overall_to = bdv_page_y(x[last]);
        char text[32];
        int len = snprintf(text, sizeof text, "%1.3f", x[last] - x[0]);
        c.overall_label = text;
        c.overall_mid = (c.overall_from + c.overall_to) / 2 + (len * kText) / 4;
    }
    write_chain(f, c);
    return 0;
}

int draw_end_dims(FILE *f, int set) {
    int n = dim_points.count[set];
    if (n < 2) return -1;
    double *x = dim_points.x[set], *z = dim_points.y[set];
    comb_sort_points(x, z, n, 1);
    LaidChain c;
    c.runs = runs_of_every_chain();
    c.along_page_x = true;
    c.line = bdv_page_y(bdv_blk_max_x) - kEndGap[set - 2];
    c.out = -1;
    const int Yd = c.line;
    int Xp = bdv_page_x(z[0]);
    c.ticks.push_back(Xp);
    LabelRows rows = {Yd + kNearRow, Yd - kFarRow, Xp + kOverall, Xp + kOverall};
    int last = 0;
    for (int i = 1; i < n; i++) {
        if (std::fabs(z[i] - z[i - 1]) < kSamePoint) continue;
        int Xi = bdv_page_x(z[i]);
        char text[32];
        int len = snprintf(text, sizeof text, "%1.3f", std::fabs(z[i] - z[last]));
        int half = (len * kText) / 4;
        int mid = (Xp + Xi) / 2 + half;
        int row = choose_row(rows, &mid, half);
        c.ticks.push_back(Xi);
        c.labels.push_back(text);
        c.rows.push_back(row);
        c.mids.push_back(mid);
        Xp = Xi;
        last = i;
    }
    write_chain(f, c);
    return 0;
}
