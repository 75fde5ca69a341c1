// The shared block outlines of the section drawings: the truncation of the
// frame's mapping, which blocks are drawn, the letters, and shapes whose
// records would walk past their lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/block_outline.h"
#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/drawing_file.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"

namespace {

using BlockOutline = ScratchFolder;

// Frame with origins 3800 / 5000, box minima 0 / 0 and 3 units per metre.
SectionFrame test_frame() {
    SectionFrame fr;
    fr.origin_x = 3800;
    fr.origin_y = 5000;
    fr.min_x = 0.0;
    fr.min_y = 0.0;
    fr.scale = 3.0;
    fr.letter_size = 70;
    return fr;
}

// The same at 30 units a metre.
SectionFrame letter_frame() {
    SectionFrame fr = test_frame();
    fr.scale = 30.0;
    return fr;
}

void clear_blocks() {
    for (int b = 0; b < 20; b++) {
        block_table[b] = BlockRec{};
        block_table[b].shape = -1;
        block_order[b] = b;
    }
    check_point_count = 1;
    check_points[0] = CheckPoint{};
}

void use_block(int b) { check_points[0].related_blocks[b] = 1; }

// Block slot b as a rectangle x0..x1 along by z0..z1 in elevation (m), in
// use, its letter point at (label_x, label_z).
void set_rectangle(int b, double x0, double x1, double z0, double z1, double label_x, double label_z) {
    BlockRec &r = block_table[b];
    r.shape = 1;
    const double xs[4] = {x0, x0, x1, x1}, zs[4] = {z0, z1, z1, z0};
    for (int k = 0; k < 4; k++) {
        r.poly.vx[10 + k] = xs[k];
        r.poly.vy[10 + k] = zs[k];
    }
    r.label_x = label_x;
    r.label_y = label_z;
    use_block(b);
}

// The drawing written by fn into a scratch file, as the reader parses it.
template <class Fn>
PzkDrawing draw(Fn fn) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    fn(f);
    fclose(f);
    PzkDrawing d;
    EXPECT_TRUE(read_pzk("T.PZK", &d));
    return d;
}

TEST(FramePage, TruncatesTowardZeroOnBothSidesOfTheBox) {
    SectionFrame fr = test_frame();
    // (z - 0) x 3: 0.5 -> 1.5 -> 1, so 3799; -0.5 -> -1.5 -> -1 (not -2 as a
    // floor would give), so 3801. The same in page y from 5000.
    EXPECT_EQ(frame_page_x(fr, 0.5), 3799);
    EXPECT_EQ(frame_page_x(fr, -0.5), 3801);
    EXPECT_EQ(frame_page_y(fr, 0.5), 4999);
    EXPECT_EQ(frame_page_y(fr, -0.5), 5001);
    EXPECT_EQ(frame_page_x(fr, -0.3), 3800);  // -0.9 -> 0
}

TEST_F(BlockOutline, DrawsOnlyBlocksInUseAndLettersThemByOrder) {
    clear_blocks();
    // Slot 0: a rectangle 0..10 x 0..5 in use, order position 27 -> 'B'.
    BlockRec &r = block_table[0];
    r.shape = 1;
    const double xs[4] = {0, 0, 10, 10}, ys[4] = {0, 5, 5, 0};
    for (int k = 0; k < 4; k++) {
        r.poly.vx[10 + k] = xs[k];
        r.poly.vy[10 + k] = ys[k];
    }
    r.label_x = 5.0;
    r.label_y = 2.5;
    block_order[0] = 27;
    use_block(0);
    // Slot 1: the same rectangle, in use at no check point.
    block_table[1] = r;
    // Slot 2: a code with no outline, in use: its letter alone ('C', order 2).
    block_table[2].shape = 6;
    use_block(2);
    // 30 units a metre, so that the letters fit their blocks.
    PzkDrawing d = draw([](FILE *f) { draw_block_outlines(f, letter_frame()); });
    std::vector<PzkCommand> lines = pzk_commands(d, 'L');
    std::vector<PzkCommand> texts = pzk_commands(d, 'K');
    ASSERT_EQ(lines.size(), 4u);
    // Corner (0, 5) -> page x 3800 - 150, page y 5000; corner (10, 5) -> y 4700.
    EXPECT_EQ(lines[0].fields, (std::vector<int>{3800, 5000, 3650, 5000, 0, 3}));
    EXPECT_EQ(lines[1].fields, (std::vector<int>{3650, 5000, 3650, 4700, 0, 3}));
    ASSERT_EQ(texts.size(), 2u);
    // Letter at (3800 - 75 + 35, 5000 - 150 + 70 / 4 = 17).
    EXPECT_EQ(texts[0].text, "B");
    EXPECT_EQ(texts[0].fields, (std::vector<int>{3760, 4867, 70, 70, 90, 2}));
    EXPECT_EQ(texts[1].text, "C");
}

// A block over a tier 0..4 x 0..3 m, 1.5 or 0.5 m thick: a letter is read
// as its own block's only where its cell stands a quarter of its height
// nearer its block than any other, so neither upper tier holds its letter
// at a size still read (seven tenths), and the lower tier's letter shrinks
// away from the upper tier.
TEST_F(BlockOutline, LetterOfAThinTierShrinksOrStandsBesideIt) {
    struct Case {
        double thickness;  // of the upper tier (m)
        std::vector<int> letter;
        std::vector<int> leader;  // none when empty
    };
    // At 30 units a metre the lower tier spans page x 3710..3800 and y
    // 4880..5000, its letter point (3755, 4940). At size s its cell runs x
    // 3755 + s/2 - s .. 3755 + s/2, 45 - s/2 from the upper tier (at 3710):
    // 45 - s/2 >= s/4 holds up to s = 60 (at 61..69 the cell starts at
    // 3724, 14 off, under s/4). 'A' at 60: (3755 + 30, 4940 + 15).
    // t = 1.5: the upper tier spans page x 3665..3710, its point 3688; at
    // 49 (0.7 of 70) its cell reaches 3688 + 24 = 3712, over the lower tier,
    // and no larger size does better. Beside it at 70, from (3723, 4957),
    // 70 at a time: up, cell 3583..3653, 12 above its top and 57 from the
    // lower tier, 35 from its point (within a text height: no leader, and
    // 12 + 70/4 < 57); along page y the tiers' long sides at 4880 and 5000
    // cross the first step either way. Up is one step, the nearest.
    // t = 0.5: the tier spans 3695..3710, the point 3703, the first place
    // (3738, 4957). One step up (3668, cell 3598..3668) stands 27 from its
    // tier and 42 from the lower one without a leader (35 from its point):
    // 27 + 17.5 > 42, it would read as the lower tier's. Two steps are
    // needed every way: up to 3598 (a leader: 105 from its point, clear of
    // the lower tier by 112), or along page y to 5097 or 4817 (cells 62 past
    // the blocks' sides, with a leader, 62 clear of the lower tier); the
    // first way, toward larger page y, wins the tie. Its leader from the
    // point (3703, 4940) to the cell's side along its baseline: both sides
    // 35 off, the first (3668), at y 5062, the cell's nearest.
    const Case cases[2] = {{1.5, {3653, 4957, 70, 70, 90, 2}, {}},
                           {0.5, {3738, 5097, 70, 70, 90, 2}, {3703, 4940, 3668, 5062, 0, 1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.thickness);
        clear_blocks();
        const double tops[2] = {3.0, 3.0 + c.thickness};
        for (int b = 0; b < 2; b++) {
            const double bottom = b == 0 ? 0.0 : 3.0;
            set_rectangle(b, 0.0, 4.0, bottom, tops[b], 2.0, (bottom + tops[b]) / 2);
        }
        PzkDrawing d = draw([](FILE *f) { draw_block_outlines(f, letter_frame()); });
        std::vector<PzkCommand> texts = pzk_commands(d, 'K');
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].fields, (std::vector<int>{3785, 4955, 60, 60, 90, 2}));
        EXPECT_EQ(texts[1].text, "B");
        EXPECT_EQ(texts[1].fields, c.letter);
        std::vector<PzkCommand> lines = pzk_commands(d, 'L');
        ASSERT_EQ(lines.size(), c.leader.empty() ? 8u : 9u);
        if (!c.leader.empty()) {
            EXPECT_EQ(lines.back().fields, c.leader);
        }
    }
}

// A letter's place typed metres off its block (100 or 223 m along instead
// of 2): the letter names its block all the same, asked for at the block's
// edge nearest the typed place and standing by it inside the frame, every
// number within the command's four-wide fields.
TEST_F(BlockOutline, LetterTypedFarOffStandsByItsBlock) {
    // The block 0..4 x 0..3 m at 30 units a metre spans page x 3710..3800
    // and y 4880..5000; its letter point at elevation 1.5, page x 3800 - 45
    // = 3755, and page y 5000 - 3000 = 2000 (100 m) or 5000 - 6915 = -1915
    // (230.5 m). Either way the block's nearest edge is its rear side, the
    // mark (3755, 4880), the letter asked for at (3755 + 35, 4880 + 70 / 4)
    // = (3790, 4897): its cell (y 4862..4897) crosses that side. One step of
    // 70 toward larger page y puts it inside its block (cell y 4932..4967),
    // clear of every line and 52 from the mark (no leader); one step the
    // other way, outside, is as far: the first way wins.
    for (double along : {100.0, 230.5}) {
        SCOPED_TRACE(along);
        clear_blocks();
        set_rectangle(0, 0.0, 4.0, 0.0, 3.0, along, 1.5);
        PzkDrawing d = draw([](FILE *f) { draw_block_outlines(f, letter_frame()); });
        std::vector<PzkCommand> texts = pzk_commands(d, 'K');
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "A");
        EXPECT_EQ(texts[0].fields, (std::vector<int>{3790, 4967, 70, 70, 90, 2}));
        EXPECT_EQ(pzk_commands(d, 'L').size(), 4u);
    }
}

TEST_F(BlockOutline, RightFacingCatalogueShapeIsMirroredWithinItsWidth) {
    clear_blocks();
    catalog_count = 1;
    CatalogShape &s = catalog_shapes[0];
    s = CatalogShape{};
    s.b = 4.0;
    s.point_count = 2;
    s.px[1] = 1.0;
    s.py[1] = 0.0;
    s.px[2] = 3.0;
    s.py[2] = 2.0;
    s.segment_count = 1;
    s.seg_from[1] = 1;
    s.seg_to[1] = 2;
    BlockRec &r = block_table[0];
    r.shape = 8;
    r.x0 = 10.0;
    r.y0 = 0.0;
    use_block(0);
    // Left-facing: x 11 -> 13; right-facing: 10 + 4 - 1 = 13 -> 10 + 4 - 3 = 11.
    r.catalog.facing = 0;
    PzkDrawing left = draw([](FILE *f) { draw_block_outline(f, test_frame(), 0); });
    r.catalog.facing = 1;
    PzkDrawing right = draw([](FILE *f) { draw_block_outline(f, test_frame(), 0); });
    ASSERT_EQ(pzk_commands(left, 'L').size(), 1u);
    ASSERT_EQ(pzk_commands(right, 'L').size(), 1u);
    EXPECT_EQ(pzk_commands(left, 'L')[0].fields, (std::vector<int>{3800, 4967, 3794, 4961, 0, 3}));
    EXPECT_EQ(pzk_commands(right, 'L')[0].fields, (std::vector<int>{3800, 4961, 3794, 4967, 0, 3}));
}

TEST_F(BlockOutline, CountsBeyondTheirListsStayInsideThem) {
    clear_blocks();
    // Records set past what the reader allows: every count is held to its
    // list, and a catalogue reference outside the catalogue draws nothing.
    block_table[0].shape = 0;
    block_table[0].poly.n = 500;
    block_table[1].shape = 2;
    block_table[1].caisson.outline_n = 1000;
    block_table[1].caisson.cells_across = 50;
    block_table[1].caisson.point_total = 999;
    block_table[2].shape = 3;
    block_table[2].caisson.outline_n = 140;
    block_table[2].caisson.cells_across = 8;
    block_table[2].caisson.point_total = 148;
    block_table[3].shape = 5;
    block_table[3].lblock.outline_n = 72;
    block_table[4].shape = 8;
    block_table[4].catalog.catalog_index = 40;
    block_order[5] = -1;  // wraps to 'Z'
    block_table[5].shape = 1;
    for (int b = 0; b < 6; b++) use_block(b);
    PzkDrawing d = draw([](FILE *f) { draw_block_outlines(f, test_frame()); });
    // 118 polygon lines; the caisson's 148 outline lines (no room for a
    // cell); the cellular block's 140 outline lines and the two walls of each
    // of the two cells that fit (points 140..147), its segment pairs starting
    // past the list; the L-block's 72 outline lines (its inner points would
    // pass the list); the rectangle's 4. Outlines are of weight 3 (a letter
    // that leaves its block has a leader besides).
    size_t outline_lines = 0;
    for (const PzkCommand &l : pzk_commands(d, 'L')) outline_lines += l.fields[5] == 3 ? 1 : 0;
    EXPECT_EQ(outline_lines, 118u + 148u + (140u + 2u + 2u) + 72u + 4u);
    std::vector<PzkCommand> texts = pzk_commands(d, 'K');
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[5].text, "Z");
}

TEST(BlockBox, WidensOnlyByStrictlyLargerOrSmallerValues) {
    clear_blocks();
    BlockRec &r = block_table[0];
    r.shape = 4;
    const double xs[4] = {1, 1, 3, 3}, ys[4] = {-2, 4, 4, -2};
    for (int k = 0; k < 4; k++) {
        r.given.vx[k] = xs[k];
        r.given.vy[k] = ys[k];
    }
    double lo_x = 9999.9, hi_x = -9999.9, lo_y = 9999.9, hi_y = -9999.9;
    widen_box_by_block(0, &lo_x, &hi_x, &lo_y, &hi_y);
    EXPECT_EQ(lo_x, 1.0);
    EXPECT_EQ(hi_x, 3.0);
    EXPECT_EQ(lo_y, -2.0);
    EXPECT_EQ(hi_y, 4.0);
}

}  // namespace
