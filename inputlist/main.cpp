// inputlist: the checklist of every input condition of a wall section, paged
// for the report composer. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code.
#include "common/command_line.h"
#include "common/run_end.h"
#include "inputlist/chklist.h"

namespace {

constexpr const char *kUsage =
    "usage: inputlist [--help]\n"
    "\n"
    "The checklist of every input condition of a wall section, paged for the report\n"
    "composer.\n"
    "\n"
    "Reads from the current folder: vokjkn.cal (conditions), vokblk.cal (blocks),\n"
    "vokknt.cal (check points) and VOKDAP.CAL where the conditions give the earth\n"
    "pressures. Input names are found ignoring letter case.\n"
    "\n"
    "Writes there: the report VOKZINDT.PDT, one form CHKLST<n>.PFM per page, the work\n"
    "files CHKLIST.TMP and CHKCNT.TMP and the status file mode.flg (Shift-JIS (CP932)\n"
    "text, CR LF line ends).\n"
    "\n"
    "Ends: mode.flg 0 and exit code 0 after a normal run; mode.flg -1 and exit code 1\n"
    "after an error. Message boxes go to standard error.\n";

}  // namespace

int main(int argc, char **argv) {
    check_command_line(argc, argv, "inputlist", kUsage);
    begin_run();
    run_chklist_job();
    finish_run(0);
}
