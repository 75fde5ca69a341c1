// The design cases of a run: how many levels the continuous calculation
// steps through, and which case numbers the run computes.
#include "common/design_cases.h"

#include <cmath>
#include <cstdio>

#include "common/condition_record.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

int continuous_level_count(void) {
    double pitch = cont_calc_pitch;
    double span = water_levels[0] - water_levels[1];
    double q = std::isfinite(pitch) && pitch > 0.0 ? span / pitch : 0.0;
    if (!(pitch > 0.0) || !std::isfinite(q) || q + 2.0 > kMaxContinuousLevels) {
        char text[300];
        snprintf(text, sizeof text, sj("連続計算のピッチ (%g m) が不正です。L.W.L.～H.W.L. を %d 段以内で刻む正の値を指定してください。"),
                 pitch, kMaxContinuousLevels);
        fatal_error(text);
    }
    // A quotient of -2 or less (H.W.L. that far below L.W.L.) gives no level;
    // it is decided before the conversion to int, which a quotient of -1e10 or
    // so would overflow.
    if (q <= -2.0) return 0;
    return static_cast<int>(std::trunc(q)) + 2;
}

std::vector<int> computed_cases(void) {
    bool computed[7] = {};
    if (cont_calc_flag == 1 && continuous_level_count() >= 1) computed[0] = computed[1] = true;
    for (int k = 0; k < 4; k++) computed[k] = computed[k] || case_switches[k] == 1;
    if (wave_conditions.receding_on == 1) {
        for (int w = 0; w < 3; w++) computed[4 + w] = wave_conditions.tide_used[w] == 1;
    }
    std::vector<int> cases;
    for (int k = 0; k < 7; k++) {
        if (computed[k]) cases.push_back(k);
    }
    return cases;
}
