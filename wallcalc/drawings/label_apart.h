// The label rule for the texts of the ground reaction drawings and the
// graphs, where a label also stands apart from the texts in line with it
// (two values end to end, a width's "m" against the next width, read as one
// number) and keeps off the marks drawn beside it (a filled angle mark, a
// graph's marker), at the place asked for as well as where it moves.
#pragma once
#include <cstdio>
#include <vector>

#include "common/drawing_labels.h"

// The least room along the baseline between a label of character width w
// and a text in line with it, so that the two never read as one: a quarter
// of a character, rounded up.
int apart_spacing(int w);
// A mark drawn or to be drawn on the page, as a label keeps off it: its box,
// held as a text's ink.
PzkTextInk mark_ink(const PzkBox &box);
// True when a label at spot is clear by the rule where it stands (moved or
// not), covers none of the marks, no outline runs through it (the lines of
// what the drawing shows, drawn whole: none when null), and it keeps
// apart_spacing(w) from the texts in line with it (the same way along the
// page, sharing half the smaller height across) where its character that
// meets them is a one-byte one; a two-byte character keeps its own room
// about its glyph.
bool label_stands_apart(FILE *f, const char *text, LabelSpot spot, int w, int h, int angle, const LabelRule &rule,
                        const std::vector<PzkTextInk> *marks, const std::vector<PzkSegment> *outlines = nullptr);
// The label rule along the ways: the place asked for where the label stands
// apart there (label_stands_apart), else the nearest place that the walks
// along the ways find from one step away, each the first place along its
// way where the label stands apart, the earlier way where two are as near;
// else (none found, or a drawing that is not the record's) the place asked
// for. Writes nothing.
LabelSpot place_label_apart(FILE *f, const char *text, int x, int y, int w, int h, int angle, const LabelWay *ways,
                            int n, const LabelRule &rule, const std::vector<PzkTextInk> *marks,
                            const std::vector<PzkSegment> *outlines = nullptr);
