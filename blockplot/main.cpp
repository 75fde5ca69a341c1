// blockplot: the block-division drawings of the wall section for every water
// case studied, and the points of the division as CSV. The program takes no
// arguments, works in the current folder, and ends with "mode.flg" and its
// exit code.
#include "blockplot/blockplot_job.h"
#include "common/command_line.h"
#include "common/run_end.h"

namespace {

constexpr const char *kUsage =
    "usage: blockplot [--help]\n"
    "\n"
    "Block-division drawings of the wall section for every water case studied.\n"
    "\n"
    "Reads from the current folder: vokjkn.cal (conditions), vokblk.cal (blocks),\n"
    "vokknt.cal (check points) and, where present, the drawing option ZUMEN.DAT.\n"
    "Input names are found ignoring letter case.\n"
    "\n"
    "Writes there: the drawings M_BLKDV<n>.PZK (the whole blocks) and M_FRKDV<n>.PZK\n"
    "(their buoyant part), the division points VOK_DVL<n>.CSV and the status file\n"
    "mode.flg (Shift-JIS (CP932) text, CR LF line ends).\n"
    "\n"
    "Ends: mode.flg 0 and exit code 0 after a normal run; mode.flg -1 and exit code 1\n"
    "after an error; exit code 1 and no mode.flg when the division runs past its\n"
    "limits. Message boxes go to standard error.\n";

}  // namespace

int main(int argc, char **argv) {
    check_command_line(argc, argv, "blockplot", kUsage);
    begin_run();
    run_blkdv_job();
    finish_run(0);
}
