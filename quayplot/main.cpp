// quayplot: dimension drawings of the caissons, cellular blocks and L-shaped
// blocks of a wall section. The program takes no arguments, works in the
// current folder, and ends with "mode.flg" and its exit code.
#include "common/run_end.h"
#include "quayplot/kzm_job.h"

int main() {
    begin_run();
    run_kzm_job();
    finish_run(0);
}
