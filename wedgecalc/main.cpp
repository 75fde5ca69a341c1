// wedgecalc: the active earth pressure behind a deep-mixing improved body by
// the trial-wedge method. Reads "KUSABI.DAT" in the current folder and writes
// "KUSABI.ANS", "試行くさび結果一覧.CSV", "KUSABI.PDT" and "KUSABI1.PZK" there.
// No window, no status flag file: exit code 0 after a normal run, 1 after an
// error; a normal run ends with the adopted wedge on standard output.
#include "common/command_line.h"
#include "common/run_end.h"
#include "wedgecalc/kusabi_job.h"

namespace {

constexpr const char *kUsage =
    "usage: wedgecalc [--help]\n"
    "\n"
    "The active earth pressure behind a deep-mixing improved body by the trial-wedge\n"
    "method: every slip angle in whole degrees from 25 up is tried and the largest\n"
    "thrust is adopted.\n"
    "\n"
    "Reads from the current folder: KUSABI.DAT (the body's back, the soil, the water\n"
    "level, the seismic coefficient and the ground surface with its surcharges).\n"
    "\n"
    "Writes there: KUSABI.ANS (the adopted slip angle, thrust, wedge weight, cut\n"
    "point and wall friction angle), 試行くさび結果一覧.CSV (every trial), the report\n"
    "KUSABI.PDT and its figure KUSABI1.PZK (Shift-JIS (CP932) text, CR LF line ends).\n"
    "No status file mode.flg.\n"
    "\n"
    "Ends: exit code 0 after a normal run, with one line on standard output giving\n"
    "the adopted slip angle and thrust; exit code 1 after an error, its message on\n"
    "standard error.\n";

}  // namespace

int main(int argc, char **argv) {
    check_command_line(argc, argv, "wedgecalc", kUsage);
    // A stop inside the shared readers and writers ends this engine as its
    // own stops do: exit code 1, no status flag file.
    run_without_status_file();
    run_kusabi_job();
    // Exit code 0 only when every file was written whole.
    finish_run(0);
}
