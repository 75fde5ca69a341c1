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
// chains, the level leaders, the outlines), and by the writer's layout
// notes stands over its own step or beyond its chain; no label stands
// further than eight heights from what it labels or outside the room right
// of the title strip, and no line of the subject is cut.
void expect_drawings_read_inside_frame(void) {
    for (const char *name : {"M_BLKDV0.PZK", "M_FRKDV0.PZK", "M_BLKDV1.PZK", "M_FRKDV1.PZK"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pzk_is_valid(name));
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        EXPECT_TRUE(d.noted);
        EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_subject_lines_cut(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_labels_far_from_marks(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_values_off_their_interval(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_texts_outside_room(d), std::vector<std::string>{});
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
// file given anew (line number, text), its drawings with their layout
// notes.
void run_two_block_wall_with(const std::vector<std::pair<int, std::string>> &condition_lines) {
    write_two_block_wall(two_block_wall());
    for (const auto &[line, text] : condition_lines) set_input_line("vokjkn.cal", line, text);
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    EngineRun run = run_engine(ENGINE_PATH);
    unsetenv("PZK_LAYOUT_NOTES");
    ASSERT_EQ(run.exit_code, 0) << run.messages;
}

TEST_F(CrowdedLayout, LevelsCrowdedAtTheBottomStandCentredOnThemWithinReach) {
    // The two-block wall (scale 523.75, the box lowered by 0.3214 m, origin y
    // 5190; leaders from page y B = 5190 + 150 = 5340) with ten levels -0.90
    // to -0.99 over its bottom -1.0: -0.90 at page x 3600 - trunc(0.4214 x
    // 523.75) = 3380, then 3385, 3390, 3396, 3401, 3406, 3411, 3416, 3422,
    // 3427, the bottom at 3432; L.W.L. (0.0) at 2908, R.W.L. (+0.6) at 2594.
    // Each pushed 1.6 x 70 = 112 below the one above, the bottom would stand
    // at 4500, past the frame; pulled up from 4000 less the marks' 30, -0.90
    // would stand at 3970 - 10 x 112 = 2850: its label (x 2766..2836, y
    // 5935 - 11 x 35 = 5550 to 5935 - 5 x 35 = 5760) 548 along and 210
    // across from its leader's start (3380, 5340), 587 in all, more than
    // 8 x 70 = 560. So the crowded labels stand centred on their levels.
    // At size 70 (112 apart) the eleven from -0.90 wish their first at
    // 3380, 3385 - 112, ..., 3432 - 1120 = 2312, midway 2846, which meets
    // L.W.L.: the twelve from L.W.L. wish 2908 and 2312 - 112 .. 3380 - 112,
    // midway 2734; -0.90 at 2846 is 3380 - 2832 = 548 along, 587 again.
    // At size 63 (0.9 x 70, trunc(1.6 x 63) = 100 apart): wishes 3380 ..
    // 3432 - 1000 = 2432 give 2906, meeting L.W.L.; with it 2908 and 2332 ..
    // 3280, midway 2806: L.W.L. at 2806, -0.90 at 2906, the bottom at 3906.
    // -0.90's label, 0.2 x 63 = 12 before its leader (x 2831..2894, y 5935
    // - 11 x 31.5 = 5588 on), is 486 along and 248 across, 546 <= 560; the
    // bottom's 3831 - 3432 = 399 along. R.W.L., 212 above, keeps its place.
    // Every label is written at 63, its baseline end still at 5340 + 70 +
    // 35 x 15 = 5935.
    run_two_block_wall_with({{187, "3,2,10"}, {213, "-0.9,-0.91,-0.92,-0.93,-0.94,-0.95,-0.96,-0.97,-0.98,-0.99"}});
    std::vector<std::string> lines = read_crlf_lines("M_BLKDV0.PZK");
    EXPECT_TRUE(has_line(lines, "K 3894 5935   63   63   90 2"));  // the bottom, -1.000
    EXPECT_TRUE(has_line(lines, "K 2894 5935   63   63   90 2"));  // -0.900
    EXPECT_TRUE(has_line(lines, "K 2794 5935   63   63   90 2"));  // L.W.L
    EXPECT_TRUE(has_line(lines, "K 2582 5935   63   63   90 2"));  // R.W.L, in place
    // The leader of -0.900: from its level down to the kink, across to the
    // label's place, on to its end.
    EXPECT_TRUE(has_line(lines, "L 3380 5375 2906 5410 0 2"));
    expect_drawings_read_inside_frame();
}

// A chain whose points crowd its values, the lines of the condition file
// that give it, and the commands its values are drawn with.
struct CrowdedChain {
    const char *name;
    std::vector<std::pair<int, std::string>> condition_lines;
    std::vector<std::string> expected;  // lines of M_BLKDV0.PZK, in order
    const char *chain_line;             // "L x " or "L y ": a leader from the chain's line starts so
    int leaders;                        // how many such leaders (thin lines) the drawing holds
};

TEST_F(CrowdedLayout, AValuePushedOverTheNextStepMovesOutWithALeader) {
    // The two-block wall at scale 523.75 (origin y 5190, the box from x 0,
    // elevation -1.3214): x at page y 5190 - trunc(523.75 x), elevation z at
    // page x 3600 - trunc(523.75 (z + 1.3214)). Values of size 60, "0.100"
    // 5 characters, 150 long (half 75), rows 24 before and 84 beyond the
    // chain, each row free from its last label's start less 30.
    const CrowdedChain cases[] = {
        // The top chain, x 0, 0.1, 0.2, 0.3, 8 at page y 5190, 5138, 5086,
        // 5033, 1000, its line 150 above the blocks' top (+3.0 at 1337):
        // 1187; rows at 1163 and 1271, both free from 5190 + 150 = 5340.
        // Step 1: middle 5164 + 75 = 5239 < 5310, near row; the row free
        // from 5089. Step 2: 5112 + 75 = 5187, past 5059, far row, free from
        // 5037. Step 3: 5059 + 75 = 5134 past both, pushed along the near
        // row to 5089 - 30 = 5059: it would run up to 4909, its middle 4984
        // over the last step (from 5033 up). It stands centred on its step
        // (5059 + 75 = 5134) instead: in the near row over step 1's value
        // (5089..5239), one row out (ink x 1043..1103) and two (983..1043)
        // on the overall dimension's run (1037 +- 12); three rows out,
        // x 923..983, it is free, 204 from its step's middle (1187, 5059):
        // a leader across to it. Step 4: 3016 + 75 = 3091, near row.
        {"top chain",
         {{103, "5,2"}, {104, "0,0.1,0.2,0.3,8,0,0,0,0,0"}},
         {"K 1163 5239   60   60   90 2", "K 1271 5187   60   60   90 2", "K  983 5134   60   60   90 2",
          "L 1187 5059  983 5059 0 1", "K 1163 3091   60   60   90 2"},
         "L 1187 ",
         1},
        // The same with the third point at 0.45 (page y 4955): step 3's
        // value, pushed to 5059, runs up to 4909, its middle 4984 still
        // over its own step (4955..5086): it stays where the rules put it,
        // without a leader. Step 4: 2977 + 75 = 3052.
        {"top chain, pushed over its own step",
         {{103, "5,2"}, {104, "0,0.1,0.2,0.45,8,0,0,0,0,0"}},
         {"K 1163 5239   60   60   90 2", "K 1271 5187   60   60   90 2", "K 1163 5059   60   60   90 2",
          "K 1163 3052   60   60   90 2"},
         "L 1187 ",
         0},
        // The inner right chain, elevations -1, -0.9, -0.8, -0.7, 3 at page
        // x 3432, 3380, 3327, 3275, 1337, its line 250 beyond the blocks'
        // right end (x 8 at 1000): 750; rows at 774 and 666, free from 3582.
        // Step 1: 3406 + 75 = 3481, near row, free from 3331. Step 2: 3353 +
        // 75 = 3428, far row, free from 3278. Step 3: 3301 + 75 = 3376,
        // pushed to 3301, its middle 3226 over the last step (from 3275
        // down). Centred on its step (3376) the near row holds step 1's
        // value (to 3331), one row out (y 714..774) crosses the chain's
        // line, two (654..714) step 2's value; three rows out (594..654) it
        // is free, 96 from its step's middle (3301, 750): a leader out to
        // it, left out where it crosses step 2's value (666..726). Step 4:
        // 2306 + 75 = 2381, near row.
        {"inner right chain",
         {{187, "5,2,2"}, {188, "8,8,8,8,8,0,0,0,0,0"}, {203, "-1,-0.9,-0.8,-0.7,3,0,0,0,0,0"}},
         {"K 3481  774   60   60  180 2", "K 3428  666   60   60  180 2", "K 3376  594   60   60  180 2",
          "L 3301  750 3301  726 0 1", "L 3301  666 3301  654 0 1", "K 2381  774   60   60  180 2"},
         "L 3301  750",
         1},
    };
    for (const CrowdedChain &c : cases) {
        SCOPED_TRACE(c.name);
        run_two_block_wall_with(c.condition_lines);
        std::vector<std::string> lines = read_crlf_lines("M_BLKDV0.PZK");
        size_t at = 0;
        for (const std::string &e : c.expected) {
            while (at < lines.size() && lines[at] != e) at++;
            EXPECT_LT(at, lines.size()) << "no " << e << " in order";
        }
        int leaders = 0;
        for (const std::string &l : lines) {
            if (l.rfind(c.chain_line, 0) == 0 && l.size() > 4 && l.compare(l.size() - 4, 4, " 0 1") == 0) leaders++;
        }
        EXPECT_EQ(leaders, c.leaders);
        expect_drawings_read_inside_frame();
    }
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

TEST_F(CrowdedLayout, ALevelNextToTheTitleStripWidensTheSection) {
    // A level +4.75 above the wall's top: at the blocks' scale (523.75, the
    // box from -1.3214) it would stand at page x 3600 - trunc(6.0714 x
    // 523.75) = 421, inside the frame, but its label reaches 1.2 x 70 = 84
    // above its level, to 337, across the title strip at 400. The box takes
    // it: elevation -1 to 4.75, 2600 / 5.75 = 452.17 against 4190 / 8 =
    // 523.75, no height to spare; +4.75 at 3600 - 2600 = 1000. The section
    // is trunc(8 x 452.17) = 3617 wide, origin y 5900 - (4900 - 3617 -
    // 710) / 2 - 710 = 4904: the level's leader from 5054 to 5054 + 70 + 35
    // x 11 = 5509, its label 14 before it at 5054 + 70 + 35 x 15 = 5649.
    run_two_block_wall_with({{187, "3,2,3"}, {213, "-0.5,3,4.75,0,0,0,0,0,0,0"}});
    std::vector<std::string> lines = read_crlf_lines("M_BLKDV0.PZK");
    EXPECT_TRUE(has_line(lines, "L 1000 5054 1000 5509 0 2"));
    EXPECT_TRUE(has_line(lines, "K  986 5649   70   70   90 2"));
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
