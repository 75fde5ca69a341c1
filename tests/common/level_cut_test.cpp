// Where a level-topped block stands against R.W.L.: for its buoyancy, with the
// 0.0001 m allowance at its top and bottom, and for its weight, without it,
// as the weight report and the whole-block drawing both take it.
#include <gtest/gtest.h>

#include "common/level_cut.h"

namespace {

TEST(LevelCut, BuoyancyAndWeightPositionsOfABlockFromOneToThree) {
    struct Case {
        double level, gamma_sat;
        int buoyancy, weight;
        const char *why;
    } cases[] = {
        {3.5, 24.0, WHOLLY_BELOW, WHOLLY_BELOW, "above the top"},
        {3.0, 24.0, WHOLLY_BELOW, PARTLY_BELOW, "on the top: the weight keeps an upper part of no height"},
        {2.99995, 24.0, WHOLLY_BELOW, PARTLY_BELOW, "0.00005 below the top"},
        {2.0, 24.0, PARTLY_BELOW, PARTLY_BELOW, "through the middle"},
        {2.0, 23.00005, PARTLY_BELOW, WHOLLY_ABOVE, "one unit weight within 0.0001: weighed whole with gamma"},
        {1.00005, 24.0, WHOLLY_ABOVE, PARTLY_BELOW, "0.00005 above the bottom"},
        {1.0, 24.0, WHOLLY_ABOVE, WHOLLY_ABOVE, "on the bottom"},
        {0.5, 24.0, WHOLLY_ABOVE, WHOLLY_ABOVE, "below the bottom"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(position_against_level(1.0, 3.0, c.level), c.buoyancy) << c.why;
        EXPECT_EQ(weighed_position_against_level(1.0, 3.0, c.level, 23.0, c.gamma_sat), c.weight) << c.why;
    }
}

}  // namespace
