// Stops of the trial-wedge engine and the creation of its output files. Every
// stop is the message box and exit code 1; the front end reads the exit code.
#include "wedgecalc/kusabi_stop.h"

#include <cstdlib>
#include <string>

#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

void stop_kusabi(const char *text) {
    message_box(text, "error", MB_OK);
    end_run_without_status();
}

FILE *create_kusabi_output(const char *name) {
    FILE *f = open_text_write(name);
    if (f == nullptr) {
        // Output names are ASCII or UTF-8 on disk; the message is CP932.
        std::string text = "[" + utf8_to_cp932(name) + sj("]がオープンできません。");
        stop_kusabi(text.c_str());
    }
    return f;
}

void check_kusabi_output(const char *name) { fclose(create_kusabi_output(name)); }
