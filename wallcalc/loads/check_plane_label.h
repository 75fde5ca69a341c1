// The label of a check plane in the load reports: "a点 < -10.000m 面 >" by
// letter, or "Sec.1 < -10.000m 面 >" by number when the condition record asks
// for numbered check points.
#pragma once
#include <string>

// CP932 bytes of the label of check point i (its letter or number and its plane).
std::string check_plane_label(int i);
