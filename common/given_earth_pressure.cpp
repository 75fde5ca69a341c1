// The given earth pressures of every case and check point, zero at start and
// filled once by read_dap_cal.
#include "common/given_earth_pressure.h"

DapCase dap_cases[8];
