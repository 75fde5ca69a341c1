// What the two result summaries read alike from a computed case: the last
// check point, and the one or two checked layers of each ground section with
// the bearing values shown for them.
#pragma once

#include <string>
#include <vector>

#include "wallcalc/driver/case_state.h"

// printf into a string of its own length, for the texts of the summaries
// that grow with the number of layers.
std::string format_text(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The last check point in use, -1 when there is none.
int summary_last_point(void);
// The elevation of its check plane, 0 when there is none.
double summary_last_plane(void);
// The wall-back layers of the last check point as read, top down, that the
// summaries list when the backfill is given per layer: those with a
// thickness. Empty when there is no check point.
std::vector<int> summary_backfill_layers(void);

// One checked layer of a ground section in one variant.
struct BearingPart {
    int ground;     // 0 sandy, 1 cohesive, 2 SCP-improved
    double level;   // elevation of the layer's surface
    int finite;     // 1: the finite-upper-layer values L1, L2, qG are shown
    double l1, l2, qg;
    double b, p1, p2;  // spread reaction width and intensities
    double qa;         // allowable bearing capacity
};

// The layers of ground section s checked in variant a, in the order shown:
// the sandy layer, then the cohesive or SCP-improved one. Returns their
// number (0 for a ground type that names no ground).
int bearing_parts(const CaseResult &r, int a, int s, BearingPart parts[2]);
