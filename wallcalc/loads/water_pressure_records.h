// Dynamic water pressure of the seismic cases and the negative wave pressure
// profile of a receding wave, per check point; read by the stability step, the
// drawings and the hand-over values.
#pragma once

struct DsaPlane {
    int state;  // 0 no pressure, 1 over the whole depth, 2 the part above the crown subtracted
    double p, pf, arm, m, y;
    double p_top, pf_top, arm_top, m_top, y_top;
    double depth, y_diff, offset;
};

// The wave data of the current wave-receding case.
struct HatWave {
    int state;  // 0 standing wave, 1 breaking wave
    double height, period, length, depth_h, depth_d;
    double delta0, p_trough, p_bed, pu, p_break;
};

struct HatPlane {
    int n;
    int n_above;
    int kind[8];       // 3 linear, 4 constant
    double z[8][2];    // top and bottom elevation of each segment
    double p[8][2];    // intensity at top and bottom
    double f[8][2];    // partial forces
    double pu;         // uplift intensity at the check plane
};

extern HatWave hat_wave;
