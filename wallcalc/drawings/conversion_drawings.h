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

// One piece of the failure line traced up from a layer end: wall-back layer
// `layer`, from (x0, z0) at its lower end to (x1, z1) at its top, at angle
// zeta (radians) to the horizontal.
struct TracePiece {
    int layer;
    double x0, z0, x1, z1, zeta;
};
// The failure line from layer end j of point i up through the layers above
// it, each at its own failure angle; a layer of no thickness or of no angle
// adds nothing. Returns the x where it reaches the level of the wall-back top
// and, with pieces, the pieces it drew.
double trace_conversion_line(int i, int j, std::vector<TracePiece> *pieces);

// 0 and the x where the level crosses the wall back of point i; 1 and x = 0
// when it does not cross it.
int find_plane_crossing(int i, double level, double *x);

// Bands and scale of all conversion drawings of one driver call.
int layout_mrd(void);
int recenter_mrd_bands(void);
int layout_jsk(void);
int recenter_jsk_bands(void);

// The layers of one conversion drawing (the seismic members take the angles
// of the failure line from the layer end).
int draw_mrd_load(int i, int j, FILE *f);
int draw_mrd_load_seismic(int i, int j, FILE *f);
int draw_jsk_load(int i, int j, FILE *f);
int draw_jsk_load_seismic(int i, int j, FILE *f);
int draw_mrd_levels(int i, int n, FILE *f);
int draw_jsk_levels(int i, int n, FILE *f);
int draw_mrd_dims(int i, int j, FILE *f);
// The width chains of layer end j of point i stand above the texts drawn so
// far in their strip (the labels of the load); settle puts them back at
// their places for the next drawing.
void lift_width_chains(int i, int j, bool embankment);
void settle_width_chains(void);
// 1 when no surcharge piece was drawn, else 0.
int draw_jsk_dims(int i, int j, FILE *f);
