// The wave data of a wave-receding case and the vertical profile of the
// negative wave pressure along the wall front, cut per check plane: hat_wave
// and ha (water_pressure_records.h), read by the negative wave pressure step,
// its drawings and the L-shaped block hand-over values.
#pragma once

// The most Newton steps of the wavelength; the dispersion relation converges
// in a handful, so more means input the relation cannot take.
const int kWaveLengthSteps = 100;

// Wavelength L (m) of period t (s) over the water depth h (m) from the
// dispersion relation L = gT^2/2pi tanh(2pi h/L), g = 9.8, by Newton's method,
// unrounded. -1 when t or h is not a positive finite number or the steps do
// not converge.
double calc_wave_length(double t, double h);

// Fills state, height, period, length, depth_h and depth_d of hat_wave from the
// wave tide level of the case; input that gives no wave stops the run.
int calc_hat_wave(void);
// Fills the rest of hat_wave and every check point's profile: n, n_above,
// kind, z, p and the uplift intensity pu at its plane.
int calc_hat_profile(void);
// Splits check point i's profile at its check plane and sets n_above.
int split_hat_profile(int i);
