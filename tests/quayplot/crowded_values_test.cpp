// Values of crowded dimension chains: where a value that would print over
// another moves to (hand-derived on a chain of its own), and the drawings of
// narrow cells, thin walls, small haunches, footings, many counterforts,
// inclined front walls and very long or tall blocks read clean and stay in
// the page frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/drawing_file.h"
#include "common/run_end.h"
#include "quayplot/dim_chain.h"
#include "quayplot/dim_values.h"
#include "quayplot/kzm_frame.h"
#include "support/drawing_reader.h"
#include "support/run_engine.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using CrowdedValues = ScratchFolder;

void set_view(KzmView *v, int origin_x, int origin_y, double width, double height) {
    *v = {0.0, width, 0.0, height, width, height, origin_x, origin_y};
}

// A drawing "T.PZK" begun with its values kept clear, at 100 units a metre
// and text unit 50: a section 10 x 5 m with its bottom left at (1000, 3000),
// the other views far off.
FILE *begin_view_drawing(void) {
    kzm_text_unit = 50;
    kzm_scale = 100.0;
    set_view(&kzm_section, 1000, 3000, 10.0, 5.0);
    set_view(&kzm_side, 3000, 1500, 1.0, 1.0);
    set_view(&kzm_plan, 300, 5800, 1.0, 1.0);
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    keep_kzm_values_clear(f);
    return f;
}

// One plain chain 100 below the section of begin_view_drawing, the only
// chain of its drawing. The chain line runs at y 3100 from x 1000; a label
// is 4 characters, 100 long and 50 high.
std::vector<std::string> chain_below(const std::vector<double> &intervals, int flip) {
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    FILE *f = begin_view_drawing();
    unsetenv("PZK_LAYOUT_NOTES");
    const std::vector<DimChainSpec> chains = {
        dim_chain_spec(CHAIN_PLAIN, kzm_section, {CHAIN_BELOW, 100, 90, 110}, intervals, flip)};
    plan_dim_chains(chains);
    place_dim_chains(f, chains);
    close_text_file(f);
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

// A chain of crowded values, where each one stands, and why.
struct CrowdedChain {
    const char *name;
    std::vector<double> intervals;
    int flip;
    std::vector<std::string> expected;  // the drawing's commands after its size line
};

TEST_F(CrowdedValues, EachValueStandsOverItsOwnIntervalOrBeyondTheChain) {
    // Every value 4 characters: 100 long, 50 high; above the line (3100)
    // its row is y 3030..3080 (baseline 3080), below it 3120..3170
    // (baseline 3170). The section (y 2500..3000) lies 100 above the line.
    // A value's rows further out: its ink's near edge 39 off the line
    // (three quarters of 50, rounded down, and 2), baseline 3061 above or
    // 3189 below, then 60 further (1.2 sizes). A value needs a leader where
    // it stands 50 or more from its mark (its interval's middle on the
    // line), which then runs to the label's near corner.
    const CrowdedChain cases[] = {
        // Ticks at 1100, 1120, 1140, the end at 1240. "1.00", 100 long over
        // its 100, would meet the ticks at both its ends in the chain's row:
        // it stands in the row further out, centred, (1000, 3061), 39 from
        // its mark (1050, 3100): no leader. The first "0.20", wider than its
        // interval (1100..1120), stands centred over it in the row further
        // out on its own side, below: 1110 - 50 = 1060, baseline 3189. The
        // second (1120..1140, mark 1130) finds its rows above and below
        // taken by those two wherever its middle stays over its interval,
        // the next row up runs into the section (y to 3000), the next row
        // down (3199..3249) needs a leader through the first "0.20". Past
        // the chain's nearer end (1240), a quarter of its size beyond it,
        // its middle at 1240 + 12.5 + 50 = 1302.5: (1252, 3061) above, free,
        // its leader from (1130, 3100) to (1252, 3061), sqrt(122^2 + 39^2)
        // = 128. The last "1.00" (1140..1240, mark 1190) must read after
        // that "0.20": its middle past 1302 + 12.5 (a quarter of its
        // size), so not over its interval, nor 12.5 past the end (1302.5);
        // 37.5 past it, middle 1327.5, above it covers the "0.20", below
        // (1277, 3189) is free, its leader to (1277, 3139).
        {"two thin walls",
         {1.0, 0.2, 0.2, 1.0},
         -1,
         {"L 1000 3090 1000 3110 0 2", "L 1240 3090 1240 3110 0 2", "L 1000 3100 1240 3100 0 2",
          "L 1100 3090 1100 3110 0 2", "K 1000 3061   50   50    0 2", "1.00", "L 1120 3090 1120 3110 0 2",
          "K 1060 3189   50   50    0 2", "0.20", "L 1140 3090 1140 3110 0 2", "K 1252 3061   50   50    0 2",
          "0.20", "L 1130 3100 1252 3061 0 1", "K 1277 3189   50   50    0 2", "1.00", "L 1190 3100 1277 3139 0 1"}},
        // Ticks at 1200, 1225, 1250, 1275, the end at 1475: a partition
        // with a haunch either side, as in a caisson's section. "2.00" is
        // centred, 1050..1150 above, in the chain's row, over no tick. The
        // three "0.25", each wider than its 25: the first centred over
        // 1200..1225 in the row further out below, 1212.5 - 50 = 1162
        // (truncated), baseline 3189; the second over 1225..1250 in the row
        // above, 1187, 37 clear of "2.00" (a character is 25); the third
        // (1250..1275, mark 1262) finds both those rows taken by them
        // wherever its middle stays over its interval, and the next row up
        // runs into the section: the next row down, (1212, 3249), 99 from
        // its mark, its leader straight down to its top, (1262, 3199),
        // along the first one's end, through no text; past the end it
        // would stand 225 and more away. The last "2.00" is centred, 1325,
        // above.
        {"a partition and its haunches",
         {2.0, 0.25, 0.25, 0.25, 2.0},
         -1,
         {"L 1000 3090 1000 3110 0 2", "L 1475 3090 1475 3110 0 2", "L 1000 3100 1475 3100 0 2",
          "L 1200 3090 1200 3110 0 2", "K 1050 3080   50   50    0 2", "2.00", "L 1225 3090 1225 3110 0 2",
          "K 1162 3189   50   50    0 2", "0.25", "L 1250 3090 1250 3110 0 2", "K 1187 3061   50   50    0 2",
          "0.25", "L 1275 3090 1275 3110 0 2", "K 1212 3249   50   50    0 2", "0.25", "L 1262 3100 1262 3199 0 1",
          "K 1325 3080   50   50    0 2", "2.00"}},
        // Every label asked for above (flip 1); ticks at 1020, 1040, the
        // end at 1060; each "0.20" wider than its 20. The first centred over
        // 1000..1020 in the row further out above, 1010 - 50 = 960, baseline
        // 3061. The second (1020..1040) above would cover it wherever its
        // middle stays over its interval: below, (980, 3189). The third
        // (1040..1060, mark 1050) covers one or the other in both rows; the
        // next row down needs a leader through the second. Past the nearer
        // end (1060), 12.5 beyond it, (1072, ...) stands 12 from the first
        // above (less than a character, 25) and over the second below; 37.5
        // beyond, above, (1097, 3061), 37 clear of the first: its leader from
        // (1050, 3100) to (1097, 3061).
        {"three thin intervals",
         {0.2, 0.2, 0.2},
         1,
         {"L 1000 3090 1000 3110 0 2", "L 1060 3090 1060 3110 0 2", "L 1000 3100 1060 3100 0 2",
          "L 1020 3090 1020 3110 0 2", "K  960 3061   50   50    0 2", "0.20", "L 1040 3090 1040 3110 0 2",
          "K  980 3189   50   50    0 2", "0.20", "K 1097 3061   50   50    0 2", "0.20", "L 1050 3100 1097 3061 0 1"}},
        // Every label above; the inner tick at 1112, the end at 1224. Both
        // spans (112) hold their labels (lw 100): centred at (1000 + 1112)
        // / 2 - 50 = 1006, inked to 1106, and (1112 + 1224) / 2 - 50 =
        // 1118. The two would stand 12 apart, less than a quarter of the
        // size (12.5): "1.121.12". One step of 50 along its row, 1168..1268,
        // it would stand over the chain's end tick (1224); back, over the
        // first. One step out (down) crosses the chain line, as does a step
        // out and one along. Two steps out, (1118, 3180), inked 3130..3180
        // below the line, centred over its own interval, is free, 30 from
        // its mark (1168, 3100): no leader.
        {"values twelve apart end to end",
         {1.12, 1.12},
         1,
         {"L 1000 3090 1000 3110 0 2", "L 1224 3090 1224 3110 0 2", "L 1000 3100 1224 3100 0 2",
          "L 1112 3090 1112 3110 0 2", "K 1006 3080   50   50    0 2", "1.12", "K 1118 3180   50   50    0 2",
          "1.12"}},
    };
    for (const CrowdedChain &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chain_below(c.intervals, c.flip), c.expected);
        // And the reader finds each value its interval's, in order.
        PzkDrawing d;
        ASSERT_TRUE(read_pzk("T.PZK", &d));
        EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
    }
}

TEST_F(CrowdedValues, AValueOnALineByTheFrameSlidesOffIt) {
    // "1.00" asked for at (1950, 6180), inked 1950..2050 by 6130..6180,
    // across a line at x 2000 from 6100 to the frame's edge, 6200. Stepping
    // out down it would leave the frame at once, so the rule finds no place
    // that way; the value is not free where it is all the same, and slides
    // one step along its row to 2000, where the line runs along its edge.
    FILE *f = begin_view_drawing();
    pzk_page_frame(f);
    pzk_line(f, 2000, 6100, 2000, 6200, 0, 2);
    const LabelSpot spot = place_kzm_text(f, "1.00", 1950, 6180, 50, 0, 0, 1, nullptr, false);
    close_text_file(f);
    EXPECT_EQ(spot.x, 2000);
    EXPECT_EQ(spot.y, 6180);
    EXPECT_TRUE(spot.moved);
}

// Texts in line (the same angle, sharing half the smaller height across)
// that stand less than half a one-byte character (a quarter of the smaller
// size) apart end to end, or over each other: they read as one number.
std::vector<std::string> values_run_together(const PzkDrawing &d) {
    std::vector<std::string> out;
    std::vector<PzkCommand> texts = pzk_commands(d, 'K');
    for (size_t a = 0; a < texts.size(); a++) {
        for (size_t b = a + 1; b < texts.size(); b++) {
            const std::vector<int> &p = texts[a].fields, &q = texts[b].fields;
            if (p[4] != q[4]) continue;
            PzkBox i = pzk_text_box(texts[a].text.c_str(), p[0], p[1], p[2], p[3], p[4]);
            PzkBox j = pzk_text_box(texts[b].text.c_str(), q[0], q[1], q[2], q[3], q[4]);
            bool along_x = ((p[4] % 360 + 360) % 360 + 45) / 90 % 2 == 0;
            if (!along_x) {
                std::swap(i.x0, i.y0), std::swap(i.x1, i.y1);
                std::swap(j.x0, j.y0), std::swap(j.x1, j.y1);
            }
            int across = std::min(i.y1, j.y1) - std::max(i.y0, j.y0);
            int gap = std::max(i.x0, j.x0) - std::min(i.x1, j.x1);
            if (across * 2 >= std::min(p[3], q[3]) && 4 * gap < std::min(p[2], q[2])) {
                out.push_back("line " + std::to_string(texts[b].line) + " runs into line " +
                              std::to_string(texts[a].line));
            }
        }
    }
    return out;
}

// Inside the page frame, 100..4000 by 300..6200.
bool inside_frame(int x0, int y0, int x1, int y1) {
    return std::min(x0, x1) >= 100 && std::max(x0, x1) <= 4000 && std::min(y0, y1) >= 300 && std::max(y0, y1) <= 6200;
}

TEST_F(CrowdedValues, CrowdedBlocksReadCleanInsideTheFrame) {
    // The nine blocks of the fixture "crowded" (caisson of 6 x 8 cells with
    // thin walls and footings, cellular block of 4 x 4 cells, L-shaped blocks
    // with 8 counterforts and with thin walls, inclined front walls with 8
    // counterforts and leaning 25 degrees, a caisson 60 m long beside a
    // section 5 m wide, one 30 m high, an L-shaped block 30 m long): no value
    // over another or run into it, none on an outline or a chain (a leader,
    // drawn thin, aside), none over another interval of its chain or
    // further than eight heights from it, and every text and line inside the
    // frame.
    copy_folder_files(std::string(FIXTURE_DIR) + "/quayplot/crowded");
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    EngineRun run = run_engine(ENGINE_PATH);
    unsetenv("PZK_LAYOUT_NOTES");
    ASSERT_EQ(run.exit_code, 0) << run.messages;
    for (int slot = 0; slot < 9; slot++) {
        char name[16];
        snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
        SCOPED_TRACE(name);
        ASSERT_TRUE(pzk_is_valid(name));
        PzkDrawing d;
        ASSERT_TRUE(read_pzk(name, &d));
        EXPECT_TRUE(d.noted);
        EXPECT_EQ(pzk_text_clashes(d), std::vector<std::string>{});
        EXPECT_EQ(values_run_together(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_values_off_their_interval(d), std::vector<std::string>{});
        EXPECT_EQ(pzk_labels_far_from_marks(d), std::vector<std::string>{});
        for (const std::string &s : pzk_texts_under_lines(d)) {
            int line = std::atoi(s.substr(s.find("under line ") + 11).c_str());
            for (const PzkCommand &c : d.commands) {
                if (c.line == line) {
                    EXPECT_EQ(c.fields[5], 1) << s;
                }
            }
        }
        for (const PzkCommand &c : d.commands) {
            const std::vector<int> &f = c.fields;
            if (c.kind == 'L') {
                EXPECT_TRUE(inside_frame(f[0], f[1], f[2], f[3])) << "line " << c.line;
            }
            if (c.kind != 'K') continue;
            PzkBox b = pzk_text_box(c.text.c_str(), f[0], f[1], f[2], f[3], f[4]);
            EXPECT_TRUE(inside_frame(b.x0, b.y0, b.x1, b.y1)) << "line " << c.line;
        }
    }
}

}  // namespace
