// wedgecalc: the active earth pressure behind a deep-mixing improved body by
// the trial-wedge method. Reads "KUSABI.DAT" in the current folder and writes
// "KUSABI.ANS", "試行くさび結果一覧.CSV", "KUSABI.PDT" and "KUSABI1.PZK" there.
// No window, no status flag file: exit code 0 after a normal run, 1 after an error.
#include "common/run_end.h"
#include "wedgecalc/kusabi_job.h"

int main() {
    // A stop inside the shared readers and writers ends this engine as its
    // own stops do: exit code 1, no status flag file.
    run_without_status_file();
    run_kusabi_job();
    // Exit code 0 only when every file was written whole.
    finish_run(0);
}
