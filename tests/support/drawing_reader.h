// A reader of drawing command files (.PZK) for the tests: every command with
// its fields, the text line that follows each text command, and a check that
// every point lies on the page the size line announces.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/label_reading.h"

// What the writer knew of a command, from the drawing's layout notes (see
// pzk_layout_name): of a line or arrow its kind ('S' what the drawing shows,
// 'D' a dimension or extension line, 'R' a leader, 'F' the frame) and the
// stroke it is or is a piece of; of a text the point it labels, whether it
// was moved there with a leader, the height it was asked at, for a
// dimension value its interval and chain, what it names (a note names
// nothing) and its leader: the strokes numbered leader_from up to
// leader_to (none where the two are equal).
struct PzkNote {
    char line_kind = 0;
    int stroke = -1;
    bool moved = false;
    int mark_x = 0, mark_y = 0, asked_h = 0;
    bool dimension = false;
    int interval[4] = {0, 0, 0, 0};
    int chain[4] = {0, 0, 0, 0};
    LabelSubject subject;
    int leader_from = 0, leader_to = 0;
};

struct PzkCommand {
    char kind = 0;            // 'L', 'K', 'P', 'Y', 'A' or '#'
    std::vector<int> fields;  // the integers of the command line (none for a comment)
    std::string text;         // a text command's text line (CP932 bytes); a comment's text
    int line = 0;             // line number in the file, from 1
    PzkNote note;             // from the layout notes, where the drawing has them
};

struct PzkDrawing {
    std::string name;       // line 1: the file's own name
    std::string size_line;  // line 2
    int page_width = 0;     // the size line's two numbers in drawing units (hundreds)
    int page_height = 0;
    std::vector<PzkCommand> commands;
    bool noted = false;     // the layout notes were read beside it
    // The strokes the file no longer holds, from the notes: their kind and
    // their place among the strokes written.
    std::vector<std::pair<char, int>> lost;
    // And those left out as lying wholly beyond the drawing's frame.
    std::vector<std::pair<char, int>> beyond_frame;
};

// Parses a drawing: the name and size lines, then one command a line with the
// number of fields its letter takes ("L" 6, "K" 6 and a text line, "P" 7,
// "Y" 7, "A" 4), comments kept. Fails on an unknown letter, a wrong field
// count, a field that is not an integer or a text command without its text.
// Where the layout notes stand beside it ("<path>.layout"), they are read
// into the commands' notes; notes that do not match the commands fail.
::testing::AssertionResult read_pzk(const std::string &path, PzkDrawing *out);

// read_pzk, then every point (line and arrow ends, triangle corners, text
// anchors, circle centres) within 0..width and 0..height of the page.
::testing::AssertionResult pzk_is_valid(const std::string &path);

// The commands of one letter, in file order.
std::vector<PzkCommand> pzk_commands(const PzkDrawing &d, char kind);

// The texts a drawing writes a second time at the same place, as "x,y text"
// (CP932), in file order; a text printed over itself is a value twice.
std::vector<std::string> pzk_repeated_texts(const PzkDrawing &d);
