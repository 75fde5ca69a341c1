// The full-width letters of the check points in the drawing titles.
#include "wallcalc/drawings/point_letter.h"

const char *full_width_point_letter(int i) {
    static char letter[3];
    letter[0] = static_cast<char>(0x82);
    letter[1] = static_cast<char>(0x81 + (i >= 0 && i < 26 ? i : 0));
    letter[2] = '\0';
    return letter;
}
