// The scan for what a reader checks of a label, on hand-made drawings with
// their layout notes: a label nearer another subject of its kind than its
// own, a leader too short, beside a character, along another line or
// through a text, a dimension chain that lost a tick, an arrowhead or a
// piece of its line or carries a text of another kind, values out of their
// intervals' order or over a tick, a text shrunk under 0.7 of its height and
// a number beyond the command format. Each fault beside its sound case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_reader.h"
#include "support/scratch_folder.h"
#include "support/text_clashes.h"

namespace {

using ReadingFaults = ScratchFolder;

// A drawing and its layout notes, written by hand and read back.
PzkDrawing noted(const std::string &body, const std::string &notes) {
    write_bytes("T.PZK", "T.PZK\r\n46  65\r\n" + body);
    write_bytes("T.PZK.layout", notes);
    PzkDrawing d;
    EXPECT_TRUE(read_pzk("T.PZK", &d));
    EXPECT_TRUE(d.noted);
    return d;
}

// The note of a text asked at height 60 that names nothing, and of one that
// names a point of kind `kind`, standing at its place or moved with the
// strokes from..to as its leader.
const std::string kNote = "K 0 0 0 60 0 0 0 0 0 0 0 0 0 N 0 0 0\r\n";
std::string subject_note(char kind, int x, int y, int from = 0, int to = 0) {
    return "K " + std::string(from < to ? "1 " : "0 ") + std::to_string(x) + " " + std::to_string(y) +
           " 60 0 0 0 0 0 0 0 0 0 " + kind + " 1 " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(from) + " " + std::to_string(to) + "\r\n";
}

// "AB" at (1000, 1000), size 60, inks 1000..1060 by 940..1000; it names a
// force at `own`, and "CD" far off, with a leader, names a force (or a
// marker) at `other`.
// Without a leader it must stand nearer its own by h / 4 = 15; with one it
// must keep h / 2 = 30 clear of the other.
TEST_F(ReadingFaults, LabelNearerAnotherSubjectOfItsKind) {
    const std::string body = "K 1000 1000   60   60    0 2\r\nAB\r\nK 3000 3000   60   60    0 2\r\nCD\r\n"
                             "L  500  500  500  600 0 1\r\n";
    const std::string fault = "line 3 \"AB\" reads as naming what line 5 \"CD\" names";
    struct Case {
        const char *name;
        std::string notes;
        bool reads_as_other;
    } cases[] = {
        // Own 440 off, the other 40: the name stands by the other force.
        {"by the other", subject_note('F', 1500, 970) + subject_note('F', 1100, 970, 0, 1), true},
        // Own 10 off, the other 40: 10 + 15 < 40.
        {"by its own", subject_note('F', 1070, 970) + subject_note('F', 1100, 970, 0, 1), false},
        // Own 30 off, the other 40: 30 + 15 > 40, too near to tell.
        {"between", subject_note('F', 1030, 1030) + subject_note('F', 1100, 970, 0, 1), true},
        // The other a marker: a force's name is never read as a marker's.
        {"other kind", subject_note('F', 1500, 970) + subject_note('M', 1100, 970, 0, 1), false},
        // With a leader from its own force: 20 from the other (under 30), or 40.
        {"leader, other 20 off", subject_note('F', 1500, 970, 0, 1) + subject_note('F', 1080, 970, 0, 1), true},
        {"leader, other 40 off", subject_note('F', 1500, 970, 0, 1) + subject_note('F', 1100, 970, 0, 1), false},
        // A text that names nothing is never read as naming something.
        {"note", kNote + subject_note('F', 1100, 970, 0, 1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PzkDrawing d = noted(body, c.notes + "L S 0\r\n");
        EXPECT_EQ(pzk_labels_read_as_other(d), c.reads_as_other ? std::vector<std::string>{fault}
                                                                : std::vector<std::string>{});
    }
}

// "12" at (1000, 1000), size 60, inks 1000..1060 by 940..1000, its leader
// stroke 0 from a mark to its edge; "34" under it at (1000, 1150) inks
// 1090..1150. A sound leader runs from (1030, 1300) down to the bottom edge
// at (1030, 1000), 300 long, and crosses "34" unless that stands aside.
TEST_F(ReadingFaults, LeaderShortBesideAlongOrThroughAText) {
    const std::string label = "K 1000 1000   60   60    0 2\r\n12\r\n";
    const std::string aside = "K 2000 1150   60   60    0 2\r\n34\r\n";
    const std::string under = "K 1000 1150   60   60    0 2\r\n34\r\n";
    struct Case {
        const char *name;
        std::string body, notes;
        std::vector<std::string> faults;
    } cases[] = {
        {"sound", label + "L 1030 1300 1030 1000 0 1\r\n" + aside,
         subject_note('P', 1030, 1300, 0, 1) + "L R 0\r\n" + kNote, {}},
        // 30 long: under the text's height of 60, it reads as a stroke of it.
        {"short", label + "L 1030 1030 1030 1000 0 1\r\n" + aside,
         subject_note('P', 1030, 1030, 0, 1) + "L R 0\r\n" + kNote,
         {"line 3 \"12\": its leader 30 long, under a text height (60)"}},
        // Into the left end at mid-height: "-12".
        {"beside", label + "L  900  970 1000  970 0 1\r\n" + aside,
         subject_note('P', 900, 970, 0, 1) + "L R 0\r\n" + kNote,
         {"line 3 \"12\": its leader meets it beside a character"}},
        // 100 of it within a pen's width of an outline: more than h / 2.
        {"along a line", label + "L 1030 1300 1030 1000 0 1\r\nL 1033 1400 1033 1200 0 1\r\n" + aside,
         subject_note('P', 1030, 1300, 0, 1) + "L R 0\r\nL S 1\r\n" + kNote,
         {"line 3 \"12\": its leader lies along line 6 (1033,1400)-(1033,1200)"}},
        {"through a text", label + "L 1030 1300 1030 1000 0 1\r\n" + under,
         subject_note('P', 1030, 1300, 0, 1) + "L R 0\r\n" + kNote,
         {"line 3 \"12\": its leader runs through line 6 \"34\""}},
        // A family's own leader, a leader stroke of no label's: taken for
        // the leader of the text its free end touches, from its other end.
        {"family's own leader", label + "L  970  970 1000  970 0 1\r\n" + aside, kNote + "L R 0\r\n" + kNote,
         {"line 3 \"12\": its leader 30 long, under a text height (60)",
          "line 3 \"12\": its leader meets it beside a character"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pzk_leaders_unreadable(noted(c.body, c.notes)), c.faults);
    }
}

// A chain along y 2000 from x 1000 to 2000, intervals 1000..1400 ("4.0")
// and 1400..2000 ("6.0"), values size 60 over the line; extension lines
// across it at the three ticks and a dimension arrow on each interval.
const std::string kChainValueNotes[2] = {
    "K 0 1200 2000 60 1 1000 2000 1400 2000 1000 2000 2000 2000 I 2 1000 2000 1400 2000 0 0\r\n",
    "K 0 1700 2000 60 1 1400 2000 2000 2000 1000 2000 2000 2000 I 2 1400 2000 2000 2000 0 0\r\n",
};
std::string extension(int x) { return "L " + std::to_string(x) + " 1950 " + std::to_string(x) + " 2050 0 1\r\n"; }
std::string value(int x, int y, const char *text) {
    return "K " + std::to_string(x) + " " + std::to_string(y) + "   60   60    0 2\r\n" + text + "\r\n";
}

// The chain's drawing with the values at x a and b, y 1990 (inks
// 1930..1990, 10 over the line), the dimension lines as given and the
// extension lines at the ticks given, then the extra texts (noted N).
PzkDrawing chain(int a, int b, const std::string &dimension_lines, int line_count, const std::vector<int> &ticks,
                 const std::string &extra = "", int extra_texts = 0, int ay = 1990, int by = 1990) {
    std::string body = value(a, ay, "4.0") + value(b, by, "6.0") + dimension_lines;
    std::string notes = kChainValueNotes[0] + kChainValueNotes[1];
    int stroke = 0;
    for (int k = 0; k < line_count; k++) notes += "L D " + std::to_string(stroke++) + "\r\n";
    for (int x : ticks) {
        body += extension(x);
        notes += "L D " + std::to_string(stroke++) + "\r\n";
    }
    body += extra;
    for (int k = 0; k < extra_texts; k++) notes += kNote;
    return noted(body, notes);
}

const std::string kArrows = "Y 1000 2000 1400 2000   35   17 2\r\nY 1400 2000 2000 2000   35   17 2\r\n";

TEST_F(ReadingFaults, ChainThatLostATickAnArrowheadOrItsLine) {
    struct Case {
        const char *name;
        PzkDrawing d;
        std::vector<std::string> faults;
    } cases[] = {
        {"sound", chain(1155, 1655, kArrows, 2, {1000, 1400, 2000}), {}},
        // "6.0" on the line (inks 1655..1745 by 1970..2030), its line broken
        // under it with the break gap of 60 / 5 = 12: 1643..1757 stays open.
        {"broken under its value",
         chain(1155, 1655,
               "Y 1000 2000 1400 2000   35   17 2\r\nY 1643 2000 1400 2000   35   17 1\r\n"
               "Y 1757 2000 2000 2000   35   17 1\r\n",
               3, {1000, 1400, 2000}, "", 0, 1990, 2030),
         {}},
        {"tick lost", chain(1155, 1655, kArrows, 2, {1000, 2000}),
         {"line 3 \"4.0\": no line across its chain at (1400,2000)"}},
        // The second dimension stops at 1600, short of its tick at 1400.
        {"arrow stopped short",
         chain(1155, 1655, "Y 1000 2000 1400 2000   35   17 2\r\nY 1600 2000 2000 2000   35   17 2\r\n", 2,
               {1000, 1400, 2000}),
         {"line 5 \"6.0\": its interval's line missing from (1400,2000) to (1600,2000)",
          "line 3 \"4.0\": arrow line 8 ends at (1600,2000), at no tick"}},
        // A load's value on the chain line: inks 1200..1290 by 1970..2030.
        {"text of another kind", chain(1155, 1655, kArrows, 2, {1000, 1400, 2000}, value(1200, 2030, "q=1"), 1),
         {"line 12 \"q=1\" on the chain line of line 3 \"4.0\""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pzk_chains_broken(c.d), c.faults);
    }
}

// On the same chain: the values read in their intervals' order when their
// centres follow it by h / 4 = 15 at least; "4.0" over the tick at 1400
// (inks 1355..1445) in the chain's row (within 0.75 h = 45 of the line)
// reads as two intervals', but a row further out (inks 1840..1900, 100
// off) it does not.
TEST_F(ReadingFaults, ValuesOutOfOrderOrOverATick) {
    struct Case {
        const char *name;
        int a, b, ay;
        bool out_of_order, over_tick;
    } cases[] = {
        {"sound", 1155, 1655, 1990, false, false},
        {"swapped", 1655, 1155, 1990, true, false},
        // Centres 1200 and 1210, one above the other: no order.
        {"side by side", 1155, 1165, 1990, true, false},
        {"over the tick", 1355, 1655, 1990, false, true},
        {"over the tick, a row out", 1355, 1655, 1900, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PzkDrawing d = chain(c.a, c.b, kArrows, 2, {1000, 1400, 2000}, "", 0, c.ay);
        EXPECT_EQ(pzk_values_out_of_order(d), c.out_of_order ? std::vector<std::string>{"line 5 \"6.0\" reads before "
                                                                                        "line 3 \"4.0\" along their "
                                                                                        "chain"}
                                                             : std::vector<std::string>{});
        EXPECT_EQ(pzk_values_straddling_ticks(d), c.over_tick ? std::vector<std::string>{"line 3 \"4.0\" over a tick "
                                                                                         "of its chain"}
                                                              : std::vector<std::string>{});
    }
}

// Asked at 70, a text reads down to 0.7 of it, 49; at 48 or at half size
// it is too small.
TEST_F(ReadingFaults, TextShrunkUnderSevenTenthsOfItsHeight) {
    PzkDrawing d = noted("K 1000 1000   70   70    0 2\r\nA\r\nK 1000 1200   49   49    0 2\r\nB\r\n"
                         "K 1000 1400   48   48    0 2\r\nC\r\nK 1000 1600   35   35    0 2\r\nD\r\n",
                         "K 0 0 0 70 0 0 0 0 0 0 0 0 0 N 0 0 0\r\nK 1 0 0 70 0 0 0 0 0 0 0 0 0 N 0 0 0\r\n"
                         "K 1 0 0 70 0 0 0 0 0 0 0 0 0 N 0 0 0\r\nK 1 0 0 70 0 0 0 0 0 0 0 0 0 N 0 0 0\r\n");
    EXPECT_EQ(pzk_texts_too_small(d), (std::vector<std::string>{"line 7 \"C\" 48 high, asked at 70",
                                                                "line 9 \"D\" 35 high, asked at 70"}));
}

// The report composer reads each number of a command in four places:
// -999..9999. A block letter written at y -12921, a line to x 10000 are
// beyond; a circle of radius 9999 and a line to -999 are not.
TEST_F(ReadingFaults, NumbersBeyondTheCommandFormat) {
    PzkDrawing d = noted("K  100 -12921   70   70   90 2\r\nB\r\nL    0    0 10000  100 0 1\r\n"
                         "L -999    0  100  100 0 1\r\nA 1000 1000 9999 1\r\n",
                         kNote + "L S 0\r\nL S 1\r\n");
    EXPECT_EQ(pzk_commands_beyond_format(d), (std::vector<std::string>{"line 3 K (100,-12921): -12921 beyond the format",
                                                                       "line 5 L (0,0): 10000 beyond the format"}));
}

}  // namespace
