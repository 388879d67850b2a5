// Test helper for the Win32 tree: build outputs are known by their Unix
// paths (CMake generator expressions); Wine reaches them through drive Z:.
#pragma once

#include <string>

inline std::string WinePath(const std::string &unixPath)
{
    if (unixPath.empty() || unixPath[0] != '/')
        return unixPath;
    std::string out = "Z:";
    for (char c : unixPath)
        out += (c == '/') ? '\\' : c;
    return out;
}
