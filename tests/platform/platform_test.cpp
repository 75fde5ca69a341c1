// The platform layer: Windows text mode, CP932 text, input names ignoring case
// and the answers of message boxes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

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

TEST_F(TextMode, ReadingDropsCrBeforeLfAndStopsAtCtrlZ) {
    write_bytes("in.txt", std::string("1\r\n2\n3\r\n\x1a" "4\r\n", 13));
    FILE *f = open_text_read("in.txt");
    std::string text;
    int ch;
    while ((ch = getc(f)) != EOF) text.push_back(static_cast<char>(ch));
    fclose(f);
    EXPECT_EQ(text, "1\n2\n3\n");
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

TEST(MessageBox, AnswersComeFromTheListThenTheDefaults) {
    setenv("MSGBOX_ANSWERS", "no,cancel,yes", 1);
    EXPECT_EQ(message_box("q1", "Warning", MB_YESNO), IDNO);
    EXPECT_EQ(message_box("q2", "Warning", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(message_box("info", "END", MB_OK), IDOK);  // never takes an answer
    EXPECT_EQ(message_box("q3", "Warning", MB_YESNO), IDYES);
    // The list is used up: defaults, since standard input is not asked in tests.
    unsetenv("MSGBOX_ANSWERS");
    if (!isatty(0)) {
        EXPECT_EQ(message_box("q4", "Warning", MB_YESNO), IDYES);
        EXPECT_EQ(message_box("q5", "Warning", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
        EXPECT_EQ(message_box("q6", "Warning", MB_YESNOCANCEL), IDYES);
    }
}

TEST(MessageBox, ShowsCaptionAndTextInUtf8) {
    testing::internal::CaptureStderr();
    message_box(sj("データパスファイル (DT_PATH) がオープンできません。"), "error", MB_OK);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, "[error] データパスファイル (DT_PATH) がオープンできません。\n");
}

}  // namespace
