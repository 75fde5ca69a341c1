// The reading rules of the condition file, shared by the readers of its line
// groups: one 256-byte line buffer, one formatted conversion per numeric line,
// text lines cut in bytes to their field, and the range checks of the counts.
// Used only by the condition file reader (common/read_*.cpp).
#pragma once
#include <cstdio>

// The next line of the condition file for one conversion with scan_values;
// "" when the file holds no more lines, so that a missing line sets nothing.
// A line longer than 254 bytes stops the run: its numbers would be cut.
const char *next_jkn_line(FILE *f);

// Reads the next line as a text: line end removed, the first cut bytes copied
// into field (cut + 1 bytes or more). A missing line leaves the field as it is.
void read_jkn_text(FILE *f, char *field, int cut);

// Reads the next line as up to ten comma-separated doubles (count of them) into
// first[0], first[stride], first[2 stride] ...
void read_jkn_doubles(FILE *f, double *first, int count, int stride);

// Stops the run when value is negative or above max; item names the value in
// the message (CP932).
void check_jkn_range(int value, int max, const char *item);

// Line groups, each read in the order of the file.
void read_ground_section_lines(FILE *f);   // sections 0 to 4, eight lines each
void read_cover_weights(FILE *f);          // gamma_c of sections 0 to 4, end-of-file rule
void read_cohesion_levels(FILE *f);        // c_level and scp_c_level of every section
void read_bearing_geometry(FILE *f);       // mound and dredged-bottom geometry
void read_force_pairs(FILE *f, int first_case, int last_case, int forces);
void read_embankment_outline(FILE *f);
void read_embankment_layers(FILE *f);      // shape mode, layer count, layer lines
void read_dim_point_groups(FILE *f, int first_group, int last_group);
bool read_wave_conditions(FILE *f);        // false when the file ended at its first line
void read_toe_points(FILE *f);
void read_calc_options(FILE *f);
