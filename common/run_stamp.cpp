// Run stamp of the reports: reports always carry the time of the run, never
// the time stored in the condition file.
#include "common/run_stamp.h"

#include <ctime>

int run_stamp[6];
char data_file_name[256];

void set_run_stamp_now(void) {
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    run_stamp[0] = t.tm_year % 100;
    run_stamp[1] = t.tm_mon + 1;
    run_stamp[2] = t.tm_mday;
    run_stamp[3] = t.tm_hour;
    run_stamp[4] = t.tm_min;
    run_stamp[5] = t.tm_sec;
}

int write_run_stamp_line(FILE *report) {
    fprintf(report, "%4d%4d%4d%4d%4d%4d        %s\n", run_stamp[0], run_stamp[1], run_stamp[2], run_stamp[3],
            run_stamp[4], run_stamp[5], data_file_name);
    return 0;
}
