// The values that wallcalc hands over to three other design programs: the
// deep-mixing design (".SIN"), the caisson detailed design (".KSN") and the
// L-shaped block design (".KL2"), collected after the cases that feed them
// and written under the base name of the data path file.
#pragma once

// The deep-mixing values of one ordinary or seismic case.
struct SinCase {
    double x;          // x of the last check point
    double y;          // elevation of its check plane
    double b;          // reaction width, without the surcharge on the wall
    double theta;      // load inclination, degrees
    double p1;         // base reaction P1
    double gamma_sub;  // submerged unit weight of the mound of ground section 0
    double pdw;        // dynamic water pressure resultant at the last check point
    double pdw_arm;    // its arm
};

// The caisson values of one L.W.L. case.
struct KsnCase {
    double p1, p2, b;   // base reaction intensities and reaction width
    int reaction_case;  // 0 to 4
};

// Points of the earth-pressure profile per case: the top and bottom of every
// wall-back layer. A check point holds up to 16 action points, that is 15
// layers, and the split at R.W.L. may add one more.
const int KL2_EP_POINTS = 32;

// The L-shaped block values; [c] is the collected case: 0 L.W.L. ordinary,
// 1 L.W.L. seismic, 2 the first computed wave tide level.
struct Kl2Data {
    double rear_top;                       // top of the other blocks above the rear edge
    int ep_n[3];                           // earth-pressure points
    double ep_level[3][KL2_EP_POINTS];     // their elevations
    double ep_ph[3][KL2_EP_POINTS];        // horizontal earth-pressure intensity
    int rw_n[3];                           // residual-water points (0 or 2)
    double rw_level[3][16];
    double rw_p[3][16];
    double reaction[3][3];                 // p1, p2, b of bearing work area 0
    int wave_n;                            // points of the negative wave pressure profile
    double wave_level[16];
    double wave_p[16];
    int uplift_n;                          // 1 once the wave case was collected
    double uplift_width;
    double uplift_p;
    int uplift_sw;                         // 1 uplift considered, 2 not
    int resid_sw;                          // 1 residual water considered, 2 not
    char wave_name[16];
    double wave_level_value;
};

extern SinCase sin_cases[4];  // index: case number 0-3
extern KsnCase ksn_cases[2];  // index: seismic_index of the L.W.L. cases
extern Kl2Data kl2_data;

// The first block slot of the shape that takes part at a check point in use;
// -1 when there is none.
int first_used_block(int shape);

// Sets rear_top of kl2_data from the block outlines.
int calc_lblock_rear_top(void);
