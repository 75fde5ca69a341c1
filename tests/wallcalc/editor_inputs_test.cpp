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

// The first byte of bytes that is no part of plain CP932 text with CR LF
// line ends: a control byte, a CR without its LF, a lead byte without a
// second byte or with one the code page leaves unassigned, a byte that is no
// character; npos when there is none.
size_t first_unplain_byte(const std::string &bytes) {
    for (size_t i = 0; i < bytes.size(); i++) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (!is_cp932_character(c, next)) return i;
            i++;
        } else if (c == '\r') {
            if (next != '\n') return i;
            i++;
        } else if (c < 0x20 || c == 0x7F || c == 0x80 || c == 0xA0 || c >= 0xFD) {
            return i;
        }
    }
    return std::string::npos;
}

// Names and texts byte by byte: a control byte in a name, a title or the data
// path, a character Windows refuses in a file name, a data path line long
// with blanks, and names cut to their fields. Before, every stop row ran to
// exit 0: the CR, TAB, "*" and "?" went into the hand-over files' names, the
// blanks hid the "X" past the buffer, the CR of a file converted twice into
// 38 outputs, and a stop message printed a line's CR raw; the accepted rows
// cut "表" between its bytes and carried the tab into the outputs.
TEST_F(EditorInputs, ControlBytesAndCutsInNames) {
    const std::string twice_converted = [] {
        std::string bytes = read_bytes(std::string(EXAMPLES_DIR) + "/caisson-quay/vokjkn.cal");
        std::string out;
        for (char c : bytes) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }();
    const std::string hyo = utf8_to_cp932("表");  // 0x95 0x5C
    const std::string project = utf8_to_cp932("○○港 岸壁(-11m)改良設計");
    const struct {
        Edit edit;            // with the stop's message (UTF-8); empty: the run ends normally
        const char *output = nullptr;  // a hand-over file (UTF-8 name) whose line holds the name read
        int output_line = 0;
        std::string name = "";         // CP932
    } rows[] = {
        // A last line ended by a lone CR, as some editors end it.
        {{"data path ended by a lone CR", "DT_PATH", kWhole, 0, "CAISSON1\r",
          "[error] データパスファイル (DT_PATH) の 1 行目の 9 バイト目に制御文字 <CR> (0x0D) があります。"
          "名前や表題には使えない文字です（行の内容「CAISSON1<CR>」）。"}},
        {{"TAB inside the data path", "DT_PATH", kWhole, 0, "CAIS\tSON1\r\n",
          "(DT_PATH) の 1 行目の 5 バイト目に制御文字 <TAB> (0x09) があります。"}},
        {{"wildcards in the data path", "DT_PATH", kWhole, 0, "CAIS*ON?1\r\n",
          "[error] データパスファイル (DT_PATH) の 1 行目の 5 バイト目の「*」は Windows のファイル名に使えない文字です"
          "（行の内容「CAIS*ON?1」）。"}},
        {{"colon past a drive in the data path", "DT_PATH", kWhole, 0, "sub:CAISSON1\r\n",
          "(DT_PATH) の 1 行目の 4 バイト目の「:」は Windows のファイル名に使えない文字です"}},
        // 8 + 520 + 1 bytes: the buffer's 511 would hold "CAISSON1" and blanks.
        {{"data path long with blanks", "DT_PATH", kWhole, 0, "CAISSON1" + std::string(520, ' ') + "X\r\n",
          "[error] データパスファイル (DT_PATH) がオープンできません。\n1行目が長すぎます（空白も含めて 511 バイトまで）。"}},
        // Line 2, "CAISSON1 ケーソン式岸壁(-11m) 標準断面": 9 + 7 x 2 + 7 + 4 x 2
        // = 38 bytes, its CR the 39th. Line 1 "0<CR>" read as a number before it.
        {{"condition file converted twice (CR CR LF)", "vokjkn.cal", kWhole, 0, twice_converted,
          "[error] 条件設定ファイル (VOKJKN.CAL) の 2 行目の 39 バイト目に制御文字 <CR> (0x0D) があります。"
          "名前や表題には使えない文字です（行の内容「CAISSON1 ケーソン式岸壁(-11m) 標準断面<CR>」）。"
          "行末が CR CR LF になっていないか（改行の変換が二度されていないか）確かめてください。"}},
        // "○○港" is 6 bytes.
        {{"TAB inside the project name", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○港\t岸壁(-11m)改良設計"),
          "[error] 条件設定ファイル (VOKJKN.CAL) の 5 行目の 7 バイト目に制御文字 <TAB> (0x09) があります。"
          "名前や表題には使えない文字です（行の内容「○○港<TAB>岸壁(-11m)改良設計」）。"}},
        {{"escape inside the caisson's name", "vokblk.cal", kLine, 43, utf8_to_cp932("ケー") + "\x1B" + utf8_to_cp932("ソン"),
          "[error] ブロックファイル (VOKBLK.CAL) の 43 行目の 5 バイト目に制御文字 <0x1B> があります。"
          "名前や表題には使えない文字です（行の内容「ケー<0x1B>ソン」）。"}},
        {{"CR after a fill layer's name", "vokblk.cal", kLine, 60, utf8_to_cp932("中詰砂") + "\r",
          "(VOKBLK.CAL) の 60 行目の 7 バイト目に制御文字 <CR> (0x0D)"}},
        // "○○港" is 6 bytes; 0xFF, the 7th, begins no Shift-JIS character.
        {{"byte of no character in the project name", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○港") + "\xFF",
          "[error] 条件設定ファイル (VOKJKN.CAL) の 5 行目の 7 バイト目 (0xFF) は Shift-JIS の文字になりません。"}},
        // A pair the code page does not assign ("iconv -f CP932" refuses
        // every report that shows it), and a lead byte before the trailing
        // blanks, which was dropped without a word.
        {{"unassigned pair in the project name", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○港") + "\x85\x40",
          "[error] 条件設定ファイル (VOKJKN.CAL) の 5 行目の 7 バイト目 (0x85 0x40) は Shift-JIS の文字になりません。"}},
        {{"unassigned pair in the caisson's name", "vokblk.cal", kLine, 43, utf8_to_cp932("ケー") + "\x82\x40",
          "[error] ブロックファイル (VOKBLK.CAL) の 43 行目の 5 バイト目 (0x82 0x40) は Shift-JIS の文字になりません。"}},
        {{"lead byte before trailing blanks", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○港") + "\x95  ",
          "[error] 条件設定ファイル (VOKJKN.CAL) の 5 行目の 7 バイト目 (0x95) は Shift-JIS の文字になりません。"
          "名前や表題には使えない文字です（行の内容「○○港<0x95>」）。"}},
        // Unquoted, the terminal printed "0.0" over the "0" before the CR.
        {{"CR inside a number", "vokjkn.cal", kLine, 1, "0\r0.0",
          "[error] 条件設定ファイル (VOKJKN.CAL) の 1 行目の 1 番目の値「0<CR>0.0」は整数として読めません。"}},

        // 62 bytes and "表" in the 63 bytes of the project name.
        {{"project name cut before a two-byte character", "vokjkn.cal", kLine, 5, std::string(62, 'P') + hyo, ""},
         "CAISSON1.KSN", 3, std::string(62, 'P')},
        // 22 bytes and "表" in the 23 bytes of a fill layer's name.
        {{"fill layer's name cut before a two-byte character", "vokblk.cal", kLine, 60, std::string(22, 'L') + hyo, ""},
         "CAISSON1.KSN", 16, std::string(22, 'L')},
        {{"fill layer's name with trailing blanks and a tab", "vokblk.cal", kLine, 60, utf8_to_cp932("中詰砂") + " \t ", ""},
         "CAISSON1.KSN", 16, utf8_to_cp932("中詰砂")},
        {{"caisson's name ended by a tab", "vokblk.cal", kLine, 43, utf8_to_cp932("ケーソン") + "\t", ""},
         "CAISSON1.KSN", 3, project},
        // A CR in a number line reads as a blank: H.W.L. 1.8 as before.
        {{"CR after the water levels", "vokjkn.cal", kLine, 8, "1.8,0.0,0.6,0.0,0.0,0.0,0.0,0.0\r", ""},
         "CAISSON1.KSN", 5, "1.800,0.000,1.800"},
        // 8 + 503 = 511 bytes: the buffer holds the whole line.
        {{"data path of 511 bytes with its blanks", "DT_PATH", kWhole, 0, "CAISSON1" + std::string(503, ' ') + "\r\n", ""},
         "CAISSON1.KSN", 3, project},
        // "－" is 0x81 0x7C: its second byte is no "|".
        {{"data path with a second byte 0x7C", "DT_PATH", kWhole, 0, "A" + utf8_to_cp932("－") + "1\r\n", ""},
         "A－1.KSN", 3, project},
    };
    const std::string bin = ENGINE_PATH;
    const std::string inputlist = bin.substr(0, bin.rfind('/') + 1) + "inputlist";
    int n = 0;
    for (const auto &row : rows) {
        if (!row.edit.message.empty()) {
            expect_stop_before_first_case(row.edit, n++);
            continue;
        }
        SCOPED_TRACE(row.edit.what);
        std::string dir = "runs" + std::to_string(n++);
        in_edited_example(dir, row.edit);
        EngineRun run = run_engine(ENGINE_PATH);
        EXPECT_EQ(run.exit_code, 0) << run.messages;
        run = run_engine(inputlist);
        EXPECT_EQ(run.exit_code, 0) << run.messages;
        std::vector<std::string> lines = read_crlf_lines(row.output);
        ASSERT_GE(lines.size(), static_cast<size_t>(row.output_line));
        EXPECT_EQ(lines[static_cast<size_t>(row.output_line - 1)], row.name);
        // Every file the runs wrote, the checklist pages included, is plain text.
        for (const std::string &name : folder_names()) {
            if (name == row.edit.file) continue;
            EXPECT_EQ(first_unplain_byte(read_bytes(name)), std::string::npos) << name;
        }
        ASSERT_EQ(chdir(".."), 0);
    }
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
            {"CR after the project name", "vokjkn.cal", kLine, 5, utf8_to_cp932("○○港") + "\r",
             "(VOKJKN.CAL) の 5 行目の 7 バイト目に制御文字 <CR> (0x0D)"},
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
