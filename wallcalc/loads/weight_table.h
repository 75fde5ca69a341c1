// The weight table of the blocks weighed part by part (caisson, cellular and
// L-shaped blocks): one row per concrete part, fill piece or deduction, with
// subtotal rows, summed into a BlockWeight half and listed in the weight
// report in one of two layouts.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "wallcalc/loads/block_weight.h"

struct WeightRow {
    std::string name;   // CP932, 16 bytes for the fixed names
    double d1, d2, d3;  // across, along, height (m)
    int k;              // divisor of the volume: 1 prism, 2 half, 3 third; negative for a deduction
    int count;
    double gamma;       // unit weight (kN/m3)
    double x, y;        // centroid: relative to the origin until summed, then absolute and rounded
    double vol, w, wx, wy;
    bool subtotal;
};

// The table grows with the blocks: eight fill layers of up to 64 cell types
// need several hundred rows.
using WeightTable = std::vector<WeightRow>;

void add_weight_row(WeightTable &t, const std::string &name, double d1, double d2, double d3, int k, int count,
                    double gamma, double x, double y);
void add_subtotal_row(WeightTable &t);

// A row whose solid, cut by a level line, leaves on the side of its apex
// (ax, ay) a part similar to the whole, scaled by s about the apex: a prism of
// triangular section (power 2) or a pyramid (power 3) cut parallel to its
// base. The part at the apex holds s^power of the volume and the part at the
// base the rest; each keeps the row's sizes with its height scaled to that
// share, and takes its own centroid.
WeightRow apex_part_of_row(const WeightRow &row, int power, double s, double ax, double ay);
WeightRow base_part_of_row(const WeightRow &row, int power, double s, double ax, double ay);

// Sums the rows in order into h (vol, w, wx, wy, xg, yg), each row's volume,
// weight, centroid and moments rounded to 0.001 as it is computed; a subtotal
// row takes the running sums since the last subtotal. round_sizes rounds each
// dimension before the volume product (the inclined-front L-shaped block).
void sum_weight_table(WeightTable &t, double x0, double y0, int round_sizes, BlockWeightHalf &h);

// The labels of a table by mode: quantity, unit weight, weight and centroid.
struct WeightLabels {
    const char *quantity;  // 重量 / 浮力
    const char *gamma;     // γ / γ-γ'
    const char *weight;    // W / Wf
    const char *centre;    // 重心 / 浮心
};
WeightLabels weight_labels(int mode);

// The forms and the column formats of one layout of the volume and centroid
// tables; the labels are UTF-8. Caissons and cellular blocks print in the
// first (forms VOK_BK04 to VOK_BK09), L-shaped blocks in the second (VOK_BK10
// to VOK_BK15), whose centroid table the caisson's buoyancy also uses.
struct WeightTableLayout {
    const char *volume_head, *volume_row, *volume_total;
    const char *centre_head, *centre_row, *centre_total;
    const char *volume_subtotal_label, *volume_total_label;
    const char *centre_subtotal_label, *centre_total_label;
    const char *count_format, *volume_format, *arm_format, *moment_format;
};
extern const WeightTableLayout cell_table_layout;
extern const WeightTableLayout lblock_table_layout;

// The volume and centroid tables of a block weighed part by part.
void write_weight_table(FILE *fp, const WeightTableLayout &layout, int slot, const WeightTable &t,
                        const BlockWeightHalf &h, int mode);

// Lines of the centroid table: its column heads by mode, a part's row, and a
// subtotal or total line (label in CP932) with its centroid starred.
void write_centre_head(FILE *fp, const WeightTableLayout &layout, int mode);
void write_centre_row(FILE *fp, const WeightTableLayout &layout, const char *name, double w, double x, double y,
                      double wx, double wy);
void write_centre_total(FILE *fp, const WeightTableLayout &layout, const char *label, double w, double x, double y,
                        double wx, double wy);
