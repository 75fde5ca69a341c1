// The hand-over records, zero at start, and the choice of the block whose
// dimensions a hand-over file describes.
#include "wallcalc/driver/handover_files.h"

#include "common/block_table.h"
#include "common/block_vertex.h"
#include "common/check_points.h"
#include "common/condition_record.h"

SinCase sin_cases[4];
KsnCase ksn_cases[2];
Kl2Data kl2_data;

int first_used_block(int shape) {
    for (int b = 0; b < 20; b++) {
        if (block_table[b].shape == shape && block_takes_part(b)) return b;
    }
    return -1;
}
