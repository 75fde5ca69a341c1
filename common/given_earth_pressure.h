// Given earth pressures: when the condition record asks for given intensities
// or forces instead of computed ones, the earth pressure of every check point
// in every case comes from "VOKDAP.CAL", read once at start by read_dap_cal
// into dap_cases; the earth-pressure step takes them from there.
#pragma once
#include <string>

// The given earth pressure of one check point in one case.
struct DapPoint {
    double level[16][2];    // interval k: [k][0] upper level, [k][1] lower level (m)
    double p[16][2];        // intensity at the upper [k][0] and lower [k][1] level (kN/m2)
    double ph;              // given horizontal earth-pressure force (kN/m)
    double pv;              // given vertical earth-pressure force (kN/m)
    double mh;              // moment of the horizontal force (kN.m/m)
    double mv;              // moment of the vertical force (kN.m/m)
    int given;              // 1 when a block of the file gives this check point in this case
    int interval_count;     // intervals the file gives (given intensities): level, p [0..count-1]
};

// The given earth pressures of one case for check points 0 to 15.
using DapCase = DapPoint[16];

// Indexed by case number: 0 to 3 = 2 x tide index + seismic index, 4 to 6 the
// wave-receding tide levels; 7 is never used by a case.
extern DapCase dap_cases[8];

// Clears every given intensity and what the file gives (given, interval_count),
// then, when ep_input_mode is 1 (intensities) or 2 (forces), reads
// "VOKDAP.CAL"; returns 0. A missing file in those modes, or a case, check
// point or interval count beyond its table, stops the run.
int read_dap_cal(void);

// The beginning of a stop about the given earth pressure of case k (CP932):
// the file, the case number and its title, "土圧入力ファイル (VOKDAP.CAL) の
// ケース3 〈地震時 H.W.L.〉", or for a wave-receding case "引き波時" and the name
// of its tide level. case_titles must be filled (set_case_titles).
std::string given_case_words(int k);

// Stops the run when "VOKDAP.CAL" leaves out case k, or one of the check
// points in use in it, naming the file, the case and the check point: taken
// as no earth pressure, the case would pass an unsafe wall.
void check_given_case(int k);

// With earth pressure given (ep_input_mode 1 or 2), check_given_case for every
// case the run computes (computed_cases). wallcalc asks it before the first
// case and inputlist before it lists the given pressures, so the same file
// stops both with the same message.
void check_given_cases(void);
