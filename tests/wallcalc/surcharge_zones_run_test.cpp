// wallcalc on surcharge zones as an engineer writes them: the same zones in
// any order give the same files; a zone that carries a load while its end is
// not past its start, or a negative intensity, stops the run naming the line
// and the zone, while zones that load nothing change nothing; and on sloping
// ground, where the surcharge is taken as the first zone over the whole
// ground, a load in the second or third zone stops the run instead of
// vanishing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

using SurchargeZonesRun = ScratchFolder;

// One zone: its ends (m) and intensities (kN/m2) by load case: L.W.L.
// ordinary and seismic, H.W.L. ordinary and seismic, wave-receding.
struct Zone {
    double from, to;
    double q[5];
};

std::string joined(const std::vector<double> &values) {
    std::string text;
    for (double v : values) text += (text.empty() ? "" : ",") + number_text(v);
    return text;
}

// Writes the three zones into the condition file of the current folder: the
// ends on lines 27 and 28, the intensities on lines 29, 30 (with zone 4,
// unused, at 0) and 180 to 182.
void set_zones(const std::vector<Zone> &zones) {
    const int load_lines[5] = {29, 30, 180, 181, 182};
    std::vector<double> from, to;
    for (const Zone &z : zones) {
        from.push_back(z.from);
        to.push_back(z.to);
    }
    set_input_line("vokjkn.cal", 27, joined(from) + ",0");
    set_input_line("vokjkn.cal", 28, joined(to) + ",0");
    for (int c = 0; c < 5; c++) {
        std::vector<double> q;
        for (const Zone &z : zones) q.push_back(z.q[c]);
        set_input_line("vokjkn.cal", load_lines[c], joined(q) + (c < 2 ? ",0" : ""));
    }
}

// Runs an example with the zones (none: as it stands) in a sub-folder and
// returns the files it leaves, the condition file and the input report,
// which lists the zones as given, left out.
std::map<std::string, std::string> run_zones(const std::string &example, const std::string &dir,
                                             const std::vector<Zone> &zones) {
    EXPECT_EQ(system(("mkdir " + dir).c_str()), 0);
    EXPECT_EQ(chdir(dir.c_str()), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/" + example);
    if (!zones.empty()) set_zones(zones);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << dir << ": " << run.messages;
    EXPECT_EQ(chdir(".."), 0);
    std::map<std::string, std::string> files = folder_files(dir);
    files.erase("vokjkn.cal");
    files.erase("VOK00SKJ.PDT");
    return files;
}

void expect_same_files(const std::map<std::string, std::string> &got,
                       const std::map<std::string, std::string> &expected, const std::string &what) {
    EXPECT_GT(expected.size(), 20u) << what;
    EXPECT_EQ(got.size(), expected.size()) << what;
    for (const auto &[name, bytes] : expected) {
        auto it = got.find(name);
        ASSERT_TRUE(it != got.end()) << what << ": no " << name;
        EXPECT_TRUE(it->second == bytes) << what << ": " << name << " differs";
    }
}

// The caisson of caisson-partial-surcharge (15 m wide, its top at +3.0 from
// x 0 to 15, the wall back at 15) under three zones: 3 to 7 m at 10 kN/m2,
// 5 to 20 m at 20 over the wall top and past the wall back, 22 m to the rear
// at 15 (seismic 5, 10 and 8). In any of the six orders the wall top at
// plane a (x 0) carries 10 x 2 + 30 x 2 + 20 x 8 = 240 kN/m with the moment
// 20 x 4 + 60 x 6 + 160 x 11 = 2200, and every report, CSV, drawing and
// hand-over file is the same byte for byte.
TEST_F(SurchargeZonesRun, SameZonesInAnyOrderGiveTheSameFiles) {
    std::vector<Zone> zones = {{3.0, 7.0, {10, 5, 10, 5, 10}},
                               {5.0, 20.0, {20, 10, 20, 10, 20}},
                               {22.0, 999.0, {15, 8, 15, 8, 15}}};
    std::vector<int> order = {0, 1, 2};
    std::map<std::string, std::string> first;
    int runs = 0;
    do {
        std::vector<Zone> listed;
        std::string dir = "order";
        for (int i : order) {
            listed.push_back(zones[i]);
            dir += std::to_string(i);
        }
        std::map<std::string, std::string> files = run_zones("caisson-partial-surcharge", dir, listed);
        if (runs++ == 0) {
            first = files;
            std::vector<std::string> report = read_utf8_lines(dir + "/VOK04JSK.PDT");
            EXPECT_TRUE(has_line(report, "01     240.000")) << "the wall top's load at plane a";
            EXPECT_TRUE(has_line(report, "02      2200.000"));
        } else {
            expect_same_files(files, first, dir);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(runs, 6);
}

// Beside the two zones of caisson-partial-surcharge (0 to 18 m and 22 m to the
// rear), a third zone as given. The wave-receding study of the example is off.
TEST_F(SurchargeZonesRun, ZonesWithoutWidthOrWithNegativeLoadStopOrLoadNothing) {
    const Zone first = {0.0, 18.0, {10, 5, 10, 5, 10}};
    const Zone second = {22.0, 999.0, {20, 10, 20, 10, 20}};
    const std::map<std::string, std::string> example = run_zones("caisson-partial-surcharge", "as-given", {});
    struct Row {
        const char *what;
        Zone third;
        const char *message;  // nullptr: the run ends normally with the example's files
    } rows[] = {
        {"reversed", {15.0, 13.0, {40, 40, 40, 40, 40}},
         "条件設定ファイル (VOKJKN.CAL) の 27・28 行目: 上載荷重のゾーン 3 (各行の 3 番目の値) の範囲 15.000 ～ 13.000 m "
         "は終点が始点より先にありませんが、29 行目の常時 L.W.L.に荷重 40.000 kN/m2 があります。"},
        {"reversed, loaded in the H.W.L. seismic case alone", {20.0, 13.0, {0, 0, 0, 12, 0}},
         "の 27・28 行目: 上載荷重のゾーン 3 (各行の 3 番目の値) の範囲 20.000 ～ 13.000 m は終点が始点より先にありませんが、"
         "181 行目の地震時 H.W.L.に荷重 12.000 kN/m2 があります。"},
        {"zero length", {30.0, 30.0, {0, 5, 0, 0, 0}}, "、30 行目の地震時 L.W.L.に荷重 5.000 kN/m2 があります。"},
        {"negative", {30.0, 40.0, {-10, 0, 0, 0, 0}},
         "条件設定ファイル (VOKJKN.CAL) の 29 行目: 上載荷重のゾーン 3 (各行の 3 番目の値) の常時 L.W.L.の荷重強度 -10.000 "
         "kN/m2 が負です。"},
        {"negative in the wave case, which is not computed", {30.0, 40.0, {0, 0, 0, 0, -1}},
         "の 182 行目: 上載荷重のゾーン 3 (各行の 3 番目の値) の引き波時の荷重強度 -1.000 kN/m2 が負です。"},
        {"reversed without load", {15.0, 13.0, {0, 0, 0, 0, 0}}, nullptr},
        {"zero length, loaded in the wave case alone", {30.0, 30.0, {0, 0, 0, 0, 50}}, nullptr},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        std::string dir = "row" + std::to_string(n++);
        if (r.message == nullptr) {
            expect_same_files(run_zones("caisson-partial-surcharge", dir, {first, second, r.third}), example, r.what);
            continue;
        }
        ASSERT_EQ(system(("mkdir " + dir).c_str()), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-partial-surcharge");
        set_zones({first, second, r.third});
        expect_run_stops(ENGINE_PATH, r.message);
        EXPECT_FALSE(file_exists("VOK00SKJ.PDT"));
        ASSERT_EQ(chdir(".."), 0);
    }
}

// block-wall-lblock: its backfill rises at 5 degrees, and its one zone of
// 10 kN/m2 (5 seismic) from the quay face to the rear is taken over the whole
// ground. Zones 2 and 3 given with their ends but no load change nothing;
// zone 2 loaded in one computed case would be dropped and stops the run; a
// load in the wave case, which the example does not compute, changes nothing.
TEST_F(SurchargeZonesRun, OnSlopingGroundOnlyTheFirstZoneMayCarryALoad) {
    const Zone zone1 = {0.0, 999.0, {10, 5, 10, 5, 10}};
    const std::map<std::string, std::string> example = run_zones("block-wall-lblock", "as-given", {});
    std::vector<Zone> unloaded = {zone1, {14.0, 20.0, {0, 0, 0, 0, 0}}, {25.0, 30.0, {0, 0, 0, 0, 0}}};
    std::map<std::string, std::string> files = run_zones("block-wall-lblock", "unloaded", unloaded);
    expect_same_files(files, example, "zones 2 and 3 without load");
    // The zones collapse before the input report lists them: it is the same too.
    EXPECT_TRUE(folder_files("unloaded")["VOK00SKJ.PDT"] == folder_files("as-given")["VOK00SKJ.PDT"]);
    std::vector<Zone> wave_only = {zone1, {14.0, 20.0, {0, 0, 0, 0, 20}}};
    expect_same_files(run_zones("block-wall-lblock", "wave-only", wave_only), example, "zone 2 in the wave case");

    ASSERT_EQ(system("mkdir loaded"), 0);
    ASSERT_EQ(chdir("loaded"), 0);
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    set_zones({zone1, {14.0, 20.0, {0, 0, 0, 20, 0}}});
    expect_run_stops(ENGINE_PATH,
                     "条件設定ファイル (VOKJKN.CAL) の 181 行目: 上載荷重のゾーン 2 (各行の 2 番目の値) の地震時 H.W.L.に荷重 "
                     "20.000 kN/m2 があります。地表面が傾斜している (β = 5.000°) ため、上載荷重はゾーン 1 の荷重を背後地盤の"
                     "全体に作用させて計算し、ゾーン 2・3 の荷重は用いません。");
    ASSERT_EQ(chdir(".."), 0);
}

}  // namespace
