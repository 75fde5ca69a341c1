// Windows text mode on Linux through glibc cookie streams: the callers keep a
// plain FILE* while the bytes on disk carry CR LF line ends, as the report
// composer and the front end expect.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <strings.h>
#include <sys/stat.h>

#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// An input stream reads its file as the reader goes, a chunk at a time, and
// translates as it reads: nothing of the file is held but the chunk, so a
// huge or damaged input costs no more memory than a small one.
struct ReadCookie {
    int fd = -1;            // the file on disk; -1 for a held file
    std::string held;       // a held file's bytes as they stood when opened
    size_t held_pos = 0;
    char chunk[65536];      // the bytes read from the file, not yet translated
    size_t chunk_pos = 0, chunk_end = 0;
    bool cr_waiting = false;  // a CR read, its next byte not yet seen
    bool ended = false;       // a Ctrl-Z or the end of the file was reached
    FILE *stream = nullptr;
    InputNote note;
};

// The read cookies of the input streams open now, to find a stream's note.
std::vector<ReadCookie *> &open_reads(void) {
    static std::vector<ReadCookie *> *reads = new std::vector<ReadCookie *>;
    return *reads;
}

// The cookies of the input and discarded streams open now. A stop ends the
// process with such a stream open (the input file whose line it names), and
// its cookie stays reachable here, in a list no exit-time destructor frees,
// instead of being lost with the stream.
std::vector<void *> &open_cookies(void) {
    static std::vector<void *> *cookies = new std::vector<void *>;
    return *cookies;
}

void keep_cookie(void *c) { open_cookies().push_back(c); }

void drop_cookie(void *c) {
    std::vector<void *> &cookies = open_cookies();
    cookies.erase(std::remove(cookies.begin(), cookies.end(), c), cookies.end());
}

// The next chunk of the file's bytes; false at its end or on a read error
// (with errno kept in the note).
bool fill_chunk(ReadCookie *rc) {
    rc->chunk_pos = 0;
    rc->chunk_end = 0;
    if (rc->fd < 0) {
        size_t n = std::min(sizeof rc->chunk, rc->held.size() - rc->held_pos);
        memcpy(rc->chunk, rc->held.data() + rc->held_pos, n);
        rc->held_pos += n;
        rc->chunk_end = n;
        return n > 0;
    }
    for (;;) {
        ssize_t n = read(rc->fd, rc->chunk, sizeof rc->chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            rc->note.read_error = errno;
            return false;
        }
        rc->chunk_end = static_cast<size_t>(n);
        return n > 0;
    }
}

// Text mode: CR LF reads as "\n", a CR before any other byte stays, and a
// Ctrl-Z ends the file. A CR at the end of a chunk waits for the next byte.
ssize_t read_cookie_read(void *c, char *buf, size_t size) {
    ReadCookie *rc = static_cast<ReadCookie *>(c);
    size_t n = 0;
    while (n < size && !rc->ended) {
        if (rc->chunk_pos == rc->chunk_end && !fill_chunk(rc)) {
            // A read error ends the stream in error once what came before it
            // is handed over.
            if (rc->note.read_error != 0) return n > 0 ? static_cast<ssize_t>(n) : -1;
            rc->ended = true;
            break;
        }
        char b = rc->chunk[rc->chunk_pos];
        if (rc->cr_waiting) {
            rc->cr_waiting = false;
            if (b == '\n') {
                rc->chunk_pos++;
                buf[n++] = '\n';
            } else {
                buf[n++] = '\r';  // b is taken on the next turn
            }
            continue;
        }
        rc->chunk_pos++;
        if (b == '\x1a') {
            rc->ended = true;
        } else if (b == '\r') {
            rc->cr_waiting = true;
        } else {
            buf[n++] = b;
        }
    }
    // A CR that the end of the file or a Ctrl-Z follows stays.
    if (rc->ended && rc->cr_waiting && n < size) {
        rc->cr_waiting = false;
        buf[n++] = '\r';
    }
    return static_cast<ssize_t>(n);
}

int read_cookie_close(void *c) {
    drop_cookie(c);
    std::vector<ReadCookie *> &reads = open_reads();
    reads.erase(std::remove(reads.begin(), reads.end(), c), reads.end());
    ReadCookie *rc = static_cast<ReadCookie *>(c);
    if (rc->fd >= 0) close(rc->fd);
    delete rc;
    return 0;
}

// The first output file of the run whose bytes did not all reach the disk
// (a write, a close or the release of held output that failed), and the name
// of the file each output descriptor writes. Neither has a destructor that
// exit() runs: a stream that a stop leaves open is flushed after them.
char lost_name[4096];

std::vector<std::string> &output_fd_names(void) {
    static std::vector<std::string> *names = new std::vector<std::string>;
    return *names;
}

void note_lost_output(const char *name) {
    if (lost_name[0] == '\0') snprintf(lost_name, sizeof lost_name, "%s", name);
}

void note_lost_fd(int fd) {
    std::vector<std::string> &names = output_fd_names();
    note_lost_output(fd >= 0 && static_cast<size_t>(fd) < names.size() ? names[fd].c_str() : "?");
}

// The output cookie holds the file descriptor itself, so that whatever the
// stream has flushed is on its way to the file even when the process ends
// with exit() and the stream is never closed. The line ends are put in while
// writing: the runs between newlines go out as they stand, each followed by
// CR LF, without copying the buffer. A write that fails (a full disk) is
// remembered however the stream is closed.
ssize_t write_cookie_write(void *c, const char *buf, size_t size) {
    int fd = static_cast<int>(reinterpret_cast<intptr_t>(c));
    static const char kCrLf[2] = {'\r', '\n'};
    const size_t kBatch = 64;
    size_t pos = 0;
    while (pos < size) {
        struct iovec iov[2 * kBatch];
        int n = 0;
        size_t end = pos;
        while (end < size && n + 2 <= static_cast<int>(2 * kBatch)) {
            const char *nl = static_cast<const char *>(memchr(buf + end, '\n', size - end));
            size_t stop = nl != nullptr ? static_cast<size_t>(nl - buf) : size;
            if (stop > end) iov[n++] = {const_cast<char *>(buf + end), stop - end};
            if (nl == nullptr) {
                end = size;
                break;
            }
            iov[n++] = {const_cast<char *>(kCrLf), 2};
            end = stop + 1;
        }
        // Writes the batch whole, going on after a short write.
        int first = 0;
        while (first < n) {
            ssize_t w = writev(fd, iov + first, n - first);
            if (w < 0) {
                if (errno == EINTR) continue;
                note_lost_fd(fd);
                return -1;
            }
            size_t left = static_cast<size_t>(w);
            while (first < n && left >= iov[first].iov_len) left -= iov[first++].iov_len;
            if (first < n) {
                iov[first].iov_base = static_cast<char *>(iov[first].iov_base) + left;
                iov[first].iov_len -= left;
            }
        }
        pos = end;
    }
    return static_cast<ssize_t>(size);
}

int write_cookie_close(void *c) {
    int fd = static_cast<int>(reinterpret_cast<intptr_t>(c));
    int r = close(fd);
    if (r != 0) note_lost_fd(fd);
    return r;
}

FILE *open_text_output(const char *name, int flags) {
    // A file that replaces an older one of its name is written as a new file:
    // truncating a file that holds data makes the file system flush the new
    // contents on close (its guard for programs that rewrite a file in
    // place), and a run that replaces sixty reports waited on every one.
    // Only a plain file is replaced so; a link is written through as before.
    struct stat st;
    if ((flags & O_TRUNC) != 0 && lstat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) unlink(name);
    int fd = open(name, O_WRONLY | O_CREAT | flags, 0644);
    if (fd < 0) return nullptr;
    std::vector<std::string> &names = output_fd_names();
    if (names.size() <= static_cast<size_t>(fd)) names.resize(fd + 1);
    names[fd] = name;
    cookie_io_functions_t io = {nullptr, write_cookie_write, nullptr, write_cookie_close};
    FILE *f = fopencookie(reinterpret_cast<void *>(static_cast<intptr_t>(fd)), "w", io);
    if (f == nullptr) {
        close(fd);
        return nullptr;
    }
    setvbuf(f, nullptr, _IOFBF, 1 << 16);
    return f;
}

// Held files: their bytes as they would stand on disk (CR LF line ends), and
// whether the file exists (a removed file is remembered, to be removed from
// disk on release).
struct HeldFile {
    std::string bytes;
    bool present = false;
    bool discarded = false;  // its last writing was dropped (a later one replaces it)
};

bool holding = false;
std::map<std::string, HeldFile> held_files;

ssize_t held_cookie_write(void *c, const char *buf, size_t size) {
    HeldFile *h = static_cast<HeldFile *>(c);
    size_t pos = 0;
    while (pos < size) {
        const char *nl = static_cast<const char *>(memchr(buf + pos, '\n', size - pos));
        size_t stop = nl != nullptr ? static_cast<size_t>(nl - buf) : size;
        h->bytes.append(buf + pos, stop - pos);
        if (nl == nullptr) break;
        h->bytes.append("\r\n", 2);
        pos = stop + 1;
    }
    return static_cast<ssize_t>(size);
}

bool held_name(const char *name) { return holding && strchr(name, '/') == nullptr; }

std::string read_disk_bytes(const std::string &path) {
    std::string bytes;
    FILE *raw = fopen(path.c_str(), "rb");
    if (raw == nullptr) return bytes;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, raw)) > 0) bytes.append(chunk, n);
    fclose(raw);
    return bytes;
}

// The held entry of a name, taking over the file on disk the first time a
// name is touched, so that an append or a rename sees what is there.
HeldFile &held_entry(const char *name) {
    auto it = held_files.find(name);
    if (it != held_files.end()) return it->second;
    HeldFile &h = held_files[name];
    struct stat st;
    if (stat(name, &st) == 0 && S_ISREG(st.st_mode)) {
        h.bytes = read_disk_bytes(name);
        h.present = true;
    }
    return h;
}

// Names whose writing is dropped while holding (or every name), and the
// streams open on them.
std::set<std::string> discard_names;
bool discard_all = false;
std::vector<FILE *> discard_streams;

bool dropped_name(const char *name) { return discard_all || discard_names.count(name) != 0; }

// The held names written, removed or renamed since take_touched_output last
// took them.
std::set<std::string> touched_names;

struct DiscardCookie {
    FILE *f = nullptr;
};

ssize_t discard_cookie_write(void *, const char *, size_t size) { return static_cast<ssize_t>(size); }

int discard_cookie_close(void *c) {
    DiscardCookie *d = static_cast<DiscardCookie *>(c);
    discard_streams.erase(std::remove(discard_streams.begin(), discard_streams.end(), d->f), discard_streams.end());
    drop_cookie(c);
    delete d;
    return 0;
}

FILE *open_discarded_output(HeldFile &h) {
    h.bytes.clear();
    h.present = true;
    h.discarded = true;
    DiscardCookie *d = new DiscardCookie;
    cookie_io_functions_t io = {nullptr, discard_cookie_write, nullptr, discard_cookie_close};
    FILE *f = fopencookie(d, "w", io);
    if (f == nullptr) {
        delete d;
        return nullptr;
    }
    keep_cookie(d);
    d->f = f;
    discard_streams.push_back(f);
    return f;
}

FILE *open_held_output(const char *name, bool truncate) {
    touched_names.insert(name);
    HeldFile &h = held_entry(name);
    if (dropped_name(name)) return open_discarded_output(h);
    if (truncate || !h.present) h.bytes.clear();
    h.present = true;
    h.discarded = false;
    cookie_io_functions_t io = {nullptr, held_cookie_write, nullptr, nullptr};
    FILE *f = fopencookie(&h, "w", io);
    if (f != nullptr) setvbuf(f, nullptr, _IOFBF, 1 << 16);
    return f;
}

// The held file an input name finds, exactly or ignoring ASCII case; NULL
// when the name was never touched while holding.
HeldFile *find_held(const char *name) {
    if (!holding) return nullptr;
    auto it = held_files.find(name);
    if (it != held_files.end()) return &it->second;
    for (auto &entry : held_files) {
        if (strcasecmp(entry.first.c_str(), name) == 0) return &entry.second;
    }
    return nullptr;
}

// The output streams open now and the names they were opened under.
struct OpenOutput {
    FILE *f;
    std::string name;
};
std::vector<OpenOutput> open_outputs;

FILE *register_output(FILE *f, const char *name) {
    if (f == nullptr) return nullptr;
    for (OpenOutput &o : open_outputs) {
        if (o.f == f) {  // a stream closed past close_text_output, its FILE reused
            o.name = name;
            return f;
        }
    }
    open_outputs.push_back({f, name});
    return f;
}

bool is_regular_file(const std::string &name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

namespace {
std::string lookup_ignoring_case(const char *name);
}  // namespace

std::string resolve_input_name(const char *name) {
    if (is_regular_file(name)) return name;
    // Only names in the current folder are looked up; a name with a folder
    // part is taken as it stands.
    if (strchr(name, '/') != nullptr) return name;
    // While output is held the run changes nothing in the folder, so a name
    // looked up once (the drawing option, read for every drawing) is found
    // the same way again without reading the folder.
    static std::map<std::string, std::string> looked_up;
    if (!holding) {
        looked_up.clear();
    } else {
        auto it = looked_up.find(name);
        if (it != looked_up.end()) return it->second;
    }
    std::string found = lookup_ignoring_case(name);
    if (holding) looked_up[name] = found;
    return found;
}

namespace {

// A plain file of the name first; else any entry of it (a folder, a pipe),
// so that the reason the input cannot be read is told of what is there.
std::string lookup_ignoring_case(const char *name) {
    DIR *dir = opendir(".");
    if (dir == nullptr) return name;
    std::vector<std::string> files, others;
    while (struct dirent *e = readdir(dir)) {
        if (strcasecmp(e->d_name, name) != 0) continue;
        (is_regular_file(e->d_name) ? files : others).push_back(e->d_name);
    }
    closedir(dir);
    std::vector<std::string> &matches = files.empty() ? others : files;
    if (matches.empty()) return name;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

// Opens the input file at path for reading; -1, with the reason, when it
// cannot be read. Only a plain file is opened, and without waiting, so a name
// that turns into a pipe under the run does not hold it. *size is the file's
// size in bytes as it stands when opened.
int open_input_fd(const std::string &path, long long *size, ReadFailure *failure) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *failure = errno == ENOENT || errno == ENOTDIR ? kReadAbsent : errno == EACCES ? kReadDenied : kReadError;
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        *failure = kReadFolder;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *failure = kReadNotFile;
        return -1;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *failure = errno == EACCES || errno == EPERM ? kReadDenied : kReadError;
        return -1;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *failure = kReadNotFile;
        return -1;
    }
    *size = static_cast<long long>(st.st_size);
    return fd;
}

}  // namespace

FILE *open_text_read(const char *name, ReadFailure *failure) {
    ReadFailure unused;
    if (failure == nullptr) failure = &unused;
    ReadCookie *rc = new ReadCookie;
    if (HeldFile *h = find_held(name)) {
        if (!h->present || h->discarded) {
            delete rc;
            *failure = kReadAbsent;
            return nullptr;
        }
        rc->held = h->bytes;
        rc->note.size = static_cast<long long>(rc->held.size());
    } else {
        rc->fd = open_input_fd(resolve_input_name(name), &rc->note.size, failure);
        if (rc->fd < 0) {
            delete rc;
            return nullptr;
        }
    }
    cookie_io_functions_t io = {read_cookie_read, nullptr, nullptr, read_cookie_close};
    FILE *f = fopencookie(rc, "r", io);
    if (f == nullptr) {
        if (rc->fd >= 0) close(rc->fd);
        delete rc;
        *failure = kReadError;
        return nullptr;
    }
    keep_cookie(rc);
    rc->stream = f;
    open_reads().push_back(rc);
    return f;
}

InputNote *input_note(FILE *f) {
    for (ReadCookie *rc : open_reads()) {
        if (rc->stream == f) return &rc->note;
    }
    return nullptr;
}

FILE *open_text_write(const char *name) {
    if (held_name(name)) return register_output(open_held_output(name, true), name);
    return register_output(open_text_output(name, O_TRUNC), name);
}

FILE *open_text_append(const char *name) {
    if (held_name(name)) return register_output(open_held_output(name, false), name);
    return register_output(open_text_output(name, O_APPEND), name);
}

const char *output_name(FILE *f) {
    for (const OpenOutput &o : open_outputs) {
        if (o.f == f) return o.name.c_str();
    }
    return "?";
}

const char *close_text_output(FILE *f) {
    static std::string name;
    name = "?";
    for (auto it = open_outputs.begin(); it != open_outputs.end(); ++it) {
        if (it->f == f) {
            name = it->name;
            open_outputs.erase(it);
            break;
        }
    }
    bool whole = ferror(f) == 0;
    if (fclose(f) != 0) whole = false;
    if (whole) return nullptr;
    note_lost_output(name.c_str());
    return name.c_str();
}

const char *lost_output(void) { return lost_name[0] == '\0' ? nullptr : lost_name; }

int remove_file(const char *name) {
    // unlink, not remove: a folder of the name is someone else's, as for
    // Windows' remove, which deletes files alone.
    if (!held_name(name)) return unlink(name);
    touched_names.insert(name);
    HeldFile &h = held_entry(name);
    bool was = h.present;
    h.bytes.clear();
    h.present = false;
    h.discarded = false;
    return was ? 0 : -1;
}

int rename_file(const char *from, const char *to) {
    if (!held_name(from) || !held_name(to)) return rename(from, to);
    touched_names.insert(from);
    touched_names.insert(to);
    HeldFile &src = held_entry(from);
    if (!src.present) return -1;
    HeldFile &dst = held_entry(to);
    dst.bytes.swap(src.bytes);
    dst.present = true;
    dst.discarded = src.discarded;
    src.discarded = false;
    src.bytes.clear();
    src.present = false;
    return 0;
}

void hold_output(void) { holding = true; }

void discard_output(const std::vector<std::string> &names) {
    discard_names = std::set<std::string>(names.begin(), names.end());
    discard_all = false;
}

void discard_all_output(void) { discard_all = true; }

std::vector<std::string> take_touched_output(void) {
    std::vector<std::string> names(touched_names.begin(), touched_names.end());
    touched_names.clear();
    return names;
}

bool output_discarded(FILE *f) {
    for (FILE *d : discard_streams) {
        if (d == f) return true;
    }
    return false;
}

const char *release_output(void) {
    static std::string failed;
    failed.clear();
    if (!holding) return nullptr;
    // A stream still open (a report of a step that stopped the run) hands
    // its buffer over before the files go to disk.
    fflush(nullptr);
    holding = false;
    for (auto &entry : held_files) {
        const std::string &name = entry.first;
        const HeldFile &h = entry.second;
        // A file whose last writing was dropped was not written again (the
        // run stopped first): the disk keeps what it had.
        if (h.discarded) continue;
        if (!h.present) {
            unlink(name.c_str());
            continue;
        }
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        size_t done = 0;
        while (fd >= 0 && done < h.bytes.size()) {
            ssize_t w = write(fd, h.bytes.data() + done, h.bytes.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) break;
            done += static_cast<size_t>(w);
        }
        bool whole = fd >= 0 && done == h.bytes.size();
        if (fd >= 0 && close(fd) != 0) whole = false;
        if (!whole) {
            if (failed.empty()) failed = name;
            note_lost_output(name.c_str());
        }
    }
    held_files.clear();
    discard_names.clear();
    discard_all = false;
    touched_names.clear();
    return failed.empty() ? nullptr : failed.c_str();
}
