// The wave data of the current wave-receding case.
#include "wallcalc/loads/water_pressure_records.h"

HatWave hat_wave;
