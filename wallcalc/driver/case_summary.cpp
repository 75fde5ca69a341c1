// The values the result summaries share: the wall bottom, the wall-back
// layers they list, and the layers of each ground section whose bearing
// capacity a case checked.
#include "wallcalc/driver/case_summary.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_setup.h"

std::string format_text(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    // The summaries print what the cases computed: a value that is not a
    // number, or too large for its column, is a fault upstream, never a result.
    double bad = 0.0;
    if (!printed_values_are_sane(format, ap, &bad)) {
        std::string text = std::string(sj("結果一覧に出力できない値が計算されました。処理を中止します。")) + "\n" +
                           format + " : " + std::to_string(bad);
        fatal_error(text.c_str());
    }
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    vsnprintf(&out[0], out.size(), format, ap);
    va_end(ap);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

int summary_last_point(void) { return check_point_count >= 1 && check_point_count <= 15 ? check_point_count - 1 : -1; }

double summary_last_plane(void) {
    int last = summary_last_point();
    return last >= 0 ? check_points[last].y : 0.0;
}

std::vector<int> summary_backfill_layers(void) {
    std::vector<int> layers;
    int last = summary_last_point();
    if (last < 0) return layers;
    const CheckPoint &p = saved_check_points[last];
    int points = p.ep_count < 0 ? 0 : (p.ep_count > 16 ? 16 : p.ep_count);
    for (int j = 0; j + 1 < points; j++) {
        if (!(std::fabs(p.ep_y[j] - p.ep_y[j + 1]) < 0.0001)) layers.push_back(j);
    }
    return layers;
}

int bearing_parts(const CaseResult &r, int a, int s, BearingPart parts[2]) {
    const GroundSection &g = ground_sections[s];
    double y = summary_last_plane();
    int type = g.ground_type;
    int n = 0;
    if (type == 1 || type == 2 || type == 4) {
        parts[n++] = {0, y - g.ds[0], r.method[a][s] != 0 ? 1 : 0, r.l1[a][s], r.l2[a][s], r.qg[a][s],
                      r.b1[a][s], r.p11[a][s], r.p21[a][s], r.qa1[a][s]};
    }
    if (type == 2 || type == 3 || type == 4) {
        double level = type == 3 ? y - g.dn[0] : y - g.ds[0] - g.dn[0];
        parts[n++] = {type == 4 ? 2 : 1, level, r.method[a][s] != 0 ? 1 : 0, r.l1[a][s], r.l2[a][s], r.qg[a][s],
                      r.b2[a][s], r.p12[a][s], r.p22[a][s], r.qa2[a][s]};
    }
    if (type == 5) {
        // SCP-improved ground spreads the reaction as the first layer and keeps
        // its capacity in the second-layer slot.
        parts[n++] = {2, y - g.ds[0], 0, 0.0, 0.0, 0.0, r.b1[a][s], r.p11[a][s], r.p21[a][s], r.qa2[a][s]};
    }
    return n;
}
