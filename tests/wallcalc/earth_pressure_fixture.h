// A small wall section for the earth-pressure tests: check points with their
// wall backs and soil set directly in the process-wide records, the work
// arrays allocated, every other record back at its start value.
#pragma once
#include <string>
#include <vector>

#include "support/scratch_folder.h"

// Clears the condition record, the check points, the case state and the work
// arrays that EarthPressureTest allocates; one check point in use, water unit
// weight 10.1, k 0.15.
void reset_earth_pressure_records(void);

// Sets the action points of check point i (x, y from the top down) and its
// check plane (moment centre x, plane elevation y).
void set_wall_back(int i, const std::vector<double> &x, const std::vector<double> &y, double cx, double cy);

// Soil of layer k of check point i: phi, delta ordinary and seismic, wet,
// submerged and saturated unit weight.
void set_layer_soil(int i, int k, double phi, double delta, double delta_e, double g_wet, double g_sub, double g_sat);

// One surcharge zone (slot z) from x_from to x_to with intensity q in every
// load case, marked active.
void set_zone(int z, double x_from, double x_to, double q);

// A ScratchFolder whose records start reset.
class EarthPressureTest : public ScratchFolder {
protected:
    void SetUp() override;
    void TearDown() override;
};
