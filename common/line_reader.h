// Reading the input files line by line into fixed buffers, and the strict
// number conversion that every reader uses: a number is a whole field, and
// what is no number is told apart from a field left empty.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

// Ends a line read into buffer at its first newline: every "\n" among the first
// length bytes becomes NUL, then the byte at length - 1 becomes NUL.
int strip_newlines(char *buffer, int length);

// Reads one physical line into buffer (size bytes, NUL-terminated, the newline
// kept when it fits, as fgets keeps it). A line longer than the buffer is cut at
// the buffer's end and the rest of that line is skipped, so that it cannot be
// taken for the following lines. Returns false when nothing was read (end of
// file). As with fgets, feof(f) is set afterwards when the read reached the end
// of the file, also for a last line without a newline.
// Every line of an input file (a stream that open_input_file opened, whose
// note carries its title) is checked as it is read, the part past the
// buffer included: a NUL byte anywhere in it, which would end the text early
// for every later step, a line that is UTF-8 (a character of three or four
// bytes, all its bytes UTF-8) or a first line that begins with the UTF-8
// byte order mark, whose file was saved as UTF-8 where CP932 is read, and a
// line that ends inside a two-byte character (a lead byte without its second
// byte) stop the run naming the file, the line and the place, the UTF-8 stop
// saying how to convert the file. A NUL stops the reading as soon as the buffer holds the
// text that the message quotes; the rest of the line is never read. A read
// that fails stops the run naming the file. The engines' own work files are
// read unchecked.
bool read_line(FILE *f, char *buffer, int size);

// An input text (length bytes, NULs included) as a message quotes it: up to
// its line end, its trailing blanks and tabs dropped, and every control byte
// shown as it would never print, so that a terminal cannot swallow or move
// the message: a NUL as "<NUL>", a CR as "<CR>", a TAB as "<TAB>", any other
// as "<0x1B>"; and so is a lead byte without a second byte after it. A
// two-byte character is kept whole.
std::string quote_input_text(const char *text, size_t length);

// What a text line of an input file (a name, a title, the data path) may hold.
enum TextLineKind {
    kNameLine,      // no control byte but its trailing blanks and tabs
    kFileNameLine,  // nor a character that Windows forbids in a file name:
                    // * ? " < > | and a ":" past a drive letter
};
// The message (CP932) that stops the run on such a line (line number of the
// file that title names, without its line end) where it holds what its kind
// forbids, naming the first such byte by its place in the line, counted from
// 1; empty when the line holds none. A CR in a name is the trace of a file
// whose line ends were converted twice (CR CR LF); a TAB or another control
// byte would be carried into every report and hand-over file that shows the
// name, and so would a byte that begins no Shift-JIS character.
std::string text_line_fault(const char *title, int number, const char *line, TextLineKind kind);

// Reads one line as read_line does and strips its newline; an absent line
// leaves an empty buffer. Returns false when nothing was read.
bool read_text_line(FILE *f, char *buffer, int size);

// How the conversion of a line ended.
enum ScanEnd {
    kScanComplete,    // every field converted; only blanks and separators follow
    kScanEarlyEnd,    // the line ended before the format did (nothing, or only
                      // empty fields, follows): the fields left keep their values
    kScanMoreValues,  // every field converted, and the line goes on with more text
    kScanMalformed,   // a field's text is not a number its field can hold
};

struct ScanResult {
    int converted;      // fields converted, from the first
    ScanEnd end;
    size_t stop;        // offset where the conversion ended: just past the last
                        // number converted, or where the field not converted begins
    size_t text_begin;  // kScanMalformed: the field's text (empty for an empty
    size_t text_end;    // field with values after it); kScanMoreValues: the rest
};

// Formatted conversion of one line, the one number reading of every input
// file. The format holds conversions "%d", "%hd", "%lf" (double), "%f"
// (float), separators (a comma) and blanks, which separate blank-separated
// fields. A field is the text up to its separator or the end of the line, and
// it holds either nothing but blanks (an empty field) or one number: optional
// blanks, an optional sign, digits with an optional point (".5", "5." and "5"),
// an optional exponent ("1.5E+00"), optional blanks. An integer field takes a
// number that is whole ("3", "3." or "3.0") and within its type. Numbers are decimal only, as the Windows C
// library reads them: "nan", "inf" and hexadecimal floats are not numbers.
//  - An empty field ends the conversion when nothing but blanks and separators
//    follow it (a line that an older layout ends early, a trailing separator):
//    that field and every later one keep their values.
//  - Any other text where a number stands, and an empty field with values
//    after it, is malformed: the fields before it are converted.
//  - Text after the last field of the format, other than blanks and
//    separators, is more values than the format reads.
ScanResult scan_line(const char *line, const char *format, ...);
ScanResult scan_line_v(const char *line, const char *format, va_list ap);
// scan_line that returns the number of fields converted alone: for lines the
// engines wrote themselves (the drawings they turn).
int scan_values(const char *line, const char *format, ...);
