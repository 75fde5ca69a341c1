// Progress lines of wallcalc's window: the header of each case and one line
// per main step of the ordinary and seismic cases.
#pragma once

// step -1 continuous calculation header, 0 start of a case, 1..7 a stage.
int show_progress(int step);
