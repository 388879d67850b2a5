// Whole-file reads and writes through C streams.
#pragma once

#include <string>
#include <vector>

bool ReadFileBytes(const std::string &path, std::vector<unsigned char> &bytes, std::string &error);

// Creates or replaces the file; a failed write removes what was written.
bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes, std::string &error);
