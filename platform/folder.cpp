// The current folder and the folder checks, through the POSIX calls that
// stand in for the Windows ones.
#include "platform/folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

std::string current_folder_path(void) {
    char path[PATH_MAX];
    if (getcwd(path, sizeof path) == nullptr) return ".";
    return path;
}

bool folder_is_writable(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return access(path.c_str(), W_OK | X_OK) == 0;
}
