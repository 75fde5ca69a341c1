// Checklist text lines in CP932 and the words of coded inputs.
#include "inputlist/chk_text.h"

#include <cstdarg>

#include "common/block_table.h"
#include "platform/shift_jis.h"

void chk_put(FILE *f, const char *utf8) { fputs(sj(utf8), f); }

void chk_printf(FILE *f, const char *utf8_format, ...) {
    va_list ap;
    va_start(ap, utf8_format);
    // Only the format is converted; text passed for %s is copied byte for byte and must already be
    // CP932.
    vfprintf(f, sj(utf8_format), ap);
    va_end(ap);
}

const char *code_words(int value, std::initializer_list<CodeWords> words, const char *otherwise_utf8) {
    for (const CodeWords &w : words) {
        if (w.code == value) return sj(w.utf8);
    }
    return sj(otherwise_utf8);
}

char block_letter(int slot) {
    // Position 2 gives 'C', position 20 gives '?'. The slot itself is not checked, so callers keep
    // it within block_order.
    int p = block_order[slot];
    return p >= 0 && p < 20 ? static_cast<char>('A' + p) : '?';
}
