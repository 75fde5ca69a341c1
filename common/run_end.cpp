// Status flag file and process ending shared by wallcalc, quayplot, blockplot
// and inputlist.
#include "common/run_end.h"

#include <cstdlib>
#include <string>

#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

static const char *const kStatusFile = "mode.flg";

static bool status_file_unused = false;

void begin_run(void) { remove_file(kStatusFile); }

void run_without_status_file(void) { status_file_unused = true; }

void finish_run(int code) {
    // What a continuous calculation held in memory goes to disk as it stood
    // when the run ended.
    release_output();
    if (status_file_unused) exit(code == 0 ? 0 : 1);
    FILE *f = open_text_write(kStatusFile);
    if (f != nullptr) {
        fprintf(f, "%d\n", code);
        fclose(f);
    }
    exit(code == 0 ? 0 : 1);
}

void fatal_error(const char *text) { fatal_error_captioned(text, "error"); }

void fatal_error_captioned(const char *text, const char *caption) {
    message_box(text, caption, MB_OK);
    finish_run(-1);
}

void end_run_without_status(void) {
    release_output();
    exit(1);
}

FILE *create_text_file(const char *name) {
    FILE *f = open_text_write(name);
    if (f == nullptr) fatal_cannot_create(name);
    return f;
}

void fatal_cannot_create(const char *name) {
    // Output names are ASCII or UTF-8 on disk; the message is CP932.
    std::string text = std::string(sj("ファイルを作成できません: ")) + utf8_to_cp932(name);
    fatal_error(text.c_str());
}

void close_text_file(FILE *f, const char *name) {
    bool failed = ferror(f) != 0;
    if (fclose(f) != 0) failed = true;
    if (failed) {
        std::string text = std::string(sj("ファイルに書き込めません: ")) + utf8_to_cp932(name);
        fatal_error(text.c_str());
    }
}
