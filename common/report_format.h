// printf-style formatting of report fields into a string, with a fast exact
// path for the fixed-point numbers that fill nearly every field ("%7.3f").
// The text is the one vsnprintf would give, byte for byte.
#pragma once
#include <cstdarg>
#include <string>

// Appends the formatted text to out.
void append_formatted(std::string *out, const char *format, va_list ap);
// The formatted text as a string.
std::string formatted_text(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The text of "%<flags><width>.<precision>f" for one value, appended to out:
// flags holds any of '-', '+', ' ', '0', '#'; width -1 for none.
void append_fixed(std::string *out, double value, const char *flags, int width, int precision);
