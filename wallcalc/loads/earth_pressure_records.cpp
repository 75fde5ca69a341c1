// The process-wide earth-pressure records that are not per check point array.
#include "wallcalc/loads/earth_pressure_records.h"

AyLayerTable ay_table;
MrdLayers mrd_layers[15];
MrdConv mrd_conv[15][16][2];
