// The layers of the check-conditions drawing, open to the tests: its two band
// layouts, the check point table and the levels and soil of the backfill.
#pragma once
#include <cstdio>

// Character sizes and bands; fits the scale and, when nothing lies behind the
// blocks, centres the band stack on the page. Returns the scale fit's result.
int layout_gzm0(void);
int recenter_gzm0_bands(void);
int draw_check_point_table(FILE *f);
int draw_gzm0_levels(int point, FILE *f);
