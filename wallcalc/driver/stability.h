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

#include "wallcalc/driver/report_labels.h"
