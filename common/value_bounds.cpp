// Ranges of the input numbers by kind of field. The limits of measures lie far
// beyond any real harbour wall (a length of 100 km, a force of 10^7 kN/m, a
// unit weight of 1000 kN/m3, several times the densest material) yet low enough
// that no product or sum of the calculation can overflow or print as a field
// of dozens of digits. A unit weight, an embedment depth or a shoulder width
// below zero exists in no ground: it would turn a load spread into a division
// by zero. The soil's own constants have the ranges of their meaning: an angle
// of internal friction lies from 0 (a cohesive soil) up to below 90 degrees,
// where its tangent ends; a wall friction angle, a ground slope and a wall
// inclination lie strictly between -90 and 90 (negative: the wall settles
// with the soil, the ground falls, the back leans forward); cohesion, its
// growth with depth, safety factors, bearing, shape and friction coefficients
// and N values are never negative, a seismic coefficient is below 1 (the whole
// weight sideways) and a replacement ratio a share of the area.
#include "common/value_bounds.h"

#include <cmath>
#include <cstdio>

#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

struct KindRange {
    const char *name;  // CP932 after sj(); one that ends in a symbol keeps the
                       // blank that sets it off from the words after it
    double low, high;
    bool low_open, high_open;  // the limit itself lies outside
    const char *range;         // the range as the message shows it
};

const KindRange &range_of(ValueKind kind) {
    static const KindRange ranges[] = {
        {"長さ・高さ・圧力・係数", -1.0e5, 1.0e5, false, false, "範囲 -100000 ～ 100000"},
        {"力・モーメント", -1.0e7, 1.0e7, false, false, "範囲 -10000000 ～ 10000000"},
        {"単位体積重量", 0.0, 1000.0, false, false, "範囲 0 ～ 1000"},
        {"根入れ深さ・法肩幅", 0.0, 1.0e5, false, false, "範囲 0 ～ 100000"},
        {"内部摩擦角 φ ", 0.0, 90.0, false, true, "0 以上 90 未満"},
        {"壁面摩擦角 δ ", -90.0, 90.0, true, true, "-90 より大きく 90 未満"},
        {"地表面の傾斜角 β ", -90.0, 90.0, true, true, "-90 より大きく 90 未満"},
        {"壁背面の傾斜角 α ", -90.0, 90.0, true, true, "-90 より大きく 90 未満"},
        {"粘着力 c ", 0.0, 1.0e5, false, false, "0 以上 100000 以下"},
        {"粘着力増加係数 k ", 0.0, 1.0e5, false, false, "0 以上 100000 以下"},
        {"震度", 0.0, 1.0, false, true, "0 以上 1 未満"},
        {"置換率", 0.0, 1.0, false, false, "0 以上 1 以下"},
        {"安全率・係数・N 値・許容端趾圧", 0.0, 1.0e5, false, false, "0 以上 100000 以下"},
    };
    return ranges[kind];
}

}  // namespace

bool value_is_plausible(double value, ValueKind kind) {
    const KindRange &r = range_of(kind);
    // Every comparison with a NaN is false.
    return (r.low_open ? value > r.low : value >= r.low) && (r.high_open ? value < r.high : value <= r.high);
}

void check_input_value(double value, ValueKind kind, const char *file, int line, int position) {
    if (value_is_plausible(value, kind)) return;
    const KindRange &r = range_of(kind);
    char place[64] = "";
    if (position > 0) snprintf(place, sizeof place, sj("の %d 番目"), position);
    char text[640];
    snprintf(text, sizeof text, sj("%s の %d 行目%sの値 %.6g は%sとしてありえない値です（%s）。"), file, line, place,
             value, sj(r.name), sj(r.range));
    fatal_error(text);
}

void check_input_within(double value, double low, double high, const char *what, const char *reach,
                        const char *file, int line) {
    if (value >= low - 0.0001 && value <= high + 0.0001) return;
    char text[640];
    snprintf(text, sizeof text, sj("%s の %d 行目の値 %.6g は%sとしてありえない値です（%s %+.3f ～ %+.3f m）。"), file,
             line, value, what, reach, low, high);
    fatal_error(text);
}
