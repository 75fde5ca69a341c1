// The block file reader: every shape's section read into its fields, the
// one-line section of a code that names no shape, the catalogue, the reading
// rules, the stop on a count that would index past its table, and the stops
// on counterforts an L-shaped block cannot hold, in every engine that reads
// the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/wall_input.h"

namespace {

// A file built line by line, with named places so that a test can change one
// line of an otherwise valid file.
struct FileLines {
    std::vector<std::string> v;
    std::map<std::string, size_t> at;
    void add(const std::string &s) { v.push_back(s); }
    void mark(const std::string &name) { at[name] = v.size(); }
    std::string &operator[](const std::string &name) { return v.at(at.at(name)); }
    std::string text(const char *eol) const { return lines_text(v, eol); }
};

std::string join(const std::vector<double> &values) {
    std::string s;
    for (size_t i = 0; i < values.size(); i++) s += (i > 0 ? "," : "") + number_text(values[i]);
    return s;
}

// count values of f(k), ten a line, the last line holding the rest.
void add_table(FileLines &f, int count, const std::function<double(int)> &value) {
    for (int i = 0; i < count; i += 10) {
        std::vector<double> row;
        for (int k = i; k < count && k < i + 10; k++) row.push_back(value(k));
        f.add(join(row));
    }
}

// Distinct values per slot and index, all exact in binary (also as floats), so
// a line read one place off shows at once.
double vx_of(int slot, int k) { return slot * 1000 + k + 0.5; }
double vy_of(int slot, int k) { return slot * 1000 + 500 + k + 0.25; }
double spare_of(int slot, int k) { return slot * 1000 + k + 0.125; }

// The outer outline of the caissons, cellular and L-shaped blocks, which must
// be the block its dimensions give (add_cellular_head): four corners, then
// points inside it, distinct per slot and index and exact in binary. A
// caisson or cellular block without footing (subtypes 12, 13) is its body
// 18.5 m wide and 15.5 m high from the origin (x0, y0) = (slot + 0.5,
// -slot - 0.25). The L-shaped block (subtype 15) counts its toe: its base is
// 18.5 + 1.125 = 19.625 m wide, and its front wall's top front corner stands
// the toe's 1.125 m from the origin.
double ox_of(int slot, int k) {
    const double x0 = slot + 0.5;
    const double front = slot == 5 ? 1.125 : 0.0, width = slot == 5 ? 19.625 : 18.5;
    const double corners[4] = {x0, x0 + front, x0 + width, x0 + width};
    return k < 4 ? corners[k] : x0 + 2 + k / 256.0;
}
double oy_of(int slot, int k) {
    const double y0 = -slot - 0.25;
    const double corners[4] = {y0, y0 + 15.5, y0 + 15.5, y0};
    return k < 4 ? corners[k] : y0 + 1 + k / 256.0;
}

// Lines 1 to 10 of a listed shape: the type line and the common head.
void add_head(FileLines &f, int slot, int code) {
    f.mark("slot" + std::to_string(slot) + ".type");
    f.add(std::to_string(code));
    f.add(std::to_string(10 + slot));  // subtype
    f.add(std::to_string(20 + slot));  // spare_kind
    f.mark("slot" + std::to_string(slot) + ".name");
    f.add("BLOCK-" + std::to_string(slot));
    f.add(number_text(slot + 0.5));     // x0
    f.add(number_text(-slot - 0.25));   // y0
    f.add(number_text(slot + 7.5));     // solid_volume
    f.mark("slot" + std::to_string(slot) + ".gammas");
    f.add(join({18 + slot * 0.25, 10 + slot * 0.25, 20 + slot * 0.25, 1, 2, 3}));
    f.add(join({slot + 1.5, slot + 2.5}));    // label_x, label_y
    f.add(join({slot + 3.25, slot + 4.75}));  // gx, gy
}

void add_polygon(FileLines &f, int slot, int code, int n) {
    std::string s = "slot" + std::to_string(slot);
    add_head(f, slot, code);
    f.mark(s + ".n");
    f.add(std::to_string(n));
    f.mark(s + ".spare_n");
    f.add("65541");  // a 16-bit field keeps the low 16 bits: 5
    add_table(f, 118, [slot](int k) { return vx_of(slot, k); });
    add_table(f, 118, [slot](int k) { return vy_of(slot, k); });
    f.add("7,-1,9");
}

// Lines 11 to 32 of caissons, cellular and L-shaped blocks. Walls and cells
// add up to the body: across 2 x 1.5 + 2 x 1.125 + 4.5 + 4.25 + 4.5 = 18.5 m;
// along, for a caisson, 2 x 0.5 + 0.25 + 14 + 4.75 = 20 m (an L-shaped
// block's clear distances are those of its counterforts).
void add_cellular_head(FileLines &f, int slot, const std::vector<double> &along) {
    std::string s = "slot" + std::to_string(slot);
    f.mark(s + ".cells_across");
    f.add("3");
    f.mark(s + ".cells_along");
    f.add("2");
    f.add(join({15.5, 1.5, 0.5, 0.25}));  // wh
    f.add(join({18.5, 0.5, 1.5, 1.125})); // wb
    f.mark(s + ".wl");
    f.add(join({20, 0.5, 0.25, 0}));      // wl
    f.add(join({0.25, 0.5, 0.75, 0}));    // ws
    f.mark(s + ".cell_w_across");
    f.add(join({4.5, 4.25, 4.5, 0, 0, 0, 0, 0}));
    f.mark(s + ".cell_w_along");
    f.add(join(along));
    f.mark(s + ".layer_count");
    f.add("2");
    f.add("SAND");
    f.add("RUBBLE");
    for (int i = 2; i < 8; i++) f.add("");
    f.add(join({12.5, 3, 0, 0, 0, 0, 0, 8.5}));    // layer_t
    f.add(join({20, 21, 0, 0, 0, 0, 0, 8.25}));    // layer_gamma_sat
    f.add(join({18, 19, 0, 0, 0, 0, 0, 8.125}));   // layer_gamma
    f.add(join({10, 11, 0, 0, 0, 0, 0, 8.0625}));  // layer_gamma_sub
    f.mark(s + ".outline_n");
    f.add("6");
}

void add_caisson(FileLines &f, int slot, int code) {
    add_head(f, slot, code);
    add_cellular_head(f, slot, {14, 4.75, 1.5, 0, 0, 0, 0, 0});
    add_table(f, 148, [slot](int k) { return ox_of(slot, k); });
    add_table(f, 148, [slot](int k) { return oy_of(slot, k); });
    f.mark("slot" + std::to_string(slot) + ".point_total");
    f.add("42");
}

void add_lblock(FileLines &f, int slot) {
    add_head(f, slot, 5);
    add_cellular_head(f, slot, {4.75, 4.75, 1.5, 0, 0, 0, 0, 0});
    add_table(f, 74, [slot](int k) { return ox_of(slot, k); });
    add_table(f, 74, [slot](int k) { return oy_of(slot, k); });
    f.add("77");
}

// Lines 11 to 17 of given-weight and catalogue blocks.
void add_given_head(FileLines &f) {
    f.add("250.5");  // w_total
    f.add("3.5");    // b
    f.add("2.5");    // h
    f.add("1.5");    // l
    f.add(join({1, 4.5, 4.5, 1}));
    f.add(join({-2, -2, 0.5, 0.5}));
    f.add("0.875");  // coef
}

void add_given_weight(FileLines &f, int slot) {
    add_head(f, slot, 4);
    add_given_head(f);
    add_table(f, 220, [slot](int k) { return spare_of(slot, k); });
    f.add(join({1.5, 2.5, 3.5}));
    f.add("1,2,3,4,5");
}

void add_catalog_block(FileLines &f, int slot) {
    add_head(f, slot, 8);
    add_given_head(f);
    f.mark("slot" + std::to_string(slot) + ".catalog_index");
    f.add("1");
    f.add("1");  // facing: right
    add_table(f, 220, [slot](int k) { return spare_of(slot, k); });
    f.add(join({1.5, 2.5, 3.5}));
    f.add("4,5,6");
}

// The full file: one block of every shape, a code that names no shape in
// slot 6, empty slots 8 to 18, another unnamed code in slot 19, the order line
// and a catalogue of two shapes. Without the catalogue block slot 7 holds
// one more unnamed code.
FileLines full_block_file(bool with_catalog_block = true) {
    FileLines f;
    f.add("0");
    f.add("0");
    add_polygon(f, 0, 0, 5);
    add_polygon(f, 1, 1, 0);
    add_caisson(f, 2, 2);
    add_caisson(f, 3, 3);
    add_given_weight(f, 4);
    add_lblock(f, 5);
    f.mark("slot6.type");
    f.add("6");
    if (with_catalog_block) {
        add_catalog_block(f, 7);
    } else {
        f.add("7");
    }
    for (int slot = 8; slot < 19; slot++) add_polygon(f, slot, -1, 0);
    f.mark("slot19.type");
    f.add("9");
    f.mark("order");
    f.add("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19");
    f.mark("catalog_count");
    f.add("2");
    // Catalogue shape 0: a triangle of three points.
    f.add("CAT-A");
    f.add("SECOND LINE");
    f.add(join({2.5, 1.5, 1.0, 3.75, 1.25, 0.75}));  // b, h, l, v, xg, yg
    f.mark("cat0.level_count");
    f.add("2");
    f.add(join({0.5, 9, 1.25}));
    f.add(join({1.5, 9, 3.75}));
    f.mark("cat0.point_count");
    f.add("3");
    f.add(join({0, 0}));
    f.add(join({2.5, 0}));
    f.add(join({1.25, 1.5}));
    f.mark("cat0.segment_count");
    f.add("3");
    f.mark("cat0.segment1");
    f.add("1,2");
    f.add("2,3");
    f.mark("cat0.segment3");
    f.add("3,1");
    // Catalogue shape 1: a name longer than its field, no tables.
    f.add(std::string(70, 'N'));
    f.add("");
    f.add(join({1, 2, 3, 4, 5, 6}));
    f.add("0");
    f.add("0");
    f.add("0");
    f.add("trailing text that the reader never reads");
    return f;
}

class BlockFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        for (BlockRec &b : block_table) b = BlockRec{};
        for (int &o : block_order) o = 0;
        catalog_count = 0;
        for (CatalogShape &s : catalog_shapes) s = CatalogShape{};
    }
};

void expect_head(int slot, int code) {
    const BlockRec &b = block_table[slot];
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(b.shape, code);
    EXPECT_EQ(b.subtype, 10 + slot);
    EXPECT_EQ(b.spare_kind, 20 + slot);
    EXPECT_STREQ(b.name, ("BLOCK-" + std::to_string(slot)).c_str());
    EXPECT_EQ(b.x0, slot + 0.5);
    EXPECT_EQ(b.y0, -slot - 0.25);
    EXPECT_EQ(b.solid_volume, slot + 7.5);
    EXPECT_EQ(b.gamma, 18 + slot * 0.25);
    EXPECT_EQ(b.gamma_sub, 10 + slot * 0.25);
    EXPECT_EQ(b.gamma_sat, 20 + slot * 0.25);
    EXPECT_EQ(b.spare_gamma[0], 1);
    EXPECT_EQ(b.spare_gamma[2], 3);
    EXPECT_EQ(b.label_x, slot + 1.5);
    EXPECT_EQ(b.label_y, slot + 2.5);
    EXPECT_EQ(b.gx, slot + 3.25);
    EXPECT_EQ(b.gy, slot + 4.75);
}

void expect_cellular_head(const CellularHead &c) {
    EXPECT_EQ(c.cells_across, 3);
    EXPECT_EQ(c.cells_along, 2);
    EXPECT_EQ(c.wh[0], 15.5);
    EXPECT_EQ(c.wh[3], 0.25);
    EXPECT_EQ(c.wb[2], 1.5);
    EXPECT_EQ(c.wl[0], 20);
    EXPECT_EQ(c.ws[2], 0.75);
    EXPECT_EQ(c.cell_w_across[1], 4.25);
    EXPECT_EQ(c.cell_w_along[1], 4.75);
    EXPECT_EQ(c.layer_count, 2);
    EXPECT_STREQ(c.layer_name[0], "SAND");
    EXPECT_STREQ(c.layer_name[1], "RUBBLE");
    EXPECT_STREQ(c.layer_name[7], "");
    EXPECT_EQ(c.layer_t[0], 12.5);
    EXPECT_EQ(c.layer_t[7], 8.5);
    EXPECT_EQ(c.layer_gamma_sat[1], 21);
    EXPECT_EQ(c.layer_gamma_sat[7], 8.25);
    EXPECT_EQ(c.layer_gamma[7], 8.125);
    EXPECT_EQ(c.layer_gamma_sub[7], 8.0625);
    EXPECT_EQ(c.outline_n, 6);
}

void expect_zero_slot(int slot) {
    const BlockRec &b = block_table[slot];
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(b.shape, 0);
    EXPECT_EQ(b.subtype, 0);
    EXPECT_STREQ(b.name, "");
    EXPECT_EQ(b.x0, 0.0);
    EXPECT_EQ(b.poly.n, 0);
    EXPECT_EQ(b.poly.vx[0], 0.0);
}

TEST_F(BlockFile, FullFileFillsEveryShapeWithLfAndCrLf) {
    for (const char *eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
        SetUp();
        write_bytes("vokblk.cal", full_block_file().text(eol));
        EXPECT_EQ(read_blk_cal(), 0);

        // Polygon: all 118 entries of both lists are stored, also past n.
        expect_head(0, 0);
        EXPECT_EQ(block_table[0].poly.n, 5);
        EXPECT_EQ(block_table[0].poly.spare_n, 5);  // 65541 = 2^16 + 5
        for (int k = 0; k < 118; k++) {
            ASSERT_EQ(block_table[0].poly.vx[k], vx_of(0, k)) << k;
            ASSERT_EQ(block_table[0].poly.vy[k], vy_of(0, k)) << k;
        }
        EXPECT_EQ(block_table[0].poly.spare_tail[0], 7);
        EXPECT_EQ(block_table[0].poly.spare_tail[1], -1);
        EXPECT_EQ(block_table[0].poly.spare_tail[2], 9);

        // Rectangle: same body; width, height and the corners at 10..13.
        expect_head(1, 1);
        EXPECT_EQ(block_table[1].poly.vx[0], 1000.5);
        EXPECT_EQ(block_table[1].poly.vy[13], 1513.25);
        EXPECT_EQ(block_table[1].poly.vy[117], 1617.25);

        // Caisson and cellular block: single-precision outline lists.
        for (int slot : {2, 3}) {
            expect_head(slot, slot);
            const CaissonBody &c = block_table[slot].caisson;
            expect_cellular_head(c);
            for (int k = 0; k < 148; k++) {
                ASSERT_EQ(c.ox[k], static_cast<float>(ox_of(slot, k))) << k;
                ASSERT_EQ(c.oy[k], static_cast<float>(oy_of(slot, k))) << k;
            }
            EXPECT_EQ(c.point_total, 42);
        }

        // Given-weight block.
        expect_head(4, 4);
        const GivenWeightBody &g = block_table[4].given;
        EXPECT_EQ(g.w_total, 250.5);
        EXPECT_EQ(g.b, 3.5);
        EXPECT_EQ(g.h, 2.5);
        EXPECT_EQ(g.l, 1.5);
        EXPECT_EQ(g.vx[1], 4.5);
        EXPECT_EQ(g.vy[2], 0.5);
        EXPECT_EQ(g.coef, 0.875);
        EXPECT_EQ(g.spare_table[0], spare_of(4, 0));
        EXPECT_EQ(g.spare_table[219], spare_of(4, 219));
        EXPECT_EQ(g.spare_tail[2], 3.5);
        EXPECT_EQ(g.spare_tail16[4], 5);

        // L-shaped block: double-precision outline of 74 points.
        expect_head(5, 5);
        const LBlockBody &l = block_table[5].lblock;
        expect_cellular_head(l);
        for (int k = 0; k < 74; k++) {
            ASSERT_EQ(l.ox[k], ox_of(5, k)) << k;
            ASSERT_EQ(l.oy[k], oy_of(5, k)) << k;
        }
        EXPECT_EQ(l.spare_count, 77);

        // Code 6 is a section of one line and stores nothing.
        expect_zero_slot(6);

        // Catalogue block.
        expect_head(7, 8);
        const CatalogBlockBody &cb = block_table[7].catalog;
        EXPECT_EQ(cb.w_total, 250.5);
        EXPECT_EQ(cb.vx[3], 1.0);
        EXPECT_EQ(cb.coef, 0.875);
        EXPECT_EQ(cb.catalog_index, 1);
        EXPECT_EQ(cb.facing, 1);
        EXPECT_EQ(cb.spare_table[219], spare_of(7, 219));
        EXPECT_EQ(cb.spare_tail[0], 1.5);
        EXPECT_EQ(cb.spare_tail16[2], 6);

        // Empty slots keep -1 with whatever their 37 lines hold.
        for (int slot = 8; slot < 19; slot++) {
            expect_head(slot, -1);
            EXPECT_EQ(block_table[slot].poly.vx[117], vx_of(slot, 117));
        }
        expect_zero_slot(19);

        for (int i = 0; i < 20; i++) EXPECT_EQ(block_order[i], i);

        // Catalogue: file order b, h, l, v, xg, yg; points and segments from 1.
        EXPECT_EQ(catalog_count, 2);
        const CatalogShape &s = catalog_shapes[0];
        EXPECT_STREQ(s.name, "CAT-A");
        EXPECT_STREQ(s.name2, "SECOND LINE");
        EXPECT_EQ(s.b, 2.5);
        EXPECT_EQ(s.h, 1.5);
        EXPECT_EQ(s.l, 1.0);
        EXPECT_EQ(s.v, 3.75);
        EXPECT_EQ(s.xg, 1.25);
        EXPECT_EQ(s.yg, 0.75);
        EXPECT_EQ(s.level_count, 2);
        EXPECT_EQ(s.level_h[1], 1.5);
        EXPECT_EQ(s.level_col2[1], 9);
        EXPECT_EQ(s.level_vol[1], 3.75);
        EXPECT_EQ(s.point_count, 3);
        EXPECT_EQ(s.px[0], 0.0);
        EXPECT_EQ(s.px[2], 2.5);
        EXPECT_EQ(s.py[3], 1.5);
        EXPECT_EQ(s.segment_count, 3);
        EXPECT_EQ(s.seg_from[1], 1);
        EXPECT_EQ(s.seg_to[1], 2);
        EXPECT_EQ(s.seg_from[3], 3);
        EXPECT_EQ(s.seg_to[3], 1);
        EXPECT_EQ(std::string(catalog_shapes[1].name), std::string(63, 'N'));
        EXPECT_EQ(catalog_shapes[1].yg, 6);
    }
}

TEST_F(BlockFile, LinesEndingEarlyKeepTheRestOfTheirFields) {
    FileLines f = full_block_file();
    f["slot0.gammas"] = "22.5,";               // ends after the first value
    f["slot2.cells_along"] = "";               // an empty line keeps 0
    f["slot4.gammas"] = " 1.5 ,2.5";           // a blank before the comma: both read
    f["slot0.spare_n"] = "-1";
    write_bytes("vokblk.cal", f.text("\r\n"));
    read_blk_cal();
    EXPECT_EQ(block_table[0].gamma, 22.5);
    EXPECT_EQ(block_table[0].gamma_sub, 0.0);
    EXPECT_EQ(block_table[0].gamma_sat, 0.0);
    EXPECT_EQ(block_table[0].poly.spare_n, -1);
    EXPECT_EQ(block_table[2].caisson.cells_along, 0);
    EXPECT_EQ(block_table[4].gamma, 1.5);
    EXPECT_EQ(block_table[4].gamma_sub, 2.5);
    // Nothing after the changed lines moved.
    EXPECT_EQ(block_table[2].caisson.point_total, 42);
    EXPECT_EQ(catalog_shapes[0].seg_to[3], 1);
}

TEST_F(BlockFile, OverLongNameLineIsCutAndLaterLinesStayInPlace) {
    FileLines f = full_block_file();
    f["slot2.name"] = std::string(300, 'L');
    write_bytes("vokblk.cal", f.text("\n"));
    read_blk_cal();
    EXPECT_EQ(std::string(block_table[2].name), std::string(25, 'L'));
    EXPECT_EQ(block_table[2].x0, 2.5);
    EXPECT_EQ(block_table[2].caisson.point_total, 42);
}

TEST_F(BlockFile, EmptyTypeLineFollowsTheCodeBefore) {
    FileLines f = full_block_file();
    f["slot3.type"] = "";  // slot 2 was a caisson: slot 3 reads as one
    write_bytes("vokblk.cal", f.text("\n"));
    read_blk_cal();
    EXPECT_EQ(block_table[3].shape, 2);
    EXPECT_EQ(block_table[3].caisson.point_total, 42);
    EXPECT_EQ(catalog_count, 2);
}

TEST_F(BlockFile, FileEndingEarlyStopsAtTheMissingLine) {
    // Slots 0 to 2 complete, then the end: slot 3's type line is missing, and
    // the blocks, the order and the catalogue it would leave zero are not
    // taken for a smaller wall.
    FileLines f = full_block_file();
    size_t missing = f.at.at("slot3.type") + 1;
    f.v.resize(missing - 1);
    write_bytes("vokblk.cal", f.text("\n"));
    EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] ブロックファイル \\(VOKBLK\\.CAL\\) の " + std::to_string(missing) + " 行目がありません");
}

TEST_F(BlockFile, NegativeCatalogueCountReadsNoShape) {
    FileLines f = full_block_file(false);
    f["catalog_count"] = "-1";
    write_bytes("vokblk.cal", f.text("\n"));
    EXPECT_EQ(read_blk_cal(), 0);
    EXPECT_EQ(catalog_count, -1);
    EXPECT_STREQ(catalog_shapes[0].name, "");
}

TEST_F(BlockFile, CountsAtTheirLimitsAreAccepted) {
    FileLines f = full_block_file();
    f["slot0.n"] = "118";
    f["slot2.outline_n"] = "148";
    f["slot2.point_total"] = "148";
    f["slot2.cells_across"] = "8";
    // Eight cells in the 18.5 m body: 18.5 - 2 x 1.5 - 7 x 1.125 = 8 x 0.953125.
    f["slot2.cell_w_across"] = "0.953125,0.953125,0.953125,0.953125,0.953125,0.953125,0.953125,0.953125";
    f["slot2.layer_count"] = "8";
    f["slot5.outline_n"] = "74";
    f["slot0.spare_n"] = "-5";  // spare counts index nothing
    f["slot1.n"] = "500";       // a rectangle does not walk n
    f["slot7.catalog_index"] = "0";
    write_bytes("vokblk.cal", f.text("\n"));
    EXPECT_EQ(read_blk_cal(), 0);
    EXPECT_EQ(block_table[0].poly.n, 118);
    EXPECT_EQ(block_table[2].caisson.outline_n, 148);
    EXPECT_EQ(block_table[5].lblock.outline_n, 74);
}

// One count or index out of its table: the run stops with a message that names
// the file and the item, before a row is stored past the table.
struct BadCount {
    const char *place;
    const char *value;
    const char *message;
};

TEST_F(BlockFile, CountBeyondItsTableStopsTheRun) {
    const BadCount cases[] = {
        {"slot0.n", "119", "ブロック1 の頂点数 = 119"},
        {"slot0.n", "-1", "ブロック1 の頂点数 = -1"},
        {"slot2.outline_n", "149", "ブロック3 の外形点数 = 149"},
        {"slot3.outline_n", "-2", "ブロック4 の外形点数 = -2"},
        {"slot5.outline_n", "75", "ブロック6 の外形点数 = 75"},
        {"slot2.point_total", "149", "ブロック3 の外形リストの点数 = 149"},
        {"slot3.cells_across", "9", "ブロック4 の横断方向の隔室数 = 9"},
        {"slot5.cells_across", "9", "ブロック6 の扶壁数 = 9"},
        {"slot2.cells_along", "-1", "ブロック3 の法線方向の隔室数 = -1"},
        {"slot3.layer_count", "9", "ブロック4 の中詰め材の層数 = 9"},
        {"slot5.layer_count", "9", "ブロック6 の裏込め材の層数 = 9"},
        {"catalog_count", "21", "登録形状数 = 21"},
        {"cat0.level_count", "51", "登録形状1 の高さ表の行数 = 51"},
        {"cat0.level_count", "-1", "登録形状1 の高さ表の行数 = -1"},
        {"cat0.point_count", "100", "登録形状1 の外形点数 = 100"},
        {"cat0.segment_count", "100", "登録形状1 の線分数 = 100"},
        {"cat0.segment1", "0,2", "登録形状1 の線分1 の始点番号 = 0"},
        {"cat0.segment3", "3,4", "登録形状1 の線分3 の終点番号 = 4"},
        {"slot7.catalog_index", "2", "ブロック8 の登録形状番号"},
        {"slot7.catalog_index", "-1", "ブロック8 の登録形状番号"},
        // The caisson of slot 2 placed past the twenty positions, or before them.
        {"order", "0,1,25,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19", "ブロック3 の計算順序 = 25"},
        {"order", "0,1,-1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19", "ブロック3 の計算順序 = -1"},
    };
    for (const BadCount &c : cases) {
        SCOPED_TRACE(std::string(c.place) + " = " + c.value);
        FileLines f = full_block_file();
        f[c.place] = c.value;
        write_bytes("vokblk.cal", f.text("\r\n"));
        remove("mode.flg");
        EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] ブロックファイル \\(VOKBLK\\.CAL\\) の値が範囲外です。\n") + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

// The L-shaped block of slot 5 has 3 counterforts 0.5 m thick with haunches
// 0.25 m wide; its clear distances are 4.75, 4.75 and 1.5 m. Placed at them,
// the counterforts with the haunch after the last end at 4.75 + 0.5 + 4.75 +
// 0.5 + 1.5 + 0.5 + 0.25 = 12.75 m; packed haunch to haunch they take 3 x
// (0.5 + 2 x 0.25) = 3.0 m.
struct CounterfortCase {
    const char *what;
    const char *across;  // the number of counterforts
    const char *wl;
    const char *clear;
    const char *message;  // empty: the block holds them
};

void expect_counterfort_cases(const CounterfortCase *cases, size_t count) {
    for (size_t k = 0; k < count; k++) {
        const CounterfortCase &c = cases[k];
        SCOPED_TRACE(c.what);
        for (BlockRec &b : block_table) b = BlockRec{};
        FileLines f = full_block_file();
        f["slot5.cells_across"] = c.across;
        f["slot5.wl"] = c.wl;
        f["slot5.cell_w_along"] = c.clear;
        write_bytes("vokblk.cal", f.text("\r\n"));
        remove("mode.flg");
        if (c.message[0] == '\0') {
            EXPECT_EQ(read_blk_cal(), 0);
            continue;
        }
        EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                    std::string("\\[error\\] ブロックファイル \\(VOKBLK\\.CAL\\) の値が範囲外です。\n") + c.message);
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(BlockFile, CounterfortsPastTheBlockEndStopTheRun) {
    const CounterfortCase cases[] = {
        {"ending at the block's end", "3", "12.75,0.5,0.25,0", "4.75,4.75,1.5,0,0,0,0,0", ""},
        {"ending past it", "3", "12.7,0.5,0.25,0", "4.75,4.75,1.5,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の扶壁がハンチを含めて 12.750 m まで達し、ブロック長 12.700 m を超えています。"},
        // 2.0 + 0.5 + 1.5 + 0.5 + 0.25 + 0.5 + 0.25 = 5.5 m in a 4.0 m block.
        {"a 4.0 m block", "3", "4,0.5,0.25,0", "2,1.5,0.25,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の扶壁がハンチを含めて 5.500 m まで達し、ブロック長 4.000 m を超えています。"},
        // Set closer than their haunches, they still take 3.0 m.
        {"packed haunch to haunch", "3", "2.5,0.5,0.25,0", "0,0,0,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の扶壁がハンチを含めて 3.000 m まで達し、ブロック長 2.500 m を超えています。"},
    };
    expect_counterfort_cases(cases, sizeof cases / sizeof cases[0]);
}

// In the 20 m block of slot 5 the haunches are 0.25 m wide: the first clear
// distance must hold one of them (0.25 m), every later one the two of a pair
// (0.5 m), each to within 0.0001 m as at the far end.
TEST_F(BlockFile, CounterfortHaunchesBeforeTheStartOrOverANeighbourStopTheRun) {
    const CounterfortCase cases[] = {
        {"haunches meeting the start and each other", "3", "20,0.5,0.25,0", "0.25,0.5,0.5,0,0,0,0,0", ""},
        {"short by less than 0.0001 m", "3", "20,0.5,0.25,0", "0.24995,0.49995,0.5,0,0,0,0,0", ""},
        // Only the clear distances of the counterforts the block has count.
        {"two counterforts, a third distance of 0", "2", "20,0.5,0.25,0", "4.75,4.75,0,0,0,0,0,0", ""},
        {"first haunch 0.15 m before the start", "3", "20,0.5,0.25,0", "0.1,4.75,4.75,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の1番目の扶壁のハンチ幅 0.250 m が、ブロック端からの純間隔 0.100 m より広く、"
         "ハンチがブロックの始端より前に出ています。"},
        {"first counterfort at the start", "1", "20,0.5,0.25,0", "0,0,0,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の1番目の扶壁のハンチ幅 0.250 m が、ブロック端からの純間隔 0.000 m より広く"},
        {"first pair 0.4 m apart", "3", "20,0.5,0.25,0", "4.75,0.4,4.75,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の1番目と2番目の扶壁の純間隔 0.400 m が、両側のハンチ幅の和 0.500 m より狭く、"
         "ハンチが重なっています。"},
        {"last pair touching", "3", "20,0.5,0.25,0", "4.75,4.75,0,0,0,0,0,0",
         "ブロック6〈BLOCK-5〉の2番目と3番目の扶壁の純間隔 0.000 m が、両側のハンチ幅の和 0.500 m より狭く"},
    };
    expect_counterfort_cases(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(BlockFile, EveryEngineStopsOnCounterfortsTheBlockCannotHold) {
    // The L-shaped block of block-wall-lblock (slot A, a 5.0 m block; line
    // 17 its lengths, 20 its clear distances): counterforts 0.3 m thick after
    // clear distances 1.1 and 2.2 m, haunches 0.15 m.
    const struct {
        const char *what;
        int line;
        const char *text;
        const char *message;
    } layouts[] = {
        // 1.1 + 0.3 + 2.2 + 0.3 + 0.15 = 4.05 m in a block cut to 4.0 m.
        {"past the end", 17, "4.0,0.3,0.0,0.0",
         "ブロック1〈Ｌ型ブロック〉の扶壁がハンチを含めて 4.050 m まで達し、ブロック長 4.000 m を超えています。"},
        {"before the start", 20, "0.1,2.2,0.0,0.0,0.0,0.0,0.0,0.0",
         "ブロック1〈Ｌ型ブロック〉の1番目の扶壁のハンチ幅 0.150 m が、ブロック端からの純間隔 0.100 m より広く、"
         "ハンチがブロックの始端より前に出ています。"},
        {"over the neighbour's", 20, "1.1,0.2,0.0,0.0,0.0,0.0,0.0,0.0",
         "ブロック1〈Ｌ型ブロック〉の1番目と2番目の扶壁の純間隔 0.200 m が、両側のハンチ幅の和 0.300 m より狭く、"
         "ハンチが重なっています。"},
    };
    for (const char *engine : {"wallcalc", "quayplot", "blockplot", "inputlist"}) {
        for (const auto &l : layouts) {
            SCOPED_TRACE(std::string(engine) + ", counterforts " + l.what);
            copy_folder_files(std::string(EXAMPLES_DIR) + "/block-wall-lblock");
            set_input_line("vokblk.cal", l.line, l.text);
            remove("mode.flg");
            EngineRun run = run_engine(std::string(ENGINE_DIR) + "/" + engine);
            EXPECT_EQ(run.exit_code, 1) << run.messages;
            EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
            EXPECT_NE(run.messages.find(std::string("[error] ブロックファイル (VOKBLK.CAL) の値が範囲外です。\n") +
                                        l.message),
                      std::string::npos)
                << run.messages;
        }
    }
}

TEST_F(BlockFile, MissingFileStopsTheRun) {
    EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                "\\[error\\] 入力ファイル vokblk\\.cal が見つかりません（探したフォルダ: /.*）。\n"
                "初期条件設定ファイル \\(VOKBLK\\.INR\\) が見つかりません。\n"
                "インストールが正常に行われていない可能性があります。");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST_F(BlockFile, NameIsFoundIgnoringCase) {
    write_bytes("VOKBLK.CAL", full_block_file().text("\r\n"));
    EXPECT_EQ(read_blk_cal(), 0);
    EXPECT_EQ(catalog_count, 2);
}

}  // namespace

namespace {

// A place in the full file where it is cut: the file keeps the lines before
// the named line (plus offset) and ends there, so that line is the first one
// missing.
struct BlockCut {
    const char *where;
    const char *mark;
    int offset;
};

TEST_F(BlockFile, FileCutInsideAnySectionStopsNamingTheMissingLine) {
    const BlockCut cuts[] = {
        {"empty file", "slot0.type", -2},
        {"between the two spare lines", "slot0.type", -1},
        {"polygon head", "slot0.name", 0},
        {"polygon vertex lines", "slot0.n", 10},
        {"polygon spare tail", "slot1.type", -1},
        {"caisson fill layers", "slot2.layer_count", 3},
        {"caisson outline", "slot2.outline_n", 20},
        {"cellular block point total", "slot3.point_total", 0},
        {"given-weight spare table", "slot4.type", 25},
        {"L-shaped block outline", "slot5.outline_n", 9},
        {"catalogue block index", "slot7.catalog_index", 0},
        {"empty slot", "slot12.type", 30},
        {"order line", "catalog_count", -1},
        {"catalogue count", "catalog_count", 0},
        {"catalogue head line", "cat0.level_count", -1},
        {"catalogue level rows", "cat0.level_count", 2},
        {"catalogue points", "cat0.point_count", 3},
        {"catalogue segments", "cat0.segment3", 0},
        {"second catalogue shape", "cat0.segment3", 3},
    };
    const FileLines full = full_block_file();
    for (const BlockCut &c : cuts) {
        SCOPED_TRACE(c.where);
        FileLines f = full;
        size_t keep = f.at.at(c.mark) + c.offset;
        f.v.resize(keep);
        write_bytes("vokblk.cal", f.text("\r\n"));
        remove("mode.flg");
        EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] ブロックファイル \\(VOKBLK\\.CAL\\) の " + std::to_string(keep + 1) +
                        " 行目がありません（ファイルが途中で終わっています）。");
        EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    }
}

TEST_F(BlockFile, ValuesBeyondAnyWallStopNamingLineAndValue) {
    struct Bad {
        const char *where;
        const char *mark;
        int offset;
        std::string text;
        const char *message;
    };
    // The caisson's widths are its line 14 (cells_across is line 11).
    const Bad cases[] = {
        {"caisson width", "slot2.cells_across", 3, "1e308,1,1,1", "の 1 番目の値 1e\\+308 は長さ・高さ・圧力・係数として"},
        {"negative submerged unit weight", "slot0.gammas", 0, "18,-0.5,20,0,0,0",
         "の 2 番目の値 -0.5 は単位体積重量として"},
        {"given weight", "slot4.type", 10, "2e7", "の値 2e\\+07 は力・モーメントとして"},
        {"float outline", "slot2.outline_n", 1, "1e30", "の 1 番目の値 1e\\+30 は長さ"},
    };
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.where);
        FileLines f = full_block_file();
        size_t index = f.at.at(c.mark) + c.offset;
        f.v[index] = c.text;
        write_bytes("vokblk.cal", f.text("\r\n"));
        EXPECT_EXIT(read_blk_cal(), ::testing::ExitedWithCode(1),
                    "\\[error\\] ブロックファイル \\(VOKBLK\\.CAL\\) の " + std::to_string(index + 1) + " 行目" +
                        c.message);
    }
}

}  // namespace
