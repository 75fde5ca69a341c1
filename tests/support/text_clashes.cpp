// The scan for texts a reader cannot read, over the commands the drawing
// reader parsed; the ink of a text is measured as the drawing writer measures
// it when it places a label.
#include "support/text_clashes.h"

#include <algorithm>

#include "common/drawing_file.h"
#include "platform/shift_jis.h"

namespace {

struct Ink {
    const PzkCommand *k;
    PzkBox box;
    bool along_x;  // the baseline runs along page x (angles 0 and 180)
};

std::vector<Ink> text_inks(const PzkDrawing &d) {
    std::vector<Ink> inks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind != 'K') continue;
        const std::vector<int> &f = c.fields;
        Ink i{&c, pzk_text_box(c.text.c_str(), f[0], f[1], f[2], f[3], f[4]), false};
        int quarter = ((f[4] % 360 + 360) % 360 + 45) / 90 % 4;
        i.along_x = quarter % 2 == 0;
        if (i.box.x0 < i.box.x1 && i.box.y0 < i.box.y1) inks.push_back(i);
    }
    return inks;
}

// The run of two one-byte characters along a text's baseline (its full
// width w), or its whole length when it is shorter; half its height across.
int least_run(const Ink &i) {
    int length = i.along_x ? i.box.x1 - i.box.x0 : i.box.y1 - i.box.y0;
    return std::min(i.k->fields[2], length);
}

int least_across(const Ink &i) { return i.k->fields[3] / 2; }

std::string describe(const Ink &i) {
    return "line " + std::to_string(i.k->line) + " \"" + cp932_to_utf8(i.k->text) + "\"";
}

}  // namespace

std::vector<std::string> pzk_text_clashes(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<Ink> inks = text_inks(d);
    for (const Ink &i : inks) {
        const PzkBox &b = i.box;
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > d.page_width || b.y1 > d.page_height) {
            out.push_back(describe(i) + " off the sheet");
        }
    }
    for (size_t a = 0; a < inks.size(); a++) {
        for (size_t b = a + 1; b < inks.size(); b++) {
            const Ink &p = inks[a], &q = inks[b];
            int share_x = std::min(p.box.x1, q.box.x1) - std::max(p.box.x0, q.box.x0);
            int share_y = std::min(p.box.y1, q.box.y1) - std::max(p.box.y0, q.box.y0);
            // What each text needs shared along page x and along page y to be
            // unreadable; of the two texts the smaller need counts.
            int need_x = std::min(p.along_x ? least_run(p) : least_across(p), q.along_x ? least_run(q) : least_across(q));
            int need_y = std::min(p.along_x ? least_across(p) : least_run(p), q.along_x ? least_across(q) : least_run(q));
            if (share_x > 0 && share_y > 0 && share_x >= need_x && share_y >= need_y) {
                out.push_back(describe(q) + " over " + describe(p));
            }
        }
    }
    return out;
}

std::vector<std::string> pzk_texts_under_lines(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<const PzkCommand *> lines;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == 'L') lines.push_back(&c);
    }
    for (const Ink &i : text_inks(d)) {
        for (const PzkCommand *l : lines) {
            const std::vector<int> &f = l->fields;
            if (!pzk_line_crosses(i.box, f[0], f[1], f[2], f[3])) continue;
            out.push_back(describe(i) + " under line " + std::to_string(l->line) + " (" + std::to_string(f[0]) + "," +
                          std::to_string(f[1]) + ")-(" + std::to_string(f[2]) + "," + std::to_string(f[3]) + ")");
            break;
        }
    }
    return out;
}
