// The per-check-point records of the stability step: the force and moment
// pairs that the load steps leave and the totals formed from them, the
// sliding and overturning results, the surcharge pieces on the wall and the
// other external forces of the case. One record per check point in the work
// arrays g, f, jk and sg.
#pragma once

// Forces in kN/m, moments in kN.m/m about the check point. The totals come
// twice: with the surcharge on the wall first, then without it.
struct ForceSummary {
    double ph, pv, mph, mpv;  // earth pressure, horizontal and vertical
    double pw, mpw;           // residual water pressure
    double w, mw;             // weight of the wall body
    double wh, mwh;           // seismic inertia of the wall body
    double fw, mfw;           // buoyancy (positive from the load step, negative after the stability step)
    double pn, mpn;           // negative wave pressure of a receding wave
    double pun, mpun;         // negative uplift of a receding wave
    double pdw, mpdw;         // dynamic water pressure
    double tot_v, tot_h, tot_mv, tot_mh;      // with the surcharge on the wall
    double tot0_v, tot0_h, tot0_mv, tot0_mh;  // without it
};

// Index [v]: 0 without, 1 with the surcharge on the wall.
struct StabilityResult {
    double fs_slide[2];   // sliding safety factor
    double fs_turn[2];    // overturning safety factor (port and fishing port standards)
    double width[2];      // base width B of the check plane
    double ecc[2];        // eccentricity e (road and river standard)
    double xr[2];         // resultant's point of action from the check point
    double ecc_limit[2];  // B/6 or B/3
    int checked;          // printed by the stability report
    int checked_surch;    // the with-surcharge check printed at the point
};

// The surcharge pieces on the wall above a check point; the arrays hold one
// element per surcharge run of the case.
struct SurchargeOnWall {
    int n;
    double *q, *b, *v, *xv, *mv, *h, *yh, *mh;
    double sum_v, sum_mv, sum_h, sum_mh;
};

// The other external forces of the case as they act at a check point, in the
// order of the force table; entries beyond the case's forces are 0.
struct OtherForceSet {
    double v[10], xv[10], mv[10], h[10], yh[10], mh[10];
};
