// Range checks of the counts and indices that the input files give, with the
// message that tells the user which file and which item is wrong.
#include "common/count_check.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/run_end.h"
#include "platform/shift_jis.h"

void check_input_count(int value, int low, int high, const char *file, const char *item, ...) {
    if (value >= low && value <= high) return;
    char name[256];
    va_list ap;
    va_start(ap, item);
    vsnprintf(name, sizeof name, item, ap);
    va_end(ap);
    char numbers[96];
    snprintf(numbers, sizeof numbers, " = %d %s%d%s%d%s", value, sj("（範囲 "), low, sj("～"), high, sj("）"));
    std::string text = std::string(file) + sj(" の値が範囲外です。") + "\n" + name + numbers;
    fatal_error(text.c_str());
}
