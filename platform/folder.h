// The folders the engines work in, as the messages name them: the current
// folder, where every input is looked for, and the folder of a path that the
// run is to write into.
#pragma once
#include <string>

// The full path of the current folder (UTF-8, as on disk); "." when the
// system cannot tell it (the folder was removed under the run).
std::string current_folder_path(void);

// True when path names an existing folder in which files can be created.
bool folder_is_writable(const std::string &path);
