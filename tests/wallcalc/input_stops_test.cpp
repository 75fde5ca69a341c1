// wallcalc on the bundled examples made hostile: a file cut short, an empty
// file, numbers no wall can have, numbers typed wrong, in the input files and
// the switch files, and an L-shaped block whose counterforts run past its
// end. Each run stops with a message naming the file and the line or block
// (status -1, exit code 1) instead of ending normally with wrong results;
// numbers written in other valid forms give the same files.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using HostileInput = ScratchFolder;

// The first keep lines of an input file, each with its CR LF.
void cut_file(const std::string &name, size_t keep) {
    std::vector<std::string> lines = read_crlf_lines(name);
    std::string text;
    for (size_t i = 0; i < keep && i < lines.size(); i++) text += lines[i] + "\r\n";
    write_bytes(name, text);
}

// Replaces line `line` (1-based) of an input file.
void replace_line(const std::string &name, size_t line, const std::string &text) {
    std::vector<std::string> lines = read_crlf_lines(name);
    lines.at(line - 1) = text;
    std::string out;
    for (const std::string &l : lines) out += l + "\r\n";
    write_bytes(name, out);
}

void expect_stop(const std::string &message) { expect_run_stops(ENGINE_PATH, message); }

// One input file of the cellular-wave example made hostile: a line replaced,
// or (line 0) the whole file given.
struct Corruption {
    const char *what;
    const char *file;
    size_t line;
    const char *text;
    const char *message;
};

// wallcalc on the example so corrupted stops with the message while it reads
// its inputs, before any case is computed.
void expect_stop_on(const Corruption &c) {
    SCOPED_TRACE(c.what);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
    remove("mode.flg");
    if (c.line == 0) {
        write_bytes(c.file, c.text);
    } else {
        replace_line(c.file, c.line, c.text);
    }
    expect_stop(c.message);
    EXPECT_FALSE(file_exists("VOK05ANT.PDT"));
    remove(c.file);
}

TEST_F(HostileInput, FileCutShortOrEmptyStopsTheRun) {
    const struct {
        const char *file;
        size_t keep;
        const char *message;
    } cases[] = {
        // The other external forces of the later cases would be dropped.
        {"vokjkn.cal", 250, "条件設定ファイル (VOKJKN.CAL) の 251 行目がありません"},
        // No case at all would be computed, and the run would say it ended normally.
        {"vokjkn.cal", 0, "条件設定ファイル (VOKJKN.CAL) の 1 行目がありません"},
        // Check point b would lose its earth-pressure points.
        {"vokknt.cal", 30, "検討点ファイル (VOKKNT.CAL) の 31 行目がありません"},
        // The given pressures of the rest of case 0 would read as 0.
        {"VOKDAP.CAL", 20, "土圧入力ファイル (VOKDAP.CAL) の 21 行目がありません"},
        {"vokblk.cal", 100, "ブロックファイル (VOKBLK.CAL) の 101 行目がありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        remove("mode.flg");
        cut_file(c.file, c.keep);
        expect_stop(c.message);
    }
}

TEST_F(HostileInput, NumbersBeyondAnyWallStopTheRun) {
    const Corruption cases[] = {
        {"stability width", "TOLV", 0, "1\r\n1e308\r\n", "スイッチファイル TOLV の 2 行目の値 1e+308 は長さ"},
        {"bearing width", "SETJIBAN.DAT", 0, "1\r\n1e308\r\n", "スイッチファイル SETJIBAN.DAT の 2 行目の値 1e+308"},
        // A negative submerged cover would leave a spread width of zero.
        {"cover unit weight", "vokjkn.cal", 162, "18.0,-5.0",
         "条件設定ファイル (VOKJKN.CAL) の 162 行目の 2 番目の値 -5 は単位体積重量"},
        {"cover unit weight 1e308", "vokjkn.cal", 162, "1e308,10.0", "の 162 行目の 1 番目の値 1e+308 は単位体積重量"},
        {"external force", "vokjkn.cal", 83, "1e308,0,0,0", "の 83 行目の 1 番目の値 1e+308 は力・モーメント"},
        {"block origin", "vokblk.cal", 7, "1e308", "ブロックファイル (VOKBLK.CAL) の 7 行目の値 1e+308"},
        {"depth of 200 digits", "vokjkn.cal", 146, "1e200,1e200,1e200,1e200", "の 146 行目の 1 番目の値 1e+200"},
    };
    for (const Corruption &c : cases) expect_stop_on(c);
}

// A soil constant that no soil can have stops the run before any case, naming
// the file, the line, the value's place and the field with its range. Read
// as given, a backfill phi of -30 ran to "all checks OK", a ground phi of -30
// printed in the bearing report, and a backfill phi of 90 or more asked
// whether a vertical wall leaned too far.
TEST_F(HostileInput, SoilValuesNoSoilCanHaveStopTheRunNamingTheField) {
    const std::string phi_range = " は内部摩擦角 φ としてありえない値です（0 以上 90 未満）。";
    const std::string jkn = "条件設定ファイル (VOKJKN.CAL) の ";
    const std::string backfill = jkn + "32 行目の 1 番目の値 ";
    const struct {
        const char *what, *file;
        size_t line;
        const char *text;
        std::string message;
    } cases[] = {
        {"backfill phi -30", "vokjkn.cal", 32, "-30.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0", backfill + "-30" + phi_range},
        {"backfill phi 350", "vokjkn.cal", 32, "350.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0", backfill + "350" + phi_range},
        {"backfill phi 95", "vokjkn.cal", 32, "95.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0", backfill + "95" + phi_range},
        {"backfill phi 90", "vokjkn.cal", 32, "90.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0", backfill + "90" + phi_range},
        {"check point's phi 95", "vokknt.cal", 14, "30.0,95.0,30.0,0.0,0.0,0.0,0.0,0.0",
         "検討点ファイル (VOKKNT.CAL) の 14 行目の 2 番目の値 95" + phi_range},
        {"ground phi -30", "vokjkn.cal", 47, "0.5,53.2,42.9,-30.0,12.0,3", jkn + "47 行目の 4 番目の値 -30" + phi_range},
        {"sand pile phi 95", "vokjkn.cal", 49, "0.3,95.0,18.0,0.0,0.0,0.0,0.0", jkn + "49 行目の 2 番目の値 95" + phi_range},
        {"cohesion -60", "vokjkn.cal", 48, "0.0,-60.0",
         jkn + "48 行目の 2 番目の値 -60 は粘着力 c としてありえない値です（0 以上 100000 以下）。"},
    };
    for (const auto &c : cases) expect_stop_on({c.what, c.file, c.line, c.text, c.message.c_str()});
}

// What a soil may well be runs as before: phi 0 of a cohesive ground (the
// section under the caisson made cohesive: kind 3, embedded 2.0 m, phi 0,
// c 60 kN/m2 growing 2 kN/m2 a metre), a light fill of 3 kN/m3 (1 kN/m3
// submerged) and a wall friction of -15 degrees behind the caisson.
TEST_F(HostileInput, SoilValuesSomeSoilCanHaveRun) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    const struct {
        size_t line;
        const char *text;
    } soil[] = {{42, "3"},
                {46, "2.0,2.0"},
                {47, "0.5,0.0,1.0,0.0,2.0,6"},
                {48, "2.0,60.0"},
                {34, "-15.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0"},
                {38, "3.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0"},
                {40, "1.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0"}};
    for (const auto &l : soil) replace_line("vokjkn.cal", l.line, l.text);
    remove("mode.flg");
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_TRUE(file_exists("VOK05ANT.PDT"));
}

// Two slips an editor makes with a whole file: a line left out, found where
// the lines moved up make one hold more values than its layout, and a file
// saved as UTF-8. Each stop says what to look for: before, the first named
// only the line with the extra values, the second a value it could not read.
TEST_F(HostileInput, LineLeftOutOrFileInUtf8StopsWithAHint) {
    const std::string example = std::string(EXAMPLES_DIR) + "/caisson-quay/";
    const std::string jkn = read_bytes(example + "vokjkn.cal");
    // Line 20 (the number of check points) left out: line 21's "0,0,0" is
    // read where the one value of line 20 stands.
    const size_t line20 = [&jkn] {
        size_t at = 0;
        for (int i = 1; i < 20; i++) at = jkn.find("\r\n", at) + 2;
        return at;
    }();
    const std::string left_out = jkn.substr(0, line20) + jkn.substr(jkn.find("\r\n", line20) + 2);
    const char *convert = "入力ファイルは Shift-JIS (CP932) で保存してください。"
                          "UTF-8 のファイルは iconv -f UTF-8 -t CP932 in > out で変換できます";
    const struct {
        const char *what, *file;
        std::string text;
        std::string message;
    } cases[] = {
        {"line 20 left out", "vokjkn.cal", left_out,
         "条件設定ファイル (VOKJKN.CAL) の 20 行目は値が 1 個の行ですが、その後ろに「,0,0」があります（行の内容「0,0,0」）。"
         "小数点は「,」でなく「.」で書きます。この行より上で行が抜けていると、後の行が 1 行ずつずれて読まれます。"
         "上の行が抜けていないか確かめてください。"},
        // Line 2, the data set's name, is the first line that is not ASCII.
        {"condition file in UTF-8", "vokjkn.cal", cp932_to_utf8(jkn),
         std::string("条件設定ファイル (VOKJKN.CAL) の 2 行目は UTF-8 で書かれているようです。") + convert},
        {"block file with a byte order mark", "vokblk.cal", "\xEF\xBB\xBF" + read_bytes(example + "vokblk.cal"),
         std::string("ブロックファイル (VOKBLK.CAL) の先頭に UTF-8 の BOM (0xEF 0xBB 0xBF) があり、UTF-8 で保存されているようです。") +
             convert},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        copy_folder_files(example);
        remove("mode.flg");
        write_bytes(c.file, c.text);
        expect_stop(c.message);
    }
}

// A number typed wrong, in any file wallcalc reads, stops the run before any
// case, naming the file, the line and the text read. Read as far as it
// converted, each of these ended normally with wrong results: "1O.1" read as
// a water unit weight of 1.0, "10,1" as 10, "l" sections as none (no bearing
// check at all).
TEST_F(HostileInput, MalformedNumbersStopTheRunNamingFileLineAndText) {
    const Corruption cases[] = {
        {"letter O in a number", "vokjkn.cal", 15, "1O.1",
         "条件設定ファイル (VOKJKN.CAL) の 15 行目の 1 番目の値「1O.1」は数値として読めません"},
        {"decimal comma", "vokjkn.cal", 15, "10,1",
         "条件設定ファイル (VOKJKN.CAL) の 15 行目は値が 1 個の行ですが、その後ろに「,1」があります"},
        {"letter l for a count", "vokjkn.cal", 18, "l", "VOKJKN.CAL) の 18 行目の 1 番目の値「l」は整数として読めません"},
        {"seismic coefficient", "vokjkn.cal", 11, "0.15,0.2S,0.15,0,0,0,0,0", "の 11 行目の 2 番目の値「0.2S」"},
        {"second point", "vokjkn.cal", 8, "1.6,0.0,0.5.3,0,0,0,0,0", "の 8 行目の 3 番目の値「0.5.3」"},
        {"empty field before a value", "vokjkn.cal", 22, "1.2,,1.0", "の 22 行目の 2 番目の値が空で"},
        {"block", "vokblk.cal", 10, "24.0,13.9,24.O,0.0,0.0,0.0",
         "ブロックファイル (VOKBLK.CAL) の 10 行目の 3 番目の値「24.O」"},
        {"check point", "vokknt.cal", 4, "0,5", "検討点ファイル (VOKKNT.CAL) の 4 行目は値が 1 個の行ですが"},
        {"given pressure", "VOKDAP.CAL", 5, "2.8,1.6,3.0l,9.51",
         "土圧入力ファイル (VOKDAP.CAL) の 5 行目の 3 番目の値「3.0l」"},
        {"switch file", "SETRWL.DAT", 0, "1\r\n+\r\n0\r\n0\r\n", "スイッチファイル SETRWL.DAT の 2 行目の 1 番目の値「+」"},
        {"drawing option", "ZUMEN.DAT", 0, "l\r\n", "図面オプションファイル (ZUMEN.DAT) の 1 行目の 1 番目の値「l」"},
    };
    for (const Corruption &c : cases) expect_stop_on(c);
}

// The numbers of the example written other ways - a sign, an exponent, no
// leading zero, a whole number with its point, blanks before a comma, a
// trailing comma - give every engine's files byte for byte (the run stamp
// aside).
TEST_F(HostileInput, NumbersWrittenOtherWaysGiveTheSameFiles) {
    std::string bin = ENGINE_PATH;
    std::string folder = bin.substr(0, bin.rfind('/') + 1);
    std::map<std::string, std::string> files[2];
    for (int rewritten = 0; rewritten < 2; rewritten++) {
        std::string dir = rewritten ? "rewritten" : "plain";
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        write_bytes("KESON", rewritten ? "0.0\r\n" : "0\r\n");
        if (rewritten) {
            replace_line("vokjkn.cal", 8, " 1.6 ,0.0,.53,0.0,0.0,0.0,0.0,0.0,");  // 1.6,0.0,0.53,...
            replace_line("vokjkn.cal", 11, " +0.15,2.5E-01 ,1.5e-1,0,0.,0,0,0");  // 0.15,0.25,0.15,...
            replace_line("vokjkn.cal", 15, "1.01E+01");                          // 10.1
            replace_line("vokjkn.cal", 20, "3.0");                               // 3 check points
            replace_line("vokblk.cal", 10, "24.,13.9 , +24,0,0,0");               // 24.0,13.9,24.0,...
            replace_line("vokknt.cal", 4, ".5");                                 // 0.5
            replace_line("VOKDAP.CAL", 5, "+2.8 , 1.6,3.01E+00,9.51");           // 2.8,1.6,3.01,9.51
        }
        for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist"}) {
            EngineRun run = run_engine(folder + engine);
            ASSERT_EQ(run.exit_code, 0) << engine << ": " << run.messages;
        }
        ASSERT_EQ(chdir(".."), 0);
        files[rewritten] = folder_files(dir);
    }
    ASSERT_GT(files[0].size(), 50u);
    ASSERT_EQ(files[0].size(), files[1].size());
    for (const auto &[name, bytes] : files[0]) {
        if (name == "vokjkn.cal" || name == "vokblk.cal" || name == "vokknt.cal" || name == "VOKDAP.CAL" ||
            name == "KESON") {
            continue;
        }
        EXPECT_TRUE(files[1][name] == bytes) << name << " differs";
    }
}

TEST_F(HostileInput, CounterfortsPastTheBlockEndStopTheRun) {
    // The L-shaped block of block-wall-lblock: counterforts 0.3 m thick
    // after clear distances 1.1 and 2.2 m, haunches 0.15 m, end at 1.1 +
    // 0.3 + 2.2 + 0.3 + 0.15 = 4.05 m; its length cut from 5.0 to 4.0 m.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    remove("mode.flg");
    replace_line("vokblk.cal", 17, "4.0,0.3,0.0,0.0");
    expect_stop("ブロック1〈Ｌ型ブロック〉の扶壁がハンチを含めて 4.050 m まで達し、ブロック長 4.000 m を超えています。");
}

// The decimals of the wave-receding R.W.L. are 0 (whole metres) to 9: every
// engine that reads the condition file stops on 10 with the same message.
TEST_F(HostileInput, RwlDecimalsBeyondNineStopEveryEngine) {
    std::string bin = ENGINE_PATH;
    std::string folder = bin.substr(0, bin.rfind('/') + 1);
    for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist"}) {
        SCOPED_TRACE(engine);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
        remove("mode.flg");
        // Line 221 of this file (one embankment layer fewer than the full
        // layout): the options, the sixth the decimals, 2 as given.
        replace_line("vokjkn.cal", 221, "0,0,0,0,0,10,0");
        EngineRun run = run_engine(folder + engine);
        EXPECT_EQ(run.exit_code, 1) << run.messages;
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
        EXPECT_NE(run.messages.find("引き波時残留水位の小数点以下桁数 = 10 （範囲 0～9）"), std::string::npos)
            << run.messages;
    }
}

}  // namespace
