// The steps of the bearing check of one variant at the wall bottom: the base
// reaction, its spread through the rubble mound and the layers below, the
// allowable bearing capacities and the finite-or-infinite upper layer, and the
// few helpers they share. Results go into the variant's BearingWork and the
// open bearing report.
#pragma once

#include <cstdio>

#include "wallcalc/driver/bearing_work.h"

// Base reaction of variant v into area; writes its part of the report and,
// when the reaction can be carried, the section checks. 0, or -1 when the
// variant is cancelled (or there is no check point).
int calc_base_reaction(BearingWork *area, int v, FILE *report);

// The ground sections of the variant: method pages, section pages, spread,
// capacities and the reaction drawing references. Always 0.
int check_bearing_sections(FILE *report, int point, BearingWork *area, int v);

// Stops the run, naming section s and the inclination, where the load is
// inclined so far (60 degrees either way) that a spread line of the reaction
// runs level: every bearing step of the section spreads the reaction.
void check_spread_lines(int s, const BearingWork *area);

// Spread of the reaction: through the mound to the first bearing plane; from
// there through the first layer to the second; or from the base through both.
int calc_mound_reaction(FILE *report, int point, int s, BearingWork *area, int v);
int calc_layer2_reaction(FILE *report, int point, int s, BearingWork *area, int v);
int calc_layer2_reaction_base(FILE *report, int point, int s, BearingWork *area, int v);

// Allowable bearing capacities; judgement 0 not judged, 1 finite, 2 infinite
// upper layer. The cohesive and SCP steps stop the run outside the range of
// the port formula.
int calc_sand_bearing(FILE *report, int point, int s, BearingWork *area, int v, int judgement);
int calc_clay_bearing(FILE *report, int point, int s, BearingWork *area, int v, int judgement);
int calc_scp_bearing(FILE *report, int point, int s, BearingWork *area, int v);

// The friction angle from the mean N value that the sandy page prints beside
// the given one: phi = sqrt(a N) + b by rule 1 to 5; false for any other rule.
bool phi_from_n_value(int rule, double n_value, int *a, int *b, double *phi);

// Finite (1) or infinite (2) upper layer of sandy or cohesive ground, and the
// equivalent reaction on the mound bottom that replaces the spread one.
int judge_upper_layer_sand(FILE *report, int point, int s, BearingWork *area, int v);
int judge_upper_layer_clay(FILE *report, int point, int s, BearingWork *area, int v);
int calc_mound_bottom_reaction(FILE *report, int point, int s, BearingWork *area, int v);

// ---------------------------------------------------------------------------
// Shared helpers

// The angle constants as the printed results were computed with them.
constexpr double kPi = 3.141592653589793;
constexpr double kPi6 = 0.5235987755982988;
constexpr double kPi4 = 0.7853981633974483;
constexpr double kPi2 = 1.5707963267948966;

// The totals of the check point for variant v: 0 without, 1 with the
// surcharge on the wall.
struct VariantLoads {
    double v, h, mv, mh;
};
VariantLoads variant_loads(int point, int v);

// The spread angles of the variant: theta (radians) on the front side, theta'
// on the rear side, the degrees printed for them, and the spread factor
// T = tan(30 deg + theta) + tan(30 deg - theta'). A uniform reaction under the
// 30-degree option spreads without inclination and prints no H, V and angles.
struct SpreadAngles {
    double front, rear;          // theta, theta' in radians
    double front_deg, rear_deg;  // as printed
    double t;
    bool hidden;                 // no inclination shown
};
SpreadAngles spread_angles(const BearingWork *area);

// A layer of thickness depth below z_top, split at the residual water level.
enum { WATER_BELOW, WATER_ABOVE, WATER_SPLIT };
struct WaterSplit {
    int side;
    double hw, hs;  // thickness above and below the water
};
WaterSplit split_water(double z_top, double depth, double rwl);

// value <= limit for two values computed to 0.001 or read as decimals: a
// difference in the last binary digit is no difference, so a tie that the
// inputs make exact (P1 = allowable, e = B/6, L = S) is decided as a tie.
bool within_limit(double value, double limit);

// The section letter 'A' + s as its full-width character, CP932 bytes.
const char *section_letter(int s);

// A cohesive section (type 3) gives its embedment depth in dn: the steps copy
// it into ds, where it stays for the rest of the run.
void copy_cohesive_depths(int s);

// Writes "NN  ≦" / "NN+1  OK" when ok, else "NN  ＞" / "NN+1  OUT".
void write_verdict(FILE *report, int field, bool ok);
