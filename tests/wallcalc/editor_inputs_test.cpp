// wallcalc on examples/caisson-quay as other editors, other machines and the
// Windows front end leave its inputs: a NUL byte in a line, a title cut inside
// a two-byte character, "DT_PATH" written with backslashes, trailing blanks or
// a drive, an input that is a folder, a named pipe or unreadable, a hand-over
// name taken by a folder. Each edit either stops before the first case (exit
// code 1, status -1, a message naming the file and the true reason, no normal
// end told, nothing written but the status) or gives the example's own files
// where a Windows user meant them.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

using EditorInputs = ScratchFolder;

// How an edit changes the example.
enum EditKind {
    kLine,    // line `line` of the file becomes text (bytes as they stand)
    kWhole,   // the whole file becomes text
    kFolder,  // a folder takes the file's name
    kPipe,    // a named pipe takes the file's name
};

struct Edit {
    const char *what;
    const char *file;
    EditKind kind;
    int line;
    std::string text;     // CP932 bytes
    std::string message;  // UTF-8; part of the stop's message
};

void apply(const Edit &e) {
    switch (e.kind) {
    case kLine:
        set_input_line(e.file, e.line, e.text);
        break;
    case kWhole:
        write_bytes(e.file, e.text);
        break;
    case kFolder:
        remove(e.file);
        ASSERT_EQ(mkdir(e.file, 0755), 0);
        break;
    case kPipe:
        remove(e.file);
        ASSERT_EQ(mkfifo(e.file, 0644), 0);
        break;
    }
}

// The example in a folder of its own, edited; back in the test's folder after.
void in_edited_example(const std::string &dir, const Edit &e) {
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    apply(e);
}

// The edit stops the run with its message before the first case: the folder
// holds afterwards what it held before, and the status.
void expect_stop_before_first_case(const Edit &e, int row) {
    SCOPED_TRACE(e.what);
    in_edited_example("stop" + std::to_string(row), e);
    std::vector<std::string> before = folder_names();
    before.push_back("mode.flg");
    std::sort(before.begin(), before.end());
    expect_run_stops(ENGINE_PATH, e.message);
    EXPECT_EQ(folder_names(), before);
    ASSERT_EQ(chdir(".."), 0);
}

// Read up to its NUL, line 8 gave H.W.L. 1.0 for 1.8 and left R.W.L. at 0;
// a NUL in the base name handed the files over under "CAISSON1"; the cut
// title was carried into every report; the folder and the pipe were reported
// as not found, blaming the installation; a folder named as the caisson file
// stopped the run after it had said the normal run ended normally.
TEST_F(EditorInputs, EditsThatStopBeforeTheFirstCase) {
    const std::string nul(1, '\0');
    const Edit edits[] = {
        {"NUL in a number", "vokjkn.cal", kLine, 8, "1." + nul + "8,0.0,0.6,0.0,0.0,0.0,0.0,0.0",
         "[error] 条件設定ファイル (VOKJKN.CAL) の 8 行目の 3 バイト目に NUL 文字 (0x00) があります。"
         "数値にも名前にも使えない文字です（行の内容「1.<NUL>8,0.0,0.6,0.0,0.0,0.0,0.0,0.0」）。"},
        {"NUL after a number", "vokjkn.cal", kLine, 8, "1.8" + nul + ",0.0,0.6,0.0,0.0,0.0,0.0,0.0",
         "(VOKJKN.CAL) の 8 行目の 4 バイト目に NUL 文字"},
        {"NUL in the date line", "vokjkn.cal", kLine, 3, "26" + nul + ",3,5", "(VOKJKN.CAL) の 3 行目の 3 バイト目に NUL"},
        {"NUL in a count line", "vokjkn.cal", kLine, 20, "2" + nul, "(VOKJKN.CAL) の 20 行目の 2 バイト目に NUL"},
        // The project name "○○港 …": the NUL after its first two characters.
        {"NUL in a name field", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○") + nul + utf8_to_cp932("港 岸壁"),
         "(VOKJKN.CAL) の 5 行目の 5 バイト目に NUL 文字 (0x00) があります。数値にも名前にも使えない文字です"
         "（行の内容「○○<NUL>港 岸壁」）。"},
        {"NUL in the data path", "DT_PATH", kWhole, 0, "CAISSON1" + nul + "X\r\n",
         "[error] データパスファイル (DT_PATH) の 1 行目の 9 バイト目に NUL 文字"},
        // "断面" cut after the lead byte 0x92 of "断".
        {"title cut inside a two-byte character", "vokjkn.cal", kLine, 2,
         utf8_to_cp932("CAISSON1 ケーソン式岸壁(-11m) 標準") + "\x92",
         "[error] 条件設定ファイル (VOKJKN.CAL) の 2 行目が 2 バイト文字の途中で終わっています"
         "（行末のバイト 0x92 の次のバイトがありません）。"},
        {"drive letter in the data path", "DT_PATH", kWhole, 0, "C:\\work\\CAISSON1\r\n",
         "[error] データパスファイル (DT_PATH) がオープンできません。\n"
         "1行目のパス名「C:\\work\\CAISSON1」はドライブ名 C: で始まっています。ドライブ名ではフォルダを指定できません。"},
        {"condition file a folder", "vokjkn.cal", kFolder, 0, "",
         "[error] 条件設定ファイル (VOKJKN.CAL) がフォルダになっていて、ファイルとして読めません。"},
        {"block file a named pipe", "vokblk.cal", kPipe, 0, "",
         "[error] ブロックファイル (VOKBLK.CAL) は通常のファイルでなく（名前付きパイプ、デバイスなど）、読めません。"},
        {"data path file a folder", "DT_PATH", kFolder, 0, "", "データパスファイル (DT_PATH) がフォルダになっていて"},
        // An optional switch file that is there is no absent one: its default
        // would compute another wall than the user asked for.
        {"switch file a folder", "KESON", kFolder, 0, "", "[error] スイッチファイル KESON がフォルダになっていて"},
        {"drawing option a named pipe", "ZUMEN.DAT", kPipe, 0, "", "図面オプションファイル (ZUMEN.DAT) は通常のファイルでなく"},
        {"caisson hand-over name a folder", "CAISSON1.KSN", kFolder, 0, "",
         "[error] ケーソン細部設計用ファイル (CAISSON1.KSN) がオープンできません。\n同じ名前のフォルダがあります。"},
        // Opened for writing, the pipe would hold the run up for ever.
        {"trial hand-over name a named pipe", "CAISSON1_TRV.CSV", kPipe, 0, "",
         "[error] トライアル結果用ファイル (CAISSON1_TRV.CSV) がオープンできません。\n"
         "同じ名前の、通常のファイルでないもの（名前付きパイプ、デバイスなど）があります。"},
    };
    int row = 0;
    for (const Edit &e : edits) expect_stop_before_first_case(e, row++);
}

// Root reads and writes any file, so these stops are seen only as a user.
TEST_F(EditorInputs, FilesWithoutPermissionStopWithThatReason) {
    if (geteuid() == 0) GTEST_SKIP() << "run as root: every file is readable and writable";
    const Edit edits[] = {
        {"check point file unreadable", "vokknt.cal", kWhole, 0, "", "[error] 検討点ファイル (VOKKNT.CAL) を読む権限がありません。"},
        {"deep-mixing hand-over read-only", "CAISSON1.SIN", kWhole, 0, "",
         "[error] 深層混合システム用ファイル (CAISSON1.SIN) がオープンできません。\nこのファイルに書き込む権限がありません。"},
    };
    int row = 0;
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.what);
        std::string dir = "denied" + std::to_string(row++);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
        if (!file_exists(e.file)) write_bytes(e.file, "old\r\n");
        ASSERT_EQ(chmod(e.file, std::string(e.file) == "vokknt.cal" ? 0 : 0444), 0);
        expect_run_stops(ENGINE_PATH, e.message);
        EXPECT_FALSE(file_exists("VOK00SKJ.PDT"));
        ASSERT_EQ(chdir(".."), 0);
    }
}

// "DT_PATH" as the Windows front end writes it names the files the example's
// own "CAISSON1" names, in the folder meant: each run gives the example's
// files byte for byte (the run stamp aside), the hand-over files moved there.
TEST_F(EditorInputs, DataPathAsWindowsWritesIt) {
    Edit plain = {"plain", "DT_PATH", kWhole, 0, "CAISSON1\r\n", ""};
    in_edited_example("plain", plain);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    ASSERT_EQ(chdir(".."), 0);
    const std::map<std::string, std::string> expected = folder_files("plain");
    const char *const suffixes[] = {".SIN", ".KSN", "_TRH.CSV", "_TRV.CSV"};
    for (const char *s : suffixes) ASSERT_EQ(expected.count(std::string("CAISSON1") + s), 1u) << s;

    const struct {
        const char *what;
        std::string dt_path;   // CP932
        const char *folder;    // the folder the hand-over files go to ("" the current one)
        const char *base;      // their base name there (UTF-8)
    } rows[] = {
        {"backslash", "sub\\CAISSON1", "sub", "CAISSON1"},
        {"trailing blanks", "CAISSON1   ", "", "CAISSON1"},
        // "表" is 0x95 0x5C: its second byte is no folder separator.
        {"two-byte character ending in 0x5C", "sub\\" + utf8_to_cp932("表"), "sub", "表"},
        {"both", ".\\sub\\CAISSON1 \t ", "sub", "CAISSON1"},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        std::string dir = "windows" + std::to_string(n++);
        Edit e = {row.what, "DT_PATH", kWhole, 0, row.dt_path + "\r\n", ""};
        in_edited_example(dir, e);
        ASSERT_EQ(mkdir("sub", 0755), 0);
        EngineRun run = run_engine(ENGINE_PATH);
        ASSERT_EQ(run.exit_code, 0) << run.messages;
        ASSERT_EQ(chdir(".."), 0);
        std::map<std::string, std::string> got = folder_files(dir);
        std::string into = std::string(dir) + (row.folder[0] != '\0' ? std::string("/") + row.folder : "");
        std::map<std::string, std::string> handed = folder_files(into);
        for (const char *s : suffixes) {
            std::string name = std::string("CAISSON1") + s;
            EXPECT_EQ(handed[row.base + std::string(s)], expected.at(name)) << name;
            if (row.folder[0] == '\0') continue;
            EXPECT_EQ(got.count(name), 0u) << name << " beside the inputs";
            got[name] = handed[row.base + std::string(s)];
        }
        got["DT_PATH"] = expected.at("DT_PATH");  // the one input edited
        EXPECT_EQ(got.size(), expected.size());
        for (const auto &[name, bytes] : expected) EXPECT_TRUE(got[name] == bytes) << name << " differs";
    }
}

// The normal end of a stage is told only once the whole run is written: the
// result summary, written after both stages of the example ended, cannot be
// created, and neither end is told (both were, before the error).
TEST_F(EditorInputs, NormalEndIsToldOnlyAfterTheLastFile) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    ASSERT_EQ(mkdir("VOKTZKEK.PDT", 0755), 0);
    expect_run_stops(ENGINE_PATH, "[error] ファイルを作成できません: VOKTZKEK.PDT");
    // The stages ran: the normal run's hand-over files are written.
    EXPECT_TRUE(file_exists("CAISSON1.KSN"));
    EXPECT_TRUE(file_exists("CAISSON1_TRV.CSV"));
}

// The other engines read the same inputs through the same reader.
TEST_F(EditorInputs, EveryEngineStopsOnTheSameEdits) {
    std::string bin = ENGINE_PATH;
    std::string folder = bin.substr(0, bin.rfind('/') + 1);
    const std::string nul(1, '\0');
    int n = 0;
    for (const char *engine : {"quayplot", "blockplot", "inputlist"}) {
        SCOPED_TRACE(engine);
        const Edit edits[] = {
            {"NUL in a number", "vokjkn.cal", kLine, 8, "1." + nul + "8,0.0,0.6,0.0,0.0,0.0,0.0,0.0",
             "(VOKJKN.CAL) の 8 行目の 3 バイト目に NUL 文字"},
            {"check point file a folder", "vokknt.cal", kFolder, 0, "", "検討点ファイル (VOKKNT.CAL) がフォルダになっていて"},
        };
        for (const Edit &e : edits) {
            SCOPED_TRACE(e.what);
            in_edited_example("engine" + std::to_string(n++), e);
            expect_run_stops(folder + engine, e.message);
            ASSERT_EQ(chdir(".."), 0);
        }
    }
}

}  // namespace
