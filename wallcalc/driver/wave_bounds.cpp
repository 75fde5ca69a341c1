// Bounds that the wall sets on the wave-receding inputs. The fixed ranges of
// the input readers let any level within 100 km pass; a R.W.L. of 32767 m or a
// toe point 65 km behind the wall would be computed as given, with forces a
// million times those of the wall. Residual water stands in the backfill, so
// its level lies between the wall's bottom and its top; the negative uplift
// acts under the base of the wall above a check plane, from the front toe to
// the rear toe, so both toe points lie on that wall body's width, and on the
// wall's height.
#include "wallcalc/driver/wave_bounds.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/block_outline.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/read_condition.h"
#include "common/value_bounds.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/switch_files.h"

namespace {

// The reach of the outlines of the blocks that take part at check point i, or
// at any check point in use (i = -1); false when no block takes part.
bool wall_reach(int i, double *min_x, double *max_x, double *min_y, double *max_y) {
    *min_x = *min_y = HUGE_VAL;
    *max_x = *max_y = -HUGE_VAL;
    for (int b = 0; b < 20; b++) {
        bool part = i < 0 ? block_takes_part(b) != 0
                          : check_points[i].related_blocks[b] == 1 && block_slot_empty(b) == 0;
        if (part) widen_box_by_block(b, min_x, max_x, min_y, max_y);
    }
    return *min_x <= *max_x && *min_y <= *max_y;
}

void check_given_rwl(const std::vector<int> &cases) {
    double min_x, max_x, bottom, top;
    if (setrwl_flag != 1 || !wall_reach(-1, &min_x, &max_x, &bottom, &top)) return;
    std::string file = std::string(sj("スイッチファイル ")) + "SETRWL.DAT";
    for (int k : cases) {
        if (k < 4) continue;
        int w = k - 4;
        // The flag is line 1; the levels of tide levels 0 to 2 follow.
        check_input_within(setrwl_levels[w], bottom, top, sj("引き波時の R.W.L. "), sj("壁体の高さ"),
                           file.c_str(), 2 + w);
    }
}

// The x of a toe point sets the uplift's width and arm: it lies on the width
// of the blocks above the check plane. Its y only places the uplift on the
// drawing of the whole section: it lies within the wall's height.
void check_toe_points(void) {
    static const char *const toe_names[2] = {"前趾点", "後趾点"};
    double wall_min_x, wall_max_x, bottom, top;
    if (!wall_reach(-1, &wall_min_x, &wall_max_x, &bottom, &top)) return;
    for (int i = 0; i < check_point_count; i++) {
        const ToePoints &t = toe_points[i];
        // Toe points of no width put no uplift on the check point.
        if (std::fabs(t.x[1] - t.x[0]) < 0.0001) continue;
        double min_x, max_x, min_y, max_y;
        if (!wall_reach(i, &min_x, &max_x, &min_y, &max_y)) continue;
        // The toe points of check point i stand on line 147 + i.
        int line = 147 + i;
        for (int e = 0; e < 2; e++) {
            char what[80], reach[80];
            snprintf(reach, sizeof reach, sj("検討点%c の壁体の幅"), 'a' + i);
            snprintf(what, sizeof what, sj("検討点%c の%sの x 座標"), 'a' + i, sj(toe_names[e]));
            check_input_within(t.x[e], min_x, max_x, what, reach, jkn_file_title(), line);
            snprintf(what, sizeof what, sj("検討点%c の%sの y 座標"), 'a' + i, sj(toe_names[e]));
            check_input_within(t.y[e], bottom, top, what, sj("壁体の高さ"), jkn_file_title(), line);
        }
    }
}

}  // namespace

void check_wave_bounds(const std::vector<int> &cases) {
    if (cases.empty() || cases.back() < 4) return;  // no wave-receding tide level studied
    check_given_rwl(cases);
    check_toe_points();
}
