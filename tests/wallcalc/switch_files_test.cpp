// The optional switch files: their defaults, the characters that count, and
// lines that are missing or too long.
#include <gtest/gtest.h>

#include <string>

#include "support/scratch_folder.h"
#include "wallcalc/driver/switch_files.h"

namespace {

using SwitchFiles = ScratchFolder;

TEST_F(SwitchFiles, AbsentFilesGiveTheirDefaults) {
    keson_flag = 7;
    setrwl_flag = 7;
    setjiban_value = 7.0;
    read_switch_files();
    EXPECT_EQ(keson_flag, 1);
    EXPECT_EQ(base_width_flag, 0);
    EXPECT_EQ(arayoko_flag, 0);
    EXPECT_EQ(setrwl_flag, 0);
    EXPECT_EQ(setrwl_levels[2], 0.0);
    EXPECT_EQ(sethatlv_flag, 0);
    EXPECT_EQ(setjiban_flag, 0);
    EXPECT_EQ(setjiban_value, 0.0);
}

TEST_F(SwitchFiles, ValuesAndTheCharactersThatCount) {
    write_bytes("KESON", "12345\r\n");                   // only the first four characters: 1234
    write_bytes("TOLV", "1\r\n12.345\r\n");
    write_bytes("ARAYOKO.DAT", "0\r\n");
    write_bytes("SETRWL.DAT", "1\r\n2.5\r\n2.6\r\n2.7\r\n");
    write_bytes("sethatlv.dat", "1\r\n-1.25\r\n");         // found ignoring case
    write_bytes("SETJIBAN.DAT", "   1            text\r\n1234.567890123456789\r\n");  // 16 characters: 1234.56789012345
    read_switch_files();
    EXPECT_EQ(keson_flag, 1234);
    EXPECT_EQ(base_width_flag, 1);
    EXPECT_DOUBLE_EQ(base_width_value, 12.345);
    EXPECT_EQ(arayoko_flag, 0);
    EXPECT_EQ(setrwl_flag, 1);
    EXPECT_DOUBLE_EQ(setrwl_levels[0], 2.5);
    EXPECT_DOUBLE_EQ(setrwl_levels[1], 2.6);
    EXPECT_DOUBLE_EQ(setrwl_levels[2], 2.7);
    EXPECT_EQ(sethatlv_flag, 1);
    EXPECT_DOUBLE_EQ(sethatlv_value, -1.25);
    EXPECT_EQ(setjiban_flag, 1);
    EXPECT_DOUBLE_EQ(setjiban_value, 1234.56789012345);
}

TEST_F(SwitchFiles, MissingLinesTheFlagNeedsStopTheRun) {
    // A file that ends before a line it must hold: the flag line of any file
    // that exists, a value line while the flag puts it to use. Neither a 0 nor
    // the text of the line before stands in for it.
    struct Case {
        const char *file, *text, *message;
    } cases[] = {
        {"KESON", "", "スイッチファイル KESON の 1 行目がありません"},
        {"TOLV", "1\r\n", "スイッチファイル TOLV の 2 行目がありません"},
        {"SETRWL.DAT", "1\r\n2.5\r\n", "スイッチファイル SETRWL.DAT の 3 行目がありません"},
        {"SETJIBAN.DAT", "1", "スイッチファイル SETJIBAN.DAT の 2 行目がありません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        write_bytes(c.file, c.text);
        EXPECT_EXIT(read_switch_files(), ::testing::ExitedWithCode(1), std::string("\\[error\\] ") + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        remove(c.file);
    }
}

TEST_F(SwitchFiles, ValueLinesAFlagOfZeroLeavesUnusedMayBeMissing) {
    write_bytes("TOLV", "0\r\n");
    write_bytes("SETRWL.DAT", "0\r\n2.5\r\n");
    read_switch_files();
    EXPECT_EQ(base_width_flag, 0);
    EXPECT_EQ(setrwl_flag, 0);
    EXPECT_DOUBLE_EQ(setrwl_levels[0], 2.5);
    EXPECT_DOUBLE_EQ(setrwl_levels[1], 0.0);
}

TEST_F(SwitchFiles, WidthsAndLevelsBeyondAnyWallStopTheRun) {
    // A width of 1e308 would overflow the moments to infinity; a level of
    // -1e6 m lies below any sea bed. Both stop naming the file, line and value.
    struct Case {
        const char *file, *text, *message;
    } cases[] = {
        {"TOLV", "1\r\n1e308\r\n", "スイッチファイル TOLV の 2 行目の値 1e\\+308 は長さ"},
        {"SETJIBAN.DAT", "1\r\n1e308\r\n", "スイッチファイル SETJIBAN.DAT の 2 行目の値 1e\\+308 は長さ"},
        {"SETRWL.DAT", "1\r\n0\r\n-1e6\r\n0\r\n", "スイッチファイル SETRWL.DAT の 3 行目の値 -1e\\+06 は長さ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        write_bytes(c.file, c.text);
        EXPECT_EXIT(read_switch_files(), ::testing::ExitedWithCode(1), std::string("\\[error\\] ") + c.message);
        remove(c.file);
    }
}

TEST_F(SwitchFiles, OverLongLineDoesNotShiftTheNextLines) {
    // The first line of 300 characters is cut and its rest skipped: the levels
    // still come from lines 2 to 4.
    write_bytes("SETRWL.DAT", "1" + std::string(299, ' ') + "9\r\n1.1\r\n1.2\r\n1.3\r\n");
    read_switch_files();
    EXPECT_EQ(setrwl_flag, 1);
    EXPECT_DOUBLE_EQ(setrwl_levels[0], 1.1);
    EXPECT_DOUBLE_EQ(setrwl_levels[2], 1.3);
}

}  // namespace
