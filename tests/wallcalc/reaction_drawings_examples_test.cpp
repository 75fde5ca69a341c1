// The bundled examples write every ground reaction drawing and graph their
// reports name, and every one of them reads as a sound drawing, no text on
// a mark.
#include <gtest/gtest.h>

#include <dirent.h>

#include <regex>
#include <string>
#include <vector>

#include "drawing_marks.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using ExampleDrawings = ScratchFolder;

std::vector<std::string> folder_files(const std::regex &pattern) {
    std::vector<std::string> out;
    DIR *dir = opendir(".");
    if (dir == nullptr) return out;
    while (dirent *e = readdir(dir)) {
        std::string n = e->d_name;
        if (std::regex_match(n, pattern)) out.push_back(n);
    }
    closedir(dir);
    return out;
}

// The ground reaction drawings and graphs that the reports place.
std::vector<std::string> placed_drawings(void) {
    std::vector<std::string> names;
    std::regex placed("^\\$[0-9] +(M_(JZM|GRP)[0-9A-Z]+\\.PZK)$");
    for (const std::string &report : folder_files(std::regex(".*\\.PDT"))) {
        for (const std::string &l : read_crlf_lines(report)) {
            std::smatch m;
            if (std::regex_match(l, m, placed)) names.push_back(m[1]);
        }
    }
    return names;
}

TEST_F(ExampleDrawings, EveryPlacedDrawingExistsAndIsSound) {
    struct Example {
        const char *folder;
        bool graphs;
    };
    for (Example ex : {Example{"caisson-quay", true}, Example{"block-wall-lblock", false},
                       Example{"cellular-wave", false}}) {
        for (const std::string &n : folder_files(std::regex(".*"))) {
            if (n != "." && n != "..") remove(n.c_str());
        }
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + ex.folder);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << ex.folder << run.messages;
        std::vector<std::string> placed = placed_drawings();
        int reaction = 0;
        for (const std::string &n : placed) {
            EXPECT_TRUE(file_exists(n)) << ex.folder << ": " << n;
            if (n.rfind("M_JZM", 0) == 0) reaction++;
        }
        EXPECT_GT(reaction, 0) << ex.folder;
        EXPECT_EQ(file_exists("VOKTRSG.PDT"), ex.graphs) << ex.folder;
        for (const std::string &n : folder_files(std::regex("M_(JZM|GRP).*\\.PZK"))) {
            EXPECT_TRUE(pzk_is_valid(n)) << ex.folder << ": " << n;
            // No value, width or level is printed twice at one place (the
            // cellular wall's section is checked at the wall bottom itself).
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(n, &d));
            EXPECT_TRUE(pzk_repeated_texts(d).empty()) << ex.folder << ": " << n;
            // No value stands on an angle mark or a graph's marker (the
            // L-block wall's resultant dimension beside its load direction,
            // the quay's minima among the markers of the other curve).
            EXPECT_EQ(texts_on_marks(d), std::vector<std::string>{}) << ex.folder << ": " << n;
        }
    }
}

TEST_F(ExampleDrawings, ContinuousCalculationGraphsEveryPointAndVariant) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    // Two check points, the stability with the surcharge on the wall studied.
    for (const char *n : {"M_GRP000.PZK", "M_GRP010.PZK", "M_GRP001.PZK", "M_GRP011.PZK"}) {
        EXPECT_TRUE(file_exists(n)) << n;
    }
    std::vector<std::string> report = read_utf8_lines("VOKTRSG.PDT");
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[2], "$N0 連続計算結果グラフ");
    EXPECT_EQ(report.back(), "$E");
}

}  // namespace
