// The per-case result CSV files: the head lines of a new file, the block of
// one case, the appending of later cases, the section lines by ground type,
// the eccentricity of the road and river standard and the resultant position
// of the eccentric inclined load check.
#include <gtest/gtest.h>

#include <string>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "result_records.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/result_files.h"

namespace {

using ResultCsv = ScratchFolder;

// One check point at x 0, plane -10.0; one sandy section 1.5 m below it;
// port standard; L.W.L. 0.5. Values chosen exact in binary so that every
// printed digit follows from the value as written.
void set_small_case(void) {
    reset_result_records();
    design_standard = 1;
    check_point_count = 1;
    section_count = 1;
    bearing_with_wall_surch = 1;
    stability_with_wall_surch = 1;
    water_levels[0] = 2.0;
    water_levels[1] = 0.5;
    check_points[0].x = 0.0;
    check_points[0].y = -10.0;
    safety_factors.sliding[0] = 1.2;
    safety_factors.sliding[1] = 1.0;
    safety_factors.overturning[0] = 1.2;
    safety_factors.overturning[1] = 1.1;
    safety_factors.toe_pressure[0] = 500.0;
    safety_factors.toe_pressure[1] = 600.0;
    safety_factors.eccentric_load[0] = 1.0;
    safety_factors.eccentric_load[1] = 1.25;
    ground_sections[0].ground_type = 1;
    ground_sections[0].ds[0] = 1.5;
    ground_sections[0].dn[0] = 2.0;
    f[0].checked = 1;
    f[0].fs_slide[0] = 1.5;
    f[0].fs_slide[1] = 1.375;
    f[0].fs_turn[0] = 2.0;
    f[0].fs_turn[1] = 1.875;
    BearingWork &a = test_areas[0];
    a.computed = 1;
    a.p1 = 250.5;
    a.qa1[0] = 800.25;
    a.p11[0] = 180.125;
    case_switches[0] = case_switches[1] = 1;
}

TEST_F(ResultCsv, FirstCaseCreatesTheFileAndLaterCasesAppendTheirBlocks) {
    set_small_case();
    write_res_csv(0, test_areas);
    // D1 = Y - DS1 = -10.0 - 1.5 = -11.5; variant 1 was not computed, so one
    // toe-pressure line and one section line.
    std::string first =
        "   1,   1,   0,   1,   1,\"SAMPLE\"\n"
        "0\n"
        "   0.500\n"
        "L.W.L.\n"
        "   0.000, -10.000,   1,   0\n"
        "   1.500,   1.200,   2.000,   1.200\n"
        "   1.375,   1.200,   1.875,   1.200\n"
        "1,0\n"
        " -10.000, 250.500, 500.000\n"
        "0, -11.500, 800.250, 180.125,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0\n";
    EXPECT_EQ(read_text_utf8("VOKRES.CSV"), first);

    // The seismic case appends: seismic required factors and toe pressure;
    // variant 1 computed adds its toe-pressure and section lines.
    seismic_index = 1;
    f[0].checked_surch = 1;
    test_areas[1].computed = 1;
    test_areas[1].p1 = 260.25;
    test_areas[1].qa1[0] = 700.5;
    test_areas[1].p11[0] = 190.75;
    test_areas[1].method[0] = 1;
    write_res_csv(1, test_areas);
    std::string second =
        "1\n"
        "   0.500\n"
        "L.W.L.\n"
        "   0.000, -10.000,   1,   1\n"
        "   1.500,   1.000,   2.000,   1.100\n"
        "   1.375,   1.000,   1.875,   1.100\n"
        "1,1\n"
        " -10.000, 250.500, 600.000\n"
        " -10.000, 260.250, 600.000\n"
        "0, -11.500, 800.250, 180.125,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0\n"
        "0, -11.500, 700.500, 190.750,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       1\n";
    EXPECT_EQ(read_text_utf8("VOKRES.CSV"), first + second);
    // Lines end CR LF as the front end reads them.
    EXPECT_EQ(read_bytes("VOKRES.CSV").substr(0, 38), "   1,   1,   0,   1,   1,\"SAMPLE\"\r\n0\r\n");
}

TEST_F(ResultCsv, SectionLinesByGroundType) {
    // Y = -10, DS1 = 1.5, DN1 = 2.0: D1 = -11.5, D2 = -13.5, the cohesive
    // level of type 3 is Y - DN1 = -12.0.
    const struct {
        int type;
        const char *line;
    } table[] = {
        {1, "0, -11.500, 800.250, 180.125,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0\n"},
        {2, "1, -11.500, 800.250, 180.125, -13.500, 400.500, 120.625,   0.000,   0.000,   0.000,       0\n"},
        {3, "2,   0.000,   0.000,   0.000, -12.000, 400.500, 120.625,   0.000,   0.000,   0.000,       0\n"},
        {4, "3, -11.500, 800.250, 180.125,   0.000,   0.000,   0.000, -13.500, 400.500, 120.625,       0\n"},
        // SCP-improved ground: its capacity stands in the second-layer slot,
        // the reaction in the first.
        {5, "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -11.500, 400.500, 180.125,       0\n"},
        {6, ""},
    };
    for (const auto &row : table) {
        set_small_case();
        ground_sections[0].ground_type = row.type;
        test_areas[0].qa2[0] = 400.5;
        test_areas[0].p12[0] = 120.625;
        write_res_csv(0, test_areas);
        std::string text = read_text_utf8("VOKRES.CSV");
        std::string head = " -10.000, 250.500, 500.000\n";
        EXPECT_EQ(text.substr(text.find(head) + head.size()), row.line) << row.type;
    }
}

TEST_F(ResultCsv, RoadAndRiverStandardWritesTheEccentricityMagnitude) {
    set_small_case();
    design_standard = 3;
    f[0].ecc[0] = -0.75;
    f[0].ecc[1] = 0.5;
    f[0].ecc_limit[0] = 1.625;
    f[0].ecc_limit[1] = 1.625;
    write_res_csv(0, test_areas);
    std::string text = read_text_utf8("VOKRES.CSV");
    EXPECT_EQ(text.substr(0, 14), "   1,   1,   2");
    EXPECT_NE(text.find("   1.500,   1.200,   1.625,   0.750\n   1.375,   1.200,   1.625,   0.500\n"), std::string::npos);
}

TEST_F(ResultCsv, InclinedLoadCheckTakesTheResultantByReactionCase) {
    // B = 8, b' = 7.5: reaction cases 0 and 1 take x, 3 and 4 the mirrored
    // x_rev, a uniform reaction (case 2) half the reaction width 7.5 / 2 = 3.75.
    const struct {
        int reaction_case;
        const char *x;
    } table[] = {{0, "3.250"}, {1, "3.250"}, {2, "3.750"}, {3, "4.500"}, {4, "4.500"}};
    for (const auto &row : table) {
        set_small_case();
        g[0].tot0_v = 400.0;
        g[0].tot0_h = 120.5;
        g[0].tot_v = 450.0;
        g[0].tot_h = 121.5;
        f[0].width[0] = f[0].width[1] = 8.0;
        BearingWork &a = test_areas[0];
        a.b = 7.5;
        a.x = 3.25;
        a.x_rev = 4.5;
        a.e = 0.75;
        a.p2 = 12.25;
        a.reaction_case = row.reaction_case;
        write_hsk_csv(0, test_areas);
        std::string expected = std::string("Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n") +
                               "   0,   2,   1,  26,   1,   2,   3,   4,   5,\"SAMPLE\"\n"
                               "0,0,1,0.500,L.W.L\n"
                               "400.000,120.500,8.000,7.500," + row.x + ",0.750,250.500,12.250,1.000,0,0,0,45\n"
                               "0,1,0,0.500,L.W.L\n"
                               "450.000,121.500,8.000,0.000,0.000,0.000,0.000,0.000,1.000,0,0,0,45\n";
        EXPECT_EQ(read_text_utf8("VOKHSK.CSV"), expected) << row.reaction_case;
    }
}

TEST_F(ResultCsv, WaveCaseNamesItsTideLevelAndCountsItInTheHead) {
    set_small_case();
    case_switches[0] = case_switches[1] = 0;
    wave_conditions.receding_on = 1;
    wave_conditions.tide_used[0] = 1;
    wave_conditions.tide_used[1] = 2;
    wave_conditions.tide_used[2] = 1;
    wave_conditions.tide_level[2] = 1.25;
    strcpy(wave_conditions.tide_name[2], "HW-WAVE");
    wave_mode = 1;
    tide_index = 2;
    wave_tide_index = 2;
    section_count = 0;
    write_res_csv(0, test_areas);
    write_hsk_csv(0, test_areas);
    std::string res = read_text_utf8("VOKRES.CSV");
    EXPECT_EQ(res.substr(res.find('\n') + 1, 19), "6\n   1.250\nHW-WAVE\n");
    // Two used wave levels; no ground section counts as one.
    std::string hsk = read_text_utf8("VOKHSK.CSV");
    EXPECT_NE(hsk.find("\n   0,   2,   1,  26,"), std::string::npos);
    EXPECT_NE(hsk.find("\n6,0,1,1.250,HW-WAVE\n"), std::string::npos);
}

TEST_F(ResultCsv, NoCheckPointWritesZerosForTheWallBottom) {
    set_small_case();
    check_point_count = 0;
    write_res_csv(0, test_areas);
    write_hsk_csv(0, test_areas);
    std::string res = read_text_utf8("VOKRES.CSV");
    EXPECT_NE(res.find("L.W.L.\n1,0\n   0.000, 250.500, 500.000\n"), std::string::npos) << res;
    EXPECT_NE(read_text_utf8("VOKHSK.CSV").find("\n0.000,0.000,0.000,0.000,"), std::string::npos);
}

// The rows of every computed case go into one file; the next run starts it afresh.
TEST_F(ResultCsv, EngineRunAppendsEachCaseAndTheNextRunStartsAfresh) {
    WallInput in;
    in.case_switches[1] = in.case_switches[3] = 0;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    std::vector<std::string> lines = read_crlf_lines("VOKRES.CSV");
    // Head, then per case: k, level, name, one point line, two factor lines,
    // the flags line, one toe-pressure line and the line of the one ground
    // section (9 lines).
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[2], "   0.000");
    EXPECT_EQ(lines[10], "2");
    EXPECT_EQ(lines[11], "   1.800");
    EXPECT_EQ(lines[12], "H.W.L.");
    std::vector<std::string> hsk = read_crlf_lines("VOKHSK.CSV");
    ASSERT_EQ(hsk.size(), 10u);  // two head lines, two lines per variant and case
    EXPECT_EQ(hsk[1].substr(0, 10), "   0,   2,");

    in.case_switches[0] = in.case_switches[2] = 0;
    in.case_switches[3] = 1;
    write_wall_input(in);
    ASSERT_EQ(run_engine(ENGINE_PATH).exit_code, 0);
    lines = read_crlf_lines("VOKRES.CSV");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].substr(0, 5), "   1,");
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(read_crlf_lines("VOKHSK.CSV").size(), 6u);
}

}  // namespace
