// The surcharge behind the wall turned into one equivalent uniform load w per
// wall-back layer end, and the ordinary case's coefficients: Ka, the failure
// angle and w at the top and bottom of every layer of every check point.
#pragma once

#include "wallcalc/loads/earth_pressure_records.h"

// Intensity of the zones over the wall-back top of the check point last set
// up (kN/m2; zones that overlap there add), 0 when none covers it.
extern double surch_uniform;

// The load-case column of the surcharge intensities: 2 x tide + seismic, 4 in
// the wave-receding run.
int surcharge_column(void);

// Sets surch_partial_n and surch_uniform for check point i in column c.
void set_surcharge_state(int i, int c);

// Sum of length x intensity of the zone pieces between the wall-back top x0
// and the far end x_far; with rec, the pieces are stored there too.
double sum_zone_pieces(double x0, double x_far, int c, MrdConv *rec);

// Intensity of the zones whose extent covers the wall-back top x0, added
// where they overlap: among the zones active in the case, or (any_extent)
// among those with an extent; 0 when none covers it.
double zone_over_wall_top(double x0, int c, bool any_extent);

// x where the failure line from action point pt of check point i, rising
// through every layer above at its own failure angle (zeta of DkPlane, in
// degrees after the ordinary calculation, in radians during the seismic
// iteration), reaches the level of the wall-back top; *y_end gets that level.
double trace_failure_line(int i, int pt, bool zeta_in_degrees, double *y_end);

// The converted load *w at end t of layer k of check point i under an
// embankment, in column c: at the wall-back top the zone over it, at a
// layer's top the load of the layer above's bottom, at a layer's bottom the
// embankment that the failure line traced up from it cuts out (its angle in
// degrees or radians as for trace_failure_line).
void convert_embankment_end(int i, int k, int t, int c, bool zeta_in_degrees, double *w, double *x_end);

// Every layer end takes the w of its check plane (rule 1) or of the last check
// plane (rule 2).
void apply_surch_w_rule(void);

int calc_dk_normal(void);
int conv_jsk_normal(int i, int k, int t, double *w, double *x_end);
