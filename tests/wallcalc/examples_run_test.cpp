// wallcalc on the bundled caisson quay example: the run ends normally and the
// values that follow from the example's own data by hand stand in its files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using CaissonExample = ScratchFolder;

TEST_F(CaissonExample, LoadsAndHandOverValuesFollowFromTheSection) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");

    // Plane a (+1.0) in the L.W.L. ordinary case: the superstructure 15 x 2 m
    // of gamma 24 weighs 720 at 7.5 m; the surcharge 10 x 15 = 150 at 7.5.
    // Earth pressure on the 2 m wall back above R.W.L. +0.6: Ka 0.3014 (phi 30,
    // delta 15), p = 0.3014 x 10 = 3.014 at +3.0 and 0.3014 x (10 + 18 x 2) =
    // 13.864 at +1.0; the triangles 3.014 and 13.864 (x 2 / 2) give, with
    // cos 15 = 0.966 and sin 15 = 0.259, PH 2.912 + 13.393 = 16.305 and
    // PV 0.781 + 3.591 = 4.372.
    std::vector<std::string> summary = read_crlf_lines("検討結果一覧.CSV");
    EXPECT_TRUE(has_line(summary, "16.305,4.372,0.000,720.000,0.000,0.000,0.000,0.000,0.000,150.000,0.000,0.000,0.000"));
    // Plane b (-12.0): the wall back +3.0 / +1.0 / +0.6 / -12.0 with the
    // submerged 10 below R.W.L.: p 3.014, 13.864 | 13.864, 0.3014 x 53.2 =
    // 16.034 | 16.034, 0.3014 x 179.2 = 54.011; triangles 3.014, 13.864, 2.773,
    // 3.207, 101.014, 340.269; x 0.966: 2.912 + 13.393 + 2.679 + 3.098 + 97.580
    // + 328.700 = 448.362; x 0.259: 0.781 + 3.591 + 0.718 + 0.831 + 26.163 +
    // 88.130 = 120.214. Residual water (R.W.L. 0.6 over L.W.L. 0.0, 10.1 x 0.6 =
    // 6.06): 6.06 x 0.6 / 2 + 6.06 x 12 = 1.818 + 72.72 = 74.538. Buoyancy: the
    // caisson below +0.6 is 15 x 12.6 = 189 m2, its footings 2 x 1.0 x 0.7 =
    // 1.4 and their haunches 2 x 0.3 x 0.3 / 2 = 0.09: 190.49 x 10.1 = 1923.949.
    bool found = false;
    for (const std::string &l : summary) {
        if (l.rfind("448.362,120.214,74.538,", 0) == 0 && l.find(",-1923.949,") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);

    // Deep-mixing hand-over: the last check point (-1.0, -12.0), the mound's
    // submerged unit weight 10; the dynamic water pressure at the wall bottom
    // (ground level -12.0): L.W.L. seismic H = 12, P = 7/12 x 0.15 x 10.1 x
    // 144 = 127.260 at 0.4 H = 4.8; H.W.L. seismic H = 13.8, P = 0.88375 x
    // 190.44 = 168.301 at 5.52.
    std::vector<std::string> sin = read_crlf_lines("CAISSON1.SIN");
    ASSERT_EQ(sin.size(), 4u);
    for (const std::string &l : sin) EXPECT_EQ(l.substr(0, 16), "-1.0000,-12.0000");
    EXPECT_NE(sin[0].find(",10.0000,0.0000,0.0000"), std::string::npos) << sin[0];
    EXPECT_NE(sin[1].find(",10.0000,127.2600,4.8000"), std::string::npos) << sin[1];
    EXPECT_NE(sin[3].find(",10.0000,168.3010,5.5200"), std::string::npos) << sin[3];
    EXPECT_TRUE(file_exists("CAISSON1.KSN"));
    // The continuous calculation from 0.0 to 1.8 at 0.5: 0, 0.5, 1.0, 1.5, 1.8.
    EXPECT_TRUE(file_exists("CAISSON1_TRH.CSV"));
    EXPECT_TRUE(file_exists("TR_RES.CSV"));
    EXPECT_NE(run.messages.find("検討潮位 [  +1.800m]"), std::string::npos);
}

}  // namespace
