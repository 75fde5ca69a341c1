// The scan for the faults that make a drawing hard to read, on hand-made
// drawings: a value struck through by a line or an arrow's shaft (a text's
// own leader and underline, and the letters and numbers that stand on lines
// by design, aside), texts partly over each other or running together, a
// text outside its drawing's room or under a filled triangle or circle, a
// command off the sheet, a text written twice at one spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "platform/shift_jis.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using DrawingFaults = ScratchFolder;

PzkDrawing drawing(const std::string &name, const std::string &body, const std::string &size = "46  65") {
    write_bytes("T.PZK", name + "\r\n" + size + "\r\n" + body);
    PzkDrawing d;
    EXPECT_TRUE(read_pzk("T.PZK", &d));
    return d;
}

// "1.000" at (1000, 1030), size 60, inks 1000..1150 by 970..1030.
const std::string kValue = "K 1000 1030   60   60    0 2\r\n1.000\r\n";

TEST_F(DrawingFaults, ValueStruckThroughByALineOrAnArrowsShaft) {
    struct Case {
        const char *name;
        std::string command;
        std::string struck;  // the command as the scan names it; empty when none strikes the value
    } cases[] = {
        {"line across", "L  500 1000 2000 1000 0 1\r\n", "(500,1000)-(2000,1000)"},
        {"slanting line", "L  900  900 1300 1100 0 1\r\n", "(900,900)-(1300,1100)"},
        {"arrow's shaft", "Y 1075  500 1075 1500   35   17 2\r\n", "(1075,500)-(1075,1500)"},
        // An arrow whose shaft ends on the ink's edge, a text's underline and
        // leader, a line along its top and one that stops short of it.
        {"arrow to its edge", "Y 1075  500 1075  970   35   17 1\r\n", ""},
        {"underline", "L 1000 1030 1150 1030 0 2\r\n", ""},
        {"leader to its edge", "L  900 1100 1000 1030 0 1\r\n", ""},
        {"line along its top", "L  500  970 2000  970 0 1\r\n", ""},
        {"line short of it", "L  500 1000  999 1000 0 1\r\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PzkDrawing d = drawing("T.PZK", kValue + c.command);
        std::vector<std::string> want;
        if (!c.struck.empty()) want.push_back("line 3 \"1.000\" under line 5 " + c.struck);
        EXPECT_EQ(pzk_texts_under_lines(d), want);
    }
}

// A block letter (one capital letter across the page) in a drawing of the
// wall's section, and a piece number (digits only, across the page) in a
// block-division drawing, stand on their partition lines by design; the
// same texts elsewhere, and a value in those drawings, are struck.
TEST_F(DrawingFaults, LettersAndPieceNumbersOnTheirLinesAreNoFault) {
    const std::string letter = "K 1209 3112   70   70   90 2\r\nB\r\n";  // inks 1139..1209 by 3077..3112
    const std::string number = "K 1209 3112   50   50   90 2\r\n12\r\n";  // 1159..1209 by 3062..3112
    const std::string value = "K 1209 3112   50   50   90 2\r\n1.5\r\n";
    const std::string partition = "L 1180 3000 1180 3200 0 3\r\n";
    struct Case {
        const char *name;
        std::string text;
        bool struck;
    } cases[] = {
        {"M_GZM0A.PZK", letter, false},  {"M_BLKDV0.PZK", letter, false}, {"M_FRKDV1.PZK", number, false},
        {"M_MRD0A1.PZK", letter, false}, {"M_JZM0A0.PZK", letter, true},  {"M_GZM0A.PZK", number, true},
        {"M_BLKDV0.PZK", value, true},   {"M_KZM01.PZK", letter, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text.substr(30));
        PzkDrawing d = drawing(c.name, c.text + partition);
        EXPECT_EQ(pzk_texts_under_lines(d).size(), c.struck ? 1u : 0u);
    }
    // Turned by 180 degrees, a block letter stands at 270.
    PzkDrawing turned = drawing("M_GZM0A.PZK", "K 2891 3388   70   70  270 2\r\nB\r\nL 2920 3300 2920 3500 0 3\r\n");
    EXPECT_EQ(pzk_texts_under_lines(turned), std::vector<std::string>{});
}

// The full page is 4600 by 6500: every end of a line or arrow, every corner
// of a triangle and every circle with its radius must lie on it.
TEST_F(DrawingFaults, CommandsOffTheSheet) {
    PzkDrawing d = drawing("T.PZK",
                           "L    0    0 4600 6500 0 1\r\n"         // 3: corner to corner, on the sheet
                           "L 3309 5255 3229  -20 0 3\r\n"         // 4: above the top
                           "Y 4000  300 4700  300   35   17 2\r\n"  // 5: past the right edge
                           "P 100 100 200 100 150 6501 2\r\n"       // 6: a corner below the bottom
                           "A   15 3000   10 1\r\n"                 // 7: 5..25, on the sheet
                           "A    5 3000   10 1\r\n");               // 8: reaches -5
    EXPECT_EQ(pzk_commands_off_sheet(d), (std::vector<std::string>{
                                             "line 4 L (3309,5255)-(3229,-20) off the sheet",
                                             "line 5 Y (4000,300)-(4700,300) off the sheet",
                                             "line 6 P (100,100)-(200,100)-(150,6501) off the sheet",
                                             "line 8 A (5,3000) r 10 off the sheet",
                                         }));
}

// The far-end level column of a conversion drawing on thin tiers: three
// levels at 90 degrees, size 70, asked 100 and 42 apart across. "  -9.370"
// at x 2487 inks 2417..2487 across (two blanks, 70, before the ink; to y
// 925 - 280 = 645 along), "  -9.490" 2517..2587, "  -9.540" 2459..2529: the
// last shares 28 across with the first and 12 with the second, each more
// than a tenth of 70 (7), and the whole 210 along. Less passes: a serif's
// corner (10 by 10), the raised mark's cell ("kN/m\U2" 1000..1150, its "2"
// 1120..1150) over the next value's top (30 along, one one-byte character,
// not more), and the centre line mark, "C" with "L" 10 along and 20 across
// from it (25 shared along, less than the letter's whole 35).
TEST_F(DrawingFaults, TextsPartlyOverEachOther) {
    PzkDrawing column = drawing("M_JSK0A1.PZK", "K 2487  925   70   70   90 2\r\n  -9.370\r\n"   // 3
                                                "K 2587  925   70   70   90 2\r\n  -9.490\r\n"   // 5
                                                "K 2529  925   70   70   90 2\r\n  -9.540\r\n");  // 7
    EXPECT_EQ(pzk_text_clashes(column), (std::vector<std::string>{
                                            "line 7 \"  -9.540\" over line 3 \"  -9.370\"",
                                            "line 7 \"  -9.540\" over line 5 \"  -9.490\"",
                                        }));
    PzkDrawing passing = drawing("T.PZK", "K 2000 1000   60   60    0 2\r\nAB\r\n"
                                          "K 2050 1050   60   60    0 2\r\nCD\r\n"
                                          "K 1000 1000   60   60    0 2\r\nkN/m\\U2\r\n"
                                          "K 1120 1040   60   60    0 2\r\n1.5\r\n"
                                          "K 1963  761   70   70    0 2\r\nC\r\n"
                                          "K 1973  781   70   70    0 2\r\nL\r\n");
    EXPECT_EQ(pzk_text_clashes(passing), std::vector<std::string>{});
    EXPECT_EQ(pzk_texts_running_together(passing), std::vector<std::string>{});
}

// Texts in line that read as one. "0.650" at (1000, 1000), size 60, inks
// 1000..1150 by 940..1000; "0.350" after it at x runs into it while less
// than a quarter of a character (60 / 4 = 15) lies between them, and when
// it overlaps the end a little. At 180 degrees the thickness values of a
// wave drawing: "0.350" at x 1966 inks 1791..1966, "0.650" at 2089 inks
// 1914..2089, 52 into it, reading "0.6500.350" turned over (and printing
// over it too). At 90 degrees the far-end levels "  -2.700" (y 470..680)
// and "  -2.530" (330..470) end to end. Not so: 15 apart, half the height
// out of line (29 of 60 shared across), a two-byte character at the end
// that meets ("値〕", 1000..1120, five before "0.350" at 1125). Out of line
// but sharing a quarter of the height (15 of 60) or more, they still read
// on: 29 shared, 15 (lowered by 45), not 14; a graph's minimum "8.543" at
// (898, 506), size 60, inks 898..1048 by 446..506, two before the axis
// number "10.00" at (1050, 470), size 80, 1050..1250 by 390..470: 24
// shared, 4 x 24 = 96 >= 60.
TEST_F(DrawingFaults, TextsRunningTogether) {
    const std::string first = "K 1000 1000   60   60    0 2\r\n0.650\r\n";
    struct Case {
        const char *name;
        std::string body;
        bool runs, reads_on;
    } cases[] = {
        {"end to end", first + "K 1150 1000   60   60    0 2\r\n0.350\r\n", true, false},
        {"14 apart", first + "K 1164 1000   60   60    0 2\r\n0.350\r\n", true, false},
        {"15 apart", first + "K 1165 1000   60   60    0 2\r\n0.350\r\n", false, false},
        {"30 into it", first + "K 1120 1000   60   60    0 2\r\n0.350\r\n", true, false},
        {"in line by half", first + "K 1150 1030   60   60    0 2\r\n0.350\r\n", true, false},
        {"out of line", first + "K 1150 1031   60   60    0 2\r\n0.350\r\n", false, true},
        {"lowered by 45", first + "K 1150 1045   60   60    0 2\r\n0.350\r\n", false, true},
        {"lowered by 46", first + "K 1150 1046   60   60    0 2\r\n0.350\r\n", false, false},
        {"under the axis row", "K  898  506   60   60    0 2\r\n8.543\r\nK 1050  470   80   80    0 2\r\n10.00\r\n",
         false, true},
        {"two-byte end", std::string("K 1000 1000   60   60    0 2\r\n") + sj("値〕") + "\r\nK 1125 1000   60   60    0 2\r\n0.350\r\n",
         false, false},
        {"turned over", "K 1966 5200   70   70  180 2\r\n0.350\r\nK 2089 5200   70   70  180 2\r\n0.650\r\n", true,
         false},
        {"across the page",
         "K 2778  750   70   70   90 2\r\n  -2.700\r\nK 2767  540   70   70   90 2\r\n  -2.530\r\n", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> runs = pzk_texts_running_together(drawing("T.PZK", c.body));
        EXPECT_EQ(runs.size(), c.runs ? 1u : 0u);
        EXPECT_EQ(pzk_texts_reading_on(drawing("T.PZK", c.body)).size(), c.reads_on ? 1u : 0u);
    }
    EXPECT_EQ(pzk_texts_running_together(drawing("T.PZK", first + "K 1150 1000   60   60    0 2\r\n0.350\r\n")),
              std::vector<std::string>{"line 5 \"0.350\" runs into line 3 \"0.650\""});
}

// The page frame and the lines that cut the title off it, as the writer
// draws them.
const std::string kFrame = "L  100  300 4000  300 0 3\r\nL 4000  300 4000 6200 0 3\r\n"
                           "L 4000 6200  100 6200 0 3\r\nL  100 6200  100  300 0 3\r\n";
const std::string kStrip = "L  400  300  400 6200 0 3\r\nK  325 6000  150  150   90 2\r\nTITLE\r\n";
const std::string kBand = "L  100  600 4000  600 0 3\r\nK  200  510  120  120    0 2\r\nTITLE\r\n";

// Each drawing's room, and a text in it, across its edge or outside it:
// a landscape page 400..4000 by 300..6200 (its title, at x 175..325 in the
// strip, by design), a portrait page below its band at 600 (the title at
// y 390..510 above it), a result table without a frame 0..4235 wide, a
// graph 10..4240 by 10..2850 on a sheet 3100 high, the wedge figure its
// whole sheet. "1.000" of size 60 inks 150 along and 60 above its anchor.
TEST_F(DrawingFaults, TextsOutsideTheirRoom) {
    struct Case {
        const char *name;
        std::string size, frame, text;
        bool outside;
    } cases[] = {
        {"inside the frame", "46  65", kFrame + kStrip, "K 1000 1000   60   60    0 2\r\n1.000\r\n", false},
        // "  +0.550" at 90 degrees anchored at (2410, 540): y 260..470.
        {"across the frame's top", "46  65", kFrame + kStrip, "K 2410  540   70   70   90 2\r\n  +0.550\r\n", true},
        {"left of the frame", "46  65", kFrame, "K   20 1000   60   60    0 2\r\n1.000\r\n", true},
        {"across the strip line", "46  65", kFrame + kStrip, "K  430 2000   60   60   90 2\r\n1.000\r\n", true},
        {"in the strip besides the title", "46  65", kFrame + kStrip, "K  390 3000   50   50   90 2\r\n35.000\r\n",
         true},
        {"below the band", "46  65", kFrame + kBand, "K  200  720  120  120    0 2\r\n1.000\r\n", false},
        {"across the band line", "46  65", kFrame + kBand, "K  200  660  120  120    0 2\r\n1.000\r\n", true},
        {"in the table", "46  65", "", "K 4085 1000   60   60    0 2\r\n1.000\r\n", false},
        {"past the table's edge", "46  65", "", "K 4086 1000   60   60    0 2\r\n1.000\r\n", true},
        {"below the graph's frame", "45  31", "", "K  100 2851   60   60    0 2\r\n1.000\r\n", true},
        {"on the wedge figure's sheet", "45 30", "", "K    5   60   60   60    0 2\r\n1.000\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PzkDrawing d = drawing("T.PZK", c.frame + c.text, c.size);
        EXPECT_EQ(pzk_texts_outside_room(d).size(), c.outside ? 1u : 0u);
    }
    PzkDrawing d = drawing("T.PZK", kFrame + kStrip + "K 2410  540   70   70   90 2\r\n  +0.550\r\n");
    EXPECT_EQ(pzk_texts_outside_room(d),
              std::vector<std::string>{"line 10 \"  +0.550\" outside the room (400,300)-(4000,6200)"});
    // The text is named as out of its room, not as struck through by the
    // frame line it stands across.
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
}

// Turned by 180 degrees for the printer, the strip and its title stand on
// the right: the frame runs from x 99 (the turn leaves a unit's slant), the
// strip line from (3699, 6200) to (3700, 300), and the room is 99..3699.
TEST_F(DrawingFaults, RoomOfATurnedDrawing) {
    write_bytes("T.PZK", "T.PZK\r\n46  65\r\n" + kFrame + kStrip + "K 1000 1000   60   60    0 2\r\n1.000\r\n" +
                             "K  430 2000   60   60   90 2\r\n1.000\r\n");
    turn_pzk_180("T.PZK", 100, 3900, 300, 5900);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    PzkBox title;
    PzkBox room = pzk_drawing_room(d, &title);
    EXPECT_EQ(std::vector<int>({room.x0, room.x1, title.x0, title.x1}), std::vector<int>({99, 3699, 3699, 4000}));
    EXPECT_EQ(pzk_texts_outside_room(d).size(), 1u);
}

// A value "1.000" at (1000, 1030), size 60, inks 1000..1150 by 970..1030.
// A filled triangle whose tip reaches 2 units into it hides it, one that
// reaches a unit in (an arrowhead drawn to the value's foot) does not; a
// circle whose circumference runs through it does, also a dot within it,
// but not a ring about the whole value (its corners 81 from the centre) nor
// a circle beside it.
TEST_F(DrawingFaults, TextsUnderTrianglesAndCircles) {
    struct Case {
        const char *name;
        std::string mark;
        bool under;
    } cases[] = {
        {"tip 2 units in", "P 1000 1100 1100 1100 1050 1028 2\r\n", true},
        {"tip a unit in", "P 1000 1100 1100 1100 1050 1029 2\r\n", false},
        {"triangle over it", "P  900  900 1300  900 1100 1200 2\r\n", true},
        {"circle through its end", "A 1150 1000   10 1\r\n", true},
        {"dot within it", "A 1075 1000    5 1\r\n", true},
        {"ring about it", "A 1075 1000  100 1\r\n", false},
        {"circle beside it", "A 1300 1000   10 1\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PzkDrawing d = drawing("T.PZK", kValue + c.mark);
        EXPECT_EQ(pzk_texts_under_marks(d).size(), c.under ? 1u : 0u);
    }
    EXPECT_EQ(pzk_texts_under_marks(drawing("T.PZK", kValue + "A 1150 1000   10 1\r\n")),
              std::vector<std::string>{"line 3 \"1.000\" under A line 5"});
}

// Every fault of a drawing in one list: a text over another or off the
// sheet, a value struck through, a command off the sheet, a text twice at
// one spot.
TEST_F(DrawingFaults, AllFaultsOfADrawingInOrder) {
    PzkDrawing d = drawing("T.PZK", kValue + kValue +                     // 3, 5: "1.000" twice at one spot
                                        "L  500 1000 2000 1000 0 1\r\n"   // 7: through both
                                        "L 4000 300 4000 6600 0 3\r\n");  // 8: past the bottom
    EXPECT_EQ(pzk_drawing_faults(d), (std::vector<std::string>{
                                         "line 5 \"1.000\" over line 3 \"1.000\"",
                                         "line 3 \"1.000\" under line 7 (500,1000)-(2000,1000)",
                                         "line 5 \"1.000\" under line 7 (500,1000)-(2000,1000)",
                                         "line 8 L (4000,300)-(4000,6600) off the sheet",
                                         "\"1.000\" twice at 1000,1030",
                                     }));
    EXPECT_EQ(pzk_drawing_faults(drawing("T.PZK", kValue + "L  500 1200 2000 1200 0 1\r\n")),
              std::vector<std::string>{});
}

}  // namespace
