// A drawing whose numbers carry its geometry past the page frame (x 100 to
// 4000, y 300 to 6200): each line is cut where it leaves the frame, with a
// zigzag break mark there, an arrow whose head lies beyond keeps no head,
// and a line or circle wholly beyond is left out; nothing stays off the
// sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/sheet_clip.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using SheetClip = ScratchFolder;

// The line from (3000, 1000) to (5000, 1000) leaves the frame at x 4000,
// half way. The break mark stands a sixth of its size (60 / 6 = 10) and a
// unit inside the cut, at (3989, 1000), a zigzag across the line: from 30
// below (y 1030) to (3989 + 10, 1000 + 10), back across to (3989 - 10, 1000
// - 10) and on to 30 above (y 970). The arrow from (3500, 2000) to (4500,
// 2000) loses its head with the part beyond x 4000 and is drawn as a thin
// line to the frame, with the same mark 1000 lower. The circle at (4100,
// 3000) and the line from (4100, 100) to (4200, 200) lie wholly beyond.
TEST_F(SheetClip, LinesPastTheFrameAreCutThereWithABreakMark) {
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_page_frame(f);
    pzk_line(f, 3000, 1000, 5000, 1000, 0, 1);
    pzk_arrow(f, 3500, 2000, 4500, 2000, 40, 20, 1);
    pzk_circle(f, 4100, 3000, 10, 1);
    pzk_line(f, 4100, 100, 4200, 200, 0, 1);
    end_drawing(f);
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
              (std::vector<std::string>{"L 3000 1000 4000 1000 0 1", "L 3989 1030 3999 1010 0 1",
                                        "L 3999 1010 3979  990 0 1", "L 3979  990 3989  970 0 1",
                                        "L 3500 2000 4000 2000 0 1", "L 3989 2030 3999 2010 0 1",
                                        "L 3999 2010 3979 1990 0 1", "L 3979 1990 3989 1970 0 1"}));
    unsetenv("PZK_LAYOUT_NOTES");
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(pzk_commands_off_sheet(d), std::vector<std::string>{});
    // The notes tell the line left out beyond the frame (the seventh
    // stroke, after the frame's four, the line and the arrow) from a line
    // lost at a label: the scan names no fault.
    EXPECT_EQ(d.beyond_frame, (std::vector<std::pair<char, int>>{{'S', 6}}));
    EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
}

}  // namespace
