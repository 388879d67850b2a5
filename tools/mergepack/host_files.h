// The few file-system operations that differ between the host systems:
// time stamps, exclusive creation, temporary files and folder paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record_time.h"

// The file's three stamps. Where the system keeps no creation time the
// last-write time stands in for it.
bool ReadFileTimes(const std::string &path, FileTimes &times, std::string &error);

// The file's length in bytes.
bool ReadFileSize(const std::string &path, uint64_t &size, std::string &error);

// A carried file is named by the container's name (code page 936 text,
// whatever the host's own) inside a folder given by its path in the host's
// form, ending in the separator. On Linux the name's bytes are used as they
// stand; on Windows the name is converted strictly to wide text, so the file
// is the one the installer makes on any code page.

// Creates a new file (never replacing an existing name, never following a
// link), writes the bytes and applies the stamps the system can keep.
bool CreateCarriedFile(const std::string &folderPrefix, const std::string &name, const unsigned char *data,
                       size_t size, const FileTimes &times, std::string &error);
bool CarriedFileExists(const std::string &folderPrefix, const std::string &name);
void RemoveCarriedFile(const std::string &folderPrefix, const std::string &name);

// Creates an empty file of a unique name in the system's temporary folder.
bool MakeTemporaryFile(std::string &path, std::string &error);

// The folder as an absolute path ending in the system's separator.
bool FolderPrefix(const std::string &folder, std::string &prefix, std::string &error);

// Creates the folder when it is missing; its parent must exist.
bool EnsureFolder(const std::string &folder, std::string &error);

bool PathExists(const std::string &path);
