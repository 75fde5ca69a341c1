// Windows text mode on Linux through glibc cookie streams: the callers keep a
// plain FILE* while the bytes on disk carry CR LF line ends, as the report
// composer and the front end expect.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct ReadCookie {
    std::string data;  // the file's contents after text-mode translation
    size_t pos = 0;
};

ssize_t read_cookie_read(void *c, char *buf, size_t size) {
    ReadCookie *rc = static_cast<ReadCookie *>(c);
    size_t n = std::min(size, rc->data.size() - rc->pos);
    memcpy(buf, rc->data.data() + rc->pos, n);
    rc->pos += n;
    return static_cast<ssize_t>(n);
}

int read_cookie_close(void *c) {
    delete static_cast<ReadCookie *>(c);
    return 0;
}

// The output cookie holds the file descriptor itself, so that whatever the
// stream has flushed is on its way to the file even when the process ends
// with exit() and the stream is never closed.
ssize_t write_cookie_write(void *c, const char *buf, size_t size) {
    int fd = static_cast<int>(reinterpret_cast<intptr_t>(c));
    std::string out;
    out.reserve(size + size / 8);
    for (size_t i = 0; i < size; i++) {
        if (buf[i] == '\n') out.push_back('\r');
        out.push_back(buf[i]);
    }
    size_t done = 0;
    while (done < out.size()) {
        ssize_t w = write(fd, out.data() + done, out.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        done += static_cast<size_t>(w);
    }
    return static_cast<ssize_t>(size);
}

int write_cookie_close(void *c) {
    return close(static_cast<int>(reinterpret_cast<intptr_t>(c)));
}

FILE *open_text_output(const char *name, int flags) {
    int fd = open(name, O_WRONLY | O_CREAT | flags, 0644);
    if (fd < 0) return nullptr;
    cookie_io_functions_t io = {nullptr, write_cookie_write, nullptr, write_cookie_close};
    FILE *f = fopencookie(reinterpret_cast<void *>(static_cast<intptr_t>(fd)), "w", io);
    if (f == nullptr) close(fd);
    return f;
}

bool is_regular_file(const std::string &name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string resolve_input_name(const char *name) {
    if (is_regular_file(name)) return name;
    // Only names in the current folder are looked up; a name with a folder
    // part is taken as it stands.
    if (strchr(name, '/') != nullptr) return name;
    DIR *dir = opendir(".");
    if (dir == nullptr) return name;
    std::vector<std::string> matches;
    while (struct dirent *e = readdir(dir)) {
        if (strcasecmp(e->d_name, name) == 0 && is_regular_file(e->d_name)) matches.push_back(e->d_name);
    }
    closedir(dir);
    if (matches.empty()) return name;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

FILE *open_text_read(const char *name) {
    std::string path = resolve_input_name(name);
    if (!is_regular_file(path)) return nullptr;
    FILE *raw = fopen(path.c_str(), "rb");
    if (raw == nullptr) return nullptr;
    std::string bytes;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, raw)) > 0) bytes.append(chunk, n);
    fclose(raw);

    ReadCookie *rc = new ReadCookie;
    rc->data.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i++) {
        char ch = bytes[i];
        if (ch == '\x1a') break;                                                   // Ctrl-Z ends the file
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;  // CR LF reads as "\n"
        rc->data.push_back(ch);
    }
    cookie_io_functions_t io = {read_cookie_read, nullptr, nullptr, read_cookie_close};
    FILE *f = fopencookie(rc, "r", io);
    if (f == nullptr) delete rc;
    return f;
}

FILE *open_text_write(const char *name) { return open_text_output(name, O_TRUNC); }

FILE *open_text_append(const char *name) { return open_text_output(name, O_APPEND); }
