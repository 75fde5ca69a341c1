// inputlist: the checklist of every input condition of a wall section, paged
// for the report composer. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code.
#include "common/run_end.h"
#include "inputlist/chklist.h"

int main() {
    begin_run();
    run_chklist_job();
    finish_run(0);
}
