// The shared line readers of the input files: lists and table columns, the
// whole-line numbers, the end-of-file test of the older layouts, and the
// over-long numeric line, which is cut when the cut loses nothing and stops
// the run, naming the file and the line, when it would cut a value - in every
// input file alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/given_earth_pressure.h"
#include "common/input_lines.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"

namespace {

using InputLines = ScratchFolder;

FILE *open_lines(const std::string &text) {
    write_bytes("in.cal", text);
    return open_input_file("in.cal", sj("テストファイル (IN.CAL)"));
}

TEST_F(InputLines, ListsColumnsAndWholeLineNumbers) {
    FILE *f = open_lines(
        "1.5,2.5,3.5\r\n"     // a column of a table with two entries a row
        "7,8\r\n"             // two ints of an int16 list
        "65541\r\n"           // 2^16 + 5: the 16-bit field keeps 5
        " 12 \r\n"            // whole-line int
        "\r\n"                // whole-line double: a blank line gives 0
        "4.25,\r\n");         // the line ends after the first value: the second and third stay
    ASSERT_NE(f, nullptr);
    double table[3][2] = {{0, 9}, {0, 9}, {0, 9}};
    read_double_line(f, &table[0][0], 3, 2);
    EXPECT_EQ(table[0][0], 1.5);
    EXPECT_EQ(table[1][0], 2.5);
    EXPECT_EQ(table[2][0], 3.5);
    EXPECT_EQ(table[2][1], 9.0);  // the other column is untouched
    int16_t pair[2] = {0, 0};
    read_int16_line(f, pair, 2);
    EXPECT_EQ(pair[0], 7);
    EXPECT_EQ(pair[1], 8);
    int16_t wide = 0;
    read_int16_line(f, &wide, 1);
    EXPECT_EQ(wide, 5);
    int whole = -1;
    read_whole_int(f, &whole);
    EXPECT_EQ(whole, 12);
    double real = -1;
    read_whole_double(f, &real);
    EXPECT_EQ(real, 0.0);
    double three[3] = {-1, -1, -1};
    EXPECT_EQ(read_values(f, "%lf,%lf,%lf", &three[0], &three[1], &three[2]), 1);
    EXPECT_EQ(three[0], 4.25);
    EXPECT_EQ(three[1], -1.0);
    EXPECT_EQ(three[2], -1.0);
    // Past the end: a line the reader must have is missing, and the run stops
    // naming the file and the line.
    EXPECT_EXIT(read_values(f, "%lf", &real), ::testing::ExitedWithCode(1),
                "\\[error\\] テストファイル \\(IN\\.CAL\\) の 7 行目がありません");
    EXPECT_EXIT(read_whole_int(f, &whole), ::testing::ExitedWithCode(1), "の 7 行目がありません");
    EXPECT_EXIT(read_text_field(f, data_file_name, 10), ::testing::ExitedWithCode(1), "の 7 行目がありません");
    fclose(f);
}

TEST_F(InputLines, EndOfFileTestOfTheOlderLayouts) {
    // A last line without its line end counts as the end: its value is not used.
    FILE *f = open_lines("3\r\n4");
    ASSERT_NE(f, nullptr);
    int v = 0;
    EXPECT_TRUE(read_values_unless_end(f, "%d", &v));
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(read_values_unless_end(f, "%d", &v));
    EXPECT_EQ(v, 3);
    fclose(f);
}

TEST_F(InputLines, OverLongLineWhoseCutLosesNothingIsRead) {
    // Trailing blanks past the last value asked for: the cut at 255 bytes
    // changes no value (what lies past it is not read), and the next line is
    // still the next line.
    const std::string blanks(300, ' ');
    FILE *f = open_lines("2.75" + blanks + "0.5\r\n" + "1.25,2.5" + blanks + "\r\n" + "6\r\n");
    ASSERT_NE(f, nullptr);
    double x = 0, y = 0, z = 0;
    read_values(f, "%lf", &x);
    EXPECT_EQ(x, 2.75);
    read_values(f, "%lf,%lf", &y, &z);
    EXPECT_EQ(y, 1.25);
    EXPECT_EQ(z, 2.5);
    int next = 0;
    read_values(f, "%d", &next);
    EXPECT_EQ(next, 6);
    fclose(f);
}

struct CutCase {
    const char *what;
    std::string line;  // the third line of the file
};

void read_third_line(void) {
    FILE *f = open_input_file("in.cal", sj("テストファイル (IN.CAL)"));
    double a = 0, b = 0;
    skip_input_line(f);
    skip_input_line(f);
    read_values(f, "%lf,%lf", &a, &b);
}

TEST_F(InputLines, OverLongLineThatWouldCutAValueStops) {
    const CutCase cases[] = {
        // The last value reaches the cut: its digits past byte 255 would be lost.
        {"number split", "1." + std::string(300, '0') + "1"},
        // Only blanks between the first value and the cut: the second value
        // lies beyond it.
        {"value beyond the cut", "1.5," + std::string(300, ' ') + "2.5"},
    };
    for (const CutCase &c : cases) {
        SCOPED_TRACE(c.what);
        remove("mode.flg");
        write_bytes("in.cal", "1\r\n2\r\n" + c.line + "\r\n");
        EXPECT_EXIT(read_third_line(), ::testing::ExitedWithCode(1),
                    "\\[error\\] テストファイル \\(IN\\.CAL\\) の 3 行目が長すぎます \\(254 バイトまで\\)。");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

struct ReaderCase {
    const char *file;
    std::string text;      // lines before the long one
    int (*read)(void);
    const char *message;   // the file's title and the line
};

int read_dap_forces(void) {
    ep_input_mode = 2;
    return read_dap_cal();
}

TEST_F(InputLines, EveryInputFileStopsOnACutNumber) {
    const std::string cut = "1." + std::string(300, '0') + "\r\n";
    const ReaderCase cases[] = {
        // Slot 0, a polygon: spare, spare, type, subtype, spare kind, name, then x0.
        {"vokblk.cal", "0\r\n0\r\n0\r\n0\r\n0\r\nBLOCK\r\n", read_blk_cal,
         "ブロックファイル \\(VOKBLK\\.CAL\\) の 7 行目"},
        // Check point 0: spare, then x.
        {"vokknt.cal", "0\r\n", read_knt_cal, "検討点ファイル \\(VOKKNT\\.CAL\\) の 2 行目"},
        // Title, case 0, one check point, then its force line.
        {"VOKDAP.CAL", "TITLE\r\n0\r\n1\r\n", read_dap_forces, "土圧入力ファイル \\(VOKDAP\\.CAL\\) の 4 行目"},
    };
    for (const ReaderCase &c : cases) {
        SCOPED_TRACE(c.file);
        write_bytes(c.file, c.text + cut);
        EXPECT_EXIT(c.read(), ::testing::ExitedWithCode(1), std::string("\\[error\\] ") + c.message + "が長すぎます");
        remove(c.file);
    }
}

}  // namespace
