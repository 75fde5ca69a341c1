// The line helpers of the checklist text: texts written in the source as UTF-8
// go to the file as CP932 bytes, so that the fixed value columns, which count
// bytes, line up; and the words that stand for each value of a coded input.
#pragma once
#include <cstdio>
#include <initializer_list>

// Writes a text (UTF-8 in the source) as CP932.
void chk_put(FILE *f, const char *utf8);
// printf with a format written in UTF-8; the values are formatted after the
// format became CP932, so that widths count CP932 bytes.
void chk_printf(FILE *f, const char *utf8_format, ...);

// The words of one code of a coded input.
struct CodeWords {
    int code;
    const char *utf8;
};
// The words (CP932) of value: those of its code in the list, else otherwise.
const char *code_words(int value, std::initializer_list<CodeWords> words, const char *otherwise_utf8);

// The letter of the block in a slot, 'A' plus its order position; "?" for a
// position outside the 20 blocks, so that no control byte reaches the text.
char block_letter(int slot);
