// Whether a label's leader reads on its drawing: a leader that runs through
// another text strikes it out, and one that lies along a line reads as part
// of that line. The families that move a label away from its subject weigh
// their candidate places by it.
#pragma once
#include <vector>

#include "common/drawing_labels.h"

// The texts the leader from (mark_x, mark_y) to a label of height h at ink
// b (its angle given) runs through, those placed ahead (none when null)
// included, or -1 where it lies along a line or arrow of the drawing: none
// where the label stands within a text height of its mark and needs no
// leader. A text over the mark itself is not counted: the leader leaves it
// where the label is written.
int label_leader_crossings(const PzkBox &b, int angle, int h, int mark_x, int mark_y,
                           const std::vector<PzkTextInk> *ahead);
// True when the request's label at ink b needs no leader, or its leader
// runs through no text and along no line.
bool leader_reads(const LabelRequest &r, const PzkBox &b, const std::vector<PzkTextInk> *ahead);
