// The scan for the faults that make a drawing hard to read, on hand-made
// drawings: a value struck through by a line or an arrow's shaft (a text's
// own leader and underline, and the letters and numbers that stand on lines
// by design, aside), a command off the sheet, a text written twice at one
// spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using DrawingFaults = ScratchFolder;

PzkDrawing drawing(const std::string &name, const std::string &body) {
    write_bytes("T.PZK", name + "\r\n46  65\r\n" + body);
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
