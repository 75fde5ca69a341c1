// The modal message box of Windows as a batch program on Linux sees it: the
// box is written to standard error as "[caption] text" in UTF-8, and a question
// is answered from MSGBOX_ANSWERS, from the terminal, or by its default button.
#pragma once
#include <vector>

// Buttons, icon and default button, as the calculation's warnings use them.
enum {
    MB_OK = 0x0,
    MB_YESNO = 0x4,
    MB_YESNOCANCEL = 0x3,
    MB_ICONEXCLAMATION = 0x30,
    MB_DEFBUTTON3 = 0x200,
};

// Answers.
enum { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Where the answer to a question came from: a person at the terminal, the
// list in MSGBOX_ANSWERS, or the default button because nobody answered (no
// terminal, or a listed word that is none of the box's buttons).
// A question of a step computed again takes the answer it was given the first
// time, unseen (ANSWER_REPLAYED).
enum AnswerSource { ANSWER_TYPED = 1, ANSWER_LISTED = 2, ANSWER_DEFAULT = 3, ANSWER_REPLAYED = 4 };

// Shows text under caption (both CP932 bytes) and returns the answer. An OK
// box never waits. A question takes, in this order, the next answer of the
// comma-separated list in the environment variable MSGBOX_ANSWERS ("yes", "no",
// "cancel", "ok"), an answer typed at the terminal when standard input is one,
// or the default button (Yes for Yes/No; Yes/No/Cancel with MB_DEFBUTTON3
// defaults to Cancel, else Yes).
int message_box(const char *text, const char *caption, unsigned type);

// Where the answer to the last question came from (an OK box asks nothing and
// leaves it as it was); 0 before the first question.
int last_answer_source(void);

// The answer as a word: "yes", "no", "cancel" or "ok".
const char *answer_word(int code);

// A step of the calculation computed a second time (a level of the continuous
// calculation computed again to write the files it keeps) has shown its boxes
// already: take_message_answers() gives the answers of the questions asked
// since it was last called, and between replay_message_boxes(answers) and
// end_message_replay() no box is shown and each question takes the next of
// those answers, so the step goes as it went the first time.
std::vector<int> take_message_answers(void);
void replay_message_boxes(const std::vector<int> &answers);
void end_message_replay(void);
