// The negative wave pressure and negative uplift of a wave-receding case: the
// forces and moments from the profile of every check point into ha (f, pu) and
// the pn/mpn and pun/mpun pairs of g; calc_hat (load_steps.h) runs the step
// and writes "VOK%1d2HAT.PDT".
#pragma once
#include <cstdio>

// The wavelength, design wave height and wave pressure sections.
int write_hat_wave(FILE *report);
// Force and moment of the negative wave pressure above check plane i with its
// section; 0 when a pressure acts, -1 when none.
int calc_hat_force(int i, FILE *report);
// The uplift intensity section.
int write_hat_uplift(FILE *report);
// Force and moment of the negative uplift under check plane i with its
// section; 0 when an uplift acts, -1 when none.
int calc_hat_uplift(int i, FILE *report);
