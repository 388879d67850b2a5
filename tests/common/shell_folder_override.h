// One of the current user's shell folders (a value of User Shell Folders:
// "AppData", "Local AppData"), as the shell reports it, set to `folder` for
// as long as the owner lives, and put back after.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class ShellFolderOverride {
public:
    ShellFolderOverride(const char *name, const std::string &folder);
    ~ShellFolderOverride();
    ShellFolderOverride(const ShellFolderOverride &) = delete;
    ShellFolderOverride &operator=(const ShellFolderOverride &) = delete;

private:
    std::string name_;
    bool hadValue_ = false;
    DWORD type_ = REG_SZ;
    std::vector<BYTE> value_;
};
