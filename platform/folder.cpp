// The current folder and the folder checks, through the POSIX calls that
// stand in for the Windows ones.
#include "platform/folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

// Asks the file system about folders and output paths without changing anything; probe_output_path
// turns to folder_is_writable when stat finds nothing at the path.
std::string current_folder_path(void) {
    char path[PATH_MAX];
    if (getcwd(path, sizeof path) == nullptr) return ".";
    return path;
}

// Creating a file needs search permission on the folder as well as write, hence both bits.
bool folder_is_writable(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return access(path.c_str(), W_OK | X_OK) == 0;
}

OutputPlace probe_output_path(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return kPlaceFolder;
        if (!S_ISREG(st.st_mode)) return kPlaceNotFile;
        return access(path.c_str(), W_OK) == 0 ? kPlaceFile : kPlaceReadOnly;
    }
    // errno still comes from the failed stat, so it is tested before any other call.
    if (errno == ENAMETOOLONG) return kPlaceLongName;
    size_t cut = path.rfind('/');
    // "a/b.txt" gives "a", "/b.txt" gives "/", "b.txt" gives ".".
    std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    return folder_is_writable(folder) ? kPlaceFree : kPlaceNoFolder;
}
