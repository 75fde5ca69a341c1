// Surface trace: the walk follows each block outline clockwise (left to right
// along the tops) and, where it meets another block, turns the way that leads
// highest, so that it follows the upper envelope of the wall to the top of the
// wall back. The ground behind the wall then carries the surcharge zones.
#include "wallcalc/driver/surface_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/geometry.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"

SurfaceProfile surface_profile;
SurchargeRuns jsk_runs;

namespace {

const int kMaxProfile = 128;

struct Pt {
    double x, y;
};

bool same_point(Pt a, Pt b) { return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001; }

Pt vertex(int b, int k) {
    Pt p;
    blk_vertex(b, k, &p.x, &p.y);
    return p;
}

// The vertex after k in the block's cyclic order.
int next_index(int b, int k) {
    int first, end;
    blk_vertex_range(b, &first, &end);
    return k + 1 >= end ? first : k + 1;
}

int prev_index(int b, int k) {
    int first, end;
    blk_vertex_range(b, &first, &end);
    return k - 1 < first ? end - 1 : k - 1;
}

// The intensity column of the case: the load case, or 4 when wave-receding.
int load_column(void) { return wave_mode != 0 ? 4 : 2 * tide_index + seismic_index; }

[[noreturn]] void stop_profile(const char *what, int p) {
    char text[300];
    snprintf(text, sizeof text, "%s (%s %c)", sj(what), sj("検討点"), 'a' + p);
    fatal_error(text);
}

// Appends a point; a section that needs more than the profile holds stops.
void append_point(SurfaceProfile &s, Pt pt, int p) {
    if (s.n >= kMaxProfile) stop_profile("地表面形状の点数が 128 点を超えるため、上載荷重の作用範囲を求められません。", p);
    s.x[s.n] = pt.x;
    s.y[s.n] = pt.y;
    s.n++;
}

// The surcharge at x: the sum of every zone whose extent holds x (zones that
// overlap add), or -1.0 where none does.
double load_at(double x) {
    const SurchargeZones &z = surcharge_zones;
    const int c = load_column();
    int order[3];
    surcharge_zone_order(order);
    bool covered = false;
    double q = 0.0;
    for (int zi : order) {
        if (!(z.x_from[zi] - 0.0001 <= x && x < z.x_to[zi])) continue;
        q = covered ? q + z.q[zi][c] : z.q[zi][c];
        covered = true;
    }
    return covered ? q : -1.0;
}

struct Contact {
    Pt x;
    int block;
    int next;
};

}  // namespace

int find_profile_start(int *block, int *next, double *x, double *y) {
    const SurchargeZones &z = surcharge_zones;
    // The trace starts where the acting zone nearest the sea starts, whatever
    // the order in which the zones are listed: a zone further back listed
    // first must not hide the surcharge on the wall top in front of it.
    int order[3];
    surcharge_zone_order(order);
    int nearest = -1;
    for (int zi : order) {
        if (surch_zone_active[zi] != 0) {
            nearest = zi;
            break;
        }
    }
    if (nearest < 0) return -1;
    bool reaches = false;
    for (int b = 0; b < 20 && !reaches; b++) {
        if (!block_takes_part(b)) continue;
        int first, end;
        blk_vertex_range(b, &first, &end);
        for (int k = first; k < end; k++) {
            if (vertex(b, k).x > z.x_from[nearest]) reaches = true;
        }
    }
    if (!reaches) return -1;

    std::vector<Contact> cand;
    for (int zi : order) {
        if (!cand.empty()) break;
        if (surch_zone_active[zi] == 0) continue;
        double lx = z.x_from[zi];
        for (int b = 0; b < 20; b++) {
            if (!block_takes_part(b)) continue;
            int first, end;
            blk_vertex_range(b, &first, &end);
            for (int k = first; k < end; k++) {
                int kn = next_index(b, k);
                Pt a = vertex(b, k), c = vertex(b, kn);
                if (std::fabs(a.x - c.x) < 0.0001) continue;
                Pt hit;
                if (std::fabs(a.x - lx) < 0.0001) {
                    hit = a;
                } else if (std::fabs(c.x - lx) < 0.0001) {
                    continue;
                } else if (intersect_lines(lx, 100.0, lx, -100.0, a.x, a.y, c.x, c.y, &hit.x, &hit.y) != 0) {
                    continue;
                }
                hit.x = round_to_unit(hit.x, 0.001, 0);
                hit.y = round_to_unit(hit.y, 0.001, 0);
                cand.push_back({hit, b, kn});
            }
        }
    }
    if (cand.empty()) {
        *block = *next = 0;
        *x = *y = 0.0;
        return -1;
    }

    // The highest point, the first found among equally high ones.
    size_t chosen = 0;
    for (size_t i = 1; i < cand.size(); i++) {
        if (cand[i].x.y > cand[chosen].x.y) chosen = i;
    }
    double top = cand[chosen].x.y;
    // Among those as high, the level of the highest following vertex.
    double ymax = -1e300;
    for (const Contact &c : cand) {
        if (c.x.y == top) ymax = std::max(ymax, vertex(c.block, c.next).y);
    }
    // Among those whose following vertex lies that high, the one that leads on
    // to the right most closely.
    double best_x = 1e300;
    for (size_t i = 0; i < cand.size(); i++) {
        const Contact &c = cand[i];
        if (c.x.y != top) continue;
        Pt nv = vertex(c.block, c.next);
        if (nv.y >= ymax && nv.x > c.x.x && nv.x < best_x) {
            best_x = nv.x;
            chosen = i;
        }
    }
    *block = cand[chosen].block;
    *next = cand[chosen].next;
    *x = cand[chosen].x.x;
    *y = cand[chosen].x.y;
    return 0;
}

int trace_surface_profile(int p) {
    SurfaceProfile &s = surface_profile;
    s = SurfaceProfile{};
    int b, v;
    Pt cur;
    if (find_profile_start(&b, &v, &cur.x, &cur.y) != 0) {
        s.n = 0;
        return -1;
    }
    const CheckPoint &cp = check_points[p];
    Pt target = {cp.ep_x[0], cp.ep_y[0]};
    append_point(s, cur, p);
    bool ended = same_point(cur, target);

    // Ends the trace at an appended point where it reaches the wall back, or
    // drops the point when the trace would turn back to the left.
    auto end_test = [&](void) {
        Pt r = {s.x[s.n - 1], s.y[s.n - 1]};
        if (same_point(r, target)) return true;
        if (std::fabs(r.x - target.x) < 0.0001 && r.y <= target.y) {
            s.x[s.n - 1] = target.x;
            s.y[s.n - 1] = target.y;
            return true;
        }
        if (s.n >= 2 && r.x < s.x[s.n - 2]) {
            s.n--;
            return true;
        }
        return false;
    };

    while (!ended) {
        int first, end;
        blk_vertex_range(b, &first, &end);
        int m = end - first;
        bool moved_block = false;
        for (int e = 0; e <= m && !ended && !moved_block; e++) {
            int k = v + e;
            if (k >= end) k -= m;
            Pt q = vertex(b, k);
            Pt from = cur;
            if (same_point(from, q)) from = vertex(b, prev_index(b, v));

            std::vector<Contact> contacts;
            for (int ob = 0; ob < 20; ob++) {
                if (ob == b || !block_takes_part(ob)) continue;
                int of, oe;
                blk_vertex_range(ob, &of, &oe);
                for (int j = of; j < oe; j++) {
                    int jn = next_index(ob, j);
                    Pt a = vertex(ob, j), c = vertex(ob, jn);
                    if (same_point(a, from) || same_point(c, from) || same_point(c, q)) continue;
                    if (same_point(a, q)) {
                        contacts.push_back({q, ob, jn});
                        continue;
                    }
                    Pt xp = {0.0, 0.0};
                    int r = intersect_lines(from.x, from.y, q.x, q.y, a.x, a.y, c.x, c.y, &xp.x, &xp.y);
                    bool hit = (r == 0 && (same_point(xp, a) || same_point(xp, q))) || (r == 1 && same_point(xp, q)) ||
                               (r == 2 && same_point(xp, a));
                    if (hit) contacts.push_back({xp, ob, jn});
                }
            }

            if (contacts.empty()) {
                append_point(s, q, p);
                ended = end_test();
                cur = q;
                continue;
            }
            // The nearest distance, searched from 999.9 m; a section whose
            // contacts all lie farther still takes its nearest one, so that a
            // contact is always chosen.
            double dmin = 999.9;
            bool near_found = false;
            for (const Contact &c : contacts) {
                double dist = std::hypot(c.x.x - from.x, c.x.y - from.y);
                if (dist <= dmin) {
                    dmin = dist;
                    near_found = true;
                }
            }
            if (!near_found) {
                dmin = HUGE_VAL;
                for (const Contact &c : contacts) dmin = std::min(dmin, std::hypot(c.x.x - from.x, c.x.y - from.y));
            }
            const double two_pi = 6.283185307179586;
            int win = -1;
            double best = 0.0;
            for (size_t i = 0; i < contacts.size(); i++) {
                const Contact &c = contacts[i];
                double dist = std::hypot(c.x.x - from.x, c.x.y - from.y);
                if (dist - dmin > 0.0001) continue;
                Pt nv = vertex(c.block, c.next);
                double a = two_pi - (std::atan2(from.y - c.x.y, from.x - c.x.x) - std::atan2(nv.y - c.x.y, nv.x - c.x.x));
                if (a < 0.0) {
                    a += two_pi;
                } else if (a > two_pi) {
                    a -= two_pi;
                }
                if (win < 0 || a >= best) {
                    best = a;
                    win = static_cast<int>(i);
                }
            }
            append_point(s, contacts[win].x, p);
            ended = end_test();
            cur = contacts[win].x;
            b = contacts[win].block;
            v = contacts[win].next;
            moved_block = true;
        }
    }

    // Points in the middle of a level run carry nothing; the ends stay.
    if (s.n >= 3) {
        std::vector<bool> drop(static_cast<size_t>(s.n), false);
        for (int i = 1; i < s.n - 1; i++) {
            drop[i] = std::fabs(s.y[i] - s.y[i - 1]) <= 0.0001 && std::fabs(s.y[i] - s.y[i + 1]) <= 0.0001;
        }
        int w = 0;
        for (int i = 0; i < s.n; i++) {
            if (drop[i]) continue;
            s.x[w] = s.x[i];
            s.y[w] = s.y[i];
            w++;
        }
        s.n = w;
    }
    return 0;
}

int extend_surface_profile(int p) {
    SurfaceProfile &s = surface_profile;
    const CheckPoint &cp = check_points[p];
    Pt target = {cp.ep_x[0], cp.ep_y[0]};
    double tan_beta = std::tan(backfill.beta * 3.141592653589793 / 180.0);
    const EmbankOutline &o = embank_outline;

    if (embank_shape_mode == 1 && o.count >= 1) {
        if (s.n == 0) {
            append_point(s, target, p);
            for (int i = 1; i < o.count; i++) append_point(s, {o.x[i], o.y[i]}, p);
        } else {
            Pt last = {s.x[s.n - 1], s.y[s.n - 1]};
            int from = -1;
            for (int i = 0; i < o.count && from < 0; i++) {
                if (same_point({o.x[i], o.y[i]}, last)) from = i + 1;
            }
            for (int i = from < 0 ? o.count : from; i < o.count; i++) append_point(s, {o.x[i], o.y[i]}, p);
        }
    } else if (s.n == 0 || target.x < s.x[0]) {
        s.n = 0;
        append_point(s, target, p);
        append_point(s, {9999.0, target.y + tan_beta * (9999.0 - target.x)}, p);
    } else {
        double xl = s.x[s.n - 1], yl = s.y[s.n - 1];
        append_point(s, {9999.0, yl + tan_beta * (9999.0 - xl)}, p);
    }

    const SurchargeZones &z = surcharge_zones;
    for (int i = 0; i < s.n; i++) s.q[i] = load_at(s.x[i]);

    // Splits at the zone edges: starts first, then ends. The new point's
    // segment carries every zone over it, so that a zone starting inside
    // another, or going on past its end, keeps its load.
    int order[3];
    surcharge_zone_order(order);
    for (int pass = 0; pass < 2; pass++) {
        for (int zi : order) {
            if (surch_zone_active[zi] == 0) continue;
            double edge = pass == 0 ? z.x_from[zi] : z.x_to[zi];
            for (int i = 0; i + 1 < s.n; i++) {
                if (std::fabs(s.x[i + 1] - s.x[i]) < 0.0001) {
                    s.q[i] = -1.0;
                    continue;
                }
                if (!(s.x[i] < edge && edge < s.x[i + 1])) continue;
                if (s.n >= kMaxProfile) stop_profile("地表面形状の点数が 128 点を超えるため、上載荷重の作用範囲を求められません。", p);
                for (int k = s.n; k > i + 1; k--) {
                    s.x[k] = s.x[k - 1];
                    s.y[k] = s.y[k - 1];
                    s.q[k] = s.q[k - 1];
                }
                s.x[i + 1] = edge;
                s.y[i + 1] = s.y[i] + (edge - s.x[i]) * (s.y[i + 2] - s.y[i]) / (s.x[i + 2] - s.x[i]);
                s.q[i + 1] = load_at(edge);
                s.n++;
                break;
            }
        }
    }
    return 0;
}

namespace {

// Walks the profile once: counts the runs, or fills them when runs is set.
int walk_runs(SurchargeRuns *runs) {
    const SurfaceProfile &s = surface_profile;
    int count = 0;
    bool open = false;
    double xs = 0, ys = 0, q = 0;
    for (int i = 0; i + 1 < s.n; i++) {
        if (std::fabs(s.x[i] - s.x[i + 1]) < 0.0001 || s.q[i] == -1.0) continue;
        if (!open) {
            open = true;
            xs = s.x[i];
            ys = s.y[i];
            q = s.q[i];
        }
        bool last = i + 2 >= s.n;
        bool goes_on = !last && std::fabs(ys - s.y[i + 2]) <= 0.00001 && s.q[i + 1] == q;
        if (goes_on) continue;
        if (runs != nullptr) {
            runs->xs[count] = xs;
            runs->ys[count] = ys;
            runs->xe[count] = s.x[i + 1];
            runs->ye[count] = s.y[i + 1];
            runs->q[count] = q;
        }
        count++;
        open = false;
    }
    return count;
}

double *alloc_doubles(int n) {
    double *p = static_cast<double *>(calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(double)));
    if (p == nullptr) fatal_error(sj("メモリー(jsk)が確保できません"));
    return p;
}

// The run and piece arrays are replaced per case; the previous case's arrays
// are given back, so a long continuous calculation does not grow.
void reallocate(double **p, int n) {
    free(*p);
    *p = alloc_doubles(n);
}

}  // namespace

int collect_jsk_runs(void) {
    SurchargeRuns &r = jsk_runs;
    if (check_point_count < 1) {
        surface_profile.n = 0;
        r.n = 0;
        return 0;
    }
    int p = check_point_count - 1;
    trace_surface_profile(p);
    extend_surface_profile(p);

    int n = walk_runs(nullptr);
    r.n = n;
    for (double **a : {&r.xs, &r.ys, &r.xe, &r.ye, &r.q}) reallocate(a, n);
    for (int i = 0; i < check_point_count; i++) {
        SurchargeOnWall &w = jk[i];
        for (double **a : {&w.q, &w.b, &w.v, &w.xv, &w.mv, &w.h, &w.yh, &w.mh}) reallocate(a, n);
    }
    walk_runs(&r);
    return 0;
}
