// Stops of the trial-wedge engine and the creation of its output files. Every
// stop is the message box and exit code 1; the front end reads the exit code.
#include "wedgecalc/kusabi_stop.h"

#include <cstdlib>
#include <string>

#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"

void stop_kusabi(const char *text) {
    message_box(text, "error", MB_OK);
    end_run_without_status();
}

FILE *create_kusabi_output(const char *name) {
    // Output names are ASCII or UTF-8 on disk; the message is CP932.
    std::string text = "[" + utf8_to_cp932(name) + sj("]がオープンできません。");
    return create_text_file(name, text.c_str());
}

void check_kusabi_output(const char *name) { close_text_file(create_kusabi_output(name)); }
