// TEMPORARY: replaced by the full condition record
// The few members of the condition record that the block, check point and
// given-earth-pressure readers and the wall-bottom search need.
#pragma once

// Backfill soil by layer: slope of the ground surface behind the wall, and per
// layer the friction angle, the wall friction angles and the unit weights.
struct BackfillSoil {
    double beta;            // slope of the ground surface behind the wall (degrees)
    double phi[16];         // angle of internal friction of layer k (degrees)
    double delta[16][2];    // wall friction angle of layer k: [0] ordinary, [1] seismic (degrees)
    double gamma[16][3];    // unit weights of layer k: [0] wet, [1] submerged, [2] saturated (kN/m3)
};

// Number of check points in use (at most 15).
extern int check_point_count;
// Earth pressure: 0 computed, 1 given intensities, 2 given forces.
extern int ep_input_mode;
