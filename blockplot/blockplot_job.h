// blockplot's run: the water cases it draws (L.W.L., H.W.L. and every
// wave-receding tide level in use), the residual water level of each, and the
// writer of one block-division drawing with its layers in order.
#pragma once

// The wave-receding tide slot being drawn (0..2).
extern int wave_tide_index;

// Drawing kinds: the whole blocks, or their buoyant part below R.W.L.
enum { BLKDV_WHOLE = 0, BLKDV_BUOYANT = 1 };

// The whole run: reads the input files, removes the drawings and division
// point files of an earlier run, then draws every water case in use.
void run_blkdv_job(void);

// Sets R.W.L. for the wave slot wave_tide_index by the rule of the conditions.
int calc_wave_rwl_blkdv(void);

// Writes "M_BLKDV<w>.PZK" (kind 0) or "M_FRKDV<w>.PZK" (kind 1) for water
// case w (0 L.W.L., 1 H.W.L., 2 + slot a wave-receding tide level) with R.W.L.
// as it stands, and turns it when "ZUMEN.DAT" asks for it.
int write_blkdv_drawing(int kind, int water_case);
