// Reader of the block file "vokblk.cal": the 20 block slots, each laid out by
// its shape code, the order of the blocks and the catalogue of block shapes,
// into block_table, block_order, catalog_count and catalog_shapes.
#include <climits>
#include <cstdio>

#include "common/block_agreement.h"
#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/count_check.h"
#include "common/input_lines.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

const char *block_file(void) { return sj("ブロックファイル (VOKBLK.CAL)"); }

// Lines 2 to 10, after the type line, that every listed shape begins with.
void read_block_head(FILE *f, BlockRec &b) {
    read_int16_line(f, &b.subtype, 1);
    read_int16_line(f, &b.spare_kind, 1);
    read_text_field(f, b.name, 25);
    read_double_line(f, &b.x0, 1);
    read_double_line(f, &b.y0, 1);
    read_double_line(f, &b.solid_volume, 1);
    read_values(f, "%Wf,%Wf,%Wf,%lf,%lf,%lf", &b.gamma, &b.gamma_sub, &b.gamma_sat, &b.spare_gamma[0],
                &b.spare_gamma[1], &b.spare_gamma[2]);
    read_values(f, "%lf,%lf", &b.label_x, &b.label_y);
    read_values(f, "%lf,%lf", &b.gx, &b.gy);
}

// A list of count values stored ten a line, the last line holding the rest.
void read_double_table(FILE *f, double *values, int count) {
    for (int i = 0; i < count; i += 10) read_double_line(f, values + i, count - i < 10 ? count - i : 10);
}

void read_float_table(FILE *f, float *values, int count) {
    for (int i = 0; i < count; i += 10) read_float_line(f, values + i, count - i < 10 ? count - i : 10);
}

// Shapes -1, 0 and 1: the vertex lists of a polygon, or a rectangle's size and
// corners. Only a polygon walks its vertices by n.
void read_polygon_body(FILE *f, int slot, BlockRec &b) {
    PolygonBody &p = b.poly;
    read_int16_line(f, &p.n, 1);
    if (b.shape == 0) check_input_count(p.n, 0, 118, block_file(), sj("ブロック%d の頂点数"), slot + 1);
    read_int16_line(f, &p.spare_n, 1);
    read_double_table(f, p.vx, 118);
    read_double_table(f, p.vy, 118);
    read_int16_line(f, p.spare_tail, 3);
}

// Lines 11 to 32 of caissons, cellular blocks and L-shaped blocks.
void read_cellular_head(FILE *f, int slot, int shape, CellularHead &c) {
    const bool lblock = shape == 5;
    read_int16_line(f, &c.cells_across, 1);
    check_input_count(c.cells_across, 0, 8, block_file(), lblock ? sj("ブロック%d の扶壁数") : sj("ブロック%d の横断方向の隔室数"),
                      slot + 1);
    read_int16_line(f, &c.cells_along, 1);
    check_input_count(c.cells_along, 0, 8, block_file(), sj("ブロック%d の法線方向の隔室数"), slot + 1);
    read_double_line(f, c.wh, 4);
    read_double_line(f, c.wb, 4);
    read_double_line(f, c.wl, 4);
    read_double_line(f, c.ws, 4);
    read_double_line(f, c.cell_w_across, 8);
    read_double_line(f, c.cell_w_along, 8);
    read_int16_line(f, &c.layer_count, 1);
    check_input_count(c.layer_count, 0, 8, block_file(),
                      lblock ? sj("ブロック%d の裏込め材の層数") : sj("ブロック%d の中詰め材の層数"), slot + 1);
    for (int i = 0; i < 8; i++) read_text_field(f, c.layer_name[i], 23);
    read_double_line(f, c.layer_t, 8);
    read_double_line(f, c.layer_gamma_sat, 8, 1, kUnitWeight);
    read_double_line(f, c.layer_gamma, 8, 1, kUnitWeight);
    read_double_line(f, c.layer_gamma_sub, 8, 1, kUnitWeight);
    read_int16_line(f, &c.outline_n, 1);
    // A block without an outline would have no base width, eccentricity or
    // section while its dimensions weigh it.
    check_input_count(c.outline_n, 1, lblock ? 74 : 148, block_file(), sj("ブロック%d の外形点数"), slot + 1);
}

// Shapes 2 and 3: the outline list in single precision.
void read_caisson_body(FILE *f, int slot, BlockRec &b) {
    CaissonBody &c = b.caisson;
    read_cellular_head(f, slot, b.shape, c);
    read_float_table(f, c.ox, 148);
    read_float_table(f, c.oy, 148);
    read_int_line(f, &c.point_total, 1);
    check_input_count(c.point_total, 0, 148, block_file(), sj("ブロック%d の外形リストの点数"), slot + 1);
}

// Where the counterforts of an L-shaped block end along the wall: each stands
// wl[1] thick after its clear distance (from the block's end, then from the
// counterfort before), with a haunch ws[0] wide on either side. The weight
// counts both haunches of every counterfort, so counterforts set closer than
// their haunches still take n (wl[1] + 2 ws[0]) of the length.
double counterforts_end(const CellularHead &c) {
    const int n = c.cells_across;
    if (n <= 0) return 0.0;
    double end = c.ws[0];
    for (int i = 0; i < n; i++) end += c.cell_w_along[i] + c.wl[1];
    const double packed = n * (c.wl[1] + 2.0 * c.ws[0]);
    return end > packed ? end : packed;
}

// A block whose counterforts run past its length cannot be built: its weight
// would count counterforts that are not in it, and its drawing would stand
// them outside the block.
void check_counterforts_fit(int slot, const BlockRec &b) {
    const CellularHead &c = b.lblock;
    const double end = counterforts_end(c);
    if (!(end > c.wl[0] + 0.0001)) return;
    char text[512];
    snprintf(text, sizeof text,
             sj("%s の値が範囲外です。\nブロック%d〈%s〉の扶壁がハンチを含めて %.3f m まで達し、"
                "ブロック長 %.3f m を超えています。"),
             block_file(), slot + 1, b.name, end, c.wl[0]);
    fatal_error(text);
}

// Every haunch must stand inside the block and clear of its neighbour's: the
// first clear distance holds the haunch before the first counterfort, each
// later one the two haunches between a pair. A haunch before the block's
// start, or two haunches across each other, would be drawn outside the block
// or crossing, and the chains along the counterforts would not add up to the
// length they span.
void check_counterfort_haunches(int slot, const BlockRec &b) {
    const CellularHead &c = b.lblock;
    const int n = c.cells_across;
    const double haunch = c.ws[0];
    char text[512];
    if (n > 0 && c.cell_w_along[0] < haunch - 0.0001) {
        snprintf(text, sizeof text,
                 sj("%s の値が範囲外です。\nブロック%d〈%s〉の1番目の扶壁のハンチ幅 %.3f m が、"
                    "ブロック端からの純間隔 %.3f m より広く、ハンチがブロックの始端より前に出ています。"),
                 block_file(), slot + 1, b.name, haunch, c.cell_w_along[0]);
        fatal_error(text);
    }
    for (int i = 1; i < n; i++) {
        if (!(c.cell_w_along[i] < 2.0 * haunch - 0.0001)) continue;
        snprintf(text, sizeof text,
                 sj("%s の値が範囲外です。\nブロック%d〈%s〉の%d番目と%d番目の扶壁の純間隔 %.3f m が、"
                    "両側のハンチ幅の和 %.3f m より狭く、ハンチが重なっています。"),
                 block_file(), slot + 1, b.name, i, i + 1, c.cell_w_along[i], 2.0 * haunch);
        fatal_error(text);
    }
}

// Shape 5: the outline in double precision.
void read_lblock_body(FILE *f, int slot, BlockRec &b) {
    LBlockBody &c = b.lblock;
    read_cellular_head(f, slot, b.shape, c);
    read_double_table(f, c.ox, 74);
    read_double_table(f, c.oy, 74);
    read_int_line(f, &c.spare_count, 1);
    check_counterforts_fit(slot, b);
    check_counterfort_haunches(slot, b);
}

// Lines 11 to 17 of given-weight and catalogue blocks.
void read_given_head(FILE *f, GivenHead &g) {
    read_double_line(f, &g.w_total, 1, 1, kForce);
    read_double_line(f, &g.b, 1);
    read_double_line(f, &g.h, 1);
    read_double_line(f, &g.l, 1);
    read_double_line(f, g.vx, 4);
    read_double_line(f, g.vy, 4);
    read_double_line(f, &g.coef, 1);
}

void read_given_weight_body(FILE *f, BlockRec &b) {
    GivenWeightBody &g = b.given;
    read_given_head(f, g);
    read_double_table(f, g.spare_table, 220);
    read_double_line(f, g.spare_tail, 3);
    read_int16_line(f, g.spare_tail16, 5);
}

// Shape 8. Its catalogue index is checked once the catalogue has been read.
void read_catalog_block_body(FILE *f, BlockRec &b) {
    CatalogBlockBody &g = b.catalog;
    read_given_head(f, g);
    read_int16_line(f, &g.catalog_index, 1);
    read_int16_line(f, &g.facing, 1);
    read_double_table(f, g.spare_table, 220);
    read_double_line(f, g.spare_tail, 3);
    read_int16_line(f, g.spare_tail16, 3);
}

// One block section, its type line just read. The type code decides the
// layout; a code that names no shape is a section of its type line alone and
// leaves the slot as it is. A block given both by its dimensions and by its
// outline must be one block in both.
void read_block_section(FILE *f, int slot, int code) {
    const int first_line = last_input_line();
    BlockRec &b = block_table[slot];
    bool shape = (code >= -1 && code <= 5) || code == 8;
    if (!shape) return;
    b.shape = static_cast<int16_t>(code);
    read_block_head(f, b);
    switch (code) {
    case 2:
    case 3:
        read_caisson_body(f, slot, b);
        break;
    case 4:
        read_given_weight_body(f, b);
        break;
    case 5:
        read_lblock_body(f, slot, b);
        break;
    case 8:
        read_catalog_block_body(f, b);
        break;
    default:  // -1, 0 and 1
        read_polygon_body(f, slot, b);
        break;
    }
    check_block_agreement(slot, first_line, block_file());
}

// One catalogue shape. Points and segments are numbered from 1; every count is
// checked before its rows are read, so no row lands past its table.
void read_catalog_shape(FILE *f, int i, CatalogShape &s) {
    read_text_field(f, s.name, 63);
    read_text_field(f, s.name2, 63);
    read_values(f, "%lf,%lf,%lf,%lf,%lf,%lf", &s.b, &s.h, &s.l, &s.v, &s.xg, &s.yg);
    read_int_line(f, &s.level_count, 1);
    check_input_count(s.level_count, 0, 50, block_file(), sj("登録形状%d の高さ表の行数"), i + 1);
    for (int k = 0; k < s.level_count; k++) {
        read_values(f, "%lf,%lf,%lf", &s.level_h[k], &s.level_col2[k], &s.level_vol[k]);
    }
    read_int_line(f, &s.point_count, 1);
    check_input_count(s.point_count, 0, 99, block_file(), sj("登録形状%d の外形点数"), i + 1);
    for (int k = 1; k <= s.point_count; k++) read_values(f, "%lf,%lf", &s.px[k], &s.py[k]);
    read_int_line(f, &s.segment_count, 1);
    check_input_count(s.segment_count, 0, 99, block_file(), sj("登録形状%d の線分数"), i + 1);
    for (int k = 1; k <= s.segment_count; k++) {
        read_values(f, "%d,%d", &s.seg_from[k], &s.seg_to[k]);
        // The drawings index the point table by these numbers: a segment
        // must join two of the points just read.
        check_input_count(s.seg_from[k], 1, s.point_count, block_file(), sj("登録形状%d の線分%d の始点番号"), i + 1, k);
        check_input_count(s.seg_to[k], 1, s.point_count, block_file(), sj("登録形状%d の線分%d の終点番号"), i + 1, k);
    }
}

}  // namespace

int read_blk_cal(void) {
    FILE *f = open_required_input("vokblk.cal", block_file(),
                                  sj("初期条件設定ファイル (VOKBLK.INR) が見つかりません。\n"
                                     "インストールが正常に行われていない可能性があります。"));
    skip_input_line(f);
    skip_input_line(f);

    // A type line that does not convert keeps the code of the section before
    // it; before the first section there is none, and such a line is taken as
    // a section of one line.
    int code = INT_MIN;
    for (int slot = 0; slot < 20; slot++) {
        read_values(f, "%d", &code);
        read_block_section(f, slot, code);
    }

    read_int_line(f, block_order, 20);
    // A block is taken, lettered and named by its order position; one outside
    // the twenty positions would never be taken and its weight would vanish
    // from every check without a word.
    for (int slot = 0; slot < 20; slot++) {
        if (block_slot_empty(slot)) continue;
        check_input_count(block_order[slot], 0, 19, block_file(), sj("ブロック%d の計算順序"), slot + 1);
    }
    read_int_line(f, &catalog_count, 1);
    // A count of 0 or less means no catalogue.
    check_input_count(catalog_count < 0 ? 0 : catalog_count, 0, 20, block_file(), sj("登録形状数"));
    for (int i = 0; i < catalog_count; i++) read_catalog_shape(f, i, catalog_shapes[i]);
    fclose(f);

    // A catalogue block names a shape of the catalogue just read; an unread
    // shape would give it zero length and a weight divided by zero.
    for (int slot = 0; slot < 20; slot++) {
        if (block_table[slot].shape != 8) continue;
        check_input_count(block_table[slot].catalog.catalog_index, 0, catalog_count - 1, block_file(),
                          sj("ブロック%d の登録形状番号（登録形状数 %d）"), slot + 1, catalog_count);
    }
    return 0;
}
