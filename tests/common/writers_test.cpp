// Report data files, generated forms and drawing command files: the columns
// the composer reads, and the 180-degree turn of a landscape drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/report_file.h"
#include "common/run_stamp.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"

namespace {

using Writers = ScratchFolder;

TEST_F(Writers, ReportLinesKeepTheirColumns) {
    int stamp[6] = {26, 12, 17, 4, 5, 6};
    for (int i = 0; i < 6; i++) run_stamp[i] = stamp[i];
    snprintf(data_file_name, sizeof data_file_name, "%s", "DEMO");
    FILE *f = begin_report("VOK04GAI.PDT", sj("その他の外力　　 常時"));
    pdt_heading(f, 1, sj("その他の外力"));
    pdt_place(f, 1, sj("1行.PFM"));
    pdt_field(f, 0, "%s", sj("水平力"));
    pdt_place_with_drawing(f, 1, "VOK_DKK.PFM", "VOK_DKK.PZK");
    pdt_place_with_drawing(f, 0, "VOK_DAT1.PFM", "VOK_DKS0.PZK");
    pdt_place_drawing(f, 1, "M_JZM000.PZK");
    pdt_place_closing(f, 0, "VOK_JSK1.PFM");
    pdt_place(f, 2, "VOK_JK02.PFM");
    pdt_table_head(f, "VOK_JK02.PFM");
    pdt_field(f, 2, "%10.3f", 12.3456);
    pdt_table_end(f);
    pdt_reserve(f, 18);
    pdt_figure_title(f, 2, sj("反力図"));
    pdt_end(f);
    fclose(f);

    std::vector<std::string> lines = read_crlf_lines("VOK04GAI.PDT");
    std::vector<std::string> expected = {
        sj("その他の外力　　 常時"),
        "  26  12  17   4   5   6        DEMO",
        std::string("$M1 ") + sj("その他の外力"),
        std::string("$1  ") + sj("1行.PFM"),
        std::string("00  ") + sj("水平力"),
        "$1  VOK_DKK.PFM     VOK_DKK.PZK",  // 11-byte form name: 5 blanks
        "$0  VOK_DAT1.PFM    VOK_DKS0.PZK",  // 12-byte form name: 4 blanks
        "$1                  M_JZM000.PZK",  // drawing alone from column 21
        "$0  VOK_JSK1.PFM /F",
        "$2  VOK_JK02.PFM",
        "$H  VOK_JK02.PFM",
        "02      12.346",
        "$H  ",
        "$R  18",
        std::string("$N2 ") + sj("反力図"),
        "$E",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[7].find("M_JZM000.PZK"), 20u);
    EXPECT_EQ(lines[5].find("VOK_DKK.PZK"), 20u);
}

TEST_F(Writers, GeneratedFormCountsItsBodyLines) {
    write_generated_form("FKVV_203.PFM", {"", std::string("    ") + sj("《A:ケーソン》 浮力は作用しない")});
    std::vector<std::string> lines = read_crlf_lines("FKVV_203.PFM");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "FKVV_203.PFM");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], "");
}

TEST_F(Writers, DrawingCommandsLayout) {
    FILE *f = begin_drawing("M_GZM0A.PZK", PZK_FULL_PAGE);
    pzk_page_frame(f);
    pzk_title_strip(f, sj("外力総括図"), false);
    pzk_triangle(f, 1, 2, 3, 4, 5, 6);
    pzk_arrow(f, 10, 20, 30, 40, 50, 25, 1);
    pzk_dot(f, 500, 600);
    pzk_comment(f, sj("形状"));
    fclose(f);
    std::vector<std::string> lines = read_crlf_lines("M_GZM0A.PZK");
    std::vector<std::string> expected = {
        "M_GZM0A.PZK",
        "46  65",
        "L  100  300 4000  300 0 3",
        "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3",
        "L  100 6200  100  300 0 3",
        "L  400  300  400 6200 0 3",
        "K  325 6000  150  150   90 2",
        sj("外力総括図"),
        "P    1    2    3    4    5    6 2",
        "Y   10   20   30   40   50   25 1",
        "A  500  600   10 1",
        "A  500  600    8 1",
        "A  500  600    6 1",
        "A  500  600    4 1",
        "A  500  600    2 1",
        std::string("#") + sj("形状"),
    };
    EXPECT_EQ(lines, expected);
}

// Coordinates wider than their field, negative ones and the int range's
// ends keep the printf layout ("%4d" widens, never cuts).
TEST_F(Writers, DrawingCommandsWidenForLargeAndNegativeNumbers) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_line(f, -5, 12345, 0, -2147483647 - 1, 12, 3);
    pzk_text(f, 2147483647, -40, 7, 70, 270, "x");
    pzk_arrow_compact(f, 1, 2, 3, 4, 35, 20, 2);
    fclose(f);
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    std::vector<std::string> expected = {
        "T.PZK", "46  65", "L   -5 12345    0 -2147483648 12 3", "K 2147483647  -40    7   70  270 2", "x",
        "Y    1    2    3    4 35 20 2",
    };
    EXPECT_EQ(lines, expected);
}

// A text's length along its baseline at character width w counts one-byte
// characters w/2 and two-byte ones w; the superscript and subscript marks take
// no room, but a 0x5C that trails a two-byte character is part of it.
TEST(TextWidth, CountsHalfAndFullWidthCharacters) {
    struct Case {
        std::string text;
        int w;
        int width;
    };
    const Case cases[] = {
        {"", 75, 0},
        {"PH", 75, 75},                                          // 2 x 37.5
        {"ABC", 75, 113},                                        // 3 x 37.5 = 112.5, up
        {sj("飽和"), 75, 150},                                   // 2 x 75
        {"kN/m\\U3", 52, 130},                                   // 5 x 26: "\U" takes no room
        {"q\\DG", 10, 10},                                       // 2 x 5
        {sj("   飽和 = 20.00 (kN/m\\U3)"), 75, 863},             // 23 halves x 37.5 = 862.5, up
        {sj("     φ = 30.00 (ﾟ)"), 75, 713},                     // 19 halves: the half-width "ﾟ" is one byte
        {std::string("\x95\x5CU", 3), 100, 150},                 // a two-byte character ending in 0x5C, then "U"
    };
    for (const Case &c : cases) EXPECT_EQ(pzk_text_width(c.text.c_str(), c.w), c.width) << cp932_to_utf8(c.text);
}

TEST(RotatePoint, TurnsClockwiseScalesAndMoves) {
    double ox, oy;
    // A quarter turn clockwise (c = 0, s = 1) of (1, 0) about the origin gives
    // (0, -1); scaled by 2 and moved to (10, 10): (10, 8).
    rotate_point(1, 0, 0, 0, 0, 1, 2, 10, 10, &ox, &oy);
    EXPECT_DOUBLE_EQ(ox, 10);
    EXPECT_DOUBLE_EQ(oy, 8);
}

TEST_F(Writers, TurnByHalfARoundTheFrameCentre) {
    write_bytes("M_DSU1A.PZK",
                "M_DSU1A.PZK\r\n46  65\r\n"
                "L  100  300 4000  300 0 3\r\n"
                "L  400  300  400 6200 0 3\r\n"
                "K  325 6000  150  150   90 2\r\n"
                "L is a text line, not a command\r\n"
                "K 2050 3250  100  100    0 2\r\nA\r\n"
                "K 2051 3250  100  100  180 2\r\nB\r\n"
                "K 2050 3251  100  100  270 2\r\nC\r\n"
                "A 1000 1000   10 1\r\n"
                "#comment\r\n"
                "P  100  300 4000  300 2050 3250 2\r\n"
                "Y  100  300 4000  300   50   25 2\r\n");
    turn_pzk_180("M_DSU1A.PZK", 100, 3900, 300, 5900);
    std::vector<std::string> lines = read_crlf_lines("M_DSU1A.PZK");
    // The sine of the turn's angle literal (about 7.34e-14) survives the sum:
    // (100, 300) goes to (3999.99..., 6200.00...) and truncates to (3999, 6200).
    std::vector<std::string> expected = {
        "M_DSU1A.PZK",
        "46  65",
        "L 3999 6200   99 6199 0 3",
        "L 3699 6200 3700  300 0 3",
        "K 3775  500  150  150  270 2",
        "L is a text line, not a command",
        "K 2050 3250  100  100  180 2",
        "A",
        "K 2049 3250  100  100    0 2",
        "B",
        "K 2050 3249  100  100   90 2",
        "C",
        "A 3099 5500   10 1",  // above the centre: x one less
        "P 3999 6200   99 6199 2050 3250 2",
        "Y 3999 6200   99 6199   50   25 2",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST_F(Writers, TurnOfAMissingDrawingDoesNothing) {
    EXPECT_EQ(turn_pzk_180("NONE.PZK", 100, 3900, 300, 5900), 0);
    EXPECT_FALSE(file_exists("NONE.PZK"));
    EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST_F(Writers, DrawingOptionReadsTheFirstFourCharacters) {
    EXPECT_EQ(read_drawing_option(), 0);  // no file
    const struct {
        const char *line;
        int value;
    } cases[] = {{"1 \r\n", 1}, {"0001xyz\r\n", 1}, {"10\r\n", 10}, {"\r\n", 0}, {"  1\r\n", 1}, {"00001\r\n", 0}};
    for (const auto &c : cases) {
        write_bytes("zumen.dat", c.line);  // found ignoring case
        EXPECT_EQ(read_drawing_option(), c.value) << c.line;
    }
    // Text among the four characters that count is no option: the run stops
    // naming the file rather than leave the drawings unturned.
    for (const char *line : {"abc\r\n", "1 ab\r\n", "1.5\r\n"}) {
        write_bytes("zumen.dat", line);
        EXPECT_EXIT(read_drawing_option(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 図面オプションファイル \\(ZUMEN\\.DAT\\) の 1 行目の 1 番目の値") << line;
    }
}

}  // namespace

namespace {

// printed_values_are_sane called the way pdt_field calls it.
bool sane(double *bad, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    bool ok = printed_values_are_sane(format, ap, bad);
    va_end(ap);
    return ok;
}

TEST(PrintedValues, EveryFloatingArgumentIsCheckedWhateverStandsBeforeIt) {
    double bad = 0.0;
    EXPECT_TRUE(sane(&bad, "%d %s %6.3f %c%%", 3, "x", 1.5, 'c'));
    // The bad value is found past ints, longs, strings, '*' widths and "%%".
    EXPECT_FALSE(sane(&bad, "%d %ld %s %*.*f %% %lf", 1, 2L, "text", 8, 3, 1.0, std::nan("")));
    EXPECT_TRUE(std::isnan(bad));
    EXPECT_FALSE(sane(&bad, "%+8.3f", -HUGE_VAL));
    EXPECT_EQ(bad, -HUGE_VAL);
    // 1e40 would print as a field of 45 characters; 1e12 (16 with "%.3f") is
    // the largest a report prints.
    EXPECT_FALSE(sane(&bad, "%10.3f", 1e40));
    EXPECT_EQ(bad, 1e40);
    EXPECT_TRUE(sane(&bad, "%10.3f %g", 1e12, -1e12));
    EXPECT_FALSE(sane(&bad, "%e", 1.0000001e12));
}

using FieldWriterStop = ScratchFolder;

TEST_F(FieldWriterStop, NotANumberOrAnOversizedNumberIsNeverWritten) {
    struct Case {
        const char *what;
        double value;
        const char *shown;
    } cases[] = {
        {"NaN", std::nan(""), "nan"},
        {"infinity", HUGE_VAL, "inf"},
        {"negative infinity", -HUGE_VAL, "-inf"},
        {"a 200-digit depth", 1e200, "1e\\+200"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        remove("mode.flg");
        auto write = [&c]() {
            FILE *f = begin_report("VOK15ANT.PDT", "TITLE");
            pdt_place(f, 0, "VOK_ANT1.PFM");
            pdt_field(f, 3, "%s", "text");
            pdt_field(f, 4, "%6.3f  %8.3f", 1.0, c.value);
            fclose(f);
        };
        EXPECT_EXIT(write(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] レポート VOK15ANT\\.PDT の欄 04 に出力できない値 \\(") + c.shown + "\\)");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        // The field was not written: the report stops before it.
        std::vector<std::string> lines = read_crlf_lines("VOK15ANT.PDT");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "03  text");
    }
}

}  // namespace
