// The apparent seismic coefficient k' of the soil below the residual water
// level: the given value, the simple formula or the averaged formula, at the
// top or bottom of one wall-back layer; and their detail lines in the
// earth-pressure report.
#pragma once
#include <cstdio>

// i check point, k wall-back layer, t 0 top / 1 bottom, w the converted
// surcharge to use (kN/m2); record 1 stores the table entry used (the final
// pass). Writes k' (not rounded); returns 0.
int calc_kh_layer(int i, int k, int t, double w, double *kh, int record);
int calc_kh_simple(int i, int k, int t, double w, double *kh);
int calc_kh_averaged(int i, int k, int t, double w, double *kh, int record);

// The detail lines of the simple (mode 2) or averaged (mode 3) formula for
// every layer below R.W.L.; nothing for another mode. Returns 0.
int write_shi_table(FILE *fp);
