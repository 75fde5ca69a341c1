// blockplot: the block-division drawings of the wall section for every water
// case studied, and the points of the division as CSV. The program takes no
// arguments, works in the current folder, and ends with "mode.flg" and its
// exit code.
#include "blockplot/blockplot_job.h"
#include "common/run_end.h"

int main() {
    begin_run();
    run_blkdv_job();
    finish_run(0);
}
