// Labels kept apart from the texts in line with them. The label rule keeps a
// label from covering a text; two texts in line that stand end to end closer
// than a quarter of a character (pzk_texts_run_together) still read as one
// ("A1", "0.0500.050"). These tests and walks pass over such places too.
#pragma once
#include <cstdio>
#include <vector>

#include "common/drawing_labels.h"

// True when a text at (x, y) on drawing f would run into a text already
// written there, or into one of the texts placed ahead (none when null), end
// to end. False on a drawing that is not the record's.
bool label_runs_into_text(FILE *f, const char *text, int x, int y, int w, int h, int angle,
                          const std::vector<PzkTextInk> *ahead = nullptr);
// find_label_place for a label that also runs into no text: the walk from
// (*x, *y) on, that place included, by its height at a time in the
// direction (dx, dy), to the first place clear by the rule where it runs
// into none (the rule's texts ahead counted). False where none is.
bool find_label_place_apart(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                            const LabelRule &rule);
