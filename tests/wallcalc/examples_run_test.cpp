// wallcalc on the bundled wall examples: each run ends normally with the
// verdicts that examples/README.md states for it, and the values that follow
// from the example's own data by hand stand in its files.
#include <dirent.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/drawing_reader.h"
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

// The OK / OUT verdicts of a stability or bearing report, in their order.
std::vector<std::string> verdicts_in(const std::string &name) {
    std::vector<std::string> found;
    for (const std::string &l : read_crlf_lines(name)) {
        if (l.size() < 6 || l[2] != ' ' || l[3] != ' ') continue;
        std::string word = l.substr(4);
        if (!word.empty() && word.back() == ' ') word.pop_back();
        if (word == "OK" || word == "OUT") found.push_back(word);
    }
    return found;
}

// Every stability report ("VOKk5ANT.PDT") and bearing report ("VOKkv0HSJ.PDT")
// of the run with its verdicts.
std::map<std::string, std::vector<std::string>> report_verdicts(void) {
    std::map<std::string, std::vector<std::string>> all;
    if (DIR *d = opendir(".")) {
        while (struct dirent *e = readdir(d)) {
            std::string name = e->d_name;
            bool ant = name.size() == 12 && name.substr(5) == "ANT.PDT";
            bool hsj = name.size() == 13 && name.substr(6) == "HSJ.PDT";
            if (name.rfind("VOK", 0) == 0 && (ant || hsj)) {
                all[name] = verdicts_in(name);
            }
        }
        closedir(d);
    }
    return all;
}

// The verdicts the README states: every check OK, except the reports listed
// with their verdicts in order.
void expect_readme_verdicts(const std::string &example, int reports,
                            const std::map<std::string, std::vector<std::string>> &exceptions) {
    SCOPED_TRACE(example);
    std::map<std::string, std::vector<std::string>> all = report_verdicts();
    EXPECT_EQ(static_cast<int>(all.size()), reports);
    for (const auto &report : all) {
        SCOPED_TRACE(report.first);
        EXPECT_FALSE(report.second.empty());
        auto listed = exceptions.find(report.first);
        if (listed != exceptions.end()) {
            EXPECT_EQ(report.second, listed->second);
            continue;
        }
        for (const std::string &v : report.second) EXPECT_EQ(v, "OK");
    }
    // The drawn result tables of the run hold well-formed commands on their page.
    for (int k = 0; k < 7; k++) {
        std::string name = "M_KEKKA" + std::to_string(k) + ".PZK";
        if (file_exists(name)) {
            EXPECT_TRUE(pzk_is_valid(name));
        }
    }
}

using WallExample = ScratchFolder;

TEST_F(WallExample, CaissonQuayPassesEveryCheck) {
    // Caisson quay: four cases, two check planes, both bearing variants: all OK.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/caisson-quay");
    EngineRun caisson = run_engine(ENGINE_PATH);
    ASSERT_EQ(caisson.exit_code, 0) << caisson.messages;
    expect_readme_verdicts("caisson-quay", 4 + 8, {});
}

TEST_F(WallExample, CellularWaveIsOutOnlyInTheSeismicGroundBearing) {
    // Six cases (four ordinary / seismic, two wave tide levels): every
    // stability check and every toe pressure OK; the ground bearing at the
    // wall bottom OUT in the seismic cases, both variants.
    copy_folder_files(std::string(EXAMPLES_DIR) + "/cellular-wave");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    const std::vector<std::string> out = {"OK", "OUT"};
    expect_readme_verdicts("cellular-wave", 6 + 12,
                           {{"VOK170HSJ.PDT", out}, {"VOK180HSJ.PDT", out}, {"VOK370HSJ.PDT", out},
                            {"VOK380HSJ.PDT", out}});
    // Seismic L.W.L.: x = (2851.226 - 1915.454) / 891.573 = 1.0496 -> 1.050,
    // e = 3.5 - 1.05 = 2.45 > 7/6: P1 = 2 x 891.573 / (3 x 1.050) = 566.079;
    // the sandy face is the wall bottom (DS 0), so qa = (1/1.5)(0.5 x 10 x
    // 3.150 x 53.2) = 558.600 < 566.079.
    std::vector<std::string> hsj = read_utf8_lines("VOK170HSJ.PDT");
    EXPECT_TRUE(has_line(hsj, "14   558.600"));
    EXPECT_TRUE(has_line(hsj, "15  566.079"));
}

// The block wall: the weights of the tiers, the reaction at the wall bottom,
// its spread through the 2.0 m mound and the capacity of the clay below, as
// examples/README.md derives them.
TEST_F(WallExample, BlockWallPassesEveryCheck) {
    copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(run.messages.find("[error]"), std::string::npos) << run.messages;
    expect_readme_verdicts("block-wall-lblock", 4 + 8, {});

    // Wall weight at the bottom: L-shaped block 757.410 / 5.0 = 151.482; third
    // tier 5.0 x 2.5 x 22.6 = 282.500; second 6.5 x 2.5 x 22.6 = 367.250;
    // first (6.5 + 7.0) / 2 x 2.5 x 22.6 = 381.375: W = 1182.607. Buoyancy
    // below R.W.L. +0.67 (gamma - gamma' 10.1): the tiers 126.250 + 164.125 +
    // 164.125 + 0.625 x 10.1 = 6.3125 -> 6.312 (the first tier's triangle)
    // = 460.812, and of the L-shaped block, standing on +0.5, only its slab's
    // lowest 0.17 m: 3.0 x 5.0 x 0.17 x 10.1 = 25.755 / 5.0 = 5.151: 465.963.
    std::vector<std::string> summary = read_utf8_lines("検討結果一覧.CSV");
    bool found = false;
    for (const std::string &l : summary) {
        if (l.find(",1182.607,-465.963,") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);
    std::vector<std::string> blk = read_utf8_lines("VOK03BLK.PDT");
    EXPECT_TRUE(has_line(blk, "03        25.755 /  5.000      5.151"));
    // Ordinary L.W.L. at the bottom: x = (2380.754 - 867.371) / 783.307 =
    // 1.9320 -> 1.932, e = 3.5 - 1.932 = 1.568 > 7/6: triangle, P1 = 2 x
    // 783.307 / (3 x 1.932) = 270.2923 -> 270.293 (away from zero) <= 500,
    // b = 5.796; sliding 0.6 x 783.307 / 232.580 = 2.0207 -> 2.020,
    // overturning 2380.754 / 867.371 = 2.7448 -> 2.744.
    EXPECT_TRUE(has_line(summary, "ΣV=783.307  ΣH=232.580  ΣMV=2380.754  ΣMH=867.371  μ=0.60,,,,,,,,,,,,,2.020,2.744"));
    std::vector<std::string> hsj = read_utf8_lines("VOK070HSJ.PDT");
    EXPECT_TRUE(has_line(hsj, "02   270.293"));
    EXPECT_TRUE(has_line(hsj, "03   5.796"));
    // theta = atan(232.580 / 783.307) = 16.54 -> 16.5; b' = 5.796 + 2.0 (tan
    // 46.5 + tan 13.5) = 5.796 + 2.0 x (1.05378 + 0.24008) = 8.3837 -> 8.384;
    // P1' = 5.796 / 8.384 x 270.293 + 2.0 x 10 = 206.8581 -> 206.859; the clay
    // at -9.0 (c0 = 60, k 2.0, H/B = 60 / 2 / 8.384 = 3.58 >= 0.4): qa =
    // (5.52 x 60 + 1.84 x 2.0 x 8.384) / 1.5 + 6 x 2.0 = 253.3687 -> 253.368.
    EXPECT_TRUE(has_line(summary, "     b' =   8.384 (m)"));
    EXPECT_TRUE(has_line(summary, "    P1' = 206.859 (kN/m2)"));
    EXPECT_TRUE(has_line(summary, "     qa = 253.368 (kN/m2)"));
    // Seismic L.W.L., the governing case: the second-tier joint (-4.5) slides
    // at 0.5 x 540.615 / 257.924 = 1.0480 -> 1.048 >= 1.0; at the bottom x =
    // (2500.867 - 1585.664) / 801.980 = 1.1412 -> 1.141, P1 = 2 x 801.980 /
    // (3 x 1.141) = 468.5831 -> 468.584 <= 600, b = 3.423, theta = atan(428.959
    // / 801.980) = 28.14 -> 28.1, b' = 3.423 + 2.0 (tan 58.1 + tan 1.9) =
    // 3.423 + 2.0 x (1.60657 + 0.03317) = 6.7025 -> 6.702, P1' = 3.423 / 6.702
    // x 468.584 + 20 = 259.3260 -> 259.327 <= qa = (5.52 x 60 + 1.84 x 2.0 x
    // 6.702) / 1.2 + 12 = 308.5528 -> 308.552.
    EXPECT_TRUE(has_line(summary, "ΣV=540.615  ΣH=257.924  ΣMV=1447.634  ΣMH=733.494  μ=0.50,,,,,,,,,,,,,1.048,1.973"));
    EXPECT_TRUE(has_line(summary, "    P1' = 259.327 (kN/m2)"));
    EXPECT_TRUE(has_line(summary, "     qa = 308.552 (kN/m2)"));
    // The L-shaped block's hand-over file takes the reactions of L.W.L.
    // ordinary and seismic.
    std::vector<std::string> kl2 = read_crlf_lines("BLOCKWALL1.KL2");
    EXPECT_TRUE(has_line(kl2, "270.293,0.000,5.796"));
    EXPECT_TRUE(has_line(kl2, "468.584,0.000,3.423"));
}

}  // namespace
