// Block-division drawings of crowded inputs: levels crowded at the bottom of
// the level column, dimension points beyond the blocks, and dimension points
// closer than their labels. Each drawing keeps every text and line inside the
// page frame, no text over another and no dimension value on a chain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blockplot/blockplot_fixture.h"
#include "common/drawing_file.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using CrowdedLayout = ScratchFolder;

bool inside_frame(int x0, int y0, int x1, int y1) {
    return std::min(x0, x1) >= 100 && std::max(x0, x1) <= 4000 && std::min(y0, y1) >= 300 && std::max(y0, y1) <= 6200;
}

// Every drawing of the run reads clean inside the frame; a value of a
// dimension chain (size 60) lies on no arrow and no line of weight 2 (the
// chains, the level leaders, the outlines).
void expect_drawings_read_inside_frame(void) {
    for (const char *name : {"M_BLKDV0.PZK", "M_FRKDV0.PZK", "M_BLKDV1.PZK", "M_FRKDV1.PZK"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pzk_is_valid(name));
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
        for (const PzkCommand &c : d.commands) {
            const std::vector<int> &f = c.fields;
            if (c.kind == 'L' || c.kind == 'Y') {
                EXPECT_TRUE(inside_frame(f[0], f[1], f[2], f[3])) << "line " << c.line;
            }
            if (c.kind != 'K') continue;
            PzkBox b = pzk_text_box(c.text.c_str(), f[0], f[1], f[2], f[3], f[4]);
            EXPECT_TRUE(inside_frame(b.x0, b.y0, b.x1, b.y1)) << "line " << c.line;
            if (f[2] != 60) continue;
            for (const PzkCommand &l : d.commands) {
                if (!(l.kind == 'Y' || (l.kind == 'L' && l.fields[5] == 2))) continue;
                EXPECT_FALSE(pzk_line_crosses(b, l.fields[0], l.fields[1], l.fields[2], l.fields[3]))
                    << "value at line " << c.line << " under line " << l.line;
            }
        }
    }
}

// Runs blockplot on the two-block wall with these lines of its condition
// file given anew (line number, text).
void run_two_block_wall_with(const std::vector<std::pair<int, std::string>> &condition_lines) {
    write_two_block_wall(two_block_wall());
    for (const auto &[line, text] : condition_lines) set_input_line("vokjkn.cal", line, text);
    EngineRun run = run_engine(ENGINE_PATH);
    ASSERT_EQ(run.exit_code, 0) << run.messages;
}

TEST_F(CrowdedLayout, LevelsCrowdedAtTheBottomArePulledUpInsideTheFrame) {
    // The two-block wall (scale 523.75, the box lowered by 0.3214 m, origin y
    // 5190) with ten levels -0.90 to -0.99 over its bottom -1.0: -0.90 lies at
    // page x 3600 - trunc(0.4214 x 523.75) = 3380, and each label below it
    // pushed 1.6 x 70 = 112 further would put the bottom one at 3380 + 10 x
    // 112 = 4500, past the frame. The column is pulled up from 4000 less the
    // water marks' 30: the bottom at 3970, each one above 112 higher, -0.90
    // at 3970 - 10 x 112 = 2850, and L.W.L. (0.0, at 3600 - trunc(1.3214 x
    // 523.75) = 2908) on to 2850 - 112 = 2738; R.W.L. (+0.6, at 2594) keeps
    // its place. Labels stand 0.2 x 70 = 14 before their leader, at page y
    // 5190 + 150 + 70 + 35 x 15 = 5935.
    run_two_block_wall_with({{187, "3,2,10"}, {213, "-0.9,-0.91,-0.92,-0.93,-0.94,-0.95,-0.96,-0.97,-0.98,-0.99"}});
    std::vector<std::string> lines = read_crlf_lines("M_BLKDV0.PZK");
    EXPECT_TRUE(has_line(lines, "K 3956 5935   70   70   90 2"));  // the bottom, -1.000
    EXPECT_TRUE(has_line(lines, "K 2836 5935   70   70   90 2"));  // -0.900
    EXPECT_TRUE(has_line(lines, "K 2724 5935   70   70   90 2"));  // L.W.L
    EXPECT_TRUE(has_line(lines, "K 2580 5935   70   70   90 2"));  // R.W.L, in place
    expect_drawings_read_inside_frame();
}

TEST_F(CrowdedLayout, DimensionPointsBeyondTheBlocksWidenTheSection) {
    // A top point 6 m in front of the wall and an outer right point at -7.0
    // would stand off the frame at the blocks' scale (x -6 at page y 5190 +
    // 6 x 523.75 = 8332). The box takes them: x -6..8, elevation -7..3, so
    // 4190 / 14 = 299.3 against 2600 / 10 = 260, scale 260 with no height to
    // spare. The section is 14 x 260 = 3640 wide, centred: origin y 5900 -
    // (4900 - 3640 - 710) / 2 - 710 = 4915. The crown +3.0 stands at page x
    // 3600 - 10 x 260 = 1000, its leader from 4915 + 150 to 5065 + 70 + 35 x
    // 11 = 5520.
    run_two_block_wall_with({{103, "4,2"}, {104, "8,0,5,-6,0,0,0,0,0,0"}, {208, "-7,3,0,0,0,0,0,0,0,0"}});
    EXPECT_TRUE(has_line(read_crlf_lines("M_BLKDV0.PZK"), "L 1000 5065 1000 5520 0 2"));
    expect_drawings_read_inside_frame();
}

TEST_F(CrowdedLayout, DimensionPointsCloserThanTheirValuesKeepThemApartAndOnTheSheet) {
    // Twenty points 5 cm apart on the inner right chain, twenty 10 cm apart
    // along the top: their values (150 long, steps of 26 and 52 units) would
    // be pushed along the rows past the frame.
    run_two_block_wall_with({{103, "20,2"},
                             {104, "0,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9"},
                             {105, "1,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9"},
                             {187, "20,2,2"},
                             {203, "-1,-0.95,-0.9,-0.85,-0.8,-0.75,-0.7,-0.65,-0.6,-0.55"},
                             {204, "-0.5,-0.45,-0.4,-0.35,-0.3,-0.25,-0.2,-0.15,-0.1,-0.05"}});
    expect_drawings_read_inside_frame();
}

TEST_F(CrowdedLayout, ValuesWithNoFreePlaceOutsideTheirChainFindOneInside) {
    // Thirty points 10 cm apart on the inner right chain and forty 5 cm
    // apart on the outer one, over the wall's 4 m: the values of the outer
    // chain (52 and 26 units a step, 150 long) that step out away from the
    // blocks fill the room up to the frame; the later ones find their place
    // in toward the blocks or along the chain, never over another value.
    auto points = [](double from, double step, int count, int line) {
        std::vector<std::pair<int, std::string>> lines;
        for (int row = 0; row < 5; row++) {
            std::string text;
            for (int k = 0; k < 10; k++) {
                const int i = row * 10 + k;
                char v[16];
                snprintf(v, sizeof v, "%s%.2f", k == 0 ? "" : ",", i < count ? from + step * i : 0.0);
                text += v;
            }
            lines.push_back({line + row, text});
        }
        return lines;
    };
    std::vector<std::pair<int, std::string>> lines = {{187, "30,40,2"}};
    for (const auto &l : points(-1.0, 0.1, 30, 203)) lines.push_back(l);
    for (const auto &l : points(-1.0, 0.05, 40, 208)) lines.push_back(l);
    run_two_block_wall_with(lines);
    expect_drawings_read_inside_frame();
    for (const char *name : {"M_BLKDV0.PZK", "M_FRKDV0.PZK", "M_BLKDV1.PZK", "M_FRKDV1.PZK"}) {
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        EXPECT_EQ(pzk_texts_running_together(d), std::vector<std::string>{}) << name;
    }
}

}  // namespace
