// The record of the questions answered without anyone at the keyboard, and
// the file "ASSUMED.TXT" and closing lines that tell them. A batch run may
// take a question's default, but what it assumed (a coefficient or an angle
// set to 0.0, a reaction mirrored) changes the result, so it is never left
// unsaid: neither at the normal end nor when an answer stops the run.
#include "wallcalc/driver/assumed_answers.h"

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/report_format.h"
#include "common/run_end.h"
#include "platform/message_box.h"
#include "platform/shift_jis.h"
#include "platform/text_file.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/report_labels.h"

QuestionPlace question_place = {0, -1, -1};

namespace {

// One distinct question with the answer it took and how, and how many times.
struct Assumption {
    std::string text;  // CP932, as the box showed it
    int answer;
    int source;
    int yes_zero;
    int count;
};

// One place (level, case, check point, layer) with the questions answered
// there: the index of each in the assumptions, in the order first asked, and
// how many times.
struct AnswerPlace {
    int level;
    double level_y;
    int k;
    std::string title;  // CP932
    int point;
    int layer;
    std::vector<std::pair<int, int>> asked;
};

// The last question shown, typed answers too, for the stop it may cause.
struct LastQuestion {
    std::string text;
    int answer = 0;
    int source = 0;
    std::string place;  // CP932
};

std::vector<Assumption> assumptions;
std::map<std::tuple<std::string, int, int>, int> assumption_index;
std::vector<AnswerPlace> places;
std::map<std::tuple<int, int, int, int>, int> place_index;
int assumed_count;
LastQuestion last_question;

// The question on one line: its lines, without the blanks around them, joined
// by one blank (in CP932 neither a blank nor a line end is ever the second
// byte of a character).
std::string one_line(const std::string &text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t first = text.find_first_not_of(" \r", start);
        size_t last = text.find_last_not_of(" \r", end == 0 ? 0 : end - 1);
        if (first < end && last != std::string::npos && last >= first) {
            if (!out.empty()) out += ' ';
            out += text.substr(first, last - first + 1);
        }
        start = end + 1;
    }
    return out;
}

const char *source_words(int source) {
    if (source == ANSWER_LISTED) return "from MSGBOX_ANSWERS";
    if (source == ANSWER_TYPED) return "typed at the terminal";
    return "default";
}

// "yes (default)", "no (from MSGBOX_ANSWERS)".
std::string answer_words(int answer, int source) {
    return std::string(answer_word(answer)) + " (" + source_words(source) + ")";
}

const char *zero_label(int yes_zero) {
    switch (yes_zero) {
        case ZERO_KA:
            return sj("土圧係数 0.0");
        case ZERO_KA_ROOT:
            return sj("土圧係数の√内 0.0");
        case ZERO_ZETA:
            return sj("主働崩壊角 0.0");
        default:
            return "";
    }
}

// "continuous level 2 (+0.500 m), case 0 〈常  時 L.W.L.〉" (CP932).
std::string case_words(int level, double level_y, int k, const std::string &title) {
    std::string words;
    if (level > 0) words = formatted_text("continuous level %d (%+.3f m), ", level, level_y);
    return words + formatted_text("case %d ", k) + title;
}

std::string place_words(const AnswerPlace &p) {
    std::string words = case_words(p.level, p.level_y, p.k, p.title);
    if (p.point >= 0) words += ", " + point_plane_label(p.point);
    if (p.layer >= 0) words += formatted_text(", wall-back layer %d", p.layer + 1);
    return words;
}

AnswerPlace current_place(void) {
    AnswerPlace p;
    p.level = question_place.level;
    p.level_y = cont_level;
    p.k = case_number();
    p.title = case_report_title("%s", "引き波時 %s");
    p.point = question_place.point;
    p.layer = question_place.layer;
    return p;
}

void record_assumption(const std::string &text, int answer, int source, int yes_zero, const AnswerPlace &here) {
    auto key = std::make_tuple(text, answer, source);
    auto found = assumption_index.find(key);
    int q;
    if (found == assumption_index.end()) {
        q = static_cast<int>(assumptions.size());
        assumptions.push_back({text, answer, source, yes_zero, 0});
        assumption_index[key] = q;
    } else {
        q = found->second;
    }
    assumptions[q].count++;
    assumed_count++;

    auto place_key = std::make_tuple(here.level, here.k, here.point, here.layer);
    auto at = place_index.find(place_key);
    int n;
    if (at == place_index.end()) {
        n = static_cast<int>(places.size());
        places.push_back(here);
        place_index[place_key] = n;
    } else {
        n = at->second;
    }
    for (auto &asked : places[n].asked) {
        if (asked.first == q) {
            asked.second++;
            return;
        }
    }
    places[n].asked.push_back({q, 1});
}

// The values a case (or a level of the continuous calculation) was computed
// with set to 0.0 by an answer Yes, each once, in the order first set.
std::vector<std::pair<std::string, std::string>> zeroed_cases(void) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (const AnswerPlace &p : places) {
        std::string which = case_words(p.level, p.level_y, p.k, p.title);
        for (const auto &asked : p.asked) {
            const Assumption &a = assumptions[asked.first];
            if (a.answer != IDYES || a.yes_zero == ZERO_NOTHING) continue;
            std::string label = zero_label(a.yes_zero);
            bool listed = false;
            for (auto &c : cases) {
                if (c.first != which) continue;
                listed = true;
                if (c.second.find(label) == std::string::npos) c.second += ", " + label;
            }
            if (!listed) cases.push_back({which, label});
        }
    }
    return cases;
}

// The closing lines (UTF-8) that count the questions, each distinct one once.
std::string count_lines(void) {
    std::string text = formatted_text("wallcalc: %d question%s answered without anyone at the keyboard (listed in %s):\n",
                                      assumed_count, assumed_count == 1 ? "" : "s", kAssumedFile);
    for (const Assumption &a : assumptions) {
        text += formatted_text("  %d x %s: ", a.count, answer_words(a.answer, a.source).c_str());
        text += cp932_to_utf8(one_line(a.text)) + "\n";
    }
    return text;
}

// "the answer cancel (default) to 壁面が…" (CP932).
std::string stop_words(void) {
    return "the answer " + answer_words(last_question.answer, last_question.source) + " to " +
           one_line(last_question.text);
}

// Writes the file: the count, each distinct question with its answer, where
// each was answered, the cases computed with a value set to 0.0 by an answer,
// and how the run ended.
void write_assumed_file(bool stopped) {
    // Named with its folder, it goes to disk at once even while the
    // continuous calculation holds its output in memory: a run that stops
    // there drops what it held, never what it says of how it ended.
    const std::string path = std::string("./") + kAssumedFile;
    FILE *f = create_text_file(path.c_str());
    fputs("wallcalc: questions answered without anyone at the keyboard\n", f);
    fprintf(f, "answered by the default button or from MSGBOX_ANSWERS: %d\n", assumed_count);
    fputs("(an answer typed at the terminal is not counted)\n", f);
    for (size_t q = 0; q < assumptions.size(); q++) {
        const Assumption &a = assumptions[q];
        fprintf(f, "\nquestion %d: %d time%s %s\n", static_cast<int>(q) + 1, a.count, a.count == 1 ? "" : "s",
                answer_words(a.answer, a.source).c_str());
        fprintf(f, "  [Warning] %s\n", one_line(a.text).c_str());
    }
    if (!places.empty()) fputs("\nwhere they were answered:\n", f);
    for (const AnswerPlace &p : places) {
        std::string line = place_words(p) + ":";
        for (size_t i = 0; i < p.asked.size(); i++) {
            line += formatted_text("%s question %d x %d", i == 0 ? "" : ",", p.asked[i].first + 1, p.asked[i].second);
        }
        fprintf(f, "%s\n", line.c_str());
    }
    std::vector<std::pair<std::string, std::string>> zeroed = zeroed_cases();
    if (!zeroed.empty()) fputs("\ncomputed with a value set to 0.0 by such an answer:\n", f);
    for (const auto &c : zeroed) fprintf(f, "%s: %s\n", c.first.c_str(), c.second.c_str());
    if (stopped) {
        fprintf(f, "\nstopped: %s (%s); no mode.flg, exit code 1\n", stop_words().c_str(), last_question.place.c_str());
    } else {
        fputs("\nend: the calculation ran to its end\n", f);
    }
    close_text_file(f);
}

}  // namespace

void begin_assumed_answers(void) { remove_file(kAssumedFile); }

int ask_question(const char *text, unsigned type, int yes_zero) {
    int answer = message_box(text, "Warning", type);
    int source = last_answer_source();
    AnswerPlace here = current_place();
    last_question.text = text;
    last_question.answer = answer;
    last_question.source = source;
    last_question.place = place_words(here);
    // A person's answer assumes nothing; a replayed one was counted the
    // first time its level was computed.
    if (source == ANSWER_LISTED || source == ANSWER_DEFAULT) record_assumption(text, answer, source, yes_zero, here);
    return answer;
}

void stop_on_answer(void) {
    write_assumed_file(true);
    std::string lines = assumed_count > 0 ? count_lines() : std::string();
    lines += "wallcalc: stopped by " + cp932_to_utf8(stop_words()) + " (" + cp932_to_utf8(last_question.place) +
             "); no mode.flg, exit code 1\n";
    fputs(lines.c_str(), stderr);
    fflush(stderr);
    end_run_without_status();
}

void end_assumed_answers(void) {
    if (assumed_count == 0) return;
    write_assumed_file(false);
    note_run_close(stderr, count_lines());
}
