// A spread of input folders that no example holds, for the tests that look at
// every drawing the engines write: walls of every block kind and footing or
// toe variant, thin and many soil layers, levels a few centimetres apart,
// steep and falling ground, narrow surcharge zones, a resultant outside the
// base, thin finite foundation layers, several ground sections, and wedges
// on rising, falling and broken ground under surcharge; and inputs of a
// sweep of thousands of random walls whose drawings showed a fault of their
// own (tiers of 0.3 m, check planes 0.3 m apart, a square root of a
// negative number continued past its warning, forces at the crown, thin
// layers under an embankment or with many triangle numbers, a pull that
// sends the resultant far out, thin wave thicknesses); and a crane load and
// a tractive force side by side on a crown, and surcharge zones nested one
// in another, whose labels crowd. Each starts from a
// copy of an example (or a test fixture) and sets the lines that make it
// differ, by the line maps of the input files, or takes a sweep input's
// files over it; every one is an input the engines accept.
#pragma once
#include <string>
#include <vector>

// One line of an input file set to a text.
struct InputLine {
    std::string file;
    int line;  // from 1
    std::string text;
};

struct VariedInput {
    std::string name;               // the folder's name, saying what it varies
    std::string from;               // the folder it copies, under the source tree
    std::vector<InputLine> lines;   // the lines it sets, in order
    std::string over;               // a folder whose files replace the copied ones (none when empty)
    bool wedge = false;             // a wedgecalc input ("KUSABI.DAT") rather than a wall
};

// The spread, a few dozen folders.
std::vector<VariedInput> varied_inputs(void);

// Writes the input into the current folder: the files of its folder under
// source_dir, those of the folder it takes over them, a data path file where
// the folders have none, then its lines.
void write_varied_input(const VariedInput &v, const std::string &source_dir);
