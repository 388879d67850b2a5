#include "engine/uninstall_entry.h"

#include "shell/handle_owners.h"
#include "shell/installer_config.h"

#include <windows.h>

#include <strsafe.h>

namespace {

// Room for the quotes and suffixes around the longest program path.
constexpr size_t kValueCapacity = MAX_PATH + 16;

// Stored with the byte count of its characters, without the terminator.
void SetText(HKEY key, const char *name, const char *text)
{
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text), DWORD(lstrlenA(text)));
}

void SetNumber(HKEY key, const char *name, DWORD number)
{
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number);
}

}  // namespace

bool WriteUninstallEntry(const char *installFolder, DWORD carriedKiB)
{
    char program[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    // A cut-short path would make a wrong uninstall command: write nothing.
    if (length == 0 || length >= MAX_PATH)
        return false;
    char icon[kValueCapacity];
    char command[kValueCapacity];
    char quietCommand[kValueCapacity];
    if (FAILED(StringCchPrintfA(icon, kValueCapacity, "\"%s,-0\"", program)) ||
        FAILED(StringCchPrintfA(command, kValueCapacity, "\"%s\" /u", program)) ||
        FAILED(StringCchPrintfA(quietCommand, kValueCapacity, "\"%s\" /u /S", program)))
        return false;

    RegistryKeyOwner key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kUninstallEntryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return false;
    SetText(key.get(), "DisplayName", "QTVNBox Uninstall");
    SetText(key.get(), "DisplayIcon", icon);
    SetText(key.get(), "UninstallString", command);
    SetText(key.get(), "Publisher", "QTVN");
    SetText(key.get(), "URLInfoAbout", PLUGSETUP_PUBLISHER_URL);
    SetNumber(key.get(), "NoModify", 1);
    SetNumber(key.get(), "NoRepair", 1);
    // What deployment tools read beside the values above.
    SetText(key.get(), "QuietUninstallString", quietCommand);
    SetText(key.get(), "DisplayVersion", PLUGSETUP_PLUGIN_VERSION);
    SetText(key.get(), "InstallLocation", installFolder);
    SetNumber(key.get(), "EstimatedSize", carriedKiB);
    return true;
}

bool DeleteUninstallEntry()
{
    return RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallEntryKey) == ERROR_SUCCESS;
}
