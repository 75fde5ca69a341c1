// wallcalc on a block wall whose seismic L.W.L. resultant lies 8 mm beyond the
// toe: the run ends normally, the bearing check of that variant is cancelled,
// and no file of the run shows a toe-pressure verdict OK, or any toe pressure
// at all, beside a reaction the ground would have to pull with.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_folder.h"

namespace {

using CancelledReactionRun = ScratchFolder;

std::vector<std::string> files_of_run(void) {
    std::vector<std::string> names;
    if (DIR *d = opendir(".")) {
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        }
        closedir(d);
    }
    return names;
}

// The number that follows the first occurrence of key in line, when a digit
// or a sign comes after blanks; false when the key is not there.
bool number_after(const std::string &line, const std::string &key, double *value) {
    size_t at = line.find(key);
    if (at == std::string::npos) return false;
    const char *p = line.c_str() + at + key.size();
    char *end = nullptr;
    *value = strtod(p, &end);
    return end != p;
}

// The section: the seismic L.W.L. case (1), with 6 kN/m2 on the ground
// behind, without the surcharge on the wall has V = 641.719, Mv = 1489.212
// and Mh = 1494.416 at the wall bottom -7.0, B = 5.0: x = (1489.212 -
// 1494.416) / 641.719 = -0.00811 -> -0.008, beyond the toe; e = 2.5 + 0.008 =
// 2.508 > 5/6, and the triangle formula gives P1 = (641.719 / -0.008) x 2/3 =
// -53476.583 (away from zero -53476.584) and b = 3x = -0.024. With the
// surcharge on the wall V = 659.719 and Mv - Mh = 1516.212 - 1512.416 =
// 3.796: x = 0.00575 -> 0.006, a hair inside the toe, P1 = (659.719 / 0.006)
// x 2/3 = 73302.111 (away from zero 73302.112), which stays a real check:
// OUT against 600.
TEST_F(CancelledReactionRun, NoFileShowsAToePressureOfACancelledVariant) {
    copy_folder_files(std::string(FIXTURE_DIR) + "/block-wall-toe-beyond");
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
    EXPECT_NE(run.messages.find("地盤反力値がマイナスになりました"), std::string::npos);

    // The bearing report keeps the resultant and the reaction as computed,
    // without a toe verdict and without sections.
    std::vector<std::string> hsj = read_utf8_lines("VOK170HSJ.PDT");
    EXPECT_TRUE(has_line(hsj, "03  -0.008"));
    EXPECT_TRUE(has_line(hsj, "02  -53476.584"));
    EXPECT_EQ(hsj.back(), "$E");
    for (const std::string &l : hsj) {
        EXPECT_EQ(l.find("VOK_HSJ4"), std::string::npos) << l;
        EXPECT_EQ(l.find("$M3"), std::string::npos) << l;
    }
    std::vector<std::string> hsj_surch = read_utf8_lines("VOK180HSJ.PDT");
    EXPECT_TRUE(has_line(hsj_surch, "00  73302.112"));
    EXPECT_TRUE(has_line(hsj_surch, "03  OUT"));
    // The failure is reported where it belongs: the overturning factor at the
    // wall bottom, 1489.212 / 1494.416 = 0.9965 -> 0.996 < 1.1.
    std::vector<std::string> ant = read_utf8_lines("VOK15ANT.PDT");
    EXPECT_TRUE(has_line(ant, "09    0.996"));

    // Every toe-pressure verdict of every bearing report stands beside a
    // pressure of the ground, never a negative one.
    std::vector<std::string> names = files_of_run();
    for (const std::string &name : names) {
        if (name.size() < 7 || name.compare(name.size() - 7, 7, "HSJ.PDT") != 0) continue;
        std::vector<std::string> lines = read_utf8_lines(name);
        for (size_t i = 0; i < lines.size(); i++) {
            if (lines[i] != "$0  VOK_HSJ4.PFM") continue;
            double p1 = 0;
            ASSERT_LT(i + 4, lines.size()) << name;
            ASSERT_TRUE(number_after(lines[i + 1], "00", &p1)) << name;
            EXPECT_GE(p1, 0.0) << name << ": " << lines[i + 4];
        }
    }

    // The result CSV: the cancelled variant's toe pressure reads 0, like its
    // section values; the variant a hair inside the toe keeps its pressure.
    std::vector<std::string> res = read_crlf_lines("VOKRES.CSV");
    EXPECT_TRUE(has_line(res, "  -7.000,   0.000, 600.000"));
    EXPECT_TRUE(has_line(res, "  -7.000,73302.112, 600.000"));
    for (const std::string &l : res) {
        double y = 0;
        if (l.rfind("  -7.000,", 0) == 0 && std::count(l.begin(), l.end(), ',') == 2) {
            ASSERT_TRUE(number_after(l, "  -7.000,", &y));
            EXPECT_GE(y, 0.0) << l;
        }
    }
    // VOKHSK: V, H, B, b', x, e, p1, p2 of the cancelled variant.
    std::vector<std::string> hsk = read_crlf_lines("VOKHSK.CSV");
    EXPECT_TRUE(has_line(hsk, "641.719,414.688,5.000,0.000,-0.008,2.508,0.000,0.000,1.000,0,0,0,45"));

    // The summaries, drawn and tabled, name no negative P1 (P2) anywhere.
    for (const std::string &name : {std::string("検討結果一覧.CSV"), std::string("M_KEKKA1.PZK")}) {
        std::vector<std::string> lines = read_utf8_lines(name);
        int seen = 0;
        for (const std::string &l : lines) {
            double p = 0;
            if (number_after(l, "P1 =", &p) || number_after(l, "P2 =", &p)) {
                seen++;
                EXPECT_GE(p, 0.0) << name << ": " << l;
            }
        }
        EXPECT_GE(seen, 4) << name;  // at least P1 and P2 of both variants of case 1
    }
    std::vector<std::string> tz = read_utf8_lines("VOKTZKEK.PDT");
    for (size_t i = 0; i + 2 < tz.size(); i++) {
        if (tz[i] != "$0  VOK_KE53.PFM") continue;
        double p1 = 0, p2 = 0;
        ASSERT_TRUE(number_after(tz[i + 1], "01", &p1));
        ASSERT_TRUE(number_after(tz[i + 2], "02", &p2));
        EXPECT_GE(p1, 0.0) << tz[i + 1];
        EXPECT_GE(p2, 0.0) << tz[i + 2];
    }

    // The hand-over files carry no reaction of the cancelled variant: the
    // deep-mixing line of case 1 (x, y, b, theta, P1, ...) and the L-shaped
    // block's reaction line of L.W.L. seismic (P1, P2, b).
    std::vector<std::string> sin = read_crlf_lines("BLOCKWALL1.SIN");
    ASSERT_EQ(sin.size(), 4u);
    EXPECT_EQ(sin[1].substr(0, 44), "0.0000,-7.0000,0.0000,0.0000,0.0000,10.0000,");
    std::vector<std::string> kl2 = read_crlf_lines("BLOCKWALL1.KL2");
    bool ordinary_seen = false;
    for (size_t i = 0; i + 2 < kl2.size(); i++) {
        // L.W.L. ordinary: V 614.612, x 0.787: P1 = 2 x 614.612 / (3 x
        // 0.787) = 520.637 (away from zero 520.638), b = 2.361.
        if (kl2[i] == "520.638,0.000,2.361") {
            ordinary_seen = true;
            EXPECT_EQ(kl2[i + 1], "0.000,0.000,0.000");
        }
    }
    EXPECT_TRUE(ordinary_seen);
}

}  // namespace
