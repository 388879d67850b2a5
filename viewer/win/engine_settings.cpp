#include "engine_settings.h"

#include <windows.h>

#include <urlmon.h>

#include "system_handles.h"

namespace tvdesk {

namespace {

constexpr INTERNETFEATURELIST kProtections[] = {
    FEATURE_WEBOC_POPUPMANAGEMENT,
    FEATURE_DISABLE_NAVIGATION_SOUNDS,
    FEATURE_HTTP_USERNAME_PASSWORD_DISABLE,
    FEATURE_DISABLE_MK_PROTOCOL,
    FEATURE_RESTRICT_ACTIVEXINSTALL,
};

struct EngineValue {
    const wchar_t *feature;  // key under FeatureControl
    DWORD value;
};

constexpr wchar_t kFeatureControl[] = L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\";

constexpr EngineValue kEngineValues[] = {
    {L"FEATURE_BROWSER_EMULATION", 11001},  // the newest document mode, whatever the page declares
    {L"FEATURE_GPU_RENDERING", 1},
    // The one protection a process cannot turn on for itself: a host sets it
    // under its program's name.
    {L"FEATURE_LOCALMACHINE_LOCKDOWN", 1},
};

bool KeepValue(const EngineValue &entry, const std::wstring &program)
{
    const std::wstring path = std::wstring(kFeatureControl) + entry.feature;
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS)
        return false;
    win32::RegistryKeyOwner key(opened);
    const LONG present = RegQueryValueExW(key.get(), program.c_str(), nullptr, nullptr, nullptr, nullptr);
    if (present == ERROR_SUCCESS)
        return true;
    if (present != ERROR_FILE_NOT_FOUND)
        return false;
    return RegSetValueExW(key.get(), program.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&entry.value),
                          sizeof(entry.value)) == ERROR_SUCCESS;
}

}  // namespace

bool ProtectBrowserEngine()
{
    bool all = true;
    for (INTERNETFEATURELIST feature : kProtections)
        all = SUCCEEDED(CoInternetSetFeatureEnabled(feature, SET_FEATURE_ON_PROCESS, TRUE)) && all;
    return all;
}

bool KeepEngineValuesFor(const std::wstring &program)
{
    if (program.empty())
        return false;
    bool all = true;
    for (const EngineValue &entry : kEngineValues)
        all = KeepValue(entry, program) && all;
    return all;
}

std::wstring ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // Truncated: a longer path than the buffer holds.
        if (path.size() >= 32768)
            return std::wstring();
        path.resize(path.size() * 2);
    }
    return path;
}

std::wstring ProgramFileName()
{
    const std::wstring path = ProgramPath();
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace tvdesk
