// The block pages of the checklist report: which blocks get a page and in
// what order, the rows reserved per shape, the vertex rows of a polygon, the
// cell-width rows and dashes of a caisson, the forms of the L-shaped block
// variants and the facing of a catalogue block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "inputlist/chklist.h"
#include "section_capture.h"

namespace {

long count_of(const std::vector<std::string> &lines, const std::string &line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Slot j takes part at check point a.
void relate(int slot) {
    check_point_count = 1;
    check_points[0].related_blocks[slot] = 1;
}

TEST(BlockPages, LetterOrderAndBlocksWithoutAPoint) {
    clear_checklist_inputs();
    check_point_count = 2;
    // Slot 0 is C, slot 1 is A, slot 2 is B but takes part nowhere, slot 3 is
    // empty though related.
    const int order[4] = {2, 0, 1, 3};
    for (int j = 0; j < 4; j++) {
        block_table[j].shape = j == 3 ? -1 : 1;
        block_order[j] = order[j];
        snprintf(block_table[j].name, sizeof block_table[j].name, "SLOT%d", j);
    }
    check_points[1].related_blocks[0] = 1;
    check_points[1].related_blocks[1] = 1;
    check_points[1].related_blocks[3] = 1;
    check_points[1].related_blocks[2] = 2;  // only 1 relates a block
    std::vector<std::string> l = capture_block_pages();
    std::vector<std::string> titles;
    for (const std::string &s : l) {
        if (s.find("ブロック 《") != std::string::npos) titles.push_back(s);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"02     Aブロック 《SLOT1》", "02     Cブロック 《SLOT0》"}));
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "$R  7");
    EXPECT_EQ(l[1], "$0  3行.PFM");
    EXPECT_EQ(l.back(), "$E");
    // Nothing related at all: the end line alone.
    clear_checklist_inputs();
    block_table[0].shape = 0;
    EXPECT_EQ(capture_block_pages(), (std::vector<std::string>{"$E"}));
}

TEST(BlockPages, PolygonOfSevenVertices) {
    clear_checklist_inputs();
    relate(0);
    BlockRec &b = block_table[0];
    b.shape = 0;
    b.poly.n = 7;
    for (int k = 0; k < 7; k++) {
        b.poly.vx[k] = k;
        b.poly.vy[k] = -k;
    }
    std::vector<std::string> l = capture_block_pages();
    // ceil(7 / 3) = 3 vertex rows + 6 = 9, right-aligned in two columns.
    EXPECT_EQ(l[0], "$R   9");
    EXPECT_EQ(count_of(l, "$0  VOK_IB01.PFM"), 3);
    std::vector<std::string> last(l.end() - 10, l.end());
    EXPECT_EQ(last, (std::vector<std::string>{"00   7", "01     6.000", "02    -6.000", "03  -", "04  -----", "05  -----",
                                              "06  -", "07  -----", "08  -----", "$E"}));
}

TEST(BlockPages, CaissonCellsAndDashes) {
    clear_checklist_inputs();
    relate(0);
    BlockRec &b = block_table[0];
    b.shape = 2;
    b.subtype = 1;
    CaissonBody &c = b.caisson;
    c.cells_across = 3;
    c.cells_along = 5;
    c.layer_count = 2;
    c.wb[0] = 15.0;
    c.wb[2] = 0.00005;  // below 0.0001: no such dimension
    c.ws[0] = 0.00005;  // field 22 prints whatever it holds
    for (int k = 0; k < 8; k++) {
        c.cell_w_across[k] = 3.0 + k;
        c.cell_w_along[k] = 4.0 + k;
    }
    strcpy(c.layer_name[0], "SAND");
    std::vector<std::string> l = capture_block_pages();
    // max(3, 5) = 5 cell rows + 2 layers + 13 = 20.
    EXPECT_EQ(l[0], "$R  20");
    EXPECT_EQ(l[4], "02  水平形状、両側");
    EXPECT_TRUE(count_of(l, "05  15.000") == 1);
    EXPECT_EQ(count_of(l, "06  ------"), 1);
    EXPECT_EQ(count_of(l, "22   0.000"), 1);
    EXPECT_EQ(count_of(l, "16    3"), 1);
    EXPECT_EQ(count_of(l, "$0  VOK_IB06.PFM"), 5);
    EXPECT_EQ(count_of(l, "00  室寸法   3.000"), 1);
    EXPECT_EQ(count_of(l, "01  室寸法   4.000"), 1);
    EXPECT_EQ(count_of(l, "00           5.000"), 1);   // across row 2
    EXPECT_EQ(count_of(l, "00          ------"), 2);   // across rows 3 and 4
    EXPECT_EQ(count_of(l, "01           8.000"), 1);   // along row 4
    EXPECT_EQ(count_of(l, "00     中詰め材"), 1);
    EXPECT_EQ(count_of(l, "$0  VOK_IB08.PFM"), 2);
    EXPECT_EQ(count_of(l, "01  SAND            "), 1);
}

TEST(BlockPages, LShapedBlockVariants) {
    struct Case {
        int subtype;
        const char *reserve, *variant;
        long forms10;
        const char *second_form_first_field;
    } cases[] = {
        {1, "$R  13", "02  フーチング水平", 2, "01  フーチング長  0.000"},
        {2, "$R  13", "02  フーチング台形", 2, "01  フーチング長  0.000"},
        {3, "$R  13", "02  前 壁 傾 斜   ", 2, "01  扶壁控除長さ  0.000"},
        {4, "$R  12", "02  フーチングなし", 1, nullptr},
    };
    for (const Case &c : cases) {
        clear_checklist_inputs();
        relate(0);
        BlockRec &b = block_table[0];
        b.shape = 5;
        b.subtype = static_cast<int16_t>(c.subtype);
        b.lblock.layer_count = 1;
        b.lblock.wb[2] = 0.6;
        std::vector<std::string> l = capture_block_pages();
        EXPECT_EQ(l[0], c.reserve) << c.subtype;
        EXPECT_EQ(l[4], c.variant) << c.subtype;
        EXPECT_EQ(count_of(l, "$0  VOK_IB10.PFM"), c.forms10) << c.subtype;
        if (c.subtype == 2) {
            EXPECT_EQ(count_of(l, "01  前壁水平長さ  0.600"), 1);
        } else {
            EXPECT_EQ(count_of(l, "01  扶壁頂長      0.600"), 1) << c.subtype;
        }
        if (c.second_form_first_field != nullptr) {
            EXPECT_EQ(count_of(l, c.second_form_first_field), 1) << c.subtype;
        }
        EXPECT_EQ(count_of(l, "00     裏込め材"), 1) << c.subtype;
    }
}

TEST(BlockPages, GivenWeightAndCatalogueBlocks) {
    clear_checklist_inputs();
    check_point_count = 1;
    check_points[0].related_blocks[0] = 1;
    check_points[0].related_blocks[1] = 1;
    block_order[1] = 1;
    BlockRec &g = block_table[0];
    g.shape = 4;
    g.given.w_total = 1234.5;
    g.given.coef = 0.5;
    BlockRec &c = block_table[1];
    c.shape = 8;
    c.x0 = 2.0;
    c.gx = 3.5;
    c.catalog.facing = 1;
    std::vector<std::string> l = capture_block_pages();
    EXPECT_EQ(l[0], "$R  9");
    EXPECT_EQ(count_of(l, "02   1234.500"), 1);
    EXPECT_EQ(count_of(l, "07  0.50"), 1);
    EXPECT_EQ(count_of(l, "$R  8"), 1);
    EXPECT_EQ(count_of(l, "08     1.500"), 1);  // centroid from the origin: 3.5 - 2.0
    EXPECT_EQ(count_of(l, "14  右向き"), 1);
    c.catalog.facing = 0;
    EXPECT_EQ(count_of(capture_block_pages(), "14  左向き"), 1);
}

}  // namespace
