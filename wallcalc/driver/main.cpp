// wallcalc: loads, stability and bearing capacity of a gravity-type harbour
// wall for every design case. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code.
#include "common/run_end.h"
#include "wallcalc/driver/run_driver.h"

int main() {
    begin_run();
    run_batch();
    finish_run(0);
}
