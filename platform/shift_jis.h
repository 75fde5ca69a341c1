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
// True for a byte that can be the second byte of a two-byte CP932 character
// (0x40-0x7E, 0x80-0xFC): never a control byte, but it may be 0x5C "\" or 0x7C "|".
bool is_cp932_trail_byte(int c);
// True when the two bytes are a character the code page assigns (the user-
// defined area included), as the CP932 table of glibc's iconv holds it: a
// lead and a second byte may still name no character (0x85 0x40, 0x82 0x40),
// which no program that reads CP932 accepts.
bool is_cp932_character(int lead, int trail);

// A CP932 text cut to at most max_bytes bytes, never inside a two-byte
// character: a character that does not fit whole is left out with all that
// follows, and so is a lead byte that ends the text without its second byte
// (a lone lead byte would pair with the next byte in print).
std::string cut_cp932(const char *text, int max_bytes);
