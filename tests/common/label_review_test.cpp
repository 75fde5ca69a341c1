// The review of a drawing's labels at its close: a value that a line of the
// subject runs through moves off it while the line stays whole (a dimension
// line is broken instead); a label moved too far from its mark comes back
// within reach; a label outside the part of the page it belongs in moves
// into it; a dimension value over another interval of its chain moves over
// its own; a label with no room near at full size shrinks. Every place
// below is worked from the search: the places on a grid of a quarter of the
// text's height about where it stands, taken by the leader's length from
// the point it labels plus a quarter of the distance moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using LabelReviewTest = ScratchFolder;

std::vector<std::string> body() {
    std::vector<std::string> lines = read_crlf_lines("T.PZK");
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

// "1.000" at (1000, 1030), size 60: ink 1000..1150 by 970..1030; the point
// it labels is its anchor. A line along y 1000, drawn after it, runs
// through its ink wherever its baseline y lies strictly between 1000 and
// 1060. On the grid of 15 from y 1030, y 1060 (two steps down) has the ink
// at 1000..1060 holding the anchor on its top edge: leader 0, cost 30 / 4 =
// 7.5; y 1000 (two up) sits on the line with the anchor 30 below it: cost
// 30 + 7.5. So the value stands at (1000, 1060) with no leader, and the
// line of the subject is drawn whole. Drawn as a dimension line, the same
// line is broken at the value, which stays (line_breaks_test.cpp).
TEST_F(LabelReviewTest, ValueMovesOffALineOfTheSubjectDrawnAfterIt) {
    for (PzkLineKind kind : {PZK_SUBJECT, PZK_DIMENSION}) {
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
        pzk_line(f, 500, 1000, 2000, 1000, 0, 2, kind);
        end_drawing(f);
        if (kind == PZK_SUBJECT) {
            EXPECT_EQ(body(), (std::vector<std::string>{"K 1000 1060   60   60    0 2", "1.000",
                                                        "L  500 1000 2000 1000 0 2"}));
        } else {
            EXPECT_EQ(body(), (std::vector<std::string>{"K 1000 1030   60   60    0 2", "1.000",
                                                        "L  500 1000  988 1000 0 2", "L 1162 1000 2000 1000 0 2"}));
        }
    }
}

// A label written 2000 units from the point it labels (1000, 1030) with its
// leader: beyond the reach of 8 heights (480). Nothing else stands on the
// page, so it comes back over its mark: on the grid of 15 from (3000,
// 3000), the ink (150 by 60 up from the anchor) holds the mark for anchors
// x 850..1000 and y 1030..1090, the nearest to where it stood being (990,
// 1080). Its old leader is left out and it needs no new one.
TEST_F(LabelReviewTest, LabelFarFromItsMarkComesBackWithinReach) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    write_label(f, "1.000", LabelSpot{3000, 3000, true}, 60, 60, 0, 1000, 1030);
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{"K  990 1080   60   60    0 2", "1.000"}));
}

// A level's label at the end of a leader drawn before it (down from the
// level at (1000, 1000), across, down again) and noted with it: its ink
// 2000..2150 by 1440..1500 stands hypot(1000, 440) = 1092.5 from the level,
// beyond the reach of 8 x 60 = 480. It comes back over its mark as a label
// moved with a leader of its own does: on the grid of 15 from (2000, 1500)
// the anchors (995, 1050) hold the mark on the ink (x 995..1145, y
// 990..1050), cost hypot(1005, 450) / 4 = 275.3; (995, 1035) 276.8, (995,
// 1065) 5 + 273.8, (1010, 1065) 11.2 + 270.3. The three strokes of its old
// leader are left out, and it needs no new one. Within reach, at (1100,
// 1060), it stays with its leader, and the notes hold it moved, with its
// mark and the height it was asked at.
TEST_F(LabelReviewTest, LabelAtTheEndOfALeaderDrawnBeforeItIsHeldToItsReach) {
    for (int x : {2000, 1100}) {
        setenv("PZK_LAYOUT_NOTES", "1", 1);
        FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
        const size_t first = drawing_labels.strokes.size();
        pzk_line(f, 1000, 1000, 1000, 1035, 0, 2, PZK_LEADER);
        pzk_line(f, 1000, 1035, x, 1070, 0, 2, PZK_LEADER);
        pzk_line(f, x, 1070, x, 1500, 0, 2, PZK_LEADER);
        pzk_text(f, x, x == 2000 ? 1500 : 1060, 60, 60, 0, "1.000");
        note_label_leader(f, 1000, 1000, first, 60);
        end_drawing(f);
        unsetenv("PZK_LAYOUT_NOTES");
        if (x == 2000) {
            EXPECT_EQ(body(), (std::vector<std::string>{"K  995 1050   60   60    0 2", "1.000"}));
        } else {
            EXPECT_EQ(read_crlf_lines("T.PZK.layout"), (std::vector<std::string>{"L R 0", "L R 1", "L R 2",
                                                                                 "K 1 1000 1000 60 0 0 0 0 0 0 0 0 0 N 0 0 3"}));
        }
    }
}

// A label that belongs within 1000..1400 by 1100..1300 (a soil label in its
// layer) written above it at (1000, 1030) moves in: the ink 970 + k * 15 ..
// 1030 + k * 15 lies within from k = 9 (y 1165, ink from 1105), x staying
// 1000 (ink to 1150). Its leader runs from its anchor (1000, 1030) down to
// the ink's top at (1000, 1105).
TEST_F(LabelReviewTest, LabelMovesIntoThePartItBelongsIn) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1000, 1030, 60, 60, 0, "1.000");
    note_label_region(f, PzkBox{1000, 1100, 1400, 1300});
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{"K 1000 1165   60   60    0 2", "1.000", "L 1000 1030 1000 1105 0 1"}));
}

// A chain from x 1000 to 2000 at y 2000 with intervals 1000..1500 and
// 1500..2000; the value of the first written at (1600, 1990), its centre at
// x 1675 over the second. It labels its interval's middle (1250, 2000). Its
// centre must come within 1000..1500 (anchor x 925..1425). With the mark
// inside the ink (anchor x 1100..1250, y 2000..2060), the nearest to where
// it stood on the grid of 15 is (1240, 2005), moved hypot(360, 15) = 360.3:
// cost 90.1; (1255, 2005) leaves the mark 5 outside: 5 + 86.4 = 91.4;
// (1240, 1990) 10 + 90 = 100. No leader: the mark is on its ink.
TEST_F(LabelReviewTest, DimensionValueMovesOverItsOwnInterval) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1600, 1990, 60, 60, 0, "1.000");
    note_dimension_value(f, PzkSegment{1000, 2000, 1500, 2000}, PzkSegment{1000, 2000, 2000, 2000});
    end_drawing(f);
    EXPECT_EQ(body(), (std::vector<std::string>{"K 1240 2005   60   60    0 2", "1.000"}));
}

// Lines of the subject stand every 100 units across the page (x 0, 100,
// ...): "1.000" is 5 * w / 2 long, 150 at size 60, 135, 120, 105 at 54, 48,
// 42, none of which fits between two of them; at six tenths (36, ink 90)
// it does. Asked at (1030, 1030) across the line at 1100, on the grid of 9
// from x 1030 the ink lies within 1000..1100 only from x 1003; y stays.
TEST_F(LabelReviewTest, LabelWithoutRoomNearShrinksBeforeALongLeader) {
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    pzk_text(f, 1030, 1030, 60, 60, 0, "1.000");
    for (int x = 0; x <= 4200; x += 100) pzk_line(f, x, 0, x, 6500, 0, 1);
    end_drawing(f);
    std::vector<std::string> lines = body();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "K 1003 1030   36   36    0 2");
}

// The layout notes the drawing tests read: each line's kind and stroke,
// each text's mark, whether it moved, its asked height, its interval, what
// it names and its leader's strokes (the moved label's leader of stroke 0
// was dropped at the close, and it stands within 2 units of its mark, so it
// has none: "2 2");
// the old leader of a label moved at the close listed as lost. The scan
// reads them: a moved label within reach and a value over its interval are
// no fault.
TEST_F(LabelReviewTest, LayoutNotesNameWhatTheWriterKnew) {
    setenv("PZK_LAYOUT_NOTES", "1", 1);
    FILE *f = begin_drawing("T.PZK", PZK_FULL_PAGE);
    write_label(f, "1.000", LabelSpot{3000, 3000, true}, 60, 60, 0, 1000, 1030);
    pzk_line(f, 500, 2000, 2000, 2000, 0, 1, PZK_DIMENSION);
    pzk_text(f, 1200, 1990, 60, 60, 0, "2.000");
    note_dimension_value(f, PzkSegment{1000, 2000, 1500, 2000}, PzkSegment{1000, 2000, 2000, 2000});
    end_drawing(f);
    unsetenv("PZK_LAYOUT_NOTES");
    EXPECT_EQ(read_crlf_lines("T.PZK.layout"),
              (std::vector<std::string>{"K 1 1000 1030 60 0 0 0 0 0 0 0 0 0 N 0 2 2", "X R 0", "L D 1",
                                        "K 0 1250 2000 60 1 1000 2000 1500 2000 1000 2000 2000 2000 I 2 1000 2000 "
                                        "1500 2000 0 0"}));
    PzkDrawing d;
    ASSERT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_TRUE(d.noted);
    EXPECT_EQ(pzk_drawing_faults(d), std::vector<std::string>{});
}

}  // namespace
