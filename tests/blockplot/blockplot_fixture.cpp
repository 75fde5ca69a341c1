// The small wall of the blockplot tests.
#include "blockplot/blockplot_fixture.h"

#include "support/scratch_folder.h"

WallInput two_block_wall(void) {
    WallInput in;
    BlockSpec a;
    a.shape = 1;
    a.name = "RECT";
    a.x0 = 0.0;
    a.y0 = -1.0;
    a.width = 8.0;
    a.height = 2.0;
    a.gamma = 23.0;
    a.gamma_sat = 24.0;
    BlockSpec b;
    b.shape = 0;
    b.name = "POLY";
    b.x0 = 0.0;
    b.y0 = 1.0;
    b.vx = {0.0, 0.0, 5.0, 8.0};
    b.vy = {0.0, 2.0, 2.0, 0.0};
    b.gamma = 22.6;
    b.gamma_sat = 23.0;
    in.blocks = {a, b};
    CheckSpec c;
    c.y = -1.0;
    c.related = {0, 1};
    c.ep_x = {8.0, 8.0};
    c.ep_y = {3.0, -1.0};
    in.check_points = {c};
    in.crown = 3.0;
    return in;
}

void write_two_block_wall(const WallInput &in) {
    write_wall_input(in);
    // Block letters: line 11 of slot 0, and of slot 1 37 lines further on.
    set_input_line("vokblk.cal", 11, "1.0,0.0");
    set_input_line("vokblk.cal", 48, "1.5,2.4");
    // Dimension points: the counts of the top and bottom sets on line 103,
    // their x on lines 104-108 and 109-113; the counts of the right and level
    // sets on line 187, their y on lines 203-207, 208-212 and 213-217.
    set_input_line("vokjkn.cal", 103, "3,2");
    set_input_line("vokjkn.cal", 104, "8,0,5,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 109, "0,8,0,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 187, "3,2,2");
    set_input_line("vokjkn.cal", 188, "8,8,8,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 193, "8,8,0,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 203, "3,-1,1,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 208, "-1,3,0,0,0,0,0,0,0,0");
    set_input_line("vokjkn.cal", 213, "-0.5,3,0,0,0,0,0,0,0,0");
}

std::string blockplot_fixture(const std::string &name) { return std::string(FIXTURE_DIR) + "/blockplot/" + name; }
