// The blocks that make up the wall body: the 20 block slots with their shapes
// and dimensions, the order in which they are calculated and lettered, and the
// catalogue of block shapes that catalogue blocks refer to. Filled once at start
// from the block file "vokblk.cal" by read_blk_cal; read by the weight, earth
// pressure, surcharge, hand-over and drawing steps of every engine.
#pragma once
#include <cstdint>

// Body of the shapes -1 (empty slot), 0 (polygon) and 1 (rectangle).
struct PolygonBody {
    int16_t n;              // number of polygon vertices, at most 118
    int16_t spare_n;        // read and not used
    double vx[118];         // vertex x, relative to x0 for a polygon
    double vy[118];         // vertex elevation, relative to y0 for a polygon
    int16_t spare_tail[3];  // read and not used
};
// A rectangle keeps its width in vx[0], its height in vy[0] and its four
// absolute corners in vx[10..13], vy[10..13].

// Dimensions shared by the caisson, the cellular block and the L-shaped block
// (for an L-shaped block cells_across counts the counterforts and the layers
// are the backfill between them).
struct CellularHead {
    int16_t cells_across;         // number of cells across the wall, at most 8
    int16_t cells_along;          // number of cells along the wall, at most 8
    double wh[4];                 // heights of the block's parts
    double wb[4];                 // widths across the wall
    double wl[4];                 // lengths along the wall; wl[0] is the block length
    double ws[4];                 // haunches: [0] vertical or corner, [1] horizontal, [2] footing
    double cell_w_across[8];      // cell widths across the wall
    double cell_w_along[8];       // cell widths along the wall
    int16_t layer_count;          // number of fill layers, at most 8
    char layer_name[8][24];       // fill layer names, at most 23 bytes each
    double layer_t[8];            // thickness of each fill layer, from the top down
    double layer_gamma_sat[8];    // unit weight of each fill layer below R.W.L.
    double layer_gamma[8];        // unit weight of each fill layer above R.W.L. (wet)
    double layer_gamma_sub[8];    // submerged unit weight of each fill layer
    int16_t outline_n;            // number of outer outline points
};

// Body of the shapes 2 (caisson) and 3 (cellular block). The outline list holds
// the outer outline, then 6 (caisson) or 4 (cellular block) points per cell
// across, then pairs of points of single segments, point_total points in all.
struct CaissonBody : CellularHead {
    float ox[148];          // outline-list x (single precision)
    float oy[148];          // outline-list elevation (single precision)
    int32_t point_total;    // number of points in the outline list, at most 148
};

// Body of shape 5 (L-shaped block): the outline in double precision, absolute.
struct LBlockBody : CellularHead {
    double ox[74];          // outline x
    double oy[74];          // outline elevation
    int32_t spare_count;    // read and not used
};

// Dimensions shared by the given-weight block and the catalogue block.
struct GivenHead {
    double w_total;         // total weight of the block (kN)
    double b;               // base width
    double h;               // height
    double l;               // length along the wall
    double vx[4];           // corner x (absolute)
    double vy[4];           // corner elevations (absolute)
    double coef;            // a coefficient shown by the input checklist only
};

// Body of shape 4 (given-weight block).
struct GivenWeightBody : GivenHead {
    double spare_table[220];    // read and not used
    double spare_tail[3];       // read and not used
    int16_t spare_tail16[5];    // read and not used
};

// Body of shape 8 (catalogue block).
struct CatalogBlockBody : GivenHead {
    int16_t catalog_index;      // index of the shape in catalog_shapes
    int16_t facing;             // 0 left-facing; any other value right-facing
    double spare_table[220];    // read and not used
    double spare_tail[3];       // read and not used
    int16_t spare_tail16[3];    // read and not used
};

// One block slot: the head common to all shapes, then the body of its shape.
// Each shape's body is a member of its own (they never alias one another);
// a slot fills only the body its shape reads, every other body stays zero.
// A section whose type code names no shape (6, 7, 9, ...) stores nothing: the
// slot stays zero, a polygon of no vertex, which has no outline to walk.
struct BlockRec {
    int16_t shape;          // -1 empty, 0 polygon, 1 rectangle, 2 caisson, 3 cellular block,
                            // 4 given-weight block, 5 L-shaped block, 8 catalogue shape
    int16_t subtype;        // variant of a caisson, cellular or L-shaped block
    int16_t spare_kind;     // read and not used
    char name[26];          // block name, at most 25 bytes
    double x0;              // x of the block's origin
    double y0;              // elevation of the block's origin (its bottom)
    double solid_volume;    // solid volume of a given-weight block (m3)
    double gamma;           // unit weight above R.W.L. (wet)
    double gamma_sub;       // submerged unit weight
    double gamma_sat;       // unit weight below R.W.L. (polygon and rectangle)
    double spare_gamma[3];  // read and not used
    double label_x;         // x of the block letter in section drawings
    double label_y;         // elevation of the block letter in section drawings
    double gx;              // given centroid x of a given-weight block
    double gy;              // given centroid elevation of a given-weight block

    PolygonBody poly;           // shapes -1, 0, 1
    CaissonBody caisson;        // shapes 2, 3
    GivenWeightBody given;      // shape 4
    LBlockBody lblock;          // shape 5
    CatalogBlockBody catalog;   // shape 8
};

// One catalogue shape.
struct CatalogShape {
    char name[64];          // name of the shape, at most 63 bytes
    char name2[64];         // second name line, at most 63 bytes
    double b;               // width B
    double l;               // length L along the wall
    double h;               // height
    double xg;              // centroid x from the left edge
    double yg;              // centroid height
    double v;               // volume V
    int level_count;        // rows of the height table, at most 50
    double level_h[50];     // height above the block bottom of row k
    double level_col2[50];  // second value of row k, read and not used
    double level_vol[50];   // volume below the height of row k
    int point_count;        // outline points, at most 99
    double px[100];         // outline point x, numbered from 1
    double py[100];         // outline point elevation, numbered from 1
    int segment_count;      // outline segments, at most 99
    int seg_from[100];      // first point number of segment k, numbered from 1
    int seg_to[100];        // second point number of segment k, numbered from 1
};

extern BlockRec block_table[20];
// Order position of each slot: blocks are taken in the order of their
// positions, and a block's letter is 'A' plus its position.
extern int block_order[20];
// Number of catalogue shapes read (a count of 0 or less reads none).
extern int catalog_count;
extern CatalogShape catalog_shapes[20];

// Reads "vokblk.cal" into the records above; returns 0. A missing file or a
// count beyond its table stops the run.
int read_blk_cal(void);
