// A small wall for the water-side load tests: the process-wide records that the
// dynamic water pressure and the negative wave pressure steps read, set from
// the test and put back afterwards, in a scratch folder for the reports.
#pragma once
#include <string>
#include <vector>

#include "support/scratch_folder.h"

class WaterLoads : public ScratchFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Check points in use, each at (x, y); wall_bottom_y and wall_crown_y.
    void set_planes(const std::vector<double> &ys, double x = 0.0);
    void set_wall(double crown, double bottom);
    // Wave tide slot 0 (the case of wave_tide_index 0): level, height, period,
    // sea-bed level for both depths, formula (1 standing or breaking).
    void set_wave(double level, double height, double period, double bed, int formula = 1);
};

// The lines of a report from line 3 on (after the title and run stamp), as UTF-8.
std::vector<std::string> report_body(const std::string &name);
// Line 1 of a report as UTF-8.
std::string report_title(const std::string &name);
