// Reading the engines' sources for the tests that scan them: comments are
// blanked so that a name in a comment is never taken for code.
#include "support/engine_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Works on a copy of the same length: comment bytes turn to blanks and line breaks stay, so an
// offset found in the result also suits line_of. Literals are stepped over first, since "//"
// inside a string starts no comment.
std::string blank_comments(const std::string &s) {
    std::string out = s;
    for (size_t i = 0; i < out.size(); i++) {
        if (out[i] == '"' || out[i] == '\'') {  // string or character literal: skip to its end
            char quote = out[i];
            for (i++; i < out.size() && out[i] != quote; i++) {
                // Steps over the escaped byte too, or \" would be taken for the literal's end.
                if (out[i] == '\\') i++;
            }
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            // An unclosed comment runs to the end of the text.
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; i++) {
                if (out[i] != '\n') out[i] = ' ';
            }
            // The outer loop steps on again; without this step back it would miss a quote or slash
            // right after the comment.
            i--;
        }
    }
    return out;
}

}  // namespace

std::vector<Source> engine_sources(const std::string &root) {
    std::vector<Source> sources;
    for (const char *dir : {"common", "wallcalc", "quayplot", "blockplot", "wedgecalc", "inputlist"}) {
        for (const auto &e : fs::recursive_directory_iterator(fs::path(root) / dir)) {
            std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            sources.push_back({fs::relative(e.path(), root).string(), blank_comments(ss.str())});
        }
    }
    return sources;
}

int line_of(const std::string &text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}
