// Japanese text as Windows writes it: code page 932 (Shift-JIS with the
// Microsoft extensions, which hold "～" and "－"). Sources are UTF-8; inside the
// programs every string is CP932 bytes, so widths, padding and cuts count bytes.
#pragma once
#include <string>

// The CP932 bytes of a UTF-8 text, converted once and cached for the life of
// the process; the pointer stays valid until the process ends. Used for every
// Japanese literal that goes into a file or a message.
const char *sj(const char *utf8);

// CP932 bytes to UTF-8 for the terminal; a byte that does not convert shows as "?".
std::string cp932_to_utf8(const std::string &cp932);

// UTF-8 to CP932; a character without a CP932 form becomes "?".
std::string utf8_to_cp932(const std::string &utf8);

// True for a byte that begins a two-byte CP932 character. The byte after it
// belongs to that character whatever it is: a trail byte 0x5C is no "\".
bool is_cp932_lead_byte(int c);
