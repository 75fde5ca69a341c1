// The base reaction and bearing capacity of one variant (0 without, 1 with the
// surcharge on the wall) at the wall bottom, the last check point. Two work
// areas per run; read by the reaction drawings, the result files, the
// hand-over values and the case results.
#pragma once

struct BearingWork {
    double p1;     // P1, reaction intensity at the toe
    double p2;     // P2, at the heel (0 in the triangle cases)
    double width;  // B, bottom width used for the reaction
    double b;      // width over which the reaction acts
    double x;      // resultant's distance from the toe
    double e;      // B/2 - x
    double theta;  // load inclination, degrees
    double x_rev;  // B - x (mirrored cases only)
    double b1[5], p11[5], p21[5];  // reaction spread to the first layer
    double b2[5], p12[5], p22[5];  // and to the second layer
    double qa1[5], qa2[5];         // allowable bearing capacities
    int reaction_case;             // 0 to 4
    int computed;                  // the reaction of this variant was computed in this case
    double x_eff, q, width_eff;    // uniform reaction over the effective width 2x'
    double q_red[5], w_front[5], w_rear[5], overburden[5];
    double shoulder_front[5], shoulder_rear[5];
    double qg[5], l1[5], l2[5];    // equivalent reaction on the mound bottom
    double sum_force[5], m_front[5], m_rear[5];
    double ds1[5], ds2[5], ds_diff[5];
    int judge[5];                  // finite upper layer: 0 not judged, 1 finite, 2 infinite
    int method[5];                 // 1: first-layer reaction from the mound bottom
    double e_reaction;             // eccentricity the reaction drawings use
    double ang_front[5], ang_rear[5];  // spread angles, radians
    double p1_mound[5], p2_mound[5], b_mound[5];
};

// The two work areas (0 without, 1 with the surcharge on the wall),
// allocated once by the run driver.
extern BearingWork *bearing_work;
