// Line reading into fixed buffers and the strict number conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/line_reader.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "support/scratch_folder.h"

namespace {

TEST(StripNewlines, EndsTheLineAndCutsAtTheBuffersEnd) {
    char buf[256];
    memset(buf, 'x', sizeof buf);
    memcpy(buf, "1\n", 3);
    strip_newlines(buf, sizeof buf);
    EXPECT_STREQ(buf, "1");
    memset(buf, 'a', sizeof buf);  // a line that filled the whole buffer
    strip_newlines(buf, sizeof buf);
    EXPECT_EQ(strlen(buf), 255u);
}

using ReadLine = ScratchFolder;

TEST_F(ReadLine, OverLongLineIsCutAndItsRestSkipped) {
    std::string longline(300, '7');
    write_bytes("in.txt", "first\r\n" + longline + "\r\nthird\r\nlast");
    FILE *f = open_text_read("in.txt");
    ASSERT_NE(f, nullptr);
    char buf[256];
    ASSERT_TRUE(read_text_line(f, buf, sizeof buf));
    EXPECT_STREQ(buf, "first");
    ASSERT_TRUE(read_text_line(f, buf, sizeof buf));
    EXPECT_EQ(std::string(buf), std::string(255, '7'));
    ASSERT_TRUE(read_text_line(f, buf, sizeof buf));
    EXPECT_STREQ(buf, "third");  // not the rest of the long line
    EXPECT_FALSE(feof(f));
    // A last line without a line end reads, and the end of file is seen with it.
    ASSERT_TRUE(read_text_line(f, buf, sizeof buf));
    EXPECT_STREQ(buf, "last");
    EXPECT_TRUE(feof(f));
    EXPECT_FALSE(read_text_line(f, buf, sizeof buf));
    fclose(f);
}

TEST_F(ReadLine, LineOfExactlyTheBufferKeepsNoPhantomLine) {
    // 255 bytes and a line end: the line end belongs to this line.
    write_bytes("in.txt", std::string(255, 'b') + "\nnext\n");
    FILE *f = open_text_read("in.txt");
    char buf[256];
    read_text_line(f, buf, sizeof buf);
    read_text_line(f, buf, sizeof buf);
    EXPECT_STREQ(buf, "next");
    fclose(f);
}

// An input file's lines are checked whole as they are read: a NUL byte
// anywhere (past the buffer too) and a line ending inside a two-byte
// character stop the run naming the line and the place. A two-byte character
// that the buffer cuts is no fault of the line, and the engines' own work
// files are read unchecked.
TEST_F(ReadLine, InputLinesStopOnNulBytesAndCutCharacters) {
    const std::string nul(1, '\0');
    const struct {
        std::string bytes;    // the file: "first" and the line read second
        const char *message;  // nullptr: the line reads
    } cases[] = {
        {"first\r\n12" + nul + "3\r\n", "T の 2 行目の 3 バイト目に NUL 文字 \\(0x00\\)"},
        {"first\r\n" + std::string(279, 'x') + nul + "\r\n", "T の 2 行目の 280 バイト目に NUL"},
        {"first\r\nab\x95\r\n", "T の 2 行目が 2 バイト文字の途中で終わっています（行末のバイト 0x95"},
        {"first\r\nab\x95", "T の 2 行目が 2 バイト文字の途中で"},  // the last line, without its line end
        {"first\r\n\x83\\\r\n", nullptr},                        // "ソ": its 0x5C belongs to it
        {"first\r\n" + std::string(254, 'a') + "\x95\\\r\n", nullptr},  // "表" cut by the buffer
    };
    for (const auto &c : cases) {
        write_bytes("in.txt", c.bytes);
        FILE *f = open_text_read("in.txt");
        ASSERT_NE(f, nullptr);
        input_note(f)->title = "T";
        char buf[256];
        ASSERT_TRUE(read_line(f, buf, sizeof buf));
        if (c.message != nullptr) {
            EXPECT_EXIT(read_line(f, buf, sizeof buf), ::testing::ExitedWithCode(1), c.message);
        } else {
            EXPECT_TRUE(read_line(f, buf, sizeof buf));
        }
        fclose(f);
    }
    // A work file of the engine's own is not an input: read as it stands.
    write_bytes("in.txt", "a" + nul + "b\x95\n");
    FILE *f = open_text_read("in.txt");
    char buf[256];
    EXPECT_TRUE(read_line(f, buf, sizeof buf));
    EXPECT_STREQ(buf, "a");
    fclose(f);
}

// A message quotes a line so that a terminal shows every byte of it: a CR,
// a TAB or an escape inside would move the cursor or swallow the message.
TEST(QuoteInputText, ControlBytesShowAndCharactersStayWhole) {
    const std::string nul(1, '\0');
    const struct {
        std::string text;
        const char *quoted;
    } rows[] = {
        {"0\r0.0", "0<CR>0.0"},       // "0.0" over "0" on a terminal, unquoted
        {"1.8,0.0\r", "1.8,0.0<CR>"},  // a CR CR LF line: its CR is no blank here
        {"CAIS\tSON1", "CAIS<TAB>SON1"},
        {"\x1B[2J", "<0x1B>[2J"},
        {"a" + nul + "b", "a<NUL>b"},
        {"a\x7F", "a<0x7F>"},
        {"name  \t \n", "name"},           // the line end and trailing blanks dropped
        {"\x95\x5C\x81\x7C", "\x95\x5C\x81\x7C"},  // "表－": 0x5C and 0x7C are second bytes
        {"\x95\r", "<0x95><CR>"},         // a lead byte without a second byte
    };
    for (const auto &row : rows) {
        EXPECT_EQ(quote_input_text(row.text.c_str(), row.text.size()), row.quoted) << row.quoted;
    }
}

// Which text lines stop, and at which byte: a name holds no control byte but
// its trailing blanks and tabs; a file name no character that Windows refuses.
TEST(TextLineFault, NamesTheFirstByteThatCannotStand) {
    const struct {
        const char *line;
        TextLineKind kind;
        const char *fault;  // nullptr: the line stands
    } rows[] = {
        {"CAISSON1", kFileNameLine, nullptr},
        {"CAISSON1 \t ", kFileNameLine, nullptr},
        {"sub\\CAISSON1", kFileNameLine, nullptr},
        {"C:\\work\\A1", kFileNameLine, nullptr},  // the drive: stopped with a message of its own
        {"\x95\x5C\x81\x7C", kFileNameLine, nullptr},  // "表－": second bytes 0x5C, 0x7C
        {"CAISSON1\r", kFileNameLine,
         "T の 1 行目の 9 バイト目に制御文字 <CR> (0x0D) があります。名前や表題には使えない文字です（行の内容「CAISSON1<CR>」）。"
         "行末が CR CR LF になっていないか"},
        {"CAIS\tSON1", kFileNameLine, "T の 1 行目の 5 バイト目に制御文字 <TAB> (0x09) があります。"},
        {"CAIS*ON?1", kFileNameLine,
         "T の 1 行目の 5 バイト目の「*」は Windows のファイル名に使えない文字です（行の内容「CAIS*ON?1」）。"},
        {"CAISON?1", kFileNameLine, "の 7 バイト目の「?」"},
        {"a\"b", kFileNameLine, "の 2 バイト目の「\"」"},
        {"a<b", kFileNameLine, "の 2 バイト目の「<」"},
        {"a>b", kFileNameLine, "の 2 バイト目の「>」"},
        {"a|b", kFileNameLine, "の 2 バイト目の「|」"},
        {"sub:A1", kFileNameLine, "の 4 バイト目の「:」"},
        {"C::A1", kFileNameLine, "の 3 バイト目の「:」"},
        {"\x95\x5C*", kFileNameLine, "の 3 バイト目の「*」"},
        {"CAIS*ON?1", kNameLine, nullptr},  // a name may hold them
        {"\x95\x5C \t", kNameLine, nullptr},
        {"\x95\r", kNameLine, "の 2 バイト目に制御文字 <CR>"},  // 0x0D is never a second byte
        {"A\x1B[2J", kNameLine, "の 2 バイト目に制御文字 <0x1B> があります。"},
        {"A\x7F", kNameLine, "の 2 バイト目に制御文字 <0x7F>"},
        {"A\tB ", kNameLine, "の 2 バイト目に制御文字 <TAB>"},
        // Bytes that begin no CP932 character: a lead byte before a blank,
        // trailing blanks and tabs too, and 0x80, 0xA0 and 0xFD to 0xFF
        // alone; half-width katakana (0xA1 to 0xDF) are characters of one
        // byte, and a lead byte at the end is a line cut by its buffer (a
        // line's own cut is stopped as it is read).
        {"\xB1\xB2\xB3", kNameLine, nullptr},
        {"A\x95 B", kNameLine, "の 2 バイト目 (0x95) は Shift-JIS の文字になりません。"},
        {"A\x95 ", kNameLine, "の 2 バイト目 (0x95) は Shift-JIS の文字になりません。"},
        {"A\x95\t", kNameLine, "の 2 バイト目 (0x95) は"},
        {"AB\x95", kNameLine, nullptr},
        // Pairs of a lead and a second byte that the code page leaves
        // unassigned: the rows 0x85, 0x86, 0xEB, 0xEC and 0xEF, and the gaps
        // before the hiragana (0x829F) and the first kanji (0x889F). The
        // NEC and IBM extensions (0x8740, 0xED40, 0xFA40) and the user-defined
        // area (0xF040 to 0xF9FC) are characters.
        {"A\x85\x40", kNameLine, "の 2 バイト目 (0x85 0x40) は Shift-JIS の文字になりません。"},
        {"A\x86\x9F", kNameLine, "の 2 バイト目 (0x86 0x9F)"},
        {"\xEB\x40" "B", kNameLine, "の 1 バイト目 (0xEB 0x40)"},
        {"\xEC\xFC", kNameLine, "の 1 バイト目 (0xEC 0xFC)"},
        {"\xEF\x80", kNameLine, "の 1 バイト目 (0xEF 0x80)"},
        {"\x82\xA0\x82\x40", kNameLine, "の 3 バイト目 (0x82 0x40)"},
        {"\x88\x40", kNameLine, "の 1 バイト目 (0x88 0x40)"},
        {"\x87\x40\xED\x40\xFA\x40\xF0\x40\xF9\xFC", kNameLine, nullptr},
        {"A\x80", kNameLine, "の 2 バイト目 (0x80)"},
        {"\xA0", kNameLine, "の 1 バイト目 (0xA0)"},
        {"\xFF\xFE", kNameLine, "の 1 バイト目 (0xFF)"},
        {"\xFF\xFE", kFileNameLine, nullptr},  // refused as a file name, with its own message
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        std::string fault = text_line_fault("T", 1, row.line, row.kind);
        if (row.fault == nullptr) {
            EXPECT_EQ(fault, "");
        } else {
            std::string utf8 = cp932_to_utf8(fault);
            EXPECT_NE(utf8.find(row.fault), std::string::npos) << utf8;
        }
    }
}

struct TokenCase {
    const char *line;
    const char *format;  // "%lf", "%d" or "%hd" fields, or "%f"
    ScanEnd end;
    int converted;
    double values[3];    // the fields converted (the others stay at 42)
    const char *text;    // malformed: the field's text; more values: the rest
};

// Every number of every input file is read by scan_line: a whole field holds
// one number or nothing. The values are the decimal numbers as written.
TEST(ScanLine, NumbersAreWholeFields) {
    const TokenCase cases[] = {
        // Valid numbers, and the same values written other ways.
        {"5", "%lf", kScanComplete, 1, {5}, ""},
        {"5.", "%lf", kScanComplete, 1, {5}, ""},
        {".5", "%lf", kScanComplete, 1, {0.5}, ""},
        {" +1.5", "%lf", kScanComplete, 1, {1.5}, ""},
        {"1.5E+00", "%lf", kScanComplete, 1, {1.5}, ""},
        {"-2.5e-1\n", "%lf", kScanComplete, 1, {-0.25}, ""},
        {"  7  \n", "%d", kScanComplete, 1, {7}, ""},
        {"3, 4,5", "%d,%d,%d", kScanComplete, 3, {3, 4, 5}, ""},
        {" 1.8 ,0.0,0.5", "%lf,%lf,%lf", kScanComplete, 3, {1.8, 0.0, 0.5}, ""},  // a blank before the comma
        {"3.0,1e2", "%d,%d", kScanComplete, 2, {3, 100}, ""},                      // whole numbers in integer fields
        {"2.3,-7", "%f,%hd", kScanComplete, 2, {2.3f, -7}, ""},
        {"1,2,", "%lf,%lf", kScanComplete, 2, {1, 2}, ""},                         // trailing separators
        {"1,2 , ,\n", "%lf,%lf", kScanComplete, 2, {1, 2}, ""},
        {"  100  300 4000", " %lf %lf %lf", kScanComplete, 3, {100, 300, 4000}, ""},
        // Lines that end before the format: the fields left keep their values.
        {"", "%lf", kScanEarlyEnd, 0, {}, ""},
        {"   \n", "%d", kScanEarlyEnd, 0, {}, ""},
        {"1,2", "%lf,%lf,%lf", kScanEarlyEnd, 2, {1, 2}, ""},
        {"1,2,,", "%lf,%lf,%lf", kScanEarlyEnd, 2, {1, 2}, ""},
        // Text where a number stands: the fields before it are converted.
        {"1O.1", "%lf", kScanMalformed, 0, {}, "1O.1"},  // letter O for a zero
        {"l", "%d", kScanMalformed, 0, {}, "l"},         // letter l for a one
        {"3O.000", "%lf", kScanMalformed, 0, {}, "3O.000"},
        {"1.5,2.5abc", "%lf,%lf", kScanMalformed, 1, {1.5}, "2.5abc"},
        {"1.2.3", "%lf", kScanMalformed, 0, {}, "1.2.3"},  // a second point
        {"-", "%lf", kScanMalformed, 0, {}, "-"},          // a lone sign
        {" . ", "%lf", kScanMalformed, 0, {}, "."},        // a lone point
        {"1e", "%lf", kScanMalformed, 0, {}, "1e"},
        {"2.5 1", "%lf", kScanMalformed, 0, {}, "2.5 1"},  // a blank inside the field
        {"nan", "%lf", kScanMalformed, 0, {}, "nan"},
        {"inf", "%lf", kScanMalformed, 0, {}, "inf"},
        {"0x1p3", "%lf", kScanMalformed, 0, {}, "0x1p3"},
        {"1e999", "%lf", kScanMalformed, 0, {}, "1e999"},              // beyond a double
        {"1.5,2", "%d,%d", kScanMalformed, 0, {}, "1.5"},               // no whole number
        {"99999999999", "%d", kScanMalformed, 0, {}, "99999999999"},  // beyond an int
        {"70000", "%hd", kScanMalformed, 0, {}, "70000"},
        {"1,,3", "%lf,%lf,%lf", kScanMalformed, 1, {1}, ""},  // an empty field would drop the 3
        // More values than the format reads.
        {"10,1", "%lf", kScanMoreValues, 1, {10}, ",1"},  // a decimal comma
        {"1,2,3 ", "%d,%d", kScanMoreValues, 2, {1, 2}, ",3"},
    };
    for (const TokenCase &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.line + "\" " + c.format);
        double d[3] = {42, 42, 42};
        int i[3] = {42, 42, 42};
        float f = 42;
        short h = 42;
        ScanResult r;
        std::string format = c.format;
        if (format == "%f,%hd") {
            r = scan_line(c.line, c.format, &f, &h);
            d[0] = f;
            d[1] = h;
        } else if (format == "%hd") {
            r = scan_line(c.line, c.format, &h);
            d[0] = h;
        } else if (format.find('d') != std::string::npos) {
            r = scan_line(c.line, c.format, &i[0], &i[1], &i[2]);
            for (int k = 0; k < 3; k++) d[k] = i[k];
        } else {
            r = scan_line(c.line, c.format, &d[0], &d[1], &d[2]);
        }
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.converted, c.converted);
        for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(d[k], k < c.converted ? c.values[k] : 42.0) << k;
        if (c.end == kScanMalformed || c.end == kScanMoreValues) {
            EXPECT_EQ(std::string(c.line + r.text_begin, c.line + r.text_end), c.text);
        }
    }
}

}  // namespace
