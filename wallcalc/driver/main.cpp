// wallcalc: loads, stability and bearing capacity of a gravity-type harbour
// wall for every design case. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code; the questions
// that nobody answered at the keyboard are told last and kept in a file.
#include "common/command_line.h"
#include "common/run_end.h"
#include "wallcalc/driver/assumed_answers.h"
#include "wallcalc/driver/run_driver.h"

namespace {

constexpr const char *kUsage =
    "usage: wallcalc [--help]\n"
    "\n"
    "Loads, stability and bearing capacity of a gravity-type harbour wall for every\n"
    "design case: the continuous calculation from L.W.L. to H.W.L., the ordinary and\n"
    "seismic cases at L.W.L. and H.W.L., the wave-receding cases.\n"
    "\n"
    "Reads from the current folder: vokjkn.cal (conditions), vokblk.cal (blocks),\n"
    "vokknt.cal (check points), DT_PATH (the base name of the hand-over files),\n"
    "VOKDAP.CAL where the conditions give the earth pressures, and where present the\n"
    "switch files KESON, TOLV, ARAYOKO.DAT, SETRWL.DAT, SETHATLV.DAT, SETJIBAN.DAT and\n"
    "the drawing option ZUMEN.DAT. Input names are found ignoring letter case.\n"
    "\n"
    "Writes there: the reports (VOK*.PDT), the drawings (M_*.PZK), the CSV results\n"
    "(VOKRES.CSV, VOKHSK.CSV, 検討結果一覧.CSV, TR_RES.CSV), the hand-over files (.SIN,\n"
    ".KSN, .KL2, _TRH.CSV, _TRV.CSV under the base named in DT_PATH), ASSUMED.TXT when\n"
    "a question was answered by its default or from MSGBOX_ANSWERS or an answer\n"
    "stopped the run, and the status file mode.flg. Every file is Shift-JIS (CP932)\n"
    "text with CR LF line ends.\n"
    "\n"
    "Ends: mode.flg 0 and exit code 0 when every case was computed and every file\n"
    "written (the checks' OK and OUT are in the reports); mode.flg -1 and exit code 1\n"
    "after an error; exit code 1 and no mode.flg when the answer to a question stops\n"
    "the calculation.\n"
    "\n"
    "Message boxes and progress lines go to standard error. A question (Yes/No,\n"
    "Yes/No/Cancel) takes the next answer of the environment variable MSGBOX_ANSWERS\n"
    "(comma-separated: yes, no, cancel), else an answer typed at the terminal when\n"
    "standard input is one, else its default button. The questions not answered at\n"
    "the terminal are counted in the run's last lines and listed in ASSUMED.TXT.\n";

}  // namespace

int main(int argc, char **argv) {
    check_command_line(argc, argv, "wallcalc", kUsage);
    begin_run();
    begin_assumed_answers();
    run_batch();
    end_assumed_answers();
    finish_run(0);
}
