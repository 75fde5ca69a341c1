// The label rule of the drawing writer: the ink a text command covers, where
// a label goes when that ink would cover a text already drawn (or a line the
// drawing keeps), the leader back to its mark, and the size at which a value
// fits its cell; and what a drawing family gives the rule: its own lines,
// room, frame, texts test, spacing and ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/run_end.h"
#include "platform/shift_jis.h"
#include "support/scratch_folder.h"

namespace {

// The ink of a text command: w/2 per one-byte character and w per two-byte
// one along the baseline, leading and trailing blanks left out, h across on
// the side the glyphs rise.
TEST(TextBox, InkOfATextCommandAtEveryAngle) {
    struct Case {
        std::string text;
        int x, y, w, h, angle;
        PzkBox box;
    } cases[] = {
        {"AB", 100, 500, 60, 60, 0, {100, 440, 160, 500}},           // 2 x 30 along x, 60 above
        {"  12 ", 0, 100, 50, 50, 0, {50, 50, 100, 100}},            // two blanks = 50 before, the last left out
        {"1", 1199, 3107, 50, 50, 90, {1149, 3082, 1199, 3107}},     // runs toward smaller y, rises toward smaller x
        {"12", 1000, 1000, 60, 60, 180, {940, 1000, 1000, 1060}},    // runs toward smaller x, hangs below
        {"12", 1000, 1000, 60, 60, 270, {1000, 1000, 1060, 1060}},   // runs toward larger y, right of it
        {sj("飽和"), 0, 100, 75, 75, 0, {0, 25, 150, 100}},          // two full-width characters, 75 each
        {"kN/m\\U3", 0, 100, 52, 52, 0, {0, 48, 130, 100}},          // 5 x 26: the mark takes no room
        {"ABC", 0, 100, 75, 75, 0, {0, 25, 113, 100}},               // 112.5 rounded outward
        {"   ", 500, 500, 60, 60, 0, {500, 440, 500, 500}},          // blanks only: no ink along the baseline
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(cp932_to_utf8(c.text) + " at " + std::to_string(c.angle));
        PzkBox b = pzk_text_box(c.text.c_str(), c.x, c.y, c.w, c.h, c.angle);
        EXPECT_EQ(std::vector<int>({b.x0, b.y0, b.x1, b.y1}), std::vector<int>({c.box.x0, c.box.y0, c.box.x1, c.box.y1}));
    }
}

TEST(TextBox, LinesThroughAndAlongABox) {
    PzkBox b{100, 100, 200, 150};
    EXPECT_TRUE(pzk_line_crosses(b, 150, 0, 150, 1000));     // straight through
    EXPECT_TRUE(pzk_line_crosses(b, 0, 0, 300, 300));        // on the slant through it
    EXPECT_FALSE(pzk_line_crosses(b, 100, 0, 100, 1000));    // along its left edge
    EXPECT_FALSE(pzk_line_crosses(b, 0, 150, 300, 150));     // along its baseline
    EXPECT_FALSE(pzk_line_crosses(b, 0, 0, 90, 90));         // stops short of it
    EXPECT_FALSE(pzk_line_crosses(b, 300, 50, 150, 200));    // touches the corner (200, 150) only
}

using LabelRule = ScratchFolder;

// The last n lines of the drawing "T.PZK".
std::vector<std::string> last_lines(size_t n) {
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    return std::vector<std::string>(lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end());
}

// One label "1.000" (5 x 30 = 150 along, 60 high) at (1000, 1000): its ink is
// 1000..1150 by 940..1000. A second label of the same size asked for beside
// it moves down (direction (0, 1)) by 60 at a time while it covers ink.
TEST_F(LabelRule, PairsApartTouchingCoveringAndThreeInARow) {
    struct Ask {
        int x, y;
        int want_x, want_y;
        bool moved;
    };
    struct Case {
        const char *name;
        std::vector<Ask> asks;  // placed one after another after the first label
    } cases[] = {
        {"apart", {{1300, 1000, 1300, 1000, false}}},
        {"touching end to start", {{1150, 1000, 1150, 1000, false}}},
        {"touching below", {{1000, 1060, 1000, 1060, false}}},
        // Covers 1100..1150: one step down, 1000..1060, touches the first only.
        {"covering", {{1100, 1000, 1100, 1060, true}}},
        // A third at the same place: one step down covers the second, two are free.
        {"three in a row", {{1000, 1000, 1000, 1060, true}, {1000, 1000, 1000, 1120, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FILE *f = begin_drawing("T.PZK", PZK_GRAPH);
        pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
        for (const Ask &a : c.asks) {
            LabelSpot s = place_label(f, "2.000", a.x, a.y, 60, 60, 0, 0, 1);
            EXPECT_EQ(s.x, a.want_x);
            EXPECT_EQ(s.y, a.want_y);
            EXPECT_EQ(s.moved, a.moved);
            pzk_text(f, s.x, s.y, 60, 60, 0, "2.000");
        }
        close_text_file(f);
    }
}

TEST_F(LabelRule, StaysWhereNoPlaceOnTheSheetIsFree) {
    // The graph sheet is 4500 by 3100 units; a label at the bottom edge that
    // would move further down has nowhere to go and keeps its place.
    FILE *f = begin_drawing("T.PZK", PZK_GRAPH);
    pzk_text(f, 1000, 3100, 60, 60, 0, "1.000");
    LabelSpot s = place_label(f, "2.000", 1000, 3100, 60, 60, 0, 0, 1);
    EXPECT_FALSE(s.moved);
    EXPECT_EQ(s.y, 3100);
    // A drawing opened before the one that holds the record is left alone.
    FILE *other = begin_drawing("U.PZK", PZK_GRAPH);
    s = place_label(f, "1.000", 1000, 3100, 60, 60, 0, 0, -1);
    EXPECT_FALSE(s.moved);
    close_text_file(other);
    close_text_file(f);
}

// The water depth of the wedge figure: the back at x 500, the dimension H at
// x 300 and that of Hw at x 400, all kept. "Hw=13.000" (9 x 25 = 225 along)
// asked for at (400, 1454) crosses the back; moving left by 50 at a time,
// 350 and 300 still cross the back, 250 to 100 cross the line of H (and the
// one of Hw), 50 .. 275 is free. Its leader runs level from the mark on the
// line of Hw, (400, 1429), to the label's end at 275.
TEST_F(LabelRule, LabelLeavesTheKeptLinesWithALeader) {
    FILE *f = begin_drawing("T.PZK", PZK_WEDGE_FIGURE);
    keep_drawing_lines(f);
    pzk_line(f, 500, 2000, 500, 510, 0, 4);
    pzk_line(f, 300, 510, 300, 2000, 0, 1);
    pzk_line(f, 400, 709, 400, 2000, 0, 1);
    LabelSpot s = pzk_label(f, "Hw=13.000", 400, 1454, 50, 50, 0, -1, 0, 400, 1429);
    close_text_file(f);
    EXPECT_TRUE(s.moved);
    EXPECT_EQ(last_lines(3),
              (std::vector<std::string>{"K   50 1454   50   50    0 2", "Hw=13.000", "L  400 1429  275 1429 0 1"}));
}

// The piece number of a block-division drawing over its block's letter: the
// letter "A" at 90 degrees, size 70, anchored at (1209, 3112), inks 1139..1209
// by 3077..3112; the number "1", size 50, asked for at (1199, 3107) inks
// 1149..1199 by 3082..3107. One step of 50 toward smaller y, 3032..3057, is
// free. The leader from the piece's centre (1174, 3095) to the number's
// nearest point (1174, 3057) starts where it leaves the letter, at 3077.
TEST_F(LabelRule, LeaderStartsOutsideTheTextOverTheMark) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1209, 3112, 70, 70, 90, "A");
    LabelSpot s = pzk_label(f, "1", 1199, 3107, 50, 50, 90, 0, -1, 1174, 3095);
    close_text_file(f);
    EXPECT_EQ(s.y, 3057);
    EXPECT_EQ(last_lines(3), (std::vector<std::string>{"K 1199 3057   50   50   90 2", "1", "L 1174 3077 1174 3057 0 1"}));
}

// "1.000" (ink 1000..1150 by 940..1000) and a kept line across at y 910.
// "2.000" asked for at the same place steps up by 60: 880..940 is crossed by
// the line, 820..880 is free. Its leader from the mark (1075, 1100) below
// the first label to the label's edge (1075, 880) is left out where it runs
// through "1.000" (1000 .. 940): two stretches.
TEST_F(LabelRule, LeaderIsBrokenWhereItRunsThroughAText) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    keep_drawing_lines(f);
    pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
    pzk_line(f, 0, 910, 2000, 910, 0, 1);
    LabelSpot s = pzk_label(f, "2.000", 1000, 1000, 60, 60, 0, 0, -1, 1075, 1100);
    close_text_file(f);
    EXPECT_EQ(s.y, 880);
    EXPECT_EQ(last_lines(4), (std::vector<std::string>{"K 1000  880   60   60    0 2", "2.000", "L 1075 1100 1075 1000 0 1",
                                                       "L 1075  940 1075  880 0 1"}));
}

// A drawing whose moved labels keep clear. "1.000" inks 1000..1150 by
// 940..1000 (size 60, a one-byte character 30 along).
TEST_F(LabelRule, MovedLabelsKeepOffLinesAndApartInLine) {
    struct Case {
        const char *name;
        bool clear;
        int ask_x, dx, dy;  // "2.000" asked for at (ask_x, 1000)
        int want_x, want_y;
    } cases[] = {
        // Along the baseline from 990 by 60: 1050 and 1110 cover "1.000";
        // 1170 leaves 20 after its end, less than a character; 1230 leaves 80.
        {"in line, apart", true, 990, 1, 0, 1230, 1000},
        // Without the clear rule 1170 only touches nothing and is taken.
        {"in line, plain rule", false, 990, 1, 0, 1170, 1000},
        // Down by 60: 1000..1060 is crossed by the line at y 1030;
        // 1060..1120 is free.
        {"across a line", true, 1000, 0, 1, 1000, 1120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        if (c.clear) keep_moved_labels_clear(f);
        pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
        pzk_line(f, 0, 1030, 2000, 1030, 0, 1);
        LabelSpot s = place_label(f, "2.000", c.ask_x, 1000, 60, 60, 0, c.dx, c.dy);
        EXPECT_EQ(s.x, c.want_x);
        EXPECT_EQ(s.y, c.want_y);
        EXPECT_TRUE(s.moved);
        // A label asked for across the line, over no text, stays.
        s = place_label(f, "3.000", 1500, 1050, 60, 60, 0, 0, 1);
        EXPECT_FALSE(s.moved);
        close_text_file(f);
    }
}

TEST_F(LabelRule, LabelInItsPlaceGetsNoLeader) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
    LabelSpot s = pzk_label(f, "2.000", 1000, 1200, 60, 60, 0, 0, 1, 1200, 1200);
    close_text_file(f);
    EXPECT_FALSE(s.moved);
    EXPECT_EQ(last_lines(1), std::vector<std::string>{"2.000"});
}

// A value in a cell 225 units wide: "426.498" is 7 one-byte characters,
// 7 x 37.5 = 262.5 at size 75; 7 x 32 = 224 at 64 fits, 7 x 32.5 = 227.5 at
// 65 does not. "1.096" fits at the table's own size, 5 x 37.5 = 187.5.
TEST(FitTextSize, LargestSizeThatFitsTheRoom) {
    EXPECT_EQ(fit_text_size("426.498", 75, 225), 64);
    EXPECT_EQ(fit_text_size("1.096", 75, 225), 75);
    EXPECT_EQ(fit_text_size(sj("安全率"), 75, 225), 75);  // 3 x 75
    EXPECT_EQ(fit_text_size("426.498", 75, 0), 1);
}

}  // namespace

namespace {

// Every plain text keeps to the rule. "1.000" inks 1000..1150 by 940..1000
// (size 60); a second text of the same size asked for at (1000, 1000)
// would print over it and goes to the nearest free place in steps of 60:
// across its baseline on the side its glyphs rise (up the page at angle 0),
// then the other side, then along its baseline forward and back; with a
// leader from where it was asked for to the nearest point of its ink.
TEST_F(LabelRule, PlainTextOverAnotherGoesToTheNearestFreePlace) {
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> others;  // texts "9.999" already written, anchors
        std::vector<std::string> want;            // the last lines written
    } cases[] = {
        // One step up: 880..940, free; the leader runs up the first text's
        // left edge, which it does not cross.
        {"up", {}, {"K 1000  940   60   60    0 2", "2.000", "L 1000 1000 1000  940 0 1"}},
        // Up is taken by a text at 940: one step down, 1000..1060; the
        // leader from (1000, 1000) to the ink's corner is no line at all.
        {"down", {{1000, 940}}, {"K 1000 1060   60   60    0 2", "2.000"}},
        // Up and down taken, and one step along either way still covers
        // "1.000": two steps up, 820..880, the leader from the mark up the
        // edges of the two texts.
        {"two up", {{1000, 940}, {1000, 1060}},
         {"K 1000  880   60   60    0 2", "2.000", "L 1000 1000 1000  880 0 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
        for (auto [x, y] : c.others) pzk_text(f, x, y, 60, 60, 0, "9.999");
        pzk_text(f, 1000, 1000, 60, 60, 0, "2.000");
        close_text_file(f);
        EXPECT_EQ(last_lines(c.want.size()), c.want);
    }
}

// Texts that do not print over each other by the rule stay: "2.000" at
// (1135, 1045), inking 1135..1285 by 985..1045, shares a corner of 15 by 15
// with "1.000" (more than a one-byte character, 30, along is needed, and it
// stands out of line with it). A text across the page at 90 degrees over a
// one-character text needs only the whole of that character: "A" at (1209,
// 3112), size 70, inks 1139..1209 by 3077..3112; "1" asked for at (1199,
// 3107), size 50, inks 1149..1199 by 3082..3107 and prints over it. A step
// of 50 across either way still covers the letter (1099..1149, 1199..1249);
// one along, toward smaller y, inks 3032..3057, free. The leader from
// (1199, 3107) up to the number starts where it leaves the letter. The text
// keeps the widths of its command's fields.
TEST_F(LabelRule, PlainTextMovesOnlyWhenItPrintsOverAnother) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
    pzk_text(f, 1135, 1045, 60, 60, 0, "2.000");
    pzk_text(f, 1209, 3112, 70, 70, 90, "A");
    pzk_text_fields(f, 1199, 3107, 50, 50, 90, "1", 3, 2);
    close_text_file(f);
    EXPECT_EQ(last_lines(7), (std::vector<std::string>{"K 1135 1045   60   60    0 2", "2.000",
                                                       "K 1209 3112   70   70   90 2", "A",
                                                       "K 1199 3057   50   50  90  2", "1",
                                                       "L 1199 3077 1199 3057 0 1"}));
}

// A plain text also leaves a filled triangle or a circle that would hide it,
// and a text it would run into end to end. "2.000" asked for at (2000,
// 1000) inks 2000..2150 by 940..1000: an arrowhead with its tip at (2075,
// 960) reaches into it, and so does a dot at its end (2150, 1000); a ring
// about it (radius 100, its corners 81 from the centre) does not. One step
// up, 880..940, is clear of both, and the leader runs from the asked anchor
// up to the text's corner. "1.000" at (1000, 1000) inks 1000..1150; "2.000"
// asked at (1155, 1000) would stand 5 after it, less than a quarter of a
// character (15): it goes up too, where it only touches "1.000".
TEST_F(LabelRule, PlainTextKeepsOffMarksAndRunsIntoNoText) {
    struct Case {
        const char *name;
        void (*mark)(FILE *);
        int x;
        std::vector<std::string> want;
    } cases[] = {
        {"arrowhead", [](FILE *f) { pzk_triangle(f, 2050, 1000, 2100, 1000, 2075, 960); }, 2000,
         {"K 2000  940   60   60    0 2", "2.000", "L 2000 1000 2000  940 0 1"}},
        {"dot", [](FILE *f) { pzk_dot(f, 2150, 1000); }, 2000,
         {"K 2000  940   60   60    0 2", "2.000", "L 2000 1000 2000  940 0 1"}},
        {"ring", [](FILE *f) { pzk_circle(f, 2075, 970, 100, 2); }, 2000,
         {"A 2075  970  100 2", "K 2000 1000   60   60    0 2", "2.000"}},
        {"end to end", [](FILE *) {}, 1155, {"K 1155  940   60   60    0 2", "2.000", "L 1155 1000 1155  940 0 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        pzk_text(f, 1000, 1000, 60, 60, 0, "1.000");
        c.mark(f);
        pzk_text(f, c.x, 1000, 60, 60, 0, "2.000");
        close_text_file(f);
        EXPECT_EQ(last_lines(c.want.size()), c.want);
    }
}

// A text that must move goes only where it stays in its drawing's room. Of
// two "1.000", size 60, asked for at one spot just inside the room's top,
// the second cannot rise by a step (the rising side is tried first) past
// the page frame (y 300), the title band of a portrait drawing (600) or a
// graph's frame (10): it steps down. Across the page at 90 degrees, 60 to
// the right of the title strip (x 400), it cannot step left over the strip
// line: it steps right.
TEST_F(LabelRule, MovedTextStaysInTheDrawingsRoom) {
    struct Case {
        const char *name;
        const char *size;
        void (*frame)(FILE *);
        int x, y, angle;
        std::string want;
    } cases[] = {
        {"page frame", PZK_FULL_PAGE, [](FILE *f) { pzk_page_frame(f); }, 1000, 360, 0, "K 1000  420   60   60    0 2"},
        {"title band", PZK_FULL_PAGE,
         [](FILE *f) {
             pzk_page_frame(f);
             pzk_title_band(f, 600);
         },
         1000, 660, 0, "K 1000  720   60   60    0 2"},
        {"title strip", PZK_FULL_PAGE,
         [](FILE *f) {
             pzk_page_frame(f);
             pzk_title_strip(f, "T", false);
         },
         470, 2000, 90, "K  530 2000   60   60   90 2"},
        {"graph frame", PZK_GRAPH, [](FILE *) {}, 1000, 70, 0, "K 1000  130   60   60    0 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FILE *f = begin_drawing("T.PZK", c.size);
        c.frame(f);
        pzk_text(f, c.x, c.y, 60, 60, c.angle, "1.000");
        pzk_text(f, c.x, c.y, 60, 60, c.angle, "2.000");
        close_text_file(f);
        EXPECT_EQ(last_lines(2), (std::vector<std::string>{c.want, "2.000"}));
    }
}

}  // namespace

namespace {

using LabelRuleArguments = ScratchFolder;

// On a full page (4600 by 6500 units) "AB" of size 100 written at (1000,
// 1000) inks 1000..1100 by 900..1000 (2 x 50 along, 100 above); so does the
// label "CD" asked for there. One step of 100 to either side only touches it.
LabelSpot placed_beside_ab(const ::LabelRule &rule, int x, const LabelWay *ways, int n, bool written = true) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    if (written) pzk_text(f, 1000, 1000, 100, 100, 0, "AB");
    LabelSpot s = place_label_nearest(f, "CD", x, 1000, 100, 100, 0, ways, n, rule);
    close_text_file(f);
    return s;
}

TEST_F(LabelRuleArguments, WhatALabelKeepsClearOfAndWhereItMayGo) {
    const LabelWay right[1] = {{1, 0}}, left_or_right[2] = {{-1, 0}, {1, 0}};
    const std::vector<PzkSegment> later = {{1050, 0, 1050, 2000}};  // a line drawn after the label, through AB
    const std::vector<PzkTextInk> ahead = {pzk_text_ink("AB", 1000, 1000, 100, 100, 0)};
    ::LabelRule plain, glyphs, spaced, lines, lines_moved_only, small_room, room, frame, placed_ahead, one_step;
    glyphs.glyph_area = true;
    spaced.spacing = 50;
    lines.lines = &later;
    lines_moved_only.lines = &later;
    lines_moved_only.lines_where_asked = false;
    small_room.room = {900, 800, 1150, 1100};
    room.room = {900, 800, 1200, 1100};
    frame.frame = {950, 0, 4600, 6500};
    placed_ahead.ahead = &ahead;
    one_step.steps = 1;
    struct Case {
        const char *name;
        const ::LabelRule &rule;
        int x;
        const LabelWay *ways;
        int n;
        bool written;
        int want_x;
        bool moved;
    } cases[] = {
        {"one step right touches AB", plain, 1000, right, 1, true, 1100, true},
        // Asked at 1095 the cell overlaps AB by 5, less than the tenth (10)
        // that the glyph area keeps clear of the cell's ends.
        {"cell over AB's end", plain, 1095, right, 1, true, 1195, true},
        {"glyphs clear of AB's end", glyphs, 1095, right, 1, true, 1095, false},
        // Moved, 50 more at each end: at 1100 it reaches back to 1050, at
        // 1200 to 1150, clear. Asked for touching AB it needs no room.
        {"spacing when moved", spaced, 1000, right, 1, true, 1200, true},
        {"no spacing where asked", spaced, 1100, right, 1, true, 1100, false},
        // The line at x 1050 runs through the cell at 1000..1100, not at 1100..1200.
        {"a line not drawn yet", lines, 1000, right, 1, false, 1100, true},
        {"asked across a line", lines_moved_only, 1000, right, 1, false, 1000, false},
        {"room ends before the free place", small_room, 1000, right, 1, true, 1000, false},
        {"free place inside the room", room, 1000, right, 1, true, 1100, true},
        // Left and right are as near, the earlier way wins; the first free
        // place to the left (900..1000) leaves the frame, which ends that way.
        {"nearer way, earlier on a tie", plain, 1000, left_or_right, 2, true, 900, true},
        {"way ended by the frame", frame, 1000, left_or_right, 2, true, 1100, true},
        {"a text placed ahead", placed_ahead, 1000, right, 1, false, 1100, true},
        // Asked at 950 it covers AB by 50, and one step on, at 1050, too;
        // the second step, 1150, is free.
        {"two steps", plain, 950, right, 1, true, 1150, true},
        {"one step at most", one_step, 950, right, 1, true, 950, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LabelSpot s = placed_beside_ab(c.rule, c.x, c.ways, c.n, c.written);
        EXPECT_EQ(s.x, c.want_x);
        EXPECT_EQ(s.y, 1000);
        EXPECT_EQ(s.moved, c.moved);
    }
}

// The filled triangles and circles on the drawing count where the rule says
// so: "CD" asked for at (1000, 1000), inking 1000..1100 by 900..1000, over
// an arrowhead at 1030..1070 stays there by the plain rule and moves one
// step right, clear of it, by a rule that keeps off marks.
TEST_F(LabelRuleArguments, MarksCountWhereTheRuleSaysSo) {
    ::LabelRule plain, marks;
    marks.marks = true;
    const LabelWay right = {1, 0};
    for (const ::LabelRule *rule : {&plain, &marks}) {
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        pzk_triangle(f, 1030, 1000, 1070, 1000, 1050, 950);
        LabelSpot s = place_label_nearest(f, "CD", 1000, 1000, 100, 100, 0, &right, 1, *rule);
        close_text_file(f);
        EXPECT_EQ(s.x, rule == &marks ? 1100 : 1000);
        EXPECT_EQ(s.moved, rule == &marks);
    }
}

// The walk includes the place it starts from; asked on another drawing, the
// label stays.
TEST_F(LabelRuleArguments, WalkFromThePlaceItself) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1000, 100, 100, 0, "AB");
    int x = 1000, y = 1000;
    EXPECT_TRUE(find_label_place(f, "CD", &x, &y, 100, 100, 0, 1, 0, ::LabelRule()));
    EXPECT_EQ(x, 1100);
    x = 1200;
    EXPECT_TRUE(find_label_place(f, "CD", &x, &y, 100, 100, 0, 1, 0, ::LabelRule()));
    EXPECT_EQ(x, 1200);
    FILE *other = begin_drawing("U.PZK", PZK_FULL_PAGE);
    EXPECT_FALSE(place_label(f, "CD", 1000, 1000, 100, 100, 0, 1, 0, ::LabelRule()).moved);
    close_text_file(other);
    close_text_file(f);
}

}  // namespace
