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

// Creates a new file (never replacing an existing name, never following a
// link), writes the bytes and applies the stamps the system can keep.
bool CreateCarriedFile(const std::string &path, const unsigned char *data, size_t size, const FileTimes &times,
                       std::string &error);

// Creates an empty file of a unique name in the system's temporary folder.
bool MakeTemporaryFile(std::string &path, std::string &error);

// The folder as an absolute path ending in the system's separator.
bool FolderPrefix(const std::string &folder, std::string &prefix, std::string &error);

// Creates the folder when it is missing; its parent must exist.
bool EnsureFolder(const std::string &folder, std::string &error);

bool PathExists(const std::string &path);
