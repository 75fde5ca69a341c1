// TEMPORARY: replaced by the full condition record
// Definitions of the condition record members declared in condition_record.h.
#include "common/condition_record.h"

int check_point_count;
int ep_input_mode;
