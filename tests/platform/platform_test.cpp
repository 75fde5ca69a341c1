// The platform layer: Windows text mode, CP932 text, input names ignoring case
// and the answers of message boxes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "support/scratch_folder.h"

namespace {

using TextMode = ScratchFolder;

TEST_F(TextMode, WritesCrLfAndReadsItBack) {
    FILE *f = open_text_write("out.txt");
    ASSERT_NE(f, nullptr);
    fprintf(f, "a\nb\n\n");
    fclose(f);
    EXPECT_EQ(read_bytes("out.txt"), "a\r\nb\r\n\r\n");

    FILE *g = open_text_append("out.txt");
    fprintf(g, "c\n");
    fclose(g);
    EXPECT_EQ(read_bytes("out.txt"), "a\r\nb\r\n\r\nc\r\n");

    f = open_text_read("out.txt");
    std::string text;
    int ch;
    while ((ch = getc(f)) != EOF) text.push_back(static_cast<char>(ch));
    fclose(f);
    EXPECT_EQ(text, "a\nb\n\nc\n");
}

// Held output must leave the folder exactly as the same steps done on disk
// would: files rewritten, appended to, removed and renamed, and read back
// in between.
TEST_F(TextMode, HeldOutputEndsAsTheSameStepsOnDisk) {
    write_bytes("kept.txt", "old\r\n");
    write_bytes("gone.txt", "x\r\n");
    write_bytes("log.csv", "1\r\n");
    write_bytes("Input.DAT", "7\r\n");

    hold_output();
    for (int level = 0; level < 3; level++) {
        FILE *f = open_text_write("report.pdt");
        fprintf(f, "level %d\n", level);
        fclose(f);
        FILE *a = open_text_append("log.csv");
        fprintf(a, "%d\n", level + 2);
        fclose(a);
    }
    EXPECT_FALSE(file_exists("report.pdt"));  // nothing reached the disk yet
    EXPECT_EQ(remove_file("gone.txt"), 0);
    EXPECT_EQ(remove_file("never.txt"), -1);
    FILE *w = open_text_write("ZUMEN.TMP");
    fprintf(w, "turned\n");
    fclose(w);
    EXPECT_EQ(rename_file("ZUMEN.TMP", "kept.txt"), 0);

    // Reading back sees the held contents, and an untouched input its file.
    FILE *r = open_text_read("REPORT.PDT");
    ASSERT_NE(r, nullptr);
    char line[32];
    ASSERT_NE(fgets(line, sizeof line, r), nullptr);
    fclose(r);
    EXPECT_STREQ(line, "level 2\n");
    EXPECT_EQ(open_text_read("gone.txt"), nullptr);
    r = open_text_read("input.dat");
    ASSERT_NE(r, nullptr);
    fclose(r);

    EXPECT_EQ(release_output(), nullptr);
    EXPECT_EQ(read_bytes("report.pdt"), "level 2\r\n");
    EXPECT_EQ(read_bytes("log.csv"), "1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(read_bytes("kept.txt"), "turned\r\n");
    EXPECT_FALSE(file_exists("gone.txt"));
    EXPECT_FALSE(file_exists("ZUMEN.TMP"));

    // Released: writes go to disk again at once.
    FILE *f = open_text_write("after.txt");
    fprintf(f, "now\n");
    fclose(f);
    EXPECT_EQ(read_bytes("after.txt"), "now\r\n");
}

// A file a later step writes again is not kept while held: its writer is
// told so, an append to it and a read of it find nothing, and the later
// writing is what reaches the disk; one never written again (a run that
// stopped first) leaves the disk as it was. Each step tells which files it
// touched, however: created, appended to, removed or renamed.
TEST_F(TextMode, DiscardedWritingIsReplacedByTheNextOrLeavesTheDisk) {
    write_bytes("again.pdt", "old\r\n");
    write_bytes("stopped.pdt", "before the run\r\n");
    write_bytes("gone.pdt", "x\r\n");
    hold_output();
    for (int step = 0; step < 2; step++) {
        // The first step names the files to drop, the second drops them all.
        if (step == 0) discard_output({"again.pdt", "stopped.pdt"});
        if (step == 1) discard_all_output();
        for (const char *name : {"again.pdt", "stopped.pdt"}) {
            FILE *f = open_text_write(name);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(output_discarded(f));
            fprintf(f, "level %d\n", step);
            fclose(f);
            f = open_text_append(name);
            EXPECT_TRUE(output_discarded(f));
            fclose(f);
            EXPECT_EQ(open_text_read(name), nullptr);
        }
        EXPECT_EQ(take_touched_output(), (std::vector<std::string>{"again.pdt", "stopped.pdt"}));
    }
    remove_file("gone.pdt");
    EXPECT_EQ(rename_file("again.pdt", "moved.pdt"), 0);
    EXPECT_EQ(take_touched_output(), (std::vector<std::string>{"again.pdt", "gone.pdt", "moved.pdt"}));
    EXPECT_EQ(rename_file("moved.pdt", "again.pdt"), 0);
    discard_output({});
    FILE *f = open_text_write("again.pdt");
    EXPECT_FALSE(output_discarded(f));
    fprintf(f, "last level\n");
    fclose(f);
    EXPECT_EQ(release_output(), nullptr);
    EXPECT_EQ(read_bytes("again.pdt"), "last level\r\n");
    EXPECT_EQ(read_bytes("stopped.pdt"), "before the run\r\n");
    EXPECT_FALSE(file_exists("gone.pdt"));
    EXPECT_FALSE(file_exists("moved.pdt"));
}

// A file that replaces an older one is a new file with only the new bytes;
// a link of that name is written through, not replaced.
TEST_F(TextMode, ReplacingAFileKeepsLinksAndLeavesOnlyTheNewText) {
    write_bytes("old.pdt", std::string(5000, 'x'));
    write_bytes("target.txt", "before\r\n");
    ASSERT_EQ(symlink("target.txt", "link.pdt"), 0);
    for (const char *name : {"old.pdt", "link.pdt"}) {
        FILE *f = open_text_write(name);
        ASSERT_NE(f, nullptr);
        fprintf(f, "new\n");
        fclose(f);
    }
    EXPECT_EQ(read_bytes("old.pdt"), "new\r\n");
    EXPECT_EQ(read_bytes("target.txt"), "new\r\n");
    struct stat st;
    ASSERT_EQ(lstat("link.pdt", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// The line ends go in without a copy of the buffer: long runs, many short
// lines and a newline at a buffer's edge all come out as CR LF.
TEST_F(TextMode, LongAndShortLinesAllGetCrLf) {
    std::string text, expected;
    for (int i = 0; i < 3000; i++) {
        std::string run(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26));
        text += run + "\n";
        expected += run + "\r\n";
    }
    FILE *f = open_text_write("long.txt");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    EXPECT_EQ(read_bytes("long.txt"), expected);
}

TEST_F(TextMode, ReadingDropsCrBeforeLfAndStopsAtCtrlZ) {
    write_bytes("in.txt", std::string("1\r\n2\n3\r\n\x1a" "4\r\n", 13));
    FILE *f = open_text_read("in.txt");
    std::string text;
    int ch;
    while ((ch = getc(f)) != EOF) text.push_back(static_cast<char>(ch));
    fclose(f);
    EXPECT_EQ(text, "1\n2\n3\n");
}

// The file is read a chunk at a time: a CR LF pair at every odd offset lies
// across every chunk boundary of a power-of-two size, and still reads as one
// newline; a lone CR stays, also the last one before a Ctrl-Z.
TEST_F(TextMode, CrLfAcrossTheReadingChunksIsOneNewline) {
    std::string bytes = "a";
    std::string expected = "a";
    for (int i = 0; i < 70000; i++) {
        bytes += "\r\n";
        expected += "\n";
    }
    bytes += "b\rc\r\x1a" "after";
    expected += "b\rc\r";
    write_bytes("in.txt", bytes);
    FILE *f = open_text_read("in.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(input_note(f)->size, static_cast<long long>(bytes.size()));
    std::string text;
    char chunk[1000];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    fclose(f);
    EXPECT_TRUE(text == expected) << text.size() << " bytes read, " << expected.size() << " expected";
}

TEST_F(TextMode, InputNamesIgnoreCaseExactNameFirst) {
    write_bytes("VOKJKN.CAL", "upper");
    EXPECT_EQ(resolve_input_name("vokjkn.cal"), "VOKJKN.CAL");
    FILE *f = open_text_read("vokjkn.cal");
    ASSERT_NE(f, nullptr);
    fclose(f);
    write_bytes("vokjkn.cal", "exact");
    EXPECT_EQ(resolve_input_name("vokjkn.cal"), "vokjkn.cal");
    EXPECT_EQ(open_text_read("missing.cal"), nullptr);
}

TEST(ShiftJis, LiteralsConvertToCp932) {
    // "～" and "－" exist only in the Microsoft code page; "行" has a 0x73 trail byte.
    EXPECT_EQ(std::string(sj("～")), "\x81\x60");
    EXPECT_EQ(std::string(sj("－")), "\x81\x7c");
    EXPECT_EQ(std::string(sj("1行.PFM")), "1\x8d\x73.PFM");
    EXPECT_EQ(std::string(sj("1行.PFM")).size(), 7u);
    // Half-width katakana are one byte each.
    EXPECT_EQ(std::string(sj("ﾌﾞﾛｯｸ")).size(), 5u);
    EXPECT_EQ(cp932_to_utf8(sj("連続計算(L.W.L.～H.W.L.)")), "連続計算(L.W.L.～H.W.L.)");
    // The cache hands out one stable copy per text.
    EXPECT_EQ(sj("重力式"), sj("重力式"));
}

// A text cut to a field of n bytes keeps the characters that fit whole: a
// two-byte character never loses its second byte, whatever that byte is.
TEST(ShiftJis, CutsKeepTwoByteCharactersWhole) {
    const struct {
        std::string text;  // CP932
        int bytes;
        std::string cut;
    } rows[] = {
        {"ABCDE", 3, "ABC"},
        {"AB", 5, "AB"},
        {"AB", 0, ""},
        // 62 bytes and "表" (0x95 0x5C) in a 63-byte field: 62 + 2 > 63.
        {std::string(62, 'P') + "\x95\x5C", 63, std::string(62, 'P')},
        {std::string(61, 'P') + "\x95\x5C", 63, std::string(61, 'P') + "\x95\x5C"},
        // "－" is 0x81 0x7C and "行" 0x8D 0x73: second bytes that read as "|" and "s".
        {"\x81\x7C\x8D\x73", 3, "\x81\x7C"},
        {"\x81\x7C\x8D\x73", 4, "\x81\x7C\x8D\x73"},
        {"\x81\x7C\x8D\x73", 1, ""},
        // Half-width katakana "ｱｲｳ" are one byte each.
        {"\xB1\xB2\xB3", 2, "\xB1\xB2"},
        // A lead byte that ends the text has no second byte to print with.
        {"AB\x95", 10, "AB"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(cut_cp932(row.text.c_str(), row.bytes), row.cut) << row.text << " in " << row.bytes;
    }
}

// Each answer with where it came from: the list, or the default button when
// the list gives a word that is none of the box's buttons or is used up (the
// tests never ask at the terminal). An OK box asks nothing and leaves the
// source of the last answer as it was.
TEST(MessageBox, AnswersComeFromTheListThenTheDefaults) {
    if (isatty(0)) GTEST_SKIP() << "standard input is a terminal: the defaults would be asked there";
    struct Box {
        const char *text;
        unsigned type;
        int answer;
        int source;
        const char *shown;  // the answer line on standard error
    } boxes[] = {
        {"q1", MB_YESNO, IDNO, ANSWER_LISTED, "  -> no\n"},
        {"q2", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL, ANSWER_LISTED, "  -> cancel\n"},
        {"info", MB_OK, IDOK, ANSWER_LISTED, ""},
        // "cancel" is no button of a Yes/No box: its default.
        {"q3", MB_YESNO, IDYES, ANSWER_DEFAULT, "  -> yes (default)\n"},
        {"q4", MB_YESNO, IDNO, ANSWER_LISTED, "  -> no\n"},
        // The list is used up.
        {"q5", MB_YESNO, IDYES, ANSWER_DEFAULT, "  -> yes (default)\n"},
        {"q6", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL, ANSWER_DEFAULT, "  -> cancel (default)\n"},
        {"q7", MB_YESNOCANCEL, IDYES, ANSWER_DEFAULT, "  -> yes (default)\n"},
    };
    setenv("MSGBOX_ANSWERS", "no,cancel,cancel,no", 1);
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(message_box(b.text, "Warning", b.type), b.answer);
        std::string shown = testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown, std::string("[Warning] ") + b.text + "\n" + b.shown);
        EXPECT_EQ(last_answer_source(), b.source);
    }
    unsetenv("MSGBOX_ANSWERS");
}

// A step computed a second time shows none of its boxes, and its questions
// take the answers given the first time, in order, not the list's next.
TEST(MessageBox, AStepComputedAgainTakesItsFirstAnswersUnseen) {
    take_message_answers();
    setenv("MSGBOX_ANSWERS", "no,cancel,yes", 1);
    message_box("q1", "Warning", MB_YESNO);
    message_box("info", "Warning", MB_OK);
    message_box("q2", "Warning", MB_YESNOCANCEL);
    const std::vector<int> first = take_message_answers();
    EXPECT_EQ(first, (std::vector<int>{IDNO, IDCANCEL}));
    testing::internal::CaptureStderr();
    replay_message_boxes(first);
    EXPECT_EQ(message_box("q1", "Warning", MB_YESNO), IDNO);
    EXPECT_EQ(message_box("info", "Warning", MB_OK), IDOK);
    EXPECT_EQ(message_box("q2", "Warning", MB_YESNOCANCEL), IDCANCEL);
    end_message_replay();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(take_message_answers(), std::vector<int>{});
    EXPECT_STREQ(getenv("MSGBOX_ANSWERS"), "yes");
    unsetenv("MSGBOX_ANSWERS");
}

TEST(MessageBox, ShowsCaptionAndTextInUtf8) {
    testing::internal::CaptureStderr();
    message_box(sj("データパスファイル (DT_PATH) がオープンできません。"), "error", MB_OK);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, "[error] データパスファイル (DT_PATH) がオープンできません。\n");
}

}  // namespace
