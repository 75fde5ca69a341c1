// Inputs damaged as a failed copy, a transfer or an editor leaves them, run
// through every engine that reads them. A file of gigabytes under an input's
// name stops the run at once, before any of it is read, naming the file and
// its size (it was loaded whole and copied, and ended in an abort under a
// 4 GB limit); a line of NUL bytes stops at its first byte; a
// given-earth-pressure file that lost its case blocks stops wallcalc and
// inputlist alike, with the same message (inputlist listed every given
// pressure of the cases as 0.000 and ended normally).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using DamagedInputs = ScratchFolder;

std::string engine_path(const std::string &engine) { return std::string(ENGINE_DIR) + "/" + engine; }

// The example's files in a new folder, which becomes the current one.
void enter_example(const std::string &dir, const char *example) {
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
}

// Gives the file this size: what it holds up to there stays (with keep), NUL
// bytes fill the rest as a hole, so that a file of gigabytes takes no disk
// and no time.
void set_file_size(const char *name, long long size, bool keep) {
    int fd = open(name, O_WRONLY | O_CREAT | (keep ? 0 : O_TRUNC), 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// The run's error ending: exit code 1, status -1 (none at all for wedgecalc,
// which never writes one), the message first, nothing written but the status.
void expect_stop_at_start(const std::string &engine, const EngineRun &run, const std::vector<std::string> &before,
                          const std::string &message) {
    EXPECT_EQ(run.exit_code, 1) << run.messages;
    EXPECT_EQ(run.messages.rfind("[error] " + message, 0), 0u) << run.messages;
    std::vector<std::string> expected = before;
    if (engine != "wedgecalc") {
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        expected.push_back("mode.flg");
        std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(folder_names(), expected);
}

// The input replaced by 3 GiB of NUL bytes without a line end: 3 x 1024^3 =
// 3221225472 bytes, the bound 4 MiB = 4 x 1024^2 = 4194304 bytes. Under a
// limit of 4,000,000 KiB of address space the file could not even be held
// once, let alone copied for the text mode.
TEST_F(DamagedInputs, AHugeInputStopsAtOnceNamingItsSize) {
    const struct {
        const char *engine;
        const char *example;
        const char *file;
        const char *title;
    } rows[] = {
        {"wallcalc", "caisson-quay", "vokjkn.cal", "条件設定ファイル (VOKJKN.CAL)"},
        {"quayplot", "caisson-quay", "vokjkn.cal", "条件設定ファイル (VOKJKN.CAL)"},
        {"blockplot", "caisson-quay", "vokjkn.cal", "条件設定ファイル (VOKJKN.CAL)"},
        {"inputlist", "caisson-quay", "vokjkn.cal", "条件設定ファイル (VOKJKN.CAL)"},
        {"wedgecalc", "wedge-deep-mixing", "KUSABI.DAT", "KUSABI.DAT"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.engine);
        enter_example(std::string("huge-") + row.engine, row.example);
        set_file_size(row.file, 3LL << 30, false);
        std::vector<std::string> before = folder_names();
        EngineRun run = run_engine(engine_path(row.engine), "", 0, 4000000);
        expect_stop_at_start(row.engine, run, before,
                             std::string(row.title) +
                                 " の大きさが 3221225472 バイトあります。入力ファイルは 4194304 バイト (4 MB) までです。");
        ASSERT_EQ(chdir(".."), 0);
    }
}

// The bound is the file's size, whatever lies past the lines read: "DT_PATH"
// is read to its first line alone, and NUL bytes after it up to 4 MiB in all
// change nothing; one byte more stops the run.
TEST_F(DamagedInputs, TheBoundIsFourMebibytesWhateverIsRead) {
    enter_example("at-bound", "caisson-quay");
    set_file_size("DT_PATH", 4194304, true);
    EngineRun run = run_engine(engine_path("wallcalc"));
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(file_exists("CAISSON1.KSN"));
    ASSERT_EQ(chdir(".."), 0);

    enter_example("past-bound", "caisson-quay");
    set_file_size("DT_PATH", 4194305, true);
    std::vector<std::string> before = folder_names();
    run = run_engine(engine_path("wallcalc"));
    expect_stop_at_start("wallcalc", run, before, "データパスファイル (DT_PATH) の大きさが 4194305 バイトあります。");
    ASSERT_EQ(chdir(".."), 0);
}

// The example cellular-wave gives the earth pressures as intensities; its
// "VOKDAP.CAL" holds a title line and then one block per case, case 0 first
// (lines 2 to 18: case 0, 3 check points, their action point counts 4, 4
// and 6 each followed by their 3, 3 and 5 intervals, the closing line), and
// the run computes cases 0 to 3, each at check points a, b and c (c's plane
// at -6.0 m, printed "%+7.3f": " -6.000").
struct ByteCase {
    const char *what;
    const char *file;
    std::string (*bytes)(const std::vector<std::string> &lines);  // from the example's lines
    std::string message;                                            // the stop's first line(s)
};

const char *const kRule = "計算するケースには、そのケースの土圧を使用するすべての検討点について入力して下さい。";

std::string lone_crs(const std::vector<std::string> &lines) { return lines_text(lines, "\r"); }
std::string title_only(const std::vector<std::string> &lines) { return lines[0] + "\r\n"; }
std::string ctrl_z_after_case_0(const std::vector<std::string> &lines) {
    std::vector<std::string> head(lines.begin(), lines.begin() + 18);
    std::vector<std::string> rest(lines.begin() + 18, lines.end());
    return lines_text(head) + "\x1a" + lines_text(rest);
}
// Case 0 gives check points a and b only: its count says 2, and c's lines
// (its count 6 and five intervals, lines 12 to 17) are gone.
std::string case_0_without_c(const std::vector<std::string> &lines) {
    std::vector<std::string> kept(lines.begin(), lines.begin() + 11);
    kept[2] = "2";
    kept.insert(kept.end(), lines.begin() + 17, lines.end());
    return lines_text(kept);
}
// 3 MiB, under the bound, of NUL bytes and no line end: one line, stopped at
// its first byte; the buffer's 255 bytes are what the message quotes.
std::string nul_line(const std::vector<std::string> &) { return std::string(3 << 20, '\0'); }

std::string nuls_quoted(int n) {
    std::string text;
    for (int i = 0; i < n; i++) text += "<NUL>";
    return text;
}

TEST_F(DamagedInputs, WallcalcAndInputlistStopOnTheSameBytesWithTheSameMessage) {
    const std::string no_case_0 = std::string("土圧入力ファイル (VOKDAP.CAL) の ケース0 〈常  時 L.W.L.〉 の土圧がありません。\n") + kRule;
    const ByteCase cases[] = {
        // Every line end a lone CR: the file is one title line, and no block.
        {"given pressures with lone CR line ends", "VOKDAP.CAL", lone_crs, no_case_0},
        {"given pressures of the title alone", "VOKDAP.CAL", title_only, no_case_0},
        // The text mode ends the file at the Ctrl-Z: case 0 is read, case 1 is not.
        {"given pressures cut by a Ctrl-Z after case 0", "VOKDAP.CAL", ctrl_z_after_case_0,
         std::string("土圧入力ファイル (VOKDAP.CAL) の ケース1 〈地震時 L.W.L.〉 の土圧がありません。\n") + kRule},
        {"given pressures of case 0 without check point c", "VOKDAP.CAL", case_0_without_c,
         std::string("土圧入力ファイル (VOKDAP.CAL) の ケース0 〈常  時 L.W.L.〉 に c点 <  -6.000m 面 > の土圧がありません。\n") + kRule},
        {"condition file one line of NUL bytes", "vokjkn.cal", nul_line,
         "条件設定ファイル (VOKJKN.CAL) の 1 行目の 1 バイト目に NUL 文字 (0x00) があります。"
         "数値にも名前にも使えない文字です（行の内容「" + nuls_quoted(255) + "」）。"},
    };
    int n = 0;
    for (const ByteCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::string messages[2];
        const char *const engines[2] = {"wallcalc", "inputlist"};
        for (int e = 0; e < 2; e++) {
            SCOPED_TRACE(engines[e]);
            enter_example("bytes" + std::to_string(n++), "cellular-wave");
            write_bytes(c.file, c.bytes(read_crlf_lines(c.file)));
            std::vector<std::string> before = folder_names();
            EngineRun run = run_engine(engine_path(engines[e]));
            expect_stop_at_start(engines[e], run, before, c.message);
            messages[e] = run.messages;
            ASSERT_EQ(chdir(".."), 0);
        }
        EXPECT_EQ(messages[0], messages[1]);
    }
}

}  // namespace
