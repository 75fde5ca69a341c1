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

// Shows text under caption (both CP932 bytes) and returns the answer. An OK
// box never waits. A question takes, in this order, the next answer of the
// comma-separated list in the environment variable MSGBOX_ANSWERS ("yes", "no",
// "cancel", "ok"), an answer typed at the terminal when standard input is one,
// or the default button (Yes for Yes/No; Yes/No/Cancel with MB_DEFBUTTON3
// defaults to Cancel, else Yes).
int message_box(const char *text, const char *caption, unsigned type);

// A step of the calculation computed a second time (a level of the continuous
// calculation computed again to write the files it keeps) has shown its boxes
// already: take_message_answers() gives the answers of the questions asked
// since it was last called, and between replay_message_boxes(answers) and
// end_message_replay() no box is shown and each question takes the next of
// those answers, so the step goes as it went the first time.
std::vector<int> take_message_answers(void);
void replay_message_boxes(const std::vector<int> &answers);
void end_message_replay(void);
