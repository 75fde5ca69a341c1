// Every command of a drawing on its sheet, whatever the numbers: a line that
// a typed level or vertex carries past the page frame is cut at the frame
// with a break mark, and a filled triangle or circle beyond it is left out,
// so that the drawing shows what fits and says where it goes on.
#pragma once

#include "common/drawing_rewrite.h"

// The size of the break mark drawn where a line is cut at the frame: a
// zigzag across the line this long, standing inside the frame.
constexpr int kFrameBreakMark = 60;

// Cuts the lines and arrows of the drawing being closed at its frame, those
// its labels' review added among them,
// (drawing_labels.frame: the page frame, else the sheet), each cut end with
// a break mark; drops those wholly beyond it and the marks not wholly
// within it. The frame's own lines stay as they are.
void keep_drawing_in_frame(DrawingChanges *changes);
