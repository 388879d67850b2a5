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

std::optional<std::vector<std::wstring>> ReadSettingTexts(const wchar_t *name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    win32::RegistryKeyOwner key(opened);
    // Each text, its terminator, and the list's own.
    std::vector<wchar_t> data(kMostSettingTexts * (kMostSettingChars + 1) + 1, L'\0');
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_MULTI_SZ || bytes % sizeof(wchar_t) != 0)
        return std::nullopt;
    std::vector<std::wstring> texts;
    const std::size_t length = bytes / sizeof(wchar_t);
    for (std::size_t at = 0; at < length && data[at] != L'\0';) {
        std::size_t end = at;
        while (end < length && data[end] != L'\0')
            ++end;
        if (end - at > kMostSettingChars || texts.size() == kMostSettingTexts)
            return std::nullopt;
        texts.emplace_back(data.data() + at, end - at);
        at = end + 1;
    }
    return texts;
}

bool WriteSettingTexts(const wchar_t *name, const std::vector<std::wstring> &texts)
{
    if (texts.size() > kMostSettingTexts)
        return false;
    std::wstring data;
    for (const std::wstring &text : texts) {
        if (text.empty() || text.size() > kMostSettingChars || text.find(L'\0') != std::wstring::npos)
            return false;
        data += text;
        data += L'\0';
    }
    data += L'\0';
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    win32::RegistryKeyOwner key(opened);
    return RegSetValueExW(key.get(), name, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE *>(data.data()),
                          static_cast<DWORD>(data.size() * sizeof(wchar_t))) == ERROR_SUCCESS;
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
