#include "shell_folder_override.h"

namespace {

const char kUserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

}  // namespace

ShellFolderOverride::ShellFolderOverride(const char *name, const std::string &folder) : name_(name)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kUserShellFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    DWORD length = 0;
    if (RegQueryValueExA(key, name_.c_str(), nullptr, &type_, nullptr, &length) == ERROR_SUCCESS) {
        value_.resize(length);
        hadValue_ = RegQueryValueExA(key, name_.c_str(), nullptr, &type_, value_.data(), &length) == ERROR_SUCCESS;
    }
    RegSetValueExA(key, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(folder.c_str()), DWORD(folder.size() + 1));
    RegCloseKey(key);
}

ShellFolderOverride::~ShellFolderOverride()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kUserShellFolders, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    if (hadValue_)
        RegSetValueExA(key, name_.c_str(), 0, type_, value_.data(), DWORD(value_.size()));
    else
        RegDeleteValueA(key, name_.c_str());
    RegCloseKey(key);
}
