// The optional one-value switch files of wallcalc, read once at start; an
// absent file gives the value's default. A file that exists but lacks its flag
// line, or a value line while its flag is not 0, stops the run.
#pragma once

extern int keson_flag;           // "KESON": 0 corner haunch centroid at h/3, other 3h/8
extern int base_width_flag;      // "TOLV": not 0, base_width_value is every plane's width
extern double base_width_value;
extern int arayoko_flag;         // "ARAYOKO.DAT": 0 the last check point's layer table for all
extern int setrwl_flag;          // "SETRWL.DAT": 1 the wave R.W.L. given per tide level
extern double setrwl_levels[3];
extern int sethatlv_flag;        // "SETHATLV.DAT": 1 cut the negative wave profile at a level
extern double sethatlv_value;
extern int setjiban_flag;        // "SETJIBAN.DAT": not 0, bottom width of the base reaction
extern double setjiban_value;

// Reads KESON, TOLV, ARAYOKO.DAT, SETRWL.DAT, SETHATLV.DAT, SETJIBAN.DAT.
int read_switch_files(void);
