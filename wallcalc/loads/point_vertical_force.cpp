// The vertical force of the wall body and its moment about each check point,
// and in seismic cases the inertia force kh x W and its moment about the check
// plane, from the block weights in blk_wt; into the ForceSummary pairs w/mw
// and wh/mwh that the stability check reads, with their report sections.
#include <cstdio>
#include <vector>

#include "common/block_table.h"
#include "common/check_points.h"
#include "common/condition_record.h"
#include "common/report_file.h"
#include "common/rounding.h"
#include "platform/shift_jis.h"
#include "wallcalc/driver/case_state.h"
#include "wallcalc/driver/plane_work.h"
#include "wallcalc/driver/report_labels.h"
#include "wallcalc/loads/block_weight.h"
#include "wallcalc/loads/wall_weight.h"

namespace {

// Forces, arms and moments are rounded to 0.001 before they are used further, so each printed row
// can be recomputed from its printed figures and the totals are sums of the printed rows.
double r3(double v) { return round_to_unit(v, 0.001, 0); }

// Caisson, cellular and L-shaped blocks hold their weight for the whole block.
bool whole_block_weight(int slot) {
    // The buoyancy in calc_wf_moment treats only shapes 3 and 5 as whole blocks, so shape 2
    // differs between the two and one test cannot replace the other.
    int s = block_table[slot].shape;
    return s == 2 || s == 3 || s == 5;
}

// The weight of a block per metre of wall.
double weight_per_metre(int slot) {
    // Reads the weight half of blk_wt, which must be filled before either section here is run.
    double w = blk_wt[slot].half[MODE_WEIGHT].w;
    return whole_block_weight(slot) ? per_metre_of_block(slot, w) : r3(w);
}

// The block's letter and its name, cut to fit the column.
void write_block_names(FILE *fp, int slot) {
    pdt_field(fp, 1, "%c", block_letter(slot));
    pdt_field(fp, 2, "%s", cut_cp932(block_table[slot].name, 15).c_str());
}

}  // namespace

// The blocks that load a check point: marked as related to it and not an empty slot, in the order
// of slots_in_order, which is also the row order of the tables. With none, the callers print a
// head and a zero total.
std::vector<int> counting_blocks(int point) {
    std::vector<int> slots;
    for (int j : slots_in_order()) {
        if (check_points[point].related_blocks[j] != 0 && !block_slot_empty(j)) slots.push_back(j);
    }
    return slots;
}

void write_point_head(FILE *fp, int point, int rows) {
    // The row count has to be known before the first form is placed, so callers gather their
    // blocks first. Three blocks reserve 7 lines at point 0 and 8 at later points, whose head uses
    // a different form.
    pdt_reserve(fp, rows + (point == 0 ? 4 : 5));
    pdt_place(fp, 0, point == 0 ? sj("1行Z.PFM") : sj("2行Z.PFM"));
    pdt_field(fp, 0, "  %s", point_plane_label(point).c_str());
}

void write_vertical_head(FILE *fp, const char *force_head, const char *moment_name) {
    pdt_place(fp, 0, "VOK_BVF0.PFM");
    pdt_field(fp, 1, "%s", force_head);
    pdt_field(fp, 2, "%s", moment_name);
}

// w and length are printed only when whole is true, as the division that leads to per_metre;
// otherwise they are ignored and may be 0.
void write_vertical_row(FILE *fp, int slot, bool whole, double w, double length, double per_metre, double arm,
                        double m) {
    pdt_place(fp, 0, "VOK_BVF1.PFM");
    write_block_names(fp, slot);
    if (whole) {
        pdt_field(fp, 3, "%12.3f / %6.3f %10.3f", w, length, per_metre);
    } else {
        pdt_field(fp, 3, "%10.3f", per_metre);
    }
    pdt_field(fp, 4, "%8.3f", arm);
    pdt_field(fp, 5, "%10.3f", m);
}

void write_vertical_total(FILE *fp, double force, double moment) {
    pdt_place(fp, 0, "VOK_BVF2.PFM");
    pdt_field(fp, 1, "%10.3f", force);
    pdt_field(fp, 2, "%10.3f", moment);
}

// Printing and computing are one pass: this loop also fills w/mw of every check point.
int write_wv_section(FILE *fp) {
    pdt_heading(fp, 2, sj("壁体鉛直力及びモーメント"));
    pdt_place(fp, 1, sj("1行.PFM"));
    for (int i = 0; i < check_point_count; i++) calc_wv_moment(i, fp);
    return 0;
}

int write_inertia_section(FILE *fp) {
    pdt_heading(fp, 2, sj("慣性力及びモーメント"));
    for (int i = 0; i < check_point_count; i++) calc_inertia_moment(i, fp);
    return 0;
}

int calc_wv_moment(int point, FILE *fp) {
    ForceSummary &s = g[point];
    // Cleared first because the loop accumulates; a second run for the same point would otherwise
    // double the sums.
    s.w = s.mw = 0.0;
    std::vector<int> slots = counting_blocks(point);
    double x = check_points[point].x;
    write_point_head(fp, point, static_cast<int>(slots.size()));
    write_vertical_head(fp, sj("   重     量                Wv"), "Mwv");
    for (int j : slots) {
        double wm = weight_per_metre(j);
        // The arm is signed: a block centred at a smaller x than the check point gets a negative
        // arm and lowers mw.
        double arm = r3(blk_wt[j].half[MODE_WEIGHT].xg - x);
        // Uses the rounded arm: 100.000 at 2.3456 from the point gives an arm of 2.346 and a
        // moment of 234.600, not 234.560.
        double m = r3(wm * arm);
        s.w += wm;
        s.mw += m;
        bool whole = whole_block_weight(j);
        write_vertical_row(fp, j, whole, blk_wt[j].half[MODE_WEIGHT].w, whole ? block_cells(j).wl[0] : 0.0, wm, arm, m);
    }
    write_vertical_total(fp, s.w, s.mw);
    return 0;
}

int calc_inertia_moment(int point, FILE *fp) {
    ForceSummary &s = g[point];
    s.wh = s.mwh = 0.0;
    std::vector<int> slots = counting_blocks(point);
    double yp = check_points[point].y;
    double kh = seismic_coeffs[2];
    write_point_head(fp, point, static_cast<int>(slots.size()));
    pdt_place(fp, 0, "VOK_BVH0.PFM");
    for (int j : slots) {
        // The same per-metre weight as in calc_wv_moment, with no buoyancy deducted below R.W.L.
        double wm = weight_per_metre(j);
        // Rounded before the moment is taken: 123.456 x 0.15 = 18.5184 becomes 18.518, and an arm
        // of 2.500 then gives 46.295.
        double hforce = r3(wm * kh);
        // A vertical arm, from the check plane up to the block's centroid; negative if the
        // centroid lies below the plane.
        double arm = r3(blk_wt[j].half[MODE_WEIGHT].yg - yp);
        double m = r3(hforce * arm);
        s.wh += hforce;
        s.mwh += m;
        pdt_place(fp, 0, "VOK_BVH1.PFM");
        write_block_names(fp, j);
        pdt_field(fp, 3, "%10.3f", wm);
        pdt_field(fp, 4, "%5.3f", kh);
        pdt_field(fp, 5, "%10.3f", hforce);
        pdt_field(fp, 6, "%8.3f", arm);
        pdt_field(fp, 7, "%10.3f", m);
    }
    pdt_place(fp, 0, "VOK_BVH2.PFM");
    pdt_field(fp, 1, "%10.3f", s.wh);
    pdt_field(fp, 2, "%10.3f", s.mwh);
    return 0;
}
