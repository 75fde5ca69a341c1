// quayplot: dimension drawings of the caissons, cellular blocks and L-shaped
// blocks of a wall section. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code.
#include "common/command_line.h"
#include "common/run_end.h"
#include "quayplot/kzm_job.h"

namespace {

constexpr const char *kUsage =
    "usage: quayplot [--help]\n"
    "\n"
    "Dimension drawings of the caissons, cellular blocks and L-shaped blocks of a\n"
    "wall section.\n"
    "\n"
    "Reads from the current folder: vokjkn.cal (conditions), vokblk.cal (blocks) and\n"
    "vokknt.cal (check points). Input names are found ignoring letter case.\n"
    "\n"
    "Writes there: the report VOKKESON.PDT, one drawing M_KZM<nn>.PZK per block and\n"
    "the status file mode.flg (Shift-JIS (CP932) text, CR LF line ends).\n"
    "\n"
    "Ends: mode.flg 0 and exit code 0 after a normal run; mode.flg -1 and exit code 1\n"
    "after an error. Message boxes go to standard error.\n";

}  // namespace

int main(int argc, char **argv) {
    check_command_line(argc, argv, "quayplot", kUsage);
    begin_run();
    run_kzm_job();
    finish_run(0);
}
