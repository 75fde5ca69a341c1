// The side view's chains of an L-shaped block: they measure the counterforts
// where the outline draws them, from the clear distances of the block file,
// and close with what is left of the block length, so that the chain ends on
// the block's end whatever the spacing.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "common/block_table.h"
#include "quayplot/lblock_chains.h"

namespace {

LBlockBody lblock(double length, double thickness, double haunch, const std::vector<double> &clear) {
    LBlockBody c{};
    c.wl[0] = length;
    c.wl[1] = thickness;
    c.ws[0] = haunch;
    c.cells_across = static_cast<int16_t>(clear.size());
    for (size_t i = 0; i < clear.size(); i++) c.cell_w_along[i] = clear[i];
    return c;
}

void expect_near_all(const std::vector<double> &got, const std::vector<double> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) EXPECT_NEAR(got[i], want[i], 1e-12) << "interval " << i;
}

TEST(LBlockSideChains, UnevenCounterfortsEndOnTheBlockEnd) {
    // 6.0 m block, counterforts 0.35 thick after clear distances 1.2 and 2.9:
    // the rest is 6.0 - 1.2 - 0.35 - 2.9 - 0.35 = 1.2. Along the bottom each
    // clear distance loses its haunches of 0.2 (the first and the last one).
    LBlockBody c = lblock(6.0, 0.35, 0.2, {1.2, 2.9});
    expect_near_all(lblock_side_top_chain(c), {1.2, 0.35, 2.9, 0.35, 1.2});
    expect_near_all(lblock_side_bottom_chain(c), {1.0, 0.2, 0.35, 0.2, 2.5, 0.2, 0.35, 0.2, 1.0});
    for (const std::vector<double> &v : {lblock_side_top_chain(c), lblock_side_bottom_chain(c)}) {
        EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0), 6.0, 1e-12);
    }
}

TEST(LBlockSideChains, OneCentredCounterfort) {
    // (5.0 - 0.3) / 2 = 2.35 on both sides.
    LBlockBody c = lblock(5.0, 0.3, 0.15, {2.35});
    expect_near_all(lblock_side_top_chain(c), {2.35, 0.3, 2.35});
    expect_near_all(lblock_side_bottom_chain(c), {2.2, 0.15, 0.3, 0.15, 2.2});
}

TEST(LBlockSideChains, NoCounterfortIsTheBlockLength) {
    LBlockBody c = lblock(4.0, 0.3, 0.15, {});
    expect_near_all(lblock_side_top_chain(c), {4.0});
    expect_near_all(lblock_side_bottom_chain(c), {4.0});
}

}  // namespace
