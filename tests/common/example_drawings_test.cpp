// Every drawing that the engines write for the bundled examples can be read:
// no text prints over another or leaves its sheet, no value of a drawn result
// table runs past its cell's frame, and the wedge figure writes its water
// depth clear of the body's lines. All engines run on every example.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using ExampleTexts = ScratchFolder;

std::vector<std::string> names_in(const std::string &dir, bool folders) {
    std::vector<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr) return out;
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st;
        if (stat((dir + "/" + n).c_str(), &st) != 0) continue;
        if (folders == S_ISDIR(st.st_mode)) out.push_back(n);
    }
    closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

bool starts_with(const std::string &s, const char *head) { return s.rfind(head, 0) == 0; }

TEST_F(ExampleTexts, NoTextOverAnotherOrOffItsSheet) {
    int drawings = 0;
    for (const std::string &example : names_in(EXAMPLES_DIR, true)) {
        SCOPED_TRACE(example);
        ASSERT_EQ(mkdir(example.c_str(), 0755), 0);
        ASSERT_EQ(chdir(example.c_str()), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
        bool wall = file_exists("vokjkn.cal");
        for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist", "wedgecalc"}) {
            bool wedge = std::string(engine) == "wedgecalc";
            if (wedge ? !file_exists("KUSABI.DAT") : !wall) continue;
            EngineRun run = run_engine(std::string(ENGINE_DIR) + "/" + engine);
            ASSERT_EQ(run.exit_code, 0) << engine << run.messages;
        }
        for (const std::string &n : names_in(".", false)) {
            if (n.size() < 4 || n.compare(n.size() - 4, 4, ".PZK") != 0) continue;
            SCOPED_TRACE(n);
            drawings++;
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(n, &d));
            EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
            std::vector<std::string> struck = pzk_texts_under_lines(d);
            if (starts_with(n, "M_KEKKA")) {
                EXPECT_EQ(struck, std::vector<std::string>{});
            }
            if (n == "KUSABI1.PZK") {
                for (const std::string &s : struck) EXPECT_EQ(s.find("\"Hw="), std::string::npos) << s;
            }
        }
        ASSERT_EQ(chdir(".."), 0);
    }
    // Six examples: five walls with their calculation, conversion, dimension
    // and block-division drawings, and the deep-mixing wedge figure: 248.
    EXPECT_GT(drawings, 240);
}

}  // namespace
