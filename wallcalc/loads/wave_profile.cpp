// The wave of a wave-receding case: its wavelength by the dispersion relation,
// standing (Sainflou trough) or breaking form, and the profile of the negative
// wave pressure down the wall front, cut at the "SETHATLV.DAT" level and split
// at every check plane, with the uplift intensity at the plane. Results go to
// hat_wave and ha for the negative wave pressure step and its drawings.
#include "wallcalc/loads/wave_profile.h"

#include <cmath>
#include <cstdio>

#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/rounding.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/switch_files.h"
#include "wallcalc/loads/water_pressure_records.h"

namespace {

const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;

// The profile of the case from the top of the wall face down to the wall
// bottom (or the cut level), before it is split per check plane.
HatPlane case_profile;

double round3(double v) { return round_to_unit(v, 0.001, 0); }

// Stops the run on wave data that give no wave, naming the tide level.
[[noreturn]] void stop_on_wave_data(const char *what) {
    int w = wave_tide_index;
    char text[768];
    snprintf(text, sizeof text, sj("引き波時 %s (潮位 %+.3fm) の波浪条件が不正です。\n%s"),
             cut_cp932(wave_conditions.tide_name[w], 15).c_str(), wave_conditions.tide_level[w], what);
    fatal_error(text);
}

void add_segment(int kind, double top, double p_top, double bottom, double p_bottom) {
    HatPlane &pr = case_profile;
    int k = pr.n;
    pr.kind[k] = kind;
    pr.z[k][0] = top;
    pr.z[k][1] = bottom;
    pr.p[k][0] = p_top;
    pr.p[k][1] = p_bottom;
    pr.n = k + 1;
}

// Standing wave: 0 at the still water level S, p1 at the trough level
// Zt = S - (H - delta0), then along the line from p1 at Zt to p2 at the sea
// bed down to the wall bottom Zb. A crown below S starts the face lower.
void build_standing_profile(double s, double crown, double bottom, bool crown_above) {
    HatWave &hw = hat_wave;
    int w = wave_tide_index;
    double gw = water_unit_weight;
    double h = hw.height;
    double x = kTwoPi * hw.depth_h / hw.length;
    hw.delta0 = round3(kPi * h * h / hw.length / std::tanh(x));
    hw.p_bed = round3(gw * h / std::cosh(x));
    hw.p_trough = round3((h - hw.delta0) * gw);
    hw.pu = gw * h / std::cosh(kTwoPi * (s - bottom) / hw.length);
    double trough = h - hw.delta0;
    if (trough < 0.0) {
        char what[256];
        snprintf(what, sizeof what, sj("重複波の波谷が静水面より上になります (δ0 = %.3fm ＞ H = %.3fm)。波高と周期を確認してください。"),
                 hw.delta0, h);
        stop_on_wave_data(what);
    }
    double zt = s - trough;
    // A wall whose face does not reach below S (its bottom at or above S, or
    // its crown not above its bottom) meets no negative pressure.
    if (!(bottom < s && crown > bottom)) return;
    if (bottom > zt) {
        // The wall bottom lies above the trough: the face meets only the line
        // from S to the trough, down to the bottom. Taking both segments as
        // they stand would run the first below the bottom and turn the second
        // upside down.
        double pb = round3((s - bottom) * hw.p_trough / trough);
        if (crown_above) {
            add_segment(3, s, 0.0, bottom, pb);
        } else {
            add_segment(3, crown, round3((s - crown) * hw.p_trough / trough), bottom, pb);
        }
        return;
    }
    // With h > 0 the sea bed lies below the trough by about h / 2 at least
    // (delta0 >= H^2 / 2h); only a depth of a millimetre, with delta0 rounded
    // away, can bring the two together and leave the line without a length.
    double bed = wave_conditions.bed_level_h[w];
    if (!(bed < zt)) {
        char what[256];
        snprintf(what, sizeof what, sj("重複波の波谷 (%+.3fm) が海底面 (%+.3fm) に届きます。水深と波高を確認してください。"), zt, bed);
        stop_on_wave_data(what);
    }
    double pb = round3(hw.p_trough + (bottom - zt) * (hw.p_bed - hw.p_trough) / (bed - zt));
    if (crown_above) {
        add_segment(3, s, 0.0, zt, hw.p_trough);
        add_segment(3, zt, hw.p_trough, bottom, pb);
    } else if (crown <= zt) {
        // The crown takes the trough intensity itself, not a value on the line below.
        add_segment(3, crown, hw.p_trough, bottom, pb);
    } else {
        add_segment(3, crown, round3((s - crown) * hw.p_trough / trough), zt, hw.p_trough);
        add_segment(3, zt, hw.p_trough, bottom, pb);
    }
}

// Breaking wave: 0 at S growing to 0.5 gw H at H/2 below S, constant below.
void build_breaking_profile(double s, double crown, double bottom, bool crown_above) {
    HatWave &hw = hat_wave;
    double pb = round3(0.5 * water_unit_weight * hw.height);
    hw.p_break = pb;
    hw.pu = pb;
    double hb = round3(0.5 * hw.height);
    double db = s - bottom;
    if (!(bottom < s && crown > bottom)) return;
    if (db >= hb) {
        double zl = s - hb;
        if (crown_above) {
            add_segment(3, s, 0.0, zl, pb);
            add_segment(4, zl, pb, bottom, pb);
        } else if (crown <= zl) {
            add_segment(4, crown, pb, bottom, pb);
        } else {
            add_segment(3, crown, round3((s - crown) * pb / hb), zl, pb);
            add_segment(4, zl, pb, bottom, pb);
        }
        return;
    }
    double p_bottom = round3(pb / hb * db);
    if (crown_above) {
        add_segment(3, s, 0.0, bottom, p_bottom);
    } else {
        add_segment(3, crown, round3(pb / hb * (s - crown)), bottom, p_bottom);
    }
}

// Ends the profile at the level v when v lies within a segment.
void cut_profile(double v) {
    HatPlane &pr = case_profile;
    for (int k = 0; k < pr.n; k++) {
        if (pr.z[k][0] > v && pr.z[k][1] <= v) {
            pr.p[k][1] = round3(pr.p[k][0] + (v - pr.z[k][0]) * (pr.p[k][1] - pr.p[k][0]) / (pr.z[k][1] - pr.z[k][0]));
            pr.z[k][1] = v;
            pr.n = k + 1;
            return;
        }
    }
}

// The profile intensity at the check plane: the bottom of the last segment
// above it. A plane at the top of the profile takes the top intensity, a plane
// above it none (there is no segment n_above - 1 to read).
double intensity_at_plane(const HatPlane &h, double y) {
    if (h.n_above > 0) return h.p[h.n_above - 1][1];
    if (h.n > 0 && std::fabs(y - h.z[0][0]) < 0.0001) return h.p[0][0];
    return 0.0;
}

void copy_segment(HatPlane &h, int from, int to) {
    h.kind[to] = h.kind[from];
    for (int e = 0; e < 2; e++) {
        h.z[to][e] = h.z[from][e];
        h.p[to][e] = h.p[from][e];
        h.f[to][e] = h.f[from][e];
    }
}

}  // namespace

double calc_wave_length(double t, double h) {
    if (!(t > 0.0) || !(h > 0.0) || !std::isfinite(t) || !std::isfinite(h)) return -1.0;
    double l0 = 9.8 * t * t / kTwoPi;
    double l = l0;
    double e = 1.0;
    int steps = 0;
    while (e > 0.000001) {
        if (steps == kWaveLengthSteps) return -1.0;
        double x = kTwoPi * h / l;
        double c = std::cosh(x);
        double f = l / l0 - std::tanh(x);
        double d = x / (c * c * l) + 1.0 / l0;
        double next = l - f / d;
        e = std::fabs((f / d) / next);
        l = next;
        steps++;
    }
    if (std::isnan(e) || !std::isfinite(l) || !(l > 0.0)) return -1.0;
    return l;
}

int calc_hat_wave(void) {
    int w = wave_tide_index;
    const WaveConditions &wc = wave_conditions;
    HatWave &hw = hat_wave;
    double s = wc.tide_level[w];
    char what[256];
    hw.depth_d = s - wc.bed_level_d[w];
    hw.depth_h = s - wc.bed_level_h[w];
    hw.period = wc.period[w];
    hw.height = wc.wave_height[w];
    if (!(hw.height >= 0.0) || !std::isfinite(hw.height)) {
        snprintf(what, sizeof what, sj("設計波高 H = %.3fm が負です。"), hw.height);
        stop_on_wave_data(what);
    }
    double length;
    if (wc.wavelength_given[w] == 0) {
        if (!(hw.period > 0.0) || !std::isfinite(hw.period)) {
            snprintf(what, sizeof what, sj("周期 T = %.3fs が正でないため波長を計算できません。周期を確認してください。"), hw.period);
            stop_on_wave_data(what);
        }
        if (!(hw.depth_h > 0.0) || !std::isfinite(hw.depth_h)) {
            snprintf(what, sizeof what, sj("水深 h = %.3fm が正でないため波長を計算できません。海底面の標高を確認してください。"),
                     hw.depth_h);
            stop_on_wave_data(what);
        }
        length = calc_wave_length(hw.period, hw.depth_h);
        if (!(length > 0.0)) {
            snprintf(what, sizeof what, sj("波長が %d 回の反復で収束しません。周期と水深を確認してください。"), kWaveLengthSteps);
            stop_on_wave_data(what);
        }
    } else {
        length = wc.wavelength[w];
        if (!std::isfinite(length)) length = -1.0;
    }
    // Every wave formula divides by the wavelength.
    if (!(length > 0.0) || !(round3(length) > 0.0)) {
        snprintf(what, sizeof what, sj("波長 L = %.3fm が正でありません。正の波長を指定してください。"), length);
        stop_on_wave_data(what);
    }
    hw.length = round3(length);
    if (wc.formula == 0) {
        hw.state = 1;
    } else if (std::fabs(hw.depth_d - 2.0 * hw.height) >= 0.0001 && hw.depth_d > 2.0 * hw.height) {
        hw.state = 0;
    } else {
        hw.state = 1;
    }
    // The standing-wave formulas take the depth h even with a given wavelength.
    if (hw.state == 0 && !(hw.depth_h > 0.0)) {
        snprintf(what, sizeof what, sj("水深 h = %.3fm が正でないため重複波の波圧を計算できません。海底面の標高を確認してください。"),
                 hw.depth_h);
        stop_on_wave_data(what);
    }
    return 0;
}

int calc_hat_profile(void) {
    double s = wave_conditions.tide_level[wave_tide_index];
    double crown = wall_crown_y;
    double bottom = wall_bottom_y;
    bool crown_above = std::fabs(crown - s) < 0.0001 || crown > s;
    case_profile = HatPlane{};
    if (hat_wave.state == 0) {
        build_standing_profile(s, crown, bottom, crown_above);
    } else {
        build_breaking_profile(s, crown, bottom, crown_above);
    }
    if (sethatlv_flag == 1) cut_profile(sethatlv_value);

    for (int i = 0; i < check_point_count; i++) {
        HatPlane &h = ha[i];
        double y = check_points[i].y;
        h = HatPlane{};
        if (y >= s) continue;
        h.n = case_profile.n;
        for (int k = 0; k < case_profile.n; k++) {
            h.kind[k] = case_profile.kind[k];
            for (int e = 0; e < 2; e++) {
                h.z[k][e] = case_profile.z[k][e];
                h.p[k][e] = case_profile.p[k][e];
            }
        }
        split_hat_profile(i);
        double pu;
        switch (wave_uplift_mode) {
            case 0: pu = std::fabs(y - bottom) < 0.0001 ? hat_wave.pu : intensity_at_plane(h, y); break;
            case 1: pu = hat_wave.pu; break;
            default: pu = intensity_at_plane(h, y); break;
        }
        h.pu = round3(pu);
    }
    return 0;
}

int split_hat_profile(int i) {
    HatPlane &h = ha[i];
    double y = check_points[i].y;
    h.n_above = 0;
    for (int k = 0; k < h.n; k++) {
        if (std::fabs(y - h.z[k][0]) < 0.0001) {
            h.n_above = k;
            continue;
        }
        if (std::fabs(y - h.z[k][1]) < 0.0001) {
            h.n_above = k + 1;
            continue;
        }
        if (h.z[k][0] > y && y > h.z[k][1] && h.n < 8) {
            for (int j = h.n - 1; j > k; j--) copy_segment(h, j, j + 1);
            double top = h.z[k][0], p_top = h.p[k][0];
            double p_at = round3(p_top + (h.p[k][1] - p_top) / (h.z[k][1] - top) * (y - top));
            h.kind[k + 1] = h.kind[k];
            h.z[k + 1][0] = y;
            h.z[k + 1][1] = h.z[k][1];
            h.p[k + 1][0] = p_at;
            h.p[k + 1][1] = h.p[k][1];
            h.z[k][1] = y;
            h.p[k][1] = p_at;
            h.n++;
            h.n_above = k + 1;
            return 0;
        }
    }
    if (h.n > 0 && y < h.z[h.n - 1][1]) h.n_above = h.n;
    return 0;
}
