// The reference of the input files, docs/input-files.md, has a section for
// every input file an engine reads and for no other: the names that the
// engines' sources hand to an input opener are exactly the names its file
// sections start with, so a new input, a renamed one or a dropped one shows
// here until the reference follows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine_sources.h"

namespace {

// The openers of input files, each called with the file's name (the switch files through their own).
const char *const kOpeners = R"re(\b(open_text_read|open_input_file|open_required_input|open_switch|read_flag_file)\s*\(\s*"([^"]+)")re";

// The only places that hand open_text_read a name held elsewhere: the two
// openers that take the name from their callers (whose literals the scan
// reads), and the readers of the engines' own work files and drawings, which
// are outputs read back, not inputs. A new place is a new way to open an
// input and belongs in kOpeners.
const std::set<std::string> kIndirectOpeners = {"common/input_lines.cpp", "wallcalc/driver/switch_files.cpp",
                                                "common/drawing_file.cpp", "common/drawing_rewrite.cpp",
                                                "inputlist/chklist_pages.cpp"};

TEST(InputFilesReference, EveryInputAnEngineOpensHasItsSection) {
    std::vector<Source> sources = engine_sources(SOURCE_DIR);
    std::set<std::string> opened;
    std::vector<std::string> unknown_openers;
    std::regex literal(kOpeners);
    std::regex indirect(R"re(\bopen_text_read\s*\(\s*[^"\s)])re");
    for (const Source &s : sources) {
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), literal); m != std::sregex_iterator(); ++m) {
            opened.insert((*m)[2]);
        }
        if (kIndirectOpeners.count(s.path) != 0) continue;
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), indirect); m != std::sregex_iterator(); ++m) {
            unknown_openers.push_back(s.path + ":" + std::to_string(line_of(s.text, static_cast<size_t>(m->position()))));
        }
    }
    EXPECT_EQ(unknown_openers, std::vector<std::string>()) << "an input opened by a name the scan cannot read";
    // The condition file and the trial-wedge input are found, so the scan
    // does read the readers of both kinds of engine.
    EXPECT_EQ(opened.count("vokjkn.cal"), 1u);
    EXPECT_EQ(opened.count("KUSABI.DAT"), 1u);

    std::ifstream in(std::string(SOURCE_DIR) + "/docs/input-files.md");
    ASSERT_TRUE(in.good()) << "docs/input-files.md is missing";
    std::set<std::string> sections;
    std::regex file_heading(R"(^#+\s+`([^`]+)`)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, file_heading)) sections.insert(m[1]);
    }
    EXPECT_EQ(sections, opened) << "the file sections of docs/input-files.md (headings that start with the name "
                                   "in backticks) against the inputs the engines open";
}

}  // namespace
