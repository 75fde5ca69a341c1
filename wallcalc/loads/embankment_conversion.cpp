// Embankment-load conversion of one wall-back layer's bottom: the embankment
// between the wall-back top and the failure ray, cut at its soil layers and
// weighed wet or submerged, plus the surcharge over that width, spread over the
// width as one uniform load. The detail stays in mrd_conv for the conversion
// report and drawings.
#include "wallcalc/loads/embankment_conversion.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/count_check.h"
#include "common/geometry.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/loads/earth_pressure_records.h"
#include "wallcalc/loads/surcharge_conversion.h"

namespace {

struct Outline {
    std::vector<double> x, y;
    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
};

// The outline from the wall-back top to where the failure ray meets it.
bool walk_outline(double x0, double y0, double x_e, double y_e, double rx, double ry, Outline *l, double *hx,
                  double *hy) {
    const EmbankOutline &o = embank_outline;
    bool started = false;
    for (int v = 0; v < o.count; v++) {
        if (std::fabs(o.x[v] - x0) < 0.0001 && std::fabs(o.y[v] - y0) < 0.0001) {
            l->add(o.x[v], o.y[v]);
            started = true;
            continue;
        }
        if (!started) continue;
        double px, py;
        if (intersect_lines(o.x[v - 1], o.y[v - 1], o.x[v], o.y[v], x_e, y_e, rx, ry, &px, &py) == 0) {
            l->add(px, py);
            *hx = px;
            *hy = py;
            return true;
        }
        l->add(o.x[v], o.y[v]);
    }
    return false;
}

// Adds the points where the open polyline crosses the level y_c, unless one
// lies within 1 mm of the edge's ends; the closing edge is not cut.
Outline cut_at_level(const Outline &l, double y_c) {
    Outline out;
    out.add(l.x[0], l.y[0]);
    for (size_t v = 1; v < l.x.size(); v++) {
        double px, py;
        int code = intersect_lines(l.x[v - 1], l.y[v - 1], l.x[v], l.y[v], -100.0, y_c, 200.0, y_c, &px, &py);
        if (code == 0) {
            bool near_start = std::fabs(px - l.x[v - 1]) < 0.001 && std::fabs(py - l.y[v - 1]) < 0.001;
            bool near_end = std::fabs(px - l.x[v]) < 0.001 && std::fabs(py - l.y[v]) < 0.001;
            if (!near_start && !near_end) out.add(px, py);
        }
        out.add(l.x[v], l.y[v]);
    }
    return out;
}

[[noreturn]] void stop_no_room(int i, int k, const char *what) {
    char text[400];
    snprintf(text, sizeof text, sj("検討点%c の土層 %d の盛土荷重換算: %s\n盛土形状または盛土の土層を見直して下さい。"), 'a' + i,
             k + 1, what);
    fatal_error(text);
}

// The polygon of soil layer entry l: the vertices inside its band, weighed.
void add_band_polygon(int i, int k, const Outline &l, const MrdLayers &ml, int e, MrdConv &m) {
    Outline s;
    for (size_t v = 0; v < l.x.size(); v++) {
        if (ml.bottom[e] - 0.001 < l.y[v] && l.y[v] < ml.top[e] + 0.001) s.add(l.x[v], l.y[v]);
    }
    int n = static_cast<int>(s.x.size());
    if (n < 3) return;
    std::vector<double> terms(static_cast<size_t>(n));
    double cx, cy, aux = 0.0;
    double area = polygon_area_centroid(s.x.data(), s.y.data(), n, &cx, &cy, terms.data(), &aux);
    if (!(area >= 1e-9)) return;
    // The record keeps four polygons of 32 vertices each; a conversion that
    // needs more is refused rather than written past them.
    if (m.npoly >= 4) stop_no_room(i, k, sj("盛土の多角形が 4 個を超えました。"));
    if (n > 32) stop_no_room(i, k, sj("盛土の多角形の頂点が 32 点を超えました。"));
    int np = m.npoly;
    m.npts[np] = n;
    m.left_x[np] = 999.0;
    m.right_x[np] = -999.0;
    for (int v = 0; v < n; v++) {
        m.x[np][v] = s.x[v];
        m.z[np][v] = s.y[v];
        m.terms[np][v] = terms[v];
        if (std::fabs(s.y[v] - ml.bottom[e]) < 0.0001) {
            if (s.x[v] < m.left_x[np]) {
                m.left_x[np] = s.x[v];
                m.left_z[np] = s.y[v];
            }
            if (s.x[v] > m.right_x[np]) {
                m.right_x[np] = s.x[v];
                m.right_z[np] = s.y[v];
            }
        }
    }
    m.aux[np] = aux;
    m.area[np] = area;
    m.gam[np] = ml.below[e] == 1 ? ml.gsub[e] : ml.g[e];
    m.area_gam[np] = area * m.gam[np];
    m.sum_area_gam += m.area_gam[np];
    average_polygon_vertices(s.x.data(), s.y.data(), n, &m.cx[np], &m.cz[np]);
    m.npoly = np + 1;
}

}  // namespace

double conv_embankment(int i, int k, double x_e, double y_e, double ray_angle, int c, double *x_end) {
    check_input_count(embank_outline.count, 0, 16, sj("条件設定ファイル (VOKJKN.CAL)"), sj("盛土形状の点数"));
    const CheckPoint &p = check_points[i];
    double x0 = p.ep_x[0];
    double y0 = p.ep_y[0];
    // Every conversion starts from an empty record: the weight sum in
    // particular must not carry the previous pass's or case's embankment.
    MrdConv &m = mrd_conv[i][k][1];
    m = MrdConv{};
    m.width = x_e - x0;

    double rx = x_e + 100.0 * std::cos(ray_angle);
    double ry = y_e + 100.0 * std::sin(ray_angle);
    Outline l;
    double hx = 0.0, hy = 0.0;
    bool hit = walk_outline(x0, y0, x_e, y_e, rx, ry, &l, &hx, &hy);
    if (l.x.empty()) {
        m.ray_x = x_e;
        m.ray_z = y_e;
    } else {
        l.add(x_e, y_e);
        if (hit) {
            m.ray_x = hx;
            m.ray_z = hy;
        } else {
            m.ray_x = embank_outline.x[embank_outline.count - 1];
            m.ray_z = embank_outline.y[embank_outline.count - 1];
        }
    }

    sum_zone_pieces(x0, m.ray_x, c, &m);

    const MrdLayers &ml = mrd_layers[i];
    if (!l.x.empty()) {
        for (int b = 0; b + 1 < ml.n; b++) l = cut_at_level(l, ml.bottom[b]);
        for (int e = 0; e < ml.n; e++) add_band_polygon(i, k, l, ml, e, m);
    }
    // A failure line that reaches the top level at or in front of the
    // wall-back top cuts out no width to spread a load over.
    m.w = m.width >= 0.0001 ? (m.sum_area_gam + m.sum_qb) / m.width : 0.0;
    *x_end = m.ray_x;
    return m.w;
}
