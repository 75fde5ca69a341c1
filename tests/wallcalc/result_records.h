// A clean set of the records the result files read, for tests that set a
// small case by hand: the inputs, the case state, the per-check-point work
// arrays (test-owned, so nothing leaks), the bearing work areas and the
// collected results.
#pragma once

#include <string>

#include "wallcalc/driver/bearing_work.h"

// Clears every record the result writers read and points the work arrays at
// zeroed test arrays. The run stamp becomes 26-1-2 3:04:05 and the data set
// name "SAMPLE".
void reset_result_records(void);

// The two bearing work areas of the test case.
extern BearingWork test_areas[2];

// A file's bytes as UTF-8 with its CR LF line ends made "\n", for comparing
// with expected texts written in the tests.
std::string read_text_utf8(const std::string &name);
