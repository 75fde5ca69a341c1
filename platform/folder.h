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

// What stands at the path of an output file to be written later, found
// without creating, truncating or removing anything.
enum OutputPlace {
    kPlaceFree,      // nothing there yet, in a folder that takes new files
    kPlaceFile,      // a file that may be written (it will be replaced)
    kPlaceFolder,    // a folder of that name
    kPlaceNotFile,   // a named pipe, a device or a socket of that name
    kPlaceReadOnly,  // a file without the permission to write it
    kPlaceNoFolder,  // nothing there, and its folder is missing or takes no new file
    kPlaceLongName,  // a name longer than the file system holds
};
OutputPlace probe_output_path(const std::string &path);
