// Residual water pressure of one check point: the hydrostatic difference
// between R.W.L. behind the wall and the front water level, acting on the wall
// back above the check plane, split into triangles and rectangles with their
// forces and moments about the plane. Results go to zsu (read by the force
// summary drawing) and to the pw/mpw pair of ForceSummary.
#include "wallcalc/loads/residual_water.h"

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/loads/earth_pressure_sections.h"

namespace {

double r3(double v) { return round_to_unit(v, 0.001, 0); }

void add_segment(ZsuPlane &z, int kind, double top, double bottom, double p_top, double p_bottom) {
    int s = z.nseg++;
    z.seg_kind[s] = kind;
    z.seg_ztop[s] = top;
    z.seg_zbot[s] = bottom;
    z.seg_h[s] = top - bottom;
    z.seg_ptop[s] = r3(p_top);
    z.seg_pbot[s] = r3(p_bottom);
}

// kind 0 triangle (half of p x h), 1 rectangle; arm above the check plane.
void add_part(ZsuPlane &z, ForceSummary &s, int kind, double p, double h, double arm) {
    int k = z.npart++;
    z.part_kind[k] = kind;
    z.part_p[k] = r3(p);
    z.part_h[k] = h;
    z.part_f[k] = kind == 0 ? r3(0.5 * h * z.part_p[k]) : r3(h * z.part_p[k]);
    z.part_arm[k] = r3(arm);
    z.part_m[k] = r3(z.part_f[k] * z.part_arm[k]);
    s.pw += z.part_f[k];
    s.mpw += z.part_m[k];
}

}  // namespace

double front_water_level(void) {
    if (wave_mode == 1 && (wave_rwl_rule == 0 || wave_rwl_rule == 1)) return wave_conditions.tide_level[wave_tide_index];
    return water_levels[1];
}

int calc_zsu(int a, FILE *f) {
    const CheckPoint &cp = check_points[a];
    ZsuPlane &z = zsu[a];
    ForceSummary &s = g[a];
    z = ZsuPlane{};
    s.pw = s.mpw = 0.0;
    double r = water_levels[2];
    double fl = front_water_level();
    double t = wall_crown_y;
    double y = cp.y;
    // A check point without action points has no lowest one: the pressure
    // then reaches down to its check plane.
    double b = rwp_bottom_mode != 0 && cp.ep_count >= 1 ? cp.ep_y[cp.ep_count - 1] : y;
    double gw = water_unit_weight;
    bool acts = true;
    if (r <= t) {
        if (b >= r) {
            acts = false;
        } else if (fl <= b) {
            double h = r - b;
            add_part(z, s, 0, gw * h, h, (b - y) + h / 3.0);
            add_segment(z, 0, r, b, 0.0, gw * h);
        } else {
            add_part(z, s, 0, gw * (r - fl), r - fl, (b - y) + (r - fl) / 3.0 + (fl - b));
            add_part(z, s, 1, gw * (r - fl), fl - b, (b - y) + (fl - b) / 2.0);
            add_segment(z, 0, r, fl, 0.0, gw * (r - fl));
            add_segment(z, 1, fl, b, gw * (r - fl), gw * (r - fl));
        }
    } else if (fl <= t) {
        if (b >= t) {
            acts = false;
        } else if (fl <= b) {
            double h = t - b;
            add_part(z, s, 0, gw * (r - t), h, (b - y) + 2.0 * h / 3.0);
            add_part(z, s, 0, gw * (r - b), h, (b - y) + h / 3.0);
            add_segment(z, 2, t, b, gw * (r - t), gw * (r - b));
        } else {
            add_part(z, s, 0, gw * (r - t), t - fl, (b - y) + 2.0 * (t - fl) / 3.0 + (fl - b));
            add_part(z, s, 0, gw * (r - fl), t - fl, (b - y) + (t - fl) / 3.0 + (fl - b));
            add_part(z, s, 1, gw * (r - fl), fl - b, (b - y) + (fl - b) / 2.0);
            add_segment(z, 2, t, fl, gw * (r - t), gw * (r - fl));
            add_segment(z, 1, fl, b, gw * (r - fl), gw * (r - fl));
        }
    } else {
        if (b >= t) {
            acts = false;
        } else {
            double h = t - b;
            add_part(z, s, 1, gw * (r - fl), h, (b - y) + h / 2.0);
            add_segment(z, 1, t, b, gw * (r - fl), gw * (r - fl));
        }
    }

    if (!acts) {
        z.state = 2;
        pdt_place(f, 0, sj("3行.PFM"));
        write_point_label(f, 2, a, sj("  この検討面で残留水圧は作用しない"));
        return 0;
    }
    z.state = 3;
    pdt_reserve(f, z.npart + 6);
    pdt_place(f, 0, sj("3行.PFM"));
    write_point_label(f, 2, a, "");
    pdt_place(f, 0, "VOK_ZSU1.PFM");
    for (int k = 0; k < z.npart; k++) {
        pdt_place(f, 0, "VOK_ZSU2.PFM");
        pdt_field(f, 1, "%d", k + 1);
        pdt_field(f, 2, z.part_kind[k] == 0 ? sj("1/2×%7.3f×%7.3f") : sj("     %7.3f×%7.3f"), z.part_p[k], z.part_h[k]);
        pdt_field(f, 3, "%8.3f", z.part_f[k]);
        pdt_field(f, 4, "%8.3f", z.part_arm[k]);
        pdt_field(f, 5, "%8.3f", z.part_m[k]);
    }
    pdt_place(f, 0, "VOK_ZSU3.PFM");
    pdt_field(f, 1, "%8.3f", s.pw);
    pdt_field(f, 2, "%8.3f", s.mpw);
    return 0;
}
