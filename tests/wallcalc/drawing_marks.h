// The marks of a drawing that its texts must stay off, for the tests of the
// ground reaction drawings and the graphs: filled angle marks and circles.
#pragma once
#include <string>
#include <vector>

#include "support/drawing_reader.h"

// The texts of a drawing that stand on a filled triangle (a point inside it
// more than a unit inside the text's ink) or that a circle's circumference
// runs through (a marker's ring): one entry per text and mark,
// `line 63 θ=-50.0° on the mark of line 62`.
std::vector<std::string> texts_on_marks(const PzkDrawing &d);
