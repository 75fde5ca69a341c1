// Message boxes of the engines: every box is shown on standard error so that
// a batch log keeps it; questions never block an unattended run.
#include "platform/message_box.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/shift_jis.h"

namespace {

int answer_source;

// Maps an answer word to its code; 0 when the word is not one of the box's buttons.
int answer_code(const std::string &word, unsigned buttons) {
    std::string w;
    for (char c : word) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') w.push_back(c);
    }
    bool has_cancel = buttons == MB_YESNOCANCEL;
    if (strcasecmp(w.c_str(), "yes") == 0 || strcasecmp(w.c_str(), "y") == 0) return IDYES;
    if (strcasecmp(w.c_str(), "no") == 0 || strcasecmp(w.c_str(), "n") == 0) return IDNO;
    if (has_cancel && (strcasecmp(w.c_str(), "cancel") == 0 || strcasecmp(w.c_str(), "c") == 0)) return IDCANCEL;
    return 0;
}

// Takes the next word of MSGBOX_ANSWERS and leaves the rest of the list in
// the variable; false when the list is absent or used up.
bool next_listed_answer(std::string *word) {
    const char *list = getenv("MSGBOX_ANSWERS");
    if (list == nullptr || *list == '\0') return false;
    std::string s(list);
    size_t comma = s.find(',');
    *word = s.substr(0, comma);
    std::string rest = comma == std::string::npos ? std::string() : s.substr(comma + 1);
    setenv("MSGBOX_ANSWERS", rest.c_str(), 1);
    return true;
}

int default_answer(unsigned buttons, unsigned type) {
    if (buttons == MB_YESNOCANCEL && (type & MB_DEFBUTTON3) != 0) return IDCANCEL;
    return IDYES;
}

// The answers given since take_message_answers last took them, and while a
// step is computed again, the answers it takes in turn.
std::vector<int> given_answers;
bool replaying = false;
std::vector<int> replay_answers;
size_t replay_next = 0;

}  // namespace

std::vector<int> take_message_answers(void) {
    std::vector<int> answers;
    answers.swap(given_answers);
    return answers;
}

void replay_message_boxes(const std::vector<int> &answers) {
    replaying = true;
    replay_answers = answers;
    replay_next = 0;
}

void end_message_replay(void) {
    replaying = false;
    replay_answers.clear();
}

int last_answer_source(void) { return answer_source; }

const char *answer_word(int code) {
    switch (code) {
        case IDYES:
            return "yes";
        case IDNO:
            return "no";
        case IDCANCEL:
            return "cancel";
        default:
            return "ok";
    }
}

namespace {

// Shows the box and takes its answer.
int show_box(const char *text, const char *caption, unsigned buttons, unsigned type) {
    fprintf(stderr, "[%s] %s\n", cp932_to_utf8(caption).c_str(), cp932_to_utf8(text).c_str());
    if (buttons != MB_YESNO && buttons != MB_YESNOCANCEL) {
        fflush(stderr);
        return IDOK;
    }

    std::string word;
    if (next_listed_answer(&word)) {
        int code = answer_code(word, buttons);
        answer_source = ANSWER_LISTED;
        if (code == 0) {
            code = default_answer(buttons, type);
            answer_source = ANSWER_DEFAULT;
        }
        fprintf(stderr, "  -> %s%s\n", answer_word(code), answer_source == ANSWER_DEFAULT ? " (default)" : "");
        fflush(stderr);
        return code;
    }
    if (isatty(STDIN_FILENO)) {
        const char *prompt = buttons == MB_YESNOCANCEL ? "  yes / no / cancel? " : "  yes / no? ";
        for (;;) {
            fputs(prompt, stderr);
            fflush(stderr);
            char line[64];
            if (fgets(line, sizeof line, stdin) == nullptr) break;
            int code = answer_code(line, buttons);
            if (code != 0) {
                answer_source = ANSWER_TYPED;
                return code;
            }
        }
    }
    int code = default_answer(buttons, type);
    answer_source = ANSWER_DEFAULT;
    fprintf(stderr, "  -> %s (default)\n", answer_word(code));
    fflush(stderr);
    return code;
}

}  // namespace

int message_box(const char *text, const char *caption, unsigned type) {
    unsigned buttons = type & 0xF;
    bool question = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
    if (replaying) {
        if (!question) return IDOK;
        // The question was shown and answered when the step was first
        // computed: it is neither shown nor counted again.
        answer_source = ANSWER_REPLAYED;
        // A question the first computation did not ask takes its default.
        if (replay_next < replay_answers.size()) return replay_answers[replay_next++];
        return default_answer(buttons, type);
    }
    int code = show_box(text, caption, buttons, type);
    if (question) given_answers.push_back(code);
    return code;
}
