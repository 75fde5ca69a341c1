// The embankment-load conversion at the bottom of one wall-back layer: the
// embankment above the failure line cut into soil-layer polygons, weighed and
// spread with the surcharge on it over the width the failure line cuts out.
#pragma once

// Check point i, layer k; (x_e, y_e) where the failure line from the layer's
// bottom reaches the wall-back top level; ray_angle (radians) the direction in
// which the failure line goes on up to the outline; c the surcharge column.
// Fills mrd_conv[i][k][1]; returns the converted load and writes the ray's end
// x into *x_end.
double conv_embankment(int i, int k, double x_e, double y_e, double ray_angle, int c, double *x_end);
