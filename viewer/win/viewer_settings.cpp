#include "viewer_settings.h"

#include <vector>

#include "system_handles.h"

namespace tvdesk {

std::optional<std::wstring> ReadSettingText(const wchar_t *name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    win32::RegistryKeyOwner key(opened);
    // Room for one character more than allowed and the terminator: a longer
    // value does not fit and is refused.
    std::vector<wchar_t> text(kMostSettingChars + 2, L'\0');
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE *>(text.data()), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_SZ || bytes % sizeof(wchar_t) != 0)
        return std::nullopt;
    std::size_t length = bytes / sizeof(wchar_t);
    // The stored terminator, if there is one, is not part of the text.
    if (length > 0 && text[length - 1] == L'\0')
        --length;
    if (length == 0 || length > kMostSettingChars)
        return std::nullopt;
    std::wstring value(text.data(), length);
    if (value.find(L'\0') != std::wstring::npos)
        return std::nullopt;
    return value;
}

std::optional<DWORD> ReadSettingNumber(const wchar_t *name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    win32::RegistryKeyOwner key(opened);
    DWORD value = 0;
    DWORD type = 0;
    DWORD bytes = sizeof(value);
    if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE *>(&value), &bytes) != ERROR_SUCCESS ||
        type != REG_DWORD || bytes != sizeof(value))
        return std::nullopt;
    return value;
}

bool WriteSettingNumber(const wchar_t *name, DWORD value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    win32::RegistryKeyOwner key(opened);
    return RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value), sizeof(value)) ==
           ERROR_SUCCESS;
}

bool WriteSettingText(const wchar_t *name, const std::wstring &text)
{
    if (text.empty() || text.size() > kMostSettingChars || text.find(L'\0') != std::wstring::npos)
        return false;
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    win32::RegistryKeyOwner key(opened);
    return RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace tvdesk
