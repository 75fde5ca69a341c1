// A one-point wall for the tests of the bearing steps: the last check point's
// totals and width set directly, one ground section with the values of the
// hand calculations, and the report read back in UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "wallcalc/driver/bearing_work.h"

// Defaults (hand-calculation base): wall bottom y = -5.000, R.W.L. +1.000
// (the whole mound submerged), port standard, allowable toe pressure 500,
// required factors sand 2.5 / clay 1.2 / SCP 1.2 (ordinary). Section A:
// sandy, gamma_a 18/10, gamma_b 19/8, gamma_c 18/10, DS 2/1, DN 3/4,
// beta 0.5, Nr 20, Nq 25, phi 35, N 20 by rule 1, k 2, c 30 at -10,
// SCP alpha 0.7, phi 30, gamma 9, Nr 20, Nq 25, k 1.5, c 20 at -8, mound
// shoulders l1 5 s1 6 l2 5 s2 6, dredged bottom tl1 3 ts1 4.
class BearingFixture : public ScratchFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Totals of the last check point for variant v, and its width B.
    void set_loads(double v, double h, double mv, double mh, double width, int variant = 0);
    // The worked trapezoid after calc_base_reaction: case 0, theta 14.9,
    // b = B = 10, P1 210.030, P2 89.970, x' 4.333, q 173.090, 2x' 8.666.
    void set_trapezoid(BearingWork *a);

    FILE *open_report(const char *name = "T.PDT");
    // Closes the report opened last and returns its lines in UTF-8.
    std::vector<std::string> close_report();

    BearingWork area{};
    FILE *report_ = nullptr;
    std::string report_name_;
};
