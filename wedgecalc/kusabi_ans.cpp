// "KUSABI.ANS", the adopted trial for the design programs that take the
// thrust over: slip angle, thrust, wedge weight, cut point and the wall
// friction angle of that trial; then the list of all trials.
#include <cstdio>

#include "common/run_end.h"
#include "wedgecalc/kusabi_records.h"
#include "wedgecalc/kusabi_stop.h"
#include "wedgecalc/kusabi_writers.h"

int write_kusabi_ans(void) {
    const AdoptedWedge &m = kusabi_max;
    FILE *f = create_kusabi_output(KUSABI_ANS_NAME);
    fprintf(f, "%d\n", m.omega);
    fprintf(f, "%lf\n", m.pa);
    fprintf(f, "%lf\n", m.w);
    fprintf(f, "%lf,%lf\n", m.cut_x, m.cut_y);
    fprintf(f, "%lf\n", m.delta);
    close_text_file(f);
    write_kusabi_csv();
    return 0;
}
