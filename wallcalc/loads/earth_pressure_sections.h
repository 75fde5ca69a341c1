// The per-check-point sections of the earth-pressure report: the coefficient
// tables, and the writers that compute as they print: the intensities, the
// triangle forces and the horizontal and vertical components with their
// moments about the check point. Each returns 0 when it wrote its section and
// -1 when the check point had nothing to show.
#pragma once
#include <cstdio>

int write_dks_normal(int a, FILE *f);
int write_dks_seismic(int a, FILE *f);
int calc_dkk(int a, FILE *f);
int calc_dat_force(int a, FILE *f);
int calc_dhv_horizontal(int a, FILE *f);
int calc_dhv_vertical(int a, FILE *f);

// The label line of check point a ("a点 < -10.000m 面 >" or "Sec.1 < ... >")
// as field `field`, followed by note.
void write_point_label(FILE *f, int field, int a, const char *note);
