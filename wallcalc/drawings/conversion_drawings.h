// The conversion sections of the earth-pressure report and their drawings: the
// surcharge conversion and the embankment-load conversion of every check point
// and wall-back layer. The earth-pressure step hands them its open report; they
// add their report lines and drawing placements to it.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

int write_mrd_report(FILE *report);
int draw_mrd_all(FILE *report);
int write_jsk_report(FILE *report);
int draw_jsk_all(FILE *report);

// One layer end of the conversion: check point `point`, layer end `end` (the
// lower end of wall-back layer end - 1, at action point end).
struct ConversionEnd {
    int point;
    int end;
};

// The layer ends that the sections and drawings show, points ascending and
// layer ends ascending: only the last check point under rule 2; every layer
// end under rule 0, else the last; layers of no thickness left out.
std::vector<ConversionEnd> select_conversion_ends(void);

// A surcharge run of the ground surface cut to the conversion width of a
// layer end: from `from` to `to` (m), intensity q (kN/m2), width b, q x b.
struct SurchargePiece {
    double from, to, q, b, qb;
};

// The pieces of the loaded surface runs between the wall-back top x0 and the
// end x1 of the conversion, in run order; none when the failure line reaches
// the top level at or in front of the wall back (x1 <= x0). As long as the
// surface gives runs, so many pieces: the list grows.
std::vector<SurchargePiece> cut_surcharge_pieces(double x0, double x1);

// An angle in degrees split into whole degrees, whole minutes and seconds
// shown to two decimals. The seconds are cut from the truncated minutes; a
// value that shows as 60.00 carries into the minutes (and 60 minutes into the
// degrees), so 29.9999999 shows as 30 0 0.00. A value that is not a finite
// angle gives 0 0 0.
void split_angle(double degrees, int *d, int *m, double *s);

// The failure angle of wall-back layer k on the failure line traced up from
// layer end j of point i: the ordinary (and wave-receding) angle at the
// layer's lower end, or in a seismic case the angle of the layer on the line
// from that end, which the seismic iteration kept. In degrees for the report
// tables, in radians for the trace.
double conversion_zeta_degrees(int i, int j, int k);
double conversion_zeta_radians(int i, int j, int k);
