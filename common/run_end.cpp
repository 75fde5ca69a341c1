// Status flag file and process ending shared by wallcalc, quayplot, blockplot
// and inputlist.
#include "common/run_end.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"

static const char *const kStatusFile = "mode.flg";

static bool status_file_unused = false;

// The messages of the stages finished so far. Never freed: a stop ends the
// process with them unshown.
static std::vector<std::string> &stage_ends(void) {
    static std::vector<std::string> *texts = new std::vector<std::string>;
    return *texts;
}

void note_stage_end(const char *text) { stage_ends().push_back(text); }

// The texts shown at the close of a normal run, with their streams.
struct CloseText {
    FILE *stream;
    std::string text;
};

static std::vector<CloseText> &close_texts(void) {
    static std::vector<CloseText> *texts = new std::vector<CloseText>;
    return *texts;
}

void note_run_close(FILE *stream, const std::string &text) { close_texts().push_back({stream, text}); }

void begin_run(void) { remove_file(kStatusFile); }

void run_without_status_file(void) { status_file_unused = true; }

namespace {

// Output names are ASCII or UTF-8 on disk; the messages are CP932.
std::string file_message(const char *text, const char *name) { return std::string(sj(text)) + utf8_to_cp932(name); }

// What a normal end shows: the finished stages, then the texts kept for the close.
void show_normal_end(void) {
    for (const std::string &text : stage_ends()) message_box(text.c_str(), "END", MB_OK);
    for (const CloseText &close : close_texts()) {
        fputs(close.text.c_str(), close.stream);
        fflush(close.stream);
    }
}

}  // namespace

void finish_run(int code) {
    // Streams a stop left open hand over their buffers, and what a continuous
    // calculation held in memory goes to disk as it stood when the run ended.
    fflush(nullptr);
    release_output();
    // Success is never reported over a file that stands cut, whatever wrote it.
    // The stop is shown here, not through fatal_error, which would end here again.
    const char *lost = lost_output();
    if (code == 0 && lost != nullptr) {
        message_box(file_message("ファイルに書き込めません: ", lost).c_str(), "error", MB_OK);
        code = -1;
    }
    if (status_file_unused) {
        if (code == 0) show_normal_end();
        exit(code == 0 ? 0 : 1);
    }
    FILE *f = open_text_write(kStatusFile);
    if (f == nullptr) {
        message_box(file_message("ファイルを作成できません: ", kStatusFile).c_str(), "error", MB_OK);
        exit(1);
    }
    fprintf(f, "%d\n", code);
    if (close_text_output(f) != nullptr) {
        // A status cut short is no status: none is left to be misread.
        remove_file(kStatusFile);
        message_box(file_message("ファイルに書き込めません: ", kStatusFile).c_str(), "error", MB_OK);
        exit(1);
    }
    if (code == 0) show_normal_end();
    exit(code == 0 ? 0 : 1);
}

void fatal_error(const char *text) { fatal_error_captioned(text, "error"); }

void fatal_error_captioned(const char *text, const char *caption) {
    // A stop is shown even in a step computed a second time.
    end_message_replay();
    message_box(text, caption, MB_OK);
    finish_run(-1);
}

void end_run_without_status(void) {
    release_output();
    exit(1);
}

FILE *create_text_file(const char *name, const char *message) {
    FILE *f = open_text_write(name);
    if (f == nullptr) {
        if (message != nullptr) fatal_error(message);
        fatal_cannot_create(name);
    }
    return f;
}

FILE *append_text_file(const char *name) {
    FILE *f = open_text_append(name);
    if (f == nullptr) fatal_error(file_message("ファイルを開けません: ", name).c_str());
    return f;
}

void close_text_file(FILE *f) {
    if (const char *cut = close_text_output(f)) fatal_cannot_write(cut);
}

void fatal_cannot_create(const char *name) { fatal_error(file_message("ファイルを作成できません: ", name).c_str()); }

void fatal_cannot_write(const char *name) { fatal_error(file_message("ファイルに書き込めません: ", name).c_str()); }
