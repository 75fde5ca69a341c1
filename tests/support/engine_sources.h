// The engines' source files as text, for the tests that check a rule across
// every engine by reading the code: where files are opened and closed, and
// which input files the engines read.
#pragma once
#include <string>
#include <vector>

struct Source {
    std::string path;  // relative to the source tree
    std::string text;  // comments blanked, line breaks kept so line numbers stay
};

// Every .cpp and .h under common/, wallcalc/, quayplot/, blockplot/,
// wedgecalc/ and inputlist/ of the source tree at root.
std::vector<Source> engine_sources(const std::string &root);

// The line of text (counted from 1) that holds the byte at pos.
int line_of(const std::string &text, size_t pos);
