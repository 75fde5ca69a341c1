// The texts that the case reports of every step share: the label of a check
// point with the elevation of its plane, and the title line of a case with its
// case title or the name of its wave-receding tide level.
#pragma once
#include <string>

// The check point label with its plane (point_plane_label) is shared with
// the other engines' messages.
#include "common/case_labels.h"

// Line 1 of a case report: the normal form with the case title, or in a
// wave-receding case the wave form with the name of the tide level (both
// printf formats in UTF-8 with one %s).
std::string case_report_title(const char *normal_format, const char *wave_format);
