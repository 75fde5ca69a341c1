// The input folder writer of the engine tests, following the line layouts of
// the condition, block and check point files.
#include "support/wall_input.h"

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

// Six significant digits with trailing zeros dropped, so 12.50 is written "12.5" and 0 is "0"; a
// value of a million or more turns to exponent form (1234567 gives "1.23457e+06").
std::string num(double v) {
    char buf[64];
    snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The comma goes before every value but the first, so one value has none and an empty list gives
// an empty line.
std::string join(const std::vector<double> &v) {
    std::string s;
    for (size_t i = 0; i < v.size(); i++) s += (i ? "," : "") + num(v[i]);
    return s;
}

std::string join_int(const std::vector<int> &v) {
    std::string s;
    for (size_t i = 0; i < v.size(); i++) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

// One value for n layers: repeat(30, 8) gives "30,30,30,30,30,30,30,30".
std::string repeat(double v, int n) { return join(std::vector<double>(static_cast<size_t>(n), v)); }

// Ends every line with CR LF, the last one too. An empty string still takes up a line, which the
// writers below rely on to keep later lines in their places.
void save(const std::string &name, const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines) text += l + "\r\n";
    write_bytes(name, text);
}

// The place of a value is its line number alone, so each add() stands for exactly one line and the
// trailing numbers count them. Adding or dropping one shifts everything after it, including the
// lines that tests set by number through set_input_line.
void write_condition(const WallInput &in) {
    std::vector<std::string> L;
    auto add = [&](const std::string &s) { L.push_back(s); };
    add("0");
    add("WALLTEST");
    add("26,1,1");
    add("0,0,0");
    add("TEST PROJECT");
    add(std::to_string(in.design_standard));
    add("1");
    add(join({in.hwl, in.lwl, in.rwl, 0, 0, 0, 0, 0}));
    add(std::to_string(in.cont_rwl_rule));
    add(std::to_string(in.apparent_kh_mode));
    add(join({in.kh_earth, in.kh_apparent, in.kh_inertia, 0, 0, 0, 0, 0}));
    add(std::to_string(in.backfill_single));
    add("0");
    add("0");
    add(num(in.gamma_w));
    add("0");
    add("0");
    add(std::to_string(in.section_count));
    add("0");
    add(std::to_string(in.check_points.size()));
    add("0,0,0");                                           // 21 older force counts
    add(join({in.sliding[0], in.sliding[1]}));              // 22
    add(join({in.overturning[0], in.overturning[1]}));      // 23
    add(join({in.bearing_sand[0], in.bearing_sand[1]}));    // 24
    add(join({in.toe_pressure[0], in.toe_pressure[1]}));    // 25
    add(join({in.eccentric[0], in.eccentric[1]}));          // 26
    add(join({in.x_from[0], in.x_from[1], in.x_from[2], in.x_from[3]}));
    add(join({in.x_to[0], in.x_to[1], in.x_to[2], in.x_to[3]}));
    // The array is turned round: each line holds one second index of q across the zones. With the
    // defaults this line is "10,0,0,0" and the next "5,0,0,0"; indices 2 to 4 follow at 180-182,
    // for the first three zones only.
    add(join({in.q[0][0], in.q[1][0], in.q[2][0], in.q[3][0]}));
    add(join({in.q[0][1], in.q[1][1], in.q[2][1], in.q[3][1]}));
    add(num(in.beta));                                       // 31
    for (double v : {in.phi, in.delta, in.delta_e, in.gamma_wet, in.gamma_sub}) {
        add(repeat(v, 8));
        add(repeat(v, 8));
    }
    // 42-81 ground sections: type; gamma_a; gamma_b; DS; DN; beta,Nr,Nq,phi,N,rule; k,c; SCP.
    for (int s = 0; s < 5; s++) {
        add(std::to_string(s < in.section_count ? in.ground_type : 0));
        add("20,11");
        add("18,9");
        add("2,1");  // embedment depths DS1, DS2 of the mound
        add("3,4");  // and below it DN1, DN2
        add("1,0,0,30,10,6");
        add("2,30");
        add("0,0,0,0,0,0,0");
    }
    for (int k = 0; k < 6; k++) {  // 82-93 older forces
        add("");
        add("0,0,0,0");
    }
    add("0");  // 94 outline count
    for (int k = 0; k < 8; k++) add("0");
    add("0,0");  // 103 dim counts
    for (int k = 0; k < 20; k++) add("0");
    add(std::to_string(in.receding_on));  // 124
    add("1");                              // 125 formula
    add(join_int({in.tide_used[0], in.tide_used[1], in.tide_used[2], in.tide_used[3]}));
    add(join({in.tide_level[0], in.tide_level[1], in.tide_level[2], in.tide_level[3]}));
    for (int k = 0; k < 4; k++) add("TIDE" + std::to_string(k + 1));
    add("0,0,0,0");
    add("0");
    add("0");
    for (int k = 0; k < 4; k++) add("");
    add("0,0,0,0");  // 139 wavelength given
    add("0,0,0,0");  // 140 uplift off
    add("0,0,0,0");  // 141 residual water off
    add(join({in.wave_height[0], in.wave_height[1], in.wave_height[2], in.wave_height[3]}));
    add(join({in.period[0], in.period[1], in.period[2], in.period[3]}));
    add("0,0,0,0");
    add(join({in.bed_level[0], in.bed_level[1], in.bed_level[2], in.bed_level[3]}));
    add(join({in.bed_level[0], in.bed_level[1], in.bed_level[2], in.bed_level[3]}));
    for (int k = 0; k < 15; k++) add("0,-10,10,-10");  // 147-161 toe points
    for (int k = 0; k < 5; k++) add("18,9");           // 162-166 gamma_c
    add(std::to_string(in.dyn_water_consider));         // 167
    add(join({in.bearing_clay[0], in.bearing_clay[1]}));
    add(join({in.bearing_scp[0], in.bearing_scp[1]}));
    add(repeat(in.gamma_sat, 8));
    add(repeat(in.gamma_sat, 8));
    add("0");  // 172
    for (int k = 0; k < 3; k++) {
        add("");
        add("0,0,0,0");
    }
    add("0,0");  // 179
    add(join({in.q[0][2], in.q[1][2], in.q[2][2]}));
    add(join({in.q[0][3], in.q[1][3], in.q[2][3]}));
    add(join({in.q[0][4], in.q[1][4], in.q[2][4]}));
    add("0");
    add(num(in.crown));  // 184
    add("0,0,0,0,0");
    add("0,0,0,0,0");
    add("0,0,0");  // 187
    for (int k = 0; k < 30; k++) add("0");
    add("0");  // 218 embankment shape mode
    add("0");  // 219 no embankment layers: the option lines move up by one
    add("0,0,0,0,0");
    add("0,0,0,0," + std::to_string(in.wave_rwl_rule) + "," + std::to_string(in.rwl_decimals) + ",0");
    add(join_int({in.case_switches[0], in.case_switches[1], in.case_switches[2], in.case_switches[3]}));
    add(std::to_string(in.bearing_with_wall_surch) + "," + std::to_string(in.stability_with_wall_surch));
    add(std::to_string(in.ep_input_mode));
    add("1");
    // The pitch is text and goes in as given, without num(), so a test decides its exact spelling.
    add(std::to_string(in.cont_calc_flag) + "," + in.cont_calc_pitch);
    add("0");
    add(join_int({in.force_counts[0], in.force_counts[1], in.force_counts[2], in.force_counts[3],
                  in.force_counts[4]}));
    for (int c = 0; c < 5; c++) {
        for (int j = 0; j < 10; j++) {
            const ForceSpec &fo = in.forces[c][j];
            add(fo.name);
            add(join({fo.v, fo.h, fo.x, fo.y}));
        }
    }
    add("0");  // embankment failure angle mode
    for (int s = 0; s < 5; s++) add("0,2,3,2,3");
    for (int s = 0; s < 5; s++) add("0,0,0,0,0");
    save("vokjkn.cal", L);
}

// Writes exactly `total` values, filling up with zeros and leaving out what is beyond, so the
// number of lines never depends on the list. 118 values by 10 take twelve lines, the last with
// eight; 16 by 8 take two.
void add_list_lines(std::vector<std::string> &L, const std::vector<double> &values, int total, int per_line) {
    for (int start = 0; start < total; start += per_line) {
        std::vector<double> row;
        for (int k = start; k < start + per_line && k < total; k++) {
            row.push_back(k < static_cast<int>(values.size()) ? values[static_cast<size_t>(k)] : 0.0);
        }
        L.push_back(join(row));
    }
}

void write_blocks(const WallInput &in) {
    std::vector<std::string> L = {"0", "0"};
    for (int slot = 0; slot < 20; slot++) {
        if (slot >= static_cast<int>(in.blocks.size())) {
            L.push_back("-1");
            // With the -1 above this makes 37 lines, as many as a used slot takes: 12 single
            // lines, 12 of x, 12 of y and a closing one.
            for (int k = 0; k < 36; k++) L.push_back("0");
            continue;
        }
        const BlockSpec &b = in.blocks[static_cast<size_t>(slot)];
        L.push_back(std::to_string(b.shape));
        L.push_back("0");
        L.push_back("0");
        L.push_back(b.name);
        L.push_back(num(b.x0));
        L.push_back(num(b.y0));
        L.push_back("0");
        L.push_back(join({b.gamma, b.gamma_sub, b.gamma_sat, 0, 0, 0}));
        L.push_back("0,0");
        L.push_back("0,0");
        // Fixed at 118 entries: a polygon may have no more vertices than that, and its vy must be
        // at least as long as its vx, as the copy below does not check.
        std::vector<double> vx(118, 0.0), vy(118, 0.0);
        int n = 0;
        // A rectangle keeps a vertex count of 0. Its size goes into entry 0 and its corners into
        // entries 10-13, the start of the second line of each list. Unlike polygon vertices these
        // are absolute, clockwise from the lower left: by default (0,-10), (0,2.5), (10,2.5),
        // (10,-10).
        if (b.shape == 1) {
            vx[0] = b.width;
            vy[0] = b.height;
            double xs[4] = {b.x0, b.x0, b.x0 + b.width, b.x0 + b.width};
            double ys[4] = {b.y0, b.y0 + b.height, b.y0 + b.height, b.y0};
            for (int k = 0; k < 4; k++) {
                vx[static_cast<size_t>(10 + k)] = xs[k];
                vy[static_cast<size_t>(10 + k)] = ys[k];
            }
        } else {
            n = static_cast<int>(b.vx.size());
            for (int k = 0; k < n; k++) {
                vx[static_cast<size_t>(k)] = b.vx[static_cast<size_t>(k)];
                vy[static_cast<size_t>(k)] = b.vy[static_cast<size_t>(k)];
            }
        }
        L.push_back(std::to_string(n));
        L.push_back("0");
        add_list_lines(L, vx, 118, 10);
        add_list_lines(L, vy, 118, 10);
        L.push_back("0,0,0");
    }
    // The slots in their own order, 0 to 19, unused ones included.
    std::vector<int> order;
    for (int slot = 0; slot < 20; slot++) order.push_back(slot);
    L.push_back(join_int(order));
    L.push_back("0");
    save("vokblk.cal", L);
}

void write_check_points(const WallInput &in) {
    std::vector<std::string> L;
    for (int i = 0; i < 15; i++) {
        CheckSpec c;
        bool used = i < static_cast<int>(in.check_points.size());
        // An unused point still holds the defaults of CheckSpec (y -10, mu 0.6, two wall-back
        // points), so each value below is tested with `used` to be written as zero.
        if (used) c = in.check_points[static_cast<size_t>(i)];
        L.push_back("0");
        L.push_back(num(used ? c.x : 0.0));
        L.push_back(num(used ? c.y : 0.0));
        L.push_back(num(used ? c.mu : 0.0));
        L.push_back("0");
        std::vector<int> rel(20, 0);
        if (used) {
            // Turns slot numbers into twenty 0/1 flags, ten a line: {0, 12} sets the first of the
            // first line and the third of the second. A slot must lie in 0 to 19; a repeated one
            // changes nothing.
            for (int b : c.related) rel[static_cast<size_t>(b)] = 1;
        }
        L.push_back(join_int(std::vector<int>(rel.begin(), rel.begin() + 10)));
        L.push_back(join_int(std::vector<int>(rel.begin() + 10, rel.end())));
        // The count is the length of ep_x as given, while the lists below hold 16 values: give at
        // most 16 points, and as many y as x.
        L.push_back(std::to_string(used ? c.ep_x.size() : 0));
        add_list_lines(L, used ? c.ep_x : std::vector<double>(), 16, 8);
        add_list_lines(L, used ? c.ep_y : std::vector<double>(), 16, 8);
        L.push_back(num(in.beta));
        for (double v : {in.phi, in.delta, in.delta_e, in.gamma_wet, in.gamma_sub}) {
            L.push_back(repeat(v, 8));
            L.push_back(repeat(v, 8));
        }
    }
    for (int i = 0; i < 15; i++) {
        L.push_back(repeat(in.gamma_sat, 8));
        L.push_back(repeat(in.gamma_sat, 8));
    }
    save("vokknt.cal", L);
}

}  // namespace

// The three .cal files are built from the description alone and none is read back, so their order
// is free. Calling this again writes them anew, so set_input_line has to come after it.
void write_wall_input(const WallInput &in) {
    write_condition(in);
    write_blocks(in);
    write_check_points(in);
    save("DT_PATH", {in.data_path});
}

// Reads the whole file, swaps one line in memory and writes everything back. The text should hold
// no line break, or the lines after it move down.
void set_input_line(const std::string &file, int line, const std::string &text) {
    std::vector<std::string> lines = read_crlf_lines(file);
    // A line number below 1 or past the end changes no line and adds none; the file is written
    // back with the lines it had.
    if (line >= 1 && line <= static_cast<int>(lines.size())) lines[static_cast<size_t>(line - 1)] = text;
    save(file, lines);
}
