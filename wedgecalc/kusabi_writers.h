// The outputs of the trial-wedge run: the result file, the list of all
// trials, the report data file and its figure.
#pragma once

constexpr const char *KUSABI_ANS_NAME = "KUSABI.ANS";
constexpr const char *KUSABI_CSV_NAME = "試行くさび結果一覧.CSV";  // UTF-8 on disk
constexpr const char *KUSABI_PDT_NAME = "KUSABI.PDT";
constexpr const char *KUSABI_PZK_NAME = "KUSABI1.PZK";

// "KUSABI.ANS" (the adopted trial), then the trial CSV.
int write_kusabi_ans(void);
// "試行くさび結果一覧.CSV": the conditions and one row per trial.
int write_kusabi_csv(void);
// "KUSABI.PDT", which writes the figure through write_kusabi_pzk before it names it.
int write_kusabi_pdt(void);
// "KUSABI1.PZK": the adopted wedge with its dimensions and the thrust table.
int write_kusabi_pzk(void);
