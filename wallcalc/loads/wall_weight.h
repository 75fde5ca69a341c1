// The routines of the wall-weight step "VOK%1d3BLK.PDT": one per block shape,
// each computing one slot's weight (mode 0) or buoyancy below R.W.L. (mode 1)
// into blk_wt and writing the slot's lines into the open report; the sections
// that sum them at the check points into ForceSummary; and the pieces that the
// caisson and the cellular block share. calc_blk (load_steps.h) runs them.
#pragma once
#include <cstdio>
#include <vector>

// The weights section: every block in use, in calculation order.
int calc_blk_weights(FILE *fp);

// Rectangle (a routine per mode), polygon from its division pieces, given-weight
// and catalogue blocks; per metre of wall. calc_poly_weight rounds the width and
// height entries in place; part (0 above, 1 below R.W.L.) is read in mode 0 only.
int calc_rect_weight(int slot, FILE *fp);
int calc_rect_buoyancy(int slot, FILE *fp);
int calc_poly_weight(int slot, double cx[], double cy[], double width[], double height[], int kind[], int part[],
                     int count, int mode, FILE *fp);
int calc_given_weight_block(int slot, FILE *fp, int mode);
int calc_catalog_block(int slot, FILE *fp, int mode);

// Caisson weight for the whole block length.
int calc_caisson_weight(int slot, FILE *fp);

// The distinct values of widths[0..count-1] in order of first appearance with
// their multiplicities (a width within 0.0001 of a found value counts toward
// it); the first width is always taken.
int group_distinct_widths(const double widths[], int count, double distinct[], int multiplicity[],
                          int *distinct_count);
// One cell type per pair of a distinct width along (outer) and across (inner).
int combine_cell_types(const double across[], const int across_mult[], int across_count, const double along[],
                       const int along_mult[], int along_count, double type_across[], double type_along[],
                       int type_mult[], int *type_count);

// Cellular block, whole block length, weight or buoyancy.
int calc_cellular_weight(int slot, FILE *fp, int mode);

// L-shaped block, whole block length; an inclined front wall (subtype 3) goes
// to calc_lblock_slant_weight, which also writes "CHECK_L.CSV".
int calc_lblock_weight(int slot, FILE *fp, int mode);
int calc_lblock_slant_weight(int slot, FILE *fp, int mode);

// Vertical force and seismic inertia of the wall body at every check point
// (ForceSummary w/mw and wh/mwh).
int write_wv_section(FILE *fp);
int write_inertia_section(FILE *fp);
int calc_wv_moment(int point, FILE *fp);
int calc_inertia_moment(int point, FILE *fp);

// The blocks that count at a check point: related there (any value but 0) and
// not empty, in calculation order.
std::vector<int> counting_blocks(int point);
// The row reservation, blank-line form and heading of one check point's block
// of lines; rows is the number of block rows that follow.
void write_point_head(FILE *fp, int point, int rows);
// The lines of a check point's vertical-force table (forms VOK_BVF0 to
// VOK_BVF2), shared by the weight and the buoyancy: the column heads (CP932),
// a block's row, where a whole-block value w is shown divided by the block
// length, and the totals.
void write_vertical_head(FILE *fp, const char *force_head, const char *moment_name);
void write_vertical_row(FILE *fp, int slot, bool whole, double w, double length, double per_metre, double arm,
                        double m);
void write_vertical_total(FILE *fp, double force, double moment);

// The buoyancy section: every block in use in mode 1.
int calc_blk_buoyancy(FILE *fp);
int calc_caisson_buoyancy(int slot, FILE *fp);

// Buoyancy per metre and its moment at every check point (ForceSummary fw/mfw, positive).
int write_wf_section(FILE *fp);
int calc_wf_moment(int point, FILE *fp);

// Cuts a polygon block's outline as above; an edge crossing R.W.L. beyond
// the span stops the run with a message naming the block.
void cut_block_at_level(int slot, const std::vector<double> &x, const std::vector<double> &y, double span,
                        int below, std::vector<double> &out_x, std::vector<double> &out_y);

// The division pieces of one outline, appended to the lists with the given
// part flag; an outline of fewer than 3 points gives none.
struct PieceList {
    std::vector<double> cx, cy, w, h;
    std::vector<int> kind, part;
};
void divide_outline(const std::vector<double> &x, const std::vector<double> &y, int part, PieceList &pieces);

// Where R.W.L. stands against a caisson or cellular block, and the heights of
// its body, footing and footing haunch below it.
struct CaissonWaterState {
    int state;   // 0 above the top, 1 above the haunch top, 2 in the haunch, 3 in the footing, 4 none
    double hb;   // body height below R.W.L.
    double hf;   // footing height below R.W.L.
    double hc;   // part of the haunch height above R.W.L.
};
CaissonWaterState caisson_water_state(int slot);

// The footing of a caisson or cellular block by its subtype: sides counted,
// the haunch's triangle and rectangle widths and the centroid x of each piece
// from the block's origin. A sloped footing with a zero haunch height stops the run.
struct FootingPieces {
    int sides;                     // n_f: 2 both sides, 1 one side, 0 none
    double w2, w3;                 // haunch triangle and rectangle widths
    double x_body, x_footing, x_triangle, x_rectangle;
};
FootingPieces footing_pieces(int slot, double hc);

// A footing haunch against the body, cut hc below its top: the widths of the
// right triangle and of the rectangle left below the cut, and their centroid x
// from the footing's outer end. A level haunch is as wide as it is high; a
// sloped one runs over the whole projection (height must not be zero).
struct HaunchCut {
    double w2, w3;
    double x_triangle, x_rectangle;
};
HaunchCut cut_footing_haunch(bool sloped, double projection, double height, double hc);
