// What an installer run leaves behind, and the means to put the machine back
// before and after each run: the install folder, the uninstall entry and the
// per-user classes that the components register.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "shell_folder_override.h"

inline constexpr char kEntryKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";
inline constexpr char kUserClasses[] = "Software\\Classes";

struct CarriedFile {
    std::string name;
    std::string bytes;
    FILETIME lastWriteTime;
};

struct Payload {
    std::string mainFileName;
    std::vector<CarriedFile> files;
};

// Inflates the carried container and reads its files.
bool ReadPayload(const std::string &setupBin, const std::string &scratch, Payload &payload);

// "<application data>\QTVN\tv\", where the installer puts its files.
std::string InstallFolder();
// "<application data>\QTVN\setup\plugsetup.exe", the copy of the installer
// that the uninstall entry names.
std::string KeptInstaller();
// "<application data>\QTVN\" with its content (the installation, the kept
// installer, the rollback journal), the uninstall entry and the keys of
// `registered` (paths below HKCU\Software\Classes); returns what stays, or
// an empty text.
std::string RemoveInstallation(const std::set<std::string> &registered);

// Every key path below HKCU\Software\Classes.
std::set<std::string> UserClassKeys();
// Every text value below the key (HKCU\Software\Classes\subkey), lower-cased.
std::vector<std::string> TextValuesBelow(HKEY root, const std::string &subkey);

struct RegistryValue {
    bool present = false;
    DWORD type = 0;
    // What the ANSI query gives back.
    std::string bytes;
    // The byte count as stored (texts are stored in UTF-16).
    DWORD storedBytes = 0;
};
RegistryValue ReadValue(HKEY root, const char *key, const char *name);
bool KeyExists(HKEY root, const char *key);

// The current user's application-data folder, as the shell reports it, set
// to `folder` for as long as the owner lives.
class ApplicationDataOverride : public ShellFolderOverride {
public:
    explicit ApplicationDataOverride(const std::string &folder) : ShellFolderOverride("AppData", folder) {}
};

// A copy of the program in `folder` whose "SETUP" 2000 resource holds `payload`.
bool CopyWithPayload(const std::string &program, const std::string &copy, const std::string &payload);

std::string Lower(std::string text);
