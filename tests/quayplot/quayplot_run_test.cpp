// quayplot run as the front end runs it, in a scratch folder: the report and
// one drawing per caisson, cellular block and L-shaped block, byte for byte
// against drawings checked once by eye, the bundled examples, the stops on
// counts and subtypes the views cannot draw, the block without counterforts,
// and the removal of an earlier run's report and drawings.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

std::string fixture(const std::string &name) { return std::string(FIXTURE_DIR) + "/quayplot/" + name; }

std::string golden(const std::string &folder, const std::string &drawing) {
    return read_bytes(fixture("golden/" + folder + "/" + drawing));
}

const char *const kBlockWallName = "BLOCKWALL1 ブロック式岸壁(-6m) Ｌ型ブロック天端";

// The report: title, run stamp, figure title, one placement line a drawing,
// nothing else (no end line).
void expect_report(const std::string &data_name, const std::vector<std::string> &drawings) {
    std::vector<std::string> lines = read_utf8_lines("VOKKESON.PDT");
    ASSERT_EQ(lines.size(), 3 + drawings.size());
    EXPECT_EQ(lines[0], "寸法図");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("( {0,3}[0-9]{1,4}){6} {8}.*"))) << lines[1];
    EXPECT_EQ(lines[1].substr(32), data_name);
    EXPECT_EQ(lines[2], "$N0 寸法図");
    for (size_t k = 0; k < drawings.size(); k++) EXPECT_EQ(lines[3 + k], "$1" + std::string(18, ' ') + drawings[k]);
}

void expect_status(const char *status) {
    std::vector<std::string> flag = read_crlf_lines("mode.flg");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0], status);
}

class QuayplotRun : public ScratchFolder {};

TEST_F(QuayplotRun, EveryBlockKindDrawsItsCheckedDrawing) {
    // Slot A caisson (subtype 1, 2 cells across, 3 along), B cellular block
    // (subtype 6), C L-shaped block (subtype 1, 2 counterforts).
    copy_folder_files(fixture("quay-blocks"));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_status("0");
    expect_report(kBlockWallName, {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK"});
    for (const char *name : {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pzk_is_valid(name));
        EXPECT_TRUE(read_bytes(name) == golden("quay-blocks", name));
    }
}

TEST_F(QuayplotRun, InclinedFrontWallDrawsItsCheckedDrawing) {
    copy_folder_files(fixture("lblock-inclined"));
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_status("0");
    expect_report(kBlockWallName, {"M_KZM00.PZK"});
    EXPECT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    EXPECT_TRUE(read_bytes("M_KZM00.PZK") == golden("lblock-inclined", "M_KZM00.PZK"));
}

TEST_F(QuayplotRun, DrawingPageHeadAndViewPlacement) {
    // The inclined block: section 3.0 x 2.5 m, side view 5.0 x 2.5 m, plan
    // 3.0 x 5.0 m. Scale: 2700 / (3.0 + 5.0) = 337.5 against 3800 / (2.5 +
    // 5.0) = 506.7, so 337.5. Section origin (400, 1000 + 843 + 300 = 2143),
    // side view at x 400 + 1012 + 500 = 1912, plan at y 2143 + 300 + 1687 +
    // 300 = 4430. Titles 80 high at origin + width / 2 - 200 and 350 (400
    // for the plan) below: section x 400 + 506 - 200 = 706, side view
    // 1912 + 843 - 200 = 2555, plan 706.
    copy_folder_files(fixture("lblock-inclined"));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> lines = read_utf8_lines("M_KZM00.PZK");
    ASSERT_GT(lines.size(), 10u);
    const std::vector<std::string> head = {
        "M_KZM00.PZK",
        "46  65",
        "L  100  300 4000  300 0 3",
        "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3",
        "L  100 6200  100  300 0 3",
        "L  100  500 4000  500 0 3",
        "K  300  450  100  100    0 2",
        "《 Ｌ型ブロック各部の寸法 》〈 Ｌ型ブロック前壁傾斜 〉",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), head);
    EXPECT_TRUE(has_line(lines, "K  706 2493   80   80    0 2"));
    EXPECT_TRUE(has_line(lines, "K 2555 2493   80   80    0 2"));
    EXPECT_TRUE(has_line(lines, "K  706 4830   80   80    0 2"));
    // The section's base line: P0 (0, 0) to P1 ... and P8 (3.0, 0) back to
    // P0 at y 2143: from x 400 + 1012 = 1412.
    EXPECT_TRUE(has_line(lines, "L 1412 2143  400 2143 0 2"));
    // The wall thickness square to the face from P1 (0, 1.0) to P2 (0.3, 2.5):
    // theta = atan(0.3 / 1.5) = 11.31 deg (sin 0.19612, cos 0.98058), text
    // angle 360 - 11 = 349. M = (0.15, 1.75) at (400 + trunc(50.6), 2143 -
    // trunc(590.6)) = (450, 1553); E = M + 0.45 (cos, -sin) = (0.59126,
    // 1.66175) at (400 + trunc(199.5), 2143 - trunc(560.8)) = (599, 1583).
    // Label "0.45", lw = trunc(4 x 50 x 0.5) = 100, about the middle (524.5,
    // 1568): x = trunc(524.5 + 10 x 0.19612 - 50 x 0.98058) = 477, y =
    // trunc(1568 - 10 x 0.98058 - 50 x 0.19612) = 1548.
    EXPECT_TRUE(has_line(lines, "Y  450 1553  599 1583 35 20 2"));
    EXPECT_TRUE(has_line(lines, "K  477 1548   50   50  349 2"));
}

TEST_F(QuayplotRun, InclinedFrontWallWithoutCounterfortDrawsNoDiagonal) {
    // n = 0: the side view is the block's rectangle with the slab top, the
    // back top edge of the front wall and the haunch line running its whole
    // length (x 1912 to 1912 + trunc(5.0 x 337.5) = 3599): the top edge at
    // the level of P3, 2.4117 m, y 2143 - trunc(813.9) = 1330; the haunch at
    // 0.55 m, y 2143 - trunc(185.6) = 1958. No line crosses the view.
    copy_folder_files(fixture("lblock-inclined"));
    set_input_line("vokblk.cal", 13, "0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    ASSERT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_KZM00.PZK", &d));
    bool level_line = false, haunch_line = false;
    for (const PzkCommand &c : pzk_commands(d, 'L')) {
        const std::vector<int> &f = c.fields;
        if (f == std::vector<int>{1912, 1330, 3599, 1330, 0, 2}) level_line = true;
        if (f == std::vector<int>{1912, 1958, 3599, 1958, 0, 2}) haunch_line = true;
        // Side view lines (right of x 1912, above the plan): level or plumb,
        // but for the 35-unit arrowhead strokes of the chains.
        bool in_side = f[0] >= 1900 && f[2] >= 1900 && f[1] < 2600 && f[3] < 2600;
        bool slanted = f[0] != f[2] && f[1] != f[3];
        if (in_side && slanted) {
            EXPECT_LE(std::abs(f[2] - f[0]), 35) << "line at file line " << c.line;
        }
    }
    EXPECT_TRUE(level_line);
    EXPECT_TRUE(haunch_line);
}

TEST_F(QuayplotRun, LBlockWithoutCounterfortDrawsItsHaunchLinesWhole) {
    // The L-shaped block of block-wall-lblock (subtype 4: base 3.0 m, height
    // 2.5 m, length 5.0 m) with n = 0: the same frame as above (scale 337.5,
    // side view from (1912, 2143), plan origin y 2143 + 300 + 1687 + 300 =
    // 4430, its top at 4430 - 1687 = 2743). The haunch along the front wall
    // runs the whole length: in the side view at 0.55 m, y 2143 - 185 = 1958,
    // in the plan at 0.5 + 0.15 = 0.65 m, x 400 + trunc(219.4) = 619. No line
    // is drawn back over the outline from their ends.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    set_input_line("vokblk.cal", 13, "0");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(pzk_is_valid("M_KZM00.PZK"));
    std::vector<std::string> lines = read_crlf_lines("M_KZM00.PZK");
    EXPECT_TRUE(has_line(lines, "L 1912 1958 3599 1958 0 2"));
    EXPECT_TRUE(has_line(lines, "L  619 2743  619 4430 0 2"));
    EXPECT_FALSE(has_line(lines, "L 3599 1958 3599 2143 0 2"));
    EXPECT_FALSE(has_line(lines, "L  619 4430  400 4430 0 2"));
}

TEST_F(QuayplotRun, BlocksWithoutFootingOrToeDropTheOuterWidthChainOfThePlan) {
    // The L-shaped block of block-wall-lblock has no toe (subtype 4): the
    // plan gets no toe chain, and its whole width 3.0 m stands 100 below the
    // plan with flip 1 instead of 210 below. Frame as above: scale 337.5,
    // plan origin (400, 4430). Line y 4530, end ticks 4515 to 4544, end x
    // 400 + trunc(3.0 x 337.5) = 1412; "3.000" (lw = 5 / 2 x 50 = 100) in
    // 1012 units: centred, (400 + 1412) / 2 - 50 = 856, above the line at
    // 4530 - 20 = 4510.
    {
        copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
        ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
        std::vector<std::string> lines = read_crlf_lines("M_KZM00.PZK");
        EXPECT_TRUE(has_line(lines, "L  400 4515  400 4544 0 2"));
        EXPECT_TRUE(has_line(lines, "L  400 4530 1412 4530 0 2"));
        EXPECT_TRUE(has_line(lines, "K  856 4510   50   50    0 2"));
        EXPECT_FALSE(has_line(lines, "L  400 4640 1412 4640 0 2"));
    }
    // The caisson of quay-blocks without footings (subtype 5): scale 3000 /
    // (9.6 + 12.0) = 138.89 (the vertical budget gives 3800 / (9.0 + 12.0) =
    // 180.95); the plan is the body alone, 8.0 m wide from x 200 to 200 +
    // trunc(1111.1) = 1311. The plan's width chain carries 0, 8.0, 0 and
    // labels only "8.00", centred: (200 + 1311) / 2 - 4 / 2 x 50 = 705, 20
    // above its line 100 below the plan (the plan title stands 400 below it);
    // the chain over the footings, 210 below, is not written.
    copy_folder_files(fixture("quay-blocks"));
    set_input_line("vokblk.cal", 4, "5");
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("M_KZM00.PZK", &d));
    int plan_bottom = -1;
    for (const PzkCommand &c : pzk_commands(d, 'K')) {
        if (c.text == sj("平  面  図")) plan_bottom = c.fields[1] - 400;
    }
    ASSERT_GT(plan_bottom, 0);
    bool chain_line = false, label = false;
    for (const PzkCommand &c : d.commands) {
        const std::vector<int> &f = c.fields;
        if (c.kind == 'L' && f == std::vector<int>{200, plan_bottom + 100, 1311, plan_bottom + 100, 0, 2}) {
            chain_line = true;
        }
        if (c.kind == 'L') {
            EXPECT_FALSE(f[1] == plan_bottom + 210 && f[3] == plan_bottom + 210) << c.line;
        }
        if (c.kind == 'K' && f[1] == plan_bottom + 80) {
            EXPECT_EQ(f[0], 705);
            EXPECT_EQ(c.text, "8.00");
            label = true;
        }
    }
    EXPECT_TRUE(chain_line);
    EXPECT_TRUE(label);
}

TEST_F(QuayplotRun, BundledExamples) {
    const struct {
        const char *folder;
        const char *data_name;
        std::vector<std::string> drawings;
    } examples[] = {
        {"caisson-quay", "CAISSON1 ケーソン式岸壁(-11m) 標準断面", {"M_KZM01.PZK"}},
        {"block-wall-lblock", kBlockWallName, {"M_KZM00.PZK"}},
        {"cellular-wave", "CELLULAR1 セルラーブロック式岸壁(-5.5m)", {"M_KZM01.PZK", "M_KZM02.PZK"}},
    };
    for (const auto &e : examples) {
        SCOPED_TRACE(e.folder);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + e.folder);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        expect_status("0");
        expect_report(e.data_name, e.drawings);
        for (const std::string &name : e.drawings) EXPECT_TRUE(pzk_is_valid(name)) << name;
        for (const char *name : {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK", "M_KZM03.PZK", "VOKKESON.PDT"}) {
            remove(name);
        }
    }
}

// Line 4 is the subtype of slot A, 13 and 14 its counts across and along, 34
// its outline count; the caisson of quay-blocks stores 10 outline points and
// 6 cell points for each of its 2 cells across.
struct StopCase {
    const char *folder;
    int line;
    const char *text;
    const char *message;
};

const StopCase kStops[] = {
    {"quay-blocks", 13, "0", "ブロック1 の横断方向の隔室数 = 0 （範囲 1～8）"},
    {"quay-blocks", 13, "9", "ブロック1 の横断方向の隔室数 = 9 （範囲 0～8）"},
    {"quay-blocks", 14, "0", "ブロック1 の法線方向の隔室数 = 0 （範囲 1～8）"},
    {"quay-blocks", 4, "0", "ブロック1 のケーソンのフーチング形式 = 0 （範囲 1～7）"},
    {"quay-blocks", 4, "8", "ブロック1 のケーソンのフーチング形式 = 8 （範囲 1～7）"},
    {"quay-blocks", 34, "0", "ブロック1 の外形点数 = 0 （範囲 1～136）"},
    // 137 outline points and 12 cell points would need 149 places of 148.
    {"quay-blocks", 34, "137", "ブロック1 の外形点数 = 137 （範囲 1～136）"},
    {"lblock-inclined", 4, "5", "ブロック1 のＬ型ブロックの形式 = 5 （範囲 1～4）"},
    {"lblock-inclined", 4, "0", "ブロック1 のＬ型ブロックの形式 = 0 （範囲 1～4）"},
    {"lblock-inclined", 34, "0", "ブロック1 の外形点数 = 0 （範囲 1～74）"},
};

TEST_F(QuayplotRun, CountsAndSubtypesTheViewsCannotDrawStopTheRun) {
    for (const StopCase &c : kStops) {
        SCOPED_TRACE(std::string(c.folder) + " line " + std::to_string(c.line) + " = " + c.text);
        copy_folder_files(fixture(c.folder));
        set_input_line("vokblk.cal", c.line, c.text);
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        expect_status("-1");
        EXPECT_NE(run.messages.find("[error]"), std::string::npos) << run.messages;
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        // Every block is checked before the report is begun.
        EXPECT_FALSE(file_exists("VOKKESON.PDT"));
        EXPECT_FALSE(file_exists("M_KZM00.PZK"));
    }
}

TEST_F(QuayplotRun, AViewWithoutExtentStopsNamingTheBlock) {
    // One outline point: the cross-section has no width and no height, and
    // no scale can be taken from it.
    copy_folder_files(fixture("quay-blocks"));
    set_input_line("vokblk.cal", 34, "1");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK: ブロック1〈ケーソン〉の断面図に大きさがありません。"), std::string::npos)
        << run.messages;
}

TEST_F(QuayplotRun, ARunWithoutBlocksToDrawRemovesTheEarlierReportAndDrawings) {
    copy_folder_files(fixture("quay-blocks"));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    ASSERT_TRUE(file_exists("M_KZM02.PZK"));

    // A new data set with one L-shaped block in slot A: the drawings of
    // slots B and C are gone, slot A's is this run's.
    write_bytes("vokblk.cal", read_bytes(fixture("lblock-inclined/vokblk.cal")));
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    expect_report(kBlockWallName, {"M_KZM00.PZK"});
    EXPECT_TRUE(read_bytes("M_KZM00.PZK") == golden("lblock-inclined", "M_KZM00.PZK"));
    EXPECT_FALSE(file_exists("M_KZM01.PZK"));
    EXPECT_FALSE(file_exists("M_KZM02.PZK"));

    // A data set of a rectangular wall body only: a normal run that leaves
    // no report and no drawing behind.
    write_wall_input(WallInput());
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    expect_status("0");
    EXPECT_FALSE(file_exists("VOKKESON.PDT"));
    EXPECT_FALSE(file_exists("M_KZM00.PZK"));
}

TEST_F(QuayplotRun, ADrawingThatCannotBeCreatedStopsTheRunNamingIt) {
    copy_folder_files(fixture("lblock-inclined"));
    ASSERT_EQ(mkdir("M_KZM00.PZK", 0755), 0);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK"), std::string::npos) << run.messages;
}

TEST_F(QuayplotRun, ADrawingCutShortByAFullDiskStopsTheRunNamingIt) {
    // The drawing's name leads to a device that takes no bytes: the run must
    // not end with a status of success over a cut drawing.
    copy_folder_files(fixture("lblock-inclined"));
    ASSERT_EQ(symlink("/dev/full", "M_KZM00.PZK"), 0);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("M_KZM00.PZK"), std::string::npos) << run.messages;
}

TEST_F(QuayplotRun, AMissingBlockFileStopsTheRun) {
    copy_folder_files(fixture("quay-blocks"));
    remove("vokblk.cal");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    expect_status("-1");
    EXPECT_NE(run.messages.find("VOKBLK.INR"), std::string::npos) << run.messages;
}

}  // namespace
