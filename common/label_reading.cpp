// How a reader takes a label: the thing it names and its distance from the
// label's ink, the reading of a label as naming another thing of its kind,
// the leader's shape, and the order of a chain's values.
#include "common/label_reading.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double point_box_distance(const PzkBox &b, double x, double y) {
    const double dx = x < b.x0 ? b.x0 - x : (x > b.x1 ? x - b.x1 : 0.0);
    const double dy = y < b.y0 ? b.y0 - y : (y > b.y1 ? y - b.y1 : 0.0);
    return std::sqrt(dx * dx + dy * dy);
}

double point_segment_distance(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// The length of the leader within a pen's width of the line: the leader
// clipped to the capsule about the line (the band along it and the disks
// about its ends), which is convex, so that the stretch is one piece.
double stretch_within_pen(const PzkSegment &leader, const PzkSegment &line) {
    const double w = kPenWidth;
    const double ax = leader.x1, ay = leader.y1, dx = static_cast<double>(leader.x2) - leader.x1,
                 dy = static_cast<double>(leader.y2) - leader.y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    double lo = 2.0, hi = -1.0;
    auto take = [&](double t0, double t1) {
        t0 = std::max(0.0, t0);
        t1 = std::min(1.0, t1);
        if (t0 > t1) return;
        lo = std::min(lo, t0);
        hi = std::max(hi, t1);
    };
    // The disks about the line's ends.
    for (int e = 0; e < 2; e++) {
        const double cx = e == 0 ? line.x1 : line.x2, cy = e == 0 ? line.y1 : line.y2;
        const double fx = ax - cx, fy = ay - cy;
        const double qa = dx * dx + dy * dy, qb = 2.0 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - w * w;
        if (qa <= 0.0) {
            if (qc <= 0.0) take(0.0, 1.0);
            continue;
        }
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < 0.0) continue;
        const double root = std::sqrt(disc);
        take((-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa));
    }
    // The band: along the line from 0 to its length, across it within w.
    const double lx = static_cast<double>(line.x2) - line.x1, ly = static_cast<double>(line.y2) - line.y1;
    const double ll = std::sqrt(lx * lx + ly * ly);
    if (ll > 0.0) {
        const double ux = lx / ll, uy = ly / ll;
        // u(t) = u0 + du t along, v(t) = v0 + dv t across.
        const double u0 = (ax - line.x1) * ux + (ay - line.y1) * uy, du = dx * ux + dy * uy;
        const double v0 = -(ax - line.x1) * uy + (ay - line.y1) * ux, dv = -dx * uy + dy * ux;
        double t0 = 0.0, t1 = 1.0;
        auto clip = [&](double p, double q) {  // p t <= q
            if (p == 0.0) {
                if (q < 0.0) t1 = -1.0;
                return;
            }
            const double r = q / p;
            if (p > 0.0) {
                t1 = std::min(t1, r);
            } else {
                t0 = std::max(t0, r);
            }
        };
        clip(-du, u0);        // u >= 0
        clip(du, ll - u0);    // u <= ll
        clip(-dv, v0 + w);    // v >= -w
        clip(dv, w - v0);     // v <= w
        take(t0, t1);
    }
    return hi >= lo ? (hi - lo) * len : 0.0;
}

// True when the segment meets the closed box.
bool segment_meets_box(const PzkBox &b, double x1, double y1, double x2, double y2) {
    double t0, t1;
    return pzk_clip_line(b, x1, y1, x2, y2, &t0, &t1);
}

double segment_box_distance(const PzkBox &b, double x1, double y1, double x2, double y2) {
    if (segment_meets_box(b, x1, y1, x2, y2)) return 0.0;
    double d = std::min(point_box_distance(b, x1, y1), point_box_distance(b, x2, y2));
    const double cx[4] = {static_cast<double>(b.x0), static_cast<double>(b.x1), static_cast<double>(b.x1),
                          static_cast<double>(b.x0)};
    const double cy[4] = {static_cast<double>(b.y0), static_cast<double>(b.y0), static_cast<double>(b.y1),
                          static_cast<double>(b.y1)};
    for (int k = 0; k < 4; k++) d = std::min(d, point_segment_distance(cx[k], cy[k], x1, y1, x2, y2));
    return d;
}

// True when the point lies inside the polygon (even-odd rule).
bool polygon_holds(const LabelSubject &s, double px, double py) {
    bool inside = false;
    for (int i = 0, j = s.n - 1; i < s.n; j = i++) {
        const double xi = s.x[i], yi = s.y[i], xj = s.x[j], yj = s.y[j];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

double polygon_box_distance(const PzkBox &b, const LabelSubject &s) {
    // A box inside the polygon, or one that holds a corner of it, meets it.
    if (polygon_holds(s, (b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0)) return 0.0;
    double d = -1.0;
    for (int i = 0, j = s.n - 1; i < s.n; j = i++) {
        const double e = segment_box_distance(b, s.x[j], s.y[j], s.x[i], s.y[i]);
        d = d < 0.0 ? e : std::min(d, e);
    }
    return d < 0.0 ? 0.0 : d;
}

}  // namespace

LabelSubject subject_point(LabelKind kind, int x, int y) {
    LabelSubject s;
    s.kind = kind;
    s.n = 1;
    s.x[0] = x;
    s.y[0] = y;
    return s;
}

LabelSubject subject_segment(LabelKind kind, int x1, int y1, int x2, int y2) {
    LabelSubject s;
    s.kind = kind;
    s.n = 2;
    s.x[0] = x1;
    s.y[0] = y1;
    s.x[1] = x2;
    s.y[1] = y2;
    return s;
}

LabelSubject subject_polygon(LabelKind kind, const int *x, const int *y, int n) {
    LabelSubject s;
    s.kind = kind;
    s.n = std::max(0, std::min(n, kSubjectPoints));
    for (int k = 0; k < s.n; k++) {
        s.x[k] = x[k];
        s.y[k] = y[k];
    }
    return s;
}

LabelSubject subject_box(LabelKind kind, const PzkBox &b) {
    const int x[4] = {b.x0, b.x1, b.x1, b.x0}, y[4] = {b.y0, b.y0, b.y1, b.y1};
    return subject_polygon(kind, x, y, 4);
}

LabelSubject subject_interval(const PzkSegment &interval, const PzkSegment &chain) {
    LabelSubject s = subject_segment(LABEL_INTERVAL, interval.x1, interval.y1, interval.x2, interval.y2);
    s.chain = chain;
    return s;
}

bool same_subject(const LabelSubject &a, const LabelSubject &b) {
    if (a.kind != b.kind || a.n != b.n) return false;
    for (int k = 0; k < a.n; k++) {
        if (a.x[k] != b.x[k] || a.y[k] != b.y[k]) return false;
    }
    return true;
}

double subject_distance(const PzkBox &ink, const LabelSubject &s) {
    switch (s.n) {
        case 0: return 0.0;
        case 1: return point_box_distance(ink, s.x[0], s.y[0]);
        case 2: return segment_box_distance(ink, s.x[0], s.y[0], s.x[1], s.y[1]);
        default: return polygon_box_distance(ink, s);
    }
}

double distance_to_box(const PzkBox &b, double x, double y) { return point_box_distance(b, x, y); }

PzkBox subject_extent(const LabelSubject &s) {
    if (s.n <= 0) return {};
    PzkBox b{s.x[0], s.y[0], s.x[0], s.y[0]};
    for (int k = 1; k < s.n; k++) {
        b.x0 = std::min(b.x0, s.x[k]);
        b.y0 = std::min(b.y0, s.y[k]);
        b.x1 = std::max(b.x1, s.x[k]);
        b.y1 = std::max(b.y1, s.y[k]);
    }
    return b;
}

bool label_reads_as_other(const PzkBox &ink, int h, bool leader, const LabelSubject &own, const LabelSubject &other,
                          double own_distance) {
    if (own.kind == LABEL_NOTE || own.kind == LABEL_INTERVAL || own.n == 0) return false;
    if (other.kind != own.kind || other.n == 0 || same_subject(own, other)) return false;
    // The other thing lies within its extent: no nearer to the ink than
    // that box. Where the box already stands clear of what reading it as
    // the other's asks (by more than rounding), the thing itself does.
    const PzkBox e = subject_extent(other);
    const double ex = std::max({0.0, static_cast<double>(e.x0) - ink.x1, static_cast<double>(ink.x0) - e.x1});
    const double ey = std::max({0.0, static_cast<double>(e.y0) - ink.y1, static_cast<double>(ink.y0) - e.y1});
    const double at_least = std::sqrt(ex * ex + ey * ey) - 1e-6;
    if (leader) {
        const double clear = static_cast<double>(h) / kLabelClearPerHeight;
        return at_least < clear && subject_distance(ink, other) < clear;
    }
    const double nearer =
        (own_distance >= 0.0 ? own_distance : subject_distance(ink, own)) + static_cast<double>(h) / kLabelNearerPerHeight;
    return at_least < nearer && nearer > subject_distance(ink, other);
}

PzkSegment leader_to_label(const PzkBox &ink, int angle, int mark_x, int mark_y) {
    const auto clamp = [](int v, int lo, int hi) { return std::min(std::max(v, lo), hi); };
    if (pzk_text_upright(angle)) {
        // The baseline runs along page y: the leader meets a side.
        const int y = clamp(mark_y, ink.y0, ink.y1);
        const int x = std::abs(mark_x - ink.x0) <= std::abs(mark_x - ink.x1) ? ink.x0 : ink.x1;
        return {mark_x, mark_y, x, y};
    }
    const int x = clamp(mark_x, ink.x0, ink.x1);
    const int y = std::abs(mark_y - ink.y0) <= std::abs(mark_y - ink.y1) ? ink.y0 : ink.y1;
    return {mark_x, mark_y, x, y};
}

double segment_length(const PzkSegment &s) {
    return std::hypot(static_cast<double>(s.x2) - s.x1, static_cast<double>(s.y2) - s.y1);
}

bool label_needs_leader(const PzkBox &ink, int angle, int h, int mark_x, int mark_y) {
    if (pzk_point_inside(ink, mark_x, mark_y)) return false;
    return segment_length(leader_to_label(ink, angle, mark_x, mark_y)) >= h;
}

bool leader_lies_along(const PzkSegment &leader, const PzkSegment &line, int h) {
    // No part of a leader whose box keeps more than a pen's width from the
    // line's box comes within a pen's width of the line.
    if (std::min(leader.x1, leader.x2) > std::max(line.x1, line.x2) + kPenWidth ||
        std::max(leader.x1, leader.x2) < std::min(line.x1, line.x2) - kPenWidth ||
        std::min(leader.y1, leader.y2) > std::max(line.y1, line.y2) + kPenWidth ||
        std::max(leader.y1, leader.y2) < std::min(line.y1, line.y2) - kPenWidth) {
        return false;
    }
    const double len = segment_length(leader);
    if (len <= 0.0) return false;
    // A segment whose two ends lie to one side of the other's line, both
    // more than a pen's width from it, keeps more than a pen's width from
    // every point of it.
    auto one_side = [](const PzkSegment &a, double a_len, int x1, int y1, int x2, int y2) {
        const double ax = static_cast<double>(a.x2) - a.x1, ay = static_cast<double>(a.y2) - a.y1;
        const double d1 = (ax * (y1 - a.y1) - ay * (x1 - a.x1)) / a_len;
        const double d2 = (ax * (y2 - a.y1) - ay * (x2 - a.x1)) / a_len;
        return (d1 > kPenWidth && d2 > kPenWidth) || (d1 < -kPenWidth && d2 < -kPenWidth);
    };
    if (one_side(leader, len, line.x1, line.y1, line.x2, line.y2)) return false;
    if (segment_length(line) > 0.0 && one_side(line, segment_length(line), leader.x1, leader.y1, leader.x2, leader.y2)) {
        return false;
    }
    // Across a line at an angle whose sine is s, a leader keeps within a
    // pen's width of it for at most two pen widths / s, and the samples
    // below count at most two of their steps more than that.
    const double line_len = segment_length(line);
    if (line_len > 0.0) {
        const double cross = std::fabs((static_cast<double>(leader.x2) - leader.x1) * (line.y2 - line.y1) -
                                       (static_cast<double>(leader.y2) - leader.y1) * (line.x2 - line.x1));
        const double step = len / std::max(2, std::min(4096, static_cast<int>(len)));
        if (cross > 0.0 && 2.0 * kPenWidth * len * line_len / cross + 2.0 * step < h / 2.0) return false;
    }
    // The leader's stretch within a pen's width of the line, sampled along
    // it at a unit at a time at most. The samples count the stretch in
    // closed form (stretch_within_pen) to within one of their steps, so
    // that they are taken only where it lies within a step and a unit of
    // half the height. The distance from a point running along the leader
    // to the line is convex, so the samples within a pen's width are one
    // run: its ends are found by halving.
    const int steps = std::max(2, std::min(4096, static_cast<int>(len)));
    const double stretch = stretch_within_pen(leader, line), margin = len / steps + 1.0;
    if (stretch > h / 2.0 + margin) return true;
    if (stretch < h / 2.0 - margin) return false;
    auto distance = [&](int k) {
        const double t = (k + 0.5) / steps;
        const double px = leader.x1 + (leader.x2 - leader.x1) * t, py = leader.y1 + (leader.y2 - leader.y1) * t;
        return point_segment_distance(px, py, line.x1, line.y1, line.x2, line.y2);
    };
    int lo = 0, hi = steps - 1;
    while (hi - lo > 2) {
        const int a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (distance(a) <= distance(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    int nearest = lo;
    for (int k = lo + 1; k <= hi; k++) {
        if (distance(k) < distance(nearest)) nearest = k;
    }
    if (distance(nearest) > kPenWidth) return false;
    int first = 0, last = steps - 1;
    for (int a = 0, b = nearest; a < b;) {  // the first sample within
        const int m = a + (b - a) / 2;
        if (distance(m) <= kPenWidth) {
            b = m;
        } else {
            a = m + 1;
        }
        first = b;
    }
    for (int a = nearest, b = steps - 1; a < b;) {  // the last sample within
        const int m = a + (b - a + 1) / 2;
        if (distance(m) <= kPenWidth) {
            a = m;
        } else {
            b = m - 1;
        }
        last = a;
    }
    if (nearest == 0) first = 0;
    if (nearest == steps - 1) last = steps - 1;
    double near = 0.0;
    for (int k = first; k <= last; k++) near += len / steps;
    return near > h / 2.0;
}

bool leader_meets_label_beside(const PzkSegment &leader, const PzkBox &ink, int angle) {
    // The end at the label lies on a side across the baseline, away from
    // both corners of it.
    const int ex = leader.x2, ey = leader.y2;
    if (pzk_text_upright(angle)) return (ey == ink.y0 || ey == ink.y1) && ex > ink.x0 && ex < ink.x1;
    return (ex == ink.x0 || ex == ink.x1) && ey > ink.y0 && ey < ink.y1;
}

double along_chain(const PzkSegment &chain, double x, double y) {
    const double dx = static_cast<double>(chain.x2) - chain.x1, dy = static_cast<double>(chain.y2) - chain.y1;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0) return 0.0;
    return ((x - chain.x1) * dx + (y - chain.y1) * dy) / len2;
}

bool same_segment(const PzkSegment &a, const PzkSegment &b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool lies_on_chain(const PzkSegment &s, const PzkSegment &c) {
    const double dx = static_cast<double>(c.x2) - c.x1, dy = static_cast<double>(c.y2) - c.y1;
    const double len = std::hypot(dx, dy);
    if (len <= 0.0) return false;
    auto across = [&](double x, double y) { return std::fabs((x - c.x1) * dy - (y - c.y1) * dx) / len; };
    if (across(s.x1, s.y1) > 2.0 || across(s.x2, s.y2) > 2.0) return false;
    const double a = along_chain(c, s.x1, s.y1), b = along_chain(c, s.x2, s.y2);
    return std::max(a, b) > 0.0 && std::min(a, b) < 1.0 && std::fabs(a - b) * len > 2.0;
}

bool value_strays_from_interval(const PzkSegment &interval, const PzkSegment &chain, const PzkBox &b) {
    const double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
    const double s = along_chain(chain, cx, cy);
    if (s <= 0.0 || s >= 1.0) return false;
    double a = along_chain(chain, interval.x1, interval.y1);
    double e = along_chain(chain, interval.x2, interval.y2);
    if (a > e) std::swap(a, e);
    return s < a || s > e;
}

namespace {

// The stretch of a box along the chain (its four corners projected), and
// how far across the chain line the box keeps from it (0 where it crosses).
void box_on_chain(const PzkSegment &chain, const PzkBox &b, double *s0, double *s1, double *across) {
    const double cx[4] = {static_cast<double>(b.x0), static_cast<double>(b.x1), static_cast<double>(b.x1),
                          static_cast<double>(b.x0)};
    const double cy[4] = {static_cast<double>(b.y0), static_cast<double>(b.y0), static_cast<double>(b.y1),
                          static_cast<double>(b.y1)};
    const double dx = static_cast<double>(chain.x2) - chain.x1, dy = static_cast<double>(chain.y2) - chain.y1;
    const double len = std::hypot(dx, dy);
    double lo = 0.0, hi = 0.0, c_lo = 0.0, c_hi = 0.0;
    for (int k = 0; k < 4; k++) {
        const double s = along_chain(chain, cx[k], cy[k]);
        // Signed distance across the chain line.
        const double c = len > 0.0 ? ((cx[k] - chain.x1) * dy - (cy[k] - chain.y1) * dx) / len : 0.0;
        lo = k == 0 ? s : std::min(lo, s);
        hi = k == 0 ? s : std::max(hi, s);
        c_lo = k == 0 ? c : std::min(c_lo, c);
        c_hi = k == 0 ? c : std::max(c_hi, c);
    }
    *s0 = lo;
    *s1 = hi;
    *across = c_lo <= 0.0 && c_hi >= 0.0 ? 0.0 : std::min(std::fabs(c_lo), std::fabs(c_hi));
}

}  // namespace

bool value_straddles_tick(const PzkSegment &chain, const PzkBox &b, int h, const double *ticks, int n) {
    double s0, s1, across;
    box_on_chain(chain, b, &s0, &s1, &across);
    if (across > 0.75 * h) return false;
    const double len = std::hypot(static_cast<double>(chain.x2) - chain.x1, static_cast<double>(chain.y2) - chain.y1);
    // A tick within a unit of the ink's end is met, not crossed.
    const double unit = len > 0.0 ? 1.0 / len : 0.0;
    for (int k = 0; k < n; k++) {
        if (ticks[k] > s0 + unit && ticks[k] < s1 - unit) return true;
    }
    return false;
}

bool values_out_of_order(const PzkSegment &chain, const PzkSegment &a, const PzkBox &ia, const PzkSegment &b,
                         const PzkBox &ib, int h) {
    const double len = std::hypot(static_cast<double>(chain.x2) - chain.x1, static_cast<double>(chain.y2) - chain.y1);
    if (len <= 0.0) return false;
    const double ca = along_chain(chain, (ia.x0 + ia.x1) / 2.0, (ia.y0 + ia.y1) / 2.0) * len;
    const double cb = along_chain(chain, (ib.x0 + ib.x1) / 2.0, (ib.y0 + ib.y1) / 2.0) * len;
    // The intervals' own order along the chain: by their middles.
    const double ma = along_chain(chain, (a.x1 + a.x2) / 2.0, (a.y1 + a.y2) / 2.0);
    const double mb = along_chain(chain, (b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
    if (ma == mb) return false;
    const double ahead = ma < mb ? cb - ca : ca - cb;
    return ahead < static_cast<double>(h) / kLabelNearerPerHeight;
}
