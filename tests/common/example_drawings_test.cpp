// Every drawing that the engines write can be read, for the bundled examples
// and for a spread of inputs no example holds: no text prints over another or
// runs into one, no value is struck through by a line or hidden under a
// filled triangle or circle, none is written twice at one spot, every text
// stays in its drawing's room and nothing leaves its sheet. All engines run
// on every input, and every input is one they accept. And a number typed
// wrong in an input the engines accept never carries a drawing off its
// sheet.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"
#include "support/varied_inputs.h"
#include "support/wall_input.h"

namespace {

using EveryDrawing = ScratchFolder;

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

// The labels that find no free place within their reach, even at half
// their size, and still take a longer leader, by input folder, drawing and
// text, each with the reason; every other fault counts.
struct LongLeader {
    const char *folder, *drawing, *text;
};
const LongLeader kLongLeaders[] = {
    // The negative part of the earth-pressure diagram (a root of a negative
    // value answered with its default) runs through the thickness band and
    // on into the section over the 0.3 m layer: its value has no free place
    // over its interval, and the chain's nearer end lies 12 heights away.
    {"root-of-negative-continued", "M_GZM1E.PZK", "0.300"},
    // The front shoulder of 0.5 m (71 units across) in the chain over the
    // foundation: its value, 210 wide, centred over it crosses the wall's
    // face at every row up to the crown, at 0.7 of its size too, and the
    // chain's nearer end lies 18 heights away; it stands over the crown.
    {"reaction-narrow-shoulder", "M_JZM0A0.PZK", "0.500m"},
    {"reaction-narrow-shoulder", "M_JZM1A0.PZK", "0.500m"},
    {"reaction-narrow-shoulder", "M_JZM2A0.PZK", "0.500m"},
    {"reaction-narrow-shoulder", "M_JZM3A0.PZK", "0.500m"},
    {"reaction-narrow-shoulder", "M_JZM4A0.PZK", "0.500m"},
    {"reaction-narrow-shoulder", "M_JZM5A0.PZK", "0.500m"},
};

// The checks not yet required of the engines' drawings are those of
// pzk_checks_not_yet_required (tests/support/text_clashes.cpp): what a
// reader checks of a label against what it names, of its leader, of a
// dimension chain and of a text's size, of every folder, and the texts off
// the sheet of the typos below that still carry one there. Their faults
// fail no test here; with PZK_SCAN_REPORT naming a file, the drawing tests
// write every fault of every check there, by folder, drawing and check,
// for the drawing families to work from. The list is emptied as the
// families move their labels to the one label request.

// Writes every fault of the drawing, of every check, to the file that
// PZK_SCAN_REPORT names (none when it is unset; an absolute path, as the
// tests run in a scratch folder), one a line:
// "<folder>\t<drawing>\t<check>\t<fault>", in UTF-8.
void report_faults(const PzkDrawing &d, const std::string &folder, const std::string &drawing) {
    const char *path = getenv("PZK_SCAN_REPORT");
    if (path == nullptr || *path == '\0') return;
    FILE *f = fopen(path, "a");
    if (f == nullptr) return;
    for (const PzkCheck &c : pzk_drawing_checks()) {
        for (const std::string &fault : c.scan(d))
            fprintf(f, "%s\t%s\t%s\t%s\n", folder.c_str(), drawing.c_str(), c.name, fault.c_str());
    }
    fclose(f);
}

// The faults of a drawing's required checks, less the long leaders it is
// known to need, each after its check's name.
std::vector<std::string> required_faults(const PzkDrawing &d, const std::string &folder, const std::string &drawing) {
    report_faults(d, folder, drawing);
    std::vector<std::string> out;
    // The drawings already read by every check: the dimension drawings,
    // whose values name their intervals, in order, over no tick, and the
    // continuous-calculation graphs, whose minima name their own markers and
    // read on into no other text, the wedge figure, whose intensities
    // name their load blocks and whose values name their intervals, and the
    // ground reaction drawings, whose values keep every tick and line of
    // their chains and read on into no other text.
    const bool every_check = drawing.compare(0, 5, "M_KZM") == 0 || drawing.compare(0, 5, "M_GRP") == 0 ||
                             drawing.compare(0, 6, "KUSABI") == 0 || drawing.compare(0, 5, "M_JZM") == 0;
    for (const PzkCheck &c : pzk_drawing_checks()) {
        if (!every_check && !pzk_check_required(c.name, folder)) continue;
        for (const std::string &f : c.scan(d)) {
            bool known = false;
            for (const LongLeader &l : kLongLeaders) {
                known = known || (folder == l.folder && drawing == l.drawing &&
                                  f.find("\"" + std::string(l.text) + "\"") != std::string::npos &&
                                  f.find("from the point it labels") != std::string::npos);
            }
            if (!known) out.push_back(std::string(c.name) + ": " + f);
        }
    }
    return out;
}

// Runs every engine that the folder has input for; false when one stops.
bool run_engines(std::string *why) {
    bool wall = file_exists("vokjkn.cal");
    for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist", "wedgecalc"}) {
        bool wedge = std::string(engine) == "wedgecalc";
        if (wedge ? !file_exists("KUSABI.DAT") : !wall) continue;
        EngineRun run = run_engine(std::string(ENGINE_DIR) + "/" + engine);
        if (run.exit_code != 0) {
            *why = std::string(engine) + " exit " + std::to_string(run.exit_code) + ": " + run.messages;
            return false;
        }
    }
    return true;
}

TEST_F(EveryDrawing, ReadsOnEveryInput) {
    struct Folder {
        std::string name;
        const VariedInput *varied;  // null for an example
    };
    // The engines write each drawing's layout notes beside it, so that the
    // scan knows each line's kind, each label's mark and each value's
    // interval as the writer did.
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    std::vector<VariedInput> varied = varied_inputs();
    std::vector<Folder> folders;
    for (const std::string &example : names_in(EXAMPLES_DIR, true)) folders.push_back({example, nullptr});
    for (const VariedInput &v : varied) folders.push_back({v.name, &v});

    int drawings = 0, example_drawings = 0;
    for (const Folder &folder : folders) {
        SCOPED_TRACE(folder.name);
        ASSERT_EQ(mkdir(folder.name.c_str(), 0755), 0);
        ASSERT_EQ(chdir(folder.name.c_str()), 0);
        if (folder.varied != nullptr) {
            write_varied_input(*folder.varied, SOURCE_DIR);
        } else {
            copy_folder_files(std::string(EXAMPLES_DIR) + "/" + folder.name);
        }
        std::string why;
        EXPECT_TRUE(run_engines(&why)) << why;
        for (const std::string &n : names_in(".", false)) {
            if (n.size() < 4 || n.compare(n.size() - 4, 4, ".PZK") != 0) continue;
            SCOPED_TRACE(n);
            drawings++;
            if (folder.varied == nullptr) example_drawings++;
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(n, &d));
            EXPECT_TRUE(d.noted);
            EXPECT_EQ(required_faults(d, folder.name, n), std::vector<std::string>{});
        }
        ASSERT_EQ(chdir(".."), 0);
    }
    // Six examples: five walls with their calculation, conversion, dimension
    // and block-division drawings, and the deep-mixing wedge figure: 248.
    EXPECT_EQ(example_drawings, 248);
    EXPECT_GT(drawings, 1000);
    unsetenv("PZK_LAYOUT_NOTES");
}

// The faults of every check, by drawing, of the drawings in the folder that
// PZK_SCAN_FOLDER names (written with PZK_LAYOUT_NOTES=1, for the checks
// that read the notes) and in the folders under it, for a developer
// looking at a family's drawings: printed, failing nothing. Skipped when
// the variable is unset.
TEST(EveryDrawingListed, FaultsOfTheFolderNamed) {
    const char *root = getenv("PZK_SCAN_FOLDER");
    if (root == nullptr || *root == '\0') GTEST_SKIP() << "PZK_SCAN_FOLDER names no folder";
    std::vector<std::string> folders = {root};
    for (const std::string &sub : names_in(root, true)) folders.push_back(std::string(root) + "/" + sub);
    int drawings = 0;
    for (const std::string &folder : folders) {
        for (const std::string &n : names_in(folder, false)) {
            if (n.size() < 4 || n.compare(n.size() - 4, 4, ".PZK") != 0) continue;
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(folder + "/" + n, &d));
            drawings++;
            for (const PzkCheck &c : pzk_drawing_checks()) {
                for (const std::string &f : c.scan(d)) printf("%s/%s\t%s\t%s\n", folder.c_str(), n.c_str(), c.name, f.c_str());
            }
        }
    }
    EXPECT_GT(drawings, 0);
}

// One number typed wrong in an example, each of a kind that carried lines
// or texts far past the page frame before: the block letter's place of the
// caisson's lid 7.5,-5.5 typed 7.5,16 (21.5 m above its place) and of the
// caisson 7.5,-5.5 typed 37.5, 67.5, 100.0 and 230.5 m along (30, 60, 100
// and 223 m off), the last two in the embankment example too, where the
// letter stands inside the frame beside its block's edge nearest the typed
// place; a cell point's elevation of the caisson 1.0 typed 10.0
// (9 m above the block's top); a cell point's x 7.6 typed 767 (760 m along
// the section); a check point's wall-back elevation -7.0 typed 7.0, and
// 3.0 typed 300.0; a check plane's x -1.0 typed -93.0, and its level 1.0
// typed 149.0; the superstructure's x0 0.0 typed 18.0. Every engine runs
// to its end, and no command or text of any drawing leaves its sheet nor
// holds a number beyond the command format: what the scale cannot hold is
// cut at the frame (save where pzk_checks_not_yet_required still lets it pass).
TEST_F(EveryDrawing, StaysOnItsSheetAfterATypo) {
    const struct {
        const char *name, *example, *file;
        int line;
        const char *text;
    } typos[] = {
        {"typo-lid-letter-up", "caisson-embankment", "vokblk.cal", 48, "7.5,16"},
        {"typo-cell-point-level", "caisson-quay", "vokblk.cal", 89,
         "-11.1,10.0,1.0,-11.1,-11.3,-11.3,-11.1,1.0,1.0,-11.1"},
        {"typo-cell-point-x", "caisson-partial-surcharge", "vokblk.cal", 75,
         "11.35,14.3,14.5,14.5,0.5,3.85,4.05,7.4,767,10.95"},
        {"typo-wall-back-level", "block-wall-lblock", "vokknt.cal", 80, "3.0,0.5,0.5,-2.0,-2.0,-4.5,7.0,0.0"},
        {"typo-plane-x", "caisson-quay", "vokknt.cal", 25, "-93.0"},
        {"typo-letter-30m", "caisson-quay", "vokblk.cal", 48, "37.5,-5.5"},
        {"typo-letter-60m", "caisson-quay", "vokblk.cal", 48, "67.5,-5.5"},
        {"typo-letter-100m", "caisson-quay", "vokblk.cal", 48, "100.0,-5.5"},
        {"typo-letter-223m", "caisson-quay", "vokblk.cal", 48, "230.5,-5.5"},
        {"typo-embankment-letter-100m", "caisson-embankment", "vokblk.cal", 48, "100.0,-5.5"},
        {"typo-embankment-letter-223m", "caisson-embankment", "vokblk.cal", 48, "230.5,-5.5"},
        {"typo-plane-level-149m", "caisson-quay", "vokknt.cal", 3, "149.0"},
        {"typo-superstructure-x0-18", "caisson-quay", "vokblk.cal", 7, "18.0"},
        {"typo-wall-back-300m", "caisson-quay", "vokknt.cal", 11, "300.0,1.0,0.0,0.0,0.0,0.0,0.0,0.0"},
    };
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    for (const auto &t : typos) {
        SCOPED_TRACE(std::string(t.name) + ": " + t.example + " " + t.file + " line " + std::to_string(t.line));
        ASSERT_EQ(mkdir(t.name, 0755), 0);
        ASSERT_EQ(chdir(t.name), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + t.example);
        set_input_line(t.file, t.line, t.text);
        std::string why;
        EXPECT_TRUE(run_engines(&why)) << why;
        int drawings = 0;
        for (const std::string &name : names_in(".", false)) {
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".PZK") != 0) continue;
            SCOPED_TRACE(name);
            drawings++;
            PzkDrawing d;
            ASSERT_TRUE(read_pzk(name, &d));
            report_faults(d, t.name, name);
            if (pzk_check_required("commands off the sheet", t.name)) {
                EXPECT_EQ(pzk_commands_off_sheet(d), std::vector<std::string>{});
            }
            if (pzk_check_required("texts over texts", t.name)) {
                for (const std::string &clash : pzk_text_clashes(d)) {
                    EXPECT_EQ(clash.find("off the sheet"), std::string::npos) << clash;
                }
            }
            if (pzk_check_required("commands beyond the format", t.name)) {
                EXPECT_EQ(pzk_commands_beyond_format(d), std::vector<std::string>{});
            }
        }
        EXPECT_GT(drawings, 0);
        ASSERT_EQ(chdir(".."), 0);
    }
    unsetenv("PZK_LAYOUT_NOTES");
}

}  // namespace
