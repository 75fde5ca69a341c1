// The names of the design cases and of the check points with their planes,
// as wallcalc's case reports print them and as the messages of every engine
// that names a case or a check point quote them.
#pragma once
#include <string>

// The case titles of cases 0 to 3 (CP932) and the prefix of numbered check
// point labels; filled by set_case_titles.
extern char case_titles[4][25];
extern char point_prefix[8];

// Fills case_titles ("〈常  時 L.W.L.〉" ... "〈地震時 H.W.L.〉") and point_prefix ("Sec.").
void set_case_titles(void);

// "a点 < -10.000m 面 >", or with numbered labels "Sec.1 < -10.000m 面 >" (CP932).
std::string point_plane_label(int i);
