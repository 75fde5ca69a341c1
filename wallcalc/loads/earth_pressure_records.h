// Earth-pressure and residual-water records of the check points: the wall-back
// layers with their coefficients and intensities, the layer tables of the
// averaged apparent seismic coefficient, the embankment layers and the
// embankment-load conversions, and the residual water pressure diagram.
#pragma once

// One check point's earth pressure by wall-back layer k (between action points
// k and k+1); [k][0] at the layer top, [k][1] at its bottom.
struct DkPlane {
    double psi[16];         // wall inclination, degrees
    double h[16];           // layer thickness
    double gh[16];          // h * (wet or submerged) unit weight
    double kh[16][2];       // apparent seismic coefficient
    double theta[16][2];    // seismic angle, degrees
    double w[16][2];        // converted surcharge, kN/m2
    double zeta[16][2];     // failure angle, degrees
    double ka[16][2];       // active earth pressure coefficient
    double p[16][2];        // earth pressure intensity, kN/m2
    double ptri[16][2];     // partial force of the top and bottom triangles
    double gsat_h[16];
    double gsub_h[16];
    double x_end[16];       // far end of the failure line at the top level
    double zeta_tab[16][16];
    int layer_idx[16];      // entry of the averaged-coefficient layer table
    double sum_gh[16];
    double water_term[16];
};

// Ground layers for the averaged apparent seismic coefficient.
struct AyLayerTable {
    int n;
    double gsat[16], gt[16], gsub[16];
    double z_top[16], z_bot[16], h[16];
    double phi[16], delta_n[16], delta_s[16];
    double col1[16], col2[16], col3[16];
    int below[16];
    double cum1[16], cum2[16], cum3[16];
};

// Horizontal embankment soil layers of one check point, split at R.W.L.
struct MrdLayers {
    int n;
    double top[5], bottom[5];
    double g[5], gsub[5], spare[5];
    int below[5];
};

// The embankment-load conversion of one layer end.
struct MrdConv {
    int npoly;
    int npts[4];
    double x[4][32], z[4][32], terms[4][32];
    double aux[4], area[4], gam[4], area_gam[4];
    double cx[4], cz[4];
    double left_x[4], left_z[4], right_x[4], right_z[4];
    double sum_area_gam;
    double width;
    double w;
    double ray_x, ray_z;
    int m;
    double q[4], b[4], qb[4], xs[4];
    double sum_qb;
};

// The residual water pressure diagram of one check point.
struct ZsuPlane {
    int state;  // 0 not considered, 1 no level difference, 2 does not act on the plane, 3 acts
    int nseg;
    int seg_kind[5];
    double seg_ztop[5], seg_zbot[5], seg_h[5], seg_ptop[5], seg_pbot[5];
    int npart;
    int part_kind[5];
    double part_p[5], part_h[5], part_f[5], part_arm[5], part_m[5];
};

extern AyLayerTable ay_table;
extern MrdLayers mrd_layers[15];
extern MrdConv mrd_conv[15][16][2];
