// The process-wide records of the trial-wedge run: the input of "KUSABI.DAT",
// every trial of the slip-angle search and the adopted (largest) thrust. The
// search fills them; the result file, trial CSV, report and figure read them.
#pragma once

// Room of the point arrays and of the wedge polygons; 30 points are read.
constexpr int KUSABI_POINT_ROOM = 100;
constexpr int KUSABI_POINTS_READ = 30;
constexpr int KUSABI_TRIAL_ROOM = 180;
constexpr int KUSABI_ANGLE_ROOM = 90;  // kusabi_pa_by_angle is indexed 0..89 degrees

// The input of "KUSABI.DAT" (m, degrees, kN/m3, kN/m2). x grows away from the
// improved body, y upward; point 1 (P1, the top of the back) is the origin and
// point 0 (P0) is the heel. q[i + 1] is the surcharge on the surface segment
// from point i to point i + 1.
struct KusabiInput {
    double h;             // height of the back, heel to P1
    double b;             // moment centre to heel (report only)
    double alpha;         // inclination of the back
    double delta;         // wall friction angle; with the virtual back that of the latest trial
    int virtual_back;     // 1: the back is a virtual back
    double phi;           // angle of internal friction of the backfill
    double gamma;         // unit weight above water
    double gamma_sub;     // unit weight below water
    double hw;            // water level above the heel
    double kh;            // seismic coefficient
    double x[KUSABI_POINT_ROOM];
    double y[KUSABI_POINT_ROOM];
    double q[KUSABI_POINT_ROOM];
};

// One slip angle tried.
struct WedgeTrial {
    int omega;   // slip angle, whole degrees
    double pa;   // thrust (kN/m), 3 decimals
    double w;    // weight of the wedge with its surcharge (kN/m), unrounded
    double w1;   // area above the water line (m2), 3 decimals
    double w2;   // area below the water line (m2), 3 decimals
    double q;    // surcharge resultant on the wedge (kN/m), 3 decimals
};

// The adopted trial: the largest thrust of the search.
struct AdoptedWedge {
    int omega;
    double pa;
    double w;
    double cut_x, cut_y;  // where the slip line meets the surface, unrounded
    double delta;         // wall friction angle used in this trial
    bool delta_held;      // a virtual back's beta' lay below -phi: delta is -phi
    int n;                // vertices of the wedge polygon
    double above_x[KUSABI_POINT_ROOM], above_y[KUSABI_POINT_ROOM];
    int above_n;
    double below_x[KUSABI_POINT_ROOM], below_y[KUSABI_POINT_ROOM];
    int below_n;
    double w1, w2, q;
};

// What became of a slip angle in the search.
enum AngleState {
    ANGLE_NOT_TRIED = 0,
    ANGLE_VALID = 1,
    ANGLE_MISSES_SURFACE = 2,  // the slip line does not meet the ground surface
    ANGLE_NO_FORCE_CLOSURE = 3,  // the force polygon does not close (divisor 0 or less, thrust not finite)
};

extern KusabiInput kusabi_input;
extern double kusabi_theta;  // seismic angle (degrees, 3 decimals), 0 in the ordinary case
extern int kusabi_end_angle;  // slip angles run from 25 to kusabi_end_angle - 1
extern int kusabi_surface_end;  // points 0 .. kusabi_surface_end - 1 form the back and the surface
extern WedgeTrial kusabi_trials[KUSABI_TRIAL_ROOM];
extern int kusabi_trial_count;
extern double kusabi_pa_by_angle[KUSABI_ANGLE_ROOM];
// delta as used at every angle whose thrust was computed: the input delta,
// or with the virtual back the beta' of that trial, not below -phi.
extern double kusabi_delta_by_angle[KUSABI_ANGLE_ROOM];
extern int kusabi_angle_state[KUSABI_ANGLE_ROOM];
extern AdoptedWedge kusabi_max;

// Every record back to zero, as at the start of a run.
void clear_kusabi_records(void);

// The thrust of a slip angle for the figure's table: 0 for an angle outside
// 0..89 or one that was not tried.
double kusabi_pa_at(int omega);
