// Reading a carried stream back into a container image with the installer's
// own codec, and the three commands that work on containers.
#pragma once

#include <string>
#include <vector>

// Inflates the stream in `streamPath` through a temporary file with
// InflateFile, as the installer does, and reads the image; the temporary
// file is always removed.
bool LoadContainerImage(const std::string &streamPath, std::vector<unsigned char> &image, std::string &error);

// Reads the files, checks them as the installer's reader would and writes
// one zlib stream to `outPath`.
bool PackFiles(const std::string &outPath, const std::string &mainName, const std::vector<std::string> &paths,
               std::string &error);
