// The 15 check point records, zero at start and filled once by read_knt_cal.
#include "common/check_points.h"

CheckPoint check_points[15];
