// The readers of the line groups of the condition file "vokjkn.cal", each
// reading its lines in file order with the shared input line readers
// (common/input_lines.h). Used only by the condition file reader.
#pragma once
#include <cstdio>

#include "common/read_condition.h"

// Line groups, each read in the order of the file.
void read_ground_section_lines(FILE *f);   // sections 0 to 4, eight lines each
bool read_cover_weights(FILE *f);          // gamma_c of sections 0 to 4; false when the file ended
void set_cover_defaults(void);             // gamma_c of a file without its lines
void read_cohesion_levels(FILE *f);        // c_level and scp_c_level of every section
void read_bearing_geometry(FILE *f);       // mound and dredged-bottom geometry
void read_force_pairs(FILE *f, int first_case, int last_case, int forces);
void read_embankment_outline(FILE *f);
void read_embankment_layers(FILE *f);      // shape mode, layer count, layer lines
void read_dim_point_groups(FILE *f, int first_group, int last_group);
bool read_wave_conditions(FILE *f);        // false when the file ended at its first line
void read_toe_points(FILE *f);
void read_calc_options(FILE *f);
