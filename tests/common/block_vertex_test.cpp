// Vertex access of every block shape and the wall bottom.
#include <gtest/gtest.h>

#include <vector>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"

namespace {

class BlockVertex : public ::testing::Test {
protected:
    void SetUp() override {
        for (BlockRec &b : block_table) b = BlockRec{};
        for (CheckPoint &p : check_points) p = CheckPoint{};
        check_point_count = 0;
    }
};

struct Vertex {
    double x, y;
};

std::vector<Vertex> vertices_of(int slot) {
    int first = -1, end = -1;
    EXPECT_EQ(blk_vertex_range(slot, &first, &end), 0);
    std::vector<Vertex> v;
    for (int k = first; k < end; k++) {
        Vertex p{-1, -1};
        EXPECT_EQ(blk_vertex(slot, k, &p.x, &p.y), 0);
        v.push_back(p);
    }
    return v;
}

TEST_F(BlockVertex, RangeAndVerticesOfEveryShape) {
    // Polygon with origin (5, -8): vertices relative to it.
    block_table[0].shape = 0;
    block_table[0].x0 = 5.0;
    block_table[0].y0 = -8.0;
    block_table[0].poly.n = 3;
    double px[3] = {0.0, 0.0, 2.5}, py[3] = {0.0, 4.0, 4.0};
    for (int k = 0; k < 3; k++) {
        block_table[0].poly.vx[k] = px[k];
        block_table[0].poly.vy[k] = py[k];
    }
    // Rectangle: width and height in entry 0, absolute corners in 10..13.
    block_table[1].shape = 1;
    block_table[1].x0 = 100.0;  // not added: the corners are absolute
    block_table[1].poly.n = 0;
    block_table[1].poly.vx[0] = 3.0;
    block_table[1].poly.vy[0] = 2.0;
    double rx[4] = {1, 1, 4, 4}, ry[4] = {-6, -4, -4, -6};
    for (int k = 0; k < 4; k++) {
        block_table[1].poly.vx[10 + k] = rx[k];
        block_table[1].poly.vy[10 + k] = ry[k];
    }
    // Caisson: a single-precision 2.3 is 2.2999999523..., read back as 2.3.
    block_table[2].shape = 2;
    block_table[2].caisson.outline_n = 2;
    block_table[2].caisson.ox[0] = 2.3f;
    block_table[2].caisson.oy[0] = -12.7f;
    block_table[2].caisson.ox[1] = 18.05f;
    block_table[2].caisson.oy[1] = 2.3f;
    block_table[2].caisson.ox[2] = 99.0f;  // past outline_n: the cell points
    // L-shaped block: its double outline is returned unrounded.
    block_table[5].shape = 5;
    block_table[5].lblock.outline_n = 1;
    block_table[5].lblock.ox[0] = 1.0000004;
    block_table[5].lblock.oy[0] = -3.0000004;
    // Given-weight and catalogue blocks: four absolute corners.
    block_table[4].shape = 4;
    block_table[8].shape = 8;
    for (int k = 0; k < 4; k++) {
        block_table[4].given.vx[k] = k + 0.5;
        block_table[4].given.vy[k] = -k;
        block_table[8].catalog.vx[k] = 10 + k;
        block_table[8].catalog.vy[k] = -10 - k;
    }

    std::vector<Vertex> poly = vertices_of(0);
    ASSERT_EQ(poly.size(), 3u);
    EXPECT_EQ(poly[0].x, 5.0);
    EXPECT_EQ(poly[0].y, -8.0);
    EXPECT_EQ(poly[2].x, 7.5);   // 5 + 2.5
    EXPECT_EQ(poly[2].y, -4.0);  // -8 + 4

    int first, end;
    blk_vertex_range(1, &first, &end);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(end, 14);
    std::vector<Vertex> rect = vertices_of(1);
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_EQ(rect[0].x, 1.0);
    EXPECT_EQ(rect[3].y, -6.0);

    std::vector<Vertex> caisson = vertices_of(2);
    ASSERT_EQ(caisson.size(), 2u);
    EXPECT_NE(static_cast<double>(block_table[2].caisson.ox[0]), 2.3);
    EXPECT_DOUBLE_EQ(caisson[0].x, 2.3);
    EXPECT_DOUBLE_EQ(caisson[0].y, -12.7);
    EXPECT_DOUBLE_EQ(caisson[1].x, 18.05);
    EXPECT_DOUBLE_EQ(caisson[1].y, 2.3);

    std::vector<Vertex> lblock = vertices_of(5);
    ASSERT_EQ(lblock.size(), 1u);
    EXPECT_EQ(lblock[0].x, 1.0000004);
    EXPECT_EQ(lblock[0].y, -3.0000004);

    std::vector<Vertex> given = vertices_of(4);
    ASSERT_EQ(given.size(), 4u);
    EXPECT_EQ(given[1].x, 1.5);
    EXPECT_EQ(given[3].y, -3.0);
    std::vector<Vertex> cat = vertices_of(8);
    ASSERT_EQ(cat.size(), 4u);
    EXPECT_EQ(cat[2].x, 12.0);
    EXPECT_EQ(cat[2].y, -12.0);
}

TEST_F(BlockVertex, SlotsWithoutOutlineGiveAnEmptyRange) {
    // An empty slot, the codes that name no shape, and a polygon of no vertex
    // (what the reader leaves for a section of such a code).
    block_table[0].shape = -1;
    block_table[0].poly.n = 5;
    block_table[1].shape = 6;
    block_table[2].shape = 7;
    block_table[3].shape = 9;
    block_table[4].shape = 0;
    for (int slot = 0; slot < 5; slot++) {
        int first = -1, end = -1;
        blk_vertex_range(slot, &first, &end);
        EXPECT_EQ(end - first, 0) << slot;
        EXPECT_TRUE(vertices_of(slot).empty()) << slot;
    }
}

// Blocks: slot 0 bottom at -10, slot 1 deeper at -20, slot 2 at -15.
void set_three_polygons(void) {
    double bottoms[3] = {-10.0, -20.0, -15.0};
    for (int slot = 0; slot < 3; slot++) {
        BlockRec &b = block_table[slot];
        b.shape = 0;
        b.y0 = bottoms[slot];
        b.poly.n = 4;
        double vx[4] = {0, 0, 2, 2}, vy[4] = {0, 3, 3, 0};
        for (int k = 0; k < 4; k++) {
            b.poly.vx[k] = vx[k];
            b.poly.vy[k] = vy[k];
        }
    }
}

TEST_F(BlockVertex, WallBottomIsTheLowestVertexOfTheRelatedBlocks) {
    set_three_polygons();
    check_point_count = 2;
    check_points[0].related_blocks[0] = 1;
    check_points[1].related_blocks[2] = 1;
    check_points[2].related_blocks[1] = 1;  // point 2 is not in use
    EXPECT_EQ(calc_wall_bottom(), 0);
    EXPECT_EQ(wall_bottom_y, -15.0);  // slot 1 at -20 takes part nowhere
}

TEST_F(BlockVertex, WallBottomWithoutRelatedBlock) {
    set_three_polygons();
    check_point_count = 3;
    check_points[0].related_blocks[1] = 2;  // only 1 relates a block
    block_table[2].shape = -1;               // an empty slot never takes part
    check_points[1].related_blocks[2] = 1;
    calc_wall_bottom();
    EXPECT_EQ(wall_bottom_y, 999.999);
}

TEST_F(BlockVertex, CheckPointCountAboveTheTableReadsOnlyTheFifteenRecords) {
    set_three_polygons();
    check_point_count = 99;
    check_points[14].related_blocks[1] = 1;
    calc_wall_bottom();
    EXPECT_EQ(wall_bottom_y, -20.0);
    check_point_count = -3;
    calc_wall_bottom();
    EXPECT_EQ(wall_bottom_y, 999.999);
}

}  // namespace
