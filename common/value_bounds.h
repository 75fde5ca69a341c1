// The one rule for implausible input numbers: every number an input file gives
// is checked against the range that its kind of field can hold in any wall,
// soil or sea, and a value outside it stops the run naming the file, the line
// and the value, before it can reach a formula or a report.
#pragma once

enum ValueKind {
    kMeasure,     // lengths, levels, coordinates (m), pressures (kN/m2), coefficients, volumes
    kForce,       // forces (kN/m, kN) and their moments (kN.m/m)
    kUnitWeight,  // unit weights (kN/m3): never negative
    kAngle,       // angles in degrees
    kDepth,       // embedment depths and mound or dredged-bottom widths (m): never negative
};

// True when value lies in the range of its kind (a NaN or infinity never does).
bool value_is_plausible(double value, ValueKind kind);

// Stops the run (message box "error", status -1) unless value_is_plausible;
// file names the input file (CP932) and line its line, counted from 1.
void check_input_value(double value, ValueKind kind, const char *file, int line);

// Stops the run (message box "error", status -1) unless value lies within
// low..high, the reach of the wall that bounds a field (a level within its
// height, a point on its base); what names the field and reach the wall's
// measure the range is (both CP932). Levels closer than 0.0001 m are one level.
void check_input_within(double value, double low, double high, const char *what, const char *reach,
                        const char *file, int line);
