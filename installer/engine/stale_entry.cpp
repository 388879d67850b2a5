#include "stale_entry.h"

#include "uninstall_entry.h"

#include <windows.h>

namespace plugsetup {

namespace {

// Our commands: a quoted path of at most MAX_PATH and a few switches; any
// longer value is not one we wrote.
constexpr DWORD kCommandCapacity = MAX_PATH + 16;

const wchar_t *const kCommandValues[] = {L"UninstallString", L"QuietUninstallString"};

bool IsFullPath(const std::wstring &path)
{
    bool drive = path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
                 path[1] == L':' && path[2] == L'\\';
    bool share = path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\';
    return drive || share;
}

// False when the value is missing, is no text or does not fit.
bool ReadCommand(const wchar_t *name, std::wstring &command)
{
    wchar_t text[kCommandCapacity];
    DWORD bytes = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallEntryKey, name, RRF_RT_REG_SZ, nullptr, text, &bytes) !=
        ERROR_SUCCESS)
        return false;
    command = text;
    return true;
}

bool Missing(const std::wstring &program)
{
    if (GetFileAttributesW(program.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

std::wstring ProgramOfCommand(const std::wstring &command)
{
    if (command.size() < 2 || command[0] != L'"')
        return std::wstring();
    size_t end = command.find(L'"', 1);
    if (end == std::wstring::npos)
        return std::wstring();
    std::wstring program = command.substr(1, end - 1);
    return IsFullPath(program) ? program : std::wstring();
}

void RemoveEntryOfMissingUninstaller(RunLog &log)
{
    for (const wchar_t *name : kCommandValues) {
        std::wstring command;
        if (!ReadCommand(name, command))
            continue;
        std::wstring program = ProgramOfCommand(command);
        if (program.empty() || !Missing(program))
            continue;
        bool deleted = DeleteUninstallEntry();
        log.Line((deleted ? L"uninstall entry removed: " : L"uninstall entry could not be removed: ") +
                 (L"HKCU\\" + std::wstring(kUninstallEntryKey)) + L" named the missing uninstaller " + program);
        return;
    }
}

}  // namespace plugsetup
