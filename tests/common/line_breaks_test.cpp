// The end of a drawing: a dimension or extension line or a leader that runs
// through a text is broken at the text's ink, a small gap clear of it,
// whatever the order they were written in; a drawing without one is left
// exactly as written. (A line of what the drawing shows is never broken:
// the label moves off it, label_review_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/run_end.h"
#include "platform/text_file.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using LineBreaks = ScratchFolder;

// The command lines of "T.PZK" after its name and size lines.
std::vector<std::string> body() {
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

// The text "1.000" at (1000, 1030), size 60: five one-byte characters of
// 30, ink 1000..1150 by 970..1030. Its gap is 60 / 5 = 12: a line is kept
// off 988..1162 by 958..1042.
const char *const kValue = "K 1000 1030   60   60    0 2";

TEST_F(LineBreaks, LineThroughAValueBrokenInEitherOrder) {
    const std::vector<std::string> text = {kValue, "1.000"};
    const std::vector<std::string> pieces = {"L  500 1000  988 1000 0 2", "L 1162 1000 2000 1000 0 2"};
    for (bool text_first : {true, false}) {
        SCOPED_TRACE(text_first ? "text first" : "line first");
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        if (text_first) pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
        pzk_line(f, 500, 1000, 2000, 1000, 0, 2, PZK_DIMENSION);
        if (!text_first) pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
        end_drawing(f);
        std::vector<std::string> want = text_first ? text : pieces;
        for (const std::string &l : text_first ? pieces : text) want.push_back(l);
        EXPECT_EQ(body(), want);
    }
}

// A line that crosses nothing, one along the text's baseline (its underline),
// one that ends on the edge of its ink (a leader), and one through a text
// that stands on lines by design (a block letter): the file stays as written.
TEST_F(LineBreaks, DrawingWithoutACrossingStaysAsWritten) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    pzk_line(f, 500, 1200, 2000, 1200, 0, 1);
    pzk_line(f, 1000, 1030, 1150, 1030, 0, 2);
    pzk_line(f, 1075, 1300, 1075, 1030, 0, 1);
    pzk_text_on_lines(f, 3000, 2000, 70, 70, 90, "A");
    pzk_line(f, 2960, 1000, 2960, 3000, 0, 1);
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{kValue, "1.000", "L  500 1200 2000 1200 0 1",
                                                "L 1000 1030 1150 1030 0 2", "L 1075 1300 1075 1030 0 1",
                                                "K 3000 2000   70   70   90 2", "A", "L 2960 1000 2960 3000 0 1"}));
}

// Each piece keeps the layout of its command: a line written with two-wide
// codes, a compact arrow. An arrow with two heads keeps one at each outer
// piece, each drawn toward its head; the pieces between, and with one head
// the pieces before the last, become thin solid lines. The second value
// "2.000" at (1000, 1330) inks 1270..1330 and is kept off 1258..1342. A
// line that starts on the edge of a gap has no piece before the value.
TEST_F(LineBreaks, PiecesKeepTheirCommandsLayoutAndTheArrowsHeads) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    pzk_line_fields(f, 500, 1000, 2000, 1000, 1, 2, 2, 2, PZK_DIMENSION);
    pzk_arrow_compact(f, 1075, 500, 1075, 1500, 35, 20, 2, PZK_DIMENSION);
    pzk_text(f, 1000, 1330, 60, 60, 0, "2.000");
    pzk_arrow(f, 1100, 1500, 1100, 800, 40, 20, 1, PZK_DIMENSION);
    pzk_line(f, 988, 1010, 1500, 1010, 0, 1, PZK_DIMENSION);
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{
                          kValue, "1.000",
                          "L  500 1000  988 1000  1  2", "L 1162 1000 2000 1000  1  2",
                          "Y 1075  958 1075  500 35 20 1", "L 1075 1042 1075 1258 0 1",
                          "Y 1075 1342 1075 1500 35 20 1",
                          "K 1000 1330   60   60    0 2", "2.000",
                          "L 1100 1500 1100 1342 0 1", "L 1100 1258 1100 1042 0 1",
                          "Y 1100  958 1100  800   40   20 1",
                          "L 1162 1010 1500 1010 0 1"}));
}

// A slanting line through the value: cut where it meets the gap's edges,
// the cut points rounded to the nearest unit. From (900, 900) to (1300,
// 1100), y = 900 + (x - 900) / 2, enters 988..1162 by 958..1042 at y 958,
// x 1016, and leaves at x 1162, y 1031.
TEST_F(LineBreaks, SlantingLineCutAtTheGapsEdge) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    pzk_line(f, 900, 900, 1300, 1100, 0, 1, PZK_DIMENSION);
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{kValue, "1.000", "L  900  900 1016  958 0 1",
                                                "L 1162 1031 1300 1100 0 1"}));
}

// A drawing broken while the output is held is read back from memory and
// reaches the disk broken; a turned drawing is turned after its breaks, and
// its value stays clear.
TEST_F(LineBreaks, HeldOutputAndTheTurnSeeTheBrokenDrawing) {
    hold_output();
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    pzk_line(f, 500, 1000, 2000, 1000, 0, 2, PZK_DIMENSION);
    end_drawing(f);
    turn_pzk_180("T.PZK", 100, 3900, 300, 5900);
    EXPECT_EQ(release_output(), nullptr);
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(pzk_commands(d, 'L').size(), 2u);
    EXPECT_EQ(pzk_commands(d, 'K').at(0).fields[4], 180);
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
}

// The lines of the page frame, the title strip and the title band stay
// whole under a text asked for across them: the text moves off them (the
// scan names no text under a line), while a dimension line through one of
// them is broken. "1.000" at (50, 1030) inks 50..200
// across the frame's left edge (x 100); at (370, 2000) turned up the page,
// 310..370 by 1850..2000 across the strip line (x 400); at (1000, 640),
// 580..640 across a band at 600.
TEST_F(LineBreaks, FrameStripAndBandLinesStayWhole) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_page_frame(f);
    pzk_title_strip(f, "T", false);
    pzk_title_band(f, 600);
    pzk_text(f, 50, 1030, 60, 60, 0, "1.000");
    pzk_text(f, 370, 2000, 60, 60, 90, "1.000");
    pzk_text(f, 1000, 640, 60, 60, 0, "1.000");
    pzk_line(f, 1000, 620, 1200, 620, 0, 1, PZK_DIMENSION);
    end_drawing(f);
    std::vector<std::string> lines = body();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                                        "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                                        "L  400  300  400 6200 0 3"}));
    EXPECT_TRUE(has_line(lines, "L  100  600 4000  600 0 3"));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_EQ(pzk_texts_under_lines(d), std::vector<std::string>{});
}

// A drawing whose writing is dropped (a level of the continuous calculation
// that a later level writes again) keeps no record to break.
TEST_F(LineBreaks, DroppedDrawingKeepsNoRecord) {
    hold_output();
    discard_output({"T.PZK"});
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    pzk_line(f, 500, 1000, 2000, 1000, 0, 2);
    pzk_triangle(f, 1000, 1100, 1100, 1100, 1050, 1000);
    pzk_dot(f, 1050, 1000);
    EXPECT_TRUE(drawing_labels.texts.empty());
    EXPECT_TRUE(drawing_labels.strokes.empty());
    EXPECT_TRUE(drawing_labels.marks.empty());
    end_drawing(f);
    discard_output({});
    EXPECT_EQ(release_output(), nullptr);
}

}  // namespace
