// The status flag file and exit codes of a run's ending.
#include <gtest/gtest.h>

#include "common/run_end.h"
#include "common/run_stamp.h"
#include "support/scratch_folder.h"

namespace {

using RunEnd = ScratchFolder;

TEST_F(RunEnd, FinishWritesStatusAndExitCode) {
    write_bytes("mode.flg", "older contents\r\n");
    EXPECT_EXIT(finish_run(0), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_EXIT(finish_run(-1), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(RunEnd, FatalErrorShowsMessageThenEndsWithMinusOne) {
    EXPECT_EXIT(fatal_error("bad input"), ::testing::ExitedWithCode(1), "\\[error\\] bad input");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(RunEnd, StopWithoutStatusLeavesNoFlagAfterBeginRun) {
    // A flag of an earlier successful run must not survive a stop that writes none.
    write_bytes("mode.flg", "0\r\n");
    begin_run();
    EXPECT_FALSE(file_exists("mode.flg"));
    EXPECT_EXIT(end_run_without_status(), ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(file_exists("mode.flg"));
}

TEST_F(RunEnd, RunStampLineLayout) {
    // 5 March 2026, 09:07:02: each number right-aligned in four columns,
    // eight blanks, then the data set name.
    int stamp[6] = {26, 3, 5, 9, 7, 2};
    for (int i = 0; i < 6; i++) run_stamp[i] = stamp[i];
    snprintf(data_file_name, sizeof data_file_name, "%s", "QUAY-A");
    FILE *f = fopen("stamp.txt", "w");
    write_run_stamp_line(f);
    fclose(f);
    EXPECT_EQ(read_bytes("stamp.txt"), "  26   3   5   9   7   2        QUAY-A\n");
}

}  // namespace
