// The design conditions of one wall section from the condition file "vokjkn.cal":
// names, standard, water levels, seismic coefficients, safety factors, surcharge,
// backfill, ground sections, other external forces, embankment, dimension points,
// wave-receding conditions, toe points and calculation options. Process-wide, zero
// at start, filled once by read_jkn_cal and read directly by every engine's steps.
#pragma once

// The data set name `data_file_name` and the run stamp `run_stamp` of the
// condition file live with the run stamp line.
#include "common/run_stamp.h"

// ---------------------------------------------------------------------------
// Record types

// Required safety factors, each pair [0] ordinary, [1] seismic.
struct SafetyFactors {
    double sliding[2];         // against sliding
    double overturning[2];     // against overturning
    double bearing_sand[2];    // bearing capacity, sandy ground
    double bearing_clay[2];    // bearing capacity, cohesive ground
    double bearing_scp[2];     // bearing capacity, SCP-improved ground
    double toe_pressure[2];    // allowable toe pressure of the rubble, kN/m2
    double eccentric_load[2];  // factor of the eccentric inclined load check
};

// Surcharge behind the wall: up to four zones (0 to 2 used), each with its start
// and end x (m; an end of 999 or more reaches without end to the rear) and an
// intensity (kN/m2) per load case [0] L.W.L. ordinary, [1] L.W.L. seismic,
// [2] H.W.L. ordinary, [3] H.W.L. seismic, [4] wave-receding.
struct SurchargeZones {
    double x_from[4];
    double x_to[4];
    double q[4][5];
};

// Backfill soil by layer (up to 16): slope of the ground surface and, per layer,
// friction angle, wall friction angles and unit weights. Angles in degrees,
// unit weights in kN/m3.
struct BackfillSoil {
    double beta;            // slope of the ground surface behind the wall
    double phi[16];         // angle of internal friction
    double delta[16][2];    // wall friction angle, [k][0] ordinary, [k][1] seismic
    double gamma[16][3];    // [k][0] wet, [k][1] submerged, [k][2] saturated
};

// The foundation ground of one bearing-capacity section. Unit weights kN/m3,
// lengths and levels m, angles degrees; pairs are [0] wet / [1] submerged, or
// the first and second depth.
struct GroundSection {
    int ground_type;       // 1 sandy, 2 sandy over cohesive, 3 cohesive,
                           // 4 sandy over SCP-improved, 5 SCP-improved
    double gamma_a[2];     // rubble foundation
    double gamma_b[2];     // ground below the foundation
    double gamma_c[2];     // cover
    double ds[2];          // embedment depths of the foundation DS1, DS2
    double dn[2];          // embedment depths below the foundation DN1, DN2
    double shape_beta;     // shape factor of the foundation
    double nr;             // bearing factor Nr
    double nq;             // bearing factor Nq
    double phi;            // friction angle of the ground
    double n_value;        // mean N value
    int phi_rule;          // 1..5 the N-value formula printed, 6 the given phi
    double k;              // growth of the cohesion with depth
    double c;              // cohesion at the reference level
    double c_level;        // reference level of the cohesion
    double scp_alpha;      // replacement ratio of the sand compaction piles
    double scp_phi;        // friction angle of the sand piles
    double scp_gamma;      // unit weight of the sand piles
    double scp_nr;         // bearing factor Nr of the sand piles
    double scp_nq;         // bearing factor Nq of the sand piles
    double scp_k;          // growth of the cohesion of the clay between the piles
    double scp_c;          // cohesion of the clay between the piles
    double scp_c_level;    // reference level of that cohesion
    double l1;             // mound shoulder width, sea side
    double s1;             // horizontal length of the mound slope, sea side
    double l2;             // mound shoulder width, harbour side
    double s2;             // horizontal length of the mound slope, harbour side
    int method;            // 0 the older standard's method, 1 finite/infinite upper layer
    double tl1;            // dredged-bottom shoulder width, sea side
    double ts1;            // horizontal length of the dredged-bottom slope, sea side
    double tl2;            // dredged-bottom shoulder width, harbour side
    double ts2;            // horizontal length of the dredged-bottom slope, harbour side
    int gamma_rule;        // gamma of the Nq term for a finite upper layer:
                           // 0 the rubble's, other the smaller of rubble and ground
};

// One other external force of one force case (kN/m, m).
struct ExtForce {
    char name[24];  // up to 20 bytes (10 Japanese characters)
    double v;       // vertical force
    double h;       // horizontal force
    double x;       // x of the point of action
    double y;       // elevation of the point of action
};

// Outline points of the embankment behind the wall (m).
struct EmbankOutline {
    int count;                // points in use, at most 16
    double x[16];
    double y[16];
    double point_aux[16][2];  // read and not used
};

// One horizontal soil layer of the embankment.
struct EmbankLayer {
    double top;        // upper level of the layer, m
    double gamma;      // unit weight, kN/m3
    double gamma_sub;  // submerged unit weight, kN/m3
    double spare;      // no line sets it; carried into the wall-back layer table
};

// Construction points of the dimension lines, five groups of up to 50 points:
// 0 top, 1 bottom, 2 right inner, 3 right outer, 4 elevation column.
struct DimPoints {
    int count[5];
    double x[5][50];
    double y[5][50];
};

// The wave-receding study: on or off, the wave-pressure formula and, for trial
// tide levels 0 to 2 (the fourth entries are read and never studied), the level,
// name, switches and wave data.
struct WaveConditions {
    int receding_on;           // 1 the study is made
    int spare_flag;            // read and not used
    int formula;               // 0 p' = 0.5 w H, other standing or breaking wave
    int tide_used[4];          // 1 the tide level is studied
    double tide_level[4];      // m
    char tide_name[4][16];     // up to 15 bytes
    double spare_level[4];     // read and not used
    char spare_name[4][16];    // read and not used
    double spare_value;        // read and not used
    int wavelength_given[4];   // 0 wavelength from the period, other given
    int uplift_off[4];         // 0 the negative uplift acts, 1 it does not
    int resid_water_off[4];    // 0 the residual water pressure acts, other not
    double wave_height[4];     // design wave height HD, m
    double period[4];          // wave period T, s
    double wavelength[4];      // wavelength L, m
    double bed_level_h[4];     // sea-bed elevation for the depth h, m
    double bed_level_d[4];     // sea-bed elevation for the depth at d, m
};

// Front [0] and rear [1] toe point of the negative uplift at one check point (m).
struct ToePoints {
    double x[2];
    double y[2];
};

// The six values of the file that no step uses, kept by their file lines.
struct ConditionSpares {
    int line1;
    int line13;
    int line16;
    double line17;
    int line19;
    int line183;
};

// ---------------------------------------------------------------------------
// General conditions

extern char project_name[64];        // up to 63 bytes
extern int design_standard;          // 1 port, 2 fishing port, 3 road and river
extern int dyn_water_applicable;     // 1 the reports show the dynamic water items
extern double water_levels[8];       // [0] H.W.L., [1] L.W.L., [2] R.W.L., m
extern int cont_rwl_rule;            // R.W.L. rule of the continuous calculation
extern int apparent_kh_mode;         // 1 given, 2 simple formula, 3 averaged formula
extern double seismic_coeffs[8];     // [0] earth pressure, [1] given apparent, [2] inertia
extern int backfill_single;          // 1 one backfill soil for every check point
extern int kl2_surcharge_flag;       // read by the L-shaped block hand-over file
extern double water_unit_weight;     // kN/m3
extern int section_count;            // ground sections in use, at most 5
extern int check_point_count;        // check points in use, at most 15
extern SafetyFactors safety_factors;
extern SurchargeZones surcharge_zones;
extern BackfillSoil backfill;        // the single-layer backfill of the condition file
extern int dyn_water_consider;       // 1 dynamic water pressure in the seismic cases
extern int dyn_ground_mode;          // 0 the wall bottom, other dyn_ground_level
extern double dyn_ground_level;      // m
extern double crown_level_input;     // crown elevation of the wall, m
extern ConditionSpares condition_spares;

// ---------------------------------------------------------------------------
// Ground sections

extern GroundSection ground_sections[5];

// ---------------------------------------------------------------------------
// Other external forces and embankment. Force cases: 0 L.W.L. ordinary,
// 1 L.W.L. seismic, 2 wave-receding, 3 H.W.L. ordinary, 4 H.W.L. seismic.

extern int force_counts[5];               // forces of each force case, at most 10
extern ExtForce ext_forces[10][5];        // [force][force case]
extern EmbankOutline embank_outline;
extern int embank_shape_mode;             // 0 straight ground line, 1 embankment outline
extern int embank_layer_count;            // at most 5
extern EmbankLayer embank_layers[5];
extern int embank_failure_angle_mode;     // 0 first layer's failure angle, other 90 degrees

// ---------------------------------------------------------------------------
// Dimension points, wave-receding conditions and toe points

extern DimPoints dim_points;
extern WaveConditions wave_conditions;
extern ToePoints toe_points[15];          // one per check point

// ---------------------------------------------------------------------------
// Calculation options

extern int ep_coeff_mode;              // 0 components by cos/sin, 1 horizontal intensity, vertical by tan
extern int ep_rwl_continuous;          // 1 seismic intensity continuous at R.W.L.
extern int ep_negative_sin_zero;       // 0 negative vertical force kept, other taken as 0
extern int surch_w_rule;               // 0 per layer, 1 per check plane, 2 lowest check plane
extern int rwp_bottom_mode;            // 0 residual water to the check plane, other to the lowest point
extern int ecc_reaction_mode;          // e < 0: 0 uniform, 1 eccentricity reversed
extern int ecc_spread_mode;            // e < 0: 1 30 degrees both sides, other 30 +/- theta
extern int rear_spread_mode;           // rear side: 1 30 degrees, other 30 - theta
extern int second_layer_mode;          // 0 from the first layer's reaction, other from the wall bottom
extern int wave_rwl_rule;              // 0..3 R.W.L. rule of a wave-receding tide level
extern int rwl_decimals;               // decimals of that R.W.L. (checked 0..9 on reading)
extern int wave_uplift_mode;           // 0, 1, 2 uplift rule in the wave-receding case
extern int case_switches[4];           // [2 tide + seismic] 1 the case is studied
extern int bearing_with_wall_surch;    // 1 bearing also with the surcharge on the wall
extern int stability_with_wall_surch;  // 1 sliding/overturning also with it
extern int ep_input_mode;              // 0 computed, 1 given intensities, 2 given forces
extern int crown_mode;                 // 0 automatic, other crown_level_input
extern int cont_calc_flag;             // 1 continuous calculation L.W.L. to H.W.L.
extern double cont_calc_pitch;         // level step of the continuous calculation, m
extern int point_label_mode;           // 0 letters, other "Sec." and a number

// Sets every member of the condition record back to zero, as at program start
// (data_file_name and run_stamp included).
void clear_condition_record(void);
