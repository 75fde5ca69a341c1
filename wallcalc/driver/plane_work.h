// The nine per-check-point work arrays of a run: one record per check point in
// use plus one spare, allocated once before the first case and shared by every
// step of every case.
#pragma once

#include "wallcalc/driver/point_forces.h"
#include "wallcalc/loads/earth_pressure_records.h"
#include "wallcalc/loads/water_pressure_records.h"

extern DkPlane *d;             // earth pressure by wall-back layer
extern AyLayerTable *ardsB;    // layer table of the averaged apparent seismic coefficient
extern DsaPlane *dsu;          // dynamic water pressure
extern ZsuPlane *zsu;          // residual water pressure
extern ForceSummary *g;        // force and moment pairs and their totals
extern StabilityResult *f;     // sliding and overturning by variant
extern SurchargeOnWall *jk;    // surcharge pieces on the wall
extern OtherForceSet *sg;      // other external forces of the case
extern HatPlane *ha;           // negative wave pressure profile

// Allocates the nine arrays, zero-filled, for check_point_count + 1 records.
int alloc_plane_work(void);
