// What the two kinds of L-shaped block views share: the places of their
// dimension chains and the two chains of the side view along the counterforts.
#pragma once
#include <vector>

#include "common/block_table.h"
#include "quayplot/dim_chain.h"

// Chain places (drawing units from the view's edge: line, end-tick ends). The
// uneven spans (85 to 114, 114 to 84; 114 is trunc(2.3u), 229 trunc(4.6u))
// are those of the drawings already on file.
constexpr ChainPlace kLBelowNear = {CHAIN_BELOW, 100, 85, 114};
constexpr ChainPlace kLBelowFar = {CHAIN_BELOW, 210, 195, 225};
constexpr ChainPlace kLAboveNear = {CHAIN_ABOVE, 100, 85, 115};
constexpr ChainPlace kLAboveFar = {CHAIN_ABOVE, 210, 195, 225};
constexpr ChainPlace kLRightNear = {CHAIN_RIGHT, 120, 105, 135};
constexpr ChainPlace kLRightFar = {CHAIN_RIGHT, 229, 215, 245};
constexpr ChainPlace kLLeft = {CHAIN_LEFT, 100, 114, 84};

// The side view's chains: along the bottom the clear distances less their
// haunches, haunches and counterforts; along the top clear distances and
// counterforts. Both measure the counterforts where the outline draws them,
// from the clear distances of the block file, and end with what is left of
// the block length, so their end ticks meet the block's ends.
std::vector<double> lblock_side_bottom_chain(const LBlockBody &c);
std::vector<double> lblock_side_top_chain(const LBlockBody &c);
