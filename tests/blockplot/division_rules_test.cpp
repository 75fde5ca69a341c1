// The rules of the block-division drawings that a drawing alone would hide:
// the wave-receding R.W.L. and its decimals, where a rectangle stands against
// R.W.L. in each kind, the comb sort of the dimension points, the division
// point list and the water line of the other shapes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "blockplot/block_pieces.h"
#include "blockplot/blockplot_job.h"
#include "blockplot/dimension_lines.h"
#include "blockplot/section_base.h"
#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "common/run_end.h"
#include "common/wave_rwl.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

// What a layer wrote into a scratch drawing, one command a line.
class LayerOutput {
public:
    LayerOutput() : f_(tmpfile()) {}
    ~LayerOutput() { fclose(f_); }
    FILE *file() { return f_; }
    std::vector<std::string> lines() {
        fflush(f_);
        rewind(f_);
        std::vector<std::string> out;
        char buf[256];
        while (fgets(buf, sizeof buf, f_) != nullptr) {
            std::string l = buf;
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
            out.push_back(l);
        }
        return out;
    }

private:
    FILE *f_;
};

// A frame of 100 units per metre with x 0 at page y 5000 and elevation 0 at
// page x 3600: (x, z) lands on (3600 - 100 z, 5000 - 100 x). The box ends at
// x 7, so the water line runs from -8 to +8 and its crossings at whole and
// half metres come out exact.
void set_simple_frame(void) {
    bdv_min_x = 0.0;
    bdv_max_x = 7.0;
    bdv_min_y = 0.0;
    bdv_max_y = 10.0;
    bdv_scale = 100.0;
    bdv_origin_x = 3600;
    bdv_origin_y = 5000;
    bdv_char_size[0] = 70;
    bdv_char_size[1] = 50;
}

TEST(WaveRwl, RulesAndDecimals) {
    struct Case {
        int rule;
        double tide, current;
        int decimals;
        double expected;
    } cases[] = {
        // H.W.L. 1.8, L.W.L. 0.0, tide 0.9.
        {0, 0.9, 0.6, 3, 1.2},    // 0.9 + 0.9 / 3 = 1.2
        {1, 0.9, 0.6, 3, 1.5},    // 0.9 + 2 x 0.9 / 3 = 1.5
        {2, 0.9, 0.6, 3, 0.3},    // 0.0 + 0.9 / 3 = 0.3
        {3, 0.9, 0.6, 3, 0.6},    // 0.0 + 2 x 0.9 / 3 = 0.6
        {0, 1.0, 0.6, 3, 1.267},  // 1.0 + 0.8 / 3 = 1.26667 to millimetres
        {0, 1.0, 0.6, 2, 1.27},
        {0, 1.0, 0.6, 0, 1.0},    // whole metres
        {3, 1.0, 0.6, 1, 0.7},    // 2 x 1.0 / 3 = 0.6667 to decimetres
        {4, 1.0, 0.6, 3, 0.6},    // no rule: R.W.L. as it stands
        {4, 1.0, 0.6, 0, 1.0},    // ... rounded again: 0.6 to whole metres
        {-1, 1.0, 0.64, 1, 0.6},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(wave_rwl_level(c.rule, c.tide, 1.8, 0.0, c.current, c.decimals), c.expected)
            << "rule " << c.rule << " tide " << c.tide << " decimals " << c.decimals;
    }
}

// Rectangle of slot 0 from +1.0 to +3.0.
void set_rectangle(double gamma, double gamma_sat) {
    block_table[0] = BlockRec{};
    block_table[0].shape = 1;
    block_table[0].x0 = 2.0;
    block_table[0].y0 = 1.0;
    block_table[0].poly.vx[0] = 4.0;
    block_table[0].poly.vy[0] = 2.0;
    block_table[0].gamma = gamma;
    block_table[0].gamma_sat = gamma_sat;
}

TEST(RectangleState, StatesAndKindsAgainstRwl) {
    struct Case {
        double rwl, gamma_sat;
        int kind, state, drawn;
        const char *why;
    } cases[] = {
        {3.5, 24.0, 0, 0, 1, "above the top: under water"},
        {3.5, 24.0, 1, 0, 1, "under water, buoyant part"},
        {2.0, 24.0, 0, 1, 1, "cut, weights differ: split"},
        {2.0, 24.0, 1, 1, 1, "cut, buoyant part below"},
        {2.0, 23.00005, 0, 2, 1, "cut, weights within 0.0001: one piece"},
        {2.0, 23.00005, 1, 1, 1, "the buoyant part is cut whatever the weights"},
        // The whole block is cut as its weight is, without allowance: at
        // its top an upper piece of no height; the buoyant part is cut as
        // its buoyancy is, 0.0001 from the top under water, from the
        // bottom dry.
        {3.0, 24.0, 0, 1, 1, "exactly at the top: cut, as the weight takes it"},
        {3.0, 24.0, 1, 0, 1, "exactly at the top: under water, as the buoyancy takes it"},
        {2.99995, 24.0, 0, 1, 1, "within 0.0001 below the top: cut for the weight"},
        {2.99995, 24.0, 1, 0, 1, "within 0.0001 below the top: under water for the buoyancy"},
        {3.0002, 24.0, 0, 0, 1, "just above the top"},
        {2.9998, 24.0, 0, 1, 1, "0.0002 below the top: cut"},
        {1.0, 24.0, 0, 2, 1, "exactly at the bottom: dry"},
        {1.0, 24.0, 1, 2, 0, "dry: no buoyant part"},
        {1.00005, 24.0, 0, 1, 1, "within 0.0001 above the bottom: cut for the weight"},
        {1.00005, 24.0, 1, 2, 0, "within 0.0001 above the bottom: dry for the buoyancy"},
        {1.0002, 24.0, 1, 1, 1, "0.0002 above the bottom: cut"},
        {0.5, 24.0, 0, 2, 1, "below the bottom: dry"},
    };
    set_simple_frame();
    for (const Case &c : cases) {
        set_rectangle(23.0, c.gamma_sat);
        water_levels[2] = c.rwl;
        EXPECT_EQ(rect_water_state(0, c.kind), c.state) << c.why;
        LayerOutput out;
        EXPECT_EQ(draw_rect_block_pieces(out.file(), 0, c.kind), c.drawn ? 0 : 1) << c.why;
    }
}

// R.W.L. +2.0 cuts the rectangle (x 2..6, z 1..3) of different weights: the
// upper piece 1 at z 2.5, the lower piece 2 at z 1.5, both at x 4.0, and the
// water line across the block at +2.0; the buoyant part has the lower piece
// alone, numbered 1.
TEST(RectangleState, CutRectangleNumbersItsPiecesFromTheTop) {
    set_simple_frame();
    set_rectangle(23.0, 24.0);
    water_levels[2] = 2.0;
    LayerOutput whole;
    draw_rect_block_pieces(whole.file(), 0, 0);
    // Page x 3600 - 250 + 25 = 3375 and 3600 - 150 + 25 = 3475; page y
    // 5000 - 400 + (1 x 50) / 4 = 4612.
    EXPECT_EQ(whole.lines(), (std::vector<std::string>{"K 3375 4612   50   50   90 2", "1",
                                                        "K 3475 4612   50   50   90 2", "2",
                                                        "L 3400 4800 3400 4400 1 1"}));
    LayerOutput buoyant;
    draw_rect_block_pieces(buoyant.file(), 0, 1);
    EXPECT_EQ(buoyant.lines(), (std::vector<std::string>{"K 3475 4612   50   50   90 2", "1",
                                                          "L 3400 4800 3400 4400 1 1"}));
}

TEST(PieceNumber, LongNumbersAreShiftedByHalfTheirLength) {
    set_simple_frame();
    LayerOutput out;
    // Each names a piece of x 0..2, z 0..2 about its centre.
    const BlkDvPiece piece{4, {0.0, 0.0, 2.0, 2.0}, {0.0, 2.0, 2.0, 0.0}};
    draw_piece_number(out.file(), 1.0, 1.0, piece, 7);
    draw_piece_number(out.file(), 1.0, 1.0, piece, 12);
    // Page (3500, 4900): one digit 50 / 4 = 12, two digits 100 / 4 = 25.
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"K 3525 4912   50   50   90 2", "7",
                                                      "K 3525 4925   50   50   90 2", "12"}));
}

// The commands of a drawing written with the label rule, after its name and
// size lines.
std::vector<std::string> drawn_commands(const char *name) {
    std::vector<std::string> lines = read_crlf_lines(name);
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

using PieceNumbers = ScratchFolder;

TEST_F(PieceNumbers, ANumberEndToEndWithItsBlocksLetterShrinksWithinItsPiece) {
    // The letter "A" of a point (x 4.0, z 2.0), page (3400, 4600), written
    // as the outlines write it: (3435, 4617), size 70, inked along page y
    // 4582..4617. A piece x 4.25..4.5, z 1.5..2.5 (page y 4550..4575, x
    // 3350..3450), centred on (x 4.375, z 2.0), page (3400, 4563): its "1"
    // at (3425, 4575), inked 4550..4575, would stand 7 before the letter,
    // less than a quarter of its size (12.5): "A1". Within the piece, 25
    // long, a number of size 45 (22 long) or 40 (20 long) cannot keep a
    // quarter of its size (11, 10) from the letter on the grid of a quarter
    // of its size through its centred place; at seven tenths, 35 (17 long,
    // anchor 3400 + 17, 4563 + 35 / 4 = 4571), centred, inked 4554..4571,
    // it keeps 11 (over 8.75) from the letter and stands inside its piece:
    // no leader.
    set_simple_frame();
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text_on_lines(f, 3435, 4617, 70, 70, 90, "A");
    draw_piece_number(f, 4.375, 2.0, BlkDvPiece{4, {4.25, 4.25, 4.5, 4.5}, {1.5, 2.5, 2.5, 1.5}}, 1);
    close_text_file(f);
    EXPECT_EQ(drawn_commands("T.PZK"), (std::vector<std::string>{"K 3435 4617   70   70   90 2", "A",
                                                                  "K 3417 4571   35   35   90 2", "1"}));
}

TEST_F(PieceNumbers, NumbersTooLongForTheirPiecesStandOutsideTheBlocks) {
    // Three dry rectangles of one piece each, z 1..3 (page x 3300..3500),
    // x 0..0.25, 0.25..0.5 and 0.5..1.25 (page y 4975..5000, 4950..4975 and
    // 4875..4950): their numbers asked for centred, inked 4975..5000,
    // 4950..4975 and 4900..4925. The first and second fill their pieces and
    // touch the next piece: nearer their own by less than a quarter of
    // their size (12.5), they read as the next one's; even at seven tenths
    // (17 long) neither keeps 8.75 from the next piece within its own 25.
    // The third keeps 25 from the second piece and stays. Outside the
    // blocks (page y over 5000), on the grid of 25 (half the size) through
    // the place asked for, cheapest first (leader plus a quarter of the
    // move): the first at y 5050 (inked 5025..5050; 5025 would touch its
    // piece), 25 from its piece and 50 from the second, 37 from its centre
    // (3400, 4988), under a text height: no leader; cost 37 + 50/4 = 49.5.
    // The second, its centre (3400, 4963), inked 4950..4975 where asked
    // (3425, 4975): outside first at y 5050 (three steps), where x 3400 and
    // 3425 would cover the first; 3375 and 3475 stand beside it (3325..3375
    // or 3425..3475), each 25 across and 62 along from the centre
    // (leader 66.9) and moved (50, 75) (a quarter: 22.5), cost 89.4 both:
    // the left one first. Under the first (3425, 5075) runs into it end to
    // end, and (3425, 5100) costs 112 + 31 = 143. Its leader, 66.9 long,
    // from its centre to its side 3375 at y 5025.
    set_simple_frame();
    water_levels[2] = 0.0;
    check_point_count = 1;
    check_points[0] = CheckPoint{};
    const double from[3] = {0.0, 0.25, 0.5}, width[3] = {0.25, 0.25, 0.75};
    for (int b = 0; b < 20; b++) {
        block_table[b] = BlockRec{};
        block_table[b].shape = b < 3 ? 1 : -1;
        if (b >= 3) continue;
        check_points[0].related_blocks[b] = 1;
        block_table[b].x0 = from[b];
        block_table[b].y0 = 1.0;
        block_table[b].poly.vx[0] = width[b];
        block_table[b].poly.vy[0] = 2.0;
        block_table[b].gamma = block_table[b].gamma_sat = 23.0;
    }
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    draw_block_division(f, BLKDV_WHOLE);
    close_text_file(f);
    EXPECT_EQ(drawn_commands("T.PZK"),
              (std::vector<std::string>{"K 3425 5050   50   50   90 2", "1", "K 3375 5050   50   50   90 2", "1",
                                        "L 3400 4963 3375 5025 0 1", "K 3425 4925   50   50   90 2", "1"}));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(pzk_texts_running_together(d), std::vector<std::string>{});
    EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
}

TEST(CombSort, ReversedPointsSortWithTheirElevations) {
    double x[5] = {5, 4, 3, 2, 1};
    double z[5] = {50, 40, 30, 20, 10};
    // Gap 3: (5,2) and (4,1) exchanged -> 2 4 3 5 1 -> 2 1 3 5 4; gap 2: none;
    // gap 1: (2,1) and (5,4) -> 1 2 3 4 5; gap 1 again: none. Four exchanges.
    EXPECT_EQ(comb_sort_points(x, z, 5, 0), 4);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(x[i], i + 1);
        EXPECT_EQ(z[i], 10.0 * (i + 1));
    }
}

TEST(CombSort, EqualPointsAreNotExchanged) {
    double x[4] = {7, 7, 7, 7};
    double z[4] = {1, 2, 3, 4};
    EXPECT_EQ(comb_sort_points(x, z, 4, 0), 0);
    EXPECT_EQ(std::vector<double>(z, z + 4), (std::vector<double>{1, 2, 3, 4}));
    // By elevation, equal elevations with their x.
    double ex[4] = {1, 2, 3, 4};
    double ez[4] = {2, 1, 2, 1};
    comb_sort_points(ex, ez, 4, 1);
    EXPECT_EQ(std::vector<double>(ez, ez + 4), (std::vector<double>{1, 1, 2, 2}));
    for (int i = 0; i < 4; i++) EXPECT_EQ(ez[i], ex[i] == 2 || ex[i] == 4 ? 1 : 2);
}

TEST(CombSort, SortsSetsInPlaceOnlyWhenTheyHaveTwoPoints) {
    set_simple_frame();
    bdv_blk_top = 3.0;
    bdv_blk_bottom = 1.0;
    bdv_blk_max_x = 6.0;
    dim_points = DimPoints{};
    dim_points.count[0] = 1;
    dim_points.x[0][0] = 9.0;
    dim_points.count[2] = 3;
    dim_points.y[2][0] = 3.0;
    dim_points.y[2][1] = 1.0;
    dim_points.y[2][2] = 2.0;
    LayerOutput out;
    EXPECT_EQ(draw_side_dims(out.file(), 0), -1);
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(draw_end_dims(out.file(), 2), 0);
    EXPECT_EQ(std::vector<double>(dim_points.y[2], dim_points.y[2] + 3), (std::vector<double>{1, 2, 3}));
}

// x chain of set 0: points 0, 0.00005 (the same), 3.0 and 3.5 above the top
// (+3.0, page x 3300 - 150 = 3150). Steps: 0 -> 3.0 (300 units, an arrow),
// 3.0 -> 3.5 (50 units, a line); then the overall 3.500, 150 further out.
TEST(DimensionChains, StepsLabelsAndOverallAlongX) {
    set_simple_frame();
    bdv_blk_top = 3.0;
    dim_points = DimPoints{};
    dim_points.count[0] = 4;
    const double xs[4] = {3.5, 0.00005, 0.0, 3.0};
    for (int i = 0; i < 4; i++) dim_points.x[0][i] = xs[i];
    LayerOutput out;
    ASSERT_EQ(draw_side_dims(out.file(), 0), 0);
    // Label "3.000": 5 characters, half (5 x 60) / 4 = 75; mid (5000 + 4700) /
    // 2 + 75 = 4925 on the near row 3150 - 24 = 3126, which then ends at
    // 4925 - 150 = 4775. "0.500": mid (4700 + 4650) / 2 + 75 = 4750, not
    // below 4775 - 30 on the near row: the far row 3150 + 84 = 3234.
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "L 3138 5000 3162 5000 0 2",
                               "L 3138 4700 3162 4700 0 2",
                               "Y 3150 5000 3150 4700   40   20 2",
                               "K 3126 4925   60   60   90 2",
                               "3.000",
                               "L 3138 4650 3162 4650 0 2",
                               "L 3150 4700 3150 4650 0 2",
                               "K 3234 4750   60   60   90 2",
                               "0.500",
                               "L 2988 5000 3012 5000 0 2",
                               "L 2988 4650 3012 4650 0 2",
                               "Y 3000 5000 3000 4650   40   20 2",
                               "K 2976 4900   60   60   90 2",
                               "3.500",
                           }));
}

// A run of points each within 0.0001 m of the one before is one position of
// the chain, however far the run reaches: ten points 0.00008 m apart end
// 0.00072 m from the first. The step to x 1.0 is drawn from x 0 and labelled
// with that span, 1.000, not with 1.0 - 0.00072 = 0.999 from the run's last
// point.
TEST(DimensionChains, LabelIsTheSpanOfTheDrawnStep) {
    set_simple_frame();
    bdv_blk_top = 3.0;
    dim_points = DimPoints{};
    dim_points.count[0] = 11;
    for (int i = 0; i < 10; i++) dim_points.x[0][i] = 0.00008 * i;
    dim_points.x[0][10] = 1.0;
    LayerOutput out;
    ASSERT_EQ(draw_side_dims(out.file(), 0), 0);
    // Step 5000 -> 4900 is 100 units, a line; label mid (5000 + 4900) / 2 +
    // (5 x 60) / 4 = 5025 on the near row 3126. One step: no overall.
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "L 3138 5000 3162 5000 0 2",
                               "L 3138 4900 3162 4900 0 2",
                               "L 3150 5000 3150 4900 0 2",
                               "K 3126 5025   60   60   90 2",
                               "1.000",
                           }));
}

TEST(DivisionPoints, LineEndsOnListedPointsAreNotRepeated) {
    std::vector<double> vx = {0, 0, 4, 4}, vz = {0, 2, 2, 0};
    // A line from the top edge to a vertex, one sharing its start with it,
    // and one ending within 0.0001 of a vertex.
    std::vector<double> lx1 = {2, 2, 2}, lz1 = {2, 2, 0};
    std::vector<double> lx2 = {4, 2, 4.00005}, lz2 = {0, 0, 0.00005};
    std::vector<double> px, pz;
    collect_division_points(vx, vz, lx1, lz1, lx2, lz2, px, pz);
    EXPECT_EQ(px, (std::vector<double>{0, 0, 4, 4, 2, 2}));
    EXPECT_EQ(pz, (std::vector<double>{0, 2, 2, 0, 2, 0}));
}

// Given-weight block of slot 0 with these four corners.
void set_given_block(const double (&x)[4], const double (&z)[4]) {
    block_table[0] = BlockRec{};
    block_table[0].shape = 4;
    for (int k = 0; k < 4; k++) {
        block_table[0].given.vx[k] = x[k];
        block_table[0].given.vy[k] = z[k];
    }
}

TEST(WaterLine, VertexOnRwlStillGivesTheWholeLine) {
    set_simple_frame();
    // Corner (0, 0) on R.W.L. is the crossing of both of its edges: the line
    // runs from it to the far corner (4, 0), not from it to itself.
    set_given_block({2, 0, 2, 4}, {-1, 0, 1, 0});
    water_levels[2] = 0.0;
    LayerOutput out;
    EXPECT_EQ(draw_block_waterline(out.file(), 0, 0), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"L 3600 5000 3600 4600 1 1"}));
}

TEST(WaterLine, ClosingEdgeIsCutToo) {
    set_simple_frame();
    // R.W.L. +0.0 crosses the edge (4, 3)-(4, -1) at (4, 0) and the closing
    // edge (4, -1)-(0, 1) at (2, 0).
    set_given_block({0, 0, 4, 4}, {1, 3, 3, -1});
    water_levels[2] = 0.0;
    LayerOutput out;
    EXPECT_EQ(draw_block_waterline(out.file(), 0, 1), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"L 3600 4600 3600 4800 1 1"}));
    // A level that does not reach the block draws nothing.
    water_levels[2] = 5.0;
    LayerOutput none;
    EXPECT_EQ(draw_block_waterline(none.file(), 0, 0), 1);
    EXPECT_TRUE(none.lines().empty());
}

}  // namespace
