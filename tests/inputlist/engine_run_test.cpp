// inputlist run as the front end runs it, in a scratch folder: the number of
// pages of every example and of a section with every optional page, the pages
// re-assembling the checklist text, one example's page forms and report byte
// for byte, page files of an earlier run, and the stops.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inputlist/chklist.h"
#include "platform/shift_jis.h"
#include "section_capture.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

std::string page_name(int k) { return "CHKLST" + std::to_string(k) + ".PFM"; }

int count_page_files() {
    int n = 0;
    while (file_exists(page_name(n))) n++;
    return n;
}

// The pages of this run must be exactly the markers of "CHKLIST.TMP" and the
// lines of "CHKCNT.TMP", and their bodies with a marker before each must give
// back "CHKLIST.TMP" byte for byte; the report places them in order.
void expect_pages_reassemble(int pages) {
    std::string text = read_bytes("CHKLIST.TMP");
    std::vector<std::string> counts = read_crlf_lines("CHKCNT.TMP");
    ASSERT_EQ(static_cast<int>(counts.size()), pages);
    EXPECT_EQ(count_page_files(), pages);
    std::string rebuilt;
    std::vector<std::string> text_lines = read_crlf_lines("CHKLIST.TMP");
    size_t line = 0;
    for (int k = 0; k < pages; k++) {
        std::vector<std::string> page = read_crlf_lines(page_name(k));
        ASSERT_GE(page.size(), 2u);
        EXPECT_EQ(page[0], page_name(k));
        EXPECT_EQ(page[1], counts[static_cast<size_t>(k)]);
        EXPECT_EQ(page.size() - 2, static_cast<size_t>(std::stoi(page[1])));
        // The marker stands in the text where the page begins.
        ASSERT_LT(line, text_lines.size());
        EXPECT_EQ(text_lines[line][0], '@');
        rebuilt += text_lines[line] + "\r\n";
        line++;
        for (size_t i = 2; i < page.size(); i++) {
            rebuilt += page[i] + "\r\n";
            line++;
        }
    }
    EXPECT_EQ(rebuilt, text);
    std::vector<std::string> report = read_crlf_lines("VOKZINDT.PDT");
    ASSERT_GE(report.size(), 3u + static_cast<size_t>(pages));
    for (int k = 0; k < pages; k++) EXPECT_EQ(report[3 + static_cast<size_t>(k)], "$0  " + page_name(k));
    EXPECT_EQ(report.back(), "$E");
}

using InputlistRun = ScratchFolder;

// 7 pages always (four basic, check points, other forces, dimension points)
// plus max(1, sections) ground pages, one each for the wave study, the
// embankment and the given earth pressures.
TEST_F(InputlistRun, ExamplesPageCountFollowsTheirConditions) {
    struct Case {
        const char *example;
        int pages;
    } cases[] = {
        {"caisson-quay", 7 + 1},            // one section, nothing optional
        {"block-wall-lblock", 7 + 1},       // one section, straight ground line
        {"cellular-wave", 7 + 1 + 1 + 1},   // one section, wave study, given intensities
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        std::string dir = std::string(c.example);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/" + c.example);
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 0) << run.messages;
        EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
        expect_pages_reassemble(c.pages);
        ASSERT_EQ(chdir(".."), 0);
    }
}

// Three ground sections, the wave study, an embankment outline and given
// forces: 7 + 3 + 1 + 1 + 1 = 13 pages, the last three opened by "@-2".
TEST_F(InputlistRun, EveryOptionalSectionAddsItsPage) {
    WallInput in;
    in.section_count = 3;
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.ep_input_mode = 2;
    write_wall_input(in);
    set_input_line("vokjkn.cal", 218, "1");  // the embankment outline
    // Given forces: case number, check point count, one line per point.
    std::string dap = "GIVEN\r\n";
    for (int c = 0; c < 5; c++) dap += std::to_string(c) + "\r\n1\r\n10,50,-30,200\r\nEND\r\n";
    write_bytes("VOKDAP.CAL", dap);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_pages_reassemble(13);
    std::vector<std::string> text = read_utf8_lines("CHKLIST.TMP");
    int wave = -1, fill = -1, earth = -1;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == "【波条件】") wave = static_cast<int>(i);
        if (text[i] == "【盛土形状】") fill = static_cast<int>(i);
        if (text[i] == "【土圧】") earth = static_cast<int>(i);
    }
    ASSERT_GT(wave, 3);
    EXPECT_LT(wave, fill);
    EXPECT_LT(fill, earth);
    for (int at : {wave, fill, earth}) EXPECT_EQ(text[static_cast<size_t>(at - 3)], "@-2");
    // The given forces of the studied cases: four ordinary and seismic cases
    // and wave tide level 0 (case 4), vertical 10, horizontal 50.
    int rows = 0;
    for (const std::string &l : text) {
        if (l == "           a         50.000      10.000      200.000     -30.000   ") rows++;
    }
    EXPECT_EQ(rows, 5);
}

// A page line holds at most 255 bytes; a longer line of the text goes on in
// the next page line, cut before a double-byte character, never through it.
// Only a line's own start can be a page marker.
TEST_F(InputlistRun, LongTextLinesGoOnInTheNextPageLine) {
    clear_checklist_inputs();
    const std::string ten = sj("点");  // one double-byte character
    const std::string a300(300, 'a'), b255(255, 'b'), c254(254, 'c'), x255(255, 'x');
    write_bytes("CHKLIST.TMP", "@-1\r\n\r\n" + a300 + "\r\n" + b255 + "\r\n" + c254 + ten + "d\r\n" + x255 +
                                   "@-9\r\n@-2\r\ne\r\n");
    count_chklist_pages();
    // Page 0: the empty line; 300 a's as 255 + 45; 255 b's whole; 254 c's,
    // then the character with "d"; 255 x's, then "@-9" going on: 8 lines.
    EXPECT_EQ(read_bytes("CHKCNT.TMP"), "8\r\n1\r\n");
    EXPECT_EQ(split_chklist_pages(), 2);
    EXPECT_EQ(read_crlf_lines("CHKLST0.PFM"),
              (std::vector<std::string>{"CHKLST0.PFM", "8", "", std::string(255, 'a'), std::string(45, 'a'), b255, c254,
                                        ten + "d", x255, "@-9"}));
    EXPECT_EQ(read_crlf_lines("CHKLST1.PFM"), (std::vector<std::string>{"CHKLST1.PFM", "1", "e"}));
}

// Check points without earth-pressure action points leave their prefixes on
// one line: thirteen of them and the next point's first action point make a
// line of 271 bytes (13 x 19 bytes of prefixes, "n点  " and " 1( 10.000,
// 2.500)"). Every byte of the text reaches the pages, no page line is longer
// than 255 bytes, and the next point's action points follow whole.
TEST_F(InputlistRun, CheckPointsWithoutActionPointsLoseNothing) {
    WallInput in;
    in.check_points.assign(14, CheckSpec());
    for (int i = 0; i < 13; i++) {
        in.check_points[static_cast<size_t>(i)].ep_x.clear();
        in.check_points[static_cast<size_t>(i)].ep_y.clear();
    }
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    std::string text;
    for (const std::string &l : read_crlf_lines("CHKLIST.TMP")) {
        if (l.empty() || l[0] != '@') text += l;
    }
    std::string pages;
    bool long_line = false;
    for (int k = 0; file_exists(page_name(k)); k++) {
        std::vector<std::string> page = read_crlf_lines(page_name(k));
        for (size_t i = 2; i < page.size(); i++) {
            pages += page[i];
            if (page[i].size() > 255) long_line = true;
        }
    }
    EXPECT_FALSE(long_line);
    EXPECT_TRUE(pages == text) << "the pages hold " << pages.size() << " bytes of the text's " << text.size();
    EXPECT_NE(text.find(sj("n点  ") + std::string(" 1( 10.000,  2.500)")), std::string::npos);
    std::vector<std::string> points = read_crlf_lines(page_name(5));
    EXPECT_NE(std::find(points.begin(), points.end(), std::string(24, ' ') + " 2( 10.000,-10.000)"), points.end());
}

// No ground section still gives the ground page with its count.
TEST_F(InputlistRun, NoGroundSectionKeepsTheGroundPage) {
    WallInput in;
    in.section_count = 0;
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_pages_reassemble(8);
}

// The pages and report of the block wall example, checked once by eye
// against the example's data; the run stamp line carries the time of the run.
TEST_F(InputlistRun, BlockWallPagesMatchCheckedFiles) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    const std::string fixtures = std::string(FIXTURE_DIR) + "/inputlist/block-wall-lblock/";
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(read_bytes(page_name(k)), read_bytes(fixtures + page_name(k))) << page_name(k);
    }
    std::vector<std::string> got = read_crlf_lines("VOKZINDT.PDT");
    std::vector<std::string> want = read_crlf_lines(fixtures + "VOKZINDT.PDT");
    ASSERT_EQ(got.size(), want.size());
    ASSERT_GE(got.size(), 3u);
    for (size_t i = 0; i < got.size(); i++) {
        if (i == 1) continue;
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    }
    // "%4d" six times, then the data set name; one longer than 15 bytes
    // stands whole.
    EXPECT_EQ(got[1].substr(24), want[1].substr(24));
    EXPECT_GT(got[1].size(), 24u + 15u);
}

// Page files of an earlier, longer run are removed; the ones of this run
// replace theirs. Only the exact names the program writes are its own: a
// name with a leading zero or in other letters is a user's file and stays.
TEST_F(InputlistRun, PagesOfAnEarlierRunAboveTheLastAreRemoved) {
    WallInput in;
    write_wall_input(in);
    for (int k : {0, 7, 8, 9, 12, 40}) write_bytes(page_name(k), "OLD\r\n");
    const char *others[] = {"CHKLST08.PFM", "chklst90.pfm", "Chklst9.PFM", "CHKLST10.pfm"};
    for (const char *name : others) write_bytes(name, "NOT A PAGE OF THIS PROGRAM\r\n");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    expect_pages_reassemble(8);
    for (int k : {8, 9, 12, 40}) EXPECT_FALSE(file_exists(page_name(k))) << k;
    EXPECT_NE(read_bytes(page_name(7)), "OLD\r\n");
    for (const char *name : others) EXPECT_EQ(read_bytes(name), "NOT A PAGE OF THIS PROGRAM\r\n") << name;
}

// A missing input is named as the user writes it, with the full path of the
// folder searched (an engine started in the wrong folder says so), then the
// file's own words.
TEST_F(InputlistRun, MissingInputsStopBeforeAnyPage) {
    struct Case {
        const char *what;
        const char *remove;
        int ep_input_mode;
        const char *name;
        const char *words;
    } cases[] = {
        {"condition file", "vokjkn.cal", 0, "vokjkn.cal",
         "条件設定ファイル (VOKJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
        {"block file", "vokblk.cal", 0, "vokblk.cal",
         "初期条件設定ファイル (VOKBLK.INR) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
        {"check point file", "vokknt.cal", 0, "vokknt.cal",
         "初期条件設定ファイル (VOKKNT.INR) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
        {"given earth pressure", nullptr, 1, "VOKDAP.CAL",
         "土圧入力ファイル (VOKDAP.CAL) が見つかりません。\n土圧の入力値を使用する条件では、このファイルが必要です。"},
    };
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WallInput in;
        in.ep_input_mode = c.ep_input_mode;
        write_wall_input(in);
        if (c.remove != nullptr) unlink(c.remove);
        write_bytes("mode.flg", "0\r\n");  // an earlier run's success
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        std::string message = std::string("[error] 入力ファイル ") + c.name + " が見つかりません（探したフォルダ: " + cwd +
                              "）。\n" + c.words + "\n";
        EXPECT_EQ(run.messages, message);
        EXPECT_FALSE(file_exists("CHKLIST.TMP"));
        EXPECT_FALSE(file_exists("VOKZINDT.PDT"));
    }
}

// The readers hold every count within its table; a count beyond it stops the
// run before the checklist is written (16 check points where 15 fit).
TEST_F(InputlistRun, CountBeyondItsTableStops) {
    write_wall_input(WallInput());
    set_input_line("vokjkn.cal", 20, "16");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("検討点数"), std::string::npos) << run.messages;
    EXPECT_FALSE(file_exists("CHKLIST.TMP"));
}

// A file that cannot be created, or whose bytes do not reach the disk, stops
// the run with a message naming it: never a status of success.
TEST_F(InputlistRun, FilesThatCannotBeWrittenStopTheRun) {
    struct Case {
        const char *what;
        const char *name;
        bool full_disk;
    } cases[] = {
        {"work file in the way", "CHKLIST.TMP", false},
        {"count file in the way", "CHKCNT.TMP", false},
        {"page file in the way", "CHKLST3.PFM", false},
        {"report in the way", "VOKZINDT.PDT", false},
        {"work file on a full disk", "CHKLIST.TMP", true},
        {"report on a full disk", "VOKZINDT.PDT", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = std::string("run-") + std::to_string(&c - cases);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        write_wall_input(WallInput());
        if (c.full_disk) {
            ASSERT_EQ(symlink("/dev/full", c.name), 0);
        } else {
            ASSERT_EQ(mkdir(c.name, 0755), 0);
        }
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_NE(run.messages.find(c.name), std::string::npos) << run.messages;
        ASSERT_EQ(chdir(".."), 0);
    }
}

}  // namespace
