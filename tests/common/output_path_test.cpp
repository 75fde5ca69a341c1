// Output files are opened and closed through the run ending's checked path
// alone (create_text_file, append_text_file, close_text_file), so that no
// writer can leave a cut file behind a status of success. Outside the
// platform layer no source opens a file with the C library or the system
// calls, only the run ending opens output through the platform, and fclose
// closes nothing but a stream opened for reading.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/engine_sources.h"

namespace {

// Every place in the sources where the pattern matches, as "path:line".
std::vector<std::string> places(const std::vector<Source> &sources, const std::regex &pattern, const char *allowed) {
    std::vector<std::string> found;
    for (const Source &s : sources) {
        if (allowed != nullptr && s.path == allowed) continue;
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), pattern); m != std::sregex_iterator(); ++m) {
            found.push_back(s.path + ":" + std::to_string(line_of(s.text, static_cast<size_t>(m->position()))));
        }
    }
    return found;
}

// The openers of input files; a stream from any other call is output.
bool opens_input(const std::string &call) {
    return call == "open_text_read" || call == "open_input_file" || call == "open_required_input" ||
           call == "open_work_file" || call == "open_switch";
}

// The stream an fclose closes must have been last bound, above it in the
// same file, to an input opener ("f = open_text_read(" or, for a member
// "in.f", "in = {open_work_file(").
bool closes_input(const Source &s, size_t at, const std::string &stream) {
    std::string base = stream.substr(0, stream.find('.'));
    std::string call;
    size_t last = 0;
    for (const std::string &name : {stream, base}) {
        std::string escaped = std::regex_replace(name, std::regex(R"(\.)"), R"(\.)");
        std::regex binding("\\b" + escaped + R"(\s*=\s*\{?\s*(\w+)\s*\()");
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.begin() + static_cast<long>(at), binding);
             m != std::sregex_iterator(); ++m) {
            if (call.empty() || static_cast<size_t>(m->position()) >= last) {
                last = static_cast<size_t>(m->position());
                call = (*m)[1];
            }
        }
    }
    return opens_input(call);
}

TEST(OutputPath, NoWriterBypassesTheCheckedPath) {
    std::vector<Source> sources = engine_sources(SOURCE_DIR);
    ASSERT_GT(sources.size(), 100u);

    std::regex raw_open(R"(\b(fopen|freopen|fdopen|fopencookie|tmpfile|open|openat|creat)\s*\(|\bo?fstream\b)");
    EXPECT_EQ(places(sources, raw_open, nullptr), std::vector<std::string>()) << "files opened past the platform";

    std::regex platform_output(R"(\b(open_text_write|open_text_append|close_text_output)\s*\()");
    EXPECT_EQ(places(sources, platform_output, "common/run_end.cpp"), std::vector<std::string>())
        << "output opened or closed past create_text_file, append_text_file and close_text_file";

    std::regex plain_close(R"(\bfclose\s*\(([^;]*)\)\s*;)");
    std::regex stream_name(R"(\s*([A-Za-z_]\w*(\.[A-Za-z_]\w*)?)\s*)");
    std::vector<std::string> output_closed;
    int input_closes = 0;
    for (const Source &s : sources) {
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), plain_close); m != std::sregex_iterator();
             ++m) {
            std::smatch name;
            std::string arg = (*m)[1];
            size_t at = static_cast<size_t>(m->position());
            if (std::regex_match(arg, name, stream_name) && closes_input(s, at, name[1])) {
                input_closes++;
            } else {
                output_closed.push_back(s.path + ":" + std::to_string(line_of(s.text, at)));
            }
        }
    }
    EXPECT_EQ(output_closed, std::vector<std::string>()) << "output closed with a plain fclose";
    // The readers' own closes are seen, so the scan does look at the sources.
    EXPECT_GT(input_closes, 10);
}

}  // namespace
