// Dynamic water pressure of a seismic case by the parabolic (Westergaard) form,
// per check point into dsu and the pdw/mpdw pair of g; calc_dsa (load_steps.h)
// runs the step and writes "VOK%1d2DSA.PDT".
#pragma once
#include <cstdio>

// Intensity at depth y below the water level over a water depth H:
// 7/8 k gw sqrt(H y), rounded to 0.001 kN/m2.
double westergaard_intensity(double k, double gw, double depth, double y);
// Resultant over the depth y: 7/12 k gw sqrt(H) y^1.5, rounded to 0.001 kN/m.
// It acts 0.4 y above the depth y.
double westergaard_resultant(double k, double gw, double depth, double y);

// Fills dsu and the pdw/mpdw pair of every check point of the case.
int calc_dsa_planes(void);
// Writes the dynamic water pressure sections of the report.
int write_dsa_lines(FILE *report);
