// Coefficient, intensity and force sections of the earth-pressure report of one
// check point. The intensity writer stores p at both ends of every layer; the
// force writers split each layer's trapezoid into the triangles of its top and
// bottom intensity and leave the earth-pressure pairs of ForceSummary, which
// the stability and bearing checks read.
#include "wallcalc/loads/earth_pressure_sections.h"

#include <cmath>
#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/earth_coefficient.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

// Values are rounded to the three decimals the report prints before they are used again, so
// products and sums can be followed from the printed figures.
double r3(double v) { return round_to_unit(v, 0.001, 0); }

// Layer i lies between action points i and i + 1, so ep_count points give ep_count - 1 layers.
// With no or one point the loop does not run and the result is 0, on which the section writers
// return -1.
int counting_layers(const CheckPoint &p) {
    int n = 0;
    for (int i = 0; i < p.ep_count - 1; i++) n += layer_counts(p, i) ? 1 : 0;
    return n;
}

// Intensities arrive rounded to 0.001, so this limit only separates zero from non-zero. A negative
// intensity counts as well.
bool has_intensity(double p) { return std::fabs(p) >= 0.0001; }

// The ends of the counting layers whose intensity differs from zero: each is
// the full end of one pressure triangle.
int count_triangles(int a) {
    const CheckPoint &p = check_points[a];
    int m = 0;
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        // Reads the intensities calc_dkk stored, so that step must have run for this point. A
        // layer with p = 0 at its top and 12.5 at its bottom adds one triangle, a full trapezoid
        // two.
        for (int j = 0; j < 2; j++) m += has_intensity(d[a].p[i][j]) ? 1 : 0;
    }
    return m;
}

// Degrees, picked by seismic_index, so the same layer can have another friction in the seismic
// case.
double wall_friction(const CheckPoint &p, int i) { return p.backfill.delta[i][seismic_index]; }

// Elevation of a triangle's centroid above the check plane: one third of the
// layer below its top for the top triangle, two thirds for the bottom one.
double triangle_arm(int a, int i, int j) {
    const CheckPoint &p = check_points[a];
    // For a layer from 3.0 down to 0.0 over a check plane at -1.0, the top triangle (j = 0) gives
    // 3.0 - 1.0 + 1.0 = 3.0 and the bottom one (j = 1) 3.0 - 2.0 + 1.0 = 2.0.
    return r3(p.ep_y[i] - (j + 1) * (p.ep_y[i] - p.ep_y[i + 1]) / 3.0 - p.y);
}

// The first check point's component sections start on the page of the
// section before them and reserve one row less.
void component_head(FILE *f, int a, int m) {
    pdt_reserve(f, a == 0 ? m + 5 : m + 6);
    pdt_place(f, 0, a == 0 ? sj("2行Z.PFM") : sj("3行Z.PFM"));
    write_point_label(f, 0, a, "");
}

// The rows of one layer's triangles in a component section, each number,
// force, factor, component, arm and moment.
void write_component_rows(FILE *f, const double rows[2][6], int n) {
    // The first triangle fills fields 1 to 6, the second 7 to 12. Callers skip layers without a
    // triangle, so n is 1 or 2 here.
    pdt_place(f, 0, n == 2 ? "VOK_DHV2.PFM" : "VOK_DHV3.PFM");
    for (int r = 0; r < n; r++) {
        pdt_field(f, 6 * r + 1, "%d", static_cast<int>(rows[r][0]));
        for (int v = 1; v < 6; v++) pdt_field(f, 6 * r + 1 + v, "%9.3f", rows[r][v]);
    }
}

void write_component_total(FILE *f, double force, double moment) {
    pdt_place(f, 0, "VOK_DHV4.PFM");
    pdt_field(f, 1, "%8.3f", force);
    pdt_field(f, 2, "%9.3f", moment);
}

}  // namespace

void write_point_label(FILE *f, int field, int a, const char *note) {
    pdt_field(f, field, "  %s%s", point_plane_label(a).c_str(), note);
}

int write_dks_normal(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    int n = counting_layers(p);
    // -1 tells the caller that nothing was written for this point; the test has to stay ahead of
    // the first output call.
    if (n == 0) return -1;
    pdt_reserve(f, n + 5);
    pdt_place(f, 0, sj("3行.PFM"));
    write_point_label(f, 2, a, "");
    pdt_place(f, 0, "VOK_DKS2.PFM");
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        pdt_place(f, 0, "VOK_DKS3.PFM");
        pdt_field(f, 1, "%7.3f%s%7.3f", p.ep_y[i], sj("～"), p.ep_y[i + 1]);
        pdt_field(f, 2, "%5.1f", p.backfill.beta);
        pdt_field(f, 3, "%5.1f", p.backfill.phi[i]);
        pdt_field(f, 4, "%5.1f", wall_friction(p, i));
        pdt_field(f, 5, "%5.1f", d[a].psi[i]);
        // Only the coefficient at the layer top is printed; the value at the bottom, ka[i][1], is
        // not looked at in this section.
        pdt_field(f, 6, "%6.4f", d[a].ka[i][0]);
    }
    return 0;
}

int write_dks_seismic(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    const DkPlane &dk = d[a];
    // A layer takes two rows when its coefficient or seismic angle differs between top and bottom.
    // The same test sizes the reserved space and picks the form, so both loops must keep using it.
    auto varies = [&](int i) {
        return std::fabs(dk.ka[i][0] - dk.ka[i][1]) >= 0.00001 || std::fabs(dk.theta[i][0] - dk.theta[i][1]) >= 0.00001;
    };
    int n = 0;
    for (int i = 0; i < p.ep_count - 1; i++) {
        // Three counting layers of which one varies give n = 4.
        if (layer_counts(p, i)) n += varies(i) ? 2 : 1;
    }
    if (n == 0) return -1;
    pdt_reserve(f, n + 5);
    pdt_place(f, 0, sj("3行.PFM"));
    write_point_label(f, 2, a, "");
    pdt_place(f, 0, "VOK_DKS4.PFM");
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        bool two = varies(i);
        pdt_place(f, 0, two ? "VOK_DKS6.PFM" : "VOK_DKS5.PFM");
        if (two) {
            // The two-row form splits the range: the top elevation stands here, the bottom one in
            // field 9 of the second row.
            pdt_field(f, 1, "%7.3f%s", p.ep_y[i], sj("～"));
        } else {
            pdt_field(f, 1, "%7.3f%s%7.3f", p.ep_y[i], sj("～"), p.ep_y[i + 1]);
        }
        pdt_field(f, 2, "%5.1f", p.backfill.beta);
        pdt_field(f, 3, "%5.1f", p.backfill.phi[i]);
        pdt_field(f, 4, "%5.1f", wall_friction(p, i));
        pdt_field(f, 5, "%5.1f", dk.psi[i]);
        pdt_field(f, 6, "%6.2f", dk.kh[i][0]);
        pdt_field(f, 7, "%6.2f", dk.theta[i][0]);
        pdt_field(f, 8, "%6.4f", dk.ka[i][0]);
        if (two) {
            pdt_field(f, 9, "%7.3f", p.ep_y[i + 1]);
            pdt_field(f, 10, "%6.2f", dk.kh[i][1]);
            pdt_field(f, 11, "%6.2f", dk.theta[i][1]);
            pdt_field(f, 12, "%6.4f", dk.ka[i][1]);
        }
    }
    return 0;
}

// Computes p at both ends of each counting layer as (weight above + converted surcharge) *
// coefficient, printing the terms as it goes. It needs gh, w, psi and ka of the point filled
// beforehand, and must itself run before the force sections, which read p.
int calc_dkk(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    DkPlane &dk = d[a];
    int n = counting_layers(p);
    if (n == 0) return -1;
    pdt_reserve(f, 2 * n + 5);
    pdt_place(f, 0, sj("3行.PFM"));
    write_point_label(f, 2, a, "");
    pdt_place(f, 0, "VOK_DKK1.PFM");
    if (ep_coeff_mode == 0) {
        pdt_field(f, 0, "Ka");
    } else {
        pdt_field(f, 0, "Kacos(");
        pdt_field(f, 1, "%s", sj("δ+ψ)"));
    }
    double beta = p.backfill.beta;
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        double psi = dk.psi[i];
        double delta = wall_friction(p, i);
        pdt_place(f, 0, "VOK_DKK2.PFM");
        for (int j = 0; j < 2; j++) {
            double sum = 0.0;
            // The bound i + j leaves layer i out at its top and takes it in at its bottom: with gh
            // = 18 and 27, layer 1 gets 18 at the top and 45 at the bottom. Layers that do not
            // count still add their weight.
            for (int k = 0; k < i + j; k++) sum += dk.gh[k];
            // On level ground (beta = 0) the factor is 1. With psi = 0 and beta = 20 degrees, a
            // surcharge of 10 becomes 10 / 0.9397 = 10.642.
            double wt = r3(dk.w[i][j] * std::cos(deg_to_rad(psi)) / std::cos(deg_to_rad(psi - beta)));
            // In the other mode the cosine goes into the coefficient, so p is already the
            // horizontal part: Ka = 0.3 with psi + delta = 15 degrees gives 0.2898.
            double kk = ep_coeff_mode == 0 ? dk.ka[i][j] : round_to_unit(std::cos(deg_to_rad(psi + delta)) * dk.ka[i][j], 0.0001, 0);
            // For example, a weight of 18, a surcharge term of 10 and a coefficient of 0.3 give
            // 8.4.
            dk.p[i][j] = r3((sum + wt) * kk);
            // The thickness and weight shown at an end are those of the layer
            // that ends there: none above the first layer's top, the nearest
            // layer above with thickness at another top.
            double shown_h = 0.0, shown_gh = 0.0;
            if (j == 1) {
                shown_h = dk.h[i];
                shown_gh = dk.gh[i];
            } else if (i > 0) {
                // The search upward ends at layer 0 even if that layer is thin too, so the index
                // never goes below zero.
                int m = i - 1;
                while (m > 0 && dk.h[m] < 0.0001) m--;
                shown_h = dk.h[m];
                shown_gh = dk.gh[m];
            }
            // Top values go to fields 1 to 8, bottom values to 9 to 16.
            int b = 8 * j;
            pdt_field(f, b + 1, "%8.3f", p.ep_y[i + j]);
            pdt_field(f, b + 2, "%6.3f", shown_h);
            pdt_field(f, b + 3, "%8.3f", shown_gh);
            pdt_field(f, b + 4, "%8.3f", sum);
            pdt_field(f, b + 5, "%6.1f", psi);
            pdt_field(f, b + 6, "%9.3f", wt);
            pdt_field(f, b + 7, "%6.4f", kk);
            pdt_field(f, b + 8, "%8.3f", dk.p[i][j]);
        }
    }
    return 0;
}

// Turns the intensities of calc_dkk into triangle forces and moments about the check plane's
// level. It also fills ptri, from which both calc_dhv functions take their forces, so it has to
// run between calc_dkk and them.
int calc_dat_force(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    DkPlane &dk = d[a];
    ForceSummary &s = g[a];
    // The pair is this section's own: cleared first, also when nothing
    // follows, so that no earlier case's force stays at the point.
    s.ph = s.mph = 0.0;
    int m = count_triangles(a);
    if (m == 0) return -1;
    // With ep_coeff_mode 0 the sums are of forces along their inclined direction and no total is
    // printed; calc_dhv_horizontal clears the same pair and refills it with horizontal components.
    bool horizontal = ep_coeff_mode != 0;
    pdt_reserve(f, horizontal ? m + 6 : m + 5);
    pdt_place(f, 0, sj("3行.PFM"));
    write_point_label(f, 2, a, "");
    pdt_place(f, 0, horizontal ? "VOK_DAT4.PFM" : "VOK_DAT1.PFM");
    // Numbers run on through all layers, and zero intensities take none. The component sections
    // apply the same test, so a triangle has the same number there.
    int t = 1;
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        struct Row {
            int t;
            double p, h, force, y, m;
        } rows[2];
        int n = 0;
        for (int j = 0; j < 2; j++) {
            if (!has_intensity(dk.p[i][j])) continue;
            // The full trapezoid (p0 + p1) * h / 2 is the sum of the two triangles. An end with p
            // = 8.4 in a layer 1.5 thick gives 6.3.
            double force = r3(0.5 * dk.p[i][j] * dk.h[i]);
            // Stored only for non-zero intensities; an entry skipped here may hold an older value,
            // so readers must test p first.
            dk.ptri[i][j] = force;
            double y = triangle_arm(a, i, j);
            double mom = r3(force * y);
            s.ph += force;
            s.mph += mom;
            rows[n++] = {t++, dk.p[i][j], dk.h[i], force, y, mom};
        }
        if (n == 0) continue;
        if (horizontal) {
            pdt_place(f, 0, n == 2 ? "VOK_DAT5.PFM" : "VOK_DAT6.PFM");
        } else {
            pdt_place(f, 0, n == 2 ? "VOK_DAT2.PFM" : "VOK_DAT3.PFM");
        }
        for (int r = 0; r < n; r++) {
            pdt_field(f, 5 * r + 1, "%d", rows[r].t);
            pdt_field(f, 5 * r + 2, sj("1/2 ×%9.3f ×%9.3f"), rows[r].p, rows[r].h);
            pdt_field(f, 5 * r + 3, "%8.3f", rows[r].force);
            pdt_field(f, 5 * r + 4, "%8.3f", rows[r].y);
            pdt_field(f, 5 * r + 5, "%9.3f", rows[r].m);
        }
    }
    if (horizontal) {
        pdt_place(f, 0, "VOK_DAT7.PFM");
        pdt_field(f, 1, "%8.3f", s.ph);
        pdt_field(f, 2, "%9.3f", s.mph);
    }
    return 0;
}

int calc_dhv_horizontal(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    const DkPlane &dk = d[a];
    ForceSummary &s = g[a];
    s.ph = s.mph = 0.0;
    int m = count_triangles(a);
    if (m == 0) return -1;
    component_head(f, a, m);
    pdt_place(f, 0, "VOK_DHV1.PFM");
    int t = 1;
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        // Meant for forces along the inclined direction (mode 0): in the other mode calc_dkk has
        // already applied this cosine, and it would count twice. At 15 degrees c is 0.966, which
        // turns a force of 6.3 into 6.086.
        double c = r3(std::cos(deg_to_rad(wall_friction(p, i) + dk.psi[i])));
        double rows[2][6];
        int n = 0;
        for (int j = 0; j < 2; j++) {
            if (!has_intensity(dk.p[i][j])) continue;
            double ph = r3(c * dk.ptri[i][j]);
            double y = triangle_arm(a, i, j);
            double mom = r3(ph * y);
            s.ph += ph;
            s.mph += mom;
            double row[6] = {static_cast<double>(t++), dk.ptri[i][j], c, ph, y, mom};
            for (int v = 0; v < 6; v++) rows[n][v] = row[v];
            n++;
        }
        if (n == 0) continue;
        write_component_rows(f, rows, n);
    }
    write_component_total(f, s.ph, s.mph);
    return 0;
}

int calc_dhv_vertical(int a, FILE *f) {
    const CheckPoint &p = check_points[a];
    const DkPlane &dk = d[a];
    ForceSummary &s = g[a];
    // Cleared before the early return, so a point without pressure ends with zero vertical force
    // instead of an earlier case's.
    s.pv = s.mpv = 0.0;
    int m = count_triangles(a);
    if (m == 0) return -1;
    component_head(f, a, m);
    bool by_sin = ep_coeff_mode == 0;
    pdt_place(f, 0, by_sin ? "VOK_DHV5.PFM" : "VOK_DHV6.PFM");
    int t = 1;
    for (int i = 0; i < p.ep_count - 1; i++) {
        if (!layer_counts(p, i)) continue;
        double angle = deg_to_rad(dk.psi[i] + wall_friction(p, i));
        // The sine splits an inclined force, the tangent a force that is already horizontal. At 15
        // degrees, 6.3 * 0.259 = 1.632 and 6.086 * 0.268 = 1.631, the same force but for rounding.
        double sv = r3(by_sin ? std::sin(angle) : std::tan(angle));
        // A wall back and friction that would pull the soil upward give no
        // vertical force when the option says so.
        bool ignored = sv < 0.0 && ep_negative_sin_zero != 0;
        double rows[2][6];
        int n = 0;
        for (int j = 0; j < 2; j++) {
            // An ignored triangle still takes its number and row, with zero force, arm and moment,
            // so the numbering and the reserved row count hold.
            if (!has_intensity(dk.p[i][j])) continue;
            double pv = 0.0, x = 0.0, mom = 0.0;
            if (!ignored) {
                pv = r3(sv * dk.ptri[i][j]);
                // Horizontal arm from the check point, at the same thirds as the height: for a
                // wall back running from x = 0 to 0.6 and a check point at x = -2, it is 2.2 for
                // the top triangle and 2.4 for the bottom one.
                x = r3(p.ep_x[i] + (j + 1) * (p.ep_x[i + 1] - p.ep_x[i]) / 3.0 - p.x);
                mom = r3(pv * x);
            }
            s.pv += pv;
            s.mpv += mom;
            double row[6] = {static_cast<double>(t++), dk.ptri[i][j], sv, pv, x, mom};
            for (int v = 0; v < 6; v++) rows[n][v] = row[v];
            n++;
        }
        if (n == 0) continue;
        if (!ignored) {
            write_component_rows(f, rows, n);
        } else {
            pdt_place(f, 0, n == 2 ? "VOK_DHV7.PFM" : "VOK_DHV8.PFM");
            for (int r = 0; r < n; r++) {
                pdt_field(f, 6 * r + 1, "%d", static_cast<int>(rows[r][0]));
                pdt_field(f, 6 * r + 2, "%9.3f", rows[r][1]);
                pdt_field(f, 6 * r + 3, "%9.3f", rows[r][2]);
                // The note that the pressure is ignored stands once per layer, in the first row,
                // where the component would be; the arm and moment fields are not written.
                if (r == 0) pdt_field(f, 4, sj("%s(ψ+δ)<0のため土圧を無視する"), by_sin ? "sin" : "tan");
            }
        }
    }
    write_component_total(f, s.pv, s.mpv);
    pdt_table_end(f);
    return 0;
}
