// wallcalc on examples/caisson-quay with a wall-back point of check point a
// mistyped, so that the earth-pressure formulas leave their range and ask:
// the questions nobody answered at the keyboard are counted in the run's last
// lines and kept in ASSUMED.TXT with their cases, and the verdict summary
// shows them; a run that an answer stopped says so in its last line, leaves
// no mode.flg, and the summary never sums it up as checks OK.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

using AssumedAnswers = ScratchFolder;

// The verdict summary of the current folder: what it prints on standard output.
std::string verdict_summary(void) {
    std::string cmd = std::string("'") + CMAKE_PROGRAM + "' -DRUN_DIR=. -P '" + VERDICTS_SCRIPT + "' 2>/dev/null";
    std::string out;
    if (FILE *pipe = popen(cmd.c_str(), "r")) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

// True when one of the lines ends with this text.
bool has_line_ending(const std::vector<std::string> &lines, const std::string &end) {
    for (const std::string &line : lines) {
        if (line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) return true;
    }
    return false;
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

const char *const kZetaQuestion =
    "砂質土主働崩壊角計算式の√内が負の値になりました． 主働崩壊角を0.0として計算を続行しますか？";
const char *const kKaQuestion = "主働土圧係数計算式の√内が負の値になりました． 土圧係数を 0.0 として計算を続行しますか？";
const char *const kLeaningQuestion =
    "壁面が傾斜しすぎているためψ=-68.20 土圧係数の計算範囲を超えます。 処理を選択して下さい。 "
    "土圧係数を 0.0 として計算を続行する。[はい(Y)] この値で土圧係数の計算を続行する。[いいえ(N)] "
    "土圧作用点の位置を変更する等データを修正する。[キャンセル]";
const char *const kFirstPlace = "(continuous level 1 (+0.000 m), case %s, a点 <  +1.000m 面 >, wall-back layer 1)";

std::string first_place(const char *which_case) {
    char text[200];
    snprintf(text, sizeof text, kFirstPlace, which_case);
    return text;
}

// Check point a's wall back runs from (15.0, 3.0) down to (x, 1.0), x the
// second value of line 9 of vokknt.cal (15.0 in the example); its soil has
// phi 30, delta 15 and delta 15 in the seismic cases, the ground is level.
//
// x = 20.0 leans the layer back, psi = atan(5 / 2) = 68.20 deg. In the
// ordinary cases delta + psi = 83.20 < 90 keeps both roots real; in the
// seismic ones theta = atan(0.15) = 8.53 deg makes delta + psi + theta =
// 91.73 > 90, so cos(delta + psi + theta) < 0 turns the argument of both
// roots negative: the failure angle's question and then Ka's, at the top and
// at the bottom of every seismic layer (4 questions a layer), each answered
// yes by default. R.W.L. splits the layer (from +3.0 down to +1.0) where it
// lies between: at L.W.L. seismic (case 1, R.W.L. 0.6 as read) one layer, at
// H.W.L. seismic (case 3, R.W.L. = H.W.L. 1.8) two. The continuous
// calculation's levels 0.0, 0.5, 1.0, 1.5, 1.8 (pitch 0.5 up to H.W.L.) have
// R.W.L. = level + (1.8 - level) / 3 = 0.600, 0.933, 1.267, 1.600, 1.800:
// one layer, one, then two, two, two. 2 + 6 + 1 + 2 = 11 layers, 44
// questions, 22 of each kind. The 48 checks: two check points with and
// without the surcharge on the wall, sliding and overturning (8), and two
// bearing reports with the toe pressure and section A (4), in four cases.
//
// x = 20.0 as the first value instead leans it forward, psi = -68.20 deg:
// phi 30 >= 90 + psi = 21.80 in the first case computed (the continuous
// calculation's level 1, L.W.L. ordinary), whose Yes/No/Cancel question
// defaults to Cancel; its roots stay positive (cos(15 - 68.2) > 0), so it is
// the only question.
TEST_F(AssumedAnswers, QuestionsAnsweredWithoutAKeyboardAreTold) {
    struct Scenario {
        const char *name;
        const char *wall_back;  // line 9 of vokknt.cal
        const char *answers;
        int exit_code;
        std::vector<std::string> last_lines;   // the end of standard error
        std::vector<std::string> assumed;      // lines of ASSUMED.TXT
        std::vector<std::string> summary;      // lines the summary prints (their ends)
        const char *report_left;               // a report the stopped run left, not summed up
    };
    const std::string no_stop = std::string("the answer no (from MSGBOX_ANSWERS) to ") + kZetaQuestion + " " +
                                first_place("1 〈地震時 L.W.L.〉") + "; no mode.flg, exit code 1";
    const std::string cancel_stop = std::string("the answer cancel (default) to ") + kLeaningQuestion + " " +
                                    first_place("0 〈常  時 L.W.L.〉") + "; no mode.flg, exit code 1";
    const Scenario scenarios[] = {
        {"every question answered by default",
         "15.0,20.0,0.0,0.0,0.0,0.0,0.0,0.0",
         "",
         0,
         {"[END] 常時／地震時 正常終了しました。",
          "wallcalc: 44 questions answered without anyone at the keyboard (listed in ASSUMED.TXT):",
          std::string("  22 x yes (default): ") + kZetaQuestion, std::string("  22 x yes (default): ") + kKaQuestion},
         {"answered by the default button or from MSGBOX_ANSWERS: 44", "question 1: 22 times yes (default)",
          std::string("  [Warning] ") + kZetaQuestion, "question 2: 22 times yes (default)",
          std::string("  [Warning] ") + kKaQuestion,
          "continuous level 1 (+0.000 m), case 1 〈地震時 L.W.L.〉, a点 <  +1.000m 面 >, wall-back layer 1: "
          "question 1 x 2, question 2 x 2",
          "continuous level 3 (+1.000 m), case 1 〈地震時 L.W.L.〉, a点 <  +1.000m 面 >, wall-back layer 2: "
          "question 1 x 2, question 2 x 2",
          "case 3 〈地震時 H.W.L.〉, a点 <  +1.000m 面 >, wall-back layer 2: question 1 x 2, question 2 x 2",
          "case 1 〈地震時 L.W.L.〉: 主働崩壊角 0.0, 土圧係数の√内 0.0",
          "case 3 〈地震時 H.W.L.〉: 主働崩壊角 0.0, 土圧係数の√内 0.0", "end: the calculation ran to its end"},
         {"    case 0 L.W.L. ordinary",
          "    case 1 L.W.L. seismic  (computed with 主働崩壊角 0.0, 土圧係数の√内 0.0 set by an answer nobody typed)",
          "    case 2 H.W.L. ordinary",
          "    case 3 H.W.L. seismic  (computed with 主働崩壊角 0.0, 土圧係数の√内 0.0 set by an answer nobody typed)",
          "  questions answered without anyone at the keyboard: 44 (listed in ASSUMED.TXT)",
          std::string("    22 x yes (default): ") + kZetaQuestion, std::string("    22 x yes (default): ") + kKaQuestion,
          "    the continuous calculation was computed with a value set to 0.0 by such an answer at levels 1, 2, 3, 4, 5",
          ": all 48 checks OK (44 questions answered without anyone at the keyboard, see ASSUMED.TXT)"},
         nullptr},
        {"a question answered no",
         "15.0,20.0,0.0,0.0,0.0,0.0,0.0,0.0",
         "no",
         1,
         {"wallcalc: 1 question answered without anyone at the keyboard (listed in ASSUMED.TXT):",
          std::string("  1 x no (from MSGBOX_ANSWERS): ") + kZetaQuestion, "wallcalc: stopped by " + no_stop},
         {"answered by the default button or from MSGBOX_ANSWERS: 1", "stopped: " + no_stop},
         {": stopped, not summed up: " + no_stop},
         // The continuous calculation holds its files until every level is
         // computed: a stop at its first level leaves none of them, only
         // what the run says of how it ended.
         nullptr},
        {"a question cancelled by default",
         "20.0,15.0,0.0,0.0,0.0,0.0,0.0,0.0",
         "",
         1,
         {"wallcalc: 1 question answered without anyone at the keyboard (listed in ASSUMED.TXT):",
          std::string("  1 x cancel (default): ") + kLeaningQuestion, "wallcalc: stopped by " + cancel_stop},
         {"question 1: 1 time cancel (default)", "stopped: " + cancel_stop},
         {": stopped, not summed up: " + cancel_stop},
         nullptr},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        for (const std::string &name : folder_names()) remove(name.c_str());
        copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
        // An earlier run's file is never read as this run's.
        write_bytes("ASSUMED.TXT", "older\r\n");
        set_input_line("vokknt.cal", 9, s.wall_back);
        EngineRun run = run_engine(ENGINE_PATH, s.answers);
        EXPECT_EQ(run.exit_code, s.exit_code);
        EXPECT_EQ(read_bytes("mode.flg"), s.exit_code == 0 ? "0\r\n" : "");

        std::vector<std::string> messages = lines_of(run.messages);
        ASSERT_GE(messages.size(), s.last_lines.size());
        std::vector<std::string> tail(messages.end() - static_cast<long>(s.last_lines.size()), messages.end());
        EXPECT_EQ(tail, s.last_lines);

        // CP932 text with CR LF line ends, as every output.
        std::string bytes = read_bytes("ASSUMED.TXT");
        EXPECT_EQ(bytes.find("older"), std::string::npos);
        for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r');
        }
        std::vector<std::string> assumed = read_utf8_lines("ASSUMED.TXT");
        for (const std::string &line : s.assumed) EXPECT_TRUE(has_line(assumed, line)) << line;
        // The ordinary cases asked nothing.
        for (const std::string &line : assumed) {
            EXPECT_EQ(line.rfind("case 0 ", 0), std::string::npos) << line;
            EXPECT_EQ(line.rfind("case 2 ", 0), std::string::npos) << line;
        }

        std::vector<std::string> summary = lines_of(verdict_summary());
        for (const std::string &line : s.summary) EXPECT_TRUE(has_line_ending(summary, line)) << line;
        if (s.report_left != nullptr) {
            EXPECT_TRUE(file_exists(s.report_left));
        }
        if (s.exit_code != 0) {
            for (const std::string &line : summary) EXPECT_EQ(line.find("checks OK"), std::string::npos) << line;
        }
    }
}

}  // namespace
