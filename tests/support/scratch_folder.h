// A fresh temporary folder that a test works in: the current folder while the
// test runs, removed afterwards; and the file access the tests share, to write
// the input files and to read what the engines write.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string dir_;
    std::string old_dir_;
};

// Writes bytes to a file of the current folder as they stand (no text mode).
void write_bytes(const std::string &name, const std::string &bytes);
// Reads a file's bytes as they stand; empty when it is absent.
std::string read_bytes(const std::string &name);
bool file_exists(const std::string &name);
// The names of the plain files of a folder, in byte order.
std::vector<std::string> folder_names(const std::string &dir = ".");
// Copies every file of a folder into the current folder.
void copy_folder_files(const std::string &from);
// Every file of a folder by name with its bytes, the line that carries the
// time of the run (line 2 of a report and of the bearing result CSV) taken
// out, so that two runs' folders compare byte for byte.
std::map<std::string, std::string> folder_files(const std::string &dir);
// The lines of a CR LF file, without their line ends.
std::vector<std::string> read_crlf_lines(const std::string &name);
// The lines of a CR LF file of CP932 text, in UTF-8.
std::vector<std::string> read_utf8_lines(const std::string &name);
// True when one of the lines is this one.
bool has_line(const std::vector<std::string> &lines, const std::string &line);

// The text of a file of these lines, each ended by eol.
std::string lines_text(const std::vector<std::string> &lines, const char *eol = "\r\n");
// A number as the input files of the reader tests write it: up to ten
// significant digits, trailing zeros dropped.
std::string number_text(double x);

