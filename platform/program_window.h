// The program window of the engines. No window is created on Linux; the text
// lines that wallcalc draws into its window go to standard error in UTF-8.
#pragma once

// Shows one line of the window's text (CP932 bytes).
void window_text_line(const char *text);
