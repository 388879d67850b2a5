// Extracting a carried stream into a folder, refusing anything the
// installer refuses before a single file is written.
#pragma once

#include <string>

#include "container_file.h"

// Checks the container for extraction into the folder whose path (with its
// trailing separator) is `folderPrefix`: the installer's verdict for a folder
// of that length, and no file already there. Empty when the image may be
// extracted; otherwise why not, with names printed escaped.
std::string CheckForExtraction(const LoadedContainer &loaded, const std::string &folderPrefix);

// Writes every carried file with its stamps into the folder, creating the
// folder when it is missing. On a failure part-way the files written so far
// are removed again. Only for a container CheckForExtraction accepted.
bool ExtractImage(const std::vector<unsigned char> &image, const std::string &folderPrefix, std::string &error);

// Load, check and extract: `mergepack unpack IN DIR`.
bool UnpackContainer(const std::string &streamPath, const std::string &folder, std::string &error);
