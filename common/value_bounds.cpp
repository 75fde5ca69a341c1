// Ranges of the input numbers by kind of field. The limits lie far beyond any
// real harbour wall (a length of 100 km, a force of 10^7 kN/m, a unit weight of
// 1000 kN/m3, several times the densest material) yet low enough that no
// product or sum of the calculation can overflow or print as a field of dozens
// of digits. A unit weight, an embedment depth or a shoulder width below zero
// exists in no ground: it would turn a load spread into a division by zero.
#include "common/value_bounds.h"

#include <cmath>
#include <cstdio>

#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

struct KindRange {
    const char *name;   // CP932 after sj()
    double low, high;
    const char *range;  // the range as the message shows it
};

const KindRange &range_of(ValueKind kind) {
    static const KindRange ranges[] = {
        {"長さ・高さ・圧力・係数", -1.0e5, 1.0e5, "-100000 ～ 100000"},
        {"力・モーメント", -1.0e7, 1.0e7, "-10000000 ～ 10000000"},
        {"単位体積重量", 0.0, 1000.0, "0 ～ 1000"},
        {"角度", -360.0, 360.0, "-360 ～ 360"},
        {"根入れ深さ・法肩幅", 0.0, 1.0e5, "0 ～ 100000"},
    };
    return ranges[kind];
}

}  // namespace

bool value_is_plausible(double value, ValueKind kind) {
    const KindRange &r = range_of(kind);
    return value >= r.low && value <= r.high;  // false for NaN
}

void check_input_value(double value, ValueKind kind, const char *file, int line) {
    if (value_is_plausible(value, kind)) return;
    const KindRange &r = range_of(kind);
    char text[512];
    snprintf(text, sizeof text, sj("%s の %d 行目の値 %.6g は%sとしてありえない値です（範囲 %s）。"), file, line,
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
