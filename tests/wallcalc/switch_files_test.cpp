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
    write_bytes("SETJIBAN.DAT", "   1 text\r\n12345678901234567890\r\n");  // 16 characters: 1234567890123456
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
    EXPECT_DOUBLE_EQ(setjiban_value, 1234567890123456.0);
}

TEST_F(SwitchFiles, MissingLinesGiveDefaultsNotTheLineBefore) {
    // A file that ends early: the levels it lacks are 0, never the text of the
    // line before read again.
    write_bytes("SETRWL.DAT", "1\r\n2.5\r\n");
    write_bytes("TOLV", "1\r\n");
    write_bytes("KESON", "");
    read_switch_files();
    EXPECT_EQ(setrwl_flag, 1);
    EXPECT_DOUBLE_EQ(setrwl_levels[0], 2.5);
    EXPECT_DOUBLE_EQ(setrwl_levels[1], 0.0);
    EXPECT_DOUBLE_EQ(setrwl_levels[2], 0.0);
    EXPECT_EQ(base_width_flag, 1);
    EXPECT_DOUBLE_EQ(base_width_value, 0.0);
    EXPECT_EQ(keson_flag, 1);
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
