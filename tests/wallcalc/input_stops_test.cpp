// wallcalc on the bundled examples made hostile: a file cut short, an empty
// file, numbers no wall can have, in the input files and the switch files,
// and an L-shaped block whose counterforts run past its end. Each run stops
// with a message naming the file and the line or block (status -1, exit code
// 1) instead of ending normally with wrong results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using HostileInput = ScratchFolder;

// The first keep lines of an input file, each with its CR LF.
void cut_file(const std::string &name, size_t keep) {
    std::vector<std::string> lines = read_crlf_lines(name);
    std::string text;
    for (size_t i = 0; i < keep && i < lines.size(); i++) text += lines[i] + "\r\n";
    write_bytes(name, text);
}

// Replaces line `line` (1-based) of an input file.
void replace_line(const std::string &name, size_t line, const std::string &text) {
    std::vector<std::string> lines = read_crlf_lines(name);
    lines.at(line - 1) = text;
    std::string out;
    for (const std::string &l : lines) out += l + "\r\n";
    write_bytes(name, out);
}

void expect_stop(const std::string &message) { expect_run_stops(ENGINE_PATH, message); }

TEST_F(HostileInput, FileCutShortOrEmptyStopsTheRun) {
    const struct {
        const char *file;
        size_t keep;
        const char *message;
    } cases[] = {
        // The other external forces of the later cases would be dropped.
        {"vokjkn.cal", 250, "条件設定ファイル (VOKJKN.CAL) の 251 行目がありません"},
        // No case at all would be computed, and the run would say it ended normally.
        {"vokjkn.cal", 0, "条件設定ファイル (VOKJKN.CAL) の 1 行目がありません"},
        // Check point b would lose its earth-pressure points.
        {"vokknt.cal", 30, "検討点ファイル (VOKKNT.CAL) の 31 行目がありません"},
        // The given pressures of the rest of case 0 would read as 0.
        {"VOKDAP.CAL", 20, "土圧入力ファイル (VOKDAP.CAL) の 21 行目がありません"},
        {"vokblk.cal", 100, "ブロックファイル (VOKBLK.CAL) の 101 行目がありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        remove("mode.flg");
        cut_file(c.file, c.keep);
        expect_stop(c.message);
    }
}

TEST_F(HostileInput, NumbersBeyondAnyWallStopTheRun) {
    const struct {
        const char *what;
        const char *file;
        size_t line;  // 0: the whole file is the text
        const char *text;
        const char *message;
    } cases[] = {
        {"stability width", "TOLV", 0, "1\r\n1e308\r\n", "スイッチファイル TOLV の 2 行目の値 1e+308 は長さ"},
        {"bearing width", "SETJIBAN.DAT", 0, "1\r\n1e308\r\n", "スイッチファイル SETJIBAN.DAT の 2 行目の値 1e+308"},
        // A negative submerged cover would leave a spread width of zero.
        {"cover unit weight", "vokjkn.cal", 162, "18.0,-5.0",
         "条件設定ファイル (VOKJKN.CAL) の 162 行目の値 -5 は単位体積重量"},
        {"cover unit weight 1e308", "vokjkn.cal", 162, "1e308,10.0", "の 162 行目の値 1e+308 は単位体積重量"},
        {"external force", "vokjkn.cal", 83, "1e308,0,0,0", "の 83 行目の値 1e+308 は力・モーメント"},
        {"block origin", "vokblk.cal", 7, "1e308", "ブロックファイル (VOKBLK.CAL) の 7 行目の値 1e+308"},
        {"depth of 200 digits", "vokjkn.cal", 146, "1e200,1e200,1e200,1e200", "の 146 行目の値 1e+200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        remove("mode.flg");
        if (c.line == 0) {
            write_bytes(c.file, c.text);
        } else {
            replace_line(c.file, c.line, c.text);
        }
        expect_stop(c.message);
        remove(c.file);
    }
}

TEST_F(HostileInput, CounterfortsPastTheBlockEndStopTheRun) {
    // The L-shaped block of block-wall-lblock: counterforts 0.3 m thick
    // after clear distances 1.1 and 2.2 m, haunches 0.15 m, end at 1.1 +
    // 0.3 + 2.2 + 0.3 + 0.15 = 4.05 m; its length cut from 5.0 to 4.0 m.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    remove("mode.flg");
    replace_line("vokblk.cal", 17, "4.0,0.3,0.0,0.0");
    expect_stop("ブロック1〈Ｌ型ブロック〉の扶壁がハンチを含めて 4.050 m まで達し、ブロック長 4.000 m を超えています。");
}

// The decimals of the wave-receding R.W.L. are 0 (whole metres) to 9: every
// engine that reads the condition file stops on 10 with the same message.
TEST_F(HostileInput, RwlDecimalsBeyondNineStopEveryEngine) {
    std::string bin = ENGINE_PATH;
    std::string folder = bin.substr(0, bin.rfind('/') + 1);
    for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist"}) {
        SCOPED_TRACE(engine);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        remove("mode.flg");
        // Line 221 of this file (one embankment layer fewer than the full
        // layout): the options, the sixth the decimals, 2 as given.
        replace_line("vokjkn.cal", 221, "0,0,0,0,0,10,0");
        EngineRun run = run_engine(folder + engine);
        EXPECT_EQ(run.exit_code, 1) << run.messages;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_NE(run.messages.find("引き波時残留水位の小数点以下桁数 = 10 （範囲 0～9）"), std::string::npos)
            << run.messages;
    }
}

}  // namespace
