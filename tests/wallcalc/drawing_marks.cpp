// The texts that stand on a drawing's filled triangles and circles, found by
// points of the marks inside the texts' ink.
#include "drawing_marks.h"

#include <cmath>

#include "common/text_ink.h"
#include "platform/shift_jis.h"

namespace {

bool inside_ink(const PzkBox &b, double x, double y) {
    return x > b.x0 + 1 && x < b.x1 - 1 && y > b.y0 + 1 && y < b.y1 - 1;
}

// Points of a triangle's inside on a grid of twentieths of its sides, and of
// a circle's circumference every ten degrees.
bool mark_in_ink(const PzkCommand &m, const PzkBox &b) {
    const std::vector<int> &f = m.fields;
    if (m.kind == 'A') {
        for (int k = 0; k < 36; k++) {
            double t = k * 3.14159265358979 / 18.0;
            if (inside_ink(b, f[0] + f[2] * std::cos(t), f[1] + f[2] * std::sin(t))) return true;
        }
        return false;
    }
    for (int i = 1; i < 20; i++) {
        for (int j = 1; i + j < 20; j++) {
            double u = i / 20.0, v = j / 20.0;
            if (inside_ink(b, f[0] + u * (f[2] - f[0]) + v * (f[4] - f[0]), f[1] + u * (f[3] - f[1]) + v * (f[5] - f[1]))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> texts_on_marks(const PzkDrawing &d) {
    std::vector<std::string> out;
    for (const PzkCommand &k : pzk_commands(d, 'K')) {
        PzkBox b = pzk_text_box(k.text.c_str(), k.fields[0], k.fields[1], k.fields[2], k.fields[3], k.fields[4]);
        for (const PzkCommand &m : d.commands) {
            if ((m.kind == 'P' || m.kind == 'A') && mark_in_ink(m, b)) {
                out.push_back("line " + std::to_string(k.line) + " " + cp932_to_utf8(k.text) + " on the mark of line " +
                              std::to_string(m.line));
            }
        }
    }
    return out;
}
