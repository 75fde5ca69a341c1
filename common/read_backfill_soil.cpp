// Reads a backfill soil table (slope, friction angles, wall friction angles
// and unit weights of up to 16 layers) from the condition file or the check
// point file into the BackfillSoil it is given.
#include "common/read_backfill_soil.h"

#include "common/input_lines.h"

namespace {

// Two lines of eight: column col of a per-layer table with cols entries a
// layer, layers 0 to 7 then 8 to 15.
void read_layer_column(FILE *f, double *table, int cols, int col, ValueKind kind) {
    read_double_line(f, table + col, 8, cols, kind);
    read_double_line(f, table + 8 * cols + col, 8, cols, kind);
}

}  // namespace

void read_backfill_lines(FILE *f, BackfillSoil &soil) {
    read_values(f, "%Bf", &soil.beta);
    read_layer_column(f, soil.phi, 1, 0, kFriction);
    read_layer_column(f, &soil.delta[0][0], 2, 0, kWallFriction);
    read_layer_column(f, &soil.delta[0][0], 2, 1, kWallFriction);
    read_layer_column(f, &soil.gamma[0][0], 3, 0, kUnitWeight);
    read_layer_column(f, &soil.gamma[0][0], 3, 1, kUnitWeight);
}

void read_saturated_lines(FILE *f, BackfillSoil &soil) { read_layer_column(f, &soil.gamma[0][0], 3, 2, kUnitWeight); }
