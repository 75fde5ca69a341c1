// A label reads as naming another thing of its kind: with a leader, where
// it stands within half its height of that thing; without one, where it
// stands no nearer its own than a quarter of its height less than the
// other's distance. At the limits exactly, and for a thing whose extent
// stands within the limit while the thing itself lies far beyond it.
#include <gtest/gtest.h>

#include "common/label_reading.h"

namespace {

TEST(LabelReadsAsOther, ByDistanceAtTheLimitsAndByTheThingNotItsExtent) {
    // The ink spans (100,100)-(200,140), its height h = 40: a leader keeps
    // it clear of another thing by h / 2 = 20, and without one its own
    // thing must be nearer by h / 4 = 10. Its own thing is the point
    // (100,150), 10 under the ink: another thing must stand farther than
    // 10 + 10 = 20.
    const PzkBox ink{100, 100, 200, 140};
    const LabelSubject own = subject_point(LABEL_FORCE, 100, 150);
    // A triangle whose extent (210,10)-(300,100) stands 10 right of the
    // ink, its nearest side the slant from (210,10) to (300,100): nearest
    // the ink's corner (200,100) at (250,50), sqrt(50^2 + 50^2) = 70.7.
    const int tx[3] = {300, 300, 210}, ty[3] = {100, 10, 10};
    struct Case {
        const char *what;
        LabelSubject other;
        bool leader, reads;
    };
    const Case cases[] = {
        {"leader, a point 20 right", subject_point(LABEL_FORCE, 220, 120), true, false},
        {"leader, a point 19 right", subject_point(LABEL_FORCE, 219, 120), true, true},
        {"leader, the triangle 70.7 off", subject_polygon(LABEL_FORCE, tx, ty, 3), true, false},
        {"no leader, a point 21 right", subject_point(LABEL_FORCE, 221, 120), false, false},
        {"no leader, a point 20 right", subject_point(LABEL_FORCE, 220, 120), false, false},
        {"no leader, a point 19 right", subject_point(LABEL_FORCE, 219, 120), false, true},
        {"no leader, the triangle 70.7 off", subject_polygon(LABEL_FORCE, tx, ty, 3), false, false},
        {"no leader, a marker 19 right", subject_point(LABEL_MARKER, 219, 120), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(label_reads_as_other(ink, 40, c.leader, own, c.other), c.reads);
    }
}

}  // namespace
