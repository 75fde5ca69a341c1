// Division of block outlines into rectangles and triangles with a vertical
// side: the pieces, their order and the division lines of hand-divided
// outlines, and the stops for outlines that cannot be divided or need too many
// pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/block_division.h"
#include "support/scratch_folder.h"

namespace {

struct Pt {
    double x, y;
};

struct Piece {
    int kind;
    double cx, cy, w, h;
};

struct Line {
    double x1, y1, x2, y2;
};

struct Division {
    double cx[BLK_DV_MAX_PIECES], cy[BLK_DV_MAX_PIECES], w[BLK_DV_MAX_PIECES], h[BLK_DV_MAX_PIECES];
    int kind[BLK_DV_MAX_PIECES];
    double lx1[BLK_DV_MAX_LINES], ly1[BLK_DV_MAX_LINES], lx2[BLK_DV_MAX_LINES], ly2[BLK_DV_MAX_LINES];
    int np, nl;
};

// Divides a copy of the outline; the outputs start filled with stale values,
// as a caller's arrays from an earlier block would be.
Division divide(const std::vector<Pt> &outline) {
    Division d;
    for (int i = 0; i < BLK_DV_MAX_PIECES; i++) {
        d.cx[i] = d.cy[i] = d.w[i] = d.h[i] = 7.0;
        d.kind[i] = 9;
    }
    for (int i = 0; i < BLK_DV_MAX_LINES; i++) d.lx1[i] = d.ly1[i] = d.lx2[i] = d.ly2[i] = 7.0;
    d.np = d.nl = 77;
    std::vector<double> x, y;
    for (const Pt &p : outline) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    int rc = blk_dv(x.data(), y.data(), static_cast<int>(outline.size()), d.cx, d.cy, d.w, d.h, d.lx1, d.ly1, d.lx2,
                    d.ly2, d.kind, &d.np, &d.nl);
    EXPECT_EQ(rc, 0);
    return d;
}

void expect_division(const Division &d, const std::vector<Piece> &pieces, const std::vector<Line> &lines) {
    ASSERT_EQ(d.np, static_cast<int>(pieces.size()));
    ASSERT_EQ(d.nl, static_cast<int>(lines.size()));
    for (size_t i = 0; i < pieces.size(); i++) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(d.kind[i], pieces[i].kind);
        EXPECT_NEAR(d.cx[i], pieces[i].cx, 1e-9);
        EXPECT_NEAR(d.cy[i], pieces[i].cy, 1e-9);
        EXPECT_NEAR(d.w[i], pieces[i].w, 1e-9);
        EXPECT_NEAR(d.h[i], pieces[i].h, 1e-9);
    }
    for (size_t i = 0; i < lines.size(); i++) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_NEAR(d.lx1[i], lines[i].x1, 1e-9);
        EXPECT_NEAR(d.ly1[i], lines[i].y1, 1e-9);
        EXPECT_NEAR(d.lx2[i], lines[i].x2, 1e-9);
        EXPECT_NEAR(d.ly2[i], lines[i].y2, 1e-9);
    }
    // Entries past the result are cleared, not left from an earlier block.
    for (size_t i = pieces.size(); i < BLK_DV_MAX_PIECES; i++) {
        EXPECT_EQ(d.kind[i], 0);
        EXPECT_EQ(d.w[i], 0.0);
    }
    for (size_t i = lines.size(); i < BLK_DV_MAX_LINES; i++) EXPECT_EQ(d.lx1[i], 0.0);
}

struct DivisionCase {
    const char *name;
    std::vector<Pt> outline;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
};

TEST(BlockDivision, DividesHandWorkedOutlines) {
    const std::vector<DivisionCase> cases = {
        // One strip from the corner (0, 0) to x = 10: a 10 x 10 rectangle,
        // lines top, right side, bottom.
        {"rectangle",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
         {{4, 5, 5, 10, 10}},
         {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}},
        // Strip 0..10 with y1 = y2 = 0, y3 = 4, y4 = 8: upper triangle
        // cx = (0 + 2*10)/3, cy = (8 + 4 + 4)/3, w 10, h 8 - 4; then the
        // rectangle 0..4 high: (5, 2), 10 x 4.
        {"right trapezoid",
         {{0, 0}, {0, 4}, {10, 8}, {10, 0}},
         {{3, 20.0 / 3, 16.0 / 3, 10, 4}, {4, 5, 2, 10, 4}},
         {{10, 8, 10, 4}, {0, 4, 10, 4}, {10, 4, 10, 0}, {10, 0, 0, 0}}},
        // The corner (0, 0) would cut 0..2 but the inner corner (2, 3) lies
        // on that strip's right side with the outline going on to the right,
        // so the right-hand part 2..6 x 0..3 goes first (key 2), then 0..2 x
        // 0..8 (key 0); sorted by key the left piece comes first.
        {"L shape",
         {{0, 0}, {0, 8}, {2, 8}, {2, 3}, {6, 3}, {6, 0}},
         {{4, 1, 4, 2, 8}, {4, 4, 1.5, 4, 3}},
         {{2, 3, 6, 3}, {6, 3, 6, 0}, {6, 0, 2, 0}, {0, 8, 2, 8}, {2, 8, 2, 0}, {2, 0, 0, 0}}},
        // The sloping bottom 2 -> 0 gives a lower triangle under the 10 x 8
        // rectangle: cx = (0 + 2*10)/3 (y2 <= y1), cy = (0 + 2 + 2)/3, w 10, h 2.
        {"sloping bottom",
         {{0, 2}, {0, 10}, {10, 10}, {10, 0}},
         {{4, 5, 6, 10, 8}, {3, 20.0 / 3, 4.0 / 3, 10, 2}},
         {{0, 10, 10, 10}, {10, 10, 10, 2}, {10, 2, 0, 2}, {10, 2, 10, 0}}},
        // Lower side 0 -> 5 rises above the upper side's left end 2: two
        // triangles on the diagonal (0, 2)-(10, 5): (P3, P4, P2) = (0,2),
        // (10,8), (10,5) -> (20/3, 5), w 8 - 5; (P1, P3, P2) = (0,0), (0,2),
        // (10,5) -> (10/3, 7/3), w 2 - 0; h 10 each. Areas 15 + 10 = 25,
        // the trapezoid's (2 + 3)/2 * 10.
        {"steep rising strip",
         {{0, 0}, {0, 2}, {10, 8}, {10, 5}},
         {{3, 20.0 / 3, 5, 3, 10}, {3, 10.0 / 3, 7.0 / 3, 2, 10}},
         {{0, 2, 10, 5}, {10, 8, 10, 5}}},
        // Lower side's left end 6 above the upper side's right end 3: diagonal
        // (0, 6)-(10, 3): (P3, P1, P4) = (0,8), (0,6), (10,3) -> (10/3, 17/3),
        // w 2; (P1, P4, P2) = (0,6), (10,3), (10,0) -> (20/3, 3), w 3.
        {"steep falling strip",
         {{0, 6}, {0, 8}, {10, 3}, {10, 0}},
         {{3, 10.0 / 3, 17.0 / 3, 2, 10}, {3, 20.0 / 3, 3, 3, 10}},
         {{0, 6, 10, 3}, {10, 3, 10, 0}}},
        // A vertex in the middle of the top and one 0.00005 mm off the left
        // side are no corners: the plain rectangle.
        {"vertices on the sides",
         {{0, 0}, {0.00000005, 5}, {0, 10}, {5, 10}, {10, 10}, {10, 0}},
         {{4, 5, 5, 10, 10}},
         {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}},
        // A corner listed twice (the cut at the water level gives such
        // points) and one twice with 0.0005 mm between: dropped, no 0/0.
        {"repeated corners",
         {{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {10, 0.0000005}, {10, 0}},
         {{4, 5, 5, 10, 10}},
         {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}},
        // A top vertex 0.0005 mm above its neighbours' level: both height
        // differences at it are at most 0.001 mm, too low to decide by, and
        // the vertex is dropped rather than cutting the rectangle at x = 5.
        {"step lower than 0.001 mm",
         {{0, 0}, {0, 10}, {5, 10.0000005}, {10, 10}, {10, 0}},
         {{4, 5, 5, 10, 10}},
         {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}},
    };
    for (const DivisionCase &c : cases) {
        SCOPED_TRACE(c.name);
        expect_division(divide(c.outline), c.pieces, c.lines);
    }
}

TEST(BlockDivision, TriangleWithVerticalSideIsOnePiece) {
    // Each: one kind-3 piece, centroid the mean of the corners, w*h/2 the area.
    const std::vector<DivisionCase> cases = {
        // Apex (6, 4) right of the side 0..10: not right-angled, w = the
        // vertical side 10, h = 6; area 10*6/2 = 30.
        {"apex right", {{0, 0}, {0, 10}, {6, 4}}, {{3, 2, 14.0 / 3, 10, 6}}, {}},
        // Apex (0, 5) left of the side 0..10 at x = 10: the strip ends in a
        // point at the left; line on the right side; area 10*10/2 = 50.
        {"apex left", {{0, 5}, {10, 10}, {10, 0}}, {{3, 20.0 / 3, 5, 10, 10}}, {{10, 10, 10, 0}}},
        // Right angle at (0, 0): w the horizontal leg 4, h the vertical 10.
        {"right angle below", {{0, 0}, {0, 10}, {4, 0}}, {{3, 4.0 / 3, 10.0 / 3, 4, 10}}, {}},
        // Right angle at (4, 10): w 4, h 10; centroid ((0+4+4)/3, (10+10+0)/3).
        {"right angle above", {{0, 10}, {4, 10}, {4, 0}}, {{3, 8.0 / 3, 20.0 / 3, 4, 10}}, {{4, 10, 4, 0}}},
    };
    const double areas[] = {30, 50, 20, 20};
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].name);
        Division d = divide(cases[i].outline);
        expect_division(d, cases[i].pieces, cases[i].lines);
        EXPECT_NEAR(d.w[0] * d.h[0] / 2, areas[i], 1e-9);
    }
}

TEST(BlockDivision, PiecesAtTheSameLeftXComeUpperFirst) {
    // A C opening to the right: the corner (0, 0) is refused ((4, 6) lies in
    // its strip); the upper arm 4..10 x 6..10 is cut first (key 4, centroid
    // (7, 8)), then the lower arm 4..10 x 0..4 (key 4, (7, 2)), then the
    // back 0..4 x 0..10 (key 0, (2, 5)). Sorted: the back, then the upper arm
    // before the lower one. The lines keep the order of cutting.
    Division d = divide({{0, 0}, {0, 10}, {10, 10}, {10, 6}, {4, 6}, {4, 4}, {10, 4}, {10, 0}});
    expect_division(d, {{4, 2, 5, 4, 10}, {4, 7, 8, 6, 4}, {4, 7, 2, 6, 4}},
                    {{4, 10, 10, 10},
                     {10, 10, 10, 6},
                     {10, 6, 4, 6},
                     {4, 4, 10, 4},
                     {10, 4, 10, 0},
                     {10, 0, 4, 0},
                     {0, 10, 4, 10},
                     {4, 10, 4, 0},
                     {4, 0, 0, 0}});
}

TEST(BlockDivision, FourPiecesAtOneLeftXSortByHeight) {
    // A 10 x 10 square with a notch from the left whose tip (4, 5) touches
    // x = 4. Cut 1, corner (0, 0), strip 0..4 under the notch (y 0,0 / 4,5):
    //   A upper triangle (0+2*4)/3, (5+4+4)/3, 4 x 1; B rectangle (2, 2) 4 x 4.
    // Cut 2, corner (0, 6), strip 0..4 above the notch (y 6,5 / 10,10):
    //   C rectangle (2, 8) 4 x 4; D lower triangle (8/3, (5+6+6)/3) 4 x 1.
    // Cut 3: E the rest 4..10 x 0..10, (7, 5). Areas 2+16+16+2+60 = 96 =
    // 100 less the notch 2*4/2.
    // A, B, C, D share the key 0 and come out by falling centroid: C, D, A, B.
    Division d = divide({{0, 0}, {0, 4}, {4, 5}, {0, 6}, {0, 10}, {10, 10}, {10, 0}});
    expect_division(
        d,
        {{4, 2, 8, 4, 4}, {3, 8.0 / 3, 17.0 / 3, 4, 1}, {3, 8.0 / 3, 13.0 / 3, 4, 1}, {4, 2, 2, 4, 4}, {4, 7, 5, 6, 10}},
        {{4, 5, 4, 4},
         {0, 4, 4, 4},
         {4, 4, 4, 0},
         {4, 0, 0, 0},
         {0, 10, 4, 10},
         {4, 10, 4, 6},
         {4, 6, 0, 6},
         {4, 6, 4, 5},
         {4, 10, 10, 10},
         {10, 10, 10, 0},
         {10, 0, 4, 0}});
}

TEST(BlockDivision, FewerThanThreeVerticesGiveNothing) {
    for (int n = 0; n < 3; n++) {
        SCOPED_TRACE(n);
        std::vector<Pt> outline(n, Pt{1, 1});
        expect_division(divide(outline), {}, {});
    }
}

TEST(BlockDivision, ClassifiesAgainstRange) {
    struct {
        double v;
        int expected;
    } cases[] = {
        {0.00005, 1}, {9.99995, 3}, {-0.0002, 0}, {10.0002, 4}, {5, 2},
    };
    for (const auto &c : cases) EXPECT_EQ(classify_in_range(0, 10, c.v), c.expected) << c.v;
}

// A saw-tooth top over a flat bottom: x = 0..teeth, top 10 at even x and 20
// at odd x. Each unit strip gives a triangle and a 1 x 10 rectangle.
std::vector<Pt> saw_tooth(int teeth) {
    std::vector<Pt> outline = {{0, 0}};
    for (int k = 0; k <= teeth; k++) outline.push_back({static_cast<double>(k), k % 2 == 0 ? 10.0 : 20.0});
    outline.push_back({static_cast<double>(teeth), 0});
    return outline;
}

TEST(BlockDivision, HundredthPieceIsAccepted) {
    // 50 strips, 100 pieces. Lines: the rectangle's three per strip, and the
    // triangle's vertical side where the top rises (even strips): 50*3 + 25.
    Division d = divide(saw_tooth(50));
    ASSERT_EQ(d.np, 100);
    ASSERT_EQ(d.nl, 175);
    // Strip 0: triangle (0,10), (1,20), (1,10): cx (0 + 2*1)/3, cy (20+10+10)/3.
    EXPECT_EQ(d.kind[0], 3);
    EXPECT_NEAR(d.cx[0], 2.0 / 3, 1e-9);
    EXPECT_NEAR(d.cy[0], 40.0 / 3, 1e-9);
    EXPECT_NEAR(d.w[0], 1, 1e-9);
    EXPECT_NEAR(d.h[0], 10, 1e-9);
    // Strip 49 (top falls 20 -> 10): triangle cx (2*49 + 50)/3, then the rectangle.
    EXPECT_EQ(d.kind[98], 3);
    EXPECT_NEAR(d.cx[98], 148.0 / 3, 1e-9);
    EXPECT_EQ(d.kind[99], 4);
    EXPECT_NEAR(d.cx[99], 49.5, 1e-9);
    EXPECT_NEAR(d.cy[99], 5, 1e-9);
    // The last line is the bottom of the last rectangle, drawn right to left.
    EXPECT_NEAR(d.lx1[174], 50, 1e-9);
    EXPECT_NEAR(d.lx2[174], 49, 1e-9);
    EXPECT_NEAR(d.ly2[174], 0, 1e-9);
}

TEST(BlockDivision, TwoHundredVerticesAreAccepted) {
    // A 10 x 10 rectangle with 196 vertices along its top: one piece.
    std::vector<Pt> outline = {{0, 0}, {0, 10}};
    for (int k = 1; k <= 196; k++) outline.push_back({k * 10.0 / 197, 10});
    outline.push_back({10, 10});
    outline.push_back({10, 0});
    ASSERT_EQ(outline.size(), 200u);
    expect_division(divide(outline), {{4, 5, 5, 10, 10}}, {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}});
}

using BlockDivisionStop = ScratchFolder;

TEST_F(BlockDivisionStop, CounterClockwiseOutlineCannotBeDivided) {
    // Listed counter-clockwise, no corner turns clockwise.
    EXPECT_EXIT(divide({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), ::testing::ExitedWithCode(1),
                "\\[error\\]  ERROR:ブロック分割 ");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(BlockDivisionStop, OutlineWithinOneColumnStopsInsteadOfSearchingForEver) {
    // Every vertex within 0.001 mm of x = 0 and none on the line through its
    // neighbours: no vertex has a neighbour column to cut to.
    EXPECT_EXIT(divide({{0, 0}, {0.0000005, 5}, {0, 10}}), ::testing::ExitedWithCode(1), " ERROR:ブロック分割 ");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(BlockDivisionStop, MoreThanTwoHundredVerticesStop) {
    std::vector<Pt> outline = {{0, 0}, {0, 10}};
    for (int k = 1; k <= 197; k++) outline.push_back({k * 10.0 / 198, 10});
    outline.push_back({10, 10});
    outline.push_back({10, 0});
    ASSERT_EQ(outline.size(), 201u);
    EXPECT_EXIT(divide(outline), ::testing::ExitedWithCode(1), "\\[error\\] .*200");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(BlockDivisionStop, HundredAndFirstPieceStopsWithoutStatus) {
    // 51 strips need 102 pieces; the triangle of strip 50 is the 101st.
    EXPECT_EXIT(divide(saw_tooth(51)), ::testing::ExitedWithCode(1), "\\[error blk_dv\\] 分割数オーバー");
    EXPECT_FALSE(file_exists("mode.flg"));
}

// The line limit cannot be reached before the piece limit: every piece brings
// at most three lines (a rectangle), so 100 pieces make at most 300 lines.

}  // namespace
