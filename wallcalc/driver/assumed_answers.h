// The questions of a run that nobody answered at the keyboard: each is taken
// by its default button or from MSGBOX_ANSWERS, and what it assumed is part of
// the result. They are counted with the case, check point and wall-back layer
// they arose in, told in the run's last lines on standard error and kept in
// "ASSUMED.TXT" beside the reports; so is an answer that stopped the run.
#pragma once

constexpr const char *kAssumedFile = "ASSUMED.TXT";

// Where the calculation stands when a question comes, set by the loops that
// can ask: the driver sets the level, the earth-pressure steps and the base
// reaction the check point and layer before each call that may ask.
struct QuestionPlace {
    int level;  // level of the continuous calculation, 1 the first; 0 outside it
    int point;  // check point, 0 for a; -1 where the question concerns none
    int layer;  // wall-back layer, 0 the top; -1 where the question concerns none
};
extern QuestionPlace question_place;

// What the answer Yes to a question sets to 0.0 in the calculation.
enum YesSetsZero {
    ZERO_NOTHING,
    ZERO_KA,       // the active earth pressure coefficient Ka
    ZERO_KA_ROOT,  // the term under the root of Ka's formula (Ka keeps the rest)
    ZERO_ZETA,     // the failure angle of sandy soil
};

// Removes the file of an earlier run, so that it is never read as this run's.
void begin_assumed_answers(void);

// Shows a "Warning" question (text CP932, buttons and icon in type) and returns
// the answer. An answer not typed at the terminal is recorded with the case
// and question_place; yes_zero names what Yes sets to 0.0.
int ask_question(const char *text, unsigned type, int yes_zero);

// Ends the run on the answer just given to the last question (No to going
// on, or Cancel): "ASSUMED.TXT" says that the run stopped and why, and the
// last line on standard error names the question. Exit code 1, no "mode.flg".
[[noreturn]] void stop_on_answer(void);

// At the end of a run that computed every case: writes "ASSUMED.TXT" and
// keeps the closing lines that count the questions, when any was answered
// without anyone at the keyboard.
void end_assumed_answers(void);
