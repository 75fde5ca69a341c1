// The dimension-drawing run of quayplot: read the inputs, stamp the run, and
// write "VOKKESON.PDT" with one drawing "M_KZM%02d.PZK" per caisson, cellular
// block and L-shaped block.
#pragma once

// Removes the report and drawings of an earlier run, reads the condition,
// block and check point files, stamps the run and writes the report and
// drawings; returns the result of write_kzm_drawings.
int run_kzm_job(void);

// Writes the report and the drawings; returns -1 when no slot holds a block
// to draw (and then writes nothing), else 0.
int write_kzm_drawings(void);
