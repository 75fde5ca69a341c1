// The command line of the engines: none but a request for the usage, which
// is answered before the run begins, so that asking for it never removes a
// status flag file or writes a result.
#include "common/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void check_command_line(int argc, char **argv, const char *name, const char *usage) {
    if (argc <= 1) return;
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        fputs(usage, stdout);
        fflush(stdout);
        exit(0);
    }
    fputs(usage, stderr);
    fprintf(stderr, "%s takes no arguments (given: %s); it reads its inputs from the current folder.\n", name,
            argv[1]);
    exit(2);
}
