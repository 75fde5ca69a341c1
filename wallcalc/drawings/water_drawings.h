// The pressure drawings of the water-side load steps: the dynamic water
// pressure of a seismic case and the negative wave pressure of a receding wave,
// one drawing per check point, each placed into the step's open report. Both
// lay a pressure diagram, the section and a column of levels side by side
// along the sheet on one scale.
#pragma once
#include <cstdio>
#include <vector>

#include "wallcalc/loads/water_pressure_records.h"

// "M_DSU%1d%c.PZK" per check point, from the dynamic water pressure of the case.
int draw_dsu_all(FILE *report);
// "M_ZHAT%1d%c.PZK" per check point with a negative wave pressure force.
int draw_zhat_all(FILE *report);

// ---------------------------------------------------------------------------
// Layout state of the pressure drawings, beside the section layout state.

extern int pres_fit_w;     // page-y length offered to the section and the diagram
extern int pres_fit_h;     // page-x height offered to the section
extern double pres_max;    // intensity that sizes the diagram (kN/m2)
extern double pres_scale;  // drawing units per kN/m2
extern double pres_uplift; // uplift intensity of the negative wave drawing (kN/m2)
extern int pres_base_y;    // page y of the zero line of the diagram
extern int pres_sect_y;    // page y of the section's smallest x
extern int pres_level_y;   // page y where the level column begins
extern int pres_origin_x;  // page x of the section's lowest elevation
// 1 when the last layout found a scale; 0 when the box or the sizes give none
// (no block in use, no extent), and the drawing shows only its frame and title.
extern int pres_layout_usable;

// The part of the page the fixed pieces leave to the section and the diagram
// for level-column characters of size c: 5450 - 8c - 10c - 3.5c - 150.
int pressure_fit_width(int c);
// Sets the letter size (70) and the room of the section and the diagram
// before a case's dynamic water or negative wave pressure drawings.
void begin_pressure_drawings(void);
// Scale and positions: the diagram counts with pres_max / divisor metres
// beside the section and the uplift with pres_uplift / divisor metres below
// it; pres_scale is pzk_scale / pres_divisor. Returns 0, or -1 when no scale
// can be fitted (pres_layout_usable 0).
int layout_pressure(double fit_divisor, double pres_divisor);
int layout_dsu(int mode);
int layout_zhat(void);

// Page x of elevation z and page y of x in the pressure drawing's frame.
int pres_page_x(double z);
int pres_page_y(double x);

// One entry of a pressure drawing's level column.
struct PressureLevel {
    double elevation;
    int kind;  // 1 water level, 0 check plane, 2 other level
    char label[32];
};
// Sorts the entries highest first (equal elevations end in the reverse of
// their listing order) and draws each as a leader from pres_level_y with its
// label, pushed 1.6 characters from the previous one where they crowd, and a
// water mark on every water level; a level beyond the title strip's edge is
// drawn a character inside it with its true elevation.
int draw_pressure_levels(std::vector<PressureLevel> entries, FILE *f);

// ---------------------------------------------------------------------------
// Dynamic water pressure

int get_dsu_width(void);
int draw_dsu_levels(int i, FILE *f);
int draw_dsu_pressure(int i, FILE *f);

// One point of the dynamic water pressure curve: elevation (m) and intensity.
struct CurvePoint {
    double z, p;
};
// The curve of check point plane s under the water level w, from the top of
// the diagram (w, or a crown below it, with the reported intensity there) in
// steps of 0.01 m down to the depth considered, which ends it with the
// reported intensity; k the seismic coefficient, gw the unit weight of water.
// Empty when the plane has no pressure.
std::vector<CurvePoint> dsu_curve(const DsaPlane &s, double w, double crown, double k, double gw);

// ---------------------------------------------------------------------------
// Negative wave pressure

int get_zhat_width(int i);
int draw_zhat_levels(int i, FILE *f);
int draw_zhat_pressure(int i, FILE *f);
int draw_zhat_uplift(int i, FILE *f);

// The uplift intensity the drawing of check point i shows: the intensity at
// its plane, or 0 when the uplift of the tide level is switched off.
double zhat_uplift_shown(int i);
