// The tests' drawing reader itself: it must accept a well-formed drawing and
// name the line of each kind of break, or the drawing tests prove nothing.
#include "support/drawing_reader.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

class DrawingReaderTest : public ScratchFolder {};

const char *const kHead = "T.PZK\r\n46  65\r\n";

TEST_F(DrawingReaderTest, ReadsEveryCommandWithItsFieldsAndText) {
    write_bytes("T.PZK", std::string(kHead) +
                             "L  100  300 4000  300 0 3\r\n"
                             "K  325 6000  150  150   90 2\r\nL 1 2 3\r\n"  // a text line that looks like a command
                             "P 1 2 3 4 5 6 2\r\nY 10 20 30 40 50 60 1\r\nA 2000 3000 10 1\r\n#comment\r\n");
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(d.name, "T.PZK");
    EXPECT_EQ(d.page_width, 4600);
    EXPECT_EQ(d.page_height, 6500);
    ASSERT_EQ(d.commands.size(), 6u);
    EXPECT_EQ(d.commands[1].kind, 'K');
    EXPECT_EQ(d.commands[1].text, "L 1 2 3");
    EXPECT_EQ(d.commands[1].fields, (std::vector<int>{325, 6000, 150, 150, 90, 2}));
    EXPECT_EQ(pzk_commands(d, 'A').size(), 1u);
    EXPECT_TRUE(pzk_is_valid("T.PZK"));
}

TEST_F(DrawingReaderTest, NamesTheLineOfEachBreak) {
    struct Case {
        const char *body;
        const char *why;
    } cases[] = {
        {"L 1 2 3 4 0\r\n", "does not have 6"},
        {"Q 1 2\r\n", "unknown command"},
        {"K 1 2 3 4 0 2\r\n", "without its text"},
        {"A 1 2 x 1\r\n", "does not have 4"},
        {"L -2147483648 300 4000 300 0 3\r\n", "off the page"},
        {"Y 100 300 100 6600 10 10 1\r\n", "off the page"},
    };
    for (const Case &c : cases) {
        write_bytes("T.PZK", std::string(kHead) + c.body);
        ::testing::AssertionResult r = pzk_is_valid("T.PZK");
        EXPECT_FALSE(r) << c.body;
        EXPECT_NE(std::string(r.message()).find(c.why), std::string::npos) << r.message();
        EXPECT_NE(std::string(r.message()).find("T.PZK:3"), std::string::npos) << r.message();
    }
    // Bare LF line ends are not text mode: the file is one line without a size line.
    write_bytes("T.PZK", "T.PZK\n46  65\n");
    EXPECT_FALSE(pzk_is_valid("T.PZK"));
}

// The scan for unreadable texts: two texts clash from more than a one-byte
// character's run shared along the baseline (the whole of a one-character
// text) and more than a tenth of the height across; less is no clash.
TEST_F(DrawingReaderTest, FindsTextsOverEachOtherOffTheSheetAndUnderLines) {
    write_bytes("T.PZK", std::string(kHead) +
                             "K 1000 1000   60   60    0 2\r\n37.394\r\n"  // 3: inks 1000..1180 by 940..1000
                             "K 1120 1000   60   60    0 2\r\n2.359\r\n"   // 5: shares 60, two characters
                             "K 1000 1200   60   60    0 2\r\n1.118\r\n"   // 7: 1000..1150
                             "K 1120 1200   60   60    0 2\r\n2.641\r\n"   // 9: shares 30 only, one character
                             "K 2000 1000   60   60    0 2\r\n1.000\r\n"   // 11: 940..1000 across
                             "K 2000 1054   60   60    0 2\r\n2.000\r\n"   // 13: 994..1054, shares 6, a tenth
                             "K 1209 3112   70   70   90 2\r\nA\r\n"       // 15: 1139..1209 by 3077..3112
                             "K 1199 3107   50   50   90 2\r\n1\r\n"       // 17: all of its 25 under the letter
                             "K 4550  500  100  100    0 2\r\nOFF\r\n"     // 19: runs to 4700 on a 4600 sheet
                             "L 3000    0 3000 6000 0 1\r\n"                 // 21
                             "K 2950 2000   60   60    0 2\r\nAB\r\n");    // 22: 2950..3010, the line through it
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(pzk_text_clashes(d), (std::vector<std::string>{
                                       "line 19 \"OFF\" off the sheet",
                                       "line 5 \"2.359\" over line 3 \"37.394\"",
                                       "line 17 \"1\" over line 15 \"A\"",
                                   }));
    EXPECT_EQ(pzk_texts_under_lines(d), (std::vector<std::string>{"line 22 \"AB\" under line 21 (3000,0)-(3000,6000)"}));
}

}  // namespace
