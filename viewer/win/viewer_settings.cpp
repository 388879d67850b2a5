#include "viewer_settings.h"

#include <vector>

#include "system_handles.h"

namespace tvdesk {

namespace {

// The value `name` of the settings key, read into `into` (at most `room`
// bytes) when it is of `type`: how many bytes it holds, or nothing.
std::optional<DWORD> QuerySetting(const wchar_t *name, DWORD type, void *into, DWORD room)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    win32::RegistryKeyOwner key(opened);
    DWORD found = 0;
    DWORD bytes = room;
    if (RegQueryValueExW(key.get(), name, nullptr, &found, static_cast<BYTE *>(into), &bytes) != ERROR_SUCCESS ||
        found != type)
        return std::nullopt;
    return bytes;
}

bool StoreSetting(const wchar_t *name, DWORD type, const void *data, DWORD bytes)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    win32::RegistryKeyOwner key(opened);
    return RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE *>(data), bytes) == ERROR_SUCCESS;
}

}  // namespace

std::optional<std::wstring> ReadSettingText(const wchar_t *name)
{
    // Room for one character more than allowed and the terminator: a longer
    // value does not fit and is refused.
    std::vector<wchar_t> text(kMostSettingChars + 2, L'\0');
    const std::optional<DWORD> bytes =
        QuerySetting(name, REG_SZ, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    if (!bytes || *bytes % sizeof(wchar_t) != 0)
        return std::nullopt;
    std::size_t length = *bytes / sizeof(wchar_t);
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
    // Each text, its terminator, and the list's own.
    std::vector<wchar_t> data(kMostSettingTexts * (kMostSettingChars + 1) + 1, L'\0');
    const std::optional<DWORD> bytes =
        QuerySetting(name, REG_MULTI_SZ, data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)));
    if (!bytes || *bytes % sizeof(wchar_t) != 0)
        return std::nullopt;
    std::vector<std::wstring> texts;
    const std::size_t length = *bytes / sizeof(wchar_t);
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
    return StoreSetting(name, REG_MULTI_SZ, data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)));
}

std::optional<DWORD> ReadSettingNumber(const wchar_t *name)
{
    DWORD value = 0;
    const std::optional<DWORD> bytes = QuerySetting(name, REG_DWORD, &value, sizeof(value));
    if (!bytes || *bytes != sizeof(value))
        return std::nullopt;
    return value;
}

bool WriteSettingNumber(const wchar_t *name, DWORD value)
{
    return StoreSetting(name, REG_DWORD, &value, sizeof(value));
}

bool RemoveSetting(const wchar_t *name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS)
        return true;
    win32::RegistryKeyOwner key(opened);
    const LONG result = RegDeleteValueW(key.get(), name);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool WriteSettingText(const wchar_t *name, const std::wstring &text)
{
    if (text.empty() || text.size() > kMostSettingChars || text.find(L'\0') != std::wstring::npos)
        return false;
    return StoreSetting(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace tvdesk
