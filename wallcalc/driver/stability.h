// The stability step of a design case and its reports: base width, surcharge
// pieces on the wall, buoyancy sign, other external forces, totals with and
// without the surcharge on the wall and the stability factors of every check
// point, then the other-forces, surcharge-on-wall and stability reports.
#pragma once
#include <cstdio>
#include <string>

// The force case of the current design case in the other-forces table:
// 0 L.W.L. ordinary, 1 L.W.L. seismic, 2 wave-receding, 3 H.W.L. ordinary,
// 4 H.W.L. seismic.
int force_case_column(void);
// The number of other external forces of the current case, held to the table.
int case_force_count(void);

int calc_base_width(int i);
int calc_jsk_forces(int i);
int turn_buoyancy_sign(int i);
int sum_point_forces(int i);
int calc_ant_factors(int i);

// Report sections of one check point.
int write_gai_pdt(void);
int write_gai_point(int i, FILE *report);
int write_jsk_point(int i, FILE *report);
int write_ant_point(int i, FILE *report, int bearing_only, int with_surch, int ecc_mode);

// "a点 < -10.000m 面 >", or with numbered labels "Sec.1 < -10.000m 面 >" (CP932).
std::string point_plane_label(int i);
// Line 1 of a case report: the normal form with the case title, or in a
// wave-receding case the wave form with the name of the tide level (both
// printf formats in UTF-8 with one %s).
std::string case_report_title(const char *normal_format, const char *wave_format);
