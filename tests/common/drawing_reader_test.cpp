// The tests' drawing reader itself: it must accept a well-formed drawing and
// name the line of each kind of break, or the drawing tests prove nothing.
#include "support/drawing_reader.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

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

}  // namespace
