// The conversion drawings' own geometry: the failure line traced up from a
// layer end ends where the earth-pressure step's conversion ended (ordinary
// and seismic), the R.W.L. crossing of the wall back is found wherever the
// section lies, the section reaches past every conversion end drawn, and the
// levels at the far end stand in level order apart; and their labels: each
// width value over its own interval of a crowded chain, a level label by
// its own line off the ground and its mark, an angle label in a thin layer
// beside its mark, every line of the subject drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/text_ink.h"
#include "earth_pressure_fixture.h"
#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/text_clashes.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/surface_profile.h"
#include "wallcalc/drawings/section_drawing.h"
#include "wallcalc/drawings/conversion_drawings.h"
#include "wallcalc/loads/seismic_iteration.h"
#include "wallcalc/loads/surcharge_conversion.h"
#include "wallcalc/loads/wall_back_layers.h"

namespace {

using ConversionDrawing = EarthPressureTest;

TEST_F(ConversionDrawing, TraceEndsWhereTheOrdinaryConversionEnded) {
    // Wall back (10, +2) - (10, 0) - (10.5, 0) - (10.5, -4) with a step of no
    // thickness at 0; phi 30, delta 15 throughout (failure angle 56.86 deg:
    // 10 m of layer reach 6.5289 m back, as the surcharge conversion tests
    // find), R.W.L. far below. Partial zones 0..12 at 10 and 14.. at 20.
    set_wall_back(0, {10, 10, 10.5, 10.5}, {2, 0, 0, -4}, 0, -4);
    for (int k = 0; k < 3; k++) set_layer_soil(0, k, 30, 15, 15, 18, 10, 20);
    water_levels[2] = -20.0;
    set_zone(0, 0, 12, 10);
    set_zone(1, 14, 999, 20);
    prep_dk_layers();
    calc_dk_normal();
    // Layer end 1: 10 + 2 x 0.65289 = 11.30578. Layer end 3: 10.5 + 6 x
    // 0.65289 = 14.41734 (the empty layer adds nothing).
    std::vector<TracePiece> pieces;
    EXPECT_NEAR(trace_conversion_line(0, 1, &pieces), 11.3058, 0.0001);
    EXPECT_EQ(pieces.size(), 1u);
    pieces.clear();
    EXPECT_NEAR(trace_conversion_line(0, 3, &pieces), 14.4173, 0.0001);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].layer, 2);
    EXPECT_EQ(pieces[1].layer, 0);
    EXPECT_DOUBLE_EQ(pieces[1].x0, pieces[0].x1);  // on from the same x across the step
    for (int j : {1, 3}) EXPECT_DOUBLE_EQ(trace_conversion_line(0, j, nullptr), d[0].x_end[j - 1]) << j;
}

TEST_F(ConversionDrawing, TraceEndsWhereTheSeismicConversionEnded) {
    // One submerged layer 0..-10 behind x 10, k 0.15, zone 12..15 at 10: the
    // iteration settles at a failure angle of 38.0095 deg, which reaches
    // 10 / tan 38.0095 = 12.795 m back: x 22.795.
    set_wall_back(0, {10, 10}, {0, -10}, 0, -10);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    water_levels[2] = 1.0;
    apparent_kh_mode = 2;
    seismic_index = 1;
    set_zone(0, 12, 15, 10);
    prep_dk_layers();
    calc_dk_seismic();
    EXPECT_NEAR(trace_conversion_line(0, 1, nullptr), 22.795, 0.001);
    EXPECT_DOUBLE_EQ(trace_conversion_line(0, 1, nullptr), d[0].x_end[0]);
}

TEST_F(ConversionDrawing, PlaneCrossingOfTheWallBack) {
    struct Case {
        double x_shift, level;
        int result;
        double x;
    } cases[] = {
        {0.0, -2.0, 0, 11.0},    // halfway down the inclined piece (10, 0) - (12, -4)
        {0.0, 1.0, 0, 10.0},     // on the vertical top piece
        {0.0, 5.0, 1, 0.0},      // above the wall-back top
        {0.0, -6.0, 1, 0.0},     // below the plane
        {500.0, -2.0, 0, 511.0}, // a section 500 m from the origin
    };
    for (const Case &c : cases) {
        set_wall_back(0, {10 + c.x_shift, 10 + c.x_shift, 12 + c.x_shift}, {2, 0, -4}, 0, -4);
        double x = -1.0;
        EXPECT_EQ(find_plane_crossing(0, c.level, &x), c.result) << c.level;
        EXPECT_NEAR(x, c.x, 1e-9) << c.level;
    }
}

TEST_F(ConversionDrawing, SectionWithoutBlocksKeepsFrameAndTitleOnly) {
    // No block takes part: the box has no extent to fit a scale to. Each
    // layer end still gets its placement and a valid drawing of its frame and
    // title, with nothing scaled by a scale that does not exist.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    set_layer_soil(0, 0, 30, 15, 15, 18, 10, 20);
    water_levels[2] = -20.0;
    set_zone(0, 0, 12, 10);
    set_zone(1, 14, 999, 20);
    prep_dk_layers();
    calc_dk_normal();
    FILE *report = fopen("report.txt", "wb");
    draw_jsk_all(report);
    fclose(report);
    EXPECT_EQ(read_bytes("report.txt"), "$1                  M_JSK0A1.PZK\n");
    PzkDrawing dr;
    ASSERT_TRUE(pzk_is_valid("M_JSK0A1.PZK"));
    ASSERT_TRUE(read_pzk("M_JSK0A1.PZK", &dr));
    EXPECT_EQ(dr.commands.size(), 6u);  // four frame lines, the title strip and the title
}

bool has_command(const std::vector<PzkCommand> &cmds, char kind, const std::vector<int> &fields,
                 const std::string &text = "") {
    for (const PzkCommand &k : cmds) {
        if (k.kind == kind && k.fields == fields && (kind != 'K' || k.text == text)) return true;
    }
    return false;
}

// The commands of one drawing layer written to a scratch file, and its result.
std::vector<PzkCommand> layer_commands(int (*layer)(int, int, FILE *), int i, int j, int *result) {
    FILE *f = begin_drawing("layer.PZK", PZK_FULL_PAGE);
    *result = layer(i, j, f);
    fclose(f);
    PzkDrawing dr;
    EXPECT_TRUE(read_pzk("layer.PZK", &dr));
    return dr.commands;
}

TEST_F(ConversionDrawing, SurchargeWidthsAndTheirTotalChain) {
    // Page frame of the layer: x 0 at page y 5000, 100 units a metre; the box
    // of no height puts the widths at page x 3800 - 350 = 3450. Wall-back top
    // x0 10, the conversion of layer end 1 ends at x1 15: Y(10) 4000, Y(15) 3500.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].x_end[0] = 15.0;
    pzk_band_pos[2] = 5000;
    sec_min_x = 0.0;
    sec_min_y = sec_max_y = 0.0;
    pzk_scale = 100.0;
    pzk_char_size[1] = 70;
    SurchargeRuns kept = jsk_runs;
    struct Case {
        std::vector<double> xs, xe;
        int result;
        std::vector<std::string> labels;  // width labels in drawing order
        int chain_x;                      // page x of the total chain, 0 for none
    } cases[] = {
        // One piece 11..12 covers less than the width: its label, then the
        // chain over the whole width 10..15. The piece is 100 units wide, its
        // value "1.0000m" 7 x 35 = 245 long: it takes the row further out,
        // and the total chain keeps above it, 3450 - 170 - trunc(1.2 x 70).
        {{11}, {12}, 0, {"1.0000m", "5.0000m"}, 3450 - 170 - 84},
        // Two pieces cover it all: the chain from the first start to the
        // last end; the value of the first, 200 wide, takes the row further
        // out too (the second, 300 wide, holds its own).
        {{10, 12}, {12, 15}, 0, {"2.0000m", "3.0000m", "5.0000m"}, 3450 - 170 - 84},
        // One piece over it all: no chain of one piece.
        {{10}, {15}, 0, {"5.0000m"}, 0},
        // No run within the width: nothing drawn.
        {{20}, {999}, 1, {}, 0},
    };
    for (const Case &c : cases) {
        std::vector<double> xs = c.xs, xe = c.xe, y(c.xs.size(), 2.0), q(c.xs.size(), 10.0);
        jsk_runs.n = static_cast<int>(xs.size());
        jsk_runs.xs = xs.data();
        jsk_runs.xe = xe.data();
        jsk_runs.ys = y.data();
        jsk_runs.ye = y.data();
        jsk_runs.q = q.data();
        int result = -1;
        std::vector<PzkCommand> cmds = layer_commands(draw_jsk_dims, 0, 1, &result);
        EXPECT_EQ(result, c.result);
        std::vector<std::string> labels;
        int chain_x = 0;
        for (const PzkCommand &k : cmds) {
            if (k.kind == 'K') labels.push_back(k.text);
            if (k.kind == 'Y' && k.fields[0] != 3400) {
                chain_x = k.fields[0];
                EXPECT_EQ(k.fields[1], 4000);
                EXPECT_EQ(k.fields[3], 3500);
            }
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(chain_x, c.chain_x);
    }
    jsk_runs = kept;
}

TEST_F(ConversionDrawing, CrowdedWidthValuesStandOverTheirOwnIntervals) {
    // Pieces 2.0 | 1.0 | 1.0 | 4.0 | 3.1556 m from the wall-back top x 10 to
    // the conversion end 21.1556, at 150 units a metre: page y 3500, 3200,
    // 3050, 2900, 2300 and 5000 - trunc(3173.34) = 1827. The box of no height
    // puts the chain at 3450 - 50 = 3400, its values' baseline 14 above at
    // 3386, each "x.xxxxm" 7 x 35 = 245 long, centred 122 past the middle.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].x_end[0] = 21.1556;
    pzk_band_pos[2] = 5000;
    sec_min_x = 0.0;
    sec_min_y = sec_max_y = 0.0;
    pzk_scale = 150.0;
    pzk_char_size[1] = 70;
    SurchargeRuns kept = jsk_runs;
    std::vector<double> xs = {10, 12, 13, 14, 18}, xe = {12, 13, 14, 18, 999}, y(5, 2.0), q = {10, 20, 30, 10, 20};
    jsk_runs.n = 5;
    jsk_runs.xs = xs.data();
    jsk_runs.xe = xe.data();
    jsk_runs.ys = y.data();
    jsk_runs.ye = y.data();
    jsk_runs.q = q.data();
    FILE *f = begin_drawing("layer.PZK", PZK_FULL_PAGE);
    keep_moved_labels_clear(f);
    EXPECT_EQ(draw_jsk_dims(0, 1, f), 0);
    end_drawing(f);
    jsk_runs = kept;
    PzkDrawing dr;
    ASSERT_TRUE(read_pzk("layer.PZK", &dr));
    // - 2.0 (3500..3200, middle 3350): centred, y 3472, its cell 3227..3472.
    // - 1.0 (3200..3050, middle 3125): centred at 3247 it would run 20 into
    //   the first; stepped along its line it would stand over the next
    //   interval (3037, centre 2914). A row up, 84 further out (3302), it
    //   stands over its own, a leader from its interval's middle.
    // - 1.0 (3050..2900, middle 2975): centred in the first row its own
    //   extension lines run through it, in the second it covers the first
    //   1.0: the third row, 3218, its leader passing below the other one.
    // - 4.0 (2900..2300) and 3.1556 (2300..1827, middle 2063) centred: 2722
    //   and 2185.
    // - The total 11.1556 m over 3500..1827 keeps above the two rows taken:
    //   its arrow at 3450 - 170 - 2 x 84 = 3112, its value ("11.1556m", 280
    //   long) 14 above and 140 past the middle 2663.
    struct Value {
        std::vector<int> fields;
        const char *text;
    } values[] = {
        {{3386, 3472, 70, 70, 90, 2}, "2.0000m"},  {{3302, 3247, 70, 70, 90, 2}, "1.0000m"},
        {{3218, 3097, 70, 70, 90, 2}, "1.0000m"},  {{3386, 2722, 70, 70, 90, 2}, "4.0000m"},
        {{3386, 2185, 70, 70, 90, 2}, "3.1556m"},  {{3098, 2803, 70, 70, 90, 2}, "11.1556m"},
    };
    for (const Value &v : values) EXPECT_TRUE(has_command(dr.commands, 'K', v.fields, v.text)) << v.text;
    EXPECT_TRUE(has_command(dr.commands, 'L', {3400, 3125, 3302, 3125, 0, 1}));
    EXPECT_TRUE(has_command(dr.commands, 'L', {3400, 2975, 3218, 2975, 0, 1}));
    EXPECT_TRUE(has_command(dr.commands, 'Y', {3112, 3500, 3112, 1827, 35, 17, 2}));
    EXPECT_EQ(pzk_text_clashes(dr), std::vector<std::string>{});
}

// The page frame of the load tests: x 0 at page y 5000, elevation -10 at
// page x 3800, 100 units a metre, characters of 70.
void set_page_frame(void) {
    pzk_band_pos[2] = 5000;
    sec_min_x = 0.0;
    sec_min_y = -10.0;
    pzk_scale = 100.0;
    pzk_char_size[0] = pzk_char_size[1] = 70;
}

TEST_F(ConversionDrawing, ContinuationStartsAtTheWallBackTopLevelWhenTheTopLayerHasNoAngle) {
    // Page frame: x 0 at page y 5000, elevation -10 at page x 3800, 100 units
    // a metre. Wall back (10, +2) - (10, 0) - (10, -4); the top layer has no
    // failure angle, the lower one 45 deg. From layer end 2 at (10, -4) the
    // line rises 4 m at 45 deg to (14, 0), then goes straight up to the
    // level of the wall-back top: T = (14, +2) = page (3800 - 1200, 5000 -
    // 1400) = (2600, 3600). The ray point (15, +3) is page (2500, 3500), the
    // wall-back top (10, +2) page (2600, 4000).
    set_wall_back(0, {10, 10, 10}, {2, 0, -4}, 0, -4);
    d[0].zeta[0][1] = 0.0;
    d[0].zeta[1][1] = 45.0;
    set_page_frame();
    MrdConv &c = mrd_conv[0][1][1];
    c.ray_x = 15.0;
    c.ray_z = 3.0;
    c.width = 4.0;
    int result = -1;
    std::vector<PzkCommand> cmds = layer_commands(draw_mrd_load, 0, 2, &result);
    bool continuation = false, width_arrow = false;
    for (const PzkCommand &k : cmds) {
        if (k.kind == 'L' && k.fields == std::vector<int>{2600, 3600, 2500, 3500, 0, 2}) continuation = true;
        if (k.kind == 'Y' && k.fields == std::vector<int>{2550, 3600, 2550, 4000, 35, 17, 2}) width_arrow = true;
    }
    EXPECT_TRUE(continuation);
    EXPECT_TRUE(width_arrow);
}

TEST_F(ConversionDrawing, WidthLabelKeepsOffTheAngleMarks) {
    // Page frame as above. Wall back (10, +2) - (10, +1) - (10, -4) at a
    // failure angle of 80 deg: from layer end 2 the line reaches x 10 + 5 /
    // tan 80 = 10.882 at +1, page (2700, 3912), where the upper layer's
    // angle mark stands: (2700, 3832), (2700, 3912) and its tip (2700 - 78,
    // 3912 - 13) = (2622, 3899); on to x 11.058 at +2, page y 3895. The
    // width 1.0579 m (page y 3895 .. 4000) is asked at page x 2600 + 91, its
    // cell 2621..2691 across, 3824..4069 along: over the mark's tip. A level
    // line at page x 2650 runs through it and through every place along its
    // arrow; a level line is drawn whole, so the value goes where neither
    // the line nor the mark is.
    set_wall_back(0, {10, 10, 10}, {2, 1, -4}, 0, -4);
    d[0].zeta[0][1] = d[0].zeta[1][1] = 80.0;
    set_page_frame();
    MrdConv &c = mrd_conv[0][1][1];
    c.ray_x = 11.2;
    c.ray_z = 2.5;
    c.width = 1.0579;
    FILE *f = begin_drawing("layer.PZK", PZK_FULL_PAGE);
    pzk_line(f, 2650, 5000, 2650, 3000, 1, 2);
    draw_mrd_load(0, 2, f);
    fclose(f);
    PzkDrawing dr;
    ASSERT_TRUE(read_pzk("layer.PZK", &dr));
    const std::vector<PzkCommand> &cmds = dr.commands;
    std::vector<std::vector<int>> marks;
    const PzkCommand *width = nullptr;
    for (const PzkCommand &k : cmds) {
        if (k.kind == 'P') marks.push_back(k.fields);
        if (k.kind == 'K' && k.text == "1.0579m") width = &k;
    }
    ASSERT_EQ(marks.size(), 2u);
    ASSERT_NE(width, nullptr);
    // It moved from (2691, (3895 + 4000) / 2 + trunc(7 x 70 / 4) = 4069),
    // inside the frame, with no corner of a mark inside its cell.
    EXPECT_FALSE(width->fields[0] == 2691 && width->fields[1] == 4069);
    const PzkBox box = pzk_text_box(width->text.c_str(), width->fields[0], width->fields[1], 70, 70, 90);
    EXPECT_TRUE(pzk_box_inside(box, PzkBox{400, 300, 4000, 6200}));
    for (const std::vector<int> &m : marks) {
        for (int v = 0; v < 3; v++) EXPECT_FALSE(pzk_point_inside(box, m[2 * v], m[2 * v + 1])) << v;
    }
    EXPECT_FALSE(pzk_line_crosses(box, 2650, 5000, 2650, 3000));
}

TEST_F(ConversionDrawing, PolygonBoundaryIsDrawnOnlyWhereItsEndsWereFound) {
    // Three polygons: the first has its bottom edge from (16, +4) to (18, +4)
    // = page (3800 - 1400, 5000 - 1600) to (2400, 3200); the second none (ends
    // left at 999 and -999); the last draws no boundary anyway. One boundary
    // line, and nothing off the sheet.
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    d[0].zeta[0][1] = 45.0;
    set_page_frame();
    MrdConv &c = mrd_conv[0][0][1];
    c.ray_x = 16.0;
    c.ray_z = 2.0;
    c.width = 6.0;
    c.npoly = 3;
    const double lx[3] = {16, 999, 17}, rx[3] = {18, -999, 19};
    for (int k = 0; k < 3; k++) {
        c.cx[k] = 15.0;
        c.cz[k] = 3.0;
        c.left_x[k] = lx[k];
        c.right_x[k] = rx[k];
        c.left_z[k] = c.right_z[k] = 4.0;
    }
    int result = -1;
    std::vector<PzkCommand> cmds = layer_commands(draw_mrd_load, 0, 1, &result);
    int boundaries = 0;
    for (const PzkCommand &k : cmds) {
        if (k.kind != 'L') continue;
        for (int v : k.fields) EXPECT_GT(v, -1000) << "off the sheet";
        if (k.fields == std::vector<int>{2400, 3400, 2400, 3200, 0, 2}) boundaries++;
    }
    EXPECT_EQ(boundaries, 1);
}

TEST_F(ConversionDrawing, SectionReachesPastEveryConversionEndDrawn) {
    // Two points under rule 0 (every layer end drawn): the upper point's end
    // reaches x 30, the last point's lowest only x 20. The ground is shown
    // 5 m past the furthest, 35, not past the last point's 25.
    check_point_count = 2;
    set_wall_back(0, {10, 10}, {2, -4}, 0, -4);
    set_wall_back(1, {10, 10}, {2, -6}, 0, -6);
    surch_w_rule = 0;
    d[0].x_end[0] = 30.0;
    d[1].x_end[0] = 20.0;
    calc_section_bbox(2);
    EXPECT_DOUBLE_EQ(sec_max_x, 35.0);
}

// The commands of the levels layer of the embankment family at point 0.
std::vector<PzkCommand> mrd_levels_commands(void) {
    FILE *f = begin_drawing("levels.PZK", PZK_FULL_PAGE);
    keep_moved_labels_clear(f);
    draw_mrd_levels(0, 0, f);
    end_drawing(f);
    PzkDrawing dr;
    EXPECT_TRUE(read_pzk("levels.PZK", &dr));
    return dr.commands;
}

TEST_F(ConversionDrawing, FarEndLevelsStandInLevelOrderApart) {
    // Page frame: x 0 at page y 5000, 100 units a metre, elevation z at page
    // x 3800 - (z + 10) x 100; band 3 at 2500, band 4 (the far end) at 1000;
    // no block, so the soil levels start at band 3. The wall back at x 10
    // from +2.0 down in layers of differing soil; R.W.L. -3.0.
    set_wall_back(0, {10, 10, 10, 10, 10}, {2.0, 0.5, 0.4, 0.35, -4.0}, 0, -4);
    for (int k = 0; k < 4; k++) set_layer_soil(0, k, 28.0 + k, 15, 15, 18, 10, 20);
    backfill_single = 0;
    water_levels[2] = -3.0;
    backfill.beta = 10.0;
    set_page_frame();
    pzk_band_pos[3] = 2500;
    pzk_band_pos[4] = 1000;
    const std::vector<PzkCommand> cmds = mrd_levels_commands();
    // The ground rises at 10 degrees from the wall-back top (10, +2.0), page
    // (2600, 4000), 3000 units to the far end: 2600 - trunc(0.17633 x 3000)
    // = 2072. Its label gives the level there, x 40: 2.0 + 30 tan 10 = 7.290.
    EXPECT_TRUE(has_command(cmds, 'K', {2072 - 14, 1000 + 350, 70, 70, 90, 2}, "  +7.290"));
    // Soil levels +0.5, +0.4, +0.35 at page x 2750, 2760, 2765, R.W.L. at
    // 3100, the plane -4.0 at 3200. Down the page in level order; the
    // column is crowded (levels closer than a label's ink, 84), so each
    // label stands its ink, its gap of 14 above its line and a quarter of
    // its height (18) more, 116, past the one before, nearer its own line
    // (14) than the line above (116 - 84 = 32, 14 + 17.5 short of it):
    // 2750, 2866, 2982; R.W.L. 3100 stays, 118 on, and the plane goes on
    // to 3216. Labels 14 above, their ends 350 from the far end.
    const struct {
        int at;
        const char *text;
    } labels[] = {{2750, "  +0.500"}, {2866, "  +0.400"}, {2982, "  +0.350"}, {3216, "  -4.000"}};
    for (const auto &l : labels) {
        EXPECT_TRUE(has_command(cmds, 'K', {l.at - 14, 1350, 70, 70, 90, 2}, l.text)) << l.text;
    }
    EXPECT_TRUE(has_command(cmds, 'K', {3100 - 14, 1000 + 560, 70, 70, 90, 2}, "R.W.L   -3.000"));
    // The +0.4 line runs from band 3 to where the labels' room begins, past
    // R.W.L.'s water mark: 1000 + 75 + 35 x 17 + 75 + 70 + 35 = 1850; there
    // it steps to its label's place, 35 and 70 on, and runs on to the end.
    EXPECT_TRUE(has_command(cmds, 'L', {2760, 2500, 2760, 1850, 1, 2}));
    EXPECT_TRUE(has_command(cmds, 'L', {2760, 1850, 2760, 1815, 0, 2}));
    EXPECT_TRUE(has_command(cmds, 'L', {2760, 1815, 2866, 1780, 0, 2}));
    EXPECT_TRUE(has_command(cmds, 'L', {2866, 1780, 2866, 1000, 0, 2}));
    // The +0.5 line goes straight through.
    EXPECT_TRUE(has_command(cmds, 'L', {2750, 2500, 2750, 1000, 1, 2}));
}

// The levels layer of one family at point 0, closed as a drawing is, with
// the layout notes beside it for the scan.
PzkDrawing levels_drawing(int (*levels)(int, int, FILE *)) {
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    FILE *f = begin_drawing("levels.PZK", PZK_FULL_PAGE);
    keep_moved_labels_clear(f);
    levels(0, 0, f);
    end_drawing(f);
    unsetenv("PZK_LAYOUT_NOTES");
    PzkDrawing dr;
    EXPECT_TRUE(read_pzk("levels.PZK", &dr));
    return dr;
}

TEST_F(ConversionDrawing, FarEndLabelsKeepOffTheGroundAndItsMark) {
    // Page frame as above; band 3 at 2500, band 4 (the far end) at 1000. The
    // level ground from the wall-back top (10, +2.0), page (2600, 4000), to
    // (2600, 1000); its mark 300 back from the end, (2600, 1300), its strokes
    // from x 2600 to 2650, y 1060 to 1320. No block: the soil levels start
    // at band 3.
    struct Case {
        const char *name;
        int (*levels)(int, int, FILE *);
        std::vector<double> wall_y;
        double rwl;
        std::vector<std::pair<std::vector<int>, const char *>> labels;
        std::vector<int> line;
    } cases[] = {
        // R.W.L. +1.5, half a metre under the ground: page x 2650, from the
        // wall back (y 4000) to the end. Its label, 14 x 35 = 490 long, is
        // asked for 14 above its line at y 1000 + 35 x 16 = 1560, cell 2566..
        // 2636 by 1070..1560: the ground line runs through it there and
        // anywhere along. On the far side of its line, 14 + 70 below it, at
        // 2734, it is clear of the hatching (to 2650) and of the water
        // mark's bars (x 2660.. 2680, from y 1595; the mark at 1000 + 75 +
        // 35 x 17 = 1670). The ground line is drawn whole.
        {"R.W.L. under the ground", draw_jsk_levels, {2.0, -4.0}, 1.5,
         {{{2734, 1560, 70, 70, 90, 2}, "R.W.L   +1.500"}}, {2600, 4000, 2600, 1000, 0, 2}},
        // Soil levels +1.95 and +1.90 (page x 2605, 2610) under the ground
        // (in the column at its own 2600), R.W.L. -3.0 (3100). Pushed 116
        // apart (the column is crowded: its ink, its gap above its line and
        // a quarter of its height) the +1.95 label would stand at 2716, its
        // ink 2632..2702 across the mark: it goes on past the mark, to 2650
        // + 84 + 14 = 2748, and +1.90 116 further, 2864; each label 14 above its place,
        // y 1000 + 35 x 10 = 1350. The +1.95 line steps to its place from
        // 1000 + 850 = 1850, 35 and 70 on.
        {"levels pushed past the ground's mark", draw_mrd_levels, {2.0, 1.95, 1.90, -4.0}, -3.0,
         {{{2734, 1350, 70, 70, 90, 2}, "  +1.950"}, {{2850, 1350, 70, 70, 90, 2}, "  +1.900"}},
         {2605, 1815, 2748, 1780, 0, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_wall_back(0, std::vector<double>(c.wall_y.size(), 10.0), c.wall_y, 0, -4);
        for (size_t k = 0; k + 1 < c.wall_y.size(); k++) set_layer_soil(0, static_cast<int>(k), 28.0 + k, 15, 15, 18, 10, 20);
        backfill_single = c.wall_y.size() == 2 ? 1 : 0;
        backfill.beta = 0.0;
        water_levels[2] = c.rwl;
        set_page_frame();
        pzk_band_pos[3] = 2500;
        pzk_band_pos[4] = 1000;
        const PzkDrawing dr = levels_drawing(c.levels);
        for (const auto &[fields, text] : c.labels) EXPECT_TRUE(has_command(dr.commands, 'K', fields, text)) << text;
        EXPECT_TRUE(has_command(dr.commands, 'L', c.line));
        // The ground line, its mark and the level lines whole, no label over
        // them or far from its place.
        EXPECT_EQ(pzk_drawing_faults(dr), std::vector<std::string>{});
    }
}

TEST_F(ConversionDrawing, AngleLabelInAThinLayerTakesTheNearestPlaceBesideItsMark) {
    // Page frame as above. Wall back (10, +2.0) - (10, +1.16) - (10, -4), a
    // failure angle of 45 deg in both layers: from layer end 2, page (3200,
    // 4000), the line rises 5.16 m to (15.16, +1.16), page (2684, 3484), and
    // 0.84 m on to (16.0, +2.0), page (2600, 3400). Drawn before it: the
    // ground at page x 2600 and the level lines of the layer ends below it,
    // 2684, 2754 and 2824, each 70 apart. The upper angle label
    // "ζ=45° 0′ 0.00″" is asked for at (2684 - 35, 3484 - 80 - 17) = (2649,
    // 3387), its cell 2579..2649 across: the ground runs through it, and
    // through every place down the page for three steps (2719, 2789, 2859,
    // each across a level line). The nearest place that reads, a tenth of a
    // character clear of both lines, is 28 down at 2677 (cell 2607..2677,
    // between 2600 and 2684 with 7 to spare each side), where it stands no
    // further from its mark than asked: no leader.
    set_wall_back(0, {10, 10, 10}, {2.0, 1.16, -4.0}, 0, -4);
    d[0].zeta[0][1] = d[0].zeta[1][1] = 45.0;
    set_page_frame();
    MrdConv &c = mrd_conv[0][1][1];
    c.ray_x = 16.5;
    c.ray_z = 2.5;
    c.width = 6.0;
    FILE *f = begin_drawing("layer.PZK", PZK_FULL_PAGE);
    keep_moved_labels_clear(f);
    pzk_line(f, 2600, 5000, 2600, 1000, 0, 2);
    for (int x : {2684, 2754, 2824}) pzk_line(f, x, 5000, x, 1000, 1, 2);
    draw_mrd_load(0, 2, f);
    end_drawing(f);
    PzkDrawing dr;
    ASSERT_TRUE(read_pzk("layer.PZK", &dr));
    EXPECT_TRUE(has_command(dr.commands, 'K', {2677, 3387, 70, 70, 90, 2}, sj("ζ=45° 0′ 0.00″")));
    EXPECT_TRUE(has_command(dr.commands, 'L', {2600, 5000, 2600, 1000, 0, 2}));
    EXPECT_EQ(pzk_texts_under_lines(dr), std::vector<std::string>{});
}

}  // namespace
