// Whether the two descriptions of a caisson, cellular block or L-shaped block in
// the block file are one block: the outer outline against the frame the
// dimensions give (bottom, height, width at the bottom with the footings the
// subtype has, the top corners of the body or front wall), and the walls and
// cells against the body's width and length. A disagreement stops the run
// naming the block, the lines and both values; cell points and single lines
// after the outline are drawing aids and are not compared.
#include "common/block_agreement.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/report_format.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"

namespace {

// Half a millimetre: the outline of a caisson is kept in single precision and
// read to the millimetre, and a front end writes both descriptions from one
// design, far closer than this. The small addition keeps a difference of
// exactly half a millimetre, carried in binary, an agreement.
constexpr double kAgreement = 0.0005 + 1e-9;

// The block being checked: its record, where its section begins in the file,
// and its outline as every engine reads it (a caisson's or cellular block's
// rounded to the millimetre).
struct Described {
    int slot;
    int first_line;  // file line of the type line
    const char *file;
    const BlockRec *b;
    const CellularHead *c;
    std::vector<double> x, y;
};

// The file line of line n of the block's section (the type line is line 1).
int section_line(const Described &d, int n) { return d.first_line + n - 1; }

// The lines that hold outline point k: x on lines 33 on, ten a line; y after
// the x lines (148 places of a caisson or cellular block, 74 of an L-shaped
// block).
int x_line(const Described &d, int k) { return section_line(d, 33 + k / 10); }
int y_line(const Described &d, int k) { return section_line(d, (d.b->shape == 5 ? 41 : 48) + k / 10); }

// "70 行目の 5 番目の点の x": a point's coordinate as the user finds it in
// the file, the point counted from 1, with its value where the text adds it.
std::string point_x(const Described &d, int k, bool value) {
    std::string text = formatted_text(sj("%d 行目の %d 番目の点の x"), x_line(d, k), k + 1);
    return value ? text + formatted_text(" %.3f", d.x[k]) : text;
}
std::string point_y(const Described &d, int k, bool value) {
    std::string text = formatted_text(sj("%d 行目の %d 番目の点の y"), y_line(d, k), k + 1);
    return value ? text + formatted_text(" %.3f", d.y[k]) : text;
}

// Two values that differ by more than the agreement, each to the millimetre,
// or to a tenth of it where the millimetre would print them alike.
void value_texts(double a, double b, std::string *ta, std::string *tb) {
    *ta = formatted_text("%.3f", a);
    *tb = formatted_text("%.3f", b);
    if (*ta != *tb) return;
    *ta = formatted_text("%.4f", a);
    *tb = formatted_text("%.4f", b);
}

// One side of a comparison: which description gives the value, from what.
struct Side {
    std::string source;  // 寸法, 外形, 本体幅 ...
    std::string detail;  // the lines and values it is made of
    double value;
};

// The stop: the quantity, the value each side gives and where from, then why
// the two must agree.
[[noreturn]] void stop_disagreeing(const Described &d, const char *what, const Side &a, const Side &b,
                                   const char *why) {
    std::string va, vb;
    value_texts(a.value, b.value, &va, &vb);
    std::string text = std::string(d.file) + sj(" の値が一致しません。\n") +
                       formatted_text(sj("ブロック%d〈%s〉の"), d.slot + 1, d.b->name) + what + sj("が、") + a.source +
                       sj("（") + a.detail + sj("）では ") + va + sj(" m、") + b.source + sj("（") + b.detail +
                       sj("）では ") + vb + sj(" m です。\n") + why;
    fatal_error(text.c_str());
}

void compare(const Described &d, const char *what, const Side &a, const Side &b, const char *why) {
    if (std::fabs(a.value - b.value) > kAgreement) stop_disagreeing(d, what, a, b, why);
}

const char *outline_why(void) {
    return sj("重量と浮力は寸法から、底面幅・偏心量・地盤反力と断面図は外形から求めるので、"
              "寸法と外形は同じブロックを表していなければなりません。");
}

// Where the outline reaches: its lowest and highest points, and the leftmost
// and rightmost of the points on its bottom and on its top.
struct Reach {
    int lowest = 0, highest = 0;
    int bottom_left = 0, bottom_right = 0;
    int top_left = 0, top_right = 0;
};

Reach outline_reach(const Described &d) {
    Reach r;
    const int n = static_cast<int>(d.x.size());
    for (int k = 1; k < n; k++) {
        if (d.y[k] < d.y[r.lowest]) r.lowest = k;
        if (d.y[k] > d.y[r.highest]) r.highest = k;
    }
    r.bottom_left = r.bottom_right = r.lowest;
    r.top_left = r.top_right = r.highest;
    for (int k = 0; k < n; k++) {
        if (d.y[k] - d.y[r.lowest] <= kAgreement) {
            if (d.x[k] < d.x[r.bottom_left]) r.bottom_left = k;
            if (d.x[k] > d.x[r.bottom_right]) r.bottom_right = k;
        }
        if (d.y[r.highest] - d.y[k] <= kAgreement) {
            if (d.x[k] < d.x[r.top_left]) r.top_left = k;
            if (d.x[k] > d.x[r.top_right]) r.top_right = k;
        }
    }
    return r;
}

// Where the dimensions put the block, relative to the file: each value with
// the lines and parts it is made of.
struct Frame {
    Side bottom, height, base_width, top_left, top_right;
    bool has_top_right;     // the body's rear top corner (not of an L-shaped block)
    const char *top_corner;  // the corner that top_left names
};

// A caisson or cellular block: the body wb[0] wide and wh[0] high, with a
// footing wb[1] beyond it on both sides (subtypes 1, 2), in front (3, 4) or
// behind (6, 7); below subtype 5 the body begins wb[1] from the origin, from
// subtype 5 on at the origin.
Frame cellular_frame(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    const int st = b.subtype;
    const bool front = st >= 1 && st <= 4, back = st == 1 || st == 2 || st == 6 || st == 7;
    const int x0_line = section_line(d, 5), wb_line = section_line(d, 14);
    Frame f;
    f.base_width.source = sj("寸法");
    f.base_width.value = c.wb[0] + (front ? c.wb[1] : 0.0) + (back ? c.wb[1] : 0.0);
    f.base_width.detail = formatted_text(sj("%d 行目の本体幅 wb[0] %.3f"), wb_line, c.wb[0]);
    if (front && back) {
        f.base_width.detail += formatted_text(sj(" + 両側のフーチング wb[1] %.3f × 2"), c.wb[1]);
    } else if (front || back) {
        const char *side = front ? sj(" + 前面のフーチング wb[1] %.3f") : sj(" + 背面のフーチング wb[1] %.3f");
        f.base_width.detail += formatted_text(side, c.wb[1]);
    }
    const bool offset = st <= 4;
    const double left = b.x0 + (offset ? c.wb[1] : 0.0);
    std::string origin = offset ? formatted_text(sj("%d 行目の x0 %.3f + %d 行目のフーチング wb[1] %.3f"), x0_line, b.x0,
                                          wb_line, c.wb[1])
                                : formatted_text(sj("%d 行目の x0 %.3f"), x0_line, b.x0);
    f.top_left = {sj("寸法"), origin, left};
    f.top_right = {sj("寸法"), origin + formatted_text(sj(" + 本体幅 wb[0] %.3f"), c.wb[0]), left + c.wb[0]};
    f.has_top_right = true;
    f.top_corner = sj("本体天端の前面側の角の x 座標");
    return f;
}

// An L-shaped block: the base slab wb[0] wide from the front face of the front
// wall, with the toe footing wb[3] in front of it where the weight counts one
// (every subtype but 3 and 4), the front wall's top front corner at wb[3] from
// the origin; with an inclined front wall (subtype 3) the block is wb[0] wide
// from the foot of the face and the face's top stands wb[2] from it.
Frame lblock_frame(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    const bool inclined = b.subtype == 3;
    const bool toe = !inclined && b.subtype != 4;
    const int x0_line = section_line(d, 5), wb_line = section_line(d, 14);
    Frame f;
    f.base_width.source = sj("寸法");
    f.base_width.value = c.wb[0] + (toe ? c.wb[3] : 0.0);
    f.base_width.detail = formatted_text(sj("%d 行目の底版幅 wb[0] %.3f"), wb_line, c.wb[0]);
    if (toe) f.base_width.detail += formatted_text(sj(" + フーチング長 wb[3] %.3f"), c.wb[3]);
    const double front = inclined ? c.wb[2] : c.wb[3];
    f.top_left = {sj("寸法"),
                  formatted_text(inclined ? sj("%d 行目の x0 %.3f + %d 行目の前面の水平長 wb[2] %.3f")
                                   : sj("%d 行目の x0 %.3f + %d 行目のフーチング長 wb[3] %.3f"),
                          x0_line, b.x0, wb_line, front),
                  b.x0 + front};
    f.has_top_right = false;
    f.top_corner = sj("前壁天端の前面側の角の x 座標");
    return f;
}

void check_outline(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    Frame f = b.shape == 5 ? lblock_frame(d) : cellular_frame(d);
    f.bottom = {sj("寸法"), formatted_text(sj("%d 行目の y0"), section_line(d, 6)), b.y0};
    f.height = {sj("寸法"), formatted_text(sj("%d 行目の wh[0]"), section_line(d, 13)), c.wh[0]};
    const char *outline = sj("外形");
    const Reach r = outline_reach(d);
    compare(d, sj("底面の標高"), f.bottom, {outline, point_y(d, r.lowest, false), d.y[r.lowest]}, outline_why());
    compare(d, sj("高さ"), f.height,
            {outline, formatted_text(sj("最も低い %s から最も高い %s まで"), point_y(d, r.lowest, true).c_str(),
                              point_y(d, r.highest, true).c_str()),
             d.y[r.highest] - d.y[r.lowest]},
            outline_why());
    compare(d, sj("底面の幅"), f.base_width,
            {outline, formatted_text(sj("底面の %s から %s まで"), point_x(d, r.bottom_left, true).c_str(),
                              point_x(d, r.bottom_right, true).c_str()),
             d.x[r.bottom_right] - d.x[r.bottom_left]},
            outline_why());
    compare(d, f.top_corner, f.top_left, {outline, sj("天端の ") + point_x(d, r.top_left, false), d.x[r.top_left]},
            outline_why());
    if (f.has_top_right) {
        compare(d, sj("本体天端の背面側の角の x 座標"), f.top_right,
                {outline, sj("天端の ") + point_x(d, r.top_right, false), d.x[r.top_right]}, outline_why());
    }
}

// The walls and cells of one direction against the body's measure in it: two
// outer walls, count - 1 partitions and the clear widths of the count cells.
struct CellRun {
    const char *what;            // the measure compared
    const char *measure_name;    // the body's measure in the dimensions
    double measure;
    int line;                    // the line of the measure and the walls
    const char *wall_name, *partition_name;
    double wall, partition;
    int count;                   // the number of cells
    const double *widths;        // their clear widths
    const char *width_name;
    int widths_line;
};

// A block without cells is left to its weight, which stops on the count.
void check_cells(const Described &d, const CellRun &run) {
    if (run.count < 1) return;
    const int n = run.count > 8 ? 8 : run.count;
    double sum = 2.0 * run.wall + (n - 1) * run.partition;
    std::string detail = formatted_text(sj("%d 行目の%s %.3f × 2"), run.line, run.wall_name, run.wall);
    if (n > 1) detail += formatted_text(sj(" + %s %.3f × %d"), run.partition_name, run.partition, n - 1);
    detail += formatted_text(sj(" + %d 行目の%s"), run.widths_line, run.width_name);
    for (int i = 0; i < n; i++) {
        sum += run.widths[i];
        detail += formatted_text(i == 0 ? " %.3f" : " + %.3f", run.widths[i]);
    }
    compare(d, run.what, {run.measure_name, formatted_text(sj("%d 行目"), run.line), run.measure},
            {sj("壁と隔室の和"), detail, sum},
            sj("重量と中詰めは壁の厚さと隔室の幅から求めるので、その和は本体の幅と長さに一致していなければなりません。"));
}

}  // namespace

void check_block_agreement(int slot, int first_line, const char *file) {
    const BlockRec &b = block_table[slot];
    if (b.shape != 2 && b.shape != 3 && b.shape != 5) return;
    Described d;
    d.slot = slot;
    d.first_line = first_line;
    d.file = file;
    d.b = &b;
    d.c = b.shape == 5 ? static_cast<const CellularHead *>(&b.lblock) : &b.caisson;
    int first, end;
    blk_vertex_range(slot, &first, &end);
    for (int k = first; k < end; k++) {
        double x, y;
        blk_vertex(slot, k, &x, &y);
        d.x.push_back(x);
        d.y.push_back(y);
    }
    if (!d.x.empty()) check_outline(d);  // the reader has stopped on an empty outline
    if (b.shape == 5) return;  // its counterforts are checked against its length as they are read
    const CellularHead &c = *d.c;
    check_cells(d, {sj("横断方向の幅"), sj("本体幅 wb[0]"), c.wb[0], section_line(d, 14), sj("外壁 wb[2]"),
                    sj("隔壁 wb[3]"), c.wb[2], c.wb[3], c.cells_across, c.cell_w_across, sj("隔室幅"),
                    section_line(d, 17)});
    check_cells(d, {sj("法線方向の長さ"), sj("ブロック長 wl[0]"), c.wl[0], section_line(d, 15), sj("端壁 wl[1]"),
                    sj("隔壁 wl[2]"), c.wl[1], c.wl[2], c.cells_along, c.cell_w_along, sj("隔室長"),
                    section_line(d, 18)});
}
