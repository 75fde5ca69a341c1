// The lines of a backfill soil table, laid out alike in the condition file
// (the single-layer soil) and in every record of the check point file (the
// soil of each check point): read into a BackfillSoil.
#pragma once
#include <cstdio>

#include "common/condition_record.h"

// Eleven lines: the slope beta; phi of layers 0-7 and 8-15; ordinary delta,
// seismic delta, wet gamma and submerged gamma, each two lines of eight.
void read_backfill_lines(FILE *f, BackfillSoil &soil);
// Two lines: the saturated gamma of layers 0-7 and 8-15.
void read_saturated_lines(FILE *f, BackfillSoil &soil);
