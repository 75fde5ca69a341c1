// The surcharge of the current case on the ground surface of a section
// drawing: the common arrow scale, one load block with arrows per loaded run
// of the ground surface, and a label per group of runs of equal intensity.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/label_review.h"
#include "platform/shift_jis.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/surface_profile.h"

double surch_arrow_scale;
double ground_end_x, ground_end_y;

namespace {

// The far end of the ground line is kept to this unit (m); a run ending
// within it ends on the drawn ground.
constexpr double kGroundEndUnit = 0.001;

// Page y between the arrows of a load block.
constexpr int kArrowSpacing = 80;

}  // namespace

int scale_surcharge_arrows(void) {
    // The largest load over all five load cases, so that one intensity is
    // drawn the same length in every case where the same zones act. Where
    // zones overlap the ground carries their sum: the load at the start of
    // each zone is its own intensity and that of every other zone over it.
    // A zone without length loads no ground.
    const SurchargeZones &z = surcharge_zones;
    int order[3];
    surcharge_zone_order(order);
    auto loads_ground = [](int j) { return surch_zone_active[j] != 0 && zone_has_length(j); };
    double m = -9999.0;
    for (int k = 0; k < 5; k++) {
        for (int j : order) {
            if (!loads_ground(j)) continue;
            double q = z.q[j][k];
            for (int o : order) {
                if (o == j || !loads_ground(o)) continue;
                if (z.x_from[o] - 0.0001 <= z.x_from[j] && z.x_from[j] < z.x_to[o]) q += z.q[o][k];
            }
            if (q > m) m = q;
        }
    }
    surch_arrow_scale = m > 0.0 ? SURCHARGE_ARROW_LONGEST / m : 0.0;
    return 0;
}

namespace {

// Page y of the arrows of a load block whose top runs from page y c to d,
// every spacing units: the first one spacing inside the start edge, then on
// as long as half a spacing remains before the end edge.
std::vector<int> arrow_rows(int c, int d, int spacing) {
    std::vector<int> rows;
    // A top that starts and ends at one page y has no room for an arrow, and
    // no slope to divide by.
    if (d == c || spacing <= 0) return rows;
    for (int h = c - spacing; h >= d + spacing / 2; h -= spacing) rows.push_back(h);
    return rows;
}

// Page x of the top of a load block from (a, c) to (b, d) at page y h.
int top_at(int a, int b, int c, int d, int h) {
    const double g = static_cast<double>(b - a) / static_cast<double>(d - c);
    return a + trunc_unit((h - c) * g);
}

}  // namespace

int fill_arrows_along(int a, int b, int c, int d, int len, int spacing, FILE *f) {
    const int head = pzk_char_size[1] / 2;
    for (int h : arrow_rows(c, d, spacing)) {
        int x = top_at(a, b, c, d, h);
        if (len > head) {
            pzk_arrow(f, x, h, x + len, h, head, pzk_char_size[1] / 4, 1);
        } else {
            pzk_line(f, x, h, x + len, h, 0, 2);
        }
    }
    return 0;
}

std::vector<SurchargeBlock> surcharge_blocks(void) {
    std::vector<SurchargeBlock> blocks;
    // Under an embankment outline the runs lie on the outline, which the
    // section takes in whole: each run is drawn to its own end, on the crest
    // where the conversion takes it, not toward the end of the sloping ground
    // line, which a steep slope cuts short in the air. On a straight ground
    // line the runs follow the drawn ground from the wall to the rear; those
    // that start where it has ended lie off the drawing.
    const bool on_outline = embank_shape_mode == 1 && embank_outline.count >= 1;
    int n = 0;
    while (n < jsk_runs.n && (on_outline || jsk_runs.xs[n] < ground_end_x)) n++;
    for (int i = 0; i < n; i++) {
        SurchargeBlock k;
        k.q = jsk_runs.q[i];
        k.x1 = sec_page_x(jsk_runs.ys[i]);
        k.y1 = sec_page_y(jsk_runs.xs[i]);
        k.len = trunc_unit(surch_arrow_scale * k.q);
        // A run open to the rear, or going on past the drawn ground, ends
        // where the drawn ground line ends, without an end side.
        k.open = !on_outline && (jsk_runs.xe[i] >= 999.0 || jsk_runs.xe[i] > ground_end_x + kGroundEndUnit);
        k.x2 = k.open ? sec_page_x(ground_end_y) : sec_page_x(jsk_runs.ye[i]);
        k.y2 = k.open ? sec_page_y(ground_end_x) : sec_page_y(jsk_runs.xe[i]);
        blocks.push_back(k);
    }
    return blocks;
}

std::vector<PzkSegment> surcharge_lines(void) {
    std::vector<PzkSegment> lines;
    for (const SurchargeBlock &k : surcharge_blocks()) {
        const int t1 = k.x1 - k.len, t2 = k.x2 - k.len;
        lines.push_back({k.x1, k.y1, t1, k.y1});
        lines.push_back({t1, k.y1, t2, k.y2});
        if (!k.open) lines.push_back({t2, k.y2, k.x2, k.y2});
        for (int h : arrow_rows(k.y1, k.y2, kArrowSpacing)) {
            const int x = top_at(t1, t2, k.y1, k.y2, h);
            lines.push_back({x, h, x + k.len, h});
        }
    }
    return lines;
}

namespace {

// The load of the runs first to last of one group as the thing its label
// names: the outline of their loaded blocks, along the ground from the
// first one's start to the last one's end and back along their tops. A
// group of more runs than the outline has corners for is named by its
// outer corners.
LabelSubject group_load(const std::vector<SurchargeBlock> &blocks, int first, int last) {
    std::vector<int> gx, gy, tx, ty;
    for (int i = first; i <= last; i++) {
        const SurchargeBlock &k = blocks[static_cast<size_t>(i)];
        if (k.q == 0.0) continue;
        if (gx.empty()) {
            gx.push_back(k.x1);
            gy.push_back(k.y1);
            tx.push_back(k.x1 - k.len);
            ty.push_back(k.y1);
        }
        gx.push_back(k.x2);
        gy.push_back(k.y2);
        tx.push_back(k.x2 - k.len);
        ty.push_back(k.y2);
    }
    int x[kSubjectPoints], y[kSubjectPoints];
    const size_t m = gx.size();
    if (2 * m > static_cast<size_t>(kSubjectPoints)) {
        const int cx[4] = {gx.front(), gx.back(), tx.back(), tx.front()};
        const int cy[4] = {gy.front(), gy.back(), ty.back(), ty.front()};
        return subject_polygon(LABEL_FORCE, cx, cy, 4);
    }
    int n = 0;
    for (size_t j = 0; j < m; j++, n++) {
        x[n] = gx[j];
        y[n] = gy[j];
    }
    for (size_t j = m; j-- > 0; n++) {
        x[n] = tx[j];
        y[n] = ty[j];
    }
    return subject_polygon(LABEL_FORCE, x, y, n);
}

// The groups of runs that share one label: runs of equal intensity, a run
// without load joining the group after it; each as its first and last run.
std::vector<std::pair<int, int>> load_groups(const std::vector<SurchargeBlock> &blocks) {
    std::vector<std::pair<int, int>> groups;
    const int n = static_cast<int>(blocks.size());
    int first = -1;
    for (int i = 0; i < n; i++) {
        if (first < 0) first = i;
        const double q = blocks[static_cast<size_t>(i)].q;
        const double next = i + 1 < n ? blocks[static_cast<size_t>(i) + 1].q : 0.0;
        if (q != next && q != 0.0) {
            groups.push_back({first, i});
            first = -1;
        }
    }
    return groups;
}

// The point of the group's top over page y: where a leader to its label
// ends on the load; the highest top where y lies over no loaded run.
void top_point(const std::vector<SurchargeBlock> &blocks, int first, int last, int top, int y, int *mx, int *my) {
    *mx = top;
    *my = y;
    for (int i = first; i <= last; i++) {
        const SurchargeBlock &k = blocks[static_cast<size_t>(i)];
        if (k.q == 0.0 || y > std::max(k.y1, k.y2) || y < std::min(k.y1, k.y2) || k.y1 == k.y2) continue;
        *mx = top_at(k.x1 - k.len, k.x2 - k.len, k.y1, k.y2, y);
        return;
    }
}

// Distance from the page point (px, py) to the segment s.
double distance_to_segment(double px, double py, const PzkSegment &s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / l2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// Distance from a label's cell b to the top of load block k.
double distance_to_top(const PzkBox &b, const SurchargeBlock &k) {
    const PzkSegment top{k.x1 - k.len, k.y1, k.x2 - k.len, k.y2};
    if (pzk_line_crosses(b, top.x1, top.y1, top.x2, top.y2)) return 0.0;
    double d = std::min(distance_to_box(b, top.x1, top.y1), distance_to_box(b, top.x2, top.y2));
    for (int cx : {b.x0, b.x1}) {
        for (int cy : {b.y0, b.y1}) d = std::min(d, distance_to_segment(cx, cy, top));
    }
    return d;
}

// True when a label at (x, y) stands nearer the top of a load of its own
// group (blocks first to last) than that of any load of another group: a
// label beside a taller load next to its own reads as that load's.
bool beside_own_load(const char *text, int x, int y, int c, const std::vector<SurchargeBlock> &blocks, int first,
                     int last) {
    const PzkBox b = pzk_text_box(text, x, y, c, c, 90);
    double own = -1.0, other = -1.0;
    for (int i = 0; i < static_cast<int>(blocks.size()); i++) {
        const SurchargeBlock &k = blocks[static_cast<size_t>(i)];
        if (k.q == 0.0) continue;
        double &d = i >= first && i <= last ? own : other;
        const double at = distance_to_top(b, k);
        if (d < 0.0 || at < d) d = at;
    }
    return own >= 0.0 && (other < 0.0 || own < other);
}

// The nearest place the walks along the ways of the request find from one
// step away (find_label_place, by its rule) where the label also stands
// beside its own load (the group's runs first to last), within reach of
// its mark; false where none does.
bool place_beside_own_load(FILE *f, const LabelRequest &r, const std::vector<SurchargeBlock> &blocks, int first,
                           int last, LabelSpot *spot) {
    long long best = -1;
    const int c = r.h;
    for (int w = 0; w < r.n_ways; w++) {
        const LabelWay &way = r.ways[w];
        int px = r.x + way.dx * c, py = r.y + way.dy * c;
        while (find_label_place(f, r, &px, &py, way.dx, way.dy)) {
            // Along a straight walk from beside its mark the label only
            // draws further away once it is out of reach.
            if (distance_to_box(pzk_text_box(r.text, px, py, c, c, 90), r.mark_x, r.mark_y) > kLabelReachHeights * c) {
                break;
            }
            if (beside_own_load(r.text, px, py, c, blocks, first, last)) {
                const long long far =
                    std::llabs(static_cast<long long>(px) - r.x) + std::llabs(static_cast<long long>(py) - r.y);
                if (best < 0 || far < best) {
                    *spot = LabelSpot{px, py, true};
                    best = far;
                }
                break;
            }
            px += way.dx * c;
            py += way.dy * c;
        }
    }
    return best >= 0;
}

}  // namespace

int draw_surcharge(FILE *f) {
    const int c = pzk_char_size[1];
    const std::vector<SurchargeBlock> blocks = surcharge_blocks();
    const std::vector<PzkSegment> load = surcharge_lines();
    // Every group's load is known to the labels before the first is placed:
    // a label moved over a load drawn after it reads as that load's.
    const std::vector<std::pair<int, int>> groups = load_groups(blocks);
    for (const auto &[first, last] : groups) note_label_subject(f, group_load(blocks, first, last));
    size_t g = 0;
    int top = 9999;
    for (int i = 0; i < static_cast<int>(blocks.size()); i++) {
        const SurchargeBlock &k = blocks[static_cast<size_t>(i)];
        const int t1 = k.x1 - k.len, t2 = k.x2 - k.len;
        pzk_line(f, k.x1, k.y1, t1, k.y1, 0, 2);
        pzk_line(f, t1, k.y1, t2, k.y2, 0, 2);
        if (!k.open) pzk_line(f, t2, k.y2, k.x2, k.y2, 0, 2);
        fill_arrows_along(t1, t2, k.y1, k.y2, k.len, kArrowSpacing, f);
        if (t1 < top) top = t1;
        if (t2 < top) top = t2;
        if (g >= groups.size() || groups[g].second != i) continue;
        const int first = groups[g++].first;
        char text[64];
        snprintf(text, sizeof text, seismic_index == 1 ? sj("ω'=%7.3fkN/m\\U2") : sj("ω =%7.3fkN/m\\U2"), k.q);
        // Over the group, just above its highest top, naming the group's
        // load. A label that would print over the label of the group before
        // it (zones overlapping in short runs), or stand over a mark (a
        // check point's), takes the nearer of the free places up, away from
        // the load, and on along the ground toward the rear, away from that
        // label; moved over a taller load of the next group it would read as
        // that load's, and takes instead the nearest place up or along the
        // ground either way where it stands nearer its own top than any
        // other. Its leader, where it stands a text height or more from its
        // top, ends on the top over the group's middle; the drawing's close
        // moves on a label still within a quarter height as near another
        // load as its own. It keeps off the load of every run, the runs
        // drawn after it included: an arrow is never cut for it, its length
        // being the load's.
        const int mid = (blocks[static_cast<size_t>(first)].y1 + k.y2) / 2;
        LabelRequest r = label_request(text, top - trunc_unit(0.2 * c), mid + (c / 2) * 8, c, c, 90,
                                       group_load(blocks, first, i));
        int mark_x, mark_y;
        top_point(blocks, first, i, top, mid, &mark_x, &mark_y);
        label_mark(r, mark_x, mark_y);
        label_way(label_way(r, -1, 0), 0, -1);
        r.rule = drawing_label_rule(c);
        r.rule.marks = true;
        r.rule.lines = &load;
        r.rule.lines_where_asked = true;
        // The places are sought by the clearance rule; the nearness to its
        // own load is weighed against the tops of the loads, where a reader
        // looks from the label.
        LabelRequest seek = r;
        seek.subject = LabelSubject();
        LabelSpot spot = place_label(f, seek);
        if (spot.moved && !beside_own_load(text, spot.x, spot.y, c, blocks, first, i)) {
            label_way(seek, 0, 1);
            place_beside_own_load(f, seek, blocks, first, i, &spot);
        }
        // Over a mark drawn later on the ground (where a traced failure line
        // reaches it), or end to end with a text so that the two read as one,
        // it takes the nearest place any way that keeps clear of both.
        LabelRequest end_to_end = seek;
        end_to_end.rule = LabelRule();
        end_to_end.rule.apart = true;
        if (text_covers_marks_ahead(text, spot.x, spot.y, c, c, 90) ||
            !label_fits(f, end_to_end, spot.x, spot.y, true)) {
            const std::vector<PzkTextInk> marks = marks_ahead_inks();
            LabelRequest apart = seek;
            apart.rule.ahead = &marks;
            apart.rule.apart = true;
            apart.rule.room = PZK_LABEL_ROOM;
            apart.n_ways = 0;
            label_way(label_way(label_way(label_way(apart, -1, 0), 0, -1), 0, 1), 1, 0);
            nearest_label_place(f, apart, &spot);
        }
        write_label(f, r, spot);
        top = 9999;
    }
    return 0;
}
