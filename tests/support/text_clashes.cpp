// The scan for texts a reader cannot read and commands off the sheet, over
// the commands the drawing reader parsed; the ink of a text and the clash of
// two texts are measured as the drawing writer measures them when it places
// a label.
#include "support/text_clashes.h"

#include <algorithm>

#include "common/drawing_file.h"
#include "platform/shift_jis.h"

namespace {

struct Ink {
    const PzkCommand *k;
    PzkTextInk ink;
};

std::vector<Ink> text_inks(const PzkDrawing &d) {
    std::vector<Ink> inks;
    for (const PzkCommand &c : d.commands) {
        if (c.kind != 'K') continue;
        const std::vector<int> &f = c.fields;
        Ink i{&c, pzk_text_ink(c.text.c_str(), f[0], f[1], f[2], f[3], f[4])};
        if (i.ink.box.x0 < i.ink.box.x1 && i.ink.box.y0 < i.ink.box.y1) inks.push_back(i);
    }
    return inks;
}

std::string describe(const PzkCommand &k) {
    return "line " + std::to_string(k.line) + " \"" + cp932_to_utf8(k.text) + "\"";
}

bool starts_with(const std::string &s, const char *head) { return s.rfind(head, 0) == 0; }

std::string point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

std::vector<std::string> pzk_text_clashes(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<Ink> inks = text_inks(d);
    for (const Ink &i : inks) {
        const PzkBox &b = i.ink.box;
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > d.page_width || b.y1 > d.page_height) {
            out.push_back(describe(*i.k) + " off the sheet");
        }
    }
    for (size_t a = 0; a < inks.size(); a++) {
        for (size_t b = a + 1; b < inks.size(); b++) {
            if (pzk_texts_clash(inks[a].ink, inks[b].ink)) {
                out.push_back(describe(*inks[b].k) + " over " + describe(*inks[a].k));
            }
        }
    }
    return out;
}

bool pzk_text_stands_on_lines(const PzkDrawing &d, const PzkCommand &k) {
    if (k.kind != 'K' || (k.fields[4] != 90 && k.fields[4] != 270)) return false;
    bool division = starts_with(d.name, "M_BLKDV") || starts_with(d.name, "M_FRKDV");
    bool section = division || starts_with(d.name, "M_MRD") || starts_with(d.name, "M_JSK") ||
                   starts_with(d.name, "M_DSU") || starts_with(d.name, "M_ZHAT") || starts_with(d.name, "M_GZM");
    const std::string &t = k.text;
    if (section && t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') return true;
    return division && !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> pzk_texts_under_lines(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<const PzkCommand *> lines;
    for (const PzkCommand &c : d.commands) {
        if (c.kind == 'L' || c.kind == 'Y') lines.push_back(&c);
    }
    for (const Ink &i : text_inks(d)) {
        if (pzk_text_stands_on_lines(d, *i.k)) continue;
        for (const PzkCommand *l : lines) {
            const std::vector<int> &f = l->fields;
            if (!pzk_line_crosses(i.ink.box, f[0], f[1], f[2], f[3])) continue;
            out.push_back(describe(*i.k) + " under line " + std::to_string(l->line) + " " + point(f[0], f[1]) + "-" +
                          point(f[2], f[3]));
            break;
        }
    }
    return out;
}

std::vector<std::string> pzk_commands_off_sheet(const PzkDrawing &d) {
    std::vector<std::string> out;
    auto on_sheet = [&](long x, long y) { return x >= 0 && y >= 0 && x <= d.page_width && y <= d.page_height; };
    for (const PzkCommand &c : d.commands) {
        const std::vector<int> &f = c.fields;
        std::string where;
        switch (c.kind) {
            case 'L':
            case 'Y':
                if (!on_sheet(f[0], f[1]) || !on_sheet(f[2], f[3])) where = point(f[0], f[1]) + "-" + point(f[2], f[3]);
                break;
            case 'P':
                if (!on_sheet(f[0], f[1]) || !on_sheet(f[2], f[3]) || !on_sheet(f[4], f[5]))
                    where = point(f[0], f[1]) + "-" + point(f[2], f[3]) + "-" + point(f[4], f[5]);
                break;
            case 'A':
                if (!on_sheet(static_cast<long>(f[0]) - f[2], static_cast<long>(f[1]) - f[2]) ||
                    !on_sheet(static_cast<long>(f[0]) + f[2], static_cast<long>(f[1]) + f[2]))
                    where = point(f[0], f[1]) + " r " + std::to_string(f[2]);
                break;
            default:
                break;
        }
        if (!where.empty()) out.push_back("line " + std::to_string(c.line) + " " + c.kind + " " + where + " off the sheet");
    }
    return out;
}

std::vector<std::string> pzk_drawing_faults(const PzkDrawing &d) {
    std::vector<std::string> out = pzk_text_clashes(d);
    for (const std::string &s : pzk_texts_under_lines(d)) out.push_back(s);
    for (const std::string &s : pzk_commands_off_sheet(d)) out.push_back(s);
    for (const std::string &r : pzk_repeated_texts(d)) {
        size_t blank = r.find(' ');
        out.push_back("\"" + cp932_to_utf8(r.substr(blank + 1)) + "\" twice at " + r.substr(0, blank));
    }
    return out;
}
