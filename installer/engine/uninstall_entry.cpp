#include "engine/uninstall_entry.h"

#include "shell/handle_owners.h"
#include "shell/installer_config.h"

#include <windows.h>

#include <strsafe.h>

namespace {

// Room for the quotes and suffixes around the longest program path.
constexpr size_t kValueCapacity = MAX_PATH + 16;

// The byte count takes in the terminator: the system stores what it is given,
// and a value without its terminator reads back with whatever follows it.
void SetText(HKEY key, const wchar_t *name, const wchar_t *text)
{
    DWORD bytes = static_cast<DWORD>((lstrlenW(text) + 1) * sizeof(wchar_t));
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text), bytes);
}

void SetNumber(HKEY key, const wchar_t *name, DWORD number)
{
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number);
}

}  // namespace

void WriteUninstallEntry()
{
    // The program's path as the system names it: the uninstall command must
    // start this very file whatever the ANSI code page.
    wchar_t program[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    // A cut-short path would make a wrong uninstall command: write nothing.
    if (length == 0 || length >= MAX_PATH)
        return;
    wchar_t icon[kValueCapacity];
    wchar_t command[kValueCapacity];
    if (FAILED(StringCchPrintfW(icon, kValueCapacity, L"\"%ls,-0\"", program)) ||
        FAILED(StringCchPrintfW(command, kValueCapacity, L"\"%ls\" /u", program)))
        return;

    RegistryKeyOwner key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallEntryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return;
    SetText(key.get(), L"DisplayName", L"QTVNBox Uninstall");
    SetText(key.get(), L"DisplayIcon", icon);
    SetText(key.get(), L"UninstallString", command);
    SetText(key.get(), L"Publisher", L"QTVN");
    SetText(key.get(), L"URLInfoAbout", L"" PLUGSETUP_PUBLISHER_URL);
    SetNumber(key.get(), L"NoModify", 1);
    SetNumber(key.get(), L"NoRepair", 1);
}

void DeleteUninstallEntry()
{
    RegDeleteKeyW(HKEY_CURRENT_USER, kUninstallEntryKey);
}
