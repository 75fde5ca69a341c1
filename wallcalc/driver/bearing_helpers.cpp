// The helpers the bearing steps share: the variant's totals at the wall
// bottom, the spread angles through the mound, the split of a layer at the
// residual water level, the tie rule of the verdicts and the section letters.
#include <cmath>

#include "common/condition_record.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/bearing_steps.h"
#include "wallcalc/driver/plane_work.h"

VariantLoads variant_loads(int point, int v) {
    const ForceSummary &s = g[point];
    if (v == 0) return {s.tot0_v, s.tot0_h, s.tot0_mv, s.tot0_mh};
    return {s.tot_v, s.tot_h, s.tot_mv, s.tot_mh};
}

SpreadAngles spread_angles(const BearingWork *area) {
    SpreadAngles a;
    a.hidden = area->reaction_case == 2 && ecc_spread_mode == 1;
    if (a.hidden) {
        a.front = 0.0;
        a.front_deg = 0.0;
    } else {
        a.front = area->theta * kPi / 180.0;
        a.front_deg = area->theta;
    }
    if (rear_spread_mode == 1) {
        a.rear = 0.0;
        a.rear_deg = 0.0;
    } else {
        a.rear = a.front;
        a.rear_deg = a.front_deg;
    }
    a.t = std::tan(kPi6 + a.front) + std::tan(kPi6 - a.rear);
    return a;
}

WaterSplit split_water(double z_top, double depth, double rwl) {
    WaterSplit w;
    if (z_top < rwl) {
        w = {WATER_BELOW, 0.0, depth};
    } else if (z_top - depth > rwl) {
        w = {WATER_ABOVE, depth, 0.0};
    } else {
        double hw = z_top - rwl;
        w = {WATER_SPLIT, hw, depth - hw};
    }
    return w;
}

bool within_limit(double value, double limit) { return value <= limit + 1e-9; }

const char *section_letter(int s) {
    static const char *const letters[5] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
    return sj(letters[s]);
}

void copy_cohesive_depths(int s) {
    GroundSection &gs = ground_sections[s];
    if (gs.ground_type != 3) return;
    gs.ds[0] = gs.dn[0];
    gs.ds[1] = gs.dn[1];
}

void write_verdict(FILE *report, int field, bool ok) {
    fprintf(report, "%02d  %s\n", field, ok ? sj("≦") : sj("＞"));
    fprintf(report, "%02d  %s\n", field + 1, ok ? "OK" : "OUT");
}
