// A leader lies along a line where more than half a text height of it runs
// within a pen's width of the line, as counted by samples a unit apart at
// most. The count is weighed in closed form first; the answer is the one
// the samples alone give, for leaders across lines, beside them, along them
// for about half a height (where the two ways of counting differ by a
// step), from the line's end, and for lines of no length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "common/label_reading.h"

namespace {

// Every sample, each a step long, whose centre lies within a pen's width of
// the line.
bool along_by_every_sample(const PzkSegment &leader, const PzkSegment &line, int h) {
    const double len = segment_length(leader);
    if (len <= 0.0) return false;
    const int steps = std::max(2, std::min(4096, static_cast<int>(len)));
    double near = 0.0;
    for (int k = 0; k < steps; k++) {
        const double t = (k + 0.5) / steps;
        const double px = leader.x1 + (leader.x2 - leader.x1) * t, py = leader.y1 + (leader.y2 - leader.y1) * t;
        const double dx = static_cast<double>(line.x2) - line.x1, dy = static_cast<double>(line.y2) - line.y1;
        const double len2 = dx * dx + dy * dy;
        double u = len2 > 0.0 ? ((px - line.x1) * dx + (py - line.y1) * dy) / len2 : 0.0;
        u = std::min(1.0, std::max(0.0, u));
        if (std::hypot(line.x1 + u * dx - px, line.y1 + u * dy - py) <= kPenWidth) near += len / steps;
    }
    return near > h / 2.0;
}

TEST(LeaderAlong, ClosedFormGivesTheAnswerOfTheSamples) {
    // A leader of 100 up from (500, 500) beside an upright line 4 to its
    // right, from the leader's foot up for `run` units. The leader keeps
    // within the pen's width of 6 for the run and sqrt(6^2 - 4^2) = 4.47
    // past the line's end: run + 4.47. Its samples, one a unit at the half
    // units 499.5, 498.5, ..., count those at or above 500 - run - 4.47.
    // A text 50 high: along where more than 25 units are near.
    //   run 15: 19.47 near, 19 samples;  run 20: 24.47, 24 samples;
    //   run 21: 25.47, but 25 samples (474.5 lies past 474.53): not along;
    //   run 22: 26.47, 26 samples;  run 30: 34.47, 34 samples.
    struct Case {
        int run;
        bool along;
    };
    const Case cases[] = {{15, false}, {20, false}, {21, false}, {22, true}, {30, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.run);
        const PzkSegment leader{500, 500, 500, 400};
        const PzkSegment line{504, 500, 504, 500 - c.run};
        EXPECT_EQ(leader_lies_along(leader, line, 50), c.along);
        EXPECT_EQ(along_by_every_sample(leader, line, 50), c.along);
    }
    // Random leaders and lines about one point, most of them nearly
    // parallel, some of no length.
    std::mt19937 random(11);
    auto near = [&](int centre, int spread) {
        return centre + std::uniform_int_distribution<int>(-spread, spread)(random);
    };
    for (int trial = 0; trial < 20000; trial++) {
        const PzkSegment leader{near(500, 8), near(500, 8), near(500, 80), near(500, 80)};
        PzkSegment line{near(500, 10), near(500, 10), 0, 0};
        const int slant = trial % 4;
        line.x2 = slant == 0 ? line.x1 : line.x1 + (leader.x2 - leader.x1) + near(0, 6 * slant);
        line.y2 = slant == 0 ? line.y1 : line.y1 + (leader.y2 - leader.y1) + near(0, 6 * slant);
        const int h = near(40, 30);
        ASSERT_EQ(leader_lies_along(leader, line, h), along_by_every_sample(leader, line, h))
            << leader.x1 << "," << leader.y1 << "-" << leader.x2 << "," << leader.y2 << " line " << line.x1 << ","
            << line.y1 << "-" << line.x2 << "," << line.y2 << " h " << h;
    }
}

}  // namespace
