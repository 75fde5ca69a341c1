// Text files as Windows text mode reads and writes them: every "\n" written
// becomes CR LF; on reading CR LF becomes "\n" and a Ctrl-Z byte ends the file.
// Input names are looked up as Windows would, ignoring ASCII case. The rest of
// the code reads and writes the returned FILE* with the C library as usual.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Why an input file could not be opened for reading.
enum ReadFailure {
    kReadAbsent,    // nothing of that name in the folder
    kReadFolder,    // a folder of that name, not a file
    kReadNotFile,   // a named pipe, a device or a socket: nothing to read whole
    kReadDenied,    // a file without the permission to read it
    kReadError,     // the system could not read it (errno tells why)
};

// Opens an input file for reading in text mode. NULL when it cannot be read,
// with the reason in *failure when given. A name that is no plain file is
// never opened, so a named pipe cannot hold the run up. The file is read as
// the stream is read, a chunk at a time, and translated on the way: opening
// reads nothing, and no read holds more of the file than one chunk.
FILE *open_text_read(const char *name, ReadFailure *failure = nullptr);

// What the line reader keeps with an input stream while it is open: the
// title naming the file in messages (empty: not checked as an input file),
// the lines read so far, the file's size when it was opened and the error
// (errno) of a read that failed. It lives and dies with its stream, so a
// later stream can never find an earlier one's. NULL for a stream that
// open_text_read did not open.
struct InputNote {
    std::string title;
    int lines = 0;
    long long size = 0;
    int read_error = 0;
};
InputNote *input_note(FILE *f);

// Output files are opened and closed here alone, and the engines reach these
// through the run ending (create_text_file, append_text_file and
// close_text_file), which stops the run over a file not written whole.
// Creates (or replaces) a file for writing in text mode; NULL when it cannot.
FILE *open_text_write(const char *name);
// Opens a file for appending in text mode, creating it when absent.
FILE *open_text_append(const char *name);
// Closes an output stream; NULL when every byte written to it reached its file
// (or its held copy), else the name of the file, which then stands cut.
const char *close_text_output(FILE *f);
// The name an output stream still open was opened under ("?" for another).
const char *output_name(FILE *f);
// The first output file of the run that lost bytes (a write, a close or the
// release of held output that failed), whatever closed it; NULL when none.
const char *lost_output(void);

// Removes or renames a file, also one held in memory (below); a folder of the
// name is never removed. 0 on success.
int remove_file(const char *name);
int rename_file(const char *from, const char *to);

// Held output: between hold_output() and release_output() the files created,
// appended to, removed or renamed in the current folder live in memory, and
// reading one back sees its held contents. release_output() then puts every
// held file on disk as it last stood (and removes those last removed), so the
// folder ends exactly as if each step had gone to disk. A calculation that
// rewrites the same files many times (the continuous calculation) writes each
// once. Names with a folder part always go to disk.
// While holding, the writing of some files can be dropped, for files that a
// later step is sure to write again: discard_output names them (an empty
// list ends the dropping), discard_all_output drops every file until
// discard_output ends it. A dropped file is created empty, what is written
// or appended to it is not kept, and it cannot be read back: it holds
// nothing that anyone reads. The writers ask output_discarded() so as not to
// format what would be dropped.
void discard_output(const std::vector<std::string> &names);
void discard_all_output(void);
bool output_discarded(FILE *f);
// The names of the held files created, appended to, removed or renamed
// (both names) since the last call, each once and in byte order: which files
// a step of the calculation wrote, to know which later step writes them again.
std::vector<std::string> take_touched_output(void);

// release_output() returns the name of the first file it could not write, or
// NULL when every one was written.
void hold_output(void);
const char *release_output(void);

// The name under which an input file exists in the current folder: the exact
// name when it is a plain file, else the one entry whose name matches
// ignoring ASCII case (a plain file before a folder or a pipe, the first in
// byte order when several do), else the name unchanged.
std::string resolve_input_name(const char *name);
