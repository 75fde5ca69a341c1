// Scratch folders and the file access the tests share.
#include "support/scratch_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/shift_jis.h"

// The old folder is noted before the move, since TearDown returns to it by that path. A failed
// step ends SetUp with a fatal failure.
void ScratchFolder::SetUp() {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_dir_ = cwd;
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/wall-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its closing
    // NUL.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    dir_ = buf.data();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
}

void ScratchFolder::TearDown() {
    // The scratch folder is left before it is removed; where the way back fails, it is not
    // deleted.
    if (chdir(old_dir_.c_str()) != 0) return;
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (system(cmd.c_str()) != 0) fprintf(stderr, "could not remove %s\n", dir_.c_str());
}

void write_bytes(const std::string &name, const std::string &bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

std::string read_bytes(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool file_exists(const std::string &name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}

std::vector<std::string> folder_names(const std::string &dir) {
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr) return names;
    while (struct dirent *e = readdir(d)) {
        struct stat st;
        // readdir gives bare names, so the folder is put before each for stat. The regular-file
        // test also drops "." and "..".
        if (stat((dir + "/" + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(e->d_name);
    }
    closedir(d);
    // readdir promises no order; sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> folder_files(const std::string &dir) {
    std::map<std::string, std::string> files;
    for (const std::string &name : folder_names(dir)) {
        std::string bytes = read_bytes(dir + "/" + name);
        bool stamped = (name.size() > 4 && name.substr(name.size() - 4) == ".PDT") || name == "VOKHSK.CSV";
        if (stamped) {
            size_t first = bytes.find("\r\n");
            size_t second = first == std::string::npos ? first : bytes.find("\r\n", first + 2);
            if (second != std::string::npos) bytes.erase(first + 2, second - first);
        }
        files[name] = bytes;
    }
    return files;
}

void copy_folder_files(const std::string &from) {
    for (const std::string &name : folder_names(from)) write_bytes(name, read_bytes(from + "/" + name));
}

// A last line without CR LF is kept, and a closing CR LF adds no empty line after it. Empty lines
// within count: "a\r\n\r\nb" gives "a", "" and "b". A lone LF does not split.
std::vector<std::string> read_crlf_lines(const std::string &name) {
    std::string bytes = read_bytes(name);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> read_utf8_lines(const std::string &name) {
    std::vector<std::string> lines;
    // Splitting comes first, on the CP932 bytes; neither CR nor LF can be the second byte of a
    // double-byte character.
    for (const std::string &line : read_crlf_lines(name)) lines.push_back(cp932_to_utf8(line));
    return lines;
}

bool has_line(const std::vector<std::string> &lines, const std::string &line) {
    for (const std::string &l : lines) {
        if (l == line) return true;
    }
    return false;
}

std::string lines_text(const std::vector<std::string> &lines, const char *eol) {
    std::string text;
    for (const std::string &line : lines) text += line + eol;
    return text;
}

std::string number_text(double x) {
    char b[64];
    // 2.50 gives "2.5"; from 1e10 up the format turns to an exponent, "1e+10".
    snprintf(b, sizeof b, "%.10g", x);
    return b;
}
