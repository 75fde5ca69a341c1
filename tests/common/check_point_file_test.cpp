// The check point file reader: 15 records of 23 lines and the saturated unit
// weights after them, the reading rules, and the stop on an action point count
// beyond its table.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "support/scratch_folder.h"

namespace {

// One line of eight values f(k) for k = from .. from + 7.
std::string eight(int from, const std::function<double(int)> &f) {
    std::string s;
    for (int k = from; k < from + 8; k++) s += (k > from ? "," : "") + number_text(f(k));
    return s;
}

// Distinct values per check point, table and layer, all exact in binary; the
// friction angles stay below 90 degrees and the unit weights within 1000
// kN/m3, the ranges the reader accepts for them.
double ep_x_of(int i, int k) { return i * 100 + k + 0.5; }
double ep_y_of(int i, int k) { return i * 100 + 50 + k + 0.25; }
double phi_of(int i, int k) { return i * 5 + k * 0.25 + 0.0625; }
double delta_of(int i, int k, int j) { return i * 5 + k * 0.25 + (j == 0 ? 0.125 : 0.1875); }
double gamma_of(int i, int k, int j) { return i * 20 + k + (j == 0 ? 0.75 : j == 1 ? 0.875 : 0.9375); }

// The lines of the file: records first, then two saturated-weight lines per
// check point; records beyond `records` are left out (a file cut short).
std::vector<std::string> check_point_lines(int records = 15, bool saturated = true) {
    std::vector<std::string> v;
    for (int i = 0; i < records; i++) {
        v.push_back(std::to_string(100 + i));  // spare_head
        v.push_back(number_text(i + 0.5));             // x
        v.push_back(number_text(-i - 0.25));           // y
        v.push_back("0.6");                    // mu
        v.push_back(std::to_string(200 + i));  // spare_mid
        std::string rel;
        for (int b = 0; b < 20; b++) {
            rel += std::to_string((b + i) % 2) + (b == 9 || b == 19 ? "" : ",");
            if (b == 9) {
                v.push_back(rel);
                rel.clear();
            }
        }
        v.push_back(rel);
        v.push_back(std::to_string(i + 1));  // ep_count
        v.push_back(eight(0, [i](int k) { return ep_x_of(i, k); }));
        v.push_back(eight(8, [i](int k) { return ep_x_of(i, k); }));
        v.push_back(eight(0, [i](int k) { return ep_y_of(i, k); }));
        v.push_back(eight(8, [i](int k) { return ep_y_of(i, k); }));
        v.push_back(number_text(i + 0.125));  // beta
        v.push_back(eight(0, [i](int k) { return phi_of(i, k); }));
        v.push_back(eight(8, [i](int k) { return phi_of(i, k); }));
        for (int j = 0; j < 2; j++) {
            v.push_back(eight(0, [i, j](int k) { return delta_of(i, k, j); }));
            v.push_back(eight(8, [i, j](int k) { return delta_of(i, k, j); }));
        }
        for (int j = 0; j < 2; j++) {
            v.push_back(eight(0, [i, j](int k) { return gamma_of(i, k, j); }));
            v.push_back(eight(8, [i, j](int k) { return gamma_of(i, k, j); }));
        }
    }
    if (saturated) {
        for (int i = 0; i < 15; i++) {
            v.push_back(eight(0, [i](int k) { return gamma_of(i, k, 2); }));
            v.push_back(eight(8, [i](int k) { return gamma_of(i, k, 2); }));
        }
    }
    return v;
}

// Line index of line `line` (1-based, as in the record layout) of record i.
size_t record_line(int i, int line) { return static_cast<size_t>(i * 23 + line - 1); }

class CheckPointFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        for (CheckPoint &p : check_points) p = CheckPoint{};
    }
};

TEST_F(CheckPointFile, AllFifteenRecordsAndTheSaturatedWeightsWithLfAndCrLf) {
    std::vector<std::string> lines = check_point_lines();
    ASSERT_EQ(lines.size(), 375u);
    for (const char *eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        SetUp();
        write_bytes("vokknt.cal", lines_text(lines, eol));
        EXPECT_EQ(read_knt_cal(), 0);
        for (int i = 0; i < 15; i++) {
            SCOPED_TRACE("check point " + std::to_string(i));
            const CheckPoint &p = check_points[i];
            EXPECT_EQ(p.spare_head, 100 + i);
            EXPECT_EQ(p.x, i + 0.5);
            EXPECT_EQ(p.y, -i - 0.25);
            EXPECT_EQ(p.mu, 0.6);
            EXPECT_EQ(p.spare_mid, 200 + i);
            for (int b = 0; b < 20; b++) ASSERT_EQ(p.related_blocks[b], (b + i) % 2) << b;
            EXPECT_EQ(p.ep_count, i + 1);
            EXPECT_EQ(p.backfill.beta, i + 0.125);
            for (int k = 0; k < 16; k++) {
                ASSERT_EQ(p.ep_x[k], ep_x_of(i, k)) << k;
                ASSERT_EQ(p.ep_y[k], ep_y_of(i, k)) << k;
                ASSERT_EQ(p.backfill.phi[k], phi_of(i, k)) << k;
                ASSERT_EQ(p.backfill.delta[k][0], delta_of(i, k, 0)) << k;
                ASSERT_EQ(p.backfill.delta[k][1], delta_of(i, k, 1)) << k;
                ASSERT_EQ(p.backfill.gamma[k][0], gamma_of(i, k, 0)) << k;
                ASSERT_EQ(p.backfill.gamma[k][1], gamma_of(i, k, 1)) << k;
                ASSERT_EQ(p.backfill.gamma[k][2], gamma_of(i, k, 2)) << k;
            }
        }
    }
}

TEST_F(CheckPointFile, FileOfThreeRecordsStopsAtTheFourth) {
    // 3 records of 23 lines: line 70, the first of record 3, is missing. The
    // records it would leave zero are not taken for check points without soil.
    write_bytes("vokknt.cal", lines_text(check_point_lines(3, false), "\r\n"));
    EXPECT_EXIT(read_knt_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 検討点ファイル \\(VOKKNT\\.CAL\\) の 70 行目がありません");
}

TEST_F(CheckPointFile, ShortAndEmptyLinesKeepTheirFields) {
    std::vector<std::string> lines = check_point_lines();
    lines[record_line(0, 6)] = "1,1,0";  // blocks 0 and 1 only
    lines[record_line(0, 7)] = "";
    lines[record_line(1, 4)] = " ";      // mu keeps 0
    lines[record_line(1, 2)] = "2.75" + std::string(300, ' ') + "0.5";  // over-long: cut, its rest skipped
    write_bytes("vokknt.cal", lines_text(lines, "\n"));
    read_knt_cal();
    EXPECT_EQ(check_points[0].related_blocks[0], 1);
    EXPECT_EQ(check_points[0].related_blocks[1], 1);
    for (int b = 2; b < 20; b++) EXPECT_EQ(check_points[0].related_blocks[b], 0) << b;
    EXPECT_EQ(check_points[1].mu, 0.0);
    EXPECT_EQ(check_points[1].x, 2.75);
    EXPECT_EQ(check_points[1].y, -1.25);  // the line after the long one is still line 3
    EXPECT_EQ(check_points[14].backfill.gamma[15][2], gamma_of(14, 15, 2));
}

TEST_F(CheckPointFile, ActionPointCountBeyondItsTableStopsTheRun) {
    struct Case {
        int point;
        const char *value;
        bool stops;
    };
    const Case cases[] = {{0, "16", false}, {0, "0", false}, {4, "17", true}, {14, "-1", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.point) + ": " + c.value);
        std::vector<std::string> lines = check_point_lines();
        lines[record_line(c.point, 8)] = c.value;
        write_bytes("vokknt.cal", lines_text(lines, "\r\n"));
        remove("mode.flg");
        if (!c.stops) {
            EXPECT_EQ(read_knt_cal(), 0);
            continue;
        }
        std::string letter(1, static_cast<char>('a' + c.point));
        EXPECT_EXIT(read_knt_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 検討点ファイル \\(VOKKNT\\.CAL\\) の値が範囲外です。\n検討点" + letter +
                        " の土圧作用点数 = " + c.value);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(CheckPointFile, MissingFileStopsTheRun) {
    EXPECT_EXIT(read_knt_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 入力ファイル vokknt\\.cal が見つかりません（探したフォルダ: /.*）。\n"
                "初期条件設定ファイル \\(VOKKNT\\.INR\\) が見つかりません。\n"
                "インストールが正常に行われていない可能性があります。");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace

namespace {

TEST_F(CheckPointFile, FileCutInsideAnyRecordStopsNamingTheMissingLine) {
    // Lines kept, so the first missing line is one more; records are 23 lines.
    const struct {
        const char *where;
        size_t keep;
    } cuts[] = {
        {"empty file", 0},
        {"first record's head", 3},
        {"related blocks", record_line(0, 7)},
        {"action points", record_line(4, 10)},
        {"soil table of the last record", record_line(14, 21)},
        {"before the saturated unit weights", 345},
        {"inside the saturated unit weights", 360},
        {"last line", 374},
    };
    const std::vector<std::string> lines = check_point_lines();
    for (const auto &c : cuts) {
        SCOPED_TRACE(c.where);
        std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(c.keep));
        write_bytes("vokknt.cal", lines_text(cut, "\r\n"));
        remove("mode.flg");
        EXPECT_EXIT(read_knt_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 検討点ファイル \\(VOKKNT\\.CAL\\) の " + std::to_string(c.keep + 1) + " 行目がありません");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
    // The whole file whose last line has no line end still reads.
    std::string text = lines_text(lines, "\r\n");
    write_bytes("vokknt.cal", text.substr(0, text.size() - 2));
    EXPECT_EQ(read_knt_cal(), 0);
    EXPECT_EQ(check_points[14].backfill.gamma[15][2], gamma_of(14, 15, 2));
}

TEST_F(CheckPointFile, ValuesBeyondAnySoilStopNamingLineAndValue) {
    struct Bad {
        size_t line;  // 1-based
        const char *text, *message;
    } cases[] = {
        {record_line(2, 2) + 1, "1e308", "の値 1e\\+308 は長さ"},               // x of check point 2
        {record_line(0, 22) + 1, "10,10,-1,10,10,10,10,10", "の 3 番目の値 -1 は単位体積重量"},  // submerged
        {record_line(0, 14) + 1, "30,30,3000,30,30,30,30,30", "の 3 番目の値 3000 は内部摩擦角 φ "},  // phi
        {361, "20,20,20,20,20,20,20,1e20", "の 8 番目の値 1e\\+20 は単位体積重量"},  // saturated
        // A check point's own soil: phi 95 of its first layer, a seismic
        // delta of 90, a negative friction coefficient of its plane.
        {record_line(1, 14) + 1, "95,30,0,0,0,0,0,0",
         "の 1 番目の値 95 は内部摩擦角 φ としてありえない値です（0 以上 90 未満）。"},
        {record_line(0, 18) + 1, "15,90,0,0,0,0,0,0", "の 2 番目の値 90 は壁面摩擦角 δ として"},
        {record_line(0, 4) + 1, "-0.6", "の値 -0.6 は安全率・係数・N 値・許容端趾圧として"},
    };
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = check_point_lines();
        lines[c.line - 1] = c.text;
        write_bytes("vokknt.cal", lines_text(lines, "\r\n"));
        EXPECT_EXIT(read_knt_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] 検討点ファイル \\(VOKKNT\\.CAL\\) の " + std::to_string(c.line) + " 行目" + c.message);
    }
}

}  // namespace
