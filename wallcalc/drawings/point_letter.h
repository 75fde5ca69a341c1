// The letter of a check point as the drawing titles write it.
#pragma once

// The full-width letter of check point i in CP932: "ａ" (0x82 0x81) for 0,
// "ｂ" for 1, and so on.
const char *full_width_point_letter(int i);
