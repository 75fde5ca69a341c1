// The block pages at the end of "VOKZINDT.PDT": for every block that takes
// part at some check point, in letter order, its letter and name and its
// shape data on the fixed forms VOK_IB00 to VOK_IB10, with the fill or
// backfill layers of caissons, cellular blocks and L-shaped blocks. The block
// pages end the report: the end line is written and the report closed here.
#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/run_end.h"
#include "inputlist/chk_text.h"
#include "inputlist/chklist.h"
#include "platform/shift_jis.h"

namespace {

// The reader holds every count within its table; the pages stay within it too.
int clamp_count(int n, int high) { return n < 0 ? 0 : (n > high ? high : n); }

bool related_anywhere(int slot) {
    for (int i = 0; i < check_point_count && i < 15; i++) {
        if (check_points[i].related_blocks[slot] == 1) return true;
    }
    return false;
}

// Vertex k of a polygon as the three fields of its column of the vertex row,
// or dashes past the last vertex.
void write_vertex_fields(FILE *r, int field, const PolygonBody &p, int k, int n) {
    if (k < n) {
        pdt_field(r, field, "%2d", k + 1);
        pdt_field(r, field + 1, "%8.3f", p.vx[k]);
        pdt_field(r, field + 2, "%8.3f", p.vy[k]);
    } else {
        pdt_field(r, field, "-");
        pdt_field(r, field + 1, "-----");
        pdt_field(r, field + 2, "-----");
    }
}

void write_polygon(FILE *r, const BlockRec &b) {
    const PolygonBody &p = b.poly;
    int n = clamp_count(p.n, 118);
    pdt_place(r, 0, "VOK_IB00.PFM");
    pdt_field(r, 2, "%6.3f", b.gamma_sat);
    pdt_field(r, 3, "%6.3f", b.gamma);
    pdt_field(r, 4, "%6.3f", b.gamma_sub);
    pdt_field(r, 5, "%8.3f", b.x0);
    pdt_field(r, 6, "%8.3f", b.y0);
    for (int k = 0; k < n; k += 3) {
        pdt_place(r, 0, "VOK_IB01.PFM");
        write_vertex_fields(r, 0, p, k, n);
        write_vertex_fields(r, 3, p, k + 1, n);
        write_vertex_fields(r, 6, p, k + 2, n);
    }
}

void write_rectangle(FILE *r, const BlockRec &b) {
    pdt_place(r, 0, "VOK_IB02.PFM");
    pdt_field(r, 2, "%8.3f", b.poly.vx[0]);
    pdt_field(r, 3, "%8.3f", b.poly.vy[0]);
    pdt_field(r, 4, "%7.3f", b.gamma_sat);
    pdt_field(r, 5, "%7.3f", b.gamma);
    pdt_field(r, 6, "%7.3f", b.gamma_sub);
    pdt_field(r, 7, "%8.3f", b.x0);
    pdt_field(r, 8, "%8.3f", b.y0);
}

void write_given_weight(FILE *r, const BlockRec &b) {
    const GivenWeightBody &g = b.given;
    pdt_place(r, 0, "VOK_IB03.PFM");
    pdt_field(r, 2, "%9.3f", g.w_total);
    pdt_field(r, 3, "%8.3f", b.solid_volume);
    pdt_field(r, 4, "%8.3f", g.b);
    pdt_field(r, 5, "%8.3f", g.h);
    pdt_field(r, 6, "%8.3f", g.l);
    pdt_field(r, 7, "%4.2f", g.coef);
    pdt_field(r, 8, "%8.3f", b.gx);
    pdt_field(r, 9, "%8.3f", b.gy);
    pdt_field(r, 10, "%8.3f", b.gamma);
    pdt_field(r, 11, "%8.3f", b.gamma_sub);
    pdt_field(r, 12, "%8.3f", b.x0);
    pdt_field(r, 13, "%8.3f", b.y0);
}

// The catalogue form takes its weight, coefficient and submerged weight from
// the catalogue itself: fields 02, 07 and 11 stay empty.
void write_catalogue(FILE *r, const BlockRec &b) {
    const CatalogBlockBody &c = b.catalog;
    pdt_place(r, 0, "VOK_IB04.PFM");
    pdt_field(r, 3, "%8.3f", b.solid_volume);
    pdt_field(r, 4, "%8.3f", c.b);
    pdt_field(r, 5, "%8.3f", c.h);
    pdt_field(r, 6, "%8.3f", c.l);
    pdt_field(r, 8, "%8.3f", b.gx - b.x0);
    pdt_field(r, 9, "%8.3f", b.gy - b.y0);
    pdt_field(r, 10, "%8.3f", b.gamma);
    pdt_field(r, 12, "%8.3f", b.x0);
    pdt_field(r, 13, "%8.3f", b.y0);
    pdt_field(r, 14, "%s", c.facing == 0 ? sj("左向き") : sj("右向き"));
}

void write_layers(FILE *r, const CellularHead &c, const char *caption_utf8) {
    int n = clamp_count(c.layer_count, 8);
    if (n == 0) return;
    pdt_place(r, 0, sj("1行.PFM"));
    pdt_field(r, 0, "   %s", sj(caption_utf8));
    pdt_place(r, 0, "VOK_IB07.PFM");
    for (int t = 0; t < n; t++) {
        pdt_place(r, 0, "VOK_IB08.PFM");
        pdt_field(r, 0, "%6.3f", c.layer_t[t]);
        pdt_field(r, 1, "%-16s", c.layer_name[t]);
        pdt_field(r, 2, "%6.3f", c.layer_gamma_sat[t]);
        pdt_field(r, 3, "%6.3f", c.layer_gamma[t]);
        pdt_field(r, 4, "%6.3f", c.layer_gamma_sub[t]);
    }
}

void write_lblock(FILE *r, const BlockRec &b) {
    const LBlockBody &c = b.lblock;
    pdt_place(r, 0, "VOK_IB09.PFM");
    const char *variant = b.subtype == 1   ? "フーチング水平"
                          : b.subtype == 2 ? "フーチング台形"
                          : b.subtype == 3 ? "前 壁 傾 斜   "
                                           : "フーチングなし";
    pdt_field(r, 2, "%s", sj(variant));
    pdt_field(r, 3, "%7.3f", b.x0);
    pdt_field(r, 4, "%7.3f", b.y0);
    pdt_field(r, 5, "%7.3f", b.gamma);
    pdt_field(r, 6, "%7.3f", b.gamma_sub);
    pdt_field(r, 7, "%6.3f", c.wb[0]);
    pdt_field(r, 8, "%6.3f", c.wh[0]);
    pdt_field(r, 9, "%6.3f", c.wl[0]);
    pdt_field(r, 10, "%6.3f", c.wb[1]);
    pdt_field(r, 11, "%6.3f", c.wh[1]);
    pdt_field(r, 12, "%6.3f", c.wl[1]);
    pdt_place(r, 0, "VOK_IB10.PFM");
    if (b.subtype == 2) {
        pdt_field(r, 1, sj("前壁水平長さ %6.3f"), c.wb[2]);
        pdt_field(r, 2, sj("前壁鉛直部高   %6.3f"), c.wh[2]);
    } else {
        pdt_field(r, 1, sj("扶壁頂長     %6.3f"), c.wb[2]);
        pdt_field(r, 2, sj("扶壁背面高     %6.3f"), c.wh[2]);
    }
    pdt_field(r, 3, sj("ハンチ幅        %6.3f"), c.ws[0]);
    if (b.subtype <= 2) {
        pdt_place(r, 0, "VOK_IB10.PFM");
        pdt_field(r, 1, sj("フーチング長 %6.3f"), c.wb[3]);
        pdt_field(r, 2, sj("フーチング高   %6.3f"), c.wh[3]);
        pdt_field(r, 3, sj("フーチングハンチ%6.3f"), c.ws[1]);
    } else if (b.subtype == 3) {
        pdt_place(r, 0, "VOK_IB10.PFM");
        pdt_field(r, 1, sj("扶壁控除長さ %6.3f"), c.wb[3]);
        pdt_field(r, 2, sj("扶壁控除高さ   %6.3f"), c.wh[3]);
        pdt_field(r, 3, "----------------");
    }
    write_layers(r, c, "裏込め材");
}

// A dimension that the block does not have (below 0.0001) prints as dashes.
void write_dimension(FILE *r, int field, double value) {
    if (value < 0.0001) {
        pdt_field(r, field, "------");
    } else {
        pdt_field(r, field, "%6.3f", value);
    }
}

void write_cellular(FILE *r, const BlockRec &b) {
    const CaissonBody &c = b.caisson;
    int across = clamp_count(c.cells_across, 8), along = clamp_count(c.cells_along, 8);
    int m = across > along ? across : along;
    pdt_place(r, 0, "VOK_IB05.PFM");
    const char *variant = b.subtype == 1   ? "水平形状、両側"
                          : b.subtype == 2 ? "台形形状、両側"
                          : b.subtype == 3 ? "水平形状、片側"
                          : b.subtype == 4 ? "台形形状、片側"
                                           : "フーチングなし";
    pdt_field(r, 2, "%s", sj(variant));
    pdt_field(r, 3, "%7.3f", b.gamma);
    pdt_field(r, 4, "%7.3f", b.gamma_sub);
    const double dims[11] = {c.wb[0], c.wb[2], c.wb[3], c.wl[0], c.wl[1], c.wl[2],
                             c.wh[0], c.wh[1], c.wb[1], c.wh[2], c.ws[2]};
    for (int k = 0; k < 11; k++) write_dimension(r, 5 + k, dims[k]);
    pdt_field(r, 16, "%3d", c.cells_across);
    pdt_field(r, 17, "%3d", c.cells_along);
    pdt_field(r, 20, "%8.3f", b.x0);
    pdt_field(r, 21, "%8.3f", b.y0);
    pdt_field(r, 22, "%6.3f", c.ws[0]);
    pdt_place(r, 0, "VOK_IB06.PFM");
    pdt_field(r, 0, sj("室寸法  %6.3f"), c.cell_w_across[0]);
    pdt_field(r, 1, sj("室寸法  %6.3f"), c.cell_w_along[0]);
    for (int k = 1; k < m; k++) {
        pdt_place(r, 0, "VOK_IB06.PFM");
        if (k < across) {
            pdt_field(r, 0, "        %6.3f", c.cell_w_across[k]);
        } else {
            pdt_field(r, 0, "        ------");
        }
        if (k < along) {
            pdt_field(r, 1, "        %6.3f", c.cell_w_along[k]);
        } else {
            pdt_field(r, 1, "        ------");
        }
    }
    write_layers(r, c, "中詰め材");
}

// The rows a block's page needs, reserved before its title so that the
// composer keeps the block on one page.
void write_block_reservation(FILE *r, const BlockRec &b) {
    switch (b.shape) {
        case 0: pdt_reserve_2d(r, (clamp_count(b.poly.n, 118) + 2) / 3 + 6); break;
        case 1: pdt_reserve(r, 7); break;
        case 4: pdt_reserve(r, 9); break;
        case 8: pdt_reserve(r, 8); break;
        case 5: pdt_reserve_2d(r, clamp_count(b.lblock.layer_count, 8) + (b.subtype <= 3 ? 12 : 11)); break;
        default: {
            const CaissonBody &c = b.caisson;
            int across = clamp_count(c.cells_across, 8), along = clamp_count(c.cells_along, 8);
            pdt_reserve_2d(r, (across > along ? across : along) + clamp_count(c.layer_count, 8) + 13);
            break;
        }
    }
}

void write_block(FILE *r, int slot) {
    const BlockRec &b = block_table[slot];
    write_block_reservation(r, b);
    pdt_place(r, 0, sj("3行.PFM"));
    pdt_field(r, 2, sj("   %cブロック 《%s》"), block_letter(slot), b.name);
    switch (b.shape) {
        case 0: write_polygon(r, b); break;
        case 1: write_rectangle(r, b); break;
        case 4: write_given_weight(r, b); break;
        case 8: write_catalogue(r, b); break;
        case 5: write_lblock(r, b); break;
        default: write_cellular(r, b); break;
    }
}

}  // namespace

int write_chk_blocks(FILE *report) {
    // Letter order: order position p, then the slot that holds it. A block
    // that takes part at no check point has no page.
    for (int p = 0; p < 20; p++) {
        for (int j = 0; j < 20; j++) {
            if (block_table[j].shape < 0 || block_order[j] != p || !related_anywhere(j)) continue;
            write_block(report, j);
        }
    }
    pdt_end(report);
    close_text_file(report);
    return 0;
}
