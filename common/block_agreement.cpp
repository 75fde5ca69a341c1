// Whether the two descriptions of a caisson, cellular block or L-shaped block in
// the block file are one block: the outer outline against the frame the
// dimensions give (bottom, height, width at the bottom with the footings the
// subtype has, the top corners of the body or front wall, the front end of the
// bottom, the top of every footing and the haunch on it), and the walls and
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

// Half a millimetre: a front end writes both descriptions from one design, far
// closer than this. The small addition keeps a difference of exactly half a
// millimetre, carried in binary, an agreement.
constexpr double kAgreement = 0.0005 + 1e-9;

// The block being checked: its record, where its section begins in the file,
// its outline as the file stores it, and how close two values of it must be.
// A caisson's or cellular block's outline is kept in single precision, whose
// step grows with the distance from the origin (2 mm beyond x = 16,384 m):
// there the dimensions are brought to single precision too, and the agreement
// widens by that step, so a block that agrees stays accepted wherever it stands.
struct Described {
    int slot;
    int first_line;  // file line of the type line
    const char *file;
    const BlockRec *b;
    const CellularHead *c;
    std::vector<double> x, y;
    bool single;       // the outline is in single precision
    double agreement;  // kAgreement, plus the single-precision step of its reach
};

// A coordinate the dimensions give, in the precision of the outline.
double stored(const Described &d, double v) { return d.single ? static_cast<double>(static_cast<float>(v)) : v; }

// The file line of line n of the block's section (the type line is line 1).
int section_line(const Described &d, int n) { return d.first_line + n - 1; }

// The lines that hold outline point k: x on lines 33 on, ten a line; y after
// the x lines (148 places of a caisson or cellular block, 74 of an L-shaped
// block).
int x_line(const Described &d, int k) { return section_line(d, 33 + k / 10); }
int y_line(const Described &d, int k) { return section_line(d, (d.b->shape == 5 ? 41 : 48) + k / 10); }

// A text whose numbers never read "-0.000": a value that prints as zero is
// zero, whichever side of it the binary value lies.
std::string without_negative_zero(std::string text) {
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] != '-' || text[i + 1] != '0') continue;
        size_t j = i + 1;
        while (j < text.size() && (text[j] == '0' || text[j] == '.')) j++;
        if (j == text.size() || text[j] < '1' || text[j] > '9') text.erase(i, 1);
    }
    return text;
}

std::string value_text(const char *format, double v) { return without_negative_zero(formatted_text(format, v)); }

// "70 行目の 5 番目の点の x": a point's coordinate as the user finds it in
// the file, the point counted from 1, with its value where the text adds it.
std::string point_x(const Described &d, int k, bool value) {
    std::string text = formatted_text(sj("%d 行目の %d 番目の点の x"), x_line(d, k), k + 1);
    return value ? text + " " + value_text("%.3f", d.x[k]) : text;
}
std::string point_y(const Described &d, int k, bool value) {
    std::string text = formatted_text(sj("%d 行目の %d 番目の点の y"), y_line(d, k), k + 1);
    return value ? text + " " + value_text("%.3f", d.y[k]) : text;
}

// Two values that differ by more than the agreement, each to the millimetre,
// or to a tenth of it where the millimetre would print them alike.
void value_texts(double a, double b, std::string *ta, std::string *tb) {
    *ta = value_text("%.3f", a);
    *tb = value_text("%.3f", b);
    if (*ta != *tb) return;
    *ta = value_text("%.4f", a);
    *tb = value_text("%.4f", b);
}

// One side of a comparison: which description gives the value, from what.
struct Side {
    std::string source;  // 寸法, 外形, 本体幅 ...
    std::string detail;  // the lines and values it is made of
    double value;
};

const char *outline_why(void) {
    return sj("重量と浮力は寸法から、底面幅・偏心量・地盤反力と断面図は外形から求めるので、"
              "寸法と外形は同じブロックを表していなければなりません。");
}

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
    fatal_error(without_negative_zero(text).c_str());
}

void compare(const Described &d, const char *what, const Side &a, const Side &b, const char *why,
             double agreement) {
    if (std::fabs(a.value - b.value) > agreement) stop_disagreeing(d, what, a, b, why);
}

// Dimensions against the outline, within the outline's agreement.
void compare(const Described &d, const char *what, const Side &a, const Side &b) {
    compare(d, what, a, b, outline_why(), d.agreement);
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
        if (d.y[k] - d.y[r.lowest] <= d.agreement) {
            if (d.x[k] < d.x[r.bottom_left]) r.bottom_left = k;
            if (d.x[k] > d.x[r.bottom_right]) r.bottom_right = k;
        }
        if (d.y[r.highest] - d.y[k] <= d.agreement) {
            if (d.x[k] < d.x[r.top_left]) r.top_left = k;
            if (d.x[k] > d.x[r.top_right]) r.top_right = k;
        }
    }
    return r;
}

// A footing beside the body as the dimensions put it: its outer end, the face
// of the body (or front wall) above its inner end, its top, and the haunch on
// it, which rises against the face; a level footing's haunch is as wide as it
// is high, a sloped footing's runs over the whole projection.
struct Footing {
    const char *side;       // 前面 or 背面
    const char *face_name;  // 本体前面, 本体背面, 前壁前面
    double edge, face, top;
    double haunch, haunch_width;
    std::string top_detail, haunch_detail, width_detail;
};

// Where the dimensions put the block, relative to the file: each value with
// the lines and parts it is made of.
struct Frame {
    Side bottom, height, base_width, top_left, top_right, bottom_left;
    bool has_top_right;     // the body's rear top corner (not of an L-shaped block)
    const char *top_corner;  // the corner that top_left names
    std::vector<Footing> footings;
};

// One footing of thickness t (wh[t_index]), projection p (wb[p_index]) and
// haunch h (ws[h_index]) between edge and face; sloped when its haunch runs
// over the projection.
Footing footing_of(const Described &d, const char *side, const char *face_name, double edge, double face, int t_index,
                   int p_index, int h_index, bool sloped) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    const int y0_line = section_line(d, 6), wh_line = section_line(d, 13), wb_line = section_line(d, 14),
              ws_line = section_line(d, 16);
    Footing f;
    f.side = side;
    f.face_name = face_name;
    f.edge = edge;
    f.face = face;
    f.top = b.y0 + c.wh[t_index];
    f.haunch = c.ws[h_index];
    f.top_detail = formatted_text(sj("%d 行目の y0 %.3f + %d 行目のフーチング厚 wh[%d] %.3f"), y0_line, b.y0, wh_line,
                                  t_index, c.wh[t_index]);
    f.haunch_detail = f.top_detail + formatted_text(sj(" + %d 行目のフーチングハンチ ws[%d] %.3f"), ws_line, h_index,
                                                    c.ws[h_index]);
    // A haunch of no height leaves the footing's top flat up to the face.
    if (sloped && f.haunch > d.agreement) {
        f.haunch_width = c.wb[p_index];
        f.width_detail = formatted_text(sj("台形のフーチングの %d 行目の張出し wb[%d] %.3f"), wb_line, p_index,
                                        c.wb[p_index]);
    } else {
        f.haunch_width = f.haunch > d.agreement ? f.haunch : 0.0;
        f.width_detail = formatted_text(sj("%d 行目のフーチングハンチ ws[%d] %.3f"), ws_line, h_index, c.ws[h_index]);
    }
    return f;
}

// A caisson or cellular block: the body wb[0] wide and wh[0] high, with a
// footing wb[1] beyond it on both sides (subtypes 1, 2), in front (3, 4) or
// behind (6, 7), wh[2] thick with a haunch ws[2] high, level (1, 3, 6) or
// sloped over the whole projection (2, 4, 7); below subtype 5 the body begins
// wb[1] from the origin, from subtype 5 on at the origin.
Frame cellular_frame(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    const int st = b.subtype;
    const bool front = st >= 1 && st <= 4, back = st == 1 || st == 2 || st == 6 || st == 7;
    const bool sloped = st == 2 || st == 4 || st == 7;
    const int x0_line = section_line(d, 5), wb_line = section_line(d, 14);
    Frame f;
    const bool offset = st <= 4;
    const double left = b.x0 + (offset ? c.wb[1] : 0.0);
    const double start = front ? b.x0 : left;
    const double width = c.wb[0] + (front ? c.wb[1] : 0.0) + (back ? c.wb[1] : 0.0);
    f.base_width.source = sj("寸法");
    f.base_width.value = stored(d, start + width) - stored(d, start);
    f.base_width.detail = formatted_text(sj("%d 行目の本体幅 wb[0] %.3f"), wb_line, c.wb[0]);
    if (front && back) {
        f.base_width.detail += formatted_text(sj(" + 両側のフーチング wb[1] %.3f × 2"), c.wb[1]);
    } else if (front || back) {
        const char *side = front ? sj(" + 前面のフーチング wb[1] %.3f") : sj(" + 背面のフーチング wb[1] %.3f");
        f.base_width.detail += formatted_text(side, c.wb[1]);
    }
    std::string x0 = formatted_text(sj("%d 行目の x0 %.3f"), x0_line, b.x0);
    std::string origin = offset ? x0 + formatted_text(sj(" + %d 行目のフーチング wb[1] %.3f"), wb_line, c.wb[1]) : x0;
    f.top_left = {sj("寸法"), origin, stored(d, left)};
    f.top_right = {sj("寸法"), origin + formatted_text(sj(" + 本体幅 wb[0] %.3f"), c.wb[0]), stored(d, left + c.wb[0])};
    f.bottom_left = {sj("寸法"), front ? x0 : origin, stored(d, start)};
    f.has_top_right = true;
    f.top_corner = sj("本体天端の前面側の角の x 座標");
    // A footing without projection is no footing: the body's face is its end.
    if (c.wb[1] > d.agreement) {
        if (front) f.footings.push_back(footing_of(d, sj("前面"), sj("本体前面"), b.x0, left, 2, 1, 2, sloped));
        if (back) {
            const double face = left + c.wb[0];
            f.footings.push_back(footing_of(d, sj("背面"), sj("本体背面"), face + c.wb[1], face, 2, 1, 2, sloped));
        }
    }
    return f;
}

// An L-shaped block: the base slab wb[0] wide from the front face of the front
// wall, with the toe footing wb[3] in front of it where the weight counts one
// (every subtype but 3 and 4), wh[3] thick with a haunch ws[1] high, level
// (subtype 1) or sloped over its length (2); the front wall's top front corner
// at wb[3] from the origin; with an inclined front wall (subtype 3) the block
// is wb[0] wide from the foot of the face and the face's top stands wb[2] from
// it.
Frame lblock_frame(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    const bool inclined = b.subtype == 3;
    const bool toe = !inclined && b.subtype != 4;
    const int x0_line = section_line(d, 5), wb_line = section_line(d, 14);
    Frame f;
    const double start = b.subtype == 4 ? b.x0 + c.wb[3] : b.x0;
    const double width = c.wb[0] + (toe ? c.wb[3] : 0.0);
    f.base_width.source = sj("寸法");
    f.base_width.value = stored(d, start + width) - stored(d, start);
    f.base_width.detail = formatted_text(sj("%d 行目の底版幅 wb[0] %.3f"), wb_line, c.wb[0]);
    if (toe) f.base_width.detail += formatted_text(sj(" + フーチング長 wb[3] %.3f"), c.wb[3]);
    const double front = inclined ? c.wb[2] : c.wb[3];
    std::string x0 = formatted_text(sj("%d 行目の x0 %.3f"), x0_line, b.x0);
    std::string toe_end = x0 + formatted_text(sj(" + %d 行目のフーチング長 wb[3] %.3f"), wb_line, c.wb[3]);
    f.top_left = {sj("寸法"),
                  inclined ? x0 + formatted_text(sj(" + %d 行目の前面の水平長 wb[2] %.3f"), wb_line, front) : toe_end,
                  stored(d, b.x0 + front)};
    f.bottom_left = {sj("寸法"), b.subtype == 4 ? toe_end : x0, stored(d, start)};
    f.has_top_right = false;
    f.top_corner = sj("前壁天端の前面側の角の x 座標");
    // The level and the sloped toe (subtypes 1, 2) are the footings of known
    // shape; a toe of any other subtype is weighed with a haunch of no width.
    if ((b.subtype == 1 || b.subtype == 2) && c.wb[3] > d.agreement) {
        f.footings.push_back(footing_of(d, sj("前面"), sj("前壁前面"), b.x0, b.x0 + c.wb[3], 3, 3, 1, b.subtype == 2));
    }
    return f;
}

// The highest (or lowest) outline point on the vertical line x, within the
// agreement; -1 when the line meets no point.
int point_at_x(const Described &d, double x, bool highest) {
    int at = -1;
    for (int k = 0; k < static_cast<int>(d.x.size()); k++) {
        if (std::fabs(d.x[k] - x) > d.agreement) continue;
        if (at < 0 || (highest ? d.y[k] > d.y[at] : d.y[k] < d.y[at])) at = k;
    }
    return at;
}

// A footing's top, the top of its haunch against the face, and the haunch's
// width along the top, each against the outline: the highest point above the
// footing's end, the lowest point on the face, and the point on the footing's
// top nearest the face.
void check_footing(const Described &d, const Footing &f) {
    const char *outline = sj("外形");
    const double edge = stored(d, f.edge), face = stored(d, f.face), top = stored(d, f.top);
    // The bottom's front end and width have placed the footing's end, the top
    // corners the face: the lines meet the outline.
    const int high = point_at_x(d, edge, true), low = point_at_x(d, face, false);
    if (high < 0 || low < 0) return;
    std::string edge_text = formatted_text(sj("%sの端 x %s の点のうち最も高い "), f.side, value_text("%.3f", edge).c_str());
    compare(d, (std::string(f.side) + sj("のフーチング天端の標高")).c_str(), {sj("寸法"), f.top_detail, top},
            {outline, edge_text + point_y(d, high, false), d.y[high]});
    std::string face_text =
        formatted_text(sj("%s x %s の点のうち最も低い "), f.face_name, value_text("%.3f", face).c_str());
    compare(d, (std::string(f.side) + sj("のフーチングハンチの上端の標高")).c_str(),
            {sj("寸法"), f.haunch_detail, stored(d, f.top + f.haunch)},
            {outline, face_text + point_y(d, low, false), d.y[low]});

    const double from = std::fmin(edge, face) - d.agreement, to = std::fmax(edge, face) + d.agreement;
    int nearest = -1;
    for (int k = 0; k < static_cast<int>(d.x.size()); k++) {
        if (std::fabs(d.y[k] - top) > d.agreement || d.x[k] < from || d.x[k] > to) continue;
        if (nearest < 0 || std::fabs(d.x[k] - face) < std::fabs(d.x[nearest] - face)) nearest = k;
    }
    if (nearest < 0) return;  // the footing's top lies on its end
    const double foot = f.face < f.edge ? f.face + f.haunch_width : f.face - f.haunch_width;
    compare(d, (std::string(f.side) + sj("のフーチングハンチの幅")).c_str(),
            {sj("寸法"), f.width_detail, std::fabs(face - stored(d, foot))},
            {outline,
             formatted_text(sj("フーチング天端で%sに最も近い %s から%sまで"), f.face_name,
                            point_x(d, nearest, true).c_str(), f.face_name),
             std::fabs(face - d.x[nearest])});
}

void check_outline(const Described &d) {
    const BlockRec &b = *d.b;
    const CellularHead &c = *d.c;
    Frame f = b.shape == 5 ? lblock_frame(d) : cellular_frame(d);
    f.bottom = {sj("寸法"), formatted_text(sj("%d 行目の y0"), section_line(d, 6)), stored(d, b.y0)};
    f.height = {sj("寸法"), formatted_text(sj("%d 行目の wh[0]"), section_line(d, 13)),
                stored(d, b.y0 + c.wh[0]) - stored(d, b.y0)};
    const char *outline = sj("外形");
    const Reach r = outline_reach(d);
    compare(d, sj("底面の標高"), f.bottom, {outline, point_y(d, r.lowest, false), d.y[r.lowest]});
    compare(d, sj("高さ"), f.height,
            {outline, formatted_text(sj("最も低い %s から最も高い %s まで"), point_y(d, r.lowest, true).c_str(),
                              point_y(d, r.highest, true).c_str()),
             d.y[r.highest] - d.y[r.lowest]});
    compare(d, sj("底面の幅"), f.base_width,
            {outline, formatted_text(sj("底面の %s から %s まで"), point_x(d, r.bottom_left, true).c_str(),
                              point_x(d, r.bottom_right, true).c_str()),
             d.x[r.bottom_right] - d.x[r.bottom_left]});
    compare(d, f.top_corner, f.top_left, {outline, sj("天端の ") + point_x(d, r.top_left, false), d.x[r.top_left]});
    if (f.has_top_right) {
        compare(d, sj("本体天端の背面側の角の x 座標"), f.top_right,
                {outline, sj("天端の ") + point_x(d, r.top_right, false), d.x[r.top_right]});
    }
    compare(d, sj("底面の前端の x 座標"), f.bottom_left,
            {outline, sj("底面の ") + point_x(d, r.bottom_left, false), d.x[r.bottom_left]});
    for (const Footing &footing : f.footings) check_footing(d, footing);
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
            sj("重量と中詰めは壁の厚さと隔室の幅から求めるので、その和は本体の幅と長さに一致していなければなりません。"),
            kAgreement);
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
    d.single = b.shape != 5;
    int first, end;
    blk_vertex_range(slot, &first, &end);
    double reach = std::fmax(std::fabs(b.x0), std::fabs(b.y0));
    for (int k = first; k < end; k++) {
        // The outline as the file gives it: a single-precision value as it is
        // stored, not as the engines round it to the millimetre later.
        double x, y;
        blk_vertex(slot, k, &x, &y);
        if (d.single) {
            x = b.caisson.ox[k];
            y = b.caisson.oy[k];
        }
        d.x.push_back(x);
        d.y.push_back(y);
        reach = std::fmax(reach, std::fmax(std::fabs(x), std::fabs(y)));
    }
    d.agreement = kAgreement;
    if (d.single) {
        const float far = static_cast<float>(reach);
        d.agreement += static_cast<double>(std::nextafter(far, INFINITY) - far);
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
