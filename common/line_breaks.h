// The breaking of a drawing's lines at its texts, when the drawing ends: a
// line or arrow that runs through a text is written again in pieces that
// keep clear of it, so that no value is struck through.
#pragma once
#include <string>
#include <vector>

#include "common/drawing_labels.h"

// The gap a line keeps from the ink of a text it is broken at, as a fraction
// of the text's height: enough that the broken ends read as stopping short of
// the text, not as touching it.
constexpr int kLineBreakGapPerHeight = 5;  // the gap is h / 5
constexpr int kLineBreakLeastGap = 2;      // and never less than this, whatever the rounding

// The pieces of each stroke that runs through one of the texts, by its place
// among the strokes: the stroke itself first, then the commands that replace
// it; none for a stroke that stays whole, as every line but a dimension or
// extension line and a leader does (pzk_line_gives_way), and none for a
// stroke left out (dropped). *broken tells whether any is.
std::vector<std::vector<PzkStroke>> strokes_broken_at_texts(const std::vector<PzkStroke> &strokes,
                                                            const std::vector<PzkTextInk> &texts,
                                                            const std::vector<bool> &dropped, bool *broken);

// A piece of an arrow (from its start's side to its end's) with the heads it
// keeps: both, the one at its end, the one at its start (the piece then
// drawn toward it, as an arrow's one head stands at its end), or none, a
// thin solid line.
PzkStroke arrow_piece(const PzkStroke &piece, bool head_start, bool head_end);
