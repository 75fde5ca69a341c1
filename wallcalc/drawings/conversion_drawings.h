// The conversion sections of the earth-pressure report and their drawings: the
// surcharge conversion and the embankment-load conversion of every check point
// and wall-back layer. The earth-pressure step hands them its open report; they
// add their report lines and drawing placements to it.
#pragma once
#include <cstdio>

int write_mrd_report(FILE *report);
int draw_mrd_all(FILE *report);
int write_jsk_report(FILE *report);
int draw_jsk_all(FILE *report);
