// Text files as Windows text mode reads and writes them: every "\n" written
// becomes CR LF; on reading CR LF becomes "\n" and a Ctrl-Z byte ends the file.
// Input names are looked up as Windows would, ignoring ASCII case. The rest of
// the code reads and writes the returned FILE* with the C library as usual.
#pragma once
#include <cstdio>
#include <string>

// Opens an input file for reading in text mode; NULL when it does not exist.
FILE *open_text_read(const char *name);
// Creates (or replaces) a file for writing in text mode; NULL when it cannot.
FILE *open_text_write(const char *name);
// Opens a file for appending in text mode, creating it when absent.
FILE *open_text_append(const char *name);

// The name under which an input file exists in the current folder: the exact
// name when it exists, else the one entry whose name matches ignoring ASCII
// case (the first in byte order when several do), else the name unchanged.
std::string resolve_input_name(const char *name);
