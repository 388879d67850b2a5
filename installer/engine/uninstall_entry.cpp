#include "uninstall_entry.h"

#include "installer_config.h"
#include "system_handles.h"

#include <windows.h>

#include <strsafe.h>

namespace plugsetup {

namespace {

// Room for the quotes and suffixes around the longest program path.
constexpr size_t kValueCapacity = MAX_PATH + 16;

// The byte count takes in the terminator: the system stores what it is given,
// and a value without its terminator reads back with whatever follows it.
bool SetText(HKEY key, const wchar_t *name, const wchar_t *text)
{
    DWORD bytes = static_cast<DWORD>((lstrlenW(text) + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text), bytes) == ERROR_SUCCESS;
}

bool SetNumber(HKEY key, const wchar_t *name, DWORD number)
{
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number) ==
           ERROR_SUCCESS;
}

}  // namespace

bool WriteUninstallEntry(const wchar_t *installFolder, DWORD carriedKiB, const wchar_t *program)
{
    wchar_t icon[kValueCapacity];
    wchar_t command[kValueCapacity];
    wchar_t quietCommand[kValueCapacity];
    if (FAILED(StringCchPrintfW(icon, kValueCapacity, L"\"%ls,-0\"", program)) ||
        FAILED(StringCchPrintfW(command, kValueCapacity, L"\"%ls\" /u", program)) ||
        FAILED(StringCchPrintfW(quietCommand, kValueCapacity, L"\"%ls\" /u /S", program)))
        return false;

    win32::RegistryKeyOwner key;
    if (program[0] == L'\0' || RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return false;
    // What deployment tools read follows the first seven values.
    return SetText(key.get(), L"DisplayName", L"QTVNBox Uninstall") &&
           SetText(key.get(), L"DisplayIcon", icon) &&
           SetText(key.get(), L"UninstallString", command) &&
           SetText(key.get(), L"Publisher", L"QTVN") &&
           SetText(key.get(), L"URLInfoAbout", L"" PLUGSETUP_PUBLISHER_URL) &&
           SetNumber(key.get(), L"NoModify", 1) &&
           SetNumber(key.get(), L"NoRepair", 1) &&
           SetText(key.get(), L"QuietUninstallString", quietCommand) &&
           SetText(key.get(), L"DisplayVersion", L"" PLUGSETUP_PLUGIN_VERSION) &&
           SetText(key.get(), L"InstallLocation", installFolder) &&
           SetNumber(key.get(), L"EstimatedSize", carriedKiB);
}

bool DeleteUninstallEntry()
{
    // With whatever other programs have put below it.
    return RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallEntryKey) == ERROR_SUCCESS;
}

}  // namespace plugsetup
