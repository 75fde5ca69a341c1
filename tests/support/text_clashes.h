// The texts of a drawing that a reader cannot read: printed over one another
// or off their sheet, or struck through by a line. Built on the drawing reader
// and on the drawing writer's own measure of a text's ink.
#pragma once
#include <string>
#include <vector>

#include "support/drawing_reader.h"

// Two texts clash when their inks share, along the baseline, a run of at least
// two one-byte characters of the smaller text (the whole of a shorter text)
// and, across it, at least half the smaller height; a text is off its sheet
// when its ink leaves 0..width by 0..height of the size line. One entry per
// clash, in UTF-8: `line 12 "2.359" over line 10 "37.394"`, `line 7 "A" off
// the sheet`.
std::vector<std::string> pzk_text_clashes(const PzkDrawing &d);

// The texts whose ink a line command of the drawing runs through (not only
// along its edge), one entry per text with the first such line:
// `line 9 "Hw=13.000" under line 5 (500,2000)-(500,510)`.
std::vector<std::string> pzk_texts_under_lines(const PzkDrawing &d);
