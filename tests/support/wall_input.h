// Writes a complete input folder for wallcalc and the other engines (condition,
// block and check point files and "DT_PATH") from a small description of a wall
// section, with realistic defaults: a 10 m wide rectangular wall body from
// -10.0 m to +2.5 m on a sandy ground, backfill phi 30 degrees, port standard.
#pragma once
#include <string>
#include <vector>

struct BlockSpec {
    int shape = 1;  // 0 polygon (vertices relative to the origin), 1 rectangle
    std::string name = "BODY";
    double x0 = 0.0, y0 = -10.0;
    double gamma = 23.0, gamma_sub = 12.9, gamma_sat = 23.0;
    double width = 10.0, height = 12.5;  // rectangle
    std::vector<double> vx, vy;          // polygon, clockwise, relative to the origin
};

struct CheckSpec {
    double x = 0.0, y = -10.0, mu = 0.6;
    std::vector<int> related = {0};  // block slots taking part
    std::vector<double> ep_x = {10.0, 10.0}, ep_y = {2.5, -10.0};
};

struct ForceSpec {
    std::string name;
    double v = 0, h = 0, x = 0, y = 0;
};

struct WallInput {
    int design_standard = 1;
    double hwl = 1.8, lwl = 0.0, rwl = 0.6;
    int cont_rwl_rule = 0;
    int apparent_kh_mode = 1;
    double kh_earth = 0.15, kh_apparent = 0.15, kh_inertia = 0.15;
    int backfill_single = 1;
    double gamma_w = 10.1;
    int section_count = 1;
    double sliding[2] = {1.2, 1.0}, overturning[2] = {1.2, 1.1}, bearing_sand[2] = {2.5, 1.5};
    double toe_pressure[2] = {500.0, 600.0}, eccentric[2] = {1.0, 1.0};
    double bearing_clay[2] = {1.5, 1.2}, bearing_scp[2] = {1.5, 1.2};
    double x_from[4] = {10.0, 0, 0, 0}, x_to[4] = {999.0, 0, 0, 0};
    double q[4][5] = {{10.0, 5.0, 10.0, 5.0, 10.0}};
    double beta = 0.0;
    double phi = 30.0, delta = 15.0, delta_e = 15.0, gamma_wet = 18.0, gamma_sub = 10.0, gamma_sat = 20.0;
    int ground_type = 1;
    double crown = 2.5;
    int dyn_water_consider = 1;
    int case_switches[4] = {1, 1, 1, 1};
    int bearing_with_wall_surch = 1, stability_with_wall_surch = 1;
    int ep_input_mode = 0;
    int cont_calc_flag = 0;
    std::string cont_calc_pitch = "0.5";  // as written in the file
    int wave_rwl_rule = 0, rwl_decimals = 3;
    int receding_on = 2;
    int tide_used[4] = {2, 2, 2, 2};
    double tide_level[4] = {0.0, 0.0, 0.0, 0.0};
    double wave_height[4] = {2.0, 2.0, 2.0, 2.0}, period[4] = {6.0, 6.0, 6.0, 6.0};
    double bed_level[4] = {-12.0, -12.0, -12.0, -12.0};
    int force_counts[5] = {0, 0, 0, 0, 0};
    ForceSpec forces[5][10];
    std::vector<BlockSpec> blocks = {BlockSpec()};
    std::vector<CheckSpec> check_points = {CheckSpec()};
    std::string data_path = "WALLTEST";
};

// Writes vokjkn.cal, vokblk.cal, vokknt.cal and DT_PATH into the current folder
// (CP932 text, CR LF).
void write_wall_input(const WallInput &in);

// Replaces line `line` (1-based) of an input file written above with text, for
// a value the description does not hold. Note that the condition file is written
// without embankment layers, so its lines from 221 on stand one line earlier
// than in a file with one layer (the options at 220..227, the force counts at
// 228, the forces from 229).
void set_input_line(const std::string &file, int line, const std::string &text);
