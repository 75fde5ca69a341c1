// The one rule for implausible input numbers: every number an input file gives
// is checked against the range that its kind of field can hold in any wall,
// soil or sea, and a value outside it stops the run naming the file, the line,
// the field and the value, before it can reach a formula or a report.
#pragma once

enum ValueKind {
    kMeasure,         // lengths, levels, coordinates (m), pressures (kN/m2), volumes, other coefficients
    kForce,           // forces (kN/m, kN) and their moments (kN.m/m)
    kUnitWeight,      // unit weights (kN/m3): never negative
    kDepth,           // embedment depths and mound or dredged-bottom widths (m): never negative
    kFriction,        // angles of internal friction phi (degrees): 0 up to below 90
    kWallFriction,    // wall friction angles delta (degrees): between -90 and 90
    kGroundSlope,     // slope beta of the ground surface behind the wall (degrees): between -90 and 90
    kBackSlope,       // inclination alpha of the wall back (degrees): between -90 and 90
    kCohesion,        // cohesion c (kN/m2): never negative
    kCohesionGrowth,  // growth of the cohesion with depth k (kN/m2 per m): never negative
    kSeismic,         // seismic coefficients: 0 up to below 1
    kRatio,           // replacement ratios: 0 to 1
    kFactor,          // safety factors, bearing, shape and friction coefficients, N values,
                      // allowable toe pressures: never negative
};

// True when value lies in the range of its kind (a NaN or infinity never does).
bool value_is_plausible(double value, ValueKind kind);

// Stops the run (message box "error", status -1) unless value_is_plausible;
// file names the input file (CP932), line its line, counted from 1, and
// position the value's place on the line, counted from 1 (0 for the only
// value of a line).
void check_input_value(double value, ValueKind kind, const char *file, int line, int position);

// Stops the run (message box "error", status -1) unless value lies within
// low..high, the reach of the wall that bounds a field (a level within its
// height, a point on its base); what names the field and reach the wall's
// measure the range is (both CP932). Levels closer than 0.0001 m are one level.
void check_input_within(double value, double low, double high, const char *what, const char *reach,
                        const char *file, int line);
