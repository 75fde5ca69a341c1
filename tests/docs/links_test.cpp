// The documents link to each other and into each other's sections: every
// relative link of README.md, docs/*.md and examples/README.md names a file
// that exists and, after a '#', a heading of that file, so a page moved or a
// heading renamed shows here before a reader follows the link into nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a document outside its fenced code blocks.
std::vector<std::string> prose_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool fenced = false;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (!fenced) lines.push_back(line);
    }
    return lines;
}

// The anchor a heading gets where the documents are read: letters and digits
// (ASCII ones in lower case), '-' and '_' stay, a blank becomes '-', and
// punctuation goes: ASCII marks, general punctuation such as the dash '—',
// the CJK and full-width marks; other letters (Greek, Japanese) stay.
std::string heading_anchor(const std::string &heading) {
    std::string anchor;
    for (size_t i = 0; i < heading.size();) {
        unsigned char c = static_cast<unsigned char>(heading[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c < 0x80) {
            if (std::isalnum(c) || c == '-' || c == '_') anchor += static_cast<char>(std::tolower(c));
            if (c == ' ') anchor += '-';
            i += 1;
            continue;
        }
        unsigned cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len && i + k < heading.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(heading[i + k]) & 0x3F);
        }
        bool mark = (cp >= 0xA0 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x206F) ||
                    (cp >= 0x2190 && cp <= 0x22FF) || (cp >= 0x3000 && cp <= 0x303F) ||
                    (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20);
        if (!mark) anchor += heading.substr(i, len);
        i += len;
    }
    return anchor;
}

// The anchors of a document's headings; a repeated heading takes -1, -2, ….
std::set<std::string> anchors_of(const std::string &text) {
    std::set<std::string> anchors;
    std::map<std::string, int> seen;
    std::regex heading(R"(^#+\s+(.*?)\s*$)");
    for (const std::string &line : prose_lines(text)) {
        std::smatch m;
        if (!std::regex_match(line, m, heading)) continue;
        std::string a = heading_anchor(m[1]);
        int n = seen[a]++;
        anchors.insert(n == 0 ? a : a + "-" + std::to_string(n));
    }
    return anchors;
}

TEST(DocumentLinks, AnchorsAreTheHeadingsAsTheyAreLinked) {
    struct Case {
        const char *heading;
        const char *anchor;
    };
    const Case cases[] = {
        {"`vokjkn.cal` — condition file", "vokjkncal--condition-file"},
        {"Lines 220 + n to 227 + n: calculation options", "lines-220--n-to-227--n-calculation-options"},
        {"One soil layer of the backfill (φ, δ, γ)", "one-soil-layer-of-the-backfill-φ-δ-γ"},
        {"The tide levels (H.W.L., L.W.L., R.W.L.)", "the-tide-levels-hwl-lwl-rwl"},
        {"`DT_PATH` — base name of the hand-over files", "dt_path--base-name-of-the-hand-over-files"},
    };
    for (const Case &c : cases) EXPECT_EQ(heading_anchor(c.heading), c.anchor) << c.heading;
    EXPECT_EQ(anchors_of("# A\n## A\n```\n# B\n```\n"), (std::set<std::string>{"a", "a-1"}));
}

TEST(DocumentLinks, EveryRelativeLinkLeadsToAFileAndHeading) {
    const fs::path root(SOURCE_DIR);
    std::vector<fs::path> documents = {root / "README.md", root / "examples" / "README.md"};
    for (const auto &entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    }
    ASSERT_GE(documents.size(), 4u) << "README.md, examples/README.md and the pages of docs/";

    std::regex link(R"(\]\(([^)\s]+)\))");
    std::vector<std::string> broken;
    int checked = 0;
    for (const fs::path &doc : documents) {
        std::string text = read_text(doc);
        for (const std::string &line : prose_lines(text)) {
            for (auto m = std::sregex_iterator(line.begin(), line.end(), link); m != std::sregex_iterator(); ++m) {
                std::string target = (*m)[1];
                if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
                size_t hash = target.find('#');
                std::string file = target.substr(0, hash);
                fs::path to = file.empty() ? doc : doc.parent_path() / file;
                std::string where = fs::relative(doc, root).string() + ": " + target;
                ++checked;
                if (!fs::exists(to)) {
                    broken.push_back(where + " (no such file)");
                    continue;
                }
                if (hash == std::string::npos) continue;
                if (anchors_of(read_text(to)).count(target.substr(hash + 1)) == 0) {
                    broken.push_back(where + " (no such heading)");
                }
            }
        }
    }
    EXPECT_GT(checked, 20) << "the scan found the links of the documents";
    EXPECT_EQ(broken, std::vector<std::string>());
}

}  // namespace
