// Progress text of the program window, written where a batch log keeps it.
#include "platform/program_window.h"

#include <cstdio>

#include "platform/shift_jis.h"

void window_text_line(const char *text) {
    fprintf(stderr, "%s\n", cp932_to_utf8(text).c_str());
    fflush(stderr);
}
