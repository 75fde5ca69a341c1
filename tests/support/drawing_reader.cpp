// The tests' reader of drawing command files: parses what the engines draw
// and says in plain words where a drawing breaks its layout.
#include "support/drawing_reader.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>

#include "support/scratch_folder.h"

namespace {

// Turns a drawing file into a PzkDrawing and checks it for the tests. read_pzk takes the name and
// size lines, then one command per line, using the tables of field counts and the strict integer
// parser, and last lets read_layout_notes attach the notes from a neighbouring ".layout" file.
// pzk_is_valid builds on read_pzk and adds the page bounds check. pzk_commands and
// pzk_repeated_texts query a drawing that has already been read. Failures travel back as assertion
// results whose message names the file and mostly the line.
int field_count(char kind) {
    switch (kind) {
        case 'L': return 6;
        case 'K': return 6;
        case 'P': return 7;
        case 'Y': return 7;
        case 'A': return 4;
        default: return -1;
    }
}

// Appends to fields, so callers pass an empty vector; on failure the numbers before the bad word
// remain in it.
bool parse_fields(const std::string &rest, std::vector<int> *fields) {
    std::istringstream in(rest);
    std::string word;
    while (in >> word) {
        char *end = nullptr;
        // strtol sets errno on overflow but never clears it, so a stale value would reject a good
        // number.
        errno = 0;
        long v = strtol(word.c_str(), &end, 10);
        // A word must be a number to its last character, so "12x" fails. The range test matters
        // where long has 64 bits: 3000000000 parses there but does not fit an int.
        if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
        fields->push_back(static_cast<int>(v));
    }
    return true;
}

// The points of a command as (x, y) index pairs into its fields.
std::vector<std::pair<int, int>> point_fields(char kind) {
    // Indices count from the first number after the command letter, and must stay below
    // field_count for the same kind.
    switch (kind) {
        case 'L': case 'Y': return {{0, 1}, {2, 3}};
        case 'P': return {{0, 1}, {2, 3}, {4, 5}};
        case 'K': case 'A': return {{0, 1}};
        default: return {};
    }
}

// The layout notes beside a drawing, zipped with its line, arrow and text
// commands in file order.
::testing::AssertionResult read_layout_notes(const std::string &path, PzkDrawing *d) {
    const std::string notes_path = path + ".layout";
    // Notes are optional: without the file the drawing still reads, and noted is not set.
    if (!file_exists(notes_path)) return ::testing::AssertionSuccess();
    std::vector<std::string> lines = read_crlf_lines(notes_path);
    size_t at = 0;
    // Hands out the next note if it starts with the wanted letter, and steps past it. X and B
    // lines on the way are filed in lost and beyond_frame, since they match no command. On a
    // mismatch the position stays put, and the caller reports the missing note.
    auto next = [&](char want) -> const std::string * {
        while (at < lines.size() && !lines[at].empty() && (lines[at][0] == 'X' || lines[at][0] == 'B')) {
            std::istringstream in(lines[at].substr(1));
            char kind = 0;
            int stroke = -1;
            in >> kind >> stroke;
            (lines[at][0] == 'X' ? d->lost : d->beyond_frame).push_back({kind, stroke});
            at++;
        }
        if (at >= lines.size() || lines[at].empty() || lines[at][0] != want) return nullptr;
        return &lines[at++];
    };
    for (PzkCommand &c : d->commands) {
        // Arrows share the L note of lines; P, A and # commands have no note and must not use one
        // up.
        char want = c.kind == 'Y' ? 'L' : c.kind;
        if (want != 'L' && want != 'K') continue;
        const std::string *l = next(want);
        if (l == nullptr)
            return ::testing::AssertionFailure() << notes_path << ": no note for line " << c.line << " of the drawing";
        std::istringstream in(l->substr(1));
        PzkNote &n = c.note;
        if (want == 'L') {
            in >> n.line_kind >> n.stroke;
        } else {
            int moved = 0, dimension = 0;
            in >> moved >> n.mark_x >> n.mark_y >> n.asked_h >> dimension;
            for (int &v : n.interval) in >> v;
            for (int &v : n.chain) in >> v;
            n.moved = moved != 0;
            n.dimension = dimension != 0;
            char kind = 0;
            int points = 0;
            in >> kind >> points;
            std::vector<int> x, y;
            for (int k = 0; k < points && in; k++) {
                x.push_back(0);
                y.push_back(0);
                in >> x.back() >> y.back();
            }
            n.subject = subject_polygon(static_cast<LabelKind>(kind), x.data(), y.data(), points);
            n.subject.chain = {n.chain[0], n.chain[1], n.chain[2], n.chain[3]};
            in >> n.leader_from >> n.leader_to;
        }
        // Tests fail() rather than eof(), because reading the last number of a complete line may
        // already reach its end.
        if (in.fail()) return ::testing::AssertionFailure() << notes_path << ": \"" << *l << "\" cannot be read";
    }
    // Called only to file the X and B lines after the last command's note; any line still left
    // then belongs to no command.
    next('?');
    if (at != lines.size())
        return ::testing::AssertionFailure() << notes_path << ": more notes than the drawing has commands";
    d->noted = true;
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult read_pzk(const std::string &path, PzkDrawing *out) {
    if (!file_exists(path)) return ::testing::AssertionFailure() << path << ": no such drawing";
    std::vector<std::string> lines = read_crlf_lines(path);
    if (lines.size() < 2) return ::testing::AssertionFailure() << path << ": no name and size lines";
    // Filled locally and copied to out at the very end, so a failed read leaves the caller's
    // drawing untouched.
    PzkDrawing d;
    d.name = lines[0];
    d.size_line = lines[1];
    std::vector<int> size;
    if (!parse_fields(lines[1], &size) || size.size() != 2 || size[0] <= 0 || size[1] <= 0)
        return ::testing::AssertionFailure() << path << ": size line \"" << lines[1] << "\" is not two numbers";
    // Coordinates are in hundredths of the size line's unit: "210 297" gives a page of 21000 by
    // 29700.
    d.page_width = size[0] * 100;
    d.page_height = size[1] * 100;
    for (size_t i = 2; i < lines.size(); i++) {
        const std::string &s = lines[i];
        PzkCommand c;
        c.line = static_cast<int>(i + 1);
        if (s.empty()) return ::testing::AssertionFailure() << path << ":" << c.line << ": empty line";
        c.kind = s[0];
        // Handled before field_count, which knows no '#' and would make it an unknown command.
        if (c.kind == '#') {
            c.text = s.substr(1);
            d.commands.push_back(c);
            continue;
        }
        int n = field_count(c.kind);
        if (n < 0) return ::testing::AssertionFailure() << path << ":" << c.line << ": unknown command \"" << s << "\"";
        if (!parse_fields(s.substr(1), &c.fields) || static_cast<int>(c.fields.size()) != n)
            return ::testing::AssertionFailure() << path << ":" << c.line << ": \"" << s << "\" does not have " << n
                                                 << " integer fields";
        if (c.kind == 'K') {
            if (i + 1 >= lines.size())
                return ::testing::AssertionFailure() << path << ":" << c.line << ": text command without its text line";
            // Advancing i keeps the text from being read as a command. The text may be empty, and
            // c.line still names the K line.
            c.text = lines[++i];
        }
        d.commands.push_back(c);
    }
    ::testing::AssertionResult notes = read_layout_notes(path, &d);
    if (!notes) return notes;
    *out = d;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult pzk_is_valid(const std::string &path) {
    PzkDrawing d;
    ::testing::AssertionResult r = read_pzk(path, &d);
    if (!r) return r;
    for (const PzkCommand &c : d.commands) {
        // The indices are in range because read_pzk accepted only commands with their exact field
        // count; # commands yield no points.
        for (auto [ix, iy] : point_fields(c.kind)) {
            int x = c.fields[ix], y = c.fields[iy];
            // The page edges count as on the page: x may equal page_width, but not exceed it.
            if (x < 0 || x > d.page_width || y < 0 || y > d.page_height)
                return ::testing::AssertionFailure() << path << ":" << c.line << ": point (" << x << ", " << y
                                                     << ") lies off the page " << d.page_width << " x "
                                                     << d.page_height;
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<PzkCommand> pzk_commands(const PzkDrawing &d, char kind) {
    std::vector<PzkCommand> out;
    for (const PzkCommand &c : d.commands)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<std::string> pzk_repeated_texts(const PzkDrawing &d) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    for (const PzkCommand &c : pzk_commands(d, 'K')) {
        // Only the same text at the same first two fields counts as a repeat, with a key such as
        // "100,200 Abc".
        std::string key = std::to_string(c.fields[0]) + "," + std::to_string(c.fields[1]) + " " + c.text;
        // The first occurrence is not listed but each later one is, so a text drawn three times
        // appears twice.
        if (!seen.insert(key).second) repeated.push_back(key);
    }
    return repeated;
}
