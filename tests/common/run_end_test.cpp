// The status flag file and exit codes of a run's ending.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "common/run_end.h"
#include "common/run_stamp.h"
#include "platform/text_file.h"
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

// What the run took without asking anyone is told last, after the stages'
// messages, and only when the run ends normally: a stop tells no stage end
// and no closing text.
TEST_F(RunEnd, ClosingTextsComeLastAndOnlyAtANormalEnd) {
    auto end_with = [](int code) {
        note_stage_end("stage done");
        note_run_close(stderr, "closing 1\n");
        note_run_close(stderr, "closing 2\n");
        finish_run(code);
    };
    EXPECT_EXIT(end_with(0), ::testing::ExitedWithCode(0), "^\\[END\\] stage done\nclosing 1\nclosing 2\n$");
    EXPECT_EXIT(end_with(-1), ::testing::ExitedWithCode(1), "^$");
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

// A file whose bytes do not all reach the disk (a link to /dev/full stands
// for a full disk) stops the run naming it, however its writer closed it and
// whether the continuous calculation held it in memory: never a success.
TEST_F(RunEnd, ACutFileNeverEndsInSuccess) {
    struct Case {
        const char *what;
        bool held;
        int close;  // 0 close_text_file, 1 a plain fclose, 2 left open
    } cases[] = {
        {"closed through the checked path", false, 0},
        {"closed past it", false, 1},
        {"left open", false, 2},
        {"held, written out at the end", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        remove("mode.flg");
        remove("cut.pdt");
        ASSERT_EQ(symlink("/dev/full", "cut.pdt"), 0);
        auto run = [&c] {
            if (c.held) hold_output();
            FILE *f = create_text_file("cut.pdt");
            fprintf(f, "a report\n");
            if (c.close == 0) close_text_file(f);
            if (c.close == 1) fclose(f);
            finish_run(0);
        };
        EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "\\[error\\] ファイルに書き込めません: cut\\.pdt");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

// The status itself: one that cannot be created or written whole ends with
// exit code 1 and leaves no status file that could be read as a success.
TEST_F(RunEnd, AStatusNotWrittenWholeIsNoSuccess) {
    ASSERT_EQ(mkdir("mode.flg", 0755), 0);
    write_bytes("mode.flg/keep", "");
    EXPECT_EXIT(finish_run(0), ::testing::ExitedWithCode(1), "ファイルを作成できません: mode\\.flg");
    ASSERT_EQ(system("rm -rf mode.flg"), 0);

    ASSERT_EQ(symlink("/dev/full", "mode.flg"), 0);
    EXPECT_EXIT(finish_run(0), ::testing::ExitedWithCode(1), "ファイルに書き込めません: mode\\.flg");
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
