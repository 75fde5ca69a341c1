// The built wallcalc writes the stability, surcharge and other-forces reports
// of every computed case, and stops when the wall bottom has no width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shift_jis.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

using StabilityRun = ScratchFolder;

std::string first_line(const std::string &name) {
    std::vector<std::string> lines = read_crlf_lines(name);
    return lines.empty() ? "" : cp932_to_utf8(lines[0]);
}

std::string last_line(const std::string &name) {
    std::vector<std::string> lines = read_crlf_lines(name);
    return lines.empty() ? "" : lines.back();
}

TEST_F(StabilityRun, ReportsOfEveryComputedCase) {
    WallInput in;
    in.x_from[0] = 6.0;  // the surcharge starts on the wall top, 4 m before the wall back
    in.receding_on = 1;
    in.tide_used[0] = 1;
    in.tide_level[0] = 1.0;
    in.force_counts[0] = 1;
    in.forces[0][0] = {"BOLLARD", 0.0, 30.0, 5.0, 2.5};
    in.force_counts[2] = 1;
    in.forces[2][0] = {"CRANE", 100.0, 0.0, 3.0, 2.5};
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;

    const char *const titles[5] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉", "〈地震時 H.W.L.〉",
                                   nullptr};
    for (int k = 0; k < 5; k++) {
        std::string ant = "VOK" + std::to_string(k) + "5ANT.PDT";
        std::string jsk = "VOK" + std::to_string(k) + "4JSK.PDT";
        std::string gai = "VOK" + std::to_string(k) + "4GAI.PDT";
        std::string tail = titles[k] != nullptr ? std::string(" ") + titles[k] : "";
        if (titles[k] != nullptr) {
            EXPECT_EQ(first_line(ant), std::string("壁体の安定検討　") + tail);
            EXPECT_EQ(first_line(jsk), std::string("上載荷重　　　　") + tail);
        } else {
            EXPECT_EQ(first_line(ant), "壁体の安定検討　　[引波時 TIDE1]");
            EXPECT_EQ(first_line(jsk), "上載荷重　　　　　[引波時 TIDE1]");
        }
        EXPECT_EQ(last_line(ant), "$E") << k;
        // Force cases: L.W.L. ordinary (case 0) and wave-receding (case 4) have a force.
        if (k == 0) {
            EXPECT_EQ(first_line(gai), "その他の外力　　 〈常  時 L.W.L.〉");
        } else if (k == 4) {
            EXPECT_EQ(first_line(gai), "その他の外力　　　[引波時 TIDE1]");
        } else {
            EXPECT_FALSE(file_exists(gai)) << gai;
        }
    }
    // The seismic surcharge report has its inertia table; the ordinary one not.
    EXPECT_NE(cp932_to_utf8(read_bytes("VOK14JSK.PDT")).find("上載荷重      Kh"), std::string::npos);
    EXPECT_EQ(cp932_to_utf8(read_bytes("VOK04JSK.PDT")).find("上載荷重      Kh"), std::string::npos);
    // Reports end without an end line.
    EXPECT_NE(last_line("VOK04GAI.PDT"), "$E");
    EXPECT_NE(last_line("VOK04JSK.PDT"), "$E");
}

TEST_F(StabilityRun, NoWidthOnTheLastPlaneStopsTheRun) {
    WallInput in;
    in.check_points[0].y = -5.0;  // the wall body has no vertex at -5
    write_wall_input(in);
    EngineRun run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_NE(run.messages.find("[error] 底面幅が計算できません。処理を中止します。"), std::string::npos) << run.messages;
    EXPECT_FALSE(file_exists("VOK05ANT.PDT"));

    // The same plane with the base width given by "TOLV" is computed.
    write_bytes("TOLV", "1\r\n10.0\r\n");
    run = run_engine(ENGINE_PATH);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_TRUE(file_exists("VOK05ANT.PDT"));
}

}  // namespace
