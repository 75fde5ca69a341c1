// The check points of the wall: the moment centre and check plane of each,
// its friction coefficient, the blocks above the plane, the earth-pressure
// action points along the wall back and its own backfill soil table. Filled
// once at start from "vokknt.cal" by read_knt_cal; read by every check and
// load step, saved and restored per case by the run driver.
#pragma once
#include "common/condition_record.h"

struct CheckPoint {
    int spare_head;             // read and not used
    double x;                   // x of the check point, the moment centre (m)
    double y;                   // elevation of the horizontal check plane (m)
    double mu;                  // friction coefficient of the check plane
    int spare_mid;              // read and not used
    int related_blocks[20];     // 1 the block slot takes part above this plane, 0 it does not
    int ep_count;               // earth-pressure action points along the wall back, at most 16
    double ep_x[16];            // x of action point k (m)
    double ep_y[16];            // elevation of action point k (m); layer k lies between k and k + 1
    BackfillSoil backfill;      // backfill soil by layer for this check point
};

// All 15 are always read; check_point_count says how many are used. Check
// point i is lettered 'a' + i in texts and 'A' + i in file names.
extern CheckPoint check_points[15];

// Reads "vokknt.cal" into check_points; returns 0. A missing file or an action
// point count beyond its table stops the run.
int read_knt_cal(void);
