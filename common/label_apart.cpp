// The test for a label that would read as one with a text in line with it,
// over the drawing's record of texts, and the walk of the label rule that
// passes over such places.
#include "common/label_apart.h"

#include "common/text_ink.h"

bool label_runs_into_text(FILE *f, const char *text, int x, int y, int w, int h, int angle,
                          const std::vector<PzkTextInk> *ahead) {
    if (!drawing_is_recorded(f)) return false;
    const PzkTextInk ink = pzk_text_ink(text, x, y, w, h, angle);
    for (const PzkTextInk &t : drawing_labels.texts) {
        if (pzk_texts_run_together(ink, t)) return true;
    }
    if (ahead == nullptr) return false;
    for (const PzkTextInk &t : *ahead) {
        if (pzk_texts_run_together(ink, t)) return true;
    }
    return false;
}

bool find_label_place_apart(FILE *f, const char *text, int *x, int *y, int w, int h, int angle, int dx, int dy,
                            const LabelRule &rule) {
    // Each place the rule's walk finds that still runs into a text is passed
    // over; the walk goes on from the next step.
    while (find_label_place(f, text, x, y, w, h, angle, dx, dy, rule)) {
        if (!label_runs_into_text(f, text, *x, *y, w, h, angle, rule.ahead)) return true;
        *x += dx * h;
        *y += dy * h;
    }
    return false;
}
