// The trial-wedge run from input to outputs, and the checks that keep an
// undefined or unconfirmed largest thrust out of the result files.
#pragma once

// Reads "KUSABI.DAT", searches the slip angle and writes the result file,
// trial CSV, report and figure. Every error stops the run (exit code 1).
void run_kusabi_job(void);

// Stops the run when no trial was adopted; when the ground right behind a
// virtual back is steeper than phi; when the adopted trial's
// omega - phi - delta - alpha lies within half a degree of 90; or when the
// adopted trial lies next to a slip angle whose line misses the ground
// surface (the surface given is too short to show where the thrust is
// largest) or whose force polygon does not close.
void check_adopted_wedge(void);
