// Line reading into fixed buffers and the strict number conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/line_reader.h"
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

TEST(ScanValues, ConvertsDecimalNumbersAndStopsAtTheFirstFailure) {
    int a = -1, b = -1, c = -1;
    double x = -1, y = -1;
    EXPECT_EQ(scan_values("3, 4,5", "%d,%d,%d", &a, &b, &c), 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 5);

    // A comma must follow its number directly.
    a = b = -1;
    EXPECT_EQ(scan_values("3 ,4", "%d,%d", &a, &b), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, -1);

    EXPECT_EQ(scan_values("-2.5,1e2", "%lf,%lf", &x, &y), 2);
    EXPECT_DOUBLE_EQ(x, -2.5);
    EXPECT_DOUBLE_EQ(y, 100.0);
    EXPECT_EQ(scan_values(".5,7.", "%lf,%lf", &x, &y), 2);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 7.0);
}

TEST(ScanValues, TextThatIsNotADecimalNumberLeavesTheField) {
    const char *lines[] = {"nan", "inf", "INFINITY", "0x1p3", "abc", "", "-", "."};
    for (const char *line : lines) {
        double x = 42.0;
        int n = 42;
        EXPECT_EQ(scan_values(line, "%lf", &x), 0) << line;
        EXPECT_EQ(x, 42.0) << line;
        // An integer field reads the 0 of "0x1p3" and stops at the "x".
        EXPECT_EQ(scan_values(line, "%d", &n), line[0] == '0' ? 1 : 0) << line;
    }
    double big = 7.0;
    EXPECT_EQ(scan_values("1e999", "%lf", &big), 0);
    EXPECT_EQ(big, 7.0);
    int i = 7;
    EXPECT_EQ(scan_values("99999999999", "%d", &i), 0);
    EXPECT_EQ(i, 7);
    // An integer field takes the whole part of "1.5" and the next comma fails.
    int p = 0, q = 9;
    EXPECT_EQ(scan_values("1.5,2", "%d,%d", &p, &q), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 9);
}

TEST(ScanValues, FloatAndShortFields) {
    float f = 0;
    short s = 0;
    EXPECT_EQ(scan_values("2.3,-7", "%f,%hd", &f, &s), 2);
    EXPECT_FLOAT_EQ(f, 2.3f);
    EXPECT_EQ(s, -7);
    EXPECT_EQ(scan_values("70000", "%hd", &s), 0);
}

TEST(ParsePrefix, WholeLineConversions) {
    EXPECT_EQ(parse_int_prefix("  12abc"), 12);
    EXPECT_EQ(parse_int_prefix("abc"), 0);
    EXPECT_EQ(parse_int_prefix("-3"), -3);
    EXPECT_DOUBLE_EQ(parse_double_prefix(" 1.25,"), 1.25);
    EXPECT_DOUBLE_EQ(parse_double_prefix("nan"), 0.0);
}

}  // namespace
